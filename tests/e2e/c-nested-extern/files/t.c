/* Returns g, which is declared extern inside the body, so that declaration is visible only there. */
int f(void)
{
  extern int g;
  return g;
}
