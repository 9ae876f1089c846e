// Declared names: queries without a qualified type, building a declarator
// on its base type (words appended, function parameters made pointers),
// pointer levels, the expected-function placeholder, texts, and lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "basic.h"
#include "idDecl.h"
#include "qtype.h"
#include "qualList.h"
#include "ctype.h"
#include "cstring.h"
#include "ctbase.h"
#include "uentry.h"
#include "uentryList.h"
#include "sRef.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

class idDeclTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureTypeTables(); }
};

idDecl named(const char *name, qtype t) { return idDecl_create(cstring_copy(name), t); }

}  // namespace

TEST_F(idDeclTest, QueriesWithoutAQualifiedType) {
  idDecl d = named("x", nullptr);
  EXPECT_STREQ(idDecl_getName(d), "x");
  EXPECT_EQ(idDecl_getCtype(d), ctype_unknown);
  EXPECT_EQ(idDecl_getQuals(d), nullptr);
  idDecl_setCtype(d, ctype_int);  // nothing to set it on
  EXPECT_EQ(idDecl_getCtype(d), ctype_unknown);
  idDecl_free(d);

  EXPECT_EQ(idDecl_getName(idDecl_undefined), nullptr);
  EXPECT_EQ(idDecl_getCtype(idDecl_undefined), ctype_unknown);
  EXPECT_EQ(take(idDecl_unparse(idDecl_undefined)), "<undefined id>");
  idDecl_free(idDecl_undefined);
}

// The grammar makes a declarator of unknown type, adds pointer levels and
// words, then builds it on the declaration specifiers: the base's words
// come after the declarator's own, and the base is left as it was.
TEST_F(idDeclTest, BuildOnBaseKeepsTheStructureAndAppendsTheBaseWords) {
  idDecl d = named("p", qtype_unknown());
  idDecl_wrapPointers(d, 2);
  idDecl_addQual(d, QU_NULL);
  qtype base = qtype_addQual(qtype_create(ctype_char), QU_ONLY);
  EXPECT_EQ(idDecl_buildOnBase(d, base), d);
  EXPECT_EQ(idDecl_getCtype(d), ctype_makePointer(ctype_makePointer(ctype_char)));
  qualList q = idDecl_getQuals(d);
  ASSERT_EQ(qualList_size(q), 2);
  EXPECT_EQ(qualList_getN(q, 0), QU_NULL);
  EXPECT_EQ(qualList_getN(q, 1), QU_ONLY);
  EXPECT_EQ(qtype_getType(base), ctype_char);
  EXPECT_EQ(qualList_size(qtype_getQuals(base)), 1);
  EXPECT_EQ(take(idDecl_unparse(d)), "p : " + take(qtype_unparse(idDecl_getTyp(d))));
  qtype_free(base);
  idDecl_free(d);
}

// A parameter declared as a function has the type pointer to function;
// one declared as a pointer to function keeps its type.
TEST_F(idDeclTest, ParameterOfFunctionTypeBecomesAPointer) {
  qtype base = qtype_create(ctype_int);
  auto isPointerToIntFunction = [](ctype t) {
    ctype target = ctype_baseArrayPtr(t);
    return ctype_isPointer(t) && ctype_isFunction(target) && !ctype_isPointer(target) &&
           ctype_baseFunction(target) == ctype_int;
  };

  idDecl f = named("f", qtype_create(ctype_makeFunction(ctype_unknown, nullptr)));
  idDecl_buildParamType(f, base);
  EXPECT_TRUE(isPointerToIntFunction(idDecl_getCtype(f))) << ctype_unparse(idDecl_getCtype(f));

  idDecl pf = named("pf", qtype_create(ctype_makePointer(ctype_makeFunction(ctype_unknown, nullptr))));
  idDecl_buildParamType(pf, base);
  EXPECT_TRUE(isPointerToIntFunction(idDecl_getCtype(pf))) << ctype_unparse(idDecl_getCtype(pf));

  idDecl plain = named("n", qtype_unknown());
  idDecl_buildParamType(plain, base);
  EXPECT_EQ(idDecl_getCtype(plain), ctype_int);

  idDecl_free(f);
  idDecl_free(pf);
  idDecl_free(plain);
  qtype_free(base);
}

