/* Applies arithmetic and bitwise operators to int, double and pointer operands. */
int so(int *p, double d, int i)
{
  int n = 0;
  n = i % 2;
  n = (int) (d * 2);
  n = i * p;
  n = ~d;
  n = -p;
  n = (int) (i & d);
  n = (int) (d % 2);
  p++;
  return n;
}
