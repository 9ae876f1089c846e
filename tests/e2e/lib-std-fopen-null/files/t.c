/*
 * Opens x for reading and turns a failing close into exit status 1.
 */
#include <stdio.h>
#include <stdlib.h>
int main(void) {
FILE *f = fopen("x", "r");
if (fclose(f) != 0) return 1;
return 0;
}
