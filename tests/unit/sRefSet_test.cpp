/*
** Unit tests for sets of storage references, globals sets and guard sets.
*/
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "guardSet.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "typeIdSet.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

class sRefSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureTypeTables(); }
  void SetUp() override {
    p0 = sRef_makeParam(0, ctype_int);
    p1 = sRef_makeParam(1, ctype_int);
    p2 = sRef_makeParam(2, ctype_int);
  }
  sRef p0 = nullptr, p1 = nullptr, p2 = nullptr;
};

}  // namespace

TEST_F(sRefSetTest, MembershipIsSamenessOfStorage) {
  sRefSet s = sRefSet_insert(sRefSet_undefined, p0);
  ASSERT_NE(s, nullptr);
  s = sRefSet_insert(s, sRef_makeParam(0, ctype_int));
  EXPECT_EQ(sRefSet_size(s), 1) << "a distinct record for the same storage is already a member";
  s = sRefSet_insert(s, p1);
  EXPECT_EQ(sRefSet_size(s), 2);
  EXPECT_TRUE(sRefSet_member(s, sRef_makeParam(1, ctype_int)));
  EXPECT_FALSE(sRefSet_member(s, p2));
  sRefSet_free(s);
}

/* References that name no storage (constants, new, type, result, unknown)
** neither swallow other members nor stand in for them on delete. */
TEST_F(sRefSetTest, NamelessReferencesOnlyMatchThemselves) {
  sRef nameless[] = { sRef_makeConst(ctype_int), sRef_makeNew(ctype_int, p0, "f"), sRef_makeType(ctype_int),
                      sRef_makeResult(), sRef_makeUnknown() };
  for (sRef n : nameless) {
    sRefSet s = sRefSet_single(n);
    s = sRefSet_insert(s, p0);
    s = sRefSet_insert(s, p1);
    EXPECT_EQ(sRefSet_size(s), 3) << take(sRef_unparseDebugRef(n));
    EXPECT_TRUE(sRefSet_delete(s, p1));
    EXPECT_EQ(sRefSet_size(s), 2);
    EXPECT_EQ(s->elements[0], n) << "delete removed the wrong element";
    EXPECT_EQ(s->elements[1], p0);
    EXPECT_FALSE(sRefSet_delete(s, p2));
    EXPECT_TRUE(sRefSet_member(s, n));
    sRefSet_free(s);
  }
}

TEST_F(sRefSetTest, CopiesUnionsAndIntersections) {
  sRefSet empty = sRefSet_new();
  EXPECT_EQ(sRefSet_newCopy(empty), nullptr);
  sRefSet deep = sRefSet_newDeepCopy(nullptr);
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(sRefSet_size(deep), 0);
  sRefSet_free(deep);

  sRefSet a = sRefSet_insert(sRefSet_single(p0), p1);
  sRefSet b = sRefSet_insert(sRefSet_single(p1), p2);
  sRefSet u = sRefSet_newUnion(a, b);
  EXPECT_EQ(take(sRefSet_unparse(u)), "{ <parameter 1>, <parameter 2>, <parameter 3> }");
  sRefSet i = sRefSet_intersect(a, b);
  EXPECT_EQ(take(sRefSet_unparse(i)), "{ <parameter 2> }");
  EXPECT_EQ(sRefSet_compare(a, b), -1);
  EXPECT_EQ(sRefSet_compare(i, a), 1);
  sRefSet copy = sRefSet_newCopy(a);
  EXPECT_EQ(sRefSet_compare(a, copy), 0);
  sRefSet_free(copy);

  empty = sRefSet_union(empty, a);
  EXPECT_TRUE(sRefSet_equal(empty, a));
  EXPECT_EQ(take(sRefSet_unparse(nullptr)), "{ }");
  EXPECT_EQ(take(sRefSet_unparsePlain(nullptr)), "<NULL>");
  EXPECT_EQ(take(sRefSet_unparsePlain(a)), "<parameter 1>, <parameter 2>");
  EXPECT_EQ(sRefSet_copyInto(nullptr, nullptr), nullptr);

  sRef conj = sRefSet_makeConj(u);
  ASSERT_TRUE(sRef_isConj(conj));
  EXPECT_EQ(sRef_getConjB(conj), p2);
  EXPECT_EQ(sRefSet_makeConj(sRefSet_undefined), nullptr);
  for (sRefSet s : { empty, a, b, u, i }) sRefSet_free(s);
}

