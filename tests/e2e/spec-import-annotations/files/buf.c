/*
 * String helpers that search, copy and retain text; buf_copy returns storage the caller must free,
 * while buf_keep takes over the string it is given.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/*@null@*/ char *buf_last = NULL;
static /*@only@*/ /*@null@*/ char *kept = NULL;

char *buf_find (char *s, char c)
{
  /* The loop ends before the terminator is compared, so searching for '\0' gives NULL. */
  while (*s != '\0') {
    if (*s == c) {
      return s;
    }
    s++;
  }
  return NULL;
}

void buf_zero (/*@out@*/ int *p) { *p = 0; }

char *buf_copy (char *s)
{
  char *r = (char *) malloc (strlen (s) + 1);
  if (r == NULL) {
    exit (EXIT_FAILURE);
  }
  strcpy (r, s);
  return r;
}

void buf_keep (/*@only@*/ char *s)
{
  /* Releases the string kept before; on the first call kept is null, which free ignores. */
  free (kept);
  kept = s;
}

char *buf_name (void) { return "buf"; }

void buf_fail (char *msg)
{
  fprintf (stderr, "%s\n", msg);
  exit (EXIT_FAILURE);
}
