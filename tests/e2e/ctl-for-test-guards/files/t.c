#include <stdlib.h>

struct node { int v; /*@null@*/ struct node *next; };

/* The test of a for loop guards its body and its increment, as the test
** of a while loop does: none of these four loops is reported. */
int sum (/*@null@*/ struct node *p)
{
  int s = 0;
  for (; p != NULL; p = p->next) s += p->v;
  return s;
}

int sumw (/*@null@*/ struct node *p)
{
  int s = 0;
  while (p != NULL) { s += p->v; p = p->next; }
  return s;
}

int len (/*@null@*/ char *s)
{
  int n = 0;
  for (; s != NULL && *s != '\0'; s++) n++;
  return n;
}

int lenw (/*@null@*/ char *s)
{
  int n = 0;
  while (s != NULL && *s != '\0') { s++; n++; }
  return n;
}

/* The increment and the test checked again see the state the body
** leaves: the pointer the body released. */
void reltest (/*@only@*/ /*@null@*/ char *p, int n)
{
  int i;
  for (i = 0; p != NULL && i < n; i++) { free (p); }
}

void relinc (/*@only@*/ char *p, int n)
{
  int i;
  for (i = 0; i < n; i += (int) *p) { free (p); }
}

/* A body that always returns reaches neither the increment nor the
** next test. */
int first (/*@only@*/ /*@null@*/ struct node *p)
{
  for (; p != NULL; p = p->next) { free (p); return 1; }
  return 0;
}