TEST_F(sRefSetTest, LevelsPruneAndLargeSetsFree) {
  sRef g = sRef_makeCvar(0, 1, ctype_int);
  sRef l3 = sRef_makeCvar(3, 1, ctype_int);
  sRef l4 = sRef_makeCvar(4, 1, ctype_int);
  sRef l3b = sRef_makeCvar(3, 2, ctype_int);
  sRefSet s = sRefSet_new();
  for (sRef r : { l4, g, l3, l4, l3b }) s = sRefSet_insert(s, r);
  sRefSet c = sRefSet_levelCopy(s, 3);
  EXPECT_EQ(sRefSet_size(c), 3);
  sRefSet_levelPrune(s, 3);
  EXPECT_EQ(sRefSet_size(s), 3);
  EXPECT_FALSE(sRefSet_member(s, l4));
  EXPECT_TRUE(sRefSet_member(s, g) && sRefSet_member(s, l3) && sRefSet_member(s, l3b));
  sRefSet_levelPrune(s, 0);
  EXPECT_EQ(sRefSet_size(s), 1);
  sRefSet_free(c);
  sRefSet_free(s);

  sRefSet big = nullptr;
  for (int k = 0; k < 1200; k++) big = sRefSet_insert(big, sRef_makeCvar(0, k, ctype_int));
  EXPECT_EQ(sRefSet_size(big), 1200);
  testing::internal::CaptureStderr();
  sRefSet_free(big);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "large sets are freed without complaint";
}

TEST_F(sRefSetTest, GlobalsSetsHoldGlobalsAndSpecialsOnly) {
  sRef g = sRef_makeCvar(0, 5, ctype_int);
  globSet gs = globSet_insert(globSet_undefined, sRef_makeUnknown());
  EXPECT_EQ(gs, nullptr);
  gs = globSet_insert(gs, sRef_makeConst(ctype_int));
  EXPECT_EQ(gs, nullptr);
  gs = globSet_insert(gs, g);
  gs = globSet_insert(gs, sRef_makeInternalState());
  gs = globSet_insert(gs, sRef_makeCvar(0, 5, ctype_int));
  EXPECT_EQ(globSet_size(gs), 2);
  EXPECT_TRUE(globSet_member(gs, g));
  EXPECT_EQ(globSet_lookup(gs, sRef_makeCvar(0, 5, ctype_int)), g);
  EXPECT_FALSE(globSet_hasStatic(gs));
  gs = globSet_insert(gs, sRef_makeCvar(1, 2, ctype_int));
  EXPECT_TRUE(globSet_hasStatic(gs));
  globSet h = globSet_newCopy(gs);
  EXPECT_EQ(globSet_compare(gs, h), 0);
  globSet_free(h);
  globSet_free(gs);
}

TEST_F(sRefSetTest, GuardSetsCombineForAndOrAndNot) {
  EXPECT_EQ(guardSet_addTrueGuard(guardSet_undefined, sRef_makeUnknown()), nullptr);
  guardSet fresh = guardSet_new();
  EXPECT_TRUE(guardSet_isEmpty(fresh));
  guardSet_free(fresh);

  guardSet g = guardSet_addTrueGuard(nullptr, p0);
  guardSet h = guardSet_addTrueGuard(nullptr, p1);
  g = guardSet_and(g, h);
  EXPECT_EQ(sRefSet_size(guardSet_getTrueGuards(g)), 2);
  EXPECT_TRUE(sRefSet_isEmpty(guardSet_getFalseGuards(g)));
  EXPECT_TRUE(guardSet_isGuarded(g, sRef_makeParam(1, ctype_int)));
  guardSet_free(g);
  guardSet_free(h);

  g = guardSet_addFalseGuard(nullptr, p0);
  h = guardSet_addFalseGuard(nullptr, p1);
  g = guardSet_or(g, h);
  EXPECT_EQ(sRefSet_size(guardSet_getFalseGuards(g)), 2);
  EXPECT_TRUE(sRefSet_isEmpty(guardSet_getTrueGuards(g)));
  EXPECT_TRUE(guardSet_isProbableNull(g, p1));

  sRefSet t = guardSet_getTrueGuards(g), f = guardSet_getFalseGuards(g);
  guardSet_invert(guardSet_invert(g));
  EXPECT_EQ(guardSet_getTrueGuards(g), t);
  EXPECT_EQ(guardSet_getFalseGuards(g), f);
  guardSet inv = guardSet_invertCopy(g);
  EXPECT_TRUE(guardSet_isGuarded(inv, p0));
  EXPECT_FALSE(guardSet_isGuarded(g, p0));
  std::string full = take(guardSet_unparse(inv));
  EXPECT_EQ(full.rfind("not null: { [", 0), 0u) << full;
  EXPECT_NE(full.find("<parameter 2> - unqualified.implicitly non-null.unknown.unknown"), std::string::npos) << full;
  EXPECT_EQ(full.substr(full.size() - 17), " / prob null: { }") << full;
  EXPECT_EQ(take(guardSet_unparse(nullptr)), "<no guards>");

  g = guardSet_and(g, nullptr);
  EXPECT_TRUE(sRefSet_isEmpty(guardSet_getFalseGuards(g)));
  EXPECT_TRUE(guardSet_delete(inv, p1));
  EXPECT_FALSE(guardSet_isGuarded(inv, p1));

  guardSet lv = guardSet_levelUnion(nullptr, inv, 0);
  EXPECT_TRUE(guardSet_isGuarded(lv, p0));
  guardSet_free(lv);
  guardSet_free(inv);
  guardSet_free(g);
  guardSet_free(h);
}

