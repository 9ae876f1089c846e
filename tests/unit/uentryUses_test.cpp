/*
** Unit tests of entry uses, the declaration checks of single entries
** (main, iterators), entry queries, undeclared identifiers, call results,
** and the symbol-table side of the preprocessor's keep decision.
*/
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "basic.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "sRef.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "fileTable.h"
#include "typeIdSet.h"
#include "cpphash.h"
#include "cppmain.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

// Tests checks and queries on single entries inside an open file scope, which unrecognized names
// need in order to be stored and found again. Entries come from param and function or are made
// directly, and those that no table holds go into made, to be freed after the scopes are closed. A
// second fixture, keepDecision, instead feeds small macro files through the preprocessor and then
// looks at the output text, the messages and the entries left in the global scope.
class uentryUses : public LocatedTest {
 protected:
  uentryUses() : LocatedTest("uentry_uses.c") {}
  void SetUp() override {
    LocatedTest::SetUp();
    // Entered only from the global scope, so a file scope that is already open is not nested in
    // another.
    if (usymtab_inGlobalScope()) usymtab_enterFile();
  }
  // Unwinds from the inside out, whatever a test left open: scopes inside a function, the function
  // itself, what remains above the file scope, and then the file. Each step tests the current
  // state first, so a test that opened nothing more only leaves the file.
  void TearDown() override {
    while (usymtab_getLexLevel() > paramsScope) usymtab_exitScope(nullptr);
    if (context_inFunctionLike()) context_exitFunction();
    while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
    if (usymtab_inFileScope()) usymtab_exitFile();
    for (uentry e : made) uentry_free(e);
    LocatedTest::TearDown();
  }
  uentry param(const char *name, ctype t) {
    // Each parameter gets reference number 0, even a second one, because the checks made here look
    // at names, types and states and not at positions.
    uentry p = uentry_makeVariableParam(name, t, sRef_makeParam(0, t));
    // Gives the parameter a declared location of its own on a new line.
    uentry_setDeclaredForceOnly(p, moveOn());
    return p;
  }
  /* A function entry (kept for freeing unless stored in a table). */
  uentry function(const char *name, ctype result, std::vector<uentry> params, bool keep = true) {
    uentryList list = uentryList_new();
    for (uentry p : params) list = uentryList_add(list, p);
    uentry f = uentry_makeFunction(name, ctype_makeFunction(result, list), typeIdSet_emptySet(), nullptr, nullptr,
                                   moveOn(), false);
    // TearDown frees what is listed here, so a function that goes into a symbol table must be made
    // with keep false.
    if (keep) made.push_back(f);
    return f;
  }
  std::vector<uentry> made;
};

}  // namespace

TEST_F(uentryUses, TheSignatureOfMain) {
  FlagSetting maintype(FLG_MAINTYPE, true);
  ctype argv = ctype_makeArray(ctype_string);
  // An empty reports list means that the check must print nothing. The entry is built by a
  // function, so it is created only when its row runs.
  struct Case {
    const char *what;
    std::function<uentry()> make;
    std::vector<std::string> reports;
  } cases[] = {
      {"int main (int argc, char *argv[])",
       [&] { return function("main", ctype_int, {param("argc", ctype_int), param("argv", argv)}); }, {}},
      {"int main (void)", [&] { return function("main", ctype_int, {}); }, {}},
      {"void main ()", [&] { return function("main", ctype_void, {}); },
       {"Function main declared to return void, should return int"}},
      {"int main (int argc)", [&] { return function("main", ctype_int, {param("argc", ctype_int)}); },
       {"Function main declared with 1 arg, should have 2 (int argc, char *argv[])"}},
      {"int main (char *argc, int argv)",
       [&] { return function("main", ctype_int, {param("argc", ctype_string), param("argv", ctype_int)}); },
       {"Parameter 1, argc, of function main declared with type char *, should have type int",
        "Parameter 2, argv, of function main declared with type int, should have type char **"}},
      {"static void main ()", [&] {
         // The void result would be reported for an ordinary main, as in the third row; being
         // static exempts the function from the check.
         uentry f = function("main", ctype_void, {});
         uentry_setStatic(f);
         return f;
       }, {}},
      {"void other ()", [&] { return function("other", ctype_void, {}); }, {}},
  };
  for (const Case &c : cases) {
    uentry f = c.make();
    std::string out = captureOut([&] { uentry_checkMain(f); });
    // Several reports may come from one entry: the row with swapped types expects one for argc and
    // one for argv.
    for (const std::string &want : c.reports) EXPECT_NE(out.find(want), std::string::npos) << c.what << ": " << out;
    if (c.reports.empty()) {
      EXPECT_EQ(out, "") << c.what;
    }
  }
}

