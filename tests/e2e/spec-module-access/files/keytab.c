/*
 * Makes and compares integer keys and allocates empty tables; keytab_create exits when memory runs
 * out, so its callers never receive null.
 */
#include <stdlib.h>

#include "keyrep.h"

key key_make (int code)
{
  return code;
}

int key_same (key a, key b)
{
  return (a == b) ? 1 : 0;
}

keytab keytab_create (void)
{
  /* The size is taken from *t because keytab itself is only a pointer. */
  keytab t = (keytab) malloc (sizeof (*t));
  if (t == NULL)
    {
      exit (EXIT_FAILURE);
    }
  t->count = 0;
  t->first = 0;
  return t;
}

int keytab_size (keytab t)
{
  return t->count;
}
