/*
 * Mixes counter and stack values with ints through comparison, arithmetic, casts and member
 * access, with most results going to n in turn.
 */
#include "counter.h"
int use(counter c, counter d, stack s, counter *pc, int i)
{
  int n = 0;
  if (c == d) n = 1;
  if (c < i) n = 2;
  n = i + c;
  n = -c;
  n = (int) c;
  c = (counter) i;
  c = (counter) d;
  n = s->top;
  n = pc->top;
  n = (int) (void *) s;
  s = (stack) (void *) 0;
  /* The last store to n: a zero c gives 3, otherwise n keeps the number converted from s before s
     was set to null. */
  if (!c) n = 3;
  c++;
  return n;
}
