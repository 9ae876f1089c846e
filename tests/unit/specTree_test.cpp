/*
 * Builds the tables and trees of the specification front end by hand and checks their printed
 * texts, comparisons, copies and lookups. The fixture starts the front end, so sorts, built-in
 * operators and constants are in place before a test runs and are reached through g_symtab. Tests
 * make tokens and nodes, link them, print them and free them, and much of the code deals with who
 * frees what: list nodes take what they are given, while declarators' base tokens and the fields
 * of terms stay with their maker. The Tree helper keeps track of those leftovers. Reports are
 * caught from standard output or standard error.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "spec_support.h"
#include "abstract.h"
#include "kviscan.h"
#include "fyxscan.h"
#include "sort.h"
#include "specLists.h"
#include "symtable.h"
#include "nodeLists.h"
#include "termNodes.h"
#include "qualList.h"
#include "sRef.h"

using garvek_test::flat;
using garvek_test::take;

namespace {

/* The spec front end started as a run starts it: scanner tables, the
** spec symbol table, the sorts and the tree module. */
class SpecTreeTest : public garvek_test::SpecTreeFixture {
 protected:
  static lsymbol sym(const char *s) { return lsymbol_fromChars(s); }
  static ltoken id(const char *s) { return ltoken_createFull(simpleId, sym(s), "t.kvi", 3, 7); }
  static std::string out(const std::function<void()> &f) { return garvek_test::flatStdout(f); }

  // The domain tokens and the range token pass to the signature, so callers free the node and not
  // the tokens. An empty domain makes a constant's signature, such as : -> bool.
  sigNode sig(std::vector<const char *> domain, const char *range) {
    ltokenList d = ltokenList_new();
    for (const char *s : domain) ltokenList_push(d, ltoken_create(simpleId, sym(s)));
    return makeSignatureNode(NULL, d, ltoken_create(simpleId, sym(range)));
  }

};

TEST_F(SpecTreeTest, StartUpSortsAndOperators) {
  const char *names[] = {"_unknown", "", "bool", "Bool", "int", "char", "void", "_char_Obj", "__char_Obj_Ptr",
                         "__char_Obj_Arr", "_char_Vec", "float", "double"};
  // A sort's handle is its place in this table, so the order of the names matters: sort_cstring is
  // 8, the place of __char_Obj_Ptr, and sort_charVector is 10, the place of _char_Vec.
  ASSERT_EQ(sort_tableSize(), 13);
  for (int i = 0; i < 13; i++) EXPECT_STREQ(sort_getName(i), names[i]) << i;
  EXPECT_EQ(sort_cstring(), 8);
  EXPECT_EQ(sort_charVector(), 10);
  // Bool has an entry of its own that only points on to bool; sort_equal follows it.
  EXPECT_EQ(sort_quietLookup(sort_capBool()).kind, SRT_SYN);
  EXPECT_TRUE(sort_equal(sort_bool(), sort_capBool()));
  /* The start's 13 operators with 22 signatures, then the C base trait's
  ** 135 signatures (37 on one sort, 98 mixing two), of 8 operators not
  ** known before. */
  EXPECT_EQ(symtable_opCount(g_symtab), 13 + 8);
  EXPECT_EQ(symtable_signatureCount(g_symtab), 22 + 135);

  /* sizeof on the six named sorts; the operators on bool; the constants. */
  nameNode sizeOf = makeNameNodeId(ltoken_create(simpleId, sym("sizeof")));
  EXPECT_EQ(sigNodeSet_size(symtable_possibleOps(g_symtab, sizeOf)), 6);
  nameNode_free(sizeOf);
  ltoken andTok = KVIWellKnownToken(WK_AND);
  // The well-known token belongs to the scanner's table while the name frees its own token, so the
  // form is given a copy.
  nameNode andName = makeNameNodeForm(makeOpFormNode(NULL, OPF_MANYOPM, opFormUnion_createAnyOp(ltoken_copy(andTok)), NULL));
  EXPECT_EQ(take(sigNodeSet_unparse(symtable_possibleOps(g_symtab, andName))), ":bool, bool -> bool");
  nameNode_free(andName);
  EXPECT_EQ(symtable_varInfo(g_symtab, sym("TRUE"))->kind, VRK_CONST);
  EXPECT_NE(symtable_typeInfo(g_symtab, sym("float")), nullptr);
  EXPECT_EQ(symtable_lookupTypeSort(g_symtab, sym("Bool")), sym("bool"));
  /* TRUE again is no redeclaration. */
  struct s_varInfo v = {id("TRUE"), sort_bool(), VRK_CONST, false};
  EXPECT_EQ(out([&] { EXPECT_FALSE(symtable_enterVar(g_symtab, &v)); }), "");
  // symtable_enterVar leaves the record and its token with the caller, here as in the scope test.
  ltoken_free(v.id);
}

TEST_F(SpecTreeTest, SortMakersAndNames) {
  EXPECT_EQ(sort_lookupName(sym("_unknown")), NOSORT);
  EXPECT_EQ(sort_lookupName(sym("nothing here")), NOSORT);
  // A pointer to int is built over the object sort of int, hence the Obj in its name. A struct
  // sort already stands for an object, so the pointer to _point_Struct further down gets no Obj.
  EXPECT_STREQ(sort_getName(sort_makePtr(NULL, sort_int())), "__int_Obj_Ptr");
  ltoken point = id("point");
  sort st = sort_makeStructSort(point);
  EXPECT_STREQ(sort_getName(st), "_point_Struct");
  EXPECT_STREQ(sort_getName(sort_makePtr(NULL, st)), "__point_Struct_Ptr");
  // Making a sort also enters its operators. Asking for the same pointer again must find the
  // existing sort, so the count of signatures stays where it was.
  int ops = symtable_signatureCount(g_symtab);
  EXPECT_EQ(sort_makePtr(NULL, sort_int()), sort_lookupName(sym("__int_Obj_Ptr")));
  EXPECT_EQ(symtable_signatureCount(g_symtab), ops);
  // NOSORT passes through the makers unchanged, so a failed sort does not grow into objects,
  // pointers and arrays of it.
  EXPECT_EQ(sort_makeObj(NOSORT), NOSORT);
  EXPECT_EQ(sort_makePtr(NULL, NOSORT), NOSORT);
  EXPECT_EQ(sort_makeArr(NULL, NOSORT), NOSORT);

  smemberInfo members = smemberInfo_make(sym("x"), sort_int(), smemberInfo_make(sym("c"), sort_char(), NULL));
  // The members of a struct can be set once. The second call answers false and the list that
  // starts with x stays.
  EXPECT_TRUE(sort_updateStr(st, members));
  EXPECT_FALSE(sort_updateStr(st, smemberInfo_make(sym("y"), sort_int(), NULL)));
  EXPECT_EQ(sort_quietLookup(st).members->name, sym("x"));
  // The value of a struct object is a sort of its own, named as a tuple.
  EXPECT_STREQ(sort_getName(sort_makeVal(st)), "_point_Struct_Tuple");

  ltoken x = id("x");
  (void)sort_makeSortNoOps(NULL, sym("_x"));
  // The synonym x would be named _x, which is taken by a primitive sort. The clash is reported at
  // the token's position and the sort that was there first is returned.
  EXPECT_EQ(out([&] { EXPECT_EQ(sort_makeSyn(x, sort_int(), sym("x")), sort_lookupName(sym("_x"))); }),
            "t.kvi:3,7: Sort _x defined as PRIMITIVE cannot be redefined as SYNONYM");
  ltoken_free(x);
  ltoken_free(point);
}

