/*
 * Runs the interface (KVI) and trait (FYX) scanners on short texts and compares the tokens,
 * columns and reports they give. The fixture starts the symbol module and both scanners' tables
 * for a test and takes them down after it; kviScan and fyxScan read a text as a specification,
 * kviInit and fyxInit read it as an init file that changes the tables. What an init file defines
 * stays in force for later scans until restart, and several tests rely on that. Fatal errors are
 * checked through the exit code of a child process.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "test_support.h"
#include "kviscan.h"
#include "llmain.h"
#include "fyxscan.h"
#include "tokenTable.h"
#include "symtable.h"
#include "source.h"
#include "lsymbol.h"

using garvek_test::flat;

namespace {

// A token as copied values, so that it can be compared after the scanner's own token is gone.
struct tokenSeen {
  int code;
  std::string text;
  unsigned int col;
  unsigned int line;
  // A line of 0 on the right-hand side matches whatever line the left one has. The test is
  // therefore not symmetric: the expected token belongs on the right, as the second argument of
  // EXPECT_EQ.
  bool operator==(const tokenSeen &o) const {
    return code == o.code && text == o.text && col == o.col && (o.line == 0 || line == o.line);
  }
};

// Lets gtest print the tokens of a failed comparison as readable values.
std::ostream &operator<<(std::ostream &os, const tokenSeen &t) {
  return os << "{" << t.code << ", \"" << t.text << "\", " << t.col << ", " << t.line << "}";
}

/* The interface and trait scanners set up as a run sets them up. */
class SpecScanTest : public testing::Test {
 protected:
  // The column flag is turned on because the expected messages hold a column, as in t.kvi:1,3. The
  // flag belongs to the shared context, so the old value is saved for TearDown to put back.
  void SetUp() override {
    garvek_test::ensureContext();
    savedShowColumn = context_getFlag(FLG_SHOWCOLUMN);
    context_setFlagDirect(FLG_SHOWCOLUMN, 1);
    start();
  }
  void TearDown() override {
    stop();
    context_setFlagDirect(FLG_SHOWCOLUMN, savedShowColumn ? 1 : 0);
  }

  /* Both scanners' tables, with no init file read. */
  void start() {
    // The symbol module comes first, since the tables are filled with tokens whose texts are its
    // symbols. For the same reason stop takes it down last.
    lsymbol_initMod();
    llmain_readKviInitFile(NULL);
    llmain_readFyxInitFile(NULL);
  }
  void stop() {
    // Both scanners let go of their source before the sources are freed, so that neither is left
    // pointing at a freed one.
    KVIScanReset(NULL);
    FYXScanReset(NULL);
    for (tsource s : sources) tsource_free(s);
    sources.clear();
    // Synonym entries lead to tokens of the token table, so for each scanner the synonyms go
    // first.
    KVISynTableCleanup();
    KVITokenTableCleanup();
    KVIScanLineCleanup();
    KVIScanCleanup();
    FYXSynTableCleanup();
    FYXTokenTableCleanup();
    FYXScanLineCleanup();
    FYXScanCleanup();
    lsymbol_destroyMod();
  }
  // Gives an init file fresh tables. Without it the definitions of the case before would still
  // stand, and a second logicalOp or synonym line could be refused as already defined.
  void restart() {
    stop();
    start();
  }

  // The source belongs to the fixture and lives until stop, because the scanner goes on using it
  // after this method has returned.
  tsource source(const char *name, const std::string &text) {
    tsource s = tsource_fromString(name, text.c_str());
    sources.push_back(s);
    return s;
  }

  // Reads up to the end token, which is not part of the result. With eol set, line ends show up as
  // tokens with the text E O L.
  std::vector<tokenSeen> kviScan(const std::string &text, bool eol = false) {
    KVIScanReset(source("t.kvi", text));
    KVIReportEolTokens(eol);
    std::vector<tokenSeen> seen;
    for (;;) {
      ltoken tok = KVIScanNextToken();
      if (ltoken_getCode(tok) == LEOFTOKEN) break;
      seen.push_back({ltoken_getCode(tok), ltoken_getRawTextChars(tok), ltoken_getCol(tok), ltoken_getLine(tok)});
    }
    return seen;
  }

