/*
** ltoken.cpp: tokens of the specification languages.
*/
#include "basic.h"
#include "ltoken.h"
#include "lsymbol.h"
#include "message.h"
#include "context.h"
#include "flags.h"
#include "kviscan.h"

// Builds, copies, reads and changes heap-allocated tokens, and turns them into text for messages.
// The creation functions all start from ltoken_new, which marks the record NOTTOKEN until a real
// code is stored. Text, raw text and file names are held as symbol numbers, so characters are
// fetched from the symbol pool only when asked for. Getters answer a null token with a neutral
// value and setters ignore it, so callers can pass on a missing token unchecked. Code names come
// from a sorted static table.
ltoken ltoken_new(void) {
  ltoken tok = dnew(struct s_ltoken);
  tok->code = NOTTOKEN;
  return tok;
}

ltoken ltoken_create(int code, lsymbol text) {
  ltoken tok = ltoken_new();
  tok->code = code;
  tok->text = text;
  return tok;
}

// Only the code and the raw text are assigned here. A nonzero rawText is what ltoken_getRawText
// returns, without looking at text.
ltoken ltoken_createRaw(int code, lsymbol rawText) {
  ltoken tok = ltoken_new();
  tok->code = code;
  tok->rawText = rawText;
  return tok;
}

ltoken ltoken_createType(int code, int idtype, lsymbol text) {
  ltoken tok = ltoken_create(code, text);
  // The field is one byte wide, so idtype must lie in 0 to 255; 300 would be stored as 44.
  tok->idtype = (unsigned char)idtype;
  return tok;
}

ltoken ltoken_createFull(int code, lsymbol text, const char *fname,
                         unsigned int line, unsigned int col) {
  ltoken tok = ltoken_create(code, text);
  // Interning can move the symbol pool, so character pointers borrowed before this call must be
  // fetched again afterwards.
  tok->fname = lsymbol_fromString(fname);
  tok->line = line;
  tok->col = col;
  tok->defined = 0;
  tok->hasSyn = 0;
  tok->rawText = lsymbol_undefined;
  return tok;
}

// The copy is a separate record that needs its own ltoken_free. A plain structure assignment is
// enough because names are held as symbol numbers, not as owned strings.
ltoken ltoken_copy(ltoken tok) {
  if (tok == NULL) return NULL;
  ltoken res = dnew(struct s_ltoken);
  *res = *tok;
  return res;
}

// Releases the record alone; the interned texts stay in the symbol tables, where other tokens may
// refer to them by the same numbers.
void ltoken_free(ltoken tok) {
  sfree(tok);
}

// Takes the same argument as ltoken_free but leaves the token alive and unchanged.
void ltoken_noOp(ltoken tok) {
  (void)tok;
}

int ltoken_getCode(ltoken tok) { return tok == NULL ? NOTTOKEN : tok->code; }
void ltoken_setCode(ltoken tok, int code) { if (tok != NULL) tok->code = code; }
unsigned int ltoken_getLine(ltoken tok) { return tok == NULL ? 0 : tok->line; }
void ltoken_setLine(ltoken tok, unsigned int line) { if (tok != NULL) tok->line = line; }
unsigned int ltoken_getCol(ltoken tok) { return tok == NULL ? 0 : tok->col; }
void ltoken_setCol(ltoken tok, unsigned int col) { if (tok != NULL) tok->col = col; }
lsymbol ltoken_getText(ltoken tok) { return tok == NULL ? lsymbol_undefined : tok->text; }
void ltoken_setText(ltoken tok, lsymbol text) { if (tok != NULL) tok->text = text; }
lsymbol ltoken_getFileName(ltoken tok) { return tok == NULL ? lsymbol_undefined : tok->fname; }
// Interns the name, which may move the symbol pool and make borrowed text pointers stale.
// ltoken_setFileNameSym stores an existing symbol without that effect.
void ltoken_setFileName(ltoken tok, const char *fname) { if (tok != NULL) tok->fname = lsymbol_fromString(fname); }
void ltoken_setFileNameSym(ltoken tok, lsymbol fname) { if (tok != NULL) tok->fname = fname; }
void ltoken_setRawText(ltoken tok, lsymbol raw) { if (tok != NULL) tok->rawText = raw; }
bool ltoken_isDefined(ltoken tok) { return tok != NULL && tok->defined != 0; }
void ltoken_setDefined(ltoken tok, bool on) { if (tok != NULL) tok->defined = on ? 1 : 0; }
bool ltoken_hasSyn(ltoken tok) { return tok != NULL && tok->hasSyn != 0; }
void ltoken_setHasSyn(ltoken tok, bool on) { if (tok != NULL) tok->hasSyn = on ? 1 : 0; }
int ltoken_getIdType(ltoken tok) { return tok == NULL ? 0 : tok->idtype; }
// Keeps only the low eight bits, as ltoken_createType does, so 256 would read back as 0.
void ltoken_setIdType(ltoken tok, int idtype) { if (tok != NULL) tok->idtype = (unsigned char)idtype; }
unsigned int ltoken_getIntField(ltoken tok) { return tok == NULL ? 0 : tok->intfield; }
void ltoken_setIntField(ltoken tok, unsigned int bits) { if (tok != NULL) tok->intfield = bits; }

