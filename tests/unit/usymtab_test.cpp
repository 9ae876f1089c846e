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
#include "globSet.h"
#include "uentryList.h"

using namespace garvek_test;

namespace {

// Drives the shared symbol table through files, scopes and branches, and checks what a name or a
// level and index pair resolves to at each stage. Declaring an entry yields a reference whose
// level and index lead back to it; inside a branch the same pair leads to a private copy, and
// popping the branches merges the copies' states into the outer entry. Both fixtures unwind the
// table in TearDown, inner scopes first and then the file, because its state carries over to the
// next test. Global entries survive that unwinding, so tests use different names.
class usymtabScopes : public ::testing::Test {
 protected:
  // The type tables are prepared once for the whole suite, before the first test makes an entry
  // with a ctype.
  static void SetUpTestSuite() { ensureTypeTables(); }
  void TearDown() override {
    while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
    // A test that stopped early may leave scopes open, so the loop closes them before the file is
    // left. The condition covers tests that have already left the file themselves.
    if (usymtab_inFileScope()) usymtab_exitFile();
  }
  uentry var(const char *name, ctype t) { return uentry_makeVariableLoc(name, t, g_currentloc, false); }
};

}  // namespace

TEST_F(usymtabScopes, InnerDeclarationsHideOuterOnesUntilTheirScopeEnds) {
  // The first declaration must land in the global table, at level 0, because the test later looks
  // it up by that level.
  ASSERT_TRUE(usymtab_inGlobalScope());
  sRef g = usymtab_supEntrySref(var("usymtab_test_v", ctype_int));
  usymtab_enterFile();
  // The levels count up from global 0 and file 1, so these two calls reach 2 and then 3. Level 3
  // is the function scope, where the inner variable is expected.
  usymtab_enterScope();
  usymtab_enterScope();
  EXPECT_TRUE(usymtab_inFunctionScope());
  sRef l = usymtab_supEntrySref(var("usymtab_test_v", ctype_char));
  // Lookup by name starts at the innermost table, so the char variable hides the global int. The
  // global one can still be reached by its level and index, as checked below.
  EXPECT_EQ(uentry_getSref(usymtab_lookupSafe("usymtab_test_v")), l);
  EXPECT_EQ(sRef_lexLevel(l), 3);
  EXPECT_EQ(usymtab_getRefQuiet(3, sRef_getCvarIndex(l)), usymtab_lookupSafe("usymtab_test_v"));
  EXPECT_EQ(uentry_getSref(usymtab_getRefQuiet(0, sRef_getCvarIndex(g))), g);
  // An index past the end of the table answers null instead of an entry.
  EXPECT_EQ(usymtab_getRefQuiet(3, 99), nullptr);

  usymtab_trueBranch(nullptr);
  // The innermost table is printed first: the true branch, then levels 3, 2, 1 and 0, which gives
  // five kinds.
  EXPECT_EQ(take(usymtab_unparseStackTop()), "[ true, normal, normal, normal, normal ]");
  uentry copy = usymtab_lookupSafe("usymtab_test_v");
  EXPECT_NE(uentry_getSref(copy), l) << "a branch works on its own copy";
  // The copy keeps the original's index, so references made before the branch can still find the
  // variable by level and index.
  EXPECT_EQ(sRef_getCvarIndex(uentry_getSref(copy)), sRef_getCvarIndex(l));
  usymtab_popTrueBranch(nullptr, nullptr, TRUECLAUSE);

  // Two exits match the two scopes entered. Only the file table is then left above the global one,
  // and the name resolves to the outer int again.
  usymtab_exitScope(nullptr);
  usymtab_exitScope(nullptr);
  EXPECT_EQ(uentry_getSref(usymtab_lookupSafe("usymtab_test_v")), g);
  EXPECT_EQ(usymtab_lookupSafe("usymtab_test_nothing"), nullptr);
  EXPECT_TRUE(usymtab_existsVar("usymtab_test_v"));
}

