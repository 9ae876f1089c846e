/* Declares f, whose parameter annotation spans two lines, for g to call with 0. */
extern char *f(/*@only
*/ char *s);
char *g(void) { char *s = f(0); return s; }
