#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "test_support.h"
#include "spec_support.h"
#include "abstract.h"
#include "fyxscan.h"
#include "imports.h"
#include "kviscan.h"
#include "llerror.h"
#include "signature.h"
#include "sort.h"
#include "specLists.h"
#include "symtable.h"
#include "traits.h"

using garvek_test::ScratchDir;
using garvek_test::take;

namespace {

/* The spec front end started as a run starts it (the C base trait read
** from the libraries' directory), both scanners' tables included. */
class TraitsTest : public testing::Test {
 protected:
  void SetUp() override {
    garvek_test::ensureContext();
    garvek_test::startSpecTree();
  }
  void TearDown() override {
    garvek_test::stopSpecTree();
  }

  static lsymbol sym(const char *s) { return lsymbol_fromChars(s); }

  /* The number of signatures the spec symbol table has for a plain name. */
  static int signaturesOf(const char *name) {
    nameNode n = makeNameNodeId(ltoken_create(simpleId, sym(name)));
    sigNodeSet s = symtable_possibleOps(g_symtab, n);
    int count = sigNodeSet_size(s);
    nameNode_free(n);
    return count;
  }
};

TEST_F(TraitsTest, IncludesTextOfUsesClauses) {
  traitRef one;
  one.traitIds = {"T"};
  traitRef two;
  two.traitIds = {"A", "B"};
  two.hasRenaming = true;
  two.replaces = {{"int", "S"}};
  traitRef both;
  both.traitIds = {"Set"};
  both.hasRenaming = true;
  both.typeNames = {"int", "", "char"}; /* the empty one named no sort */
  both.replaces = {{"_char_Vec", "E"}, {"", "X"}, {"int", "\\marker + \\marker : int, int -> int"}};
  traitRef onlyTypes;
  onlyTypes.traitIds = {"Q"};
  onlyTypes.hasRenaming = true;
  onlyTypes.typeNames = {"double"};

  struct {
    std::vector<traitRef> uses;
    const char *text;
  } cases[] = {
    {{one}, "includes (T)\n"},
    {{two}, "includes (A, B)(int for S)\n"},
    /* what named no sort keeps its place, empty */
    {{both}, "includes (Set)(int, , char, _char_Vec for E,  for X, int for \\marker + \\marker : int, int -> int)\n"},
    {{onlyTypes}, "includes (Q)(double)\n"},
    {{one, two}, "includes (T)\nincludes (A, B)(int for S)\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(take(traits_includesText(c.uses)), c.text);
}

/* An operator line of each operator form, to its form kind, its places and
** its signature. */
TEST_F(TraitsTest, OperatorLinesOfEveryForm) {
  struct {
    const char *line;
    bool isOpId;
    int kind;
    int places;
    const char *signature;
  } cases[] = {
    {"f : int, char \\arrow bool", true, -1, 0, "int, char -> bool"},
    {"zero : \\arrow int", true, -1, 0, " -> int"},
    {"if \\marker then \\marker else \\marker : bool, int, int \\arrow int", false, OPF_IF, 0,
     "bool, int, int -> int"},
    {"+ : \\arrow int", false, OPF_ANYOP, 0, " -> int"},
    {"\\marker ! : int \\arrow int", false, OPF_MANYOP, 0, "int -> int"},
    {"- \\marker : int \\arrow int", false, OPF_ANYOPM, 0, "int -> int"},
    {"\\marker \\and \\marker : bool, bool \\arrow bool", false, OPF_MANYOPM, 0, "bool, bool -> bool"},
    {"\\marker = \\marker : int, int \\arrow bool", false, OPF_MANYOPM, 0, "int, int -> bool"},
    {"\\open \\close : \\arrow int", false, OPF_MIDDLE, 0, " -> int"},
    {"\\marker \\open \\marker \\close : int, int \\arrow int", false, OPF_MMIDDLE, 1, "int, int -> int"},
    {"\\open \\marker , \\marker \\close \\marker : int, int, int \\arrow int", false, OPF_MIDDLEM, 2,
     "int, int, int -> int"},
    {"\\marker \\open \\marker \\, \\marker \\close \\marker : int, int, int, int \\arrow int", false,
     OPF_MMIDDLEM, 2, "int, int, int, int -> int"},
    {"[ ] : \\arrow int", false, OPF_BMIDDLE, 0, " -> int"},
    {"\\marker [ \\marker ] : int, int \\arrow char", false, OPF_BMMIDDLE, 1, "int, int -> char"},
    {"[ \\marker ] \\marker : int, int \\arrow int", false, OPF_BMIDDLEM, 1, "int, int -> int"},
    {"\\marker [ \\marker , \\marker ] \\marker : int, int, int, int \\arrow int", false, OPF_BMMIDDLEM, 2,
     "int, int, int, int -> int"},
    {"\\select x : \\arrow int", false, OPF_SELECT, 0, " -> int"},
    {"\\marker \\select x : pt \\arrow int", false, OPF_MSELECT, 0, "pt -> int"},
    {"\\marker \\field_arrow x : pt \\arrow int", false, OPF_MMAP, 0, "pt -> int"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    fyxOp op = parseOpLine(c.line);
    ASSERT_NE(op, nullptr);
    ASSERT_EQ(op->name->isOpId, c.isOpId);
    if (!c.isOpId) {
      EXPECT_EQ(op->name->content.opform->kind, c.kind);
      if (c.kind >= OPF_MIDDLE && c.kind <= OPF_BMMIDDLEM) {
        EXPECT_EQ(op->name->content.opform->content.middle, c.places);
      }
    }
    EXPECT_EQ(take(sigNode_unparseText(op->signature)), c.signature);
    sigNode_free(op->signature);
    fyxOp_free(op);
  }
  /* An operator line enters nothing. */
  EXPECT_EQ(signaturesOf("f"), 0);
}

TEST_F(TraitsTest, KeywordsAreNamesAndSortsAreMapped) {
  /* The trait language's keywords are names, and sorts not known yet are
  ** made. */
  int before = sort_tableSize();
  fyxOp op = parseOpLine("by : of, trait \\arrow includes");
  ASSERT_NE(op, nullptr);
  ASSERT_TRUE(op->name->isOpId);
  EXPECT_STREQ(lsymbol_toCharsSafe(ltoken_getText(op->name->content.opid)), "by");
  EXPECT_EQ(ltoken_getCode(op->name->content.opid), FXT_SIMPLEID);
  EXPECT_EQ(take(sigNode_unparseText(op->signature)), "of, trait -> includes");
  EXPECT_EQ(sort_tableSize(), before + 3);
  EXPECT_NE(sort_lookupName(sym("trait")), 0);
  sigNode_free(op->signature);
  fyxOp_free(op);

  /* A sort written as an interface-language synonym is the sort it
  ** stands for. */
  KVIAddSyn(sym("integer"), sym("int"));
  op = parseOpLine("n : integer \\arrow integer");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(take(sigNode_unparseText(op->signature)), "int -> int");
  EXPECT_EQ(sort_lookupName(sym("integer")), 0);
  sigNode_free(op->signature);
  fyxOp_free(op);
}

TEST_F(TraitsTest, ListingsAreEnteredAndSearched) {
  ScratchDir dir("traits");
  std::string listing = dir.file("h/ops.syms", "zz : \\arrow int\nzz : int \\arrow int\r\n\\marker ++ \\marker : int, int \\arrow int\n");
  dir.file("elsewhere/ops.syms", "yy : \\arrow int\n");
  cstring oldPath = cstring_copy(context_getHorvanPath());
  context_setString(FLG_HORVANPATH, cstring_copy((dir.path + "/h").c_str()));

  /* A name with a directory part is read as it stands; the operators go
  ** into the spec symbol table. */
  EXPECT_EQ(parseSignatures(listing.c_str()), 0);
  EXPECT_EQ(signaturesOf("zz"), 2);
  EXPECT_NE(g_importedfyxOp, nullptr);
  EXPECT_FALSE(abstract_traitImport());
  /* A bare name is searched along the horvan path. */
  EXPECT_EQ(parseSignatures("ops.syms"), 0);
  EXPECT_EQ(signaturesOf("zz"), 2);

  int errors = llerror_specErrorCount();
  std::string err;
  testing::internal::CaptureStdout();
  int missing = parseSignatures("none.syms");
  int missingDir = parseSignatures("elsewhere/ops.syms"); /* not searched below the path */
  err = garvek_test::flat(testing::internal::GetCapturedStdout());
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(missingDir, 1);
  EXPECT_EQ(llerror_specErrorCount(), errors + 2);
  EXPECT_NE(err.find("FYX signature parsing: can't find file none.syms containing trait"), std::string::npos) << err;
  EXPECT_EQ(signaturesOf("yy"), 0);

  context_setString(FLG_HORVANPATH, oldPath);
}

TEST_F(TraitsTest, SyntaxErrorsEndTheRunAtTheirToken) {
  ScratchDir dir("traits");
  /* The report starts with the file's full name: unwrapped, whatever the
  ** length of the checkout's path. */
  garvek_test::WideLines wide;
  struct {
    const char *text;
    const char *where;
  } cases[] = {
    {"", ":0,"},                      /* no operator at all */
    {"f : int int \\arrow int\n", ":1,11:"},
    {"f int \\arrow int\n", ":1,5:"},
    {"f : int \\arrow\n", ":1,"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    std::string name = dir.file("bad.syms", c.text);
    EXPECT_EXIT(
        {
          fflush(stdout);
          dup2(2, 1);
          (void)parseSignatures(name.c_str());
        },
        ::testing::ExitedWithCode(8), std::string(c.where) + ".*There has been a problem parsing an FYX[ \n]*signature: parse error");
  }
}

TEST_F(TraitsTest, CTraitOperatorsAreKnown) {
  /* The start read the libraries' CTrait.syms: prefix - on each of four
  ** sorts, < on each sort and each mixed pair of them (4 + 12), % on int
  ** and on int with char either side. */
  nameNode prefixMinus = makeNameNodeForm(makeOpFormNode(
      NULL, OPF_ANYOPM, opFormUnion_createAnyOp(ltoken_create(FXT_SIMPLEOP, sym("-"))), NULL));
  EXPECT_EQ(sigNodeSet_size(symtable_possibleOps(g_symtab, prefixMinus)), 4);
  nameNode_free(prefixMinus);
  nameNode less = makeNameNodeForm(makeOpFormNode(
      NULL, OPF_MANYOPM, opFormUnion_createAnyOp(ltoken_create(FXT_SIMPLEOP, sym("<"))), NULL));
  EXPECT_EQ(sigNodeSet_size(symtable_possibleOps(g_symtab, less)), 16);
  nameNode_free(less);
  nameNode mod = makeNameNodeForm(makeOpFormNode(
      NULL, OPF_MANYOPM, opFormUnion_createAnyOp(ltoken_create(FXT_SIMPLEOP, sym("%"))), NULL));
  EXPECT_EQ(sigNodeSet_size(symtable_possibleOps(g_symtab, mod)), 3);
  nameNode_free(mod);
}

} // namespace
