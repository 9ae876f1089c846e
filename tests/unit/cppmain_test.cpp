// Tests of the preprocessor: each case writes small files into a scratch
// directory, runs cppmain_preprocessFile on one of them and compares the
// whole preprocessed text (and the reports on standard error and on the
// message stream) with what is expected.
#include <gtest/gtest.h>

#include "basic.h"
#include "context.h"
#include "cpperror.h"
#include "cpphash.h"
#include "cpplib.h"
#include "cppmain.h"
#include "cstring.h"
#include "fileTable.h"
#include "fileloc.h"
#include "flags.h"
#include "kvilib.h"
#include "llmain.h"
#include "typeIdSet.h"
#include "test_support.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using garvek_test::EnvSetting;
using garvek_test::FlagSetting;
using garvek_test::ensureContext;

// run() fills all four: out is read back from the file written, err from captured standard error,
// msgs from captured standard output. status is the return value of cppmain_preprocessFile, which
// the cases expect to be 0 or -1.
struct Result {
  std::string out;  // the preprocessed file
  std::string err;  // the preprocessor's own reports
  std::string msgs; // messages through the checker's reporter
  int status;
};

// Each test works in a scratch directory that is also the current directory, so short relative
// names such as t.c appear in markers and messages. SetUp only initialises the preprocessor. A
// test still has to call start() or startAndSave() before run(), after it has set the environment
// variables and flags it needs.
class CppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The table belongs to the process, not to the suite, and the kvilib tests below need it too.
    // Testing its size first means whichever suite runs first fills it and the others leave it
    // alone.
    if (typeIdSet_tableSize() == 0) typeIdSet_initMod();
    ensureContext();
  }

  void SetUp() override {
    const char *root = getenv("GARVEK_TEST_TMP");
    std::string base = root != NULL ? root : fs::temp_directory_path().string();
    fs::create_directories(base);
    // mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // buffer; hence the copy of templ into a vector with '\0' added.
    std::string templ = base + "/cppXXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    dir_ = mkdtemp(buf.data());
    // The old directory has to be read before the change to dir_, because TearDown goes back to it
    // by this name.
    oldCwd_ = fs::current_path().string();
    fs::current_path(dir_);
    // Both variables feed the include search, as the tests of system headers and of CPATH show.
    // They are set here, ahead of cppmain_startup, so that the environment the tests are started
    // from does not decide which headers are found.
    cpath_ = new EnvSetting("CPATH", NULL);
    cincl_ = new EnvSetting("C_INCLUDE_PATH", NULL);
    // The settings live in a member vector so that they last for the whole test body and end when
    // TearDown clears it. Expected texts depend on them: FLG_SHOWCOLUMN gives the column in
    // "t.c:4:1:", and FLG_MACROREDEF gives the reports on macros defined twice.
    flags_.emplace_back(new FlagSetting(FLG_SINGLEINCLUDE, false));
    flags_.emplace_back(new FlagSetting(FLG_SHOWSCAN, false));
    flags_.emplace_back(new FlagSetting(FLG_SHOWCOLUMN, true));
    flags_.emplace_back(new FlagSetting(FLG_HINTS, false));
    flags_.emplace_back(new FlagSetting(FLG_PREPROC, true));
    flags_.emplace_back(new FlagSetting(FLG_MACROREDEF, true));
    context_setValue(FLG_LINELEN, 200);
    // Cleaning up before initialising drops what an earlier test left in the global state. Some
    // tests use the same pair followed by startAndSave() to begin afresh between their own cases.
    cppmain_cleanup();
    cppmain_init();
  }

  void TearDown() override {
    cppmain_cleanup();
    cpphash_setKeepEnabled(false);
    flags_.clear();
    delete cpath_;
    delete cincl_;
    // The scratch directory is the current directory until here, so the process leaves it before
    // the tree is removed.
    fs::current_path(oldCwd_);
    fs::remove_all(dir_);
    // The global is pointed at a new location before the old one is freed, so g_currentloc does
    // not hold a freed location in between.
    fileloc old = g_currentloc;
    g_currentloc = fileloc_builtin();
    fileloc_free(old);
  }

  // Start-up with the given include directories (as I options).
  void start(const std::vector<std::string> &incs = {}) {
    // Directories go in ahead of cppmain_startup and in the order of the vector, which is the
    // order of the search: with {"inc", "."} a header is looked for in inc first.
    for (const std::string &d : incs) cppmain_addIncludeDir(d.c_str());
    cppmain_startup();
  }
  // What is defined at the time of the save is what later files begin with; what a file defines
  // itself is gone for the next one unless FLG_SINGLEINCLUDE is on. CommandLineDefinitions calls
  // the two steps apart because its cppmain_define calls must fall between them.
  void startAndSave(const std::vector<std::string> &incs = {}) {
    start(incs);
    cppmain_saveDefinitions();
  }

  void put(const std::string &name, const std::string &text) {
    fs::path p(name);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    // Binary mode keeps CR-LF and other bytes as given. The stream is a temporary, so it is
    // flushed and closed at the end of the statement, before the preprocessor opens the file. An
    // existing file is replaced, which lets pp() reuse t.c.
    std::ofstream(name, std::ios::binary) << text;
  }

  // A file that cannot be opened reads as an empty string, so a run that wrote no output shows up
  // as a mismatch in out and not as an exception.
  static std::string slurp(const std::string &name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  Result run(const std::string &name) {
    // A name is registered in the file table only once, since tests run t.c again and again with
    // new contents.
    if (!fileTable_exists(context_fileTable(), name.c_str())) {
      (void)fileTable_addSourceCopy(context_fileTable(), name.c_str());
    }
    // Each run writes to a new name, out1.i, out2.i and so on, because the preprocessor refuses an
    // output file that already has contents (see OutputIsNeverAnExistingFile).
    std::string target = "out" + std::to_string(++runs_) + ".i";
    // Text still waiting in the C buffers would otherwise be written after the redirection and be
    // taken for the preprocessor's. The second pair of flushes, after the call, pushes its last
    // output into the capture before that ends.
    fflush(stdout);
    fflush(stderr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Result r;
    r.status = cppmain_preprocessFile(name.c_str(), target.c_str());
    fflush(stdout);
    fflush(stderr);
    r.err = testing::internal::GetCapturedStderr();
    r.msgs = testing::internal::GetCapturedStdout();
    r.out = slurp(target);
    return r;
  }

  // Preprocesses text as the file t.c.
  Result pp(const std::string &text) {
    // Writing t.c anew for each call keeps the first marker equal to M and the names in reports
    // fixed, so cases differ only in their text.
    put("t.c", text);
    return run("t.c");
  }
  // The same under another name: control comments leave marks at their
  // locations in the checking context, which must not reach other tests.
  Result ppAs(const std::string &name, const std::string &text) {
    put(name, text);
    return run(name);
  }

  std::string dir_, oldCwd_;
  EnvSetting *cpath_ = nullptr, *cincl_ = nullptr;
  std::vector<std::unique_ptr<FlagSetting>> flags_;
  int runs_ = 0;
};

// The marker expected at the top of the output for t.c. Tests that run a file of another name
// spell out their own first line. wordsAfterMarker also uses its length, 10 characters, to cut the
// marker off.
const std::string M = "# 1 \"t.c\"\n";

// The output after the first line marker, its white space collapsed to
// single blanks.
static std::string wordsAfterMarker(const std::string &out) {
  std::string words;
  // substr throws if its start lies past the end, so the start is held to the size of out; an
  // empty output gives an empty string and a plain mismatch.
  std::istringstream in(out.substr(std::min(out.size(), M.size())));
  // Reading with >> drops blanks and newlines alike: "\n\n1\n  7 6\n" becomes "1 7 6". Tests that
  // use this check the tokens and their order, not the spacing or the line on which they stand.
  for (std::string w; in >> w;) words += (words.empty() ? "" : " ") + w;
  return words;
}

/* ------------------------------------------------------------------ */
/* The preprocessed file                                               */
/* ------------------------------------------------------------------ */

TEST_F(CppTest, FileFormatBasics) {
  startAndSave();
  struct Case {
    const char *in;
    std::string out;
  } cases[] = {
      // the example: a stylized comment, a definition that is not kept, its use
      {"/*@null@*/ int *p;\n#define N 3\nint a[N];\n", M + " %{null %} int *p;\n\nint a[3];\n"},
      // an empty file has only its first marker
      {"", M},
      // text without directives or comments is copied unchanged
      {"int x = 1;\n\tchar *s = \"a b\"; /\n", M + "int x = 1;\n\tchar *s = \"a b\"; /\n"},
      // a missing last newline is added, also after a final backslash-newline
      {"int x;", M + "int x;\n"},
      {"int x;\\\n", M + "int x;\\\n\n\n"},
      // '@' in the text and CR-LF line ends
      {"a@b;\r\nc;\r\n", M + "a@b;\nc;\n"},
      // pieces of names, numbers and strings joined by backslash-newline
      {"in\\\nt x = 1\\\n2; char *s = \"a\\\nb\";\ny;\n", M + "int x = 12; char *s = \"ab\";\n\n\n\ny;\n"},
  };
  for (const Case &c : cases) {
    Result r = pp(c.in);
    EXPECT_EQ(r.out, c.out) << "input: " << c.in;
    EXPECT_EQ(r.err, "") << "input: " << c.in;
    EXPECT_EQ(r.status, 0);
  }
}

// Operators of two and three characters are read whole, also when a
// backslash-newline splits them; a character that begins no longer one
// is an operator of its own, and a pair after it is copied.
TEST_F(CppTest, OperatorsAreReadWholeAcrossSplices) {
  startAndSave();
  struct Case {
    const char *in;
    std::string out;
  } cases[] = {
      {"a <<= b >>= c ... d;\n", M + "a <<= b >>= c ... d;\n"},
      {"a <\\\n<= b;\n", M + "a <<= b;\n\n"},
      {"a >>\\\n= b;\n", M + "a >>= b;\n\n"},
      {"p-\\\n>x;\n", M + "p->x;\n\n"},
      {"f(.\\\n.\\\n.);\n", M + "f(...);\n\n\n"},
      {"a&\\\n&b|\\\n|c;\n", M + "a&&b||c;\n\n\n"},
      {"x..y;\n", M + "x..y;\n"},
      // < and > make no operator: the pair between them is copied
      {"a<\\\n>b;\n", M + "a<\\\n>b;\n\n"},
  };
  // A pair removed from within an operator is paid back by a newline at the end of the line.
  // "f(.\\\n.\\\n.);" loses two pairs, so its line ends with three newlines, its own and two more,
  // and later text keeps its line number.
  for (const Case &c : cases) {
    Result r = pp(c.in);
    EXPECT_EQ(r.out, c.out) << "input: " << c.in;
    EXPECT_EQ(r.err, "") << "input: " << c.in;
  }
}

// A file whose output is many times the size of one write to the
// preprocessed file arrives whole and in order.
TEST_F(CppTest, LongOutputArrivesWholeAndInOrder) {
  startAndSave();
  std::string in;
  std::string out = M;
  for (int i = 0; i < 20000; i++) {
    std::string n = std::to_string(i);
    in += "int v" + n + " = " + n + " << 2;\r\n";
    // The input ends its lines with CR-LF and the expected text with LF alone, so every line gets
    // one byte shorter on its way; any slip at a buffer's edge would show in the comparison.
    out += "int v" + n + " = " + n + " << 2;\n";
  }
  Result r = pp(in);
  // A line takes 15 bytes plus twice the digits of its number, which makes 477,790 bytes with the
  // marker, well above the 262,144 asked for here. The check stops the test if the generated text
  // ever becomes too short to be a long output.
  ASSERT_GT(r.out.size(), (size_t)4 * 64 * 1024);
  EXPECT_EQ(r.out, out);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST_F(CppTest, BackslashNewlineBetweenTokensIsCopiedAndCountedAfter) {
  startAndSave();
  Result r = pp("int a, \\\n  b;\nint c;\n");
  // the copied pair is no output line: the newline after it is followed by
  // one more, so "int c;" stays on line 3
  EXPECT_EQ(r.out, M + "int a, \\\n  b;\n\nint c;\n");
}

TEST_F(CppTest, SkippedLinesBecomeNewlinesUpToSevenThenAMarker) {
  startAndSave();
  std::string seven(6, '\n');
  Result r = pp("#if 0\n" + std::string(6, 'x') + "\n" + "1\n2\n3\n4\n5\n#endif\nA\n");
  // #if at 1, skipped lines 2-7, #endif at 8, A at 9: seven newlines
  EXPECT_EQ(r.out, M + std::string(8, '\n') + "A\n");
  r = pp("#if 0\n1\n2\n3\n4\n5\n6\n7\n8\n#endif\nB\n");
  // #endif at 10 is 9 lines ahead of line 1: a marker instead
  EXPECT_EQ(r.out, M + "# 10 \"t.c\"\n\nB\n");
}

TEST_F(CppTest, DirectiveSpanningTwoLinesKeepsTheLineNumbers) {
  startAndSave();
  Result r = pp("#define X \\\n  1\nint a = X;\n");
  EXPECT_EQ(r.out, M + "\n\nint a = 1;\n");
}

/* ------------------------------------------------------------------ */
/* Comments                                                            */
/* ------------------------------------------------------------------ */

TEST_F(CppTest, CommentsAreRewrittenToTheirOwnLength) {
  FlagSetting lint(FLG_LINTCOMMENTS, true);
  startAndSave();
  struct Case {
    const char *in;
    std::string out;
  } cases[] = {
      {"a /* x */ b\n", M + "a         b\n"},
      {"a /* 1\n2\n3 */ b\n", M + "a     \n \n     b\n"},
      {"a // rest\nb\n", M + "a        \nb\n"},
      {"/*@null@*/\n", M + " %{null %}\n"},
      {"/*@notfunction@*/\n", M + std::string(17, ' ') + "\n"},
      {"/*@ignore 50% done@*/\n", M + " %{ignore 50  done %}\n"},
      {"/*@end@*/\n", M + " %{end %}\n"},
      {"//@null\n", M + "       \n"},
      {"/*NOTREACHED*/\n", M + "%{l_notreach%}\n"},
      {"/*PRINTFLIKE*/ /*FALLTHROUGH*/ /*ARGSUSED*/ /*FALLTHRU*/\n",
       M + "%{l_printfli%} %{l_fallthrou%} %{l_argsus%} %{l_fallth%}\n"},
      // only the exact texts
      {"/* NOTREACHED */\n", M + std::string(16, ' ') + "\n"},
      // a comment on a #pragma line is rewritten there
      {"#pragma once /*@x@*/ \\\n y\n", M + "#pragma once  %{x %}  y\n\n"},
      {"#  pragma weak f\n", M + "#pragma weak f\n"},
  };
  for (const Case &c : cases) {
    Result r = pp(c.in);
    EXPECT_EQ(r.out, c.out) << "input: " << c.in;
    EXPECT_EQ(r.err, "") << "input: " << c.in;
  }
}

TEST_F(CppTest, LintCommentsAreBlanksWithoutTheFlag) {
  FlagSetting lint(FLG_LINTCOMMENTS, false);
  startAndSave();
  // With the flag off the lint comment is handled like a plain one and becomes 14 blanks, its own
  // length.
  EXPECT_EQ(pp("/*NOTREACHED*/\n").out, M + std::string(14, ' ') + "\n");
}

TEST_F(CppTest, CommentCharChangesTheMarkerForTheRestOfTheFile) {
  startAndSave();
  Result r = pp("/*@+commentchar #@*/\n/*#only#*/ /*@only@*/\n");
  EXPECT_EQ(r.out, M + std::string(20, ' ') + "\n %{only %} " + std::string(10, ' ') + "\n");
  EXPECT_EQ(r.msgs, "");
  // the next file starts with '@' again
  r = pp("/*@only@*/ /*#only#*/\n");
  EXPECT_EQ(r.out, M + " %{only %} " + std::string(10, ' ') + "\n");
  EXPECT_EQ(context_getCommentMarkerChar(), '@');
}

TEST_F(CppTest, CommentCharSettingErrors) {
  startAndSave();
  // A faulty commentchar setting is still blanked to its own length, 20 and 19 characters here,
  // and leaves the marker at '@'. The reports go through the checker's reporter, so they are
  // looked for in msgs and not in err.
  Result r = pp("/*@=commentchar #@*/\n/*@+commentcharx@*/\n");
  EXPECT_EQ(r.out, M + std::string(20, ' ') + "\n" + std::string(19, ' ') + "\n");
  EXPECT_EQ(r.msgs,
            "t.c:1:1: Cannot restore commentchar\n"
            "t.c:2:1: Syntactic commentchar comment is not followed by a whitespace character: x\n");
  EXPECT_EQ(context_getCommentMarkerChar(), '@');
}

TEST_F(CppTest, NestedAndUnterminatedComments) {
  startAndSave();
  // A comment opener inside a comment is only a warning: the status stays 0, and the column, 13,
  // is the one just after the 12 characters of the comment.
  Result r = pp("/* a /* b */\nx\n");
  EXPECT_EQ(r.out, M + std::string(12, ' ') + "\nx\n");
  EXPECT_EQ(r.err, "t.c:1:13: Start comment inside comment\n");
  EXPECT_EQ(r.status, 0);
  r = pp("x\n  /* never closed\ny\n");
  EXPECT_EQ(r.out, M + "x\n" + std::string(17, ' ') + "\n \n");
  EXPECT_EQ(r.err, "t.c:2:3: Unterminated comment\n");
  EXPECT_EQ(r.status, -1);
}

TEST_F(CppTest, FileLocalFlagSettingsEndWithTheFile) {
  startAndSave();
  Result r = ppAs("local1.c", "/*@-macroredef@*/\n#define A 1\n#define A 2\n");
  EXPECT_EQ(r.msgs, "");
  EXPECT_TRUE(context_getFlag(FLG_MACROREDEF));
  r = ppAs("local2.c", "#define A 1\n#define A 2\n");
  EXPECT_EQ(r.msgs, "local2.c:2:1: Macro A already defined\n  local2.c:1: Previous definition of A\n");
}

TEST_F(CppTest, IgnoreRegionEndsWithTheFile) {
  startAndSave();
  (void)ppAs("ignore.c", "/*@ignore@*/\nint x;\n");
  // The region is opened and never closed by the file, so only the end of the file can have ended
  // it.
  EXPECT_FALSE(context_inSuppressRegion());
}

/* ------------------------------------------------------------------ */
/* Directives                                                          */
/* ------------------------------------------------------------------ */

TEST_F(CppTest, OtherDirectiveLines) {
  startAndSave();
  struct Case {
    const char *in;
    std::string out;
  } cases[] = {
      {"#\nx\n", M + "#\nx\n"},
      {"#  \t\nx\n", M + "#\nx\n"},
      {"int a; # define X\n", M + "int a; # define X\n"},
      {"  #ident \"v N\" N\n", M + "  #ident \"v N\" 1\n"},
  };
  for (const Case &c : cases) {
    put("t.c", "#define N 1\n" + std::string(c.in));
    Result r = run("t.c");
    EXPECT_EQ(r.out, M + "\n" + c.out.substr(M.size())) << "input: " << c.in;
  }
}

/* A '#' line that names no directive is refused where its '#' stands and
** dropped whole (continuation included); one in a skipped group is not. */
TEST_F(CppTest, UnknownDirectivesAreRefusedAndDropped) {
  startAndSave();
  struct Case {
    const char *in;
    std::string out, err;
  } cases[] = {
      {"#if 0\n#eefine X\n#endif\nx\n", M + "\n\n\n\nx\n", ""},
      {"#  foo bar N\nx\n", M + "\n\nx\n", "t.c:2:1: invalid preprocessing directive #foo\n"},
      {"  #eefine X \\\n  1\nx\n", M + "\n  \n\nx\n", "t.c:2:3: invalid preprocessing directive #eefine\n"},
      {"#!x\n", M + "\n\n", "t.c:2:1: invalid preprocessing directive #!\n"},
  };
  for (const Case &c : cases) {
    put("t.c", "#define N 1\n" + std::string(c.in));
    // Blanks in front of the '#' have already been copied when the directive is refused, so "
    // #eefine" leaves two blanks, and the report gives column 3. Its continuation line goes too,
    // with newlines keeping x on its line. N in a refused line is not expanded.
    Result r = run("t.c");
    EXPECT_EQ(r.out, c.out) << "input: " << c.in;
    EXPECT_EQ(r.err, c.err) << "input: " << c.in;
    EXPECT_EQ(r.status, c.err.empty() ? 0 : -1) << "input: " << c.in;
  }
}

TEST_F(CppTest, LineDirectives) {
  startAndSave();
  Result r = pp("#line 20\na\n# 7 \"a.h\" 2\nb\n#line 30 \"x\\\\y.c\" 3\nc\n__LINE__ __FILE__\n");
  EXPECT_EQ(r.out, M + "# 19 \"t.c\"\n\na\n# 6 \"a.h\" 2\n\nb\n# 29 \"x\\\\y.c\" 3\n\nc\n31 \"x\\\\y.c\"\n");
  EXPECT_EQ(r.err, "");
  // A flag of 5 and a missing number are both refused. The directive is dropped, leaving its
  // newline, and the numbering goes on as before, as the 3 in the second report shows.
  r = pp("# 7 \"a.h\" 5\nx\n#line x\n");
  EXPECT_EQ(r.out, M + "\nx\n\n");
  EXPECT_EQ(r.err, "t.c:1:12: invalid format `#line' command\nt.c:3:8: invalid format `#line' command\n");
  EXPECT_EQ(r.status, -1);
}

TEST_F(CppTest, LinesPastTheLargestLineNumberStayThere) {
  startAndSave();
  // Numbers beyond an int are held at the largest, and so are the lines
  // after it, in the reader, in strings and comments, and in messages.
  Result r = pp("#line 99999999999999999999\n\"a\\\nb\" /* c\nd */\n__LINE__\n#error e\n");
  // The marker has the largest int less one, because it names the line before the next text. From
  // there on lines no longer advance: __LINE__, two lines further on, still gives 2147483647 and
  // does not wrap to a negative number.
  EXPECT_EQ(r.out, M + "# 2147483646 \"t.c\"\n\n\"ab\"     \n    \n2147483647\n\n");
  EXPECT_EQ(r.err, "t.c:2147483647:9: #error e\n");
}

TEST_F(CppTest, ErrorAndWarningDirectives) {
  startAndSave();
  Result r = pp("#warning  look out\n#error  stop /* here */\n");
  EXPECT_EQ(r.out, M + "\n\n");
  // Blanks between the directive's name and its text shrink to one, while a comment in the text
  // becomes blanks of its own length: the one before it and its 10 characters make 11 after
  // "stop". The column is one past the end of the line.
  EXPECT_EQ(r.err, "t.c:1:19: #warning look out\nt.c:2:24: #error stop           \n");
  EXPECT_EQ(r.status, -1);
  // a warning alone does not fail the file
  cppmain_cleanup();
  cppmain_init();
  startAndSave();
  r = pp("#warning w\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(CppTest, UnclosedConstantsEndWithTheirDirectiveLine) {
  startAndSave();
  Result r = pp("#warning don't \"stop\n#define Q \"open\nint x;\n");
  EXPECT_EQ(r.out, M + "\n\nint x;\n");
  EXPECT_EQ(r.err, "t.c:1:21: #warning don't \"stop\n");
}

TEST_F(CppTest, UndefOfBuiltinsWarns) {
  startAndSave();
  // Once undefined, the builtin is plain text and is copied as it stands. Undefining a name that
  // was never defined says nothing.
  Result r = pp("#undef __LINE__\n__LINE__\n#undef NOTDEFINED\n");
  EXPECT_EQ(r.out, M + "\n__LINE__\n\n");
  EXPECT_EQ(r.err, "t.c:1:16: Undefining preprocessor builtin: __LINE__\n");
  EXPECT_EQ(r.status, 0);
}

/* ------------------------------------------------------------------ */
/* Macros                                                              */
/* ------------------------------------------------------------------ */

TEST_F(CppTest, MacroExpansion) {
  startAndSave();
  struct Case {
    const char *defs;
    const char *use;
    const char *out;
  } cases[] = {
      {"#define N 3\n", "N+N", "3 +3"},
      {"#define f(x) ((x)+1)\n", "f(2) f (3) f", "((2)+1) ((3)+1) f"},
      {"#define f(x, y) x y\n", "f((a, b), c)", "(a, b)  c"},
      {"#define f(x) x\n#define g f(1)\n", "g f(f(2))", "1 2"},
      {"#define str(x) #x\n", "str( a  \"b\\n\"  'c' )", "\"a \\\"b\\\\n\\\" 'c'\""},
      {"#define cat(a, b) a ## b\n", "cat(x, 1) cat(, y) cat(x,)", "x1 y x"},
      {"#define xstr(x) str(x)\n#define str(x) #x\n#define V 42\n", "xstr(V) str(V)", "\"42\" \"V\""},
      // no recursion: the name inside its own expansion stays
      {"#define foo foo + 1\n", "foo", "foo + 1"},
      {"#define a b\n#define b a\n", "a b", "a b"},
      // separators: tokens never join across an expansion
      {"#define M -\n", "-M x M-", "- - x  - -"},
      {"#define E\n", "aEb a E b", "aEb a   b"},
      // rest parameters, with the comma dropped before a missing one
      {"#define p(fmt, args...) printf(fmt, ## args)\n", "p(\"a\") p(\"%d\", 1, 2)",
       "printf(\"a\") printf(\"%d\",1, 2)"},
      {"#define q(args...) g(args)\n", "q() q(1, 2)", "g() g(1, 2)"},
      // built-ins
      {"", "__LINE__ __FILE__ __BASE_FILE__ __INCLUDE_LEVEL__ __GARVEK__", "1 \"t.c\" \"t.c\" 0 2"},
      {"", "__SIZE_TYPE__ __PTRDIFF_TYPE__ __WCHAR_TYPE__ <__USER_LABEL_PREFIX__>",
       "long unsigned int long int int <>"},
      // a call across lines keeps the following lines in place
      {"#define f(x, y) x+y\n", "f(1,\n2) z\nw", "1 + 2 z\n\nw"},
      // an '@' in the replacement text and in arguments
      {"#define at a@b\n", "at", "a@b"},
      {"#define id(x) x\n#define s(x) #x\n", "id(a@b) s(@@-)", "a@b \"@@-\""},
  };
  for (const Case &c : cases) {
    Result r = pp(std::string(c.defs) + c.use + "\n");
    // Each line of definitions leaves an empty line, so as many newlines as defs contains must
    // come before the expansion. The spacing of out is compared exactly: "N+N" gives "3 +3", with
    // a blank after the expansion.
    std::string lines(std::count(c.defs, c.defs + strlen(c.defs), '\n'), '\n');
    EXPECT_EQ(r.out, M + lines + c.out + "\n") << "defs: " << c.defs << "use: " << c.use;
    EXPECT_EQ(r.err, "") << "defs: " << c.defs << "use: " << c.use;
  }
}

// __LINE__ in a call spread over lines: a token of an argument stands on
// its own line, one of a replacement on the line of the name that began
// the expansion, and everything within an object-like macro's expansion on
// that macro's line (the lines C compilers give).
TEST_F(CppTest, LineInMacroCallsSpreadOverLines) {
  startAndSave();
  const std::string defs =
      "#define F(a, b) a b __LINE__\n#define ID(x) x\n#define E __LINE__\n#define LATER ID(\n#define OBJ F\n";
  struct Case {
    const char *use; // from line 6 on
    const char *out; // white space collapsed
  } cases[] = {
      {"F(1,\n__LINE__)", "1 7 6"},
      {"F(\n1,\n2\n)", "1 2 6"},
      {"ID(\nID(__LINE__\n) + __LINE__\n)", "7 + 8"},
      {"ID(\nE\n)", "7"},
      {"ID(F(\n__LINE__,\n E))", "7 8 6"},
      {"ID\n(\n__LINE__\n)", "8"},
      {"ID(F)(\n1,\n__LINE__)", "1 8 6"},
      {"ID(\n ID(\n F(1, 2)\n )\n)", "1 2 8"},
      {"LATER\n__LINE__)", "6"},
      {"OBJ(1,\n__LINE__)", "1 6 6"},
      {"E\n__LINE__", "6 7"},
  };
  for (const Case &c : cases) {
    Result r = pp(defs + c.use + "\n");
    EXPECT_EQ(wordsAfterMarker(r.out), c.out) << "use: " << c.use;
    EXPECT_EQ(r.err, "") << "use: " << c.use;
  }
}

// An argument is expanded before it is put in place unless it is pasted or
// stringized; one that names no macro reads as it stands.  Either way the
// names of the result are read again with the rest of the replacement.
TEST_F(CppTest, ArgumentsAreExpandedBeforeTheReplacementIsReadAgain) {
  startAndSave();
  // The pairs of macros separate the two ways an argument is used. xcat(N, 2) expands N first and
  // then pastes 3 and 2 to 32, while cat(N, 2) pastes the name itself and gives N2. In ap(tw) the
  // name tw has no parenthesis after it and stays; put in place it reads tw(2), which then gives
  // 2*2.
  const std::string defs =
      "#define id(x) x\n#define N 3\n#define ap(f) f(2)\n#define tw(y) y*2\n#define self id(self)\n"
      "#define cat(a, b) a ## b\n#define xcat(a, b) cat(a, b)\n#define str(x) #x\n#define xstr(x) str(x)\n";
  struct Case {
    const char *use;
    const char *out; // white space collapsed
  } cases[] = {
      {"id(a + b) id(N) id(id(N))", "a + b 3 3"},
      // a name in a number is no macro's
      {"id(0x1fUL) id(1e+N) id(N.5)", "0x1fUL 1e+N 3 .5"},
      // a macro name alone, called by the replacement or by what follows,
      // but never within its own expansion
      {"ap(tw) id(id)(N) id(tw)(1)", "2*2 id(3) 1*2"},
      {"self id(self)", "self self"},
      {"xcat(N, 2) cat(N, 2) xstr(N) str(N)", "32 N2 \"3\" \"N\""},
      {"id(/* c */ a) id(\"s)\" 'c')", "a \"s)\" 'c'"},
      {"xstr(id(a @ b)) xstr(-N-)", "\"a @ b\" \"-3-\""},
  };
  for (const Case &c : cases) {
    Result r = pp(defs + c.use + "\n");
    EXPECT_EQ(wordsAfterMarker(r.out), c.out) << "use: " << c.use;
    EXPECT_EQ(r.err, "") << "use: " << c.use;
  }
}

TEST_F(CppTest, MacroDefinitionErrors) {
  startAndSave();
  struct Case {
    const char *line;
    const char *err;
  } cases[] = {
      {"#define defined 1", "t.c:1:18: invalid macro name `defined'\n"},
      {"#define 3x 1", "t.c:1:13: invalid macro name `3x'\n"},
      {"#define", "t.c:1:8: invalid macro name\n"},
      {"#define f(x, x) x", "t.c:1:18: duplicate argument name `x' in `#define'\n"},
      {"#define f(x", "t.c:1:12: unterminated parameter list in `#define'\n"},
      {"#define f(x,) x", "t.c:1:16: Parameter list for #define is not parseable\n"},
      {"#define f(x) ## x", "t.c:1:18: `##' at start of macro definition\n"},
      {"#define f(x) x ##", "t.c:1:18: `##' at end of macro definition\n"},
      {"#define f(x) #y", "t.c:1:16: `#' operator is not followed by a macro argument name\n"},
      {"#define f(a..., b) a", "t.c:1:21: another parameter follows `a'\n"},
      {"#define X+1", "t.c:1:12: Missing white space after #define X\n"},
  };
  // A fresh start for each line keeps reports and definitions of one case away from the next. The
  // column expected is one past the end of the line: "#define 3x 1" has 12 characters and is
  // reported at 13.
  for (const Case &c : cases) {
    cppmain_cleanup();
    cppmain_init();
    startAndSave();
    Result r = pp(std::string(c.line) + "\n");
    EXPECT_EQ(r.err, c.err) << c.line;
  }
}

TEST_F(CppTest, UnnamedVariableArgumentsStillWork) {
  startAndSave();
  Result r = pp("#define e(fmt, ...) f(fmt, __VA_ARGS__)\ne(1, 2, 3)\n");
  EXPECT_EQ(r.out, M + "\nf(1,  2, 3)\n");
  // C's own form of a variable argument list: no warning
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST_F(CppTest, DirectivesAmongMacroArguments) {
  startAndSave();
  Result r = pp("#define f(x, y) [x|y]\nf(1,\n#ifdef NOPE\n2\n#else\n3\n#endif\n#undef f\n) f(4,5)\nend\n");
  // the call uses the definition it started with; f is gone afterwards
  EXPECT_EQ(r.out, M + "\n [1|  3   ] f(4,5)\n\n\n\n\n\n\n\nend\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CppTest, MacroCallErrors) {
  startAndSave();
  struct Case {
    const char *use;
    const char *err;
  } cases[] = {
      {"n(1)", "t.c:7:5: arguments given to macro `n'\n"},
      {"n() n( )", ""},
      {"one()", ""},
      {"two()", "t.c:7:6: macro `two' used without args\n"},
      {"two(1)", "t.c:7:7: macro `two' used with just one arg\n"},
      {"three(1,2)", "t.c:7:11: macro `three' used with only 2 args\n"},
      {"one(1,2)", "t.c:7:9: macro `one' used with too many (2) args\n"},
      {"r(1)", ""},
  };
  for (const Case &c : cases) {
    Result r = pp(std::string("#define n() x\n#define one(a) a\n#define two(a,b) a\n#define three(a,b,c) a\n"
                              "#define r(a, b...) a\n\n") + c.use + "\n");
    EXPECT_EQ(r.err, c.err) << c.use;
  }
  Result r = pp("#define f(x) x\nf(1,\n2\n");
  EXPECT_EQ(r.err, "t.c:2:2: unterminated macro call\n");
  EXPECT_EQ(r.status, -1);
}

TEST_F(CppTest, Redefinitions) {
  startAndSave();
  // Two definitions are the same when blanks stand in the same places, whatever their number: "1"
  // and " 1 " agree. "a+ 1" and "a +1" have the blank on different sides of the plus and are
  // reported.
  Result r = pp("#define N 1\n#define N  1 \n#define f(a) a+ 1\n#define f(a) a +1\n");
  EXPECT_EQ(r.msgs, "t.c:4:1: Macro f already defined\n  t.c:3: Previous definition of f\n");
  // A builtin has no earlier place in a file, so its report lacks the second line. The new
  // definition is used all the same, and __GARVEK__ gives 3.
  r = pp("#define N 1\n#define N 2\n#define __GARVEK__ 3\n__GARVEK__\n");
  EXPECT_EQ(r.msgs, "t.c:2:1: Macro N already defined\n  t.c:1: Previous definition of N\n"
                    "t.c:3:1: Macro __GARVEK__ already defined\n");
  EXPECT_EQ(r.out, M + "\n\n\n3\n");
  EXPECT_EQ(r.status, 0);
  // the first and the sixty-fifth parameter are different parameters
  std::string params;
  // The loop includes 64, which makes 65 names, p0 to p64. Indexes 0 and 64 are equal modulo 64,
  // so a comparison that kept only six bits of the index would take the two bodies for the same.
  for (int i = 0; i <= 64; i++) params += (i > 0 ? ",p" : "p") + std::to_string(i);
  r = pp("#define W(" + params + ") p0\n#define W(" + params + ") p64\n");
  EXPECT_EQ(r.msgs, "t.c:2:1: Macro W already defined\n  t.c:1: Previous definition of W\n");
}

TEST_F(CppTest, CommandLineDefinitions) {
  // start() is used without the save, because the definitions under test have to be made after
  // start-up and before cppmain_saveDefinitions().
  start();
  fflush(stderr);
  testing::internal::CaptureStderr();
  // A name without '=' is defined as 1, one with nothing after '=' as empty. The four faulty
  // options make five reports, since "G(x" gives two. Undefining __FILE__ here gives no warning,
  // unlike #undef of a builtin in a file.
  cppmain_define("ONE");
  cppmain_define("EMPTY=");
  cppmain_define("V=a\\\nb");
  cppmain_define("F(x)=[x]");
  cppmain_define("3X");
  cppmain_define("G(x");
  cppmain_define("H+1");
  cppmain_define("GONE=1");
  cppmain_undefine("GONE");
  cppmain_undefine("__FILE__");
  cppmain_undefine("1bad");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "Command Line: Malformed option `-D3X'\n"
            "Command Line: Malformed option: -DG(x (no closing parenthesis)\n"
            "Command Line: Parameter list for #define is not parseable\n"
            "Command Line: Malformed option: -DH+1 (expected '=', found '+')\n"
            "Command Line: invalid macro name `1bad'\n");
  cppmain_saveDefinitions();
  put("t.c", "ONE <EMPTY> V F(2) GONE __FILE__\n#define LOCAL 1\n");
  Result r = run("t.c");
  EXPECT_EQ(r.out, M + "1 < > ab  [2] GONE __FILE__\n\n");
  // the errors above are the command line's, not the file's
  EXPECT_EQ(r.status, 0);
  // The errors of the options stay in the overall count although the file's own status is 0: a
  // file is judged by what it adds, not by the total.
  EXPECT_EQ(cppReader_errorCount(), 5);
  // the next file starts from the definitions after the options
  put("u.c", "ONE LOCAL\n");
  r = run("u.c");
  EXPECT_EQ(r.out, "# 1 \"u.c\"\n1 LOCAL\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(CppTest, EachFileAnswersForItsOwnErrors) {
  startAndSave();
  struct Case {
    const char *name, *text;
    int status;
  } cases[] = {
      {"a.c", "#error first\nint a;\n", -1},
      {"b.c", "int b;\n", 0}, // the error of a.c stays behind
      {"c.c", "#if 1\nint c;\n", -1},
      {"d.c", "#endif\nint d;\n", -1}, // c.c's open #if is out of its reach
      {"e.c", "int e;\n", 0},
  };
  // No cleanup is done between these files, so an error count or an open conditional carried over
  // from one would show in the status of the next.
  for (const Case &c : cases) {
    put(c.name, c.text);
    EXPECT_EQ(run(c.name).status, c.status) << c.name;
  }
}

TEST_F(CppTest, SingleIncludeCarriesDefinitionsAndSkipsHeadersReadBefore) {
  FlagSetting single(FLG_SINGLEINCLUDE, true);
  startAndSave();
  put("once_only_hdr.h", "int h;\n");
  put("t.c", "#include \"once_only_hdr.h\"\n#define LOCAL 1\n");
  Result r = run("t.c");
  EXPECT_EQ(r.out, M + "# 1 \"once_only_hdr.h\" 1\nint h;\n# 1 \"t.c\" 2\n\n\n");
  put("u.c", "#include \"once_only_hdr.h\"\nLOCAL\n");
  // Both effects show in the second file: the header leaves just the newline of its directive, and
  // LOCAL, defined in t.c, gives 1. Without the flag the name would stay as it is, as in
  // CommandLineDefinitions.
  r = run("u.c");
  EXPECT_EQ(r.out, "# 1 \"u.c\"\n\n1\n");
}

/* ------------------------------------------------------------------ */
/* Include search                                                      */
/* ------------------------------------------------------------------ */

TEST_F(CppTest, IncludeFindsTheIncludersDirectoryFirstThenTheChain) {
  put("src/x.h", "int src_x;\n");
  put("x.h", "int top_x;\n");
  put("inc/y.h", "#include \"x.h\"\nint y;\n");
  put("src/a.c", "#include \"x.h\"\n#include <x.h>\n#include <y.h>\nend\n");
  // The quoted name is found beside the including file, as src/x.h. The angle form passes that
  // directory over, and inc has no x.h, so "." supplies it, written without a "./". inc/y.h asks
  // for "x.h" in quotes, finds none beside itself and goes on along the same chain. After each
  // header a marker names the line of the #include.
  startAndSave({"inc", "."});
  Result r = run("src/a.c");
  EXPECT_EQ(r.out,
            "# 1 \"src/a.c\"\n"
            "# 1 \"src/x.h\" 1\nint src_x;\n# 1 \"src/a.c\" 2\n\n"
            "# 1 \"x.h\" 1\nint top_x;\n# 2 \"src/a.c\" 2\n\n"
            "# 1 \"inc/y.h\" 1\n# 1 \"x.h\" 1\nint top_x;\n# 1 \"inc/y.h\" 2\n\nint y;\n# 3 \"src/a.c\" 2\n\nend\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CppTest, SystemHeadersCarryFlagThree) {
  // The variable has to be set before start-up. Headers from its directories carry the extra flag
  // 3 in the marker that enters them; those found through CPATH, in the next test, do not.
  EnvSetting cinc("C_INCLUDE_PATH", "sys");
  put("sys/s.h", "int s;\n");
  put("t.c", "#include <s.h>\nx\n");
  startAndSave();
  Result r = run("t.c");
  EXPECT_EQ(r.out, M + "# 1 \"sys/s.h\" 1 3\nint s;\n# 1 \"t.c\" 2\n\nx\n");
}

TEST_F(CppTest, CpathDirectoriesAreSearched) {
  // The list is split at the colon, and a directory that does not exist, such as none, is passed
  // over without a report.
  EnvSetting cpath("CPATH", "none:p1");
  put("p1/c.h", "int c;\n");
  put("t.c", "#include <c.h>\n");
  startAndSave();
  Result r = run("t.c");
  EXPECT_EQ(r.out, M + "# 1 \"p1/c.h\" 1\nint c;\n# 1 \"t.c\" 2\n\n");
}

TEST_F(CppTest, GuardedHeadersAreReadOnce) {
  startAndSave();
  // A header is read once when its #ifndef group encloses everything but comments and white space
  // and has no #else. Text before the group, text after it or an #else branch means that a second
  // reading could give something, so the header is read again.
  struct Case {
    const char *header;
    int reads;
  } cases[] = {
      {"/* guard */\n#ifndef H1\n#define H1\nint h;\n#endif\n", 1},
      {"#ifndef H2\n#define H2\nint h;\n#endif /* H2 */\n\n/* trailing */\n", 1},
      {"#ifndef H3\n#define H3\nint h;\n#endif\nint after;\n", 2},
      {"#ifndef H4\n#define H4\nint h;\n#else\n#endif\n", 2},
      {"int before;\n#ifndef H5\n#define H5\nint h;\n#endif\n", 2},
  };
  int n = 0;
  for (const Case &c : cases) {
    // Each case has a header name of its own, so what is remembered about one header cannot touch
    // the count for another.
    std::string name = "g" + std::to_string(++n) + ".h";
    put(name, c.header);
    Result r = pp("#include \"" + name + "\"\n#include \"" + name + "\"\n");
    std::string entered = "# 1 \"" + name + "\" 1\n";
    size_t count = 0;
    // Only markers that enter the header are counted. The ones for the return name t.c and end in
    // 2, so they do not match.
    for (size_t pos = r.out.find(entered); pos != std::string::npos; pos = r.out.find(entered, pos + 1)) count++;
    EXPECT_EQ(count, (size_t)c.reads) << c.header;
  }
}

TEST_F(CppTest, NeverIncludeReadsNoHeaders) {
  FlagSetting never(FLG_NEVERINCLUDE, true);
  put("n.h", "int n;\n");
  startAndSave();
  Result r = pp("#include \"n.h\"\n#include <nothere.h>\nx\n");
  // Both #include lines leave only their newlines. The missing header is not even looked for,
  // hence no report.
  EXPECT_EQ(r.out, M + "\n\nx\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CppTest, HeaderNameMaps) {
  // Each line of header.gcc gives a header name and the file to read in its place; the words after
  // the second are ignored. A relative replacement is taken from the directory that holds the map,
  // so <stdio.h> is read from inc/mystdio.h.
  put("inc/header.gcc", "stdio.h   mystdio.h  ignored words\nabs.h /elsewhere/abs.h\n");
  put("inc/mystdio.h", "int mine;\n");
  startAndSave({"inc"});
  Result r = pp("#include <stdio.h>\n");
  EXPECT_EQ(r.out, M + "# 1 \"inc/mystdio.h\" 1\nint mine;\n# 1 \"t.c\" 2\n\n");
}

TEST_F(CppTest, IncludeErrors) {
  startAndSave();
  struct Case {
    const char *line;
    const char *err;
  } cases[] = {
      {"#include <nothere.h>", "t.c:1:21: Cannot find include file nothere.h\n"},
      {"#include nothing", "t.c:1:17: Preprocessor command #include expects \"FILENAME\" or <FILENAME>\n"},
      {"#include <a.h", "t.c:1:10: Missing '>' in \"#include <FILENAME>\"\n"},
      {"#include \"\"", "t.c:1:12: Empty file name in #include\n"},
      {"#include \"e.h\" junk", "t.c:1:20: Junk at end of #include\n"},
      {"#include \"/nonexistent/dir/x.h\"", "t.c:1:32: Cannot find include file /nonexistent/dir/x.h\n"},
  };
  // The header has to exist, so that the case with junk after the name fails because of the junk
  // and not because the file is missing.
  put("e.h", "int e;\n");
  for (const Case &c : cases) {
    Result r = pp(std::string(c.line) + "\n");
    // The reports stand one past the end of the line, except for the missing '>': that one points
    // at the '<' in column 10 that was never closed.
    EXPECT_EQ(r.err, c.err) << c.line;
    // a directive with an error is dropped
    EXPECT_EQ(r.out, M + "\n") << c.line;
  }
}

TEST_F(CppTest, ComputedIncludesAndDirectories) {
  startAndSave({"."});
  put("m.h", "int m;\n");
  fs::create_directories("adir");
  // The rest of an #include line is expanded when it begins with neither a quote nor '<'. H gives
  // the quoted form and Q(m) the angle form, which needs the "." given to startAndSave. A
  // directory found under the name is refused, and its line leaves only a newline.
  Result r = pp("#define H \"m.h\"\n#define Q(x) <x.h>\n#include H\n#include Q(m)\n#include \"adir\"\n");
  EXPECT_EQ(r.out, M + "\n\n# 1 \"m.h\" 1\nint m;\n# 3 \"t.c\" 2\n\n# 1 \"m.h\" 1\nint m;\n# 4 \"t.c\" 2\n\n\n");
  EXPECT_EQ(r.err, "t.c:5:16: directory `adir' specified in #include\n");
}

TEST_F(CppTest, LongFileNamesAreWrittenWhole) {
  startAndSave();
  // Two directory names of 150 characters and the file name make a path of 344 characters, while
  // each part stays short enough for common file systems. The whole path must appear in the
  // marker.
  std::string dir(150, 'd');
  std::string name = dir + "/" + dir + "/" + std::string(40, 'h') + ".h";
  put(name, "int h;\n");
  Result r = pp("#include \"" + name + "\"\n");
  EXPECT_EQ(r.out, M + "# 1 \"" + name + "\" 1\nint h;\n# 1 \"t.c\" 2\n\n");
}

TEST_F(CppTest, IncludeChainIsPrintedOncePerPosition) {
  startAndSave();
  put("inner.h", "#warning one\n#warning two\n");
  put("outer.h", "\n#include \"inner.h\"\n");
  // The second warning comes from the same place in the chain of includes as the first, so the "In
  // file included" lines are not repeated. The last report is in t.c itself and needs none.
  Result r = pp("int a;\n\n#include \"outer.h\"\n#error back\n");
  EXPECT_EQ(r.err,
            "In file included  from outer.h:2,\n"
            "                  from t.c:3:\n"
            "inner.h:1:13: #warning one\n"
            "inner.h:2:13: #warning two\n"
            "t.c:4:12: #error back\n");
}

/* A FIFO named by an #include is refused without waiting for a writer. */
TEST_F(CppTest, IncludedPipeIsRefused) {
  startAndSave();
  ASSERT_EQ(mkfifo("p.h", 0600), 0);
  Result r = pp("#include \"p.h\"\nint x;\n");
  // Two reports are expected: the pipe is found but refused, and then the search ends without a
  // header.
  EXPECT_EQ(r.err, "t.c:1:15: Header file p.h exists, but is not readable\nt.c:1:15: Cannot find include file p.h\n");
  EXPECT_EQ(r.status, -1);
}

TEST_F(CppTest, RecursionTooDeepStopsAtTheLimit) {
  startAndSave();
  // Two includes in the header make the test strict. If only the innermost level were given up,
  // each level above would go on to its second #include and go down again, doubling the work at
  // every level. One single report shows that the whole file is abandoned at the limit.
  put("self.h", "#include \"self.h\"\n#include \"self.h\"\n");
  Result r = pp("#include \"self.h\"\n");
  EXPECT_EQ(r.err, "preprocessor: self.h:1: macro or `#include' recursion too deep\n");
  EXPECT_EQ(r.status, -1);
}

TEST_F(CppTest, HostHeadersPreprocessCleanly) {
  flagcode oldLib = context_getLibrary();
  // Without a library the standard headers are really read; with one, kvilib_checkInclude may say
  // they are already described. The library setting is global, so the old one is put back at the
  // end.
  context_setLibrary(FLG_NOLIB);
  startAndSave();
  Result r = pp("#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n#include <unistd.h>\n"
                "#include <sys/types.h>\n#include <stdint.h>\n#include <limits.h>\n#include <stddef.h>\n"
                "#include <stdarg.h>\n#include <float.h>\n#include <stdbool.h>\n#include <iso646.h>\n"
                "long m = LONG_MAX; size_t z; va_list ap; double e = DBL_EPSILON; bool b = true and false;\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.msgs, "");
  EXPECT_EQ(r.status, 0);
  // The last line checks the macros the headers defined: LONG_MAX for a 64-bit long, DBL_EPSILON
  // from the compiler's limits, bool, and "and" from iso646.h, which becomes &&.
  EXPECT_NE(r.out.find("long m = 9223372036854775807L; size_t z; va_list ap; "
                       "double e = 2.22044604925031308084726333618164062e-16; lltX_bool b = true  && false;\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("printf"), std::string::npos);
  context_setLibrary(oldLib);
}

/* ------------------------------------------------------------------ */
/* Conditionals                                                        */
/* ------------------------------------------------------------------ */

TEST_F(CppTest, IfExpressions) {
  startAndSave();
  // Values are worked out in 64 bits: 'ab' is 0x61 * 256 + 0x62 = 0x6162, and 18446744073709551615
  // has all bits set, so it equals -1 taken as unsigned. '\377' is negative because characters are
  // signed. taken and err are independent: 1/0 is reported, yet its group is used.
  struct Case {
    const char *expr;
    bool taken;
    const char *err;
  } cases[] = {
      {"1", true, ""},
      {"0", false, ""},
      {"1/0", true, "Division by zero in #if\n"},
      {"0 && 1/0", false, ""},
      {"1 || 1/0", true, ""},
      {"0 ? 1/0 : 1", true, ""},
      {"-1 > 0u", true, ""},
      {"-1 > 0", false, ""},
      {"'ab' == 0x6162", true, "multi-character character constant\n"},
      {"'\\377' < 0", true, ""},
      {"4294967296 > 1 && 9223372036854775807 > 0", true, ""},
      {"18446744073709551615 == -1", true, "Integer constant is so large that it is unsigned\n"},
      {"(1 << 40) >> 40 == 1", true, ""},
      {"defined N && defined(N) && !defined M", true, ""},
      {"N == 5 && UNDEFINED == 0", true, ""},
      {"F(2) == 3", true, ""},
      {"1 +", false, "syntax error - missing right operand\n"},
      {"(1", false, "mismatched parentheses in #if\n"},
      {"\"s\"", false, "string constants not allowed in #if expressions\n"},
      {"1.5", false, "Floating point numbers not allowed in #if expressions\n"},
      {"1 ++ 2", false, "`++' not allowed in operand of `#if'\n"},
      {"defined", false, "`defined' without an identifier\n"},
      {"", false, "syntax error\n"},
      {"1 : 2", false, "syntax error ':' without preceding '?'\n"},
      {"1 @ 2", false, "Invalid character in #if: @\n"},
      {"09", true, "Integer constant contains digits beyond the radix\n"},
      {"1lul", true, "two `l's in integer constant\n"},
      {"0x1e5 == 485", true, ""},
      {"1e+5", false, "Floating point numbers not allowed in #if expressions\n"},
      {"0x1p3", false, "Floating point numbers not allowed in #if expressions\n"},
  };
  for (const Case &c : cases) {
    cppmain_cleanup();
    cppmain_init();
    startAndSave();
    put("t.c", std::string("#define N 5\n#define F(x) (x+1)\n#if ") + c.expr + "\nyes\n#else\nno\n#endif\n");
    Result r = run("t.c");
    std::string body = c.taken ? "\n\n\nyes\n\n\n\n" : "\n\n\n\n\nno\n\n";
    EXPECT_EQ(r.out, M + body) << c.expr;
    // each report is located at the end of the #if line
    std::string where = "t.c:3:" + std::to_string(strlen("#if ") + strlen(c.expr) + 1) + ": ";
    std::string err;
    // Each line of c.err gets the location in front, so a case may list more than one report.
    // Every report in the table must end in a newline, since the result of strchr is used
    // unchecked.
    for (const char *p = c.err; *p != '\0';) {
      const char *nl = strchr(p, '\n');
      err += where + std::string(p, (size_t)(nl - p + 1));
      p = nl + 1;
    }
    EXPECT_EQ(r.err, err) << c.expr;
  }
}

TEST_F(CppTest, LongNumberWithExponentPiecesInIfIsInvalid) {
  startAndSave();
  // digits, a letter, then many exponent-like pieces: one number, invalid
  std::string num = std::string(600, '1') + "x";
  for (int i = 0; i < 600; i++) num += "e1";
  Result r = pp("#if " + num + "\nyes\n#endif\n");
  EXPECT_NE(r.err.find("Invalid number in #if expression"), std::string::npos);
}

TEST_F(CppTest, DeeplyNestedIfExpressionsAreErrors) {
  startAndSave();
  const int n = 200000;
  std::string chain;
  for (int i = 0; i < n; i++) chain += "1?";
  chain += "1";
  for (int i = 0; i < n; i++) chain += ":1";
  // Parentheses, unary operators and ?: chains nest in three different ways, and each has to meet
  // the limit before it can use up the stack. Such an #if counts as false, so "yes" is skipped and
  // three newlines are left.
  const std::string exprs[] = {std::string(n, '(') + "1" + std::string(n, ')'), std::string(n, '~') + "1", chain};
  for (const std::string &e : exprs) {
    Result r = pp("#if " + e + "\nyes\n#endif\n");
    EXPECT_EQ(r.out, M + "\n\n\n") << e.substr(0, 8);
    EXPECT_NE(r.err.find("#if expression nested too deeply"), std::string::npos) << e.substr(0, 8);
  }
  // ordinary nesting is untouched
  Result r = pp("#if " + std::string(100, '(') + "1" + std::string(100, ')') + "\nyes\n#endif\n");
  EXPECT_EQ(r.out, M + "\nyes\n\n");
}

TEST_F(CppTest, IfdefAndNesting) {
  startAndSave();
  // An #ifdef without an argument is false and skips c, while an #ifndef without one is true and
  // lets d through. "#ifdef 3" is invalid and skips e. Junk after a good name is only reported: D
  // is still tested, and f comes through.
  Result r = pp("#define D\n#ifdef D\na\n#endif\n#ifndef D\nb\n#endif\n#ifdef\nc\n#endif\n#ifndef\nd\n#endif\n"
                "#ifdef 3\ne\n#endif\n#ifdef D junk\nf\n#endif\n");
  EXPECT_EQ(r.out, M + "\n\na\n" + std::string(8, '\n') + "d\n" + std::string(5, '\n') + "f\n\n");
  EXPECT_EQ(r.err,
            "t.c:8:7: `#ifdef' with no argument\n"
            "t.c:11:8: `#ifndef' with no argument\n"
            "t.c:14:9: `#ifdef' with invalid argument\n"
            "t.c:17:14: garbage at end of `#ifdef' argument\n");
  r = pp("#if 0\n#if 1\n#else\nx\n#endif\n\"#else\" '#'\n/*\n#else\n*/\n#elif 1\ny\n#endif\n");
  EXPECT_EQ(r.out, M + "# 10 \"t.c\"\n\ny\n\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CppTest, MisplacedConditionalDirectives) {
  startAndSave();
  Result r = pp("#else\n#elif 1\n#endif\n#if 1\n#else\n#else\n#elif 1\n#endif\n");
  EXPECT_EQ(r.err,
            "t.c:1:6: Preprocessor command #else is not within a conditional\n"
            "t.c:2:6: Preprocessor command #elif is not within a conditional\n"
            "t.c:3:7: Unbalanced #endif\n"
            "t.c:7:6: `#elif' after `#else'\n"
            " (matches line 4)\n");
  EXPECT_EQ(r.msgs, "t.c:6:1: Pre-processor directive #else after #else\n  t.c:4: Location of match\n");
}

TEST_F(CppTest, UnterminatedConditionalIsReportedAndEndsWithTheFile) {
  startAndSave();
  put("open.h", "#ifdef NOPE\nint x;\n");
  Result r = pp("#include \"open.h\"\n#if 1\nint y;\n");
  // A conditional left open in a header ends with that header, so t.c goes on as normal. Each
  // report stands at the line that opened the conditional, not at the end of the file.
  EXPECT_EQ(r.err,
            "In file included  from t.c:1:\n"
            "open.h:1:1: Unterminated #ifdef\n"
            "t.c:2:1: Unterminated #if\n");
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(g_cppState.if_stack, nullptr);
}

/* ------------------------------------------------------------------ */
/* Definitions kept for the checker                                    */
/* ------------------------------------------------------------------ */

TEST_F(CppTest, KeptDefinitionsStayForTheScanner) {
  FlagSetting fcn(FLG_FCNMACROS, true);
  // Keeping is switched on for the process, and TearDown switches it off again for the tests that
  // follow.
  cpphash_setKeepEnabled(true);
  startAndSave();
  Result r = pp("#define kf(x) ((x)+1)\n#  define kg(y) (y)\n#           define kh(z) z /*@c@*/\nkf(2)\n"
                "/*@notfunction@*/\n#define kn(x) x\nkn(3)\n");
  // A kept definition is written with a mark in place of "#define ", and calls such as kf(2) are
  // not expanded. The digit gives the blanks between '#' and define: 0, 2, and 9 for the longer
  // run, the most one digit can hold. After the notfunction comment kn is an ordinary macro: its
  // definition is dropped and kn(3) gives 3.
  EXPECT_EQ(r.out, M + " @QLMR0 kf(x) ((x)+1)\n @QLMR2 kg(y) (y)\n @QLMR9 kh(z) z  %{c %}\nkf(2)\n" +
                       std::string(17, ' ') + "\n\n3\n");
  EXPECT_EQ(r.err, "");
}

/* ------------------------------------------------------------------ */
/* Diagnostics                                                         */
/* ------------------------------------------------------------------ */

TEST_F(CppTest, ErrorCountStopsAtAThousand) {
  startAndSave();
  std::string text;
  // One line more than the limit, so that the count of 1000 below shows that the last one was no
  // longer counted.
  for (int i = 0; i < 1001; i++) text += "#error e\n";
  fflush(stderr);
  Result r = pp(text);
  EXPECT_EQ(g_cppState.errors, 1000);
  EXPECT_EQ(r.status, -1);
}

TEST_F(CppTest, UnterminatedStringIsACheckerMessage) {
  startAndSave();
  Result r = pp("int a;\nchar *s = \"abc\n");
  // The report names the opening quote in column 11. It comes from the checker's reporter, so the
  // file still succeeds with status 0.
  EXPECT_EQ(r.msgs, "t.c:2:11: Unterminated string or character constant\n");
  EXPECT_EQ(r.status, 0);
  // An earlier string that ran over a line end may be where the open one
  // really started.
  r = pp("char *a = \"x\ny\";\nchar *b = \"z\n");
  EXPECT_NE(r.msgs.find("t.c:3:11: Unterminated string or character constant"), std::string::npos) << r.msgs;
  EXPECT_NE(r.msgs.find("t.c:1:1: Possible real start of unterminated constant"), std::string::npos) << r.msgs;
}

TEST_F(CppTest, OutputIsNeverAnExistingFile) {
  startAndSave();
  put("t.c", "x\n");
  put("taken.i", "someone else's\n");
  // The mode matches the one made.i is created with below, so the contents are what sets the two
  // files apart: one that holds text is refused, an empty one is used.
  chmod("taken.i", 0600);
  // The call ends the process with code 8, so it runs in a child process. Changes to memory made
  // there are lost to the parent, but changes to files are not; that is why taken.i is read again
  // afterwards.
  EXPECT_EXIT(
      {
        (void)fileTable_addSourceCopy(context_fileTable(), "t.c");
        (void)cppmain_preprocessFile("t.c", "taken.i");
      },
      ::testing::ExitedWithCode(8), "Cannot create temporary file for pre-processor output.  Trying to open: taken.i.");
  EXPECT_EQ(slurp("taken.i"), "someone else's\n");
  // the empty private file made for the name is used
  int fd = open("made.i", O_WRONLY | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(cppmain_preprocessFile("t.c", "made.i"), 0);
  EXPECT_EQ(slurp("made.i"), M + "x\n");
}

/* ------------------------------------------------------------------ */
/* Standard headers a library describes                                */
/* ------------------------------------------------------------------ */

TEST(kvilibTest, CheckIncludeKnowsStandardHeadersBySlashJoinedNames) {
  // These tests do not use the fixture, so they initialise what they need themselves, and only if
  // no earlier test in the process has done so.
  if (typeIdSet_tableSize() == 0) typeIdSet_initMod();
  if (context_fileTable() == NULL) context_initMod();
  flagcode oldLib = context_getLibrary();
  context_setLibrary(FLG_ANSILIB);
  FlagSetting ansi(FLG_SKIPANSIHEADERS, true);
  FlagSetting warn(FLG_WARNPOSIXHEADERS, false);
  EXPECT_TRUE(kvilib_checkInclude("/usr/include/stdio.h"));
  EXPECT_TRUE(kvilib_checkInclude("stdio"));
  // The last part of the path is not enough: stdio.h below bits is not the standard header.
  // Likewise sys/stat is known to the POSIX library, but a bare stat.h is not. A machine directory
  // such as x86_64-linux-gnu is passed over, and a backslash counts as a slash.
  EXPECT_FALSE(kvilib_checkInclude("/usr/include/x86_64-linux-gnu/bits/stdio.h"));
  EXPECT_FALSE(kvilib_checkInclude("/usr/include/linux/stddef.h"));
  EXPECT_FALSE(kvilib_checkInclude("/usr/include/sys/stat.h")); // POSIX, not in the ANSI library
  context_setLibrary(FLG_POSIXLIB);
  EXPECT_TRUE(kvilib_checkInclude("/usr/include/sys/stat.h"));
  EXPECT_TRUE(kvilib_checkInclude("/usr/include/x86_64-linux-gnu/sys/stat.h"));
  EXPECT_TRUE(kvilib_checkInclude("sys\\stat.h"));
  EXPECT_FALSE(kvilib_checkInclude("/usr/include/stat.h"));
  context_setLibrary(FLG_NOLIB);
  EXPECT_FALSE(kvilib_checkInclude("/usr/include/stdio.h"));
  FlagSetting va(FLG_USEVARARGS, false);
  // varargs.h is accepted even with no library chosen; here the answer goes with FLG_USEVARARGS,
  // which is off.
  EXPECT_TRUE(kvilib_checkInclude("/usr/include/varargs.h"));
  context_setLibrary(oldLib);
}

TEST(kvilibTest, DescribedHeadersNameTheirMacrosByLibrary) {
  if (typeIdSet_tableSize() == 0) typeIdSet_initMod();
  if (context_fileTable() == NULL) context_initMod();
  flagcode oldLib = context_getLibrary();
  FlagSetting ansi(FLG_SKIPANSIHEADERS, true);
  FlagSetting posix(FLG_SKIPPOSIXHEADERS, true);
  FlagSetting warn(FLG_WARNPOSIXHEADERS, false);
  // The list depends on the library set at the moment of the call, so sig has to be fetched again
  // after each change of library. In the map the order of the list does not matter, and a name
  // given twice would keep its last value.
  auto names = [](const char *header) {
    std::map<std::string, std::string> m;
    for (const kvilibMacro &k : kvilib_headerMacros(header)) m[k.name] = k.value;
    return m;
  };
  context_setLibrary(FLG_ANSILIB);
  // The result is the short name that kvilib_headerMacros expects: directories and ".h" are gone,
  // but sys/ stays. A null pointer means that the header is not described under the present
  // library and flags.
  EXPECT_STREQ(kvilib_describedHeader("/usr/include/signal.h"), "signal");
  EXPECT_EQ(kvilib_describedHeader("/usr/include/sys/select.h"), nullptr); // read without the POSIX library
  auto sig = names("signal");
  EXPECT_EQ(sig.count("SIGINT"), 1u);
  EXPECT_EQ(sig.count("SIG_DFL"), 1u);
  EXPECT_EQ(sig.count("SIGHUP"), 0u); // POSIX's
  EXPECT_EQ(names("stdio").count("EOF"), 1u);
  EXPECT_EQ(names("unistd").size(), 0u);
  context_setLibrary(FLG_POSIXLIB);
  EXPECT_STREQ(kvilib_describedHeader("/usr/include/x86_64-linux-gnu/sys/select.h"), "sys/select");
  EXPECT_STREQ(kvilib_describedHeader("sys\\stat.h"), "sys/stat");
  sig = names("signal");
  EXPECT_EQ(sig.count("SIGHUP"), 1u);
  EXPECT_EQ(sig.count("SA_SIGINFO"), 1u);
  EXPECT_EQ(sig.count("SIG_HOLD"), 0u); // the X/Open System Interfaces'
  EXPECT_EQ(names("sys/stat")["st_mtime"], "st_mtim.tv_sec");
  EXPECT_EQ(names("unistd")["_POSIX_VERSION"], "200809L");
  EXPECT_EQ(names("unistd")["R_OK"], "");
  // The libraries differ in what they add to the same header: SIGHUP appears for signal with the
  // POSIX library, and SIG_HOLD only here.
  context_setLibrary(FLG_UNIXSTRICTLIB);
  EXPECT_EQ(names("signal").count("SIG_HOLD"), 1u);
  context_setLibrary(FLG_NOLIB);
  EXPECT_EQ(kvilib_describedHeader("/usr/include/stdio.h"), nullptr);
  context_setLibrary(oldLib);
}

} // namespace
