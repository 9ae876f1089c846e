/*
 * Gathers several kinds of preprocessor line, among them an include, conditionals, a define and a
 * warning, around two int declarations.
 */
#include <no_such_header.h>
#if 1/0
int x; /* a /* nested */
#endif
#define defined 1
#warning almost done
#if 1
/* The condition is the constant 1, so this declaration is kept whatever macros are set. */
int y;
