/*
** Expression nodes: texts, copies, storage, lists and their growth, the
** module's shared nodes and entries, freeing, and the statement
** sequences with their unreachable-code and fall-through reports and
** exit kinds.
*/
#include "test_support.h"

#include "exprNode.h"
#include "exprChecks.h"
#include "lltok.h"
#include "multiVal.h"
#include "sRef.h"
#include "sRefSet.h"
#include "uentry.h"
#include "usymtab.h"
#include "varKinds.h"

using namespace garvek_test;

namespace {

// Fixture for trees built in a source named expr_test.c. That name also starts the text which
// at(line, text) puts together, so the two must change as one or the searches in the captured
// reports find nothing.
class exprNodeTest : public ExprTreeTest {
 protected:
  exprNodeTest() : ExprTreeTest("expr_test.c") {}

  exprNode emptyStmt() {
    return withTok(T_SEMI, 1, [](lltok t) { return exprNode_token(t); });
  }
  /* The statements in order, as the grammar sequences them (kept). */
  exprNode seq(std::initializer_list<exprNode> stmts) { return keep(sequence(stmts)); }
  // Start of a report as it is printed, with the column fixed at 1: at(5, "Unreachable code: x =
  // 1") gives "expr_test.c:5:1: Unreachable code: x = 1". Declaring it hides the base class's at,
  // which makes a location from a line; the using line below brings that one back.
  std::string at(int line, const char *text) {
    return std::string("expr_test.c:") + std::to_string(line) + ":1: " + text;
  }
  using ExprTreeTest::at;
};

/* ---- texts ---- */

TEST_F(exprNodeTest, TextsOfTheErrorNodeEmptyNodeAndOperators) {
  EXPECT_STREQ(exprNode_unparse(NULL), "<error>");
  exprNode empty = keep(exprNode_newOfType(ctype_int));
  // A node that exists but holds no expression has no text at all, a null pointer, so callers must
  // tell it from the NULL node, which prints as <error>.
  EXPECT_EQ(exprNode_unparse(empty), nullptr);
  exprNode sum = keep(withTok(T_PLUS, 4, [&](lltok t) { return exprNode_binaryOp(var("a", 4), num(2, 4), t); }));
  EXPECT_STREQ(exprNode_unparse(sum), "a + 2");
  exprNode paren = keep(withTok(T_LPAREN, 4, [&](lltok t) { return exprNode_addParens(t, var("b", 4)); }));
  EXPECT_STREQ(exprNode_unparse(paren), "(b)");
  EXPECT_EQ(fileloc_column(exprNode_loc(paren)), 7) << "at the opening parenthesis";
  exprNode call = keep(exprNode_functionCall(var("f", 5, ctype_unknown), exprNodeList_new()));
  ASSERT_NE(call, nullptr);
  EXPECT_STREQ(exprNode_unparse(call), "f()") << "no arguments: an empty pair of parentheses";
}

// A block prints its first statement only: "y = 2" never shows. "a_rather_long_name = 1" is cut
// after 16 characters and gets three dots, while "x = 1" is short enough to stay whole.
TEST_F(exprNodeTest, CompoundTextsAreClippedToTheirFirstPart) {
  struct Case {
    const char *name;
    const char *text;
  } cases[] = {
      {"x", "{ x = 1 }"},
      {"a_rather_long_name", "{ a_rather_long_na... }"},
  };
  for (const Case &c : cases) {
    exprNode body = seq({assignStmt(c.name, 1, 3), assignStmt("y", 2, 4)});
    // seq has just put the body on the list of kept trees, but the block built next owns it.
    // Without this pop the body would be freed twice, by itself and with its block.
    trees.pop_back();
    exprNode block = keep(withTok(T_LBRACE, 3, [&](lltok t) { return exprNode_block(t, body); }));
    EXPECT_STREQ(exprNode_unparse(block), c.text);
  }
  // With an undefined first statement there is no text to clip, and the block shows bare dots; it
  // does not move on to "z = 1".
  exprNode undefFirst = keep(withTok(T_LBRACE, 3, [&](lltok t) {
    return exprNode_block(t, exprNode_sequence(NULL, assignStmt("z", 1, 5)));
  }));
  EXPECT_STREQ(exprNode_unparse(undefFirst), "{ ... }");
}

// The text is stored on the node at the first request. Changing the text of the inner expression
// afterwards must not reach the statement, and the same pointer must come back, since callers hold
// on to it without copying.
TEST_F(exprNodeTest, TextIsBuiltOnceAndKept) {
  exprNode s = keep(assignStmt("k", 1, 3));
  cstring first = exprNode_unparse(s);
  EXPECT_STREQ(first, "k = 1");
  exprNode inner = exprData_getSingle(s->edata);
  // The node owns its text, so the old one is released before a heap copy takes its place; the
  // copy then goes when the tree is freed.
  cstring_free(inner->etext);
  inner->etext = cstring_copy("changed");
  EXPECT_EQ(exprNode_unparse(s), first);
  EXPECT_STREQ(exprNode_unparse(s), "k = 1");
}

/* ---- copies and storage ---- */

TEST_F(exprNodeTest, PartialCopyOfTheErrorNodeIsUnknownAtTheCurrentLocation) {
  exprNode c = keep(exprNode_partialCopy(NULL));
  EXPECT_EQ(c->typ, ctype_unknown);
  EXPECT_EQ(c->kind, XPR_EMPTY);
  // Pointers are compared here and contents on the next line: the node needs a location of its
  // own, or freeing it would release the global current one.
  EXPECT_NE(c->loc, g_currentloc) << "a copy";
  EXPECT_TRUE(fileloc_equal(c->loc, g_currentloc));
  EXPECT_EQ(c->exitCode, XK_NEVERESCAPE);
}

// A node made from a type alone starts without a storage reference. The first request creates one
// with the alias kind AK_ERROR and stores it on the node, so the second request returns the same
// pointer. The NULL node gets none.
TEST_F(exprNodeTest, StorageReferenceIsMadeOnceWhenMissing) {
  exprNode e = keep(exprNode_newOfType(ctype_int));
  sRef s = exprNode_storageRef(e);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(exprNode_storageRef(e), s);
  EXPECT_EQ(sRef_getAliasKind(s), AK_ERROR);
  EXPECT_EQ(exprNode_storageRef(NULL), nullptr);
}

// The zero is wrapped twice, as ((0)), so the value is found only if the lookup goes down through
// every layer and not just one.
TEST_F(exprNodeTest, ConstantValuesLookThroughParentheses) {
  exprNode zero = keep(withTok(279, 3, [&](lltok t) {
    return exprNode_addParens(t, withTok(279, 3, [&](lltok u) { return exprNode_addParens(u, num(0, 3)); }));
  }));
  EXPECT_TRUE(exprNode_isZeroConstant(zero));
  EXPECT_EQ(exprNode_intValueOrZero(zero), 0);
  exprNode seven = keep(num(7, 3));
  EXPECT_TRUE(exprNode_hasIntValue(seven));
  EXPECT_EQ(exprNode_intValueOrZero(seven), 7);
  EXPECT_TRUE(exprNode_isNonNegativeConstant(seven));
  EXPECT_FALSE(exprNode_isZeroConstant(seven));
}

/* ---- lists ---- */

TEST_F(exprNodeTest, ListsGrowByTheirLengthOrFour) {
  /* Appending: 4 slots, then doubling once the list holds more than 4. */
  exprNodeList l = exprNodeList_new();
  // Holds the number of each append that changed the capacity, where capacity is the used slots
  // plus the free ones.
  std::vector<int> grownAt;
  int slots = l->nelements + l->nspace;
  EXPECT_EQ(slots, 4);
  for (int i = 1; i <= 40; i++) {
    exprNodeList_append(l, NULL);
    if (l->nelements + l->nspace != slots) grownAt.push_back(i);
    slots = l->nelements + l->nspace;
  }
  // Four slots take appends 1 to 4. The 5th finds none free and adds 4, making 8; the 9th adds 8,
  // the 17th adds 16 and the 33rd adds 32, which gives the 64 checked below.
  EXPECT_EQ(grownAt, (std::vector<int>{5, 9, 17, 33}));
  EXPECT_EQ(slots, 64);
  exprNodeList_free(l);
  /* One growth step adds max(elements, 4) slots. */
  struct Case {
    // The step goes by the elements held and not by the slots: a list of 10 already has 16 slots,
    // and growing it adds 10, for 26 in all.
    int elements, added;
  } cases[] = {{0, 4}, {3, 4}, {4, 4}, {10, 10}};
  for (const Case &c : cases) {
    exprNodeList g = exprNodeList_new();
    for (int i = 0; i < c.elements; i++) exprNodeList_append(g, NULL);
    int before = g->nelements + g->nspace;
    exprNodeList_grow(g);
    EXPECT_EQ(g->nelements + g->nspace - before, c.added) << c.elements;
    exprNodeList_free(g);
  }
  exprNodeList one = exprNodeList_singleton(NULL);
  EXPECT_EQ(one->nelements, 1);
  EXPECT_EQ(one->nspace, 3);
  exprNodeList_free(one);

  /* The flat statement list grows the same way: linear to build. */
  exprNodeSList s = exprNodeSList_singleton(NULL);
  EXPECT_EQ(s->nspace, 3);
  grownAt.clear();
  slots = 4;
  // Counting starts at 2 because the singleton already holds one element, so i is again the length
  // after the append and the growth points match those of the other list.
  for (int i = 2; i <= 40; i++) {
    // The append returns the list to use from then on, so its result must be stored back.
    s = exprNodeSList_append(s, NULL);
    if (s->nelements + s->nspace != slots) grownAt.push_back(i);
    slots = s->nelements + s->nspace;
  }
  EXPECT_EQ(grownAt, (std::vector<int>{5, 9, 17, 33}));
  exprNodeSList_free(s);
}

TEST_F(exprNodeTest, ListAccessOutOfRange) {
  exprNodeList l = exprNodeList_push(exprNodeList_singleton(num(1, 3)), num(2, 3));
  EXPECT_STREQ(exprNode_unparse(exprNodeList_nth(l, 1)), "2");
  // The list holds two nodes at positions 0 and 1, so -1 and 2 are the nearest misses on either
  // side.
  for (int n : {-1, 2}) {
    // A pointer that is not null to begin with, so that the null seen below must have come from
    // the call.
    exprNode got = reinterpret_cast<exprNode>(1);
    std::string err = captureErr([&] { got = exprNodeList_nth(l, n); });
    EXPECT_EQ(got, nullptr);
    EXPECT_NE(err.find("exprNodeList_nth: out of range: 1, 2 arg " + std::to_string(n)), std::string::npos) << err;
  }
  std::string err = captureErr([&] { exprNodeList_getN(l, 5); });
  EXPECT_NE(err.find("llassert failed: n >= 0 && n < s->nelements"), std::string::npos) << err;
  // From the first of two elements, two steps put the position just past the end. Advancing that
  // far draws no complaint in itself; it is reading the current element there that is reported.
  exprNodeList_reset(l);
  exprNodeList_advance(l);
  exprNodeList_advance(l);
  err = captureErr([&] { exprNodeList_current(l); });
  EXPECT_NE(err.find("s->current >= 0 && s->current < s->nelements"), std::string::npos) << err;
  exprNodeList none = exprNodeList_new();
  EXPECT_EQ(exprNodeList_unparse(none), nullptr);
  exprNodeList_free(none);
  exprNodeList_free(l);
}

/* ---- freeing, shared nodes and the module ---- */

TEST_F(exprNodeTest, RecheckMarkKeepsNodesAndNoTreeFreesTheMustExitNode) {
  // While the recheck mark is set, freeing a node does nothing, because a rechecked tree may share
  // nodes with another. The first free is therefore ignored and the second, with the mark cleared,
  // really releases the node. A mark left on would turn every later free into a leak.
  exprNode n = num(3, 3);
  exprNode_setRecheck(true);
  exprNode_free(n);
  exprNode_setRecheck(false);
  EXPECT_STREQ(exprNode_unparse(n), "3") << "still intact";
  exprNode_free(n);

  exprNode must = exprNode_mustExitNode();
  EXPECT_EQ(exprNode_mustExitNode(), must);
  EXPECT_EQ(must->exitCode, XK_MUSTEXIT);
  // The wrapping statement goes, but the free must stop at the shared node inside it. The next
  // line frees that node directly, which must be ignored as well, since other trees may still
  // point to it.
  exprNode_free(exprNode_statement(must));
  exprNode_free(must);
  EXPECT_EQ(exprNode_mustExitNode(), must);
  EXPECT_EQ(must->exitCode, XK_MUSTEXIT) << "the shared node survives";
}

// Start and end must be repeatable in any of the orders used here: start twice, then end twice. A
// pointer not cleared on release would be freed a second time.
TEST_F(exprNodeTest, ModuleStartAndEndReleaseTheirNodesOnce) {
  exprNode_initModule();
  EXPECT_TRUE(usymtab_existsGlob("stdin"));
  EXPECT_TRUE(usymtab_existsGlob("stdout"));
  EXPECT_NE(exprNode_unknownParam(), nullptr);
  EXPECT_NE(exprNode_nullCstringParam(), nullptr);
  (void)exprNode_mustExitNode();
  exprNode_initModule(); /* a second start releases what the first made */
  exprNode_destroyModule();
  exprNode_destroyModule(); /* nothing left to release */
  EXPECT_EQ(exprNode_unknownParam(), nullptr);
  // Unlike the unknown parameter, which stays null after the end until the module starts again,
  // this node is created whenever it is asked for and missing.
  EXPECT_EQ(exprNode_mustExitNode()->exitCode, XK_MUSTEXIT) << "made again on request";
}

TEST_F(exprNodeTest, NodesKeepCopiesOfTheLocationsOfTheirTokens) {
  /* Every token was released right after its constructor ran (withTok):
  ** the nodes print and free without touching a released location. */
  exprNode e = seq({assignStmt("p", 1, 3), returnStmt(4)});
  EXPECT_STREQ(exprNode_unparse(e), "p = 1; return");
  // A sequence is a pair of what came before and the last statement, so the second part is the
  // return.
  exprNode ret = exprData_getPairB(e->edata);
  EXPECT_EQ(fileloc_lineno(exprNode_loc(ret)), 4);
  // The token stored inside the node has its own location besides the node's, and both must
  // outlive the token they were made from.
  EXPECT_EQ(fileloc_lineno(exprData_getTok(ret->edata).loc), 4);
}

// Each sequence holds the whole body so far as its first part, so the chain is 50000 nodes deep on
// that side. Printing, flattening or freeing it with one call per level could exhaust the stack;
// these walks have to loop along the first parts.
TEST_F(exprNodeTest, LongBodiesAreBuiltPrintedAndFreedWithoutDeepRecursion) {
  const int n = 50000;
  exprNode body = NULL;
  for (int i = 0; i < n; i++) {
    // The values run from 1 to 9, so each statement prints as exactly one character and the length
    // below can be computed.
    exprNode s = exprNode_statement(num(i % 9 + 1, 3));
    body = i == 0 ? s : exprNode_sequence(body, s);
  }
  exprNode block = keep(withTok(T_LBRACE, 3, [&](lltok t) { return exprNode_block(t, body); }));
  EXPECT_STREQ(exprNode_unparse(block), "{ 1 }");
  cstring all = exprNode_buildText(body);
  // n digits and n - 1 separators of two characters make n + 2(n - 1) = 3n - 2, here 149998.
  EXPECT_EQ(cstring_length(all), n * 3 - 2);
  cstring_free(all);
  exprNodeSList flat = exprNode_flattenStatements(block);
  EXPECT_EQ(exprNodeSList_size(flat), n);
  exprNodeSList_free(flat);
}

/* ---- sequences and exit kinds ---- */

TEST_F(exprNodeTest, UnreachableCodeIsReportedOnceAtTheStatement) {
  // The report resets the sequence's exit kind to XK_NEVERESCAPE, and that is what keeps "w = 2"
  // quiet: seen from there, the code before it no longer leaves.
  std::string out = captureOut([&] { seq({returnStmt(4), assignStmt("x", 1, 5), assignStmt("w", 2, 6)}); });
  EXPECT_NE(out.find(at(5, "Unreachable code: x = 1")), std::string::npos) << out;
  EXPECT_EQ(out.find("w = 2"), std::string::npos) << "the statement after it is not reported";
  EXPECT_EQ(trees.back()->exitCode, XK_NEVERESCAPE);

  // Reports clip a statement like block texts do: 16 characters, then three dots.
  out = captureOut([&] { seq({returnStmt(4), assignStmt("a_long_variable_name", 1, 8)}); });
  EXPECT_NE(out.find(at(8, "Unreachable code: a_long_variable_...")), std::string::npos) << out;
}

TEST_F(exprNodeTest, EmptyStatementAfterAnExitIsSkippedAndTheNextReported) {
  std::string out = captureOut([&] { seq({exitStmt(4), emptyStmt(), assignStmt("y", 1, 6)}); });
  size_t first = out.find("Unreachable code");
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find("Unreachable code", first + 1), std::string::npos) << "one report: " << out;
  EXPECT_NE(out.find(at(6, "Unreachable code: y = 1")), std::string::npos) << out;
}

