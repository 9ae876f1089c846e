typedef struct { int v; int tt; } TV;

/* The pointed-to storage of a pointer given &temp is temp: its fields
   are in the states temp's fields are in. */
void f(TV *to, const TV *from) {
  TV temp;
  const TV *io2;
  temp.v = from->v;
  temp.tt = from->tt;
  io2 = &temp;
  to->v = io2->v;
  to->tt = io2->tt;
}

/* Initialized from the address, as a macro's local does. */
void g(TV *to, const TV *from) {
  TV temp;
  temp.v = from->v;
  temp.tt = from->tt;
  {
    const TV *io2 = (&temp);
    *to = *io2;
  }
}

/* A field of temp that was never set is still reported through the
   pointer. */
int h(void) {
  TV temp;
  TV *p;
  temp.tt = 1;
  p = &temp;
  return p->v + p->tt;
}

/* A pointer given another address forgets what it pointed at. */
int k(const TV *from) {
  TV a;
  TV b;
  TV *p;
  a.v = from->v;
  p = &a;
  b.tt = p->v;
  p = &b;
  return p->v;
}
