/*
** The C scanner on preprocessed text: the tokens that stylized comments
** give, and what the other comments do to the flags, the suppression state
** and the accessible types.
*/
#include <gtest/gtest.h>

#include "basic.h"
#include "cgrammar.h"
#include "cgrammar_tokens.h"
#include "clabstract.h"
#include "context.h"
#include "cscanner.h"
#include "cstring.h"
#include "exprNode.h"
#include "fileloc.h"
#include "flags.h"
#include "uentry.h"
#include "usymtab.h"
#include "test_support.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace garvek_test;

namespace {

struct scannedToken {
  int code;
  int column; /* of the token's location; 0 when the token has none */
};

class cscannerTest : public LocatedTest {
 protected:
  cscannerTest() : LocatedTest("scan.c") {}

  /* Scans text (preprocessed C) from line 1, column 1 of scan.c to its end;
  ** answers the token codes and the columns of the tokens that carry a
  ** location. */
  std::vector<scannedToken> scanTokens(const std::string &text) {
    std::string name = dir.file("in" + std::to_string(inputs++) + ".i", text);
    FILE *f = fopen(name.c_str(), "r");
    EXPECT_NE(f, nullptr);
    std::vector<scannedToken> toks;
    if (f == nullptr) return toks;
    g_currentloc = at(1);
    yyin = f;
    yyrestart(f);
    scanner_reset();
    for (int t; (t = yylex()) != 0;) {
      int column = 0;
      switch (t) {
      case NEW_IDENTIFIER:
      case TYPE_NAME_OR_ID:
        cstring_free(yylval.cname);
        break;
      case CCONSTANT:
        exprNode_free(yylval.expr);
        break;
      case IDENTIFIER:
      case ITER_NAME:
      case ITER_ENDNAME:
      case TYPE_NAME:
      case CGCHAR: case CINT: case CDOUBLE: case CVOID: case CGFLOAT:
        break;
      default:
        column = fileloc_column(lltok_getLoc(yylval.tok));
        break;
      }
      toks.push_back({t, column});
    }
    fclose(f);
    yyin = NULL;
    scanner_reset();
    return toks;
  }

  std::vector<int> scan(const std::string &text) {
    std::vector<int> codes;
    for (const scannedToken &t : scanTokens(text)) codes.push_back(t.code);
    return codes;
  }

