/*
** The sort and symbol-table sections of interface-symbol files: what is
** written reads back (through the shipped trait init file), and bad lines
** are skipped with the lines around them kept.
*/
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "test_support.h"
#include "spec_support.h"
#include "abstract.h"
#include "fyxscan.h"
#include "imports.h"
#include "llerror.h"
#include "nodeLists.h"
#include "osd.h"
#include "sort.h"
#include "source.h"
#include "symtable.h"
#include "sRefSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"

using garvek_test::flat;
using garvek_test::take;

namespace {

class KvsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    garvek_test::ensureTypeTables();
    garvek_test::ensureContext();
    start();
  }
  void TearDown() override { stop(); }

  /* The front end as a run starts it, with the shipped trait init file
  ** (the synonyms __ and -> that operator lines are written with). */
  void start() {
    garvek_test::startSpecTree();
    cstring found = NULL;
    ASSERT_EQ(osd_findOnHorvanPath("fyxinit.fyn", &found), OSD_FILEFOUND);
    init = tsource_create(found, "", 0);
    cstring_free(found);
    ASSERT_TRUE(tsource_open(init));
    FYXScanReset(init);
    fyxinit_init();
    FYXProcessInitFile();
    FYXScanReset(NULL);
    sort_resetImport();
    symtable_resetImport();
  }
  void stop() {
    sort_resetImport();
    symtable_resetImport();
    garvek_test::stopSpecTree();
    tsource_free(init);
    init = NULL;
  }

  static lsymbol sym(const char *s) { return lsymbol_fromChars(s); }
  static ltoken id(const char *s) { return ltoken_create(simpleId, sym(s)); }

  /* Both sections as written for an interface-symbol file. */
  static std::string dump() {
    char *buf = NULL;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    sort_dump(f, true);
    symtable_dump(g_symtab, f, true);
    fclose(f);
    std::string r(buf, len);
    free(buf);
    return r;
  }

  static std::multiset<std::string> lines(const std::string &text) {
    std::multiset<std::string> r;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) r.insert(l);
    return r;
  }
  static std::set<std::string> lineSet(const std::string &text) {
    std::multiset<std::string> m = lines(text);
    return std::set<std::string>(m.begin(), m.end());
  }

  /* Reads both sections from text; what the readers reported. */
  static std::string import(const std::string &text) {
    tsource src = tsource_fromString("t.kvs", text.c_str());
    EXPECT_TRUE(tsource_open(src));
    ltoken at = ltoken_createFull(simpleId, sym("t"), "i.kvi", 1, 9);
    mapping m = mapping_create();
    fflush(stdout);
    testing::internal::CaptureStdout();
    std::string err = garvek_test::rawStderr([&] {
      sort_import(src, at, m);
      symtable_import(src, at, m);
    });
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    mapping_free(m);
    ltoken_free(at);
    tsource_free(src);
    return flat(out + err);
  }

  /* A spec with a bit of everything: abstract and exposed types, a struct
  ** whose members are named like trait keywords, a union, an enumeration,
  ** a function with globals, a variable and a constant. */
  static void declareSample() {
    sort setSort = sort_makeMutable(NULL, sym("kvsSet"));
    (void)setSort;
    sort count = sort_makeSyn(NULL, sort_int(), sym("kvsCount"));
    ltoken ptTag = id("kvsPt");
    sort pt = sort_makeStructSort(ptTag);
    ASSERT_TRUE(sort_updateStr(pt, smemberInfo_make(sym("x"), sort_int(), smemberInfo_make(sym("by"), sort_int(), NULL))));
    enterTag(ptTag, TAG_STRUCT, pt);
    ltoken uTag = id("kvsU");
    sort u = sort_makeUnionSort(uTag);
    ASSERT_TRUE(sort_updateUnion(u, smemberInfo_make(sym("trait"), sort_char(), NULL)));
    enterTag(uTag, TAG_UNION, u);
    ltoken eTag = id("kvsColor");
    sort e = sort_makeEnumSort(eTag);
    ASSERT_TRUE(sort_updateEnum(e, smemberInfo_make(sym("kvsRed"), e, smemberInfo_make(sym("kvsGreen"), e, NULL))));
    enterTag(eTag, TAG_ENUM, e);

    typeInfo ti = dnew(struct s_typeInfo);
    ti->id = ltoken_create(LLT_TYPEDEF_NAME, sym("kvsCount"));
    ti->basedOn = count;
    ti->modifiable = true;
    symtable_enterType(g_symtab, ti);
    ti = dnew(struct s_typeInfo);
    ti->id = ltoken_create(LLT_TYPEDEF_NAME, sym("kvsSet"));
    ti->basedOn = sort_lookupName(sym("_kvsSet_Obj"));
    ti->abstract = ti->modifiable = true;
    symtable_enterType(g_symtab, ti);

    struct s_varInfo v = {};
    v.id = id("kvsTotal");
    v.sort_ = sort_int();
    v.kind = VRK_VAR;
    (void)symtable_enterVar(g_symtab, &v);
    ltoken_setText(v.id, sym("kvsK"));
    v.kind = VRK_CONST;
    (void)symtable_enterVar(g_symtab, &v);
    ltoken_setText(v.id, sym("kvsRed"));
    v.kind = VRK_ENUM;
    v.sort_ = e;
    (void)symtable_enterVar(g_symtab, &v);
    ltoken_free(v.id);

    fcnInfo fi = dnew(struct s_fcnInfo);
    fi->id = id("kvsTwice");
    fi->signature = dnew(struct s_sortSigNode);
    fi->signature->domain = sortList_new();
    sortList_addh(fi->signature->domain, sort_int());
    sortList_addh(fi->signature->domain, pt);
    fi->signature->range = sort_bool();
    fi->globals = pairNodeList_new();
    pairNode g = dnew(struct s_pairNode);
    g->sort_ = sort_makeGlobal(sort_int());
    g->tok = id("kvsTotal");
    fi->globals = pairNodeList_add(fi->globals, g);
    (void)symtable_enterFct(g_symtab, fi);
  }

  static void enterTag(ltoken tag, int kind, sort s) {
    tagInfo ti = dnew(struct s_tagInfo);
    ti->id = tag;
    ti->kind = kind;
    ti->sort_ = s;
    (void)symtable_enterTag(g_symtab, ti);
  }

  tsource init = NULL;
};

