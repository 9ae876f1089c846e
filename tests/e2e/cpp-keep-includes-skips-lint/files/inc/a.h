/* Defines LEVEL before including b.h, which uses it as an initialiser; with the two lines swapped,
   LEVEL would not yet be defined there. */
#define LEVEL 1
#include "b.h"
int in_a;
