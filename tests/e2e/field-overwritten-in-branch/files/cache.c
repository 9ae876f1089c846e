#include <stdlib.h>

struct obj { struct obj *next; int size; };
struct cache { struct obj *freelist; struct obj *spare; };

extern /*@only@*/ struct obj *make_obj (void);

/* The old free list goes into o->next; c->freelist is overwritten in the
** same branch with storage of its own.  o->next is released with o
** nowhere: that leak is real. */
void recycle (struct cache *c, /*@only@*/ struct obj *o, int keep)
{
  if (keep > 0) {
    o->next = c->freelist;
    c->freelist = make_obj ();
  }
  free (o);
}

/* The same without the branch. */
void recycle_always (struct cache *c, /*@only@*/ struct obj *o)
{
  o->next = c->freelist;
  c->freelist = make_obj ();
  free (o);
}

/* Pushed on the list inside a branch: c->freelist owns o afterwards. */
void push (struct cache *c, /*@only@*/ struct obj *o, int k)
{
  if (k > 0) {
    o->next = c->freelist;
    c->freelist = o;
  } else {
    free (o);
  }
}

/* Kept in the branch and never given anything new: still reported. */
void hand_over (struct cache *c, /*@only@*/ struct obj *o, int k)
{
  if (k > 0) {
    o->next = c->spare;
  }
  free (o);
}
