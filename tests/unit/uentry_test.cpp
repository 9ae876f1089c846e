// Symbol-table entries: constructors as the declaration actions call them,
// the annotation rules with their exact texts, redefinitions, parameter
// checks, deep copies, the order of entries, names through the tag-name
// module, and the texts and notes used in messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "basic.h"
#include "uentry.h"
#include "uentryList.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "varKinds.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "fileTable.h"
#include "flags.h"
#include "multiVal.h"
#include "typeIdSet.h"
#include "ynm.h"
#include "idDecl.h"
#include "qtype.h"
#include "qualList.h"
#include "usymtab.h"
#include "exprNode.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

// Fixture for tests that build entries directly. Entries passed through keep() belong to the
// fixture, so a test can hold plain pointers and free nothing itself. An entry that is handed to a
// list, a type or the symbol table, or that the test frees by hand, must stay out of keep().
class uentryTest : public LocatedTest {
 protected:
  uentryTest() : LocatedTest("uentry_test.c") {}
  // The kept entries are freed before the base class's teardown, so they go while whatever the
  // base fixture holds is still in place.
  void TearDown() override {
    for (uentry e : entries) uentry_freeComplete(e);
    LocatedTest::TearDown();
  }

  // Takes over the entry and returns the same pointer, so a constructor call can be wrapped in
  // place. If something else owned the entry too, teardown would free it a second time.
  uentry keep(uentry e) {
    entries.push_back(e);
    return e;
  }
  // The variable is placed at the current location. Two variables made without moving on share
  // that location, so a comparison between them sees only what the test changes on purpose.
  uentry var(const char *name, ctype t, bool isPriv = false) {
    return keep(uentry_makeVariableLoc(name, t, g_currentloc, isPriv));
  }
  // A bare function: unknown type, empty access set, and null for both the globals and the
  // modifies list. Tests then set single fields of its record to see their effect alone.
  uentry fcn(const char *name) {
    return keep(uentry_makeFunction(name, ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr, g_currentloc, false));
  }

  // Kept entries in the order they were made. A test that gives its latest entry to another owner
  // must pop it from the end before it keeps another.
  std::vector<uentry> entries;
};

}  // namespace

// A copy shares nothing with its original: freeing the copy completely
// leaves every part of the original usable (the sanitizer build catches a
// shared part as a use after free or a double free).
TEST_F(uentryTest, CopyIsDeepAndFreeingItLeavesTheOriginal) {
  // The same reference goes into both lists, so one value can test membership in the globals and
  // in the modifies list, on the original and on the copy.
  sRef g = sRef_makeGlobal(7, ctype_int);
  globSet globs = globSet_insert(globSet_new(), g);
  sRefSet mods = sRefSet_insert(sRefSet_new(), g);
  typeIdSet access = typeIdSet_single(4);
  // The function takes over globs and mods, so the test does not free them separately. The entry
  // itself is not given to keep(), because this test frees it by hand at the end.
  uentry f = uentry_makeFunction("uentry_test_f", ctype_unknown, access, globs, mods, at(12), false);
  uentry_setDefined(f, at(20));
  uentry_setStatic(f);
  // These bits are set so the copy can show which ones carry over: used and hasNameError do,
  // wasSet does not.
  f->used = 1;
  f->wasSet = 1;
  f->hasNameError = 1;

  uentry c = uentry_copy(f);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c, f);
  EXPECT_EQ(c->ukind, KFCN);
  EXPECT_STREQ(c->uname, "uentry_test_f");
  // Equal text alone would also hold for a shared string, so the pointers are compared too. The
  // locations, the storage reference and the lists below get the same pair of checks: equal
  // content, different object.
  EXPECT_NE(c->uname, f->uname);
  EXPECT_TRUE(fileloc_equal(c->whereDeclared, f->whereDeclared));
  EXPECT_NE(c->whereDeclared, f->whereDeclared);
  EXPECT_TRUE(fileloc_equal(c->whereDefined, f->whereDefined));
  EXPECT_NE(c->whereDefined, f->whereDefined);
  EXPECT_NE(c->sref, f->sref);
  EXPECT_EQ(sRef_compareOrder(c->sref, f->sref), 0);
  EXPECT_NE(c->info, f->info);
  EXPECT_NE(uentry_getGlobs(c), globs);
  EXPECT_TRUE(globSet_member(uentry_getGlobs(c), g));
  EXPECT_NE(uentry_getMods(c), mods);
  EXPECT_TRUE(sRefSet_member(uentry_getMods(c), g));
  // Unlike the two lists, the access set is expected to be the identical value in both entries.
  EXPECT_EQ(uentry_getAccess(c), access);
  EXPECT_TRUE(uentry_hasGlobs(c) && uentry_hasMods(c));
  EXPECT_TRUE(uentry_isStatic(c));
  EXPECT_EQ(c->used, 1u);
  EXPECT_EQ(c->hasNameError, 1u);
  EXPECT_EQ(c->wasSet, 0u) << "a copy starts unassigned";
  EXPECT_EQ(c->useLocs, nullptr);
  // wasSet is 1 in f and 0 in c, yet the full order calls them equal, so that bit takes no part in
  // it.
  EXPECT_EQ(uentry_compareFull(f, c), 0);

  // The copy has to go first: the reads of f that follow prove something only once every part of c
  // has been released.
  uentry_freeComplete(c);
  EXPECT_EQ(take(uentry_getName(f)), "uentry_test_f");
  EXPECT_EQ(globSet_size(uentry_getGlobs(f)), 1);
  EXPECT_TRUE(sRefSet_member(uentry_getMods(f), g));
  EXPECT_EQ(fileloc_lineno(uentry_whereDeclared(f)), 12);
  EXPECT_EQ(fileloc_lineno(uentry_whereDefined(f)), 20);
  EXPECT_EQ(sRef_getDefState(uentry_getSref(f)), SS_DEFINED);
  uentry_freeComplete(f);
}

TEST_F(uentryTest, CopiesOfConstantsAndVariablesOwnTheirParts) {
  // Value 0 makes the constant's storage reference definitely null, and the true flag makes it
  // private. Both facts must then show up in the copy.
  uentry k = keep(uentry_makeConstantAux("uentry_test_k", ctype_int, g_currentloc, true, multiVal_makeInt(0)));
  uentry kc = uentry_copy(k);
  EXPECT_NE(uentry_getConstantValue(kc), uentry_getConstantValue(k));
  EXPECT_TRUE(uentry_isPrivate(kc));
  EXPECT_TRUE(sRef_isDefinitelyNull(uentry_getSref(kc)));
  // kc is freed before k's value is read again, so a value shared by the two entries would be read
  // after its release.
  uentry_freeComplete(kc);
  EXPECT_EQ(multiVal_forceInt(uentry_getConstantValue(k)), 0);

  uentry v = var("uentry_test_v", ctype_int);
  uentry vc = uentry_copy(v);
  // The state is stored in two places, the variable record and the storage reference. Both are
  // changed in the copy, and then both are read back from the original.
  vc->info->var.defstate = SS_DEAD;
  sRef_setDefState(uentry_getSref(vc), SS_DEAD, nullptr);
  EXPECT_EQ(v->info->var.defstate, SS_UNKNOWN) << "the copy's record is its own";
  EXPECT_NE(sRef_getDefState(uentry_getSref(v)), SS_DEAD) << "so is its storage reference";
  uentry_freeComplete(vc);
  EXPECT_EQ(take(uentry_getName(v)), "uentry_test_v");

  // Copying the undefined entry gives the undefined entry back, so there is no new object to free.
  EXPECT_EQ(uentry_copy(uentry_undefined), uentry_undefined);
}

// An entry overwritten by a copy (an expanded macro that a declaration
// replaces) releases the locations, uses and kind record it held: the
// sanitizer build reports a leak otherwise.  Its name stays when the text is
// the same, since a table's index may hold it as its key; the new kind
// record is a copy of the other entry's.
TEST_F(uentryTest, CopyIntoReleasesWhatTheOldEntryHeld) {
  // The entry is overwritten in place, so the pointer held by keep() stays valid and is still
  // freed just once.
  uentry old = keep(uentry_makeExpandedMacro("uentry_test_m", g_currentloc));
  // A use location is added by hand so that the old entry has a non-empty list to release when it
  // is overwritten.
  old->useLocs = filelocList_add(old->useLocs, fileloc_copy(g_currentloc));
  // The pointer is saved rather than the text, because the check below is that the very same
  // string stays in the entry.
  cstring name = old->uname;
  globSet globs = globSet_insert(globSet_new(), sRef_makeGlobal(7, ctype_int));
  // Both entries are kept and freed at teardown, so old has to end up with its own globals list. A
  // list shared with f would be freed twice.
  uentry f = keep(uentry_makeFunction("uentry_test_m", ctype_unknown, typeIdSet_emptySet(), globs, nullptr,
                                      g_currentloc, false));
  uentry_copyInto(old, f);
  EXPECT_TRUE(uentry_isFunction(old));
  EXPECT_EQ(old->uname, name);
  // The uses recorded for the macro are dropped and f has none to bring, so the list ends empty.
  EXPECT_EQ(old->useLocs, nullptr);
  EXPECT_NE(uentry_getGlobs(old), uentry_getGlobs(f));
  EXPECT_EQ(globSet_size(uentry_getGlobs(old)), 1);
  EXPECT_NE(uentry_whereDeclared(old), uentry_whereDeclared(f));
}

