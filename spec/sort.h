/*
** sort.h: the sorts of the specification languages.
*/
#ifndef GARVEK_SORT_H
#define GARVEK_SORT_H

#include "basic.h"

/* Enters the built-in sorts and their operators. */
void sort_init(void);
void sort_destroyMod(void);

#endif
