/*
 * Adds up the values that the intRange iterator yields as k; the loop body has to be closed with
 * end_intRange.
 */
#include "api.h"
int count(void) { int t = 0; intRange(0, 3, k) { t += k; } end_intRange; return t; }
