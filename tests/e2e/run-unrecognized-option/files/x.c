/* Clean code: only the misspelt flag fails the run. */
int twice (int n)
{
  return n * 2;
}
