/*
 * Reads value with no null test, so n must point to a node.
 */
#include "h.h"
int f (struct node *n) { return n->value; }
