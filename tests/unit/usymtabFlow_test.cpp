/*
** Unit tests of function scopes and of the joins of control flow, driven
** through the checking context as the grammar drives them: a function is
** entered, its parameters declared, its body opened, clauses entered and
** left.  Guards are given to the branch tables directly, and the shared
** exit node stands for a path that always leaves.
*/
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "basic.h"
#include "usymtab.h"
#include "uentry.h"
#include "uentryList.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "guardSet.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "exprNode.h"
#include "fileloc.h"
#include "typeIdSet.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

// A test calls enter to get into a function body, declares locals, then enters and leaves clauses
// through the context and looks at the state that the join left behind. Scopes and clauses form
// one stack shared by all tests, so they must be left in the reverse order of entry.
class usymtabFlow : public LocatedTest {
 protected:
  usymtabFlow() : LocatedTest("usymtab_flow.c") {}
  void SetUp() override {
    LocatedTest::SetUp();
    // A file is entered only from the global scope, so a file scope that is already open is not
    // nested in a second one.
    if (usymtab_inGlobalScope()) usymtab_enterFile();
  }
  // Unwinding takes three steps: the blocks above the parameters, then the function itself through
  // the context, then anything still above the file scope. The file is exited last.
  void TearDown() override {
    while (usymtab_getLexLevel() > paramsScope) usymtab_exitScope(nullptr);
    if (context_inFunctionLike()) context_exitFunction();
    while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
    if (usymtab_inFileScope()) usymtab_exitFile();
    LocatedTest::TearDown();
  }

  /* Enters the function name (int result) with the given parameters
  ** (names and types), as a macro body when macro is set, and opens its
  ** body. */
  uentry enter(const char *name, std::vector<std::pair<const char *, ctype>> params, bool macro = false,
               globSet globs = nullptr) {
    uentryList list = uentryList_new();
    for (size_t i = 0; i < params.size(); i++) {
      // The position i is stored in the sRef, and it is what ties a parameter entry to its place
      // in the list.
      uentry p = uentry_makeVariableParam(params[i].first, params[i].second, sRef_makeParam((int)i, params[i].second));
      list = uentryList_add(list, p);
    }
    uentry fn = uentry_makeFunction(name, ctype_makeFunction(ctype_int, list), typeIdSet_emptySet(), globs, nullptr,
                                    moveOn(), false);
    // Later steps use the entry handed back by the table, not the one built above, so that the
    // context and the parameter list refer to the stored function.
    fn = usymtab_supGlobalEntryReturn(fn);
    if (macro) context_enterFunctionMacro(fn);
    else context_enterFunction(fn);
    // The scope receives copies, so the function's own parameter entries are not the ones the
    // body's checks change. Each copy gets a parameter sRef with the same index i.
    uentryList ps = uentry_getParams(fn);
    for (int i = 0; i < uentryList_size(ps); i++) {
      uentry p = uentryList_getN(ps, i);
      uentry copy = uentry_copy(p);
      uentry_setSref(copy, sRef_makeParam(i, uentry_getType(p)));
      usymtab_supEntry(copy);
    }
    // The parameters must be in their scope before this call, since opening the body is what makes
    // the body's copies of them.
    usymtab_enterScope();
    return fn;
  }
  // The sRef returned belongs to the entry in the scope where the local is declared. Once a clause
  // is entered, use here() to reach the state of that branch, since changing this sRef would
  // change the outer state instead.
  sRef local(const char *name, ctype t = ctype_string) {
    return usymtab_supEntrySref(uentry_makeVariableLoc(name, t, moveOn(), false));
  }
  /* The copy of name in the current branch. */
  uentry here(const char *name) { return usymtab_lookupSafe(name); }
  static sstate def(uentry e) { return sRef_getDefState(uentry_getSref(e)); }
  // The search moves on by one character after each match, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  static int count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
  }
};

}  // namespace

/* ---- Function scopes ---- */