  std::vector<tokenSeen> fyxScan(const std::string &text) {
    FYXScanReset(source("t.fyx", text));
    // Line ends are reported here, so each expected list of this scanner closes with an E O L
    // token.
    FYXReportEolTokens(true);
    std::vector<tokenSeen> seen;
    for (;;) {
      ltoken tok = FYXScanNextToken();
      // The code is kept apart because the token is freed before the loop tests for the end.
      int code = ltoken_getCode(tok);
      // The line is stored as 0: only code, text and column are compared for trait tokens.
      if (code != LEOFTOKEN) seen.push_back({code, ltoken_getRawTextChars(tok), ltoken_getCol(tok), 0});
      ltoken_free(tok);
      if (code == LEOFTOKEN) break;
    }
    return seen;
  }

  /* Reads text as the interface init file; what it reports (message
  ** stream, blanks folded). */
  std::string kviInit(const std::string &text) {
    // Output still in the stdio buffer is written out first; otherwise text from before the
    // capture would turn up in the report. The second flush does the same for the report itself.
    fflush(stdout);
    testing::internal::CaptureStdout();
    KVIScanReset(source("t.kvr", text));
    kviinit_init();
    kviinit_reset();
    KVIProcessInitFile();
    kviinit_cleanup();
    KVIReportEolTokens(false);
    fflush(stdout);
    return flat(testing::internal::GetCapturedStdout());
  }

  /* Reads text as the trait init file; its standard error and output. */
  std::string fyxInit(const std::string &text, std::string *out = NULL) {
    // Standard output is captured around the capture of standard error, since one message is split
    // over both streams. The error text is returned; the output is passed on only when the caller
    // gives a place for it.
    fflush(stdout);
    testing::internal::CaptureStdout();
    std::string err = garvek_test::rawStderr([&] {
      FYXScanReset(source("t.fyn", text));
      fyxinit_init();
      FYXProcessInitFile();
    });
    fflush(stdout);
    std::string o = testing::internal::GetCapturedStdout();
    if (out != NULL) *out = flat(o);
    return flat(err);
  }

  bool savedShowColumn = false;
  std::vector<tsource> sources;
};

TEST_F(SpecScanTest, KviLinesToTokens) {
  struct {
    const char *line;
    std::vector<tokenSeen> want;
  } cases[] = {
    {"x'", {{simpleId, "x", 1, 1}, {simpleOp, "'", 2, 1}}},
    {"('a')", {{LLT_LPAR, "(", 1, 1}, {LLT_CCHAR, "'a'", 2, 1}, {LLT_RPAR, ")", 5, 1}}},
    {"a ... b", {{simpleId, "a", 1, 1}, {LLT_TELIPSIS, "...", 3, 1}, {simpleId, "b", 7, 1}}},
    {"/\\ \\forall \\(ab", {{simpleOp, "/\\", 1, 1}, {quantifierSym, "\\forall", 4, 1}, {openSym, "\\(ab", 12, 1}}},
    {"\tx\fy", {{simpleId, "x", 2, 1}, {simpleId, "y", 3, 1}}},
    {"x\vy", {{simpleId, "x", 1, 1}, {simpleOp, "\v", 2, 1}, {simpleId, "y", 2, 1}}},
    {"0x1F 1.5e-3f 07lul .5",
     {{LLT_CINTEGER, "0x1F", 1, 1}, {LLT_CFLOAT, "1.5e-3f", 6, 1}, {LLT_CINTEGER, "07lul", 14, 1},
      {LLT_CFLOAT, ".5", 20, 1}}},
    {"\"a\\n\\x41\\101\" \\L\"w\"", {{LLT_KVSTRING, "\"a\\n\\x41\\101\"", 1, 1}, {LLT_KVSTRING, "\\L\"w\"", 15, 1}}},
    {"/*@alt int*/ x", {{LLT_VERTICALBAR, "|", 1, 1}, {LLT_INT, "int", 8, 1}, {simpleId, "x", 14, 1}}},
    {"a /* b */ c", {{simpleId, "a", 1, 1}, {simpleId, "c", 11, 1}}},
    {"/* a\n b */ y", {{simpleId, "y", 7, 2}}},
    {"printflike 'c' ;", {{LLT_PRINTFLIKE, "printflike", 1, 1}, {simpleOp, "'", 12, 1}, {simpleId, "c", 13, 1},
                          {simpleOp, "'", 14, 1}, {LLT_SEMI, ";", 16, 1}}},
    {"float bool Bool", {{simpleId, "float", 1, 1}, {LLT_TYPEDEF_NAME, "bool", 7, 1}, {simpleId, "Bool", 12, 1}}},
    {"null __unknown", {{LLT_LNULL, "null", 1, 1}, {LLT_UNKNOWN, "__unknown", 6, 1}}},
  };
  for (const auto &c : cases) {
    KVIScanLineReset();
    EXPECT_EQ(kviScan(c.line), c.want) << c.line;
  }
  // The line end is placed just after the last character, at column 2.
  std::vector<tokenSeen> eol = {{simpleId, "x", 1, 1}, {LLT_EOL, "E O L", 2, 1}};
  EXPECT_EQ(kviScan("x\n", true), eol);
}

