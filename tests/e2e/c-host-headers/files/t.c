#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
int main(void)
{
  char buf[8];
  jmp_buf env;
  if (setjmp(env) != 0) return 1;
  (void) signal(SIGINT, SIG_IGN);
  (void) strcpy(buf, "x");
  printf("%s %d %f\n", buf, toupper(buf[0]), sqrt(2.0));
  return EXIT_SUCCESS;
}
