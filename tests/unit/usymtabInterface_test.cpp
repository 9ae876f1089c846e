/*
** Specification declarations entered into the C symbol table: the C types
** of type words, constant values, the storage that modifies terms name and
** the globals of a specified function.
*/
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "spec_support.h"
#include "abstract.h"
#include "declNodes.h"
#include "globSet.h"
#include "kviscan.h"
#include "kvitokens.h"
#include "llerror.h"
#include "multiVal.h"
#include "nodeLists.h"
#include "qtype.h"
#include "sRef.h"
#include "sRefSet.h"
#include "specLists.h"
#include "termNodes.h"
#include "uentryList.h"
#include "usymtabInterface.h"

using garvek_test::flat;
using garvek_test::take;

namespace {

// Builds interface syntax trees by hand, passes them to the converters and declarers, and reads
// back the resulting C type, storage reference or symbol table entry. The static helpers make
// tokens, specifiers and terms. The non-static ones also record in the fixture what TearDown must
// free, because the trees borrow it or are taken apart by hand. Conversions run inside out(),
// which captures standard output, so a test can demand an exact message or silence. Declared names
// outlive the tree they came from, so trees may be freed before the table is queried.
class UsymtabInterfaceTest : public garvek_test::SpecTreeFixture {
 protected:
  void SetUp() override {
    garvek_test::ensureContext();
    garvek_test::ensureTypeTables();
    // The old flag value is saved before it is cleared and put back at the very end of TearDown.
    // With FLG_HINTS at 0, the tests can compare captured output to exact strings.
    savedHints = context_getFlag(FLG_HINTS);
    context_setFlagDirect(FLG_HINTS, 0);
    SpecTreeFixture::SetUp();
  }
  void TearDown() override {
    // Order matters: the declarator trees borrow the name tokens held in bases, so they are freed
    // before those tokens. Terms are separate trees and own their leaf tokens.
    for (termNode t : terms) termNode_freeTree(t);
    for (declaratorNode d : decls) declaratorNode_free(d);
    for (ltoken t : bases) ltoken_free(t);
    SpecTreeFixture::TearDown();
    context_setFlagDirect(FLG_HINTS, savedHints ? 1 : 0);
  }

