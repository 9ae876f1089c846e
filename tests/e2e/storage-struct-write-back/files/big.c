#include <stdlib.h>

typedef struct {
  int used;
  int *dp;
} big;

static big spare;

/* Swapped through a copy: each takes the other's storage. */
void big_swap (big *a, big *b)
{
  big t = *a;
  *a = *b;
  *b = t;
}

/* Three of them turned round. */
void big_rot (big *a, big *b, big *c)
{
  big t = *a;
  *a = *b;
  *b = *c;
  *c = t;
}

/* Swapped with a global. */
void big_swapSpare (big *a)
{
  big t = spare;
  spare = *a;
  *a = t;
}

/* A copy changed and written back, twice over. */
void big_bump (big *a)
{
  big t = *a;
  t.used++;
  *a = t;
  *a = t;
}

/* A saved field given back, and again on one path. */
void big_back (big *a, big *b)
{
  int *p = a->dp;
  b->used = a->used;
  a->dp = p;
  if (b->used > 0)
    a->dp = p;
}

/* Swapping the fields one by one. */
void big_swapf (big *a, big *b)
{
  int *p = a->dp;
  a->dp = b->dp;
  b->dp = p;
}

/* b's storage given to a, a's lost. */
void big_give (big *a, big *b)
{
  a->dp = b->dp;
}

/* a's storage only the copy still holds is lost with it. */
void big_lose (big *a, big *b)
{
  big t = *a;
  *a = *b;
  b->used = t.used;
}

/* New storage in place of the old, released first. */
void big_renew (big *a)
{
  int *p = malloc (sizeof (int));
  if (p == NULL)
    return;
  *p = 0;
  free (a->dp);
  a->dp = p;
}

/* The old storage is never released. */
void big_fresh (big *a)
{
  int *p = malloc (sizeof (int));
  if (p == NULL)
    return;
  *p = 0;
  a->dp = p;
}

/* Given on a path that returns, and again after it: a's old storage is
** lost on both. */
void big_put (big *a, int c)
{
  int *p = malloc (sizeof (int));
  if (p == NULL)
    return;
  *p = c;
  if (c != 0)
    {
      a->dp = p;
      return;
    }
  a->dp = p;
}

extern char *texts[4];

typedef struct {
  int code;
  char *msg;
} status;

/* One element of a table at an unknown index is not another. */
int status_set (status *s, int k)
{
  if (s->code == 0)
    return (s->msg = texts[k > 2 ? 3 : k], -1);
  if (s->code == 1)
    return (s->msg = texts[k > 1 ? 2 : k], -2);
  return 0;
}