TEST_F(usymtabScopes, StaticsStayInTheFileAndTagsAreGlobal) {
  usymtab_enterFile();
  uentry s = var("usymtab_test_static", ctype_int);
  // The static mark is set before the entry is added, because it decides whether the entry stays
  // in the file table or goes to the global one.
  uentry_setStatic(s);
  EXPECT_EQ(usymtab_supEntry(s), 0) << "the first entry of the file table";
  EXPECT_TRUE(usymtab_existsVar("usymtab_test_static"));
  EXPECT_FALSE(usymtab_existsGlob("usymtab_test_static"));
  uentry f = uentry_makeFunction("usymtab_test_sfn", ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr,
                                 g_currentloc, false);
  uentry_setStatic(f);
  // Even the call for global entries keeps a static function out of the global table, although it
  // still answers the entry itself.
  EXPECT_EQ(usymtab_supGlobalEntryReturn(f), f);
  EXPECT_FALSE(usymtab_existsGlob("usymtab_test_sfn"));
  uentry f2 = uentry_makeFunction("usymtab_test_sfn2", ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr,
                                  g_currentloc, false);
  uentry_setStatic(f2);
  EXPECT_EQ(usymtab_supEntry(f2), USYMIDINVALID) << "a static function answers no global id";

  // The tag is entered while a file is open but lands in the global table, so it outlives the
  // exitFile below. Its printed name has "struct " in front, while lookups take the bare tag.
  usymtab_supGlobalEntry(uentry_makeStructTag("usymtab_test_point", ctype_unknown, g_currentloc));
  EXPECT_TRUE(usymtab_existsStructTag("usymtab_test_point"));
  EXPECT_EQ(take(uentry_getName(usymtab_lookupStructTag("usymtab_test_point"))), "struct usymtab_test_point");
  // Leaving the file drops its table. The static variable vanishes with it and the tag remains.
  usymtab_exitFile();
  EXPECT_FALSE(usymtab_existsVar("usymtab_test_static"));
  EXPECT_TRUE(usymtab_existsStructTag("usymtab_test_point"));
}

TEST_F(usymtabScopes, EntriesCarryTheirKindsNamesAndStates) {
  EXPECT_STREQ(ekind_capName(KENUMMEMBER), "Enum member");
  EXPECT_STREQ(ekind_unparseCode(KINVALID), "[invalid]");
  // A number outside the range of kinds maps to KINVALID.
  EXPECT_EQ(ekind_fromInt(-1), KINVALID);
  // Both calls answer the same pointer, so the marker is one shared entry. It is not freed here,
  // unlike the entries made below.
  EXPECT_EQ(uentry_makeElipsisMarker(), uentry_makeElipsisMarker());

  uentry p = uentry_makeVariableParam("x", ctype_int, sRef_makeParam(0, ctype_int));
  // A parameter's stored name carries a leading percent sign, which uentry_getName leaves out.
  // Code that compares raw names has to allow for it.
  EXPECT_STREQ(uentry_rawName(p), "%x");
  EXPECT_EQ(take(uentry_getName(p)), "x");
  EXPECT_TRUE(uentry_isParam(p));
  // The entry was never put into a table, so the test has to free it. The same holds for the two
  // constants below.
  uentry_freeComplete(p);

  // The null state of a constant follows from its value: 0 makes the reference definitely null,
  // and 1 does not.
  uentry zero = uentry_makeConstantAux("usymtab_zero", ctype_int, g_currentloc, false, multiVal_makeInt(0));
  uentry one = uentry_makeConstantAux("usymtab_one", ctype_int, g_currentloc, false, multiVal_makeInt(1));
  EXPECT_TRUE(sRef_isDefinitelyNull(uentry_getSref(zero)));
  EXPECT_FALSE(sRef_isDefinitelyNull(uentry_getSref(one)));
  uentry_freeComplete(zero);
  uentry_freeComplete(one);
}

