#include <stdlib.h>

typedef struct {
  /*@only@*/ /*@null@*/ char *content;
  size_t length;
} buffer_t;

extern int use (buffer_t *b);

/* A null in a brace initializer holds nothing to release, nor to release
** before something is stored there. */
int fill (int fail)
{
  buffer_t buffer = { NULL, 0 };
  char *p;
  int r;
  if (fail != 0) return 0;
  p = malloc (4);
  if (p == NULL) return 0;
  p[0] = '\0';
  buffer.content = p;
  buffer.length = 4;
  r = use (&buffer);
  free (buffer.content);
  return r;
}

/* Still reported: what is stored there later leaks. */
size_t lose (void)
{
  buffer_t buffer = { NULL, 0 };
  buffer.content = malloc (4);
  buffer.length = 4;
  return buffer.length;
}
