#include <stdio.h>

/* Adjacent string literals are one string: a format written in pieces
** (as a macro for a length modifier gives it) is checked as joined. */
#define INTFMT "%" "l" "d"

void show(long x, int n, char *buf)
{
  (void) sprintf(buf, INTFMT, x);
  (void) printf("%" "ld" "\n", x);
  (void) printf("value "
                "%d and %s\n", n, "a");
  (void) printf("%" "d" "\n", x);
  (void) printf("%" "q" "\n", n);
  (void) printf("abc"  "def");
  (void) printf("ab" "cd" "ef" "gh");
}
