#include <stddef.h>
#include "store.h"

static int store_next = 1;
static int store_made = 0;

store store_create (void) /*@globals store_next@*/ /*@modifies store_next@*/
{
  store_next++;
  return NULL;
}

/* Still reported: store_next is listed but not used. */
int store_count (void) /*@globals store_made, store_next@*/ /*@modifies nothing@*/
{
  return store_made;
}

int store_find (/*@unused@*/ store s) /*@*/
{
  return 0;
}
