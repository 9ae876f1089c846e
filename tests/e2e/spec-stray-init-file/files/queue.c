/* Returns n plus one, so n must be below INT_MAX to avoid overflow. */
int count (int n)
{
  return n + 1;
}