TEST_F(uentryUses, IteratorsNeedAYieldParameter) {
  FlagSetting hasyield(FLG_HASYIELD, true);
  uentry plain = param("it_x", ctype_int);
  uentryList list = uentryList_add(uentryList_new(), plain);
  uentry it = uentry_makeIter("uu_iter", ctype_makeFunction(ctype_void, list), moveOn());
  made.push_back(it);
  // The check has two effects, a message when no parameter yields and a state change on the
  // parameters, and both are tested.
  std::string out = captureOut([&] { uentry_checkIterYield(it); });
  EXPECT_NE(out.find("Iterator uu_iter declared with no yield parameters"), std::string::npos) << out;
  EXPECT_EQ(sRef_getDefState(uentry_getSref(plain)), SS_DEFINED) << "its parameters become defined";

  uentry y = param("it_y", ctype_int);
  // The kind is set by hand on an ordinary parameter, which is enough to make the second iterator
  // acceptable. It must be done before the check runs.
  y->info->var.kind = VKYIELDPARAM;
  uentry it2 = uentry_makeIter("uu_iter2", ctype_makeFunction(ctype_void, uentryList_add(uentryList_new(), y)),
                               moveOn());
  made.push_back(it2);
  EXPECT_EQ(captureOut([&] { uentry_checkIterYield(it2); }), "");
}

TEST_F(uentryUses, QueriesOnLocations) {
  // With a null location the entry is neither declared nor defined, so there is no earliest place
  // to answer.
  uentry e = uentry_makeVariableLoc("uu_loc", ctype_int, nullptr, false);
  made.push_back(e);
  EXPECT_EQ(uentry_whereEarliest(e), nullptr);
  fileloc def = at(30);
  uentry_setDefined(e, def);
  EXPECT_TRUE(fileloc_equal(uentry_whereEarliest(e), def)) << "only defined: the definition";
  EXPECT_FALSE(uentry_isDeclared(e));
  EXPECT_TRUE(uentry_isDefined(e));
  uentry_setDeclaredForceOnly(e, at(20));
  EXPECT_TRUE(fileloc_equal(uentry_whereEarliest(e), at(20)));
  EXPECT_EQ(uentry_getExitCode(e), XK_UNKNOWN);
  EXPECT_FALSE(uentry_isPrintfLike(e));
  EXPECT_FALSE(uentry_isReturned(e));

  uentry few = uentry_makeVariableLoc("uu_few", ctype_int, nullptr, false);
  uentry many = uentry_makeVariableLoc("uu_many", ctype_int, nullptr, false);
  made.push_back(few);
  made.push_back(many);
  // Uses are added straight to the list. The two locations give many a count of 2 against 0 for
  // few.
  many->useLocs = filelocList_add(many->useLocs, fileloc_copy(at(1)));
  many->useLocs = filelocList_add(many->useLocs, fileloc_copy(at(2)));
  uentry none = nullptr;
  // The comparison takes pointers to entries, as a sort over an array of entries does. A null
  // entry comes before a real one, and two nulls are equal.
  EXPECT_EQ(uentry_compareUses(&many, &few), -1) << "more uses sort first";
  EXPECT_EQ(uentry_compareUses(&few, &many), 1);
  EXPECT_EQ(uentry_compareUses(&few, &few), 0);
  EXPECT_EQ(uentry_compareUses(&none, &few), -1);
  EXPECT_EQ(uentry_compareUses(&few, &none), 1);
  EXPECT_EQ(uentry_compareUses(&none, &none), 0);
}