/* ------------------------------------------------------------------ */
/* Adding, shadowing and resolving by level and index                   */
/* ------------------------------------------------------------------ */

namespace {

// Runs each test inside an open file and takes the location of each declared entry from moveOn(),
// where the first fixture uses g_currentloc.
class usymtabDecls : public LocatedTest {
 protected:
  usymtabDecls() : LocatedTest("usymtab_decls.c") {}
  void SetUp() override {
    LocatedTest::SetUp();
    // Entered only from the global scope, so a file that is already open does not get a second
    // file table on top.
    if (usymtab_inGlobalScope()) usymtab_enterFile();
  }
  void TearDown() override {
    while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
    if (usymtab_inFileScope()) usymtab_exitFile();
    // The base class is torn down last, after the scopes and the file are closed, mirroring the
    // order in SetUp.
    LocatedTest::TearDown();
  }
  uentry var(const char *name, ctype t, bool isStatic = false) {
    uentry e = uentry_makeVariableLoc(name, t, moveOn(), false);
    // Must happen before the entry is handed to the table, since static entries and others go to
    // different tables.
    if (isStatic) uentry_setStatic(e);
    return e;
  }
};

}  // namespace

TEST_F(usymtabDecls, ANonStaticDeclarationShadowsAStaticOne) {
  FlagSetting shadow(FLG_SHADOW, true);
  usymtab_supEntrySref(var("ud_s", ctype_int, true));
  EXPECT_FALSE(usymtab_existsGlob("ud_s"));
  // The second declaration has no static mark, so it goes to the global table and displaces the
  // static entry of the same name. The report gives both the new declaration and the earlier one.
  std::string out = captureOut([&] { usymtab_supEntrySref(var("ud_s", ctype_int)); });
  EXPECT_NE(out.find("Variable ud_s shadows static declaration"), std::string::npos) << out;
  EXPECT_NE(out.find("Previous declaration of ud_s: int"), std::string::npos) << out;
  EXPECT_TRUE(usymtab_existsGlob("ud_s"));
  // A plain lookup would find a file entry first. Getting the same answer as the global lookup
  // shows that nothing of that name is left in the file table.
  EXPECT_EQ(usymtab_lookupSafe("ud_s"), usymtab_lookupGlobSafe("ud_s")) << "the static one is gone from the file";
}

/* Removing the shadowed static must not leave any storage reference
** naming another file entry by an index that no longer holds it. */
TEST_F(usymtabDecls, StaticsKeepTheirIndicesWhenAShadowedOneLeaves) {
  FlagSetting shadow(FLG_SHADOW, false);
  // In the fresh file table ud_a takes index 0 and ud_b index 1. If ud_b moved down when ud_a
  // leaves, the old reference a would suddenly name ud_b, and b would name nothing.
  sRef a = usymtab_supEntrySref(var("ud_a", ctype_int, true));
  sRef b = usymtab_supEntrySref(var("ud_b", ctype_int, true));
  uentry be = usymtab_lookupSafe("ud_b");
  ASSERT_EQ(sRef_lexLevel(b), fileScope);
  // The set holds references, not entries, so it depends on the indices staying valid after the
  // removal.
  globSet globs = globSet_insert(nullptr, b);
  globs = globSet_insert(globs, a);

  // The non-static redeclaration is what removes the static ud_a from the file table.
  usymtab_supEntrySref(var("ud_a", ctype_int));

  EXPECT_EQ(usymtab_getRefQuiet(fileScope, sRef_getCvarIndex(b)), be);
  int seen = 0;
  globSet_allElements(globs, g) {
    // References are compared by pointer. For b the entry must still be ud_b; for a it may be
    // anything but ud_b.
    if (g == b) {
      EXPECT_EQ(sRef_getUentry(g), be) << "the globals list still names ud_b";
      seen++;
    } else {
      EXPECT_NE(sRef_getUentry(g), be);
    }
  }
  // Proves that the loop really met b; without this count, a set that had lost it would pass
  // unnoticed.
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(usymtab_lookupSafe("ud_b"), be);
  globSet_free(globs);
}

