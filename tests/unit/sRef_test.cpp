/*
** Unit tests for storage references: construction, lifetime, states,
** derived references, comparisons and texts.  References name real
** entries of the symbol table, declared in the scopes each test opens.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "basic.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "guardSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "fileTable.h"
#include "typeIdSet.h"
#include "flags.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

// Array and pointer types are written as fixed offsets from the number of their base type, so
// these two constants hold only while the type tables keep that numbering. Later tests rely on the
// link: an element of an intArray must have type ctype_int, and the address of an int must have
// type intPtr.
const ctype intArray = 38 + ctype_int;   /* int[] */
const ctype intPtr = 19 + ctype_int;     /* int * */

// The tests work on process-wide state: the symbol table, the current location and the context
// flags. TearDown unwinds the scopes and the location but not the flags, so a test that switches a
// flag has to put it back itself.
class sRefStorage : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, because the type numbers above mean nothing
  // until the tables exist.
  static void SetUpTestSuite() { ensureTypeTables(); }

  void SetUp() override {
    savedLoc = g_currentloc;
    loc = fileloc_create(fileIdOf("sref_test.c"), 100, 1);
    // The global now points at the location owned by the fixture, so changing loc in place also
    // moves the current location.
    g_currentloc = loc;
  }

  // Also runs after a failed ASSERT has left a test early, so the scopes are popped by level
  // rather than by mirroring what the test opened. Nested scopes have to go before the file scope
  // that holds them.
  void TearDown() override {
    while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
    if (usymtab_inFileScope()) usymtab_exitFile();
    // The global is put back before loc is freed; the other way round it would point at freed
    // memory for a moment.
    g_currentloc = savedLoc;
    fileloc_free(loc);
  }

  /* Moves the current location on, so that deliberate internal errors
  ** never count as repeats of each other. */
  void nextLine() {
    // The counter is static, so it goes on counting across tests instead of restarting in each
    // fixture: the first call gives 1010, the next 1020, whichever tests make them.
    static int line = 1000;
    line += 10;
    fileloc_setLineno(loc, line);
  }

  /* File, parameter and block scopes (levels 1 to 3). */
  void openBlock() {
    usymtab_enterFile();
    usymtab_enterScope();
    usymtab_enterScope();
  }

  // Enters the variable in the scope that is innermost at the call and returns the reference of
  // the table's entry. Called before any file is entered it gives a real global, after openBlock a
  // block local, so the place of the call matters as much as its arguments.
  sRef declare(const char *name, ctype t) {
    return usymtab_supEntrySref(uentry_makeVariableLoc(name, t, loc, false));
  }

  // Borrowed from the global and handed back in TearDown, so it is not freed here, whereas loc is
  // created and freed by the fixture.
  fileloc savedLoc = nullptr;
  fileloc loc = nullptr;
};

}  // namespace

/* ---- Construction ---- */

TEST_F(sRefStorage, VariablesStartInTheStatesOfTheirScopeAndType) {
  // The level decides first: levels 0 and 1 claim nothing, even for an array. From level 2 on the
  // storage is local and undefined, and the type matters in a block: an int at level 3 is
  // undefined and local, while an int array there already has its memory and is allocated and
  // stack.
  struct { int level; ctype t; sstate ds; alkind ak; } cases[] = {
    { 0, ctype_int, SS_UNKNOWN, AK_UNKNOWN },
    { 1, intArray, SS_UNKNOWN, AK_UNKNOWN },
    { 2, intArray, SS_UNDEFINED, AK_LOCAL },   /* parameters: never stack storage */
    { 3, ctype_int, SS_UNDEFINED, AK_LOCAL },
    { 4, intPtr, SS_UNDEFINED, AK_LOCAL },
    { 3, intArray, SS_ALLOCATED, AK_STACK },
  };
  for (auto &c : cases) {
    // The index stays 0 in every case, so differing results can come only from level and type. The
    // original alias kind must equal the current one at creation, since later setters fall back on
    // it.
    sRef s = sRef_makeCvar(c.level, 0, c.t);
    EXPECT_EQ(sRef_getDefState(s), c.ds) << c.level;
    EXPECT_EQ(sRef_getAliasKind(s), c.ak) << c.level;
    EXPECT_EQ(sRef_getOrigAliasKind(s), c.ak) << c.level;
  }
}

TEST_F(sRefStorage, ConjunctionsSpecialsAndCopies) {
  sRef x = sRef_makeCvar(3, 1, ctype_int);
  sRef y = sRef_makeCvar(3, 2, ctype_int);
  // Joining a reference with itself must not build a conjunction. The check is on the pointer: the
  // first operand itself comes back.
  EXPECT_EQ(sRef_makeConj(x, x), x);
  EXPECT_EQ(sRef_makeConj(x, sRef_copy(x)), x) << "a copy names the same storage in the same states";

  sRef c = sRef_makeConj(x, y);
  ASSERT_TRUE(sRef_isConj(c)) << "two different variables in the same states are kept apart";
  EXPECT_EQ(sRef_getConjA(c), x);
  EXPECT_EQ(sRef_getConjB(c), y);
  // The kind of c is a conjunction, yet it answers as a variable: the predicate looks through to
  // the operands, which are both variables here.
  EXPECT_TRUE(sRef_isCvar(c));

  sRef n = sRef_makeNothing();
  EXPECT_EQ(sRef_makeNothing(), n);
  EXPECT_EQ(sRef_copy(n), n);
  sRef_free(n);  /* special references are never freed */
  EXPECT_TRUE(sRef_isNothing(sRef_makeNothing()));
  EXPECT_TRUE(sRef_isSystemState(sRef_makeSystemState()));
  EXPECT_NE(sRef_makeInternalState(), sRef_makeSpecState());

  sRef p = sRef_makeParam(1, intPtr);
  sRef_setDefNull(p, loc);
  sRef q = sRef_copy(p);
  // Unlike the special reference above, whose copy is itself, an ordinary reference is really
  // duplicated. The copy carries the parameter index, the null state and the note of where that
  // state was set.
  EXPECT_NE(q, p);
  EXPECT_EQ(sRef_getParam(q), 1);
  EXPECT_TRUE(sRef_isDefinitelyNull(q));
  EXPECT_TRUE(sRef_hasNullInfoLoc(q));
}

/* ---- Lifetime ---- */

