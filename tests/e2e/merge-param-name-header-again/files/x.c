/*
 * Defines the header's f as a product, naming its first parameter n.
 */
#include "h.h"

int f(int n, int size)
{
  return n * size;
}
