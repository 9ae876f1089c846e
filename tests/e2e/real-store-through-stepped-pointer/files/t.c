/* Writing through a pointer stepped in the same expression, as stacks
   and copy loops do: *p++ = v is an assignment to *p, so the value's
   storage moves there as it does with *p = v; p++. */
#include <stdlib.h>

struct item { /*@only@*/ /*@null@*/ char *h; int n; };
struct stack { /*@dependent@*/ struct item *top; };

void push (struct stack *s, struct item value)
{
  *(s->top++) = value;
  value.h = NULL;
}

void push_then_step (struct stack *s, struct item value)
{
  *s->top = value;
  s->top++;
  value.h = NULL;
}

void push_then_free (struct stack *s, struct item value)
{
  *s->top++ = value;
  free (value.h);
}

void unpush (struct stack *s, struct item value)
{
  *--s->top = value;
  value.h = NULL;
}

void fill (/*@null@*/ char *p, int n)
{
  while (n-- > 0) {
    *p++ = 'x';
  }
}

/* A field or an element reached through the stepped pointer is as much
   a store to what it pointed at. */
void push_field (struct stack *s, /*@only@*/ char *h)
{
  (s->top++)->h = h;
}

void push_index (struct stack *s, struct item value)
{
  s->top++[0] = value;
  value.h = NULL;
}

void fill_fields (/*@null@*/ struct item *p, int n)
{
  while (n-- > 0) {
    (p++)->n = 0;
  }
}
