/* Defines a single function whose result is the value of y. */
int f(void)
{
  return y;
}
