/*
 * Builds specification trees by hand and compares the C header text made from them, byte for byte,
 * with what is expected. A test turns FLG_KVH on, calls start to open the header, sends text
 * through kvh_outputLine, kvh_processImports or the export node constructors, and reads the result
 * after kvh_close, when the finished header has replaced the scratch file. Trees are freed in the
 * test itself, while the tokens they borrow stay in the fixture until TearDown.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "test_support.h"
#include "spec_support.h"
#include "abstract.h"
#include "declNodes.h"
#include "kvh.h"
#include "kvitokens.h"
#include "llerror.h"
#include "nodeLists.h"
#include "qual.h"
#include "source.h"
#include "termNodes.h"

using garvek_test::flat;
using garvek_test::take;

namespace {

/* Generated headers are written in the current directory: each test runs
** in a scratch directory of its own. */
class KvhTest : public testing::Test {
 protected:
  void SetUp() override {
    garvek_test::ensureContext();
    garvek_test::startSpecTree();
    char buf[4096];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    // Stored before the chdir, since TearDown needs the old directory to go back to.
    saved = buf;
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
  }
  void TearDown() override {
    EXPECT_EQ(chdir(saved.c_str()), 0);
    // Safe only at this point: the test body has ended, so the trees that pointed at these tokens
    // are gone.
    for (ltoken t : names) ltoken_free(t);
    garvek_test::stopSpecTree();
  }

