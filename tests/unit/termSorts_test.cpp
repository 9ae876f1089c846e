/*
 * Checks how terms get their sorts: which operators fit the possible sorts of the arguments, which
 * one remains once the expected sort is passed down, and what is reported when none or several
 * fit. The helpers give variables and literals their possible sorts and leave those of
 * applications empty for the checker to fill. Operators come from the start-up tables or from
 * declare, which has to run before the term is checked. Tests then read the chosen sort, the
 * remaining operators and the captured messages. Built-in operators, argument texts and literal
 * zeros are also tested directly, without a whole check.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "spec_support.h"
#include "abstract.h"
#include "kviscan.h"
#include "kvitokens.h"
#include "fyxscan.h"
#include "nodeLists.h"
#include "sort.h"
#include "specLists.h"
#include "symtable.h"
#include "termSorts.h"

using garvek_test::flat;
using garvek_test::take;

namespace {

/* Terms built by hand, as the grammar's constructors will build them,
** checked against the start-up operators (bool, the C base trait) and a
** few declared here. */
class TermSortsTest : public garvek_test::SpecTreeFixture {
 protected:
  void TearDown() override {
    // Arguments are in made as well as in their parents' lists. The lists are therefore emptied
    // before they are freed, and each node's sets, name and literal are released before the node
    // itself.
    for (termNode t : made) {
      sortSet_free(t->possibleSorts);
      fyxOpSet_free(t->possibleOps);
      nameNode_free(t->name);
      ltoken_free(t->literal);
      if (t->args != NULL) t->args->elements.clear(); /* each term is freed once, here */
      termNodeList_free(t->args);
      termNode_free(t);
    }
    SpecTreeFixture::TearDown();
  }

  static lsymbol sym(const char *s) { return lsymbol_fromChars(s); }
  // The default column 10 marks operator names; form uses 12 and literal tokens use 20, so a
  // message's column shows which token it was taken from.
  static ltoken tok(int code, const char *s, int col = 10) { return ltoken_createFull(code, sym(s), "c.kvi", 2, col); }
  // Several messages come back as one line with a blank between them, which is how the expected
  // reports below are written.
  static std::string out(const std::function<void()> &f) { return garvek_test::flatStdout(f); }

