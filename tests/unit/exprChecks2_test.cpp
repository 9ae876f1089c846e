/*
** Expression checks of calls, control and bodies: the switch case
** analysis (fall-through segments count with the next one), the comma
** and break reports, and the post-loop rebuild of calls, casts-free
** operator trees and prefix operators, which must share nothing it frees
** with the tree it was built from.
*/
#include "test_support.h"

#include "exprNode.h"
#include "exprChecks.h"
#include "cgrammar_tokens.h"
#include "lltok.h"
#include "multiVal.h"
#include "sRef.h"
#include "uentry.h"
#include "usymtab.h"
#include "varKinds.h"

#include <functional>

using namespace garvek_test;

namespace {

/* The fixture's token codes are the grammar's. */
constexpr bool sameCode(int fixture, int grammar) { return fixture == grammar; }
static_assert(sameCode(ExprTreeTest::T_RETURN, RETURN) && sameCode(ExprTreeTest::T_SEMI, TSEMI) &&
              sameCode(ExprTreeTest::T_ASSIGN, TASSIGN) && sameCode(ExprTreeTest::T_PLUS, TPLUS) &&
              sameCode(ExprTreeTest::T_CASE, CASE) && sameCode(ExprTreeTest::T_DEFAULT, DEFAULT) &&
              sameCode(ExprTreeTest::T_BREAK, BREAK) && sameCode(ExprTreeTest::T_INC, INC_OP) &&
              sameCode(ExprTreeTest::T_LBRACE, TLBRACE) && sameCode(ExprTreeTest::T_LPAREN, TLPAREN));

class exprChecks2Test : public ExprTreeTest {
 public:
  exprChecks2Test() : ExprTreeTest("checks2_test.c") {}
  using LocatedTest::captureOut;
};

/* A function body, where a statement followed by another lets go of its
** tree: the fixture frees the trees before the body is left. */
class functionBodyTest : public exprChecks2Test {
 public:
  void SetUp() override {
    exprChecks2Test::SetUp();
    /* a function scope opens at file level */
    usymtab_exitScope(nullptr);
    usymtab_exitScope(nullptr);
    enterFunctionBody("released");
  }
  void TearDown() override {
    for (exprNode e : trees) exprNode_free(e);
    trees.clear();
    captureOut([] {
      if (context_inFunctionLike()) {
        while (usymtab_getLexLevel() > paramsScope) usymtab_exitScope(nullptr);
        context_exitFunction();
      }
    });
    usymtab_enterScope();
    usymtab_enterScope();
    exprChecks2Test::TearDown();
  }
};

/* The case analysis over a switch body: whether every path leaves, and
** whether every case is handled. */
void checkCaseAnalysis(exprChecks2Test &t, const char *where) {
  struct Case {
    const char *what;
    std::function<std::vector<exprNode>(exprChecks2Test &)> body;
    bool leaves;
    bool allPaths;
  };
  std::vector<Case> cases = {
      {"every case returns, with a default",
       [](exprChecks2Test &t) {
         return std::vector<exprNode>{t.caseLabel(1, 2), t.returnStmt(2), t.defaultLabel(3), t.returnStmt(3)};
       },
       true, true},
      {"a segment falling into a returning one",
       [](exprChecks2Test &t) {
         return std::vector<exprNode>{t.caseLabel(1, 2), t.assignStmt("x", 1, 2), t.caseLabel(2, 3), t.returnStmt(3),
                                      t.defaultLabel(4), t.returnStmt(4)};
       },
       true, true},
      {"a segment ending in break",
       [](exprChecks2Test &t) {
         return std::vector<exprNode>{t.caseLabel(1, 2), t.assignStmt("x", 1, 2), t.breakStmt(2, LLTOK_QSAFEBREAK),
                                      t.caseLabel(2, 3),
                                      t.returnStmt(3), t.defaultLabel(4), t.returnStmt(4)};
       },
       false, true},
      {"a segment whose return is followed by more statements",
       [](exprChecks2Test &t) {
         return std::vector<exprNode>{t.caseLabel(1, 2), t.assignStmt("x", 1, 2), t.assignStmt("y", 1, 2),
                                      t.returnStmt(3), t.defaultLabel(4), t.assignStmt("z", 1, 4),
                                      t.returnStmt(4)};
       },
       true, true},
      {"no default",
       [](exprChecks2Test &t) {
         return std::vector<exprNode>{t.caseLabel(1, 2), t.returnStmt(2), t.caseLabel(2, 3), t.returnStmt(3)};
       },
       false, false},
  };
  for (const Case &c : cases) {
    exprNode body = NULL;
    (void)t.captureOut([&] { body = t.keep(t.sequence(c.body(t))); });
    exprNode e = t.keep(t.var("n", 1));
    bool allPaths = !c.allPaths;
    bool leaves = false;
    (void)t.captureOut([&] { leaves = exprNode_checkSwitchCases(e, body, &allPaths); });
    EXPECT_EQ(leaves, c.leaves) << c.what << where;
    EXPECT_EQ(allPaths, c.allPaths) << c.what << where;
  }
}

TEST_F(exprChecks2Test, CaseAnalysisCountsFallThroughWithTheNextSegment) { checkCaseAnalysis(*this, ""); }

TEST_F(functionBodyTest, CaseAnalysisReadsTheStatementsAFunctionBodyReleased) {
  checkCaseAnalysis(*this, " (in a function body)");
}

TEST_F(functionBodyTest, AFollowedStatementKeepsWhatLaterChecksRead) {
  exprNode first = assignStmt("a", 1, 2);
  exprNode middle = assignStmt("b", 2, 3);
  exprNode ret = returnStmt(4);
  exprNode label = caseLabel(7, 5);
  exprNode inner1 = assignStmt("c", 3, 6);
  exprNode inner2 = assignStmt("d", 4, 7);
  exprNode block = withTok(T_LBRACE, 6, [&](lltok t) { return exprNode_block(t, exprNode_sequence(inner1, inner2)); });
  exprNode last = assignStmt("e", 5, 8);
  exprNode body = NULL;
  (void)captureOut([&] { body = keep(sequence({first, middle, ret, label, block, last})); });

  for (exprNode gone : {middle, ret, inner1, inner2}) {
    EXPECT_TRUE(gone->isReleased);
    EXPECT_EQ(gone->edata, exprData_undefined) << "its tree is released";
    EXPECT_EQ(gone->uses, nullptr);
    EXPECT_EQ(gone->sets, nullptr);
    EXPECT_EQ(gone->kind, gone == ret ? XPR_RETURN_VOID : XPR_STATEMENT) << "its kind stays";
    EXPECT_NE(gone->loc, nullptr) << "its location stays";
  }
  EXPECT_TRUE(exprNode_alwaysLeaves(ret)) << "the exit kind stays";
  EXPECT_TRUE(block->isReleased);
  EXPECT_NE(block->edata, exprData_undefined) << "a block keeps its statements";
  EXPECT_FALSE(label->isReleased);
  EXPECT_NE(label->edata, exprData_undefined) << "a case label keeps its expression";
  EXPECT_FALSE(first->isReleased) << "the first statement gives its block's text";
  EXPECT_STREQ(exprNode_unparse(first), "a = 1");
  EXPECT_FALSE(last->isReleased) << "the last statement is read by the next label";
  exprNodeSList flat = exprNode_flattenStatements(body);
  EXPECT_EQ(exprNodeSList_size(flat), 7) << "a block keeps its statements for the case analysis";
  exprNodeSList_free(flat);
}

TEST_F(functionBodyTest, AStatementAfterAnUndefinedFirstStaysWhole) {
  /* A list whose first statement is undefined steps to its second for
  ** the statement after a switch, so that one keeps its text. */
  exprNode second = assignStmt("x", 1, 3);
  exprNode body = NULL;
  (void)captureOut([&] { body = keep(sequence({exprNode_sequence(NULL, second), assignStmt("y", 2, 4), assignStmt("z", 3, 5)})); });
  EXPECT_FALSE(second->isReleased);
  EXPECT_EQ(exprNode_firstStatement(body), second);
  EXPECT_STREQ(exprNode_unparse(second), "x = 1");
}

TEST_F(exprChecks2Test, OutsideAFunctionAListKeepsEveryStatement) {
  /* A macro body prints its whole statement list. */
  exprNode body = keep(sequence({assignStmt("x", 1, 2), assignStmt("y", 2, 3), assignStmt("z", 3, 4)}));
  EXPECT_STREQ(exprNode_unparse(body), "x = 1; y = 2; z = 3");
}

TEST_F(exprChecks2Test, FlatStatementListIsLinearInALongBody) {
  std::vector<exprNode> stmts;
  for (int i = 0; i < 3000; i++) stmts.push_back(assignStmt("x", 1, 2 + i % 50));
  exprNode body = keep(sequence(stmts));
  exprNodeSList flat = exprNode_flattenStatements(body);
  EXPECT_EQ(exprNodeSList_size(flat), 3000);
  exprNodeSList_free(flat);
}

TEST_F(exprChecks2Test, SecondClauseAfterAnExitIsUnreachable) {
  std::string out = captureOut([&] { keep(exprNode_comma(exitStmt(4), var("y", 5))); });
  EXPECT_NE(out.find("checks2_test.c:5:1: Second clause of comma expression is unreachable: y"), std::string::npos)
      << out;
  out = captureOut([&] { keep(exprNode_comma(var("z", 6), var("w", 6))); });
  EXPECT_EQ(out.find("unreachable"), std::string::npos) << out;
}

TEST_F(exprChecks2Test, BreakOutsideEveryLoopIsReported) {
  std::string out = captureOut(
      [&] { keep(withTok(T_BREAK, 7, [](lltok t) { return exprNode_break(t, LLTOK_BADTOK); })); });
  EXPECT_NE(out.find("Break not inside while, for or switch statement"), std::string::npos) << out;
}

TEST_F(exprChecks2Test, PostLoopRebuildSharesNothingItReleases) {
  /* x + ++y and a call of an unknown f (x + 1): rebuilt twice under the
  ** rechecking mark, each rebuilt tree released shallowly, the original
  ** intact and released once at the end (the sanitizer build checks). */
  exprNode pre = withTok(T_INC, 3, [&](lltok t) { return exprNode_preOp(var("y", 3), t); });
  exprNode sum = withTok(T_PLUS, 3, [&](lltok t) { return exprNode_binaryOp(var("x", 3), pre, t); });
  exprNodeList args = exprNodeList_new();
  exprNodeList_append(args, withTok(T_PLUS, 3, [&](lltok t) { return exprNode_binaryOp(var("x", 3), num(1, 3), t); }));
  exprNode call = exprNode_functionCall(var("f", 3, ctype_unknown), args);
  ASSERT_NE(call, nullptr);
  exprNode both = withTok(T_PLUS, 3, [&](lltok t) { return exprNode_binaryOp(sum, call, t); });
  keep(both);
  std::string before = exprNode_unparse(both);
  for (int round = 0; round < 2; round++) {
    exprNode again = exprNode_copyRechecked(both);
    EXPECT_FALSE(exprNode_isRechecking()) << "the outermost rebuild clears the mark";
    exprNode_freeShallow(again);
  }
  EXPECT_EQ(std::string(exprNode_unparse(both)), before);
}

TEST_F(exprChecks2Test, PostLoopRebuildLeavesTheValueOfASharedIndexAlone) {
  /* "abc"[1.5] with the index's value still set: the rebuild hands both
  ** literals back as they are, and the fetch it builds again drops the
  ** value of its non-integer index: that must not be the old tree's. */
  exprNode str = exprNode_stringLiteral(cstring_copy("\"abc\""), fileloc_create(fid, 3, 1));
  exprNode idx = exprNode_floatLiteral(1.5, ctype_double, "1.5", fileloc_create(fid, 3, 1));
  ASSERT_TRUE(multiVal_isDouble(exprNode_constantValue(idx)));
  exprNode fetch = keep(exprNode_newAt(ctype_char, fileloc_create(fid, 3, 1)));
  fetch->kind = XPR_INDEX;
  fetch->edata = exprData_makePair(str, idx);
  std::string out = captureOut([&] {
    exprNode again = exprNode_copyRechecked(fetch);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(exprNode_constantValue(idx), idx->val);
    exprNode_freeShallow(again);
  });
  EXPECT_NE(out.find("Array fetch using non-integer, double: \"abc\"[1.5]"), std::string::npos)
      << "the rebuilt fetch is checked again: " << out;
  EXPECT_TRUE(multiVal_isDouble(exprNode_constantValue(idx))) << "the old tree's index keeps its value";
  EXPECT_TRUE(multiVal_isString(exprNode_constantValue(str)));
}

}  // namespace

