#include <stdlib.h>

typedef struct {
  /*@only@*/ /*@null@*/ char *buf;
  size_t len;
  size_t cap;
} strbuf;

extern void sb_init (/*@special@*/ strbuf *b)
  /*@defines b->len@*/ /*@post:isnull b->buf@*/ /*@modifies *b@*/;

/* buf is null after the call: freeing it is fine. */
size_t sb_len (void)
{
  strbuf b;
  sb_init (&b);
  free (b.buf);
  return b.len;
}

/* A dereference of it is one of null. */
char sb_first (void)
{
  strbuf b;
  sb_init (&b);
  return *b.buf;
}

/* The call defines no cap: still reported. */
size_t sb_cap (void)
{
  strbuf b;
  sb_init (&b);
  return b.cap;
}
