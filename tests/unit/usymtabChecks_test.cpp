/*
** Unit tests for the end-of-scope checks: unused declarations and fields,
** storage still owned when a block ends, and owned parameters at a
** function's return.
*/
#include <gtest/gtest.h>

#include <string>

#include "basic.h"
#include "aliasChecks.h"
#include "sRef.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "exprNode.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "flags.h"
#include "typeIdSet.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

const ctype intPtr = 19 + ctype_int;

// The symbol table and the checking context are reached through free functions and outlive a test,
// so every scope a test opens has to be gone before the next one starts. SetUp opens a file scope
// and TearDown unwinds from wherever the test stopped.
class ScopeChecksTest : public LocatedTest {
 protected:
  ScopeChecksTest() : LocatedTest("scope_checks_test.c") {}

  void SetUp() override {
    LocatedTest::SetUp();
    ensureContext();
    usymtab_enterFile();
  }
  void TearDown() override {
    // A failed ASSERT returns from the test body at once, which can leave a function entered and
    // its scopes open.
    if (context_inFunctionLike()) context_exitFunction();
    while (usymtab_getLexLevel() > fileScope) usymtab_quietExitScope(), usymtab_popScope(g_currentloc);
    // A test may have closed the file scope itself, as the struct field test does, and then there
    // is no file left to exit. The capture keeps reports about leftover entries out of the test's
    // output.
    if (usymtab_inFileScope()) captureOut([] { usymtab_exitFile(); });
    LocatedTest::TearDown();
  }

  // The counter keeps names distinct within one test: the first test gets sc_f0 and sc_v1.
  // Googletest builds a new fixture for each test, so the count restarts at 0 and the differing
  // bases keep the tests apart.
  std::string name(const char *base) { return std::string(base) + std::to_string(counter++); }

  /* A used local of the current block with the given alias kind. */
  sRef local(const std::string &n, alkind ak) {
    sRef s = usymtab_supEntrySref(uentry_makeVariableLoc(n.c_str(), intPtr, g_currentloc, false));
    // Current and original alias kind are set alike, so the storage looks as if it was declared
    // with this kind.
    sRef_setAliasKind(s, ak, g_currentloc);
    sRef_setOrigAliasKind(s, ak);
    sRef_setDefState(s, SS_DEFINED, nullptr);
    // Without this mark the local would also count as an unused declaration when its scope ends.
    uentry_setUsed(usymtab_lookupSafe(n.c_str()), g_currentloc);
    return s;
  }

  int counter = 0;
};

