/* Arrays of owned strings, released element by element. */
#include <stdlib.h>

typedef /*@only@*/ /*@null@*/ char *ownstr;

void free_counted (/*@only@*/ ownstr *v, int n)
{
  int i;
  for (i = 0; i < n; i++) free (v[i]);
  free (v);
}

void free_pair (/*@only@*/ ownstr *v)
{
  free (v[0]);
  free (v[1]);
  free (v);
}

void free_argv (/*@only@*/ ownstr *v)
{
  ownstr *p;
  for (p = v; *p != NULL; p++) free (*p);
  free (v);
}

void free_stepping (/*@only@*/ ownstr *v, int n)
{
  ownstr *p = v;
  int i;
  for (i = 0; i < n; i++) { free (*p); p++; }
  free (v);
}

/* The elements are never released. */
void free_shell (/*@only@*/ ownstr *v)
{
  free (v);
}
