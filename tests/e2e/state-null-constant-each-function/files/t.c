#include <stdlib.h>

struct node { int v; /*@null@*/ struct node *next; };

int callee (struct node *n);

int c1 (void)
{
  return callee (NULL);
}

/* The report above repairs the state of NULL in c1 only. */
struct node *mk (void)
{
  return NULL;
}

int c2 (void)
{
  return callee (NULL);
}

int c3 (void)
{
  struct node *p;
  p = NULL;
  return callee (p);
}

/* A report changes no use of NULL but its own: the second call is
   reported too. */
int c4 (void)
{
  (void) callee (NULL);
  return callee (NULL);
}