  // The term takes over name, which TearDown frees with it, so one name node must not be given to
  // two terms. The sets start out empty rather than null.
  termNode term(int kind, nameNode name, std::vector<sort> sorts, std::vector<termNode> args = {}) {
    termNode t = termNode_new(kind);
    t->name = name;
    t->possibleSorts = sortSet_new();
    t->possibleOps = fyxOpSet_new();
    for (sort s : sorts) (void)sortSet_insert(t->possibleSorts, s);
    for (termNode a : args) termNodeList_push(t->args, a);
    made.push_back(t);
    return t;
  }
  /* A variable: its sort is known. */
  termNode var(const char *name, sort s) {
    termNode t = term(TRM_VAR, NULL, {s});
    t->literal = tok(simpleId, name, 20);
    // Unlike a literal, a variable has its final sort before the check starts.
    t->sort_ = s;
    return t;
  }
  /* A literal: its own sort is the first. */
  termNode lit(const char *text, std::vector<sort> sorts) {
    termNode t = term(TRM_LITERAL, makeNameNodeId(tok(LLT_CINTEGER, text)), sorts);
    t->literal = tok(LLT_CINTEGER, text, 20);
    // The order of sorts matters: {int, double} prefers int. With no sorts the preference is
    // NOSORT.
    t->preferred = sorts.empty() ? NOSORT : sorts[0];
    return t;
  }
  // An integer literal that may also serve as a double, with int as its own sort.
  termNode intLit(const char *text) { return lit(text, {sort_int(), sort_double()}); }
  static std::string chosenOp(termNode t) {
    // Anything but exactly one operator gives a text with the count, so a failed comparison shows
    // whether none or several were left.
    if (fyxOpSet_size(t->possibleOps) != 1) return "<" + std::to_string(fyxOpSet_size(t->possibleOps)) + " operators>";
    return take(sigNode_unparse(t->possibleOps->elements[0]->signature));
  }
  // The application starts without sorts or operators; finding them by name and arguments is the
  // checker's work.
  termNode call(const char *op, std::vector<termNode> args, int code = simpleId) {
    return term(TRM_APPLICATION, makeNameNodeId(tok(code, op)), {}, args);
  }
  static nameNode form(int kind, int code, const char *op) {
    // Two separate tokens are made, one for the form and one for its operator, so that neither is
    // shared.
    return makeNameNodeForm(makeOpFormNode(tok(code, op, 12), kind, opFormUnion_createAnyOp(tok(code, op, 12)), NULL));
  }
  termNode infix(termNode a, int code, const char *op, termNode b) {
    return term(TRM_APPLICATION, form(OPF_MANYOPM, code, op), {}, {a, b});
  }
  static sigNode sig(std::vector<const char *> domain, const char *range) {
    ltokenList d = ltokenList_new();
    // Domain and range are given by sort name, so the names must be those of sorts that already
    // exist.
    for (const char *s : domain) ltokenList_push(d, ltoken_create(simpleId, sym(s)));
    return makeSignatureNode(NULL, d, ltoken_create(simpleId, sym(range)));
  }
  // Lasts until the symbol table is freed after the test. Declaring a name again with another
  // signature adds an overload and does not replace the first.
  static void declare(const char *op, std::vector<const char *> domain, const char *range) {
    (void)symtable_enterOp(g_symtab, makeNameNodeId(ltoken_create(simpleId, sym(op))), sig(domain, range));
  }
  // A bare wrapper around the term. The caller releases the wrapper alone with sfree, as the term
  // itself belongs to made.
  static kviPredicateNode predicate(termNode t) {
    kviPredicateNode p = dnew(struct s_kviPredicateNode);
    p->predicate = t;
    return p;
  }

  // Every term built by the helpers, arguments included, so nothing here may be freed by a test.
  std::vector<termNode> made;
};

