/*
** Unit tests for the definition, modification and state-clause checks on
** storage references: the undefined-part search with its limits, the
** modifies checks (plain and strict) and binding clause references to a
** function's result.
*/
#include <gtest/gtest.h>

#include <string>

#include "basic.h"
#include "sRef.h"
#include "sRefSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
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

// Each test runs inside a file scope opened by SetUp. Tests that need a variable call local, which
// also opens a function body, while tests that only build parameters stay at file level. TearDown
// therefore has to cope with both situations.
class sRefChecksTest : public LocatedTest {
 protected:
  sRefChecksTest() : LocatedTest("srefchecks_test.c") {}

  void SetUp() override {
    LocatedTest::SetUp();
    ensureContext();
    usymtab_enterFile();
  }

  /* The body of a function (levels 2 and 3), where the checks run; the
  ** first local opens it, so globals are made before. */
  void enterBody() { enterFunctionBody("sc_body"); }
  void TearDown() override {
    captureOut([] {
      // Scopes are left from the inside out: blocks down to the parameter scope, then the
      // function, then the file. A test that made no local skips the function part. Whatever
      // leaving the scopes prints is captured and dropped.
      if (context_inFunctionLike()) {
        while (usymtab_getLexLevel() > paramsScope) usymtab_exitScope(nullptr);
        context_exitFunction();
      }
      if (usymtab_inFileScope()) usymtab_exitFile();
    });
    LocatedTest::TearDown();
  }

  /* A block-local variable of type t. */
  sRef local(const char *name, ctype t) {
    enterBody();
    return usymtab_supEntrySref(uentry_makeVariableLoc(name, t, g_currentloc, false));
  }

  /* struct <tag> { int *a; int b; } with fresh field entries; reldef
  ** marks field a as declared reldef. */
  ctype twoFieldStruct(const char *tag, bool reldef = false) {
    uentry a = uentry_makeVariableLoc("a", intPtr, g_currentloc, false);
    uentry b = uentry_makeVariableLoc("b", ctype_int, g_currentloc, false);
    if (reldef) {
      // The new entry may have no reference yet, so one is made first; the state set next needs
      // something to be set on.
      if (uentry_getSref(a) == nullptr) uentry_setSref(a, sRef_makeType(intPtr));
      sRef_setDefState(uentry_getSref(a), SS_RELDEF, nullptr);
    }
    uentryList fields = uentryList_add(uentryList_single(a), b);
    return ctype_createStruct(cstring_copy(tag), fields);
  }
};

}  // namespace

/* ---- Completeness ---- */

TEST_F(sRefChecksTest, DefinitionStatesDecideCompletenessDirectly) {
  struct Row {
    sstate st;
    bool complete;
  } rows[] = {
      {SS_DEFINED, true}, {SS_PARTIAL, true}, {SS_RELDEF, true},
      {SS_UNDEFINED, false}, {SS_UNUSEABLE, false}, {SS_DEAD, false},
  };
  // A null reference counts as completely defined, so callers need not test for it.
  EXPECT_TRUE(sRef_isCompletelyDefined(nullptr));
  int n = 0;
  for (const Row &r : rows) {
    // The rows share one scope, so each gets a name of its own, cd0 to cd5.
    sRef v = local(("cd" + std::to_string(n++)).c_str(), ctype_int);
    sRef_setDefState(v, r.st, nullptr);
    EXPECT_EQ(sRef_isCompletelyDefined(v), r.complete) << sstate_unparse(r.st);
    // For these two states the search stops at once and returns the reference it was given. For
    // SS_DEAD only the completeness answer is checked.
    if (r.st == SS_UNDEFINED || r.st == SS_UNUSEABLE) {
      EXPECT_EQ(sRef_findUndefinedPart(v, 0), v);
    }
  }
}

TEST_F(sRefChecksTest, AnAllocatedStructureNamesItsUndefinedField) {
  ctype st = twoFieldStruct("sc_pair");
  sRef s = local("sc_s", st);
  // An allocated structure is not itself the undefined part, so the search has to go down into its
  // fields.
  sRef_setDefState(s, SS_ALLOCATED, nullptr);
  sRef part = sRef_findUndefinedPart(s, 0);
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(sRef_isField(part));
  EXPECT_FALSE(sRef_isCompletelyDefined(s));
  std::string out = captureOut([&] { sRef_showUndefinedPart(s); });
  EXPECT_NE(out.find("This sub-reference is"), std::string::npos) << out;
  // The dot after the name shows that the message names a field and not the whole structure.
  EXPECT_NE(out.find("sc_s."), std::string::npos) << out;
}

