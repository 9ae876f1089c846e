/* Puts work into the headers of for loops: calls in the test, a chain of assignments in the
   increment, and a step read through a pointer. */
int next(int x);

long f(int n)
{
  int i;
  long l = 0;
  char *p = (char *)0;
  /* The increment runs left to right and ends by making p non-null, which fails the last part of
     the test, so the body runs at most once. After that one turn i has gone from 0 to 2 and l
     holds next (2), replacing the sum made in the body. */
  for (i = 0; (long)next(i) < (long)n && -i < 3 && !(p != (char *)0); ++i, l = (long)next(++i), p = (char *)&l) {
    l += (long)sizeof(int);
  }
  return l;
}

int g(int n)
{
  int i;
  int *p = (int *)0;
  int s = 0;
  for (i = 0; i < n; i += *p) {
    s++;
  }
  return s;
}
