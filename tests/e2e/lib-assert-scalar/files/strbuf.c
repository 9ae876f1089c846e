/* A growable string buffer whose functions check their arguments with
** assert: a pointer, a null pointer constant, a comparison. */
#include <assert.h>
#include <stdlib.h>
#include <string.h>

typedef struct {
  /*@only@*/ char *text;
  size_t len;
} strbuf;

/*@only@*/ strbuf *strbuf_new (void)
{
  strbuf *b = malloc (sizeof (*b));
  assert (b);
  b->text = malloc (16);
  assert (b->text != NULL);
  b->text[0] = '\0';
  b->len = 0;
  return b;
}

/* The storage malloc gives is not yet defined: assert reads nothing
** through it. */
/*@only@*/ char *scratch (size_t n)
{
  char *s = malloc (n + 1);
  assert (s);
  s[n] = '\0';
  return s;
}

void unreachable (void)
{
  assert (0);
}

/* No assert here: the possibly null result is used as it is. */
/*@only@*/ char *unchecked (void)
{
  char *p = malloc (4);
  p[0] = 'a';
  return p;
}

/* assert reads the pointer itself, which must be defined. */
int unset (void)
{
  char *q;
  assert (q);
  return 0;
}
