/* p += n and p -= n move p within the object it points into: p keeps its
** own null state and storage, whatever the integer n holds, and is given
** no new storage, so nothing is "released before assignment". */
#include <stdlib.h>

char *same (char *p)
{
  unsigned n = 0;

  p += n;
  return p;
}

char deref (char *p)
{
  unsigned n = 0;

  p += n;
  p -= n;
  return *p;
}

char throughAlias (char *p)
{
  char *q = p;
  unsigned n = 0;

  q += n;
  return *p;
}

char stillNull (/*@null@*/ char *p)
{
  p += 1;
  return *p;
}

void moved (void)
{
  char *p = malloc (10);

  if (p == NULL) return;
  p += 1;
  *p = 'a';
  p -= 1;
  free (p);
}

void leaked (void)
{
  char *p = malloc (10);

  if (p == NULL) return;
  p += 1;
  *p = 'a';
}

void overwritten (void)
{
  char *p = malloc (10);

  if (p == NULL) return;
  *p = 'a';
  p = NULL;
}
