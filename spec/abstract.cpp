/*
** abstract.cpp: the specification syntax tree (set-up only until the
** specification front end is written).
*/
#include "basic.h"
#include "abstract.h"

void abstract_init(void) {}
void abstract_initBool(void) {}