/* Everything written reads back: a fresh front end that reads the file
** writes the same lines (as a set: import mode pushes every line again and
** members come back in the reverse order). */
TEST_F(KvsFileTest, SectionsReadBackAsWritten) {
  declareSample();
  std::string first = dump();
  for (const char *want : {"%KVIsort _kvsPt_Struct str kvsPt nil", "%KVIsort by strMem int nil",
                           "%KVIsort trait unionMem char nil", "%KVIsort kvsGreen enumMem nil nil",
                           "%KVIsort _kvsCount synonym int nil", "%KVIsort _kvsSet_Obj mutable kvsSet nil",
                           "%KVIop __ \\select by :_kvsPt_Struct -> int", "%KVItype kvsCount _kvsCount exposed",
                           "%KVItype kvsSet _kvsSet_Obj mutable", "%KVIfcn kvsTwice : int, _kvsPt_Struct -> bool ",
                           "%KVIfcnGlobals _int_Obj kvsTotal; ", "%KVIvar kvsTotal int", "%KVIconst kvsK int",
                           "%KVIenumConst kvsRed _kvsColor_Enum", "%KVItag kvsPt struct"}) {
    EXPECT_EQ(lines(first).count(want), 1u) << want << "\n" << first;
  }
  int sorts = sort_tableSize(), ops = symtable_signatureCount(g_symtab);
  stop();
  start();
  EXPECT_EQ(import(first), "");
  EXPECT_EQ(sort_tableSize(), sorts);
  EXPECT_EQ(symtable_signatureCount(g_symtab), ops);
  EXPECT_EQ(lineSet(dump()), lineSet(first));

  /* The members come back in the reverse order of their lines. */
  sortNode pt = sort_quietLookup(sort_lookupName(sym("_kvsPt_Struct")));
  ASSERT_NE(pt.members, nullptr);
  EXPECT_STREQ(lsymbol_toChars(pt.members->name), "by");
  EXPECT_EQ(pt.members->sort_, sort_int());
  ASSERT_NE(symtable_tagInfo(g_symtab, sym("kvsPt")), nullptr);
  EXPECT_TRUE(usymtab_existsTypeEither("kvsSet"));
  EXPECT_TRUE(usymtab_existsGlob("kvsTwice"));
  EXPECT_TRUE(usymtab_existsGlob("kvsTotal"));
}

