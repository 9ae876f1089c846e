/*
 * Loops on calls that receive a local's address, ending once the result is zero or below.
 */
#include "cursor.h"

struct reader { int pos; int len; };

extern int reader_next (struct reader *r) /*@modifies r->pos@*/;
extern int reader_peek (const struct reader *r) /*@*/;

int count_items (void)
{
  struct reader r;
  int k = 0;
  r.pos = 0;
  r.len = 4;
  while (reader_next (&r) > 0)
    {
      k++;
    }
  /* The peek takes a const reader, so the body's decrement of len is what varies its input. */
  while (reader_peek (&r) > 0)
    {
      r.len--;
    }
  return k;
}

int count_steps (void)
{
  int cursor = 0;
  int k = 0;
  /* The test itself can move cursor through its address; the body only counts. */
  while (cursor_step (&cursor) > 0)
    {
      k++;
    }
  return k;
}

int wait_ready (void)
{
  struct reader r;
  int k = 0;
  r.pos = 0;
  r.len = 4;
  while (reader_peek (&r) > 0)
    {
      k++;
    }
  return k;
}
