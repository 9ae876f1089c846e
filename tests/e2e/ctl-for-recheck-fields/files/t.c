typedef unsigned long size_t;
struct obj { size_t cap; unsigned char cur; struct { size_t n; } in; };
extern int isd(int);

/* The test and increment checked again after the body rebuild field
** accesses and casts: nothing is reported for these loops. */
void clean(struct obj *o, struct obj v, size_t *out)
{
  size_t x;
  int i;
  for (x = 0; x < (o->cap - 1); x++) out[x] = 0;
  for (x = 0; x < v.in.n; x++) out[x] = 1;
  for (i = 0; i < 3 && isd((int) o->cur) != 0; i++) out[i] = 2;
  for (x = 0; x < o->cap; x = x + (size_t) i) out[x] = 4;
}

/* A mismatch in the test is reported once: checked again after the
** body it is the same finding, not a second one of another kind. */
void mixed(struct obj *o, size_t *out)
{
  int i;
  for (i = 0; i < o->cap; i++) out[i] = 0;
  for (i = 0; i < o->cur; i++) out[i] = 0;
}