TEST_F(idDeclTest, ChangesOfTheQualifiedType) {
  idDecl d = named("v", qtype_create(ctype_int));
  idDecl_setTyp(d, qtype_create(ctype_char));  // the old one is freed
  EXPECT_EQ(idDecl_getCtype(d), ctype_char);
  idDecl_setCtype(d, ctype_string);
  EXPECT_EQ(idDecl_getCtype(d), ctype_string);
  idDecl_wrapExpectedFunction(d);
  EXPECT_TRUE(ctype_isExpFcn(idDecl_getCtype(d)));

  // An unnamed declarator.
  idDecl u = idDecl_create(nullptr, qtype_create(ctype_int));
  EXPECT_EQ(idDecl_getName(u), nullptr);
  idDecl_free(u);
  idDecl_free(d);

  std::string err = compactStderr([] { idDecl_addQual(idDecl_undefined, QU_NULL); });
  EXPECT_NE(err.find("llassertfailed:idDecl_isDefined(d)"), std::string::npos) << err;
}

// A list starts with four slots, grows by four, and keeps its order.
TEST_F(idDeclTest, ListsGrowAndKeepTheirOrder) {
  idDeclList l = idDeclList_singleton(named("m0", qtype_create(ctype_int)));
  EXPECT_EQ(l->nelements, 1);
  EXPECT_EQ(l->nspace, 3);
  for (int i = 1; i < 4; i++) idDeclList_add(l, named(("m" + std::to_string(i)).c_str(), nullptr));
  EXPECT_EQ(l->nspace, 0);
  idDeclList_add(l, named("m4", nullptr));
  EXPECT_EQ(l->nspace, 3) << "grown by four";
  for (int i = 5; i < 40; i++) idDeclList_add(l, named(("m" + std::to_string(i)).c_str(), nullptr));
  ASSERT_EQ(idDeclList_size(l), 40);
  for (int i = 0; i < 40; i++) EXPECT_EQ(idDecl_getName(idDeclList_getN(l, i)), "m" + std::to_string(i));
  EXPECT_EQ(idDecl_getCtype(idDeclList_getN(l, 0)), ctype_int);
  idDeclList_free(l);
}

// The grammar's steps for each declarator form, from the name outwards,
// then the base type int: every layer goes in at the innermost base, below
// those read before it, so parentheses group and suffixes read in C's
// order.
TEST_F(idDeclTest, DeclaratorFormsGiveTheirCTypes) {
  auto array = [](idDecl d, int n) { idDecl_addFixedArray(d, n); };
  auto function = [](idDecl d) { idDecl_addFunction(d, nullptr); };
  auto parens = [](idDecl d) { idDecl_markParens(d); };
  auto ptr = [](idDecl d) { idDecl_wrapPointers(d, 1); };
  struct Case {
    const char *form;
    std::function<void(idDecl)> steps;
    const char *expected;
  };
  const Case cases[] = {
      {"x", [&](idDecl) {}, "int"},
      {"(*a)[4]", [&](idDecl d) { ptr(d); parens(d); array(d, 4); }, "int [4] *"},
      {"*(c[2])", [&](idDecl d) { array(d, 2); parens(d); ptr(d); }, "int * [2]"},
      {"*c[2]", [&](idDecl d) { array(d, 2); ptr(d); }, "int * [2]"},
      {"m[2][3]: an array of 2 arrays of 3", [&](idDecl d) { array(d, 2); array(d, 3); }, "int [3] [2]"},
      {"(m[2])[3]", [&](idDecl d) { array(d, 2); parens(d); array(d, 3); }, "int [3] [2]"},
      {"m[2][3][4]", [&](idDecl d) { array(d, 2); array(d, 3); array(d, 4); }, "int [4] [3] [2]"},
      {"*m[2][3]", [&](idDecl d) { array(d, 2); array(d, 3); ptr(d); }, "int * [3] [2]"},
      {"(*pm)[2][3]", [&](idDecl d) { ptr(d); parens(d); array(d, 2); array(d, 3); }, "int [3] [2] *"},
      {"u[]", [&](idDecl d) { idDecl_addArray(d); }, "int []"},
      {"(*f)()", [&](idDecl d) { ptr(d); parens(d); function(d); }, "[function () returns int] *"},
      {"*f()", [&](idDecl d) { function(d); ptr(d); }, "[function () returns int *]"},
      {"*(*g)()", [&](idDecl d) { ptr(d); parens(d); function(d); ptr(d); }, "[function () returns int *] *"},
      {"(*s())()", [&](idDecl d) { function(d); ptr(d); parens(d); function(d); },
       "[function () returns [function () returns int] *]"},
      {"(*af[3])()", [&](idDecl d) { array(d, 3); ptr(d); parens(d); function(d); },
       "[function () returns int] * [3]"},
      {"(*(*pf)())[2]",
       [&](idDecl d) {
         ptr(d); parens(d); function(d);
         ptr(d); parens(d); array(d, 2);
       },
       "[function () returns int [2] *] *"},
      {"((x))", [&](idDecl d) { parens(d); parens(d); idDecl_closeParens(d); }, "int"},
      {"a[2] closed, then [3]", [&](idDecl d) { array(d, 2); idDecl_closeParens(d); array(d, 3); }, "int [3] [2]"},
  };
  qtype base = qtype_create(ctype_int);
  for (const Case &c : cases) {
    idDecl d = named("x", qtype_unknown());
    c.steps(d);
    idDecl_buildOnBase(d, base);
    EXPECT_EQ(std::string(ctype_unparse(idDecl_getCtype(d))), c.expected) << c.form;
    idDecl_free(d);
  }
  qtype_free(base);
}

