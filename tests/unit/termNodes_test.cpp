/*
 * Checks the shape of the trees that the term constructors build for operator chains, bracket
 * forms, conditionals, selections, quantified terms and names standing alone. A test makes tokens
 * with tok and operands with leaf, passes them to a constructor, and then reads the result through
 * its argument list and the operator form in its name node. Operands belong to the term built from
 * them, so only the outermost term is handed to keep. Tokens share one file and line, so the
 * column in a message tells which token it points at.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "spec_support.h"
#include "abstract.h"
#include "fyxscan.h"
#include "kviscan.h"
#include "kvitokens.h"
#include "llerror.h"
#include "nodeLists.h"
#include "sort.h"
#include "specLists.h"
#include "symtable.h"
#include "termNodes.h"

using garvek_test::flat;
using garvek_test::take;

namespace {

/* Terms built through the constructors the grammar calls; every built
** tree is freed whole at the end, so a node shared between two trees or
** left out of one shows up under the sanitizer. */
class TermNodesTest : public garvek_test::SpecTreeFixture {
 protected:
  // The trees go before the base TearDown, which destroys the sorts and interned names that their
  // nodes refer to.
  void TearDown() override {
    for (termNode t : roots) termNode_freeTree(t);
    SpecTreeFixture::TearDown();
  }

  // The text is interned, so this works only once SetUp has started the tables. Tests that expect
  // a message pass their own columns to tell the tokens apart.
  static ltoken tok(int code, const char *s, int col = 10) {
    return ltoken_createFull(code, lsymbol_fromChars(s), "c.kvi", 2, col);
  }
  static std::string out(const std::function<void()> &f) { return garvek_test::flatStdout(f); }
  // Makes the variable node directly, without the symbol table lookup of makeSimpleTermNode, so
  // the name need not be declared and the node gets no sort here.
  static termNode leaf(const char *name) {
    termNode t = termNode_new(TRM_VAR);
    t->literal = tok(simpleId, name, 1);
    return t;
  }
  static std::string text(termNode t) { return take(termNode_unparse(t)); }
  // Only for terms named by an operator form: opform is read without asking what the name node
  // holds, so a term named by an identifier must not be passed.
  static int formKind(termNode t) { return t->name->content.opform->kind; }
  // Puts ';' after each argument, so one string shows both their number and their order: p (x) q
  // gives "p;x;q;".
  static std::string argNames(termNode t) {
    std::string r;
    for (termNode a : t->args->elements) r += text(a) + ";";
    return r;
  }
  // Registers a root for TearDown. A term that is an argument of a kept term must not be kept as
  // well, or it would be freed twice.
  termNode keep(termNode t) {
    roots.push_back(t);
    return t;
  }

  std::vector<termNode> roots;
};

/* An operator: its code from its spelling. */
int opCode(const std::string &op) {
  // The star has a token code of its own, so this test precedes the general one. Equal codes do
  // not make operators mix freely: \and and \or are both logicalOp, and a chain of the two still
  // draws the message.
  if (op == "*") return LLT_MULOP;
  if (op[0] == '\\') return logicalOp;
  return simpleOp;
}

/* a op1 b op2 c ...: pushed and threaded as the grammar does. */
TEST_F(TermNodesTest, ChainsGroupLeftAndTestAssociativity) {
  struct Case {
    std::vector<std::string> ops;
    std::string shape;   /* the left spine, innermost first */
    std::string message; /* "" for none */
  } cases[] = {
      {{"+"}, "+", ""},
      {{"+", "+", "+"}, "+++", ""},
      {{"\\and", "\\and"}, "\\and\\and", ""},
      {{"\\and", "\\or"}, "\\and\\or", "c.kvi:2,12: Parentheses needed to specify associativity of \\and and \\or"},
      {{"+", "*"}, "+*", "c.kvi:2,12: Parentheses needed to specify associativity of + and *"},
      {{"*", "-"}, "*-", "c.kvi:2,12: Parentheses needed to specify associativity of * and -"},
      {{"+", "\\and"}, "+\\and", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.shape);
    termNode chain = NULL;
    std::string msgs = out([&] {
      termNodeList parts = termNodeList_new();
      char name[2] = "b";
      for (size_t i = 0; i < c.ops.size(); i++) {
        // Operators stand at columns 10, 12, 14 and so on. A message at column 12 therefore points
        // at the second operator, the one that clashes with the operator to its left.
        parts = pushInfixOpPartNode(parts, tok(opCode(c.ops[i]), c.ops[i].c_str(), 10 + (int)i * 2), leaf(name));
        name[0]++;
      }
      // The leftmost operand is not in parts; threading makes it the first left argument and wraps
      // one application around it for each part.
      chain = keep(threadInfixOpPartNode(leaf("a"), parts));
    });
    EXPECT_EQ(msgs, c.message);
    /* Walk down the left spine: every level an infix form, the leftmost
    ** operand a, each right operand the next letter. */
    std::string shape;
    termNode t = chain;
    std::vector<termNode> spine;
    while (t->kind == TRM_APPLICATION) {
      // The walk starts at the root, so spine holds the outermost application first.
      spine.push_back(t);
      ASSERT_EQ(formKind(t), OPF_MANYOPM);
      ASSERT_EQ(termNodeList_size(t->args), 2);
      t = termNodeList_getN(t->args, 0);
    }
    EXPECT_EQ(text(t), "a");
    // Reads the spine from its end to get the innermost first. The decrement sits in the condition
    // because an unsigned index never drops below zero. With two operators, i = 1 expects operand
    // b and i = 0 expects c.
    for (size_t i = spine.size(); i-- > 0;) {
      shape += ltoken_getTextChars(spine[i]->name->content.opform->content.anyop);
      EXPECT_EQ(text(termNodeList_getN(spine[i]->args, 1)), std::string(1, (char)('b' + (spine.size() - 1 - i))));
    }
    EXPECT_EQ(shape, c.shape);
  }
}

