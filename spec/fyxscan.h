/*
** fyxscan.h: the scanner of the trait language, its token and synonym
** tables and its init file.
*/
#ifndef GARVEK_FYXSCAN_H
#define GARVEK_FYXSCAN_H

#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"
#include "kvitokens.h"
#include "kviscan.h"

/* Token table. */
void FYXTokenTableReset(void);
void FYXTokenTableCleanup(void);
ltoken FYXReserveToken(int code, const char *text);
ltoken FYXInsertToken(int code, lsymbol sym, lsymbol raw, bool predefined);
ltoken FYXGetToken(lsymbol sym);
void FYXUpdateToken(int code, lsymbol sym, bool predefined);
void FYXSetTokenHasSyn(lsymbol sym, bool on);
void FYXRekeyToken(lsymbol oldSym, lsymbol newSym);

/* Synonym table. */
void FYXSynTableInit(void);
void FYXSynTableReset(void);
void FYXSynTableCleanup(void);
bool FYXIsSyn(lsymbol sym);
ltoken FYXGetSyn(lsymbol sym);
void FYXAddSyn(lsymbol ntok, lsymbol oldSym);
void SynTable_grow(size_t goal);
size_t FYXSynTableSlots(void);

/* Line scanner. */
void FYXScanLineInit(void);
void FYXScanLineReset(void);
void FYXScanLineCleanup(void);
void FYXReportEolTokens(bool on);
int FYXScanCharClass(char c);
void FYXScanSetCharClass(char c, int cls);
void FYXScanSetEndCommentChar(char c, bool on);
bool FYXScanIsEndCommentChar(char c);
/* Scans the line of len bytes (a NUL after them): a NUL byte inside it
** is no end of the line but a character the language does not have. */
void FYXScanLine(char *line, size_t len);
/* While set, a scan error is first handed to report (with the line, the
** column and the text), which may end the run its own way; otherwise the
** scanner ends it. */
typedef void (*fyxScanErrorReporter)(unsigned int line, unsigned int col, const char *text);
void FYXScanSetErrorReporter(fyxScanErrorReporter report);

/* Token stream. */
void FYXScanInit(void);
void FYXScanCleanup(void);
void FYXScanReset(tsource source);
tsource FYXScanSource(void);
/* Appends a copy of tok to the line buffer. */
void FYXScanFreshToken(ltoken tok);
/* The next token, owned by the caller. */
ltoken FYXScanNextToken(void);
/* The signature grammar's token source: the next token goes to *value
** (the caller takes it over); its code is returned. */
int FYXScanSignatureToken(ltoken *value);
/* Prints tok on standard output. */
void FYXPrintToken(ltoken tok);

/* The trait scanner's well-known tokens. */
ltoken FYXWellKnownToken(wellKnownToken which);

/* Init file of the trait scanner. */
void fyxinit_init(void);
/* Parses the whole init file (the scanner's input). */
void FYXProcessInitFile(void);

/* The init readers' shift stack. */
void FYXGenShift(ltoken tok);
ltoken FYXGenTopPopShiftStack(void);

#endif
