/*
 * count recurses to the last node and returns that node's v, not a length.
 */
#include "lib.h"
int count (n2t *p) { return p->nx == 0 ? p->v : count (p->nx); }
/* Needs s->w.up and s->rest[1] to be non-null. */
int sum (struct pair *s) { return count (s->first) + s->w.up->k + s->rest[1]->w.k; }
