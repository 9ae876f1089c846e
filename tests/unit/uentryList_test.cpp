// Entry lists: growth, the "(void)" list, lookups, the cursor, texts,
// orders and matching, field merging and the parameter fixes.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "basic.h"
#include "uentryList.h"
#include "uentry.h"
#include "sRef.h"
#include "varKinds.h"
#include "usymtab.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "fileTable.h"
#include "flags.h"
#include "typeIdSet.h"
#include "ynm.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

// Starts each search one character after the last hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
size_t count(const std::string &s, const std::string &what) {
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
  return n;
}

// Builds entries and lists for the tests and frees the lists afterwards. A list must be held in
// lists exactly once: a missing one is not freed, a double one is freed twice. A list that has
// been kept can still grow, as the tests rely on uentryList_add growing the same list object. The
// two flags changed by tests are saved and put back around each of them.
class uentryListTest : public LocatedTest {
 protected:
  uentryListTest() : LocatedTest("uentryList_test.c") {}
  void SetUp() override {
    savedSyntax = context_getFlag(FLG_SYNTAX);
    savedImpTemp = context_getFlag(FLG_PARAMIMPTEMP);
    LocatedTest::SetUp();
  }
  void TearDown() override {
    for (uentryList l : lists) uentryList_free(l);
    context_setFlag(FLG_SYNTAX, savedSyntax, false);
    context_setFlag(FLG_PARAMIMPTEMP, savedImpTemp, false);
    LocatedTest::TearDown();
  }

  uentry var(const char *name, ctype t) { return uentry_makeVariableLoc(name, t, g_currentloc, false); }
  uentry field(const char *name, ctype t, fileloc where) {
    uentry e = var(name, t);
    uentry_setDefined(e, where);
    return e;
  }
  // Gives the parameter an sRef made from its type and a raw name with a leading %, which is why
  // lookups by raw and by real name differ.
  uentry param(const char *name, ctype t) { return uentry_makeVariableParam(name, t, sRef_makeType(t)); }
  // Returns its argument so that a list can be registered inside an expression.
  uentryList keep(uentryList l) {
    lists.push_back(l);
    return l;
  }
  // The entries pass to the new list, so a test may go on using an entry it put in but must not
  // free it.
  uentryList list(std::initializer_list<uentry> es) {
    uentryList l = uentryList_new();
    for (uentry e : es) l = uentryList_add(l, e);
    return keep(l);
  }
  // One unnamed entry of type void, the form of the parameter list in f(void).
  uentryList voidList() { return list({uentry_makeUnnamedVariable(ctype_void)}); }

  bool savedSyntax = true;
  bool savedImpTemp = false;
  std::vector<uentryList> lists;
};

}  // namespace

TEST_F(uentryListTest, ListsGrowByEightAndKeepTheirOrder) {
  uentryList l = keep(uentryList_new());
  EXPECT_EQ(l->nspace, 8);
  EXPECT_EQ(l->current, 0);
  const char *names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  for (const char *n : names) l = uentryList_add(l, var(n, ctype_int));
  EXPECT_EQ(uentryList_size(l), 9);
  // nspace is the number of free slots: eight entries use up the first 8, then the ninth takes one
  // of 8 new ones and leaves 7.
  EXPECT_EQ(l->nspace, 7) << "the ninth entry grew the array by 8";
  for (int i = 0; i < 9; i++) EXPECT_STREQ(uentry_rawName(uentryList_getN(l, i)), names[i]);

  uentryList one = keep(uentryList_single(var("x", ctype_int)));
  EXPECT_EQ(one->nelements, 1);
  EXPECT_EQ(one->nspace, 7);

  uentryList made = keep(uentryList_add(uentryList_undefined, var("y", ctype_char)));
  EXPECT_EQ(uentryList_size(made), 1);

  // Clearing does not free the entry, so the pointer has to be taken out first or it would be
  // lost.
  uentry y = made->elements[0];
  uentryList_clear(made);
  uentry_free(y);  // clearing leaves the entries to their holder
  EXPECT_TRUE(uentryList_isEmpty(made));
  EXPECT_EQ(made->nspace, 8) << "cleared slots become free";

  EXPECT_TRUE(uentryList_isEmpty(uentryList_undefined));
  EXPECT_EQ(uentryList_size(uentryList_undefined), 0);
  uentryList_free(uentryList_undefined);
}

