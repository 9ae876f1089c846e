/* Uses __T, __U and __V in the place of type names, and adds the result of __g (1) to v. */
__T x;
typedef __U y;
y z;
int f(void)
{
  __V v;
  int w;
  w = __g(1);
  v = 2;
  return w + v;
}
