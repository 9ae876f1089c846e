/*
** Unit tests of the alias tables of scopes and branches.
*/
#include <gtest/gtest.h>

#include <string>

#include "basic.h"
#include "aliasTable.h"
#include "sRef.h"
#include "sRefSet.h"
#include "ctype.h"
#include "cstring.h"
#include "test_support.h"
#include "usymtab.h"
#include "uentry.h"

using namespace garvek_test;

namespace {

// Opens a file scope if the symbol table is still global, then two scopes above it, so that var
// can declare variables in the innermost one. The member t is freed after each test; a test that
// builds further tables frees them itself.
class aliasTableTest : public LocatedTest {
 protected:
  aliasTableTest() : LocatedTest("alias_table.c") {}
  void SetUp() override {
    LocatedTest::SetUp();
    if (usymtab_inGlobalScope()) usymtab_enterFile();
    usymtab_enterScope();
    usymtab_enterScope();
  }
  void TearDown() override {
    // The table goes before the scopes are left, while the variables its references name still
    // exist. A test may leave t null, as the join test does.
    aliasTable_free(t);
    while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
    if (usymtab_inFileScope()) usymtab_exitFile();
    LocatedTest::TearDown();
  }
  /* The variable number index of the function body (declared there on
  ** first use), or a reference at another level. */
  sRef var(int index, int level = 3, ctype t = ctype_string) {
    // At other levels no symbol table entry is made; the reference is built directly from level
    // and index.
    if (level != functionScope) return sRef_makeCvar(level, index, t);
    std::string name = "at_v" + std::to_string(index);
    uentry e = usymtab_lookupSafe(name.c_str());
    if (e == nullptr) {
      // Fillers raise the entry count to index, so the new variable lands at that place: var(5) in
      // an empty scope first adds at_f0 to at_f4. If the count is already past index, nothing is
      // filled in and the variable comes after the existing entries.
      while (usymtab_getCurrentTab()->nentries < index) {
        std::string filler = "at_f" + std::to_string(usymtab_getCurrentTab()->nentries);
        usymtab_supEntrySref(uentry_makeVariableLoc(filler.c_str(), t, g_currentloc, false));
      }
      return usymtab_supEntrySref(uentry_makeVariableLoc(name.c_str(), t, g_currentloc, false));
    }
    return uentry_getSref(e);
  }
  static bool holds(sRefSet s, sRef r) { return sRefSet_member(s, r); }
  /* The keys and the members of each set, in order, by the references
  ** themselves. */
  static std::string shape(aliasTable x) {
    std::string res;
    for (int i = 0; i < aliasTable_size(x); i++) {
      // Addresses serve as identities, so two texts are equal only if both tables hold the same
      // reference objects in the same order.
      res += std::to_string((uintptr_t)x->keys[i]) + ":";
      sRefSet_elements(x->values[i], el) { res += " " + std::to_string((uintptr_t)el); }
      res += "\n";
    }
    return res;
  }
  aliasTable t = nullptr;
};

}  // namespace

TEST_F(aliasTableTest, MustAliasCopiesWhatTheAliasMayAliasAtTheTimeOfTheCall) {
  sRef p = var(0), q = var(1), r = var(2);
  t = aliasTable_addMustAlias(t, p, q);
  t = aliasTable_addMustAlias(t, q, r);
  // q gained the alias r after p's set was built, so p's set is still {q}.
  sRefSet ps = aliasTable_canAlias(t, p);
  EXPECT_EQ(sRefSet_size(ps), 1);
  EXPECT_TRUE(holds(ps, q)) << "later aliases of q are not propagated to p";
  sRefSet_free(ps);

  /* q may alias p already: p's own set never holds p. */
  aliasTable u = aliasTable_addMustAlias(nullptr, q, p);
  u = aliasTable_addMustAlias(u, p, q);
  sRefSet pu = aliasTable_canAlias(u, p);
  EXPECT_TRUE(holds(pu, q));
  EXPECT_FALSE(holds(pu, p));
  sRefSet_free(pu);
  aliasTable_free(u);

  // The reverse question looks for keys whose sets hold q. q is a key too, but its own set is {r},
  // so p is in the answer and q is not.
  sRefSet by = aliasTable_aliasedBy(t, q);
  EXPECT_TRUE(holds(by, p));
  EXPECT_FALSE(holds(by, q));
  sRefSet_free(by);
}

TEST_F(aliasTableTest, DerivedReferencesAliasLikeTheirBases) {
  sRef p = var(0), q = var(1);
  t = aliasTable_addMustAlias(t, p, q);
  // *p has no entry of its own. The answer comes through its base p: the alias q is found there
  // and dereferenced in turn, giving *q.
  sRefSet targets = aliasTable_canAlias(t, sRef_makePointer(p));
  ASSERT_EQ(sRefSet_size(targets), 1);
  EXPECT_TRUE(sRef_similar(sRefSet_choose(targets), sRef_makePointer(q)));
  sRefSet_free(targets);
  sRefSet elems = aliasTable_canAlias(t, sRef_makeArrayFetchKnown(p, 2));
  ASSERT_EQ(sRefSet_size(elems), 1);
  EXPECT_TRUE(sRef_similar(sRefSet_choose(elems), sRef_makeArrayFetchKnown(q, 2)));
  sRefSet_free(elems);
  EXPECT_EQ(aliasTable_canAlias(t, var(5)), nullptr) << "no entry, no derivation: no aliases";
}