/* A clause: its term is checked whole, then its predicate must be boolean. */
TEST_F(TermSortsTest, ClausesReportOncePerTermInOrder) {
  // The three names fail in different ways: g has one sort but three argument counts, h has two
  // domains that an open literal both fits, and k has one domain with two ranges.
  declare("g", {"int"}, "int");
  declare("g", {"int", "int"}, "int");
  declare("g", {"int", "int", "int"}, "int");
  declare("h", {"int"}, "bool");
  declare("h", {"double"}, "bool");
  declare("k", {"int"}, "int");
  declare("k", {"int"}, "double");
  struct Case {
    const char *what;
    // A function and not a term, so that a row's term and any sorts it needs are made only when
    // its turn comes.
    std::function<termNode()> make;
    const char *clause;
    std::string report;
  };
  sort cstr = sort_cstring();
  const Case cases[] = {
      {"int variable", [&] { return var("x", sort_int()); }, "requires",
       "c.kvi:2,1: Requires expects a boolean term, given int."},
      {"pointer variable", [&] { return var("NIL", cstr); }, "ensures",
       "c.kvi:2,1: Ensures expects a boolean term, given char *."},
      {"equality word", [&] { return var("x", sort_int()); }, "(", "c.kvi:2,1: Equality expects a boolean term, given int."},
      {"built-in not declared", [&] { return call("isSub", {var("x", sort_int())}, LLT_ISSUB); }, "requires",
       "c.kvi:2,10: Type error: isSub not declared for int"},
      {"undeclared, callers silent",
       [&] { return call("foo", {call("foo", {var("x", sort_int())})}); }, "requires",
       "c.kvi:2,10: Undeclared operator: foo"},
      {"arguments in order, the application above silent",
       [&] {
         // Both arguments fail, and foo is reported before bar. The + above them has no argument
         // sorts to work with and must not add a message of its own.
         return infix(call("foo", {var("x", sort_int())}), simpleOp, "+", call("bar", {var("y", sort_int())}));
       },
       "requires", "c.kvi:2,10: Undeclared operator: foo c.kvi:2,10: Undeclared operator: bar"},
      {"wrong argument count",
       [&] { return call("g", {var("a", sort_int()), var("b", sort_int()), var("c", sort_int()), var("d", sort_int())}); },
       "requires", "c.kvi:2,10: Operator g declared for 1, 2 or 3 arguments, given 4"},
      {"declared for other sorts", [&] { return call("g", {var("b", sort_bool())}); }, "requires",
       "c.kvi:2,10: Type error: g declared: :int -> int; :int, int -> int; :int, int, int -> int given: bool"},
      {"ambiguous", [&] { return call("h", {lit("1", {sort_int(), sort_double()})}); }, "requires",
       "c.kvi:2,10: Ambiguous operator h: :int -> bool or :double -> bool"},
      {"more than one type", [&] { return call("k", {var("x", sort_int())}); }, "requires",
       "c.kvi:2,10: Term k (x) : can have more than one possible type. Possible types: int, double"},
      {"declared operator fits", [&] { return infix(var("x", sort_int()), simpleOp, "<", lit("2", {sort_int(), sort_double()})); },
       "requires", ""},
      {"equality is built in", [&] { return infix(var("x", sort_int()), eqOp, "=", var("y", sort_int())); }, "requires", ""},
      {"index form declared for arrays only",
       [&] {
         (void)sort_makeArr(NULL, sort_int());
         // Making an array sort brings in a declaration of the index form, so the report can say
         // "not declared for" these arguments. Without any declaration it would have nothing to
         // compare with.
         nameNode n = makeNameNodeForm(
             makeOpFormNode(tok(LLT_LBRACKET, "[", 11), OPF_BMMIDDLE, opFormUnion_createMiddle(1), tok(LLT_RBRACKET, "]", 13)));
         return term(TRM_APPLICATION, n, {}, {var("a", sort_int()), var("i", sort_int())});
       },
       "requires", "c.kvi:2,11: Type error: __ [__] not declared for arg 1: int; arg 2: int"},
      {"equality of different sorts", [&] { return infix(var("x", sort_int()), eqOp, "\\neq", var("c", sort_char())); },
       "requires", "c.kvi:2,12: Type error: __ \\neq __ not declared for arg 1: int; arg 2: char"},
  };
  for (const Case &c : cases) {
    termNode t = c.make();
    kviPredicateNode p = predicate(t);
    // An opening parenthesis as the clause token stands for an equality, and the message then says
    // "Equality"; other clause words appear capitalised.
    ltoken clause = tok(c.clause[0] == '(' ? LLT_LPAR : simpleId, c.clause, 1);
    std::string got = out([&] {
      // The check returns the very term it was given, not a new one.
      EXPECT_EQ(checkCompleteTerm(t), t);
      /* A second check of the same term says nothing more. */
      (void)checkCompleteTerm(t);
      // Must follow the term check, whose result it judges. It reports at the clause token, column
      // 1, and stays silent when the term has already been reported: the undeclared foo gives one
      // message, not two.
      checkKviPredicate(clause, p);
    });
    EXPECT_EQ(got, c.report) << c.what;
    ltoken_free(clause);
    // Frees the wrapper only; the term is still in made.
    sfree(p);
  }
}

