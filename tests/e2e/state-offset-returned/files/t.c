/* A pointer moved by an offset is storage of its own: transferring the
** sum (returning it, passing it) acts on the sum, never on the pointer it
** was computed from. */
#include <stdlib.h>

struct text { char *start; size_t len; };

/* The position of byte i of a text: the text still owns its start. */
char *text_at (struct text *t, size_t i)
{
  return t->start + i;
}

/* The same through a dependent result: nothing to report. */
/*@dependent@*/ char *text_end (struct text *t)
{
  return t->start + t->len;
}

/* A fresh block handed out by an offset: the block itself is lost. */
/*@null@*/ char *skip_header (size_t n)
{
  char *p = (char *) malloc (n + 4);
  if (p == NULL)
    {
      return NULL;
    }
  p[0] = '\0';
  return p + 4;
}

/* A write through an offset after the release is still a use. */
void clear (/*@only@*/ char *p)
{
  free (p);
  *(p + 1) = '\0';
}
