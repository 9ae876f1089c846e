/* Returns its listed parameter, a, declared in the old style. */
int f(a)
  int a;
  int c;
{
  return a;
}
