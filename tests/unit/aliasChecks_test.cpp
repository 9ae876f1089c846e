/*
** Unit tests for the storage transfer checks: the entry points called as
** the expression checker calls them (assignment, argument pass, return),
** the rules by alias kind, exposure and null state with the states they
** leave, the alias notes, and the definition and destruction walks.
**
** Nodes are plain records here: a type, a text, a storage reference and
** a location, which is all the transfer checks read of a node.
*/
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "basic.h"
#include "aliasChecks.h"
#include "sRef.h"
#include "sRefSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "exprNode.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "flags.h"
#include "typeIdSet.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

// Runs the transfer checks on hand-built nodes and storage references, then compares the text they
// print and the states they leave. A test that uses both makes its globals before its locals,
// because the first local opens a function body. One check then runs inside report, which gathers
// both output streams into a single string. The fixture keeps the nodes and the parameter and
// function entries until TearDown, so a test can go on reading a reference after the check. Most
// cases use this type, which the leak message prints as int *.
const ctype intPtr = 19 + ctype_int;

// Each test starts in a file scope entered by SetUp. A function body is opened only on demand, so
// a test that makes no local and never calls enterBody stays at file level throughout.
class TransferTest : public LocatedTest {
 protected:
  TransferTest() : LocatedTest("transfer_test.c") {}

  void SetUp() override {
    LocatedTest::SetUp();
    ensureContext();
    usymtab_enterFile();
  }

  /* The body of a function (levels 2 and 3), where the checks run; the
  ** first local opens it, so globals are made before. */
  void enterBody() { enterFunctionBody("tr_body"); }
  // Undoes the setup in reverse: first what the test built, then the scopes, and the base class
  // last. The text captured while the scopes are left is dropped, so it cannot mix with the test's
  // own output.
  void TearDown() override {
    for (exprNode e : nodes) exprNode_free(e);
    nodes.clear();
    for (uentry e : entries) uentry_free(e);
    entries.clear();
    captureOut([] {
      // True only if the test opened a body. The loop then leaves the inner scopes down to
      // paramsScope, and the function itself is left after it.
      if (context_inFunctionLike()) {
        while (usymtab_getLexLevel() > paramsScope) usymtab_exitScope(nullptr);
        context_exitFunction();
      }
      // Asked after the function has been left, so that the file entered in SetUp is closed once
      // the table is back at file level.
      if (usymtab_inFileScope()) usymtab_exitFile();
    });
    LocatedTest::TearDown();
  }

  /* A fresh name per test (globals live in the global table for the run). */
  std::string name(const char *base) { return std::string(base) + std::to_string(counter++); }

  // Adds a variable to the open body and returns its reference, marked as defined. A test that
  // needs dead or allocated storage changes the state afterwards. Calling this before global
  // breaks the order that enterBody asks for.
  sRef local(const std::string &n, ctype t = intPtr, alkind ak = AK_UNKNOWN) {
    enterBody();
    sRef s = usymtab_supEntrySref(uentry_makeVariableLoc(n.c_str(), t, g_currentloc, false));
    setKind(s, ak);
    sRef_setDefState(s, SS_DEFINED, nullptr);
    return s;
  }

  /* A variable of the global table (undefined, so that overwriting it
  ** asks nothing of the old value). */
  sRef global(const std::string &n, ctype t = intPtr, alkind ak = AK_UNKNOWN) {
    // The entry goes straight into the global table, whatever scope is current, and is fetched
    // again by the id the table gave it.
    usymId id = usymtab_addEntryBase(usymtab_getGlobalTab(),
                                     uentry_makeVariableLoc(n.c_str(), t, g_currentloc, false), true);
    sRef s = uentry_getSref(usymtab_getGlobalEntry(id));
    setKind(s, ak);
    sRef_setDefState(s, SS_UNDEFINED, nullptr);
    return s;
  }

