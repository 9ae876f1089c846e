/* A program's own definitions of the standard macros after the header,
** which a compiler accepts: no redefinition is reported, and the program's
** text takes its own definitions from there on. */
#include <stdio.h>
#include <stdlib.h>

#define NULL 0
#define EOF (-1)
#undef BUFSIZ
#define BUFSIZ 4096
#define EXIT_FAILURE 1

static char buffer[BUFSIZ];

int copy (void)
{
  int c = getchar ();

  if (c == EOF)
    {
      return EXIT_FAILURE;
    }
  buffer[0] = (char) c;
  return buffer[0] == (char) NULL ? 1 : 0;
}