TEST_F(uentryListTest, TheVoidListCountsAsNoParameters) {
  uentryList v = voidList();
  EXPECT_TRUE(uentryList_isVoid(v));
  EXPECT_FALSE(uentryList_isEmpty(v));
  // The entry is there, but the size treats the void list as having none, so isEmpty and size do
  // not agree here. A loop that runs up to the size skips the void entry.
  EXPECT_EQ(uentryList_size(v), 0);
  EXPECT_EQ(take(uentryList_unparse(v)), "void");
  EXPECT_EQ(uentryList_dump(v), nullptr) << "reads back as an empty list";
  EXPECT_EQ(uentryList_dumpFields(v), nullptr);
  EXPECT_EQ(uentryList_unparseParams(v), nullptr);
  EXPECT_EQ(take(uentryList_unparseAbbrev(v)), "void");
  EXPECT_EQ(take(uentryList_unparseAbbrev(keep(uentryList_new()))), "void");
  EXPECT_EQ(uentryList_unparseAbbrev(uentryList_undefined), nullptr);
  EXPECT_FALSE(uentryList_hasReturned(v));
  EXPECT_EQ(uentryList_lookupRealName(v, ""), -1);

  // Against a real parameter list it is empty for the order but not for
  // matching, which only lets a list without entries match anything.
  uentryList p = list({param("x", ctype_int)});
  EXPECT_FALSE(uentryList_matchParams(v, p, false, false));
  EXPECT_TRUE(uentryList_matchParams(keep(uentryList_new()), p, false, false));
  EXPECT_TRUE(uentryList_matchParams(uentryList_undefined, p, false, false));
  // Size 1 against size 0: the longer list comes first, so the parameter list precedes the void
  // list.
  EXPECT_EQ(uentryList_compareParams(p, v), -1);
  EXPECT_EQ(uentryList_compareParams(keep(uentryList_new()), v), 0) << "no parameters either way";
  EXPECT_EQ(uentryList_compareStrict(keep(uentryList_new()), v), 1) << "but a void list has an entry";

  EXPECT_FALSE(uentryList_isVoid(list({var("x", ctype_void), var("y", ctype_void)})));
}

TEST_F(uentryListTest, GetNOutsideTheEntriesIsReported) {
  uentryList l = list({var("a", ctype_int), var("b", ctype_int)});
  // Set to a real entry first, so that a null afterwards must have come from the failed call.
  uentry got = l->elements[0];
  std::string err = captureErr([&] { got = uentryList_getN(l, 2); });
  EXPECT_EQ(got, nullptr);
  EXPECT_NE(err.find("uentryList_getN: out of range: 2 (size 2)"), std::string::npos) << err;

  err = captureErr([&] { got = uentryList_getN(l, -1); });
  EXPECT_EQ(got, nullptr);
  EXPECT_NE(err.find("out of range: -1 (size 2)"), std::string::npos) << err;

  // The array does hold an entry at 0, but the range check uses the size, which is 0 for the void
  // list.
  err = captureErr([&] { got = uentryList_getN(voidList(), 0); });
  EXPECT_EQ(got, nullptr) << "the void entry is no parameter";
  EXPECT_NE(err.find("out of range: 0 (size 0)"), std::string::npos) << err;

  err = captureErr([&] { got = uentryList_getN(uentryList_undefined, 0); });
  EXPECT_EQ(got, nullptr);
  EXPECT_NE(err.find("llassert failed: uentryList_isDefined (p)"), std::string::npos) << err;
}

TEST_F(uentryListTest, LookupsByRawAndPrintableName) {
  uentryList params = list({param("count", ctype_int), param("name", ctype_string)});
  EXPECT_EQ(uentryList_lookupFieldIndex(params, "%name"), 1) << "raw names carry the parameter prefix";
  EXPECT_EQ(uentryList_lookupFieldIndex(params, "name"), -1);
  EXPECT_EQ(uentryList_lookupRealName(params, "name"), 1);
  EXPECT_EQ(uentryList_lookupRealName(params, "other"), -1);

  uentryList fields = list({var("x", ctype_int), var("y", ctype_int), var("x", ctype_char)});
  EXPECT_EQ(uentryList_lookupField(fields, "x"), fields->elements[0]) << "the first of a reused name";
  EXPECT_EQ(uentryList_lookupField(fields, "z"), nullptr);
  EXPECT_EQ(uentryList_lookupField(uentryList_undefined, "x"), nullptr);
  EXPECT_EQ(uentryList_lookupFieldIndex(uentryList_undefined, "x"), -1);
  EXPECT_EQ(uentryList_lookupRealName(uentryList_undefined, "x"), -1);
}