// The order of entries: kind, type, privacy, storage reference, then the
// fields of the kind; names never count.  Each case is checked both ways.
TEST_F(uentryTest, OrderOfEntries) {
  // The baseline for most rows: the other variables differ from it in one property, so the sign of
  // a result comes from that property.
  uentry vInt = var("x", ctype_int);
  uentry vInt2 = var("y", ctype_int);
  uentry vChar = var("x", ctype_char);
  uentry vPriv = var("x", ctype_int, true);
  uentry cDouble = keep(uentry_makeConstant("k", ctype_double, g_currentloc));

  uentry vDefined = var("x", ctype_int);
  sRef_setDefState(uentry_getSref(vDefined), SS_DEFINED, nullptr);

  uentry vParam = var("x", ctype_int);
  // The kind is written straight into the record. uentry_setParam would also put a prefix on the
  // name, which is a second change this row does not need.
  vParam->info->var.kind = VKPARAM;
  uentry vChecked = var("x", ctype_int);
  vChecked->info->var.checked = CH_CHECKED;

  // Only the saved alias kind differs: the reference order does not see it.
  uentry vOnly = var("x", ctype_int);
  sRef_setOrigAliasKind(uentry_getSref(vOnly), AK_ONLY);
  uentry vTemp = var("x", ctype_int);
  sRef_setOrigAliasKind(uentry_getSref(vTemp), AK_TEMP);

  // The record's null states compare as unsigned bytes: the error state
  // (-1) comes after every other.
  uentry vAbsNull = var("x", ctype_int);
  vAbsNull->info->var.nullstate = NS_ABSNULL;
  uentry vNullError = var("x", ctype_int);
  // Stored as -1, which reads as 255 when taken as an unsigned byte. That puts it above
  // NS_ABSNULL, whereas a signed comparison would put it below.
  vNullError->info->var.nullstate = NS_ERROR;

  uentry f = fcn("f");
  uentry fExit = fcn("g");
  // Both fields are changed on one entry although neither should matter. The row expects 0, so a
  // change to the order that starts to look at either one fails here.
  fExit->info->fcn.exitCode = XK_NEVERESCAPE;
  fExit->info->fcn.hasGlobs = 1;
  uentry fAccess = fcn("h");
  fAccess->info->fcn.access = typeIdSet_single(3);
  uentry fPrintf = fcn("p");
  fPrintf->info->fcn.specialCode = SPC_PRINTFLIKE;

  uentry tMutable = keep(uentry_makeDatatype("t", ctype_int, YES, NO, g_currentloc));
  uentry tFixed = keep(uentry_makeDatatype("u", ctype_int, NO, NO, g_currentloc));

  uentry k1 = keep(uentry_makeConstantAux("k", ctype_int, g_currentloc, false, multiVal_makeInt(1)));
  uentry k2 = keep(uentry_makeConstantAux("k", ctype_int, g_currentloc, false, multiVal_makeInt(2)));
  uentry m1 = keep(uentry_makeEnumConstant("m", ctype_int, g_currentloc));
  // The marker itself is used without being given to keep(); only this copy is. The row checks
  // that marker and copy compare equal.
  uentry marker = keep(uentry_copy(uentry_makeElipsisMarker()));

  struct {
    const char *what;
    uentry a, b;
    // The result expected for compare(a, b). The loop negates it for the swapped call, so a row
    // has to state one direction only.
    int want;
  } cases[] = {
      {"the same entry", vInt, vInt, 0},
      {"names do not count", vInt, vInt2, 0},
      {"undefined first", uentry_undefined, vInt, -1},
      {"kind before type", cDouble, vChar, -1},
      {"type", vChar, vInt, -1},
      {"public before private", vInt, vPriv, -1},
      {"storage reference", vInt, vDefined, -1},
      {"variable kind", vInt, vParam, -1},
      {"checking mode", vInt, vChecked, -1},
      {"saved alias kind", vOnly, vTemp, -1},
      {"null state as unsigned byte", vAbsNull, vNullError, -1},
      {"exit kind and list flags do not count", f, fExit, 0},
      {"access set", f, fAccess, -1},
      {"special code", f, fPrintf, -1},
      {"datatype mutability", tFixed, tMutable, -1},
      {"constant value", k1, k2, -1},
      {"constant before enum member", k1, m1, -1},
      {"markers", uentry_makeElipsisMarker(), marker, 0},
  };
  // The results are compared as exact numbers: a row that wants -1 also demands exactly 1 when
  // swapped, so a comparison that returned some other positive number would fail.
  for (const auto &c : cases) {
    EXPECT_EQ(uentry_compare(c.a, c.b), c.want) << c.what;
    EXPECT_EQ(uentry_compare(c.b, c.a), -c.want) << c.what << " (reversed)";
  }
  // The undefined entry comes before a real one but equals itself, which a sort needs if several
  // of them occur.
  EXPECT_EQ(uentry_compare(uentry_undefined, uentry_undefined), 0);
}

// Equivalence is the order's equality (names aside); sorting entries takes
// the order first and the names after it.
TEST_F(uentryTest, EquivalentEntriesSortByName) {
  // b is made before a, so an order that followed creation rather than names would not pass.
  uentry b = var("uentry_test_b", ctype_int);
  uentry a = var("uentry_test_a", ctype_int);
  uentry c = var("uentry_test_c", ctype_char);
  EXPECT_TRUE(uentry_equivalent(a, b));
  EXPECT_FALSE(uentry_equivalent(a, c));
  // The comparison function takes the addresses of the entry pointers, as a qsort callback does
  // for an array of entries.
  EXPECT_EQ(uentry_compareForSort(&b, &a), 1);
  EXPECT_EQ(uentry_compareForSort(&a, &b), -1);
  EXPECT_EQ(uentry_compareForSort(&a, &a), 0);
  // By name alone a would come before c and give -1. But a is an int and c a char, and char sorts
  // before int, so the expected result is 1.
  EXPECT_EQ(uentry_compareForSort(&a, &c), uentry_compare(a, c)) << "the order before the names";
  // The same in the other direction: by name c would follow b and give 1, but its char type puts
  // it first and gives -1.
  EXPECT_EQ(uentry_compareForSort(&c, &b), uentry_compare(c, b));
}

// Struct types with the same fields are one type: the field lists compare
// equal exactly when the field entries do.
TEST_F(uentryTest, FieldListsOfEqualEntriesAreEqual) {
  // Builds a fresh two-field list per call, differing only in the null state recorded for s. The
  // list owns the entries, so they bypass keep() and are released with it at the end.
  auto fields = [&](nstate ns) {
    uentryList l = uentryList_new();
    l = uentryList_add(l, uentry_makeVariableLoc("a", ctype_int, g_currentloc, false));
    uentry s = uentry_makeVariableLoc("s", ctype_string, g_currentloc, false);
    s->info->var.nullstate = ns;
    return uentryList_add(l, s);
  };
  uentryList l1 = fields(NS_NOTNULL);
  // Built separately with the same state as l1, so equality has to come from comparing the fields
  // and not from a shared pointer.
  uentryList l2 = fields(NS_NOTNULL);
  uentryList l3 = fields(NS_POSSIBLYNULL);
  EXPECT_EQ(uentryList_compareFields(l1, l2), 0);
  // The first fields tie, so the second decides: not-null sorts before possibly-null, giving -1
  // here and 1 when swapped.
  EXPECT_EQ(uentryList_compareFields(l1, l3), -1);
  EXPECT_EQ(uentryList_compareFields(l3, l1), 1);
  for (uentryList l : {l1, l2, l3}) uentryList_free(l);
}

TEST_F(uentryTest, FullOrderLooksAtTheLocations) {
  uentry early = keep(uentry_makeVariableLoc("x", ctype_int, at(5), false));
  uentry late = keep(uentry_makeVariableLoc("x", ctype_int, at(9), false));
  uentry same = keep(uentry_makeVariableLoc("x", ctype_int, at(5), false));
  uentry defined = keep(uentry_makeVariableLoc("x", ctype_int, at(5), false));
  uentry_setDefined(defined, at(7));
  // The plain order must see no difference first. Otherwise the results below could come from
  // something other than the locations.
  ASSERT_EQ(uentry_compare(early, late), 0);
  EXPECT_EQ(uentry_compareFull(early, late), -1);
  EXPECT_EQ(uentry_compareFull(late, early), 1);
  EXPECT_EQ(uentry_compareFull(early, same), 0);
  EXPECT_EQ(uentry_compareFull(early, defined), -1) << "no definition first";
  uentry c = var("x", ctype_char);
  // The types differ here, so the plain order settles the result and the locations are not
  // consulted.
  EXPECT_EQ(uentry_compareFull(c, early), uentry_compare(c, early));
  EXPECT_EQ(uentry_compareFull(uentry_undefined, early), -1);
}

