/* Nodes of a document tree, made by the loader and handed to their place. */
#include <stdlib.h>

typedef struct doc_node {
  int type;
  /*@null@*/ struct doc_node *next;
  /*@null@*/ struct doc_node *child;
} doc_node;

/* Filled, then handed back through the caller's pointer. */
int node_create (doc_node **out, int type)
{
  doc_node *n;
  n = malloc (sizeof *n);
  if (n == NULL) return -1;
  n->type = type;
  n->next = NULL;
  n->child = NULL;
  *out = n;
  return 0;
}

/* Filled, then stored as the first child of its parent. */
int node_add_child (doc_node *parent, int type)
{
  doc_node *n;
  if (parent->child != NULL) return -1;
  n = malloc (sizeof *n);
  if (n == NULL) return -1;
  n->type = type;
  n->next = NULL;
  n->child = NULL;
  parent->child = n;
  return 0;
}

/* Still reported: one field is never set. */
int node_create_partly (doc_node **out, int type)
{
  doc_node *n;
  n = malloc (sizeof *n);
  if (n == NULL) return -1;
  n->type = type;
  n->next = NULL;
  *out = n;
  return 0;
}

/* Still reported: the allocation is not tested. */
int node_create_untested (doc_node **out, int type)
{
  doc_node *n;
  n = malloc (sizeof *n);
  n->type = type;
  n->next = NULL;
  n->child = NULL;
  *out = n;
  return 0;
}

/* Still reported: the node is lost on the error path. */
int node_create_checked (doc_node **out, int type)
{
  doc_node *n;
  n = malloc (sizeof *n);
  if (n == NULL) return -1;
  n->type = type;
  n->next = NULL;
  n->child = NULL;
  if (type < 0) return -1;
  *out = n;
  return 0;
}