namespace {

TEST_F(exprChecks2Test, IteratorIsBalancedOnlyByItsOwnEnd) {
  struct Case {
    const char *end; /* the finalizer's iterator part (its name is end_<end>); nullptr: no end */
    const char *report; /* nullptr: none */
  };
  const Case cases[] = {
      {"intRange", nullptr},
      {nullptr, "Iter intRange not balanced with end_intRange"},
      {"other", "Iter intRange not balanced with end_intRange: end_other"},
      {"intRangeX", "Iter intRange not balanced with end_intRange: end_intRangeX"},
      {"intRang", "Iter intRange not balanced with end_intRange: end_intRang"},
  };
  for (const Case &c : cases) {
    uentry it = uentry_makeIter("intRange", ctype_unknown, at(2));
    entries.push_back(it);
    uentry end = NULL;
    if (c.end != nullptr) {
      end = uentry_makeEndIter(c.end, at(4));
      entries.push_back(end);
    }
    context_enterIterClause();
    exprNode body = assignStmt("x", 1, 3);
    std::string out = captureOut([&] { keep(exprNode_iter(it, exprNodeList_new(), body, end)); });
    if (c.report == nullptr) {
      EXPECT_EQ(out.find("not balanced"), std::string::npos) << out;
    } else {
      EXPECT_NE(out.find(c.report), std::string::npos) << out;
      EXPECT_EQ(out.find(std::string(c.report) + ": end_intRange"), std::string::npos) << out;
    }
  }
}

}  // namespace