TEST_F(SpecScanTest, KviCommentsEndWithTheirFile) {
  std::string out = garvek_test::flat([&] {
    fflush(stdout);
    testing::internal::CaptureStdout();
    EXPECT_EQ(kviScan("x /* open\n still\n"), (std::vector<tokenSeen>{{simpleId, "x", 1, 1}}));
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }());
  EXPECT_EQ(out, "t.kvi:1,3: Unterminated comment");
  /* The next file starts outside the comment. */
  EXPECT_EQ(kviScan("y"), (std::vector<tokenSeen>{{simpleId, "y", 1, 1}}));
}

TEST_F(SpecScanTest, KviLinesAreCountedAsSpecLines) {
  // The count lives in the shared context, so it is cleared before the scan and again afterwards
  // for the tests that follow.
  context_resetSpecLines();
  (void)kviScan("int x;\r\nint y;\n\nint z;");
  // The blank line counts, and so does the last one although no newline ends it.
  EXPECT_EQ(context_getSpecLinesProcessed(), 4);
  context_resetSpecLines();
}

TEST_F(SpecScanTest, KviLongLinesKeepEveryToken) {
  std::string many;
  for (int i = 0; i < 5000; i++) many += "x ";
  std::vector<tokenSeen> seen = kviScan(many);
  ASSERT_EQ(seen.size(), 5000u);
  // Each x takes two columns with its blank, so the last of 5000 starts at 2 * 4999 + 1 = 9999.
  EXPECT_EQ(seen.back().col, 9999u);
  std::string name(100000, 'a');
  seen = kviScan(name + " b");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text.size(), 100000u);
  // The name fills columns 1 to 100000 and the blank takes the next, which leaves 100002 for b.
  EXPECT_EQ(seen[1].col, 100002u);
}

TEST_F(SpecScanTest, KviScanErrorsAreFatalAtTheirColumn) {
  // The column is that of the character that could not be accepted, or the one past the end when
  // the text stops short: the string opened at column 9 with abc after it is reported at 13. The
  // messages are regular expressions, so the backslash before x is escaped once for C++ and once
  // more for the expression.
  struct {
    const char *line;
    const char *message;
  } cases[] = {
    {"int x = \"abc", "t.kvi:1,13: unterminated C string"},
    {"0x", "t.kvi:1,3: hex digit must follow 'x' or 'X'"},
    {"1e+", "t.kvi:1,4: digit must follow exponent"},
    {"'\\q'", "t.kvi:1,3: invalid escape sequence in a C string or character"},
    {"\"\\x\"", "t.kvi:1,4: at least one hex digit must follow '\\\\x'"},
    {"\"\x90\"", "t.kvi:1,2: invalid character in C string"},
    {"'ab", "t.kvi:1,4: unterminated C character constant"},
    {"x \xc8", "t.kvi:1,3: invalid C number"},
  };
  for (const auto &c : cases) {
    EXPECT_EXIT(kviScan(c.line), testing::ExitedWithCode(8), c.message) << c.line;
  }
  // The class has to be set before the scan starts in the child. With class 3 the $ is refused
  // where it stands, at column 3.
  KVIScanSetCharClass('$', 3);
  EXPECT_EXIT(kviScan("a $"), testing::ExitedWithCode(8), "t.kvi:1,3: unexpected character in input");
}

