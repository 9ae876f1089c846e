/* What the two sides of && and || tell about a tested pointer. */
#include <stdlib.h>

struct node { int n; struct node *next; };

/* When a && b is false, either may have failed: p may be null, not
** certainly null. */
int andFirst (struct node *p, int k)
{
  if (p != NULL && k > 0) return 1;
  return p->n;
}

int andSecond (struct node *p, int k)
{
  if (k > 0 && p != NULL) return 1;
  return p->n;
}

/* When a || b is true, either may hold: p may be null. */
int orTrue (struct node *p, int k)
{
  if (p == NULL || k > 0) {
    k = 0;
  } else {
    k = 1;
  }
  return p->n + k;
}

/* A search loop ends when either test fails: p may be null after it. */
int search (struct node *p, int k)
{
  while (p != NULL && p->n != k) p = p->next;
  return p->n;
}

/* These are right already: p == NULL || ... leaves p not null after it,
** and p != NULL alone leaves it null. */
int orGuard (struct node *p, int k)
{
  if (p == NULL || p->n == k) return 0;
  return p->n;
}

int plainReturn (struct node *p)
{
  if (p != NULL) return 1;
  return p->n;
}

int plainElse (struct node *p, int k)
{
  if (p == NULL) {
    return p->n;
  } else if (k > 0 && p->next != NULL) {
    return p->next->n;
  }
  return p->n;
}

/* A pointer that may be null before the test may still be after it. */
int maybeNull (/*@null@*/ struct node *p, int k)
{
  if (p != NULL && k > 0) return 1;
  return p->n;
}
