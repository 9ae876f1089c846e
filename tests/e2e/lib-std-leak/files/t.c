/*
 * Allocates four bytes, exits with 1 if that fails, and sets the first.
 */
#include <stdio.h>
#include <stdlib.h>
int main(void) {
char *p = malloc(4);
if (p == NULL) return 1;
*p = 'a';
return 0;
}