TEST_F(SpecTreeTest, SynonymChainsStopAtEleven) {
  sort base = sort_makeSortNoOps(NULL, sym("base"));
  sort s = base;
  std::vector<sort> chain;
  // Each synonym points at the one before it, and n0 points at base.
  for (int i = 0; i < 12; i++) {
    s = sort_makeSyn(NULL, s, sym(("n" + std::to_string(i)).c_str()));
    chain.push_back(s);
  }
  // From chain[10] it takes ten steps to chain[0] and one more to base, which is just within the
  // limit of 11. From chain[11] the eleventh step only reaches chain[0], so the walk reports its
  // depth and returns that synonym.
  EXPECT_EQ(sort_getUnderlying(chain[10]), base);
  std::string err = garvek_test::compactStderr([&] { EXPECT_EQ(sort_getUnderlying(chain[11]), chain[0]); });
  EXPECT_NE(err.find("sort_getUnderlying:depthcharge:11"), std::string::npos) << err;
}

TEST_F(SpecTreeTest, SortTexts) {
  /* A tag made up for an untagged struct names the current file. */
  fileloc saved = g_currentloc;
  // The made-up tag takes the file's name without its suffix: shapes.kvi gives sshapes0s. The
  // location is a global, so the old one is saved first.
  g_currentloc = fileloc_createSpec(fileTable_addFile(context_fileTable(), cstring_copy("shapes.kvi")), 1, 1);
  sort tagged = sort_makeStructSort(NULL);
  EXPECT_STREQ(lsymbol_toChars(sort_quietLookup(tagged).tag), "sshapes0s");
  // The saved location is put back before the made one is freed, so the global does not point at
  // freed memory in between.
  fileloc made = g_currentloc;
  g_currentloc = saved;
  fileloc_free(made);
  (void)sort_updateStr(tagged, smemberInfo_make(sym("x"), sort_int(), smemberInfo_make(sym("c"), sort_char(), NULL)));
  ltoken e = id("colour");
  sort en = sort_makeEnumSort(e);
  (void)sort_updateEnum(en, smemberInfo_make(sym("red"), en, smemberInfo_make(sym("blue"), en, NULL)));
  ltoken p = id("point");
  sort named = sort_makeStructSort(p);
  // A struct with a tag of its own is written by that tag, while one with a made-up tag is written
  // out with its members. The struct sort prints with obj in front, and its value from
  // sort_makeVal prints without it.
  struct {
    sort s;
    const char *text;
  } cases[] = {
    {NOSORT, "_unknown"},
    {sort_makeHOFSort(sort_int()), "procedural"},
    {sort_int(), "int"},
    {sort_cstring(), "char *"},
    {sort_makeObj(sort_char()), "obj char"},
    {sort_charArray(), "array of char"},
    {sort_charVector(), "vector of char"},
    {named, "obj struct point"},
    {sort_makeVal(named), "struct point"},
    {tagged, "obj struct {int x; char c; }"},
    {sort_makeVal(tagged), "struct {int x; char c; }"},
    {en, "enum colour"},
  };
  for (const auto &c : cases) EXPECT_EQ(take(sort_unparse(c.s)), c.text) << c.text;

  sortSet set = sortSet_new();
  EXPECT_TRUE(sortSet_insert(set, sort_int()));
  EXPECT_TRUE(sortSet_insert(set, sort_char()));
  // A synonym of int is equal to int, so the set refuses it and the two texts below still show two
  // sorts.
  EXPECT_FALSE(sortSet_insert(set, sort_makeSyn(NULL, sort_int(), sym("myint"))));
  EXPECT_EQ(take(sortSet_unparseOr(set)), "int or char");
  EXPECT_EQ(take(sortSet_unparse(set)), "{ int, char }");
  sortSet_free(set);
  ltoken_free(e);
  ltoken_free(p);
}

TEST_F(SpecTreeTest, OperatorFormTexts) {
  ltoken plus = ltoken_create(simpleOp, sym("+"));
  ltoken field = ltoken_create(simpleId, sym("f"));
  ltoken open = ltoken_create(simpleOp, sym("{"));
  ltoken close = ltoken_create(simpleOp, sym("}"));
  // The place in this list is the form's kind. The tokens passed for the ends are braces, yet
  // kinds 9 to 12 print square brackets, so those come from the kind and not from the tokens.
  const char *want[] = {
    "if __ then __ else __ ", "+", "__ +", "+ __ ", "__ + __ ", "{ __, __ }", "__ { __, __ }", "{ __, __ } __",
    "__ {__, __ } __", "[__, __]", "__ [__, __]", "[__, __] __", "__ [__, __] __", " \\select f",
    " \\field_arrow f", "__ \\select f", "__ \\field_arrow f",
  };
  for (int kind = 0; kind < OPF_KINDS; kind++) {
    // The kind decides which part of the union is in use: the conditional and the bracketed forms
    // hold a number of places, kinds 1 to 4 an operator token, and 13 onwards a field name. A
    // wrong part here would be read as the other type when the name is printed.
    union opFormUnion content = kind == 0 ? opFormUnion_createMiddle(0)
                                : kind <= 4 ? opFormUnion_createAnyOp(ltoken_copy(plus))
                                : kind <= 12 ? opFormUnion_createMiddle(2)
                                             : opFormUnion_createAnyOp(ltoken_copy(field));
    // The node frees its tokens with itself, so each form gets copies and the four originals are
    // freed once at the end.
    opFormNode op = makeOpFormNode(ltoken_copy(open), kind, content, ltoken_copy(close));
    nameNode n = makeNameNodeForm(op);
    EXPECT_EQ(take(nameNode_unparse(n)), want[kind]) << kind;
    nameNode_free(n);
  }
  std::string err = garvek_test::compactStderr([&] {
    // 17 is one past the last kind. The node is still made, with key 0, and has to be freed like
    // the others.
    opFormNode bad = makeOpFormNode(NULL, 17, opFormUnion_createMiddle(0), NULL);
    EXPECT_EQ(bad->key, 0);
    opFormNode_free(bad);
  });
  EXPECT_NE(err.find("makeOpFormNode:unknownopFormKind:17"), std::string::npos) << err;
  for (ltoken t : {plus, field, open, close}) ltoken_free(t);
}

TEST_F(SpecTreeTest, NamesAndSignaturesCompare) {
  ltoken eqSign = ltoken_create(simpleOp, sym("="));
  ltoken eq = ltoken_create(eqOp, sym("\\eq"));
  // The operators = and \eq differ in code and text but count as one operator: the names are equal
  // and have the same key.
  nameNode a = makeNameNodeForm(makeOpFormNode(NULL, OPF_MANYOPM, opFormUnion_createAnyOp(eqSign), NULL));
  nameNode b = makeNameNodeForm(makeOpFormNode(NULL, OPF_MANYOPM, opFormUnion_createAnyOp(eq), NULL));
  EXPECT_TRUE(nameNode_equal(a, b));
  EXPECT_EQ(a->content.opform->key, b->content.opform->key);
  // The two signatures spell bool differently; they are equal because their sorts are.
  sigNode s1 = sig({"Bool", "int"}, "bool");
  sigNode s2 = sig({"bool", "int"}, "Bool");
  EXPECT_TRUE(sigNode_equal(s1, s2));
  sigNode s3 = sig({"int"}, "bool");
  EXPECT_FALSE(sigNode_equal(s1, s3));
  // The answer tells whether a signature was new. s2 under \eq is the one already entered as s1
  // under =, so it is refused; s3, with one argument, is added to the same operator. That is why
  // both arities show up under the name a.
  EXPECT_TRUE(symtable_enterOp(g_symtab, a, s1));
  EXPECT_FALSE(symtable_enterOp(g_symtab, nameNode_copy(b), s2));
  EXPECT_TRUE(symtable_enterOp(g_symtab, b, s3));
  EXPECT_EQ(take(sigNodeSet_unparseDomain(symtable_possibleOps(g_symtab, a))), "1 or 2");
  EXPECT_TRUE(symtable_opExistsWithArity(g_symtab, a, 1));
  EXPECT_FALSE(symtable_opExistsWithArity(g_symtab, a, 3));

  /* The operators whose signatures take the argument sorts. */
  sortSetList args = sortSetList_new();
  sortSet first = sortSet_new();
  (void)sortSet_insert(first, sort_bool());
  sortSetList_addh(args, first);
  fyxOpSet fits = symtable_opsWithLegalDomain(g_symtab, a, args, NOSORT);
  EXPECT_EQ(fyxOpSet_size(fits), 0); /* the one-argument signature takes int */
  fyxOpSet_free(fits);
  (void)sortSet_insert(first, sort_int());
  // The list refers to the set itself, so the sort added to first after it was put in the list now
  // counts, and the signature on int fits.
  fits = symtable_opsWithLegalDomain(g_symtab, a, args, sort_bool());
  EXPECT_EQ(take(fyxOpSet_unparse(fits)), "{   __ = __ :int -> bool}");
  fyxOpSet_free(fits);
  // The set is freed apart from the list that referred to it.
  sortSet_free(first);
  sortSetList_free(args);

  /* The name if__then__else__ is the conditional's form. */
  nameNode ite = makeNameNodeId(ltoken_create(simpleId, sym("if__then__else__")));
  EXPECT_FALSE(ite->isOpId);
  EXPECT_EQ(ite->content.opform->kind, OPF_IF);
  EXPECT_EQ(ite->content.opform->key, 3);
  nameNode_free(ite);
}