  // Sets the current and the original kind together, so the storage looks as if it had been
  // declared with that kind and had not changed since.
  void setKind(sRef s, alkind ak) {
    sRef_setAliasKind(s, ak, g_currentloc);
    sRef_setOrigAliasKind(s, ak);
  }

  // Builds a node that the fixture frees, so callers must not free it. The text and the reference
  // are independent: messages that echo the expression use the text, which may differ from the
  // variable's name.
  exprNode node(const std::string &text, sRef s, ctype t = intPtr, exprNodeKind k = XPR_IDENTIFIER) {
    exprNode e = dnew(struct s_exprNode);
    e->typ = t;
    e->kind = k;
    e->sref = s;
    e->exitCode = XK_NEVERESCAPE;
    e->loc = fileloc_copy(g_currentloc);
    e->etext = cstring_copy(text.c_str());
    nodes.push_back(e);
    return e;
  }

  // The reference is built for parameter 0 whatever the argument's position. The position that
  // messages show comes from the numbers handed to checkPassTransfer. The entry is freed in
  // TearDown.
  uentry param(const std::string &n, ctype t, alkind ak) {
    uentry p = uentry_makeVariableParam(n.c_str(), t, sRef_makeParam(0, t));
    setKind(uentry_getSref(p), ak);
    entries.push_back(p);
    return p;
  }

  // Makes a function entry with a null parameter list. The alias kind describes the result, since
  // checkReturnTransfer compares the returned storage with the entry's reference.
  uentry function(const std::string &n, ctype result, alkind ak) {
    uentry f = uentry_makeFunction(n.c_str(), ctype_makeFunction(result, nullptr), typeIdSet_emptySet(), nullptr,
                                   nullptr, g_currentloc, false);
    // setKind needs a reference to write to, so one is made from the result type when the entry
    // has none.
    if (uentry_getSref(f) == nullptr) uentry_setSref(f, sRef_makeType(result));
    setKind(uentry_getSref(f), ak);
    entries.push_back(f);
    return f;
  }

  /* What f prints on the message stream and on standard error. */
  std::string report(const std::function<void()> &f) {
    std::string err;
    // The captures are nested so that f runs only once. The result always has the message stream
    // first and standard error second, whatever order they were printed in.
    std::string out = captureOut([&] { err = captureErr(f); });
    return out + err;
  }

  // Owned here and freed in TearDown.
  std::vector<exprNode> nodes;
  // Owned entries, from param and function only. Variables made by local and global are handed to
  // the symbol table and must not be added here.
  std::vector<uentry> entries;
  // Starts at 0 again for each test, because googletest builds a new fixture every time. Since
  // globals outlast a test, each test also needs name prefixes of its own.
  int counter = 0;
};

// Messages are matched by substring, so a location before the text or a hint after it does not
// matter.
bool contains(const std::string &s, const std::string &part) { return s.find(part) != std::string::npos; }

}  // namespace

/* ---- Texts ---- */

TEST_F(TransferTest, TransferWordsByKind) {
  EXPECT_STREQ(transferKind_unparse(TT_FIELDASSIGN), "Assigned");
  EXPECT_STREQ(transferKind_unparse(TT_GLOBINIT), "Initialized");
  // The transfer kind chooses the opening words, and a pass also adds "param" at the end:
  // AK_IMPTEMP gives "implicitly temp" in between.
  EXPECT_EQ(take(transferAliasWords(TT_FCNPASS, AK_IMPTEMP)), "passed as implicitly temp param");
  EXPECT_EQ(take(transferAliasWords(TT_GLOBINIT, AK_ONLY)), "used as initial value for only");
  EXPECT_EQ(take(transferExposureWords(TT_FCNRETURN, XO_UNKNOWN)), "returned without qualification");
  EXPECT_EQ(take(transferExposureWords(TT_DOASSIGN, XO_OBSERVER)), "assigned to observer");
  // Initialization is worded differently here: "initialized to", where the alias words for the
  // same transfer say "used as initial value for".
  EXPECT_EQ(take(transferNullWords(TT_GLOBINIT)), "initialized to non-null");
  EXPECT_STREQ(destroyedReasonText(3), "released structure parameter");
}

