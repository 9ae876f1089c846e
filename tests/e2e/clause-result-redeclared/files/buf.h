#include <stddef.h>

extern /*@special@*/ /*@null@*/ char *buf_alloc (size_t n) /*@allocates result@*/ /*@*/;
extern /*@special@*/ /*@null@*/ char *buf_grow (/*@special@*/ /*@only@*/ char *old, size_t n)
  /*@releases old@*/ /*@allocates result@*/ /*@modifies *old@*/;