/* A test of one pointer decides it on both sides; a && of tests decides
** nothing on its false side but what both operands decide, and a || on
** its true side likewise. */
TEST_F(sRefSetTest, GuardSetsTellWhatTheOtherSideDecides) {
  sRef p = sRef_makeParam(0, ctype_makePointer(ctype_int));
  sRef q = sRef_makeParam(1, ctype_makePointer(ctype_int));
  guardSet g = guardSet_addTrueGuard(nullptr, p);            /* p != NULL */
  EXPECT_TRUE(guardSet_trueGuardsNullOtherwise(g));
  guardSet h = guardSet_addTrueGuard(nullptr, q);            /* q != NULL */
  guardSet a = guardSet_and(guardSet_copy(g), h);            /* p != NULL && q != NULL */
  EXPECT_TRUE(guardSet_isGuarded(a, p));
  EXPECT_TRUE(guardSet_isGuarded(a, q));
  EXPECT_FALSE(guardSet_trueGuardsNullOtherwise(a));
  guardSet n = guardSet_invertCopy(a);                       /* !(p != NULL && q != NULL) */
  EXPECT_FALSE(guardSet_falseGuardsNullOtherwise(n));
  EXPECT_TRUE(guardSet_trueGuardsNullOtherwise(n));
  guardSet_free(n);
  guardSet_free(a);

  guardSet gi = guardSet_invertCopy(g);                      /* p == NULL */
  guardSet hi = guardSet_invertCopy(h);                      /* q == NULL */
  guardSet o = guardSet_or(guardSet_copy(gi), hi);           /* p == NULL || q == NULL */
  EXPECT_EQ(sRefSet_size(guardSet_getFalseGuards(o)), 2);
  EXPECT_FALSE(guardSet_falseGuardsNullOtherwise(o));
  guardSet both = guardSet_and(guardSet_copy(gi), gi);       /* p == NULL && p == NULL */
  EXPECT_TRUE(guardSet_isProbableNull(both, p));
  EXPECT_TRUE(guardSet_falseGuardsNullOtherwise(both));
  guardSet_free(both);
  guardSet kept = guardSet_union(nullptr, o);
  EXPECT_FALSE(guardSet_falseGuardsNullOtherwise(kept));
  guardSet_free(kept);
  /* United with a side that holds nothing, a decided side stays so. */
  guardSet none = guardSet_or(guardSet_copy(g), nullptr);    /* no false guards */
  EXPECT_FALSE(guardSet_falseGuardsNullOtherwise(none));
  guardSet ex = guardSet_union(guardSet_copy(gi), none);
  EXPECT_TRUE(guardSet_falseGuardsNullOtherwise(ex));
  ex = guardSet_levelUnion(ex, o, 10);
  EXPECT_FALSE(guardSet_falseGuardsNullOtherwise(ex));
  guardSet_free(ex);
  guardSet_free(none);
  guardSet_free(o);
  guardSet_free(gi);
  guardSet_free(hi);
  guardSet_free(g);
  guardSet_free(h);
  EXPECT_FALSE(guardSet_trueGuardsNullOtherwise(nullptr));
}

