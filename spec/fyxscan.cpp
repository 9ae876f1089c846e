/*
** fyxscan.cpp: the trait-language scanner.
**
** The twin of the interface scanner, simpler: no C literals, no C-style
** comments, no type names.  The tokens it hands out belong to the caller.
*/
#include <string>
#include <vector>

#include "basic.h"
#include "fyxscan.h"
#include "tokenTable.h"
#include "source.h"
#include "llerror.h"
#include "message.h"

namespace {

// One table holds both the tokens and their synonyms; the FYX table functions below forward to it,
// and FYXScanLine looks up what it scans here.
specTokenTable<fyxTableTraits> s_table;

// cls picks the branch FYXScanLine takes: 0 end of line, 1 identifier, 2 operator run, 3 slash, 4
// blank, 5 backslash, 6 and 7 a token of one character. endComment marks a character that stops
// the skipping of a comment.
struct charClass {
  unsigned char cls;
  unsigned int endComment;
};

charClass s_classes[256];

// The default for all 256 bytes must come first, since the later lines override it. Running it
// again also undoes what FYXScanSetCharClass and FYXScanSetEndCommentChar changed.
void initialClasses(void) {
  for (int c = 0; c < 256; c++) {
    s_classes[c].cls = 6;
    s_classes[c].endComment = 0;
  }
  for (int c = 'a'; c <= 'z'; c++) s_classes[c].cls = 1;
  for (int c = 'A'; c <= 'Z'; c++) s_classes[c].cls = 1;
  for (int c = '0'; c <= '9'; c++) s_classes[c].cls = 1;
  s_classes[(unsigned char)'_'].cls = 1;
  for (const char *p = "*+-.<=>"; *p != '\0'; p++) s_classes[(unsigned char)*p].cls = 2;
  s_classes[(unsigned char)'/'].cls = 3;
  s_classes[(unsigned char)'\t'].cls = 4;
  s_classes[(unsigned char)' '].cls = 4;
  s_classes[(unsigned char)'\n'].cls = 4;
  s_classes[(unsigned char)'\n'].endComment = 1;
  s_classes[(unsigned char)'\\'].cls = 5;
  // Scanned one at a time like class 6, so "((" gives two tokens where "==" gives one.
  for (const char *p = "(),:"; *p != '\0'; p++) s_classes[(unsigned char)*p].cls = 7;
  // NUL both ends the line and stops a comment, so neither needs a length test.
  s_classes[0].cls = 0;
  s_classes[0].endComment = 1;
}

const unsigned char *s_cur = NULL;
const unsigned char *s_end = NULL; /* the NUL that ends the line */
unsigned int s_col = 0;
fyxScanErrorReporter s_errorReporter = NULL;
std::string s_text;
bool s_reportEol = false;

tsource s_source = NULL;
/* Made once and never destroyed (see the interface scanner). */
std::vector<ltoken> &s_buffer = *new std::vector<ltoken>();
// Index in s_buffer of the next token to hand out; the slots before it are NULL, their tokens
// having gone to callers.
size_t s_pos = 0;

// Borrowed from s_table, filled by FYXScanLineInit.
ltoken s_wellKnown[WK_COUNT];

inline unsigned char cur(void) { return *s_cur; }
inline int classOf(unsigned char c) { return s_classes[c].cls; }

// A tab moves to the next multiple of 8: column 3 becomes 8, and column 8 becomes 16. Vertical tab
// and form feed take no column.
void advance(void) {
  unsigned char c = *s_cur;
  if (c == '\t') s_col = (s_col / 8 + 1) * 8;
  else if (c != '\v' && c != '\f') s_col++;
  s_cur++;
}

void take(void) {
  s_text += (char)*s_cur;
  advance();
}

// May take nothing. The NUL test is separate from the class test, so a run cannot pass the end of
// the line whatever class NUL has been given.
void takeRun(int cls) {
  while (cur() != '\0' && classOf(cur()) == cls) take();
}

// The reporter may leave by its own way; if it returns, the fatal error still ends the run, so
// callers need no code after this.
[[noreturn]] void scanError(const char *text) {
  unsigned int line = (unsigned int)tsource_lineNumber(s_source);
  if (s_errorReporter != NULL) s_errorReporter(line, s_col, text);
  llerror_fatalError(message("%s:%u,%u: %s", tsource_getName(s_source), line, s_col, text));
}

void clearBuffer(void) {
  for (ltoken t : s_buffer) ltoken_free(t);
  s_buffer.clear();
}

struct reserved {
  int code;
  const char *text;
};

// The scanner's branches give only a rough code, so words such as "if" and "\and" depend on these
// entries for their own. Texts must be spelled exactly as the scanner collects them, backslash
// included.
const reserved s_reserved[] = {
  {FXT_SIMPLEID, "dummy token"}, {FXT_SIMPLEID, "true"}, {FXT_SIMPLEID, "false"},
  {FXT_SIMPLEID, "\\:"}, {FXT_QUANTIFIERSYM, "\\forall"}, {FXT_SIMPLEOP, "\\not"},
  {FXT_LOGICALOP, "\\and"}, {FXT_LOGICALOP, "\\or"}, {FXT_LOGICALOP, "\\implies"},
  {FXT_EQOP, "\\eq"}, {FXT_EQOP, "\\neq"}, {FXT_EQUATIONSYM, "\\equals"},
  {FXT_EQSEPSYM, "\\eqsep"}, {FXT_SELECTSYM, "\\select"}, {FXT_OPENSYM, "\\open"},
  {FXT_SEPSYM, "\\,"}, {FXT_CLOSESYM, "\\close"}, {FXT_MAPSYM, "\\arrow"},
  {FXT_FIELDMAPSYM, "\\field_arrow"}, {FXT_MARKERSYM, "\\marker"},
  {FXT_COMMENTSYM, "\\comment"}, {FXT_COMPOSESYM, "\\composeSort"},
  {FXT_ifTOKEN, "if"}, {FXT_thenTOKEN, "then"}, {FXT_elseTOKEN, "else"},
  {FXT_LPAR, "("}, {FXT_RPAR, ")"}, {FXT_COMMA, ","}, {FXT_COLON, ":"},
  {FXT_LBRACKET, "["}, {FXT_RBRACKET, "]"},
  {FXT_WHITESPACE, " "}, {FXT_WHITESPACE, "\t"}, {FXT_WHITESPACE, "\n"},
  {LEOFTOKEN, "E O F"}, {FXT_EOL, "E O L"},
  {FXT_assertsTOKEN, "asserts"}, {FXT_assumesTOKEN, "assumes"}, {FXT_byTOKEN, "by"},
  {FXT_convertsTOKEN, "converts"}, {FXT_enumerationTOKEN, "enumeration"},
  {FXT_equationsTOKEN, "equations"}, {FXT_exemptingTOKEN, "exempting"},
  {FXT_forTOKEN, "for"}, {FXT_generatedTOKEN, "generated"}, {FXT_impliesTOKEN, "implies"},
  {FXT_includesTOKEN, "includes"}, {FXT_introducesTOKEN, "introduces"},
  {FXT_ofTOKEN, "of"}, {FXT_partitionedTOKEN, "partitioned"}, {FXT_traitTOKEN, "trait"},
  {FXT_tupleTOKEN, "tuple"}, {FXT_unionTOKEN, "union"},
};

struct wellKnownText {
  wellKnownToken which;
  const char *text;
};

// Each text here must also stand in s_reserved, as FYXScanLineInit looks it up by its text.
const wellKnownText s_wellKnownTexts[] = {
  {WK_FORALL, "\\forall"}, {WK_TRUE, "true"}, {WK_FALSE, "false"}, {WK_NOT, "\\not"},
  {WK_AND, "\\and"}, {WK_OR, "\\or"}, {WK_IMPLIES, "\\implies"}, {WK_EQ, "\\eq"},
  {WK_NEQ, "\\neq"}, {WK_EQUALS, "\\equals"}, {WK_EQSEP, "\\eqsep"},
  {WK_SELECT, "\\select"}, {WK_OPEN, "\\open"}, {WK_SEP, "\\,"}, {WK_CLOSE, "\\close"},
  {WK_COLON, "\\:"}, {WK_ARROW, "\\arrow"}, {WK_MARKER, "\\marker"},
  {WK_COMMENT, "\\comment"}, {WK_FIELDARROW, "\\field_arrow"},
  {WK_COMPOSESORT, "\\composeSort"}, {WK_IF, "if"},
};

} // namespace