TEST_F(sRefStorage, ReferencesMadeInsideAFunctionAreFreedWithIt) {
  // Made before the function scope is entered, so it does not belong to the function and must
  // still be readable after the exit.
  sRef outside = sRef_makeCvar(0, 7, ctype_int);
  sRef_enterFunctionScope();
  sRef inside = sRef_makeCvar(3, 0, ctype_int);
  sRef special = sRef_makeInternalState();
  // The field hangs on a base that is freed with the function. Copying the field alone would leave
  // its base pointing at freed memory, so the whole chain has to be duplicated.
  sRef outsideCopy = sRef_copyOutsideFunction(sRef_makeField(inside, "f"));
  EXPECT_TRUE(sRef_modInFunction());
  (void) inside;
  sRef_exitFunctionScope();
  EXPECT_FALSE(sRef_modInFunction());

  /* These survive (the sanitizers check the reads). */
  EXPECT_EQ(sRef_getKind(outside), SK_CVAR);
  EXPECT_EQ(sRef_makeInternalState(), special);
  EXPECT_TRUE(sRef_isInternalState(special));
  ASSERT_TRUE(sRef_isField(outsideCopy));
  EXPECT_EQ(sRef_getKind(sRef_getBaseSafe(outsideCopy)), SK_CVAR)
      << "the copy's base was copied out of the function too";

  /* The table is empty again: entering raises no assertion. */
  testing::internal::CaptureStderr();
  sRef_enterFunctionScope();
  sRef_exitFunctionScope();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  nextLine();
  WideLines wide; /* the report names the checker's source path, of any length */
  testing::internal::CaptureStderr();
  // This exit has no matching enter. It must report the broken pairing and return, not free
  // anything a second time.
  sRef_exitFunctionScope();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("sRef_exitFunctionScope: not in function"),
            std::string::npos);
}

/*
** The states of an outside reference kept by a function come back when the
** function is left, explanation and all; a reference made in the function
** is not kept, and a kept one freed before the end is simply forgotten.
*/
TEST_F(sRefStorage, KeptOutsideStatesComeBackWhenTheFunctionIsLeft) {
  // A location different from loc, so that after the exit the restored null note can be told apart
  // from the one written inside the function.
  fileloc declLoc = fileloc_createBuiltin();
  sRef shared = sRef_makeCvar(0, 11, intPtr);
  sRef_setPosNull(shared, declLoc);
  sRef_setDefined(shared, declLoc);
  sRef gone = sRef_makeCvar(0, 12, intPtr);

  sRef_enterFunctionScope();
  sRef local = sRef_makeCvar(3, 0, intPtr);
  sRef_keepOutsideState(shared);
  sRef_keepOutsideState(shared); /* once per function */
  sRef_keepOutsideState(local);
  // Kept and then freed below while the function is still open, so the exit must not write saved
  // states back into it.
  sRef_keepOutsideState(gone);
  sRef_setNotNull(shared, loc);
  sRef_setDead(shared, loc);
  // Leaves the outside reference with an alias note that points at function storage. If only the
  // null and definition states were restored, this link would dangle once local is freed.
  sRef_setAliasKindFromRef(shared, local, loc);
  sRef_free(gone);
  sRef_exitFunctionScope();

  EXPECT_TRUE(sRef_possiblyNull(shared));
  EXPECT_EQ(sRef_getDefState(shared), SS_DEFINED);
  ASSERT_TRUE(sRef_hasNullInfoLoc(shared));
  EXPECT_TRUE(fileloc_equal(sRef_getNullInfoLoc(shared), declLoc)) << "the note names where it was set before";
  EXPECT_FALSE(sRef_hasAliasInfoRef(shared)) << "nothing points into the freed function";

  /* Put back once: the next function starts from the same states. */
  sRef_enterFunctionScope();
  // The same change as in the first function but without keeping the state first. Keeping lasts
  // for one function, so this time not-null stays in force after the exit.
  sRef_setNotNull(shared, loc);
  sRef_exitFunctionScope();
  EXPECT_FALSE(sRef_possiblyNull(shared)) << "not kept by this function";
  fileloc_free(declLoc);
}

/*
** A global's derived references made inside a function belong to that
** function; the next function that reaches g.f must get a fresh one.
*/
TEST_F(sRefStorage, DerivedReferencesOfGlobalsDoNotOutliveTheFunction) {
  // Declared before the file is entered, which makes it a true global; after usymtab_enterFile the
  // same call would declare it in the file scope.
  sRef g = declare("sref_test_g", ctype_int);
  ASSERT_TRUE(sRef_isRealGlobal(g));
  usymtab_enterFile();

  sRef seen[2];
  // Two rounds are needed: the first shows that the parts are dropped at the exit, the second that
  // a later function can start again on the same global and build its own g.f.
  for (int i = 0; i < 2; i++) {
    uentry fn = uentry_makeFunction(i == 0 ? "sref_test_f1" : "sref_test_f2", ctype_unknown,
                                    typeIdSet_emptySet(), nullptr, nullptr, loc, false);
    usymtab_supGlobalEntry(fn);
    context_enterFunction(fn);
    // Without this record the field would not be entered among the derived references of g, and
    // the sharing checked below would fail. It belongs after context_enterFunction, because use is
    // recorded for the function being checked.
    context_recordUsedGlobal(g);
    sRef gf = sRef_makeField(g, "f");
    ASSERT_NE(gf, nullptr);
    EXPECT_EQ(sRef_makeField(g, "f"), gf) << "shared while the function is checked";
    EXPECT_TRUE(sRef_hasDerivs(g));
    sRef_setDefined(gf, loc);
    // Makes the global's alias note point at its own field, which belongs to the function, so the
    // exit has to cut this link as well as drop the derived references.
    sRef_setAliasKindFromRef(g, gf, loc);
    seen[i] = gf;
    context_exitFunction();
    EXPECT_FALSE(sRef_hasDerivs(g)) << "function " << i;
    EXPECT_EQ(sRef_getAliasInfoRef(g), nullptr) << "no note points into the freed function";
  }
  (void) seen;
}