/* The index answered (and given to the reference) is the one in the table
** the entry lands in: file-level non-statics go to the global table. */
TEST_F(usymtabDecls, AddEntryBaseAnswersTheIndexOfTheLandingTable) {
  usymtab file = usymtab_getCurrentTab();
  // Takes up the first slot of the file table, so the next index there would be 1. An answer taken
  // from the wrong table can then show up as a different number.
  usymtab_supEntrySref(var("ud_filler", ctype_int, true));
  uentry e = var("ud_landing", ctype_int);
  // The file table is passed in, yet the entry is not static and therefore lands in the global
  // table. The returned id has to be used with that one.
  usymId id = usymtab_addEntryBase(file, e, true);
  EXPECT_EQ(usymtab_getGlobalEntrySafe(id), e);
  EXPECT_EQ(sRef_lexLevel(uentry_getSref(e)), globScope);
  EXPECT_EQ(sRef_getCvarIndex(uentry_getSref(e)), id);
  EXPECT_EQ(uentry_getSref(usymtab_getRefQuiet(globScope, id)), uentry_getSref(e));
}

TEST_F(usymtabDecls, ShadowingOuterDeclarationsOnlyForAlikeEntries) {
  FlagSetting shadow(FLG_SHADOW, true);
  usymtab_supEntrySref(var("ud_outer", ctype_int));
  // The list is empty but defined, so this is a function type without parameters and not one whose
  // parameter list is missing.
  ctype fnType = ctype_makeFunction(ctype_int, uentryList_new());
  usymtab_supEntrySref(var("ud_fnvar", fnType));
  // Two scopes are opened so that the declarations below are local ones with the file and global
  // tables outside them.
  usymtab_enterScope();
  usymtab_enterScope();
  struct Case {
    const char *name;
    ctype t;
    bool reported;
  } cases[] = {
      {"ud_outer", ctype_char, true},    /* two plain variables */
      {"ud_fnvar", ctype_int, false},    /* function-typed against plain */
      {"ud_nothing", ctype_int, false},  /* no outer entry */
  };
  for (const Case &c : cases) {
    // The capture covers just the declaration. The check then looks for one exact phrase, so other
    // output does not affect the result.
    std::string out = captureOut([&] { usymtab_supEntrySref(var(c.name, c.t)); });
    std::string want = std::string("Variable ") + c.name + " shadows outer declaration";
    EXPECT_EQ(out.find(want) != std::string::npos, c.reported) << c.name << ": " << out;
  }
}

TEST_F(usymtabDecls, NewDeclarationsAndMissingParameterLists) {
  std::string out;
  {
    // The inner block limits the flag to this one declaration, so the function declarations below
    // run without it.
    FlagSetting newdecl(FLG_NEWDECL, true);
    out = captureOut([&] { usymtab_supGlobalEntry(var("ud_fresh", ctype_int)); });
  }
  EXPECT_NE(out.find("New declaration: ud_fresh"), std::string::npos) << out;
  FlagSetting noparams(FLG_NOPARAMS, true);
  // An undefined list means that no parameter list was written, and that is reported. The second
  // function below has a defined but empty list and must stay silent under the same flag.
  uentry f = uentry_makeFunction("ud_noparams", ctype_makeFunction(ctype_int, uentryList_undefined),
                                 typeIdSet_emptySet(), nullptr, nullptr, moveOn(), false);
  out = captureOut([&] { usymtab_supGlobalEntry(f); });
  EXPECT_NE(out.find("Function ud_noparams declared without parameter list"), std::string::npos) << out;
  uentry g = uentry_makeFunction("ud_withparams", ctype_makeFunction(ctype_int, uentryList_new()),
                                 typeIdSet_emptySet(), nullptr, nullptr, moveOn(), false);
  out = captureOut([&] { usymtab_supGlobalEntry(g); });
  EXPECT_EQ(out.find("without parameter list"), std::string::npos) << out;
}

