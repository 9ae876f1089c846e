#include <stdlib.h>

/* malloc comes from the standard library the run goes on with. */
int *make (void)
{
  int *p = (int *) malloc (sizeof (int));
  *p = 1;
  return p;
}
