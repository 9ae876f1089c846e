/*
 * Returns the ring's head for the key made from 3, otherwise whether the ring is empty.
 */
#include "ring.h"

int client_check (key k, ring r)
{
  if (k == key_make (3))
    {
      return r->head;
    }
  return ring_empty (r);
}