TEST_F(usymtabDecls, ARedeclarationMergesIntoTheEntryInItsSlot) {
  // Begins with an unknown type so that the merge has something to fill in: afterwards the entry
  // has the type string and the used mark of the second declaration.
  uentry first = var("ud_twice", ctype_unknown);
  usymId id = usymtab_supEntry(first);
  uentry second = var("ud_twice", ctype_string);
  uentry_setUsed(second, nullptr);
  // The same index comes back because no new slot is taken. From here on the test reads first,
  // which keeps the slot, and no longer touches second.
  EXPECT_EQ(usymtab_supEntry(second), id);
  EXPECT_EQ(usymtab_getGlobalEntrySafe(id), first) << "the old entry keeps its slot";
  EXPECT_EQ(uentry_getType(first), ctype_string);
  EXPECT_TRUE(first->used);
}

TEST_F(usymtabDecls, BranchesCopyOuterVariablesOnLookup) {
  usymtab_enterScope();
  usymtab_enterScope();
  sRef v = usymtab_supEntrySref(var("ud_v", ctype_int));
  // Fetched before a branch opens, so this is the entry in the function scope itself. Later checks
  // compare the branch copies with it.
  uentry outer = usymtab_lookupSafe("ud_v");
  ctype fnType = ctype_makeFunction(ctype_int, uentryList_new());
  usymtab_supEntrySref(var("ud_fp", fnType));
  uentry fp = usymtab_lookupSafe("ud_fp");

  usymtab_trueBranch(nullptr);
  // The lookup itself makes the copy. The next lookup finds that copy in the branch table, so a
  // variable is copied at most once per branch.
  uentry inTrue = usymtab_lookupSafe("ud_v");
  EXPECT_NE(inTrue, outer) << "a private copy";
  EXPECT_EQ(usymtab_lookupSafe("ud_v"), inTrue) << "copied once";
  EXPECT_EQ(usymtab_getRefQuiet(sRef_lexLevel(v), sRef_getCvarIndex(v)), inTrue) << "references resolve to the copy";
  EXPECT_EQ(usymtab_lookupSafe("ud_fp"), fp) << "function-typed variables are not copied";

  // Moves from the true table to a sibling false table. A lookup there goes past the true table
  // and copies from the outer entry again.
  usymtab_altBranch(nullptr);
  uentry inFalse = usymtab_lookupSafe("ud_v");
  EXPECT_NE(inFalse, inTrue) << "the false branch never sees the true branch's copy";
  EXPECT_NE(inFalse, outer);
  EXPECT_EQ(usymtab_getRefQuiet(sRef_lexLevel(v), sRef_getCvarIndex(v)), inFalse);
  // Both branch tables are gone after this, so the name and the level and index pair lead to the
  // outer entry once more.
  usymtab_popBranches(nullptr, nullptr, nullptr, false, FALSECLAUSE);
  EXPECT_EQ(usymtab_lookupSafe("ud_v"), outer);
  EXPECT_EQ(usymtab_getRefQuiet(sRef_lexLevel(v), sRef_getCvarIndex(v)), outer);
}

