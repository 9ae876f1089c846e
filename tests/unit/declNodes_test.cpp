/*
 * Builds declaration records by hand from tokens and checks what the node constructors make of
 * them: the captured reports, the unparsed text, the sorts and the symbol table entries.
 * DeclNodesTest supplies tokens, type specifiers, declarators and parameter lists; DeclChecksTest
 * adds terms with a sort, one-name declarations and a lookup by name, and TagsTest reuses it for
 * struct, union and enum tags. Many tests walk a table of cases, and within one test the cases
 * share a symbol table, so a later case may need a name that an earlier one declared. Nodes pass
 * into larger nodes and are freed through the outermost one, while name tokens stay with the
 * fixture.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "spec_support.h"
#include "abstract.h"
#include "declNodes.h"
#include "fyxscan.h"
#include "kviscan.h"
#include "kvitokens.h"
#include "nodeLists.h"
#include "qual.h"
#include "qualList.h"
#include "sort.h"
#include "specLists.h"
#include "symtable.h"

using garvek_test::flat;
using garvek_test::take;

namespace {

/* Declaration records built by hand in the order the grammar reduces. */
class DeclNodesTest : public garvek_test::SpecTreeFixture {
 protected:
  void TearDown() override {
    // The trees that borrow these tokens are freed in the test bodies, so the tokens may go only
    // here, after the body has run.
    for (ltoken t : bases) ltoken_free(t);
    SpecTreeFixture::TearDown();
  }

  static lsymbol sym(const char *s) { return lsymbol_fromChars(s); }
  // File and line are fixed, so the column alone tells tokens apart: a token made with column 4 is
  // reported as d.kvi:3,4.
  static ltoken tok(int code, const char *s, int col = 10) { return ltoken_createFull(code, sym(s), "d.kvi", 3, col); }
  static ltoken keyword(const char *s, int col) {
    static const struct {
      const char *word;
      unsigned int bit;
    } bits[] = {{"void", TS_VOID},     {"char", TS_CHAR},   {"int", TS_INT},       {"signed", TS_SIGNED},
                {"unsigned", TS_UNSIGNED}, {"short", TS_SHORT}, {"long", TS_LONG}, {"float", TS_FLOAT},
                {"double", TS_DOUBLE}};
    ltoken t = tok(LLT_TYPE, s, col);
    // The bit in the token's int field is what addCTypesKeyword gathers into the node's intfield.
    // A word missing from the table gets no bit here.
    for (const auto &b : bits)
      if (std::string(b.word) == s) ltoken_setIntField(t, b.bit);
    return t;
  }
  // Returns what f prints to standard output in flattened form, which is why two reports in a row
  // are expected as one string with a space between them.
  static std::string out(const std::function<void()> &f) { return garvek_test::flatStdout(f); }
  /* A type specifier of C keywords, its sort set as the grammar sets it. */
  static kviTypeSpecNode ctype(std::vector<const char *> words) {
    // The first keyword is added to NULL, which makes the node. The word list must not be empty,
    // or c would still be NULL when its sort is set below.
    CTypesNode c = NULL;
    // Columns count from 1, so a report about the type itself, such as the one on an immutable
    // type in a modifies list, is expected at 3,1.
    int col = 1;
    for (const char *w : words) c = addCTypesKeyword(c, keyword(w, col++));
    c->sort_ = sort_lookupName(kviTypeSort_sortName(c->intfield));
    return makeKviTypeSpecNodeType(c);
  }
  /* A declarator's name: the tree borrows it, the fixture frees it. */
  typeExpr name(const char *s, int col = 20) {
    // Column 20 is the default for declared names, and most reports about a declarator are
    // expected there.
    ltoken t = tok(simpleId, s, col);
    bases.push_back(t);
    return makeTypeExpr(t);
  }
  // Builds the list in the order given. The list returned by each add replaces the old one, and
  // whoever receives the finished list frees it with its parameters.
  static paramNodeList params(std::vector<paramNode> ps) {
    paramNodeList l = paramNodeList_new();
    for (paramNode p : ps) l = paramNodeList_add(l, p);
    return l;
  }

  // Name tokens handed out by name(), kept until TearDown because freeing a declarator does not
  // free them.
  std::vector<ltoken> bases;
};

