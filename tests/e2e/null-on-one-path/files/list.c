#include <stddef.h>

struct node { int key; struct node *next; };

extern /*@dependent@*/ char *lookup (int key);
extern /*@dependent@*/ struct node *find (int key);

/* Null where the lookup is skipped, not null where it is made. */
char first_char (int c)
{
  char *p = NULL;
  if (c > 0) { p = lookup (c); }
  return *p;
}

/* A write through the tested pointer keeps what the test says of it; the
** path where the test failed leaves it null. */
int next_key (struct node *n)
{
  if (n->next != NULL) { n->next->key = 1; }
  return n->next->key;
}

/*@dependent@*/ char *marked (int k)
{
  char *s = lookup (k);
  if (s != NULL) { s[0] = 'a'; }
  return s;
}

/* The else path wrote through n, not to n->next: there n->next is null. */
int tail_key (struct node *n)
{
  if (n->next != NULL) { n->next->key = 1; } else { n->key = 0; }
  return n->next->key;
}

/* Null on every path stays null. */
char both_null (int c)
{
  char *p = NULL;
  if (c > 0) { p = NULL; } else { c++; }
  return *p;
}

/* A loop left only through its test ends with the pointer null... */
int past_end (struct node *n)
{
  while (n != NULL) { n = n->next; }
  return n->key;
}

/* ...one that may break out of it, with the pointer possibly null. */
int search (struct node *n, int key)
{
  while (n != NULL) {
    if (n->key == key) break;
    n = n->next;
  }
  return n->key;
}

/* A test on every path: nothing to report. */
int guarded (int k)
{
  struct node *n = find (k);
  if (n == NULL) { return 0; }
  n->key = k;
  return n->next != NULL ? n->next->key : 0;
}
