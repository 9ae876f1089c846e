/* Calls g twice with arguments taken from the shared x. */
void g(int a, int b);
int x;
void t(void)
{
  g(x++, x);
  g(x, 2);
}