// Compares two results that can differ after a bad combination: the bits that give the type its
// meaning and the keyword tokens that are printed back.
TEST_F(DeclNodesTest, TypeKeywordsReportDuplicatesAndBadCombinationsAtTheAddedKeyword) {
  struct Case {
    std::vector<const char *> words;
    unsigned int bits;
    std::string text;   /* the kept keyword tokens */
    std::string report;
  };
  // A duplicate is dropped from text and bits alike, while a keyword that does not combine stays
  // in the text but adds no bit. With int float int, float at column 2 is refused and the bits
  // stay TS_INT, so the int at column 3 still counts as a duplicate and the text ends as "int
  // float".
  const Case cases[] = {
      {{"unsigned", "long", "int"}, TS_UNSIGNED | TS_LONG | TS_INT, "unsigned long int", ""},
      {{"unsigned", "unsigned"}, TS_UNSIGNED, "unsigned", "d.kvi:3,2: Duplicate type specifier ignored: unsigned_int"},
      {{"char", "double"}, TS_CHAR, "char double", "d.kvi:3,2: Invalid combination of type specifiers"},
      {{"int", "float", "int"}, TS_INT, "int float",
       "d.kvi:3,2: Invalid combination of type specifiers d.kvi:3,3: Duplicate type specifier ignored: int"},
  };
  for (const Case &c : cases) {
    CTypesNode n = NULL;
    std::string got = out([&] {
      int col = 1;
      for (const char *w : c.words) n = addCTypesKeyword(n, keyword(w, col++));
    });
    EXPECT_EQ(got, c.report) << c.text;
    // The accumulated bits are read before n is wrapped in a type specifier.
    EXPECT_EQ(n->intfield, c.bits) << c.text;
    kviTypeSpecNode t = makeKviTypeSpecNodeType(n);
    EXPECT_EQ(take(kviTypeSpecNode_unparse(t)), c.text);
    // The specifier took n over, so this one call frees both.
    kviTypeSpecNode_free(t);
  }
}

// An unknown name is reported but a node still comes back, with NOSORT and no keyword bits, so the
// caller has something to go on with and to free.
TEST_F(DeclNodesTest, UnknownTypeNameHasNoSort) {
  CTypesNode n = NULL;
  EXPECT_EQ(out([&] { n = makeTypedefTypeSpecifier(tok(LLT_TYPEDEF_NAME, "mystery", 4)); }),
            "d.kvi:3,4: Unrecognized type: mystery");
  EXPECT_EQ(n->sort_, NOSORT);
  EXPECT_EQ(n->intfield, 0u);
  CTypesNode_free(n);
}

/* Layers made for a function declarator go on its return type unless the
** function is in parentheses; the sort follows the layers as C applies
** them (stars before brackets). */
TEST_F(DeclNodesTest, DeclaratorLayersAndTheirSorts) {
  // Each case builds a declarator over the base type int and compares its text, the sort of the
  // declared name and the sort of a function result.
  struct Case {
    const char *what;
    std::function<typeExpr()> make;
    std::string text;
    std::string sortText;   /* of the declared name */
    std::string resultText; /* of a function specification's result */
  };
  const Case cases[] = {
      {"pointer", [&] { return makePointerNode(tok(LLT_MULOP, "*"), name("p")); }, "*p", "int *", "int *"},
      {"array of pointers", [&] { return makeArrayNode(makePointerNode(tok(LLT_MULOP, "*"), name("a")), NULL); }, "*a[]",
       "array of int *", "array of int *"},
      {"function returning a pointer",
       [&] {
         // Without parentheses the star belongs to the return type: makePointerNode hands back the
         // same function node and hangs the pointer under its returns field. p and f are then one
         // tree and must be freed once.
         typeExpr f = makeFunctionNode(name("f"), params({makeParamNode(ctype({"int"}), NULL)}));
         typeExpr p = makePointerNode(tok(LLT_MULOP, "*"), f);
         EXPECT_EQ(p, f);
         EXPECT_EQ(p->kind, TEXPR_FCN);
         EXPECT_EQ(p->content.function.returns->kind, TEXPR_PTR);
         return p;
       },
       "*f (int)", "procedural", "int *"},
      {"pointer to a function",
       [&] {
         typeExpr f = makeFunctionNode(name("f"), params({makeParamNode(ctype({"int"}), NULL)}));
         // Sets by hand the mark for a function in parentheses. With it the pointer becomes the
         // outer node, and the text changes from "*f (int)" to "*(f (int))".
         f->wrapped = 1;
         typeExpr p = makePointerNode(tok(LLT_MULOP, "*"), f);
         EXPECT_EQ(p->kind, TEXPR_PTR);
         return p;
       },
       "*(f (int))", "", "int *"},
  };
  for (const Case &c : cases) {
    typeExpr x = c.make();
    EXPECT_EQ(take(typeExpr_unparse(x)), c.text) << c.what;
    kviTypeSpecNode t = ctype({"int"});
    // Starts from int and applies the layers. For *a[] the star gives int * and the brackets then
    // give array of int *; a function declarator gives procedural, and what it returns comes from
    // typeExpr_resultSort below.
    sort s = typeExpr_applySort(x, kviTypeSpecNode_sort(t));
    // An empty sortText means the case makes no claim about the name's sort, as for the pointer to
    // a function.
    if (!c.sortText.empty()) {
      EXPECT_EQ(take(sort_unparse(s)), c.sortText) << c.what;
    }
    EXPECT_EQ(take(sort_unparse(typeExpr_resultSort(x, kviTypeSpecNode_sort(t)))), c.resultText) << c.what;
    declaratorNode d = makeDeclaratorNode(x);
    // The declarator takes its id from the innermost name, whatever layers surround it: column 20
    // comes from name(), while the stars sit at column 10.
    EXPECT_EQ(ltoken_getCol(d->id), 20u) << c.what;
    declaratorNode_free(d);
    kviTypeSpecNode_free(t);
  }
}