TEST_F(TermNodesTest, ChainTextsAndWrappedLeftOperand) {
  termNodeList parts = pushInfixOpPartNode(termNodeList_new(), tok(simpleOp, "+", 3), leaf("b"));
  parts = pushInfixOpPartNode(parts, tok(simpleOp, "+", 5), leaf("c"));
  termNode chain = keep(threadInfixOpPartNode(leaf("a"), parts));
  EXPECT_EQ(text(chain), "a + b  + c "); /* each application's text ends in a blank */
  /* (a + b) * c: a wrapped left term is not tested. */
  termNode sum = makeInfixTermNode(leaf("a"), tok(simpleOp, "+", 3), leaf("b"));
  // Set by hand, this both prints the parentheses around the sum and keeps + and * from being
  // compared.
  sum->wrapped = 1;
  std::string msgs = out([&] { keep(makeInfixTermNode(sum, tok(LLT_MULOP, "*", 7), leaf("c"))); });
  EXPECT_EQ(msgs, "");
  EXPECT_EQ(text(roots.back()), "(a + b ) * c ");
  msgs = out([&] {
    // The same term without the mark: the message stands at column 7, at the outer operator and
    // not at the + in column 3.
    keep(makeInfixTermNode(makeInfixTermNode(leaf("a"), tok(simpleOp, "+", 3), leaf("b")), tok(LLT_MULOP, "*", 7),
                           leaf("c")));
  });
  EXPECT_EQ(msgs, "c.kvi:2,7: Parentheses needed to specify associativity of + and *");
}

/* A chain of 5,000 operators is built by moving each term once. */
TEST_F(TermNodesTest, LongChainIsLinear) {
  // No time is measured: a depth of n with a at the bottom shows that no operand was lost or
  // doubled. TearDown then has to free a tree nested this deep.
  const int n = 5000;
  termNodeList parts = termNodeList_new();
  for (int i = 0; i < n; i++) parts = pushInfixOpPartNode(parts, tok(simpleOp, "+", 3), leaf("b"));
  termNode chain = keep(threadInfixOpPartNode(leaf("a"), parts));
  int depth = 0;
  termNode t = chain;
  while (t->kind == TRM_APPLICATION) {
    depth++;
    t = termNodeList_getN(t->args, 0);
  }
  EXPECT_EQ(depth, n);
  EXPECT_EQ(text(t), "a");
}

