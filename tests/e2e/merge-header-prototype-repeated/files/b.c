#include "h.h"

/* Differs from the header in one annotation of the first parameter. */
extern void keep(/*@temp@*/ char *p, int n);

int use(char *s)
{
  char *t = find(s, 'a');
  return *t + size(1);
}