/* A bad line is skipped with its report; the lines before and after it
** are entered. */
TEST_F(KvsFileTest, BadLinesAreSkipped) {
  struct {
    const char *sortLine;
    const char *symLine;
    const char *report;
  } cases[] = {
      {"%KVIsort a b c", "", "t.kvs:2: Imported file contains illegal sort declaration. Skipping this line: sort a b c"},
      {"%KVIsort nil primitive nil nil", "", "i.kvi:1,9: Illegal sort declaration in import file: t.kvs: sort nil primitive nil nil"},
      {"%KVIsort _kvsQ_Obj obj kvsNoSuch nil", "", "t.kvs:2:23: Imported file contains unknown base sort: kvsNoSuch"},
      {"%KVIsort kvsBad nonsense int nil", "", "Unhandled: nonsense"},
      {"%KVIsort int ptr char nil", "", "Sort int defined as PRIMITIVE cannot be redefined as POINTER"},
      {"", "%KVItype kvsT kvsNoSuch exposed", "t.kvs:5:14: Imported files contains unknown base sort"},
      {"", "%KVIvar kvsV kvsNoSuch", "t.kvs:5:13: Imported file contains unknown base sort"},
      {"", "%KVIbogus", "t.kvs:5: Unknown symbol declaration. Skipping this line: bogus"},
      {"", "%KVIfcnGlobals int x;", "t.kvs:5: Unexpected function globals. Skipping this line: fcnGlobals int x;"},
      {"", "%KVIvar", "t.kvs:5: Imported file contains illegal variable declaration. Skipping this line."},
      {"", "%KVItype", "t.kvs:5: illegal type declaration: skipping this line: type"},
      {"", "%KVIenumConst kvsE", "t.kvs:5: Illegal enum constant declaration. Skipping this line: enumConst kvsE"},
      {"", "%KVIfcn kvsF : -> int\n%KVIfcn kvsG : -> int",
       "t.kvs:6: illegal function declaration. Skipping this line: fcn kvsG : -> int"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.sortLine) + c.symLine);
    std::string text = std::string("%KVISortTable\n") + (*c.sortLine ? c.sortLine + std::string("\n") : "") +
                       "%KVIsort kvsAfter primitive nil nil\n%KVISortTableEnd\n%KVISymbolTable\n" +
                       (*c.symLine ? c.symLine + std::string("\n") : "") +
                       "%KVIvar kvsLater int\n%KVISymbolTableEnd\n";
    if (*c.sortLine == '\0') {
      /* The symbol-table line stands on line 5 of this file. */
      text = "%KVISortTable\n%KVIsort kvsAfter primitive nil nil\n%KVISortTableEnd\n%KVISymbolTable\n" +
             std::string(c.symLine) + "\n%KVIvar kvsLater int\n%KVISymbolTableEnd\n";
    }
    int before = llerror_specErrorCount();
    std::string report = import(text);
    EXPECT_NE(report.find(flat(c.report)), std::string::npos) << report;
    EXPECT_GT(llerror_specErrorCount(), before);
    EXPECT_NE(sort_lookupName(sym("kvsAfter")), 0);
    EXPECT_NE(symtable_varInfo(g_symtab, sym("kvsLater")), nullptr);
  }
  /* What names an unknown sort is left out (the no-sort would break its
  ** users), and so is a sort without a name. */
  EXPECT_EQ(sort_lookupName(sym("_kvsQ_Obj")), 0);
  EXPECT_EQ(sort_quietLookup(sort_int()).kind, SRT_PRIM);
  EXPECT_EQ(symtable_typeInfo(g_symtab, sym("kvsT")), nullptr);
  EXPECT_EQ(symtable_varInfo(g_symtab, sym("kvsV")), nullptr);
  for (int s = 2; s < sort_tableSize(); s++) EXPECT_NE(sort_getLsymbol(s), 0) << s;
}

