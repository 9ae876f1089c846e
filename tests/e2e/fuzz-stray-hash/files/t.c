/* Returns a local that starts at 1, with # characters among its expressions. */
int f(void)
{
  int g = 1;
  g = g #, 2;
  g = g #x + 1;
  return g; #
}
  #pragma weak f