/*
** References made outside a function may be freed in any order, also
** while a function is checked after one of them gained a link to the
** function's storage; each is forgotten exactly once, and the links of
** the survivors are still cut when the function ends.
*/
TEST_F(sRefStorage, OutsideReferencesFreedInAnyOrder) {
  usymtab_enterFile();
  std::vector<sRef> outer;
  // Constants made with no function open, so they count as outside references and the test must
  // free each of them itself.
  for (int i = 0; i < 6; i++) outer.push_back(sRef_makeConst(ctype_int));
  testing::internal::CaptureStderr();
  // Freeing number 1 moves number 5 into its slot, so the next free has to find number 5 at its
  // new place and not at the end of the table.
  sRef_free(outer[1]);
  sRef_free(outer[5]);  /* the last one moved into the freed slot */

  uentry fn = uentry_makeFunction("sref_test_outer", ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr, loc, false);
  usymtab_supGlobalEntry(fn);
  context_enterFunction(fn);
  sRef local = sRef_makeConst(ctype_int);
  // Numbers 0, 2, 3 and 4 are the ones still alive, and each now links to function storage.
  // Numbers 2 and 0 are freed before the exit, so the cleanup may touch only 3 and 4.
  for (int i : {0, 2, 3, 4}) sRef_setAliasKindFromRef(outer[i], local, loc);
  sRef_free(outer[2]);  /* touched, then freed inside the function */
  sRef_free(outer[0]);
  context_exitFunction();
  for (int i : {3, 4}) EXPECT_EQ(sRef_getAliasInfoRef(outer[i]), nullptr) << i;
  sRef_free(outer[4]);
  sRef_free(outer[3]);
  // Capturing began before the first free, so a complaint from any free or from the function exit
  // in between makes this fail.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(sRefStorage, GlobalDerivationsAreSharedOnlyForUsedGlobals) {
  sRef g = declare("sref_test_unused", ctype_int);
  usymtab_enterFile();
  uentry fn = uentry_makeFunction("sref_test_f3", ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr, loc, false);
  usymtab_supGlobalEntry(fn);
  context_enterFunction(fn);
  // The global is deliberately not recorded as used, in contrast to the earlier test. The part is
  // still returned, but nothing remembers it, so asking again builds another.
  sRef a = sRef_makeField(g, "f");
  EXPECT_NE(sRef_makeField(g, "f"), a) << "a global not used by the function records nothing";
  EXPECT_FALSE(sRef_hasDerivs(g));
  context_exitFunction();
}

/* ---- Derived references ---- */

TEST_F(sRefStorage, DerivedReferencesAreSharedThroughTheirBase) {
  openBlock();
  sRef x = declare("x", ctype_int);
  sRef p = declare("p", intPtr);
  sRef a = declare("a", intArray);
  sRef s = declare("s", ctype_unknown);

  // The two steps cancel and give back x itself, not an equal copy, although the address in the
  // middle is a fresh object at every call.
  EXPECT_EQ(sRef_makePointer(sRef_makeAddress(x)), x);                  /* *&x */
  EXPECT_EQ(sRef_makeAddress(sRef_makePointer(p)), p);                  /* &*p */
  EXPECT_EQ(sRef_makeAddress(sRef_makeArrayFetchKnown(a, 0)), a);       /* &a[0] */
  EXPECT_NE(sRef_makeAddress(x), sRef_makeAddress(x)) << "addresses are not shared";

  sRef ai = sRef_makeArrayFetch(a);
  // The address of an array element folds back to the array, so indexing it gives an element
  // directly under a rather than a chain through a[i].
  sRef e = sRef_makeArrayFetchKnown(sRef_makeAddress(ai), 2);           /* (&a[i])[2] */
  EXPECT_EQ(sRef_getBaseSafe(e), a);

  sRef f = sRef_makeField(s, "f");
  // Set on the part itself, so the state can be seen through a second sRef_makeField only if that
  // call returns the recorded part.
  sRef_setDefNull(f, loc);
  EXPECT_EQ(sRef_makeField(s, "f"), f);
  EXPECT_TRUE(sRef_isDefinitelyNull(sRef_makeField(s, "f")));
  EXPECT_NE(sRef_makeField(s, "g"), f);
  EXPECT_EQ(sRef_makeArrayFetchKnown(a, 3), sRef_makeArrayFetchKnown(a, 3));
  EXPECT_EQ(sRef_makeArrayFetch(a), ai);
  EXPECT_NE(sRef_makeArrayFetchKnown(a, 0), ai) << "what is known of a[0] is not what is known of a[i]";
  EXPECT_EQ(sRef_getType(ai), ctype_int);
  EXPECT_EQ(sRef_getIndex(sRef_makeArrayFetchKnown(a, 3)), 3);

  // After this f is detached from s. Asking for the field again builds a new part from the new
  // state of s, which is why it comes out defined.
  sRef_setDefined(s, loc);
  EXPECT_FALSE(sRef_hasDerivs(s)) << "a new definition state forgets the parts";
  EXPECT_NE(sRef_makeField(s, "f"), f);
  EXPECT_EQ(sRef_getDefState(sRef_makeField(s, "f")), SS_DEFINED);
  EXPECT_EQ(sRef_getType(sRef_makeField(s, "f")), ctype_unknown);

  // The variable itself counts as one step: p is 1, *p is 2 and (*p).f is 3.
  EXPECT_EQ(sRef_depth(sRef_makeField(sRef_makePointer(p), "f")), 3);
  EXPECT_TRUE(sRef_isRecursiveField(nullptr) == false);
}

TEST_F(sRefStorage, DerivedReferencesTakeTheirStatesFromTheBase) {
  openBlock();
  sRef a = declare("a", intArray);
  sRef_setDefined(a, loc);
  EXPECT_EQ(sRef_getDefState(sRef_makeArrayFetchKnown(a, 1)), SS_PARTIAL);

  // A second array is needed because a[1] is already recorded with its state. The flag is
  // consulted when an element is made, so switching it would not change the old one.
  sRef b = declare("b", intArray);
  sRef_setDefined(b, loc);
  context_setFlagDirect(FLG_STRICTDESTROY, 1);
  EXPECT_EQ(sRef_getDefState(sRef_makeArrayFetchKnown(b, 1)), SS_DEFINED);
  // The flag is global and TearDown does not reset it, so leaving it on would change the element
  // states seen by later tests.
  context_setFlagDirect(FLG_STRICTDESTROY, 0);

  sRef c = declare("c", intArray);  /* block array: allocated */
  EXPECT_EQ(sRef_getDefState(sRef_makeArrayFetchKnown(c, 1)), SS_UNDEFINED);

  // The next two cases differ in the pointer alone: through an undefined pointer there is nothing
  // to reach, so the target is unuseable, while an allocated pointer has a target that exists
  // without a value, so it is undefined.
  sRef p = declare("p", intPtr);    /* undefined pointer */
  EXPECT_EQ(sRef_getDefState(sRef_makePointer(p)), SS_UNUSEABLE);
  EXPECT_EQ(sRef_getAliasKind(sRef_makePointer(p)), AK_LOCAL);
  sRef q = declare("q", intPtr);
  sRef_setAllocated(q, loc);
  EXPECT_EQ(sRef_getDefState(sRef_makePointer(q)), SS_UNDEFINED);

  sRef x = declare("x", ctype_int);
  // An address is usable even when the variable holds no value: x stays undefined, while &x is
  // allocated and points to the stack.
  sRef ax = sRef_makeAddress(x);
  EXPECT_EQ(sRef_getDefState(ax), SS_ALLOCATED);
  EXPECT_EQ(sRef_getAliasKind(ax), AK_STACK);
  EXPECT_EQ(sRef_getType(ax), intPtr);
}

