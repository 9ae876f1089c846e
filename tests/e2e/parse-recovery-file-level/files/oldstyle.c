/* An old-style header broken among its parameter declarations: the
** header is dropped with what it held, and the next function is checked. */
int k (a, b)
  int a;
  int ) b;
{
  return a;
}

int m (void)
{
  int w;
  return w;
}
