/*
 * Ignores SIGINT, then prints the length 3, the character code of A and the square root of 2.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
int main(void)
{
  (void) signal(SIGINT, SIG_IGN);
  (void) printf("%d %d %f\n", (int) strlen("abc"), toupper((int) 'a'), sqrt(2.0));
  return EXIT_SUCCESS;
}