  static lsymbol sym(const char *s) { return lsymbol_fromChars(s); }
  static ltoken tok(int code, const char *s, int col = 10) { return ltoken_createFull(code, sym(s), "h.kvi", 2, col); }
  static std::string out(const std::function<void()> &f) { return garvek_test::flatStdout(f); }
  // A missing file reads as an empty string, just like an empty one, so absence has to be checked
  // with exists. Binary mode keeps the bytes exact for the comparison.
  static std::string read(const std::string &name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool exists(const std::string &name) { return std::filesystem::exists(name); }

  /* A type specifier of C keywords. */
  static kviTypeSpecNode ctype(std::vector<const char *> words) {
    CTypesNode c = NULL;
    int col = 1;
    for (const char *w : words) {
      ltoken t = tok(LLT_TYPE, w, col++);
      // Any word other than char and void is marked TS_INT, so a new keyword such as long needs a
      // case of its own here.
      ltoken_setIntField(t, std::string(w) == "char" ? TS_CHAR : std::string(w) == "void" ? TS_VOID : TS_INT);
      c = addCTypesKeyword(c, t);
    }
    return makeKviTypeSpecNodeType(c);
  }
  /* A declarator's name: the tree borrows it, the fixture frees it. */
  typeExpr name(const char *s) {
    ltoken t = tok(simpleId, s, 20);
    names.push_back(t);
    return makeTypeExpr(t);
  }
  // The pointer goes around the expression passed in: ptr(name("y")) is *y, and a function node
  // put around a ptr applies to the whole pointer expression.
  typeExpr ptr(typeExpr x) { return makePointerNode(tok(LLT_MULOP, "*"), x); }
  static paramNodeList params(std::vector<paramNode> ps) {
    paramNodeList l = paramNodeList_new();
    for (paramNode p : ps) l = paramNodeList_add(l, p);
    return l;
  }
  initDeclNodeList decls(std::vector<typeExpr> xs) {
    initDeclNodeList l = initDeclNodeList_new();
    for (typeExpr x : xs) l = initDeclNodeList_add(l, makeInitDeclNode(makeDeclaratorNode(x), NULL));
    return l;
  }
  /* Starts the header of a specification file named path. */
  static void start(const char *path) {
    tsource src = tsource_create(path, ".kvi", 1);
    kvh_init(src);
    // The source is freed as soon as kvh_init returns, so the writer must hold on to whatever it
    // needs of the path until kvh_close.
    tsource_free(src);
  }

  // Destroyed after TearDown has run, when the process is already back in the saved directory.
  garvek_test::ScratchDir dir{"kvh"};
  std::string saved;
  std::vector<ltoken> names;
};

/* The header lies in the current directory whatever directory the file was
** named with; layout bytes become blanks; the scratch file goes. */
TEST_F(KvhTest, HeaderResolvesLayoutBytesAndRemovesTheScratchFile) {
  // Must come before start: with the flag off no scratch file is made, as the next test shows.
  garvek_test::FlagSetting on(FLG_KVH, true);
  start("sub/dir/h.kvi");
  EXPECT_TRUE(exists("h.kvh_tmp"));
  kvh_outputLine(cstring_copy("extern int\x01 x;"));   /* after text: one blank */
  // The literal is split because a hex escape swallows every hex digit after it: "\x01a" would be
  // the single byte 0x1A.
  kvh_outputLine(cstring_copy("\x01" "a\x01" "b"));     /* at the line's start: the indentation (0) */
  kvh_outputLine(NULL);                                 /* an empty line */
  // \x02 raises the indentation to four blanks and the \x01 after it, at the line's start, writes
  // them; the \x01 behind int is one blank. In the last line \x01 stands before \x03, so the brace
  // still gets the four blanks and the lowering counts only from there on.
  kvh_outputLine(cstring_copy("s {\n\x02\x01" "int\x01" "x;\n\x01" "int\x01" "y;\n\x01\x03}"));
  kvh_outputLine(cstring_copy("\x03\x03\x01" "z"));     /* below 0: no blanks */
  kvh_close();
  EXPECT_EQ(read("h.kvh"),
            "/* Output from Garvek 2.5q */\n"
            "extern int  x;\n"
            "a b\n"
            "\n"
            "s {\n"
            "    int x;\n"
            "    int y;\n"
            "    }\n"
            "z\n");
  EXPECT_FALSE(exists("h.kvh_tmp"));
  EXPECT_FALSE(exists("sub"));
}

TEST_F(KvhTest, NothingIsWrittenWithTheFlagOff) {
  garvek_test::FlagSetting off(FLG_KVH, false);
  start("h.kvi");
  kvh_outputLine(cstring_copy("text"));
  kviTypeSpecNode t = ctype({"int"});
  initDeclNodeList d = decls({name("x")});
  // The result is null, not an empty text, so a caller has to allow for null whenever the flag is
  // off.
  EXPECT_EQ(kvh_getVarDecl(t, d, QLF_NONE), nullptr);
  kvh_close();
  EXPECT_FALSE(exists("h.kvh_tmp"));
  EXPECT_FALSE(exists("h.kvh"));
  initDeclNodeList_free(d);
  kviTypeSpecNode_free(t);
}

TEST_F(KvhTest, DeclarationTexts) {
  garvek_test::FlagSetting on(FLG_KVH, true);
  start("h.kvi");
  // One specifier serves all the cases; vars and fcn free only the declarators they build, and t
  // is freed once after the loop.
  kviTypeSpecNode t = ctype({"int"});
  /* Each case's text of the variable declarators, or of the function when
  ** there is one declarator of a function. */
  auto vars = [&](std::vector<typeExpr> xs, int qualifier) {
    initDeclNodeList l = decls(xs);
    std::string r = take(kvh_getVarDecl(t, l, qualifier));
    initDeclNodeList_free(l);
    return r;
  };
  auto fcn = [&](typeExpr x) {
    declaratorNode d = makeDeclaratorNode(x);
    std::string r = take(kvh_getFcnDecl(t, d));
    declaratorNode_free(d);
    return r;
  };
  struct Case {
    const char *what;
    // Runs inside the loop, so each tree is built, turned into text and freed before the next case
    // begins.
    std::function<std::string()> make;
    std::string text;
  };
  const Case cases[] = {
      {"const variables", [&] { return vars({name("x"), ptr(name("y"))}, QLF_CONST); },
       "extern const int\x01 x, *y;"},
      {"volatile array of a literal size",
       [&] {
         termNode size = makeLiteralTermNode(tok(LLT_CINTEGER, "3"), sort_int());
         return vars({makeArrayNode(name("a"), makeArrayQualNode(tok(LLT_LBRACKET, "["), size))}, QLF_VOLATILE);
       },
       "extern volatile int\x01 a[3];"},
      {"parameters with their names in comments",
       [&] {
         return fcn(makeFunctionNode(name("f"), params({makeParamNode(ctype({"int"}), name("a")),
                                                         makeParamNode(ctype({"char"}), ptr(name("s"))),
                                                         paramNode_elipsis()})));
       },
       "extern int\x01" "f (int  /* a */, char * /* s */, ...);"},
      {"an unnamed parameter", [&] { return fcn(makeFunctionNode(name("g"), params({makeParamNode(ctype({"void"}), NULL)}))); },
       "extern int\x01" "g (void);"},
      {"a function pointer in parentheses",
       [&] {
         typeExpr inner = ptr(name("fp"));
         // Marks the pointer as parenthesised. Without the parentheses, *fp () would declare a
         // function that returns a pointer.
         inner->wrapped = 1;
         return vars({makeFunctionNode(inner, params({}))}, QLF_NONE);
       },
       "extern int\x01 (*fp) ();"},
  };
  for (const Case &c : cases) EXPECT_EQ(c.make(), c.text) << c.what;
  kviTypeSpecNode_free(t);
  EXPECT_EQ(take(kvh_declaratorText(NULL)), "?");
  kvh_close();
}

TEST_F(KvhTest, ImportsBracketedFirstThenBoolThenTheOthers) {
  garvek_test::FlagSetting on(FLG_KVH, true);
  start("h.kvi");
  /* Import nodes borrow their tokens. */
  auto kept = [&](ltoken t) {
    names.push_back(t);
    return t;
  };
  // Both lists mix a bracketed import with others, and l1 has it last, so writing list by list
  // would give the wrong order: sys and io have to come first, then a, c and b as they were added.
  importNodeList l1 = importNodeList_new();
  l1 = importNodeList_add(l1, importNode_makePlain(kept(tok(simpleId, "a"))));
  // The token's text carries its own quotes, yet the include line must show a single pair: "c.h".
  l1 = importNodeList_add(l1, importNode_makeQuoted(kept(tok(LLT_KVSTRING, "\"c\""))));
  l1 = importNodeList_add(l1, importNode_makeBracketed(kept(tok(simpleId, "sys"))));
  importNodeList l2 = importNodeList_new();
  l2 = importNodeList_add(l2, importNode_makeBracketed(kept(tok(simpleId, "io"))));
  l2 = importNodeList_add(l2, importNode_makePlain(kept(tok(simpleId, "b"))));
  interfaceNodeList l = interfaceNodeList_new();
  for (importNodeList il : {l1, l2}) {
    interfaceNode n = dnew(struct s_interfaceNode);
    // The kind has to agree with the content member filled in below, because nothing but the kind
    // tells which member is in use.
    n->kind = INF_IMPORTS;
    n->content.imports = il;
    l = interfaceNodeList_addh(l, n);
  }
  // No import names bool.h; this call adds it between the two groups.
  kvh_processImports(l);
  kvh_close();
  EXPECT_EQ(read("h.kvh"),
            "/* Output from Garvek 2.5q */\n"
            "# include <sys.h>\n"
            "# include <io.h>\n"
            "# include \"bool.h\"\n"
            "# include \"a.h\"\n"
            "# include \"c.h\"\n"
            "# include \"b.h\"\n"
            "\n");
  interfaceNodeList_free(l);
}

/* The exported-node constructors and a tag first used without members
** write to the header; an abstract type leaves its line empty. */
TEST_F(KvhTest, ExportNodesWriteTheirTexts) {
  garvek_test::FlagSetting on(FLG_KVH, true);
  start("h.kvi");
  // The nodes write as they are constructed, so the order of these statements is the order of the
  // header's lines. The captured output must be empty, which shows that no message was printed on
  // the way.
  EXPECT_EQ(out([&] {
              strOrUnionNode fwd = makeForwardstrOrUnionNode(tok(simpleId, "struct"), 0, tok(simpleId, "pt"));
              varDeclarationNode v = makeVarDeclarationNode(makeKviTypeSpecNodeSU(fwd), decls({ptr(name("p"))}), false, false);
              // The node can go at once, since its text has already been handed to the header.
              interfaceNode_free(makeExportNodeVar(v));
              /* Known now: no second line. */
              strOrUnionNode_free(makeForwardstrOrUnionNode(tok(simpleId, "struct"), 0, tok(simpleId, "pt")));

              declaratorInvNodeList ds = declaratorInvNodeList_new();
              ds = declaratorInvNodeList_add(ds, makeDeclaratorInvNode(makeDeclaratorNode(name("t1")), NULL));
              ds = declaratorInvNodeList_add(ds, makeDeclaratorInvNode(makeDeclaratorNode(ptr(name("t2"))), NULL));
              // One typedef with two declarators becomes two guarded ones: t1 gives "typedef int
              // t1;" and *t2 gives "typedef int *t2;", each under its own EXPOSED_TYPE_ name.
              exposedNode e = makeExposedNode(tok(simpleId, "typedef"), ctype({"int"}), ds);
              interfaceNode_free(makeExportNodeType(makeExposedTypeNode(e)));
              abstractNode a = makeAbstractNode(tok(simpleId, "mutable"), tok(simpleId, "set"), true, false, NULL);
              interfaceNode_free(makeExportNodeType(makeAbstractTypeNode(a)));

              typeExpr f = makeFunctionNode(name("f"), params({paramNode_elipsis()}));
              interfaceNode_free(makeExportNodeFcn(fcnNode_fromDeclarator(ctype({"int"}), makeDeclaratorNode(f))));
            }),
            "");
  kvh_close();
  EXPECT_EQ(read("h.kvh"),
            "/* Output from Garvek 2.5q */\n"
            "struct pt;\n"
            "extern struct pt  *p;\n"
            "\n# ifndef EXPOSED_TYPE_t1\ntypedef int t1;\n# endif\n"
            "\n# ifndef EXPOSED_TYPE_t2\ntypedef int *t2;\n# endif\n\n"
            "\n"
            "extern int f (...);\n");
}

/* A scratch file that cannot be made is reported once a run; a header that
** cannot be made is a specification error; neither leaves a scratch file. */
TEST_F(KvhTest, FilesThatCannotBeMadeAreSpecErrors) {
  garvek_test::FlagSetting on(FLG_KVH, true);
  garvek_test::WideLines wide;
  // A directory holding the name makes opening it as a file fail, even for a user whom permissions
  // would not stop. The first two block scratch files, the third a finished header.
  std::filesystem::create_directory("a.kvh_tmp");
  std::filesystem::create_directory("b.kvh_tmp");
  std::filesystem::create_directory("c.kvh");
  // Errors counted by earlier tests of the same process may be in this number, so only the
  // difference is compared.
  int before = llerror_specErrorCount();
  // This has to be the first scratch file of the process that cannot be made, or the message would
  // already be spent. The later kvh_outputLine and kvh_close must add no message of their own.
  EXPECT_EQ(out([] { start("a.kvi"); kvh_outputLine(cstring_copy("x")); kvh_close(); }),
            "Cannot write .kvh file: a.kvh");
  EXPECT_EQ(out([] { start("b.kvi"); kvh_close(); }), "");
  EXPECT_EQ(out([] { start("c.kvi"); kvh_outputLine(cstring_copy("x")); kvh_close(); }),
            "Cannot open kvh file for output: c.kvh");
  // Two for three failures: a and c count, b was silent.
  EXPECT_EQ(llerror_specErrorCount(), before + 2);
  EXPECT_FALSE(exists("c.kvh_tmp"));
  /* A later file is written again. */
  EXPECT_EQ(out([] { start("d.kvi"); kvh_close(); }), "");
  // The earlier failures must not switch writing off; a header given no lines still has its first
  // comment line.
  EXPECT_EQ(read("d.kvh"), "/* Output from Garvek 2.5q */\n");
}

}  // namespace
