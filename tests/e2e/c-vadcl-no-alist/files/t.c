/* Returns its parameter a, with va_dcl standing among the old-style declarations. */
int f(a)
  int a;
  va_dcl
{
  return a;
}
