/* Passes the false comparison 1 > 2 through flip, which makes it true, so main returns 0. */
static bool flip (bool b)
{
  return !b;
}

int main (void)
{
  bool x = flip (1 > 2);
  return x ? 0 : 1;
}
