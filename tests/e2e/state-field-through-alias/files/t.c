/* Items of a JSON tree: each holds its children as a list. */
#include <stdlib.h>

typedef struct json_item {
  /*@null@*/ struct json_item *next;
  /*@null@*/ struct json_item *child;
  int type;
} json_item;

typedef struct json_array {
  /*@null@*/ json_item *child;
  int count;
} json_array;

void json_delete (/*@null@*/ /*@only@*/ json_item *item);

/* Set through an alias of the first child: the same storage. */
void json_keep_first (json_item *array)
{
  json_item *c = array->child;
  if (c == NULL) return;
  json_delete (c->next);
  c->next = NULL;
  c->type = 0;
}

/* The same assigned after the declaration. */
void json_keep_first_late (json_item *array)
{
  json_item *c;
  c = array->child;
  if (c == NULL) return;
  json_delete (c->next);
  c->next = NULL;
}

/* The same reached from a record of another type. */
void json_array_keep_first (json_array *array)
{
  json_item *c = array->child;
  if (c == NULL) return;
  json_delete (c->next);
  c->next = NULL;
  array->count = 1;
}

/* Still reported: released through the alias, read through the owner. */
int json_first_type (json_item *array)
{
  json_item *c = array->child;
  if (c == NULL) return -1;
  json_delete (c->child);
  if (array->child->child != NULL) return array->child->child->type;
  return c->type;
}

/* Still reported: the first child may be missing. */
void json_cut_after_first (json_item *array)
{
  json_item *c = array->child;
  json_delete (c->next);
  c->next = NULL;
}
