/* A label that has a variable's name, read just past the end of an if's
** body (the token that shows there is no else).  The branch's copy of the
** variable is gone by the time the label is made. */
int step (int k)
{
  int value = 0;
  if (k == 0) return 0;
  value: k--;
  if (k > 0) goto value;
  return value + k;
}

int scan (/*@null@*/ int *p)
{
  int count = 1;
  if (p != 0) count = *p;
  count: return count;
}