  // The default position is where expected texts such as "u.kvi:3:10" come from. Changing the
  // defaults here breaks those comparisons.
  static ltoken tok(int code, const char *s, int col = 10, int line = 3) {
    return ltoken_createFull(code, lsymbol_fromChars(s), "u.kvi", line, col);
  }
  // Returns a token carrying the code and type bit of a keyword. const and volatile carry 0, so
  // they add nothing to the combined bits. A word outside the table, such as bool or float, gets
  // no bit at all.
  static ltoken keyword(const char *s) {
    static const struct {
      const char *word;
      int code;
      unsigned int bit;
    } words[] = {{"void", LLT_VOID, TS_VOID},       {"char", LLT_CHAR, TS_CHAR},     {"int", LLT_INT, TS_INT},
                 {"signed", LLT_SIGNED, TS_SIGNED}, {"unsigned", LLT_UNSIGNED, TS_UNSIGNED},
                 {"short", LLT_SHORT, TS_SHORT},    {"long", LLT_LONG, TS_LONG},     {"double", LLT_DOUBLE, TS_DOUBLE},
                 {"const", LLT_CONST, 0},           {"volatile", LLT_VOLATILE, 0}};
    for (const auto &w : words) {
      if (std::string(w.word) == s) {
        ltoken t = tok(w.code, s);
        ltoken_setIntField(t, w.bit);
        return t;
      }
    }
    /* Anything else is a type name, as the scanner delivers it. */
    return tok(LLT_TYPEDEF_NAME, s);
  }
  static std::string out(const std::function<void()> &f) { return garvek_test::flatStdout(f); }
  /* A type specifier of the words (keywords or one type name). */
  static kviTypeSpecNode spec(std::vector<const char *> words) {
    // The loop below ORs into intfield without setting it first, so the node must start out
    // zeroed. For {"unsigned", "long"} the result is TS_UNSIGNED | TS_LONG, whatever the order of
    // the words.
    CTypesNode c = dnew(struct s_CTypesNode);
    c->ctypes = ltokenList_new();
    for (const char *w : words) {
      ltoken t = keyword(w);
      c->intfield |= ltoken_getIntField(t);
      (void)ltokenList_push(c->ctypes, t);
    }
    return makeKviTypeSpecNodeType(c);
  }
  static ctype leaves(std::vector<const char *> words) {
    kviTypeSpecNode t = spec(words);
    // The conversion is given the token list and not the combined bits. The specifier is freed
    // before the type is returned, so the result must not depend on it.
    ctype c = convertLeaves(t->content.type->ctypes);
    kviTypeSpecNode_free(t);
    return c;
  }
  /* A declarator's name: the tree borrows it, the fixture frees it. */
  typeExpr name(const char *s, int col = 20) {
    // The default column is 20 where tok() uses 10, so a reported position tells whether it came
    // from the declarator or from a type word.
    ltoken t = tok(simpleId, s, col);
    bases.push_back(t);
    return makeTypeExpr(t);
  }
  // Wraps x in one more pointer level. Whether ptr goes inside or outside makeFunctionNode decides
  // if the star belongs to the declarator or to the returned type.
  static typeExpr ptr(typeExpr x) { return makePointerNode(tok(LLT_MULOP, "*"), x); }
  static typeExpr arr(typeExpr x) { return makeArrayNode(x, NULL); }
  declaratorNode keepDecl(declaratorNode d) {
    // For declarators that no larger node owns. One that is handed to a declaration node must not
    // be registered here, or it would be freed twice.
    decls.push_back(d);
    return d;
  }
  /* The struct "tag" { int f; char *g; } as a type specifier. */
  kviTypeSpecNode structSpec(const char *tag) {
    // Each member gets its own specifier and declarator list, since the star belongs to g alone
    // and not to its type char. Calling this twice with one tag builds two separate trees for the
    // same struct.
    stDeclNodeList members = stDeclNodeList_new();
    declaratorNodeList f = declaratorNodeList_new();
    f = declaratorNodeList_add(f, makeDeclaratorNode(name("f")));
    members = stDeclNodeList_add(members, makeStDeclNode(spec({"int"}), f));
    declaratorNodeList g = declaratorNodeList_new();
    g = declaratorNodeList_add(g, makeDeclaratorNode(ptr(name("g"))));
    members = stDeclNodeList_add(members, makeStDeclNode(spec({"char"}), g));
    /* The record alone: its sorts are the grammar's business. */
    strOrUnionNode su = dnew(struct s_strOrUnionNode);
    su->kind = SU_STRUCT;
    su->tok = tok(LLT_STRUCT, "struct", 1);
    su->opttagid = tok(simpleId, tag);
    su->structdecls = members;
    return makeKviTypeSpecNodeSU(su);
  }
  static termNode leaf(const char *s) {
    // A bare name not yet tied to a parameter, let or global; fixTermNode has to resolve it from
    // the text. The name token sits in the literal field even though the kind is TRM_VAR.
    termNode t = termNode_new(TRM_VAR);
    t->literal = tok(simpleId, s, 1);
    return t;
  }
  static termNode literal(const char *text) {
    termNode t = termNode_new(TRM_LITERAL);
    // The token code is LLT_CINTEGER whatever the text is, even for "'a'" or a quoted string.
    // Tests that use this therefore tell their cases apart by the text and the declared type, not
    // by the token code.
    t->literal = tok(LLT_CINTEGER, text, 30);
    return t;
  }
  termNode keep(termNode t) {
    // Hands ownership to the fixture and returns the term, so it can be used inside a larger
    // expression. A node that also points at the term must drop it before being freed.
    terms.push_back(t);
    return t;
  }
  // A missing reference becomes a fixed word, so terms that name no storage can sit in the same
  // table of expected strings as those that do.
  static std::string refText(sRef s) { return s == NULL ? "<none>" : take(sRef_unparse(s)); }