void FYXTokenTableReset(void) { s_table.reset(); }
void FYXTokenTableCleanup(void) {
  // Cleared with the table they point into, so that FYXWellKnownToken answers NULL until the next
  // FYXScanLineInit.
  for (ltoken &t : s_wellKnown) t = NULL;
  s_table.cleanup();
}
ltoken FYXReserveToken(int code, const char *text) { return s_table.reserve(code, text); }
ltoken FYXInsertToken(int code, lsymbol sym, lsymbol raw, bool predefined) {
  return s_table.insert(code, sym, raw, predefined);
}
ltoken FYXGetToken(lsymbol sym) { return s_table.get(sym); }
void FYXUpdateToken(int code, lsymbol sym, bool predefined) { s_table.update(code, sym, predefined); }
void FYXSetTokenHasSyn(lsymbol sym, bool on) { s_table.setHasSyn(sym, on); }
void FYXRekeyToken(lsymbol oldSym, lsymbol newSym) { s_table.rekey(oldSym, newSym); }

void FYXSynTableInit(void) { s_table.synInit(); }
void FYXSynTableReset(void) {}
void FYXSynTableCleanup(void) { s_table.synCleanup(); }
bool FYXIsSyn(lsymbol sym) { return s_table.isSyn(sym); }
ltoken FYXGetSyn(lsymbol sym) { return s_table.getSyn(sym); }
void FYXAddSyn(lsymbol ntok, lsymbol oldSym) { s_table.addSyn(ntok, oldSym); }
void SynTable_grow(size_t goal) { s_table.growSyn(goal); }
size_t FYXSynTableSlots(void) { return s_table.synSlots(); }