TEST_F(DeclNodesTest, ParameterQualifierChecks) {
  // The pointers field counts stars held by the type specifier itself, apart from those in the
  // declarator that decl builds.
  struct Case {
    const char *what;
    std::vector<const char *> type;
    int pointers;
    std::vector<qual> quals;
    std::function<typeExpr()> decl;
    std::string report;
  };
  // These builders make a fresh declarator at each call, since every case frees its own tree along
  // with the parameter.
  auto plain = [&] { return name("x"); };
  auto ptr = [&] { return makePointerNode(tok(LLT_MULOP, "*"), name("x")); };
  auto fcn = [&] { return makeFunctionNode(name("x"), params({})); };
  // At most one alias qualifier and one allocation qualifier pass without a report, and repeating
  // the same one counts too, as with only twice. A function declarator is neither pointer-like for
  // out nor sharable for only when it returns int. The reports end with the declarator's text, for
  // example *x or x ().
  const Case cases[] = {
      {"out on a plain name counts as pointer-like", {"int"}, 0, {QU_OUT}, plain, ""},
      {"only twice on a pointer", {"int"}, 0, {QU_ONLY, QU_ONLY}, ptr,
       "d.kvi:3,20: Parameter declared with multiple alias qualifiers: *x"},
      {"two allocation qualifiers", {"int"}, 1, {QU_OUT, QU_PARTIAL}, plain,
       "d.kvi:3,20: Parameter declared with multiple allocation qualifiers: x"},
      {"out on a function", {"int"}, 0, {QU_OUT}, fcn, "d.kvi:3,20: Non-pointer declared as out parameter: x ()"},
      {"only on a function of int", {"int"}, 0, {QU_ONLY}, fcn,
       "d.kvi:3,20: Unsharable type declared as only parameter: x ()"},
      {"other qualifiers pass", {"int"}, 0, {QU_NULL, QU_EXPOSED}, fcn, ""},
  };
  for (const Case &c : cases) {
    kviTypeSpecNode t = ctype(c.type);
    t->pointers = c.pointers;
    for (qual q : c.quals) (void)kviTypeSpecNode_addQual(t, q);
    typeExpr d = c.decl();
    paramNode p = NULL;
    EXPECT_EQ(out([&] { p = makeParamNode(t, d); }), c.report) << c.what;
    // A parameter that drew a report is still built, and as an ordinary one.
    EXPECT_EQ(p->kind, PPLAIN);
    // Frees the type specifier and the declarator too, so t and d must not be used after this.
    paramNode_free(p);
  }
  /* A parameter with no declarator is pointer-like. */
  kviTypeSpecNode t = kviTypeSpecNode_addQual(ctype({"int"}), QU_IN);
  paramNode p = NULL;
  // Marking a parameter as yield changes its kind and also adds QU_YIELD to its type's qualifiers.
  EXPECT_EQ(out([&] { p = markYieldParamNode(makeParamNode(t, NULL)); }), "");
  EXPECT_EQ(p->kind, PYIELD);
  // The parameter keeps the specifier it was given, so the change can be read through t: QU_IN
  // stays at index 0 and QU_YIELD follows at index 1.
  EXPECT_EQ(qualList_size(t->quals), 2);
  EXPECT_EQ(qualList_getN(t->quals, 1), QU_YIELD);
  paramNode_free(p);
}

