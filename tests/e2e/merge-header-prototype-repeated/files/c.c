#include "h.h"

/* Conflicts with the header's. */
extern int size(long n);

char *last(char *s)
{
  keep(s, 2);
  return find(s, 'z');
}
