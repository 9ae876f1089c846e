/*
** cscanner.h: the C scanner (cscanner.l).
**
** The scanner reads one preprocessed C file (or a text re-read from the
** macro cache) and hands tokens to the parser, keeping the current
** location up to date for every character it consumes.  It is not
** re-entrant: one input at a time.
*/
#ifndef GARVEK_CSCANNER_H
#define GARVEK_CSCANNER_H

#include "basic.h"

/* The file the scanner reads. */
extern FILE *yyin;

/* The next token code; its value is left in yylval.  Called by the
** parser only. */
int yylex(void);
/* Makes an opened file the scanner's input (each preprocessed file, and
** the macro temporary file). */
void yyrestart(FILE *file);

/* Earlier name of yyrestart, kept for the macro cache's caller. */
inline void cscanner_restart(FILE *file) { yyrestart(file); }

/* The text of the identifier classified last (borrowed). */
cstring scanner_lastIdentifier(void);
/* Where that identifier starts (borrowed; null before the first). */
fileloc scanner_lastIdentifierLoc(void);
/* Adds n (may be negative) to the current column; n becomes the length of
** the token being scanned.  Returns n. */
int scanner_advanceColumn(int n);
/* The token length becomes 0 and the current column 1. */
void scanner_resetColumn(void);
/* The next raw input character (a pushed-back one first), advancing the
** column; a newline also counts a line.  0 at the end of input. */
int scanner_readChar(void);
/* Pushes back one character for scanner_readChar. */
void scanner_unreadChar(int c);

/* The entry visible under the name, or none. */
uentry scanner_lookupIfExists(const char *name);
/* The visible entry of the name; when none, a new unrecognized entry and
** (outside iterator end definitions) the message "Unrecognized (possibly
** system) identifier: %q" under sysunrecog. */
uentry scanner_lookupOrUnrecognized(const char *name);

/* The word tables of stylized comments: the token of a clause word or of
** an annotation word (with the lint-form effects), BADTOK when absent. */
int scanner_clauseWordToken(const char *word);
int scanner_annotationWordToken(const char *word);
/* The whole text is "modifies", "globals" or "alt". */
bool scanner_isClauseComment(const char *text);

/* Skips the rest of a macro definition (to its unescaped newline). */
void macroReader_skipToEnd(void);

/* Some file held a preprocessor command the scanner could not handle
** (its code was not checked). */
bool scanner_hadPreprocessorCommand(void);
/* Clears the per-input state (token length, open comment clause, line
** continuation, pushed-back character). */
void scanner_reset(void);
/* Releases the scanner's buffers and the last identifier. */
void scanner_destroyMod(void);

#endif
