/* A cache whose slots must hold storage of their own: each hint speaks of
** the case it follows. */
#include <stdlib.h>

struct cache {
  int hits;
  /*@only@*/ int *slot;
};

static int counter;
static /*@only@*/ int *saved;

extern int should_drop (void);

/* The address of a static, then of a parameter's field, where storage
** that may be released is wanted. */
void remember (struct cache *c)
{
  free (saved);
  saved = &counter;
  free (c->slot);
  c->slot = &c->hits;
}

/* Released on one path only, then used. */
void drop (/*@only@*/ char *p)
{
  char *q = p;
  if (should_drop () != 0) {
    free (p);
  }
  *q = 'a';
}

/* Read before anything was stored in it. */
int unset (void)
{
  int n;
  return n;
}
