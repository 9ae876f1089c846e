#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Both forms: the body defines the storage completely. */
static void fill_ptr (/*@special@*/ char *buf) /*@sets buf@*/ /*@modifies *buf@*/
{
  (void) strcpy (buf, "abc");
}

static void fill_target (/*@special@*/ char *buf) /*@sets *buf@*/ /*@modifies *buf@*/
{
  (void) strcpy (buf, "abc");
}

/* Defines it on one path only: reported. */
static void fill_maybe (/*@special@*/ char *buf, int on) /*@sets buf@*/ /*@modifies *buf@*/
{
  if (on != 0)
    {
      *buf = '\0';
    }
}

int main (void)
{
  char *raw = (char *) malloc (8);
  char *raw2 = (char *) malloc (8);
  char *gone;
  if (raw == NULL || raw2 == NULL)
    {
      free (raw);
      free (raw2);
      return 1;
    }
  fill_ptr (raw);
  (void) puts (raw);
  fill_target (raw2);
  (void) puts (raw2);
  fill_maybe (raw, 1);
  free (raw2);
  gone = raw;
  free (raw);
  /* Released storage is no place to set: reported. */
  fill_target (gone);
  return 0;
}
