/*
 * Runs the string helpers on caller text: user_first searches and copies it, and user_store passes
 * a copy to buf_keep.
 */
#include <stdlib.h>

int user_first (char *s)
{
  char *f = buf_find (s, 'x');
  char *g = buf_find (s, 'y');
  char *n = buf_name ();
  char *c = buf_copy (s);
  int z;

  buf_zero (&z);
  if (g == NULL) {
    /* buf_fail exits the program, so g is not null after this test. */
    buf_fail ("no y");
  }
  *n = 'B';
  return (int) *f + (int) *g + (int) *buf_last + z + (int) *c;
}

void user_store (char *s)
{
  char *c = buf_copy (s);
  buf_keep (c);
  free (c);
}