/* The globals of a function line: pairs up to the last ';', a pair
** without its ';' read to the end; a function whose globals line never
** comes is dropped at the end of its section, not carried into the next
** file. */
TEST_F(KvsFileTest, FunctionsAndTheirGlobals) {
  std::string head = "%KVISortTable\n%KVISortTableEnd\n%KVISymbolTable\n";
  EXPECT_EQ(import(head + "%KVIfcn kvsA : int -> int \n%KVIfcnGlobals int kvsX; char kvsY\n%KVIfcn kvsB :  -> int \n"
                          "%KVIfcnGlobals \n%KVIfcn kvsDropped : -> int\n%KVISymbolTableEnd\n"),
            "");
  auto globalsOf = [](const char *name) {
    for (int i = symtable_size(g_symtab) - 1; i > 0; i--) {
      if (symtable_entryKind(g_symtab, i) != SYK_FCN) continue;
      fcnInfo fi = (fcnInfo)symtable_entryInfo(g_symtab, i);
      if (strcmp(lsymbol_toChars(ltoken_getText(fi->id)), name) == 0) {
        cstring text = pairNodeList_unparse(fi->globals);
        return text == NULL ? std::string() : take(text);
      }
    }
    return std::string("<none>");
  };
  EXPECT_EQ(globalsOf("kvsA"), "int kvsX; char kvsY; ");
  EXPECT_EQ(globalsOf("kvsB"), "");
  EXPECT_EQ(globalsOf("kvsDropped"), "<none>");
  /* The next file's globals line finds no function waiting. */
  EXPECT_NE(import(head + "%KVIfcnGlobals int kvsZ;\n%KVISymbolTableEnd\n").find("Unexpected function globals"),
            std::string::npos);
}

/* The C entry of an imported function or variable takes the type, clauses
** and checking kind its entry line gives; a damaged entry line is reported
** and skipped, and one nested past any real declaration names nothing. */
TEST_F(KvsFileTest, EntryLinesGiveTheCEntries) {
  std::string head = "%KVISortTable\n%KVISortTableEnd\n%KVISymbolTable\n";
  std::string deep(100000, 't');
  EXPECT_EQ(import(head + "%KVIvar kvsN int\n%KVIentryVar kvsN 2 b5\n"
                          "%KVIfcn kvsPut : int -> void \n%KVIfcnGlobals int kvsN; \n"
                          "%KVIentryFcn kvsPut 1 (b1,slot=*b5) gkvsN tp0,gkvsN\n"
                          "%KVIfcn kvsAny :  -> void \n%KVIfcnGlobals \n%KVIentryFcn kvsAny 0 (b1,=b1) - -\n"
                          "%KVIfcn kvsDeep :  -> void \n%KVIfcnGlobals \n%KVIentryFcn kvsDeep 1 (b1) - " +
                          deep + "p0\n%KVIfcn kvsOld :  -> void \n%KVIfcnGlobals \n%KVISymbolTableEnd\n"),
            "");
  uentry n = usymtab_lookupSafe("kvsN");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(uentry_getType(n), ctype_int);
  EXPECT_TRUE(uentry_isCheckedOnly(n));
  uentry put = usymtab_lookupSafe("kvsPut");
  ASSERT_NE(put, nullptr);
  EXPECT_STREQ(ctype_unparse(uentry_getType(put)), "[function (int *) returns void]");
  EXPECT_TRUE(uentry_hasMods(put));
  EXPECT_EQ(take(sRefSet_unparse(uentry_getMods(put))), "{ *<parameter 1>, kvsN }");
  EXPECT_FALSE(uentry_hasMods(usymtab_lookupSafe("kvsAny")));
  EXPECT_TRUE(sRefSet_isEmpty(uentry_getMods(usymtab_lookupSafe("kvsDeep"))));
  /* A file without entry lines declares its functions as before. */
  uentry old = usymtab_lookupSafe("kvsOld");
  ASSERT_NE(old, nullptr);
  EXPECT_FALSE(uentry_hasGlobs(old) || uentry_hasMods(old));

  /* The annotations of a function's result and parameters, and of a
  ** variable, as a file of this version writes them. */
  EXPECT_EQ(import(head + "%KVIvar kvsNullG int\n%KVIentryVar kvsNullG 2 *b4 0.5.0.0.2.0\n"
                          "%KVIfcn kvsFind :  -> void \n%KVIfcnGlobals \n"
                          "%KVIentryFcn kvsFind 1 (*b4,s=*b4@0.0.4.0.0.2,p=*b5@4.0.7.0.0.2) - tp1 6.5.2.0.6.0.0\n"
                          "%KVISymbolTableEnd\n"),
            "");
  uentry find = usymtab_lookupSafe("kvsFind");
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(uentry_getNullState(find), NS_POSSIBLYNULL);
  EXPECT_EQ(uentry_getAliasKind(find), AK_ONLY);
  EXPECT_EQ(uentry_getExitCode(find), XK_MUSTEXIT);
  uentryList params = uentry_getParams(find);
  ASSERT_EQ(uentryList_size(params), 2);
  EXPECT_EQ(uentry_getAliasKind(uentryList_getN(params, 0)), AK_KEEP);
  EXPECT_EQ(uentry_getDefState(uentryList_getN(params, 1)), SS_ALLOCATED);
  EXPECT_EQ(uentry_getNullState(usymtab_lookupSafe("kvsNullG")), NS_POSSIBLYNULL);

  /* Lines that cannot be read whole: a kind or states out of range, an
  ** unknown type code, a parameter list left open, annotations of the
  ** wrong length, a word too many; for a variable, a checking kind out of
  ** range and a type followed by more. */
  for (const char *bad : {"%KVIfcn kvsBadEntry :  -> void \n%KVIfcnGlobals \n%KVIentryFcn kvsBadEntry 2 b0 - -\n",
                          "%KVIfcn kvsBadCode :  -> void \n%KVIfcnGlobals \n"
                          "%KVIentryFcn kvsBadCode 1 (b1,p=*q5,v=b5 - -\n",
                          "%KVIfcn kvsBadOpen :  -> void \n%KVIfcnGlobals \n%KVIentryFcn kvsBadOpen 1 (b1,p=b5 - -\n",
                          "%KVIfcn kvsBadStates :  -> void \n%KVIfcnGlobals \n"
                          "%KVIentryFcn kvsBadStates 1 (b1,p=b5@0.0.99.0.0.2) - -\n",
                          "%KVIfcn kvsBadResult :  -> void \n%KVIfcnGlobals \n"
                          "%KVIentryFcn kvsBadResult 1 (b1) - - 6.0.0\n",
                          "%KVIfcn kvsBadMore :  -> void \n%KVIfcnGlobals \n"
                          "%KVIentryFcn kvsBadMore 1 (b1) - - 6.0.0.0.1.0.0 more\n",
                          "%KVIfcn kvsBadRef :  -> void \n%KVIfcnGlobals \n%KVIentryFcn kvsBadRef 1 (b1) - tq0\n",
                          "%KVIvar kvsW int\n%KVIentryVar kvsW 9 b5\n", "%KVIvar kvsV int\n%KVIentryVar kvsV 2 b5)\n",
                          "%KVIentryFcn\n"}) {
    SCOPED_TRACE(bad);
    std::string report = import(head + bad + "%KVISymbolTableEnd\n");
    EXPECT_NE(report.find("entry. Skipping this line"), std::string::npos) << report;
  }
}

