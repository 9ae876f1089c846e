/* Buffers grown before they are filled. */
#include <stdlib.h>
#include <string.h>

/*@null@*/ char *grow_then_fill (size_t n)
{
  char *buf = (char *) malloc (n);
  char *tmp;
  if (buf == NULL) return NULL;
  tmp = (char *) realloc (buf, n * 2);
  if (tmp == NULL) { free (buf); return NULL; }
  memset (tmp, 'a', n * 2);
  return tmp;
}

/* On failure the old block is lost. */
/*@null@*/ char *grow_leaky (size_t n)
{
  char *buf = (char *) malloc (n);
  char *tmp;
  if (buf == NULL) return NULL;
  tmp = (char *) realloc (buf, n * 2);
  if (tmp == NULL) return NULL;
  return tmp;
}