/* ---- Assignments, passes and returns by alias kind ---- */

TEST_F(TransferTest, AssignmentsByAliasKind) {
  // In the messages @S stands for the source's name and @D for the destination's. The two flags
  // give the state expected of the source after the assignment, whether or not something was
  // reported.
  struct Row {
    alkind src, dst;
    const char *message;     /* "" for none */
    bool srcKept, srcDead;
  } rows[] = {
      {AK_ONLY, AK_ONLY, "", true, false},
      {AK_ONLY, AK_UNKNOWN, "Only storage @S assigned to unqualified: @D = @S", false, false},
      {AK_TEMP, AK_ONLY, "Temp storage @S assigned to only: @D = @S", true, false},
      {AK_DEPENDENT, AK_ONLY, "Dependent storage @S assigned to only: @D = @S", true, false},
      {AK_SHARED, AK_ONLY, "Shared storage @S assigned to only: @D = @S", false, false},
      {AK_KEEP, AK_TEMP, "Keep storage assigned to temp: @D = @S", false, false},
      {AK_OWNED, AK_ONLY, "", true, false},
      {AK_FRESH, AK_ONLY, "", true, true},
  };
  std::vector<std::string> dns;
  std::vector<sRef> dsts;
  // All destinations are made in a loop of their own, because the first source below opens the
  // function body.
  for (const Row &r : rows) {
    dns.push_back(name("as_g"));
    dsts.push_back(global(dns.back(), intPtr, r.dst));
    ASSERT_TRUE(sRef_isRealGlobal(dsts.back()));
  }
  size_t k = 0;
  for (const Row &r : rows) {
    std::string sn = name("as_src"), dn = dns[k];
    sRef dst = dsts[k++];
    sRef src = local(sn, intPtr, r.src);
    ASSERT_TRUE(sRef_isLocalVar(src));
    // Names are numbered in order of creation: the globals take 0 to 7 and the sources 8 to 15.
    // The third row therefore expects "Temp storage as_src10 assigned to only: as_g2 = as_src10".
    std::string out = report([&] { checkAssignTransfer(node(dn, dst), node(sn, src)); });
    std::string want = r.message;
    // Repeats until no placeholder is left, as a message may name the source twice. It ends
    // because the names put in contain no @.
    for (size_t i; (i = want.find("@S")) != std::string::npos;) want.replace(i, 2, sn);
    for (size_t i; (i = want.find("@D")) != std::string::npos;) want.replace(i, 2, dn);
    std::string what = std::string(alkind_unparse(r.src)) + " -> " + alkind_unparse(r.dst);
    if (want.empty()) {
      // A row without a message demands complete silence, not just the absence of one particular
      // text.
      EXPECT_EQ(out, "") << what;
    } else {
      EXPECT_TRUE(contains(out, want)) << what << ": " << out;
    }
    EXPECT_EQ(sRef_isKept(src), r.srcKept) << what;
    EXPECT_EQ(sRef_isDead(src), r.srcDead) << what;
  }
}