// nextCanBeChar decides from the code of the last token whether a quote may open a character
// constant. After an operator, a comma or an opening parenthesis it may; after an identifier or a
// closing parenthesis the quote is an operator. This is the choice behind the first two cases of
// KviLinesToTokens.
TEST_F(SpecScanTest, NextCanBeCharByLastCode) {
  for (kviTokenCode code : {simpleOp, LLT_LPAR, LLT_COMMA, eqOp, LLT_REQUIRES, LLT_THEN}) EXPECT_TRUE(nextCanBeChar(code));
  for (kviTokenCode code : {simpleId, LLT_RPAR, LLT_RESULT, LLT_SEMI, LLT_PRINTFLIKE, LLT_SCANFLIKE, LLT_MESSAGELIKE}) {
    EXPECT_FALSE(nextCanBeChar(code)) << code;
  }
  /* Words a user may write an apostrophe after by mistake: no literal. */
  for (kviTokenCode code : {LLT_TYPEDEF, LLT_ITER, LLT_YIELD, LLT_TELIPSIS, LLT_INTERNAL, LLT_FILESYS}) {
    EXPECT_FALSE(nextCanBeChar(code)) << code;
  }
  // A code that the function has no case for ends the program rather than getting a default
  // answer.
  EXPECT_EXIT(nextCanBeChar(391), testing::ExitedWithCode(8), "Unexpected default case reached!");
}

TEST_F(SpecScanTest, GrammarTokensTurnTypeNames) {
  KVIScanReset(source("t.kvi", "T\nT T U\n"));
  KVISetTypeNameDeclaration(true);
  EXPECT_EQ(KVIScanGrammarToken(), LLT_TYPEDEF_NAME);
  ltoken_free(KVIScanCurrentToken());
  KVISetTypeNameDeclaration(false);
  // The casts give the list one element type; the enumerators and LEOFTOKEN would not agree on one
  // by themselves.
  for (int want : {(int)LLT_TYPEDEF_NAME, (int)LLT_TYPEDEF_NAME, (int)simpleId, LEOFTOKEN}) {
    EXPECT_EQ(KVIScanGrammarToken(), want);
    ltoken_free(KVIScanCurrentToken());
  }
  // The loop has just freed the current token, so the scanner must drop its pointer to it before
  // going on.
  KVIScanForgetCurrentToken();

  /* A type of the spec symbol table is a type name too. */
  g_symtab = symtable_new();
  // The record and its token are not freed here; they go with the table that symtable_enterType
  // puts them in.
  typeInfo ti = dnew(struct s_typeInfo);
  ti->id = ltoken_create(LLT_TYPEDEF_NAME, lsymbol_fromChars("V"));
  symtable_enterType(g_symtab, ti);
  KVIScanReset(source("t.kvi", "V"));
  EXPECT_EQ(KVIScanGrammarToken(), LLT_TYPEDEF_NAME);
  ltoken_free(KVIScanCurrentToken());
  KVIScanForgetCurrentToken();
  symtable_free(g_symtab);
  // The global is cleared after the table is freed, since later scans look up type names through
  // it.
  g_symtab = NULL;
}