/* A new pointer target is made from its pointer's states and is recorded
** among the pointer's derived references only by sRef_makePointer. */
TEST_F(sRefStorage, NewPointerTargetsTakeThePointersStates) {
  openBlock();
  uentry fv = uentry_makeVariableLoc("v", ctype_int, loc, false);
  ctype st = ctype_createStruct(cstring_copy("srt_target"), uentryList_single(fv));
  ctype stPtr = ctype_makePointer(st);
  // The two allocated rows differ by type: through an int pointer the target is undefined, through
  // a struct pointer it is allocated, the state a newly declared struct has. The other states pass
  // through, except that an undefined pointer makes its target unuseable.
  struct { const char *name; ctype t; sstate from; sstate want; } cases[] = {
    {"nt_undef", intPtr, SS_UNDEFINED, SS_UNUSEABLE},
    {"nt_alloc", intPtr, SS_ALLOCATED, SS_UNDEFINED},
    {"nt_allocst", stPtr, SS_ALLOCATED, SS_ALLOCATED},
    {"nt_def", intPtr, SS_DEFINED, SS_DEFINED},
    {"nt_pdef", stPtr, SS_PARTIALLYDEFINED, SS_PARTIALLYDEFINED},
  };
  for (const auto &c : cases) {
    sRef p = declare(c.name, c.t);
    sRef_setDefState(p, c.from, nullptr);
    // Must come before sRef_makePointer on the same p, since the check that p has no derived
    // references would otherwise see the recorded target.
    sRef t = sRef_newPointerTarget(p);
    ASSERT_TRUE(sRef_isPointer(t)) << c.name;
    EXPECT_EQ(sRef_getBaseSafe(t), p) << c.name;
    EXPECT_EQ(sRef_getType(t), c.t == intPtr ? ctype_int : st) << c.name;
    EXPECT_EQ(sRef_getDefState(t), c.want) << c.name;
    EXPECT_EQ(sRef_getAliasKind(t), AK_LOCAL) << c.name << ": a local pointer's target is local";
    EXPECT_FALSE(sRef_hasDerivs(p)) << c.name << ": not recorded by the maker";
    sRef shared = sRef_makePointer(p);
    EXPECT_NE(shared, t) << c.name;
    EXPECT_EQ(sRef_makePointer(p), shared) << c.name << ": recorded once made through makePointer";
  }

  sRef g = sRef_makeCvar(1, 3, intPtr);   /* file static: no local alias kind */
  sRef_setDefState(g, SS_DEFINED, nullptr);
  sRef_setExKind(g, XO_OBSERVER, loc);
  sRef gt = sRef_newPointerTarget(g);
  EXPECT_EQ(sRef_getAliasKind(gt), AK_UNKNOWN);
  EXPECT_EQ(sRef_getExKind(gt), XO_OBSERVER);
  EXPECT_FALSE(sRef_hasExpInfoLoc(gt)) << "the exposure kind comes without a location";
  // A target can be asked for even when the base is no pointer; its type is then unknown instead
  // of being derived wrongly.
  EXPECT_EQ(sRef_getType(sRef_newPointerTarget(declare("nt_int", ctype_int))), ctype_unknown);
  EXPECT_EQ(sRef_newPointerTarget(nullptr), nullptr);
}

/* A pointer given the address of storage points at it: its target has
** the storage's state and its parts have the parts' states; what it
** pointed at before is forgotten. */
TEST_F(sRefStorage, APointerGivenAnAddressPointsAtThatStorage) {
  openBlock();
  uentry fv = uentry_makeVariableLoc("v", ctype_int, loc, false);
  uentry ft = uentry_makeVariableLoc("tt", ctype_int, loc, false);
  ctype st = ctype_createStruct(cstring_copy("srt_addressed"), uentryList_add(uentryList_single(fv), ft));
  sRef a = declare("adr_a", st);
  sRef b = declare("adr_b", st);
  sRef p = declare("adr_p", ctype_makePointer(st));
  EXPECT_EQ(sRef_getDefState(a), SS_ALLOCATED);
  // Only v is set, so the two fields of a differ. That lets the checks below tell a copy of the
  // parts' states from one state spread over the whole target.
  sRef_setDefined(sRef_makeField(a, "v"), loc);

  sRef_copyStateComplete(p, sRef_makeAddress(a), nullptr);
  EXPECT_EQ(sRef_getDefState(sRef_makeArrow(p, "v")), SS_DEFINED);
  EXPECT_EQ(sRef_getDefState(sRef_makeArrow(p, "tt")), SS_UNDEFINED);
  // The target as a whole stays allocated because tt has no value yet; sRef_isAllocatedEmpty looks
  // further, into the parts, and finds v defined.
  EXPECT_EQ(sRef_getDefState(sRef_makePointer(p)), SS_ALLOCATED);
  EXPECT_FALSE(sRef_isAllocatedEmpty(p)) << "a field inside is defined";

  // The second address replaces the first. If the parts recorded for a survived, p->v would still
  // read as defined although b.v was never set.
  sRef_copyStateComplete(p, sRef_makeAddress(b), nullptr);
  EXPECT_EQ(sRef_getDefState(sRef_makeArrow(p, "v")), SS_UNDEFINED) << "b.v was never set";
  EXPECT_TRUE(sRef_isAllocatedEmpty(p));
}

/* ---- Setters ---- */

