/*
** Unit tests for the core of the scoped symbol table and its entries.
*/
#include <gtest/gtest.h>

#include <string>

#include "basic.h"
#include "usymtab.h"
#include "uentry.h"
#include "sRef.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "multiVal.h"
#include "typeIdSet.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

class usymtabScopes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureTypeTables(); }
  void TearDown() override {
    while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
    if (usymtab_inFileScope()) usymtab_exitFile();
  }
  uentry var(const char *name, ctype t) { return uentry_makeVariableLoc(name, t, g_currentloc, false); }
};

}  // namespace

TEST_F(usymtabScopes, InnerDeclarationsHideOuterOnesUntilTheirScopeEnds) {
  ASSERT_TRUE(usymtab_inGlobalScope());
  sRef g = usymtab_supEntrySref(var("usymtab_test_v", ctype_int));
  usymtab_enterFile();
  usymtab_enterScope();
  usymtab_enterScope();
  EXPECT_TRUE(usymtab_inFunctionScope());
  sRef l = usymtab_supEntrySref(var("usymtab_test_v", ctype_char));
  EXPECT_EQ(uentry_getSref(usymtab_lookupSafe("usymtab_test_v")), l);
  EXPECT_EQ(sRef_lexLevel(l), 3);
  EXPECT_EQ(usymtab_getRefQuiet(3, sRef_getCvarIndex(l)), usymtab_lookupSafe("usymtab_test_v"));
  EXPECT_EQ(uentry_getSref(usymtab_getRefQuiet(0, sRef_getCvarIndex(g))), g);
  EXPECT_EQ(usymtab_getRefQuiet(3, 99), nullptr);

  usymtab_trueBranch(nullptr);
  EXPECT_EQ(take(usymtab_unparseStackTop()), "[ true, normal, normal, normal, normal ]");
  EXPECT_EQ(uentry_getSref(usymtab_lookupSafe("usymtab_test_v")), l) << "branches see the enclosing entries";
  usymtab_popTrueBranch(nullptr, nullptr, TRUECLAUSE);

  usymtab_exitScope(nullptr);
  usymtab_exitScope(nullptr);
  EXPECT_EQ(uentry_getSref(usymtab_lookupSafe("usymtab_test_v")), g);
  EXPECT_EQ(usymtab_lookupSafe("usymtab_test_nothing"), nullptr);
  EXPECT_TRUE(usymtab_existsVar("usymtab_test_v"));
}

TEST_F(usymtabScopes, StaticsStayInTheFileAndTagsAreGlobal) {
  usymtab_enterFile();
  uentry s = var("usymtab_test_static", ctype_int);
  uentry_setStatic(s);
  EXPECT_EQ(usymtab_supEntry(s), 0) << "the first entry of the file table";
  EXPECT_TRUE(usymtab_existsVar("usymtab_test_static"));
  EXPECT_FALSE(usymtab_existsGlob("usymtab_test_static"));
  uentry f = uentry_makeFunction("usymtab_test_sfn", ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr,
                                 g_currentloc, false);
  uentry_setStatic(f);
  EXPECT_EQ(usymtab_supGlobalEntryReturn(f), f);
  EXPECT_FALSE(usymtab_existsGlob("usymtab_test_sfn"));
  uentry f2 = uentry_makeFunction("usymtab_test_sfn2", ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr,
                                  g_currentloc, false);
  uentry_setStatic(f2);
  EXPECT_EQ(usymtab_supEntry(f2), USYMIDINVALID) << "a static function answers no global id";

  usymtab_supGlobalEntry(uentry_makeStructTag("usymtab_test_point", ctype_unknown, g_currentloc));
  EXPECT_TRUE(usymtab_existsStructTag("usymtab_test_point"));
  EXPECT_EQ(take(uentry_getName(usymtab_lookupStructTag("usymtab_test_point"))), "struct usymtab_test_point");
  usymtab_exitFile();
  EXPECT_FALSE(usymtab_existsVar("usymtab_test_static"));
  EXPECT_TRUE(usymtab_existsStructTag("usymtab_test_point"));
}

TEST_F(usymtabScopes, EntriesCarryTheirKindsNamesAndStates) {
  EXPECT_STREQ(ekind_capName(KENUMMEMBER), "Enum member");
  EXPECT_STREQ(ekind_unparseCode(KINVALID), "[invalid]");
  EXPECT_EQ(ekind_fromInt(-1), KINVALID);
  EXPECT_EQ(uentry_makeElipsisMarker(), uentry_makeElipsisMarker());

  uentry p = uentry_makeVariableParam("x", ctype_int, sRef_makeParam(0, ctype_int));
  EXPECT_STREQ(uentry_rawName(p), "%x");
  EXPECT_EQ(take(uentry_getName(p)), "x");
  EXPECT_TRUE(uentry_isParam(p));
  uentry_freeComplete(p);

  uentry zero = uentry_makeConstantAux("usymtab_zero", ctype_int, g_currentloc, false, multiVal_makeInt(0));
  uentry one = uentry_makeConstantAux("usymtab_one", ctype_int, g_currentloc, false, multiVal_makeInt(1));
  EXPECT_TRUE(sRef_isDefinitelyNull(uentry_getSref(zero)));
  EXPECT_FALSE(sRef_isDefinitelyNull(uentry_getSref(one)));
  uentry_freeComplete(zero);
  uentry_freeComplete(one);
}
