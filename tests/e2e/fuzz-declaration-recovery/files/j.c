/* A state clause broken. */
int st(char *p) /*@defines *p p@*/;