TEST_F(uentryTest, PrintableNamesOfTagsAndParameters) {
  uentry s = keep(uentry_makeStructTag("point", ctype_unknown, g_currentloc));
  // A tag is stored under a marked name: @ for struct, $ for union, & for enum. Code that looks up
  // or compares raw names must use the marked form, while uentry_getName gives the text meant for
  // messages.
  EXPECT_STREQ(uentry_rawName(s), "@point");
  EXPECT_EQ(take(uentry_getName(s)), "struct point");
  uentry u = keep(uentry_makeUnionTag("!5", ctype_unknown, g_currentloc));
  EXPECT_STREQ(uentry_rawName(u), "$!5");
  EXPECT_EQ(take(uentry_getName(u)), "union") << "a made-up tag is not shown";
  EXPECT_STREQ(uentry_rawName(keep(uentry_makeEnumTag("e", ctype_unknown, g_currentloc))), "&e");

  // A parameter is stored with a leading %, which uentry_getName takes off again. The raw name and
  // the printable name therefore differ by that one character.
  uentry p = keep(uentry_makeVariableParam("x", ctype_int, sRef_makeType(ctype_int)));
  EXPECT_STREQ(uentry_rawName(p), "%x");
  EXPECT_EQ(take(uentry_getName(p)), "x");

  uentry v = var("y", ctype_int);
  // Turning an ordinary variable into a parameter also renames it, from y to %y. A second call
  // must leave %y and not make %%y.
  uentry_setParam(v);
  EXPECT_STREQ(uentry_rawName(v), "%y");
  EXPECT_EQ(take(uentry_getName(v)), "y");
  uentry_setParam(v);
  EXPECT_STREQ(uentry_rawName(v), "%y") << "the prefix is given once";

  std::string err = captureErr([&] { uentry_setParam(fcn("uentry_test_nv")); });
  EXPECT_NE(err.find("uentry_setParam: not variable: "), std::string::npos) << err;
  // The marker is not a variable either, but it can stand in a parameter list, so it is passed
  // over without the message a function gets.
  err = captureErr([&] { uentry_setParam(uentry_makeElipsisMarker()); });
  EXPECT_EQ(err, "") << "the marker is left alone";
}

TEST_F(uentryTest, AbbreviatedTextLocationsAndPreviousNotes) {
  uentry v = keep(uentry_makeVariableLoc("count", ctype_int, at(3), false));
  EXPECT_EQ(take(uentry_unparseAbbrev(v)), "int count");
  uentry f = fcn("uentry_test_abbrev");
  // Declared outside the lambda because the call yields two things to check: the message on the
  // error stream and the returned text.
  std::string text;
  std::string err = captureErr([&] { text = take(uentry_unparseAbbrev(f)); });
  EXPECT_NE(err.find("uentry_unparseAbbrev: not variable"), std::string::npos) << err;
  // After complaining, the function still returns something usable: the same text as
  // uentry_unparse, not an empty or null string.
  EXPECT_EQ(text, take(uentry_unparse(f)));

  // A definition at the external location is passed over.
  uentry_setDefined(v, fileloc_externalShared());
  EXPECT_EQ(uentry_whereLastNonExternal(v), uentry_whereDeclared(v));
  uentry w = keep(uentry_makeVariableLoc("w", ctype_int, at(4), false));
  uentry_setDefined(w, at(8));
  EXPECT_EQ(fileloc_lineno(uentry_whereLastNonExternal(w)), 8);
  EXPECT_EQ(uentry_whereLastNonExternal(uentry_undefined), nullptr);

  std::string out = captureOut([&] { uentry_showPrevious(v); });
  // The file name is the one given to the fixture's constructor, and the line number comes from
  // at(3).
  EXPECT_NE(out.find("uentry_test.c:3:1: Previous declaration of count"), std::string::npos) << out;
  fileloc spec = fileloc_createLib("uentry_test_lib");
  // A library location is recorded as the place of specification and leaves the declaration place
  // empty. The entry keeps its own location, since spec is freed on the next line and the entry is
  // used after that.
  uentry s = keep(uentry_makeVariableLoc("lib_v", ctype_int, spec, false));
  fileloc_free(spec);
  // The note falls back to the specification only when no declaration place exists, so that
  // condition is asserted first.
  ASSERT_EQ(uentry_whereDeclared(s), nullptr);
  out = captureOut([&] { uentry_showPrevious(s); });
  EXPECT_NE(out.find("Specification of lib_v"), std::string::npos) << out;
  out = captureOut([&] {
    uentry_showPrevious(uentry_undefined);
    uentry_showPrevious(uentry_makeElipsisMarker());
  });
  EXPECT_EQ(out, "");
}

// The declaration text of an entry: its printable name declared with its
// type; the type alone for an unnamed entry.
TEST_F(uentryTest, DeclarationTextsOfEntries) {
  // The entries are made while the table is filled, and the fixture owns them through var() and
  // keep(). The array row shows why the text is not simply type then name: the bound follows the
  // name, as in int a[3].
  struct Case {
    uentry e;
    const char *want;
  } cases[] = {
      {var("x", ctype_int), "int x"},
      {var("s", ctype_string), "char *s"},
      {var("a", ctype_makeFixedArray(ctype_int, 3)), "int a[3]"},
      {keep(uentry_makeVariableParam("n", ctype_lint, sRef_makeType(ctype_lint))), "long int n"},
      {keep(uentry_makeUnnamedVariable(ctype_int)), "int"},
      {uentry_makeElipsisMarker(), "..."},
      {uentry_undefined, "<undefined>"},
  };
  for (const Case &k : cases) EXPECT_EQ(take(uentry_unparse(k.e)), k.want);
}

// ---------------------------------------------------------------------
// Entries built as the declaration actions build them.
// ---------------------------------------------------------------------

namespace {

// Fixture for entries made from declared names and qualifier words. Its helpers build declarations
// and function types, apply later words, and capture reports so they can be compared as whole
// strings, location included.
class uentryDeclTest : public uentryTest {
 protected:
  /* The banner comes before the first report of a run: out of the way. */
  static void SetUpTestSuite() {
    LocatedTest::SetUpTestSuite();
    ensureContext();
  }
  /* A declared name of type t carrying the words qs, as the grammar hands
  ** it over. */
  static idDecl decl(const char *name, ctype t, std::initializer_list<qual> qs = {}) {
    // The words are added one by one to the same qtype, in the order given, and the declaration
    // then takes it over.
    qtype q = qtype_create(t);
    for (qual x : qs) qtype_addQual(q, x);
    // A null name stands for an unnamed declaration, as in a prototype's parameter. Otherwise the
    // declaration gets its own copy, so it can be freed without touching the caller's literal.
    return idDecl_create(name == nullptr ? nullptr : cstring_copy(name), q);
  }
  uentry idVar(const char *name, ctype t, std::initializer_list<qual> qs = {}) {
    idDecl d = decl(name, t, qs);
    uentry e = keep(uentry_makeIdVariable(d));
    // The entry constructor consumes the words from the declaration. Words left behind would mean
    // that some were not applied.
    EXPECT_TRUE(qualList_isEmpty(idDecl_getQuals(d))) << "the words are used up";
    // The declaration stays with the caller and is freed here, so the entry must not rely on it
    // afterwards.
    idDecl_free(d);
    return e;
  }
  // n is the parameter's position counted from zero. It matters for unnamed parameters, where a
  // message can only refer to them by number.
  uentry param(const char *name, ctype t, std::initializer_list<qual> qs = {}, int n = 0) {
    idDecl d = decl(name, t, qs);
    uentry e = keep(uentry_makeParam(d, n));
    idDecl_free(d);
    return e;
  }
  /* A function type whose parameters have the given types (the marker for
  ** ctype_elipsMarker). */
  static ctype fnType(ctype result, std::initializer_list<ctype> ps) {
    uentryList l = uentryList_new();
    int i = 0;
    for (ctype p : ps) {
      // The marker is added as itself and uses up no number. The types {ctype_string,
      // ctype_elipsMarker} give the parameters p0 and "...".
      if (p == ctype_elipsMarker) {
        l = uentryList_add(l, uentry_makeElipsisMarker());
      } else {
        std::string n = "p" + std::to_string(i++);
        l = uentryList_add(l, uentry_makeVariableParam(n.c_str(), p, sRef_makeType(p)));
      }
    }
    // The list passes to the function type, so its entries are not kept by the fixture.
    return ctype_makeFunction(result, l);
  }
  uentry idFcn(const char *name, ctype t, std::initializer_list<qual> qs = {}) {
    idDecl d = decl(name, t, qs);
    uentry e = keep(uentry_makeIdFunction(d));
    idDecl_free(d);
    return e;
  }
  /* Applies the words qs to e the way a later annotation list is. */
  static void reflect(uentry e, const std::vector<qual> &qs) {
    // A null list is a valid empty one, and qualList_add returns the list to go on with, so the
    // result has to be stored back each time.
    qualList l = nullptr;
    for (qual x : qs) l = qualList_add(l, x);
    uentry_reflectQualifiers(e, l);
    // The words are taken out of the caller's list in place. The emptied list still belongs to the
    // caller, who frees it.
    EXPECT_TRUE(qualList_isEmpty(l));
    qualList_free(l);
  }
  /* What f prints on the message stream, as printed, at a fresh location. */
  std::string report(const std::function<void()> &f) {
    // Moving on happens before f runs and nothing here moves back. A call to line() right after
    // report() therefore names the location that was current while f was reporting.
    moveOn();
    // Flushed before the capture starts, so output already waiting in the stdio buffer does not
    // end up in the captured text.
    fflush(stdout);
    testing::internal::CaptureStdout();
    f();
    // Flushed again so that what f printed has left the buffer before the captured text is read.
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }
  /* The report line of text at the current location. */
  std::string line(const std::string &text) {
    // The text comes without a newline; callers add it when they compare with a complete report.
    return take(fileloc_unparse(g_currentloc)) + ": " + text;
  }
  // Reads the function part of the record without checking the kind, so e must be a function
  // entry.
  static exitkind exitCode(uentry e) { return e->info->fcn.exitCode; }

