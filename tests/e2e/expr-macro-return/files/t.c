/* Defines a macro that returns from its caller; f returns its argument directly. */
#define RET(x) { return (x); }
#define SAME(x) ((x) + 1)
int f(int a)
{
  return a;
}
