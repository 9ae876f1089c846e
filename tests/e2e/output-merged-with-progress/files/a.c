/* Returns x unchanged; the comparison before it has no effect on the result. */
int f (int x)
{
  x == 1;
  return x;
}
