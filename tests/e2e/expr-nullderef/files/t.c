/* Follows int pointers through reassignment and, in guarded, null tests. */
int *gp;
int deref(void)
{
  int *p;
  int q = 3;
  p = &q;
  p = 0;
  return *p;
}
/* Yields the int behind gp, or 0 when gp is null. */
int guarded(void)
{
  int *p = gp;
  if (p != 0) return *p;
  p = 0;
  if (!p) return 0;
  return *p;
}
