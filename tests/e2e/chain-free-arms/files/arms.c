#include <stdlib.h>

extern void keep (/*@only@*/ char *p);

/* Every arm gives up both buffers, but one forgets q, one frees p twice,
** and one hands on s where the test says it is null. */
int release (int x, /*@only@*/ char *p, /*@only@*/ char *q,
             /*@null@*/ /*@only@*/ char *s)
{
  if (x == 0) { free (p); free (q); free (s); return 0; }
  else if (x == 1) { free (p); free (q); free (s); return 1; }
  else if (x == 2) { free (p); free (s); return 2; }
  else if (s == NULL) { free (p); free (q); keep (s); return 3; }
  else if (x == 4) { free (p); free (q); keep (s); return 4; }
  else if (x == 5) { free (p); free (p); free (q); free (s); return 5; }
  else if (x == 6) { keep (p); free (q); free (s); return 6; }
  free (p);
  free (q);
  free (s);
  return -1;
}
