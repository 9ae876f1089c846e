/* Defines inner, then includes last.h, so last is defined after it. */
int inner;
#include "last.h"
