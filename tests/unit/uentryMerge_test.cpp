/*
** Declaration merging: each comparison by kind pair, with the texts it
** prints and the updates it makes when printed and when suppressed; the
** pending redeclaration of functions; globals lists and state clauses of
** redeclared functions.
*/
#include "test_support.h"

#include <memory>

#include "multiVal.h"
#include "sRef.h"
#include "specialClauses.h"
#include "uentry.h"
#include "uentryList.h"
#include "globSet.h"
#include "sRefSet.h"

using namespace garvek_test;

namespace {

// Builds two symbol entries of one name, merges the later into the earlier, and compares both the
// captured message and the state left in the earlier entry. Tests make entries with param and
// function, then either call merge or run a single check inside captureOut. An entry passed to
// keep is freed in TearDown; one passed to merge is consumed there, and others are freed by the
// test itself. Hints and columns are switched off so that whole texts can be compared. A pending
// redeclaration outlives the merge that made it, so it is cleared before and after each test.
class uentryMergeTest : public LocatedTest {
 protected:
  uentryMergeTest() : LocatedTest("t.c") {}
  void SetUp() override {
    ensureContext();
    LocatedTest::SetUp();
    // The settings sit behind pointers in a field because they have to last until TearDown; as
    // locals they would end with SetUp.
    quiet.emplace_back(std::make_unique<FlagSetting>(FLG_HINTS, false));
    quiet.emplace_back(std::make_unique<FlagSetting>(FLG_SHOWCOLUMN, false));
    uentry_clearPendingRedeclaration();
  }
  void TearDown() override {
    uentry_clearPendingRedeclaration();
    // Each pointer may be kept only once, since a second keep of the same entry would free it
    // twice here.
    for (uentry e : entries) uentry_free(e);
    entries.clear();
    quiet.clear();
    LocatedTest::TearDown();
  }
  // Hands the freeing of e to TearDown and returns e, so that a creation can be wrapped in place.
  // Never keep an entry that is later passed to merge as unew: the merge consumes it, and TearDown
  // would free it again.
  uentry keep(uentry e) {
    entries.push_back(e);
    return e;
  }
  /* A parameter declared at line. */
  uentry param(const char *name, ctype t, int line, int no) {
    // uentry_makeVariableParam takes no location, so the line is passed through the current
    // location. Notes such as "t.c:1: Previous declaration of a" depend on it. The current
    // location stays at this line afterwards.
    g_currentloc = at(line);
    // The number counts from zero while messages count from one: no 0 is printed as "Parameter 1,
    // a".
    return uentry_makeVariableParam(name, t, sRef_makeParam(no, t));
  }
  /* A function declared at line with the given parameters. */
  uentry function(const char *name, ctype ret, std::vector<uentry> params, int line) {
    uentryList list = uentryList_new();
    // Vector order becomes parameter order. The entries go into the function's type, so callers
    // neither keep nor free them separately.
    for (uentry p : params) list = uentryList_add(list, p);
    return uentry_makeFunction(name, ctype_makeFunction(ret, list), typeIdSet_emptySet(), nullptr, nullptr,
                               at(line), false);
  }
  /* What merging unew into old prints (unew is consumed). */
  std::string merge(uentry old, uentry unew) {
    return captureOut([&] { uentry_mergeDefinition(old, unew); });
  }
  std::vector<uentry> entries;
  std::vector<std::unique_ptr<FlagSetting>> quiet;  /* no hints, no columns */
};

/* Functions: result types, argument counts and parameter types. */
TEST_F(uentryMergeTest, FunctionComparisons) {
  FlagSetting incon(FLG_INCONDEFS, true);
  FlagSetting type(FLG_TYPE, true);
  // One row describes both declarations. Each parameter on a side has that side's single type, so
  // oldParam and newParam matter only when the argument counts are above zero. A null text means
  // the merge must print nothing.
  struct Case {
    ctype oldRet, newRet;
    int oldArgs, newArgs;
    ctype oldParam, newParam;
    const char *text, *note;
  } cases[] = {
      {ctype_int, ctype_lint, 0, 0, ctype_int, ctype_int,
       "t.c:2: Function f inconsistently redeclared to return long int", "t.c:1: Previous declaration of f: int"},
      {ctype_int, ctype_int, 2, 3, ctype_int, ctype_int,
       "t.c:2: Function f redeclared with 3 args, previously declared with 2", "t.c:1: Previous declaration of f"},
      {ctype_int, ctype_int, 1, 1, ctype_int, ctype_char,
       "Parameter 1, a, of function f has inconsistent type: declared char, previously declared int",
       "Previous declaration of a: int"},
      {ctype_int, ctype_int, 1, 1, ctype_int, ctype_int, nullptr, nullptr},
  };
  for (const Case &c : cases) {
    std::vector<uentry> op, np;
    // Only the first parameter is named a; later ones are all b. In the row with 2 and 3 arguments
    // the lists are a, b and a, b, b, so the names agree and just the count differs.
    for (int i = 0; i < c.oldArgs; i++) op.push_back(param(i == 0 ? "a" : "b", c.oldParam, 1, i));
    for (int i = 0; i < c.newArgs; i++) np.push_back(param(i == 0 ? "a" : "b", c.newParam, 2, i));
    uentry old = keep(function("f", c.oldRet, op, 1));
    uentry unew = function("f", c.newRet, np, 2);
    // The merge consumes unew, so its type has to be read from a copy made beforehand.
    uentry unewCopy = keep(uentry_copy(unew));
    std::string out = merge(old, unew);
    if (c.text == nullptr) {
      EXPECT_EQ(out, "");
      // A silent row ends here, so its type is not compared below.
      continue;
    }
    EXPECT_NE(out.find(c.text), std::string::npos) << out;
    EXPECT_NE(out.find(c.note), std::string::npos) << out;
    /* The merged function takes the type of a declaration with parameters. */
    if (c.newArgs > 0) {
      // In the second row this shows the three-argument type replacing the two-argument one, and
      // in the third the char parameter replacing int, although both merges printed a message. The
      // first row has no parameters and skips the check.
      EXPECT_EQ(uentry_getType(old), uentry_getType(unewCopy));
    }
  }
}

TEST_F(uentryMergeTest, ParameterNamesUnderProtoparammatch) {
  FlagSetting match(FLG_PROTOPARAMMATCH, true);
  uentry old = keep(function("f", ctype_int, {param("a", ctype_int, 1, 0)}, 1));
  // Both parameters are int, so the names a and b are the only difference. The message carries the
  // line of the new parameter, 2, and the note that of the old one, 1.
  std::string out = merge(old, function("f", ctype_int, {param("b", ctype_int, 2, 0)}, 2));
  EXPECT_NE(out.find("t.c:2: Definition parameter name b does not match name of corresponding parameter in "
                     "declaration: a"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("t.c:1: Previous declaration of a"), std::string::npos) << out;

  // This setting overrides the one above until the test ends. A fresh pair named g is used because
  // f has already been merged. The local quiet hides the fixture's field of that name.
  FlagSetting off(FLG_PROTOPARAMMATCH, false);
  uentry quiet = keep(function("g", ctype_int, {param("a", ctype_int, 1, 0)}, 1));
  EXPECT_EQ(merge(quiet, function("g", ctype_int, {param("b", ctype_int, 2, 0)}, 2)), "");
}

/* A suppressed parameter-type message leaves the old parameter alone. */
TEST_F(uentryMergeTest, SuppressedParamTypeChangesNothing) {
  FlagSetting type(FLG_TYPE, false);
  uentry p = param("a", ctype_int, 1, 0);
  uentry old = keep(function("f", ctype_int, {p}, 1));
  // Fetched before the check, so that the last line reads the list the old declaration started
  // with, whatever type the entry has by then.
  uentryList oldParams = uentry_getParams(old);
  std::string out = captureOut([&] {
    uentry unew = function("f", ctype_int, {param("a", ctype_char, 2, 0)}, 2);
    // Called directly instead of through merge, which leaves unew for the test to free.
    uentry_checkFunctionMerge(old, unew, true, false);
    uentry_free(unew);
  });
  EXPECT_EQ(out, "");
  EXPECT_EQ(uentry_getType(uentryList_getN(oldParams, 0)), ctype_int);
}

/* A repeated prototype is pending until the grammar says what the
** external definition was. */
TEST_F(uentryMergeTest, PendingRedeclaration) {
  FlagSetting redecl(FLG_REDECL, true);
  uentry old = keep(function("f", ctype_int, {param("a", ctype_int, 1, 0)}, 1));
  // Nothing is printed yet although FLG_REDECL is on: the merge only records the redeclaration.
  EXPECT_EQ(merge(old, function("f", ctype_int, {param("a", ctype_int, 2, 0)}, 2)), "");
  EXPECT_EQ(captureOut([] { uentry_checkPendingRedeclaration(); }),
            "t.c:2: Function f declared more than once t.c:1: Previous declaration of f");
  // Reporting also uses up the pending redeclaration, so a second call has nothing to print.
  EXPECT_EQ(captureOut([] { uentry_checkPendingRedeclaration(); }), "");

  uentry again = keep(function("g", ctype_int, {}, 1));
  EXPECT_EQ(merge(again, function("g", ctype_int, {}, 2)), "");
  // Clearing drops the record without a message, which the empty output of the next check proves.
  uentry_clearPendingRedeclaration();
  EXPECT_EQ(captureOut([] { uentry_checkPendingRedeclaration(); }), "");
}

/* Two definitions of one function: only the redefinition message.  A
** prototype after the definition only declares the function again. */
TEST_F(uentryMergeTest, FunctionDefinedTwice) {
  FlagSetting redef(FLG_REDEF, true);
  FlagSetting redecl(FLG_REDECL, true);
  uentry old = keep(function("f", ctype_int, {}, 1));
  uentry_setDefined(old, at(1));
  uentry_setMergingBody(true);
  std::string out = merge(old, function("f", ctype_int, {}, 2));
  uentry_setMergingBody(false);
  EXPECT_EQ(out, "t.c:2: Function f defined more than once t.c:1: Previous definition of f");
  // Ensures that the check at the end can only report what the third declaration leaves pending.
  uentry_clearPendingRedeclaration();

  EXPECT_EQ(merge(old, function("f", ctype_int, {}, 3)), "");
  EXPECT_EQ(captureOut([] { uentry_checkPendingRedeclaration(); }),
            "t.c:3: Function f declared after definition t.c:1: Definition of f");
}

/* Constants: an inconsistent value is reported; the entry keeps the first
** value whether or not the message is shown. */
TEST_F(uentryMergeTest, ConstantValues) {
  for (bool shown : {true, false}) {
    FlagSetting incon(FLG_INCONDEFS, shown);
    uentry old = keep(uentry_makeConstantAux("K", ctype_int, at(1), false, multiVal_makeInt(1)));
    uentry unew = uentry_makeConstantAux("K", ctype_int, at(2), false, multiVal_makeInt(2));
    std::string out = captureOut([&] {
      uentry_checkConsistency(old, unew, true, false);
      uentry_free(unew);
    });
    if (shown) {
      EXPECT_EQ(out, "t.c:2: Constant K redeclared with inconsistent value: 2 t.c:1: Previous declaration of K: 1");
    } else {
      EXPECT_EQ(out, "");
    }
    EXPECT_EQ(multiVal_forceInt(uentry_getConstantValue(old)), 1);
  }
  // A null value means the constant was declared without one. That is no conflict, so the entry
  // silently takes 7 from the second declaration.
  uentry none = keep(uentry_makeConstantAux("L", ctype_int, at(1), false, nullptr));
  uentry valued = uentry_makeConstantAux("L", ctype_int, at(2), false, multiVal_makeInt(7));
  EXPECT_EQ(captureOut([&] { uentry_checkConsistency(none, valued, true, false); }), "");
  uentry_free(valued);
  EXPECT_EQ(multiVal_forceInt(uentry_getConstantValue(none)), 7);
}

/* Variables: a declaration with another type, and a kind change. */
TEST_F(uentryMergeTest, VariablesAndKindChanges) {
  FlagSetting incon(FLG_INCONDEFS, true);
  uentry x = keep(uentry_makeVariableLoc("x", ctype_int, at(1), false));
  uentry y = uentry_makeVariableLoc("x", ctype_char, at(2), false);
  // The new entry is freed inside the captured block, after the check, because
  // uentry_checkConsistency does not consume it.
  std::string out = captureOut([&] {
    uentry_checkConsistency(x, y, true, false);
    uentry_free(y);
  });
  EXPECT_EQ(out, "t.c:2: Variable x redeclared with inconsistent type: char t.c:1: Previous declaration of x: int");

  /* Types that match but not as definitions: arrays and pointers. */
  uentry arr = keep(uentry_makeVariableLoc("a", ctype_makeArray(ctype_int), at(1), false));
  uentry ptr = uentry_makeVariableLoc("a", ctype_intPointer, at(2), false);
  out = captureOut([&] {
    uentry_checkConsistency(arr, ptr, true, false);
    uentry_free(ptr);
  });
  EXPECT_NE(out.find("t.c:2: Variable a redeclared with inconsistent type (arrays and pointers are not identical in "
                     "variable declarations): int *"),
            std::string::npos)
      << out;

  uentry v = keep(uentry_makeVariableLoc("v", ctype_int, at(1), false));
  uentry t = uentry_makeDatatype("v", ctype_int, NO, NO, at(2));
  /* The kind change releases v's earlier locations and kind record (a
  ** leak under the sanitizer build otherwise) and keeps its name, which a
  ** table's index may hold as its key. */
  cstring oldName = v->uname;
  out = captureOut([&] {
    uentry_checkKindChange(v, t, true);
    uentry_free(t);
  });
  EXPECT_EQ(out, "t.c:2: Variable v inconsistently redeclared as datatype t.c:1: Previous declaration of v: int");
  EXPECT_TRUE(uentry_isDatatype(v));
  // Compares the name pointer itself, not the characters: a new string with equal text would fail.
  EXPECT_EQ(v->uname, oldName);
  EXPECT_EQ(fileloc_lineno(v->whereDeclared), 2);
}

/* Null states of variables, in the order of the rules. */
TEST_F(uentryMergeTest, NullStateMerges) {
  FlagSetting incon(FLG_INCONDEFS, true);
  // Holds the state of the old declaration, that of the new one, the expected text and the state
  // the old entry must end with. In the rows here an explicit new state replaces the old one even
  // when a conflict is printed, while NS_IMPLICITNOTNULL gives way: NS_POSSIBLYNULL followed by it
  // stays NS_POSSIBLYNULL without a message.
  struct Case {
    nstate o, n;
    const char *text;
    nstate after;
  } cases[] = {
      {NS_IMPLICITNOTNULL, NS_POSSIBLYNULL, "redeclared as possibly null storage, previously declared without null",
       NS_POSSIBLYNULL},
      {NS_DECLNOTNULL, NS_POSSIBLYNULL, "redeclared as possibly null storage, previously declared with notnull",
       NS_POSSIBLYNULL},
      {NS_POSSIBLYNULL, NS_DECLNOTNULL, "redeclared as notnull storage, previously declared without notnull",
       NS_DECLNOTNULL},
      {NS_POSSIBLYNULL, NS_POSSIBLYNULL, nullptr, NS_POSSIBLYNULL},
      {NS_POSSIBLYNULL, NS_IMPLICITNOTNULL, nullptr, NS_POSSIBLYNULL},
      {NS_ABSNULL, NS_DECLNOTNULL, nullptr, NS_DECLNOTNULL},
  };
  for (const Case &c : cases) {
    // The same pointer type on both sides leaves the null states as the only difference.
    // uentry_checkNullMerge consumes neither entry, so both are kept.
    uentry old = keep(uentry_makeVariableLoc("p", ctype_voidPointer, at(1), false));
    uentry unew = keep(uentry_makeVariableLoc("p", ctype_voidPointer, at(2), false));
    uentry_setNullState(old, c.o);
    uentry_setNullState(unew, c.n);
    std::string out = captureOut([&] { uentry_checkNullMerge(old, unew, true, false); });
    if (c.text == nullptr) {
      EXPECT_EQ(out, "") << (int)c.o << " " << (int)c.n;
    } else {
      EXPECT_NE(out.find(std::string("Variable p inconsistently ") + c.text), std::string::npos) << out;
      EXPECT_NE(out.find("t.c:1: Declaration of p"), std::string::npos) << out;
    }
    // Reads the variable part of the info record directly, which is valid only because old was
    // made as a variable. The two numbers printed on failure identify the row.
    EXPECT_EQ(old->info->var.nullstate, c.after) << (int)c.o << " " << (int)c.n;
  }
}

/* Alias kinds: a printed conflict leaves the error kind on the old
** reference; a suppressed one gives it the new kind. */
TEST_F(uentryMergeTest, AliasConflictPrintedAndSuppressed) {
  for (bool shown : {true, false}) {
    FlagSetting incon(FLG_INCONDEFS, shown);
    uentry old = keep(uentry_makeVariableLoc("p", ctype_voidPointer, at(1), false));
    uentry unew = keep(uentry_makeVariableLoc("p", ctype_voidPointer, at(2), false));
    sRef_setAliasKind(uentry_getSref(old), AK_ONLY, nullptr);
    sRef_setAliasKind(uentry_getSref(unew), AK_TEMP, nullptr);
    std::string out = captureOut([&] { uentry_checkAliasMerge(old, unew, true, false); });
    if (shown) {
      EXPECT_EQ(out, "t.c:2: Variable p inconsistently redeclared as temp storage, previously declared as only "
                     "storage t.c:1: Declaration of p");
      // Differs from the null states, where a printed conflict still stores the new state: here
      // neither only nor temp survives.
      EXPECT_EQ(sRef_getAliasKind(uentry_getSref(old)), AK_ERROR);
    } else {
      EXPECT_EQ(out, "");
      EXPECT_EQ(sRef_getAliasKind(uentry_getSref(old)), AK_TEMP);
    }
  }
}

/* Globals of a redeclared function: a global the earlier declaration
** lacks is reported and added only when the message is shown. */
TEST_F(uentryMergeTest, GlobalsMerge) {
  for (bool shown : {true, false}) {
    FlagSetting incon(FLG_INCONDEFS, shown);
    uentry old = keep(function("f", ctype_int, {}, 1));
    // An empty list is set explicitly, so the old function has a globals list that lacks the
    // global, which is different from having no list.
    uentry_setGlobalsList(old, globSet_new());
    uentry unew = keep(function("f", ctype_int, {}, 2));
    uentry_setGlobalsList(unew, globSet_insert(globSet_new(), sRef_makeSpecState()));
    std::string out = captureOut([&] { uentry_mergeGlobs(old, unew, true, false); });
    if (shown) {
      // Position 0 means that nothing is printed before this message. The name of the global falls
      // between the two searched parts and is left open.
      EXPECT_EQ(out.find("t.c:2: Function f inconsistently redeclared with "), 0u) << out;
      EXPECT_NE(out.find("in globals list t.c:1: Declaration of f"), std::string::npos) << out;
    } else {
      EXPECT_EQ(out, "");
    }
    // The flag doubles as the expected membership: true when the message was shown, false when it
    // was suppressed.
    EXPECT_EQ(globSet_member(uentry_getGlobs(old), sRef_makeSpecState()), shown);
  }
}

/* State clauses of a redeclaration: the first declaration without
** clauses, and a clause whose references differ. */
TEST_F(uentryMergeTest, StateClausesOfRedeclarations) {
  FlagSetting incon(FLG_INCONDEFS, true);
  uentry old = keep(function("f", ctype_int, {}, 1));
  uentry unew = function("f", ctype_int, {}, 2);
  // The clause is put straight into the function record, because uentry_makeFunction has no
  // argument for it. It must be there before the merge, which consumes unew.
  unew->info->fcn.specclauses = specialClauses_add(nullptr, specialClause_createUses(nullptr));
  std::string out = merge(old, unew);
  EXPECT_NE(out.find("t.c:2: Function f redeclared using special clauses (can only be used in first declaration)"),
            std::string::npos)
      << out;

  uentry a = keep(function("g", ctype_int, {}, 1));
  a->info->fcn.specclauses = specialClauses_add(nullptr, specialClause_createDefines(nullptr));
  uentry b = keep(function("g", ctype_int, {}, 2));
  b->info->fcn.specclauses = specialClauses_add(nullptr, specialClause_createDefines(nullptr));
  // Both functions have one defines clause with no references, so they agree and nothing is
  // printed.
  EXPECT_EQ(captureOut([&] { specialClauses_checkRedeclaration(a, b); }), "");
  // Adds a uses clause naming parameter 0 to the second function only. The first has no uses
  // clause to match it, which is enough for the inconsistency.
  b->info->fcn.specclauses =
      specialClauses_add(b->info->fcn.specclauses, specialClause_createUses(sRefSet_single(sRef_makeParam(0, ctype_intPointer))));
  out = captureOut([&] { specialClauses_checkRedeclaration(a, b); });
  EXPECT_NE(out.find("Function g redeclared with inconsistent uses clause: "), std::string::npos) << out;
}

/* Modifies lists: a global the globals list lacks is reported (when the
** function has a globals list) and added in any case. */
TEST_F(uentryMergeTest, ModifiesAgainstGlobals) {
  FlagSetting missing(FLG_WARNMISSINGGLOBS, true);
  // Turned off so that g, which has no globals list, gives no message although
  // FLG_WARNMISSINGGLOBS is on.
  FlagSetting noglobs(FLG_WARNMISSINGGLOBSNOGLOBS, false);
  uentry withGlobs = keep(function("f", ctype_int, {}, 1));
  // Even an empty list counts as having one, and this is what makes the missing global reportable
  // for f.
  uentry_setGlobalsList(withGlobs, globSet_new());
  std::string out = captureOut([&] { uentry_setModifies(withGlobs, sRefSet_single(sRef_makeInternalState())); });
  EXPECT_EQ(out.find("t.c:1: Modifies list for f uses global "), 0u) << out;
  EXPECT_NE(out.find(", not included in globals list."), std::string::npos) << out;
  EXPECT_TRUE(globSet_member(uentry_getGlobs(withGlobs), sRef_makeInternalState()));
  EXPECT_TRUE(uentry_hasMods(withGlobs));

  uentry noGlobs = keep(function("g", ctype_int, {}, 1));
  EXPECT_EQ(captureOut([&] { uentry_setModifies(noGlobs, sRefSet_single(sRef_makeInternalState())); }), "");
  // The silent case still adds the global, so suppressing the message does not change what the
  // entry records.
  EXPECT_TRUE(globSet_member(uentry_getGlobs(noGlobs), sRef_makeInternalState()));
}

TEST_F(uentryMergeTest, GlobalsListImpliesNothingModified) {
  FlagSetting imp(FLG_GLOBSIMPMODSNOTHING, true);
  uentry f = keep(function("f", ctype_int, {}, 1));
  // The flag has to be on before this call, which is the one that gives the function its empty
  // modifies list.
  uentry_setGlobalsList(f, globSet_new());
  EXPECT_TRUE(uentry_hasGlobs(f));
  EXPECT_TRUE(uentry_hasMods(f));
  // Having a modifies list that is empty says the function modifies nothing; uentry_hasMods tells
  // this apart from having no list.
  EXPECT_TRUE(sRefSet_isEmpty(uentry_getMods(f)));
}

/* A redeclaration that modifies what the earlier declaration does not
** allow. */
TEST_F(uentryMergeTest, ModifiesMerge) {
  for (bool shown : {true, false}) {
    FlagSetting incon(FLG_INCONDEFS, shown);
    uentry old = keep(function("f", ctype_int, {param("p", ctype_intPointer, 1, 0)}, 1));
    // The empty list permits no modification, so any target in the new declaration goes beyond it.
    uentry_setModifies(old, sRefSet_new());
    uentry unew = keep(function("f", ctype_int, {param("p", ctype_intPointer, 2, 0)}, 2));
    // What parameter 0 points to, named by position and not by entry, so the same reference can be
    // looked up in the old function's list as well.
    sRef target = sRef_makePointer(sRef_makeParam(0, ctype_intPointer));
    uentry_setModifies(unew, sRefSet_single(target));
    std::string out = captureOut([&] { uentry_mergeMods(old, unew, true, false); });
    if (shown) {
      EXPECT_EQ(out.find("t.c:2: Modifies list for f contains "), 0u) << out;
      EXPECT_NE(out.find(", not modifiable according to previous declaration t.c:1: Declaration of f"),
                std::string::npos)
          << out;
    } else {
      EXPECT_EQ(out, "");
    }
    // Holds for both runs: unlike a missing global in GlobalsMerge, the extra target is not added
    // even when the message is shown.
    EXPECT_FALSE(sRefSet_member(uentry_getMods(old), target));
  }
}

}  // namespace