TEST_F(uentryUses, UnrecognizedNamesAreFoundAgainUnlessRepeated) {
  {
    FlagSetting repeat(FLG_REPEATUNRECOG, false);
    char name[] = "uu_unknown";
    uentry a = uentry_makeUnrecognized(name, fileloc_copy(moveOn()));
    // The same pointer is found again, so the table holds the entry and it is not added to made.
    EXPECT_EQ(usymtab_lookupSafe("uu_unknown"), a) << "kept in the file table";
    EXPECT_TRUE(a->hasNameError);
    EXPECT_TRUE(a->used);
    // The definition counts as external while the declaration has a real place, which is why the
    // last non-external location is the declared one.
    EXPECT_TRUE(fileloc_isExternal(uentry_whereDefined(a)));
    EXPECT_TRUE(fileloc_equal(uentry_whereLastNonExternal(a), uentry_whereDeclared(a)));
  }
  FlagSetting repeat(FLG_REPEATUNRECOG, true);
  char again[] = "uu_again";
  uentry b = uentry_makeUnrecognized(again, fileloc_copy(moveOn()));
  // With repeats wanted the name stays out of the table, so a second use makes a second entry and
  // the test has to free both.
  EXPECT_EQ(usymtab_lookupSafe("uu_again"), nullptr) << "not added";
  uentry c = uentry_makeUnrecognized(again, fileloc_copy(moveOn()));
  EXPECT_NE(b, c);
  made.push_back(b);
  made.push_back(c);
}

TEST_F(uentryUses, CallResultsWithoutReturnedParametersAreNewStorage) {
  uentry f = function("uu_make", ctype_string, {param("uu_arg", ctype_int)});
  // No arguments are passed; none is needed, since no parameter of uu_make is marked as returned.
  sRef r = uentry_callResultRef(f, nullptr);
  EXPECT_TRUE(sRef_isNew(r));
  EXPECT_EQ(sRef_getType(r), ctype_string);

  uentry rc = function("uu_rc", ctype_string, {});
  // Set on the function's own reference, which stands for its result; the call turns refcounted
  // into newref.
  sRef_setAliasKind(uentry_getSref(rc), AK_REFCOUNTED, nullptr);
  EXPECT_EQ(sRef_getAliasKind(uentry_callResultRef(rc, nullptr)), AK_NEWREF) << "a refcounted result is newref";

  // The type is unknown here, so there is no parameter list to search for a returned parameter.
  uentry old = uentry_makeFunction("uu_oldstyle", ctype_unknown, typeIdSet_emptySet(), nullptr, nullptr, moveOn(),
                                   false);
  made.push_back(old);
  EXPECT_TRUE(sRef_isNew(uentry_callResultRef(old, nullptr))) << "no parameter list: new storage";
}

/* ---- The keep decision's entries ---- */

