/* Output buffers released and cleared with one chained assignment. */
#include <stdlib.h>

struct buffer {
  /*@null@*/ char *start;
  /*@null@*/ char *pointer;
  /*@null@*/ char *last;
  size_t size;
};

/* Each target is null afterwards and nothing is kept. */
void buffer_del (struct buffer *b)
{
  free (b->start);
  free (b->pointer);
  free (b->last);
  b->start = b->pointer = b->last = NULL;
  b->size = 0;
}

/* The same through a local. */
void buffer_clear (struct buffer *b)
{
  char *none;
  free (b->start);
  free (b->pointer);
  b->start = b->pointer = none = NULL;
  b->size = 0;
}

/* Still reported: two only fields take the same new storage. */
void buffer_share (struct buffer *b)
{
  free (b->start);
  free (b->pointer);
  b->start = b->pointer = calloc (16, 1);
  b->size = 16;
}

/* Still reported: the cleared buffer is written through. */
void buffer_reset (struct buffer *b)
{
  free (b->start);
  free (b->pointer);
  b->start = b->pointer = NULL;
  b->size = 0;
  *b->start = '\0';
}
