/* Calls a file-local main from call; static gives the name internal linkage, so it is not the
   program's entry point. */
static void main (int n);

static void main (int n)
{
  /* With the 1 that call passes, this returns early; other values simply reach the end, so the
     outcome is the same. */
  if (n == 1) return;
}

void call (void)
{
  main (1);
}