TEST_F(SpecScanTest, SpecifierSetsToSortNames) {
  // A set of specifier bits has two names: the sort it is checked as and the type it is written
  // as. Integer sets share the sort int, so TS_UNSIGNED | TS_SHORT is int but unsigned_short_int,
  // and float has the sort double. No bits at all mean int. Combinations that C does not allow,
  // such as long with short, give _error for both names.
  struct {
    unsigned int bits;
    const char *sortName;
    const char *specName;
  } rows[] = {
    {TS_VOID, "void", "void"}, {TS_UNKNOWN, "_error", "error"}, {TS_CHAR, "char", "char"},
    {TS_SIGNED | TS_CHAR, "char", "signed_char"}, {TS_UNSIGNED | TS_CHAR, "char", "char"},
    {TS_SHORT, "int", "short_int"}, {TS_SHORT | TS_SIGNED, "int", "short_int"},
    {TS_SHORT | TS_INT, "int", "short_int"}, {TS_SHORT | TS_SIGNED | TS_INT, "int", "short_int"},
    {TS_UNSIGNED | TS_SHORT, "int", "unsigned_short_int"},
    {TS_UNSIGNED | TS_SHORT | TS_INT, "int", "unsigned_short_int"},
    {TS_INT, "int", "int"}, {TS_SIGNED, "int", "int"}, {TS_SIGNED | TS_INT, "int", "int"}, {0, "int", "int"},
    {TS_UNSIGNED, "int", "unsigned_int"}, {TS_UNSIGNED | TS_INT, "int", "unsigned_int"},
    {TS_LONG, "int", "long_int"}, {TS_LONG | TS_SIGNED, "int", "long_int"}, {TS_LONG | TS_INT, "int", "long_int"},
    {TS_LONG | TS_SIGNED | TS_INT, "int", "long_int"},
    {TS_UNSIGNED | TS_LONG, "int", "unsigned_long_int"},
    {TS_UNSIGNED | TS_LONG | TS_INT, "int", "unsigned_long_int"},
    {TS_FLOAT, "double", "float"}, {TS_DOUBLE, "double", "double"},
    {TS_LONG | TS_DOUBLE, "double", "long_double"},
    {1024, "error", "error"}, {2048, "error", "error"}, {4096, "error", "error"}, {8192, "error", "error"},
    {TS_LONG | TS_SHORT, "_error", "_error"}, {TS_FLOAT | TS_INT, "_error", "_error"},
  };
  for (const auto &r : rows) {
    EXPECT_STREQ(lsymbol_toChars(kviTypeSort_sortName(r.bits)), r.sortName) << r.bits;
    EXPECT_STREQ(lsymbol_toChars(kviTypeSort_specifierName(r.bits)), r.specName) << r.bits;
  }
}

TEST_F(SpecScanTest, FyxLinesToTokens) {
  // This scanner gives the column of a token's last character, unlike the interface scanner. In f
  // : ->  S the arrow fills 5 and 6 and is given as 6. A tab moves on to the next multiple of 8:
  // after abc the x lands at 9, after abcdefgh at 17. Text after \comment gives no tokens but
  // still counts, so the line end there is at 14.
  struct {
    const char *line;
    std::vector<tokenSeen> want;
  } cases[] = {
    {"f : ->  S", {{FXT_SIMPLEID, "f", 1, 0}, {FXT_COLON, ":", 3, 0}, {FXT_SIMPLEOP, "->", 6, 0},
                   {FXT_SIMPLEID, "S", 9, 0}, {FXT_EOL, "E O L", 9, 0}}},
    {"/\\ /=", {{FXT_SIMPLEOP, "/\\", 2, 0}, {FXT_SIMPLEOP, "/=", 5, 0}, {FXT_EOL, "E O L", 5, 0}}},
    {"\\field_arrow \\composeSort \\foo",
     {{FXT_FIELDMAPSYM, "\\field_arrow", 12, 0}, {FXT_COMPOSESYM, "\\composeSort", 25, 0},
      {FXT_SIMPLEOP, "\\foo", 30, 0}, {FXT_EOL, "E O L", 30, 0}}},
    {"abc\tx", {{FXT_SIMPLEID, "abc", 3, 0}, {FXT_SIMPLEID, "x", 9, 0}, {FXT_EOL, "E O L", 9, 0}}},
    {"abcdefgh\tx", {{FXT_SIMPLEID, "abcdefgh", 8, 0}, {FXT_SIMPLEID, "x", 17, 0}, {FXT_EOL, "E O L", 17, 0}}},
    {"a \\comment b c", {{FXT_SIMPLEID, "a", 1, 0}, {FXT_EOL, "E O L", 14, 0}}},
  };
  for (const auto &c : cases) EXPECT_EQ(fyxScan(c.line), c.want) << c.line;
  std::string many;
  for (int i = 0; i < 2000; i++) many += "x ";
  // One token for each x and one for the line end.
  EXPECT_EQ(fyxScan(many).size(), 2001u);
}

