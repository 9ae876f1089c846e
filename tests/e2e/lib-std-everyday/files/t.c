/*
 * Counts input lines that begin with a digit, reading the file named by the first argument or else
 * stdin, and prints the count after HOME when that holds a slash.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <assert.h>

static int cmp(const void *a, const void *b)
{
  /* The difference cannot overflow for the values sorted here, 0 to 3. */
  return *(const int *) a - *(const int *) b;
}

int main(int argc, char **argv)
{
  char line[256];
  int nums[4] = { 3, 1, 2, 0 };
  int *z = calloc(4, sizeof(int));
  char *home = getenv("HOME");
  FILE *in;
  size_t n = 0;
  if (z == NULL) return EXIT_FAILURE;
  assert(argc >= 0);
  if (argc > 1 && argv[1] != NULL) in = fopen(argv[1], "r"); else in = stdin;
  if (in == NULL) { free(z); return EXIT_FAILURE; }
  /* A line longer than 255 characters arrives in pieces, and each piece is tested for a leading
     digit. */
  while (fgets(line, (int) sizeof(line), in) != NULL) {
    n += strlen(line);
    if (isdigit(line[0])) z[0]++;
  }
  qsort(nums, 4, sizeof(int), cmp);
  if (home != NULL && strchr(home, '/') != NULL) printf("%s %d\n", home, z[0]);
  home = getenv("PATH");
  assert(home != NULL);
  if (isspace(*home) || toupper(home[0]) == (int) 'X') putchar('\n');
  if (errno == ERANGE || n > (size_t) INT_MAX) fprintf(stderr, "big\n");
  free(z);
  /* stdin was not opened here, so it is left open. */
  if (in != stdin) (void) fclose(in);
  return EXIT_SUCCESS;
}
