struct desc { const int *bits; int n; };

static const int lbits[3] = { 1, 2, 3 };
static const int dbits[3] = { 4, 5, 6 };

/* The structures hold the arrays from their initializers on: the arrays
** stay live, however the functions below use them. */
static const struct desc ldesc = { lbits, 3 };

int use(const struct desc *d);

int pick(int c)
{
  int e;
  if (c > 0) {
    e = lbits[c];
  } else {
    e = use(&ldesc);
  }
  return e;
}

int local(int c)
{
  struct desc d = { dbits, 3 };
  return dbits[c] + d.n;
}