/* An operator line as long as any: read whole. */
TEST_F(KvsFileTest, LongOperatorLinesReadBack) {
  std::string domain;
  for (int i = 0; i < 300; i++) domain += i == 0 ? "int" : ", int";
  std::string text = "%KVISortTable\n%KVISortTableEnd\n%KVISymbolTable\n%KVIop kvsWide :" + domain +
                     " -> int\n%KVISymbolTableEnd\n";
  EXPECT_EQ(import(text), "");
  nameNode n = makeNameNodeId(id("kvsWide"));
  sigNodeSet s = symtable_possibleOps(g_symtab, n);
  ASSERT_EQ(sigNodeSet_size(s), 1);
  EXPECT_EQ(sigNode_arity(s->elements[0]), 300);
  nameNode_free(n);
}

/* Files that end the run when imported: their first lines, a version of
** another major number (its digit missing too), an imports line naming
** the importer, and files cut where a line is due. */
TEST_F(KvsFileTest, DamagedFilesEndTheRun) {
  garvek_test::ScratchDir dir("kvs");
  garvek_test::WideLines wide;
  cstring oldDir = cstring_copy(context_getKviImportDir());
  context_setString(FLG_KVIIMPORTDIR, cstring_copy(dir.path.c_str()));
  resetImportSet("me");
  std::string sections = "%KVISortTable\n%KVISortTableEnd\n%KVISymbolTable\n%KVISymbolTableEnd\n";
  struct {
    std::string text;
    const char *report;
  } cases[] = {
      {"%PASSED KVP Version 4\n%KVIimports \n" + sections, "Imported file is obsolete: %PASSED KVP Version 4."},
      {"%PASSED KVP Version\n%KVIimports \n" + sections, "Imported file is obsolete: %PASSED KVP Version."},
      {"hello\n", "Imported file is not in correct format: hello."},
      {"%PASSED Output from Garvek 2.5q\n%KVIimports other me \n" + sections, "Imports cycle: m.kvi imports me"},
      {"%PASSED Output from Garvek 2.5q\n", "ends before its %KVIimports line"},
      {"%KVS\n", "ends before its %KVIimports line"},
      {"%PASSED Output from Garvek 2.5q\n%KVIimports \n", "ends before its %KVISortTable line"},
      {"%PASSED Output from Garvek 2.5q\n%KVIimports \n%KVISortTable\n%KVIsort q primitive nil nil\n",
       "ends before its %KVISortTableEnd line"},
      {"%PASSED Output from Garvek 2.5q\n%KVIimports \n%KVISortTable\n%KVISortTableEnd\n",
       "ends before its %KVISymbolTable line"},
      {"%PASSED Output from Garvek 2.5q\n%KVIimports \nsorts\n", "Expecting \"%KVISortTable\" line in import file"},
      {"%PASSED Output from Garvek 2.5q\n%KVIimports \n%KVISortTable\nsort q primitive nil nil\n",
       "Expecting '%KVI' prefix in import file"},
      {"%PASSED Output from Garvek 2.5q\nimports\n", "Unexpected line in imported file"},
  };
  ltoken at = ltoken_createFull(simpleId, sym("m"), "me.kvi", 2, 9);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    dir.file("m.kvs", c.text);
    std::string pattern;
    for (char ch : std::string(c.report)) {
      if (strchr(".^$|()[]{}*+?\\", ch) != NULL) pattern += '\\';
      pattern += ch;
    }
    EXPECT_EXIT(
        {
          fflush(stdout);
          dup2(2, 1);
          processImport(sym("m"), at, 1);
        },
        ::testing::ExitedWithCode(8), pattern);
  }
  ltoken_free(at);
  /* A file that names no version, and one of version 3, are read. */
  for (const char *first : {"%PASSED Output from Garvek 2.5q", "%PASSED KVP Version 3"}) {
    dir.file("m.kvs", std::string(first) + "\n%KVIimports \n" + sections);
    ltoken ok = ltoken_createFull(simpleId, sym("m"), "me.kvi", 2, 9);
    processImport(sym("m"), ok, 1);
    ltoken_free(ok);
  }
  context_setString(FLG_KVIIMPORTDIR, oldDir);
}

