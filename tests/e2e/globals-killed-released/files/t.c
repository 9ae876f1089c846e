/* A module keeps a saved line and counters it resets at shutdown. */
#include <stdlib.h>

static /*@only@*/ /*@null@*/ char *saved = NULL;
static /*@only@*/ /*@null@*/ char *pending = NULL;
static int count4;

void forget (void) /*@globals killed saved@*/ /*@modifies saved@*/
{
  free (saved);
  saved = NULL;
}

void forget_if_set (void) /*@globals killed saved@*/ /*@modifies saved@*/
{
  if (saved != NULL)
    {
      free (saved);
      saved = NULL;
    }
}

void reset (void) /*@globals killed count4@*/ /*@modifies count4@*/
{
  count4 = 0;
}

/* Still reported: pending may still hold its storage. */
void drop (void) /*@globals killed pending@*/ /*@modifies pending@*/
{
  if (pending != NULL)
    {
      pending[0] = '\0';
    }
}

/* Still reported: setting it to null loses the storage it held. */
void lose (void) /*@globals killed saved@*/ /*@modifies saved@*/
{
  saved = NULL;
}
