/*
** sort.cpp: the sorts of the specification languages (set-up only until
** the specification front end is written).
*/
#include "basic.h"
#include "sort.h"

void sort_init(void) {}
void sort_destroyMod(void) {}
