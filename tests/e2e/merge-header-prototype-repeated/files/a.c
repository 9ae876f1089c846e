/*
 * Frees p when n is positive and otherwise leaves it allocated.
 */
#include <stdlib.h>
#include "h.h"

void keep(/*@only@*/ char *p, int n)
{
  if (n > 0) {
    free(p);
  }
}
