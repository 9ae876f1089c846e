/* The parameter is the function's own copy, so the assignment inside never reaches the caller's
   variable. */
int f (int x)
{
  if (x = 1) return 0;
  return x;
}