ltoken FYXWellKnownToken(wellKnownToken which) {
  return which >= 0 && which < WK_COUNT ? s_wellKnown[which] : NULL;
}

void FYXScanLineInit(void) {
  initialClasses();
  s_reportEol = false;
  // Reserving comes before the loop below, which finds the well-known tokens by looking up the
  // same texts.
  for (const reserved &r : s_reserved) (void)FYXReserveToken(r.code, r.text);
  for (const wellKnownText &w : s_wellKnownTexts) {
    s_wellKnown[w.which] = FYXGetToken(lsymbol_fromChars(w.text));
  }
}

void FYXScanLineReset(void) {}
void FYXScanLineCleanup(void) {}
void FYXReportEolTokens(bool on) { s_reportEol = on; }
int FYXScanCharClass(char c) { return s_classes[(unsigned char)c].cls; }
void FYXScanSetCharClass(char c, int cls) { s_classes[(unsigned char)c].cls = (unsigned char)cls; }
void FYXScanSetEndCommentChar(char c, bool on) { s_classes[(unsigned char)c].endComment = on ? 1 : 0; }
bool FYXScanIsEndCommentChar(char c) { return s_classes[(unsigned char)c].endComment != 0; }

void FYXScanSetErrorReporter(fyxScanErrorReporter report) { s_errorReporter = report; }

