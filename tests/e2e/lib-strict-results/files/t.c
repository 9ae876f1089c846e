/*
 * Copies abc into four bytes, just enough for its terminator, and prints it.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main(void) { char *p = malloc(4); if (p == NULL) return 1; strcpy(p, "abc"); printf("%s\n", p); free(p); return 0; }
