/* A failed realloc leaves the old block as it was: where the result is
** tested null the argument is still the caller's, where it is not the
** argument is released. */
#include <stdlib.h>
#include <string.h>

struct buf { /*@only@*/ char *data; size_t len; };

/* The usual growth: on failure the old block is released here. */
/*@null@*/ char *grow (/*@only@*/ char *buf, size_t n)
{
  char *nb = (char *) realloc (buf, n);
  if (nb == NULL)
    {
      free (buf);
      return NULL;
    }
  return nb;
}

/* On failure the old block is lost. */
/*@null@*/ char *grow_leaky (/*@only@*/ char *buf, size_t n)
{
  char *nb = realloc (buf, n);
  if (nb == NULL)
    {
      return NULL;
    }
  return nb;
}

/* After a successful realloc the old pointer is stale. */
/*@null@*/ char *grow_stale (/*@only@*/ char *buf, size_t n)
{
  char *nb = realloc (buf, n);
  if (nb != NULL)
    {
      buf[0] = 'a';
    }
  else
    {
      free (buf);
    }
  return nb;
}

/* ... and freeing it there releases it twice. */
/*@null@*/ char *grow_twice (/*@only@*/ char *buf, size_t n)
{
  char *nb = realloc (buf, n);
  if (!nb)
    {
      free (buf);
      return NULL;
    }
  free (buf);
  return nb;
}

/* A field grown in place: on failure the structure keeps its block. */
int buf_extend (struct buf *b, size_t n)
{
  char *tmp = realloc (b->data, n);
  if (tmp == NULL)
    {
      return -1;
    }
  b->data = tmp;
  b->len = n;
  return 0;
}