/* usymtab_getRef resolves from the table it is given, not from the current
** one, and gives that branch its own copy. */
TEST_F(usymtabDecls, GetRefCopiesIntoTheBranchItIsGiven) {
  usymtab_enterScope();
  usymtab_enterScope();
  sRef v = usymtab_supEntrySref(var("ud_g", ctype_int));
  int level = sRef_lexLevel(v), index = sRef_getCvarIndex(v);
  uentry outer = usymtab_lookupSafe("ud_g");
  usymtab scope = usymtab_getCurrentTab();
  // The table given here is the one that holds the entry, so nothing is copied; copies are made
  // for branch tables.
  EXPECT_EQ(usymtab_getRef(scope, level, index), outer) << "a scope table takes no copy";

  usymtab_trueBranch(nullptr);
  usymtab ttab = usymtab_getCurrentTab();
  // The true table stays usable through ttab after the false one becomes current, which lets the
  // test query both by handle.
  usymtab_altBranch(nullptr);
  usymtab ftab = usymtab_getCurrentTab();
  /* The false table is current: asking of the true table copies there. */
  uentry inTrue = usymtab_getRef(ttab, level, index);
  EXPECT_NE(inTrue, outer);
  EXPECT_EQ(usymtab_getRef(ttab, level, index), inTrue) << "copied once";
  // The copy is the first entry in the true table, so its position there is 0. That is separate
  // from the level and index pair, which still describes the variable's place in its scope.
  EXPECT_EQ(usymtab_getIndex(ttab, "ud_g"), 0);
  EXPECT_EQ(usymtab_getIndex(ftab, "ud_g"), NOT_FOUND) << "the current table is left alone";
  // The quiet lookup answers the outer entry and leaves the false table without a copy. The copy
  // appears with the usymtab_getRef call below.
  EXPECT_EQ(usymtab_getRefQuiet(level, index), outer) << "the false table does not see the true table's copy";

  uentry inFalse = usymtab_getRef(ftab, level, index);
  EXPECT_NE(inFalse, outer);
  EXPECT_NE(inFalse, inTrue);
  EXPECT_EQ(usymtab_lookupSafe("ud_g"), inFalse);

  // An index that is too large is reported on the error stream and answered with null, whereas
  // usymtab_getRefQuiet answers null for such an index in the first test.
  std::string err = captureErr([&] { EXPECT_EQ(usymtab_getRef(ftab, level, index + 40), nullptr); });
  EXPECT_NE(err.find("usymtab_getRef: out of range: " + std::to_string(index + 40) + ". level = " +
                     std::to_string(level)),
            std::string::npos)
      << err;
  usymtab_popBranches(nullptr, nullptr, nullptr, false, FALSECLAUSE);
  EXPECT_EQ(usymtab_lookupSafe("ud_g"), outer);
}

TEST_F(usymtabDecls, StorageStatesMergeAtJoins) {
  usymtab_enterScope();
  usymtab_enterScope();
  // Each row gives the states set in the two branches and the state expected after the join. In
  // the first row, defined joined with undefined gives undefined, and not null joined with null
  // gives possibly null.
  struct Case {
    sstate inTrue, inFalse, after;
    nstate ntrue, nfalse, nafter;
  } cases[] = {
      {SS_DEFINED, SS_UNDEFINED, SS_UNDEFINED, NS_NOTNULL, NS_DEFNULL, NS_POSSIBLYNULL},
      {SS_ALLOCATED, SS_DEFINED, SS_ALLOCATED, NS_NOTNULL, NS_NOTNULL, NS_NOTNULL},
      /* a null pointer that is allocated merges with defined as defined */
      {SS_ALLOCATED, SS_DEFINED, SS_DEFINED, NS_DEFNULL, NS_NOTNULL, NS_POSSIBLYNULL},
      {SS_DEFINED, SS_DEFINED, SS_DEFINED, NS_NOTNULL, NS_NOTNULL, NS_NOTNULL},
      /* null on one path only, whichever path it is, is possibly null */
      {SS_DEFINED, SS_DEFINED, SS_DEFINED, NS_IMPLICITNOTNULL, NS_DEFNULL, NS_POSSIBLYNULL},
      {SS_DEFINED, SS_DEFINED, SS_DEFINED, NS_DEFNULL, NS_IMPLICITNOTNULL, NS_POSSIBLYNULL},
      /* null on both stays null */
      {SS_DEFINED, SS_DEFINED, SS_DEFINED, NS_DEFNULL, NS_DEFNULL, NS_DEFNULL},
      {SS_DEFINED, SS_DEFINED, SS_DEFINED, NS_ABSTRACTNULL, NS_DEFNULL, NS_DEFNULL},
  };
  int n = 0;
  for (const Case &c : cases) {
    // The rows share one scope, so each needs a variable of its own: ud_m0, ud_m1 and so on up to
    // ud_m7.
    std::string name = "ud_m" + std::to_string(n++);
    usymtab_supEntrySref(var(name.c_str(), ctype_string));
    uentry outer = usymtab_lookupSafe(name.c_str());
    usymtab_trueBranch(nullptr);
    // The states must be set on the copy that this lookup creates. Setting them on outer would
    // leave the two branches with nothing different to merge.
    uentry t = usymtab_lookupSafe(name.c_str());
    sRef_setDefState(uentry_getSref(t), c.inTrue, g_currentloc);
    sRef_setNullState(uentry_getSref(t), c.ntrue, g_currentloc);
    usymtab_altBranch(nullptr);
    uentry f = usymtab_lookupSafe(name.c_str());
    sRef_setDefState(uentry_getSref(f), c.inFalse, g_currentloc);
    sRef_setNullState(uentry_getSref(f), c.nfalse, g_currentloc);
    usymtab_popBranches(nullptr, nullptr, nullptr, false, FALSECLAUSE);
    // outer was fetched before the branches opened, so these checks also show that the merge
    // changes the surviving entry in place.
    EXPECT_EQ(sRef_getDefState(uentry_getSref(outer)), c.after) << name;
    EXPECT_EQ(sRef_getNullState(uentry_getSref(outer)), c.nafter) << name;
  }
}