bool contains(const std::string &s, const std::string &part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST_F(ScopeChecksTest, UnusedFileStaticsNameTheirKind) {
  std::string fn = name("sc_f"), vn = name("sc_v");
  uentry f = uentry_makeFunction(fn.c_str(), ctype_makeFunction(ctype_int, nullptr), typeIdSet_emptySet(), nullptr,
                                 nullptr, g_currentloc, false);
  uentry_setStatic(f);
  usymtab_supEntry(f);
  uentry v = uentry_makeVariableLoc(vn.c_str(), ctype_int, g_currentloc, false);
  uentry_setStatic(v);
  usymtab_supEntry(v);
  std::string out = captureOut([] { usymtab_allUsed(); });
  EXPECT_TRUE(contains(out, "File static function " + fn + " declared but not used")) << out;
  EXPECT_TRUE(contains(out, "File static variable " + vn + " declared but not used")) << out;
  // The second pass over the same entries must be silent, which shows that the first pass changed
  // them and did not merely print.
  out = captureOut([] { usymtab_allUsed(); });
  EXPECT_EQ(out, "") << "reported entries are marked used";
}

TEST_F(ScopeChecksTest, FieldsOfAStructAreReportedOnce) {
  uentry x = uentry_makeVariableLoc("x", ctype_int, g_currentloc, false);
  uentry y = uentry_makeVariableLoc("y", ctype_int, g_currentloc, false);
  std::string tag = name("sc_pt");
  ctype st = ctype_createStruct(cstring_copy(tag.c_str()), uentryList_add(uentryList_single(x), y));
  /* Tags live in the global table: checked at the end of the run. */
  captureOut([] { usymtab_exitFile(); });
  // The file scope is closed by now, so the tag goes into the global scope, whose entries the
  // check below visits.
  usymtab_supEntry(uentry_makeStructTag(tag.c_str(), st, g_currentloc));
  std::string out = captureOut([] { usymtab_allUsed(); });
  EXPECT_TRUE(contains(out, "Field x of structure struct " + tag + " declared but not used")) << out;
  EXPECT_TRUE(contains(out, "Field y of structure struct " + tag + " declared but not used")) << out;
  out = captureOut([] { usymtab_allUsed(); });
  EXPECT_EQ(out, "");
}

// Each row changes one condition of the first, which is reported: the flag is off, the block ends
// in a path that leaves, or the storage is temp and carries no duty to release.
TEST_F(ScopeChecksTest, OwnedStorageAtTheEndOfABlock) {
  struct Row {
    bool mustfree;
    bool leaves;
    alkind ak;
    bool reported;
  } rows[] = {
      {true, false, AK_ONLY, true},
      {false, false, AK_ONLY, false},
      {true, true, AK_ONLY, false},
      {true, false, AK_TEMP, false},
  };
  // These two scopes stay open for all rows and are popped by TearDown. Each row opens and closes
  // its own block inside them.
  usymtab_enterScope();
  usymtab_enterScope();
  for (const Row &r : rows) {
    FlagSetting mf(FLG_MUSTFREE, r.mustfree);
    usymtab_enterScope();
    std::string ln = name("sc_l");
    (void) local(ln, r.ak);
    // The exit node tells the scope exit that control never reaches the block's end; a null node
    // lets it fall through.
    std::string out = captureOut([&] { usymtab_exitScope(r.leaves ? exprNode_mustExitNode() : nullptr); });
    EXPECT_EQ(contains(out, "Only storage " + ln + " not released before scope exit"), r.reported) << out;
  }
}

// Opening the body gives the parameter a second entry, and the body's code works on that one. A
// release through the copy must satisfy the check for the parameter, and a missing release must
// give one message, not one for each entry.
TEST_F(ScopeChecksTest, AnOnlyParameterReleasedThroughItsCopyIsFineAtReturn) {
  for (bool release : {true, false}) {
    uentry p = uentry_makeVariableParam("p", intPtr, sRef_makeParam(0, intPtr));
    // The ownership is set before the function is made and before p is copied, so that both start
    // from an only parameter.
    sRef_setAliasKind(uentry_getSref(p), AK_ONLY, g_currentloc);
    sRef_setOrigAliasKind(uentry_getSref(p), AK_ONLY);
    uentryList params = uentryList_single(p);
    std::string fn = name("sc_rel");
    uentry f = uentry_makeFunction(fn.c_str(), ctype_makeFunction(ctype_void, params), typeIdSet_emptySet(), nullptr,
                                   nullptr, g_currentloc, false);
    uentry stored = usymtab_supGlobalEntryReturn(f);
    context_enterFunction(stored);
    usymtab_supEntry(uentry_copy(p));
    usymtab_enterScope();
    // The lookup comes after the body scope is opened, so it finds the body's copy and not the
    // parameter's own entry.
    uentry copy = usymtab_lookupSafe("p");
    ASSERT_TRUE(uentry_isValid(copy));
    if (release) sRef_setDead(uentry_getSref(copy), g_currentloc);
    std::string out = captureOut([] { usymtab_checkFinalScope(true); });
    size_t at = out.find("Only storage p not released before return");
    EXPECT_EQ(at != std::string::npos, !release) << out;
    if (at != std::string::npos) {
      // Searching on from one past the first match finds a second message if there is one.
      EXPECT_EQ(out.find("Only storage p not released before return", at + 1), std::string::npos)
          << "the parameter's own entry is not reported again: " << out;
    }
    captureOut([] {
      while (usymtab_getLexLevel() > paramsScope) usymtab_exitScope(nullptr);
      context_exitFunction();
    });
  }
}

TEST_F(ScopeChecksTest, GlobalsAtReturn) {
  FlagSetting gs(FLG_GLOBSTATE, true);
  struct Row {
    sstate st;
    nstate ns;
    // The @ stands for the global's name, which is new for each row. An empty text means the check
    // must print nothing.
    const char *message;
  } rows[] = {
      {SS_UNDEFINED, NS_NOTNULL, "Function returns with global @ undefined"},
      {SS_DEAD, NS_NOTNULL, "Function returns with global @ referencing released storage"},
      {SS_DEFINED, NS_POSSIBLYNULL, "Function returns with non-null global @ referencing null storage"},
      {SS_DEFINED, NS_NOTNULL, ""},
  };
  for (const Row &r : rows) {
    std::string gn = name("sc_g");
    usymId id = usymtab_addEntryBase(usymtab_getGlobalTab(),
                                     uentry_makeVariableLoc(gn.c_str(), intPtr, g_currentloc, false), true);
    // The states below are set on the entry fetched back by its id, the one the table holds.
    uentry g = usymtab_getGlobalEntry(id);
    sRef s = uentry_getSref(g);
    sRef_setDefState(s, r.st, g_currentloc);
    sRef_setNullState(s, r.ns, g_currentloc);
    // The check is called directly on one global, so no function has to be entered.
    std::string out = captureOut([&] { usymtab_checkGlobReturn(g, sRef_undefined); });
    std::string want = r.message;
    if (want.empty()) {
      EXPECT_EQ(out, "") << sstate_unparse(r.st);
      continue;
    }
    // Only the one character @ is replaced: in the first row "global @ undefined" becomes "global
    // sc_g0 undefined".
    want.replace(want.find('@'), 1, gn);
    EXPECT_TRUE(contains(out, want)) << out;
  }
}
