/* Calls __g with 1, ignores any result and returns 0. */
int f(void)
{
  __g(1);
  return 0;
}
