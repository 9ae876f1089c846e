#include <stdlib.h>
#include "buf.h"

/*@special@*/ /*@null@*/ char *buf_alloc (size_t n) /*@allocates result@*/ /*@*/
{
  return (char *) malloc (n);
}

/* Still reported: the definition releases nothing. */
/*@special@*/ /*@null@*/ char *buf_grow (/*@special@*/ /*@only@*/ char *old, size_t n)
  /*@allocates result@*/ /*@modifies *old@*/
{
  free (old);
  return (char *) malloc (n);
}
