/* Exercises loops whose end depends on a constant test, a changing variable or a break; a break
   inside a switch leaves that switch, not the loop around it. */
int f(int x)
{
  while (1) { x++; }
  return x;
}
int g(int n)
{
  int y = 1;
  while (y > 0) n++;
  while (n > 0) {
    switch (n) { case 1: break; default: n--; }
  }
  /* With no test in the header, the break on a nonzero n is the only way out. */
  for (;;) { if (n) break; }
  break;
  return n;
}
