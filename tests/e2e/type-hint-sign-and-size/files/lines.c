#include <stdio.h>

static void take_int (int n) { printf ("%d\n", n); }
static void take_long (long n) { printf ("%ld\n", n); }

void read_lines (FILE *fp)
{
  char line[80];
  unsigned int u = 3u;
  unsigned long ul = 4ul;
  /* A line longer than 79 characters arrives in several pieces, printed in order, so the output
     still matches the input. */
  while (fgets (line, sizeof line, fp) != NULL)
    {
      printf ("%s", line);
    }
  take_int (u);
  take_int (ul);
  take_long (u);
}