TEST_F(SpecScanTest, TokenTableGrowsAndKeepsItsTokens) {
  specTokenTable<kviTableTraits> t;
  // Asking an empty table about a synonym is allowed; it answers false and does not allocate
  // slots.
  EXPECT_FALSE(t.isSyn(5));
  EXPECT_EQ(t.synSlots(), 0u);
  ltoken lpar = t.insert(LLT_LPAR, lsymbol_fromChars("("), 0, true);
  // A text that is already in the table gives back the token entered first, with its code
  // unchanged; the new code simpleOp is dropped.
  EXPECT_EQ(t.insert(simpleOp, lsymbol_fromChars("("), 0, false), lpar);
  EXPECT_EQ(ltoken_getCode(lpar), LLT_LPAR);
  EXPECT_EQ(t.tokenSlots(), 1024u);
  (void)t.insert(simpleId, 5000, 0, false);
  // The symbol's number is the index, and the size doubles until it fits: 1024, 2048, 4096, 8192
  // for index 5000.
  EXPECT_EQ(t.tokenSlots(), 8192u);

  (void)t.insert(simpleId, 7, 0, false);
  // Symbol 9 becomes another spelling of token 7. The link is kept in the synonym table only, so 9
  // has no token of its own, while token 7 is marked as having a synonym.
  t.addSyn(9, 7);
  EXPECT_TRUE(t.isSyn(9));
  EXPECT_EQ(t.getSyn(9), t.get(7));
  EXPECT_TRUE(ltoken_hasSyn(t.get(7)));
  EXPECT_EQ(t.get(9), nullptr);
  // A symbol that is already a synonym cannot be given a second meaning; the call reports it and
  // the first link stays.
  std::string err = garvek_test::compactStderr([&] { t.addSyn(9, 5000); });
  EXPECT_NE(err.find("KVIAddSyn:invalidargument"), std::string::npos) << err;
  EXPECT_EQ(t.getSyn(9), t.get(7));
  t.synCleanup();
  t.cleanup();

  specTokenTable<fyxTableTraits> f;
  f.synInit();
  EXPECT_EQ(f.synSlots(), 256u);
  (void)f.insert(FXT_SIMPLEID, 2, 0, false);
  // Index 300 does not fit in 256 slots, so adding it has to enlarge the table.
  f.addSyn(300, 2);
  EXPECT_GE(f.synSlots(), 512u);
  // A table is not made smaller; a goal below the present size is reported instead.
  err = garvek_test::compactStderr([&] { f.growSyn(10); });
  EXPECT_NE(err.find("SynTable_grow:goalsizeissmallerthanoldSize"), std::string::npos) << err;
  f.synCleanup();
  f.cleanup();
}