TEST_F(sRefStorage, SettersDragTheirBasesAlong) {
  openBlock();
  sRef s = declare("s", ctype_unknown);
  sRef_setDefined(s, loc);
  sRef f = sRef_makeField(s, "f");
  sRef_setOwned(f, loc);
  // Makes owned the original alias kind of f before the kind is changed to kept.
  sRef_saveOrigKinds(f);
  sRef_setKept(f, loc);
  EXPECT_EQ(sRef_getDefState(s), SS_PARTIALLYDEFINED) << "keeping a part lowers the whole";
  sRef_setDefined(s, loc);
  // Setting s defined has dropped its parts, so the old f no longer belongs to s and changes to it
  // would not be those of the current field. The field has to be fetched again.
  f = sRef_makeField(s, "f");
  sRef_setOnly(f, loc);
  sRef_setDead(f, loc);
  EXPECT_EQ(sRef_getDefState(f), SS_DEAD);
  // Death does not leave the only kind in place: the alias kind falls back to the original one.
  EXPECT_EQ(sRef_getAliasKind(f), sRef_getOrigAliasKind(f));
  EXPECT_EQ(sRef_getDefState(s), SS_PARTIALLYDEFINED);

  sRef sh = declare("sh", ctype_int);
  sRef_setShared(sh, loc);
  sRef_setDeadComplete(sh, loc);
  EXPECT_EQ(sRef_getDefState(sh), SS_UNDEFINED) << "releasing shared storage changes nothing";

  sRef a = declare("a", intArray);
  sRef ai = sRef_makeArrayFetch(a);
  sRef_setDeadComplete(ai, loc);
  // The index is unknown, so it cannot be said which element was released; the element is
  // therefore probably dead and not dead.
  EXPECT_EQ(sRef_getDefState(ai), SS_PROBABLYDEAD);

  sRef b = declare("b", intArray);  /* allocated */
  // The target and b[0] are two references to the same storage, so defining b[0] must also reach
  // the target, and the array above them.
  sRef target = sRef_getPointer(b);
  sRef b0 = sRef_makeArrayFetchKnown(b, 0);
  sRef_setDefined(b0, loc);
  EXPECT_EQ(sRef_getDefState(target), SS_DEFINED);
  EXPECT_EQ(sRef_getDefState(b), SS_DEFINED);

  sRef n = declare("n", intPtr);
  sRef_setPosNull(n, loc);
  fileloc first = sRef_getNullInfoLoc(n);
  // The number is read out before nextLine moves the current location, so the comparison below is
  // with the original line.
  int line = fileloc_lineno(first);
  nextLine();
  // sRef_mergeNullState takes no location and falls back on the current one. The first two merges
  // end in the state n already had and keep the old note; the merge to not-null brings news, so
  // its note carries the moved line.
  sRef_mergeNullState(n, NS_IMPLICITNOTNULL);
  sRef_mergeNullState(n, NS_POSSIBLYNULL);
  EXPECT_EQ(sRef_getNullState(n), NS_POSSIBLYNULL);
  EXPECT_EQ(fileloc_lineno(sRef_getNullInfoLoc(n)), line);
  sRef_mergeNullState(n, NS_NOTNULL);
  EXPECT_EQ(fileloc_lineno(sRef_getNullInfoLoc(n)), fileloc_lineno(loc));

  sRef r = declare("r", intPtr);
  // States that describe a declaration are turned into working ones: relaxed null becomes
  // implicitly not null, and declared not null becomes plain not null.
  sRef_setNullStateInnerComplete(r, NS_RELNULL, loc);
  EXPECT_EQ(sRef_getNullState(r), NS_IMPLICITNOTNULL);
  sRef_setNullStateInnerComplete(r, NS_DECLNOTNULL, loc);
  EXPECT_EQ(sRef_getNullState(r), NS_NOTNULL);
}

TEST_F(sRefStorage, UsabilityIsThreeValued) {
  openBlock();
  sRef x = declare("x", ctype_int);
  sRef y = declare("y", ctype_int);
  EXPECT_EQ(sRef_usableState(x), NO);
  sRef_setDefined(y, loc);
  sRef c = sRef_makeConj(x, y);
  ASSERT_TRUE(sRef_isConj(c));
  // One side is undefined and the other defined, so the answer is neither yes nor no.
  EXPECT_EQ(sRef_usableState(c), MAYBE);
  EXPECT_EQ(sRef_usableState(nullptr), YES);
  sRef_setMaybeDead(y, loc);
  // The flag is read at the time of the question, so the same maybe-dead reference gives YES and
  // then MAYBE without being changed.
  context_setFlagDirect(FLG_STRICTUSERELEASED, 0);
  EXPECT_EQ(sRef_usableState(y), YES);
  context_setFlagDirect(FLG_STRICTUSERELEASED, 1);
  EXPECT_EQ(sRef_usableState(y), MAYBE);
  context_setFlagDirect(FLG_STRICTUSERELEASED, 0);
  // A null reference gets different answers from the two questions: usable says YES, not-unuseable
  // says MAYBE. A caller cannot swap one for the other.
  EXPECT_EQ(sRef_isNotUnuseable(nullptr), MAYBE);
}

/* ---- Comparisons ---- */

TEST_F(sRefStorage, ComparisonsOnElementsFieldsAndSpecials) {
  openBlock();
  sRef a = declare("a", intArray);
  sRef x = declare("x", ctype_unknown);
  sRef ai = sRef_makeArrayFetch(a);
  sRef a3 = sRef_makeArrayFetchKnown(a, 3);
  sRef a4 = sRef_makeArrayFetchKnown(a, 4);
  sRef pa = sRef_makePointer(a);
  sRef xf = sRef_makeField(x, "f");

  // The loose comparisons let an unknown index stand for a known one, so a[] is similar and
  // identical to a[3], while a[3] and a[4] stay apart. The stricter ones further down refuse this,
  // since a[] might be some other element.
  EXPECT_TRUE(sRef_similar(ai, a3));
  EXPECT_FALSE(sRef_similar(a3, a4));
  EXPECT_TRUE(sRef_similar(ai, pa));
  EXPECT_TRUE(sRef_isPartOf(xf, x));
  EXPECT_FALSE(sRef_isPartOf(x, xf));
  EXPECT_TRUE(sRef_isPartOf(sRef_makeNothing(), xf));
  EXPECT_TRUE(sRef_isPartOf(sRef_makeField(xf, "g"), xf));
  EXPECT_TRUE(sRef_isIdentical(ai, a3));
  EXPECT_FALSE(sRef_isIdentical(a3, a4));

  EXPECT_FALSE(sRef_matches(ai, a3)) << "an unknown index does not match a known one";
  EXPECT_TRUE(sRef_matches(a3, sRef_copy(a3)));
  EXPECT_FALSE(sRef_isSameAlias(ai, ai)) << "an unknown element is not surely the same";
  EXPECT_TRUE(sRef_isSameAlias(a3, a3));
  EXPECT_TRUE(sRef_aliasesOrSameType(x, x));
  EXPECT_FALSE(sRef_aliasesOrSameType(ai, ai));

  EXPECT_TRUE(sRef_sameName(nullptr, nullptr));
  EXPECT_FALSE(sRef_sameName(x, nullptr));
  EXPECT_TRUE(sRef_sameName(sRef_makeField(x, "f"), sRef_copy(xf)));
  // Equal text is not enough here: two unconstrained references called f may stand for different
  // storage.
  EXPECT_FALSE(sRef_sameName(sRef_makeUnconstrained("f"), sRef_makeUnconstrained("f")));

  sRef c = sRef_makeConst(ctype_int);
  EXPECT_FALSE(sRef_matches(c, x)) << "a constant names no storage of its own";
  EXPECT_FALSE(sRef_matches(x, c));
  EXPECT_TRUE(sRef_matches(c, c));
}