// Zero in rawText means that the written form equals text, hence the fallback. With text 7 and
// rawText 0 the result is 7; with rawText 9 it is 9.
lsymbol ltoken_getRawText(ltoken tok) {
  if (tok == NULL) return lsymbol_undefined;
  return tok->rawText != lsymbol_undefined ? tok->rawText : tok->text;
}

cstring ltoken_getTextChars(ltoken tok) {
  if (tok == NULL) return NULL;
  // The pointer leads into the symbol pool and is valid only until a later interning; the caller
  // must neither free nor keep it.
  return lsymbol_toChars(tok->text);
}

cstring ltoken_getRawTextChars(ltoken tok) {
  if (tok == NULL) return NULL;
  return lsymbol_toChars(ltoken_getRawText(tok));
}

bool ltoken_isSingleChar(char c) {
  return KVIScanCharClass(c) == 6;
}

cstring ltoken_unparseLoc(ltoken tok) {
  // A record still carrying NOTTOKEN is treated like a null pointer, since its position fields
  // need not have been set.
  if (tok == NULL || tok->code == NOTTOKEN) {
    return message("*** Not Token ***");
  }
  // This pointer is borrowed from the pool, so nothing may be interned between here and its use in
  // message.
  const char *fname = lsymbol_toChars(tok->fname);
  if (fname == NULL) fname = "";
  if (context_getFlag(FLG_SHOWCOLUMN)) {
    return message("%s:%u,%u", fname, (int)tok->line, (int)tok->col);
  }
  return message("%s:%u", fname, (int)tok->line);
}