namespace {

// Gives each test a freshly started preprocessor with the keep decision switched on, and switches
// it off again before the preprocessor is cleaned up. The cleanup at the start of SetUp drops any
// earlier preprocessor state, and it has to come before cppmain_init.
class keepDecision : public LocatedTest {
 protected:
  keepDecision() : LocatedTest("keep_decision.c") {}
  void SetUp() override {
    LocatedTest::SetUp();
    ensureContext();
    cppmain_cleanup();
    cppmain_init();
    cppmain_startup();
    cppmain_saveDefinitions();
    cpphash_setKeepEnabled(true);
  }
  void TearDown() override {
    cpphash_setKeepEnabled(false);
    cppmain_cleanup();
    LocatedTest::TearDown();
  }
  /* Preprocesses text as a file of the scratch directory; answers the
  ** preprocessed text and puts the messages in msgs. */
  std::string pp(const std::string &text) {
    // The counter gives each run its own pair of names, k1.c and k1.i, then k2.c and k2.i. It is
    // raised here and only read on the next line.
    std::string src = dir.file("k" + std::to_string(++runs) + ".c", text);
    std::string out = dir.path + "/k" + std::to_string(runs) + ".i";
    if (!fileTable_exists(context_fileTable(), src.c_str())) (void)fileTable_addSourceCopy(context_fileTable(), src.c_str());
    /* The preprocessor moves (and frees) the current location: it gets
    ** one of its own, released again afterwards. */
    g_currentloc = fileloc_copy(g_currentloc);
    msgs = captureOut([&] { (void)cppmain_preprocessFile(src.c_str(), out.c_str()); });
    fileloc theirs = g_currentloc;
    // The current location must move to another object before the old one is freed, or
    // g_currentloc would be left pointing at freed memory.
    moveOn();
    fileloc_free(theirs); /* no longer the current location */
    std::ifstream in(out);
    // Reads the whole output with its line breaks; if the file cannot be opened the result is an
    // empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ScratchDir dir{"keep"};
  // Holds the messages of the latest pp call only, as each run overwrites them.
  std::string msgs;
  int runs = 0;
};

}  // namespace

TEST_F(keepDecision, PredefinedStringsAreObserverStorage) {
  uentry file = usymtab_lookupGlobSafe("__FILE__");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(sRef_isObserver(uentry_getSref(file)));
  uentry line = usymtab_lookupGlobSafe("__LINE__");
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(sRef_isObserver(uentry_getSref(line)));
}

TEST_F(keepDecision, KeptDefinitionsBecomeFunctionsAndConstants) {
  FlagSetting fcn(FLG_FCNMACROS, true);
  FlagSetting cst(FLG_CONSTMACROS, true);
  // Covers a macro with a parameter, one with a value and one with an empty body. The empty one is
  // missing from the output but still gets a constant entry.
  std::string out = pp("#define kd_f(x) ((x)+1)\n#define KD_C 3\n#define KD_EMPTY\n");
  EXPECT_NE(out.find("@QLMR0 kd_f(x)"), std::string::npos) << out;
  EXPECT_NE(out.find("@QLMR0 KD_C 3"), std::string::npos) << out;
  EXPECT_EQ(out.find("KD_EMPTY"), std::string::npos) << "an empty body is not kept";
  EXPECT_TRUE(uentry_isFunction(usymtab_lookupGlobSafe("kd_f")));
  // The macro text names no types, so the function is entered with an unknown one.
  EXPECT_TRUE(ctype_isUnknown(uentry_getType(usymtab_lookupGlobSafe("kd_f"))));
  EXPECT_TRUE(uentry_isConstant(usymtab_lookupGlobSafe("KD_C")));
  EXPECT_TRUE(uentry_isConstant(usymtab_lookupGlobSafe("KD_EMPTY")));
}

TEST_F(keepDecision, ATypeNameDefinedAsAMacroIsNotKept) {
  FlagSetting fcn(FLG_FCNMACROS, true);
  FlagSetting pre(FLG_PREPROC, true);
  // The type has to be in the global scope before the preprocessor meets the macro, because the
  // clash is found when the definition is read.
  usymtab_supGlobalEntry(uentry_makeDatatype("kd_type", ctype_int, NO, NO, moveOn()));
  std::string out = pp("#define kd_type(x) ((x) + 1)\n");
  EXPECT_NE(msgs.find("Specified type implemented as macro: kd_type"), std::string::npos) << msgs;
  EXPECT_EQ(out.find("@QLMR"), std::string::npos) << out;
}

TEST_F(keepDecision, ANameNotKeptIsDefinedAndUsed) {
  FlagSetting fcn(FLG_FCNMACROS, false);
  // The returned pointer is kept so that the same entry can be inspected after the run. It is not
  // in made, since the table holds it.
  uentry f = usymtab_supGlobalEntryReturn(uentry_makeFunction(
      "kd_decl", ctype_makeFunction(ctype_int, uentryList_new()), typeIdSet_emptySet(), nullptr, nullptr, moveOn(),
      false));
  ASSERT_NE(f, nullptr);
  // Checked beforehand so that the later EXPECT_TRUE on used can only be due to the macro
  // definition.
  EXPECT_FALSE(f->used);
  std::string out = pp("#define kd_decl(x) x\n#define kd_new 1\n");
  EXPECT_EQ(out.find("@QLMR"), std::string::npos) << out;
  EXPECT_TRUE(f->used);
  EXPECT_TRUE(uentry_isDefined(f));
  // kd_new had no earlier declaration, so the run itself must have created this entry.
  EXPECT_TRUE(uentry_isExpandedMacro(usymtab_lookupGlobSafe("kd_new")));
}