TEST_F(uentryListTest, ReturnedParameters) {
  // Held outside the list as well, so that its kind can be changed in place and the same list
  // asked again.
  uentry r = param("r", ctype_int);
  uentryList l = list({param("a", ctype_int), r});
  EXPECT_FALSE(uentryList_hasReturned(l));
  r->info->var.kind = VKRETPARAM;
  EXPECT_TRUE(uentryList_hasReturned(l));
  r->info->var.kind = VKSEFRETPARAM;
  EXPECT_TRUE(uentryList_hasReturned(l));
  r->info->var.kind = VKREFSEFRETPARAM;
  EXPECT_FALSE(uentryList_hasReturned(l));
  EXPECT_FALSE(uentryList_hasReturned(uentryList_undefined));
}

TEST_F(uentryListTest, TheCursorWalksTheEntriesAndStopsAtTheEnd) {
  uentryList l = list({var("a", ctype_int), var("b", ctype_char)});
  std::string walked;
  // The position is stored in the list itself, so a list can have just one walk under way at a
  // time, and a new walk starts with a reset.
  for (uentryList_reset(l); !uentryList_isFinished(l); uentryList_advanceSafe(l)) {
    walked += uentry_rawName(uentryList_current(l));
  }
  EXPECT_EQ(walked, "ab");
  // The walk has left current at 2, the number of entries; further steps must leave it there.
  uentryList_advanceSafe(l);
  uentryList_advanceSafe(l);
  EXPECT_EQ(l->current, 2) << "never beyond the entries";
  EXPECT_TRUE(uentryList_isFinished(l));

  uentry got = l->elements[0];
  std::string err = captureErr([&] { got = uentryList_current(l); });
  EXPECT_EQ(got, nullptr);
  EXPECT_NE(err.find("llassert failed: !(s->current < 0 || (s->current >= s->nelements))"), std::string::npos)
      << err;
  err = captureErr([&] { got = uentryList_current(uentryList_undefined); });
  EXPECT_NE(err.find("llassert failed: uentryList_isDefined (s)"), std::string::npos) << err;

  // An undefined list counts as finished, so a walk over it ends before the current entry is asked
  // for, which would fail its check.
  EXPECT_TRUE(uentryList_isFinished(uentryList_undefined));
  EXPECT_TRUE(uentryList_isFinished(keep(uentryList_new())));
  uentryList_reset(uentryList_undefined);
  uentryList_advanceSafe(uentryList_undefined);
}

TEST_F(uentryListTest, TypeAndEntryTexts) {
  uentry x = var("x", ctype_int);
  uentry s = var("s", ctype_string);
  uentryList l = list({x, s});
  EXPECT_EQ(take(uentryList_unparse(l)), "int, char *");
  EXPECT_EQ(uentryList_unparse(keep(uentryList_new())), nullptr);
  EXPECT_EQ(uentryList_unparse(uentryList_undefined), nullptr);

  // Only types are written; the marker takes part with the text of its own type.
  uentryList va = list({param("fmt", ctype_string), uentry_makeElipsisMarker()});
  EXPECT_EQ(take(uentryList_unparse(va)), std::string("char *, ") + ctype_unparse(ctype_elipsMarker));

  // Each entry's own text, closed by ';' and joined by blanks.
  EXPECT_EQ(take(uentryList_unparseParams(l)), take(uentry_unparse(x)) + "; " + take(uentry_unparse(s)) + ";");
  EXPECT_EQ(uentryList_unparseParams(uentryList_undefined), nullptr);
}

