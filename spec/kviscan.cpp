/*
** kviscan.cpp: the interface-language scanner.
**
** The line scanner cuts a line into tokens by a character-class table
** that the init file may change, and the token table gives each text its
** grammar code; the token stream hands out one token at a time, reading
** lines on demand; the grammar token source turns identifiers that name
** types into type-name tokens.
*/
#include <string>
#include <vector>

#include "basic.h"
#include "kviscan.h"
#include "tokenTable.h"
#include "source.h"
#include "context.h"
#include "fileloc.h"
#include "llerror.h"
#include "message.h"
#include "symtable.h"
#include "usymtabInterface.h"

namespace {

// Holds both the token entries and the synonyms. The KVI functions below are thin wrappers over
// it.
specTokenTable<kviTableTraits> s_table;

// The end-comment mark is separate from the class, so that a character can end a comment and still
// be, say, an operator character.
struct charClass {
  unsigned char cls;
  unsigned int endComment;
};

// Indexed by unsigned character. Classes in use: 0 end of line, 1 identifier, 2 operator, 4 white
// space, 5 extension, 6 and 7 single-character tokens. The last two scan alike, but the init file
// reclassifies characters of class 6 alone, so the class 7 punctuation stays fixed.
charClass s_classes[256];

/* Where a token starts, by its first byte. */
enum startKind { SK_NUMBER, SK_DOT, SK_STRING, SK_CHAR, SK_SLASHL, SK_SLASH, SK_CLASS };

// Decided before the class table is consulted, so digits, quotes and the dot keep their special
// start whatever the init file says. Bytes from 129 up go to scanCNumber, which ends the run with
// "invalid C number".
int startKindOf(unsigned char c) {
  if ((c >= '0' && c <= '9') || c >= 129) return SK_NUMBER;
  switch (c) {
  case '.': return SK_DOT;
  case '"': return SK_STRING;
  case '\'': return SK_CHAR;
  case '\\': return SK_SLASHL;
  case '/': return SK_SLASH;
  default: return SK_CLASS;
  }
}

// Sets every entry first and then the exceptions, so classes changed by an init file in an earlier
// run are undone.
void initialClasses(charClass *table) {
  for (int c = 0; c < 256; c++) {
    table[c].cls = 6;
    table[c].endComment = 0;
  }
  for (int c = 'a'; c <= 'z'; c++) table[c].cls = 1;
  for (int c = 'A'; c <= 'Z'; c++) table[c].cls = 1;
  for (int c = '0'; c <= '9'; c++) table[c].cls = 1;
  table[(unsigned char)'_'].cls = 1;
  for (const char *p = "+-./<=>"; *p != '\0'; p++) table[(unsigned char)*p].cls = 2;
  table[(unsigned char)'\t'].cls = 4;
  table[(unsigned char)'\f'].cls = 4;
  table[(unsigned char)' '].cls = 4;
  table[(unsigned char)'\\'].cls = 5;
  for (const char *p = "()*,:;[]"; *p != '\0'; p++) table[(unsigned char)*p].cls = 7;
  table[(unsigned char)'\n'].cls = 0;
  // The newline is the one end-comment character at the start; others come from endCommentChar
  // lines.
  table[(unsigned char)'\n'].endComment = 1;
}

/* Line-scanner state. */
const unsigned char *s_cur = NULL; /* the current character */
unsigned int s_col = 1;            /* its column */
std::string s_text;                /* text of the token being built */
// What the scanning function proposes for s_text. The token table entry found for that text has
// the last word in KVIScanLine.
int s_code = 0;                    /* code of the token just scanned */
// Stays set between lines while a C-style comment is open; KVIScanLine then starts by looking for
// the close.
bool s_inComment = false;
bool s_alt = false;
ltoken s_commentTok = NULL;        /* where the open C-style comment started */
// Code of the last token kept, carried over line ends, which decides whether an apostrophe opens a
// character constant. It starts as a left parenthesis so that a constant may come first in a file.
int s_lastCode = LLT_LPAR;
bool s_reportEol = false;

/* Token stream. */
tsource s_source = NULL;
/* Made once and never destroyed, so that the tokens it holds stay
** reachable when a fatal error ends the run. */
std::vector<ltoken> &s_buffer = *new std::vector<ltoken>();
// Next buffer entry to hand out. Entries before it are already given out but still owned by the
// buffer.
size_t s_pos = 0;

/* Grammar token source. */
ltoken s_current = NULL;
// While set, KVIScanGrammarToken turns every plain identifier into a type name, known or not.
bool s_typeNameDecl = false;

// Pointers into the token table, filled by KVIScanLineInit and cleared by KVITokenTableCleanup.
ltoken s_wellKnown[WK_COUNT];

// Frees the tokens of the last line, so a caller that keeps one longer must hold a copy.
void clearBuffer(void) {
  for (ltoken t : s_buffer) ltoken_free(t);
  s_buffer.clear();
}

inline unsigned char cur(void) { return *s_cur; }
inline unsigned char peek(int n) {
  /* The line ends in a newline: never look past it. */
  for (int i = 0; i < n; i++) {
    if (s_cur[i] == '\n') return '\n';
  }
  return s_cur[n];
}
inline int classOf(unsigned char c) { return s_classes[c].cls; }

// Vertical tab and form feed take no column; a horizontal tab counts as one.
void advance(void) {
  if (*s_cur != '\v' && *s_cur != '\f') s_col++;
  s_cur++;
}

void take(void) {
  s_text += (char)*s_cur;
  advance();
}

// Ends the run, so callers need no recovery path after a bad number or string.
[[noreturn]] void scanError(const char *msg) {
  llerror_fatalError(message("%s:%u,%u: %s", tsource_getName(s_source),
                             tsource_lineNumber(s_source), s_col, msg));
}

/* A NUL byte at the current character: reported where it stands (as the
** C scanner reports a character C does not have) and skipped, so that the
** rest of its line is read. */
void skipNul(void) {
  // This token is made only to carry the place of the message; it does not enter the buffer.
  ltoken at = ltoken_createFull(simpleOp, lsymbol_undefined, tsource_getName(s_source),
                                (unsigned int)tsource_lineNumber(s_source), s_col);
  llerror_specError(at, message("Invalid character (ascii: 0), skipping character"));
  ltoken_free(at);
  advance();
}

bool isOct(unsigned char c) { return c >= '0' && c <= '7'; }
bool isDec(unsigned char c) { return c >= '0' && c <= '9'; }
bool isHex(unsigned char c) {
  return isDec(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Stops at the newline whatever its class, since nothing else marks the end of the line.
void takeRun(int cls) {
  while (cur() != '\n' && classOf(cur()) == cls) take();
}

// Does nothing unless an e or E stands here. Once it does, a digit must follow the optional sign:
// "1e-3" is a float, "1e" ends the run.
void scanExponent(void) {
  if (cur() == 'e' || cur() == 'E') {
    take();
    if (cur() == '+' || cur() == '-') take();
    if (!isDec(cur())) scanError("digit must follow exponent");
    while (isDec(cur())) take();
    s_code = LLT_CFLOAT;
  }
}

// Takes one l or u and at most one of the other letter, in either order. "UL" is one group, while
// "LL" is two, because an l can be followed only by a u within a group.
bool takeIntSuffixGroup(void) {
  if (cur() == 'l' || cur() == 'L') {
    take();
    if (cur() == 'u' || cur() == 'U') take();
    return true;
  }
  if (cur() == 'u' || cur() == 'U') {
    take();
    if (cur() == 'l' || cur() == 'L') take();
    return true;
  }
  return false;
}

// Scans a C number and sets the code to integer or float. In "12.5e-3f" it takes 12, the dot, 5,
// then the exponent, and since the code is now float, the f. Digits after the dot are optional
// when some stand before it, so "1." is a float too.
void scanCNumber(void) {
  s_code = LLT_CINTEGER;
  bool leadingZero = false;
  if (cur() == '.') {
    take();
    if (!isDec(cur())) scanError("at least one digit must follow '.'");
    while (isDec(cur())) take();
    s_code = LLT_CFLOAT;
    scanExponent();
  } else if (cur() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
    /* A hexadecimal integer begins with 0 too: it takes two suffix
    ** groups (0xFFLL). */
    leadingZero = true;
    take();
    take();
    if (!isHex(cur())) scanError("hex digit must follow 'x' or 'X'");
    while (isHex(cur())) take();
  } else if (isDec(cur())) {
    // Remembered for the suffix: integers that begin with 0 may take a second group, as "0ULL"
    // does with "UL" and then "L".
    leadingZero = cur() == '0';
    while (isDec(cur())) take();
    if (cur() == '.') {
      take();
      while (isDec(cur())) take();
      s_code = LLT_CFLOAT;
    }
    scanExponent();
  } else {
    scanError("invalid C number");
  }
  if (s_code == LLT_CFLOAT) {
    if (cur() == 'f' || cur() == 'F' || cur() == 'l' || cur() == 'L') take();
  } else if (takeIntSuffixGroup() && leadingZero) {
    (void)takeIntSuffixGroup();
  }
}

// Checks an escape and copies it to s_text as written; nothing is decoded here.
void scanEscape(void) {
  take(); /* the backslash */
  unsigned char c = cur();
  if (c != '\n' && strchr("\"'?\\abfnrtv", c) != NULL) {
    take();
  } else if (c == 'x') {
    take();
    if (!isHex(cur())) scanError("at least one hex digit must follow '\\x'");
    while (isHex(cur())) take();
  } else if (isOct(c)) {
    // At most three octal digits belong to the escape: in "\1234" the 4 is an ordinary character.
    for (int i = 0; i < 3 && isOct(cur()); i++) take();
  } else {
    scanError("invalid escape sequence in a C string or character");
  }
}

// Shared by strings and character constants, with or without the prefix \L. The prefix and both
// quotes stay in s_text. The constant has to close on its own line, and how many characters a
// character constant holds is not checked.
void scanQuoted(char quote, const char *unterminated, const char *invalid, const char *noStart) {
  if (cur() == '\\' && peek(1) == 'L') {
    take();
    take();
  }
  if (cur() != (unsigned char)quote) scanError(noStart);
  take();
  for (;;) {
    unsigned char c = cur();
    if (c == (unsigned char)quote) {
      take();
      return;
    }
    if (c == '\n') scanError(unterminated);
    if (c == '\0') {
      skipNul();
    } else if (c == '\\') {
      scanEscape();
    } else if (c < 128) {
      // Bytes of 128 and above are refused inside quotes.
      take();
    } else {
      scanError(invalid);
    }
  }
}

void scanCString(void) {
  s_code = LLT_KVSTRING;
  scanQuoted('"', "unterminated C string", "invalid character in C string", "C string must start with '\"'");
}

void scanCChar(void) {
  s_code = LLT_CCHAR;
  scanQuoted('\'', "unterminated C character constant", "invalid character in C character", "invalid C character");
}

/* Consumes the comment up to and including its close, or to the end of
** the line (the comment then goes on on the next line). */
void continueComment(void) {
  s_inComment = true;
  while (cur() != '\n') {
    if (cur() == '*' && peek(1) == '/') {
      advance();
      advance();
      s_inComment = false;
      return;
    }
    advance();
  }
}

void scanCommentStart(void) {
  take();
  take();
  if (cur() == '@') {
    const unsigned char *word = s_cur + 1;
    size_t n = 0;
    while (word[n] != '\n' && word[n] != ' ' && word[n] != '*' && word[n] != '\t' && word[n] != '\0') n++;
    if (n == 3 && memcmp(word, "alt", 3) == 0) {
      for (size_t i = 0; i <= n; i++) advance();
      s_text = "|";
      s_code = LLT_VERTICALBAR;
      s_alt = true;
      return;
    }
  }
  continueComment();
  s_code = commentSym;
}

// Cuts one token by the class of its first character. Every case but the end of line consumes at
// least one character, which keeps the loop in KVIScanLine moving.
void scanClassToken(void) {
  unsigned char c = cur();
  switch (classOf(c)) {
  // The newline is not consumed. The text "E O L" stands in for it and has its own entry in the
  // reserved table.
  case 0:
    s_text = "E O L";
    s_code = LLT_EOL;
    break;
  case 1:
    takeRun(1);
    s_code = simpleId;
    break;
  case 2:
    // Tested before the operator run, which would otherwise take the dots together with any
    // operator characters after them.
    if (c == '.' && peek(1) == '.' && peek(2) == '.') {
      take();
      take();
      take();
      s_code = LLT_TELIPSIS;
      return;
    }
    // The backslash is not of class 2 at the start, so a plain run would cut this symbol after the
    // slash.
    if (c == '/' && peek(1) == '\\') {
      take();
      take();
    } else {
      takeRun(2);
    }
    s_code = simpleOp;
    break;
  case 4:
    take();
    s_code = LLT_WHITESPACE;
    break;
  case 5: {
    take();
    unsigned char n = cur();
    s_code = simpleOp;
    // These four make a different kind of token: "\(abc" becomes one openSym and "\:abc" one
    // simpleId. After any other identifier character the word is taken as in "\and", proposed as
    // simpleOp, and the table supplies its real code.
    if (n == '(' || n == ')' || n == ',' || n == ':') {
      take();
      takeRun(1);
      s_code = n == '(' ? openSym : n == ')' ? closeSym : n == ',' ? sepSym : simpleId;
    } else if (n != '\n' && classOf(n) == 1) {
      // When neither case applies, the extension character stands alone as an operator.
      takeRun(1);
    }
    break;
  }
  case 6:
  case 7:
    take();
    s_code = simpleOp;
    break;
  default:
    scanError("unexpected character in input");
  }
}

struct reserved {
  int code;
  const char *text;
};

// Texts whose codes are fixed before any line is read. This is how a word such as "if", which the
// scanner cuts as a plain identifier, gets its own grammar code. Several texts may share a code.
const reserved s_reserved[] = {
  {quantifierSym, "\\forall"}, {quantifierSym, "\\exists"},
  {logicalOp, "\\implies"}, {logicalOp, "\\and"}, {logicalOp, "\\or"},
  {eqSepSym, "\\eqsep"}, {selectSym, "\\select"}, {openSym, "\\open"},
  {sepSym, "\\,"}, {closeSym, "\\close"},
  {simpleId, "\\:"}, {simpleId, "true"}, {simpleId, "false"},
  {mapSym, "\\arrow"}, {markerSym, "\\marker"}, {preSym, "\\pre"}, {postSym, "\\post"},
  {commentSym, "\\comment"}, {anySym, "\\any"}, {equationSym, "\\equals"},
  {eqOp, "\\eq"}, {eqOp, "\\neq"}, {simpleOp, "\\not"}, {LLT_RESULT, "result"},
  {LLT_TYPEDEF_NAME, "TYPEDEF_NAME"}, {LLT_TYPEDEF_NAME, "bool"},
  {LLT_LBRACKET, "["}, {LLT_RBRACKET, "]"},
  {LLT_COLON, ":"}, {LLT_COMMA, ","}, {LLT_EQUALS, "="},
  {LLT_LBRACE, "{"}, {LLT_RBRACE, "}"}, {LLT_LPAR, "("}, {LLT_RPAR, ")"},
  {LLT_SEMI, ";"}, {LLT_VERTICALBAR, "|"}, {LLT_MULOP, "*"},
  {LLT_WHITESPACE, " "}, {LLT_WHITESPACE, "\t"}, {LLT_WHITESPACE, "\f"}, {LLT_WHITESPACE, "\n"},
  {LEOFTOKEN, "E O F"}, {LLT_EOL, "E O L"},
  {LLT_ALL, "all"}, {LLT_ANYTHING, "anything"}, {LLT_BE, "be"}, {LLT_CONSTANT, "constant"},
  {LLT_CHECKS, "checks"}, {LLT_ELSE, "else"}, {LLT_ENSURES, "ensures"}, {LLT_FOR, "for"},
  {LLT_IF, "if"}, {LLT_IMMUTABLE, "immutable"}, {LLT_OBJ, "obj"}, {LLT_OUT, "out"},
  {LLT_ITER, "iter"}, {LLT_YIELD, "yield"}, {LLT_PARTIAL, "partial"}, {LLT_ONLY, "only"},
  {LLT_UNDEF, "undef"}, {LLT_KILLED, "killed"}, {LLT_OWNED, "owned"},
  {LLT_DEPENDENT, "dependent"}, {LLT_RELDEF, "reldef"}, {LLT_KEEP, "keep"},
  {LLT_KEPT, "kept"}, {LLT_TEMP, "temp"}, {LLT_SHARED, "shared"}, {LLT_RELNULL, "relnull"},
  {LLT_CHECKED, "checked"}, {LLT_UNCHECKED, "unchecked"},
  {LLT_CHECKEDSTRICT, "checkedstrict"}, {LLT_CHECKMOD, "checkmod"},
  {LLT_TRUENULL, "truenull"}, {LLT_FALSENULL, "falsenull"}, {LLT_RETURNED, "returned"},
  {LLT_OBSERVER, "observer"}, {LLT_EXPOSED, "exposed"}, {LLT_REFCOUNTED, "refcounted"},
  {LLT_REFS, "refs"}, {LLT_NEWREF, "newref"}, {LLT_TEMPREF, "tempref"},
  {LLT_KILLREF, "killref"}, {LLT_EXITS, "exits"}, {LLT_MAYEXIT, "mayexit"},
  {LLT_TRUEEXIT, "trueexit"}, {LLT_FALSEEXIT, "falseexit"}, {LLT_NEVEREXIT, "neverexit"},
  {LLT_SEF, "sef"}, {LLT_UNUSED, "unused"}, {LLT_UNIQUE, "unique"},
  {LLT_IMPORTS, "imports"}, {LLT_CONSTRAINT, "constraint"}, {LLT_LET, "let"},
  {LLT_MODIFIES, "modifies"}, {LLT_CLAIMS, "claims"}, {LLT_BODY, "body"},
  {LLT_MUTABLE, "mutable"}, {LLT_FRESH, "fresh"}, {LLT_NOTHING, "nothing"},
  {LLT_PRIVATE, "private"}, {LLT_SPEC, "spec"}, {LLT_REQUIRES, "requires"},
  {LLT_SIZEOF, "sizeof"}, {LLT_TAGGEDUNION, "taggedunion"}, {LLT_THEN, "then"},
  {LLT_TYPE, "type"}, {LLT_TYPEDEF, "typedef"}, {LLT_UNCHANGED, "unchanged"},
  {LLT_USES, "uses"}, {LLT_PRINTFLIKE, "printflike"}, {LLT_SCANFLIKE, "scanflike"},
  {LLT_MESSAGELIKE, "messagelike"}, {LLT_CHAR, "char"}, {LLT_CONST, "const"},
  {LLT_DOUBLE, "double"}, {LLT_ENUM, "enum"}, {LLT_INT, "int"}, {LLT_LONG, "long"},
  {LLT_SHORT, "short"}, {LLT_STRUCT, "struct"}, {LLT_SIGNED, "signed"},
  {LLT_UNION, "union"}, {LLT_UNSIGNED, "unsigned"}, {LLT_VOID, "void"},
  {LLT_VOLATILE, "volatile"},
  {LLT_LNULL, "null"}, {LLT_LNOTNULL, "notnull"}, {LLT_INTERNAL, "internalState"},
  {LLT_FILESYS, "fileSystem"}, {LLT_UNKNOWN, "__unknown"},
};

struct wellKnownText {
  wellKnownToken which;
  const char *text;
};

// Entries are stored by their which value, so their order here does not matter. Each text must
// also be in s_reserved, since KVIScanLineInit looks it up right after reserving those.
const wellKnownText s_wellKnownTexts[] = {
  {WK_FORALL, "\\forall"}, {WK_EXISTS, "\\exists"}, {WK_IMPLIES, "\\implies"},
  {WK_EQSEP, "\\eqsep"}, {WK_SELECT, "\\select"}, {WK_OPEN, "\\open"}, {WK_SEP, "\\,"},
  {WK_CLOSE, "\\close"}, {WK_COLON, "\\:"}, {WK_ARROW, "\\arrow"}, {WK_MARKER, "\\marker"},
  {WK_PRE, "\\pre"}, {WK_POST, "\\post"}, {WK_COMMENT, "\\comment"}, {WK_ANY, "\\any"},
  {WK_RESULT, "result"}, {WK_TYPEDEFNAME, "TYPEDEF_NAME"}, {WK_BOOL, "bool"},
  {WK_LBRACKET, "["}, {WK_RBRACKET, "]"}, {WK_AND, "\\and"}, {WK_OR, "\\or"},
  {WK_EQUALS, "\\equals"}, {WK_EQ, "\\eq"}, {WK_NEQ, "\\neq"}, {WK_NOT, "\\not"},
  {WK_TRUE, "true"}, {WK_FALSE, "false"},
};

} // namespace

/* ------------------------------------------------------------------ */
/* Tables                                                              */
/* ------------------------------------------------------------------ */

void KVITokenTableReset(void) { s_table.reset(); }
// The cached pointers are cleared before the table goes, so that KVIWellKnownToken cannot hand out
// an entry that no longer exists.
void KVITokenTableCleanup(void) {
  for (ltoken &t : s_wellKnown) t = NULL;
  s_table.cleanup();
}
ltoken KVIReserveToken(int code, const char *text) { return s_table.reserve(code, text); }
ltoken KVIInsertToken(int code, lsymbol sym, lsymbol raw, bool predefined) {
  return s_table.insert(code, sym, raw, predefined);
}
ltoken KVIGetToken(lsymbol sym) { return s_table.get(sym); }
void KVIUpdateToken(int code, lsymbol sym, bool predefined) { s_table.update(code, sym, predefined); }
void KVISetTokenHasSyn(lsymbol sym, bool on) { s_table.setHasSyn(sym, on); }
void KVIRekeyToken(lsymbol oldSym, lsymbol newSym) { s_table.rekey(oldSym, newSym); }
size_t KVITokenTableSlots(void) { return s_table.tokenSlots(); }

void KVISynTableInit(void) { s_table.synInit(); }
void KVISynTableReset(void) {}
void KVISynTableCleanup(void) { s_table.synCleanup(); }
bool KVIIsSyn(lsymbol sym) { return s_table.isSyn(sym); }
ltoken KVIGetSyn(lsymbol sym) { return s_table.getSyn(sym); }
void KVIAddSyn(lsymbol ntok, lsymbol oldSym) { s_table.addSyn(ntok, oldSym); }
size_t KVISynTableSlots(void) { return s_table.synSlots(); }

// Gives NULL for a value out of range, and also before KVIScanLineInit or after the table's
// cleanup.
ltoken KVIWellKnownToken(wellKnownToken which) {
  return which >= 0 && which < WK_COUNT ? s_wellKnown[which] : NULL;
}

/* ------------------------------------------------------------------ */
/* Line scanner                                                        */
/* ------------------------------------------------------------------ */

void KVIScanLineInit(void) {
  // Restoring the classes comes with reserving the tokens and looking up the well-known ones, in
  // that order; the token table must be ready before this call.
  initialClasses(s_classes);
  s_reportEol = false;
  for (const reserved &r : s_reserved) {
    ltoken tok = KVIReserveToken(r.code, r.text);
    // This entry alone gets its id type set; "bool" has the same code and is left out by the text
    // comparison.
    if (r.code == LLT_TYPEDEF_NAME && strcmp(r.text, "TYPEDEF_NAME") == 0) ltoken_setIdType(tok, 1);
  }
  for (const wellKnownText &w : s_wellKnownTexts) {
    s_wellKnown[w.which] = KVIGetToken(lsymbol_fromChars(w.text));
  }
}

void KVIScanLineReset(void) {
  s_inComment = false;
  s_alt = false;
  s_lastCode = LLT_LPAR;
}

void KVIScanLineCleanup(void) {
  ltoken_free(s_commentTok);
  s_commentTok = NULL;
}

void KVIReportEolTokens(bool on) { s_reportEol = on; }

int KVIScanCharClass(char c) { return s_classes[(unsigned char)c].cls; }
// Affects characters not yet scanned. The interface scanner cuts a whole line at once, so a change
// made while its tokens are being handed out shows from the next line on.
void KVIScanSetCharClass(char c, int cls) { s_classes[(unsigned char)c].cls = (unsigned char)cls; }
void KVIScanSetEndCommentChar(char c, bool on) { s_classes[(unsigned char)c].endComment = on ? 1 : 0; }
bool KVIScanIsEndCommentChar(char c) { return s_classes[(unsigned char)c].endComment != 0; }

// Tells whether an apostrophe after a token of this code opens a character constant. After an
// operator, as in "= 'a'", it does; after an identifier, as in "x'", it is scanned by its class
// instead.
bool nextCanBeChar(int code) {
  switch (code) {
  case simpleOp: case LLT_LPAR: case LLT_LBRACKET: case logicalOp: case eqSepSym:
  case equationSym: case openSym: case sepSym: case LLT_COMMA: case LLT_EQUALS:
  case LLT_LBRACE: case eqOp: case LLT_BE: case LLT_BODY: case LLT_CHECKS: case LLT_ELSE:
  case LLT_ENSURES: case LLT_IF: case LLT_CONSTRAINT: case LLT_REQUIRES: case LLT_THEN:
    return true;
  // KVIScanLine does not store comment, white-space or end-of-line codes in s_lastCode, so meeting
  // one here means that rule was broken.
  case LEOFTOKEN: case commentSym: case LLT_WHITESPACE: case LLT_EOL:
    llbug(message("scanline: nextCanBeChar"));
    return false;
  case PREFIX_OP: case POSTFIX_OP: case ITERATION_OP: case LLT_IF_THEN_ELSE:
  case LLT_INTERNAL: case LLT_FILESYS: case LLT_TYPEDEF: case LLT_ITER: case LLT_YIELD:
  case LLT_TELIPSIS:
    /* No character literal follows these words (or "..."); an apostrophe
    ** there is a typo, which the grammar reports where it stands. */
    return false;
  default:
    /* The three format words closing the range are plain words too. */
    if (code < simpleOp || code > LLT_MESSAGELIKE) BADDEFAULT;
    return false;
  }
}

// Cuts the whole line into tokens and appends them to the buffer. line must be writable at index
// len, where a newline is put as the stop mark for every scanning loop; it is set back to a zero
// byte before returning. The length is passed in because a line may itself contain zero bytes.
void KVIScanLine(char *line, size_t len) {
  line[len] = '\n';
  s_cur = (const unsigned char *)line;
  s_col = 1;
  context_incSpecLines();
  if (g_currentloc != NULL && fileloc_isSpec(g_currentloc)) {
    fileloc_setLineno(g_currentloc, tsource_lineNumber(s_source));
    fileloc_setColumn(g_currentloc, 1);
  }
  if (s_inComment) continueComment();

  for (;;) {
    // Tested before anything else, as the star would otherwise come out as a multiplication token.
    if (s_alt && cur() == '*' && peek(1) == '/') {
      advance();
      advance();
      s_alt = false;
      continue;
    }
    if (cur() == '\0') {
      skipNul();
      continue;
    }
    // Kept now because scanning moves s_col; messages should point at the token's first character.
    unsigned int start = s_col;
    s_text.clear();
    switch (startKindOf(cur())) {
    case SK_NUMBER: scanCNumber(); break;
    case SK_DOT:
      // A dot begins a number only with a digit after it, so "..." and a member dot go to the
      // class scanner.
      if (isDec(peek(1))) scanCNumber();
      else scanClassToken();
      break;
    case SK_STRING:
      scanCString();
      break;
    case SK_CHAR:
      if (nextCanBeChar(s_lastCode)) scanCChar();
      else scanClassToken();
      break;
    case SK_SLASHL:
      if (peek(1) == 'L' && peek(2) == '"') scanCString();
      else if (peek(1) == 'L' && peek(2) == '\'') scanCChar();
      else scanClassToken();
      break;
    case SK_SLASH:
      if (peek(1) == '*') scanCommentStart();
      else scanClassToken();
      break;
    case SK_CLASS: scanClassToken(); break;
    default:
      llbug(message("KVIScanLine: bad case"));
      scanClassToken();
    }

    lsymbol sym = lsymbol_fromChars(s_text.c_str());
    // From here on the code is read from the entry, not from s_code: that is how reserved words
    // and init-file classifications take effect.
    ltoken entry = KVIInsertToken(s_code, sym, lsymbol_undefined, false);
    ltoken tok;
    // A synonym yields a copy of its target that keeps the written spelling as raw text. With &
    // declared for \and, the grammar sees \and, while messages can still show &. The init-file
    // reader compares the two texts to detect this.
    if (KVIIsSyn(ltoken_getText(entry))) {
      tok = ltoken_copy(KVIGetSyn(ltoken_getText(entry)));
      if (tok == NULL) tok = ltoken_copy(entry);
      else ltoken_setRawText(tok, sym);
    } else {
      tok = ltoken_copy(entry);
    }
    // Place and file are set on the copy, so the shared table entry is not tied to one use.
    ltoken_setCol(tok, start);
    ltoken_setLine(tok, (unsigned int)tsource_lineNumber(s_source));
    ltoken_setFileName(tok, tsource_getName(s_source));

    switch (ltoken_getCode(tok)) {
    case commentSym:
      // A C-style comment has already been skipped by the scanning function, possibly leaving
      // s_inComment set. Its token is kept so that an unterminated comment can be reported where
      // it began. Any other comment symbol skips to an end-comment character or the newline.
      if (s_text == "/*") {
        ltoken_free(s_commentTok);
        s_commentTok = tok;
      } else {
        while (cur() != '\n' && !s_classes[cur()].endComment) advance();
        if (cur() != '\n' && classOf(cur()) != 0) advance();
        ltoken_free(tok);
        /* An end-comment character of class 0 other than the newline
        ** still ends the line's tokens only at the newline. */
      }
      break;
    case LLT_EOL:
      // With reporting off, as the grammar needs no line ends, the token is dropped; the init-file
      // reader has it on.
      if (s_reportEol) KVIScanFreshToken(tok);
      else ltoken_free(tok);
      line[len] = '\0';
      return;
    case LLT_WHITESPACE:
      ltoken_free(tok);
      break;
    default:
      // Updated here alone, so comments and blanks between two tokens do not change how an
      // apostrophe is read.
      s_lastCode = ltoken_getCode(tok);
      KVIScanFreshToken(tok);
    }
  }
}

/* ------------------------------------------------------------------ */
/* Token stream                                                        */
/* ------------------------------------------------------------------ */

void KVIScanInit(void) {}

// Frees the buffered tokens. s_current is merely forgotten: it points to a copy that
// KVIScanGrammarToken made, which the buffer does not own.
void KVIScanCleanup(void) {
  clearBuffer();
  s_current = NULL;
  s_source = NULL;
}

// Starts a new source and drops tokens left from the previous one. Character classes, token codes
// and synonyms are not touched, so what an init file set still holds for files read later.
void KVIScanReset(tsource source) {
  s_source = source;
  clearBuffer();
  s_pos = 0;
  /* Each file starts outside any comment. */
  s_inComment = false;
  s_alt = false;
  s_lastCode = LLT_LPAR;
  s_typeNameDecl = false;
}

tsource KVIScanSource(void) { return s_source; }

// The buffer takes ownership of tok and frees it with the rest of its line.
void KVIScanFreshToken(ltoken tok) { s_buffer.push_back(tok); }

// Hands out the next token, reading lines until one yields a token; blank or comment lines may
// yield none. The result is still owned by the scanner and a buffered one is freed when a later
// call reads a new line, so callers copy what they keep.
ltoken KVIScanNextToken(void) {
  while (s_pos >= s_buffer.size()) {
    clearBuffer();
    s_pos = 0;
    char *line = s_source == NULL ? NULL : tsource_nextLine(s_source);
    if (line == NULL) {
      ltoken eof = KVIInsertToken(LEOFTOKEN, lsymbol_fromChars("E O F"), lsymbol_undefined, true);
      ltoken_setCol(eof, s_col);
      ltoken_setLine(eof, (unsigned int)tsource_lineNumber(s_source));
      ltoken_setFileName(eof, tsource_getName(s_source));
      if (s_inComment) {
        // Cleared before reporting, so that asking again at the end of file does not repeat the
        // message.
        s_inComment = false;
        llerror_specError(s_commentTok, message("Unterminated comment"));
      }
      cstring stopped = tsource_stoppedText(s_source);
      if (stopped != NULL) {
        ltoken at = ltoken_createFull(simpleOp, lsymbol_undefined, tsource_getName(s_source),
                                      (unsigned int)tsource_lineNumber(s_source) + 1, 1);
        llerror_specError(at, stopped);
        ltoken_free(at);
      }
      return eof;
    }
    KVIScanLine(line, tsource_lineLength(s_source));
  }
  return s_buffer[s_pos++];
}

/* ------------------------------------------------------------------ */
/* Grammar token source                                                */
/* ------------------------------------------------------------------ */

int KVIScanGrammarToken(void) {
  // The copy can be given a new code without changing the buffered token.
  ltoken tok = ltoken_copy(KVIScanNextToken());
  s_current = tok;
  if (tok == NULL) return NOTTOKEN;
  // The tests run left to right, so declareLibraryTypeName is tried only for a name that is
  // neither being declared nor already a type.
  if (ltoken_getCode(tok) == simpleId &&
      (s_typeNameDecl || symtable_isTypeName(g_symtab, ltoken_getText(tok)) || declareLibraryTypeName(tok))) {
    ltoken_setCode(tok, LLT_TYPEDEF_NAME);
    // Later lines then get the type-name code straight from the table. Tokens already buffered
    // from this line keep the old code and are tested here again.
    KVIUpdateToken(LLT_TYPEDEF_NAME, ltoken_getText(tok), ltoken_isDefined(tok));
  }
  return ltoken_getCode(tok);
}

ltoken KVIScanCurrentToken(void) { return s_current; }
void KVIScanForgetCurrentToken(void) { s_current = NULL; }
void KVISetTypeNameDeclaration(bool on) { s_typeNameDecl = on; }
bool KVITypeNameDeclaration(void) { return s_typeNameDecl; }

/* ------------------------------------------------------------------ */
/* Type specifiers to sorts                                            */
/* ------------------------------------------------------------------ */

namespace {

struct specifierRow {
  unsigned int bits;
  int name;
};

// Indexed by the name field of a specifier row, in step with s_specNames; a new entry must go into
// both at the same index. Several specifiers share a sort: short, int and long all give "int".
const char *const s_sortNames[] = {"void", "_error", "char", "char", "char", "int", "int",
                                   "int", "int", "int", "int", "double", "double", "double", "error"};
const char *const s_specNames[] = {"void", "error", "char", "signed_char", "char", "short_int",
                                   "unsigned_short_int", "int", "unsigned_int", "long_int",
                                   "unsigned_long_int", "float", "double", "long_double", "error"};

// Maps each accepted combination of specifier bits to one index. Unsigned with short, with or
// without int, gives 6: "int" as a sort and "unsigned_short_int" as a specifier name. No bits at
// all count as int.
const specifierRow s_specifierRows[30] = {
  {TS_VOID, 0},
  {TS_UNKNOWN, 1},
  {TS_CHAR, 2},
  {TS_SIGNED | TS_CHAR, 3},
  {TS_UNSIGNED | TS_CHAR, 4},
  {TS_SHORT, 5}, {TS_SHORT | TS_SIGNED, 5}, {TS_SHORT | TS_INT, 5},
  {TS_SHORT | TS_SIGNED | TS_INT, 5},
  {TS_UNSIGNED | TS_SHORT, 6}, {TS_UNSIGNED | TS_SHORT | TS_INT, 6},
  {TS_INT, 7}, {TS_SIGNED, 7}, {TS_SIGNED | TS_INT, 7}, {0, 7},
  {TS_UNSIGNED, 8}, {TS_UNSIGNED | TS_INT, 8},
  {TS_LONG, 9}, {TS_LONG | TS_SIGNED, 9}, {TS_LONG | TS_INT, 9},
  {TS_LONG | TS_SIGNED | TS_INT, 9},
  {TS_UNSIGNED | TS_LONG, 10}, {TS_UNSIGNED | TS_LONG | TS_INT, 10},
  {TS_FLOAT, 11},
  {TS_DOUBLE, 12},
  {TS_LONG | TS_DOUBLE, 13},
  {1024, 14}, {2048, 14}, {4096, 14}, {8192, 14},
};

// The bits must equal a row exactly. A combination without a row, such as short with double, gives
// "_error".
lsymbol specifierName(unsigned int bits, const char *const *names) {
  for (const specifierRow &r : s_specifierRows) {
    if (r.bits == bits) return lsymbol_fromChars(names[r.name]);
  }
  return lsymbol_fromChars("_error");
}

} // namespace

lsymbol kviTypeSort_sortName(unsigned int bits) { return specifierName(bits, s_sortNames); }
lsymbol kviTypeSort_specifierName(unsigned int bits) { return specifierName(bits, s_specNames); }