  // Hints are off for as long as the fixture lives. With them on, reports could hold extra text
  // and the exact string comparisons would fail.
  FlagSetting noHints{FLG_HINTS, false};
};

}  // namespace

// The location rule, the variable kind by location, the states of new
// constants and datatypes, the function record, parameters and copies.
TEST_F(uentryDeclTest, ConstructorsStatesAndLocations) {
  fileloc lib = fileloc_createLib("uentry_test_lib");
  // A library location makes this a specified variable: kind VKSPEC, a specification place and no
  // declaration place. The code variable below gets the opposite on each point.
  uentry sv = keep(uentry_makeVariableLoc("ue_libv", ctype_int, lib, false));
  EXPECT_EQ(sv->info->var.kind, VKSPEC);
  EXPECT_EQ(uentry_whereDeclared(sv), nullptr);
  EXPECT_TRUE(fileloc_isLib(uentry_whereSpecified(sv)));

  uentry cv = keep(uentry_makeVariableLoc("ue_codev", ctype_int, at(5), true));
  EXPECT_EQ(cv->info->var.kind, VKNORMAL);
  EXPECT_EQ(uentry_whereSpecified(cv), nullptr);
  EXPECT_EQ(fileloc_lineno(uentry_whereDeclared(cv)), 5);
  EXPECT_EQ(uentry_whereDefined(cv), nullptr);
  EXPECT_TRUE(uentry_isPrivate(cv));

  // An int constant counts as a null value only if its value is 0, so 0 and 1 are tested side by
  // side.
  EXPECT_TRUE(sRef_isDefinitelyNull(uentry_getSref(
      keep(uentry_makeConstantAux("ue_zero", ctype_int, at(6), false, multiVal_makeInt(0))))));
  EXPECT_FALSE(sRef_isDefinitelyNull(uentry_getSref(
      keep(uentry_makeConstantAux("ue_one", ctype_int, at(6), false, multiVal_makeInt(1))))));

  // Declared abstract and never defined: abstract null; a code
  // declaration defines it.
  uentry absLib = keep(uentry_makeDatatype("ue_absT", ctype_int, NO, YES, lib));
  EXPECT_EQ(sRef_getNullState(uentry_getSref(absLib)), NS_ABSNULL);
  uentry absCode = keep(uentry_makeDatatype("ue_absU", ctype_int, NO, YES, at(7)));
  EXPECT_NE(sRef_getNullState(uentry_getSref(absCode)), NS_ABSNULL);
  EXPECT_EQ(fileloc_lineno(uentry_whereDefined(absCode)), 7);
  EXPECT_EQ(uentry_getAbstractType(absCode), ctype_unknown) << "type never set";
  fileloc_free(lib);

  // Inserting into a null set works as inserting into an empty one. The function then has a
  // globals list but, with null passed for the other, no modifies list.
  globSet g = globSet_insert(nullptr, sRef_makeGlobal(3, ctype_int));
  uentry withGlobs = keep(uentry_makeFunction("ue_fg", ctype_unknown, typeIdSet_emptySet(), g, nullptr, at(8), false));
  EXPECT_EQ(exitCode(withGlobs), XK_UNKNOWN);
  EXPECT_EQ(withGlobs->info->fcn.nullPred, 0);
  EXPECT_EQ(withGlobs->info->fcn.specialCode, SPC_NONE);
  EXPECT_TRUE(uentry_hasGlobs(withGlobs));
  EXPECT_FALSE(uentry_hasMods(withGlobs));

  // Parameters: the stored name has the prefix, the printable one not.
  uentry p = param("x", ctype_string);
  EXPECT_STREQ(uentry_rawName(p), "%x");
  EXPECT_EQ(take(uentry_getName(p)), "x");
  EXPECT_EQ(p->info->var.kind, VKPARAM);
  EXPECT_EQ(take(uentry_unparse(p)), "char *x");

  // A declared variable is defined where it is declared, unless extern.
  uentry dv = idVar("ue_dv", ctype_int);
  // The definition place equals the declaration place without any call to uentry_setDefined; the
  // declaration itself provides it.
  EXPECT_TRUE(fileloc_equal(uentry_whereDefined(dv), uentry_whereDeclared(dv)));
  uentry ev = idVar("ue_ev", ctype_int, {QU_EXTERN});
  EXPECT_TRUE(uentry_isExtern(ev));
  EXPECT_EQ(uentry_whereDefined(ev), nullptr);
  // A function type makes a function entry.
  EXPECT_TRUE(uentry_isFunction(idVar("ue_fn", fnType(ctype_int, {ctype_int}))));

  // A copy under another name keeps states, locations and bits.
  uentry c = keep(uentry_copyWithName(cstring_copy("ue_cv2"), cv));
  EXPECT_STREQ(uentry_rawName(c), "ue_cv2");
  EXPECT_EQ(uentry_compareFull(c, cv), 0);
  EXPECT_NE(uentry_getSref(c), uentry_getSref(cv));
  EXPECT_TRUE(uentry_isPrivate(c));

  // The closing entry of an iterator is named by putting end_ before the name given.
  EXPECT_STREQ(uentry_rawName(keep(uentry_makeEndIter("ue_it", at(9)))), "end_ue_it");
}

// uentry_setDefined: silent for the same place and over a library place;
// a second code definition is reported once, with the earlier place.
TEST_F(uentryDeclTest, RedefinitionIsReportedWithThePreviousDefinition) {
  FlagSetting redef(FLG_REDEF, true);
  uentry v = var("ue_rv", ctype_int);
  uentry_setDefined(v, at(10));
  EXPECT_EQ(report([&] { uentry_setDefined(v, at(10)); }), "");
  // Saved before the report, because the expected text needs this location and not the one
  // report() moves on to.
  fileloc second = at(20);
  std::string out = report([&] { uentry_setDefined(v, second); });
  // One call gives two lines: the message at the new place, then a note indented by three spaces
  // at the old one.
  EXPECT_EQ(out, take(fileloc_unparse(second)) + ": Variable ue_rv redefined\n   " +
                     take(fileloc_unparse(at(10))) + ": Previous definition of ue_rv\n");
  EXPECT_EQ(fileloc_lineno(uentry_whereDefined(v)), 10) << "the first definition stays";

  {
    FlagSetting off(FLG_REDEF, false);
    EXPECT_EQ(report([&] { uentry_setDefined(v, at(30)); }), "") << "no note without its message";
  }

  fileloc lib = fileloc_createLib("uentry_test_lib");
  uentry w = var("ue_rw", ctype_int);
  uentry_setDefined(w, lib);
  fileloc_free(lib);
  EXPECT_EQ(report([&] { uentry_setDefined(w, at(40)); }), "");
  EXPECT_EQ(fileloc_lineno(uentry_whereDefined(w)), 40);
}

