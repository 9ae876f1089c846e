/*
 * Prints messages joined at compile time from literals and quoted macros.
 */
#include <stdio.h>
#include "names.h"

static void show (const char *text)
{
  (void) printf ("%s\n", text);
}

int main (void)
{
  char *name = NULL;
  show ("at most " QUOTE (LIMIT) " items");
  /* The argument is expanded before it is quoted, giving twice: ((16) * 2). */
  show ("twice: " SPELL (twice (LIMIT)) ".");
  (void) printf ("%c\n", *name);
  return twice (LIMIT) > 0 ? 0 : 1;
}
