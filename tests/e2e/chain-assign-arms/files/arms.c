#include <stdlib.h>

/* Every arm assigns the outer b or c; b is read after the chain, c is
** left undefined by one arm, and the inner b of the fourth arm hides the
** outer one only there. */
int pick (int x, /*@null@*/ char *s)
{
  int b = 0;
  int c;
  char *t = "none";
  if (x == 0) { b = 1; c = 1; }
  else if (x == 1) { b = 2; c = 2; }
  else if (x == 2) { b = 3; }
  else if (x == 3) { int b = 9; c = b; }
  else if (x == 4) { t = s; c = 4; }
  else if (x == 5) { b = c; c = 5; }
  else if (x == 6)
    {
      switch (b)
        {
        case 0: c = 6; break;
        case 1: b = *t; c = 7; break;
        default: c = 8;
        }
    }
  else if (x == 7) { b = *t; c = 9; }
  else { c = b; }
  return b + c + *t;
}
