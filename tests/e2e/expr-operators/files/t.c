/* Applies shifts, comparisons and bitwise operators to file-scope variables; only y keeps a
   result. */
int x;
int y;
double d;
int *p;
void ops(void)
{
  int z;
  unsigned int u = 1u;
  z = x << 2;
  y = x << 3;
  if (d == 2.0) z = 1;
  if (p == x) z = 2;
  if (x && y) z = 3;
  z = u & -1;
  z = u << x;
  z = z + 1;
}
