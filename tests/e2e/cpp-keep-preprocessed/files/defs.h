/*
 * Provides MAX and a printf declaration once per source; t.c includes it twice, and the guard
 * leaves the second copy empty.
 */
#ifndef DEFS_H
#define DEFS_H
#define MAX 20
extern int printf(const char *, ...);
#endif
