/* Reads local scalars, array elements and fields after differing assignment paths. */
struct s { int i; int j; };
int c;
int onebranch(void)
{
  int x;
  if (c != 0) x = 1;
  return x;
}
/* Either path sets x before the return: 1 when c is nonzero, otherwise 2. */
int bothbranches(void)
{
  int x;
  if (c != 0) x = 1; else x = 2;
  return x;
}
int parts(void)
{
  int a[3];
  struct s v;
  int y;
  y = a[0];
  y = v.i;
  return y;
}
int once(void)
{
  int x;
  int y = x;
  y = x;
  return y;
}
