/* A cast of a pointer to a struct leaves the variable's own storage as it
   was, whether the pointer's type is written out or named through a
   typedef: the fields keep their types and their checks. */
#include <stdlib.h>
#include <string.h>

typedef struct funcs { void *ctx; } funcs;
struct buf_t { funcs *alloc; size_t used; };
typedef struct buf_t *buf;

buf buf_new (funcs *alloc)
{
  buf b = (buf) malloc (sizeof (struct buf_t));
  if (b == NULL)
    exit (EXIT_FAILURE);
  memset ((void *) b, 0, sizeof (struct buf_t));
  b->alloc = alloc;
  b->used = 0;
  return b;
}

struct buf_t *buf_new_plain (funcs *alloc)
{
  struct buf_t *b = (struct buf_t *) malloc (sizeof (struct buf_t));
  if (b == NULL)
    exit (EXIT_FAILURE);
  memset ((void *) b, 0, sizeof (struct buf_t));
  b->alloc = alloc;
  b->used = 0;
  return b;
}
