/* A doubly linked list: prev is a dependent link, next owns the rest. */
#include <stdlib.h>

struct dnode {
  int value;
  /*@null@*/ /*@dependent@*/ struct dnode *prev;
  /*@null@*/ /*@only@*/ struct dnode *next;
};

void drop_node (/*@only@*/ struct dnode *n)
{
  if (n->prev != NULL) n->prev->value = 0;
  free (n->next);
  free (n);
}

void drop_plain (/*@only@*/ struct dnode *n)
{
  free (n->next);
  free (n);
}

/* n->next is never released. */
void drop_leaky (/*@only@*/ struct dnode *n)
{
  if (n->prev != NULL) n->prev->value = 0;
  free (n);
}