TEST_F(SpecScanTest, KviInitFileMessages) {
  const char *tail = " in the KVI init file. Ignoring line.";
  // In a synonym line the known word comes first and the new one second, so synonym \and \or fails
  // because \or already exists. Only the faulty line is dropped: after synonym x without its
  // second word, logicalOp y in the next line is accepted in silence.
  struct {
    const char *text;
    std::string report;
  } cases[] = {
    {"\n\n", ""},
    {"logicalOp \\and\n", std::string("t.kvr:1,11: \\and already defined, cannot redefine") + tail},
    {"opChar $\nidChar @ $\n", std::string("t.kvr:2,10: $ Character is already defined, cannot redefine") + tail},
    {"synonym x\nlogicalOp y\n", std::string("t.kvr:1,10: E O L unexpected end-of-line or end-of-file") + tail},
    {"frobnicate x\n", std::string("t.kvr:1,1: frobnicate expected character, token, or synonym classification") + tail},
    {"endCommentChar ab\n", std::string("t.kvr:1,16: ab expected only one character") + tail},
    {"endCommentChar $\nendCommentChar $\n",
     std::string("t.kvr:2,16: $ already defined as a endCommentChar, cannot redefine") + tail},
    {"idChar\n", std::string("t.kvr:1,7: E O L Character is already defined, cannot redefine") + tail},
    {"extensionChar\n", std::string("t.kvr:1,14: E O L expected only one character") + tail},
    {"logicalOp\n", std::string("t.kvr:1,10: E O L unexpected end-of-line or end-of-file") + tail},
    {"synonym \\and foo\nsynonym \\or foo\n",
     std::string("t.kvr:2,13: foo already is a synonym, cannot redefine") + tail},
    {"synonym \\and foo\nsynonym bar \\and\n",
     std::string("t.kvr:2,13: \\and newtok already has a synonym, cannot chain synonyms") + tail},
    {"synonym \\and \\or\n", std::string("t.kvr:1,14: \\or newtok already defined, cannot redefine") + tail},
    {"synonym \\and foo\nlogicalOp foo\n",
     std::string("t.kvr:2,11: foo already defined as a synonym, cannot redefine") + tail},
    {"simpleId x y\nlogicalOp y\n", std::string("t.kvr:2,11: y already defined, cannot redefine") + tail},
    {"extensionChar # $\n", std::string("t.kvr:1,17: $ Unexpected tokens on line") + tail},
    {"extensionChar ab\n", std::string("t.kvr:1,15: ab expected only one character") + tail},
  };
  for (const auto &c : cases) {
    restart();
    EXPECT_EQ(kviInit(c.text), c.report) << c.text;
  }
  restart();
  EXPECT_EQ(kviInit("opChar $\nidChar @ $\n"), std::string("t.kvr:2,10: $ Character is already defined, cannot redefine") + tail);
  // The characters of a line are classified one by one, so @ has its class before $ is refused,
  // and $ keeps the class that opChar gave it.
  EXPECT_EQ(KVIScanCharClass('@'), 1);
  EXPECT_EQ(KVIScanCharClass('$'), 2);
}

TEST_F(SpecScanTest, KviInitFileClassifies) {
  EXPECT_EQ(kviInit("synonym \\and /\\\nlogicalOp &\nendCommentChar ;\ncommentSym %\n"), "");
  std::vector<tokenSeen> seen = kviScan("a /\\ b & c % ignored ; d");
  std::vector<tokenSeen> want = {{simpleId, "a", 1, 1}, {logicalOp, "/\\", 3, 1}, {simpleId, "b", 6, 1},
                                 {logicalOp, "&", 8, 1}, {simpleId, "c", 10, 1}, {simpleId, "d", 24, 1}};
  EXPECT_EQ(seen, want);
  // The scan reports the text as written, but the synonym leads to the original token, whose text
  // is \and.
  ltoken andTok = KVIGetSyn(lsymbol_fromChars("/\\"));
  EXPECT_STREQ(ltoken_getTextChars(andTok), "\\and");
  /* Bool stands for bool. */
  EXPECT_EQ(kviScan("Bool"), (std::vector<tokenSeen>{{LLT_TYPEDEF_NAME, "Bool", 1, 1}}));

  restart();
  EXPECT_EQ(kviInit("extensionChar #\n"), "");
  // Moving the extension character changes the classes of both characters and the texts of the
  // built-in words that begin with it.
  EXPECT_EQ(KVIScanCharClass('#'), 5);
  EXPECT_EQ(KVIScanCharClass('\\'), 6);
  EXPECT_STREQ(ltoken_getTextChars(KVIWellKnownToken(WK_AND)), "#and");
  EXPECT_STREQ(ltoken_getTextChars(KVIWellKnownToken(WK_FORALL)), "#forall");
  seen = kviScan("#and #forall");
  want = {{logicalOp, "#and", 1, 1}, {quantifierSym, "#forall", 6, 1}};
  EXPECT_EQ(seen, want);
  // The lookup by the new text finds the very same token, so the token was moved and not copied.
  EXPECT_EQ(KVIGetToken(lsymbol_fromChars("#and")), KVIWellKnownToken(WK_AND));
}