TEST_F(sRefStorage, CompareOrderIsAStrictWeakOrder) {
  openBlock();
  sRef x = declare("x", ctype_unknown);
  sRef y = declare("y", ctype_unknown);
  sRef a = declare("a", intArray);
  // The copy of x at the end gives the list two distinct pointers that compare equal, so the
  // checks on equivalent elements have a real case to work on.
  std::vector<sRef> refs = {
    x, y, sRef_makeField(x, "f"), sRef_makeField(x, "g"), sRef_makeField(y, "f"),
    sRef_makeArrayFetch(a), sRef_makeArrayFetchKnown(a, 1), sRef_makeArrayFetchKnown(a, 2),
    sRef_makeParam(0, ctype_int), sRef_makeParam(1, ctype_int), sRef_makeConst(ctype_int),
    sRef_makeConst(ctype_char), sRef_makeUnknown(), sRef_makeNothing(), sRef_makeSystemState(),
    sRef_makeUnconstrained("f"), sRef_makeUnconstrained("g"), sRef_copy(x),
  };
  EXPECT_NE(sRef_compareOrder(x, y), 0);
  EXPECT_EQ(sRef_compareOrder(x, sRef_copy(x)), 0);
  EXPECT_EQ(sRef_compareOrder(nullptr, x), -1);
  EXPECT_EQ(sRef_compareOrder(x, nullptr), 1);

  auto lt = [](sRef p, sRef q) { return sRef_compareOrder(p, q) < 0; };
  for (sRef p : refs) {
    EXPECT_FALSE(lt(p, p));
    for (sRef q : refs) {
      // The result must be exactly negated when the arguments are swapped, not merely opposite in
      // sign. For a reference against itself this forces 0.
      EXPECT_EQ(sRef_compareOrder(p, q), -sRef_compareOrder(q, p)) << take(sRef_unparseDebugRef(p));
      for (sRef r : refs) {
        if (lt(p, q) && lt(q, r)) {
          EXPECT_TRUE(lt(p, r));
        }
        // Being equivalent must carry over as well: if p ties with q and q with r, then p ties
        // with r. std::sort requires this of its comparison, and a comparison that breaks it makes
        // the sort below undefined behaviour.
        bool eqpq = !lt(p, q) && !lt(q, p), eqqr = !lt(q, r) && !lt(r, q);
        if (eqpq && eqqr) {
          EXPECT_TRUE(!lt(p, r) && !lt(r, p));
        }
      }
    }
  }
  std::sort(refs.begin(), refs.end(), lt);
  EXPECT_TRUE(std::is_sorted(refs.begin(), refs.end(), lt));
}

TEST_F(sRefStorage, RootsStopAtTheBaseLimit) {
  openBlock();
  sRef x = declare("x", ctype_unknown);
  sRef s = x;
  // Twenty-five steps are the last chain that still reaches x; the step added further down makes
  // twenty-six, and the search gives up with a null result.
  for (int i = 0; i < 25; i++) s = sRef_makePointer(s);
  EXPECT_EQ(sRef_getRootBase(s), x);
  EXPECT_EQ(sRef_getRootBase(sRef_makeField(x, "f")), x);
  s = sRef_makePointer(s);
  testing::internal::CaptureStdout();
  EXPECT_EQ(sRef_getRootBase(s), nullptr);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("reference base limit exceeded"), std::string::npos) << out;
  // The first and the last occurrence are at the same place, so the message was printed exactly
  // once.
  EXPECT_EQ(out.find("reference base limit exceeded"), out.rfind("reference base limit exceeded"));
  // A field takes the level of the variable it hangs on, 3 for the block, while a parameter
  // reference made by index reports level 0.
  EXPECT_EQ(sRef_lexLevel(sRef_makeField(x, "f")), 3);
  EXPECT_EQ(sRef_lexLevel(sRef_makeParam(0, ctype_int)), 0);
}

/* ---- Texts ---- */

