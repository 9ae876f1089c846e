#include <stddef.h>
#include "store.h"

int use_store (void) /*@globals internalState@*/ /*@modifies internalState@*/
{
  store s = store_create ();
  return s == NULL ? store_count () : 0;
}
