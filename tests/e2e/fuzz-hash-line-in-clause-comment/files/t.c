/* The words of a clause comment are scanned as code, but a line of it
** that starts with a directive is inside the comment: no directive. */
int g;
int h;
void f(void) /*@globals g,
#undef h@*/ ;
int n = nosuch;
