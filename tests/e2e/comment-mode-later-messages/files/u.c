/* Repeats the shape of the two functions in t.c, with no mode comment of its own. */
int next (void)
{
  int z;
  return z;
}