TEST_F(uentryListTest, AbbreviatedFieldTextShowsThreeFields) {
  uentryList l = list({var("a", ctype_int), var("b", ctype_int), var("c", ctype_int), var("d", ctype_int),
                       var("e", ctype_int)});
  std::string want;
  // The wanted text is put together from the entries' own abbreviations, each closed by a
  // semicolon, so the test checks the joining and the cut after three, not the entry format.
  for (int i = 0; i < 3; i++) want += (i ? " " : "") + take(uentry_unparseAbbrev(l->elements[i])) + ";";
  EXPECT_EQ(take(uentryList_unparseAbbrev(l)), want + ", ...");
  uentryList three = list({var("a", ctype_int), var("b", ctype_int), var("c", ctype_int)});
  EXPECT_EQ(take(uentryList_unparseAbbrev(three)), want);
}

TEST_F(uentryListTest, OrdersDecidedBySizeAndFieldNames) {
  uentryList two = list({param("a", ctype_int), param("b", ctype_int)});
  uentryList one = list({param("a", ctype_int)});
  // Parameter lists and field lists are ordered by size in opposite directions, so the two
  // comparisons cannot stand in for each other.
  EXPECT_EQ(uentryList_compareParams(two, one), -1) << "the longer parameter list first";
  EXPECT_EQ(uentryList_compareParams(one, two), 1);
  EXPECT_EQ(uentryList_compareStrict(two, one), -1);
  EXPECT_EQ(uentryList_compareFields(one, two), -1) << "the shorter field list first";
  EXPECT_EQ(uentryList_compareFields(two, one), 1);

  // Both orders treat undefined as coming after a list with entries and as equal to itself.
  for (auto cmp : {uentryList_compareParams, uentryList_compareFields}) {
    EXPECT_EQ(cmp(one, one), 0);
    EXPECT_EQ(cmp(uentryList_undefined, one), 1);
    EXPECT_EQ(cmp(one, uentryList_undefined), -1);
    EXPECT_EQ(cmp(uentryList_undefined, uentryList_undefined), 0);
  }
  EXPECT_EQ(uentryList_compareStrict(uentryList_undefined, keep(uentryList_new())), 0);
  EXPECT_EQ(uentryList_compareStrict(one, uentryList_undefined), -1);

  // Fields of equal count: the raw names decide before the entries do.
  uentryList ab = list({var("b", ctype_int), var("a", ctype_char)});
  uentryList ac = list({var("c", ctype_int), var("a", ctype_int)});
  EXPECT_EQ(uentryList_compareFields(ab, ac), -1);
  EXPECT_EQ(uentryList_compareFields(ac, ab), 1);
}

TEST_F(uentryListTest, OrdersOfEqualSizesCompareTheEntries) {
  uentryList a = list({var("x", ctype_int)});
  uentryList b = list({var("x", ctype_int)});
  EXPECT_EQ(uentryList_compareFields(a, b), 0);
  EXPECT_EQ(uentryList_compareParams(a, b), 0);
  uentryList c = list({var("x", ctype_char)});
  // Which of int and char goes first is left to uentry_compare; the list orders must follow its
  // sign but bring it to -1 or 1.
  int byEntry = uentry_compare(a->elements[0], c->elements[0]);
  EXPECT_NE(byEntry, 0);
  EXPECT_EQ(uentryList_compareParams(a, c), byEntry < 0 ? -1 : 1);
  EXPECT_EQ(uentryList_compareFields(a, c), byEntry < 0 ? -1 : 1);
}

