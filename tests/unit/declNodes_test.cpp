#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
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
class DeclNodesTest : public testing::Test {
 protected:
  void SetUp() override {
    garvek_test::ensureContext();
    savedShowColumn = context_getFlag(FLG_SHOWCOLUMN);
    context_setFlagDirect(FLG_SHOWCOLUMN, 1);
    lsymbol_initMod();
    KVISynTableInit();
    KVITokenTableReset();
    KVIScanLineInit();
    KVIScanLineReset();
    FYXSynTableInit();
    FYXTokenTableReset();
    FYXScanLineInit();
    g_symtab = symtable_new();
    sort_init();
    abstract_init();
    abstract_initBool();
  }
  void TearDown() override {
    symtable_free(g_symtab);
    g_symtab = NULL;
    sort_destroyMod();
    KVISynTableCleanup();
    KVITokenTableCleanup();
    KVIScanLineCleanup();
    FYXSynTableCleanup();
    FYXTokenTableCleanup();
    FYXScanCleanup();
    lsymbol_destroyMod();
    context_setFlagDirect(FLG_SHOWCOLUMN, savedShowColumn ? 1 : 0);
  }

  static lsymbol sym(const char *s) { return lsymbol_fromChars(s); }
  static ltoken tok(int code, const char *s, int col = 10) { return ltoken_createFull(code, sym(s), "d.kvi", 3, col); }
  static ltoken keyword(const char *s, int col) {
    static const struct {
      const char *word;
      unsigned int bit;
    } bits[] = {{"void", TS_VOID},     {"char", TS_CHAR},   {"int", TS_INT},       {"signed", TS_SIGNED},
                {"unsigned", TS_UNSIGNED}, {"short", TS_SHORT}, {"long", TS_LONG}, {"float", TS_FLOAT},
                {"double", TS_DOUBLE}};
    ltoken t = tok(LLT_TYPE, s, col);
    for (const auto &b : bits)
      if (std::string(b.word) == s) ltoken_setIntField(t, b.bit);
    return t;
  }
  static std::string out(const std::function<void()> &f) {
    fflush(stdout);
    testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return flat(testing::internal::GetCapturedStdout());
  }
  /* A type specifier of C keywords, its sort set as the grammar sets it. */
  static kviTypeSpecNode ctype(std::vector<const char *> words) {
    CTypesNode c = NULL;
    int col = 1;
    for (const char *w : words) c = addCTypesKeyword(c, keyword(w, col++));
    c->sort_ = sort_lookupName(kviTypeSort_sortName(c->intfield));
    return makeKviTypeSpecNodeType(c);
  }
  static typeExpr name(const char *s, int col = 20) { return makeTypeExpr(tok(simpleId, s, col)); }
  static paramNodeList params(std::vector<paramNode> ps) {
    paramNodeList l = paramNodeList_new();
    for (paramNode p : ps) l = paramNodeList_add(l, p);
    return l;
  }

  bool savedShowColumn = false;
};

TEST_F(DeclNodesTest, TypeKeywordsReportDuplicatesAndBadCombinationsAtTheAddedKeyword) {
  struct Case {
    std::vector<const char *> words;
    unsigned int bits;
    std::string text;   /* the kept keyword tokens */
    std::string report;
  };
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
    EXPECT_EQ(n->intfield, c.bits) << c.text;
    kviTypeSpecNode t = makeKviTypeSpecNodeType(n);
    EXPECT_EQ(take(kviTypeSpecNode_unparse(t)), c.text);
    kviTypeSpecNode_free(t);
  }
}

TEST_F(DeclNodesTest, UnknownTypeNameHasNoSort) {
  CTypesNode n = NULL;
  EXPECT_EQ(out([&] { n = makeTypedefTypeSpecifier(tok(LLT_TYPEDEF_NAME, "mystery", 4)); }),
            "d.kvi:3,4: Unrecognized type: mystery");
  EXPECT_EQ(n->sort_, NOSORT);
  EXPECT_EQ(n->intfield, 0u);
  CTypesNode_free(n);
}

/* Layers made for a function declarator go on its return type unless the
** function is in parentheses; the sort follows the layers outside in. */
TEST_F(DeclNodesTest, DeclaratorLayersAndTheirSorts) {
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
       "vector of int *", "vector of int *"},
      {"function returning a pointer",
       [&] {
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
    sort s = typeExpr_applySort(x, kviTypeSpecNode_sort(t));
    if (!c.sortText.empty()) {
      EXPECT_EQ(take(sort_unparse(s)), c.sortText) << c.what;
    }
    EXPECT_EQ(take(sort_unparse(typeExpr_resultSort(x, kviTypeSpecNode_sort(t)))), c.resultText) << c.what;
    declaratorNode d = makeDeclaratorNode(x);
    EXPECT_EQ(ltoken_getCol(d->id), 20u) << c.what;
    declaratorNode_free(d);
    kviTypeSpecNode_free(t);
  }
}

TEST_F(DeclNodesTest, ParameterQualifierChecks) {
  struct Case {
    const char *what;
    std::vector<const char *> type;
    int pointers;
    std::vector<qual> quals;
    std::function<typeExpr()> decl;
    std::string report;
  };
  auto plain = [&] { return name("x"); };
  auto ptr = [&] { return makePointerNode(tok(LLT_MULOP, "*"), name("x")); };
  auto fcn = [&] { return makeFunctionNode(name("x"), params({})); };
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
    EXPECT_EQ(p->kind, PPLAIN);
    paramNode_free(p);
  }
  /* A parameter with no declarator is pointer-like. */
  kviTypeSpecNode t = kviTypeSpecNode_addQual(ctype({"int"}), QU_IN);
  paramNode p = NULL;
  EXPECT_EQ(out([&] { p = markYieldParamNode(makeParamNode(t, NULL)); }), "");
  EXPECT_EQ(p->kind, PYIELD);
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
    EXPECT_EQ(out([&] { n = makeIterNode(tok(simpleId, "it", 6), params({p, paramNode_elipsis()})); }), c.report);
    iterNode_free(n);
  }
}

TEST_F(DeclNodesTest, ImportsAndClauses) {
  ltoken q = tok(LLT_KVSTRING, "\"lib.h\"");
  importNode i = importNode_makeQuoted(q);
  EXPECT_EQ(i->kind, IMPQUOTE);
  EXPECT_STREQ(ltoken_getRawTextChars(i->val), "lib.h");
  importNode_free(i);
  ltoken_free(q);

  ltoken lt = tok(simpleOp, "<"), gt = tok(simpleOp, ">");
  checkBrackets(lt, gt);
  ltoken_free(lt);
  ltoken_free(gt);

  /* Each clause constructor replaces the plain predicate's token and kind. */
  kviPredicateNode n = makeKviPredicateNode(NULL, NULL, LPD_PLAIN);
  EXPECT_EQ(makeRequiresNode(tok(simpleId, "requires"), n), n);
  EXPECT_EQ(n->kind, LPD_REQUIRES);
  EXPECT_EQ(makeEnsuresNode(tok(simpleId, "ensures", 4), n), n);
  EXPECT_EQ(n->kind, LPD_ENSURES);
  EXPECT_EQ(ltoken_getCol(n->tok), 4u);
  kviPredicateNode_free(n);
}

TEST_F(DeclNodesTest, ImportBracketsMustBeAngles) {
  auto bad = [] { checkBrackets(tok(simpleOp, "<"), tok(simpleOp, ">=", 9)); };
  EXPECT_EXIT(bad(), ::testing::ExitedWithCode(8), "Cannot continue");
}

} // namespace
