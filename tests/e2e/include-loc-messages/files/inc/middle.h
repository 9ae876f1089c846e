

/*
 * Includes inner.h first, so inner and last are defined before middle.
 */
#include "inner.h"
int middle;
