/*
 * Returns the node's long value narrowed to int, so it is exact only within int's range.
 */
#include "node.h"

int node_value (node *n)
{
  return (int) n->value;
}
