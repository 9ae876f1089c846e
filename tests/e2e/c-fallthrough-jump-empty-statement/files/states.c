/*
 * Runs switch statements whose jumps partly come from macros that already end in a semicolon, so a
 * use written with its own semicolon leaves an empty statement after the jump.
 */
#include <stdlib.h>
#include <stddef.h>

#define RETRY() goto again;
#define FAIL() return -1;
#define DONE() break;
#define QUIT() exit (EXIT_FAILURE);

/* step (0) passes through cases 0, 1 and 2 and returns -1: k changes before each retry, and tries
   has reached 3 by then. */
int step (int k)
{
  int x = 0;
  int tries = 0;
again:
  tries++;
  switch (k)
    {
    case 0:
      k = 1;
      if (tries < 3)
        {
          RETRY ();
        }
      x = 3;
      break;
    case 1:
      k = 2;
      RETRY ();
    case 2:
      FAIL ();
    case 3:
      x = 4;
      DONE ();
    case 4:
      QUIT ();
    case 5:
      x = 1;;
    case 6:
      x += 5;
    default:
      x = 0;
      break;
    }
  return x;
}

/* Counts the characters other than spaces up to the first full stop or the end of the string: "ab
   c." gives 3. */
int count_words (const char *s)
{
  int n = 0;
  for (; *s != '\0'; s++)
    {
      switch (*s)
        {
        case ' ':
          continue;;
        case '.':
          return n;;
        default:
          n++;
        }
    }
  return n;
}

static char s_name[] = "name";

/* The path of case 1 reaches the end of the switch with p null. */
char first_char (int k)
{
  /*@null@*/ char *p = s_name;
  switch (k)
    {
    case 1:
      p = NULL;
      DONE ();
    default:
      p = s_name;
      break;
    }
  return *p;
}