TEST_F(SpecTreeTest, SignatureSetsShowSevenOfNine) {
  sigNodeSet set = sigNodeSet_new();
  for (int i = 0; i < 8; i++) {
    // The signatures take 0 to 7 arguments, so the empty one tried again after the loop is a
    // duplicate.
    std::vector<const char *> domain(i, "int");
    EXPECT_TRUE(sigNodeSet_insert(set, sig(domain, "bool")));
  }
  EXPECT_FALSE(sigNodeSet_insert(set, sig({}, "bool")));
  // Up to eight signatures are shown in full. The last 42 characters are the whole signature with
  // seven ints.
  std::string eight = take(sigNodeSet_unparse(set));
  EXPECT_EQ(eight.find("..."), std::string::npos);
  EXPECT_EQ(eight.substr(eight.size() - 42), ":int, int, int, int, int, int, int -> bool");
  EXPECT_TRUE(sigNodeSet_insert(set, sig({"char"}, "bool")));
  std::string nine = take(sigNodeSet_unparse(set));
  EXPECT_EQ(nine.substr(0, 17), ": -> bool; :int -");
  // With a ninth the text shows seven and counts the other two.
  EXPECT_NE(nine.find("; ... (2 more signatures)"), std::string::npos) << nine;
  // This form separates with commas and leaves out the colon before the domain.
  EXPECT_EQ(take(sigNodeSet_unparseSomeSigs(set)).substr(0, 18), " -> bool, int -> b");
  sigNodeSet_free(set);
}

TEST_F(SpecTreeTest, SmallListsEdges) {
  lsymbolSet s = lsymbolSet_new();
  EXPECT_TRUE(lsymbolSet_insert(s, 5));
  EXPECT_FALSE(lsymbolSet_insert(s, 5));
  // A NULL set prints as an empty one.
  EXPECT_EQ(take(lsymbolSet_unparse(NULL)), "{ }");
  lsymbolSet_free(s);

  ltoken a = ltoken_create(simpleId, sym("a")), b = ltoken_create(simpleId, sym("b"));
  ltokenList l = ltokenList_singleton(a);
  ltokenList_push(l, b);
  EXPECT_EQ(take(ltokenList_unparse(l)), "a, b");
  // Two advances step past both elements, which is a legal place for the cursor; only a third one
  // is reported.
  ltokenList_advance(l);
  ltokenList_advance(l);
  EXPECT_TRUE(ltokenList_isFinished(l));
  std::string err = garvek_test::compactStderr([&] { ltokenList_advance(l); });
  EXPECT_NE(err.find("s->current<=s->nelements"), std::string::npos) << err;
  ltokenList_reset(l);
  // After the reset the cursor is on a, so b becomes the head. The removed token is not freed by
  // the list, nor is b by ltokenList_free, so both are freed below.
  ltokenList_removeCurrent(l);
  EXPECT_EQ(ltokenList_head(l), b);
  ltokenList_free(l);
  ltoken_free(a);
  ltoken_free(b);
}

TEST_F(SpecTreeTest, SymbolTableScopes) {
  symtable t = symtable_new();
  // A new table already has its global scope, so its size is 1. For that reason entering
  // SPE_GLOBAL again is reported near the end.
  EXPECT_EQ(symtable_size(t), 1);
  EXPECT_EQ(symtable_scopeInfo(t)->kind, SPE_GLOBAL);
  symtable_enterScope(t, scopeInfo_create(SPE_FILEMARK));
  struct s_fcnInfo *f = dnew(struct s_fcnInfo);
  f->id = id("f");
  // symtable_enterFct and symtable_enterVar answer whether the name was already declared, so false
  // is the good result. The function record stays with the table.
  EXPECT_FALSE(symtable_enterFct(t, f));
  struct s_varInfo outer = {id("g"), sort_int(), VRK_VAR, false};
  (void)symtable_enterVar(t, &outer);
  symtable_enterScope(t, scopeInfo_create(SPE_FCN));
  struct s_varInfo param = {id("p"), sort_int(), VRK_PARAM, false};
  (void)symtable_enterVar(t, &param);
  symtable_enterScope(t, scopeInfo_create(SPE_QUANT));
  // A search in scope looks from the quantifier through to the parameters of the function around
  // it, but not on to the file's variables. The full search symtable_varInfo does find g.
  EXPECT_NE(symtable_varInfoInScope(t, sym("p")), nullptr);
  EXPECT_EQ(symtable_varInfoInScope(t, sym("g")), nullptr);
  EXPECT_NE(symtable_varInfo(t, sym("g")), nullptr);

  /* A name declared twice in one quantifier is a redeclaration. */
  struct s_varInfo q = {id("q"), sort_int(), VRK_QUANT, false};
  EXPECT_FALSE(symtable_enterVar(t, &q));
  std::string report;
  report = out([&] { EXPECT_TRUE(symtable_enterVar(t, &q)); });
  EXPECT_EQ(report, "t.kvi:3,7: Identifier redeclared: q");
  // The two exits leave the quantifier and the function. The parameter goes with its scope, while
  // f was entered at file level and stays.
  symtable_exitScope(t);
  symtable_exitScope(t);
  EXPECT_EQ(symtable_varInfo(t, sym("p")), nullptr);
  EXPECT_TRUE(symtable_exists(t, sym("f")));
  EXPECT_EQ(symtable_scopeInfo(t)->kind, SPE_FILEMARK);
  std::string err = garvek_test::compactStderr([&] { symtable_enterScope(t, scopeInfo_create(SPE_GLOBAL)); });
  EXPECT_NE(err.find("symtable_enterScope:SPE_GLOBAL"), std::string::npos);
  for (ltoken tok : {outer.id, param.id, q.id}) ltoken_free(tok);
  symtable_free(t);

  /* A tag made by a specification stays; a forward tag replaces only an
  ** imported one. */
  tagInfo tag = dnew(struct s_tagInfo);
  tag->id = id("point");
  tag->kind = TAG_STRUCT;
  EXPECT_TRUE(symtable_enterTag(g_symtab, tag));
  tagInfo fwd = dnew(struct s_tagInfo);
  fwd->id = id("point");
  fwd->kind = TAG_FWDSTRUCT;
  EXPECT_FALSE(symtable_enterTagForward(g_symtab, fwd));
  EXPECT_EQ(symtable_tagInfo(g_symtab, sym("point"))->kind, TAG_STRUCT);
  // The same forward tag that was just refused is accepted once the struct is marked as imported,
  // and the kind found under the name changes with it.
  symtable_tagInfo(g_symtab, sym("point"))->imported = true;
  fwd = dnew(struct s_tagInfo);
  fwd->id = id("point");
  fwd->kind = TAG_FWDSTRUCT;
  EXPECT_TRUE(symtable_enterTagForward(g_symtab, fwd));
  EXPECT_EQ(symtable_tagInfo(g_symtab, sym("point"))->kind, TAG_FWDSTRUCT);

  mapping m = mapping_create();
  // Binding 3 again replaces 4 with 6, while 131 is kept as a key of its own. For an unbound key
  // the two searches differ: lookup gives the key back and find gives 0.
  mapping_bind(m, 3, 4);
  mapping_bind(m, 3 + 128, 5);
  mapping_bind(m, 3, 6);
  EXPECT_EQ(mapping_find(m, 3), 6u);
  EXPECT_EQ(mapping_find(m, 131), 5u);
  EXPECT_EQ(mapping_lookup(m, 9), 9u);
  EXPECT_EQ(mapping_find(m, 9), 0u);
  mapping_free(m);
}

} // namespace

