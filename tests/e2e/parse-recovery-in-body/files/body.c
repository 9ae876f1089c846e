#include <stdlib.h>

/* A parse error deep inside a body: the function ends with its body, with
** its open branches and loops; the next functions are checked. */
int f (/*@only@*/ char *p, int n)
{
  int i;
  if (n > 0) {
    free (p);
    while (n > 1) {
      for (i = 0; i < n; i = i + + ) { n--; }
    }
  }
  return n;
}

int g (void)
{
  int z;
  return z;
}

/* A broken header: its body is skipped with it. */
int h (int ) x)
{
  int u;
  return u;
}

int k (int n)
{
  int w;
  if (n > 0) w = 1;
  return w;
}
