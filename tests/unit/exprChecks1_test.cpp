/*
** Expression checks of names, operators and returns: a specified datatype
** used in code is an unrecognized name and checking goes on; the report of
** !p belongs to boolops and is only counted while ptrnegate is on; which
** constants fit which types; the new storage operations of assignments.
*/
#include "test_support.h"

#include "exprNode.h"
#include "exprChecks.h"
#include "llerror.h"
#include "sRef.h"
#include "uentry.h"
#include "usymtab.h"
#include "varKinds.h"

#include <deque>

using namespace garvek_test;

namespace {

// Gives each test an open source file in the symbol table and owns the expression nodes it makes,
// so tests hand nodes to keep() and do not free them.
class exprChecks1Test : public LocatedTest {
 public:
  exprChecks1Test() : LocatedTest("checks1_test.c") {}
  void SetUp() override {
    LocatedTest::SetUp();
    usymtab_enterFile();
  }
  void TearDown() override {
    // Undoes the setup in reverse: the nodes go first, while the file scope is still open.
    for (exprNode e : trees) exprNode_free(e);
    trees.clear();
    usymtab_exitFile();
    LocatedTest::TearDown();
  }
  exprNode num(ctype t, long v) {
    // The value goes in twice, as the literal's text and as its number. The text is stored in
    // texts first because the node does not copy it.
    return keep(exprNode_numLiteral(t, texts.emplace_back(std::to_string(v)).c_str(), fileloc_create(fid, 3, 1), v));
  }
  exprNode keep(exprNode e) {
    trees.push_back(e);
    return e;
  }
  std::vector<exprNode> trees;
  // A deque does not move its elements when it grows at the end. In a vector, growth could move a
  // short string and leave a node with a dangling text pointer.
  std::deque<std::string> texts; /* literal texts are borrowed by their nodes */
};

TEST_F(exprChecks1Test, SpecifiedDatatypeInCodeIsReportedUnderUnrecogAndCheckingGoesOn) {
  FlagSetting unrecog(FLG_UNRECOG, true);
  uentry dt = uentry_makeDatatype("spec_t", ctype_int, 0, 1, at(2));
  // Having a place of specification is what makes the entry count as specified, as the next line
  // confirms.
  dt->whereSpecified = fileloc_create(fid, 1, 1);
  ASSERT_TRUE(uentry_isSpecified(dt));
  usymtab_supGlobalEntry(dt);
  ASSERT_TRUE(usymtab_exists("spec_t"));

  // The counter may already hold reports from before, so only the difference is checked.
  int before = flagcode_numReported(FLG_UNRECOG);
  exprNode e = NULL;
  std::string out = captureOut([&] { e = exprNode_fromNewIdentifier(cstring_copy("spec_t")); });
  // Registered before the assertions, so the node is freed even if one of them ends the test
  // early.
  keep(e);
  ASSERT_NE(e, nullptr);
  EXPECT_NE(out.find("Specified datatype spec_t used in code, but not defined"), std::string::npos) << out;
  EXPECT_EQ(out.find("Cannot continue"), std::string::npos) << out;
  /* Then as for any unrecognized name. */
  EXPECT_NE(out.find("Unrecognized identifier: spec_t"), std::string::npos) << out;
  // Both messages count under the same flag: the one on the specified datatype and the general one
  // on the unknown identifier.
  EXPECT_EQ(flagcode_numReported(FLG_UNRECOG), before + 2);
  EXPECT_EQ(e->kind, XPR_IDENTIFIER);
  EXPECT_EQ(e->typ, ctype_unknown);
}

TEST_F(exprChecks1Test, OptGenErrorUnlessReportsUnderTheFirstFlagAndCountsWhileTheSecondIsOn) {
  FlagSetting boolops(FLG_BOOLOPS, true);
  struct Case {
    bool ptrnegate;
    bool shown;
  } cases[] = {{false, true}, {true, false}};
  for (const Case &c : cases) {
    FlagSetting pn(FLG_PTRNEGATE, c.ptrnegate);
    // Takes all four counters before the call, because the checks below compare changes and not
    // totals.
    int rep = flagcode_numReported(FLG_BOOLOPS), sup = flagcode_numSuppressed(FLG_BOOLOPS);
    int repG = flagcode_numReported(FLG_PTRNEGATE), supG = flagcode_numSuppressed(FLG_PTRNEGATE);
    bool shown = false;
    std::string out = captureOut([&] {
      shown = llerror_optGenErrorUnless(FLG_BOOLOPS, FLG_PTRNEGATE, cstring_copy("Operand of ! is non-boolean"),
                                        at(5));
    });
    EXPECT_EQ(shown, c.shown) << c.ptrnegate;
    EXPECT_EQ(flagcode_numReported(FLG_BOOLOPS), rep + (c.shown ? 1 : 0));
    // With ptrnegate on, the message is held back and counted as suppressed under boolops. The
    // counters of ptrnegate itself do not move in either case.
    EXPECT_EQ(flagcode_numSuppressed(FLG_BOOLOPS), sup + (c.shown ? 0 : 1));
    EXPECT_EQ(flagcode_numReported(FLG_PTRNEGATE), repG);
    EXPECT_EQ(flagcode_numSuppressed(FLG_PTRNEGATE), supG);
    EXPECT_EQ(out.find("non-boolean") != std::string::npos, c.shown) << out;
  }
}

TEST_F(exprChecks1Test, ConstantsFitTheirTypes) {
  FlagSetting numliteral(FLG_NUMLITERAL, false);
  ctype intPtr = ctype_makePointer(ctype_int);
  // Each literal has type int. With numliteral off, only 0 fits, and only for int and the pointer;
  // char and bool refuse even 0.
  struct Case {
    ctype target;
    long value;
    bool fits;
  } cases[] = {
      {ctype_int, 0, true},   {ctype_int, 5, false},   {ctype_uint, -1, false}, {intPtr, 0, true},
      {intPtr, 1, false},     {ctype_char, 0, false},  {ctype_bool, 0, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(exprNode_constantFits(c.target, num(ctype_int, c.value)), c.fits)
        << ctype_unparse(c.target) << " " << c.value;
  }
  FlagSetting on(FLG_NUMLITERAL, true);
  // Turning numliteral on lets 5 fit int, but a negative value still does not fit an unsigned
  // type.
  EXPECT_TRUE(exprNode_constantFits(ctype_int, num(ctype_int, 5)));
  EXPECT_FALSE(exprNode_constantFits(ctype_uint, num(ctype_int, -1)));
  // A missing expression fits nothing and is not read.
  EXPECT_FALSE(exprNode_constantFits(ctype_int, NULL));
}

TEST_F(exprChecks1Test, OnlyTheLiteralZeroCarriesNullStorage) {
  exprNode zero = num(ctype_int, 0);
  exprNode one = num(ctype_int, 1);
  // Stops the test if there is no storage, since the next line reads its null state.
  ASSERT_NE(zero->sref, nullptr);
  EXPECT_EQ(sRef_getNullState(zero->sref), NS_DEFNULL);
  EXPECT_EQ(one->sref, nullptr);
}

TEST_F(exprChecks1Test, StorageOperationsOfAssignments) {
  sRef a = sRef_makeUnknown();
  sRef b = sRef_makeUnknown();
  sRef_setDefState(a, SS_UNDEFINED, NULL);
  sRef_setDefState(b, SS_DEFINED, NULL);
  sRef_setDefNull(b, at(4));
  // Copies the definition state and the null state together: a starts out undefined and ends
  // defined and definitely null, as b is.
  sRef_copyStateComplete(a, b, nullptr);
  EXPECT_EQ(sRef_getDefState(a), SS_DEFINED);
  EXPECT_EQ(sRef_getNullState(a), NS_DEFNULL);

  sRef c = sRef_makeUnknown();
  sRef_setDefState(c, SS_DEFINED, NULL);
  // Storage that is already defined is left alone; only the undefined state set below turns into
  // allocated.
  sRef_setAllocatedIfUndefined(c, at(5));
  EXPECT_EQ(sRef_getDefState(c), SS_DEFINED);
  sRef_setDefState(c, SS_UNDEFINED, NULL);
  sRef_setAllocatedIfUndefined(c, at(5));
  EXPECT_EQ(sRef_getDefState(c), SS_ALLOCATED);
  EXPECT_TRUE(sRef_isAllocatedEmpty(c));

  sRef_setTypeDeep(c, ctype_int);
  EXPECT_EQ(sRef_getType(c), ctype_int);
  sRef_setExKind(c, XO_OBSERVER, NULL);
  // Clears the observer kind set just before, so the result cannot be a value that was there from
  // the start.
  sRef_setExKindUnknown(c);
  EXPECT_EQ(sRef_getExKind(c), XO_UNKNOWN);
}

}  // namespace