namespace {

// One application of an operator form to arguments: how it prints and what it reports when the
// number of arguments does not fit the form.
struct TermTextCase {
  int kind;
  // The places between the brackets, read only for the bracketed forms. Operands outside the
  // brackets come on top: a[b]c has one place and needs three arguments.
  int places;
  int nargs;
  // With a given sort the text has : int after the form, ahead of an operand that follows the
  // bracket, as in {a}: int b.
  bool given;
  const char *text;
  const char *report;
};

TEST_F(SpecTreeTest, ApplicationTextsByForm) {
  const TermTextCase cases[] = {
    {OPF_IF, 0, 3, false, "if a then b else c\n ", ""},
    {OPF_IF, 0, 1, false, "if __ then __ else __ ", "t.kvi:3,7: Expecting 3 arguments but given 1"},
    {OPF_ANYOP, 0, 0, false, "+  ", ""},
    {OPF_MANYOP, 0, 1, false, "a + ", ""},
    {OPF_ANYOPM, 0, 1, false, "+ a ", ""},
    {OPF_MANYOPM, 0, 2, false, "a + b ", ""},
    {OPF_MANYOPM, 0, 1, false, "__ + __ ", "t.kvi:4,2: Expecting 2 arguments but given 1"},
    {OPF_MANYOPM, 0, 2, true, "a + b: int ", ""},
    {OPF_MIDDLE, 2, 2, false, "{a, b} ", ""},
    {OPF_MMIDDLE, 1, 2, false, "a{b} ", ""},
    {OPF_MIDDLEM, 1, 2, true, "{a}: int b ", ""},
    {OPF_MIDDLEM, 1, 2, false, "{a}b ", ""},
    {OPF_MMIDDLEM, 1, 3, false, "a {b} c ", ""},
    {OPF_BMIDDLE, 2, 2, false, "[a, b] ", ""},
    {OPF_BMMIDDLE, 1, 2, false, "a[b] ", ""},
    {OPF_BMIDDLEM, 1, 2, false, "[a]b ", ""},
    {OPF_BMMIDDLEM, 1, 3, false, "a[b]c ", ""},
    {OPF_BMMIDDLEM, 1, 2, false, "__ [ * ] __ ", "t.kvi:3,7: Expecting 3 arguments but given 2"},
    {OPF_SELECT, 0, 0, false, ".f ", ""},
    {OPF_MAP, 0, 0, false, "->f ", ""},
    {OPF_MSELECT, 0, 1, false, "a.f ", ""},
    {OPF_MMAP, 0, 1, false, "a->f ", ""},
    {OPF_MMAP, 0, 0, false, "__->f ", "t.kvi:4,2: Expecting 1 arguments but given 0"},
  };
  const char *names[] = {"a", "b", "c"};
  for (const TermTextCase &c : cases) {
    bool field = c.kind >= OPF_SELECT;
    ltoken content = ltoken_createFull(field ? simpleId : simpleOp, sym(field ? "f" : "+"), "t.kvi", 4, 2);
    union opFormUnion u = (c.kind >= OPF_ANYOP && c.kind <= OPF_MANYOPM) || field ? opFormUnion_createAnyOp(content)
                                                                                : opFormUnion_createMiddle(c.places);
    // A form with places has no use for this token and does not take it, so it is freed here; the
    // condition is the opposite of the one that passes it on.
    if (!((c.kind >= OPF_ANYOP && c.kind <= OPF_MANYOPM) || field)) ltoken_free(content);
    termNode t = termNode_new(TRM_APPLICATION);
    t->name = makeNameNodeForm(makeOpFormNode(id("open"), c.kind, u, NULL));
    if (c.given) t->given = sort_int();
    for (int i = 0; i < c.nargs; i++) {
      termNode a = termNode_new(TRM_LITERAL);
      a->literal = ltoken_create(simpleId, sym(names[i]));
      termNodeList_push(t->args, a);
    }
    std::string text;
    // With a wrong number of arguments the text falls back to the bare form with its gaps, and the
    // count is reported.
    EXPECT_EQ(out([&] { text = take(termNode_unparse(t)); }), c.report) << c.kind;
    EXPECT_EQ(text, c.text) << c.kind;
    if (c.kind == OPF_MANYOPM && c.nargs == 2 && !c.given) {
      // wrapped is the number of pairs of parentheses around the term.
      t->wrapped = 2;
      EXPECT_EQ(take(termNode_unparse(t)), "((a + b ))");
    }
    // termNodeList_free does not reach into the argument terms, so their tokens and inner lists
    // are freed while the terms can still be reached.
    for (termNode a : t->args->elements) {
      ltoken_free(a->literal);
      termNodeList_free(a->args);
    }
    termNodeList_free(t->args);
    nameNode_free(t->name);
    termNode_free(t);
  }
}

TEST_F(SpecTreeTest, TermListsKeepTheirCursor) {
  termNodeList l = termNodeList_new();
  termNode t[4];
  for (int i = 0; i < 4; i++) {
    t[i] = termNode_new(TRM_LITERAL);
    t[i]->literal = ltoken_create(simpleId, sym(std::string(1, (char)('a' + i)).c_str()));
  }
  termNodeList_push(l, t[0]);
  termNodeList_push(l, t[1]);
  termNodeList_push(l, t[2]);
  termNodeList_reset(l);
  termNodeList_advance(l);
  termNodeList_advance(l);
  EXPECT_EQ(termNodeList_current(l), t[2]);
  // addl puts a term in front. The cursor has to move on by one place so that c is still the
  // current term, now at index 3 of d, a, b, c.
  termNodeList_addl(l, t[3]);
  EXPECT_EQ(termNodeList_current(l), t[2]);
  EXPECT_EQ(termNodeList_getN(l, 3), t[2]);
  EXPECT_EQ(take(termNodeList_unparse(l)), "d, a, b, c");
  EXPECT_EQ(take(termNodeList_unparseTail(l)), "a, b, c");
  // The text up to the current term leaves that term out: the cursor is on c, so b comes last.
  EXPECT_EQ(take(termNodeList_unparseToCurrent(l)), "d, a, b");
  EXPECT_EQ(take(termNodeList_unparseSecondToCurrent(l)), "a, b");
  for (termNode x : l->elements) {
    ltoken_free(x->literal);
    termNodeList_free(x->args);
  }
  termNodeList_free(l);
}

/* Builders of small trees.  A declarator's base token and the fields of a
** term stay with the tree's maker, so a Tree remembers them to free them. */
struct Tree {
  std::vector<ltoken> tokens;
  std::vector<termNode> terms;

