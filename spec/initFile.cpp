/*
** initFile.cpp: the init files of the two specification scanners.
**
** Each line classifies characters, classifies tokens or declares a
** synonym.  Both readers share one grammar; a table of operations gives
** each its scanner, its token tables and its way of reporting errors.
** Every token the grammar holds is its own (the interface scanner's are
** copied as they are read).
*/
#include <string>

#include "basic.h"
#include "kviscan.h"
#include "fyxscan.h"
#include "llerror.h"
#include "message.h"

namespace {

// Holds what differs between the two scanners, so that one set of reading functions serves both.
// Both tables below fill it by position: a new member must go into s_kviOps and s_fyxOps at the
// same place, or later entries shift.
struct initOps {
  bool fyx;
  ltoken (*next)(void);
  int (*getClass)(char c);
  void (*setClass)(char c, int cls);
  bool (*isEndComment)(char c);
  void (*setEndComment)(char c, bool on);
  bool (*isSyn)(lsymbol sym);
  ltoken (*getToken)(lsymbol sym);
  ltoken (*insertToken)(int code, lsymbol sym, lsymbol raw, bool predefined);
  void (*updateToken)(int code, lsymbol sym, bool predefined);
  void (*addSyn)(lsymbol ntok, lsymbol old);
  void (*rekey)(lsymbol oldSym, lsymbol newSym);
  ltoken (*wellKnown)(wellKnownToken which);
  int simpleIdCode;
  int eolCode;
};

// KVIScanNextToken returns a token that the scanner's line buffer still owns and frees when it
// reads the next line. The copy lets advanceToken free its token the same way for both readers.
ltoken kviNext(void) { return ltoken_copy(KVIScanNextToken()); }

const initOps s_kviOps = {
  false, kviNext, KVIScanCharClass, KVIScanSetCharClass, KVIScanIsEndCommentChar,
  KVIScanSetEndCommentChar, KVIIsSyn, KVIGetToken, KVIInsertToken, KVIUpdateToken,
  KVIAddSyn, KVIRekeyToken, KVIWellKnownToken, simpleId, LLT_EOL,
};

const initOps s_fyxOps = {
  true, FYXScanNextToken, FYXScanCharClass, FYXScanSetCharClass, FYXScanIsEndCommentChar,
  FYXScanSetEndCommentChar, FYXIsSyn, FYXGetToken, FYXInsertToken, FYXUpdateToken,
  FYXAddSyn, FYXRekeyToken, FYXWellKnownToken, FXT_SIMPLEID, FXT_EOL,
};

enum keywordKind { KW_NONE, KW_CHAR, KW_TOKEN, KW_SYNONYM };

// One word that may open a line. cls counts for KW_CHAR rows, the two codes for KW_TOKEN rows;
// kind decides which handler processLine calls.
struct keyword {
  const char *text;
  keywordKind kind;
  int cls;     /* character classifications: the class (-1 end comment) */
  int kviCode; /* token classifications */
  int fyxCode;
};

const keyword s_keywords[] = {
  {"endCommentChar", KW_CHAR, -1, 0, 0},
  {"idChar", KW_CHAR, 1, 0, 0},
  {"opChar", KW_CHAR, 2, 0, 0},
  {"extensionChar", KW_CHAR, 5, 0, 0},
  {"singleChar", KW_CHAR, 6, 0, 0},
  {"whiteChar", KW_CHAR, 4, 0, 0},
  {"quantifierSym", KW_TOKEN, 0, quantifierSym, FXT_QUANTIFIERSYM},
  {"logicalOp", KW_TOKEN, 0, logicalOp, FXT_LOGICALOP},
  {"eqOp", KW_TOKEN, 0, eqOp, FXT_EQOP},
  {"equationSym", KW_TOKEN, 0, equationSym, FXT_EQUATIONSYM},
  {"eqSepSym", KW_TOKEN, 0, eqSepSym, FXT_EQSEPSYM},
  {"selectSym", KW_TOKEN, 0, selectSym, FXT_SELECTSYM},
  {"openSym", KW_TOKEN, 0, openSym, FXT_OPENSYM},
  {"sepSym", KW_TOKEN, 0, sepSym, FXT_SEPSYM},
  {"closeSym", KW_TOKEN, 0, closeSym, FXT_CLOSESYM},
  {"simpleId", KW_TOKEN, 0, simpleId, FXT_SIMPLEID},
  {"mapSym", KW_TOKEN, 0, mapSym, FXT_MAPSYM},
  {"markerSym", KW_TOKEN, 0, markerSym, FXT_MARKERSYM},
  {"commentSym", KW_TOKEN, 0, commentSym, FXT_COMMENTSYM},
  {"synonym", KW_SYNONYM, 0, 0, 0},
};

/* The texts whose first character is the extension character. */
const wellKnownToken s_extended[] = {
  WK_FORALL, WK_AND, WK_OR, WK_IMPLIES, WK_EQ, WK_NEQ, WK_EQUALS, WK_EQSEP,
  WK_SELECT, WK_OPEN, WK_SEP, WK_CLOSE, WK_COLON, WK_ARROW, WK_MARKER, WK_COMMENT,
};

/* One reader's state. */
struct reader {
  const initOps *ops;
  // Characters that an init line has already given a class. The class alone cannot show this:
  // "singleChar $" leaves $ at class 6, so a later "idChar $" is refused through this array.
  bool defined[256];
  // The current extension character. setExtension needs it to know which character to turn back
  // into class 6.
  char extension;
  ltoken current;
};

reader s_kvi = {&s_kviOps, {}, '\\', NULL};
reader s_fyx = {&s_fyxOps, {}, '\\', NULL};

/* The shift stack. */
const int SHIFTMAX = 200;
// Shared by both readers. An entry is owned by the stack from FYXGenShift until
// FYXGenTopPopShiftStack hands it to its caller.
ltoken s_stack[SHIFTMAX];
int s_top = 0;

bool isEol(reader &r, ltoken tok) { return ltoken_getCode(tok) == r.ops->eolCode; }
bool isEof(ltoken tok) { return ltoken_getCode(tok) == LEOFTOKEN; }

// Frees the current token first, so texts or pointers taken from r.current must not be used as
// that token's after this call.
void advanceToken(reader &r) {
  ltoken_free(r.current);
  r.current = NULL; /* the next read may end the run */
  r.current = r.ops->next();
}

// Gives "" for an absent text, so that callers can compare it or look at its first character
// without a test.
const char *rawText(ltoken tok) {
  const char *s = ltoken_getRawTextChars(tok);
  return s == NULL ? "" : s;
}

void dropStack(void) {
  while (s_top > 0) ltoken_free(FYXGenTopPopShiftStack());
}

/* Reports an init-file error at the current token and skips the rest of
** its line: up to and including the next end of line (just the current
** token when it is the end of line itself). */
void initError(reader &r, const char *msg) {
  // The message is made before any advance, because advanceToken frees this token.
  ltoken tok = r.current;
  if (r.ops->fyx) {
    llerror_diagMessage(message("%s %s in the FYX init file:", rawText(tok), msg));
  } else {
    llerror_specError(tok, message("%s %s in the KVI init file.  Ignoring line.", rawText(tok), msg));
  }
  // A synonym line that breaks off after one token leaves that token on the stack; it is freed
  // here.
  dropStack();
  if (isEof(tok)) return;
  // When the error stands at the end of line itself, one advance is enough. Going on to the loop
  // would swallow the whole next line.
  if (isEol(r, tok)) {
    advanceToken(r);
    return;
  }
  for (;;) {
    advanceToken(r);
    if (isEof(r.current)) return;
    if (isEol(r, r.current)) {
      advanceToken(r);
      return;
    }
  }
}

// Compares the raw text, that is, the spelling in the file, and gives NULL for a word that is not
// in the table.
const keyword *findKeyword(ltoken tok) {
  const char *text = rawText(tok);
  for (const keyword &k : s_keywords) {
    if (strcmp(k.text, text) == 0) return &k;
  }
  return NULL;
}

const char *alreadyCharMsg(reader &r) {
  return r.ops->fyx ? "character is already defined, cannot redefine"
                    : "Character is already defined, cannot redefine";
}

// Makes c the extension character and respells the listed symbols. With c as '@', the text "\and"
// is rekeyed to "@and", while the backslash drops to class 6 and becomes an ordinary single
// character. The caller has checked that c has class 6, so c cannot be the present extension
// character, which has class 5.
void setExtension(reader &r, char c) {
  r.ops->setClass(c, 5);
  r.ops->setClass(r.extension, 6);
  r.extension = c;
  for (wellKnownToken w : s_extended) {
    ltoken tok = r.ops->wellKnown(w);
    if (tok == NULL) continue;
    lsymbol oldSym = ltoken_getText(tok);
    /* The text is copied before the new one is interned (the pool may
    ** move). */
    std::string text = lsymbol_toCharsSafe(oldSym);
    if (text.empty()) continue;
    text[0] = c;
    r.ops->rekey(oldSym, lsymbol_fromChars(text.c_str()));
  }
}

/* Returns false after an error (the line is then skipped). */
bool charClassification(reader &r, const keyword &k) {
  advanceToken(r);
  // endCommentChar and extensionChar word their errors for a single character; the other classes
  // use the already-defined message.
  bool single = k.cls == -1 || k.cls == 5;
  if (isEol(r, r.current) || isEof(r.current)) {
    initError(r, single ? "expected only one character" : alreadyCharMsg(r));
    return false;
  }
  while (!isEol(r, r.current) && !isEof(r.current)) {
    const char *text = rawText(r.current);
    bool one = text[0] != '\0' && text[1] == '\0';
    char c = text[0];
    if (k.cls == -1) {
      if (!one) {
        initError(r, "expected only one character");
        return false;
      }
      // The end-comment mark is kept apart from the class, so neither the class of c nor r.defined
      // is consulted here. Repeating the same character is the error.
      if (r.ops->isEndComment(c)) {
        initError(r, "already defined as a endCommentChar, cannot redefine");
        return false;
      }
      r.ops->setEndComment(c, true);
    } else if (k.cls == 5) {
      // Class 6 is required: letters, operator characters and the class 7 punctuation cannot
      // become the extension character.
      if (!one || r.ops->getClass(c) != 6) {
        initError(r, "expected only one character");
        return false;
      }
      if (r.defined[(unsigned char)c]) {
        initError(r, alreadyCharMsg(r));
        return false;
      }
      setExtension(r, c);
      // Takes one character and stops. In "extensionChar @ #" the change to @ stands, and
      // processLine then reports # as an unexpected token.
      advanceToken(r);
      return true;
    } else {
      if (!one || r.ops->getClass(c) != 6 || r.defined[(unsigned char)c]) {
        initError(r, alreadyCharMsg(r));
        return false;
      }
      r.ops->setClass(c, k.cls);
      // Characters earlier on a line keep their new class even when a later one on the same line
      // is refused.
      r.defined[(unsigned char)c] = true;
    }
    advanceToken(r);
  }
  return true;
}

// Gives each token on the line the keyword's grammar code. Tokens before a refused one keep the
// code they were given.
bool tokenClassification(reader &r, const keyword &k) {
  advanceToken(r);
  if (isEol(r, r.current) || isEof(r.current)) {
    initError(r, "unexpected end-of-line or end-of-file");
    return false;
  }
  int code = r.ops->fyx ? k.fyxCode : k.kviCode;
  while (!isEol(r, r.current) && !isEof(r.current)) {
    ltoken tok = r.current;
    lsymbol text = ltoken_getText(tok);
    ltoken entry = r.ops->getToken(text);
    // A raw text that differs from the text means that the scanner replaced a synonym by its
    // target. Without this test the code would be applied to the target instead of the word
    // written.
    if (ltoken_getRawText(tok) != text && r.ops->isSyn(ltoken_getRawText(tok))) {
      initError(r, "already defined as a synonym, cannot redefine");
      return false;
    }
    if (ltoken_isDefined(entry)) {
      // In the FYX file "openSym [" and "closeSym ]" are accepted although the brackets are
      // defined already; the entry is left unchanged.
      bool bracket = r.ops->fyx && ((code == FXT_OPENSYM && ltoken_getCode(entry) == FXT_LBRACKET) ||
                                    (code == FXT_CLOSESYM && ltoken_getCode(entry) == FXT_RBRACKET));
      if (!bracket) {
        if (r.ops->fyx) FYXPrintToken(entry);
        initError(r, "already defined, cannot redefine");
        return false;
      }
    } else {
      // The true marks the entry as defined, which is what makes a second classification of the
      // same text fail above.
      r.ops->updateToken(code, text, true);
    }
    advanceToken(r);
  }
  return true;
}

bool synonymLine(reader &r) {
  advanceToken(r);
  for (int i = 0; i < 2; i++) {
    if (isEol(r, r.current) || isEof(r.current)) {
      initError(r, "unexpected end-of-line or end-of-file");
      return false;
    }
    // The stack gets its own copy because the next advance frees r.current.
    FYXGenShift(ltoken_copy(r.current));
    advanceToken(r);
  }
  // The stack gives the pair back in reverse: the second word on the line is the new one. "synonym
  // \and &" pops & as newTok and \and as oldTok, so & is then read as \and.
  ltoken newTok = FYXGenTopPopShiftStack();
  ltoken oldTok = FYXGenTopPopShiftStack();
  lsymbol newText = ltoken_getText(newTok);
  ltoken entry = r.ops->getToken(newText);
  const char *msg = NULL;
  if (ltoken_getRawText(newTok) != newText) {
    msg = r.ops->fyx ? "newtok already is a synonym, cannot redefine" : "already is a synonym, cannot redefine";
  } else if (ltoken_hasSyn(entry)) {
    // Something already stands as a synonym for this text. Making the text a synonym too would
    // need two lookups, and the scanner does one.
    msg = "newtok already has a synonym, cannot chain synonyms";
  } else if (ltoken_isDefined(entry)) {
    msg = "newtok already defined, cannot redefine";
  }
  // initError is not used here, because it reports and skips from r.current, which has already
  // moved past both words.
  if (msg != NULL) {
    /* Reported at the new token, the rest of the line skipped. */
    ltoken saved = r.current;
    r.current = newTok;
    if (r.ops->fyx) {
      llerror_diagMessage(message("%s %s in the FYX init file:", rawText(newTok), msg));
    } else {
      llerror_specError(newTok, message("%s %s in the KVI init file.  Ignoring line.", rawText(newTok), msg));
    }
    r.current = saved;
    ltoken_free(newTok);
    ltoken_free(oldTok);
    if (!isEol(r, r.current) && !isEof(r.current)) {
      while (!isEol(r, r.current) && !isEof(r.current)) advanceToken(r);
    }
    if (isEol(r, r.current)) advanceToken(r);
    return false;
  }
  r.ops->addSyn(newText, ltoken_getText(oldTok));
  ltoken_free(newTok);
  ltoken_free(oldTok);
  return true;
}

// Handles one line and leaves r.current at the first token of the next, or at the end of file. The
// closing advance comes after the line's changes are made, so the interface scanner cuts the next
// line by the new classes.
void processLine(reader &r) {
  if (isEol(r, r.current)) {
    advanceToken(r);
    return;
  }
  const keyword *k = findKeyword(r.current);
  bool ok;
  if (k == NULL) {
    initError(r, "expected character, token, or synonym classification");
    return;
  }
  switch (k->kind) {
  case KW_CHAR: ok = charClassification(r, *k); break;
  case KW_TOKEN: ok = tokenClassification(r, *k); break;
  case KW_SYNONYM: ok = synonymLine(r); break;
  default:
    llbug(message(r.ops->fyx ? "InitReduce: bad switch" : "InitReduce: bad case"));
    ok = false;
  }
  if (!ok) return;
  if (isEof(r.current)) return;
  // The character and token loops run to the end of line, so what reaches this test is an extra
  // word after extensionChar or after a synonym pair.
  if (!isEol(r, r.current)) {
    initError(r, "Unexpected tokens on line");
    return;
  }
  advanceToken(r);
}

// Does nothing when no first token was loaded: kviinit_reset loads it for one reader, fyxinit_init
// for the other.
void processFile(reader &r) {
  while (r.current != NULL && !isEof(r.current)) processLine(r);
  ltoken_free(r.current);
  r.current = NULL;
  dropStack();
}

// Enters the keywords as plain identifiers, not yet defined, and forgets the characters classified
// in an earlier run.
void enterKeywords(reader &r) {
  for (const keyword &k : s_keywords) {
    (void)r.ops->insertToken(r.ops->simpleIdCode, lsymbol_fromChars(k.text), lsymbol_undefined, false);
  }
  for (bool &d : r.defined) d = false;
  r.extension = '\\';
}

} // namespace

