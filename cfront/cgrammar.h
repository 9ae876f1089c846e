/*
** cgrammar.h: the C parser.
*/
#ifndef GARVEK_CGRAMMAR_H
#define GARVEK_CGRAMMAR_H

#include "basic.h"

/* Parses the whole current input (one preprocessed C file, or one text
** re-read from the macro cache).  The result is not used. */
int yyparse(void);

/* True once some input was given to the parser that it could not check
** (C checking is not available yet). */
bool cgrammar_hadUncheckedInput(void);

#endif
