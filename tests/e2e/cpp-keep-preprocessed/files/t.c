/*
 * Exercises stringising, token pasting, a variadic macro and conditionals, taking MAX and the
 * printf declaration from defs.h.
 */
#include "defs.h"
#include "defs.h"
/* The # operator uses the argument as spelled, without expanding it first: STR(MAX) would give
   "MAX", not "20". */
#define STR(x) #x
/* Joins the two arguments into one token, so CAT(my, ptr) below declares a pointer named myptr. */
#define CAT(a, b) a ## b
/* This is the GNU named form of variadic arguments; the call in f becomes printf("%d", 1, 2). The
   comma before rest is fixed, so a call needs at least one argument after fmt. */
#define LOG(fmt, rest...) printf(fmt, rest)
/*@null@*/ int *CAT(my, ptr);
const char *s = STR(hello world);
#if MAX > 10 && defined(MAX)
/* MAX is 20, which passes the test for more than 10, so big is declared and small is dropped. */
int big = MAX;
#else
int small;
#endif
#ifdef NOTDEF
skipped
#endif
void f(void) { LOG("%d", 1, 2); /*@notreached@*/ }
