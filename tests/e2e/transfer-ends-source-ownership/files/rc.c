#include <stdlib.h>
#include <string.h>

typedef /*@refcounted@*/ struct rc_s {
  /*@refs@*/ int refs;
  int value;
} *rc_t;

extern /*@newref@*/ rc_t rc_new (int v);
extern void rc_unref (/*@killref@*/ rc_t r);

/* The new reference is held by a until it is released. */
int rc_read (void)
{
  rc_t a = rc_new (5);
  int v = a->value;
  rc_unref (a);
  return v;
}

/* Never released: still reported. */
int rc_leak (void)
{
  rc_t a = rc_new (6);
  return a->value;
}

/* Used after its release: still reported. */
int rc_late (void)
{
  rc_t a = rc_new (7);
  rc_unref (a);
  return a->value;
}

/*@only@*/ /*@null@*/ char *saved = NULL;

/* The global holds the fresh storage from here on. */
void keep_copy (void)
  /*@globals saved@*/ /*@modifies saved@*/
{
  char *copy = (char *) malloc (4);
  if (copy != NULL)
    {
      strcpy (copy, "abc");
    }
  free (saved);
  saved = copy;
}

/* Its contents were never set: still reported. */
void keep_raw (void)
  /*@globals saved@*/ /*@modifies saved@*/
{
  char *copy = (char *) malloc (4);
  free (saved);
  saved = copy;
}

/* Released through the local after the global took it: still reported. */
void keep_freed (void)
  /*@globals saved@*/ /*@modifies saved@*/
{
  char *copy = (char *) malloc (4);
  if (copy != NULL)
    {
      strcpy (copy, "abc");
    }
  free (saved);
  saved = copy;
  free (copy);
}
