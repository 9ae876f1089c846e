/*
 * Defines count, which takes no input and always returns 1.
 */
#include "defs.h"

int count (void)
{
  int unused;
  return 1;
}
