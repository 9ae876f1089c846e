/* A configuration reader keeps its settings in a table of entries. */
#include <string.h>

struct entry {
  int key;
  int value;
};

/* A field of an element at a known index, set and read. */
int second_key (void)
{
  struct entry tab[4];
  tab[1].key = 7;
  return tab[1].key;
}

/* The same at an index known only at run time. */
int key_at (int i)
{
  struct entry tab[4];
  if (i < 0 || i >= 4) return -1;
  tab[i].key = i;
  tab[i].value = 0;
  return tab[i].key + tab[i].value;
}

/* Both fields of the element set, the element passed whole. */
int copy_entry (/*@out@*/ struct entry *out)
{
  struct entry tab[2];
  tab[0].key = 1;
  tab[0].value = 2;
  *out = tab[0];
  return 0;
}

/* Still reported: a field of the element that was never set. */
int second_value (void)
{
  struct entry tab[4];
  tab[1].key = 7;
  return tab[1].value;
}

/* Still reported: a field of an element at an unknown index never set. */
int value_at (int i)
{
  struct entry tab[4];
  if (i < 0 || i >= 4) return -1;
  tab[i].key = i;
  return tab[i].value;
}

/* Still reported: an element of a plain array never set. */
int third (void)
{
  int vals[4];
  return vals[2];
}
