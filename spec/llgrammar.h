/*
** llgrammar.h: the parser of interface specifications.
*/
#ifndef GARVEK_LLGRAMMAR_H
#define GARVEK_LLGRAMMAR_H

#include "basic.h"

/* Parses the current specification file (the interface scanner's input);
** 0 on success.  A syntax error ends the run. */
int llgrammar_parse(void);
/* Reports a syntax error at the current token and ends the run. */
[[noreturn]] void llgrammar_error(const char *msg);
/* Frees what the parse kept for the file (also after a parse that ended
** the run). */
void llgrammar_finish(void);

#endif