TEST_F(uentryListTest, MatchingParametersAndFields) {
  uentryList ints = list({param("a", ctype_int), param("b", ctype_int)});
  uentryList ints2 = list({param("c", ctype_int), param("d", ctype_int)});
  uentryList mixed = list({param("a", ctype_int), param("b", ctype_string)});
  uentryList shorter = list({param("a", ctype_int)});
  EXPECT_TRUE(uentryList_matchParams(ints, ints2, false, false)) << "names do not matter";
  EXPECT_FALSE(uentryList_matchParams(ints, mixed, false, false));
  EXPECT_FALSE(uentryList_matchParams(ints, shorter, false, false));
  EXPECT_TRUE(uentryList_matchParams(ints, ints, false, false));

  // Unlike parameters, fields are compared by name as well as type, so xz fails on the name and
  // xyLong on the type alone.
  uentryList xy = list({var("x", ctype_int), var("y", ctype_int)});
  uentryList xy2 = list({var("x", ctype_int), var("y", ctype_int)});
  uentryList xz = list({var("x", ctype_int), var("z", ctype_int)});
  uentryList xyLong = list({var("x", ctype_int), var("y", ctype_lint)});
  EXPECT_TRUE(uentryList_matchFields(xy, xy2));
  EXPECT_FALSE(uentryList_matchFields(xy, xz)) << "field names matter";
  EXPECT_FALSE(uentryList_matchFields(xy, xyLong));
  EXPECT_FALSE(uentryList_matchFields(xy, list({var("x", ctype_int)})));
  EXPECT_TRUE(uentryList_matchFields(xy, uentryList_undefined));
  // A void list passes as a field list here, while matchParams turned it down against a real
  // parameter.
  EXPECT_TRUE(uentryList_matchFields(voidList(), xy));
}

TEST_F(uentryListTest, MergingFieldsReportsReusedNamesOnce) {
  context_setFlag(FLG_SYNTAX, true, false);
  fileloc first = at(3);
  fileloc again = at(5);
  // Neither list is kept before the merge: the merged list takes over the entries of both, and
  // only that result is registered for freeing.
  uentryList fields = uentryList_single(field("x", ctype_int, first));
  uentryList more = uentryList_new();
  more = uentryList_add(more, field("y", ctype_int, at(4)));
  more = uentryList_add(more, field("x", ctype_char, again));

  std::string out = captureOut([&] { fields = keep(uentryList_mergeFields(fields, more)); });
  EXPECT_EQ(count(out, "Field name reused: x"), 1u) << out;
  EXPECT_NE(out.find("uentryList_test.c:5:1: Field name reused: x"), std::string::npos) << out;
  EXPECT_NE(out.find("uentryList_test.c:3:1: Previous use of x"), std::string::npos) << out;
  ASSERT_EQ(uentryList_size(fields), 3) << "a reused name stays in the list twice";
  EXPECT_STREQ(uentry_rawName(fields->elements[2]), "x");
  EXPECT_EQ(uentry_getType(fields->elements[2]), ctype_char);

  // With syntax off neither the message nor the note.
  context_setFlag(FLG_SYNTAX, false, false);
  out = captureOut([&] {
    fields = uentryList_mergeFields(fields, uentryList_single(field("y", ctype_int, at(7))));
  });
  EXPECT_EQ(out.find("Field name reused"), std::string::npos) << out;
  EXPECT_EQ(out.find("Previous use"), std::string::npos) << out;
  EXPECT_EQ(uentryList_size(fields), 4);

  // Unnamed fields (padding) never clash.
  uentryList pad = uentryList_single(uentry_makeUnnamedVariable(ctype_int));
  out = captureOut([&] {
    // This one goes in as the fifth entry; the next call then meets an unnamed field already
    // there, the case that must not count as reuse.
    fields = uentryList_mergeFields(fields, pad);
    fields = uentryList_mergeFields(fields, uentryList_single(uentry_makeUnnamedVariable(ctype_int)));
  });
  EXPECT_EQ(out.find("Field name reused"), std::string::npos) << out;
  EXPECT_EQ(uentryList_size(fields), 6);

  // Merging into nothing hands back the new list; merging nothing keeps it.
  uentryList alone = list({var("z", ctype_int)});
  // The helper has already registered this list, and the merge returns the same pointer, which
  // keep registers again. Dropping the first registration stops TearDown from freeing it twice.
  lists.pop_back();
  EXPECT_EQ(keep(uentryList_mergeFields(uentryList_undefined, alone)), alone);
  EXPECT_EQ(uentryList_mergeFields(fields, uentryList_undefined), fields);
}

