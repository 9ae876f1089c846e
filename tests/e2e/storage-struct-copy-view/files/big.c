#include <stdlib.h>
#include <string.h>

typedef struct {
  int used;
  int alloc;
  /*@only@*/ int *dp;
} big;

/* A copy made only to read leaks nothing. */
unsigned big_first (big *a)
{
  big a_ = *a;
  if (a_.used == 0)
    return 0u;
  return (unsigned) a_.dp[0];
}

/* The copy holds a->dp while a->dp takes b's; b takes it back. */
void big_exch (big *a, big *b)
{
  big t = *a;
  a->dp = b->dp;
  b->dp = t.dp;
}

/* Swapping the fields one by one. */
void big_swapf (big *a, big *b)
{
  int *p = a->dp;
  a->dp = b->dp;
  b->dp = p;
}

/* The storage only the copy still names is lost with it. */
void big_drop (big *a)
{
  big t = *a;
  a->dp = NULL;
  a->used = t.used;
}

struct ctx {
  /*@only@*/ /*@null@*/ void *data;
  int n;
};

struct lex {
  /*@only@*/ /*@null@*/ char *buf;
  int len;
};

/* The saved field is given back after the clear. */
void ctx_init (struct ctx *p)
{
  void *data = p->data;
  memset (p, 0, sizeof (*p));
  p->data = data;
}

/* Zeroed storage holds null pointer fields. */
/*@null@*/ struct lex *lex_new (void)
{
  struct lex *l = (struct lex *) calloc (1, sizeof (struct lex));
  if (l == NULL)
    return NULL;
  l->buf = malloc (16);
  if (l->buf != NULL)
    l->buf[0] = '\0';
  l->buf = malloc (32);
  return l;
}

int lex_local (void)
{
  struct lex l;
  memset (&l, 0, sizeof (l));
  l.buf = NULL;
  return l.len;
}
