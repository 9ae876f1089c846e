/*
 * Follows self-referential types: list_sum loops to the null end, tree_size recurses into both
 * children, and cell_depth and pet_legs take links that must not be null.
 */
#include <stddef.h>

struct node { int value; struct node *next; };
struct tree { int count; struct tree *left; struct tree *right; };
union cell { int number; union cell *up; };
struct owner { struct pet *pet; int id; };
struct pet { struct owner *owner; int legs; };

int list_sum (struct node *n)
{
  int sum = 0;
  while (n != NULL) {
    sum += n->value;
    n = n->next;
  }
  return sum;
}

int tree_size (struct tree *t)
{
  /* A missing child adds 0 and ends the recursion; a leaf with count 5 gives 5 + 0 + 0. */
  if (t == NULL) {
    return 0;
  }
  return t->count + tree_size (t->left) + tree_size (t->right);
}

int cell_depth (union cell *c)
{
  return c->up->number;
}

int pet_legs (struct owner *o)
{
  /* Goes to the pet and back, so an owner and pet that point at each other yield o's own id plus
     the legs. */
  return o->pet->owner->id + o->pet->legs;
}