namespace {

/* A pool of references of every kind over a few roots: parameters, locals,
** a global, named unconstrained calls, special states and nameless ones,
** with pointers, addresses, fields, known and unknown elements, external,
** derived and conjoined references built on them. */
std::vector<sRef> referencePool() {
  std::vector<sRef> roots;
  for (int k = 0; k < 3; k++) roots.push_back(sRef_makeParam(k, ctype_string));
  for (int k = 0; k < 6; k++) roots.push_back(sRef_makeCvar(3, k, ctype_string));
  roots.push_back(sRef_makeCvar(0, 1, ctype_string));
  roots.push_back(sRef_makeUnconstrained("f"));
  roots.push_back(sRef_makeUnconstrained("g"));
  roots.push_back(sRef_makeInternalState());
  roots.push_back(sRef_makeSystemState());
  roots.push_back(sRef_makeConst(ctype_string));
  roots.push_back(sRef_makeResult());
  roots.push_back(sRef_makeObject(ctype_string));
  std::vector<sRef> pool;
  for (sRef r : roots) {
    pool.push_back(r);
    pool.push_back(sRef_makePointer(r));
    pool.push_back(sRef_makeAddress(r));
    pool.push_back(sRef_makeArrayFetch(r));
    pool.push_back(sRef_makeArrayFetchKnown(r, 1));
    pool.push_back(sRef_makeArrayFetchKnown(r, 2));
    pool.push_back(sRef_makeExternal(r));
    pool.push_back(sRef_makeDerived(r));
    sRef f = sRef_makeField(r, "x");
    if (f != nullptr) pool.push_back(f);
  }
  /* Distinct records for storage already in the pool. */
  pool.push_back(sRef_makeParam(1, ctype_string));
  pool.push_back(sRef_makeCvar(3, 4, ctype_string));
  pool.push_back(sRef_makeConj(sRef_makePointer(roots[0]), sRef_makePointer(roots[4])));
  pool.push_back(sRef_makeConj(roots[5], roots[12]));
  return pool;
}

bool notExternal(sRef s) { return !sRef_isExternal(s); }

/* What the element-by-element search answers. */
std::vector<sRef> expectedInsertions(const std::vector<sRef> &in) {
  std::vector<sRef> out;
  for (sRef r : in) {
    bool found = false;
    for (sRef el : out) found = found || sRef_matches(el, r);
    if (!found) out.push_back(r);
  }
  return out;
}

void expectAnswersOfLinearSearch(sRefSet s, const std::vector<sRef> &askers) {
  for (sRef q : askers) {
    std::string who = take(sRef_unparseDebugRef(q));
    bool member = false;
    sRef similar = nullptr, internal = nullptr;
    for (int i = 0; i < s->nelements; i++) {
      sRef el = s->elements[i];
      member = member || sRef_matches(el, q);
      if (similar == nullptr && sRef_similar(el, q)) similar = el;
      if (internal == nullptr && !sRef_isExternal(el) && sRef_similar(el, q)) internal = el;
    }
    EXPECT_EQ(sRefSet_member(s, q), member) << who;
    EXPECT_EQ(sRefSet_lookupMember(s, q), similar) << who;
    EXPECT_EQ(sRefSet_findSimilar(s, q, notExternal), internal) << who;
  }
}

std::vector<sRef> elementsOf(sRefSet s) {
  std::vector<sRef> v;
  sRefSet_elements(s, el) { v.push_back(el); }
  return v;
}

}  // namespace

