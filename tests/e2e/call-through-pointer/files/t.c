/*
 * Counts how many of two allocations made through pointers to malloc succeed, one pointer type
 * written out and one named by a typedef.
 */
#include <stdlib.h>
typedef void *(*alloc_fn)(size_t);
static void *(*pmalloc)(size_t) = malloc;
static alloc_fn tmalloc = malloc;

int sizes(void)
{
  int n = 0;
  if (pmalloc(4) != NULL) n++;
  if (tmalloc(8) != NULL) n++;
  return n;
}
