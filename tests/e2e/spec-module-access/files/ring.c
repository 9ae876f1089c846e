/*
 * Reads a ring without changing it; equal head and tail mean empty.
 */
#include "ring.h"

slot ring_slot (ring r)
{
  return r->head;
}

int ring_empty (ring r)
{
  return (r->head == r->tail) ? 1 : 0;
}
