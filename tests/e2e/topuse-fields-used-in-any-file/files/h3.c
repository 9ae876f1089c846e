/*
 * The cell is read only when n is the last node; otherwise k returns 0.
 */
#include "h.h"
int k (node *n, union cell *c) { return n->next == 0 ? c->up->i : 0; }
