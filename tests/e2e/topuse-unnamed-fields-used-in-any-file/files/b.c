/*
 * Each pointer test adds 1 when non-null, beside one byte of u and the length.
 */
#include "h.h"
int fb (cell *c, label *l, struct pair *p)
{
  return (c->u.next != 0 ? 1 : 0) + (int) c->u.bytes[0] + l->len + (p->right.up != 0 ? 1 : 0);
}
