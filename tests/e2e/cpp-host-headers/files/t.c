/*
 * Pulls in a set of C and POSIX headers ahead of an empty main, and stops with #error if long has
 * no more range than 32 bits. The test has to follow limits.h, since an undefined LONG_MAX would
 * count as 0 and trigger it.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/types.h>
#include <stdint.h>
#include <stddef.h>
#include <stdarg.h>
#include <float.h>
#include <limits.h>
#if LONG_MAX <= 2147483647
#error long is not 64 bits here
#endif
int main(void) { return 0; }
