/*
 * Mixes an include, skipped blocks of different lengths, a #line change and an #undef with
 * ordinary declarations, so the position given to each later declaration depends on how those
 * directives are counted.
 */
#include "a.h"
#pragma once_more
#if 0
one
two
#endif
int after_short;
#ifdef UNDEFINED_NAME
1
2
3
4
5
6
7
8
9
#endif
int after_long;
#line 100 "renamed.c"
/* The #line directive numbers the line after it, so here is 100 and f is "renamed.c". */
int here = __LINE__; const char *f = __FILE__;
#undef LEVEL
#ifndef LEVEL
/* LEVEL arrived as 1 through a.h, and the #undef just above removes it, so this declaration is
   kept. */
int level_gone;
#endif
void g(int k)
{
  switch (k) {
  /* Control runs on into case 2; k is a by-value copy, so the increment is not seen by the caller. */
  case 1: k++;
    /*FALLTHROUGH*/
  case 2: break;
  }
  /*NOTREACHED*/
  /*#null#*/ /*@null@*/ char *p;
}
