/* Sets three ways of ending an int function side by side: a return under a condition, a call
   marked as exiting, and a return in both branches. */
int f(int x)
{
  if (x) return 1;
}
/*@exits@*/ void die(void);
int g(int x)
{
  if (x) return 1;
  /* The path for x == 0 relies on the exits annotation, which states that this call does not come
     back. */
  die();
}
int h(int x)
{
  if (x) return 1; else return 2;
}
