/*
 * Allocates four bytes, writes only the first and frees the block.
 */
#include <stdio.h>
#include <stdlib.h>
int main(void) {
char *p = malloc(4);
*p = 'a';
free(p);
return 0;
}