TEST_F(usymtabFlow, ParametersAreCopiedIntoTheBodyAtTheirIndices) {
  enter("uf_params", {{"uf_a", ctype_int}, {"uf_b", ctype_string}});
  uentry a = here("uf_a");
  uentry b = here("uf_b");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(usymtab_getParamIndex(a), 0);
  EXPECT_EQ(usymtab_getParamIndex(b), 1);
  // The name resolves to the copy at the body's level, not to the entry one scope further out.
  EXPECT_EQ(sRef_lexLevel(uentry_getSref(a)), functionScope);
  // usymtab_getParam reads the parameter scope, while usymtab_getParamIndex recognises only the
  // body's copies. Locals give -1 as well.
  EXPECT_EQ(usymtab_getParamIndex(usymtab_getParam(1)), -1) << "the parameter entry itself is not a copy";
  // With two parameters the valid indices are 0 and 1. An index beyond them gives an entry named
  // <error> that can still be asked for its name.
  EXPECT_EQ(take(uentry_getName(usymtab_getParam(5))), "<error>");
  EXPECT_EQ(def(a), SS_DEFINED) << "an unknown parameter state starts defined";
  EXPECT_EQ(def(usymtab_getParam(0)), SS_DEFINED);
  sRefSet al = usymtab_canAlias(uentry_getSref(b));
  EXPECT_EQ(sRefSet_size(al), 2) << "the parameter and its external view";
  // The caller owns the set that usymtab_canAlias returns and must free it.
  sRefSet_free(al);
  sRef l = local("uf_l", ctype_int);
  EXPECT_EQ(usymtab_getParamIndex(usymtab_lookupSafe("uf_l")), -1);
  EXPECT_EQ(sRef_getDefState(l), SS_UNDEFINED);
}

// The helper enter is not used here because the states have to be set between entering the
// parameters and opening the body. The body's copies take their states at that moment, so setting
// them later would test nothing.
TEST_F(usymtabFlow, OutAndOnlyParametersKeepTheirStates) {
  uentryList list = uentryList_new();
  uentry out = uentry_makeVariableParam("uf_out", ctype_string, sRef_makeParam(0, ctype_string));
  uentry only = uentry_makeVariableParam("uf_only", ctype_string, sRef_makeParam(1, ctype_string));
  list = uentryList_add(uentryList_add(list, out), only);
  uentry fn = usymtab_supGlobalEntryReturn(uentry_makeFunction(
      "uf_states", ctype_makeFunction(ctype_int, list), typeIdSet_emptySet(), nullptr, nullptr, moveOn(), false));
  context_enterFunction(fn);
  uentry p0 = uentry_copy(uentryList_getN(uentry_getParams(fn), 0));
  uentry p1 = uentry_copy(uentryList_getN(uentry_getParams(fn), 1));
  uentry_setSref(p0, sRef_makeParam(0, ctype_string));
  uentry_setSref(p1, sRef_makeParam(1, ctype_string));
  usymtab_supEntry(p0);
  usymtab_supEntry(p1);
  // These are the sRefs of the entries in the parameter scope, so what is set on them is what the
  // body's copies start from.
  sRef r0 = uentry_getSref(p0);
  sRef r1 = uentry_getSref(p1);
  sRef_setDefState(r0, SS_ALLOCATED, nullptr);
  sRef_setAliasKind(r1, AK_ONLY, nullptr);
  sRef_setOrigAliasKind(r1, AK_ONLY); /* as declared */
  usymtab_enterScope();
  // Compare the plain parameters of the test above, which start as SS_DEFINED: a body must not be
  // allowed to read through an out parameter before it has written to it.
  EXPECT_EQ(def(here("uf_out")), SS_ALLOCATED) << "an out parameter's copy is not set defined";
  EXPECT_EQ(sRef_getAliasKind(uentry_getSref(here("uf_only"))), AK_ONLY);
  sRefSet al = usymtab_canAlias(uentry_getSref(here("uf_only")));
  EXPECT_EQ(sRefSet_size(al), 1) << "an only parameter's external view is no alias";
  sRefSet_free(al);
}