TEST_F(uentryListTest, ImplicitParameterAliasKinds) {
  // Parameters made while the flag is off have no default kind yet.
  context_setFlag(FLG_PARAMIMPTEMP, false, false);
  uentry plain = param("p", ctype_string);
  uentry exposed = param("e", ctype_string);
  uentry owned = param("o", ctype_string);
  // The exposure is stated but the alias kind is not, which is what leads to AK_IMPDEPENDENT below
  // in place of AK_IMPTEMP.
  sRef_setExKind(uentry_getSref(exposed), XO_EXPOSED, nullptr);
  sRef_setAliasKind(uentry_getSref(owned), AK_ONLY, nullptr);
  uentryList l = list({plain, exposed, owned, uentry_makeElipsisMarker()});

  // The same list goes through twice, so the first pass must leave the kinds unset for the second
  // to fill in.
  uentryList_fixImpParams(l);
  EXPECT_EQ(sRef_getAliasKind(uentry_getSref(plain)), AK_UNKNOWN) << "only with paramimptemp";

  context_setFlag(FLG_PARAMIMPTEMP, true, false);
  uentryList_fixImpParams(l);
  EXPECT_EQ(sRef_getAliasKind(uentry_getSref(plain)), AK_IMPTEMP);
  EXPECT_EQ(sRef_getAliasKind(uentry_getSref(exposed)), AK_IMPDEPENDENT);
  EXPECT_EQ(sRef_getAliasKind(uentry_getSref(owned)), AK_ONLY) << "a stated kind stays";
  uentryList_fixImpParams(uentryList_undefined);
}

TEST_F(uentryListTest, MissingNamesComeFromTheirTypeNames) {
  // The typedef stands on int. An unnamed entry of this type takes the type's name as its own and
  // int as its type.
  ctype t = usymtab_supTypeEntry(uentry_makeDatatype("uentryList_test_t", ctype_int, MAYBE, NO, g_currentloc));
  ASSERT_TRUE(ctype_isUA(t));
  uentry unnamedUser = uentry_makeUnnamedVariable(t);
  // Its type is char, not a user type, so there is no name to take: it is reported and its type
  // set to int.
  uentry unnamedInt = uentry_makeUnnamedVariable(ctype_char);
  uentry named = var("n", ctype_char);
  uentryList l = list({unnamedUser, named, unnamedInt, uentry_makeElipsisMarker()});

  std::string err = captureErr([&] { uentryList_fixMissingNames(l); });
  EXPECT_STREQ(uentry_rawName(unnamedUser), "uentryList_test_t");
  EXPECT_EQ(uentry_getType(unnamedUser), ctype_int);
  EXPECT_EQ(uentry_getType(unnamedInt), ctype_int) << "becomes int after the report";
  EXPECT_NE(err.find("uentryList_fixMissingNames: not UA: char"), std::string::npos) << err;
  EXPECT_EQ(count(err, "not UA"), 1u) << "the marker and named entries are left alone";
  EXPECT_EQ(uentry_getType(named), ctype_char);
  // The marker is one shared entry, so a change made to it through this list would show in every
  // list that ends with it.
  EXPECT_EQ(uentry_getType(uentry_makeElipsisMarker()), ctype_elipsMarker);
}

TEST_F(uentryListTest, CopiesAreDeepAndShareTheMarker) {
  uentryList l = list({param("a", ctype_int), uentry_makeElipsisMarker()});
  l->current = 1;
  uentryList c = keep(uentryList_copy(l));
  EXPECT_EQ(c->nelements, 2);
  EXPECT_EQ(c->nspace, 0);
  EXPECT_EQ(c->current, 1);
  EXPECT_NE(c->elements[0], l->elements[0]);
  EXPECT_STREQ(uentry_rawName(c->elements[0]), "%a");
  EXPECT_EQ(c->elements[1], uentry_makeElipsisMarker());
  // The copy has no free slot, so this entry forces growth: 0 + 8 - 1 = 7.
  c = uentryList_add(c, var("more", ctype_int));
  EXPECT_EQ(c->nspace, 7);
  EXPECT_EQ(uentryList_copy(uentryList_undefined), nullptr);
}

TEST_F(uentryListTest, LibraryTextOfParametersReadsBack) {
  uentryList l = list({param("a", ctype_int), param("b", ctype_string), uentry_makeElipsisMarker()});
  std::string text = take(uentryList_dump(l));
  ASSERT_GE(text.size(), 3u);
  EXPECT_EQ(text.substr(text.size() - 3), "!.,") << text;

  // The dumped text has no closing mark of its own; the test adds the parenthesis, which the
  // reader takes as the end and steps over.
  std::string line = text + ")rest";
  char *cursor = &line[0];
  uentryList back = keep(uentryList_undump(&cursor));
  EXPECT_STREQ(cursor, "rest");
  ASSERT_EQ(back->nelements, 3);
  EXPECT_EQ(uentry_getType(back->elements[0]), ctype_int);
  EXPECT_EQ(uentry_getType(back->elements[1]), ctype_string);
  EXPECT_TRUE(uentry_isElipsisMarker(back->elements[2]));
}