// The outcome for the source differs from assignment: only storage given to an only destination is
// kept after an assignment but dead after a pass. A keep parameter leaves it kept, and a temp
// parameter leaves it neither kept nor dead.
TEST_F(TransferTest, PassesByAliasKind) {
  struct Row {
    alkind src, dst;
    const char *message;
    bool srcKept, srcDead;
  } rows[] = {
      {AK_ONLY, AK_ONLY, "", false, true},
      {AK_ONLY, AK_KEEP, "", true, false},
      {AK_ONLY, AK_TEMP, "", false, false},
      {AK_TEMP, AK_ONLY, "Temp storage @S passed as only param: f (@S)", false, true},
      {AK_SHARED, AK_ONLY, "Shared storage @S passed as only param: f (@S)", false, false},
      {AK_KEEP, AK_SHARED, "Keep storage passed as shared param: f (@S)", false, false},
  };
  for (const Row &r : rows) {
    std::string sn = name("ps_src");
    sRef src = local(sn, intPtr, r.src);
    uentry p = param(name("ps_p"), intPtr, r.dst);
    // The last two numbers are the argument's position and the number of arguments; 1 and 1 print
    // as "f (x)" with no dots.
    std::string out = report([&] { checkPassTransfer(node(sn, src), p, true, node("f", nullptr), 1, 1); });
    std::string want = r.message;
    for (size_t i; (i = want.find("@S")) != std::string::npos;) want.replace(i, 2, sn);
    std::string what = std::string(alkind_unparse(r.src)) + " -> " + alkind_unparse(r.dst);
    if (want.empty()) {
      EXPECT_EQ(out, "") << what;
    } else {
      EXPECT_TRUE(contains(out, want)) << what << ": " << out;
    }
    EXPECT_EQ(sRef_isKept(src), r.srcKept) << what;
    EXPECT_EQ(sRef_isDead(src), r.srcDead) << what;
  }
}

// The last two rows differ only in the memimp flag. With it on, fresh storage returned as
// unqualified is reported and ends dead; with it off, nothing is printed and the source stays
// alive.
TEST_F(TransferTest, ReturnsByAliasKind) {
  struct Row {
    alkind src, dst;
    bool memimp;
    const char *message;
    bool srcDead;
  } rows[] = {
      {AK_ONLY, AK_ONLY, false, "", true},
      {AK_TEMP, AK_ONLY, false, "Temp storage @S returned as only: @S", true},
      {AK_FRESH, AK_UNKNOWN, true, "Fresh storage returned as unqualified (should be only): @S", true},
      {AK_FRESH, AK_UNKNOWN, false, "", false},
  };
  for (const Row &r : rows) {
    FlagSetting memimp(FLG_MEMIMP, r.memimp);
    std::string sn = name("rt_src");
    sRef src = local(sn, intPtr, r.src);
    uentry f = function(name("rt_f"), intPtr, r.dst);
    // Taken after the flag is set and before the check, so the comparison at the end of the loop
    // covers this one return.
    int suppressedBefore = flagcode_numReported(FLG_NEWREFTRANS);
    std::string out = report([&] { checkReturnTransfer(node(sn, src), f); });
    std::string want = r.message;
    for (size_t i; (i = want.find("@S")) != std::string::npos;) want.replace(i, 2, sn);
    std::string what = std::string(alkind_unparse(r.src)) + " -> " + alkind_unparse(r.dst);
    if (want.empty()) {
      EXPECT_EQ(out, "") << what;
    } else {
      EXPECT_TRUE(contains(out, want)) << what << ": " << out;
    }
    EXPECT_EQ(sRef_isDead(src), r.srcDead) << what;
    EXPECT_EQ(flagcode_numReported(FLG_NEWREFTRANS), suppressedBefore) << "only ever counted as suppressed";
  }
}

TEST_F(TransferTest, AnAliasOfTheSourceIsCheckedUnderANote) {
  std::string gn = name("al_g"), ln = name("al_l");
  sRef g = global(gn, intPtr, AK_TEMP);
  // global leaves its variable undefined, which suits a target of assignment. This one is reached
  // as a source through the alias, so it has to be defined.
  sRef_setDefState(g, SS_DEFINED, nullptr);
  sRef l = local(ln, intPtr, AK_ONLY);
  // Passing l now checks g as well. The only local matches the only parameter, so the expected
  // message can come only from the temp global behind it.
  usymtab_addMustAlias(l, g);
  uentry p = param(name("al_p"), intPtr, AK_ONLY);
  std::string out = report([&] { checkPassTransfer(node(ln, l), p, true, node("f", nullptr), 1, 1); });
  // With the names filled in: "Temp storage al_g0 passed as only param (al_l1 aliases al_g0): f
  // (al_l1)".
  EXPECT_TRUE(contains(out, "Temp storage " + gn + " passed as only param (" + ln + " aliases " + gn + "): f (" + ln +
                            ")"))
      << out;
  EXPECT_TRUE(sRef_isDead(g)) << "the alias went to the only parameter too";
}

