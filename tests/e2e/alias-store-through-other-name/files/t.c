/*
 * List links and a small struct are read and changed through a second pointer holding the same
 * address as the parameter, so a store through pp is also seen through head or res.
 */
#include <stdlib.h>

struct node { int value; /*@null@*/ /*@only@*/ struct node *next; };
typedef /*@null@*/ /*@only@*/ struct node *nodelist;
struct pt { int x; int y; };
typedef /*@null@*/ /*@only@*/ struct pt *ptref;
struct entry { int key; /*@null@*/ /*@only@*/ struct entry *next; };
typedef /*@null@*/ /*@only@*/ struct entry *entrylist;

void append (nodelist *head, int v)
{
  /* pp holds the address of a link, not of a node, so the final store works alike for an empty
     list and for the last next field. */
  nodelist *pp = head;
  struct node *n = (struct node *) malloc (sizeof (*n));
  if (n == NULL) return;
  n->value = v;
  n->next = NULL;
  while (*pp != NULL) pp = &(*pp)->next;
  *pp = n;
}

int mkpt (ptref *res)
{
  ptref *pp = res;
  struct pt *n = (struct pt *) malloc (sizeof (*n));
  if (n == NULL) return 0;
  n->x = 1;
  n->y = 2;
  *pp = n;
  /* Yields 1, since res and pp name the same cell and x was set through n. */
  return (*res)->x;
}

int halfpt (ptref *res)
{
  ptref *pp = res;
  struct pt *n = (struct pt *) malloc (sizeof (*n));
  if (n == NULL) return 0;
  n->x = 1;
  *pp = n;
  return (*res)->y;
}

void removefirst (nodelist *head)
{
  nodelist *pp = head;
  struct node *victim = *pp;
  if (victim != NULL) {
    *pp = victim->next;
    free (victim);
  }
}

void removeafter (nodelist *head)
{
  nodelist *pp = head;
  struct node *victim = *pp;
  if (victim != NULL) {
    free (victim);
    *pp = NULL;
  }
}

int popkey (entrylist *pp)
{
  struct entry *e = *pp;
  if (e == NULL) return -1;
  *pp = e->next;
  /* The head has already taken over the rest of the list, so cutting the link here loses no entry. */
  e->next = NULL;
  return e->key;
}

int useafter (nodelist *head)
{
  nodelist *pp = head;
  struct node *victim = *pp;
  if (victim == NULL) return 0;
  free (victim);
  return (*head)->value;
}
