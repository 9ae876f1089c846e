/* Reads one line of a file with the standard library's <stdio.h>, whose
** fopen may return null and whose fgets wants a file that is not. */
#include <stdio.h>

int main (void)
{
  char line[80];
  FILE *f = fopen ("notes.txt", "r");

  if (fgets (line, (int) sizeof (line), f) != NULL)
    {
      (void) fputs (line, stdout);
    }
  (void) fclose (f);
  return 0;
}
