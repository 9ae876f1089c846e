#include <stdlib.h>

typedef int (*closer) (int);
struct stream { closer closef; int *buf; int *more; };

/* cf keeps the function read before the field is cleared */
int close_it (struct stream *p)
{
  closer cf = p->closef;
  p->closef = NULL;
  return (*cf) (1);
}

/* b keeps a's old value when a is cleared */
int local_copy (int *a)
{
  int *b = a;
  a = NULL;
  return *b;
}

/* the buffer taken out of the structure keeps its states */
int take_buffer (struct stream *p)
{
  int *s = p->buf;
  p->buf = NULL;
  return s[0];
}

/* q and p point at one object: clearing p->buf clears q->buf */
int same_object (struct stream *p)
{
  struct stream *q = p;
  p->buf = NULL;
  return *q->buf;
}

/* the same through a second level of pointers */
int same_object_deeper (struct stream **pp)
{
  struct stream *q = *pp;
  (*pp)->more = NULL;
  return *q->more;
}

/* clearing the copy leaves the field alone */
int clear_copy (struct stream *p)
{
  int *old = p->buf;
  old = NULL;
  return *p->buf;
}

/* b keeps the defined storage a pointed at when a is given an
   undefined array */
int def_copy (int *a)
{
  int tmp[2];
  int *b = a;
  a = tmp;
  return *b;
}
