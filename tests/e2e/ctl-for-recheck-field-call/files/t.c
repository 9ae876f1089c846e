/* Drives a counting loop whose increment is a call through a function pointer kept in a struct. */
struct ops { int (*step)(int); };

int run(struct ops *s, int n)
{
  int i;
  int *p = (int *)0;
  for (i = 0; i < n; s->step(i + *p)) {
    /* The body has to advance i, because the increment discards what step returns. */
    i++;
  }
  return i;
}