TEST_F(SpecScanTest, KviInitSynonymsAfterTheExtensionMoves) {
  /* An earlier synonym still reaches the token whose text moved, and the
  ** token is freed once at the end. */
  EXPECT_EQ(kviInit("synonym \\and &&\nextensionChar #\n"), "t.kvr:1,15: & Unexpected tokens on line in the KVI init file. Ignoring line.");
  // The scanner reads && as two tokens, and the second, at column 15, is left over, which spoils
  // the synonym line. The sequence is therefore repeated with /\, which is a single token.
  restart();
  EXPECT_EQ(kviInit("synonym \\and /\\\nextensionChar #\n"), "");
  std::vector<tokenSeen> seen = kviScan("/\\");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, logicalOp);
  EXPECT_STREQ(ltoken_getTextChars(KVIGetSyn(lsymbol_fromChars("/\\"))), "#and");
}

TEST_F(SpecScanTest, FyxInitFileMessages) {
  // These messages carry no file position on standard error. For one case the stdout part is
  // checked separately below.
  struct {
    const char *text;
    std::string err;
  } cases[] = {
    {"\n", ""},
    {"idChar $\nidChar $\n", "$ character is already defined, cannot redefine in the FYX init file:"},
    {"synonym \\and foo\nsynonym \\or foo\n", "foo newtok already is a synonym, cannot redefine in the FYX init file:"},
    {"frobnicate x\n", "frobnicate expected character, token, or synonym classification in the FYX init file:"},
    {"synonym x\nlogicalOp \\or\n",
     "E O L unexpected end-of-line or end-of-file in the FYX init file: \\or already defined, cannot redefine in the FYX init file:"},
    {"openSym [\ncloseSym ]\n", ""},
    {"opChar $\nidChar @ $\n", "$ character is already defined, cannot redefine in the FYX init file:"},
    {"endCommentChar ab\n", "ab expected only one character in the FYX init file:"},
    {"endCommentChar $\nendCommentChar $\n", "$ already defined as a endCommentChar, cannot redefine in the FYX init file:"},
    {"idChar\n", "E O L character is already defined, cannot redefine in the FYX init file:"},
    {"extensionChar\n", "E O L expected only one character in the FYX init file:"},
    {"logicalOp\n", "E O L unexpected end-of-line or end-of-file in the FYX init file:"},
    {"synonym \\and foo\nsynonym bar \\and\n", "\\and newtok already has a synonym, cannot chain synonyms in the FYX init file:"},
    {"synonym \\and foo\nlogicalOp foo\n", "foo already defined as a synonym, cannot redefine in the FYX init file:"},
    {"extensionChar # $\n", "$ Unexpected tokens on line in the FYX init file:"},
  };
  for (const auto &c : cases) {
    restart();
    EXPECT_EQ(fyxInit(c.text), c.err) << c.text;
  }
  restart();
  std::string out;
  EXPECT_EQ(fyxInit("logicalOp \\and\n", &out), "\\and already defined, cannot redefine in the FYX init file:");
  // Only the start of the text is compared, by asking rfind for a match at 0. Column 14 is the
  // last character of \and in logicalOp \and.
  EXPECT_EQ(out.rfind("1:14: Token Code (259): LOGICALOP: , Token String (", 0), 0u) << out;

  restart();
  EXPECT_EQ(fyxInit("extensionChar #\n"), "");
  EXPECT_STREQ(ltoken_getTextChars(FYXWellKnownToken(WK_ARROW)), "#arrow");
  std::vector<tokenSeen> seen = fyxScan("#arrow \\arrow");
  // The four tokens are #arrow, the lone backslash, arrow and the line end.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].code, FXT_MAPSYM);
  EXPECT_EQ(seen[1].code, FXT_SIMPLEOP); /* the backslash is a single character again */
}

TEST_F(SpecScanTest, ShiftStackBounds) {
  // The stack holds 200 tokens. One more is reported and not stored, so exactly 200 pops empty it
  // and the next pop ends the program.
  for (int i = 0; i < 200; i++) FYXGenShift(ltoken_create(simpleId, 1));
  std::string err = garvek_test::compactStderr([&] { FYXGenShift(ltoken_create(simpleId, 1)); });
  EXPECT_NE(err.find("FYXGenShift:needsMoreMem()"), std::string::npos) << err;
  for (int i = 0; i < 200; i++) ltoken_free(FYXGenTopPopShiftStack());
  EXPECT_EXIT(FYXGenTopPopShiftStack(), testing::ExitedWithCode(8), "FYXGenTopPopShiftStack: Empty stack");
}

} // namespace