TEST_F(sRefChecksTest, AReldefFieldIsNotExamined) {
  // Both fields start out alike except that a is reldef, so getting b back shows that a was passed
  // over.
  ctype st = twoFieldStruct("sc_rel", true);
  sRef s = local("sc_r", st);
  sRef_setDefState(s, SS_ALLOCATED, nullptr);
  sRef part = sRef_findUndefinedPart(s, 0);
  ASSERT_NE(part, nullptr) << "b is still undefined";
  EXPECT_STREQ(sRef_getField(part), "b");
}

TEST_F(sRefChecksTest, APartlyDefinedStructureWithOnlyADefinedFieldHasNoUndefinedPart) {
  ctype st = twoFieldStruct("sc_pd");
  sRef s = local("sc_p", st);
  sRef_setDefState(s, SS_PARTIALLYDEFINED, nullptr);
  sRef f = sRef_makeField(s, "b");
  sRef_setDefState(f, SS_DEFINED, nullptr);
  // The state is set again so that the search starts from SS_PARTIALLYDEFINED whatever making and
  // defining the field did to s. Field a is never given a state here, and it is not reported
  // either.
  sRef_setDefState(s, SS_PARTIALLYDEFINED, nullptr);
  EXPECT_EQ(sRef_findUndefinedPart(s, 0), nullptr);
  EXPECT_TRUE(sRef_isCompletelyDefined(s));
}

TEST_F(sRefChecksTest, TooManyIndirectionsWarnOnceAndCountAsDefined) {
  ctype t = ctype_int;
  // Twelve pointer levels are enough to pass the limit of 10 that the warning names.
  for (int i = 0; i < 12; i++) t = ctype_makePointer(t);
  sRef s = local("sc_deep", t);
  sRef cur = s;
  for (int i = 0; i < 12 && cur != nullptr; i++) {
    // Every level is only allocated, so no level settles the answer early and the search keeps
    // following pointers until it meets the limit.
    sRef_setDefState(cur, SS_ALLOCATED, nullptr);
    cur = sRef_makePointer(cur);
  }
  std::string out = captureOut([&] { EXPECT_TRUE(sRef_isCompletelyDefined(s)); });
  size_t first = out.find("Warning: check definition limit exceeded, checking");
  EXPECT_NE(first, std::string::npos) << out;
  // Looking from one past the first match finds a second warning if there is one.
  EXPECT_EQ(out.find("Warning: check definition limit", first + 1), std::string::npos) << out;
  EXPECT_NE(out.find("at least 10 indirections"), std::string::npos) << out;
}

/* ---- Modifies checks ---- */

TEST_F(sRefChecksTest, ParametersAndTheirPartsByModifiesClause) {
  sRef p = sRef_makeParam(0, intPtr);
  sRef target = sRef_makePointer(p);
  sRefSet none = sRefSet_undefined;
  sRefSet listed = sRefSet_single(target);

  EXPECT_TRUE(sRef_checkModify(nullptr, none));
  // With an empty clause the two checks differ on the same reference: sRef_checkModifyVal accepts
  // p, while sRef_checkModify on the next line refuses it.
  EXPECT_TRUE(sRef_checkModifyVal(p, none)) << "the parameter is the function's own copy";
  EXPECT_FALSE(sRef_checkModify(p, none));
  EXPECT_FALSE(sRef_checkModifyVal(target, none)) << "the storage a parameter points to needs the clause";
  EXPECT_TRUE(sRef_checkModifyVal(target, listed));

  ctype st = twoFieldStruct("sc_mod");
  sRef sp = sRef_makeParam(1, st);
  // The structure is passed by value, so its field belongs to the function's copy, unlike the
  // storage behind the pointer above.
  EXPECT_TRUE(sRef_checkModifyVal(sRef_makeField(sp, "b"), none)) << "a field of a parameter's structure";

  sRef q = sRef_makeParam(2, intPtr);
  // This has the same shape as target, which was refused with an empty clause; only the alias kind
  // differs, and that is what makes the change allowed.
  sRef_setOrigAliasKind(q, AK_ONLY);
  EXPECT_TRUE(sRef_checkModifyVal(sRef_makePointer(q), none)) << "only parameters may be changed";

  sRef l = local("sc_loc", intPtr);
  EXPECT_TRUE(sRef_checkModify(l, none));
  EXPECT_TRUE(sRef_checkModify(sRef_makeNothing(), none));
  EXPECT_TRUE(sRef_checkModify(sRef_makeSpecState(), none));
  // Unlike the spec state, the system state must be listed in the clause before it may be
  // modified.
  EXPECT_FALSE(sRef_checkModify(sRef_makeSystemState(), none));
  sRefSet sys = sRefSet_single(sRef_makeSystemState());
  EXPECT_TRUE(sRef_checkModify(sRef_makeSystemState(), sys));
  sRefSet_free(sys);
  sRefSet_free(listed);
}

