/* Lists released in a loop, the next node held by a local. */
#include <stdlib.h>

struct node { /*@only@*/ char *key; /*@null@*/ /*@only@*/ struct node *next; };

void free_while (/*@only@*/ /*@null@*/ struct node *n)
{
  while (n != NULL) {
    struct node *next = n->next;
    free (n->key);
    free (n);
    n = next;
  }
}

void free_for (/*@only@*/ /*@null@*/ struct node *n)
{
  struct node *next;
  for (; n != NULL; n = next) {
    next = n->next;
    free (n->key);
    free (n);
  }
}

/* The rest of the list is never released. */
void free_head (/*@only@*/ struct node *n)
{
  free (n->key);
  free (n);
}

/* The local takes the rest of the list and drops it. */
void free_first (/*@only@*/ struct node *n)
{
  struct node *next = n->next;
  free (n->key);
  free (n);
  if (next != NULL) next->key = NULL;
}