// One row per annotation rule: the entry, the words, the exact message
// (or none) and the state the words leave.
TEST_F(uentryDeclTest, AnnotationRules) {
  // Both function types break a rule for truenull, one each: the first returns bool but has two
  // parameters, the second has one parameter but returns int.
  ctype boolFn2 = fnType(ctype_bool, {ctype_int, ctype_int});
  ctype intFn1 = fnType(ctype_int, {ctype_int});
  struct Row {
    const char *what;
    // A function rather than a ready entry, so each row's entry is built inside the loop, under
    // that row's trace and just before its words are applied.
    std::function<uentry()> make;
    // Applied in this order within one call, which matters for pairs: trueexit then exits ends as
    // must-exit, and checked then unchecked ends as unchecked.
    std::vector<qual> words;
    std::string message;  // "" for none
    // Run after the words are applied. A reported word may still take effect, as out on int does,
    // or be refused, as only on int is, so the message alone does not tell the outcome.
    std::function<bool(uentry)> check;
  } rows[] = {
      {"only on int", [&] { return var("x", ctype_int); }, {QU_ONLY},
       "Alias qualifier only used on unsharable storage type int: x",
       [](uentry e) { return uentry_getAliasKind(e) != AK_ONLY; }},
      {"only on char *", [&] { return var("s", ctype_string); }, {QU_ONLY}, "",
       [](uentry e) { return uentry_getAliasKind(e) == AK_ONLY && uentry_isOnly(e); }},
      {"implicit only after temp", [&] { return var("t", ctype_string); }, {QU_TEMP, QU_IMPONLY}, "",
       [](uentry e) { return uentry_getAliasKind(e) == AK_TEMP; }},
      {"out on int", [&] { return var("x", ctype_int); }, {QU_OUT},
       "Qualifier out used on non-pointer or struct: int x",
       [](uentry e) { return uentry_isOut(e); }},
      {"exits on a variable", [&] { return var("x", ctype_int); }, {QU_EXITS},
       "Exit qualifier exits used with non-function (type int)", [](uentry e) { return uentry_isVar(e); }},
      {"two exit words", [&] { return fcn("f"); }, {QU_EXITS, QU_EXITS},
       "Multiple exit qualifiers used on function f:  exits, exits",
       [](uentry e) { return exitCode(e) == XK_MUSTEXIT; }},
      {"trueexit then exits", [&] { return fcn("f"); }, {QU_TRUEEXIT, QU_EXITS},
       "Multiple exit qualifiers used on function f:  trueexit, exits",
       [](uentry e) { return exitCode(e) == XK_MUSTEXIT; }},
      {"checked twice", [&] { return var("x", ctype_int); }, {QU_CHECKED, QU_CHECKED},
       "Redundant checked qualifier on x", [](uentry e) { return uentry_isCheckedOnly(e); }},
      {"checked then unchecked", [&] { return var("x", ctype_int); }, {QU_CHECKED, QU_UNCHECKED},
       "Contradictory unchecked and checked qualifiers on x", [](uentry e) { return uentry_isUnchecked(e); }},
      {"truenull on an int function", [&] { return idFcn("f", intFn1); }, {QU_TRUENULL},
       "Qualifier truenull used with function returning int (should return bool)",
       [](uentry e) { return uentry_nullPred(e) == QU_UNKNOWN; }},
      {"truenull with two parameters", [&] { return idFcn("g", boolFn2); }, {QU_TRUENULL},
       "Qualifier truenull used with function having 2 arguments (should have 1)",
       [](uentry e) { return uentry_nullPred(e) == QU_UNKNOWN; }},
      {"falsenull with one parameter", [&] { return idFcn("h", fnType(ctype_bool, {ctype_string})); }, {QU_FALSENULL}, "",
       [](uentry e) { return uentry_nullPred(e) == QU_FALSENULL; }},
      {"abstract on a variable", [&] { return var("x", ctype_int); }, {QU_ABSTRACT},
       "Qualifier abstract used with non-datatype", [](uentry e) { return true; }},
      {"abstract on a datatype", [&] { return keep(uentry_makeDatatype("T", ctype_int, MAYBE, MAYBE, at(1))); },
       {QU_ABSTRACT}, "", [](uentry e) { return uentry_isAbstractDatatype(e); }},
      {"exposed on int", [&] { return var("x", ctype_int); }, {QU_EXPOSED},
       "Qualifier exposed used on unsharable storage type int: x", [](uentry e) { return true; }},
      {"observer on char *", [&] { return var("s", ctype_string); }, {QU_OBSERVER}, "",
       [](uentry e) { return uentry_getExpKind(e) == XO_OBSERVER && uentry_getAliasKind(e) == AK_IMPDEPENDENT; }},
      {"sef on a returned parameter", [&] { return param("r", ctype_int, {QU_RETURNED}); }, {QU_SEF}, "",
       [](uentry e) { return e->info->var.kind == VKSEFRETPARAM; }},
      {"sef on a yield parameter", [&] { return param("y", ctype_int, {QU_YIELD}); }, {QU_SEF},
       "Qualifier sef cannot be used with yield: int y", [](uentry e) { return uentry_isYield(e); }},
      {"undef then killed", [&] { return var("g", ctype_int); }, {QU_UNDEF, QU_KILLED}, "",
       [](uentry e) { return e->info->var.defstate == SS_UNDEFKILLED && uentry_getDefState(e) == SS_UNDEFKILLED; }},
      {"undef on a constant", [&] { return keep(uentry_makeConstant("K", ctype_int, at(2))); }, {QU_UNDEF},
       "Qualifier undef used on non-variable: int K", [](uentry e) { return uentry_isConstant(e); }},
      {"static on int", [&] { return var("x", ctype_int); }, {QU_STATIC}, "",
       [](uentry e) { return uentry_isStatic(e) && uentry_getAliasKind(e) == AK_STATIC; }},
      {"null on a constant", [&] { return keep(uentry_makeConstant("K", ctype_string, at(2))); }, {QU_NULL}, "",
       [](uentry e) { return sRef_getNullState(uentry_getSref(e)) == NS_DEFNULL; }},
      {"null on a variable", [&] { return var("p", ctype_string); }, {QU_NULL}, "",
       [](uentry e) { return uentry_possiblyNull(e); }},
      {"refcounted on int", [&] { return keep(uentry_makeDatatype("R", ctype_int, MAYBE, MAYBE, at(1))); },
       {QU_REFCOUNTED}, "Non-pointer to structure type int declared with refcounted qualifier",
       [](uentry e) { return !uentry_isRefCountedDatatype(e); }},
      {"refcounted on unknown", [&] { return keep(uentry_makeDatatype("R", ctype_unknown, MAYBE, MAYBE, at(1))); },
       {QU_REFCOUNTED}, "", [](uentry e) { return uentry_isRefCountedDatatype(e); }},
      {"refs on a parameter", [&] { return param("q", ctype_int); }, {QU_REFS},
       "Refs qualifier used on non-structure field: int q", [](uentry e) { return !uentry_isRefsField(e); }},
      {"unused", [&] { return var("u", ctype_int); }, {QU_UNUSED}, "", [](uentry e) { return e->used == 1; }},
      {"type words only", [&] { return var("c", ctype_int); }, {QU_CONST, QU_VOLATILE, QU_UNSIGNED}, "",
       [](uentry e) { return uentry_getAliasKind(e) == AK_UNKNOWN; }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.what);
    uentry e = r.make();
    std::string out = report([&] { reflect(e, r.words); });
    // The entry is made before report() moves on, but the message is expected at the new location.
    // These messages point to where the words are read and not to where the entry was declared.
    EXPECT_EQ(out, r.message.empty() ? "" : line(r.message) + "\n");
    EXPECT_TRUE(r.check(e));
  }
}

// The words of a parameter declaration become its states through
// uentry_makeParam; an implicit default never overrides an explicit word.
TEST_F(uentryDeclTest, ParameterWordsAndDefaults) {
  FlagSetting impTemp(FLG_PARAMIMPTEMP, true);
  uentry plain = param("a", ctype_string);
  // With the flag on, a pointer parameter without a word gets the implicit temp kind. The next
  // parameter shows that a written only is left in place.
  EXPECT_EQ(uentry_getAliasKind(plain), AK_IMPTEMP);
  uentry only = param("b", ctype_string, {QU_ONLY});
  EXPECT_EQ(uentry_getAliasKind(only), AK_ONLY);
  // returned is held in the variable kind and not as an alias kind. The prefix still comes off the
  // name for this kind of parameter.
  uentry ret = param("c", ctype_string, {QU_RETURNED});
  EXPECT_EQ(ret->info->var.kind, VKRETPARAM);
  EXPECT_EQ(take(uentry_getName(ret)), "c");
  uentry outp = param("d", ctype_makePointer(ctype_int), {QU_OUT});
  EXPECT_EQ(uentry_getDefState(outp), SS_ALLOCATED) << "out storage is not set to the given state";

  // An unannotated mutable result is implicitly only, unless a parameter
  // is returned; a stated kind stays.
  FlagSetting retImpOnly(FLG_RETIMPONLY, true);
  EXPECT_EQ(uentry_getAliasKind(idFcn("ue_r1", fnType(ctype_string, {ctype_int}))), AK_IMPONLY);
  EXPECT_EQ(uentry_getAliasKind(idFcn("ue_r2", fnType(ctype_string, {ctype_int}), {QU_SHARED})), AK_SHARED);
  EXPECT_EQ(uentry_getAliasKind(idFcn("ue_r3", fnType(ctype_int, {ctype_int}))), AK_UNKNOWN);
  // param() has just kept this entry, so it is the last one in entries. The pop must follow before
  // anything else is kept, or it would remove another entry and this one would be freed twice.
  uentryList retList = uentryList_single(param("rp", ctype_string, {QU_RETURNED}));
  entries.pop_back();  // the list owns it now
  EXPECT_EQ(uentry_getAliasKind(idFcn("ue_r4", ctype_makeFunction(ctype_string, retList))), AK_UNKNOWN);
}

// Static storage: an annotated only array keeps its kind and is reported.
TEST_F(uentryDeclTest, StaticStorageOfAnnotatedStorage) {
  FlagSetting incon(FLG_INCONDEFS, true);
  uentry a = var("ue_sa", ctype_makeFixedArray(ctype_int, 3));
  // Saved because the report is expected at the variable's declaration and not at the current
  // location, so line() would give the wrong prefix here.
  fileloc declared = uentry_whereDeclared(a);
  std::string out = report([&] { reflect(a, {QU_ONLY, QU_STATIC}); });
  EXPECT_EQ(out, take(fileloc_unparse(declared)) + ": Static storage ue_sa declared as only\n");
  EXPECT_TRUE(uentry_isStatic(a));
  // static on a plain int sets the alias kind to AK_STATIC, but here the written only wins, and
  // the static storage shows only in uentry_isStatic.
  EXPECT_EQ(uentry_getAliasKind(a), AK_ONLY);
  // A pointer may be static only storage.
  uentry p = var("ue_sp", ctype_string);
  EXPECT_EQ(report([&] { reflect(p, {QU_ONLY, QU_STATIC}); }), "");
}