/* Large sets answer through a lookup index: every answer, and the order of
** the elements, must be those of the element-by-element search, through
** inserts, copies, deletes, clears of included storage, level prunes and a
** change of a member's parameter number. */
TEST_F(sRefSetTest, LargeSetsAnswerAsTheLinearSearchDoes) {
  std::vector<sRef> pool = referencePool();
  ASSERT_GT(pool.size(), 100u);
  sRefSet s = nullptr;
  for (sRef r : pool) s = sRefSet_insert(s, r);
  std::vector<sRef> expected = expectedInsertions(pool);
  EXPECT_EQ(elementsOf(s), expected) << "insertion order and duplicates";
  expectAnswersOfLinearSearch(s, pool);

  sRefSet copy = sRefSet_newCopy(s);
  EXPECT_EQ(elementsOf(copy), expected);
  expectAnswersOfLinearSearch(copy, pool);

  /* Deleting and clearing keep the rest in order. */
  ASSERT_TRUE(sRefSet_delete(s, sRef_makeParam(1, ctype_string)));
  EXPECT_TRUE(sRefSet_clearIncluded(s, pool[0]));
  std::vector<sRef> left;
  bool deleted = false;
  for (sRef el : expected) {
    if (!deleted && sRef_matches(el, sRef_makeParam(1, ctype_string))) {
      deleted = true;
      continue;
    }
    if (el == pool[0] || sRef_isPartOf(el, pool[0])) continue;
    left.push_back(el);
  }
  EXPECT_EQ(elementsOf(s), left);
  expectAnswersOfLinearSearch(s, pool);
  EXPECT_FALSE(sRefSet_clearIncluded(s, pool[0])) << "nothing left to clear";

  /* A member's shape changes under the set. */
  sRef moved = sRef_makeParam(2, ctype_string);
  s = sRefSet_insert(s, moved);
  EXPECT_TRUE(sRefSet_member(s, sRef_makeParam(2, ctype_string)));
  sRef_setParamNo(moved, 40);
  expectAnswersOfLinearSearch(s, { sRef_makeParam(40, ctype_string), sRef_makeParam(2, ctype_string) });

  /* Elements appended past the index are found. */
  for (int k = 100; k < 140; k++) s = sRefSet_insert(s, sRef_makeCvar(3, k, ctype_string));
  EXPECT_TRUE(sRefSet_member(s, sRef_makeCvar(3, 139, ctype_string)));
  int before = sRefSet_size(s);
  for (int k = 100; k < 140; k++) s = sRefSet_insert(s, sRef_makeCvar(3, k, ctype_string));
  EXPECT_EQ(sRefSet_size(s), before) << "no duplicates among appended elements";

  sRefSet_levelPrune(s, 0);
  expectAnswersOfLinearSearch(s, pool);
  sRefSet_free(copy);
  sRefSet_free(s);
}

/* Many elements of one root (the elements of one array, fields of them,
** their addresses), with odd elements between them: the index chains
** them by root and by path, and the answers, in order, are still those of
** the element-by-element search; so are a large globals set's. */
TEST_F(sRefSetTest, ElementsOfOneRootAndLargeGlobalsSets) {
  sRef t = sRef_makeCvar(0, 7, ctype_string);
  std::vector<sRef> in;
  for (int k = 0; k < 300; k++) {
    sRef e = sRef_makeArrayFetchKnown(t, k);
    in.push_back(e);
    in.push_back(sRef_makeAddress(e));
    if (k % 50 == 0) {
      in.push_back(sRef_makeInternalState());
      in.push_back(sRef_makeConj(sRef_makeArrayFetchKnown(t, k + 1000), sRef_makeParam(0, ctype_string)));
    }
  }
  in.push_back(sRef_makeArrayFetch(t));
  in.push_back(sRef_makePointer(t));
  in.push_back(sRef_makeField(sRef_makeArrayFetchKnown(t, 3), "x"));
  sRefSet s = nullptr;
  for (sRef r : in) s = sRefSet_insert(s, r);
  /* Records of their own for storage the set holds, and storage it does not. */
  std::vector<sRef> askers = in;
  for (int k : { 0, 5, 299, 300, 1049 }) {
    askers.push_back(sRef_makeArrayFetchKnown(sRef_makeCvar(0, 7, ctype_string), k));
    askers.push_back(sRef_makeAddress(sRef_makeArrayFetchKnown(sRef_makeCvar(0, 7, ctype_string), k)));
  }
  askers.push_back(sRef_makeArrayFetch(sRef_makeCvar(0, 7, ctype_string)));
  askers.push_back(sRef_makePointer(sRef_makeCvar(0, 7, ctype_string)));
  askers.push_back(sRef_makeCvar(0, 7, ctype_string));
  askers.push_back(sRef_makeDerived(sRef_makeCvar(0, 7, ctype_string)));
  askers.push_back(sRef_makeParam(0, ctype_string));
  EXPECT_EQ(elementsOf(s), expectedInsertions(in));
  expectAnswersOfLinearSearch(s, askers);
  sRefSet_free(s);

  globSet g = nullptr;
  std::vector<sRef> gv;
  for (int k = 0; k < 200; k++) {
    gv.push_back(sRef_makeCvar(0, k, ctype_int));
    g = globSet_insert(g, gv.back());
    if (k % 40 == 0) g = globSet_insert(g, sRef_makeSystemState());
  }
  EXPECT_EQ(globSet_size(g), 201);
  for (int k : { 0, 77, 199, 200 }) {
    sRef q = sRef_makeCvar(0, k, ctype_int);
    EXPECT_EQ(globSet_member(g, q), k < 200) << k;
    EXPECT_EQ(globSet_lookup(g, q), k < 200 ? gv[(size_t)k] : nullptr) << k;
  }
  g = globSet_insert(g, sRef_makeCvar(0, 150, ctype_int));
  EXPECT_EQ(globSet_size(g), 201) << "no duplicate";
  globSet h = globSet_newCopy(g);
  EXPECT_TRUE(globSet_member(h, sRef_makeCvar(0, 199, ctype_int)));
  globSet_free(h);
  globSet_free(g);
}

