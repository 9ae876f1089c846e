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
};

TEST_F(exprChecks2Test, CaseAnalysisCountsFallThroughWithTheNextSegment) {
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
      {"no default",
       [](exprChecks2Test &t) {
         return std::vector<exprNode>{t.caseLabel(1, 2), t.returnStmt(2), t.caseLabel(2, 3), t.returnStmt(3)};
       },
       false, false},
  };
  for (const Case &c : cases) {
    exprNode body = NULL;
    (void)captureOut([&] { body = keep(sequence(c.body(*this))); });
    exprNode e = keep(var("n", 1));
    bool allPaths = !c.allPaths;
    bool leaves = false;
    (void)captureOut([&] { leaves = exprNode_checkSwitchCases(e, body, &allPaths); });
    EXPECT_EQ(leaves, c.leaves) << c.what;
    EXPECT_EQ(allPaths, c.allPaths) << c.what;
  }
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
