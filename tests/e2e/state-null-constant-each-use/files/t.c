/* A list of named items. */
#include <stdlib.h>
#include <string.h>

struct item {
  /*@only@*/ char *name;
  /*@only@*/ /*@null@*/ struct item *next;
};

/* Each return of NULL from a function that does not say it returns null
   is reported, not only the first. */
/*@dependent@*/ struct item *find (/*@dependent@*/ struct item *head, const char *name)
{
  if (name == NULL) return NULL;
  if (head->next == NULL) return NULL;
  if (strcmp (head->name, name) == 0) return head;
  return NULL;
}

/* After a report about one use of NULL, the fields set to NULL are
   null: nothing derived from the item is left to release. */
struct item *drop (/*@only@*/ struct item *it)
{
  if (it->next != NULL) return NULL;
  free (it->name);
  it->name = NULL;
  it->next = NULL;
  free (it);
  return NULL;
}

/* Still reported: a field that really is not released. */
void drop_leaky (/*@only@*/ struct item *it)
{
  it->next = NULL;
  free (it);
}