TEST_F(TermSortsTest, TopDownPassFixesOperatorsAndArguments) {
  /* (x + 1) < 2: the literals become int, each application keeps one operator. */
  termNode one = lit("1", {sort_int(), sort_double()}), two = lit("2", {sort_int(), sort_double()});
  // x is int, so + can only settle on int, int -> int and makes the first literal int. The sum is
  // then int, which in turn fixes the second literal beside <.
  termNode sum = infix(var("x", sort_int()), simpleOp, "+", one);
  termNode less = infix(sum, simpleOp, "<", two);
  EXPECT_EQ(out([&] { (void)checkCompleteTerm(less); }), "");
  EXPECT_EQ(less->sort_, sort_bool());
  EXPECT_EQ(sum->sort_, sort_int());
  EXPECT_EQ(fyxOpSet_size(sum->possibleOps), 1);
  EXPECT_EQ(take(sigNode_unparse(sum->possibleOps->elements[0]->signature)), ":int, int -> int");
  EXPECT_EQ(one->sort_, sort_int());
  // Fixing a sort also narrows the set: double is gone from the literal's possible sorts.
  EXPECT_EQ(take(sortSet_unparseClean(one->possibleSorts)), "int");
  EXPECT_EQ(two->sort_, sort_int());

  /* A given sort picks the range. */
  declare("k", {"int"}, "int");
  declare("k", {"int"}, "double");
  termNode k = call("k", {var("x", sort_int())});
  // Both declarations of k accept x, so without this the term would be reported as having more
  // than one type. The given sort leaves only the one with range double.
  k->given = sort_double();
  EXPECT_EQ(out([&] { (void)checkCompleteTerm(k); }), "");
  EXPECT_EQ(k->sort_, sort_double());

  /* A literal takes any of its possible sorts that is asked, its own or
  ** not; one with several sorts and none asked is left open, without a
  ** message. */
  termNode l = lit("3", {sort_int(), sort_double()});
  EXPECT_EQ(out([&] { (void)checkCompleteTerm(l); }), "");
  // An open literal is no error, unlike an application with two possible sorts.
  EXPECT_EQ(l->sort_, NOSORT);
  // The asked sort wins over the preferred one: this literal prefers int and becomes double.
  assignSorts(l, sort_double());
  EXPECT_EQ(l->sort_, sort_double());
  EXPECT_EQ(take(sortSet_unparseClean(l->possibleSorts)), "double");
  termNode c = lit("'c'", {sort_char()});
  assignSorts(c, sort_int());
  // int is not among this literal's possible sorts, so the request is refused and the sort stays
  // unset.
  EXPECT_EQ(c->sort_, NOSORT);
}

/* The C base trait has the mixed arithmetic of C; a literal beside a typed
** term takes that term's sort when it may, else its own. */
TEST_F(TermSortsTest, LiteralsBesideTypedTerms) {
  struct Case {
    const char *what;
    std::function<termNode()> make;
    const char *sort;
    const char *op;
  };
  // Set by each row's function to the literal under test, which is why the functions capture by
  // reference.
  termNode lit1 = NULL;
  const Case cases[] = {
      {"int + literal", [&] { return infix(var("x", sort_int()), simpleOp, "+", lit1 = intLit("1")); }, "int",
       ":int, int -> int"},
      {"literal + double", [&] { return infix(lit1 = intLit("1"), simpleOp, "+", var("d", sort_double())); }, "double",
       ":double, double -> double"},
      {"char + literal", [&] { return infix(var("c", sort_char()), simpleOp, "+", lit1 = intLit("1")); }, "int",
       ":char, int -> int"},
      {"float < literal", [&] { return infix(var("f", sort_float()), simpleOp, "<", lit1 = intLit("1")); }, "bool",
       ":float, int -> bool"},
      {"float < double", [&] { return infix(var("f", sort_float()), simpleOp, "<", lit1 = lit("1.5", {sort_double()})); },
       "bool", ":float, double -> bool"},
      {"a nested sum keeps the sort of the typed term",
       [&] {
         // The inner sum is int through x, whatever its literal could be, and that typed result
         // then decides the sort of the outer literal.
         return infix(infix(var("x", sort_int()), simpleOp, "+", intLit("2")), simpleOp, "<", lit1 = intLit("1"));
       },
       "bool", ":int, int -> bool"},
  };
  for (const Case &c : cases) {
    // Has to run before lit1 is read, since making the term is what sets it.
    termNode t = c.make();
    EXPECT_EQ(out([&] { (void)checkCompleteTerm(t); }), "") << c.what;
    EXPECT_EQ(take(sort_unparse(t->sort_)), c.sort) << c.what;
    // A literal that cannot take its neighbour's sort falls back to its own. With c + 1 the
    // literal may be int or double but not char, so char, int -> int is chosen.
    EXPECT_EQ(chosenOp(t), c.op) << c.what;
    ASSERT_NE(lit1, nullptr);
    // Whichever way the operator was chosen, the literal must end with a definite sort.
    EXPECT_NE(lit1->sort_, NOSORT) << c.what;
  }

  /* Literals alone: the sort the place asks, else the ambiguity stands. */
  termNode sum = infix(intLit("2"), simpleOp, "+", intLit("3"));
  // No argument is typed here, so only the asked sort can decide: double settles both literals and
  // the operator.
  EXPECT_EQ(out([&] { (void)checkCompleteTermAs(sum, sort_double(), false); }), "");
  EXPECT_EQ(chosenOp(sum), ":double, double -> double");
  termNode neg = term(TRM_APPLICATION, form(OPF_ANYOPM, simpleOp, "-"), {}, {intLit("1000")});
  EXPECT_EQ(out([&] { (void)checkCompleteTermAs(neg, sort_int(), false); }), "");
  EXPECT_EQ(chosenOp(neg), ":int -> int");
  // The same kind of sum with nothing asked: int and double both remain and the term is reported
  // at its operator. The literals' own preference does not settle it.
  termNode open = infix(intLit("2"), simpleOp, "+", intLit("3"));
  EXPECT_EQ(out([&] { (void)checkCompleteTerm(open); }),
            "c.kvi:2,12: Term 2 + 3 : can have more than one possible type. Possible types: int, double");
  /* A literal alone may take its own sort (a let without a sort): C's int. */
  termNode alone = intLit("2");
  (void)checkCompleteTermAs(alone, NOSORT, true);
  // The last argument, true, is what allows this. The literal checked without it in the test above
  // stayed at NOSORT.
  EXPECT_EQ(alone->sort_, sort_int());
  /* A sort no possible sort is: as without one. */
  termNode str = lit("\"x\"", {sort_charVector()});
  (void)checkCompleteTermAs(str, sort_int(), false);
  // The asked int is not possible for this literal, so it keeps the one sort it has.
  EXPECT_EQ(str->sort_, sort_charVector());
}