TEST_F(sRefChecksTest, StrictChecksMarkEveryCoveringMember) {
  for (bool strict : {false, true}) {
    FlagSetting mustmod(FLG_MUSTMOD, strict);
    // Each pass uses another parameter, 4 without the flag and 3 with it, so marks left by one
    // pass cannot pass for marks of the other.
    sRef p = sRef_makeParam(strict ? 3 : 4, intPtr);
    sRef target = sRef_makePointer(p);
    // The set holds both the pointed-to storage and its base. A search that stopped at the first
    // member that allows the change would leave p unmarked.
    sRefSet mods = sRefSet_insert(sRefSet_single(target), p);
    EXPECT_TRUE(sRef_checkModifyByFlag(target, mods));
    // The answer is the same in both passes; only with FLG_MUSTMOD on are the members also marked
    // as modified.
    EXPECT_EQ(sRef_isModified(target), strict);
    EXPECT_EQ(sRef_isModified(p), strict) << "the base is asked too once the answer is known";
    EXPECT_TRUE(sRef_checkModifyValByFlag(target, mods));
    sRefSet_free(mods);
  }
}

/* ---- Clause references bound to the result ---- */

TEST_F(sRefChecksTest, BindingToTheResultChecksTheResultType) {
  // The binding checks work on the type passed beside fn, not on fn's own return type: the cases
  // below pass intPtr, ctype_int and a structure with this one int function.
  uentry fn = uentry_makeFunction("sc_fn", ctype_makeFunction(ctype_int, nullptr), typeIdSet_emptySet(), nullptr,
                                  nullptr, g_currentloc, false);
  ctype st = twoFieldStruct("sc_res");

  sRef r = sRef_makeResult();
  // The result reference is bound in place: the same record comes back, now carrying the type.
  EXPECT_EQ(sRef_bindResult(r, intPtr, fn), r);
  EXPECT_EQ(sRef_getType(r), intPtr);

  std::string out = captureOut([&] {
    sRef el = sRef_bindResult(sRef_makeArrayFetch(sRef_makeResult()), ctype_int, fn);
    EXPECT_TRUE(sRef_isArrayFetch(el)) << "an element is made all the same";
  });
  EXPECT_NE(out.find("Special clause indexes non-array (int): *"), std::string::npos) << out;

  out = captureOut([&] {
    // The structure has only the fields a and b, so zz is reported, yet a field reference is still
    // returned for the caller to go on with.
    sRef f = sRef_bindResult(sRef_makeField(sRef_makeResult(), "zz"), st, fn);
    EXPECT_TRUE(sRef_isField(f));
  });
  EXPECT_NE(out.find("Special clause accesses non-existent field of result: "), std::string::npos) << out;
  EXPECT_NE(out.find(".zz"), std::string::npos) << out;

  out = captureOut([&] { (void) sRef_bindResult(sRef_makeField(sRef_makeResult(), "a"), ctype_int, fn); });
  EXPECT_NE(out.find("Special clause accesses field of non-struct or union result (int): "), std::string::npos) << out;

  out = captureOut([&] { (void) sRef_bindResult(sRef_makePointer(sRef_makeResult()), ctype_int, fn); });
  EXPECT_NE(out.find("Special clause dereferences non-pointer (int): *"), std::string::npos) << out;

  out = captureOut([&] {
    sRef a = sRef_makeAddress(sRef_makeResult());
    // An address is reported and handed back as it was, with nothing bound beneath it.
    EXPECT_EQ(sRef_bindResult(a, ctype_int, fn), a);
  });
  EXPECT_NE(out.find("Special clause uses & operator (not allowed): &"), std::string::npos) << out;

  // This is the counterpart of the failing cases: a real field of a structure result must bind
  // without a message.
  out = captureOut([&] { (void) sRef_bindResult(sRef_makeField(sRef_makeResult(), "a"), st, fn); });
  EXPECT_EQ(out.find("Special clause"), std::string::npos) << "an existing field is fine: " << out;
  uentry_free(fn);
}
