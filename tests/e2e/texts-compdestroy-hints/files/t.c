/*
 * Two functions each set up a struct pair with a separately allocated name, one pair local and one
 * on the heap.
 */
#include <stdlib.h>

struct pair
{
  /*@only@*/ char *name;
  int count;
};

void fill (void)
{
  {
    struct pair p;
    p.name = (char *) malloc (8);
    p.count = 0;
  }
}

void drop (void)
{
  struct pair *q = (struct pair *) malloc (sizeof (*q));
  if (q == NULL)
    {
      return;
    }
  q->name = (char *) malloc (8);
  q->count = 1;
  free (q);
}