TEST_F(TermSortsTest, BuiltInOperators) {
  // An object, a pointer and an array over the same int, so that the results below differ only by
  // the kind of sort the operator accepts.
  sort intObj = sort_makeObj(sort_int());
  sort intPtr = sort_makePtr(NULL, sort_int());
  sort intArr = sort_makeArr(NULL, sort_int());
  struct Case {
    const char *what;
    nameNode name;
    // One inner list for each argument, holding that argument's possible sorts; two sorts in a
    // list mean the argument is still open.
    std::vector<std::vector<sort>> args;
    // The text "<NULL>" means that the operator yields no sort for these arguments.
    std::string result;
    // Depends on the name alone and not on the arguments: postfix ' on a plain int yields no sort,
    // yet the operator is still a built-in one.
    bool standard;
  };
  // A pattern that the sizeof rows copy, because each row's name node takes a token of its own and
  // is freed after its row.
  ltoken sizeofTok = tok(LLT_SIZEOF, "sizeof");
  const Case cases[] = {
      {"postfix ' on an object", form(OPF_MANYOP, LLT_QUOTE, "'"), {{intObj}}, "int", true},
      {"postfix \\pre on an array", form(OPF_MANYOP, simpleId, "\\pre"), {{intArr}}, "_int_Vec", true},
      {"postfix ' on a value", form(OPF_MANYOP, LLT_QUOTE, "'"), {{sort_int()}}, "<NULL>", true},
      {"prefix * on a pointer", form(OPF_ANYOPM, LLT_MULOP, "*"), {{intPtr, sort_int()}}, "_int_Obj", true},
      {"prefix - is declared, not built in", form(OPF_ANYOPM, simpleOp, "-"), {{sort_int()}}, "<NULL>", false},
      {"equality of one sort", form(OPF_MANYOPM, eqOp, "=="), {{sort_int()}, {sort_char(), sort_int()}}, "bool", true},
      {"equality, first argument open", form(OPF_MANYOPM, eqOp, "="), {{sort_int(), sort_char()}, {sort_int()}}, "bool",
       true},
      {"equality, both open", form(OPF_MANYOPM, eqOp, "="), {{sort_int(), sort_char()}, {sort_int(), sort_char()}},
       "<NULL>", true},
      {"equality of other sorts", form(OPF_MANYOPM, eqOp, "~="), {{sort_int()}, {sort_char()}}, "<NULL>", true},
      {"infix + is not built in", form(OPF_MANYOPM, simpleOp, "+"), {{sort_int()}, {sort_int()}}, "<NULL>", false},
      {"if then else", makeNameNodeForm(makeOpFormNode(tok(LLT_IF, "if"), OPF_IF, opFormUnion_createMiddle(0), NULL)),
       {{sort_bool()}, {sort_char()}, {sort_char()}}, "char", true},
      {"if then else, branches differ",
       makeNameNodeForm(makeOpFormNode(tok(LLT_IF, "if"), OPF_IF, opFormUnion_createMiddle(0), NULL)),
       {{sort_bool()}, {sort_char()}, {sort_int()}}, "<NULL>", true},
      {"sizeof an object", makeNameNodeId(ltoken_copy(sizeofTok)), {{intObj}}, "int", true},
      {"sizeof a value", makeNameNodeId(ltoken_copy(sizeofTok)), {{sort_int()}}, "<NULL>", true},
      {"fresh", makeNameNodeId(tok(LLT_FRESH, "fresh")), {{intArr}}, "bool", true},
      {"trashed", makeNameNodeId(tok(simpleId, "trashed")), {{intObj}}, "bool", true},
      {"maxIndex", makeNameNodeId(tok(simpleId, "maxIndex")), {{intPtr}}, "int", true},
      {"minIndex of two", makeNameNodeId(tok(simpleId, "minIndex")), {{intPtr}, {intPtr}}, "<NULL>", true},
      {"isSub adds nothing", makeNameNodeId(tok(LLT_ISSUB, "isSub")), {{intArr}}, "<NULL>", true},
      {"a plain name", makeNameNodeId(tok(simpleId, "size")), {{intObj}}, "<NULL>", false},
  };
  for (const Case &c : cases) {
    std::vector<sortSet> sets;
    sortSetList l = sortSetList_new();
    for (const auto &a : c.args) {
      sortSet s = sortSet_new();
      for (sort x : a) (void)sortSet_insert(s, x);
      // The list only refers to the sets, so they are also remembered here and freed one by one
      // after use.
      sets.push_back(s);
      sortSetList_addh(l, s);
    }
    // The result is a separate set that the caller has to free. For equality one settled argument
    // is enough: {int} against {char, int} gives bool, while two open arguments give nothing even
    // if their sets are equal.
    sortSet r = standardOperators(c.name, l);
    EXPECT_EQ(take(sortSet_unparseClean(r)), c.result) << c.what;
    EXPECT_EQ(isStandardOperator(c.name), c.standard) << c.what;
    sortSet_free(r);
    for (sortSet s : sets) sortSet_free(s);
    sortSetList_free(l);
    // Each row's name is used once, so it can be freed as soon as the row is done.
    nameNode_free(c.name);
  }
  ltoken_free(sizeofTok);
  // A missing name is accepted and counts as not built in.
  EXPECT_FALSE(isStandardOperator(NULL));
}