/* ---- The cases the expression checker will meet first ---- */

TEST_F(TransferTest, ArgumentMessagesNameTheCall) {
  FlagSetting nullpass(FLG_NULLPASS, true);
  std::string pn = name("ar_p");
  sRef p = local(pn, intPtr, AK_UNKNOWN);
  sRef_setNullState(p, NS_POSSIBLYNULL, g_currentloc);
  uentry nn = param(name("ar_nn"), intPtr, AK_UNKNOWN);
  uentry_setNullState(nn, NS_NOTNULL);
  // The parameter's null state is set on the entry and on its reference, so the two agree.
  sRef_setNullState(uentry_getSref(nn), NS_NOTNULL, nullptr);
  std::string out = report([&] { checkPassTransfer(node(pn, p), nn, true, node("f", nullptr), 1, 1); });
  EXPECT_TRUE(contains(out, "Possibly null storage " + pn + " passed as non-null param: f (" + pn + ")")) << out;

  /* The second of three arguments. */
  sRef q = local(name("ar_q"), intPtr, AK_UNKNOWN);
  sRef_setNullState(q, NS_POSSIBLYNULL, g_currentloc);
  // Argument 2 of 3 has neighbours on both sides, hence dots before and after it. The name in the
  // call is the node's text "q", not the generated name of the variable.
  out = report([&] { checkPassTransfer(node("q", q), nn, true, node("g", nullptr), 2, 3); });
  EXPECT_TRUE(contains(out, "passed as non-null param: g (..., q, ...)")) << out;

  /* The address of a local passed to an only parameter. */
  std::string xn = name("ar_x");
  // An int, not a pointer: its address then has the pointer type that the parameter expects.
  sRef x = local(xn, ctype_int, AK_UNKNOWN);
  uentry keep = param(name("ar_k"), intPtr, AK_ONLY);
  sRef adr = sRef_makeAddress(x);
  out = report([&] {
    checkPassTransfer(node("&" + xn, adr, intPtr, XPR_PREFIX), keep, true, node("keepit", nullptr), 1, 1);
  });
  EXPECT_TRUE(contains(out, "Immediate address &" + xn + " passed as only param: keepit (&" + xn + ")")) << out;

  /* New fresh storage handed to a parameter that does not take it. */
  sRef fresh = sRef_makeNew(intPtr, sRef_makeType(intPtr), "mk");
  // Fresh storage belongs to no variable, so once a temp parameter declines to take it over,
  // nobody is left to release it. That is what the message below reports.
  setKind(fresh, AK_FRESH);
  uentry tmp = param(name("ar_t"), intPtr, AK_IMPTEMP);
  out = report([&] { checkPassTransfer(node("mk()", fresh, intPtr, XPR_CALL), tmp, true, node("use", nullptr), 1, 1); });
  EXPECT_TRUE(contains(out, "New fresh storage passed as implicitly temp (not released): mk()")) << out;
}

TEST_F(TransferTest, DeadStoragePassedToADeallocatorIsReported) {
  std::string pn = name("dl_p");
  sRef p = local(pn, intPtr, AK_ONLY);
  sRef_setDefState(p, SS_DEAD, g_currentloc);
  uentry out = param(name("dl_o"), ctype_voidPointer, AK_ONLY);
  // An only parameter of void pointer type whose storage is merely allocated counts as out and
  // only at once, the shape of a deallocator's parameter. The two assertions confirm this before
  // the check relies on it.
  uentry_setDefState(out, SS_ALLOCATED);
  ASSERT_TRUE(uentry_isOut(out));
  ASSERT_TRUE(uentry_isOnly(out));
  std::string text = report([&] { checkPassTransfer(node(pn, p), out, true, node("release", nullptr), 1, 1); });
  EXPECT_TRUE(contains(text, "Dead storage " + pn + " passed as out parameter: " + pn)) << text;
  EXPECT_TRUE(sRef_isDead(p)) << "the argument is released again by the call";
}