TEST_F(DeclNodesTest, IteratorsNeedAYieldParameter) {
  struct Case {
    bool yield;
    std::string report;
  };
  const Case cases[] = {{false, "d.kvi:3,6: Iterator has no yield parameters: it"}, {true, ""}};
  for (const Case &c : cases) {
    paramNode p = makeParamNode(ctype({"int"}), name("x"));
    if (c.yield) p = markYieldParamNode(p);
    iterNode n = NULL;
    // The list ends in an ellipsis in both cases, and that does not count as a yield parameter.
    // The report is placed at the iterator's name, column 6.
    EXPECT_EQ(out([&] { n = makeIterNode(tok(simpleId, "it", 6), params({p, paramNode_elipsis()})); }), c.report);
    iterNode_free(n);
  }
}

TEST_F(DeclNodesTest, ImportsAndClauses) {
  ltoken q = tok(LLT_KVSTRING, "\"lib.h\"");
  importNode i = importNode_makeQuoted(q);
  EXPECT_EQ(i->kind, IMPQUOTE);
  // The node's token holds the file name without the quotes that are in q's text.
  EXPECT_STREQ(ltoken_getRawTextChars(i->val), "lib.h");
  importNode_free(i);
  // The import constructor leaves its argument with the caller, so q is freed separately from the
  // node.
  ltoken_free(q);

  ltoken lt = tok(simpleOp, "<"), gt = tok(simpleOp, ">");
  // Coming back from this call is the check: a pair that is not < and > ends the process, as the
  // death test below shows.
  checkBrackets(lt, gt);
  ltoken_free(lt);
  ltoken_free(gt);

  /* Each clause constructor replaces the plain predicate's token and kind. */
  kviPredicateNode n = makeKviPredicateNode(NULL, NULL, LPD_PLAIN);
  // The constructor changes the predicate in place and returns the same node, so n can go through
  // requires and then ensures and is freed once.
  EXPECT_EQ(makeRequiresNode(tok(simpleId, "requires"), n), n);
  EXPECT_EQ(n->kind, LPD_REQUIRES);
  EXPECT_EQ(makeEnsuresNode(tok(simpleId, "ensures", 4), n), n);
  EXPECT_EQ(n->kind, LPD_ENSURES);
  // Column 4 belongs to the ensures token, which shows that the token was replaced as well as the
  // kind.
  EXPECT_EQ(ltoken_getCol(n->tok), 4u);
  kviPredicateNode_free(n);
}

/* Outside the fixture: the run ends in the child, with only the two
** tokens (kept reachable) made. */
ltoken s_open, s_close;
// There is no fixture here to prepare the library, so the context is set up by hand before the
// child runs.
TEST(DeclNodesDeathTest, ImportBracketsMustBeAngles) {
  garvek_test::ensureContext();
  auto bad = [] {
    s_open = ltoken_createFull(simpleOp, lsymbol_fromChars("<"), "d.kvi", 3, 8);
    // This token has the same code as a proper bracket, so only its text can give it away.
    s_close = ltoken_createFull(simpleOp, lsymbol_fromChars(">="), "d.kvi", 3, 9);
    checkBrackets(s_open, s_close);
  };
  // Passes only if the process exits with status 8 and its error output contains the text. If
  // checkBrackets returned, the test would fail.
  EXPECT_EXIT(bad(), ::testing::ExitedWithCode(8), "Cannot continue");
}

} // namespace