// sef, returned and yield mean something on parameters only: a plain
// variable keeps its kind, and so its whole name.
TEST_F(uentryDeclTest, ParameterWordsOnPlainVariablesAreRefused) {
  struct Row {
    qual word;
    const char *message;
  } rows[] = {
      {QU_SEF, "Qualifier sef is meaningful only on parameters: int ue_v"},
      {QU_RETURNED, "Qualifier returned is meaningful only on parameters: int ue_v"},
      {QU_YIELD, "Qualifier yield used on non-iterator parameter: int ue_v"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(qual_unparse(r.word));
    // A new variable for each word, so a kind changed by one row could not hide in or spoil the
    // next.
    uentry v = var("ue_v", ctype_int);
    std::string out = report([&] { reflect(v, {r.word}); });
    EXPECT_EQ(out, line(r.message) + "\n");
    EXPECT_EQ(v->info->var.kind, VKNORMAL);
    // The parameter kinds go with a stored name that starts with %. An unchanged printable name
    // shows that the kind and the stored name still match.
    EXPECT_EQ(take(uentry_getName(v)), "ue_v");
    EXPECT_FALSE(uentry_isAnyParam(v));
  }
  // The same words on a variable made a parameter (old-style parameters).
  uentry old = var("ue_old", ctype_int);
  // This gives the variable both the parameter kind and the name prefix. After that sef is
  // accepted, and it turns the kind into VKSEFPARAM rather than being refused.
  uentry_setParam(old);
  EXPECT_EQ(report([&] { reflect(old, {QU_SEF}); }), "");
  EXPECT_EQ(old->info->var.kind, VKSEFPARAM);
  EXPECT_EQ(take(uentry_getName(old)), "ue_old");
}

// A variable of function type that receives an exit word becomes a
// function that keeps the variable's declared states.
TEST_F(uentryDeclTest, FunctionVariableBecomesAFunction) {
  uentry fv = var("ue_fv", fnType(ctype_string, {ctype_int}));
  // null is applied while the entry is still a variable, so there is a declared state that the
  // conversion could lose.
  reflect(fv, {QU_NULL});
  EXPECT_EQ(report([&] { reflect(fv, {QU_EXITS}); }), "");
  // An assertion that stops the test, because exitCode() reads the function part of the record and
  // means nothing for a variable.
  ASSERT_TRUE(uentry_isFunction(fv));
  EXPECT_EQ(exitCode(fv), XK_MUSTEXIT);
  EXPECT_EQ(sRef_getNullState(uentry_getSref(fv)), NS_POSSIBLYNULL);
  // Becoming a function does not count as a definition.
  EXPECT_EQ(uentry_whereDefined(fv), nullptr);

  uentry k = keep(uentry_makeConstantAux("ue_mk", ctype_int, at(3), false, multiVal_makeInt(4)));
  // A constant can be converted as well. Its int type is not carried over: the result is a
  // function of unknown type and unknown exit kind.
  uentry_convertToFunction(k);
  EXPECT_TRUE(uentry_isFunction(k));
  EXPECT_EQ(uentry_getType(k), ctype_unknown);
  EXPECT_EQ(exitCode(k), XK_UNKNOWN);
}

// printflike and its twins: the parameter before "..." must be a string.
TEST_F(uentryDeclTest, PrintflikeChecksTheFormatParameter) {
  struct Row {
    const char *what;
    ctype type;
    std::string message;
    // The special code expected afterwards. Each row that reports a problem ends without the
    // marking, while an unknown parameter list gives nothing to check and keeps it.
    specCode left;
  } rows[] = {
      {"string before ...", fnType(ctype_int, {ctype_string, ctype_elipsMarker}), "", SPC_PRINTFLIKE},
      {"int before ...", fnType(ctype_int, {ctype_int, ctype_elipsMarker}),
       "Function pr is marked printflike, but the argument before the elipsis has type int (should be char *)",
       SPC_NONE},
      {"no elipsis", fnType(ctype_int, {ctype_string}), "Function pr is marked printflike, but has no elipsis parameter",
       SPC_NONE},
      {"(void)", fnType(ctype_int, {ctype_void}), "Function pr is marked printflike, but has no elipsis parameter",
       SPC_NONE},
      {"only ...", fnType(ctype_int, {ctype_elipsMarker}),
       "Function pr is marked printflike, but has no format string argument before elipsis", SPC_NONE},
      {"parameters unknown", ctype_makeFunction(ctype_int, nullptr), "", SPC_PRINTFLIKE},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.what);
    uentry f = idFcn("pr", r.type);
    std::string out = report([&] { uentry_setPrintfLike(f); });
    // The message belongs at the function's own latest place, which lies before the location
    // report() moved on to, so line() is not used.
    EXPECT_EQ(out, r.message.empty() ? "" : take(fileloc_unparse(uentry_whereLast(f))) + ": " + r.message + "\n");
    EXPECT_EQ(f->info->fcn.specialCode, r.left);
  }
}

// The array checks of a complete function declaration, and the
// incomplete-parameter check of uentry_makeParam.
TEST_F(uentryDeclTest, ParameterArrays) {
  FlagSetting fixed(FLG_FIXEDFORMALARRAY, true);
  FlagSetting formal(FLG_FORMALARRAY, true);
  FlagSetting incomplete(FLG_INCOMPLETETYPE, true);

  uentryList ps = uentryList_new();
  // Has a bound, so it gets the manifest array message; b below has none and gets the other one.
  uentry a = uentry_makeVariableParam("a", ctype_makeFixedArray(ctype_int, 4), sRef_makeType(ctype_int));
  // The locations are copied because the entries go into a list and then into a function type,
  // while the expected text is built after that.
  fileloc aLoc = fileloc_copy(uentry_whereDeclared(a));
  ps = uentryList_add(ps, a);
  // Moving on between the two parameters gives them different locations, so the report shows that
  // each message stands at its own parameter.
  moveOn();
  uentry b = uentry_makeVariableParam("b", ctype_makeArray(ctype_int), sRef_makeType(ctype_int));
  fileloc bLoc = fileloc_copy(uentry_whereDeclared(b));
  ps = uentryList_add(ps, b);
  // The parameter list is handed to the function type here, so neither it nor a and b are freed by
  // the test.
  uentry f = idFcn("ue_pa", ctype_makeFunction(ctype_void, ps));
  std::string out = report([&] { uentry_checkParamArrays(f); });
  EXPECT_EQ(out, take(fileloc_unparse(aLoc)) +
                     ": Function parameter a declared as manifest array (size constant is meaningless)\n" +
                     take(fileloc_unparse(bLoc)) + ": Function parameter b declared as array (treated as pointer)\n");
  fileloc_free(aLoc);
  fileloc_free(bLoc);

  // An unbounded array of unbounded arrays, int [][]. The outer level may be open in a parameter,
  // but the inner one needs a bound.
  ctype unsizedOfUnsized = ctype_makeArray(ctype_makeArray(ctype_int));
  out = report([&] { param("a", unsizedOfUnsized); });
  EXPECT_EQ(out, line("Function parameter a is incomplete type (inner array must have bounds): int [] []") + "\n");
  // The position is counted from zero and printed from one, so 2 appears as parameter 3.
  out = report([&] { param(nullptr, unsizedOfUnsized, {}, 2); });
  EXPECT_EQ(out, line("Unnamed function parameter 3 is incomplete type (inner array must have bounds): int [] []") + "\n");
  // Leading fixed-size levels are passed over; a fixed array of an
  // unsized one is complete.
  out = report([&] { param("c", ctype_makeFixedArray(unsizedOfUnsized, 2)); });
  EXPECT_NE(out.find("Function parameter c is incomplete type"), std::string::npos) << out;
  // Here the type is int [2][]. After the bounded level only a single open one remains, so there
  // is nothing to report.
  EXPECT_EQ(report([&] { param("d", ctype_makeFixedArray(ctype_makeArray(ctype_int), 2)); }), "");
  // Silent although the manifest array flag is on: that check is made by uentry_checkParamArrays
  // and not when a parameter entry is built.
  EXPECT_EQ(report([&] { param("e", ctype_makeFixedArray(ctype_int, 2)); }), "");
}