/* p (x), (x) q, p (x) q and the square forms. */
TEST_F(TermNodesTest, BracketFormsTakeOperandsBeforeAndAfter) {
  // The flag square picks the bracket kind, and before and after say whether an operand stands on
  // that side. The last row of each bracket kind has neither, which is the form as first made.
  struct Case {
    bool square, before, after;
    int kind;
    std::string args;
  } cases[] = {
      {false, true, false, OPF_MMIDDLE, "p;x;"},   {false, false, true, OPF_MIDDLEM, "x;q;"},
      {false, true, true, OPF_MMIDDLEM, "p;x;q;"}, {true, true, false, OPF_BMMIDDLE, "p;x;"},
      {true, false, true, OPF_BMIDDLEM, "x;q;"},   {true, true, true, OPF_BMMIDDLEM, "p;x;q;"},
      {false, false, false, OPF_MIDDLE, "x;"},     {true, false, false, OPF_BMIDDLE, "x;"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    termNodeList args = termNodeList_new();
    (void)termNodeList_push(args, leaf("x"));
    // The brackets are made first, knowing nothing of their neighbours; the update then adds the
    // outer operands and changes the kind to match.
    termNode b = c.square ? makeSqBracketedNode(tok(LLT_LBRACKET, "["), args, tok(LLT_RBRACKET, "]"))
                          : makeMatchedNode(tok(LLT_LPAR, "("), args, tok(LLT_RPAR, ")"));
    termNode before = c.before ? leaf("p") : NULL, after = c.after ? leaf("q") : NULL;
    termNode r = c.square ? updateSqBracketededNode(before, b, after) : updateMatchedNode(before, b, after);
    keep(r);
    // The update works in place and returns the node it was given, so keeping r alone covers b
    // too.
    ASSERT_EQ(r, b);
    EXPECT_EQ(formKind(r), c.kind);
    EXPECT_EQ(argNames(r), c.args);
    opFormNode op = r->name->content.opform;
    // Counts only what stands between the brackets: p (x) q has three arguments but a middle of 1.
    EXPECT_EQ(op->content.middle, 1);
    /* The key is that of a form made with the final kind. */
    opFormNode fresh = makeOpFormNode(ltoken_copy(op->tok), c.kind, opFormUnion_createMiddle(1), ltoken_copy(op->close));
    // The kind changes after the form was made, so the update must bring the key along; otherwise
    // equal operators would carry different keys.
    EXPECT_EQ(op->key, fresh->key);
    opFormNode_free(fresh);
  }
}

TEST_F(TermNodesTest, BracketUpdateOfAnIdentifierApplicationIsAnInternalError) {
  // The call is named by the identifier f and has no operator form to change. The update must
  // report this, return the call as it was and add no arguments.
  termNode call = keep(makeOpCallTermNode(tok(simpleId, "f"), tok(LLT_LPAR, "("), termNodeList_new(), tok(LLT_RPAR, ")")));
  int before = llerror_specErrorCount();
  std::string err;
  // Flushed first, so that earlier output does not land in the capture.
  fflush(stderr);
  testing::internal::CaptureStderr();
  std::string o = out([&] { EXPECT_EQ(updateMatchedNode(NULL, call, NULL), call); });
  // Both streams are joined, so the test does not depend on which of them carries the report.
  err = garvek_test::flat(testing::internal::GetCapturedStderr()) + o;
  EXPECT_NE(err.find("updateMatchedNode: expect opForm in nameNode"), std::string::npos) << err;
  EXPECT_EQ(llerror_specErrorCount(), before);
  EXPECT_EQ(termNodeList_size(call->args), 0);
}

TEST_F(TermNodesTest, OtherApplicationsAndFixedSortTerms) {
  termNode ift = keep(makeIfTermNode(tok(LLT_IF, "if"), leaf("c"), tok(LLT_THEN, "then"), leaf("a"),
                                     tok(LLT_ELSE, "else"), leaf("b")));
  EXPECT_EQ(formKind(ift), OPF_IF);
  // The order is condition, then branch, else branch; the keywords are not arguments.
  EXPECT_EQ(argNames(ift), "c;a;b;");
  termNode pre = keep(makePrefixTermNode(tok(simpleOp, "-"), leaf("x")));
  EXPECT_EQ(formKind(pre), OPF_ANYOPM);
  ltokenList ops = ltokenList_new();
  (void)ltokenList_push(ops, tok(POSTFIX_OP, "'"));
  (void)ltokenList_push(ops, tok(POSTFIX_OP, "^"));
  // Postfix operators apply from left to right: for x ' ^ the outer application is ^, and its only
  // argument is the application of ' to x.
  termNode post = keep(makePostfixTermNode2(leaf("x"), ops));
  EXPECT_EQ(formKind(post), OPF_MANYOP);
  EXPECT_EQ(ltoken_getTextChars(post->name->content.opform->content.anyop), std::string("^"));
  EXPECT_EQ(formKind(termNodeList_getN(post->args, 0)), OPF_MANYOP);
  termNode sel = keep(makeSelectTermNode(leaf("s"), tok(selectSym, "."), tok(simpleId, "f")));
  EXPECT_EQ(formKind(sel), OPF_MSELECT);
  termNode map = keep(makeMapTermNode(leaf("s"), tok(mapSym, "->"), tok(simpleId, "f")));
  EXPECT_EQ(formKind(map), OPF_MMAP);
  termNode all = keep(makeUnchangedAllTermNode(tok(LLT_UNCHANGED, "unchanged"), tok(LLT_ALL, "all")));
  // This term gets its sort from the constructor, with no later check needed.
  EXPECT_EQ(all->sort_, sort_bool());
  EXPECT_TRUE(sortSet_member(all->possibleSorts, sort_bool()));
  EXPECT_EQ(sortSet_size(all->possibleSorts), 1);
}

/* \forall x: int (x = y): bool, and the body keeps its arguments. */
TEST_F(TermNodesTest, QuantifiedTermKeepsItsBody) {
  // The scope has to be open before makeVarNode, which enters x into it as a side effect; the
  // lookup below finds that entry.
  symtable_enterScope(g_symtab, scopeInfo_create(SPE_QUANT));
  kviTypeSpecNode type = dnew(struct s_kviTypeSpecNode);
  type->kind = LTS_TYPE;
  type->content.type = dnew(struct s_CTypesNode);
  type->content.type->sort_ = sort_int();
  type->content.type->ctypes = ltokenList_new();
  varNode v = makeVarNode(tok(simpleId, "x"), false, type);
  varInfo vi = symtable_varInfo(g_symtab, lsymbol_fromChars("x"));
  ASSERT_NE(vi, nullptr);
  EXPECT_EQ(vi->kind, VRK_QUANT);
  // The variable is entered with the value sort made from the type's sort, not with the type's
  // sort as it stands.
  EXPECT_EQ(vi->sort_, sort_makeVal(sort_int()));
  varNodeList vars = varNodeList_new();
  (void)varNodeList_add(vars, v);
  quantifierNodeList qs = quantifierNodeList_new();
  (void)quantifierNodeList_add(qs, makeQuantifierNode(tok(quantifierSym, "\\forall"), vars));
  termNode body = makeInfixTermNode(leaf("x"), tok(LLT_EQUALS, "="), leaf("y"));
  termNode q = keep(makeQuantifiedTermNode(qs, tok(LLT_LPAR, "("), body, tok(LLT_RPAR, ")")));
  // Leaving the scope removes x from the table, while the term built inside it stays usable.
  symtable_exitScope(g_symtab);
  EXPECT_EQ(symtable_varInfo(g_symtab, lsymbol_fromChars("x")), nullptr);
  EXPECT_EQ(q->kind, TRM_QUANTIFIER);
  EXPECT_EQ(q->sort_, sort_bool());
  EXPECT_EQ(sortSet_size(q->possibleSorts), 1);
  // The body is held by the quantified term itself, not copied, so it is not kept separately.
  EXPECT_EQ(q->quantified->body, body);
  EXPECT_EQ(argNames(body), "x;y;");
  EXPECT_NE(text(q).find("x = y"), std::string::npos) << text(q);
}

/* A name alone: scope variable, constant, zero-ary operator or nothing. */
TEST_F(TermNodesTest, SimpleTermsFindVariablesConstantsAndOperators) {
  symtable_enterScope(g_symtab, scopeInfo_create(SPE_FCN));
  // A local entry whose id is freed right after the call: the lookup below works only if the table
  // has a copy of its own.
  struct s_varInfo v = {};
  v.id = tok(simpleId, "p");
  v.sort_ = sort_char();
  v.kind = VRK_PARAM;
  (void)symtable_enterVar(g_symtab, &v);
  ltoken_free(v.id);
  termNode p = keep(makeSimpleTermNode(tok(simpleId, "p")));
  EXPECT_EQ(p->kind, TRM_VAR);
  EXPECT_EQ(p->sort_, sort_char());
  // TRUE is not declared by this test; it is there from the start-up operators.
  termNode t = keep(makeSimpleTermNode(tok(simpleId, "TRUE")));
  EXPECT_EQ(t->kind, TRM_CONST);
  EXPECT_EQ(t->sort_, sort_bool());
  EXPECT_TRUE(sortSet_member(t->possibleSorts, sort_bool()));
  ltokenList none = ltokenList_new();
  (void)symtable_enterOp(g_symtab, makeNameNodeId(tok(simpleId, "zero")),
                         makeSignatureNode(tok(simpleId, "zero"), none, tok(simpleId, "int")));
  // An operator with an empty domain is recognised by its bare name. The match is recorded in
  // possibleOps and its range in possibleSorts, while the name node stays null.
  termNode z = keep(makeSimpleTermNode(tok(simpleId, "zero")));
  EXPECT_EQ(z->kind, TRM_ZEROARY);
  EXPECT_EQ(z->name, nullptr);
  EXPECT_EQ(fyxOpSet_size(z->possibleOps), 1);
  EXPECT_TRUE(sortSet_member(z->possibleSorts, sort_int()));
  int before = llerror_specErrorCount();
  // An unknown name counts as one error but still yields a zero-ary term, so the caller has a node
  // to go on with.
  std::string msgs = out([&] { keep(makeSimpleTermNode(tok(simpleId, "y", 14))); });
  EXPECT_EQ(msgs, "c.kvi:2,14: Unrecognized identifier (constant, variable or operator): y");
  EXPECT_EQ(llerror_specErrorCount(), before + 1);
  EXPECT_EQ(roots.back()->kind, TRM_ZEROARY);
  symtable_exitScope(g_symtab);
}

} // namespace
