/*
** context.h: the checking context.
**
** There is one context for the whole run (gc, private to context.cpp).  It
** holds the current value of every flag, the number and string settings,
** the selected standard library, where checking stands (file, function,
** macro, clauses), which abstract types are accessible, the suppression
** state (ignore regions, flag markers) and a few notes for the next
** message.  Everything is reached through the functions below.
**
** Strings: results documented "borrowed" belong to the context and must
** not be freed; "new" results belong to the caller.
*/
#ifndef GARVEK_CONTEXT_H
#define GARVEK_CONTEXT_H

#include "basic.h"
#include "ynm.h"
#include "clause.h"

/* The kind of the current context. */
typedef enum {
  CX_GLOBAL = 0,         /* between declarations of a C file */
  CX_INNER = 1,          /* a nested block at file level (macro bodies) */
  CX_FUNCTION = 2,       /* inside a function body */
  CX_FCNDECLARATION = 3, /* while a function header is parsed */
  CX_MACROFCN = 4,       /* a function-like macro body */
  CX_MACROCONST = 5,     /* a constant macro */
  CX_UNKNOWNMACRO = 6,   /* a forward-specified macro */
  CX_ITERDEF = 7,        /* an iterator definition */
  CX_ITEREND = 8,        /* an iterator end */
  CX_KVI = 9,            /* a specification file */
  CX_KVILIB = 10         /* a specification library */
} kcontext;

/* ------------------------------------------------------------------ */
/* Creation and end of the context                                     */
/* ------------------------------------------------------------------ */

/* Creates every field (file table, message log, macro cache, markers,
** global symbol table), resets the flags and applies mode "standard". */
void context_initMod(void);
void context_destroyMod(void);

/* ------------------------------------------------------------------ */
/* Flag values                                                         */
/* ------------------------------------------------------------------ */

bool context_getFlag(flagcode f);
/* On now, or changed by some control comment during the run. */
bool context_maybeSet(flagcode f);
/* Number flags (commentchar holds a character code). */
int context_getValue(flagcode f);
/* String flags: borrowed; NULL when the flag has no value. */
cstring context_getString(flagcode f);

bool context_flagKvh(void);
bool context_flagStrictOps(void);
bool context_flagPtrArith(void);
bool context_flagEnumInt(void);
bool context_flagCharInt(void);
bool context_flagBoolInt(void);

/* Borrowed strings. */
cstring context_getHorvanPath(void);
cstring context_getKviImportDir(void);
/* The built-in defaults of horvanpath and kviimportdir, which the
** environment variables HORVAN_PATH and KVIIMPORTDIR replace (new strings):
** the current directory and Garvek's own library folder, and that folder
** alone. */
cstring context_defaultHorvanPath(void);
cstring context_defaultKviImportDir(void);
/* Whether the user named the library search path: the environment variable
** HORVAN_PATH, or horvanpath on the command line or in an options file.
** Until then Garvek's own files come from its own folder only. */
bool context_horvanPathNamed(void);
cstring context_getTmpDir(void);
cstring context_getLoadFile(void);
cstring context_getDumpFile(void);
bool context_hasLoadFile(void);
bool context_hasDumpFile(void);
char context_getCommentMarkerChar(void);
int context_getExpect(void);
int context_getKviExpect(void);

/* Stores the value; nothing else. */
void context_setFlagDirect(flagcode f, int value);
/* The plain setter: dependent flags, modes of usestderr, exports mark; with
** local, each changed flag is marked and gets a local-set marker. */
void context_setFlag(flagcode f, bool value, bool local);
/* The setter for the command line and options files. */
void context_userSetFlag(flagcode f, bool value);
/* The setter for control comments: YES '+', NO '-', MAYBE '=' (restore). */
void context_setFlagTemp(flagcode f, ynm setting);
void context_restoreFlag(flagcode f);
/* End of a file: the flags as they were before the file's comments. */
void context_restoreFlagSettings(void);
/* Keeps the flags as they are now for the end of the file, unless a
** comment of the file already changed some (a mode set in a comment). */
void context_saveFlagSettings(void);
void context_showScanOn(void);
void context_showScanOff(void);

void context_setMode(const char *name);
/* A mode set by a control comment: it holds to the end of the file, and
** the flags it changes are marked like the file's other local settings. */
void context_setModeTemp(const char *name);
void context_resetAllFlags(void);
void context_resetModeFlags(void);

void context_setValue(flagcode f, int value);
void context_setValueAndFlag(flagcode f, int value);
/* Number flags given as text (command line, options files). */
void flags_setNumber(flagcode f, const char *text);
/* String flags: the text is consumed (the context owns it afterwards). */
void context_setString(flagcode f, cstring text);
void flags_setString(flagcode f, cstring text);
void context_setCommentMarkerChar(char c);

/* Libraries: the selected library is one of FLG_NOLIB .. FLG_POSIXSTRICTLIB. */
void context_setLibrary(flagcode f);
flagcode context_getLibrary(void);
bool context_usingLibrary(void);
bool context_usingPosixLibrary(void);
/* Base file name of the selected library ("ansi", "posixstrict", ...). */
const char *context_unparseLibrary(void);