// A function layer takes the parameter list it is given, and the list is
// the one of the finished type (pick(double) returning a pointer to a
// function of char).
TEST_F(idDeclTest, FunctionLayersKeepTheirParameters) {
  idDecl d = named("pick", qtype_unknown());
  uentryList outer = uentryList_single(uentry_makeVariableParam("k", ctype_double, sRef_makeParam(0, ctype_double)));
  uentryList inner = uentryList_single(uentry_makeVariableParam("c", ctype_char, sRef_makeParam(0, ctype_char)));
  idDecl_addParamsFunction(d, outer);
  idDecl_wrapPointers(d, 1);
  idDecl_markParens(d);
  idDecl_addParamsFunction(d, inner);
  qtype base = qtype_create(ctype_int);
  idDecl_buildOnBase(d, base);
  ctype t = idDecl_getCtype(d);
  EXPECT_EQ(std::string(ctype_unparse(t)), "[function (double) returns [function (char) returns int] *]");
  EXPECT_EQ(ctype_argsFunction(t), outer);
  EXPECT_EQ(ctype_argsFunction(ctype_baseArrayPtr(ctype_baseFunction(t))), inner);
  qtype_free(base);
  idDecl_free(d);
}

// A parameter written as a parenthesised function declarator keeps its
// pointer: (*cb)(int) is a pointer to function, not a pointer to a pointer.
TEST_F(idDeclTest, ParenthesisedParameterIsClosedBeforeItsAdjustment) {
  idDecl d = named("cb", qtype_unknown());
  idDecl_wrapPointers(d, 1);
  idDecl_markParens(d);
  idDecl_addFunction(d, nullptr);
  qtype base = qtype_create(ctype_void);
  idDecl_buildParamType(d, base);
  ctype t = idDecl_getCtype(d);
  EXPECT_TRUE(ctype_isPointer(t) && ctype_isFunction(ctype_baseArrayPtr(t)) &&
              !ctype_isPointer(ctype_baseArrayPtr(t)))
      << ctype_unparse(t);
  qtype_free(base);
  idDecl_free(d);
}

// A declarator of many array levels is joined with its base in one pass
// (no recursion per level): every level keeps its size and the base is
// the specifier's type.
TEST_F(idDeclTest, DeepDeclaratorsJoinTheirBase) {
  const int depth = 50000;
  idDecl d = named("deep", qtype_unknown());
  for (int i = 0; i < depth; i++) idDecl_addFixedArray(d, 1 + i % 3);
  idDecl_wrapPointers(d, 1);
  qtype base = qtype_create(ctype_char);
  idDecl_buildOnBase(d, base);
  ctype t = idDecl_getCtype(d);
  int levels = 0, misplaced = 0;
  while (ctype_isFixedArray(t)) {
    // the first level read is the outermost
    if (ctype_getCtbase(t)->contents.farray.size != 1 + levels % 3) misplaced++;
    t = ctype_baseArrayPtr(t);
    levels++;
  }
  EXPECT_EQ(levels, depth);
  EXPECT_EQ(misplaced, 0);
  EXPECT_EQ(t, ctype_makePointer(ctype_char));
  qtype_free(base);
  idDecl_free(d);
}
