#include <stdlib.h>
#include <string.h>

/* The cleanup code after the return is reached only by the goto. */
/*@null@*/ char *make (size_t n)
{
  char *out;
  out = malloc (n);
  if (out == NULL) goto fail;
  out[0] = '\0';
  return out;
fail:
  if (out != NULL) free (out);
  return NULL;
}

/* Two gotos to one cleanup label. */
int pair (size_t n, /*@out@*/ char **res)
{
  char *a = NULL;
  char *b = NULL;
  a = malloc (n);
  if (a == NULL) goto fail;
  b = malloc (n);
  if (b == NULL) goto fail;
  memset (a, 0, n);
  memset (b, 0, n);
  free (b);
  *res = a;
  return 0;
fail:
  free (a);
  free (b);
  *res = NULL;
  return -1;
}

/* A loop that ends only by its gotos. */
int scan (const char *s)
{
  int n = 0;
  char *copy = malloc (10);
  if (copy == NULL) return -1;
  for (;;) {
    if (*s == '\0') goto done;
    if (*s == '!') goto bad;
    n++;
    s++;
  }
done:
  free (copy);
  return n;
bad:
  free (copy);
  return -1;
}

/* A jump back: the code after the label is checked once. */
int retry (int tries)
{
  int got = 0;
again:
  got++;
  if (got < tries) goto again;
  return got;
}

/* A label after a return that no goto reaches starts as before. */
int orphan (int x)
{
  char *p = malloc (10);
  if (p == NULL) return 0;
  free (p);
  return x;
here:
  free (p);
  return x + 1;
}

/* Reached from before it and by a goto: the paths are merged. */
void leak (int c)
{
  char *p = malloc (10);
  if (p == NULL) return;
  if (c != 0) goto out;
  free (p);
out:
  return;
}

/* Freed before the goto: freed again at the label. */
void twice (int c)
{
  char *p = malloc (10);
  if (p == NULL) return;
  if (c != 0) {
    free (p);
    goto out;
  }
  free (p);
  return;
out:
  free (p);
}