/* Merging a path's copy appends its uses to the surviving entry: the
** uses of other paths and files stay recorded. */
TEST_F(usymtabDecls, SetStateFromKeepsTheUsesAlreadyRecorded) {
  uentry res = var("ud_uses", ctype_int);
  uentry other = var("ud_uses", ctype_int);
  res->useLocs = filelocList_add(res->useLocs, fileloc_copy(at(1)));
  other->useLocs = filelocList_add(other->useLocs, fileloc_copy(at(2)));
  other->used = 1;
  // The locations are moved, not copied: one plus one gives two in res and leaves none in other.
  // That is why both entries can be freed afterwards without releasing a location twice.
  uentry_setStateFrom(res, other);
  EXPECT_EQ(filelocList_size(res->useLocs), 2);
  EXPECT_EQ(filelocList_size(other->useLocs), 0);
  EXPECT_TRUE(res->used);
  uentry_free(res);
  uentry_free(other);
}

TEST_F(usymtabDecls, BooleanTypeIsDeclaredOnceWhenNoLibraryGaveIt) {
  // Used only in the failure message further down, to tell whether the type already existed before
  // this test.
  bool had = usymtab_existsType(context_getBoolName());
  // The boolean type and its constants are expected in the global table, so the file is closed
  // first. It is opened again at the end, as SetUp left it.
  usymtab_exitFile();
  usymtab_initBool();
  EXPECT_TRUE(usymtab_existsType(context_getBoolName()));
  EXPECT_TRUE(usymtab_existsGlob(context_getTrueName()));
  EXPECT_TRUE(usymtab_existsGlob(context_getFalseName()));
  usymId id = usymtab_getTypeId(context_getBoolName());
  // A second call finds the type already there and adds nothing, so the type id stays the same.
  usymtab_initBool();
  EXPECT_EQ(usymtab_getTypeId(context_getBoolName()), id) << "never twice" << had;
  uentry f = usymtab_lookupGlobSafe(context_getFalseName());
  EXPECT_TRUE(sRef_isDefinitelyNull(uentry_getSref(f))) << "false is the constant 0";
  usymtab_enterFile();
}

