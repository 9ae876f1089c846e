#include <stdlib.h>

typedef struct {
  /*@only@*/ /*@null@*/ char *in;
  size_t want;
} stream;

/* Where the test has just found the field null it is a null pointer:
** completely defined, whatever the allocation left behind it. */
int grow (stream *s)
{
  free (s->in);
  s->in = (char *) malloc (s->want);
  if (s->in == NULL) return -1;
  s->in[0] = '\0';
  return 0;
}

int regrow (stream *s)
{
  free (s->in);
  s->in = (char *) malloc (s->want);
  if (!s->in) return -1;
  *s->in = '\0';
  return 0;
}

/* Still reported: the storage allocated is left undefined. */
int lazy (stream *s)
{
  free (s->in);
  s->in = (char *) malloc (s->want);
  if (s->in == NULL) return -1;
  return 0;
}

typedef struct node_s node;
struct node_s { int value; node *next; };
typedef struct { node *head; int n; } list;

/* Still reported: the head tested against null is stored in a field that
** takes no null, though the head is assigned again afterwards. */
int push (list *l, int v)
{
  node *n = malloc (sizeof (*n));
  if (n == NULL) return -1;
  if (l->head == NULL || v > 2) l->n = 0;
  n->value = v;
  n->next = l->head;
  l->head = n;
  return 0;
}
