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
/* Whether e is the entry of one of the last identifiers the scanner
** handed over: -1 when not, 1 when a clause was entered or left since it
** was looked up (name is then its identifier, borrowed), else 0. */
int scanner_entryToken(uentry e, const char **name);
/* The name (a copy) of the identifier token whose entry is e, read from
** the token where its entry may be gone since. */
cstring scanner_entryName(uentry e);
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
/* Reads a stylized comment right after its "%{" and acts on it: flag
** settings, ignore regions, line suppressions, access lists; a clause
** word opens a clause scanned as tokens up to QENDMACRO.  Answers the
** token of the comment, or BADTOK when it gives none. */
int scanner_stylizedComment(void);

/* Macro definitions */

/* Reads a kept macro's name and parameters after "@@MR@@" or "@QLMR" and
** its digit, classifies it against the symbol table and enters the
** context mode its body is checked in; true when a body follows for the
** grammar. */
bool scanner_macroHeader(void);
/* Hands a kept define met in a header or a function to the macro cache
** instead of parsing it there. */
void scanner_cacheKeptDefine(void);
/* The pushed-back character first (its column already counted), else the
** next input character with the column advanced; -1 at the end of input.
** A newline read this way is not counted as a line. */
int scanner_inputChar(void);
/* Macro text: backslash-newline joins lines; '%' '{' opens a stylized
** comment (processed, not returned); comments are skipped.  0 at the end
** of input. */
char macroReader_nextChar(void);
/* The same, skipping blanks and tabs. */
char macroReader_nextNonBlank(void);
/* The same for a cached line, with '%' an ordinary character. */
char macroReader_lineChar(void);
/* Skips the rest of a macro definition (a line holding a backslash goes
** on to the next); its newline is left for the scanner to scan. */
void macroReader_skipToEnd(void);
/* After a syntax error found at the end of a macro definition: its
** newline is scanned again, so that the parser's recovery, which drops
** the token in error, still finds the definition's end there. */
void macroReader_restoreEnd(void);
/* After a syntax error in a macro body: the definition still ends at its
** line's end.  There the scanner hands the parser, without consuming the
** newline, TENDMACRO and closing tokens in turn until the definition's
** rule is reduced (macroReader_endDefinition), so that no later line is
** taken into the failed body. */
void macroReader_abandonDefinition(void);
bool macroReader_abandoning(void);
void macroReader_endDefinition(void);
/* Pushes one character back for the readers ("lmsavechar: override" when
** one is already held). */
void lmsavechar(char c);

/* Some file held a preprocessor command the scanner could not handle
** (its code was not checked). */
bool scanner_hadPreprocessorCommand(void);
/* Clears the per-input state (token length, open comment clause, line
** continuation, pushed-back character). */
void scanner_reset(void);
/* Releases the scanner's buffers and the last identifier. */
void scanner_destroyMod(void);

#endif
