/*
** cscanner.h: the C scanner.
**
** The scanner reads one preprocessed C file (or a text re-read from the
** macro cache) and hands tokens to the parser.  Until the C front end is
** in place the scanner only keeps its input.
*/
#ifndef GARVEK_CSCANNER_H
#define GARVEK_CSCANNER_H

#include "basic.h"

/* The file the scanner reads. */
extern FILE *yyin;

/* Makes the scanner read from the given open file (every C file but the
** first). */
void cscanner_restart(FILE *file);

#endif