/* The listing form: no prefixes but the globals line's, the private parts
** marked, scopes and the kinds of names a file never holds shown. */
TEST_F(KvsFileTest, ListingShowsWhatFilesLeaveOut) {
  symtable_export(g_symtab, false);
  (void)sort_makeSortNoOps(NULL, sym("kvsHidden"));
  struct s_varInfo v = {};
  v.id = id("kvsSecret");
  v.sort_ = sort_int();
  v.kind = VRK_VAR;
  (void)symtable_enterVar(g_symtab, &v);
  symtable_export(g_symtab, true);
  symtable_enterScope(g_symtab, scopeInfo_create(SPE_FCN));
  ltoken_setText(v.id, sym("kvsArg"));
  v.kind = VRK_PARAM;
  (void)symtable_enterVar(g_symtab, &v);
  ltoken_free(v.id);

  char *buf = NULL;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  sort_dump(f, false);
  symtable_dump(g_symtab, f, false);
  fclose(f);
  std::string listing(buf, len);
  free(buf);
  std::multiset<std::string> l = lines(listing);
  for (const char *want : {"%KVISortTable", "sort int primitive nil nil", "sort kvsHidden private primitive nil nil",
                           "Function scope", "spec var kvsSecret int", "param kvsArg int", "type bool bool immutable",
                           "%KVISymbolTableEnd"}) {
    EXPECT_EQ(l.count(want), 1u) << want << "\n" << listing;
  }
  /* The file form holds neither the parameter nor the scope. */
  std::string file = dump();
  EXPECT_EQ(file.find("kvsArg"), std::string::npos);
  EXPECT_EQ(file.find("scope"), std::string::npos);
  EXPECT_NE(file.find("%KVIvar kvsSecret int"), std::string::npos);
  symtable_exitScope(g_symtab);
}

} // namespace