TEST_F(sRefStorage, TextsReadAsTheProgrammerWroteThem) {
  openBlock();
  sRef p = declare("p", intPtr);
  sRef a = declare("a", intArray);
  sRef v = declare("v", ctype_unknown);
  sRef b = declare("b", intArray);
  sRef pf = sRef_makeField(sRef_makePointer(p), "f");

  EXPECT_EQ(take(sRef_unparse(sRef_makePointer(p))), "*p");
  EXPECT_EQ(take(sRef_unparse(sRef_makeArrayFetchKnown(a, 0))), "a[0]");
  EXPECT_EQ(take(sRef_unparse(sRef_makeArrayFetch(b))), "b[]");
  EXPECT_EQ(take(sRef_unparse(sRef_makeArrayFetch(a))), "a[]") << "an unknown index is not element 0";
  EXPECT_EQ(take(sRef_unparse(sRef_makeField(v, "i"))), "v.i");
  // Two writers render the same reference differently: this one shortens a dereference followed by
  // a field to an arrow, the next one spells the dereference out.
  EXPECT_EQ(take(sRef_unparseWithParams(pf, nullptr)), "p->f");
  EXPECT_EQ(take(sRef_unparseNoArgs(pf)), "(*p).f");
  /* A step after a pointer target reads as C reads it. */
  EXPECT_EQ(take(sRef_unparseWithParams(sRef_makeField(sRef_makePointer(sRef_makePointer(p)), "dst"), nullptr)),
            "(*p)->dst");
  EXPECT_EQ(take(sRef_unparse(sRef_makeArrayFetchKnown(sRef_makePointer(p), 2))), "(*p)[2]");
  EXPECT_EQ(take(sRef_unparse(sRef_makePointer(sRef_makeAddress(sRef_makeField(v, "i"))))), "v.i");
  EXPECT_EQ(take(sRef_unparse(sRef_makePointer(sRef_makeArrayFetch(b)))), "*(b[])");
  // Parameters are counted from 0 inside and from 1 in the text, so index 1 reads as parameter 2.
  EXPECT_EQ(take(sRef_unparse(sRef_makeParam(1, ctype_int))), "<parameter 2>");
  EXPECT_EQ(take(sRef_unparse(sRef_makeNothing())), "nothing");
  EXPECT_EQ(take(sRef_unparse(sRef_makeSystemState())), "file system state");
  EXPECT_EQ(take(sRef_unparse(nullptr)), "?");

  // The optional forms bring their own blank, after or before the name. A message is therefore
  // written without one, as in "Storage %qbecomes null", and reads correctly both with a name and
  // without.
  EXPECT_EQ(take(sRef_unparseOpt(p)), "p ");
  EXPECT_EQ(take(sRef_unparsePreOpt(p)), " p");
  EXPECT_EQ(take(sRef_unparseOpt(sRef_makeConst(ctype_int))), "<NULL>");
  EXPECT_EQ(take(message("Storage %qbecomes null", sRef_unparseOpt(sRef_makeConst(ctype_int)))),
            "Storage becomes null");
  EXPECT_EQ(take(message("Storage %qbecomes null", sRef_unparseOpt(sRef_makePointer(sRef_makeConst(intPtr))))),
            "Storage becomes null") << "storage reached from a constant has no name either";
  // The fields are, in order, the alias kind, the null state, the exposure kind and the definition
  // state.
  EXPECT_EQ(take(sRef_unparseState(p)), "local.implicitly non-null.unknown.undefined");
  // The scope part is level and index: a lives at level 3 and is the second variable declared
  // there, after p, so its index is 1.
  EXPECT_EQ(take(sRef_unparseDebugRef(sRef_makeArrayFetchKnown(a, 0))), "<scope: 3.1 *a*>[0]");
  EXPECT_EQ(take(sRef_unparseKindName(sRef_makeArrayFetchKnown(a, 2))), "Array element");
  EXPECT_EQ(take(sRef_unparseKindName(p)), "Variable");
  EXPECT_EQ(take(sRef_unparseKindNamePlain(sRef_makeParam(0, ctype_int))), "Out parameter");
  EXPECT_EQ(take(sRef_unparseScopeCap(p)), "Local");
  EXPECT_EQ(take(sRef_nullMessage(p)), "possibly null");
}

TEST_F(sRefStorage, ExplanationsAreLocatedNotes) {
  openBlock();
  sRef p = declare("p", intPtr);
  sRef_setDefNull(p, loc);
  testing::internal::CaptureStdout();
  sRef_showNullInfo(p);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("sref_test.c:100"), std::string::npos) << out;
  EXPECT_NE(out.find("Storage p becomes null"), std::string::npos) << out;

  fileloc lib = fileloc_createLib("std.kvd");
  sRef_setDefNull(p, lib);
  testing::internal::CaptureStdout();
  sRef_showNullInfo(p);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no note into a library";
  fileloc_free(lib);

  sRef_setFresh(p, loc);
  testing::internal::CaptureStdout();
  sRef_showAliasInfo(p);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Fresh storage p allocated"), std::string::npos);

  sRef u = sRef_makeUnknown();
  // The location is a proper one, so the silence below comes from the reference being unknown and
  // not from a missing place.
  sRef_setDefNull(u, loc);
  testing::internal::CaptureStdout();
  sRef_showNullInfo(u);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

/* ---- Failed checks ---- */

/* A broken call is reported with the check as written and the run goes
** on with a safe answer. */
TEST_F(sRefStorage, FailedChecksNameTheirCondition) {
  openBlock();
  sRef x = declare("x", ctype_int);
  sRefSet set = sRefSet_single(x);
  guardSet guards = guardSet_addTrueGuard(nullptr, x);
  // Each entry pairs the condition text of a check with a call that breaks it. The text is
  // compared as printed, so renaming a parameter or rewording a condition in the checked code
  // means changing it here too. Where a call returns something, the lambda also checks the
  // fallback value.
  struct { const char *check; std::function<void()> call; } cases[] = {
    { "usymId_isValid (index)", [] { (void) sRef_makeCvar(3, USYMIDINVALID, ctype_int); } },
    { "sRef_isValid (t)", [] { (void) sRef_makeNew(ctype_int, nullptr, "f"); } },
    { "sRef_isValid (b)", [x] { EXPECT_EQ(sRef_makeConj(x, nullptr), x); } },
    { "sRef_isValid (s) && s->nullinfo != NULL && (fileloc_isDefined (s->nullinfo->loc))",
      [x] { EXPECT_EQ(sRef_getNullInfoLoc(x), nullptr); } },
    { "sRef_isValid (s) && (s->kind == SK_FIELD): s = x", [x] { EXPECT_EQ(sRef_getField(x), nullptr); } },
    { "sRef_isGlobal (el) || sRef_isKindSpecial (el): el: x",
      [x] { globSet g = globSet_insert(nullptr, x); EXPECT_EQ(globSet_size(g), 1); globSet_free(g); } },
    { "NOALIAS (s1, s2)", [set] { sRefSet_free(sRefSet_intersect(set, set)); } },
    { "NOALIAS (sr, s)", [set] { EXPECT_EQ(sRefSet_levelUnion(set, set, 3), set); } },
    { "NOALIAS (s, t)", [guards] { EXPECT_EQ(guardSet_and(guards, guards), guards); } },
    { "guardSet_isDefined (g)", [x] { EXPECT_FALSE(guardSet_delete(nullptr, x)); } },
    { "s1->info->ref != s1", [x] {
        sRef loop = sRef_makeAddress(x);
        loop->info->ref = loop;  /* corrupted: its own base */
        EXPECT_FALSE(sRef_isIdentical(loop, sRef_makeAddress(x)));
        // Put back at once: left as its own base, the reference would trap later code that walks
        // up its bases.
        loop->info->ref = x;
      } },
  };
  for (auto &c : cases) {
    nextLine();
    testing::internal::CaptureStderr();
    c.call();
    // Long reports are wrapped, so runs of blanks and newlines are reduced to one blank and
    // leading ones dropped. A condition broken over two lines then matches its one-line text in
    // the table.
    std::string err;  /* wrapped lines joined again */
    for (char ch : testing::internal::GetCapturedStderr()) {
      if (ch == '\n' || ch == ' ') {
        if (!err.empty() && err.back() != ' ') err += ' ';
      } else {
        err += ch;
      }
    }
    // The trailing " [errno" pins the end of the condition, so a text that is merely the beginning
    // of a longer condition does not pass.
    EXPECT_NE(err.find(std::string("llassert failed: ") + c.check + " [errno"), std::string::npos) << err;
    EXPECT_NE(err.find("at source point"), std::string::npos) << err;
  }
  // The refused set operations must have left their argument as it was, with x as its one member.
  EXPECT_EQ(sRefSet_size(set), 1);
  sRefSet_free(set);
  guardSet_free(guards);
}

