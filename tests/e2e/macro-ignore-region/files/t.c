/*
 * Reads both macro headers ahead of a function that returns an int through a pointer.
 */
#include "h.h"
#include "g.h"
int use (void) { int *p = 0; return *p; }
