/*
 * Uses buf_alloc from the caller's side: allocate 8 bytes, check, write one and free, returning 1
 * if the allocation fails and 0 otherwise.
 */
#include <stdlib.h>
#include "buf.h"

int buf_use (void)
{
  char *b = buf_alloc (8);
  /* This test has to precede the write, because buf_alloc hands on malloc's NULL unchanged. */
  if (b == NULL) return 1;
  b[0] = 'x';
  /* buf_alloc returns memory straight from malloc, so the caller owns b and gives it back with
     free. */
  free (b);
  return 0;
}
