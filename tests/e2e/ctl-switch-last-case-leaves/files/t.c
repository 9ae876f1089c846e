#include <stdlib.h>
#include <string.h>

/* The last case returns: what it did is not the state after the
** switch, which only the other cases reach. */
size_t released(int c, /*@only@*/ char *p)
{
  size_t n;
  switch (c) {
  case 1:
    break;
  default:
    free(p);
    return 0;
  }
  n = strlen(p);
  free(p);
  return n;
}

int nulled(int c, int *p)
{
  switch (c) {
  case 1:
  case 2:
    break;
  case 3:
    return 3;
  default:
    p = NULL;
    return 0;
  }
  return *p;
}

/* The same when the cases before the last leave too. */
int twoleave(int c, int *p)
{
  switch (c) {
  case 1:
    break;
  case 2:
    p = NULL;
    return 0;
  default:
    return 1;
  }
  return *p;
}

/* A case that breaks does reach it. */
size_t broken(int c, /*@only@*/ char *p)
{
  size_t n;
  switch (c) {
  case 1:
    break;
  default:
    free(p);
    break;
  }
  n = strlen(p);
  return n;
}