// A modifies list that names a global adds it to the globals list; with a
// globals list that lacks it, that is reported.
TEST_F(uentryDeclTest, ModifiesGlobalsJoinTheGlobalsList) {
  FlagSetting missing(FLG_WARNMISSINGGLOBS, true);
  FlagSetting noglobs(FLG_WARNMISSINGGLOBSNOGLOBS, false);
  // The globals are entered in the symbol table, and the returned index makes the reference. The
  // message prints ue_glob_g, so the index must lead to a real entry. The table takes the entries,
  // so they are not kept.
  sRef g = sRef_makeGlobal(usymtab_addGlobalEntry(uentry_makeVariableLoc("ue_glob_g", ctype_int, at(1), false)), ctype_int);
  sRef h = sRef_makeGlobal(usymtab_addGlobalEntry(uentry_makeVariableLoc("ue_glob_h", ctype_int, at(1), false)), ctype_int);
  ASSERT_TRUE(sRef_isGlobal(g));

  // This function has no globals list at all, and the flag for that case is off, so the missing
  // global is added without a report.
  uentry quiet = fcn("ue_mq");
  sRefSet mods = sRefSet_single(g);
  EXPECT_EQ(report([&] { uentry_checkModGlobs(quiet, mods); }), "");
  // The check only reads the modifies list, so the test still owns it and frees it.
  sRefSet_free(mods);
  EXPECT_TRUE(globSet_member(uentry_getGlobs(quiet), g));

  uentry loud = nullptr;
  std::string out = report([&] {
    // The globals list holds h but lacks g, which the modifies list names. The check runs inside
    // the constructor, so the construction itself has to be captured.
    loud = keep(uentry_makeFunction("ue_ml", ctype_unknown, typeIdSet_emptySet(), globSet_insert(nullptr, h),
                                    sRefSet_single(g), at(50), false));
  });
  // A position of 0 requires the message to open the output, not merely to occur in it.
  EXPECT_EQ(flat(out).find(take(fileloc_unparse(at(50))) + ": Modifies list for ue_ml uses global ue_glob_g, not included in globals list."), 0u) << out;
  EXPECT_NE(out.find("Declaration of ue_ml"), std::string::npos) << out;
  // The report does not stop the repair of the list: g is added here just as in the silent case.
  EXPECT_TRUE(globSet_member(uentry_getGlobs(loud), g));
  EXPECT_TRUE(sRefSet_member(uentry_getMods(loud), g));
}

// The declaration text, the redeclaration words and the notes, each at
// its location or nothing.
TEST_F(uentryDeclTest, TextsWordsAndNotes) {
  // The four entries cover the combinations the notes choose from: decl is declared and defined in
  // code, spec is only specified, libdef is declared in code but defined in a library, and bare
  // has no place at all.
  uentry decl = keep(uentry_makeVariableLoc("nx", ctype_int, at(5), false));
  uentry_setDefined(decl, at(7));
  fileloc lib = fileloc_createLib("uentry_test_lib");
  uentry spec = keep(uentry_makeVariableLoc("ns", ctype_int, lib, false));
  uentry libdef = keep(uentry_makeVariableLoc("nl", ctype_int, at(9), false));
  uentry_setDefined(libdef, lib);
  fileloc_free(lib);
  uentry bare = keep(uentry_makeVariable("nb", ctype_int, nullptr, sRef_makeType(ctype_int), false, VKNORMAL));
  std::string d5 = take(fileloc_unparse(at(5))), d7 = take(fileloc_unparse(at(7))), d9 = take(fileloc_unparse(at(9)));
  std::string libText = take(fileloc_unparse(uentry_whereSpecified(spec)));

  struct Row {
    const char *what;
    std::function<void()> show;
    std::string want;
  } rows[] = {
      {"last plain: definition", [&] { uentry_showWhereLastPlain(decl); }, "   " + d7 + ": Previous definition of nx: int\n"},
      {"last plain: library definition skipped", [&] { uentry_showWhereLastPlain(libdef); },
       "   " + d9 + ": Previous declaration of nl: int\n"},
      {"last plain: specification", [&] { uentry_showWhereLastPlain(spec); }, "   " + libText + ": Specification of ns: int\n"},
      {"specified: declaration", [&] { uentry_showWhereSpecified(decl); }, "   " + d5 + ": Declaration of nx\n"},
      {"specified: specification", [&] { uentry_showWhereSpecified(spec); }, "   " + libText + ": Specification of ns\n"},
      {"specified: nothing", [&] { uentry_showWhereSpecified(bare); }, ""},
      {"declared", [&] { uentry_showWhereDeclared(decl); }, "   " + d5 + ": Declaration of nx\n"},
      {"any: nothing but a definition", [&] { uentry_setDefined(bare, at(11)); uentry_showWhereAny(bare); },
       "   " + take(fileloc_unparse(at(11))) + ": Definition of nb\n"},
      {"previous definition", [&] { uentry_showPreviousDefinition(decl); }, "   " + d7 + ": Previous definition of nx\n"},
      {"previous with text", [&] { uentry_showPreviousWithText(decl, "long"); }, "   " + d5 + ": Previous declaration of nx: long\n"},
      {"previous with owned text", [&] { uentry_showPreviousWithOwnedText(spec, cstring_copy("long")); },
       "   " + libText + ": Specification of ns: long\n"},
      {"owned text, nothing to show", [&] { uentry_showPreviousWithOwnedText(uentry_undefined, cstring_copy("t")); }, ""},
      {"def spec info", [&] { uentry_showDefSpecInfo(decl, cstring_copy("why")); }, "   " + d5 + ": Declaration of nx: why\n"},
      {"defined elsewhere", [&] { uentry_showDefined(decl, at(1)); }, "   " + d7 + ": Definition of nx\n"},
      {"defined here", [&] { uentry_showDefined(decl, at(7)); }, ""},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.what);
    // The whole output is compared, so a row also fails if a second note is printed. Where an
    // empty string is wanted, the call must stay silent.
    EXPECT_EQ(report(r.show), r.want);
  }
  // The undefined entry has no place to show. The call that takes an owned text still gets a fresh
  // copy here, so it must accept the text even though it prints nothing.
  std::string none = report([] {
    uentry_showWhereLastPlain(uentry_undefined);
    uentry_showWhereSpecified(uentry_undefined);
    uentry_showWhereDeclared(uentry_undefined);
    uentry_showWhereAny(uentry_undefined);
    uentry_showPreviousDefinition(uentry_undefined);
    uentry_showPreviousWithText(uentry_undefined, "x");
    uentry_showDefSpecInfo(uentry_undefined, cstring_copy("x"));
    uentry_showDefined(uentry_undefined, nullptr);
  });
  EXPECT_EQ(none, "");

  // The first argument is the earlier entry and the second the new one. A mere specification
  // followed by a definition is "defined"; the "re" forms appear once the earlier entry has itself
  // been defined or declared.
  EXPECT_STREQ(uentry_reDefDecl(spec, decl), "defined");
  EXPECT_STREQ(uentry_reDefDecl(decl, decl), "redefined");
  EXPECT_STREQ(uentry_reDefDecl(var("r1", ctype_int), var("r2", ctype_int)), "redeclared");
  EXPECT_STREQ(uentry_reDefDecl(spec, spec), "declared");
  EXPECT_STREQ(uentry_specDeclName(decl), "previous declaration");
  EXPECT_STREQ(uentry_specDeclName(spec), "specification");
  EXPECT_STREQ(uentry_specOrDeclared(decl), "previously declared");
  EXPECT_STREQ(uentry_specOrDeclared(spec), "specified");
  EXPECT_STREQ(uentry_returnWord(fcn("ue_rw")), "to return");
  EXPECT_STREQ(uentry_returnWord(decl), "as");

  EXPECT_STREQ(uentry_ekindName(uentry_undefined), "<Undefined>");
  EXPECT_STREQ(uentry_ekindName(decl), "Variable");
  EXPECT_STREQ(uentry_ekindName(param("pk", ctype_int)), "Parameter");
  EXPECT_STREQ(uentry_ekindName(keep(uentry_makeExpandedMacro("em", at(3)))), "Expanded macro");
  EXPECT_STREQ(uentry_ekindName(uentry_makeElipsisMarker()), "Optional parameters");
  EXPECT_STREQ(uentry_ekindName(keep(uentry_makeStructTag("st", ctype_unknown, at(3)))), "Struct tag");
  // The name comes with a trailing space, so it can be put straight before the next word. An
  // unnamed entry gives null, which leaves no stray space.
  EXPECT_EQ(take(uentry_getNameSpaced(decl)), "nx ");
  EXPECT_EQ(uentry_getNameSpaced(keep(uentry_makeUnnamedVariable(ctype_int))), nullptr);
}

// The reading of declared states: partial and out storage of datatypes.
TEST_F(uentryDeclTest, PartialAndOutDatatypes) {
  uentry d = keep(uentry_makeDatatype("ue_pd", ctype_string, MAYBE, NO, at(1)));
  // Only the state of the storage reference is changed, not the entry's own record, so both
  // questions must be answered from the reference.
  sRef_setDefState(uentry_getSref(d), SS_PARTIAL, nullptr);
  EXPECT_TRUE(uentry_isPartial(d));
  EXPECT_FALSE(uentry_isOut(d));
  sRef_setDefState(uentry_getSref(d), SS_ALLOCATED, nullptr);
  EXPECT_FALSE(uentry_isPartial(d));
  EXPECT_TRUE(uentry_isOut(d));
}