namespace {

// Adds what checks across declarations need: terms of a chosen sort, declarations of a single
// name, and the sort under which a name was entered.
class DeclChecksTest : public DeclNodesTest {
 protected:
  void TearDown() override {
    DeclNodesTest::TearDown();
  }
  /* A literal or variable term of a known sort: the node that takes it
  ** frees it whole. */
  termNode value(int kind, const char *text, sort s, int col = 30) {
    termNode t = termNode_new(kind);
    // The token code follows the kind of term only, so a literal gets the integer code even when
    // its text is a character constant and its sort is char.
    t->literal = tok(kind == TRM_LITERAL ? LLT_CINTEGER : simpleId, text, col);
    t->sort_ = s;
    // The set of possible sorts holds just the given one, which leaves the checks no choice
    // between sorts.
    t->possibleSorts = sortSet_new();
    (void)sortSet_insert(t->possibleSorts, s);
    return t;
  }
  // Makes a list of one declarator, where a NULL v means no initial value. By default the name is
  // at column 20 and the value at column 30, so the column of a report tells which of them it
  // points to.
  initDeclNodeList decl(const char *n, termNode v = NULL) {
    initDeclNodeList l = initDeclNodeList_new();
    return initDeclNodeList_add(l, makeInitDeclNode(makeDeclaratorNode(name(n)), v));
  }
  static sort varSort(const char *n) {
    // A name the table lacks gives -1 instead of a read through NULL, so a missing declaration
    // shows up as a failed comparison.
    varInfo v = symtable_varInfo(g_symtab, sym(n));
    return v == NULL ? -1 : v->sort_;
  }
};

TEST_F(DeclChecksTest, DeclarationsReportWhatTheyCanSeeAlone) {
  // Must run before the table below: the case of a constant in a globals list needs N to be in the
  // symbol table already.
  constDeclarationNode_free(makeConstDeclarationNode(ctype({"int"}), decl("N", value(TRM_LITERAL, "1", sort_int()))));
  struct Case {
    const char *what;
    std::function<void()> run;
    std::string report;
  };
  const Case cases[] = {
      {"constant of another sort",
       [&] {
         // The literal is placed at column 18, and the report points there and not at the name K.
         constDeclarationNode_free(
             makeConstDeclarationNode(ctype({"int"}), decl("K", value(TRM_LITERAL, "'c'", sort_char(), 18))));
       },
       "d.kvi:3,18: Constant K declared type int, initialized to char: 'c'"},
      {"variable of another sort",
       [&] {
         // The last two arguments mark a globals list and a private declaration. Both are off
         // here, and the cases below turn on one at a time.
         varDeclarationNode_free(
             makeVarDeclarationNode(ctype({"char"}), decl("v", value(TRM_VAR, "N", sort_int())), false, false));
       },
       "d.kvi:3,30: Variable v declared type char, initialized to int"},
      {"constant in a globals list",
       [&] { varDeclarationNode_free(makeVarDeclarationNode(ctype({"int"}), decl("N"), true, false)); },
       "d.kvi:3,20: Constant used in global list: N"},
      {"undeclared global",
       [&] { varDeclarationNode_free(makeVarDeclarationNode(ctype({"int"}), decl("g"), true, false)); },
       "d.kvi:3,20: Undeclared global variable: g"},
      {"private without initialisation, still declared",
       [&] {
         // The missing initial value is reported, yet p is still entered with the global form of
         // its sort, so later uses of the name can be resolved.
         varDeclarationNode_free(makeVarDeclarationNode(ctype({"int"}), decl("p"), false, true));
         EXPECT_EQ(varSort("p"), sort_makeGlobal(sort_int()));
       },
       "d.kvi:3,20: Private variable must have initialization: p"},
      {"function without parameter list",
       [&] {
         // The declarator *f has no parameter list. After the report it is turned into a function
         // with an empty one, and the star moves to the return type, as in "*f ()".
         fcnNode f = fcnNode_fromDeclarator(ctype({"int"}), makeDeclaratorNode(makePointerNode(tok(LLT_MULOP, "*"), name("f"))));
         EXPECT_EQ(f->declarator->type->kind, TEXPR_FCN);
         EXPECT_EQ(take(typeExpr_unparse(f->declarator->type)), "*f ()");
         fcnNode_free(f);
       },
       "d.kvi:3,20: Attempt to specify function without parameter list"},
      {"let of another sort",
       [&] { letDeclNode_free(makeLetDeclNode(tok(simpleId, "l"), ctype({"char"}), value(TRM_VAR, "N", sort_int(), 7))); },
       "d.kvi:3,7: Let declaration expects type char"},
      {"modifies an immutable term, a type and the special states",
       [&] {
         // Only the first two entries draw reports, in list order: the term at column 5 and the
         // type at column 1. The internal and system states pass in silence.
         storeRefNodeList l = storeRefNodeList_new();
         l = storeRefNodeList_add(l, makeStoreRefNodeTerm(value(TRM_VAR, "N", sort_int(), 5)));
         l = storeRefNodeList_add(l, makeStoreRefNodeType(ctype({"int"}), false));
         l = storeRefNodeList_add(l, makeStoreRefNodeInternal());
         l = storeRefNodeList_add(l, makeStoreRefNodeSystem());
         modifyNode_free(makeModifyNodeRef(tok(simpleId, "modifies"), l));
       },
       "d.kvi:3,5: Term denoting immutable object used in modifies list: N "
       "d.kvi:3,1: Immutable type used in modifies list: int"},
  };
  for (const Case &c : cases) EXPECT_EQ(out(c.run), c.report) << c.what;
}

TEST_F(DeclChecksTest, TypesEnterTheirNames) {
  // The first flag makes the type mutable, which shows both in the entry's modifiable field and in
  // the sort it is based on.
  abstractNode a = makeAbstractNode(tok(simpleId, "mutable"), tok(simpleId, "set"), true, false, NULL);
  typeInfo ti = symtable_typeInfo(g_symtab, sym("set"));
  // An assertion that ends the test, because the lines below read through ti.
  ASSERT_NE(ti, nullptr);
  EXPECT_TRUE(ti->abstract);
  EXPECT_TRUE(ti->modifiable);
  EXPECT_TRUE(sort_isMutable(ti->basedOn));
  abstractNode_free(a);

  /* typedef int *t1, t2: each declarator applies its own layers. */
  kviTypeSpecNode t = ctype({"int"});
  // Sets the base type for the declarations that follow, which receive only a declarator. t
  // therefore has to live until both typedefs are entered.
  setExposedTypeSpec(t);
  declaratorNode d1 = makeDeclaratorNode(makePointerNode(tok(LLT_MULOP, "*"), name("t1")));
  declaratorNode d2 = makeDeclaratorNode(name("t2"));
  declareExposedTypedef(d1);
  declareExposedTypedef(d2);
  ASSERT_NE(symtable_typeInfo(g_symtab, sym("t1")), nullptr);
  // Looks beneath the typedef's own sort. The star of t1 gives int * there and does not carry over
  // to t2, which stays int.
  EXPECT_EQ(take(sort_unparse(sort_getUnderlying(symtable_typeInfo(g_symtab, sym("t1"))->basedOn))), "int *");
  EXPECT_EQ(sort_getUnderlying(symtable_typeInfo(g_symtab, sym("t2"))->basedOn), sort_int());
  EXPECT_FALSE(symtable_typeInfo(g_symtab, sym("t2"))->abstract);
  /* The name now reads as a type specifier. */
  CTypesNode c = makeTypedefTypeSpecifier(tok(LLT_TYPEDEF_NAME, "t1"));
  EXPECT_EQ(take(sort_unparse(c->sort_)), "int *");
  CTypesNode_free(c);
  declaratorNode_free(d1);
  declaratorNode_free(d2);
  kviTypeSpecNode_free(t);
}

TEST_F(DeclChecksTest, FunctionScopeHoldsResultGlobalsAndParameters) {
  // Declares g at file level first; without it the globals list built next would draw the
  // undeclared global report.
  varDeclarationNode_free(makeVarDeclarationNode(ctype({"int"}), decl("g"), false, false));
  varDeclarationNodeList globals = varDeclarationNodeList_new();
  globals = varDeclarationNodeList_add(globals, makeVarDeclarationNode(ctype({"int"}), decl("g"), true, false));
  // A globals list can also hold the internal state, which names no variable, and entering the
  // scope must accept it quietly.
  globals = varDeclarationNodeList_add(globals, makeInternalStateNode());
  paramNodeList ps = params({makeParamNode(ctype({"char"}), makePointerNode(tok(LLT_MULOP, "*"), name("s"))), paramNode_elipsis()});
  kviTypeSpecNode t = ctype({"int"});
  // The function is not in parentheses, so the star goes to its return type and result is expected
  // to be a pointer to int.
  declaratorNode d = makeDeclaratorNode(makePointerNode(tok(LLT_MULOP, "*"), makeFunctionNode(name("f"), ps)));
  EXPECT_EQ(out([&] { enterFcnScope(t, d, globals); }), "");
  EXPECT_EQ(symtable_scopeInfo(g_symtab)->kind, SPE_FCN);
  EXPECT_EQ(varSort("result"), sort_makeFormal(sort_makePtr(NULL, sort_int())));
  EXPECT_EQ(symtable_varInfo(g_symtab, sym("g"))->kind, VRK_GLOBAL);
  EXPECT_EQ(varSort("g"), sort_makeGlobal(sort_int()));
  EXPECT_EQ(symtable_varInfo(g_symtab, sym("s"))->kind, VRK_PARAM);
  // Compare with result above: there the formal wrapper goes around the finished pointer, while
  // for the parameter it goes on char and the star is applied over it.
  EXPECT_EQ(varSort("s"), sort_makePtr(NULL, sort_makeFormal(sort_char())));
  symtable_exitScope(g_symtab);
  // Parameters live only as long as the function's scope, so s can no longer be found once that is
  // left.
  EXPECT_EQ(symtable_varInfo(g_symtab, sym("s")), nullptr);
  // Hands t, d and globals to one function node so that a single call frees them; the scope checks
  // above needed them alive. The parameter list goes with d.
  fcnNode_free(makeFcnNode(0, t, d, globals, NULL, NULL, NULL, NULL, makeModifyNodeSpecial(NULL, true), NULL, NULL));

  paramNodeList cps = params({makeParamNode(ctype({"int"}), name("x"))});
  // A claim's scope can be entered with no globals at all. The parameters belong to no node here,
  // so the list is freed by hand below.
  enterClaimScope(cps, NULL);
  EXPECT_EQ(symtable_scopeInfo(g_symtab)->kind, SPE_CLAIM);
  EXPECT_EQ(varSort("x"), sort_makeFormal(sort_int()));
  symtable_exitScope(g_symtab);
  paramNodeList_free(cps);
}

TEST_F(DeclChecksTest, SignatureKeyIsByteArithmetic) {
  sortList d = sortList_new();
  sortList_addh(d, sort_int());
  sortList_addh(d, sort_char());
  // Repeats the key's steps: start with the result's symbol plus 2, then for each argument double,
  // add its symbol plus 2 and cut to a byte. If int were symbol 100 and char 150, this would give
  // 102, then 306 cut to 50, then 252. Cutting at each step keeps the key below 256, and the
  // doubling makes the order of the arguments count.
  unsigned k = (unsigned char)(sort_getLsymbol(sort_int()) + 2);
  k = (unsigned char)(k * 2 + sort_getLsymbol(sort_int()) + 2);
  k = (unsigned char)(k * 2 + sort_getLsymbol(sort_char()) + 2);
  EXPECT_EQ(sortSigNode_key(sort_int(), d), (int)k);
  EXPECT_LT(sortSigNode_key(sort_int(), d), 256);
  sortList_free(d);
}

} // namespace