// Each round collects one token's text, enters it in the table, replaces a synonym, stamps the
// position and buffers a copy. The only normal way out is the FXT_EOL case of the second switch.
void FYXScanLine(char *line, size_t len) {
  s_cur = (const unsigned char *)line;
  s_end = s_cur + len;
  s_col = 0;
  for (;;) {
    s_text.clear();
    int code;
    unsigned char c = cur();
    // Runs and comments stop at a NUL without passing it, so one in the middle of a word or
    // comment is also caught here, on the next round.
    if (c == '\0' && s_cur < s_end) scanError("unexpected NUL byte in input");
    switch (classOf(c)) {
    case 0:
      // Stands in for the empty text, to match the reserved "E O L" entry.
      s_text = "E O L";
      code = FXT_EOL;
      break;
    case 1:
      takeRun(1);
      code = FXT_SIMPLEID;
      break;
    case 2:
      takeRun(2);
      code = FXT_SIMPLEOP;
      break;
    case 3:
      take();
      // "/\" is taken as one operator. Otherwise the slash leads a run: "/=" is one token, but
      // "=/=" gives "=" and then "/=", since a slash does not continue a class 2 run.
      if (cur() == '\\') take();
      else takeRun(2);
      code = FXT_SIMPLEOP;
      break;
    case 4:
      take();
      code = FXT_WHITESPACE;
      break;
    case 5: {
      take();
      unsigned char n = cur();
      code = FXT_SIMPLEOP;
      // The word after the mark joins the token: "\(abc" becomes a single FXT_OPENSYM with that
      // whole text. The word may be empty.
      if (n == '(' || n == ')' || n == ',' || n == ':') {
        take();
        takeRun(1);
        code = n == '(' ? FXT_OPENSYM : n == ')' ? FXT_CLOSESYM : n == ',' ? FXT_SEPSYM : FXT_SIMPLEID;
      } else if (n != '\0' && classOf(n) == 1) {
        takeRun(1);
      }
      break;
    }
    case 6:
    case 7:
      take();
      code = FXT_SIMPLEOP;
      break;
    // Reached when FYXScanSetCharClass has given a character a class above 7.
    default: scanError("unexpected character in input");
    }

    lsymbol sym = lsymbol_fromChars(s_text.c_str());
    ltoken tok = FYXInsertToken(code, sym, lsymbol_undefined, false);
    // One step only: the target is not itself looked up as a synonym. It keeps the spelling found
    // in the line as its raw text.
    if (FYXIsSyn(ltoken_getText(tok))) {
      ltoken target = FYXGetSyn(ltoken_getText(tok));
      if (target != NULL) {
        tok = target;
        ltoken_setRawText(tok, sym);
      }
    }
    // The text has already been passed, so this is the column after the token: "ab" at the start
    // of a line gets 2. The stamps go on the table's own token, which the next occurrence
    // overwrites; hence the copy made by FYXScanFreshToken.
    ltoken_setCol(tok, s_col);
    ltoken_setLine(tok, (unsigned int)tsource_lineNumber(s_source));
    ltoken_setFileName(tok, tsource_getName(s_source));

    // Asks the token, not the local code: "\comment" is scanned as FXT_SIMPLEOP and is known as a
    // comment only through its table entry.
    switch (ltoken_getCode(tok)) {
    case FXT_COMMENTSYM:
      while (cur() != '\0' && !s_classes[cur()].endComment) advance();
      // Steps over the closing character so that it is not scanned as a token; text after it on
      // the same line is scanned as usual. The NUL must stay, to end the line.
      if (cur() != '\0' && classOf(cur()) != 0) advance();
      break;
    case FXT_EOL:
      if (s_reportEol) FYXScanFreshToken(tok);
      return;
    default:
      // Tests the local code, so a blank is dropped even if a synonym replaced its token.
      if (code != FXT_WHITESPACE) FYXScanFreshToken(tok);
    }
  }
}

void FYXScanInit(void) {}

void FYXScanCleanup(void) {
  clearBuffer();
  s_source = NULL;
}

// The source is borrowed: neither this nor FYXScanCleanup closes or frees it. Tokens left over
// from the previous source are dropped.
void FYXScanReset(tsource source) {
  s_source = source;
  clearBuffer();
  s_pos = 0;
}

tsource FYXScanSource(void) { return s_source; }

void FYXScanFreshToken(ltoken tok) { s_buffer.push_back(ltoken_copy(tok)); }