TEST_F(TransferTest, AStructureAssignmentWithAwkwardFieldsIsNoInternalError) {
  uentry e = uentry_makeVariableLoc("e", intPtr, g_currentloc, false);
  uentry n = uentry_makeVariableLoc("n", intPtr, g_currentloc, false);
  uentry o = uentry_makeVariableLoc("o", intPtr, g_currentloc, false);
  ctype st = ctype_createStruct(cstring_copy("tr_three"), uentryList_add(uentryList_add(uentryList_single(e), n), o));
  sRef g = global(name("sa_g"), st);
  std::string an = name("sa_a"), bn = name("sa_b");
  sRef a = local(an, st);
  sRef b = local(bn, st);
  // Each field of the source gets a different property: e is exposed, n may be null and o is only.
  // The walk over the fields thus meets exposure, null state and alias kind in one assignment.
  sRef_setExKind(sRef_makeField(b, "e"), XO_EXPOSED, g_currentloc);
  sRef_setNullState(sRef_makeField(b, "n"), NS_POSSIBLYNULL, g_currentloc);
  setKind(sRef_makeField(b, "o"), AK_ONLY);
  // The local target comes first, then the global. Both assignments read the same b, so the second
  // starts from the states the first left. Ordinary warnings are allowed; only texts of an
  // internal error fail the test.
  for (sRef dst : {a, g}) {
    std::string out = report([&] { checkAssignTransfer(node("d", dst, st), node(bn, b, st)); });
    EXPECT_FALSE(contains(out, "llassert")) << out;
    EXPECT_FALSE(contains(out, "Transfer type")) << out;
  }
}

/* ---- Walks ---- */

TEST_F(TransferTest, StackStorageReturnedIsReportedForPointersOnly) {
  std::string sn = name("sk_s");
  sRef s = local(sn, intPtr, AK_STACK);
  uentry f = function(name("sk_f"), intPtr, AK_UNKNOWN);
  // The returned value is a pointer, so the caller would hold an address into a frame that is
  // gone.
  std::string out = report([&] { checkReturnTransfer(node(sn, s), f); });
  EXPECT_TRUE(contains(out, "Stack-allocated storage " + sn + " reachable from return value: " + sn)) << out;

  uentry fld = uentry_makeVariableLoc("v", ctype_int, g_currentloc, false);
  ctype st = ctype_createStruct(cstring_copy("tr_stack"), uentryList_single(fld));
  // The same stack kind on a structure with one int field. Returning it copies the value, so no
  // stack address gets out and nothing is reported.
  sRef t = local(name("sk_t"), st, AK_STACK);
  uentry g = function(name("sk_g"), st, AK_UNKNOWN);
  out = report([&] { checkReturnTransfer(node("t", t, st), g); });
  EXPECT_FALSE(contains(out, "Stack-allocated")) << out;
}

TEST_F(TransferTest, UndefinedFieldsOfAGlobalAreCountedOnce) {
  uentry x = uentry_makeVariableLoc("x", ctype_int, g_currentloc, false);
  uentry y = uentry_makeVariableLoc("y", ctype_int, g_currentloc, false);
  ctype st = ctype_createStruct(cstring_copy("tr_pt"), uentryList_add(uentryList_single(x), y));
  std::string gn = name("gl_g");
  sRef g = global(gn, st);
  // Allocated means that the storage exists but its contents are not defined, so both x and y
  // count as missing.
  sRef_setDefState(g, SS_ALLOCATED, g_currentloc);
  sRef decl = sRef_copy(g);
  // The copy plays the declaration: it promises defined storage, and the check measures g against
  // it.
  sRef_setDefState(decl, SS_DEFINED, nullptr);
  // Starts as true, so the false expected below must come from the check.
  bool ok = true;
  std::string out = report([&] { ok = checkDefinitionTransfer(nullptr, g, nullptr, decl, true, false, g_currentloc,
                                                               TT_GLOBRETURN, 0, true); });
  // Both fields share one message, with the count first and then the names in declaration order.
  EXPECT_TRUE(contains(out, "Global storage " + gn + " contains 2 undefined fields when call returns: x, y")) << out;
  EXPECT_FALSE(ok);
  EXPECT_EQ(sRef_getDefState(g), SS_DEFINED) << "reported once, then taken as defined";
}

