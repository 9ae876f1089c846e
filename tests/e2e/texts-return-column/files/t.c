/*
 * Independent functions on heap int pointers; f returns 3 after a successful allocation, else 0.
 */
#include <stdlib.h>

int f (void)
{
  int *p = (int *) malloc (sizeof (int));
  int x = 3;
  if (p == NULL) return 0;
  *p = x;
  return x;
}

/*@only@*/ int *g (/*@only@*/ int *q)
{
  free (q);
  return q;
}
