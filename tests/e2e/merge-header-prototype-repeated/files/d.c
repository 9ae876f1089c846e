#include "h.h"

/* The header once more, after the redeclarations that differ. */
void again(char *s)
{
  keep(s, size(3));
}
