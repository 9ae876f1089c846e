/* Returns 0 from its first statement, whatever follows. */
int f(void)
{
  int x;
  return 0;
  x = 1;
  return x;
}
