/*
 * Defines the variable and functions its header declares, and reaches the static one through use.
 */
#include "api.h"
int counter;
/* GREEN is 1 and MAXN is 10, so with counter at its initial 0 the result is 11. */
int next(void) { return counter + MAXN + (int)GREEN; }
static int hidden(void) { return RED; }
int use(void) { return hidden(); }
