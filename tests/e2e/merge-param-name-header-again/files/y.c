#include "h.h"

/* The header read again names the prototype's parameter second. */
int g(void)
{
  return f(1, 2);
}