/* ---- Derived trees ---- */

/* A tree copied onto another root is rebuilt there with the states of
** its parts; a part rooted where the copy goes is shared; clearing walks
** up through the bases; a full type change forgets the parts' types. */
TEST_F(sRefStorage, DerivedTreesAreCopiedClearedAndRetyped) {
  openBlock();
  sRef s = declare("s", ctype_unknown);
  sRef t = declare("t", ctype_unknown);
  sRef p = declare("p", intPtr);
  sRef a = declare("a", intArray);
  sRef sf = sRef_makeField(s, "f");
  sRef sfg = sRef_makeField(sf, "g");
  sRef_setDefNull(sfg, loc);
  sRef pt = sRef_makePointer(p);
  sRef a2 = sRef_makeArrayFetchKnown(a, 2);
  sRef_setDefined(a2, loc);

  sRef_copyDerivTree(t, s);
  // Finds the part that the copy recorded under t instead of making a new one; the membership
  // check that follows confirms this.
  sRef tf = sRef_makeField(t, "f");
  EXPECT_NE(tf, sf);
  EXPECT_TRUE(sRefSet_member(sRef_getDerivs(t), tf));
  sRef tfg = sRef_makeField(tf, "g");
  EXPECT_NE(tfg, sfg);
  EXPECT_TRUE(sRef_isDefinitelyNull(tfg)) << "the rebuilt part takes the part's states";

  sRef b = declare("b", intArray);
  sRef_copyDerivTree(b, a);
  sRef b2 = sRef_makeArrayFetchKnown(b, 2);
  EXPECT_EQ(sRef_getIndex(b2), 2);
  EXPECT_EQ(sRef_getDefState(b2), SS_DEFINED);

  sRef q = declare("q", intPtr);
  sRef_copyDerivTree(q, p);
  EXPECT_TRUE(sRef_isPointer(sRef_makePointer(q)));
  EXPECT_NE(sRef_makePointer(q), pt);

  sRef sh = sRef_makeField(s, "h");
  // Both s.h and s.f are rooted in s, so nothing is rebuilt: s.f.g itself becomes a member of the
  // parts of s.h, although its base is still s.f.
  sRef_copyDerivTree(sh, sf);
  EXPECT_TRUE(sRefSet_member(sRef_getDerivs(sh), sfg)) << "same root: the part itself is shared";

  sRef u = declare("u", ctype_unknown);
  sRef_copyDerivTreeComplete(u, t);
  EXPECT_TRUE(sRef_isDefinitelyNull(sRef_makeField(sRef_makeField(u, "f"), "g")));

  // Starts at the deepest part and walks up through s.f to s, emptying each. The part s.h goes
  // with it, because it was recorded under s.
  sRef_clearDerivedAndBases(sfg);
  EXPECT_FALSE(sRef_hasDerivs(sf));
  EXPECT_FALSE(sRef_hasDerivs(s));
  EXPECT_TRUE(sRef_hasDerivs(t)) << "other trees keep their parts";

  sRef_setTypeFull(p, ctype_unknown);
  EXPECT_EQ(sRef_getType(p), ctype_unknown);
  // The type of q is now an array of int, yet the target recorded under q is left with an unknown
  // type rather than a newly derived one.
  sRef_setTypeFull(q, intArray);
  EXPECT_EQ(sRef_getType(q), intArray);
  EXPECT_EQ(sRef_getType(sRef_makePointer(q)), ctype_unknown);
}

/* A reference that takes the shape of a part made inside a function gets
** its own copies of the part's bases, which outlive the function. */
TEST_F(sRefStorage, InformationCopiedOutsideTheFunction) {
  ensureContext();
  usymtab_enterFile();
  enterFunctionBody("copyinfo");
  sRef s = declare("s", ctype_unknown);
  sRef sf = sRef_makeField(s, "f");
  // Made to outlive the function, so whatever sRef_updateFrom puts into it must not refer to
  // function storage.
  sRef res = sRef_copyOutsideFunction(sRef_makeCvar(0, 3, ctype_int));
  sRef_updateFrom(res, sf);
  ASSERT_TRUE(sRef_isField(res));
  EXPECT_STREQ(sRef_getField(res), "f");
  EXPECT_NE(sRef_getBase(res), s) << "the base is a copy, not the function's own reference";
  EXPECT_TRUE(sRef_sameName(sRef_getBase(res), s));

  EXPECT_FALSE(sRef_isFunctionParamVar(s)) << "the first local of a function without parameters";

  sRef blank = sRef_makeUnknown();
  // The constant has no information to hand over, so blank must keep its own kind and not turn
  // into a half-filled constant.
  sRef_copyInfoOutside(blank, sRef_makeConst(ctype_int));
  EXPECT_TRUE(sRef_isKindUnknown(blank)) << "a kind without information copies nothing";
  // Leaving the scopes and the function may print reports about the local; they are captured and
  // dropped, as they are not what is tested.
  testing::internal::CaptureStdout();
  while (usymtab_getLexLevel() > paramsScope) usymtab_exitScope(nullptr);
  context_exitFunction();
  testing::internal::GetCapturedStdout();
}