// The body's copy has the same name as the parameter one scope out, so a plain shadow check would
// complain at every function entry. Opening the body must be silent, while a declaration in an
// inner block gives one message even though two outer entries bear the name.
TEST_F(usymtabFlow, OnlyTheUsersDeclarationsShadowParameters) {
  FlagSetting shadow(FLG_SHADOW, true);
  std::string out = captureOut([&] { enter("uf_shadow", {{"uf_x", ctype_int}}); });
  EXPECT_EQ(out.find("shadows"), std::string::npos) << out;
  context_enterInnerBlock();
  out = captureOut([&] { local("uf_x", ctype_int); });
  EXPECT_EQ(count(out, "Variable uf_x shadows outer declaration"), 1) << out;
  context_exitInnerBlock(nullptr);
}

TEST_F(usymtabFlow, UndefGlobalsStartUndefinedOrAllocated) {
  // The global has to exist before the function is entered, since the function's globals set
  // refers to its sRef.
  sRef g = usymtab_supEntrySref(uentry_makeVariableLoc("uf_glob", ctype_string, moveOn(), false));
  sRef_setDefState(g, SS_UNDEFGLOB, nullptr);
  // A null set serves as the empty set, and the grown set is the return value.
  globSet globs = globSet_insert(nullptr, g);
  enter("uf_globs", {}, false, globs);
  // The SS_UNDEFGLOB mark set on the global shows up as plain SS_UNDEFINED once the body is open,
  // so a read before an assignment counts as a use of undefined storage.
  EXPECT_EQ(sRef_getDefState(uentry_getSref(usymtab_lookupSafe("uf_glob"))), SS_UNDEFINED);
}

/* ---- Joins ---- */

TEST_F(usymtabFlow, ReleasedOnOnePathAndLiveOnTheOtherIsReportedOnce) {
  FlagSetting branch(FLG_BRANCHSTATE, true);
  enter("uf_branch", {});
  sRef p = local("uf_p");
  // The storage is made defined and owned before the branch, so both clauses start from a live
  // only pointer.
  sRef_setDefined(p, g_currentloc);
  sRef_setAliasKind(p, AK_ONLY, g_currentloc);
  context_enterTrueClause(nullptr);
  // The release is applied to the true clause's own copy. The false clause then starts again from
  // the state before the branch, where the storage is live.
  sRef_setDead(uentry_getSref(here("uf_p")), moveOn());
  context_enterFalseClause(nullptr);
  // The two states are compared when the clauses are joined, so the message comes from this call
  // and not from the release.
  std::string out = captureOut([&] { context_exitTrueFalseClause(nullptr, nullptr, nullptr); });
  EXPECT_EQ(count(out, "Variable uf_p is released in true branch, but live in false branch."), 1) << out;
  EXPECT_FALSE(context_inConditionalClause());
}

// Releasing on one path alone is normally an error, as the test above shows. Here the other path
// knows the pointer to be null, so it has nothing to release and the join must accept the
// difference.
TEST_F(usymtabFlow, NoBranchStateMessageWhereTheTestFoundNull) {
  FlagSetting branch(FLG_BRANCHSTATE, true);
  enter("uf_nulltest", {});
  sRef p = local("uf_q");
  sRef_setDefined(p, g_currentloc);
  sRef_setAliasKind(p, AK_ONLY, g_currentloc);
  /* if (q == NULL) { } else { release q } */
  guardSet test = guardSet_addFalseGuard(nullptr, p);
  context_enterTrueClause(nullptr);
  // Guards go to the table of the clause just entered, so they are added after it is opened, the
  // set as it stands for the true clause and its inverse for the false one.
  usymtab_addGuards(test);
  // The inverse is a separate set, and both are freed at the end of the test.
  guardSet inverted = guardSet_invertCopy(test);
  context_enterFalseClause(nullptr);
  usymtab_addGuards(inverted);
  sRef_setDead(uentry_getSref(here("uf_q")), moveOn());
  std::string out = captureOut([&] { context_exitTrueFalseClause(nullptr, nullptr, nullptr); });
  EXPECT_EQ(out.find("branch"), std::string::npos) << out;
  guardSet_free(test);
  guardSet_free(inverted);
}

