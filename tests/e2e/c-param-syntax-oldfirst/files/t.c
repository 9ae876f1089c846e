/* Returns 0 without reading its parameters. */
int f(a, int b)
{
  return 0;
}