namespace {
// Pairs a code with a string literal, so returned names have static lifetime and are never freed.
struct codeName {
  int code;
  const char *name;
};

/* Ordered by code: looked up by binary search.  Every keyword a
** specification can hold has a name, so that a parse error names it. */
const codeName s_codeNames[] = {
  {0, "EOFTOKEN"}, {258, "SIMPLEOP"}, {261, "MULOP"}, {262, "SEMI"}, {263, "VERTICALBAR"}, {265, "LPAR"},
  {266, "LBRACKET"}, {267, "SELECTSYM"}, {269, "LOGICALOP"}, {272, "COMMENTSYM"}, {273, "WHITESPACE,"},
  {274, "LLT_EOL"}, {275, "TYPEDEF_NAME"}, {276, "QUANTIFIERSYM"}, {277, "OPENSYM"}, {278, "CLOSESYM"},
  {279, "SEPSYM"}, {280, "simpleId"}, {281, "MAPSYM"}, {282, "MARKERSYM"}, {283, "\\pre"}, {284, "\\post"},
  {285, "\\any"}, {286, "COLON"}, {287, "COMMA"}, {288, "LLT_EQUALS"}, {289, "LBRACE"}, {290, "RBRACE"},
  {291, "RBRACKET"}, {292, "RPAR"}, {293, "QUOTE"}, {294, "EQOP"}, {295, "CCHAR"}, {296, "CFLOAT"},
  {297, "CINTEGER"}, {298, "CSTRING"}, {299, "allTOKEN"}, {300, "anythingTOKEN"}, {301, "beTOKEN"},
  {302, "bodyTOKEN"}, {303, "claimsTOKEN"}, {304, "checksTOKEN"}, {305, "constantTOKEN"}, {306, "elseTOKEN"},
  {307, "ensuresTOKEN"}, {308, "forTOKEN"}, {309, "freshTOKEN"}, {310, "ifTOKEN"}, {311, "immutableTOKEN"},
  {312, "importsTOKEN"}, {313, "constraintTOKEN"}, {315, "letTOKEN"}, {316, "modifiesTOKEN"},
  {317, "mutableTOKEN"}, {318, "nothingTOKEN"}, {319, "internalStateTOKEN"}, {320, "fileSystemTOKEN"},
  {321, "objTOKEN"}, {322, "outTOKEN"}, {323, "sefTOKEN"}, {324, "onlyTOKEN"}, {325, "partialTOKEN"},
  {326, "ownedTOKEN"}, {327, "dependentTOKEN"}, {328, "keepTOKEN"}, {329, "keptTOKEN"}, {330, "tempTOKEN"},
  {331, "sharedTOKEN"}, {332, "uniqueTOKEN"}, {333, "unusedTOKEN"}, {334, "exitsTOKEN"},
  {335, "mayexitTOKEN"}, {336, "neverexitTOKEN"}, {337, "trueexitTOKEN"}, {338, "falseexitTOKEN"},
  {339, "undefTOKEN"}, {340, "killedTOKEN"}, {341, "checkmodTOKEN"}, {342, "checkedTOKEN"},
  {343, "uncheckedTOKEN"}, {344, "checkedstrictTOKEN"}, {345, "truenullTOKEN"}, {346, "falsenullTOKEN"},
  {347, "nullTOKEN"}, {348, "notnullTOKEN"}, {349, "returnedTOKEN"}, {350, "observerTOKEN"},
  {351, "exposedTOKEN"}, {352, "refcountedTOKEN"}, {353, "refsTOKEN"}, {354, "relnullTOKEN"},
  {355, "reldefTOKEN"}, {356, "killrefTOKEN"}, {357, "temprefTOKEN"}, {358, "newrefTOKEN"},
  {359, "privateTOKEN"}, {360, "requiresTOKEN"}, {361, "resultTOKEN"}, {362, "sizeofTOKEN"},
  {363, "specTOKEN"}, {364, "taggedunionTOKEN"}, {365, "thenTOKEN"}, {366, "typeTOKEN"},
  {367, "typedefTOKEN"}, {368, "unchangedTOKEN"}, {369, "usesTOKEN"}, {370, "charTOKEN"},
  {371, "constTOKEN"}, {372, "doubleTOKEN"}, {373, "enumTOKEN"}, {374, "floatTOKEN"}, {375, "intTOKEN"},
  {376, "iterTOKEN"}, {377, "yieldTOKEN"}, {378, "longTOKEN"}, {379, "shortTOKEN"}, {380, "signedTOKEN"},
  {381, "unknownTOKEN"}, {382, "structTOKEN"}, {383, "elipsisTOKEN"}, {384, "unionTOKEN"},
  {385, "unsignedTOKEN"}, {386, "voidTOKEN"}, {387, "volatileTOKEN"},
};
}

const char *ltoken_codeNameOf(int code) {
  // NOTTOKEN has no table entry, so without this test it would be reported as an invalid code.
  if (code == NOTTOKEN) return "*** NOTTOKEN ***";
  // The search keeps the half-open range from lo up to but excluding hi. A new table entry must be
  // inserted in code order, or the search can miss it and others. A code in a gap, such as 264
  // between 263 and 265, empties the range and falls through to the invalid-code text.
  size_t lo = 0, hi = sizeof(s_codeNames) / sizeof(s_codeNames[0]);
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (s_codeNames[mid].code == code) return s_codeNames[mid].name;
    if (s_codeNames[mid].code < code) lo = mid + 1;
    else hi = mid;
  }
  return "*** invalid token code ***";
}

cstring ltoken_unparseCodeName(ltoken tok) {
  // Copies the static name into a new string, so the caller owns the result even for a null token.
  return message("%s", ltoken_codeNameOf(tok == NULL ? NOTTOKEN : tok->code));
}
