/*
 * Picks a size by a chain of tests, one arm of which exists only when WIDE is defined, and calls a
 * function chosen at run time if one is returned.
 */
#include <stdio.h>

static void nothing (void) { printf ("-\n"); }

/* The size of a field of kind t. */
int field_size (int t)
{
  int size;
  if (t == 1)
    size = 1;
  else if (t == 2)
    size = 2;
#ifdef WIDE
  else if (t == 3)
    size = 8;
#endif
  else
    size = 4;
  return size;
}

static void (*getfn (int k)) (void)
{
  if (k > 0)
    return nothing;
  else
    return NULL;
}

void run (int k)
{
  void (*f) (void) = getfn (k);
  if (f != NULL)
    f ();
  else
    printf ("%d\n", field_size (k));
}
