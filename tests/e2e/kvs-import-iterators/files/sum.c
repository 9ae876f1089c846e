/*
 * Walks a collection with coll_each, adding each value to t.
 */
#include "coll.h"

int coll_sum (coll c)
{
  int t;
  coll_each (c, v)
    {
      t += v;
    } end_coll_each;
  return t;
}
