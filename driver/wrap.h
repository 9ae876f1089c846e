/*
** wrap.h: breaking message texts into lines no wider than linelen.
**
** Two printers rest on one cutter: the wrapper for located messages (the
** continuation lines indented under the message text) and the line printer
** for notes, hints and plain messages (every line with a fixed
** indentation).  A byte from 1 to 7 right after a newline inside a text is
** not printed; every later line of that message gets that many more blanks.
*/
#ifndef GARVEK_WRAP_H
#define GARVEK_WRAP_H

#include "basic.h"

/* The prefix length P the wrapper indents continuation lines by (10 at
** start): the reporters set it to the length of each location text they
** print, and to 8 before a hint. */
void llerror_setPrefixLength(int n);
int llerror_getPrefixLength(void);

/* Prints a located message (location, ": " and text already joined) at the
** width of linelen; releases text. */
void llerror_printWrapped(FILE *stream, cstring text);
/* The same at an explicit width and prefix length. */
void llerror_printWrappedAt(FILE *stream, cstring text, int width, int prefix);

/* Cuts text repeatedly at linelen with the extra indentation indent (every
** line, the first included, starts with that many blanks) and prints each
** line with a newline; releases text. */
void llerror_printIndented(FILE *stream, cstring text, int indent);
void llerror_printIndentedAt(FILE *stream, cstring text, int indent, int width);

/* Returns the first line of text (a new string, never holding a newline)
** cut at width (at least 20) with *indent blanks in front; *rest is set to
** where the rest starts inside text, or NULL when nothing is left.  An
** indentation byte met after a newline adds to *indent. */
cstring llerror_cutLine(const char *text, int width, int *indent, const char **rest);

#endif
