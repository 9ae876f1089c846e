/*
 * Allocates one point, sets both coordinates and frees it before returning.
 */
#include <stdlib.h>

struct point
{
  int x;
  int y;
};

int main (void)
{
  struct point *p = (struct point *) malloc (sizeof (struct point));

  p->x = 1;
  p->y = 2;
  free (p);
  return 0;
}
