/*
 * The sum is computed as long because u.n is one.
 */
#include "h.h"
long fa (cell *c, label *l, struct pair *p) { return c->tag + c->u.n + (int) l->name[0] + p->left.n[0]; }
