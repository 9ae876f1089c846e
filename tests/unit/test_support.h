/*
** test_support.h: small helpers shared by the unit tests.
**
** Header only: every unit test source is linked into one binary, so
** everything here is inline (or a template).
*/
#ifndef GARVEK_TEST_SUPPORT_H
#define GARVEK_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "basic.h"
#include "context.h"
#include "cstring.h"
#include "ctype.h"
#include "fileTable.h"
#include "fileloc.h"
#include "flags.h"
#include "llmain.h"
#include "typeIdSet.h"
#include "uentry.h"
#include "usymtab.h"

namespace garvek_test {

/* Takes a result over and gives it back as std::string ("<NULL>" for
** NULL), so that tests compare texts and leak nothing. */
inline std::string take(cstring s) {
  std::string r = s == NULL ? "<NULL>" : s;
  cstring_free(s);
  return r;
}

/* A death-test pattern for words that may be wrapped: internal errors name
** the source file of their code point, so where their report wraps depends
** on the length of the checkout path, and between two words there may be a
** blank or a line break and its indentation. */
inline std::string wrappable(const std::string &words) {
  std::string re;
  for (char c : words) re += c == ' ' ? std::string("[[:space:]]+") : std::string(1, c);
  return re;
}

/* Report text with every run of blanks and line breaks folded into one
** blank (the reporter wraps its lines wherever it likes). */
inline std::string flat(const std::string &s) {
  std::string r;
  bool blank = false;
  for (char c : s) {
    if (c == '\n' || c == ' ' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank && !r.empty()) r += ' ';
    blank = false;
    r += c;
  }
  return r;
}

/* What f prints on standard output, blanks folded. */
inline std::string flatStdout(const std::function<void()> &f) {
  fflush(stdout);
  testing::internal::CaptureStdout();
  f();
  fflush(stdout);
  return flat(testing::internal::GetCapturedStdout());
}

/* Standard error written by f, as written.  Works inside death tests,
** which hold standard error themselves. */
template <typename F>
std::string rawStderr(F f) {
  fflush(stderr);
  FILE *tmp = tmpfile();
  int saved = dup(2);
  dup2(fileno(tmp), 2);
  f();
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::string s;
  rewind(tmp);
  for (int c; (c = fgetc(tmp)) != EOF;) s += (char)c;
  fclose(tmp);
  return s;
}

/* Standard error written by f, without blanks or line breaks. */
template <typename F>
std::string compactStderr(F f) {
  std::string s;
  for (char c : rawStderr(f)) {
    if (!isspace((unsigned char)c)) s += c;
  }
  return s;
}

/* A fresh scratch directory below $GARVEK_TEST_TMP (else the system's
** temporary directory), removed with everything in it at the end of the
** test.  path has no trailing separator. */
struct ScratchDir {
  std::string path;
  explicit ScratchDir(const std::string &prefix = "t") {
    namespace fs = std::filesystem;
    const char *root = getenv("GARVEK_TEST_TMP");
    std::string base = root != NULL ? root : fs::temp_directory_path().string();
    fs::create_directories(base);
    std::string templ = base + "/" + prefix + "XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    path = mkdtemp(buf.data());
  }
  ~ScratchDir() { std::filesystem::remove_all(path); }
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;

  /* Writes text (bytes as they stand) to rel below the directory, making
  ** its folders, with the given mode; answers the full name. */
  std::string file(const std::string &rel, const std::string &text = "x\n", int mode = 0644) const {
    std::string full = path + "/" + rel;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full, std::ios::binary) << text;
    chmod(full.c_str(), (mode_t)mode);
    return full;
  }
};

/* The reporting path needs the checking context; the banner is shown once
** before the first report, so it is printed here out of the way. */
inline void ensureContext() {
  if (context_fileTable() == NULL) context_initMod();
  testing::internal::CaptureStdout();
  llmain_printBanner();
  testing::internal::GetCapturedStdout();
}

/* The tables that types, entries and storage references stand on. */
inline void ensureTypeTables() {
  if (typeIdSet_tableSize() == 0) typeIdSet_initMod();
  if (context_fileTable() == NULL) context_initMod();
  if (cttable_size() == 0) cttable_init();
}