/* Sets between the element-by-element sizes and the index's compare a
** key per element before asking for sameness.  Through inserts, unions
** (which bring the keys of the set added), copies, deletes, clears and a
** change of a member's parameter number, every answer and the order of
** the elements must be those of the element-by-element search.  Names
** that share their first letters, conjunctions and chains longer than
** the key follows are among the elements. */
TEST_F(sRefSetTest, MidSizeSetsAnswerAsTheLinearSearchDoes) {
  std::vector<sRef> pool = referencePool();
  sRef v = sRef_makeCvar(3, 1, ctype_string);
  for (const char *name : { "next", "nextp", "nexus", "n" }) {
    pool.push_back(sRef_makeField(sRef_makePointer(v), name));
    pool.push_back(sRef_makeField(sRef_makePointer(sRef_makeField(sRef_makePointer(v), "link")), name));
  }
  pool.push_back(sRef_makeField(sRef_makePointer(sRef_makeField(sRef_makePointer(v), "link")), "next"));
  pool.push_back(sRef_makeConj(sRef_makeCvar(3, 2, ctype_string), sRef_makeParam(2, ctype_string)));
  for (size_t size : { (size_t)9, (size_t)12, (size_t)20, (size_t)40, (size_t)63 }) {
    for (size_t start : { (size_t)0, pool.size() - size }) {
      std::vector<sRef> in(pool.begin() + (long)start, pool.begin() + (long)(start + size));
      std::string where = "size " + std::to_string(size) + " from " + std::to_string(start);
      sRefSet s = nullptr;
      for (sRef r : in) s = sRefSet_insert(s, r);
      std::vector<sRef> expected = expectedInsertions(in);
      EXPECT_EQ(elementsOf(s), expected) << where;
      expectAnswersOfLinearSearch(s, pool);

      /* A union brings the other set's keys; a copy keeps them. */
      sRefSet half = nullptr;
      for (size_t i = 0; i < in.size(); i += 2) half = sRefSet_insert(half, in[i]);
      sRefSet u = sRefSet_union(half, s);
      EXPECT_EQ(elementsOf(u), expectedInsertions(elementsOf(u))) << where << ": union has no duplicates";
      EXPECT_EQ(sRefSet_size(u), (int)expected.size()) << where;
      sRefSet copy = sRefSet_newCopy(u);
      expectAnswersOfLinearSearch(copy, pool);
      sRefSet into = sRefSet_copyInto(sRefSet_single(p0), u);
      expectAnswersOfLinearSearch(into, pool);

      /* Removing elements keeps the keys of the others beside them. */
      ASSERT_GT(s->nelements, 2) << where;
      sRef second = s->elements[1];
      EXPECT_TRUE(sRefSet_delete(s, second)) << where;
      EXPECT_EQ(sRefSet_size(s), (int)expected.size() - 1) << where;
      expectAnswersOfLinearSearch(s, pool);
      sRefSet_clearIncluded(s, in[0]);
      expectAnswersOfLinearSearch(s, pool);
      for (sRef r : in) s = sRefSet_insert(s, r);
      EXPECT_EQ(elementsOf(s), expectedInsertions(elementsOf(s))) << where << ": no duplicates after removals";
      expectAnswersOfLinearSearch(s, pool);

      /* A member's shape changes under the set. */
      sRef moved = sRef_makeParam(7, ctype_string);
      s = sRefSet_insert(s, moved);
      EXPECT_TRUE(sRefSet_member(s, sRef_makeParam(7, ctype_string))) << where;
      sRef_setParamNo(moved, 41);
      EXPECT_TRUE(sRefSet_member(s, sRef_makeParam(41, ctype_string))) << where;
      EXPECT_FALSE(sRefSet_member(s, sRef_makeParam(7, ctype_string))) << where;
      expectAnswersOfLinearSearch(s, pool);
      sRefSet_free(into);
      sRefSet_free(copy);
      sRefSet_free(u);
      sRefSet_free(s);
    }
  }
}