TEST_F(TransferTest, AUnionWithoutDefinedFieldReachableFromAParameter) {
  uentry i = uentry_makeVariableLoc("i", ctype_int, g_currentloc, false);
  ctype ut = ctype_createUnion(cstring_copy("tr_u"), uentryList_single(i));
  // The allocated union must be reported and the defined one must not. A single comparison after
  // the check covers both outcomes.
  for (sstate st : {SS_ALLOCATED, SS_DEFINED}) {
    std::string un = name("un_u");
    sRef u = local(un, ut);
    sRef_setDefState(u, st, g_currentloc);
    sRef decl = sRef_copy(u);
    sRef_setDefState(decl, SS_DEFINED, nullptr);
    std::string out = report([&] {
      (void) checkDefinitionTransfer(nullptr, u, nullptr, decl, true, false, g_currentloc, TT_PARAMRETURN, 0, true);
    });
    EXPECT_EQ(contains(out, "Union " + un + " reachable from parameter has no defined field"), st == SS_ALLOCATED)
        << out;
  }
}

TEST_F(TransferTest, DestructionWalkFindsAnUnreleasedOnlyField) {
  uentry p = uentry_makeVariableLoc("p", intPtr, g_currentloc, false);
  ctype st = ctype_createStruct(cstring_copy("tr_holder"), uentryList_single(p));
  // The leak is expected only with mustfree on. The other flag stays on in both turns, so mustfree
  // alone decides the result.
  for (bool mustfree : {true, false}) {
    FlagSetting mf(FLG_MUSTFREE, mustfree);
    FlagSetting cd(FLG_COMPDESTROY, true);
    std::string hn = name("ds_h");
    sRef h = local(hn, st);
    // The reference is made from h, so the walk over h reaches it and the message names it through
    // its parent, as in "ds_h0.p".
    sRef f = sRef_makeField(h, "p");
    setKind(f, AK_ONLY);
    sRef_setDefState(f, SS_DEFINED, g_currentloc);
    std::string out = report([&] { checkReleasedLocal(h, g_currentloc); });
    EXPECT_EQ(contains(out, "Only storage " + hn + ".p (type int *) derived from variable declared in this scope is "
                            "not released (memory leak)"),
              mustfree)
        << out;
  }
}

TEST_F(TransferTest, TooDeepWalksEndQuietly) {
  ctype t = ctype_int;
  // Wraps int in fourteen pointer levels, giving the walk a chain deep enough to hit its limit.
  for (int i = 0; i < 14; i++) t = ctype_makePointer(t);
  sRef s = local(name("dp_s"), t);
  sRef d = sRef_copy(s);
  // Starts as false, so the test also fails if the check never sets it. Reaching the limit must
  // count as success and print nothing about it.
  bool ok = false;
  std::string out = report([&] {
    ok = checkDefinitionTransfer(nullptr, s, nullptr, d, true, false, g_currentloc, TT_GLOBRETURN, 0, true);
  });
  EXPECT_TRUE(ok);
  EXPECT_FALSE(contains(out, "limit exceeded")) << out;
}

