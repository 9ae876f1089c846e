/* The source's own %{ opens no comment the preprocessor wrote: the
** next % in the text is the opener of the annotation after it. */
int a; %{ stray /*@null@*/ char *p = 0;
char f(void) { return *p; }
