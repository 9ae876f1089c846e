#include <stdio.h>
#include <errno.h>

void say (char *s)
{
  (void) fputs (s, stdout);
}

/* Writes to stdout too, which its globals list does not name. */
void warn (char *s)
{
  (void) fputs (s, stderr);
  (void) fputs (s, stdout);
}

int lastError (void)
{
  return errno;
}
