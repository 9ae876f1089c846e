/* Pairs int and void functions with differing returns; rd truncates a double to int. */
double d;
int rd(void)
{
  return d;
}
void rv(void)
{
  return 1;
}
int re(void)
{
  return;
}
int ok(void)
{
  return 0;
}
int ro(/*@only@*/ char *p)
{
  *p = 'a';
  return;
}
