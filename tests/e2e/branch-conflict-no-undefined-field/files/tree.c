#include <stdlib.h>

typedef struct node { int level; struct node *left; struct node *right; } node;
struct pair { char *name; char *value; };

/* The rotations of an AA tree: every field the result reaches is
** assigned on both paths. */
node *skew (node *n)
{
  if (n->left->level == n->level) {
    node *t = n;
    n = n->left;
    t->left = n->right;
    n->right = t;
  }
  return n;
}

node *split (node *n)
{
  if (n->right->right->level == n->level) {
    node *t = n;
    n = n->right;
    t->right = n->left;
    n->left = t;
    n->level++;
  }
  return n;
}

/* Released on one path only: the branch message says so, and the
** returned pair holds no undefined field on top of it. */
/*@only@*/ struct pair *drop_value (/*@only@*/ struct pair *p, int k)
{
  if (k > 0) { free (p->value); }
  return p;
}

/* A field never assigned is still undefined. */
/*@only@*/ struct pair *make_pair (/*@only@*/ char *name)
{
  struct pair *p = malloc (sizeof (*p));
  if (p == NULL) exit (EXIT_FAILURE);
  p->name = name;
  return p;
}
