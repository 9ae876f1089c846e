/*
 * Frees, writes or reads an owned buffer on the branches of nested ifs, some of which return
 * early. What holds after the branches meet therefore depends on which of them get there. The last
 * function does this with the static held, the others with a parameter.
 */
#include <stdlib.h>

int both (/*@only@*/ char *p, int a, int b)
{
  if (a)
    {
      if (b) { free (p); } else { free (p); }
    }
  else
    {
      *p = 'x';
      free (p);
    }
  return 0;
}

int trueLeaves (/*@only@*/ char *p, int a, int b)
{
  if (a)
    {
      if (b) { free (p); return 1; } else { free (p); }
    }
  else
    {
      *p = 'y';
      free (p);
    }
  return 0;
}

int falseLeaves (/*@only@*/ char *p, int a, int b)
{
  if (a)
    {
      if (b) { free (p); } else { free (p); return 1; }
    }
  else
    {
      *p = 'z';
    }
  return *p;
}

int touchedInTrueOnly (/*@only@*/ char *p, int a, int b)
{
  if (a)
    {
      if (b) { *p = 'u'; } else { return 2; }
      free (p);
    }
  else
    {
      *p = 'v';
    }
  return *p;
}

/*@only@*/ static char *held;

int globalBoth (int a, int b)
/*@globals held@*/ /*@modifies held@*/
{
  if (a)
    {
      if (b) { free (held); held = malloc (4); } else { free (held); return 3; }
    }
  else
    {
      *held = 'w';
    }
  return (int) *held;
}
