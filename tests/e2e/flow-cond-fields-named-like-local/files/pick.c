/* Selects a struct field with a conditional and stores it in a local of the same name. */
struct span { int n; int len; };

int pick_count (int c, const struct span *a, const struct span *b)
{
  int n;
  n = (c != 0) ? a->n : b->n;
  return n;
}

int pick_len (int c, struct span a, struct span b)
{
  int len;
  len = (c != 0) ? a.len : b.len;
  return len;
}

int pick_stale (int c, const struct span *a)
{
  int n;
  n = (c != 0) ? a->n : n;
  return n;
}
