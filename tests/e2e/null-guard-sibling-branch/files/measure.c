#include <string.h>

struct entry {
  /*@null@*/ /*@dependent@*/ const char *name;
  size_t len;
};

extern /*@null@*/ /*@dependent@*/ const char *lookup (int k);

/* The assignment on one branch leaves the guard of its sibling alone. */
size_t measure (/*@null@*/ const char *h, int c)
{
  size_t n = 0;
  if (h != NULL) {
    if (c != 0) {
      n = strlen (h);
      h = NULL;
    } else {
      n = strlen (h) + 1;
    }
  }
  return n;
}

/* After the join the assigning path makes h possibly null again. */
size_t measure_after (/*@null@*/ const char *h, int c)
{
  size_t n = 0;
  if (h != NULL) {
    if (c != 0) {
      h = NULL;
    } else {
      n = strlen (h);
    }
    n += strlen (h);
  }
  return n;
}

/* A field, a switch case and a nested block keep their sibling's guard. */
void fill (struct entry *e, int c)
{
  if (e->name != NULL) {
    switch (c) {
    case 0:
      {
        e->name = lookup (c);
      }
      break;
    case 1:
      e->len = strlen (e->name);
      break;
    default:
      if (c > 5) {
        e->name = lookup (c);
        e->len = strlen (e->name);
      } else {
        e->len = strlen (e->name) + 1;
      }
      break;
    }
    e->len += strlen (e->name);
  }
}

/* A path that always leaves undoes no guard after the join. */
size_t first (/*@null@*/ const char *h, int c)
{
  if (h != NULL) {
    if (c != 0) {
      h = lookup (c);
      return 0;
    }
    return strlen (h);
  }
  return 0;
}