/* Opens the body of a fresh void function named prefix<n> (levels 2 and
** 3), where storage checks run; nothing when a function is already open. */
inline void enterFunctionBody(const char *prefix) {
  if (context_inFunctionLike()) return;
  static int bodies = 0;
  std::string fname = std::string(prefix) + std::to_string(bodies++);
  uentry fn = uentry_makeFunction(fname.c_str(), ctype_makeFunction(ctype_void, nullptr), typeIdSet_emptySet(),
                                  nullptr, nullptr, g_currentloc, false);
  context_enterFunction(usymtab_supGlobalEntryReturn(fn));
  usymtab_enterScope();
}

/* The id of name in the context's file table (entered once). */
inline int fileIdOf(const std::string &name) {
  int id = fileTable_lookup(context_fileTable(), name.c_str());
  return id >= 0 ? id : fileTable_addSourceCopy(context_fileTable(), name.c_str());
}

/* Sets a flag for one test and puts it back. */
struct FlagSetting {
  flagcode f;
  bool old;
  FlagSetting(flagcode code, bool value) : f(code), old(context_getFlag(code)) {
    context_setFlag(f, value, false);
  }
  ~FlagSetting() { context_setFlag(f, old, false); }
  FlagSetting(const FlagSetting &) = delete;
  FlagSetting &operator=(const FlagSetting &) = delete;
};

/* Sets (or, given NULL, unsets) an environment variable for one test and
** puts it back. */
struct EnvSetting {
  std::string name;
  bool had;
  std::string old;
  EnvSetting(const char *n, const char *value) : name(n) {
    const char *v = getenv(n);
    had = v != NULL;
    if (had) old = v;
    if (value == NULL) unsetenv(n); else setenv(n, value, 1);
  }
  ~EnvSetting() {
    if (had) setenv(name.c_str(), old.c_str(), 1); else unsetenv(name.c_str());
  }
  EnvSetting(const EnvSetting &) = delete;
  EnvSetting &operator=(const EnvSetting &) = delete;
};

/* Long report lines stay on one line while a test reads them. */
struct WideLines {
  int old;
  WideLines() : old(context_getValue(FLG_LINELEN)) { context_setValueAndFlag(FLG_LINELEN, 100000); }
  ~WideLines() { context_setValueAndFlag(FLG_LINELEN, old); }
  WideLines(const WideLines &) = delete;
  WideLines &operator=(const WideLines &) = delete;
};

/* A fixture for tests that report at locations of a test file of their
** own: the type tables, wide report lines (500), a fresh current location
** per test and the folded texts of what a body prints.  The current
** location is put back and the locations made are freed at the end. */
class LocatedTest : public ::testing::Test {
 protected:
  explicit LocatedTest(const char *file) : fileName(file) {}
  static void SetUpTestSuite() { ensureTypeTables(); }
  void SetUp() override {
    saved = g_currentloc;
    savedLineLen = context_getValue(FLG_LINELEN);
    context_setValue(FLG_LINELEN, 500);
    fid = fileIdOf(fileName);
    moveOn();
  }
  void TearDown() override {
    g_currentloc = saved;
    for (fileloc l : locs) fileloc_free(l);
    locs.clear();
    context_setValue(FLG_LINELEN, savedLineLen);
  }

  /* A fresh current location, far from the last one: internal errors of
  ** the tests never look like a cascade to the bug recovery. */
  fileloc moveOn() {
    static int line = 10;
    line += 100;
    locs.push_back(fileloc_create(fid, line, 1));
    g_currentloc = locs.back();
    return g_currentloc;
  }
  fileloc at(int line) {
    locs.push_back(fileloc_create(fid, line, 1));
    return locs.back();
  }

  /* What f reports on standard error (at a fresh location) or prints on
  ** standard output, blanks folded. */
  std::string captureErr(const std::function<void()> &f) {
    moveOn();
    testing::internal::CaptureStderr();
    f();
    return flat(testing::internal::GetCapturedStderr());
  }
  std::string captureOut(const std::function<void()> &f) { return flatStdout(f); }

  const char *fileName;
  int fid = -1;
  fileloc saved = NULL;
  int savedLineLen = 80;
  std::vector<fileloc> locs;
};

}  // namespace garvek_test

