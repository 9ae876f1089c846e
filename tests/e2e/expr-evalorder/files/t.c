/* Assigns variables from expressions that also increment them, including through a pointer. */
int g;
int eval(int p, int *q)
{
  int x = 1;
  int i = 0;
  int a[3];
  x = x++;
  g = g++;
  p = p++;
  *q = (*q)++;
  x += x++;
  a[i] = i++;
  x = i++;
  a[0] = x;
  return x + a[0];
}
