// Symbol-table entries: deep copies, the order of entries, names through
// the tag-name module, the texts and notes used by entry lists, and the
// library-text operations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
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
#include "test_support.h"

using namespace garvek_test;

namespace {

class uentryTest : public LocatedTest {
 protected:
  uentryTest() : LocatedTest("uentry_test.c") {}
  void TearDown() override {
    for (uentry e : entries) uentry_freeComplete(e);
    LocatedTest::TearDown();
  }

  uentry keep(uentry e) {
    entries.push_back(e);
    return e;
  }
  uentry var(const char *name, ctype t, bool isPriv = false) {
    return keep(uentry_makeVariableLoc(name, t, g_currentloc, isPriv));
  }
  uentry fcn(const char *name) {
    return keep(uentry_makeFunction(name, ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr, g_currentloc, false));
  }

  std::vector<uentry> entries;
};

}  // namespace

// A copy shares nothing with its original: freeing the copy completely
// leaves every part of the original usable (the sanitizer build catches a
// shared part as a use after free or a double free).
TEST_F(uentryTest, CopyIsDeepAndFreeingItLeavesTheOriginal) {
  sRef g = sRef_makeGlobal(7, ctype_int);
  globSet globs = globSet_insert(globSet_new(), g);
  sRefSet mods = sRefSet_insert(sRefSet_new(), g);
  typeIdSet access = typeIdSet_single(4);
  uentry f = uentry_makeFunction("uentry_test_f", ctype_unknown, access, globs, mods, at(12), false);
  uentry_setDefined(f, at(20));
  uentry_setStatic(f);
  f->used = 1;
  f->wasSet = 1;
  f->hasNameError = 1;

  uentry c = uentry_copy(f);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c, f);
  EXPECT_EQ(c->ukind, KFCN);
  EXPECT_STREQ(c->uname, "uentry_test_f");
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
  EXPECT_EQ(uentry_getAccess(c), access);
  EXPECT_TRUE(uentry_hasGlobs(c) && uentry_hasMods(c));
  EXPECT_TRUE(uentry_isStatic(c));
  EXPECT_EQ(c->used, 1u);
  EXPECT_EQ(c->hasNameError, 1u);
  EXPECT_EQ(c->wasSet, 0u) << "a copy starts unassigned";
  EXPECT_EQ(c->useLocs, nullptr);
  EXPECT_EQ(uentry_compareFull(f, c), 0);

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
  uentry k = keep(uentry_makeConstantAux("uentry_test_k", ctype_int, g_currentloc, true, multiVal_makeInt(0)));
  uentry kc = uentry_copy(k);
  EXPECT_NE(uentry_getConstantValue(kc), uentry_getConstantValue(k));
  EXPECT_TRUE(uentry_isPrivate(kc));
  EXPECT_TRUE(sRef_isDefinitelyNull(uentry_getSref(kc)));
  uentry_freeComplete(kc);
  EXPECT_EQ(multiVal_forceInt(uentry_getConstantValue(k)), 0);

  uentry v = var("uentry_test_v", ctype_int);
  uentry vc = uentry_copy(v);
  vc->info->var.defstate = SS_DEAD;
  sRef_setDefState(uentry_getSref(vc), SS_DEAD, nullptr);
  EXPECT_EQ(v->info->var.defstate, SS_UNKNOWN) << "the copy's record is its own";
  EXPECT_NE(sRef_getDefState(uentry_getSref(v)), SS_DEAD) << "so is its storage reference";
  uentry_freeComplete(vc);
  EXPECT_EQ(take(uentry_getName(v)), "uentry_test_v");

  EXPECT_EQ(uentry_copy(uentry_undefined), uentry_undefined);
}

