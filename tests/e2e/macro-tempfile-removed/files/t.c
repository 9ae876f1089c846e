/*
 * Takes in hadd and defines one global int, which starts at zero.
 */
#include "h1.h"
int y;
