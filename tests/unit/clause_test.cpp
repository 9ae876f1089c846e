/*
 * Checks the stack of open clauses and the functions that name and classify a clause. The stack
 * tests fill a stack through stackOf, where the last clause listed ends on top, compare its text
 * through take, and free it at the end. They also read nelements and nspace directly: the two add
 * up to the allocated room, which stays the same when elements are removed.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "clause.h"
#include "cstring.h"

#include <string>

namespace {

// Copies the text before freeing it, so the result can be used in an expectation without a leak.
std::string take(cstring s) {
  std::string r = s == NULL ? "<null>" : s;
  cstring_free(s);
  return r;
}

clauseStack stackOf(std::initializer_list<clause> cl) {
  clauseStack s = clauseStack_new();
  for (clause c : cl) clauseStack_push(s, c);
  return s;
}

}  // namespace

TEST(clauseStackTest, GrowsByEightWhenFull) {
  clauseStack s = clauseStack_new();
  EXPECT_EQ(s->nelements, 0);
  EXPECT_EQ(s->nspace, 8);
  // Clause codes run from 0 to 13, so the remainder keeps every pushed value a valid one.
  for (int i = 0; i < 9; i++) clauseStack_push(s, (clause)(i % 14));
  EXPECT_EQ(s->nelements, 9);
  // The ninth push finds no free slot and adds eight: 16 slots less 9 elements leaves 7. Clearing
  // later keeps all 16.
  EXPECT_EQ(s->nspace, 7);
  for (int i = 0; i < 9; i++) EXPECT_EQ(clauseStack_elementAt(s, i), (clause)(i % 14));
  clauseStack_clear(s);
  EXPECT_TRUE(clauseStack_isEmpty(s));
  EXPECT_EQ(s->nspace, 16);
  clauseStack_free(s);
}

TEST(clauseStackTest, ControlDepthCountsOnlyConditionalClauses) {
  clauseStack s = stackOf({TRUECLAUSE, WHILECLAUSE, ANDCLAUSE, DOWHILECLAUSE, CASECLAUSE,
                           SWITCHCLAUSE});
  // Three of the six clauses count; the && and do-while clauses are among those that add nothing.
  EXPECT_EQ(clauseStack_controlDepth(s), 3);
  clauseStack_free(s);
  s = stackOf({FALSECLAUSE, FORCLAUSE, ITERCLAUSE, ORCLAUSE, CONDCLAUSE, NOCLAUSE});
  EXPECT_EQ(clauseStack_controlDepth(s), 3);
  clauseStack_free(s);
}

TEST(clauseStackTest, RemoveFirstTakesTheTopmostOccurrence) {
  clauseStack s = stackOf({NOCLAUSE, TRUECLAUSE, NOCLAUSE, CASECLAUSE});
  // The search runs from the top, so the upper of the two none entries goes and case moves down
  // into its place.
  clauseStack_removeFirst(s, NOCLAUSE);
  EXPECT_EQ(take(clauseStack_unparse(s)), "[ none, true, case ]");
  EXPECT_EQ(s->nspace, 5);
  clauseStack_removeFirst(s, CASECLAUSE); /* the top itself */
  EXPECT_EQ(take(clauseStack_unparse(s)), "[ none, true ]");
  clauseStack_removeFirst(s, NOCLAUSE);
  EXPECT_EQ(take(clauseStack_unparse(s)), "[ true ]");
  clauseStack_free(s);
}

TEST(clauseStackTest, TopSwitchAndUnbalancedPops) {
  clauseStack s = stackOf({TRUECLAUSE, WHILECLAUSE});
  EXPECT_EQ(take(clauseStack_unparse(s)), "[ true, while ]");
  clauseStack_switchTop(s, FALSECLAUSE);
  EXPECT_EQ(clauseStack_top(s), FALSECLAUSE);
  clauseStack_pop(s);
  clauseStack_pop(s);
  EXPECT_EQ(take(clauseStack_unparse(s)), "[ ]");
  clauseStack_pop(s); /* an empty stack stays usable */
  EXPECT_EQ(clauseStack_top(s), NOCLAUSE);
  EXPECT_EQ(s->nelements, 0);
  EXPECT_EQ(s->nspace, 8);
  clauseStack_push(s, ORCLAUSE);
  EXPECT_EQ(clauseStack_top(s), ORCLAUSE);
  clauseStack_free(s);
}

TEST(clauseTest, Names) {
  struct { clause c; const char *print, *taken, *alt; } cases[] = {
      {NOCLAUSE, "none", "in some clause", "in other possible execution"},
      {FALSECLAUSE, "false", "in true branch", "in false branch"},
      {WHILECLAUSE, "while", "in while body", "if loop is not taken"},
      {DOWHILECLAUSE, "do ... while", "in do ... while body", "if loop is not taken"},
      {FORCLAUSE, "for", "in for body", "if for loop body does not execute"},
      {FALSEEXITCLAUSE, "falseexit", "in falseexit", "in falseexit"},
  };
  for (const auto &c : cases) {
    EXPECT_STREQ(clause_unparse(c.c), c.print);
    EXPECT_STREQ(clause_nameFlip(c.c, false), c.taken);
    EXPECT_STREQ(clause_nameFlip(c.c, true), c.alt);
  }
}

TEST(clauseTest, Classes) {
  EXPECT_TRUE(clause_isBreakable(SWITCHCLAUSE));
  EXPECT_TRUE(clause_isBreakable(DOWHILECLAUSE));
  EXPECT_FALSE(clause_isBreakable(CASECLAUSE));
  EXPECT_TRUE(clause_isLoop(ITERCLAUSE));
  EXPECT_FALSE(clause_isLoop(SWITCHCLAUSE));
  EXPECT_FALSE(clause_isConditional(DOWHILECLAUSE));
  EXPECT_TRUE(clause_isConditional(SWITCHCLAUSE));
}

TEST(clauseTest, BadCodeInUnparseEndsTheRun) {
  // 14 is one past the last clause code. The call ends the process, so it runs in a child that
  // must exit with status 8.
  EXPECT_EXIT(clause_unparse((clause)14), ::testing::ExitedWithCode(8), "Reached dead");
}