ltoken FYXScanNextToken(void) {
  // A loop, as a line that is blank or all comment may leave the buffer empty. Lines are read only
  // when the buffer has run out.
  while (s_pos >= s_buffer.size()) {
    clearBuffer();
    s_pos = 0;
    char *line = s_source == NULL ? NULL : tsource_nextLine(s_source);
    if (line == NULL) {
      // At the end of input each further call gives another end token, a copy like the others, so
      // the caller can free it the same way.
      ltoken eof = FYXInsertToken(LEOFTOKEN, lsymbol_fromChars("E O F"), lsymbol_undefined, true);
      ltoken res = ltoken_copy(eof);
      ltoken_setCol(res, s_col);
      ltoken_setLine(res, (unsigned int)tsource_lineNumber(s_source));
      ltoken_setFileName(res, tsource_getName(s_source));
      return res;
    }
    FYXScanLine(line, tsource_lineLength(s_source));
  }
  /* The caller takes the token over. */
  ltoken tok = s_buffer[s_pos];
  // The emptied slot keeps clearBuffer from freeing a token that now belongs to the caller.
  s_buffer[s_pos++] = NULL;
  return tok;
}

int FYXScanSignatureToken(ltoken *value) {
  ltoken tok = FYXScanNextToken();
  if (value != NULL) *value = tok;
  else ltoken_free(tok);
  return ltoken_getCode(tok);
}

namespace {

// Labels for FYXPrintToken's output only; their uneven spelling and punctuation is printed as it
// stands.
const char *fyxCodeName(ltoken tok) {
  if (tok == NULL) return "*** NOTTOKEN ***";
  switch (ltoken_getCode(tok)) {
  case LEOFTOKEN: return "LEOFTOKEN";
  case FXT_SIMPLEID: return "FXT_SIMPLEID";
  case FXT_LOGICALOP: return "LOGICALOP: ";
  case FXT_EQOP: return "FXT_EQOP";
  case FXT_SIMPLEOP: return "SIMPLEOP";
  case FXT_MAPSYM: return "MAPSYM";
  case FXT_MARKERSYM: return "FXT_MARKERSYM";
  case FXT_ifTOKEN: return "ifTOKEN";
  case FXT_thenTOKEN: return "thenTOKEN";
  case FXT_elseTOKEN: return "elseTOKEN";
  case FXT_LBRACKET: return "FXT_LBRACKET";
  case FXT_RBRACKET: return "FXT_RBRACKET";
  case FXT_SELECTSYM: return "FXT_SELECTSYM";
  case FXT_SEPSYM: return "SEPSYM";
  case FXT_OPENSYM: return "FXT_OPENSYM";
  case FXT_CLOSESYM: return "FXT_CLOSESYM";
  case FXT_COLON: return "FXT_COLON";
  case FXT_COMMA: return "COMMA";
  case FXT_EOL: return "FXT_EOL";
  case FXT_COMMENTSYM: return "COMMENTSYM";
  case FXT_WHITESPACE: return "WHITESPACE,";
  case FXT_QUANTIFIERSYM: return "QUANTIFIERSYM";
  case FXT_LPAR: return "FXT_LPAR";
  case FXT_RPAR: return "FXT_RPAR";
  case FXT_BADTOKEN: return "*** BADTOKEN ***";
  default: return "*** invalid token code ***";
  }
}

} // namespace

void FYXPrintToken(ltoken tok) {
  printf("%u:%u: Token Code (%u): %s", ltoken_getLine(tok), ltoken_getCol(tok),
         (unsigned int)ltoken_getCode(tok), fyxCodeName(tok));
  lsymbol raw = ltoken_getRawText(tok);
  // For a replaced synonym this shows the spelling in the source, not the target's own text.
  if (tok != NULL && raw != lsymbol_undefined) {
    printf(", Token String (%lu): %s\n", (unsigned long)raw, lsymbol_toCharsSafe(raw));
  } else {
    printf("\n");
  }
}
