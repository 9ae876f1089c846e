#include <stdlib.h>

struct elem { char *key; /*@null@*/ struct elem *next; };
struct ctx { /*@null@*/ struct elem *stack; };

/* e->next goes to c->stack before e is freed: no leak of it.  The key
** is lost when it is overwritten: that leak is real. */
void pop_drop_key (struct ctx *c)
{
  struct elem *e = c->stack;
  if (e == NULL) return;
  c->stack = e->next;
  e->key = NULL;
  free (e);
}

/* The key released through e is the old top's; c->stack is the next
** element, whose key is live. */
void pop (struct ctx *c)
{
  struct elem *e = c->stack;
  if (e == NULL) return;
  free (e->key);
  c->stack = e->next;
  free (e);
}

/* Released through the old top, then the top itself kept: the next
** element is still leaked through e. */
void pop_leak (struct ctx *c)
{
  struct elem *e = c->stack;
  if (e == NULL) return;
  free (e->key);
  c->stack = NULL;
  free (e);
}

/* c is the next element on one path; its next field is the one cut
** there, and nothing of the first element's fields goes with it. */
/*@null@*/ /*@dependent@*/ struct elem *cut (/*@dependent@*/ struct elem *c, int k)
{
  if (k > 0) { c = c->next; }
  if (c == NULL) return NULL;
  c->next = NULL;
  return c;
}

/* Used after release through its old name: still reported. */
char first (struct ctx *c)
{
  struct elem *e = c->stack;
  if (e == NULL) return '\0';
  free (e->key);
  return *e->key;
}