TEST_F(TransferTest, StringLiteralsAreReadOnlyStorage) {
  const ctype charPtr = 19 + ctype_char;
  FlagSetting readonly(FLG_READONLYTRANS, true);
  std::string gn = name("sl_g");
  sRef g = global(gn, charPtr, AK_UNKNOWN);
  // Builds a new node and reference on every call, so a state left by one check cannot influence
  // the next.
  auto literal = [&] {
    sRef lit = sRef_makeType(charPtr);
    // Observer exposure is what marks the storage as read-only to the checks; the node's kind says
    // that it is a string literal.
    sRef_setExKind(lit, XO_OBSERVER, g_currentloc);
    return node("\"abc\"", lit, charPtr, XPR_STRING_LITERAL);
  };
  std::string out = report([&] { checkInitTransfer(node(gn, g, charPtr), literal()); });
  EXPECT_TRUE(contains(out, "Read-only string literal storage used as initial value for unqualified storage: " + gn +
                            " = \"abc\""))
      << out;

  uentry plain = param(name("sl_p"), charPtr, AK_UNKNOWN);
  uentry temp = param(name("sl_t"), charPtr, AK_TEMP);
  // No local is made in this test, so the body that argument passes run in has to be opened by
  // hand. The initialization above was checked at file level.
  enterBody();
  out = report([&] { checkPassTransfer(literal(), plain, true, node("put", nullptr), 1, 1); });
  EXPECT_TRUE(contains(out, "Observer storage passed as unqualified param: put (\"abc\")")) << out;
  out = report([&] { checkPassTransfer(literal(), temp, true, node("put", nullptr), 1, 1); });
  // A temp parameter neither keeps nor releases its argument, so observer storage may be passed to
  // it without a message.
  EXPECT_FALSE(contains(out, "Observer storage")) << out;
}

TEST_F(TransferTest, ReleasedStorageReachableFromAParameterAtReturn) {
  std::string pn = name("rp_p");
  sRef p = local(pn, intPtr, AK_TEMP);
  sRef target = sRef_makePointer(p);
  // Only the storage p points to is dead, while p itself stays defined. The message accordingly
  // names the target, with a star before the variable.
  sRef_setDefState(target, SS_DEAD, g_currentloc);
  sRef decl = sRef_copy(p);
  std::string out = report([&] {
    (void) checkDefinitionTransfer(nullptr, p, nullptr, decl, true, false, g_currentloc, TT_PARAMRETURN, 0, true);
  });
  EXPECT_TRUE(contains(out, "Released storage *" + pn + " reachable from parameter at return point")) << out;
}

/* Field by field, the storage below a field is walked as for a plain
** assignment: no alias-kind or null message of the walk, no internal error. */
TEST_F(TransferTest, FieldByFieldAssignmentWalksBelowTheFields) {
  const ctype intPtrPtr = ctype_makePointer(intPtr);
  uentry pp = uentry_makeVariableLoc("pp", intPtrPtr, g_currentloc, false);
  ctype st = ctype_createStruct(cstring_copy("tr_deep"), uentryList_single(pp));
  std::string gn = name("fb_g"), bn = name("fb_b");
  sRef g = global(gn, st);
  sRef_setDefState(g, SS_DEFINED, nullptr);
  sRef b = local(bn, st);
  // This is the storage one pointer step below the field, not the field itself. The kinds and null
  // states set here and on gt conflict on purpose: only and possibly null against temp and
  // non-null.
  sRef bt = sRef_makePointer(sRef_makeField(b, "pp"));
  setKind(bt, AK_ONLY);
  sRef_setNullState(bt, NS_POSSIBLYNULL, g_currentloc);
  sRef gt = sRef_makePointer(sRef_makeField(g, "pp"));
  setKind(gt, AK_TEMP);
  sRef_setNullState(gt, NS_NOTNULL, g_currentloc);
  std::string out = report([&] { checkAssignTransfer(node(gn, g, st), node(bn, b, st)); });
  EXPECT_FALSE(contains(out, "llassert")) << out;
  EXPECT_FALSE(contains(out, "Transfer type")) << out;
  // These two phrases belong to messages about storage found below the top level, so their absence
  // shows that the conflicts set up above stayed unreported.
  EXPECT_FALSE(contains(out, "reachable from")) << out;
  EXPECT_FALSE(contains(out, "derivable from")) << out;
}
