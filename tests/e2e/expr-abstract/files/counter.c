/*
 * Builds counter and stack values by working directly on what they are made of: arithmetic on one,
 * a field on the other.
 */
#include "counter.h"
counter counter_make(void)
{
  counter c = 0;
  c = c + 1;
  /* c is 1 here, so the test fails and counter_make returns 1. */
  if (c == 2) c = -c;
  return (counter) (int) c;
}
stack stack_make(void)
{
  stack s = stack_make();
  s->top = 1;
  return s;
}