// Takes ownership of tok, also when the stack is full, in which case tok is freed.
void FYXGenShift(ltoken tok) {
  if (s_top >= SHIFTMAX) {
    llbug(message("FYXGenShift: needs MoreMem ()"));
    ltoken_free(tok);
    return;
  }
  s_stack[s_top++] = tok;
}

// The caller owns the result and must free it. An empty stack is a fatal error.
ltoken FYXGenTopPopShiftStack(void) {
  if (s_top <= 0) llerror_fatalBug(message("FYXGenTopPopShiftStack: Empty stack"));
  return s_stack[--s_top];
}

// Turns on end-of-line tokens, since the init grammar is read line by line. KVIScanLineInit turns
// them off and fills the token table, so it has to run before this.
void kviinit_init(void) {
  dropStack();
  enterKeywords(s_kvi);
  KVIReportEolTokens(true);
  KVIAddSyn(lsymbol_fromChars("Bool"), lsymbol_fromChars("bool"));
}

// Loads the first token, so the scanner must already have its source from KVIScanReset.
void kviinit_reset(void) {
  ltoken_free(s_kvi.current);
  s_kvi.current = kviNext();
}

void KVIProcessInitFile(void) { processFile(s_kvi); }

void kviinit_cleanup(void) {}

// Unlike the interface reader, this one reads its first token here, so the FYX scanner must have
// its source by now.
void fyxinit_init(void) {
  dropStack();
  enterKeywords(s_fyx);
  FYXReportEolTokens(true);
  ltoken_free(s_fyx.current);
  s_fyx.current = FYXScanNextToken();
}

void FYXProcessInitFile(void) { processFile(s_fyx); }
