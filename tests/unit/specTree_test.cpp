#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "test_support.h"
#include "abstract.h"
#include "kviscan.h"
#include "fyxscan.h"
#include "sort.h"
#include "specLists.h"
#include "symtable.h"
#include "nodeLists.h"

using garvek_test::flat;
using garvek_test::take;

namespace {

/* The spec front end started as a run starts it: scanner tables, the
** spec symbol table, the sorts and the tree module. */
class SpecTreeTest : public testing::Test {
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
  static ltoken id(const char *s) { return ltoken_createFull(simpleId, sym(s), "t.kvi", 3, 7); }
  static std::string out(const std::function<void()> &f) {
    fflush(stdout);
    testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return flat(testing::internal::GetCapturedStdout());
  }

  sigNode sig(std::vector<const char *> domain, const char *range) {
    ltokenList d = ltokenList_new();
    for (const char *s : domain) ltokenList_push(d, ltoken_create(simpleId, sym(s)));
    return makeSignatureNode(NULL, d, ltoken_create(simpleId, sym(range)));
  }

  bool savedShowColumn = false;
};

TEST_F(SpecTreeTest, StartUpSortsAndOperators) {
  const char *names[] = {"_unknown", "", "bool", "Bool", "int", "char", "void", "_char_Obj", "__char_Obj_Ptr",
                         "__char_Obj_Arr", "_char_Vec", "float", "double"};
  ASSERT_EQ(sort_tableSize(), 13);
  for (int i = 0; i < 13; i++) EXPECT_STREQ(sort_getName(i), names[i]) << i;
  EXPECT_EQ(sort_cstring(), 8);
  EXPECT_EQ(sort_charVector(), 10);
  EXPECT_EQ(sort_quietLookup(sort_capBool()).kind, SRT_SYN);
  EXPECT_TRUE(sort_equal(sort_bool(), sort_capBool()));
  /* The start's 13 operators with 22 signatures, then the C base trait's
  ** 37 signatures, of 8 operators not known before. */
  EXPECT_EQ(symtable_opCount(g_symtab), 13 + 8);
  EXPECT_EQ(symtable_signatureCount(g_symtab), 22 + 37);

  /* sizeof on the six named sorts; the operators on bool; the constants. */
  nameNode sizeOf = makeNameNodeId(ltoken_create(simpleId, sym("sizeof")));
  EXPECT_EQ(sigNodeSet_size(symtable_possibleOps(g_symtab, sizeOf)), 6);
  nameNode_free(sizeOf);
  ltoken andTok = KVIWellKnownToken(WK_AND);
  nameNode andName = makeNameNodeForm(makeOpFormNode(NULL, OPF_MANYOPM, opFormUnion_createAnyOp(ltoken_copy(andTok)), NULL));
  EXPECT_EQ(take(sigNodeSet_unparse(symtable_possibleOps(g_symtab, andName))), ":bool, bool -> bool");
  nameNode_free(andName);
  EXPECT_EQ(symtable_varInfo(g_symtab, sym("TRUE"))->kind, VRK_CONST);
  EXPECT_NE(symtable_typeInfo(g_symtab, sym("float")), nullptr);
  EXPECT_EQ(symtable_lookupTypeSort(g_symtab, sym("Bool")), sym("bool"));
  /* TRUE again is no redeclaration. */
  struct s_varInfo v = {id("TRUE"), sort_bool(), VRK_CONST, false};
  EXPECT_EQ(out([&] { EXPECT_FALSE(symtable_enterVar(g_symtab, &v)); }), "");
  ltoken_free(v.id);
}

TEST_F(SpecTreeTest, SortMakersAndNames) {
  EXPECT_EQ(sort_lookupName(sym("_unknown")), NOSORT);
  EXPECT_EQ(sort_lookupName(sym("nothing here")), NOSORT);
  EXPECT_STREQ(sort_getName(sort_makePtr(NULL, sort_int())), "__int_Obj_Ptr");
  ltoken point = id("point");
  sort st = sort_makeStructSort(point);
  EXPECT_STREQ(sort_getName(st), "_point_Struct");
  EXPECT_STREQ(sort_getName(sort_makePtr(NULL, st)), "__point_Struct_Ptr");
  int ops = symtable_signatureCount(g_symtab);
  EXPECT_EQ(sort_makePtr(NULL, sort_int()), sort_lookupName(sym("__int_Obj_Ptr")));
  EXPECT_EQ(symtable_signatureCount(g_symtab), ops);
  EXPECT_EQ(sort_makeObj(NOSORT), NOSORT);
  EXPECT_EQ(sort_makePtr(NULL, NOSORT), NOSORT);
  EXPECT_EQ(sort_makeArr(NULL, NOSORT), NOSORT);

  smemberInfo members = smemberInfo_make(sym("x"), sort_int(), smemberInfo_make(sym("c"), sort_char(), NULL));
  EXPECT_TRUE(sort_updateStr(st, members));
  EXPECT_FALSE(sort_updateStr(st, smemberInfo_make(sym("y"), sort_int(), NULL)));
  EXPECT_EQ(sort_quietLookup(st).members->name, sym("x"));
  EXPECT_STREQ(sort_getName(sort_makeVal(st)), "_point_Struct_Tuple");

  ltoken x = id("x");
  (void)sort_makeSortNoOps(NULL, sym("_x"));
  EXPECT_EQ(out([&] { EXPECT_EQ(sort_makeSyn(x, sort_int(), sym("x")), sort_lookupName(sym("_x"))); }),
            "t.kvi:3,7: Sort _x defined as PRIMITIVE cannot be redefined as SYNONYM");
  ltoken_free(x);
  ltoken_free(point);
}

TEST_F(SpecTreeTest, SynonymChainsStopAtEleven) {
  sort base = sort_makeSortNoOps(NULL, sym("base"));
  sort s = base;
  std::vector<sort> chain;
  for (int i = 0; i < 12; i++) {
    s = sort_makeSyn(NULL, s, sym(("n" + std::to_string(i)).c_str()));
    chain.push_back(s);
  }
  EXPECT_EQ(sort_getUnderlying(chain[10]), base);
  std::string err = garvek_test::compactStderr([&] { EXPECT_EQ(sort_getUnderlying(chain[11]), chain[0]); });
  EXPECT_NE(err.find("sort_getUnderlying:depthcharge:11"), std::string::npos) << err;
}

TEST_F(SpecTreeTest, SortTexts) {
  /* A tag made up for an untagged struct names the current file. */
  fileloc saved = g_currentloc;
  g_currentloc = fileloc_createSpec(fileTable_addFile(context_fileTable(), cstring_copy("shapes.kvi")), 1, 1);
  sort tagged = sort_makeStructSort(NULL);
  EXPECT_STREQ(lsymbol_toChars(sort_quietLookup(tagged).tag), "sshapes0s");
  fileloc made = g_currentloc;
  g_currentloc = saved;
  fileloc_free(made);
  (void)sort_updateStr(tagged, smemberInfo_make(sym("x"), sort_int(), smemberInfo_make(sym("c"), sort_char(), NULL)));
  ltoken e = id("colour");
  sort en = sort_makeEnumSort(e);
  (void)sort_updateEnum(en, smemberInfo_make(sym("red"), en, smemberInfo_make(sym("blue"), en, NULL)));
  ltoken p = id("point");
  sort named = sort_makeStructSort(p);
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
  const char *want[] = {
    "if __ then __ else __ ", "+", "__ +", "+ __ ", "__ + __ ", "{ __, __ }", "__ { __, __ }", "{ __, __ } __",
    "__ {__, __ } __", "[__, __]", "__ [__, __]", "[__, __] __", "__ [__, __] __", " \\select f",
    " \\field_arrow f", "__ \\select f", "__ \\field_arrow f",
  };
  for (int kind = 0; kind < OPF_KINDS; kind++) {
    union opFormUnion content = kind == 0 ? opFormUnion_createMiddle(0)
                                : kind <= 4 ? opFormUnion_createAnyOp(ltoken_copy(plus))
                                : kind <= 12 ? opFormUnion_createMiddle(2)
                                             : opFormUnion_createAnyOp(ltoken_copy(field));
    opFormNode op = makeOpFormNode(ltoken_copy(open), kind, content, ltoken_copy(close));
    nameNode n = makeNameNodeForm(op);
    EXPECT_EQ(take(nameNode_unparse(n)), want[kind]) << kind;
    nameNode_free(n);
  }
  std::string err = garvek_test::compactStderr([&] {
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
  nameNode a = makeNameNodeForm(makeOpFormNode(NULL, OPF_MANYOPM, opFormUnion_createAnyOp(eqSign), NULL));
  nameNode b = makeNameNodeForm(makeOpFormNode(NULL, OPF_MANYOPM, opFormUnion_createAnyOp(eq), NULL));
  EXPECT_TRUE(nameNode_equal(a, b));
  EXPECT_EQ(a->content.opform->key, b->content.opform->key);
  sigNode s1 = sig({"Bool", "int"}, "bool");
  sigNode s2 = sig({"bool", "int"}, "Bool");
  EXPECT_TRUE(sigNode_equal(s1, s2));
  sigNode s3 = sig({"int"}, "bool");
  EXPECT_FALSE(sigNode_equal(s1, s3));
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
  fits = symtable_opsWithLegalDomain(g_symtab, a, args, sort_bool());
  EXPECT_EQ(take(fyxOpSet_unparse(fits)), "{   __ = __ :int -> bool}");
  fyxOpSet_free(fits);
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
    std::vector<const char *> domain(i, "int");
    EXPECT_TRUE(sigNodeSet_insert(set, sig(domain, "bool")));
  }
  EXPECT_FALSE(sigNodeSet_insert(set, sig({}, "bool")));
  std::string eight = take(sigNodeSet_unparse(set));
  EXPECT_EQ(eight.find("..."), std::string::npos);
  EXPECT_EQ(eight.substr(eight.size() - 42), ":int, int, int, int, int, int, int -> bool");
  EXPECT_TRUE(sigNodeSet_insert(set, sig({"char"}, "bool")));
  std::string nine = take(sigNodeSet_unparse(set));
  EXPECT_EQ(nine.substr(0, 17), ": -> bool; :int -");
  EXPECT_NE(nine.find("; ... (2 more signatures)"), std::string::npos) << nine;
  EXPECT_EQ(take(sigNodeSet_unparseSomeSigs(set)).substr(0, 18), " -> bool, int -> b");
  sigNodeSet_free(set);
}

TEST_F(SpecTreeTest, SmallListsEdges) {
  lsymbolSet s = lsymbolSet_new();
  EXPECT_TRUE(lsymbolSet_insert(s, 5));
  EXPECT_FALSE(lsymbolSet_insert(s, 5));
  EXPECT_EQ(take(lsymbolSet_unparse(NULL)), "{ }");
  lsymbolSet_free(s);

  ltoken a = ltoken_create(simpleId, sym("a")), b = ltoken_create(simpleId, sym("b"));
  ltokenList l = ltokenList_singleton(a);
  ltokenList_push(l, b);
  EXPECT_EQ(take(ltokenList_unparse(l)), "a, b");
  ltokenList_advance(l);
  ltokenList_advance(l);
  EXPECT_TRUE(ltokenList_isFinished(l));
  std::string err = garvek_test::compactStderr([&] { ltokenList_advance(l); });
  EXPECT_NE(err.find("s->current<=s->nelements"), std::string::npos) << err;
  ltokenList_reset(l);
  ltokenList_removeCurrent(l);
  EXPECT_EQ(ltokenList_head(l), b);
  ltokenList_free(l);
  ltoken_free(a);
  ltoken_free(b);
}

TEST_F(SpecTreeTest, SymbolTableScopes) {
  symtable t = symtable_new();
  EXPECT_EQ(symtable_size(t), 1);
  EXPECT_EQ(symtable_scopeInfo(t)->kind, SPE_GLOBAL);
  symtable_enterScope(t, scopeInfo_create(SPE_FILEMARK));
  struct s_fcnInfo *f = dnew(struct s_fcnInfo);
  f->id = id("f");
  EXPECT_FALSE(symtable_enterFct(t, f));
  struct s_varInfo outer = {id("g"), sort_int(), VRK_VAR, false};
  (void)symtable_enterVar(t, &outer);
  symtable_enterScope(t, scopeInfo_create(SPE_FCN));
  struct s_varInfo param = {id("p"), sort_int(), VRK_PARAM, false};
  (void)symtable_enterVar(t, &param);
  symtable_enterScope(t, scopeInfo_create(SPE_QUANT));
  EXPECT_NE(symtable_varInfoInScope(t, sym("p")), nullptr);
  EXPECT_EQ(symtable_varInfoInScope(t, sym("g")), nullptr);
  EXPECT_NE(symtable_varInfo(t, sym("g")), nullptr);

  /* A name declared twice in one quantifier is a redeclaration. */
  struct s_varInfo q = {id("q"), sort_int(), VRK_QUANT, false};
  EXPECT_FALSE(symtable_enterVar(t, &q));
  std::string report;
  report = out([&] { EXPECT_TRUE(symtable_enterVar(t, &q)); });
  EXPECT_EQ(report, "t.kvi:3,7: Identifier redeclared: q");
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
  symtable_tagInfo(g_symtab, sym("point"))->imported = true;
  fwd = dnew(struct s_tagInfo);
  fwd->id = id("point");
  fwd->kind = TAG_FWDSTRUCT;
  EXPECT_TRUE(symtable_enterTagForward(g_symtab, fwd));
  EXPECT_EQ(symtable_tagInfo(g_symtab, sym("point"))->kind, TAG_FWDSTRUCT);

  mapping m = mapping_create();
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

struct TermTextCase {
  int kind;
  int places;
  int nargs;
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
    EXPECT_EQ(out([&] { text = take(termNode_unparse(t)); }), c.report) << c.kind;
    EXPECT_EQ(text, c.text) << c.kind;
    if (c.kind == OPF_MANYOPM && c.nargs == 2 && !c.given) {
      t->wrapped = 2;
      EXPECT_EQ(take(termNode_unparse(t)), "((a + b ))");
    }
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
  termNodeList_addl(l, t[3]);
  EXPECT_EQ(termNodeList_current(l), t[2]);
  EXPECT_EQ(termNodeList_getN(l, 3), t[2]);
  EXPECT_EQ(take(termNodeList_unparse(l)), "d, a, b, c");
  EXPECT_EQ(take(termNodeList_unparseTail(l)), "a, b, c");
  EXPECT_EQ(take(termNodeList_unparseToCurrent(l)), "d, a, b");
  EXPECT_EQ(take(termNodeList_unparseSecondToCurrent(l)), "a, b");
  for (termNode x : l->elements) {
    ltoken_free(x->literal);
    termNodeList_free(x->args);
  }
  termNodeList_free(l);
}

} // namespace
