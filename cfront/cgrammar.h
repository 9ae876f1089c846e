/*
** cgrammar.h: the C parser (cgrammar.y).
**
** One LALR(1) parser for each preprocessed C file and each cached macro
** text; its actions build declarations and checked nodes at once.  The
** token codes and the value union are in the generated cgrammar_tokens.h.
*/
#ifndef GARVEK_CGRAMMAR_H
#define GARVEK_CGRAMMAR_H

#include "basic.h"

/* Parses the scanner's current input to its end: 0 when it was accepted
** (also after syntax errors recovered from), 1 when recovery failed, 2 on
** parser stack overflow. */
int yyparse(void);
/* The parser's error report ("parse error", "parser stack overflow"). */
void yyerror(const char *text);

#endif
