/*
 * Checks the tokens of the specification reader: how their place and code are printed, and how raw
 * text, marks and copies behave. Texts and raw texts are symbols, so the tests that use them open
 * the symbol table first and close it last. Every token made is freed by its test, copies
 * included.
 */
#include <gtest/gtest.h>
#include <string>
#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"
#include "context.h"
#include "flags.h"

namespace {

// Copies the text before freeing it, so a result can be compared in one expression without a leak.
// A null result becomes "<null>" because std::string cannot be built from a null pointer.
std::string take(cstring s) {
  std::string r = s == nullptr ? "<null>" : s;
  sfree(s);
  return r;
}

TEST(LtokenTest, LocationTextFollowsShowcolumn) {
  lsymbol_initMod();
  ltoken tok = ltoken_createFull(262, lsymbol_fromChars(";"), "spec.kvi", 12, 3);
  // The flag is shared by the whole process, so its value is saved here and put back once both
  // forms are checked.
  bool saved = context_getFlag(FLG_SHOWCOLUMN);
  context_setFlagDirect(FLG_SHOWCOLUMN, 1);
  EXPECT_EQ(take(ltoken_unparseLoc(tok)), "spec.kvi:12,3");
  context_setFlagDirect(FLG_SHOWCOLUMN, 0);
  EXPECT_EQ(take(ltoken_unparseLoc(tok)), "spec.kvi:12");
  context_setFlagDirect(FLG_SHOWCOLUMN, saved ? 1 : 0);
  EXPECT_EQ(take(ltoken_unparseLoc(nullptr)), "*** Not Token ***");
  ltoken none = ltoken_new();
  EXPECT_EQ(take(ltoken_unparseLoc(none)), "*** Not Token ***");
  ltoken_free(none);
  ltoken_free(tok);
  lsymbol_destroyMod();
}

TEST(LtokenTest, CodeNames) {
  struct { int code; const char *name; } cases[] = {
    {0, "EOFTOKEN"}, {258, "SIMPLEOP"}, {273, "WHITESPACE,"}, {283, "\\pre"},
    {304, "checksTOKEN"}, {341, "checkmodTOKEN"}, {364, "taggedunionTOKEN"}, {357, "temprefTOKEN"},
    {259, "*** invalid token code ***"},
    {387, "volatileTOKEN"}, {388, "*** invalid token code ***"},
    {-5, "*** invalid token code ***"}, {9998, "*** NOTTOKEN ***"},
  };
  // 259 lies between named codes, 388 just past volatileTOKEN and -5 below zero; all three are
  // invalid. 9998 has its own text, the same one a null token gives.
  for (auto &c : cases) {
    ltoken tok = ltoken_create(c.code, 0);
    EXPECT_EQ(take(ltoken_unparseCodeName(tok)), c.name) << c.code;
    ltoken_free(tok);
  }
  EXPECT_EQ(take(ltoken_unparseCodeName(nullptr)), "*** NOTTOKEN ***");
}

TEST(LtokenTest, RawTextAndCopies) {
  lsymbol_initMod();
  lsymbol text = lsymbol_fromChars("bool");
  ltoken tok = ltoken_create(275, text);
  // With no raw text set the plain text is given. Once one is set it wins here, while
  // ltoken_getTextChars still gives "bool".
  EXPECT_EQ(ltoken_getRawText(tok), text);
  lsymbol raw = lsymbol_fromChars("Bool");
  ltoken_setRawText(tok, raw);
  ltoken_setDefined(tok, true);
  ltoken_setHasSyn(tok, true);
  EXPECT_EQ(ltoken_getRawText(tok), raw);
  EXPECT_STREQ(ltoken_getTextChars(tok), "bool");
  ltoken copy = ltoken_copy(tok);
  ASSERT_NE(copy, tok);
  EXPECT_EQ(ltoken_getRawText(copy), raw);
  EXPECT_TRUE(ltoken_isDefined(copy));
  EXPECT_TRUE(ltoken_hasSyn(copy));
  EXPECT_EQ(ltoken_getCode(copy), 275);
  EXPECT_EQ(ltoken_copy(nullptr), nullptr);
  EXPECT_EQ(ltoken_getRawText(nullptr), 0u);
  EXPECT_EQ(ltoken_getTextChars(nullptr), nullptr);
  ltoken typ = ltoken_createType(366, 1, text);
  EXPECT_EQ(ltoken_getIdType(typ), 1);
  ltoken fresh = ltoken_new();
  EXPECT_EQ(ltoken_getCode(fresh), NOTTOKEN);
  EXPECT_EQ(ltoken_getText(fresh), 0u);
  ltoken_free(fresh);
  ltoken_free(typ);
  ltoken_free(copy);
  ltoken_free(tok);
  ltoken_free(nullptr);
  lsymbol_destroyMod();
}

} // namespace
