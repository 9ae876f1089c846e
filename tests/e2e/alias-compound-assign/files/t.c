/* p += n moves p within the object it points into: p keeps its aliases
** and never becomes an alias of n. */
#include <string.h>

size_t advance (char *buf, const char *s)
{
  size_t written = strlen (s);

  (void) memcpy (buf, s, written);
  buf += written;
  (void) memcpy (buf, s, written);
  buf -= written;
  (void) memcpy (buf, s, written);
  buf = buf + written;
  (void) memcpy (buf, s, written);
  return written;
}

void within (char *d, size_t n)
{
  char *p = d;

  p += n;
  (void) memcpy (d, p, n);
  (void) memcpy (p, d, n);
}

void moved (char *d, char *e, size_t n)
{
  char *p = d;

  p = e;
  p += n;
  (void) memcpy (d, p, n);
}