  std::vector<termNode> terms;
  std::vector<declaratorNode> decls;
  std::vector<ltoken> bases;
  bool savedHints = false;
};

TEST_F(UsymtabInterfaceTest, TypeWordsGiveTheirCTypes) {
  // Word order and a redundant int make no difference: "long unsigned int" and "unsigned long"
  // both give ctype_ulint. Qualifiers vanish, so "const int" is plain ctype_int.
  struct Case {
    std::vector<const char *> words;
    ctype expected;
  } cases[] = {
      {{"int"}, ctype_int},
      {{"char"}, ctype_char},
      {{"double"}, ctype_double},
      {{"void"}, ctype_void},
      {{"unsigned"}, ctype_uint},
      {{"short"}, ctype_sint},
      {{"long"}, ctype_lint},
      {{"long", "unsigned", "int"}, ctype_ulint},
      {{"unsigned", "long"}, ctype_ulint},
      {{"unsigned", "short", "int"}, ctype_usint},
      {{"const", "int"}, ctype_int},
      {{"volatile", "char"}, ctype_char},
      {{"bool"}, ctype_bool},
      /* float is no spec keyword: it comes as a name and is C's float. */
      {{"float"}, ctype_float},
  };
  for (const Case &c : cases) {
    // The comparison runs inside the capture, so the second check also proves that these words
    // convert without a message.
    std::string said = out([&] { EXPECT_EQ(leaves(c.words), c.expected) << c.words[0]; });
    EXPECT_EQ(said, "") << c.words[0];
  }
}

/* A name no earlier run of a test in this process has entered. */
std::string fresh(const char *base) {
  // The counter is shared by all bases and lives as long as the process, so a repeated test gets
  // new names. Without it, a second run would find the type already declared and see no message.
  static int n = 0;
  return base + std::to_string(n++);
}

TEST_F(UsymtabInterfaceTest, UnknownTypeNameIsReportedOnceAndDeclared) {
  std::string mystery = fresh("mysteryType");
  // Starts as a type other than the expected one, so the check for ctype_unknown below proves that
  // the conversion really assigned it.
  ctype first = ctype_int;
  EXPECT_EQ(out([&] { first = leaves({mystery.c_str()}); }), "u.kvi:3:10: Unrecognized type: " + mystery);
  EXPECT_EQ(first, ctype_unknown);
  EXPECT_TRUE(usymtab_existsType(mystery.c_str()));
  // The first conversion entered the name as a type, so the second finds it and prints nothing.
  EXPECT_EQ(out([&] { (void)leaves({mystery.c_str()}); }), "");
}

TEST_F(UsymtabInterfaceTest, ConstantsTakeLiteralValuesInTheirOwnBase) {
  // The base follows the prefix: 0x10 is 16, 010 is 8, and 0X1f is 1 * 16 + 15 = 31. A suffix is
  // skipped, so 0x20UL is 32. The text 08 has a digit outside octal and yields no value. The
  // declared type counts too: unsigned long takes its 7, while plain long and char end up without
  // a value.
  struct Case {
    const char *name;
    std::vector<const char *> type;
    bool pointer;
    const char *value; /* NULL: no initializer */
    std::string expected; /* the value's text, "?" for none */
  } cases[] = {
      {"kHex", {"int"}, false, "0x10", "16"},
      {"kOct", {"int"}, false, "010", "8"},
      {"kDec", {"int"}, false, "10", "10"},
      {"kUns", {"unsigned"}, false, "12", "12"},
      {"kShort", {"short"}, false, "0X1f", "31"},
      {"kULong", {"unsigned", "long"}, false, "7", "7"},
      {"kPtr", {"int"}, true, "0", "0"},
      {"kSuffix", {"unsigned"}, false, "0x20UL", "32"},
      {"kBadOct", {"int"}, false, "08", "?"},
      /* long constants get no value; neither do other texts */
      {"kLong", {"long"}, false, "5", "?"},
      {"kChar", {"char"}, false, "65", "?"},
      {"kName", {"int"}, false, "'a'", "?"},
      {"kNone", {"int"}, false, NULL, "?"},
      {"kStr", {"char"}, true, "\"abc\"", "abc"},
  };
  for (const Case &c : cases) {
    constDeclarationNode n = dnew(struct s_constDeclarationNode);
    n->type = spec(c.type);
    n->decls = initDeclNodeList_new();
    // This token's column, 20, is the one expected in the entry's specified location below. The
    // declarator is not registered with keepDecl because it belongs to n.
    typeExpr x = name(c.name);
    if (c.pointer) x = ptr(x);
    n->decls = initDeclNodeList_add(n->decls, makeInitDeclNode(makeDeclaratorNode(x), c.value == NULL ? NULL : keep(literal(c.value))));
    EXPECT_EQ(out([&] { declareConstant(n, false); }), "") << c.name;
    n->decls->elements[0]->value = NULL; /* the fixture frees the term */
    constDeclarationNode_free(n);
    // The lookup comes after the declaration tree is freed, so the entry and its value have to
    // stand on their own.
    uentry e = usymtab_lookupSafe(c.name);
    // Stops the test here if the name was not entered, since the lines after it read from the
    // entry.
    ASSERT_TRUE(uentry_isConstant(e)) << c.name;
    EXPECT_EQ(take(multiVal_unparse(uentry_getConstantValue(e))), c.expected) << c.name;
    EXPECT_EQ(take(fileloc_unparse(uentry_whereSpecified(e))), "u.kvi:3:20") << c.name;
  }
}

TEST_F(UsymtabInterfaceTest, DeclaratorsApplyPointersArraysAndParameters) {
  /* int *v */
  typeExpr v = ptr(name("v"));
  // The declarator is registered as soon as its expression exists, so TearDown frees the tree even
  // if a later check ends the test early.
  keepDecl(makeDeclaratorNode(v));
  EXPECT_EQ(convertTypeExpr(ctype_int, v), ctype_intPointer);
  /* (*fp)(int): a parenthesised pointer before a parameter list declares
  ** a function returning int. */
  typeExpr inner = ptr(name("fp"));
  // Marks the pointer as parenthesised. That is what sets this apart from the *g(void) case below:
  // here the star does not reach the return type, which stays int.
  inner->wrapped = 1;
  kviTypeSpecNode pt = spec({"char"});
  paramNodeList ps = paramNodeList_single(makeParamNode(pt, ptr(name("s"))));
  typeExpr fn = makeFunctionNode(inner, ps);
  keepDecl(makeDeclaratorNode(fn));
  ctype f = convertTypeExpr(ctype_int, fn);
  ASSERT_TRUE(ctype_isFunction(f));
  EXPECT_EQ(ctype_baseFunction(f), ctype_int);
  // The argument list shows the parameter's full type: the specifier char combined with the star
  // from its own declarator.
  EXPECT_EQ(take(uentryList_unparse(ctype_argsFunction(f))), "char *");
  // The name is found by walking down through the function node and the pointer node to the
  // innermost token.
  EXPECT_EQ(take(cstring_copy(ltoken_getTextChars(getVarName(fn)))), "fp");
  /* *g(void) returns a pointer */
  typeExpr g = ptr(makeFunctionNode(name("g"), paramNodeList_single(makeParamNode(spec({"void"}), NULL))));
  keepDecl(makeDeclaratorNode(g));
  ctype gt = convertTypeExpr(ctype_int, g);
  EXPECT_EQ(ctype_baseFunction(gt), ctype_intPointer);
  EXPECT_EQ(uentryList_size(ctype_argsFunction(gt)), 0);
  /* a[] */
  typeExpr a = arr(name("a"));
  keepDecl(makeDeclaratorNode(a));
  EXPECT_TRUE(ctype_isArray(convertTypeExpr(ctype_int, a)));
}

/* void NAME (int *p, int a[], struct TAG s, struct TAG *q, int n): the
** function node (on the stack) and its converted parameters. */
struct ModFcn {
  // Value initialisation leaves the other fields, lets among them, null or zero, so a name can
  // resolve only through what a test fills in. params is taken from the converted function type
  // and is not freed here.
  struct s_fcnNode f = {};
  uentryList params = NULL;
};

TEST_F(UsymtabInterfaceTest, ModifiesTermsNameParameterStorage) {
  // Results are gathered inside the capture and compared as whole vectors after it, so one
  // comparison shows every differing term together.
  std::vector<std::string> got, wanted;
  std::string said = out([&] {
    paramNodeList ps = paramNodeList_new();
    ps = paramNodeList_add(ps, makeParamNode(spec({"int"}), ptr(name("p"))));
    ps = paramNodeList_add(ps, makeParamNode(spec({"int"}), arr(name("a"))));
    ps = paramNodeList_add(ps, makeParamNode(structSpec("modS"), name("s")));
    ps = paramNodeList_add(ps, makeParamNode(structSpec("modS"), ptr(name("q"))));
    ps = paramNodeList_add(ps, makeParamNode(spec({"int"}), name("n")));
    ModFcn m;
    m.f.declarator = keepDecl(makeDeclaratorNode(makeFunctionNode(name("modder"), ps)));
    // The parameters come from converting the same declarator that m.f holds, which keeps names
    // and indices in step when a term is resolved.
    ctype ft = convertTypeExpr(ctype_void, m.f.declarator->type);
    m.params = ctype_argsFunction(ft);

    struct Case {
      termNode term;
      std::string expected;
    } cases[] = {
        {makePrefixTermNode(tok(LLT_MULOP, "*"), leaf("p")), "*<parameter 1>"},
        {makePostfixTermNode(leaf("p"), tok(simpleOp, "^")), "<parameter 1>"},
        {makePostfixTermNode(leaf("p"), tok(simpleOp, "'")), "<parameter 1>"},
        {makePostfixTermNode(leaf("p"), tok(preSym, "\\pre")), "<parameter 1>"},
        {makePostfixTermNode(leaf("p"), tok(postSym, "\\post")), "<parameter 1>"},
        {makePostfixTermNode(leaf("p"), tok(simpleOp, "!")), "<none>"},
        {updateSqBracketededNode(leaf("a"),
                                 makeSqBracketedNode(tok(LLT_LBRACKET, "["), termNodeList_push(termNodeList_new(), literal("2")),
                                                     tok(LLT_RBRACKET, "]")),
                                 NULL),
         "<parameter 2>[2]"},
        {updateSqBracketededNode(leaf("a"),
                                 makeSqBracketedNode(tok(LLT_LBRACKET, "["), termNodeList_push(termNodeList_new(), literal("0x2")),
                                                     tok(LLT_RBRACKET, "]")),
                                 NULL),
         "<parameter 2>[2]"},
        {updateSqBracketededNode(leaf("a"),
                                 makeSqBracketedNode(tok(LLT_LBRACKET, "["), termNodeList_push(termNodeList_new(), leaf("n")),
                                                     tok(LLT_RBRACKET, "]")),
                                 NULL),
         "<parameter 2>[]"},
        {makeSelectTermNode(leaf("s"), tok(selectSym, "."), tok(simpleId, "f")), "<parameter 3>.f"},
        {makeMapTermNode(leaf("q"), tok(mapSym, "->"), tok(simpleId, "g")), "(*<parameter 4>).g"},
        /* no such field, a field through no pointer, an operator of no
        ** storage */
        {makeSelectTermNode(leaf("s"), tok(selectSym, "."), tok(simpleId, "nofield")), "<none>"},
        {makeMapTermNode(leaf("s"), tok(mapSym, "->"), tok(simpleId, "f")), "<none>"},
        {makePrefixTermNode(tok(simpleOp, "-"), leaf("n")), "<none>"},
        /* a name that is nothing (already reported when it was read) */
        {leaf("nowhereAtAll"), "<none>"},
        /* a trait operator applied names no C storage */
        {makeOpCallTermNode(tok(simpleId, "someop"), tok(LLT_LPAR, "("), termNodeList_push(termNodeList_new(), leaf("p")),
                            tok(LLT_RPAR, ")")),
         "<none>"},
        {literal("3"), "<none>"},
    };
    for (Case &c : cases) {
      // Registered before it is resolved, so the fixture owns the term whatever fixTermNode
      // answers.
      keep(c.term);
      got.push_back(refText(fixTermNode(c.term, &m.f, m.params)));
      wanted.push_back(c.expected);
    }
    /* parameter numbers */
    sRef q = fixTermNode(keep(leaf("q")), &m.f, m.params);
    // The stored number counts from 0, so the fourth parameter answers 3 here although its printed
    // form says 4.
    EXPECT_EQ(sRef_getParam(q), 3);
    EXPECT_EQ(sRef_getType(q), uentry_getType(uentryList_getN(m.params, 3)));
  });
  /* nothing is an internal error */
  EXPECT_EQ(said, "");
  EXPECT_EQ(got, wanted);
}

TEST_F(UsymtabInterfaceTest, LetNamesStandForTheirTerms) {
  paramNodeList ps = paramNodeList_single(makeParamNode(spec({"int"}), ptr(name("p"))));
  struct s_fcnNode f = {};
  f.declarator = keepDecl(makeDeclaratorNode(makeFunctionNode(name("letter"), ps)));
  f.lets = letDeclNodeList_new();
  letDeclNode l = dnew(struct s_letDeclNode);
  l->varid = tok(simpleId, "target");
  l->term = keep(makePrefixTermNode(tok(LLT_MULOP, "*"), leaf("p")));
  f.lets = letDeclNodeList_add(f.lets, l);
  uentryList params = ctype_argsFunction(convertTypeExpr(ctype_void, f.declarator->type));
  EXPECT_EQ(refText(fixTermNode(keep(leaf("target")), &f, params)), "*<parameter 1>");
  // The fixture already owns this term through keep(). Clearing the pointer stops the list from
  // freeing it a second time.
  l->term = NULL;
  letDeclNodeList_free(f.lets);
}

TEST_F(UsymtabInterfaceTest, GlobalsAreCheckedAgainstTheirDeclarations) {
  /* int ifGlob; spec int ifPriv; */
  auto var = [&](const char *n, bool isPrivate, const char *type) {
    // The column 7 given to the name is the one expected in the mismatch message. The isGlobal
    // field is simply the opposite of isPrivate.
    varDeclarationNode v = dnew(struct s_varDeclarationNode);
    v->type = spec({type});
    v->decls = initDeclNodeList_add(initDeclNodeList_new(), makeInitDeclNode(makeDeclaratorNode(name(n, 7)), NULL));
    v->isGlobal = !isPrivate;
    return v;
  };
  // The names are fresh because these entries stay in the table, and a repeated run must not meet
  // its own earlier declarations.
  std::string glob = fresh("ifGlob"), priv = fresh("ifPriv"), user = fresh("ifUser");
  varDeclarationNode g = var(glob.c_str(), false, "int");
  varDeclarationNode p = var(priv.c_str(), true, "int");
  EXPECT_EQ(out([&] {
              declareVar(g, false);
              declareVar(p, true);
            }),
            "");
  varDeclarationNode_free(g);
  varDeclarationNode_free(p);

  /* void ifUser (void) char ifGlob; int ifPriv; int ifAbsent; internalState; */
  struct s_fcnNode f = {};
  // f lives on the stack, so there is no single call to release it. Its parts are freed one by one
  // at the end of the test.
  f.typespec = spec({"void"});
  f.name = tok(simpleId, user.c_str(), 6, 5);
  f.declarator = makeDeclaratorNode(makeFunctionNode(name(user.c_str(), 6), paramNodeList_single(makeParamNode(spec({"void"}), NULL))));
  f.globals = varDeclarationNodeList_new();
  // Four globals are listed. The first repeats the declared name with type char, which causes the
  // one expected message, with the declared type before the listed one. The private variable is
  // listed like an ordinary global, and ifAbsent was never declared.
  f.globals = varDeclarationNodeList_add(f.globals, var(glob.c_str(), false, "char"));
  f.globals = varDeclarationNodeList_add(f.globals, var(priv.c_str(), false, "int"));
  f.globals = varDeclarationNodeList_add(f.globals, var("ifAbsent", false, "int"));
  f.globals = varDeclarationNodeList_add(f.globals, makeInternalStateNode());
  // Together with the checks below this shows two separate facts: the function has a modifies
  // clause, and the set that the clause gives is empty.
  f.modify = makeModifyNodeSpecial(tok(LLT_MODIFIES, "modifies"), true);
  EXPECT_EQ(out([&] { declareFcn(&f, USYMTAB_NOTYPEID, false, true); }),
            "u.kvi:3:7: Global type mismatch " + glob + " (int, char)");
  uentry fn = usymtab_lookupSafe(user.c_str());
  ASSERT_TRUE(uentry_isFunction(fn));
  EXPECT_TRUE(uentry_hasGlobs(fn));
  EXPECT_TRUE(uentry_hasMods(fn));
  EXPECT_TRUE(sRefSet_isEmpty(uentry_getMods(fn)));
  globSet gs = uentry_getGlobs(fn);
  // Three remain of the four listed: the mismatched global is still included, the private one
  // becomes specification state, and the undeclared one is dropped without a message. The
  // assertion also guards the indexing below.
  ASSERT_EQ(globSet_size(gs), 3);
  EXPECT_EQ(refText(gs->elements[0]), glob);
  EXPECT_TRUE(sRef_isSpecState(gs->elements[1]));
  EXPECT_EQ(refText(gs->elements[2]), "internal state");
  EXPECT_EQ(take(fileloc_unparse(uentry_whereSpecified(fn))), "u.kvi:3");
  kviTypeSpecNode_free(f.typespec);
  declaratorNode_free(f.declarator);
  varDeclarationNodeList_free(f.globals);
  modifyNode_free(f.modify);
  ltoken_free(f.name);
}

}  // namespace