TEST_F(aliasTableTest, LevelUnionAndPruneDropWhatIsRootedInDeeperBlocks) {
  sRef param = var(0, 2), glob = var(0, 0), local = var(0, 4), body = var(1, 3);
  aliasTable inner = aliasTable_addMustAlias(nullptr, local, param);
  // body takes over local's alias param together with local, so after the next call its set is
  // {local, param, glob}.
  inner = aliasTable_addMustAlias(inner, body, local);
  inner = aliasTable_addMustAlias(inner, body, glob);
  t = aliasTable_levelUnion(nullptr, inner, 3);
  EXPECT_EQ(aliasTable_size(t), 1) << "the entry keyed by the block-local variable is gone";
  sRefSet bs = aliasTable_canAlias(t, body);
  EXPECT_EQ(sRefSet_size(bs), 2) << "what body got through local stays, local itself goes";
  EXPECT_TRUE(holds(bs, glob));
  EXPECT_TRUE(holds(bs, param));
  EXPECT_FALSE(holds(bs, local));
  sRefSet_free(bs);
  EXPECT_EQ(aliasTable_size(inner), 2) << "the second table is unchanged";

  // Both keys, at levels 3 and 4, lie deeper than 2, so pruning empties the table in place; it
  // still has to be freed.
  aliasTable_levelPrune(inner, 2);
  EXPECT_EQ(aliasTable_size(inner), 0);
  aliasTable_free(inner);

  /* The sequential union replaces the sets of shared keys and consumes
  ** its second table. */
  aliasTable later = aliasTable_addMustAlias(nullptr, body, param);
  // body's old set {glob, param} gives way to {param} instead of being merged with it.
  t = aliasTable_levelUnionSeq(t, later, 3);
  sRefSet after = aliasTable_canAlias(t, body);
  EXPECT_TRUE(holds(after, param));
  EXPECT_FALSE(holds(after, glob));
  sRefSet_free(after);
}

TEST_F(aliasTableTest, ClearingForgetsTheReferenceAndWhatLiesWithinIt) {
  sRef p = var(0), q = var(1), r = var(2);
  t = aliasTable_addMustAlias(t, p, q);
  t = aliasTable_addMustAlias(t, sRef_makePointer(r), sRef_makePointer(p));
  t = aliasTable_addMustAlias(t, r, p);
  // p occurs here as a key, as a member of r's set, and as the base of *p in the set of *r.
  aliasTable_clearAliases(t, p);
  EXPECT_EQ(aliasTable_canAlias(t, p), nullptr);
  sRefSet rs = aliasTable_canAlias(t, r);
  EXPECT_FALSE(holds(rs, p));
  sRefSet_free(rs);
  aliasTable copy = aliasTable_copy(t);
  EXPECT_EQ(copy == nullptr ? 0 : copy->nspace, 0) << "a copy has no free slot";
  aliasTable_free(copy);
}

TEST_F(aliasTableTest, DeepDerivationStopsTheSearch) {
  ctype deepType = ctype_char;
  // Ten pointer levels leave a pointer type even after the nine dereferences of deep. Nine steps
  // from p are too many for the search, in both directions, while seven are still followed to q.
  for (int i = 0; i < 10; i++) deepType = ctype_makePointer(deepType);
  sRef p = var(0, 3, deepType), q = var(1, 3, deepType);
  t = aliasTable_addMustAlias(t, p, q);
  sRef deep = p, shallow = p;
  for (int i = 0; i < 9; i++) deep = sRef_makePointer(deep);
  for (int i = 0; i < 7; i++) shallow = sRef_makePointer(shallow);
  EXPECT_EQ(aliasTable_canAlias(t, deep), nullptr);
  EXPECT_EQ(aliasTable_aliasedBy(t, deep), nullptr);
  sRefSet ok = aliasTable_canAlias(t, shallow);
  EXPECT_EQ(sRefSet_size(ok), 1);
  sRefSet_free(ok);
}

TEST_F(aliasTableTest, TablesGrowPastTheirFirstSlots) {
  for (int i = 0; i < 20; i++) t = aliasTable_addMustAlias(t, var(2 * i), var(2 * i + 1));
  EXPECT_EQ(aliasTable_size(t), 20);
  // Entries keep the order in which they were added, and the odd-numbered targets never become
  // keys, so key var(2 * i) sits at index i.
  for (int i = 0; i < 20; i++) EXPECT_EQ(aliasTable_lookup(t, var(2 * i)), i);
  EXPECT_EQ(take(aliasTable_unparse(nullptr)), "<NULL>");
  EXPECT_EQ(aliasTable_copy(nullptr), nullptr);
  EXPECT_EQ(aliasTable_addEntry(nullptr, var(0), nullptr), nullptr) << "an empty set adds nothing";
}