/* Boolean type names (borrowed). */
cstring context_getBoolName(void);
cstring context_getTrueName(void);
cstring context_getFalseName(void);
bool context_hasBoolTypeName(void);
/* The name of the checker's boolean type when booltype names none (borrowed). */
const char *context_builtinBoolName(void);
cstring context_printBoolName(void);
bool context_canAccessBool(void);
void context_addBoolAccess(void);

ctype context_typeofZero(void);
ctype context_typeofOne(void);
ctype context_boolImplementationType(void);

/* ------------------------------------------------------------------ */
/* Where checking stands                                               */
/* ------------------------------------------------------------------ */

bool context_inGlobalContext(void);
bool context_inInnerScope(void);
bool context_inFunction(void);
bool context_inRealFunction(void);
bool context_inFunctionLike(void);
bool context_inFunctionDeclaration(void);
bool context_inMacro(void);
bool context_inMacroFunction(void);
bool context_inMacroConstant(void);
bool context_inUnknownMacro(void);
bool context_inIterDef(void);
bool context_inIterEnd(void);
bool context_inKviLibrary(void);
bool context_inImport(void);
bool context_inHeader(void);
bool context_inMacroCache(void);
bool context_inGlobalOrFileScope(void);

bool context_getMacroMark(void);
void context_setMacroMark(void);
void context_clearMacroMark(void);
bool context_getClauseChangeMark(void);
void context_clearClauseChangeMark(void);
/* The number of clauses entered or left so far (never goes back). */
unsigned long context_clauseChangeCount(void);
bool context_getProtectVars(void);
void context_setProtectVars(void);
void context_clearProtectVars(void);      /* asserts the mark was set */
void context_clearProtectVarsQuiet(void);

fileTable context_fileTable(void);
typeIdSet context_fileAccessTypes(void);
sRefSet context_getModifies(void);
globSet context_getGlobs(void);
globSet context_getUsedGlobs(void);
uentry context_getHeader(void);
uentryList context_getParams(void);
ctype context_getRetType(void);
ctype context_currentFunctionType(void);
/* Borrowed name of the current function, macro or iterator. */
const char *context_inFunctionName(void);
/* Borrowed: base name of the current location's file. */
cstring context_currentFileBase(void);
bool context_hasMods(void);

int context_numErrors(void);
bool context_anyErrors(void);
void context_countError(void);
void context_resetErrors(void);
int context_getLinesProcessed(void);
void context_incSpecLines(void);
int context_getSpecLinesProcessed(void);
void context_resetSpecLines(void);
bool context_messagePrinted(void);
void context_setMessagePrinted(void);
void context_incLineno(void);
/* New text of the context. */
cstring context_unparse(void);

/* Used by the reporter. */
messageLog context_messageLog(void);
bool context_getShowFunctionName(void);
void context_clearShowFunctionName(void);
bool context_inCommandLine(void);
bool context_isPreprocessing(void);
int context_getLimit(void);
bool context_unlimitedMessages(void);

/* ------------------------------------------------------------------ */
/* Files                                                               */
/* ------------------------------------------------------------------ */

void context_enterFile(void);
void context_exitFile(void);
void context_setFileId(int fileid, int line);
void context_setFileLocation(int fileid);
void context_setFileAccess(void);
void context_enterFileAlias(void);
void context_processMacros(void);
void context_processAllMacros(void);
void context_enterCommandLine(void);
void context_exitCommandLine(void);
void context_enterPreprocessing(void);
void context_exitPreprocessing(void);
void context_enterKviFile(void);
void context_exitKviFile(void);
void context_setInImport(void);
void context_clearInImport(void);
void context_exitMacroCache(void);
void context_saveLocation(void);
/* The caller owns the returned location; the saved location is cleared. */
fileloc context_takeSavedLocation(void);
/* A declarator's name is set aside while its parameters and clauses are
** read (they save locations of their own) and given back after them, so
** that the entry made for the declarator stands at its name. */
void context_shiftSavedLocation(void);
void context_restoreSavedLocation(void);
void context_addDeferredSet(sRefSet s);
void context_deferSet(sRefSet s);
void context_forgetDeferredSet(sRefSet s);

/* ------------------------------------------------------------------ */
/* Functions, macros and blocks                                        */
/* ------------------------------------------------------------------ */

void context_enterFunctionHeader(void);
void context_exitFunctionDeclaration(void);
void context_setFunctionDefined(fileloc loc);
void context_enterFunction(uentry e);
void context_enterFunctionMacro(uentry e);
void context_enterMacroFunctionCheck(uentry e);
void context_enterConstantMacro(uentry e);
void context_enterIterDef(uentry e);
void context_enterIterEnd(uentry e);
void context_enterInnerContext(void);
void context_enterInnerBlock(void);
void context_exitInnerContext(void);
void context_exitInnerSafe(void);
void context_exitInnerBlock(exprNode e);
void context_exitFunction(void);
void context_exitAllClauses(void);
void context_leaveBrokenDefinition(void); /* after a parse error, back at file level */
void context_exitClausesToFunction(void);
void context_returnFunction(void);
void context_usedGlobal(sRef s);
void context_recordUsedGlobal(sRef s);

