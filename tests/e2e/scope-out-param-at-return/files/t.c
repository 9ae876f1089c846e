/* An out parameter starts allocated, which counts as usable storage:
** returning without defining what it points to gives no mustdefine
** message, neither when nothing is stored nor when only one path stores. */
void nofill (/*@out@*/ int *p)
{
}

void fill (/*@out@*/ int *p, int k)
{
  if (k > 0)
    *p = k;
}

/* At the call, undefined storage may be passed; it is defined after. */
int caller (int k)
{
  int x;
  fill (&x, k);
  nofill (&x);
  return x;
}
