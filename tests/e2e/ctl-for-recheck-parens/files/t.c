/* Adds up g (i) for every second i below k - 1: with k = 6, i takes the values 0, 2 and 4. */
int g (int);
int f (int k)
{
  int i, s = 0;
  for (i = (0); i < (k - (1)); i = i + (2)) s += g (i);
  return s;
}
