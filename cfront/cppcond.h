/*
** cppcond.h: conditional compilation.
**
** The six conditional directives, the skipping of groups that are not
** taken, the guard macro of a header read once, the operator `defined'
** of #if expressions, and the end-of-file check of conditionals left open.
*/
#ifndef GARVEK_CPPCOND_H
#define GARVEK_CPPCOND_H

#include "basic.h"

struct ppBuffer;

/* Handles #if, #ifdef, #ifndef, #elif, #else or #endif (the directive kind). */
void cppcond_directive(int kind);

/* At the end of a file buffer: every conditional it opened and did not
** close is reported and removed. */
void cppcond_endOfFile(struct ppBuffer *b);
/* The same without reports (a reading that is abandoned). */
void cppcond_dropFrames(struct ppBuffer *b);

/* Reads the operand of `defined' (the name has been read and dropped) and
** writes " 1 " or " 0 ". */
void cppcond_expandDefined(void);

/* The value of the rest of the directive line as an #if expression. */
long long cppcond_evaluateLine(void);

#endif
