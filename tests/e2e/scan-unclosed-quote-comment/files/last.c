/* Checked after the files above. */
int deref (void)
{
  int *p = 0;
  return *p;
}