TEST_F(usymtabDecls, IncompatibleAliasKindsAtAJoin) {
  FlagSetting branch(FLG_BRANCHSTATE, true);
  usymtab_enterScope();
  usymtab_enterScope();
  // For a conflict the result falls back to AK_LOCAL and a message appears. In the other two rows
  // the kind from the true branch survives in silence.
  struct Case {
    const char *name;
    alkind inTrue, inFalse, after;
    bool reported;
  } cases[] = {
      {"ud_k1", AK_TEMP, AK_ONLY, AK_LOCAL, true},   /* neither fresh: a conflict */
      {"ud_k2", AK_KEPT, AK_LOCAL, AK_KEPT, false},  /* kept against local for a local */
      {"ud_k3", AK_FRESH, AK_ONLY, AK_FRESH, false}, /* fresh against only */
  };
  for (const Case &c : cases) {
    sRef s = usymtab_supEntrySref(var(c.name, ctype_string));
    // The storage is marked as defined before the branches open, so both paths start from the same
    // state and differ in their alias kind alone.
    sRef_setDefined(s, g_currentloc);
    uentry outer = usymtab_lookupSafe(c.name);
    usymtab_trueBranch(nullptr);
    sRef_setAliasKind(uentry_getSref(usymtab_lookupSafe(c.name)), c.inTrue, g_currentloc);
    usymtab_altBranch(nullptr);
    sRef_setAliasKind(uentry_getSref(usymtab_lookupSafe(c.name)), c.inFalse, g_currentloc);
    // Setting the kinds is not captured, only the join, so the message is known to come from
    // merging the two branches.
    std::string out = captureOut([] { usymtab_popBranches(nullptr, nullptr, nullptr, false, FALSECLAUSE); });
    std::string want = std::string("Clauses exit with ") + c.name + " referencing " + alkind_unparse(c.inTrue) +
                       " storage in true branch, " + alkind_unparse(c.inFalse) + " storage in false branch";
    EXPECT_EQ(out.find(want) != std::string::npos, c.reported) << c.name << ": " << out;
    EXPECT_EQ(sRef_getAliasKind(uentry_getSref(outer)), c.after) << c.name;
  }
}

/* The debugging dumps of the chain: the table headers, the indent of each
** level of the chain and the stack-top kinds. */
TEST_F(usymtabDecls, DebuggingDumpsShowEachTableOfTheChain) {
  usymtab_enterScope();
  usymtab_supEntrySref(var("ud_dump", ctype_int));
  usymtab_trueBranch(nullptr);
  // Takes a plain function because the dump routines have no parameters. Flushing before the
  // capture keeps earlier output out of it, and flushing afterwards makes sure the whole dump is
  // in the text.
  auto raw = [](void (*f)(void)) {
    fflush(stdout);
    testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
  };
  std::string table = raw(usymtab_printCurrent);
  // Searching backwards from position 0 tests for a prefix. Level 2 appears twice because the
  // branch table shares the level of the scope it was opened in, and the variable is listed under
  // the scope.
  EXPECT_EQ(table.rfind("[[[ usymtab ]]]\nlevel: 2 / break: false / exit: never escape\nlevel: 2 / break: false / "
                        "exit: never escape\n      0 int ud_dump",
                        0),
            0u)
      << table;
  EXPECT_NE(table.find("\n----------\n"), std::string::npos);
  std::string out = raw(usymtab_printOut);
  EXPECT_EQ(out.rfind("level: 2\nlevel: 2\n      0 int ud_dump", 0), 0u) << out;
  std::string local = raw(usymtab_printLocal);
  EXPECT_EQ(local, "lexlevel: 2\nParams:\n") << "the true table is the first at level 2, and it is empty";
  cstring top = usymtab_unparseStackTop();
  EXPECT_EQ(std::string(top).rfind("[ true, normal, normal", 0), 0u) << top;
  cstring_free(top);
  // Takes off just the branch table; TearDown then closes the scope and the file.
  usymtab_popBranch();
}
