/*
 * Declares b and c only when OK is not a macro, while d uses OK in either case.
 */
#ifndef OK
int *b = 0;
int c = *b;
#endif
/* A file-scope initialiser must be constant, so OK has to expand to a constant expression; if it
   were 1, d would be 2. */
int d = OK + 1;