// Control can reach a label by a jump, so code after a goto is live again from the label on, and
// neither the label nor "x = 1" may be reported.
TEST_F(exprNodeTest, GotoBeforeALabelIsNotReported) {
  std::string out = captureOut([&] {
    seq({exprNode_goto("L"), exprNode_setLocation(exprNode_label("L"), at(5)),
         assignStmt("x", 1, 6)});
  });
  EXPECT_EQ(out.find("Unreachable"), std::string::npos) << out;
  EXPECT_EQ(take(cstring_copy(exprNode_unparse(trees.back()))), "goto L; L:; x = 1");
}

/* With the flag off, or the message suppressed, the sequence still
** always leaves ("exits") and no break is invented: the loops and
** switches around it see the same exits whatever the flag. */
TEST_F(exprNodeTest, UnreachableOffOrSuppressedKeepsTheExitKind) {
  {
    FlagSetting off(FLG_UNREACHABLE, false);
    std::string out = captureOut([&] { seq({returnStmt(4), assignStmt("x", 1, 5)}); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(trees.back()->exitCode, XK_MUSTEXIT);
    EXPECT_FALSE(trees.back()->canBreak);
  }
  /* An ignore region over lines 1 to 1000 of a file of its own. */
  int savedFid = fid;
  fid = fileIdOf("expr_quiet.c");
  g_currentloc = at(1);
  context_enterSuppressRegion();
  g_currentloc = at(1000);
  context_exitSuppressRegion();
  moveOn();
  std::string out = captureOut([&] { seq({returnStmt(4), assignStmt("x", 1, 5), assignStmt("z", 1, 6)}); });
  fid = savedFid;
  EXPECT_EQ(out, "");
  EXPECT_EQ(trees.back()->exitCode, XK_MUSTEXIT) << "every following statement is tested again";
  EXPECT_FALSE(trees.back()->canBreak);
  /* An empty statement after a jump (a macro ending in ';' used as M ();)
  ** leaves the jump's own exit: return;; returns, break;; breaks. */
  exprNode afterEmpty = seq({returnStmt(4), emptyStmt()});
  // The kind stays the return's own and is not widened to XK_MUSTEXIT, as happens above when a
  // real statement follows.
  EXPECT_EQ(afterEmpty->exitCode, XK_MUSTRETURN);
  EXPECT_FALSE(afterEmpty->canBreak);
  exprNode breakEmpty = seq({breakStmt(7), emptyStmt()});
  EXPECT_TRUE(breakEmpty->mustBreak);
  EXPECT_FALSE(exitkind_mustEscape(breakEmpty->exitCode));
}

TEST_F(exprNodeTest, FallThroughIntoACaseOrDefault) {
  int line = 10; /* each case on lines of its own: repeats are dropped */
  struct Case {
    const char *name;
    std::function<exprNode()> before;
    std::function<exprNode()> label;
    bool reported;
  } cases[] = {
      {"after a statement", [&] { return assignStmt("x", 1, line + 1); }, [&] { return caseLabel(2, line + 2); }, true},
      {"default after a statement", [&] { return assignStmt("x", 1, line + 1); }, [&] { return defaultLabel(line + 2); },
       true},
      {"two labels in a row", [&] { return caseLabel(1, line + 1); }, [&] { return caseLabel(2, line + 2); }, false},
      {"after the annotation", [&] { return assignStmt("x", 1, line + 1); },
       [&] { return caseLabel(2, line + 2, true); }, false},
      {"after break", [&] { return breakStmt(line + 1); }, [&] { return caseLabel(2, line + 2); }, false},
      {"after return", [&] { return returnStmt(line + 1); }, [&] { return caseLabel(2, line + 2); }, false},
  };
  for (const Case &c : cases) {
    line += 10;
    std::string out = captureOut([&] { seq({caseLabel(1, line), c.before(), c.label()}); });
    bool found = out.find(at(line + 2, "Fall through case (no preceeding break)")) != std::string::npos;
    EXPECT_EQ(found, c.reported) << c.name << ": " << out;
    // A case label is a jump target, so even after break or return it must not count as
    // unreachable.
    EXPECT_EQ(out.find("Unreachable"), std::string::npos) << out;
  }
}

// An undefined first part is passed over, and the sequence takes exit kind and location from the
// second. An undefined second part wipes out the exit: after "return" and then NULL nothing is
// known to leave.
TEST_F(exprNodeTest, SequencesWithAnUndefinedPart) {
  exprNode first = seq({NULL, returnStmt(7)});
  EXPECT_EQ(first->exitCode, XK_MUSTRETURN);
  EXPECT_EQ(fileloc_lineno(first->loc), 7);
  exprNode second = seq({returnStmt(8), NULL});
  EXPECT_EQ(second->exitCode, XK_NEVERESCAPE);
  EXPECT_FALSE(second->mustBreak);
}

TEST_F(exprNodeTest, SequenceTakesExitsAndSetsOfItsStatements) {
  exprNode s = seq({assignStmt("u", 1, 3), breakStmt(4)});
  EXPECT_TRUE(s->canBreak);
  EXPECT_TRUE(s->mustBreak);
  // A break counts as leaving here, although it is not an escape from the function.
  EXPECT_TRUE(exprNode_alwaysLeaves(s));
  EXPECT_EQ(sRefSet_size(s->sets), 1) << "the assignment's target";
  exprNode l = exprNode_lastStatement(s);
  EXPECT_EQ(l->kind, XPR_BREAK);
  EXPECT_EQ(exprNode_firstStatement(s)->kind, XPR_STATEMENT);
}

/* The join of two paths' exit kinds (first path a, second b) and the
** conditional form, through the branch merge of if-else. */
TEST_F(exprNodeTest, ExitKindJoinAndConditionalForm) {
  // The figures are the values of the exitkind enumeration, so reordering it means redoing both
  // tables. The order of the paths matters: 9 with 3 gives 10, but 3 with 9 gives 4. An unknown
  // path, 0, makes the result 0 on either side.
  struct Case {
    int a, b, joined;
  } cases[] = {
      {9, 3, 10}, {3, 9, 4},  {2, 6, 5},  {6, 9, 12}, {6, 10, 11}, {6, 2, 5},   {9, 6, 12}, {9, 5, 11},
      {9, 2, 10}, {12, 6, 12}, {12, 2, 11}, {10, 3, 11}, {10, 2, 10}, {5, 9, 11}, {5, 2, 5}, {0, 6, 0},
      {6, 0, 0},  {4, 4, 4},  {1, 9, 10}, {3, 6, 11}, {3, 2, 4},   {11, 2, 11},
  };
  for (const Case &c : cases) {
    // Only the exit kind is set on these nodes, so nothing else can sway the merge.
    exprNode a = exprNode_newOfType(ctype_unknown), b = exprNode_newOfType(ctype_unknown);
    a->exitCode = (exitkind)c.a;
    b->exitCode = (exitkind)c.b;
    exprNode r = keep(exprNode_ifElse(NULL, a, b));
    EXPECT_EQ(r->exitCode, c.joined) << c.a << " with " << c.b;
    EXPECT_EQ(r->mustBreak, exprNode_alwaysLeaves(a) && exprNode_alwaysLeaves(b));
  }
  struct Cond {
    // The body of an if may be skipped, so a certain exit becomes a possible one: 3 turns into 4,
    // and 6, 7 and 8 all turn into 5. The kinds 0, 2 and 10 come through unchanged.
    int in, out;
  } conds[] = {{3, 4}, {6, 5}, {7, 5}, {8, 5}, {9, 10}, {12, 11}, {2, 2}, {10, 10}, {0, 0}};
  for (const Cond &c : conds) {
    exprNode body = exprNode_newOfType(ctype_unknown);
    body->exitCode = (exitkind)c.in;
    EXPECT_EQ(keep(exprNode_if(NULL, body))->exitCode, c.out) << c.in;
  }
  EXPECT_EQ(keep(exprNode_if(NULL, NULL))->exitCode, XK_UNKNOWN);
}

}  // namespace
