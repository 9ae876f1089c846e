/* Fresh storage filled in one field at a time: the fields not yet
   assigned are undefined, so assigning them loses nothing.  Storage
   that does hold a value is still lost when it is overwritten, and
   still leaks when its holder is freed. */
#include <stdlib.h>
#include <string.h>

struct node { /*@only@*/ char *name; /*@only@*/ char *tag; };
struct slots { /*@only@*/ char *slot[2]; };

/*@null@*/ /*@only@*/ struct node *node_new (const char *a, const char *b)
{
  struct node *n = malloc (sizeof (*n));
  if (n == NULL) return NULL;
  n->name = malloc (strlen (a) + 1);
  n->tag = malloc (strlen (b) + 1);
  if (n->name == NULL || n->tag == NULL) {
    free (n->name);
    free (n->tag);
    free (n);
    return NULL;
  }
  strcpy (n->name, a);
  strcpy (n->tag, b);
  return n;
}

void node_init (/*@out@*/ struct node *n)
{
  n->name = malloc (4);
  n->tag = malloc (4);
}

void node_local (void)
{
  struct node v;
  v.name = malloc (4);
  v.tag = malloc (4);
  free (v.name);
  free (v.tag);
}

/*@null@*/ /*@only@*/ struct slots *slots_new (void)
{
  struct slots *s = malloc (sizeof (*s));
  if (s == NULL) return NULL;
  s->slot[0] = malloc (4);
  s->slot[1] = malloc (4);
  return s;
}

void node_rename (/*@out@*/ struct node *n)
{
  n->name = malloc (4);
  n->tag = malloc (4);
  n->name = malloc (8);
}

void node_drop (void)
{
  struct node *n = malloc (sizeof (*n));
  if (n == NULL) return;
  n->name = malloc (4);
  n->tag = NULL;
  free (n);
}