TEST_F(uentryListTest, ReadersOfEmptyLists) {
  // Parameter lists end at a closing parenthesis and field lists at a closing brace; each reader
  // steps over its own mark.
  std::string line = ")x";
  char *cursor = &line[0];
  uentryList l = keep(uentryList_undump(&cursor));
  EXPECT_TRUE(uentryList_isEmpty(l));
  EXPECT_STREQ(cursor, "x");

  line = "}y";
  // Assigning to line may move its characters, so the cursor is taken afresh.
  cursor = &line[0];
  l = keep(uentryList_undumpFields(&cursor, g_currentloc));
  EXPECT_TRUE(uentryList_isEmpty(l));
  EXPECT_STREQ(cursor, "y");
}

TEST_F(uentryListTest, FieldDifferenceNeedsTwoDistinctLists) {
  uentryList l = list({var("x", ctype_int)});
  std::string err = captureErr([&] { uentryList_showFieldDifference(uentryList_undefined, l); });
  EXPECT_NE(err.find("llassert failed: uentryList_isDefined (p1)"), std::string::npos) << err;
  err = captureErr([&] { uentryList_showFieldDifference(l, uentryList_undefined); });
  EXPECT_NE(err.find("llassert failed: uentryList_isDefined (p2)"), std::string::npos) << err;
  // The check is on the list object itself: two separate lists with equal fields get past it and
  // end in the match report of the next test.
  err = captureErr([&] { uentryList_showFieldDifference(l, l); });
  EXPECT_NE(err.find("llassert failed: NOALIAS (p1, p2)"), std::string::npos) << err;
}

TEST_F(uentryListTest, FieldDifferenceExplainsTheFirstDifference) {
  fileloc oldAt = at(20);
  fileloc newAt = at(30);
  auto fields = [&](std::initializer_list<std::pair<const char *, ctype>> fs, fileloc where) {
    uentryList l = uentryList_new();
    for (auto &f : fs) l = uentryList_add(l, field(f.first, f.second, where));
    return keep(l);
  };
  uentryList old = fields({{"x", ctype_int}, {"y", ctype_int}}, oldAt);

  // x agrees and is passed over; y is the first field that differs, by type only.
  std::string out = captureOut([&] {
    uentryList_showFieldDifference(old, fields({{"x", ctype_int}, {"y", ctype_lint}}, newAt));
  });
  EXPECT_NE(out.find("uentryList_test.c:30:1: Field y redeclared as long int, previously declared as int"),
            std::string::npos)
      << out;

  // Same types but another name at the second place, so the names are set against each other.
  out = captureOut([&] { uentryList_showFieldDifference(old, fields({{"x", ctype_int}, {"z", ctype_int}}, newAt)); });
  EXPECT_NE(out.find("Field y in previously declared corresponds to z in redeclaration"), std::string::npos) << out;

  // x agrees and the new list ends there, so the old y is the field reported as missing.
  out = captureOut([&] { uentryList_showFieldDifference(old, fields({{"x", ctype_int}}, newAt)); });
  EXPECT_NE(out.find("Field present in previous declaration, missing in redeclaration: "), std::string::npos)
      << out;

  out = captureOut([&] {
    uentryList_showFieldDifference(old, fields({{"x", ctype_int}, {"y", ctype_int}, {"w", ctype_int}}, newAt));
  });
  EXPECT_NE(out.find("Extra field in new declaration: "), std::string::npos) << out;

  // With no difference there is nothing to explain; this comes out as an error, read through
  // captureErr instead of captureOut.
  std::string err = captureErr([&] {
    uentryList_showFieldDifference(old, fields({{"x", ctype_int}, {"y", ctype_int}}, newAt));
  });
  EXPECT_NE(err.find("uentryList_showFieldDifference: match: "), std::string::npos) << err;
}
