/*
** kviscan.h: the scanner of the interface language, its token and synonym
** tables, its init file and the grammar's token source.
*/
#ifndef GARVEK_KVISCAN_H
#define GARVEK_KVISCAN_H

#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"
#include "kvitokens.h"

/* Token table. */
void KVITokenTableReset(void);
void KVITokenTableCleanup(void);
ltoken KVIReserveToken(int code, const char *text);
ltoken KVIInsertToken(int code, lsymbol sym, lsymbol raw, bool predefined);
ltoken KVIGetToken(lsymbol sym);
void KVIUpdateToken(int code, lsymbol sym, bool predefined);
void KVISetTokenHasSyn(lsymbol sym, bool on);
/* The token of oldSym takes newSym as its text and slot (the old slot
** keeps it for the synonyms that name it). */
void KVIRekeyToken(lsymbol oldSym, lsymbol newSym);
size_t KVITokenTableSlots(void);

/* Synonym table. */
void KVISynTableInit(void);
void KVISynTableReset(void);
void KVISynTableCleanup(void);
bool KVIIsSyn(lsymbol sym);
ltoken KVIGetSyn(lsymbol sym);
void KVIAddSyn(lsymbol ntok, lsymbol oldSym);
size_t KVISynTableSlots(void);

/* Line scanner. */
void KVIScanLineInit(void);
void KVIScanLineReset(void);
void KVIScanLineCleanup(void);
/* Whether end-of-line tokens are passed on. */
void KVIReportEolTokens(bool on);
/* The character class of the byte c (6: a single-character token). */
int KVIScanCharClass(char c);
void KVIScanSetCharClass(char c, int cls);
void KVIScanSetEndCommentChar(char c, bool on);
bool KVIScanIsEndCommentChar(char c);
/* Scans one writable line of len bytes, with a NUL after them (a NUL
** byte within them is reported and skipped); its tokens go to the
** buffer. */
void KVIScanLine(char *line, size_t len);
/* Whether an apostrophe after a token of this code starts a character
** literal. */
bool nextCanBeChar(int code);

/* Token stream. */
void KVIScanInit(void);
void KVIScanCleanup(void);
/* Makes the source the scanner's input (buffer empty). */
void KVIScanReset(tsource source);
tsource KVIScanSource(void);
/* Appends tok to the line buffer, which takes it over. */
void KVIScanFreshToken(ltoken tok);
/* The next token (owned by the line buffer: copy to keep it). */
ltoken KVIScanNextToken(void);

/* Grammar token source: the next token's code (a copy of the token is the
** current token, which the caller takes over). */
int KVIScanGrammarToken(void);
ltoken KVIScanCurrentToken(void);
/* The current token was taken over by the caller. */
void KVIScanForgetCurrentToken(void);
/* The grammar's type-name-declaration flag. */
void KVISetTypeNameDeclaration(bool on);
bool KVITypeNameDeclaration(void);

/* C base-type specifier bits to sort and specifier names. */
#define TS_UNKNOWN 1u
#define TS_VOID 2u
#define TS_CHAR 4u
#define TS_INT 8u
#define TS_SIGNED 16u
#define TS_UNSIGNED 32u
#define TS_SHORT 64u
#define TS_LONG 128u
#define TS_FLOAT 256u
#define TS_DOUBLE 512u
lsymbol kviTypeSort_sortName(unsigned int bits);
lsymbol kviTypeSort_specifierName(unsigned int bits);

/* The well-known tokens (two sets: the interface scanner's and the trait
** scanner's). */
enum wellKnownToken {
  WK_FORALL, WK_EXISTS, WK_IMPLIES, WK_EQSEP, WK_SELECT, WK_OPEN, WK_SEP, WK_CLOSE,
  WK_COLON, WK_ARROW, WK_MARKER, WK_PRE, WK_POST, WK_COMMENT, WK_ANY, WK_RESULT,
  WK_TYPEDEFNAME, WK_BOOL, WK_LBRACKET, WK_RBRACKET, WK_AND, WK_OR, WK_EQUALS, WK_EQ,
  WK_NEQ, WK_NOT, WK_TRUE, WK_FALSE, WK_FIELDARROW, WK_COMPOSESORT, WK_IF, WK_COUNT
};
ltoken KVIWellKnownToken(wellKnownToken which);

/* Init file of the interface scanner. */
void kviinit_init(void);
void kviinit_reset(void);
/* Parses the whole init file (the scanner's input). */
void KVIProcessInitFile(void);
void kviinit_cleanup(void);

#endif