/* Global-variable check selectors: the value of the deciding flag. */
bool context_checkGlobalUseFlag(uentry glob);
bool context_checkGlobalFlag(sRef s);
bool context_checkGlobalAliasFlag(uentry glob);
bool context_internalGlobsFlag(void);
bool context_maybeExport(uentry e);

/* ------------------------------------------------------------------ */
/* Clauses                                                             */
/* ------------------------------------------------------------------ */

void context_pushClause(clause c);
void context_enterTrueClause(exprNode e);
void context_enterFalseClause(exprNode e);
void context_enterWhileClause(exprNode e);
void context_enterForClause(exprNode e);
void context_enterDoWhileClause(void);
void context_enterIterClause(void);
void context_enterAndClause(exprNode e);
void context_enterOrClause(exprNode e);
void context_enterSwitch(exprNode e);
void context_enterCaseClause(exprNode e);
void context_exitTrueClause(exprNode pred, exprNode branch);
void context_exitTrueFalseClause(exprNode pred, exprNode tbranch, exprNode fbranch);
void context_exitWhileClause(exprNode pred, exprNode body);
void context_exitForClause(exprNode forpred, exprNode body);
void context_exitDoWhileClause(exprNode test);
void context_exitIterClause(exprNode body);
void context_exitAndClause(exprNode pred, exprNode e);
void context_exitOrClause(exprNode pred, exprNode e);
void context_exitSwitch(exprNode e, bool allpaths);
void context_exitCaseClause(void);
void context_exitClause(exprNode pred, exprNode branch);
void context_exitClauseAny(void);
void context_exitClauseSimple(void);

bool context_inConditionalClause(void);
clause context_breakableClauseOutside(void);
clause context_nextBreakable(void);
/* A break at the current place: the states there are gathered for the end
** of the loop it leaves when that loop has no test that can fail. */
void context_noteLoopBreak(void);
bool context_inDeepBreakable(void);
bool context_inDeepSwitch(void);
bool context_inDeepLoop(void);
/* New text of the context's clause stack. */
cstring context_unparseClauses(void);
/* The top clause of s, NOCLAUSE when s is empty. */
clause context_getClauseTop(clauseStack s);

/* ------------------------------------------------------------------ */
/* Notes for the next message                                          */
/* ------------------------------------------------------------------ */

void context_setAliasAnnote(sRef s, sRef t);
bool context_hasAliasAnnote(void);
/* New text "<t> aliases <s>"; clears the note. */
cstring context_getAliasAnnote(void);
void context_clearAliasAnnote(void);
/* The text is consumed. */
void context_setMessageAnnote(cstring text);
bool context_hasMessageAnnote(void);
/* The caller takes the text. */
cstring context_getMessageAnnote(void);
void context_clearMessageAnnote(void);

/* Macro cache: the text is consumed. */
void context_macroCacheAdd(cstring text);
void context_macroCacheAddAlt(cstring text);

/* ------------------------------------------------------------------ */
/* Suppression and ignore regions                                      */
/* ------------------------------------------------------------------ */

/* TRUE when a message of flag f at loc must not be shown. */
bool context_suppressFlagMsg(flagcode f, fileloc loc);
/* For messages that show only while f is off. */
bool context_sysDirOrFlagOrRegion(flagcode f, fileloc loc);
/* For messages without a flag of their own. */
bool context_inSuppressZone(fileloc loc);
bool context_inSuppressRegion(void);
/* TRUE when a message of flag f at loc, whose flag is on there, is hidden
** only by an ignore or count region (nothing is counted).  A check that
** skips a second report of a fault once the first was shown skips it as
** well when the first was hidden so: a count region counts the messages
** that would be shown without it. */
bool context_hiddenByRegion(flagcode f, fileloc loc);
void context_enterSuppressRegion(void);
void context_exitSuppressRegion(void);
/* count -1: no count given. */
void context_enterSuppressLine(int count);
void context_addFlagMarker(flagcode f, ynm value);
void context_checkSuppressCounts(void);
/* A file under a system directory, Garvek's own header folder included. */
bool context_isSystemDir(const char *name);
/* A file of the headers Garvek brings in place of the compiler's. */
bool context_isGarvekHeader(const char *name);
bool context_isSpecialFile(const char *name);

/* ------------------------------------------------------------------ */
/* Abstract-type access and the module access table                    */
/* ------------------------------------------------------------------ */

/* name is consumed. */
void context_addModuleAccess(cstring name, typeIdSet types);
/* name is borrowed. */
void context_addModuleAccessType(const char *name, usymId typeid_);
void context_addFileAccess(usymId t);
void context_removeFileAccess(usymId t);
bool context_hasAccess(usymId t);
bool context_hasFileAccess(usymId t);
bool context_couldHaveAccess(usymId t);
/* New text "facct / acct". */
cstring context_unparseAccess(void);
void context_dumpModuleAccess(FILE *f);
void context_loadModuleAccess(FILE *f);

#endif
