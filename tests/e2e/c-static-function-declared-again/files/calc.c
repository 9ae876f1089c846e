/*
 * Doubles and triples an int through static helpers, so calc_use (v) yields five times v.
 */
#include "calc.h"

static int twice (int x) /*@*/;

/* Stays static, because the earlier declaration already gave the name internal linkage. */
int twice (int x) /*@*/
{
  return x * 2;
}

int twice (int x) /*@*/;

static int thrice (int x) /*@*/;
int thrice (int x) /*@*/;

int thrice (int x) /*@*/
{
  return x * 3;
}

int calc_use (int v) /*@*/
{
  return twice (v) + thrice (v);
}

int calc_spare (int v) /*@*/
{
  return v + 1;
}
