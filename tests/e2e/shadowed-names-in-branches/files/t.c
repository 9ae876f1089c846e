#include <stdlib.h>
#include <string.h>

typedef int count;

/*@null@*/ /*@only@*/ static char *cache = NULL;

static int width (int x) { return x + 1; }

static int measure (int n)
  /*@globals cache@*/
{
  int total = 0;

  if (n > 0)
    {
      /* A local hides the function inside this block only. */
      int width = n * 2;
      total = width;

      if (n > 3)
        {
          /* ... and a typedef name in a nested branch. */
          char *count = malloc (8);
          if (count != NULL)
            {
              strcpy (count, "abc");
              total += (int) strlen (count);
              if (total > 8)
                {
                  /* Deep in the branches: still the block's int. */
                  total += width;
                }
              free (count);
            }
        }
      else
        {
          total += (int) *cache;
        }
    }
  else
    {
      switch (n)
        {
        case -1:
          {
            char *width = malloc (4);
            total = width == NULL ? 0 : 1;
          }
          break;
        default:
          if (n < -8)
            {
              if (n < -16)
                {
                  total = width (n);
                }
            }
          break;
        }
    }

  /* Out of the blocks again: the function and the type. */
  total += width (total);
  {
    count c = 1;
    total += c;
  }
  return total;
}

static void refill (void)
  /*@globals cache@*/
  /*@modifies cache@*/
{
  if (cache == NULL)
    {
      cache = malloc (16);
    }
  else
    {
      int width = 3;
      cache[0] = (char) width;
    }
  cache[1] = 'x';
}

int main (void)
{
  refill ();
  return measure (width (2));
}
