/*
 * f adds hadd (x, 1) to the square of x, using the headers' helpers.
 */
#include "h1.h"
#include "h2.h"
int f (int x)
{
#define INNER(q) (q + 1)
  return hadd (x, 1) + hsq (x);
}
