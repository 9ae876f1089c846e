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

/* In one function a repair holds: the second call is not reported. */
int c4 (void)
{
  (void) callee (NULL);
  return callee (NULL);
}