namespace {

using TagsTest = DeclChecksTest;

// The order of the cases matters: the first one defines struct s, and the cases that use s as a
// union, as an enum or as a new tag all depend on it.
TEST_F(TagsTest, TagsAndTheirMembers) {
  // Walks the chain of members kept in the sort table and puts a space after each name, so two
  // members called a read "a a ".
  auto members = [](sort s) {
    std::string r;
    for (smemberInfo m = sort_lookup(s).members; m != NULL; m = m->next) r += std::string(lsymbol_toChars(m->name)) + " ";
    return r;
  };
  struct Case {
    const char *what;
    std::function<void()> run;
    std::string report;
  };
  const Case cases[] = {
      {"field reused: both kept, the last first",
       [&] {
         stDeclNodeList l = stDeclNodeList_new();
         declaratorNodeList ds = declaratorNodeList_new();
         ds = declaratorNodeList_add(ds, makeDeclaratorNode(name("a", 5)));
         // The second a is at column 8, which is where the reuse is reported. Both fields still
         // end up in the sort.
         ds = declaratorNodeList_add(ds, makeDeclaratorNode(name("a", 8)));
         l = stDeclNodeList_add(l, makeStDeclNode(ctype({"int"}), ds));
         strOrUnionNode s = makestrOrUnionNode(tok(LLT_STRUCT, "struct"), 0, tok(simpleId, "s"), l);
         EXPECT_EQ(members(s->sort_), "a a ");
         EXPECT_EQ(symtable_tagInfo(g_symtab, sym("s"))->kind, TAG_STRUCT);
         strOrUnionNode_free(s);
       },
       "d.kvi:3,8: Field name reused: a"},
      {"struct tag used as a union",
       [&] { strOrUnionNode_free(makeForwardstrOrUnionNode(tok(LLT_UNION, "union"), 1, tok(simpleId, "s", 7))); },
       "d.kvi:3,7: Tag s previously defined as struct, used as union"},
      {"forward union, then its members",
       [&] {
         strOrUnionNode f = makeForwardstrOrUnionNode(tok(LLT_UNION, "union"), 1, tok(simpleId, "u"));
         EXPECT_EQ(symtable_tagInfo(g_symtab, sym("u"))->kind, TAG_FWDUNION);
         strOrUnionNode d = makestrOrUnionNode(tok(LLT_UNION, "union"), 1, tok(simpleId, "u"), stDeclNodeList_new());
         // An empty member list does not complete the tag: it stays a forward union, and giving it
         // this second time draws no report.
         EXPECT_EQ(symtable_tagInfo(g_symtab, sym("u"))->kind, TAG_FWDUNION);
         strOrUnionNode_free(f);
         strOrUnionNode_free(d);
       },
       ""},
      {"enum of an undeclared tag",
       [&] { enumSpecNode_free(makeForwardEnumSpecNode(tok(LLT_ENUM, "enum", 2), tok(simpleId, "T", 7))); },
       "d.kvi:3,2: Undefined type: enum T"},
      {"enum member already a variable",
       [&] {
         // Takes the name A before the enum is built, so that its second member collides with a
         // variable.
         varDeclarationNode_free(makeVarDeclarationNode(ctype({"int"}), decl("A"), false, false));
         ltokenList ms = ltokenList_new();
         ltokenList_push(ms, tok(simpleId, "B", 3));
         ltokenList_push(ms, tok(simpleId, "A", 5));
         enumSpecNode e = makeEnumSpecNode(tok(LLT_ENUM, "enum"), tok(simpleId, "E"), ms);
         // The rejected A is dropped from the node's list and from the sort's members, leaving B
         // alone.
         EXPECT_EQ(ltokenList_size(e->enums), 1);
         EXPECT_EQ(symtable_varInfo(g_symtab, sym("B"))->kind, VRK_ENUM);
         EXPECT_EQ(members(e->sort_), "B ");
         enumSpecNode_free(e);
         // Once E is defined, referring to it by tag is silent, unlike the undeclared T in the
         // case before.
         enumSpecNode_free(makeForwardEnumSpecNode(tok(LLT_ENUM, "enum"), tok(simpleId, "E")));
       },
       "d.kvi:3,5: Enumerated value redeclared: A"},
      {"struct tag used as an enum",
       [&] { enumSpecNode_free(makeForwardEnumSpecNode(tok(LLT_ENUM, "enum"), tok(simpleId, "s", 6))); },
       "d.kvi:3,6: Tag s defined as struct, used as enum"},
      {"tag redefined",
       [&] { EXPECT_NE(makeForwardTagNode(TAG_ENUM, tok(simpleId, "s", 4)), 0u); },
       "d.kvi:3,4: Tag redefined: Enum s"},
  };
  for (const Case &c : cases) EXPECT_EQ(out(c.run), c.report) << c.what;
}

} // namespace

