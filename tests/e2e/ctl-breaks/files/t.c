/* Sets break inside a switch and inside a nested loop, where it ends only the innermost of the two
   around it. */
int g(int n)
{
  while (n > 0) {
    switch (n) { case 1: break; default: n--; }
    while (n > 2) { n--; break; }
  }
  return n;
}
