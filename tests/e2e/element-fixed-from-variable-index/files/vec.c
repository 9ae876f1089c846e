typedef /*@only@*/ char *ostr;

typedef struct {
  /*@only@*/ ostr *items;
  int n;
} vec;

/* The last element moves to the front: r keeps what the front held. */
/*@only@*/ char *vec_pop_front (vec *v)
{
  char *r = v->items[0];
  v->n--;
  v->items[0] = v->items[v->n];
  return r;
}

/* The front element moves to the second place: r no longer owns it. */
/*@only@*/ char *vec_dup_front (vec *v)
{
  char *r = v->items[0];
  v->items[1] = v->items[0];
  return r;
}

/* The same from a variable index. */
/*@only@*/ char *vec_dup_at (vec *v, int i)
{
  char *r = v->items[i];
  v->items[0] = v->items[i];
  return r;
}
