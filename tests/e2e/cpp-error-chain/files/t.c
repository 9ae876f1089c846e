/* Declares a and b on either side of an include chain: outer.h pulls in inner.h, which raises its
   #error unless INNER is defined. */
int a;

#include "outer.h"
int b;