/* Branch tables share their env's sets until they write to them.  A join
** of two such copies must give the table that a join of two tables built
** on their own (nothing shared) gives, and must leave the env's table as
** it was; each case is a pair of paths over the same env. */
TEST_F(aliasTableTest, JoinsOfSharedCopiesMatchJoinsOfSeparateTables) {
  sRef p = var(0), q = var(1), r = var(2), s = var(3), a = var(4), param = var(0, 2), deep = var(0, 4);
  typedef void (*path)(aliasTable &, sRef, sRef, sRef, sRef, sRef, sRef, sRef);
  // The sets overlap: p and a alias each other, and q gets a and, through a, also p. A write to
  // one reference therefore concerns several shared sets.
  auto env = [](aliasTable &x, sRef p, sRef q, sRef r, sRef s, sRef a, sRef param, sRef) {
    x = aliasTable_addMustAlias(x, p, a);
    x = aliasTable_addMustAlias(x, a, p);
    x = aliasTable_addMustAlias(x, q, a);
    x = aliasTable_addMustAlias(x, a, q);
    x = aliasTable_addMustAlias(x, r, param);
    x = aliasTable_addMustAlias(x, sRef_makePointer(s), sRef_makePointer(p));
  };
  struct Case {
    const char *what;
    path onTrue, onFalse;
  } cases[] = {
      {"neither path writes", [](aliasTable &, sRef, sRef, sRef, sRef, sRef, sRef, sRef) {},
       [](aliasTable &, sRef, sRef, sRef, sRef, sRef, sRef, sRef) {}},
      {"both paths add the same new key",
       [](aliasTable &x, sRef, sRef, sRef, sRef s, sRef a, sRef, sRef) { x = aliasTable_addMustAlias(x, s, a); },
       [](aliasTable &x, sRef, sRef, sRef, sRef s, sRef a, sRef, sRef) { x = aliasTable_addMustAlias(x, s, a); }},
      {"one path clears a key the other extends",
       [](aliasTable &x, sRef p, sRef, sRef, sRef, sRef, sRef, sRef) { aliasTable_clearAliases(x, p); },
       [](aliasTable &x, sRef p, sRef, sRef r, sRef, sRef, sRef, sRef) { x = aliasTable_addMustAlias(x, p, r); }},
      {"a path clears a member of every set",
       [](aliasTable &x, sRef, sRef, sRef, sRef, sRef a, sRef, sRef) { aliasTable_clearAliases(x, a); },
       [](aliasTable &, sRef, sRef, sRef, sRef, sRef, sRef, sRef) {}},
      {"a path adds block-local storage that the join drops",
       [](aliasTable &x, sRef p, sRef, sRef, sRef, sRef, sRef, sRef deep) {
         // deep becomes a member of p's set and a key as well; the union at level 3 has to drop it
         // in both roles.
         x = aliasTable_addMustAlias(x, p, deep);
         x = aliasTable_addMustAlias(x, deep, p);
       },
       [](aliasTable &x, sRef, sRef q, sRef r, sRef, sRef, sRef, sRef) { x = aliasTable_addMustAlias(x, q, r); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    aliasTable e = nullptr;
    env(e, p, q, r, s, a, param, deep);
    std::string before = shape(e);

    aliasTable tt = aliasTable_copy(e), ft = aliasTable_copy(e);
    c.onTrue(tt, p, q, r, s, a, param, deep);
    c.onFalse(ft, p, q, r, s, a, param, deep);
    // The union uses up its first table and leaves the second to the caller. So tt goes in as a
    // copy and stays available for the checks below, while ft is passed itself.
    aliasTable joined = aliasTable_levelUnion(aliasTable_copy(tt), ft, 3);
    EXPECT_EQ(shape(e), before) << "the paths left the env's table alone";

    aliasTable st = nullptr, sf = nullptr;
    env(st, p, q, r, s, a, param, deep);
    env(sf, p, q, r, s, a, param, deep);
    c.onTrue(st, p, q, r, s, a, param, deep);
    c.onFalse(sf, p, q, r, s, a, param, deep);
    aliasTable separate = aliasTable_levelUnion(st, sf, 3);

    EXPECT_EQ(shape(joined), shape(separate));
    std::string tText = shape(tt);
    // Sets that tt still shares with e must outlive e, so the text taken just before has to come
    // out the same afterwards.
    aliasTable_free(e);
    EXPECT_EQ(shape(tt), tText) << "a copy outlives the table it was made from";
    // e is freed above and st was used up by the union, so neither is in this list.
    for (aliasTable x : {tt, ft, joined, separate, sf}) aliasTable_free(x);
  }
}
