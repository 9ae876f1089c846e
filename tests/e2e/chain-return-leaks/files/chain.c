#include <stdlib.h>

/* Every arm releases p but the fourth, which returns with p still owned. */
int pick (int x, /*@only@*/ char *p)
{
  if (x == 0) { free (p); return 0; }
  else if (x == 1) { free (p); return 1; }
  else if (x == 2) { free (p); return 2; }
  else if (x == 3) return 3;
  else if (x == 4) { free (p); return 4; }
  free (p);
  return -1;
}

/* The arms read only x; buf belongs to the enclosing block and tmp to the
** block the chain stands in, and the deep returns leave one or the other. */
int scan (int x)
{
  char *buf = (char *) malloc (10);
  if (buf == NULL) return -1;
  {
    char *tmp = (char *) malloc (4);
    if (tmp == NULL) { free (buf); return -2; }
    if (x == 0) { free (tmp); free (buf); return 0; }
    else if (x == 1) { free (tmp); free (buf); return 1; }
    else if (x == 2) { free (tmp); free (buf); return 2; }
    else if (x == 3) { free (tmp); return 3; }
    else if (x == 4) { free (buf); return 4; }
    free (tmp);
  }
  free (buf);
  return 5;
}

/* An out parameter left undefined by one arm of the chain; q is read only
** by an early arm's condition, and leaks at a later return. */
int fill (int x, /*@out@*/ int *v, /*@only@*/ int *q)
{
  if (x == 0) { *v = 0; free (q); return 0; }
  else if (*q == 1) { *v = 1; free (q); return 1; }
  else if (x == 2) { *v = 2; free (q); return 2; }
  else if (x == 3) { *v = 3; free (q); return 3; }
  else if (x == 4) { *v = 4; return 4; }
  else if (x == 5) { free (q); return 5; }
  *v = -1;
  free (q);
  return -1;
}