namespace {

TEST_F(DeclNodesTest, ImportOfTheOwnRootNameIsCircular) {
  /* b is read from the import directory (a file that brings nothing). */
  garvek_test::ScratchDir dir("imports");
  dir.file("b.kvs", "%KVS\n%KVIimports \n");
  // The current directory is copied because the next line replaces the option's value, and the
  // copy is needed to put it back.
  cstring oldDir = cstring_copy(context_getKviImportDir());
  context_setString(FLG_KVIIMPORTDIR, cstring_copy(dir.path.c_str()));
  // Makes a the name of the interface being read, so importing a again is circular.
  resetImportSet("a");
  importNodeList l = importNodeList_new();
  // The columns tell the three imports apart: the plain and the quoted a are reported at 9 and 14,
  // while b at 12 is read from the scratch directory without a report.
  ltoken own = tok(simpleId, "a", 9), other = tok(simpleId, "b", 12), quoted = tok(LLT_KVSTRING, "\"a\"", 14);
  l = importNodeList_add(l, importNode_makePlain(own));
  l = importNodeList_add(l, importNode_makeBracketed(other));
  l = importNodeList_add(l, importNode_makeQuoted(quoted));
  interfaceNode n = NULL;
  EXPECT_EQ(out([&] { n = makeInterfaceNodeImports(l); }), "d.kvi:3,9: Circular imports: a d.kvi:3,14: Circular imports: a");
  // Restores the option before anything else can fail, so later tests do not look for imports in
  // the scratch directory.
  context_setString(FLG_KVIIMPORTDIR, oldDir);
  EXPECT_EQ(n->kind, INF_IMPORTS);
  interfaceNode_free(n);
  // As with a single quoted import, the tokens stay with the caller and are freed after the node.
  ltoken_free(own);
  ltoken_free(other);
  ltoken_free(quoted);
}

TEST_F(DeclNodesTest, RenamingsWithoutNamesAreReplaceOnly) {
  struct Case {
    bool names;
    bool replaceOnly;
  };
  // Both cases carry the same single replacement, so is_replace can depend only on whether the
  // list of type names is empty.
  for (const Case &c : {Case{false, true}, Case{true, false}}) {
    typeNameNodeList names = typeNameNodeList_new();
    if (c.names) names = typeNameNodeList_add(names, makeTypeNameNode(false, ctype({"int"}), NULL));
    replaceNodeList reps = replaceNodeList_new();
    reps = replaceNodeList_add(reps, makeReplaceNode(tok(simpleId, "for"), makeTypeNameNode(false, ctype({"char"}), NULL), true,
                                                     tok(LLT_TYPE, "int"), makeNameNodeId(tok(simpleId, "x")), NULL));
    renamingNode r = makeRenamingNode(names, reps);
    EXPECT_EQ(r->is_replace, c.replaceOnly);
    // The trait reference takes the renaming over, and with it both lists, so one call frees
    // everything.
    traitRefNode_free(makeTraitRefNode(ltokenList_singleton(tok(simpleId, "T")), r));
  }
}

} // namespace