/* Runs body (a callable answering bool) in a child process, as a death
** test does, and expects it to answer true there: for checks of what an
** internal-error report prints and leaves behind, away from this
** process's state. */
#define EXPECT_IN_CHILD(...) \
  EXPECT_EXIT(_exit((__VA_ARGS__)() ? 0 : 1), ::testing::ExitedWithCode(0), "")

/* ---- expression trees ---- */

#include "exprNode.h"
#include "lltok.h"

namespace garvek_test {

/* A fixture for tests that build expression trees by the constructors,
** inside a file and two scopes: small statements, variables and
** literals at lines of a test file of its own.  Tokens are released
** right after their constructor ran (as the grammar does), so nodes
** keep copies of what they need.  Trees kept and entries made are
** freed at the end. */
class ExprTreeTest : public LocatedTest {
 public:
  /* The grammar's token codes (it numbers its tokens explicitly). */
  enum { T_CASE = 261, T_DEFAULT = 262, T_BREAK = 271, T_RETURN = 272, T_SEMI = 273, T_LBRACE = 274,
         T_ASSIGN = 278, T_LPAREN = 279, T_PLUS = 288, T_INC = 302 };

  explicit ExprTreeTest(const char *file) : LocatedTest(file) {}
  void SetUp() override {
    LocatedTest::SetUp();
    usymtab_enterFile();
    usymtab_enterScope();
    usymtab_enterScope();
  }
  void TearDown() override {
    for (exprNode e : trees) exprNode_free(e);
    trees.clear();
    usymtab_exitScope(nullptr);
    usymtab_exitScope(nullptr);
    usymtab_exitFile();
    for (uentry e : entries) uentry_free(e);
    entries.clear();
    LocatedTest::TearDown();
  }

  exprNode withTok(int code, int line, const std::function<exprNode(lltok)> &make) {
    lltok t = lltok_create(code, fileloc_create(fid, line, 7));
    exprNode e = make(t);
    lltok_release(t);
    return e;
  }
  exprNode keep(exprNode e) {
    trees.push_back(e);
    return e;
  }
  /* A variable of its own entry (in no table). */
  exprNode var(const char *name, int line, ctype t = ctype_int) {
    uentry ue = uentry_makeVariableLoc(name, t, at(line), false);
    entries.push_back(ue);
    return exprNode_setLocation(exprNode_identifierNode(ue), at(line));
  }
  exprNode num(int v, int line) {
    return exprNode_numLiteral(ctype_int, std::to_string(v).c_str(), fileloc_create(fid, line, 1), v);
  }
  /* "name = v;" at line */
  exprNode assignStmt(const char *name, int v, int line) {
    exprNode a = withTok(T_ASSIGN, line, [&](lltok t) { return exprNode_assign(var(name, line), num(v, line), t); });
    return withTok(T_SEMI, line, [&](lltok t) { return exprNode_expressionStatement(a, t); });
  }
  exprNode returnStmt(int line) {
    return withTok(T_RETURN, line, [](lltok t) { return exprNode_returnVoid(t); });
  }
  exprNode caseLabel(int v, int line, bool fallthrough = false) {
    return withTok(T_CASE, line, [&](lltok t) { return exprNode_caseLabel(num(v, line), t, fallthrough); });
  }
  exprNode defaultLabel(int line) {
    exprNode d = withTok(T_DEFAULT, line, [](lltok t) { return exprNode_defaultLabel(t, false); });
    return exprNode_setLocation(d, at(line));
  }
  exprNode breakStmt(int line, int annotation = LLTOK_BADTOK) {
    return withTok(T_BREAK, line, [&](lltok t) { return exprNode_break(t, annotation); });
  }
  /* A statement that exits (a call of a function declared to exit). */
  exprNode exitStmt(int line) {
    exprNode e = exprNode_newAt(ctype_unknown, fileloc_create(fid, line, 1));
    e->exitCode = XK_MUSTEXIT;
    return e;
  }
  /* The statements in order, as the grammar sequences them (not kept). */
  exprNode sequence(const std::vector<exprNode> &stmts) {
    exprNode r = NULL;
    for (size_t i = 0; i < stmts.size(); i++) r = i == 0 ? stmts[i] : exprNode_sequence(r, stmts[i]);
    return r;
  }
  using LocatedTest::at;

  std::vector<exprNode> trees;
  std::vector<uentry> entries;
};

}  // namespace garvek_test

#endif