// The order of entries: kind, type, privacy, storage reference, then the
// fields of the kind; names never count.  Each case is checked both ways.
TEST_F(uentryTest, OrderOfEntries) {
  uentry vInt = var("x", ctype_int);
  uentry vInt2 = var("y", ctype_int);
  uentry vChar = var("x", ctype_char);
  uentry vPriv = var("x", ctype_int, true);
  uentry cDouble = keep(uentry_makeConstant("k", ctype_double, g_currentloc));

  uentry vDefined = var("x", ctype_int);
  sRef_setDefState(uentry_getSref(vDefined), SS_DEFINED, nullptr);

  uentry vParam = var("x", ctype_int);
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
  vNullError->info->var.nullstate = NS_ERROR;

  uentry f = fcn("f");
  uentry fExit = fcn("g");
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
  uentry marker = keep(uentry_copy(uentry_makeElipsisMarker()));

  struct {
    const char *what;
    uentry a, b;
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
  for (const auto &c : cases) {
    EXPECT_EQ(uentry_compare(c.a, c.b), c.want) << c.what;
    EXPECT_EQ(uentry_compare(c.b, c.a), -c.want) << c.what << " (reversed)";
  }
  EXPECT_EQ(uentry_compare(uentry_undefined, uentry_undefined), 0);
}

// Struct types with the same fields are one type: the field lists compare
// equal exactly when the field entries do.
TEST_F(uentryTest, FieldListsOfEqualEntriesAreEqual) {
  auto fields = [&](nstate ns) {
    uentryList l = uentryList_new();
    l = uentryList_add(l, uentry_makeVariableLoc("a", ctype_int, g_currentloc, false));
    uentry s = uentry_makeVariableLoc("s", ctype_string, g_currentloc, false);
    s->info->var.nullstate = ns;
    return uentryList_add(l, s);
  };
  uentryList l1 = fields(NS_NOTNULL);
  uentryList l2 = fields(NS_NOTNULL);
  uentryList l3 = fields(NS_POSSIBLYNULL);
  EXPECT_EQ(uentryList_compareFields(l1, l2), 0);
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
  ASSERT_EQ(uentry_compare(early, late), 0);
  EXPECT_EQ(uentry_compareFull(early, late), -1);
  EXPECT_EQ(uentry_compareFull(late, early), 1);
  EXPECT_EQ(uentry_compareFull(early, same), 0);
  EXPECT_EQ(uentry_compareFull(early, defined), -1) << "no definition first";
  uentry c = var("x", ctype_char);
  EXPECT_EQ(uentry_compareFull(c, early), uentry_compare(c, early));
  EXPECT_EQ(uentry_compareFull(uentry_undefined, early), -1);
}

TEST_F(uentryTest, PrintableNamesOfTagsAndParameters) {
  uentry s = keep(uentry_makeStructTag("point", ctype_unknown, g_currentloc));
  EXPECT_STREQ(uentry_rawName(s), "@point");
  EXPECT_EQ(take(uentry_getName(s)), "struct point");
  uentry u = keep(uentry_makeUnionTag("!5", ctype_unknown, g_currentloc));
  EXPECT_STREQ(uentry_rawName(u), "$!5");
  EXPECT_EQ(take(uentry_getName(u)), "union") << "a made-up tag is not shown";
  EXPECT_STREQ(uentry_rawName(keep(uentry_makeEnumTag("e", ctype_unknown, g_currentloc))), "&e");

  uentry p = keep(uentry_makeVariableParam("x", ctype_int, sRef_makeType(ctype_int)));
  EXPECT_STREQ(uentry_rawName(p), "%x");
  EXPECT_EQ(take(uentry_getName(p)), "x");

  uentry v = var("y", ctype_int);
  uentry_setParam(v);
  EXPECT_STREQ(uentry_rawName(v), "%y");
  EXPECT_EQ(take(uentry_getName(v)), "y");
  uentry_setParam(v);
  EXPECT_STREQ(uentry_rawName(v), "%y") << "the prefix is given once";

  std::string err = captureErr([&] { uentry_setParam(fcn("uentry_test_nv")); });
  EXPECT_NE(err.find("uentry_setParam: not variable: "), std::string::npos) << err;
  err = captureErr([&] { uentry_setParam(uentry_makeElipsisMarker()); });
  EXPECT_EQ(err, "") << "the marker is left alone";
}

TEST_F(uentryTest, AbbreviatedTextLocationsAndPreviousNotes) {
  uentry v = keep(uentry_makeVariableLoc("count", ctype_int, at(3), false));
  EXPECT_EQ(take(uentry_unparseAbbrev(v)), "int count");
  uentry f = fcn("uentry_test_abbrev");
  std::string text;
  std::string err = captureErr([&] { text = take(uentry_unparseAbbrev(f)); });
  EXPECT_NE(err.find("uentry_unparseAbbrev: not variable"), std::string::npos) << err;
  EXPECT_EQ(text, take(uentry_unparse(f)));

  // A definition at the external location is passed over.
  uentry_setDefined(v, fileloc_externalShared());
  EXPECT_EQ(uentry_whereLastNonExternal(v), uentry_whereDeclared(v));
  uentry w = keep(uentry_makeVariableLoc("w", ctype_int, at(4), false));
  uentry_setDefined(w, at(8));
  EXPECT_EQ(fileloc_lineno(uentry_whereLastNonExternal(w)), 8);
  EXPECT_EQ(uentry_whereLastNonExternal(uentry_undefined), nullptr);

  std::string out = captureOut([&] { uentry_showPrevious(v); });
  EXPECT_NE(out.find("uentry_test.c:3:1: Previous declaration of count"), std::string::npos) << out;
  fileloc spec = fileloc_createLib("uentry_test_lib");
  uentry s = keep(uentry_makeVariableLoc("lib_v", ctype_int, spec, false));
  fileloc_free(spec);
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

// Entry library lines need the library texts of types and storage
// references, which are not there yet: asking for one is reported and
// gives nothing rather than a line with parts missing.
TEST_F(uentryTest, LibraryTextIsReportedMissing) {
  uentry v = var("x", ctype_int);
  cstring text = nullptr;
  std::string err = captureErr([&] { text = uentry_dumpEntry(v); });
  EXPECT_EQ(text, nullptr);
  EXPECT_NE(err.find("the library text of entries is not available"), std::string::npos) << err;
  err = captureErr([&] { text = uentry_dumpParam(v); });
  EXPECT_EQ(text, nullptr);
  EXPECT_NE(err.find("not available"), std::string::npos) << err;

  std::string line = "5|@1|$#x";
  char *cursor = line.data();
  uentry back = nullptr;
  err = captureErr([&] { back = uentry_undump(KVAR, g_currentloc, &cursor); });
  EXPECT_EQ(back, nullptr);
  EXPECT_EQ(cursor, line.data()) << "nothing is read";
  EXPECT_NE(err.find("not available"), std::string::npos) << err;
}
