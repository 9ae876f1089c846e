/*
** llgrammar.h: the parser of interface specifications.
*/
#ifndef GARVEK_LLGRAMMAR_H
#define GARVEK_LLGRAMMAR_H

#include "basic.h"

/* Parses the current specification file (the interface scanner's input);
** 0 on success. */
int llgrammar_parse(void);

#endif