// A typedef chain that runs into a cycle ends; without the return to the
// start entry it used to walk forever.
TEST_F(uentryDeclTest, RealTypeOfACyclicTypedefChainEnds) {
  // The entries go to the symbol table, which hands back the type for each, so they are not kept.
  // At this point both b and c refer to a, and a is int.
  ctype ta = usymtab_supTypeEntry(uentry_makeDatatype("ue_cyc_a", ctype_int, NO, NO, nullptr));
  ctype tb = usymtab_supTypeEntry(uentry_makeDatatype("ue_cyc_b", ta, NO, NO, nullptr));
  ctype tc = usymtab_supTypeEntry(uentry_makeDatatype("ue_cyc_c", ta, NO, NO, nullptr));
  uentry a = usymtab_getTypeEntry(ctype_typeId(ta));
  uentry c = usymtab_getTypeEntry(ctype_typeId(tc));
  ASSERT_NE(a, nullptr);
  // The path from c is now a, b, a, b and so on. It does not return to c, so a walk that only
  // watches for its starting entry would not notice the loop.
  a->utype = tb;  // a -> b -> a, entered from c
  ctype got = ctype_unknown;
  std::string err = captureErr([&] { got = uentry_getForceRealType(c); });
  // The forced form still gives an answer for a cyclic chain, and that answer is a user type
  // rather than a basic one.
  EXPECT_TRUE(ctype_isUA(got));
  err = captureErr([&] { got = uentry_getRealType(c); });
  EXPECT_NE(err.find("Bad recursion"), std::string::npos) << err;
  // Opens the loop again, leaving a finite chain in the symbol table. From c it now runs over a to
  // int.
  a->utype = ctype_int;
  EXPECT_EQ(uentry_getRealType(c), ctype_int);
}

// A code declaration replaces a library or import declaration place, but
// not another code place, unless forced.
TEST_F(uentryDeclTest, DeclarationLocationSetters) {
  fileloc lib = fileloc_createLib("uentry_test_lib");
  uentry v = var("ue_ls", ctype_int);
  // The location is passed as a copy because the setter takes it over; lib itself is freed at the
  // end of the test.
  uentry_setDeclaredForce(v, fileloc_copy(lib));
  uentry_setDeclared(v, at(60));
  EXPECT_EQ(fileloc_lineno(uentry_whereDeclared(v)), 60);
  uentry_setDeclared(v, at(61));
  EXPECT_EQ(fileloc_lineno(uentry_whereDeclared(v)), 60) << "a code place stays";
  uentry_setDeclaredOnly(v, fileloc_copy(at(62)));  // freed, not taken
  EXPECT_EQ(fileloc_lineno(uentry_whereDeclared(v)), 60);
  uentry_setDeclaredForceOnly(v, at(63));
  EXPECT_EQ(fileloc_lineno(uentry_whereDeclared(v)), 63);
  // Puts the library place back, so that the next call can show uentry_setDeclaredOnly taking a
  // location it refused before.
  uentry_setDeclaredForce(v, fileloc_copy(lib));
  uentry_setDeclaredOnly(v, fileloc_copy(at(64)));
  EXPECT_EQ(fileloc_lineno(uentry_whereDeclared(v)), 64);

  // Declared and defined, except a function or an extern variable.
  uentry d = keep(uentry_makeVariable("ue_dd", ctype_int, nullptr, sRef_makeType(ctype_int), false, VKNORMAL));
  uentry_setDeclaredDefined(d, at(65));
  EXPECT_EQ(fileloc_lineno(uentry_whereDefined(d)), 65);
  uentry f = keep(uentry_makeFunction("ue_df", ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr, nullptr, false));
  uentry_setDeclaredDefined(f, at(66));
  EXPECT_EQ(fileloc_lineno(uentry_whereDeclared(f)), 66);
  EXPECT_EQ(uentry_whereDefined(f), nullptr);
  uentry_clearDefined(d);
  EXPECT_EQ(uentry_whereDefined(d), nullptr);
  fileloc_free(lib);

  // The debug text names the entry whatever its kind (its numbers are
  // addresses and are never compared).
  for (uentry e : {v, f, keep(uentry_makeDatatype("ue_dt", ctype_int, NO, NO, at(1))),
                   keep(uentry_makeIter("ue_iter", ctype_unknown, at(1))), keep(uentry_makeConstant("ue_k", ctype_int, at(1)))}) {
    std::string full = take(uentry_unparseFull(e));
    // The raw name is searched for, since that is the stored form. The rest of the text is left
    // unchecked because it varies from run to run.
    EXPECT_NE(full.find(uentry_rawName(e)), std::string::npos) << full;
  }
  EXPECT_EQ(take(uentry_unparseFull(uentry_undefined)), "<undefined>");
}

// An enum member's initializer must be integral; an integer one is quiet.
TEST_F(uentryDeclTest, EnumMemberInitializers) {
  FlagSetting members(FLG_ENUMMEMBERS, true);
  fileloc at70 = at(70);
  // The expression gets its own copy of the location, and at70 remains usable for the expected
  // text.
  exprNode real = exprNode_floatLiteral(2.5, ctype_double, "2.5", fileloc_copy(at70));
  exprNode whole = exprNode_numLiteral(ctype_int, "3", fileloc_copy(at70), 3);
  uentry bad = nullptr;
  std::string out = report([&] { bad = keep(uentry_makeEnumInitializedConstant("ue_em1", ctype_int, real)); });
  EXPECT_EQ(out, take(fileloc_unparse(at70)) + ": Value of enum member is not an integeral type (type double): 2.5\n");
  // The wrong initializer is reported, but a usable enum constant is still returned, complete with
  // a definition place.
  EXPECT_TRUE(uentry_isEnumConstant(bad));
  EXPECT_NE(uentry_whereDefined(bad), nullptr);
  EXPECT_EQ(report([&] { keep(uentry_makeEnumInitializedConstant("ue_em2", ctype_int, whole)); }), "");
  // A member without an initializer is passed as null and is accepted silently.
  EXPECT_EQ(report([&] { keep(uentry_makeEnumInitializedConstant("ue_em3", ctype_int, nullptr)); }), "");
  // The constructor reads the expression but does not take it over, so the test frees it.
  exprNode_free(real);
  exprNode_free(whole);
}

// refcounted on a pointer to a struct looks for the struct's one int refs
// field.
TEST_F(uentryDeclTest, RefcountedStructures) {
  // Numbers the struct tags ue_rc0, ue_rc1 and so on, so that no row meets a struct left by an
  // earlier one.
  static int serial = 0;
  auto field = [](const char *name, ctype t, bool refs) {
    uentry f = uentry_makeVariableLoc(name, t, g_currentloc, false);
    // The alias kind marks the field, not its name. In the last row the fields a and b both count
    // as refs fields for that reason.
    if (refs) uentry_setAliasKind(f, AK_REFS);
    return f;
  };
  struct Row {
    std::vector<std::tuple<const char *, ctype, bool>> fields;
    std::string message;  // with %s for the pointer type's text
    // Whether the datatype ends up reference counted. A missing or wrongly typed refs field
    // prevents it, but several refs fields are only reported and the result is still true.
    bool counted;
  } rows[] = {
      {{{"refs", ctype_int, true}, {"data", ctype_string, false}}, "", true},
      {{{"data", ctype_string, false}}, "Reference counted structure type %s has no refs field", false},
      {{{"refs", ctype_string, true}}, "Reference counted structure type %s refs field has type char * (should be int)", false},
      {{{"a", ctype_int, true}, {"b", ctype_int, true}}, "Reference counted structure type %s has multiple refs fields: a and b", true},
  };
  for (const Row &r : rows) {
    uentryList fields = uentryList_new();
    for (const auto &[name, t, refs] : r.fields) fields = uentryList_add(fields, field(name, t, refs));
    std::string tag = "ue_rc" + std::to_string(serial++);
    // The field list passes to the struct type. The pointer is needed because refcounted is meant
    // for pointers to structures.
    ctype st = ctype_makePointer(ctype_createStruct(cstring_copy(tag.c_str()), fields));
    SCOPED_TRACE(ctype_unparse(st));
    uentry d = keep(uentry_makeDatatype("ue_rct", st, MAYBE, MAYBE, at(1)));
    std::string out = report([&] { reflect(d, {QU_REFCOUNTED}); });
    std::string want = r.message;
    // The type's printed form is not known when the table is written, so it is filled in for %s
    // here. An empty message must skip this step, as it has no %s to find.
    if (!want.empty()) want = line(want.replace(want.find("%s"), 2, ctype_unparse(st))) + "\n";
    EXPECT_EQ(out, want);
    EXPECT_EQ(uentry_isRefCountedDatatype(d), r.counted);
  }
}

// A constant declared in a stylized comment is declared where it is read.
TEST_F(uentryDeclTest, ConstantsFromDeclaredNames) {
  // null on a constant means that it is null, so the state is NS_DEFNULL; on a variable the same
  // word only means that it may be.
  idDecl d = decl("ue_idk", ctype_string, {QU_NULL});
  uentry k = keep(uentry_makeIdConstant(d));
  idDecl_free(d);
  EXPECT_TRUE(fileloc_equal(uentry_whereDeclared(k), g_currentloc));
  EXPECT_EQ(sRef_getNullState(uentry_getSref(k)), NS_DEFNULL);
  // Reading the comment declares the constant but does not define it, unlike an ordinary declared
  // variable.
  EXPECT_EQ(uentry_whereDefined(k), nullptr);
}
