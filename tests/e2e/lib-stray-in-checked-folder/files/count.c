/* Uses Garvek's own headers (stddef.h, stdarg.h) and the standard
** library's description of malloc, whose result may be null. */
#include <stddef.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

static size_t total (int n, ...)
{
  va_list ap;
  size_t sum = 0;
  int i;

  va_start (ap, n);
  for (i = 0; i < n; i++)
    {
      sum += (size_t) va_arg (ap, int);
    }
  va_end (ap);
  return sum;
}

int main (void)
{
  char *copy = (char *) malloc (total (2, 3, 4));

  strcpy (copy, "abc");
  free (copy);
  return 0;
}
