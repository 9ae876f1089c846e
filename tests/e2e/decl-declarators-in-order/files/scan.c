/* A line scanner whose declarations start later variables from earlier
** ones of the same declaration. */
#include <stddef.h>

int scan_last (const int *value, size_t n)
{
  int last = *value, v = last;
  size_t i;

  for (i = 1; i < n; i++)
    {
      if (value[i] > v)
        {
          v = value[i];
        }
    }
  return v - last;
}

size_t scan_word (char *s)
{
  char *p = s, *q = p;

  while (*q != '\0' && *q != ' ')
    {
      q++;
    }
  return (size_t) (q - p);
}

int scan_unset (void)
{
  int a, b = a, c = b;
  return c;
}