TEST_F(TermSortsTest, ArgumentSortTexts) {
  // A single argument is listed without an "arg" number. Its last sort is joined with "or" and the
  // earlier ones with commas, in the order they are inserted.
  const std::vector<std::vector<sort>> one = {{sort_int(), sort_char(), sort_double()}};
  const std::vector<std::vector<sort>> two = {{sort_int()}, {sort_char(), sort_cstring()}};
  const std::vector<std::vector<sort>> three = {{sort_int()}, {sort_bool()}, {sort_float(), sort_int()}};
  const std::pair<std::vector<std::vector<sort>>, const char *> cases[] = {
      {one, "int, char or double"},
      {two, "arg 1: int; arg 2: char or char *"},
      {three, "arg 1: int; arg 2: bool; arg 3: float or int"},
  };
  for (const auto &c : cases) {
    sortSetList l = sortSetList_new();
    std::vector<sortSet> sets;
    for (const auto &a : c.first) {
      sortSet s = sortSet_new();
      for (sort x : a) (void)sortSet_insert(s, x);
      sets.push_back(s);
      sortSetList_addh(l, s);
    }
    EXPECT_EQ(take(printArgSorts(l)), c.second);
    for (sortSet s : sets) sortSet_free(s);
    sortSetList_free(l);
  }
}

