/*
** State clauses: texts, the union of repeated kinds, copies, the
** per-kind tables and the library text.
*/
#include "test_support.h"

#include <memory>

#include "sRef.h"
#include "sRefSet.h"
#include "specialClauses.h"

using namespace garvek_test;

namespace {

// Runs each test at a location in clauses_test.c with hints and columns off, so an expected
// message is just file, line and text, with no column and no hint lines after it.
class specialClausesTest : public LocatedTest {
 protected:
  specialClausesTest() : LocatedTest("clauses_test.c") {}
  void SetUp() override {
    ensureContext();
    LocatedTest::SetUp();
    // The settings come after ensureContext and the base SetUp and are held by pointer, so that
    // they last through the test body instead of ending with this method.
    quiet.emplace_back(std::make_unique<FlagSetting>(FLG_HINTS, false));
    quiet.emplace_back(std::make_unique<FlagSetting>(FLG_SHOWCOLUMN, false));
  }
  void TearDown() override {
    // Destroys the settings before the base TearDown runs, the reverse of the order in SetUp.
    quiet.clear();
    LocatedTest::TearDown();
  }
  std::vector<std::unique_ptr<FlagSetting>> quiet;  /* no hints, no columns */
};

// The text carries the state as a prefix: TK_BEFORE gives "pre:", TK_AFTER gives "post:" and
// TK_BOTH gives the bare kind word.
TEST_F(specialClausesTest, KindTexts) {
  struct Case {
    stateConstraint state;
    specialClauseKind kind;
    const char *text;
  } cases[] = {{TK_BOTH, SP_DEFINES, "defines"},   {TK_BEFORE, SP_ISONLY, "pre:only"},
               {TK_AFTER, SP_ISNULL, "post:isnull"}, {TK_AFTER, SP_ISNOTNULL, "post:notnull"},
               {TK_BOTH, SP_RELEASES, "releases"}, {TK_BEFORE, SP_ISEXPOSED, "pre:exposed"}};
  for (const Case &c : cases) {
    specialClause cl = specialClause_create(c.state, c.kind, nullptr);
    EXPECT_EQ(take(specialClause_unparseKind(cl)), c.text);
    // TK_BOTH counts as before and as after, so each expectation only rules out the opposite
    // state. The defines row expects true from both calls, the pre:only row true and then false.
    EXPECT_EQ(specialClause_isBefore(cl), c.state != TK_AFTER) << c.text;
    EXPECT_EQ(specialClause_isAfter(cl), c.state != TK_BEFORE) << c.text;
    specialClause_free(cl);
  }
  EXPECT_STREQ(specialClause_kindName(SP_ISOBSERVER), "observer");
}

/* Two clauses of one state and kind become one, with the union of their
** references and one message under syntax; other kinds are appended. */
TEST_F(specialClausesTest, RepeatedKindIsUnited) {
  // Two different parameters, so that the union below has two members; the same reference twice
  // would leave one.
  sRef a = sRef_makeParam(0, ctype_intPointer);
  sRef b = sRef_makeParam(1, ctype_intPointer);
  specialClauses list = specialClauses_add(nullptr, specialClause_createDefines(sRefSet_single(a)));
  list = specialClauses_add(list, specialClause_create(TK_AFTER, SP_ISNULL, sRefSet_single(b)));
  // The repeated clause is added inside the capture, and the list must be reassigned there as
  // well. The message is placed at g_currentloc, whose line is read when the expected text is
  // built.
  EXPECT_EQ(captureOut([&] { list = specialClauses_add(list, specialClause_createDefines(sRefSet_single(b))); }),
            "clauses_test.c:" + std::to_string(fileloc_lineno(g_currentloc)) +
                ": Multiple defines clauses for one function (using union)");
  ASSERT_EQ(specialClauses_size(list), 2);
  // Three adds leave two clauses: b has joined a in the defines clause, and the post:isnull clause
  // keeps its own set.
  sRefSet defs = specialClauses_findRefs(list, TK_BOTH, SP_DEFINES);
  EXPECT_EQ(sRefSet_size(defs), 2);
  EXPECT_TRUE(sRefSet_member(defs, a) && sRefSet_member(defs, b));
  // State and kind must both match: the TK_BOTH defines clause is not found when TK_BEFORE is
  // asked for.
  EXPECT_EQ(specialClauses_findRefs(list, TK_BEFORE, SP_DEFINES), nullptr);
  EXPECT_EQ(sRefSet_size(specialClauses_findRefs(list, TK_AFTER, SP_ISNULL)), 1);

  /* A copy owns its clauses and sets. */
  specialClauses copy = specialClauses_copy(list);
  // The original goes first, so a set or clause still shared with the copy would be read after its
  // release below.
  specialClauses_free(list);
  ASSERT_EQ(specialClauses_size(copy), 2);
  EXPECT_EQ(sRefSet_size(specialClauses_findRefs(copy, TK_BOTH, SP_DEFINES)), 2);
  specialClauses_free(copy);


}

TEST_F(specialClausesTest, ListText) {
  // A clause without references still prints its braces, and a null list prints as the empty text.
  specialClauses list = specialClauses_add(nullptr, specialClause_createUses(nullptr));
  list = specialClauses_add(list, specialClause_create(TK_BEFORE, SP_ISOWNED, nullptr));
  EXPECT_EQ(take(specialClauses_unparse(list)), "uses { }; pre:owned { };");
  EXPECT_EQ(take(specialClauses_unparse(nullptr)), "");
  specialClauses_free(list);
}

/* Tables by kind: which kinds have entry, call and return effects, which
** need dynamic storage, and the violation words. */
TEST_F(specialClausesTest, PerKindTables) {
  struct Case {
    stateConstraint state;
    specialClauseKind kind;
    bool entry, call, ret, dynamic;
    flagcode pre;
  } cases[] = {
      {TK_BOTH, SP_USES, true, false, false, false, FLG_USEDEF},
      {TK_BOTH, SP_DEFINES, false, true, false, false, FLG_MUSTFREE},
      {TK_BOTH, SP_ALLOCATES, false, true, false, true, FLG_MUSTFREE},
      {TK_BOTH, SP_RELEASES, true, true, false, true, FLG_USEDEF},
      {TK_BOTH, SP_SETS, true, true, false, false, FLG_MUSTFREE},
      {TK_BEFORE, SP_ISNULL, true, false, false, false, FLG_NULLSTATE},
      {TK_BEFORE, SP_ISONLY, true, false, false, true, FLG_ONLYTRANS},
      {TK_BOTH, SP_ISONLY, true, true, true, true, FLG_ONLYTRANS},
      {TK_BEFORE, SP_ISOBSERVER, true, false, false, true, FLG_OBSERVERTRANS},
  };
  // The effect functions are compared with null only: a row says whether a kind has an effect at
  // that point, not which function carries it out.
  for (const Case &c : cases) {
    specialClause cl = specialClause_create(c.state, c.kind, nullptr);
    std::string what = take(specialClause_unparseKind(cl));
    EXPECT_EQ(specialClause_getEntryEffectFunction(cl) != nullptr, c.entry) << what;
    EXPECT_EQ(specialClause_getCallEffectFunction(cl) != nullptr, c.call) << what;
    EXPECT_EQ(specialClause_getReturnEffectFunction(cl) != nullptr, c.ret) << what;
    EXPECT_EQ(specialClause_needsDynamicStorage(cl), c.dynamic) << what;
    EXPECT_EQ(specialClause_preErrorCode(cl), c.pre) << what;
    EXPECT_NE(specialClause_getPreTestFunction(cl), nullptr) << what;
    specialClause_free(cl);
  }
  // With TK_AFTER the only clause loses its entry effect and keeps the return effect; the
  // TK_BEFORE row above is the reverse.
  specialClause after = specialClause_create(TK_AFTER, SP_ISONLY, nullptr);
  EXPECT_EQ(specialClause_getEntryEffectFunction(after), nullptr);
  EXPECT_EQ(specialClause_getReturnEffectFunction(after), sRef_setDeadComplete);
  specialClause_free(after);

  specialClause rel = specialClause_createReleases(nullptr);
  EXPECT_EQ(take(specialClause_postErrorString(rel, nullptr)), "Unreleased");
  EXPECT_EQ(specialClause_postErrorCode(rel), FLG_MUSTFREE);
  specialClause_free(rel);
  specialClause notnull = specialClause_create(TK_AFTER, SP_ISNOTNULL, nullptr);
  EXPECT_EQ(take(specialClause_postErrorString(notnull, nullptr)), "Possibly null");
  specialClause_free(notnull);
}

/* Library text: each clause "state.kind.refs" followed by '$'; an empty
** list writes nothing; reading stops before the entry's separator. */
TEST_F(specialClausesTest, LibraryTextRoundTrip) {
  EXPECT_EQ(take(specialClauses_dump(nullptr)), "");
  specialClauses list = specialClauses_add(nullptr, specialClause_createUses(nullptr));
  list = specialClauses_add(list, specialClause_create(TK_BEFORE, SP_ISONLY, nullptr));
  list = specialClauses_add(list, specialClause_create(TK_AFTER, SP_ISNULL, nullptr));
  std::string text = take(specialClauses_dump(list));
  // The first number is the state and the second the kind: uses is 2.0 (TK_BOTH), pre:only 0.7 and
  // post:isnull 1.5. The references after the second dot are empty here.
  EXPECT_EQ(text, "2.0.$0.7.$1.5.$");
  std::string line = text + "#rest";
  // The cursor walks through line's own storage, so line has to outlive the reading. It ends just
  // behind the last '$'.
  char *cursor = line.data();
  specialClauses back = specialClauses_undump(&cursor);
  EXPECT_STREQ(cursor, "#rest");
  EXPECT_EQ(take(specialClauses_unparse(back)), take(specialClauses_unparse(list)));
  specialClauses_free(back);
  specialClauses_free(list);

  std::string none = "@x";
  cursor = none.data();
  // Text that does not begin with a clause gives the null list, and the cursor stays where it was.
  EXPECT_EQ(specialClauses_undump(&cursor), nullptr);
  EXPECT_STREQ(cursor, "@x");
}

}  // namespace
