/*
 * Casts pointers to global, parameter and local structs to stack, then compares them.
 */
#include "counter.h"
struct _stack gs;
int conv(struct _stack *p)
{
  struct _stack loc;
  struct _stack *q = p;
  stack a = (stack) &gs;
  stack b = (stack) p;
  stack c = (stack) q;
  stack d = (stack) &loc;
  loc.top = 0;
  return (a == b && c == d) ? 1 : 0;
}
