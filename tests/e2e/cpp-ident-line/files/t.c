/*
 * Puts #ident lines, one with a string and one bare, ahead of a static pointer annotated as
 * possibly null and a function that reads a char through it.
 */
#ident "t.c 1.2"
#ident
/*@null@*/ static char *gp;
int first (void) { return (int) *gp; }