TEST_F(TermSortsTest, LiteralZeroMatchesPointersInItsOwnBase) {
  sort ptr = sort_makePtr(NULL, sort_int());
  // The prefix sets the base and at least one digit must follow: 0x0 is zero, 0x is not a number.
  // Suffixes such as L and ul are allowed and z is not; 08 fails because 8 is no octal digit, and
  // 0.0 is not an integer.
  const std::pair<const char *, bool> literals[] = {
      {"0", true}, {"0x0", true}, {"0X00", true}, {"0L", true}, {"0ul", true}, {"00", true},
      {"0x10", false}, {"010", false}, {"1", false}, {"0x", false}, {"08", false}, {"0.0", false}, {"0z", false},
  };
  for (const auto &c : literals) {
    termNode t = lit(c.first, {sort_int(), sort_double()});
    // The pointer sort is not among the literal's possible sorts, so a match here can come only
    // from the text being a zero.
    EXPECT_EQ(sortMatches(ptr, t), c.second) << c.first;
    // Matching one of its own possible sorts does not depend on the literal's text.
    EXPECT_TRUE(sortMatches(sort_int(), t)) << c.first;
  }
  /* Other terms match by their own sort. */
  EXPECT_TRUE(sortMatches(sort_int(), var("x", sort_int())));
  EXPECT_FALSE(sortMatches(ptr, var("x", sort_int())));
  // A character vector is accepted where a C string is expected, although the two sorts differ.
  EXPECT_TRUE(sortMatches(sort_cstring(), var("s", sort_charVector())));
  // A missing term matches no sort.
  EXPECT_FALSE(sortMatches(sort_int(), NULL));
  termNode zero = term(TRM_ZEROARY, NULL, {sort_int()});
  zero->literal = tok(simpleId, "0");
  // The text "0" is not enough: the term must be a literal, and this one is a zero-ary operator.
  EXPECT_FALSE(sortMatches(ptr, zero));
}

TEST_F(TermSortsTest, DeepTermsAreCheckedOnce) {
  /* A complete term within a complete term: the inner check's operators
  ** and messages stand, the outer one adds nothing for them. */
  declare("h", {"int"}, "bool");
  declare("h", {"double"}, "bool");
  // The literal fits both declarations of h, so the operator stays ambiguous. Both have the range
  // bool, however, so the sort of the term is still known.
  termNode inner = call("h", {lit("1", {sort_int(), sort_double()})});
  termNode t = infix(inner, logicalOp, "\\and", var("b", sort_bool()));
  std::string first = out([&] { (void)checkCompleteTerm(inner); });
  EXPECT_EQ(first, "c.kvi:2,10: Ambiguous operator h: :int -> bool or :double -> bool");
  // The outer check meets the term already reported and must not repeat its message, yet it can
  // still use bool to settle \and.
  EXPECT_EQ(out([&] { (void)checkCompleteTerm(t); }), "");
  EXPECT_EQ(t->sort_, sort_bool());

  /* A chain of 3,000 additions. */
  termNode chain = var("x", sort_int());
  // Each addition becomes the left argument of the next, 3,000 levels deep. If a level checked its
  // argument twice, the work would double with each level and the test would never end.
  for (int i = 0; i < 3000; i++) chain = infix(chain, simpleOp, "+", var("y", sort_int()));
  EXPECT_EQ(out([&] { (void)checkCompleteTerm(chain); }), "");
  EXPECT_EQ(chain->sort_, sort_int());
}

} // namespace
