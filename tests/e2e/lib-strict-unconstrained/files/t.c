/*
 * Frees the block if there is one, then exits with fclose's result, or 1 when x did not open.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main(void)
{
  char *p = malloc(strlen("abc") + 1);
  FILE *f = fopen("x", "r");
  if (p != NULL) free(p);
  return f == NULL ? 1 : fclose(f);
}
