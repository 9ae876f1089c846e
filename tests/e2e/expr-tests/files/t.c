/* Uses assignments, pointers and doubles as conditions; k returns 1 if the g() assigned to x is
   nonzero, else 2. */
int g(void);
void h(void);
void two(void);
int k(int *p, double d)
{
  int x = 0;
  h();
  x + g();
  h(), two();
  (void) (x + 1);
  if (x = g()) x = 1;
  if (x) x = 2;
  while (p) p = 0;
  while (d) d = 0.0;
  x = x ? 1 : 2;
  for (;;) break;
  return x;
}
