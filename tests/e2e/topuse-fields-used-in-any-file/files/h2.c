/*
 * Takes in the header's types but reads none of their fields.
 */
#include "h.h"
int g (void) { return 0; }