  // Terms go before tokens because they refer to them. A term that a list or node frees must not
  // be recorded here, or it would be freed twice; the same holds for tokens.
  ~Tree() {
    for (termNode t : terms) {
      termNodeList_free(t->args);
      nameNode_free(t->name);
      termNode_free(t);
    }
    for (ltoken t : tokens) ltoken_free(t);
  }
  // For tokens that nobody else frees. A token for a node that frees its parts has to come from
  // own instead.
  ltoken tok(const char *s) {
    ltoken t = ltoken_create(simpleId, lsymbol_fromChars(s));
    tokens.push_back(t);
    return t;
  }
  static ltoken own(const char *s) { return ltoken_create(simpleId, lsymbol_fromChars(s)); }
  /* A literal without an argument list: its owner frees its record. */
  termNode literal(const char *s) {
    termNode t = termNode_new(TRM_LITERAL);
    termNodeList_free(t->args);
    t->args = NULL;
    t->literal = tok(s);
    return t;
  }
  /* A literal handed to a node, which frees it whole. */
  static termNode taken(const char *s) {
    termNode t = termNode_new(TRM_LITERAL);
    termNodeList_free(t->args);
    t->args = NULL;
    t->literal = own(s);
    return t;
  }
  typeExpr base(const char *s) {
    typeExpr x = dnew(struct s_typeExpr);
    x->kind = TEXPR_BASE;
    // A declarator does not free its base token, so it comes from tok and lives as long as the
    // Tree.
    x->content.base = tok(s);
    return x;
  }
  // A NULL inner declarator stands for a pointer without a name, as in the type name int*.
  static typeExpr pointer(typeExpr inner) {
    typeExpr x = dnew(struct s_typeExpr);
    x->kind = TEXPR_PTR;
    x->content.pointer = inner;
    return x;
  }
  typeExpr array(typeExpr inner, const char *size) {
    typeExpr x = dnew(struct s_typeExpr);
    x->kind = TEXPR_ARRAY;
    x->content.array.elementtype = inner;
    // Without a size the array prints as v[]. A size term belongs to the declarator and is freed
    // with it.
    x->content.array.size = size != NULL ? taken(size) : NULL;
    return x;
  }
  // Declarators nest from the outside in, and the name sits at the bottom. For (*f) (int n) the
  // function is the outer record, its returns is the pointer, and the base f is under that. NULL
  // args print as ().
  static typeExpr function(typeExpr returns, paramNodeList args) {
    typeExpr x = dnew(struct s_typeExpr);
    x->kind = TEXPR_FCN;
    x->content.function.returns = returns;
    x->content.function.args = args;
    return x;
  }
  declaratorNode decl(typeExpr x, const char *name) {
    declaratorNode d = dnew(struct s_declaratorNode);
    d->id = own(name);
    d->type = x;
    return d;
  }
  // The name is used twice, as the declarator's id, which the node frees, and as the base token,
  // which the Tree frees.
  declaratorNode decl(const char *name) { return decl(base(name), name); }
  /* A type specifier of C keywords or a type name. */
  static kviTypeSpecNode ctype(std::vector<const char *> words) {
    kviTypeSpecNode t = dnew(struct s_kviTypeSpecNode);
    t->kind = LTS_TYPE;
    t->content.type = dnew(struct s_CTypesNode);
    t->content.type->ctypes = ltokenList_new();
    for (const char *w : words) ltokenList_push(t->content.type->ctypes, own(w));
    return t;
  }
  // Two alternative types. A further alternative goes into the second half, so int, char and long
  // nest as int with the pair of char and long.
  static kviTypeSpecNode conj(kviTypeSpecNode a, kviTypeSpecNode b) {
    kviTypeSpecNode t = dnew(struct s_kviTypeSpecNode);
    t->kind = LTS_CONJ;
    t->content.conj.a = a;
    t->content.conj.b = b;
    return t;
  }
  stDeclNode member(kviTypeSpecNode type, declaratorNode d) {
    stDeclNode m = dnew(struct s_stDeclNode);
    m->lcltypespec = type;
    m->declarators = declaratorNodeList_add(declaratorNodeList_new(), d);
    return m;
  }
  kviTypeSpecNode structure(const char *tag, std::vector<stDeclNode> members) {
    kviTypeSpecNode t = dnew(struct s_kviTypeSpecNode);
    t->kind = LTS_STRUCTUNION;
    strOrUnionNode n = t->content.structorunion = dnew(struct s_strOrUnionNode);
    n->kind = SU_STRUCT;
    n->tok = own("struct");
    // A struct without a tag has NULL here and prints its members right after the keyword.
    n->opttagid = tag != NULL ? own(tag) : NULL;
    n->structdecls = stDeclNodeList_new();
    for (stDeclNode m : members) stDeclNodeList_add(n->structdecls, m);
    return t;
  }
  static kviTypeSpecNode enumeration(const char *tag, std::vector<const char *> names) {
    kviTypeSpecNode t = dnew(struct s_kviTypeSpecNode);
    t->kind = LTS_ENUM;
    enumSpecNode e = t->content.enumspec = dnew(struct s_enumSpecNode);
    e->tok = own("enum");
    e->opttagid = tag != NULL ? own(tag) : NULL;
    e->enums = ltokenList_new();
    for (const char *n : names) ltokenList_push(e->enums, own(n));
    return t;
  }
  // An ellipsis parameter has neither type nor declarator; an unnamed one has a type and a NULL
  // declarator.
  static paramNode param(kviTypeSpecNode type, typeExpr decl, int kind = PPLAIN) {
    paramNode p = dnew(struct s_paramNode);
    p->type = type;
    p->paramdecl = decl;
    p->kind = kind;
    return p;
  }
  // With isObj set the type prints with obj in front.
  varNode var(const char *name, bool isObj, kviTypeSpecNode type) {
    varNode v = dnew(struct s_varNode);
    v->varid = own(name);
    v->isObj = isObj;
    v->type = type;
    return v;
  }
};

TEST_F(SpecTreeTest, NodeListsGrowAndKeepTheirOrder) {
  Tree tr;
  /* A fifth element grows the list to 8 slots, the first four in order. */
  declaratorNodeList l = declaratorNodeList_new();
  // Room for four elements is there from the start, and the fifth doubles it.
  EXPECT_EQ(l->elements.capacity(), 4u);
  // An empty list and a NULL one both give a null text and not an empty string.
  EXPECT_EQ(declaratorNodeList_unparse(l), nullptr);
  EXPECT_EQ(declaratorNodeList_unparse(NULL), nullptr);
  for (const char *n : {"a", "b", "c", "d", "e"}) declaratorNodeList_add(l, tr.decl(n));
  EXPECT_EQ(l->elements.capacity(), 8u);
  EXPECT_EQ(take(declaratorNodeList_unparse(l)), "a, b, c, d, e");
  declaratorNodeList c = declaratorNodeList_copy(l);
  EXPECT_NE(c->elements[0], l->elements[0]);
  EXPECT_EQ(take(declaratorNodeList_unparse(c)), "a, b, c, d, e");
  // The copy made base tokens of its own, which freeing the list leaves behind. They are recorded
  // now because they cannot be reached afterwards.
  for (declaratorNode d : c->elements) tr.tokens.push_back(d->type->content.base);
  declaratorNodeList_free(c);
  declaratorNodeList_free(l);

  /* Five nodes put in front come out last-added first. */
  interfaceNodeList il = interfaceNodeList_new();
  std::vector<interfaceNode> nodes;
  for (int i = 0; i < 5; i++) {
    interfaceNode n = dnew(struct s_interfaceNode);
    n->kind = INF_IMPORTS;
    n->content.imports = importNodeList_new();
    nodes.push_back(n);
    interfaceNodeList_addl(il, n);
  }
  // addl puts nodes in front and addh puts one at the end. nodes[0] is set to the new node, so the
  // last check is about that one; the first node made is at index 4.
  interfaceNodeList_addh(il, nodes[0] = dnew(struct s_interfaceNode));
  ASSERT_EQ(interfaceNodeList_size(il), 6);
  EXPECT_EQ(il->elements[0], nodes[4]);
  EXPECT_EQ(il->elements[3], nodes[1]);
  EXPECT_EQ(il->elements[5], nodes[0]);
  interfaceNodeList_free(il);

  /* An abstract type without functions keeps a NULL list. */
  fcnNodeList fl = NULL;
  EXPECT_EQ(fcnNodeList_size(fl), 0);
  EXPECT_EQ(fcnNodeList_unparse(fl), nullptr);
  fcnNode f = dnew(struct s_fcnNode);
  f->typespec = Tree::ctype({"int"});
  f->declarator = tr.decl(Tree::function(tr.base("size"), NULL), "size");
  // The list is made by the first add, so the result has to be stored back into fl.
  fl = fcnNodeList_add(fl, f);
  EXPECT_EQ(take(fcnNodeList_unparse(fl)), "int size ()\n");
  fcnNodeList_free(fl);

  /* Parameter and pair lists are made before anything is added. */
  paramNode p = Tree::param(NULL, NULL, PELIPSIS);
  std::string err = garvek_test::compactStderr([&] {
    // A NULL parameter list is reported and not created, unlike the function list above. The
    // parameter is not taken by the failed call, so it can be used again below.
    EXPECT_EQ(paramNodeList_add(NULL, p), nullptr);
    EXPECT_EQ(pairNodeList_add(NULL, NULL), nullptr);
  });
  EXPECT_NE(err.find("paramNodeList_isDefined"), std::string::npos) << err;
  EXPECT_NE(err.find("pairNodeList_isDefined"), std::string::npos) << err;
  paramNodeList single = paramNodeList_single(p);
  // One element in four slots leaves three free.
  EXPECT_EQ(single->elements.capacity() - single->elements.size(), 3u);
  paramNodeList_free(single);
}

TEST_F(SpecTreeTest, NodeListTexts) {
  Tree tr;
  struct Case {
    // Each case builds its list, prints it and frees it when it is called, so a failure in one
    // does not leave nodes shared with another.
    std::function<cstring()> text;
    const char *want;
  };
  auto initDecl = [&](const char *name, const char *value) {
    initDeclNode d = dnew(struct s_initDeclNode);
    d->declarator = tr.decl(name);
    // Without a value the text has no equals sign.
    d->value = value != NULL ? tr.taken(value) : NULL;
    return d;
  };
  auto let = [&](const char *name, kviTypeSpecNode sortspec, const char *value) {
    letDeclNode d = dnew(struct s_letDeclNode);
    d->varid = Tree::own(name);
    // A NULL sort leaves out the colon and the type, and the blank around them remains: let m  = 2
    // has two.
    d->sortspec = sortspec;
    d->term = tr.taken(value);
    return d;
  };
  const Case cases[] = {
    {[&] {
       initDeclNodeList l = initDeclNodeList_add(initDeclNodeList_new(), initDecl("x", "1"));
       initDeclNodeList_add(l, initDecl("y", NULL));
       cstring r = initDeclNodeList_unparse(l);
       initDeclNodeList_free(l);
       return r;
     },
     "x = 1, y"},
    {[&] {
       letDeclNodeList l = letDeclNodeList_add(letDeclNodeList_new(), let("n", Tree::ctype({"int"}), "1"));
       letDeclNodeList_add(l, let("m", NULL, "2"));
       cstring r = letDeclNodeList_unparse(l);
       letDeclNodeList_free(l);
       return r;
     },
     "let n: int = 1\nlet m  = 2\n"},
    {[&] {
       pairNode p = dnew(struct s_pairNode);
       p->sort_ = sort_int();
       // The pair does not free its token, so the token comes from tok and not from own.
       p->tok = tr.tok("x");
       pairNodeList l = pairNodeList_add(pairNodeList_new(), p);
       cstring r = pairNodeList_unparse(l);
       pairNodeList_free(l);
       return r;
     },
     "int x; "},
    {[&] {
       varDeclarationNode v = dnew(struct s_varDeclarationNode);
       v->isPrivate = true;
       v->type = Tree::ctype({"unsigned", "int"});
       v->decls = initDeclNodeList_add(initDeclNodeList_new(), initDecl("x", "1"));
       varDeclarationNodeList l = varDeclarationNodeList_add(varDeclarationNodeList_new(), v);
       cstring r = varDeclarationNodeList_unparse(l);
       varDeclarationNodeList_free(l);
       return r;
     },
     "private unsigned int x = 1;\n"},
    {[&] {
       traitRefNode t = dnew(struct s_traitRefNode);
       t->traitid = ltokenList_new();
       ltokenList_push(t->traitid, Tree::own("Set"));
       ltokenList_push(t->traitid, Tree::own("Bag"));
       traitRefNodeList l = traitRefNodeList_add(traitRefNodeList_new(), t);
       cstring r = traitRefNodeList_unparse(l);
       traitRefNodeList_free(l);
       return r;
     },
     "uses (Set, Bag)\n"},
    {[&] {
       quantifierNode q = dnew(struct s_quantifierNode);
       q->quant = Tree::own("\\forall");
       q->vars = varNodeList_add(varNodeList_new(), tr.var("x", false, Tree::ctype({"int"})));
       varNodeList_add(q->vars, tr.var("y", true, Tree::ctype({"char"})));
       quantifierNodeList l = quantifierNodeList_add(quantifierNodeList_new(), q);
       quantifierNodeList c = quantifierNodeList_copy(l);
       // The original is freed before the copy is printed, so a part shared between the two would
       // show up here as a use of freed memory.
       quantifierNodeList_free(l);
       cstring r = quantifierNodeList_unparse(c);
       quantifierNodeList_free(c);
       return r;
     },
     "\\forall x: int, y: obj char"},
    {[&] {
       storeRefNode a = dnew(struct s_storeRefNode), b = dnew(struct s_storeRefNode), o = dnew(struct s_storeRefNode);
       a->kind = SRN_TERM;
       a->content.term = tr.taken("x");
       b->kind = SRN_TYPE;
       b->content.type = Tree::ctype({"int"});
       // An object entry prints only the word obj, whatever type it holds.
       o->kind = SRN_OBJ;
       o->content.type = Tree::ctype({"int"});
       storeRefNodeList l = storeRefNodeList_add(storeRefNodeList_new(), a);
       storeRefNodeList_add(storeRefNodeList_add(l, b), o);
       cstring r = storeRefNodeList_unparse(l);
       storeRefNodeList_free(l);
       return r;
     },
     "x, int, obj"},
    {[&] {
       stDeclNodeList l = stDeclNodeList_add(stDeclNodeList_new(), tr.member(Tree::ctype({"int"}), tr.decl("x")));
       stDeclNodeList_add(l, tr.member(Tree::ctype({"char"}), tr.decl(Tree::pointer(tr.base("c")), "c")));
       cstring r = stDeclNodeList_unparse(l);
       stDeclNodeList_free(l);
       return r;
     },
     "int x; char *c;"},
    {[&] {
       stmtNode st = dnew(struct s_stmtNode);
       st->lhs = Tree::own("r");
       st->operator_ = Tree::own("f");
       st->args = termNodeList_push(termNodeList_new(), tr.taken("a"));
       programNode one = dnew(struct s_programNode), rep = dnew(struct s_programNode);
       // The kind is left as dnew gives it, and the record is read as a single statement.
       one->content.self = st;
       rep->kind = ACT_ITER;
       // The parentheses enclose the repetition mark too, which gives (r = f (a)*).
       rep->wrapped = 1;
       rep->content.programs = programNodeList_add(programNodeList_new(), one);
       programNodeList l = programNodeList_add(programNodeList_new(), rep);
       cstring r = programNodeList_unparse(l);
       programNodeList_free(l);
       return r;
     },
     "(r = f (a)*)"},
  };
  for (const Case &c : cases) EXPECT_EQ(take(c.text()), c.want);
}

TEST_F(SpecTreeTest, TreeRecordsFreeCopyAndAnswer) {
  Tree tr;
  /* A special declaration is shared by every globals list: left alone. */
  varDeclarationNode special = dnew(struct s_varDeclarationNode);
  // With this flag varDeclarationNode_free leaves the record untouched, so reading its fields
  // afterwards is allowed. The list and the record are then freed by hand.
  special->isSpecial = true;
  sRef state = special->sref = sRef_makeInternalState();
  special->decls = initDeclNodeList_new();
  varDeclarationNode_free(special);
  EXPECT_TRUE(special->isSpecial);
  EXPECT_EQ(special->sref, state);
  initDeclNodeList_free(special->decls);
  sfree(special);

  /* A copied type specifier has no qualifiers and no pointers. */
  kviTypeSpecNode t = Tree::ctype({"unsigned", "int"});
  t->quals = qualList_add(qualList_new(), QU_OUT);
  t->pointers = 2;
  kviTypeSpecNode c = kviTypeSpecNode_copy(t);
  EXPECT_EQ(c->pointers, 0);
  EXPECT_TRUE(qualList_isEmpty(c->quals));
  // The tokens are copied as well, so the copy can be freed before the original.
  EXPECT_NE(c->content.type->ctypes->elements[0], t->content.type->ctypes->elements[0]);
  EXPECT_EQ(take(kviTypeSpecNode_unparse(c)), "unsigned int");
  EXPECT_EQ(take(kviTypeSpecNode_unparseComments(t)), "/*@out@*/ unsigned int");
  EXPECT_EQ(take(kviTypeSpecNode_unparseComments(c)), "unsigned int");
  // Errors about a type point at its first word.
  EXPECT_EQ(kviTypeSpecNode_errorToken(t), t->content.type->ctypes->elements[0]);
  kviTypeSpecNode_free(c);
  kviTypeSpecNode_free(t);

  /* Term copies: a literal's token is copied, an application has none;
  ** a quantifier's record is copied whole. */
  termNode lit = tr.literal("x");
  tr.terms.push_back(lit);
  termNode lc = termNode_copy(lit);
  EXPECT_NE(lc->literal, lit->literal);
  EXPECT_EQ(ltoken_getText(lc->literal), ltoken_getText(lit->literal));
  EXPECT_EQ(termNode_errorToken(lc), lc->literal);
  tr.tokens.push_back(lc->literal);
  tr.terms.push_back(lc);
  // The application starts as a literal on purpose: its old token stays in the record, and the
  // copy must come out with no literal.
  termNode app = tr.literal("junk");
  app->kind = TRM_APPLICATION;
  app->name = makeNameNodeId(Tree::own("f"));
  app->args = termNodeList_new();
  termNodeList_push(app->args, termNode_copy(lit));
  // termNode_copy makes a new token for the argument, and the term does not free it, so it is
  // recorded. The arguments of the second copy are treated alike below.
  tr.tokens.push_back(termNodeList_head(app->args)->literal);
  termNode ac = termNode_copy(app);
  EXPECT_EQ(ac->literal, nullptr);
  EXPECT_EQ(take(termNode_unparse(ac)), "f (x) ");
  // An application is reported at its operator's name, a literal at its own token.
  EXPECT_EQ(termNode_errorToken(ac), ac->name->content.opid);
  for (termNode a : ac->args->elements) tr.tokens.push_back(a->literal);
  tr.terms.push_back(app);
  tr.terms.push_back(ac);

  /* Declarator walks: the name through every layer, the parameters those
  ** of the function the name is (none for a pointer to a function). */
  paramNodeList params = paramNodeList_single(Tree::param(Tree::ctype({"int"}), tr.base("n")));
  // Here f is a pointer to a function of n. The parentheses come from wrapped on the pointer;
  // without it the text would be *f (int n), a function returning a pointer.
  typeExpr fp = Tree::function(Tree::pointer(tr.base("f")), params);
  fp->content.function.returns->wrapped = 1;
  typeExpr arr = tr.array(Tree::pointer(fp), "3");
  EXPECT_EQ(take(typeExpr_unparse(arr)), "*(*f) (int n)[3]");
  EXPECT_EQ(take(typeExpr_name(arr)), "f");
  EXPECT_EQ(ltoken_getText(typeExpr_getTok(arr)), sym("f"));
  // The name f is a pointer, so there are no parameters that belong to it, although a parameter
  // list occurs on the way down.
  EXPECT_EQ(typeExpr_toParamNodeList(arr), nullptr);
  // The walk has to stop at a declarator without a name.
  typeExpr empty = Tree::pointer(NULL);
  EXPECT_EQ(typeExpr_toParamNodeList(empty), nullptr);
  typeExpr_free(empty);
  typeExpr ptr = Tree::pointer(typeExpr_copy(fp));
  EXPECT_EQ(take(typeExpr_unparse(ptr)), "*(*f) (int n)");
  EXPECT_EQ(typeExpr_toParamNodeList(ptr), nullptr);
  /* (*g (int n)) (int): g is the function of n, returning a pointer to a
  ** function of an int. */
  typeExpr g = Tree::function(Tree::pointer(tr.base("g")),
                              paramNodeList_single(Tree::param(Tree::ctype({"int"}), tr.base("n"))));
  g->wrapped = 1;
  // Two parameter lists are in play: the inner one is that of g, the outer one that of the
  // function its result points to. The walk must return the inner one, int n.
  typeExpr getf = Tree::function(g, paramNodeList_single(Tree::param(Tree::ctype({"int"}), NULL)));
  EXPECT_EQ(take(typeExpr_unparse(getf)), "(*g (int n)) (int)");
  EXPECT_NE(typeExpr_toParamNodeList(getf), nullptr);
  EXPECT_EQ(take(paramNodeList_unparse(typeExpr_toParamNodeList(getf))), "int n");
  // ptr holds a copy of fp with its own tokens for f and n. Both are recorded before the
  // declarator that leads to them is freed.
  tr.tokens.push_back(typeExpr_getTok(ptr));
  tr.tokens.push_back(typeExpr_getTok(ptr->content.pointer->content.function.args->elements[0]->paramdecl));
  typeExpr_free(ptr);
  typeExpr_free(getf);
  // This also frees fp and its parameters, which are part of arr.
  typeExpr_free(arr);

  /* Signatures to sorts. */
  sigNode s = sig({"int", "char"}, "bool");
  sortList dom = sigNode_domain(s);
  EXPECT_EQ(take(sortList_unparse(dom)), "int, char");
  EXPECT_EQ(sigNode_rangeSort(s), sort_bool());
  // A missing signature has no range sort and gives NOSORT without a report.
  EXPECT_EQ(sigNode_rangeSort(NULL), NOSORT);
  sortSigNode ss = dnew(struct s_sortSigNode);
  // The sort list passes to the record and is freed with it.
  ss->domain = dom;
  ss->range = sort_bool();
  EXPECT_EQ(take(sortSigNode_unparse(ss)), ": int, char -> bool");
  sortSigNode_free(ss);
  sigNode_free(s);
}

TEST_F(SpecTreeTest, TypeSpecifierAndDeclaratorTexts) {
  Tree tr;
  // The plain text gives a struct's members on one line. The comment text lays them out with
  // control characters, which the printing code puts there and which are compared as they are.
  struct Case {
    kviTypeSpecNode type;
    const char *plain, *comments;
  };
  // One expected string is split before char because the c would otherwise be read as a further
  // hex digit of \x01. A struct without members prints {} in the plain text and only its tag in
  // the other. Of the alternatives the plain text shows the first; the comment text lists the rest
  // flat, though they are nested.
  const Case cases[] = {
    {Tree::ctype({"unsigned", "long"}), "unsigned long", "unsigned long"},
    {tr.structure("point", {tr.member(Tree::ctype({"int"}), tr.decl("x")),
                            tr.member(Tree::ctype({"char"}), tr.decl(Tree::pointer(tr.base("c")), "c"))}),
     "struct point {int x; char *c;}", "struct point {\n\x02\x01int\x01x;\n\x01" "char\x01*c;\n\x01\x03}"},
    {tr.structure("point", {}), "struct point {}", "struct point"},
    {tr.structure(NULL, {tr.member(Tree::ctype({"int"}), tr.decl("x"))}), "struct {int x;}",
     "struct {\n\x02\x01int\x01x;\n\x01\x03}"},
    {Tree::enumeration("color", {"red", "green"}), "enum color {red, green}", "enum color {red, green}"},
    {Tree::enumeration(NULL, {"one"}), "enum {one}", "enum {one}"},
    {Tree::conj(Tree::ctype({"int"}), Tree::conj(Tree::ctype({"char"}), Tree::ctype({"long"}))), "int",
     "int /*@alt char, long@*/"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(take(kviTypeSpecNode_unparse(c.type)), c.plain);
    EXPECT_EQ(take(kviTypeSpecNode_unparseComments(c.type)), c.comments) << c.plain;
    kviTypeSpecNode_free(c.type);
  }
  // A NULL type is an error for the comment text: it is reported and gives a null text.
  std::string err = garvek_test::compactStderr([&] { EXPECT_EQ(kviTypeSpecNode_unparseComments(NULL), nullptr); });
  EXPECT_NE(err.find("kviTypeSpecNode_unparseComments:nulltypespec"), std::string::npos) << err;

  /* Declarators and parameters, plain and with the name in a comment. */
  paramNodeList params = paramNodeList_add(paramNodeList_single(Tree::param(Tree::ctype({"int"}), tr.base("x"))),
                                           Tree::param(Tree::ctype({"char"}), NULL));
  paramNodeList_add(params, Tree::param(NULL, NULL, PELIPSIS));
  typeExpr f = Tree::function(Tree::pointer(tr.base("f")), params);
  f->content.function.returns->wrapped = 1;
  declaratorNode d = tr.decl(f, "f");
  EXPECT_EQ(take(declaratorNode_unparse(d)), "(*f) (int x, char, ...)");
  // In the code text a name becomes a comment, so the declarator keeps its shape without declaring
  // the name. The unnamed char and the ellipsis print as before.
  EXPECT_EQ(take(declaratorNode_unparseCode(d)), "(* /* f */) (int  /* x */, char, ...)");
  declaratorNode_free(d);
  typeExpr a = tr.array(tr.base("v"), NULL);
  EXPECT_EQ(take(typeExpr_unparse(a)), "v[]");
  typeExpr_free(a);
  // A NULL declarator gives an empty text, not a null one.
  EXPECT_EQ(take(typeExpr_unparse(NULL)), "");

  /* Type names of renamings. */
  typeNameNode tn = dnew(struct s_typeNameNode);
  tn->isTypeName = true;
  tn->typename_ = dnew(struct s_typeNameNode::s_typeNameType);
  tn->typename_->isObj = true;
  tn->typename_->type = Tree::ctype({"int"});
  // The pointer has no name below it, so the text is int* with nothing after it.
  tn->typename_->abstDecl = Tree::pointer(NULL);
  EXPECT_EQ(take(typeNameNode_unparse(tn)), "obj int*");
  typeNameNode_free(tn);
}

TEST_F(SpecTreeTest, QuantifierUnchangedAndSizeofTermTexts) {
  Tree tr;
  // The quantified record and its parts are not freed with the term. The tokens and the body are
  // given to the Tree, and the quantifier lists and records are freed by hand below.
  termNode q = termNode_new(TRM_QUANTIFIER);
  tr.terms.push_back(q);
  q->quantified = dnew(struct s_quantifiedTermNode);
  quantifierNode qn = dnew(struct s_quantifierNode);
  qn->quant = Tree::own("\\forall");
  qn->vars = varNodeList_add(varNodeList_new(), tr.var("x", false, Tree::ctype({"int"})));
  q->quantified->quantifiers = quantifierNodeList_add(quantifierNodeList_new(), qn);
  q->quantified->open = tr.tok("(");
  q->quantified->body = tr.literal("p");
  tr.terms.push_back(q->quantified->body);
  q->quantified->close = tr.tok(")");
  EXPECT_EQ(take(termNode_unparse(q)), "\\forall x: int(p)");
  // A quantified term is reported at its opening parenthesis.
  EXPECT_EQ(termNode_errorToken(q), q->quantified->open);
  // The copy goes all the way down, so its body, that body's token and both parentheses are new
  // and have to be recorded too.
  termNode qc = termNode_copy(q);
  tr.terms.push_back(qc);
  tr.terms.push_back(qc->quantified->body);
  tr.tokens.push_back(qc->quantified->body->literal);
  tr.tokens.push_back(qc->quantified->open);
  tr.tokens.push_back(qc->quantified->close);
  EXPECT_NE(qc->quantified->body, q->quantified->body);
  EXPECT_EQ(take(termNode_unparse(qc)), "\\forall x: int(p)");
  for (quantifiedTermNode x : {q->quantified, qc->quantified}) {
    quantifierNodeList_free(x->quantifiers);
    sfree(x);
  }

  termNode u = termNode_new(TRM_UNCHANGEDOTHERS);
  tr.terms.push_back(u);
  // The kind stays as dnew leaves it, and the entry is printed and copied as a term.
  storeRefNode a = dnew(struct s_storeRefNode);
  a->content.term = tr.taken("x");
  u->unchanged = storeRefNodeList_add(storeRefNodeList_new(), a);
  storeRefNode b = dnew(struct s_storeRefNode);
  b->kind = SRN_TYPE;
  b->content.type = Tree::ctype({"int"});
  storeRefNodeList_add(u->unchanged, b);
  u->wrapped = 1;
  EXPECT_EQ(take(termNode_unparse(u)), "(unchanged (x, int))");
  /* a copy has terms and types of its own */
  termNode uc = termNode_copy(u);
  EXPECT_EQ(take(termNode_unparse(uc)), "(unchanged (x, int))");
  ASSERT_EQ(storeRefNodeList_size(uc->unchanged), 2);
  EXPECT_NE(uc->unchanged->elements[0]->content.term, a->content.term);
  EXPECT_NE(uc->unchanged->elements[1]->content.type, b->content.type);
  // The whole copy goes in one call, with its terms and types. The original is recorded in the
  // Tree, which does not free the list, so the list is freed separately.
  termNode_freeTree(uc);
  storeRefNodeList_free(u->unchanged);

  termNode z = termNode_new(TRM_SIZEOF);
  tr.terms.push_back(z);
  z->literal = tr.tok("sizeof");
  // The type does not go with the term, neither in the original nor in the copy, so both types are
  // freed at the end.
  z->sizeofType = tr.structure("s", {});
  EXPECT_EQ(take(termNode_unparse(z)), "sizeof (struct s {})");
  termNode zc = termNode_copy(z);
  tr.terms.push_back(zc);
  tr.tokens.push_back(zc->literal);
  EXPECT_EQ(take(termNode_unparse(zc)), "sizeof (struct s {})");
  kviTypeSpecNode_free(zc->sizeofType);
  kviTypeSpecNode_free(z->sizeofType);
}

TEST_F(SpecTreeTest, BuiltInOperatorsOnBool) {
  struct Case {
    const char *what;
    nameNode name;
    const char *sigs;
  };
  // The operator token is copied because the name node will free it and the scanner still needs
  // its own.
  auto form = [](wellKnownToken w, int kind) {
    return makeNameNodeForm(makeOpFormNode(NULL, kind, opFormUnion_createAnyOp(ltoken_copy(KVIWellKnownToken(w))), NULL));
  };
  // true and false are operators without arguments, looked up by identifier and not by form. TRUE
  // and FALSE are separate entries, kept as constants among the variables, which is why the last
  // check uses symtable_varInfo.
  const Case cases[] = {
    {"not", form(WK_NOT, OPF_ANYOPM), ":bool -> bool"},
    {"and", form(WK_AND, OPF_MANYOPM), ":bool, bool -> bool"},
    {"or", form(WK_OR, OPF_MANYOPM), ":bool, bool -> bool"},
    {"implies", form(WK_IMPLIES, OPF_MANYOPM), ":bool, bool -> bool"},
    {"true", makeNameNodeId(ltoken_create(simpleId, sym("true"))), ": -> bool"},
    {"false", makeNameNodeId(ltoken_create(simpleId, sym("false"))), ": -> bool"},
  };
  for (const Case &c : cases) {
    // The set printed belongs to the symbol table; only the name used for the lookup is freed.
    EXPECT_EQ(take(sigNodeSet_unparse(symtable_possibleOps(g_symtab, c.name))), c.sigs) << c.what;
    nameNode_free(c.name);
  }
  EXPECT_EQ(symtable_varInfo(g_symtab, sym("FALSE"))->sort_, sort_bool());
}

} // namespace
