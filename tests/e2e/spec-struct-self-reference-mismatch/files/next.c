/*
 * Reads the value of the following node, so both n and n->next must be non-null.
 */
#include "node.h"

int node_next (node *n)
{
  return (int) n->next->value;
}