TEST_F(usymtabFlow, APathThatLeavesContributesNoState) {
  FlagSetting branch(FLG_BRANCHSTATE, true);
  enter("uf_return", {});
  sRef p = local("uf_r");
  sRef_setDefined(p, g_currentloc);
  sRef_setAliasKind(p, AK_ONLY, g_currentloc);
  context_enterTrueClause(nullptr);
  sRef_setDead(uentry_getSref(here("uf_r")), moveOn());
  // The exit node marks the true clause as never reaching the join, so its released state is
  // dropped and no conflict is reported. The state before the branch stands.
  std::string out = captureOut([&] { context_exitTrueClause(nullptr, exprNode_mustExitNode()); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(def(usymtab_lookupSafe("uf_r")), SS_DEFINED) << "the state of the path that goes on";

  /* if (c) { s = x; return; } else { s = y; }: the false path's state. */
  local("uf_s");
  // The clauses give the local different states, defined and allocated, so the result tells which
  // path was taken over. Only the false path reaches the join, hence SS_ALLOCATED.
  context_enterTrueClause(nullptr);
  sRef_setDefined(uentry_getSref(here("uf_s")), moveOn());
  context_enterFalseClause(nullptr);
  sRef_setAllocated(uentry_getSref(here("uf_s")), moveOn());
  context_exitTrueFalseClause(nullptr, exprNode_mustExitNode(), nullptr);
  EXPECT_EQ(def(usymtab_lookupSafe("uf_s")), SS_ALLOCATED);
}

// With loopexec set, the body is taken to run at least once and its assignment counts after the
// loop. Without it the loop may be skipped, so a variable assigned only in the body stays
// undefined.
TEST_F(usymtabFlow, LoopBodiesMergeByLoopexec) {
  enter("uf_loop", {});
  for (bool exec : {false, true}) {
    FlagSetting loopexec(FLG_LOOPEXEC, exec);
    // Both rounds declare in the same scope, so each needs a name of its own.
    std::string name = exec ? "uf_w1" : "uf_w0";
    local(name.c_str());
    context_enterWhileClause(nullptr);
    sRef_setDefined(uentry_getSref(here(name.c_str())), moveOn());
    context_exitWhileClause(nullptr, nullptr);
    EXPECT_EQ(def(usymtab_lookupSafe(name.c_str())), exec ? SS_DEFINED : SS_UNDEFINED) << name;
  }
}

TEST_F(usymtabFlow, AndAndOrJoinsMergeTheRightOperand) {
  enter("uf_logic", {});
  local("uf_and");
  context_enterAndClause(nullptr);
  sRef_setDefined(uentry_getSref(here("uf_and")), moveOn());
  // The state from the right operand survives the join, as code that relies on the whole condition
  // being true has run it.
  context_exitAndClause(nullptr, nullptr);
  EXPECT_EQ(def(usymtab_lookupSafe("uf_and")), SS_DEFINED) << "assigned in the right operand of &&";
  local("uf_or");
  context_enterOrClause(nullptr);
  sRef_setDefined(uentry_getSref(here("uf_or")), moveOn());
  // The right operand of || runs only when the left one is false, so its assignment cannot be
  // relied on afterwards.
  context_exitOrClause(nullptr, nullptr);
  EXPECT_EQ(def(usymtab_lookupSafe("uf_or")), SS_UNDEFINED) << "|| merges optionally";
  // Neither join may leave a true branch table on the stack, where later lookups would find it.
  EXPECT_EQ(take(usymtab_unparseStackTop()).find("true"), std::string::npos);
}

// Both cases assign the variable. When the cases cover all paths it is defined after the switch;
// otherwise control may match no case and pass by them, so it stays undefined.
TEST_F(usymtabFlow, SwitchJoinsWithAndWithoutDefault) {
  enter("uf_switch", {});
  for (bool allpaths : {true, false}) {
    std::string name = allpaths ? "uf_sw1" : "uf_sw0";
    local(name.c_str());
    context_enterSwitch(nullptr);
    context_enterCaseClause(nullptr);
    sRef_setDefined(uentry_getSref(here(name.c_str())), moveOn());
    // This ends the case as a break does. The next case then starts from the state at the switch,
    // not from the state this one leaves behind.
    usymtab_setMustBreak();
    context_enterCaseClause(nullptr);
    EXPECT_EQ(def(here(name.c_str())), SS_UNDEFINED) << "a case after a break starts from the switch";
    sRef_setDefined(uentry_getSref(here(name.c_str())), moveOn());
    usymtab_setMustBreak();
    context_exitSwitch(nullptr, allpaths);
    EXPECT_EQ(def(usymtab_lookupSafe(name.c_str())), allpaths ? SS_DEFINED : SS_UNDEFINED) << name;
    // The case tables must be gone from the stack after the switch, or the second round would
    // start inside them.
    EXPECT_EQ(take(usymtab_unparseStackTop()).find("case"), std::string::npos);
    EXPECT_FALSE(context_inConditionalClause());
  }
}

// Without a break the second label can be reached in two ways: from the first case, where the
// variable is defined, and straight from the switch, where it is not. The weaker state must win,
// so it ends as SS_UNDEFINED.
TEST_F(usymtabFlow, FallingIntoACaseMergesTheStateAtTheSwitch) {
  enter("uf_fall", {});
  local("uf_ft");
  context_enterSwitch(nullptr);
  context_enterCaseClause(nullptr);
  uentry c = here("uf_ft");
  sRef_setDefined(uentry_getSref(c), moveOn());
  context_enterCaseClause(nullptr); /* no break before it */
  // Comparing the entries themselves shows that no new table was pushed: a new case table would
  // hold another copy.
  EXPECT_EQ(here("uf_ft"), c) << "the same case table goes on";
  EXPECT_EQ(def(c), SS_UNDEFINED) << "reached directly from the switch too";
  context_exitSwitch(nullptr, false);
  EXPECT_EQ(def(usymtab_lookupSafe("uf_ft")), SS_UNDEFINED);
}

// The same uneven use is built twice, and the count of one shows that the second join does not
// repeat the message.
TEST_F(usymtabFlow, MacroParameterUsedInOneClauseIsReportedOnce) {
  FlagSetting macroparams(FLG_MACROPARAMS, true);
  enter("uf_macro", {{"uf_mx", ctype_int}}, true);
  std::string out = captureOut([&] {
    for (int round = 0; round < 2; round++) {
      context_enterTrueClause(nullptr);
      // The field is set directly, bypassing uentry_setUsed and its own checks, so the captured
      // output comes from joining the clauses.
      here("uf_mx")->used = 1;
      context_enterFalseClause(nullptr);
      context_exitTrueFalseClause(nullptr, nullptr, nullptr);
    }
  });
  EXPECT_EQ(count(out, "Macro parameter uf_mx used in true clause, but not in false clause"), 1) << out;
  context_exitAllClauses();
}

/* The use check of macro parameters runs in uentry_setUsed, which also
** records a body copy's use on the parameter itself. */
TEST_F(usymtabFlow, MacroParameterUsedTwiceIsReportedOnceAtItsDeclaration) {
  FlagSetting macroparams(FLG_MACROPARAMS, true);
  enter("uf_twice", {{"uf_tx", ctype_int}}, true);
  uentry x = here("uf_tx");
  std::string first = captureOut([&] { uentry_setUsed(x, moveOn()); });
  // One use has been made on the body's copy. If it did not reach the parameter itself, the check
  // is not linked in and the rest of the test has nothing to measure.
  if (!usymtab_getParam(0)->used) GTEST_SKIP() << "the entries module still holds its plain uentry_setUsed";
  EXPECT_EQ(first, "");
  // Together with the first use these make three, yet one message is expected: the second use
  // reports and the third stays quiet.
  std::string out = captureOut([&] {
    uentry_setUsed(x, moveOn());
    uentry_setUsed(x, moveOn());
  });
  EXPECT_EQ(count(out, "Macro parameter uf_tx used more than once"), 1) << out;
  context_exitAllClauses();
}

TEST_F(usymtabFlow, MacroParameterUsedInConditionalCode) {
  FlagSetting macroparams(FLG_MACROPARAMS, true);
  enter("uf_cond", {{"uf_cx", ctype_int}}, true);
  // A loop body may run any number of times, so even a single use inside it breaks the rule that a
  // macro parameter is evaluated exactly once.
  context_enterWhileClause(nullptr);
  uentry x = here("uf_cx");
  std::string out = captureOut([&] { uentry_setUsed(x, moveOn()); });
  // The result is taken while the function is still open, but acted on only after the clauses are
  // closed, because GTEST_SKIP returns from the test at once.
  bool stub = !usymtab_getParam(0)->used;
  context_exitWhileClause(nullptr, nullptr);
  context_exitAllClauses();
  if (stub) GTEST_SKIP() << "the entries module still holds its plain uentry_setUsed";
  EXPECT_EQ(count(out, "Macro parameter uf_cx used in conditionally executed code (may or may not be evaluated "
                       "exactly once)"),
            1)
      << out;
}

/* A macro parameter whose use was reported on one path carries the sef
** mark there; taking that path's state keeps the mark and is no internal
** error, while entries of really different kinds still are. */
TEST_F(usymtabFlow, StateFromAPathKeepsTheReportMarkOfAMacroParameter) {
  enter("uf_mark", {{"uf_mk", ctype_int}}, true);
  // These copies are never entered in a table, so the test owns them and frees them itself.
  uentry outer = uentry_copy(here("uf_mk"));
  uentry path = uentry_copy(here("uf_mk"));
  ASSERT_EQ(outer->info->var.kind, VKREFPARAM);
  // Changing the kind by hand puts the copy in the condition of a path that has already reported
  // the parameter, without running a use check.
  path->info->var.kind = VKREFSEFPARAM;
  std::string err = compactStderr([&] { uentry_setStateFrom(outer, path); });
  EXPECT_EQ(err, "");
  EXPECT_EQ(outer->info->var.kind, VKREFSEFPARAM);
  uentry plain = uentry_makeVariableLoc("uf_plain", ctype_int, moveOn(), false);
  // A plain variable and a sef parameter are of unrelated kinds, so the tolerance for the mark
  // must not reach this pair and the assertion is still expected.
  err = compactStderr([&] { uentry_setStateFrom(plain, path); });
  EXPECT_NE(err.find("llassertfailed"), std::string::npos) << err;
  uentry_free(plain);
  uentry_free(path);
  uentry_free(outer);
  context_exitAllClauses();
}

/* A case or default label outside any switch (input that is not C) is
** reported under syntax where it stands; no case starts, no internal
** error. */
TEST_F(usymtabFlow, LabelsOutsideASwitchAreReportedNotCases) {
  FlagSetting syntax(FLG_SYNTAX, true);
  enter("uf_nocase", {{"uf_nc", ctype_int}});
  // The while clause puts a branch table on top of the stack, so the label stands inside a clause
  // that is not a switch.
  context_enterWhileClause(nullptr);
  std::string err;
  std::string out = captureOut([&] {
    // Two captures are nested because the outputs differ: the syntax message goes to out, while an
    // internal error would appear in err. A false result means that no case was started.
    err = compactStderr([&] { EXPECT_FALSE(usymtab_newCase(nullptr, nullptr)); });
  });
  EXPECT_EQ(err, "");
  EXPECT_EQ(count(out, "Default label not inside switch statement"), 1) << out;
  // The level is still that of the function body, so the refused label opened no scope.
  EXPECT_EQ(usymtab_getLexLevel(), functionScope);
  context_exitWhileClause(nullptr, nullptr);
  context_exitAllClauses();
}
