#include <stdlib.h>

extern int work (void);
extern /*@only@*/ /*@null@*/ char *mk (void);

/* At the last return b was never assigned or is null. */
int join_null (void)
{
  char *b;
  if (work () != 0)
    {
      b = mk ();
      if (b != NULL)
        {
          free (b);
          return 0;
        }
    }
  return -1;
}

/* The same through a cleanup label. */
int cleanup (void)
{
  char *b;
  int rc = -1;
  if (work () == 0)
    goto out;
  b = mk ();
  if (b == NULL)
    goto out;
  free (b);
  rc = 0;
 out:
  return rc;
}

/* The first return loses the storage: reported; the last holds none. */
int held (void)
{
  char *b;
  if (work () != 0)
    {
      b = mk ();
      if (b != NULL)
        {
          return 0;
        }
    }
  return -1;
}

/* May still hold the storage at the return: reported. */
int maybe_held (void)
{
  char *b;
  if (work () != 0)
    {
      b = mk ();
    }
  return -1;
}

/* The label is reached with the storage held: reported. */
int cleanup_held (void)
{
  char *b;
  if (work () == 0)
    goto out;
  b = mk ();
  if (b == NULL)
    goto out;
  return 1;
 out:
  return 0;
}
