#include <stdio.h>
#include <stdlib.h>

/* The true branch of && runs only after the assignment in its right
** operand. */
/*@null@*/ char *fdname (int fd)
{
  char *path;
  if (fd != -1 && (path = malloc (20)) != NULL) {
    sprintf (path, "/dev/fd/%d", fd);
    return path;
  }
  return NULL;
}

/* So does the code after an if whose || test leads out. */
/*@null@*/ char *fdname2 (int fd)
{
  char *path;
  if (fd == -1 || (path = malloc (20)) == NULL) return NULL;
  sprintf (path, "/dev/fd/%d", fd);
  return path;
}

int readsome (FILE *f, char *buf)
{
  int n;
  if (f == NULL || (n = (int) fread (buf, 1, 10, f)) <= 0) return -1;
  return n;
}

/* Chained, and under a negation. */
/*@null@*/ char *pair (int fd)
{
  char *p;
  char *q;
  if (fd > 0 && (p = malloc (20)) != NULL && (q = malloc (10)) != NULL) {
    sprintf (p, "%d", fd);
    sprintf (q, "%d", fd);
    free (q);
    return p;
  }
  return NULL;
}

/*@null@*/ char *negated (int fd)
{
  char *p;
  if (!(fd > 0 && (p = malloc (20)) != NULL)) return NULL;
  sprintf (p, "%d", fd);
  return p;
}

/* Where the right operand may not have run, the assignment may not
** have happened. */
/*@null@*/ char *maybe (int fd)
{
  char *p;
  if ((fd > 0 && (p = malloc (20)) != NULL) == 0) {
    sprintf (p, "%d", fd);
    return p;
  }
  return NULL;
}

void after (int fd)
{
  char *p;
  if (fd > 0 && (p = malloc (20)) != NULL) {
    free (p);
  }
  sprintf (p, "%d", fd);
}
