/* Uses bare expressions and calls as statements; only x++ changes x, so h returns 2. */
int f(int a);
void v(void);
int g(void);
int h(void)
{
  int x = 1;
  x;
  x + 1;
  f(1);
  v();
  x++;
  return x;
}