  ScratchDir dir{"scan"};
  int inputs = 0;
};

/* The token streams of stylized comments, each with the text after it. */
TEST_F(cscannerTest, StylizedCommentsGiveTheirTokens) {
  struct row {
    const char *text;
    std::vector<int> tokens;
  } rows[] = {
      /* A null-annotated pointer declaration. */
      {" %{null %} int *p;", {QNULL, CINT, TMULT, NEW_IDENTIFIER, TSEMI}},
      /* Only the first word of an annotation comment counts. */
      {" %{only %}", {QONLY}},
      {" %{null only %} x", {QNULL, NEW_IDENTIFIER}},
      {" %{NotNull %}", {QNOTNULL}},
      /* A clause word: the blank after it goes with it, the rest is tokens. */
      {" %{modifies *x%}", {QMODIFIES, TMULT, NEW_IDENTIFIER, QENDMACRO}},
      {" %{globals undef g, killed h%}", {QGLOBALS, QUNDEF, NEW_IDENTIFIER, TCOMMA, QKILLED, NEW_IDENTIFIER, QENDMACRO}},
      /* A clause word right before the closing marker still ends. */
      {" %{modifies%} int", {QMODIFIES, QENDMACRO, CINT}},
      /* Words of open clauses only, and the words outside any comment. */
      {" %{yield %} int", {CINT}},
      {"out only yield", {NEW_IDENTIFIER, NEW_IDENTIFIER, NEW_IDENTIFIER}},
      /* An empty comment outside a declarator's clause part reads nothing
      ** past its own end. */
      {" %{%} int x;", {CINT, NEW_IDENTIFIER, TSEMI}},
      /* Comments that act and give no token. */
      {" %{foo %} ;", {TSEMI}},
      {" %{-unrecog%} ;", {TSEMI}},
      {" %{printflike %} int", {CINT}},
      /* GNU words skip their group; a "__asm" line may end its block. */
      {"int y __attribute__((unused));", {CINT, NEW_IDENTIFIER, TSEMI}},
      {"__asm mov eax, 1 } ;", {TRBRACE, TSEMI}},
      {"int _asm(", {CINT}},
  };
  for (const row &r : rows) {
    std::vector<int> got;
    std::string err = captureErr([&] { got = scan(r.text); });
    EXPECT_EQ(got, r.tokens) << r.text;
    EXPECT_EQ(err, "") << r.text;
  }
}

TEST_F(cscannerTest, EmptyCommentInTheClausePartGivesNoModifications) {
  globMods_begin();
  EXPECT_EQ(scan(" %{%};"), (std::vector<int>{QNOMODS, TSEMI}));
  globMods_end();
}

TEST_F(cscannerTest, FunctionCodeWaitsForTheNextFunction) {
  (void)scan(" %{printflike %}");
  EXPECT_TRUE(decl_hasSpecialCode());
}

/* An unrecognized comment stands at its opening column; the tokens after
** it keep their own columns. */
TEST_F(cscannerTest, UnrecognizedCommentLeavesTheColumnsAlone) {
  std::vector<scannedToken> toks;
  std::string out = captureOut([&] { toks = scanTokens(" %{bar %} ; x ;"); });
  EXPECT_NE(out.find("scan.c:1:1: Stylized comment unrecognized: bar"), std::string::npos) << out;
  ASSERT_EQ(toks.size(), 3u);
  EXPECT_EQ(toks[0].column, 11);
  EXPECT_EQ(toks[2].column, 15);
}

/* Settings in comments hold until the file ends. */
TEST_F(cscannerTest, FlagSettingsTakeEffectAtOnce) {
  FlagSetting boolint(FLG_BOOLINT, false);
  FlagSetting nullderef(FLG_NULLDEREF, true);
  (void)scan(" %{+boolint -nullderef %}");
  EXPECT_TRUE(context_getFlag(FLG_BOOLINT));
  EXPECT_FALSE(context_getFlag(FLG_NULLDEREF));
  (void)scan(" %{=nullderef %}");
  EXPECT_TRUE(context_getFlag(FLG_NULLDEREF));
  context_restoreFlagSettings();
  EXPECT_FALSE(context_getFlag(FLG_BOOLINT));
}

TEST_F(cscannerTest, NocommentsLeavesSettingsAndRegionsAlone) {
  FlagSetting nocomments(FLG_NOCOMMENTS, true);
  FlagSetting boolint(FLG_BOOLINT, false);
  (void)scan(" %{+boolint %} %{ignore %}");
  EXPECT_FALSE(context_getFlag(FLG_BOOLINT));
  EXPECT_FALSE(context_inSuppressRegion());
}

TEST_F(cscannerTest, IgnoreAndEndOpenAndCloseTheRegion) {
  (void)scan(" %{ignore %}");
  EXPECT_TRUE(context_inSuppressRegion());
  (void)scan(" %{end %}");
  EXPECT_FALSE(context_inSuppressRegion());
}

/* Names after a comma or a blank go on with the list; a tab ends it. */
TEST_F(cscannerTest, AccessListsNameTypes) {
  const char *names[] = {"acca", "accb", "accc", "accd"};
  std::vector<usymId> ids;
  for (const char *n : names) {
    (void)usymtab_supTypeEntry(uentry_makeDatatype(n, ctype_int, NO, NO, NULL));
    ids.push_back(usymtab_getTypeId(n));
  }
  (void)scan(" %{access acca, accb accc\taccd%}");
  EXPECT_TRUE(context_hasFileAccess(ids[0]));
  EXPECT_TRUE(context_hasFileAccess(ids[1]));
  EXPECT_TRUE(context_hasFileAccess(ids[2]));
  EXPECT_FALSE(context_hasFileAccess(ids[3]));
  (void)scan(" %{noaccess accb %}");
  EXPECT_FALSE(context_hasFileAccess(ids[1]));
  EXPECT_TRUE(context_hasFileAccess(ids[0]));
}

/* A name no declaration made gets an entry of unknown type that no table
** holds: the scanner keeps the last one until the next is made or it is
** reset (the sanitizer build reports a leak otherwise).  A declared name is
** answered with the table's own entry. */
TEST_F(cscannerTest, UnrecognizedNamesGetEntriesTheScannerReleases) {
  (void)usymtab_supEntryReturn(uentry_makeVariableLoc("scan_known", ctype_int, at(1), false));
  uentry known = scanner_lookupOrUnrecognized("scan_known");
  EXPECT_EQ(known, usymtab_lookupSafe("scan_known"));
  for (const char *name : {"scan_unknown_a", "scan_unknown_b"}) {
    uentry ue = scanner_lookupOrUnrecognized(name);
    ASSERT_NE(ue, nullptr);
    EXPECT_STREQ(uentry_rawName(ue), name);
    EXPECT_TRUE(ctype_isUnknown(uentry_getType(ue)));
    EXPECT_EQ(usymtab_lookupSafe(name), nullptr) << "no table holds it";
  }
  scanner_reset();
  EXPECT_EQ(usymtab_lookupSafe("scan_known"), known);
}

/*
** A run can end while a failed macro definition is being closed (the fuzz
** harness then checks its next input in the same process): the reset
** leaves no definition being closed and no literal open in the readers,
** so the next body's newline ends it and its comments are skipped.
*/
TEST_F(cscannerTest, AResetAfterAnAbandonedDefinitionStartsClean) {
  usymtab_enterFile();
  uentry fn = uentry_makeFunction("scan_abandoned", ctype_makeFunction(ctype_int, nullptr), typeIdSet_emptySet(),
                                  nullptr, nullptr, moveOn(), false);
  context_enterFunctionMacro(usymtab_supGlobalEntryReturn(fn));
  ASSERT_TRUE(context_inMacro());

  auto open = [&](const std::string &text) {
    std::string name = dir.file("in" + std::to_string(inputs++) + ".i", text);
    FILE *f = fopen(name.c_str(), "r");
    EXPECT_NE(f, nullptr);
    yyin = f;
    yyrestart(f);
    return f;
  };
  auto freeValue = [](int t) {
    if (t == NEW_IDENTIFIER || t == TYPE_NAME_OR_ID) cstring_free(yylval.cname);
    else if (t == CCONSTANT) exprNode_free(yylval.expr);
  };

  /* The first run: a string opened in the reader, then the body failed
  ** and two of its closers were handed out. */
  FILE *f = open("\"open\nx\n");
  ASSERT_NE(f, nullptr);
  scanner_reset();
  EXPECT_EQ(macroReader_nextChar(), '"');
  macroReader_abandonDefinition();
  ASSERT_TRUE(macroReader_abandoning());
  std::vector<int> first;
  for (int i = 0; i < 3; i++) {
    int t = yylex();
    freeValue(t);
    first.push_back(t);
  }
  EXPECT_EQ(first, (std::vector<int>{NEW_IDENTIFIER, TENDMACRO, TRPAREN}));
  fclose(f);

  /* The next run. */
  f = open("/* c */z y\n");
  ASSERT_NE(f, nullptr);
  scanner_reset();
  EXPECT_FALSE(macroReader_abandoning());
  EXPECT_EQ(macroReader_nextChar(), 'z') << "the comment is skipped: no string is open";
  std::vector<int> next;
  for (int t; (t = yylex()) != 0;) {
    freeValue(t);
    next.push_back(t);
  }
  EXPECT_EQ(next, (std::vector<int>{NEW_IDENTIFIER, TENDMACRO})) << "the newline ends the body";
  fclose(f);
  yyin = NULL;
  scanner_reset();

  context_exitFunction();
  while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
  if (usymtab_inFileScope()) usymtab_exitFile();
}

}  // namespace
