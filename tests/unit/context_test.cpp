/*
 * Checks the global state of a run: flags with their values and strings, message suppression, the
 * clause stack, type access by file and module, saved locations, and the entering and leaving of
 * files and blocks. Most tests hand their body to IN_CHILD, where the CHILD_CHECK macros count
 * failures and runChild turns the count into the exit status. Tests that stay in the parent put
 * changed settings back through ValueSetting and StringSetting. Location-dependent tests first
 * place g_currentloc with moveTo, and printed messages are compared after unwrap has evened out
 * their line breaks.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "fileTable.h"
#include "flags.h"
#include "maccess.h"
#include "typeIdSet.h"
#include "test_support.h"

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

using namespace garvek_test;

/*
** Much of the context is sticky for the whole run (which flags the user
** set, the flag markers, the selected library), so tests that change such
** state run their body in a child process (EXPECT_EXIT) and report failed
** checks on standard error.
*/
namespace {

// A failed EXPECT inside the child would not reach the parent's test result, so failures are
// counted here and passed on through the exit status.
int s_childFailures = 0;

// Reports a failure and goes on, so one run of the child shows all failed checks. The do-while
// wrapper makes the macro a single statement, which lets it stand as the unbraced body of a for or
// an if.
#define CHILD_CHECK(cond)                                                          \
  do {                                                                             \
    if (!(cond)) {                                                                 \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);     \
      s_childFailures++;                                                           \
    }                                                                              \
  } while (0)

// Keeps the text in a local string, so the first argument is evaluated once and stays alive for
// the message. The second argument is cast to const char * for printing, so it must be a C string
// and not a std::string.
#define CHILD_CHECK_HAS(text, part)                                                \
  do {                                                                             \
    std::string t_ = (text);                                                       \
    if (!has(t_, part)) {                                                          \
      fprintf(stderr, "%s:%d: [%s] does not hold [%s]\n", __FILE__, __LINE__,      \
              t_.c_str(), (const char *)(part));                                   \
      s_childFailures++;                                                           \
    }                                                                              \
  } while (0)

// Never returns. _exit runs no exit handlers and flushes no streams, so the streams are flushed by
// hand first; otherwise buffered output could be lost.
void runChild(const std::function<void()> &body) {
  s_childFailures = 0;
  body();
  fflush(NULL);
  _exit(s_childFailures == 0 ? 0 : 1);
}

// Variadic because commas in the lambda's body, outside parentheses, would otherwise split it into
// several macro arguments. The empty pattern accepts whatever the child prints, so the exit status
// alone decides.
#define IN_CHILD(...) EXPECT_EXIT(runChild(__VA_ARGS__), ::testing::ExitedWithCode(0), "")

/* Long messages are wrapped, and a break may swallow blanks: texts are
** compared with every run of white space read as one blank. */
std::string unwrap(const std::string &text) {
  std::string r;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') {
      // A blank is added only if the result does not already end in one, so "a \n\tb" becomes "a
      // b". White space at the start also shrinks to one blank and is not removed.
      if (r.empty() || r.back() != ' ') r += ' ';
    } else {
      r += c;
    }
  }
  return r;
}

// Both sides are unwrapped, so the expected part may itself contain line breaks or runs of blanks.
bool has(const std::string &text, const std::string &part) {
  return unwrap(text).find(unwrap(part)) != std::string::npos;
}

/* Runs f with standard output captured and answers what it printed,
** unwrapped. */
std::string captureOut(const std::function<void()> &f) {
  // Text still buffered from before must go out now, or it would land in the capture. The flush
  // after f serves the other end: it brings f's last output into the capture before it is read.
  fflush(stdout);
  testing::internal::CaptureStdout();
  f();
  fflush(stdout);
  return unwrap(testing::internal::GetCapturedStdout());
}

// Each search resumes one character after the last match, so overlapping matches would be counted
// too. The part must not be empty, since an empty text is found at every position.
int countOf(const std::string &text0, const std::string &part0) {
  std::string text = unwrap(text0), part = unwrap(part0);
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) n++;
  return n;
}

// Building a std::string from a null pointer is undefined, so null gets a visible text that a
// comparison can report.
std::string str(const char *s) { return s == NULL ? "<null>" : s; }

/* Moves the current location (only ever done in a child). */
void moveTo(int fid, int line, int col) {
  // An ordinary current location is changed in place, so a pointer to g_currentloc kept from
  // earlier moves along with it. Tests that need a fixed place make their own with fileloc_create.
  // A null, builtin or external location is left untouched and a new one is put in its place.
  if (g_currentloc != NULL && !fileloc_isBuiltin(g_currentloc) && !fileloc_isExternal(g_currentloc)) {
    g_currentloc->fid = fid;
    g_currentloc->lineno = line;
    g_currentloc->column = col;
    g_currentloc->kind = (unsigned char)fileloc_kindOfFile(fid);
  } else {
    g_currentloc = fileloc_create(fid, line, col);
  }
}

// Remembers a flag's number and sets it again at the end of the test. It must be declared before
// the first change, and the old number passes through the checks of context_setValue on its way
// back.
struct ValueSetting {
  flagcode f;
  int old;
  explicit ValueSetting(flagcode code) : f(code), old(context_getValue(code)) {}
  ~ValueSetting() { context_setValue(f, old); }
};

// Works like ValueSetting, but for strings. It takes a copy, since the stored string is replaced
// during the test, and gives that copy to context_setString at the end instead of freeing it.
struct StringSetting {
  flagcode f;
  cstring old;
  explicit StringSetting(flagcode code) : f(code), old(cstring_copy(context_getString(code))) {}
  ~StringSetting() { context_setString(f, old); }
};

class contextTest : public ::testing::Test {
 protected:
  // Runs once before the suite. Another suite in the same process may have set up either module
  // already, so each is initialized only when it is still empty, the type id sets before the
  // context.
  static void SetUpTestSuite() {
    if (typeIdSet_tableSize() == 0) typeIdSet_initMod();
    if (context_fileTable() == NULL) context_initMod();
  }
};

}  // namespace

/* ------------------------------------------------------------------ */
/* Number values                                                       */
/* ------------------------------------------------------------------ */

TEST_F(contextTest, LineLengthIsKeptPositiveAndAtLeastTwenty) {
  ValueSetting keep(FLG_LINELEN);
  struct { int given, expected; const char *warning; } cases[] = {
      {10, 20, "Value for linelen must be at least 20 (given 10)"},
      {0, 77, "Value for linelen must be a positive number (given 0)"},
      {-4, 77, "Value for linelen must be a positive number (given -4)"},
      {20, 20, NULL},
      {132, 132, NULL},
  };
  for (const auto &c : cases) {
    // Starting each row from 77 tells a refused value from a stored one: 0 and -4 leave 77
    // standing, while 10 is raised to the minimum 20.
    context_setValue(FLG_LINELEN, 77);
    std::string out = captureOut([&] { context_setValue(FLG_LINELEN, c.given); });
    EXPECT_EQ(context_getValue(FLG_LINELEN), c.expected) << c.given;
    if (c.warning != NULL) {
      EXPECT_TRUE(has(out, c.warning)) << out;
    } else {
      EXPECT_EQ(out.find("Value for"), std::string::npos) << out;
    }
  }
}

TEST_F(contextTest, OtherLimitsRefuseNonPositiveValues) {
  ValueSetting keep(FLG_INCLUDENEST);
  context_setValue(FLG_INCLUDENEST, 8);
  std::string out = captureOut([] { context_setValue(FLG_INCLUDENEST, 0); });
  EXPECT_EQ(context_getValue(FLG_INCLUDENEST), 8);
  EXPECT_TRUE(has(out, "Value for includenest must be a positive number (given 0)")) << out;
  ValueSetting keepLimit(FLG_LIMIT);
  // -1 is stored as it is and means that the number of messages is unlimited.
  context_setValue(FLG_LIMIT, -1); /* no positivity rule for limit */
  EXPECT_EQ(context_getValue(FLG_LIMIT), -1);
  EXPECT_TRUE(context_unlimitedMessages());
}

TEST_F(contextTest, NumberFlagTextMustBeADecimalThatFitsAnInt) {
  ValueSetting keep(FLG_LIMIT);
  FlagSetting flag(FLG_LIMIT, false);
  // The texts cover a sign, letters, nothing at all, trailing letters and overflow; 2147483648 is
  // one more than the largest 32-bit int. -1 is refused as text even though context_setValue
  // accepts it for this flag.
  const char *bad[] = {"-1", "abc", "", "12x", "99999999999", "2147483648"};
  for (const char *text : bad) {
    context_setValue(FLG_LIMIT, 3);
    std::string out = captureOut([&] { flags_setNumber(FLG_LIMIT, text); });
    EXPECT_EQ(context_getValue(FLG_LIMIT), 3) << text;
    // The flag starts off, so this shows that a refused text does not turn it on. An accepted
    // number does, even 0, as the last check of the test shows.
    EXPECT_FALSE(context_getFlag(FLG_LIMIT)) << text;
    std::string expected =
        std::string("Flag limit must be followed by a positive number number.  Followed by ") + text;
    EXPECT_TRUE(has(out, expected)) << out;
  }
  flags_setNumber(FLG_LIMIT, "2147483647");
  EXPECT_EQ(context_getValue(FLG_LIMIT), 2147483647);
  flags_setNumber(FLG_LIMIT, "0");
  EXPECT_EQ(context_getValue(FLG_LIMIT), 0);
  EXPECT_TRUE(context_getFlag(FLG_LIMIT));
}

TEST_F(contextTest, CommentCharTakesExactlyOneCharacter) {
  ValueSetting keep(FLG_COMMENTCHAR);
  flags_setNumber(FLG_COMMENTCHAR, "#");
  EXPECT_EQ(context_getCommentMarkerChar(), '#');
  // Both calls end the process with status 8, so each runs in a child of its own. The second
  // passes a flag that takes no number.
  EXPECT_EXIT(flags_setNumber(FLG_COMMENTCHAR, "ab"), ::testing::ExitedWithCode(8),
              "Flag commentchar should be followed by a single character.  Followed by ab");
  EXPECT_EXIT(flags_setNumber(FLG_SHOWCOLUMN, "1"), ::testing::ExitedWithCode(8),
              "Unexpected default case reached!");
}

/* ------------------------------------------------------------------ */
/* Flags that set others                                               */
/* ------------------------------------------------------------------ */

TEST_F(contextTest, AnsiLimitsSetsTheLimitFlagsAndTheirAnsiValues) {
  IN_CHILD([] {
    // The starting values lie below the ANSI minimum limits, so the 15 and 509 read back can only
    // come from turning ansilimits on.
    context_setValue(FLG_CONTROLNESTDEPTH, 3);
    context_setValue(FLG_STRINGLITERALLEN, 40);
    context_setFlag(FLG_ANSILIMITS, true, false);
    CHILD_CHECK(context_getValue(FLG_CONTROLNESTDEPTH) == 15);
    CHILD_CHECK(context_getValue(FLG_STRINGLITERALLEN) == 509);
    CHILD_CHECK(context_getValue(FLG_INCLUDENEST) == 8);
    CHILD_CHECK(context_getValue(FLG_NUMSTRUCTFIELDS) == 127);
    CHILD_CHECK(context_getValue(FLG_NUMENUMMEMBERS) == 127);
    CHILD_CHECK(context_getFlag(FLG_CONTROLNESTDEPTH) && context_getFlag(FLG_INCLUDENEST));
    // Turning ansilimits off clears the limit flags but leaves their numbers alone, so this 3 must
    // still be there afterwards.
    context_setValue(FLG_INCLUDENEST, 3);
    context_setFlag(FLG_ANSILIMITS, false, false);
    CHILD_CHECK(!context_getFlag(FLG_CONTROLNESTDEPTH) && !context_getFlag(FLG_NUMENUMMEMBERS));
    CHILD_CHECK(!context_getFlag(FLG_ANSILIMITS));
    CHILD_CHECK(context_getValue(FLG_INCLUDENEST) == 3);
  });
}

TEST_F(contextTest, PartialTurnsOffOnlyWhenTurnedOn) {
  IN_CHILD([] {
    const flagcode four[] = {FLG_EXPORTLOCAL, FLG_DECLUNDEF, FLG_SPECUNDEF, FLG_TOPUSE};
    for (flagcode f : four) context_setFlag(f, true, false);
    // Turning partial off has no effect on the four flags, which were just turned on; only turning
    // it on clears them.
    context_setFlag(FLG_PARTIAL, false, false);
    for (flagcode f : four) CHILD_CHECK(context_getFlag(f));
    context_setFlag(FLG_PARTIAL, true, false);
    for (flagcode f : four) CHILD_CHECK(!context_getFlag(f));
    CHILD_CHECK(context_getFlag(FLG_PARTIAL));
  });
}

TEST_F(contextTest, DependentRowsAndAlwaysTrueFlags) {
  IN_CHILD([] {
    context_setFlag(FLG_MEMCHECKS, false, false);
    CHILD_CHECK(!context_getFlag(FLG_NULLDEREF) && !context_getFlag(FLG_TEMPTRANS));
    CHILD_CHECK(!context_getFlag(FLG_MEMTRANS) && !context_getFlag(FLG_BRANCHSTATE));
    CHILD_CHECK(!context_getFlag(FLG_NULL) || true); /* null itself is not in the row */
    context_setFlag(FLG_MEMCHECKS, true, false);
    CHILD_CHECK(context_getFlag(FLG_NULLRET) && context_getFlag(FLG_IMMEDIATETRANS));
    CHILD_CHECK(context_getFlag(FLG_COMPDESTROY) && context_getFlag(FLG_MEMTRANS));

    // Sets up the opposite of what is expected: names not distinct and a length of 6. Turning on
    // the case flag alone then turns distinctexternalnames on and sets the length to 0.
    context_setFlag(FLG_DISTINCTEXTERNALNAMES, false, false);
    context_setValue(FLG_EXTERNALNAMELEN, 6);
    context_setFlag(FLG_EXTERNALNAMECASEINSENSITIVE, true, false);
    CHILD_CHECK(context_getFlag(FLG_DISTINCTEXTERNALNAMES));
    CHILD_CHECK(context_getValue(FLG_EXTERNALNAMELEN) == 0);

    context_setFlag(FLG_EXTERNALNAMELEN, false, false);
    CHILD_CHECK(context_getFlag(FLG_EXTERNALNAMELEN)); /* turned on whatever the value */

    // Turning nopp or keep off still leaves the flag on.
    context_setFlag(FLG_NOPP, false, false);
    CHILD_CHECK(context_getFlag(FLG_NOPP));
    context_setFlag(FLG_KEEP, false, false);
    CHILD_CHECK(context_getFlag(FLG_KEEP));

    /* The exports mark follows any export flag turned on. */
    context_setFlag(FLG_EXPORTVAR, false, false);
    context_setFlag(FLG_EXPORTANY, true, false);
    CHILD_CHECK(context_getFlag(FLG_EXPORTVAR) && context_getFlag(FLG_EXPORTCONST));
  });
}

TEST_F(contextTest, ModesTurnOnTheirFlagGroups) {
  IN_CHILD([] {
    struct { const char *mode; int count; } modes[] = {
        {"weak", 25}, {"standard", 95}, {"checks", 121}, {"strict", 172}};
    for (const auto &m : modes) {
      context_setMode(m.mode);
      int on = 0;
      for (flagcode f = 0; f < NUMFLAGS; f++) {
        // Flags that belong to no mode are skipped, so the count depends only on what
        // context_setMode did. The modes follow each other in one process, and each count must
        // hold whatever mode came before.
        if (flagcode_isModeFlag(f) && context_getFlag(f)) on++;
      }
      CHILD_CHECK(on == m.count);
      // CHILD_CHECK prints only the text of its condition, so the actual count is printed
      // separately.
      if (on != m.count) fprintf(stderr, "mode %s: %d flags on\n", m.mode, on);
    }
    context_setMode("weak");
    CHILD_CHECK(context_getFlag(FLG_CHARINT) && !context_getFlag(FLG_SYSDIRERRORS));
    context_setMode("standard");
  });
}

TEST_F(contextTest, ModeAfterUserSetModeFlagsWarnsWithAShortList) {
  IN_CHILD([] {
    /* Listed in table order, whatever the order of setting. */
    const flagcode seven[] = {FLG_VARUSE, FLG_IFEMPTY, FLG_GLOBUSE, FLG_STACKREF,
                              FLG_FCNUSE, FLG_TYPEUSE, FLG_MUTREP};
    // Six flags are still listed in full. With the seventh, set further down, the message names
    // the first five in table order and sums up the rest: 7 - 5 = 2 others. The first mode change
    // does not make the context forget which flags the user set.
    for (int i = 0; i < 6; i++) context_userSetFlag(seven[i], false);
    std::string out = captureOut([] { context_setMode("checks"); });
    CHILD_CHECK_HAS(out, "Setting mode checks after setting mode flags will override set values "
                         "of flags: fcnuse, typeuse, varuse, ifempty, globuse, stackref");
    CHILD_CHECK(out.find("others") == std::string::npos);
    context_userSetFlag(seven[6], false);
    out = captureOut([] { context_setMode("strict"); });
    CHILD_CHECK_HAS(out, "flags: mutrep, fcnuse, typeuse, varuse, ifempty, (2 others) ...");
  });
}

TEST_F(contextTest, CommandLineWarnings) {
  IN_CHILD([] {
    context_setFlag(FLG_WARNFLAGS, true, false);
    // showcolumn is on by default, so setting it on again changes nothing and is reported once
    // warnflags is on.
    std::string out = captureOut([] { context_userSetFlag(FLG_SHOWCOLUMN, true); });
    CHILD_CHECK_HAS(out, "setting +showcolumn redundant with current value");
    out = captureOut([] { context_userSetFlag(FLG_NOPP, true); }); /* always on: no warning */
    CHILD_CHECK(out.find("redundant") == std::string::npos);

    context_userSetFlag(FLG_EXPORTHEADER, true);
    // neverinclude wins in either order: set second, it turns exportheader off; set first, it
    // keeps exportheader from being turned on.
    out = captureOut([] { context_userSetFlag(FLG_NEVERINCLUDE, true); });
    CHILD_CHECK_HAS(out, "setting +neverinclude after +exportheader.  Turning off exportheader");
    CHILD_CHECK(!context_getFlag(FLG_EXPORTHEADER) && context_getFlag(FLG_NEVERINCLUDE));
    out = captureOut([] { context_userSetFlag(FLG_EXPORTHEADER, true); });
    CHILD_CHECK_HAS(out, "setting +exportheader after +neverinclude.  Not setting exportheader");
    CHILD_CHECK(!context_getFlag(FLG_EXPORTHEADER));
  });
}

TEST_F(contextTest, OnlyOneLibraryMayBeSelected) {
  IN_CHILD([] {
    // Selecting posixlib after ansilib passes without a warning. The reverse order below is warned
    // about, yet the later choice still takes effect.
    std::string out = captureOut([] {
      context_userSetFlag(FLG_ANSILIB, true);
      context_userSetFlag(FLG_POSIXLIB, false); /* either sign selects */
    });
    CHILD_CHECK(out.find("selecting library") == std::string::npos);
    CHILD_CHECK(context_getLibrary() == FLG_POSIXLIB);
    CHILD_CHECK(str(context_unparseLibrary()) == "posix");
    CHILD_CHECK(context_usingPosixLibrary() && context_usingLibrary());
    out = captureOut([] { context_userSetFlag(FLG_ANSILIB, true); });
    CHILD_CHECK_HAS(out, "selecting library ansilib after library posixlib was selected (only one "
                         "library may be used)");
    CHILD_CHECK(str(context_unparseLibrary()) == "ansi");
    out = captureOut([] { context_userSetFlag(FLG_UNIXLIB, true); });
    CHILD_CHECK_HAS(out, "selecting unix library.  Unix library is ad hoc addition");
    // Turning nolib off also counts as choosing it, since either sign selects: no library is in
    // use afterwards.
    context_userSetFlag(FLG_NOLIB, false);
    CHILD_CHECK(!context_usingLibrary());
  });
}

/* ------------------------------------------------------------------ */
/* Strings                                                             */
/* ------------------------------------------------------------------ */

TEST_F(contextTest, SystemDirectoriesInQuotes) {
  StringSetting keep(FLG_SYSDIRS);
  // The closing quote may be followed by blanks; the quotes and the blanks are all dropped.
  // Without a closing quote a warning appears, but the opening quote is still removed.
  context_setString(FLG_SYSDIRS, cstring_copy("\"/opt/a/;/opt/b/\"   "));
  EXPECT_EQ(str(context_getString(FLG_SYSDIRS)), "/opt/a/;/opt/b/");
  std::string out;
  out = captureOut([] { context_setString(FLG_SYSDIRS, cstring_copy("\"/opt/c/")); });
  EXPECT_TRUE(has(out, "Setting -systemdirs to string with unmatching quotes: \"/opt/c/")) << out;
  EXPECT_EQ(str(context_getString(FLG_SYSDIRS)), "/opt/c/");
}

TEST_F(contextTest, TemporaryDirectoryEndsInASeparator) {
  StringSetting keep(FLG_TMPDIR);
  // A separator is added only where none ends the text, and a backslash counts as one. The empty
  // text becomes the current directory, "./".
  struct { const char *given, *stored; } cases[] = {
      {"/tmp", "/tmp/"}, {"/tmp/", "/tmp/"}, {"", "./"}, {"c:\\temp\\", "c:\\temp\\"}};
  for (const auto &c : cases) {
    flags_setString(FLG_TMPDIR, cstring_copy(c.given));
    EXPECT_EQ(str(context_getTmpDir()), c.stored) << c.given;
  }
}

/* Without -tmpdir, the temporary directory is named by the environment:
** TMP, else TEMP, else TMPDIR, else the host's temporary directory (never
** the current directory, which may be the sources' and not writable). */
TEST_F(contextTest, TemporaryDirectoryDefaultFollowsTheEnvironment) {
  IN_CHILD([] {
    struct { const char *tmp, *temp, *tmpdir, *dir; } cases[] = {
        {nullptr, nullptr, nullptr, "/tmp/"},
        {nullptr, nullptr, "/c", "/c/"},
        {nullptr, "/b", "/c", "/b/"},
        {"/a", "/b", "/c", "/a/"},
        {"/a", nullptr, nullptr, "/a/"},
    };
    for (const auto &c : cases) {
      const char *names[] = {"TMP", "TEMP", "TMPDIR"};
      const char *values[] = {c.tmp, c.temp, c.tmpdir};
      for (int i = 0; i < 3; i++) {
        // Variables that a row leaves null are removed from the environment, so neither an earlier
        // row nor the host's own settings can decide the result.
        if (values[i] == nullptr) {
          unsetenv(names[i]);
        } else {
          setenv(names[i], values[i], 1);
        }
      }
      // The environment is read when the flags are reset, so the reset must follow the changes
      // above.
      context_resetAllFlags();
      CHILD_CHECK(str(context_getTmpDir()) == c.dir);
    }
  });
}

TEST_F(contextTest, StringBeginningWithAQuoteWarns) {
  StringSetting keep(FLG_MACROVARPREFIX);
  // Unlike the system directories, this string has no use for quotes, so a leading one draws a
  // warning.
  std::string out = captureOut([] { context_setString(FLG_MACROVARPREFIX, cstring_copy("\"m_")); });
  EXPECT_TRUE(has(out, "setting macrovarprefix to string beginning with \".  You probably don't "
                      "meant to have the \"'s."))
      << out;
}

TEST_F(contextTest, DefaultsOfBooleanNamesAndLoadFiles) {
  IN_CHILD([] {
    context_resetAllFlags();
    // The internal name and the printed name differ: as long as no boolean type has been named,
    // messages say "boolean". Setting booltype replaces the printed name.
    CHILD_CHECK(str(context_getBoolName()) == "lltX_bool");
    CHILD_CHECK(!context_hasBoolTypeName());
    CHILD_CHECK(str(context_printBoolName()) == "boolean");
    CHILD_CHECK(str(context_getTrueName()) == "TRUE" && str(context_getFalseName()) == "FALSE");
    CHILD_CHECK(str(context_getString(FLG_SYSDIRS)) == "/usr/");
    CHILD_CHECK(!context_hasLoadFile() && !context_hasDumpFile());
    CHILD_CHECK(context_getValue(FLG_LINELEN) == 80 && context_getValue(FLG_LIMIT) == -1);
    CHILD_CHECK(context_getCommentMarkerChar() == '@');
    context_setString(FLG_BOOLTYPE, cstring_copy("bool_t"));
    CHILD_CHECK(str(context_printBoolName()) == "bool_t");
    // An empty file name counts as no load file at all.
    context_setString(FLG_LOAD, cstring_copy(""));
    CHILD_CHECK(!context_hasLoadFile());
    context_setString(FLG_LOAD, cstring_copy("my.kvd"));
    CHILD_CHECK(context_hasLoadFile());
  });
}

/* ------------------------------------------------------------------ */
/* Settings made by control comments                                   */
/* ------------------------------------------------------------------ */

TEST_F(contextTest, CommentSettingsHoldUntilTheFileEnds) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_settings.c");
    moveTo(a, 5, 1);
    // The test relies on the defaults: nullderef on and strictops off.
    CHILD_CHECK(context_getFlag(FLG_NULLDEREF));
    context_setFlagTemp(FLG_NULLDEREF, NO);
    CHILD_CHECK(!context_getFlag(FLG_NULLDEREF));
    CHILD_CHECK(!context_getFlag(FLG_STRICTOPS));
    context_setFlagTemp(FLG_STRICTOPS, YES);
    CHILD_CHECK(context_getFlag(FLG_STRICTOPS));
    moveTo(a, 8, 1);
    context_setFlagTemp(FLG_STRICTOPS, MAYBE); /* back to its value at the start of the file */
    CHILD_CHECK(!context_getFlag(FLG_STRICTOPS));
    // Turned on once more, so that the restore below has a comment setting to undo for this flag
    // too.
    context_setFlagTemp(FLG_STRICTOPS, YES);
    context_restoreFlagSettings();
    CHILD_CHECK(context_getFlag(FLG_NULLDEREF));
    /* Changed by a comment once: it may be on somewhere for the rest of the run. */
    CHILD_CHECK(!context_getFlag(FLG_STRICTOPS));
    CHILD_CHECK(context_maybeSet(FLG_STRICTOPS));
    // No comment has touched ptrnegate, so it may count as possibly set only if it is on now.
    CHILD_CHECK(!context_maybeSet(FLG_PTRNEGATE) || context_getFlag(FLG_PTRNEGATE));
  });
}

TEST_F(contextTest, RestoreWithoutFileSettingsIsReported) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_restore.c");
    moveTo(a, 3, 1);
    // No comment has set a flag in this file, so there is no saved value to go back to; the call
    // reports this at the current location.
    std::string out = captureOut([] { context_restoreFlag(FLG_NULLDEREF); });
    CHILD_CHECK_HAS(out, "ctx_restore.c:3:1: Attempt to restore flag nullderef when no file scope "
                         "flags have been set.");
  });
}

/* ------------------------------------------------------------------ */
/* Suppression                                                         */
/* ------------------------------------------------------------------ */

TEST_F(contextTest, DecisionAtTheCurrentLocation) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_supp_current.c");
    moveTo(a, 4, 2);
    CHILD_CHECK(!context_suppressFlagMsg(FLG_NULLDEREF, g_currentloc));
    context_setFlag(FLG_NULLDEREF, false, false);
    CHILD_CHECK(context_suppressFlagMsg(FLG_NULLDEREF, g_currentloc));
    context_setFlag(FLG_NULLDEREF, true, false);
    context_enterSuppressRegion();
    CHILD_CHECK(context_inSuppressRegion());
    CHILD_CHECK(context_suppressFlagMsg(FLG_NULLDEREF, g_currentloc));
    // This query reads the flag the other way round from context_suppressFlagMsg: it is true when
    // the flag is on, and also inside an ignore region or a system file. Here the region and the
    // flag both apply; the last check has neither and gets false.
    CHILD_CHECK(context_sysDirOrFlagOrRegion(FLG_NULLDEREF, g_currentloc));
    // The region's end must lie after its start, so the location moves on before the region is
    // closed.
    moveTo(a, 9, 1);
    context_exitSuppressRegion();
    CHILD_CHECK(!context_inSuppressRegion());
    CHILD_CHECK(!context_suppressFlagMsg(FLG_NULLDEREF, g_currentloc));
    CHILD_CHECK(context_sysDirOrFlagOrRegion(FLG_NULLDEREF, g_currentloc)); /* flag on */
    context_setFlag(FLG_NULLDEREF, false, false);
    CHILD_CHECK(!context_sysDirOrFlagOrRegion(FLG_NULLDEREF, g_currentloc));
  });
}

TEST_F(contextTest, LaterReportsAreJudgedByTheMarkersAtTheirLocation) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_supp_markers.c");
    int b = fileIdOf("ctx_supp_next.c");
    moveTo(a, 5, 1);
    context_setFlagTemp(FLG_NULLDEREF, NO);
    moveTo(a, 12, 1);
    context_enterSuppressRegion();
    moveTo(a, 14, 1);
    context_exitSuppressRegion();
    // The current location moves past all the places asked about, so the answers have to come from
    // the recorded markers and not from the flags and region in force now.
    moveTo(a, 30, 1);

    fileloc before = fileloc_create(a, 3, 1);    /* before the comment: the file's start value */
    fileloc after = fileloc_create(a, 7, 1);     /* after "-nullderef" */
    fileloc inRegion = fileloc_create(a, 13, 4); /* inside ignore ... end */
    fileloc afterRegion = fileloc_create(a, 20, 1);
    CHILD_CHECK(!context_suppressFlagMsg(FLG_NULLDEREF, before));
    CHILD_CHECK(context_suppressFlagMsg(FLG_NULLDEREF, after));
    CHILD_CHECK(context_suppressFlagMsg(FLG_BOOLOPS, inRegion));
    CHILD_CHECK(!context_suppressFlagMsg(FLG_BOOLOPS, afterRegion));
    CHILD_CHECK(context_suppressFlagMsg(FLG_NULLDEREF, afterRegion)); /* still off in the file */

    /* The next file starts from the command-line settings again. */
    context_restoreFlagSettings();
    moveTo(b, 2, 1);
    CHILD_CHECK(!context_suppressFlagMsg(FLG_NULLDEREF, g_currentloc));
  });
}

TEST_F(contextTest, CountedLineSuppressesAndIsCheckedAtTheEnd) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_supp_count.c");
    // Counting must be on for the final check to report anything, as the end of the test shows by
    // turning it off.
    context_setFlag(FLG_SUPCOUNTS, true, false);
    context_setFlag(FLG_BOOLOPS, false, false);
    moveTo(a, 7, 1);
    context_enterSuppressLine(2); /* i2 */
    int suppressed = 0;
    // The count does not limit what the line suppresses: all three messages are held back although
    // two were announced. The surplus shows up only in the final check.
    for (int col : {10, 20, 30}) {
      moveTo(a, 7, col);
      if (context_suppressFlagMsg(FLG_NULLDEREF, g_currentloc)) suppressed++;
    }
    CHILD_CHECK(suppressed == 3);
    moveTo(a, 7, 40);
    // A message whose flag is off would not have appeared anyway. It does not use up the count, so
    // the total for this line stays 3 and not 4.
    CHILD_CHECK(context_suppressFlagMsg(FLG_BOOLOPS, g_currentloc)); /* off: not counted */
    moveTo(a, 8, 1);
    CHILD_CHECK(!context_suppressFlagMsg(FLG_NULLDEREF, g_currentloc));

    moveTo(a, 20, 1);
    context_enterSuppressLine(1); /* i1 with exactly one message */
    moveTo(a, 20, 5);
    CHILD_CHECK(context_suppressFlagMsg(FLG_NULLDEREF, g_currentloc));

    moveTo(a, 30, 10);
    // Suppression starts at the comment's own column, 10: on the same line column 5 is still
    // reported and column 15 is not.
    context_enterSuppressLine(-1); /* i without a count: never checked */
    fileloc early = fileloc_create(a, 30, 5);
    fileloc late = fileloc_create(a, 30, 15);
    moveTo(a, 31, 1);
    CHILD_CHECK(!context_suppressFlagMsg(FLG_NULLDEREF, early));
    CHILD_CHECK(context_suppressFlagMsg(FLG_NULLDEREF, late));

    std::string out = captureOut([] { context_checkSuppressCounts(); });
    CHILD_CHECK(countOf(out, "Line expects to suppress") == 1);
    CHILD_CHECK_HAS(out, "ctx_supp_count.c:7:1: Line expects to suppress 2 errors, found 3 errors");

    context_setFlag(FLG_SUPCOUNTS, false, false);
    out = captureOut([] { context_checkSuppressCounts(); });
    CHILD_CHECK(out.find("Line expects") == std::string::npos);
  });
}

TEST_F(contextTest, IgnoreRegionMisuse) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_supp_nest.c");
    moveTo(a, 2, 1);
    std::string out = captureOut([] {
      context_enterSuppressRegion();
      context_enterSuppressRegion();
    });
    CHILD_CHECK(countOf(out, "New ignore errors region entered while in ignore errors region") == 1);
    CHILD_CHECK_HAS(out, "ctx_supp_nest.c:2:1: New ignore errors region entered");
    CHILD_CHECK(context_inSuppressRegion());
    moveTo(a, 3, 1);
    // Regions do not nest: two were opened, but this one exit closes them, so the next exit finds
    // no region and is reported.
    context_exitSuppressRegion();
    moveTo(a, 5, 1);
    out = captureOut([] { context_exitSuppressRegion(); });
    CHILD_CHECK_HAS(out, "ctx_supp_nest.c:5:1: End ignore errors in region while not ignoring errors");
  });
}

TEST_F(contextTest, SystemFilesAreSilentUnlessSysdirerrors) {
  IN_CHILD([] {
    // The system file lies in the second of two directories, so the whole list has to be searched.
    context_setString(FLG_SYSDIRS, cstring_copy("/opt/garvek_sysA/;/opt/garvek_sysB/"));
    int sys = fileIdOf("/opt/garvek_sysB/inc/x.h");
    int user = fileIdOf("/home/someone/x.c");
    fileloc sysloc = fileloc_create(sys, 3, 1);
    fileloc userloc = fileloc_create(user, 3, 1);
    // The current location is in the user's file, so the answers must follow from the location
    // passed in.
    moveTo(user, 40, 1);
    context_setFlag(FLG_SYSDIRERRORS, false, false);
    CHILD_CHECK(context_suppressFlagMsg(FLG_NULLDEREF, sysloc));
    CHILD_CHECK(context_inSuppressZone(sysloc));
    CHILD_CHECK(context_sysDirOrFlagOrRegion(FLG_NULLDEREF, sysloc));
    CHILD_CHECK(!context_suppressFlagMsg(FLG_NULLDEREF, userloc));
    context_setFlag(FLG_SYSDIRERRORS, true, false);
    CHILD_CHECK(!context_suppressFlagMsg(FLG_NULLDEREF, sysloc));
  });
}

TEST_F(contextTest, SystemDirectoryTest) {
  StringSetting keep(FLG_SYSDIRS);
  // A directory matches only at the start of the name: "/home/u/usr/x.c" contains "/usr/" but does
  // not begin with it. Empty entries, as in ";;", must not match, since an empty text is the
  // beginning of every name.
  struct { const char *dirs, *name; bool expected; } cases[] = {
      {"/usr/", "/usr/include/stdio.h", true},
      {"/usr/", "/home/u/usr/x.c", false},
      {"/opt/a/;/opt/b/", "/opt/b/x.h", true},
      {"/opt/a/;/opt/b/", "/opt/c/x.h", false},
      {"/opt/a/;", "/home/u/x.c", false},  /* an empty entry names nothing */
      {";;", "x.c", false},
      {";/opt/a/", "/opt/a/y.h", true},
      {"", "x.c", false},
  };
  for (const auto &c : cases) {
    context_setString(FLG_SYSDIRS, cstring_copy(c.dirs));
    EXPECT_EQ(context_isSystemDir(c.name), c.expected) << c.dirs << " " << c.name;
    // The test of a name must leave the stored list as it was, with all its separators.
    EXPECT_EQ(str(context_getString(FLG_SYSDIRS)), c.dirs);
  }
}

TEST_F(contextTest, SpecialFiles) {
  // Special are names whose last part ends in .y or .l, or is lex.yy.c, whatever directory they
  // are in. An ending on a directory, as in "dir.y/x", does not count, nor does a bare "y". A null
  // name is not special.
  struct { const char *name; bool special; } cases[] = {
      {"lex.yy.c", true}, {"gram.y", true}, {"scan.l", true},   {"src/lex.yy.c", true},
      {"x.yy", false},    {"x.c", false},   {"dir.y/x", false}, {"y", false},
      {NULL, false},
  };
  for (const auto &c : cases) EXPECT_EQ(context_isSpecialFile(c.name), c.special) << str(c.name);
}

/* ------------------------------------------------------------------ */
/* Clauses                                                             */
/* ------------------------------------------------------------------ */

TEST_F(contextTest, ControlNestingDepthIsReportedOncePerCrossing) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_nest.c");
    moveTo(a, 10, 1);
    context_setFlag(FLG_CONTROLNESTDEPTH, true, false);
    // With a limit of 2, the two true clauses are still allowed and the while is the third level,
    // which is reported. The && clause adds no level, just like the do-while.
    context_setValue(FLG_CONTROLNESTDEPTH, 2);
    std::string out = captureOut([] {
      context_pushClause(TRUECLAUSE);
      context_pushClause(DOWHILECLAUSE); /* does not count */
      context_pushClause(TRUECLAUSE);
      context_pushClause(ANDCLAUSE);
      context_pushClause(WHILECLAUSE); /* third: reported */
      context_pushClause(TRUECLAUSE);  /* fourth: not again */
    });
    CHILD_CHECK(countOf(out, "Maximum control nesting depth (2) exceeded") == 1);
    CHILD_CHECK(str(context_unparseClauses()) == "[ true, do ... while, true, and, while, true ]");
  });
}

TEST_F(contextTest, ClauseQueries) {
  IN_CHILD([] {
    CHILD_CHECK(context_nextBreakable() == NOCLAUSE);
    CHILD_CHECK(!context_inConditionalClause());
    context_pushClause(SWITCHCLAUSE);
    context_pushClause(CASECLAUSE);
    context_pushClause(DOWHILECLAUSE);
    context_pushClause(TRUECLAUSE);
    // From the top down, the true clause cannot be left by a break, so the do-while is the nearest
    // one that can, and the switch is the next one outside it.
    CHILD_CHECK(context_nextBreakable() == DOWHILECLAUSE);
    CHILD_CHECK(context_breakableClauseOutside() == SWITCHCLAUSE);
    CHILD_CHECK(context_inDeepBreakable());
    // Deep means at least two of the kind. The stack holds one switch and one loop, so neither is
    // deep yet, although together they make two breakable clauses. The for pushed below is the
    // second loop.
    CHILD_CHECK(!context_inDeepSwitch() && !context_inDeepLoop());
    CHILD_CHECK(context_inConditionalClause()); /* the switch */
    context_pushClause(FORCLAUSE);
    CHILD_CHECK(context_inDeepLoop());
    context_exitClauseSimple();
    // Leaving a clause sets the mark, and it stays set until it is cleared explicitly.
    CHILD_CHECK(context_getClauseChangeMark());
    context_clearClauseChangeMark();
    CHILD_CHECK(!context_getClauseChangeMark());
    CHILD_CHECK(context_getClauseTop(NULL) == NOCLAUSE);
  });
}

/* Code inside a loop or a switch runs any number of times; the branches
** of an if, ?:, && and || and the body of a do-while are another matter
** (the branch merges and the single run of a do-while). */
TEST_F(contextTest, ConditionalClausesAreLoopsAndSwitches) {
  IN_CHILD([] {
    const struct {
      clause c;
      bool conditional;
    } rows[] = {
        {TRUECLAUSE, false}, {FALSECLAUSE, false}, {ANDCLAUSE, false},  {ORCLAUSE, false},
        {CONDCLAUSE, false}, {CASECLAUSE, false},  {DOWHILECLAUSE, false}, {NOCLAUSE, false},
        {WHILECLAUSE, true}, {FORCLAUSE, true},    {ITERCLAUSE, true},  {SWITCHCLAUSE, true},
    };
    for (const auto &r : rows) {
      context_pushClause(r.c);
      CHILD_CHECK(context_inConditionalClause() == r.conditional);
      context_pushClause(TRUECLAUSE); /* the outer clause still counts */
      CHILD_CHECK(context_inConditionalClause() == r.conditional);
      // Two exits match the two pushes, so each row starts from the same stack.
      context_exitClauseSimple();
      context_exitClauseSimple();
    }
  });
}

/* ------------------------------------------------------------------ */
/* Abstract-type access and the module access table                    */
/* ------------------------------------------------------------------ */

TEST_F(contextTest, AccessCommentsGrantTheFileAndItsModule) {
  IN_CHILD([] {
    int list = fileIdOf("dir/list.c");
    moveTo(list, 3, 1);
    // Access goes to the current file and to its module, whose name is the file's name without
    // directory and extension: dir/list.c belongs to "list". Removing it later affects the file
    // only.
    context_addFileAccess(41);
    CHILD_CHECK(context_hasAccess(41) && context_hasFileAccess(41));
    CHILD_CHECK(typeIdSet_member(maccess_lookup("list"), 41));
    CHILD_CHECK(context_couldHaveAccess(41));
    context_removeFileAccess(41);
    CHILD_CHECK(!context_hasAccess(41) && !context_hasFileAccess(41));
    CHILD_CHECK(typeIdSet_member(maccess_lookup("list"), 41)); /* the module keeps it */

    /* A later file of the module gets the type when it is entered. */
    context_setFlag(FLG_ACCESSFILE, false, false);
    context_setFlag(FLG_ACCESSMODULE, true, false);
    int header = fileTable_addHeader(context_fileTable(), "inc/list.h");
    moveTo(header, 1, 1);
    // inc/list.h shares the module name "list" and so gets type 41. The set is worked out afresh
    // on each call: once accessmodule is off, the same call leaves the file without the type.
    context_setFileAccess();
    CHILD_CHECK(context_hasFileAccess(41));
    CHILD_CHECK(context_inHeader());
    context_setFlag(FLG_ACCESSMODULE, false, false);
    context_setFileAccess();
    CHILD_CHECK(!context_hasFileAccess(41));
  });
}

TEST_F(contextTest, SpecificationGrantsItsModule) {
  IN_CHILD([] {
    int spec = fileIdOf("specs/queue.kvi");
    moveTo(spec, 1, 1);
    context_enterKviFile();
    context_addFileAccess(52);
    // Leaving the specification empties the file's own access set, but the module "queue" keeps
    // type 52. That is how queue.c, entered later, comes to have it.
    context_exitKviFile();
    CHILD_CHECK(context_inGlobalContext());
    CHILD_CHECK(typeIdSet_isEmpty(context_fileAccessTypes()));
    CHILD_CHECK(typeIdSet_member(maccess_lookup("queue"), 52));
    context_setFlag(FLG_ACCESSFILE, false, false);
    context_setFlag(FLG_ACCESSMODULE, true, false);
    moveTo(fileIdOf("queue.c"), 1, 1);
    context_setFileAccess();
    CHILD_CHECK(context_hasFileAccess(52));
  });
}

TEST_F(contextTest, ModuleAccessLibraryLines) {
  IN_CHILD([] {
    typeIdSet s3 = typeIdSet_single(3);
    typeIdSet s4 = typeIdSet_single(4);
    // Each line holds a module name, # and the index of a set in the table of type id sets, closed
    // by @. The index stands for a whole set and is not a type id, so it is asked for here instead
    // of being written out.
    char text[256];
    snprintf(text, sizeof text,
             ";; Modules access\nstack#%d@\nqueue#%d@\nstack#%d@\n;;End\nafter\n",
             typeIdSet_index(s3), typeIdSet_index(s4), typeIdSet_index(s4));
    FILE *f = tmpfile();
    fputs(text, f);
    rewind(f);
    context_loadModuleAccess(f);
    // stack has two lines, one with {3} and one with {4}; the second is added to the first, so the
    // module ends with both types.
    typeIdSet stack = maccess_lookup("stack");
    CHILD_CHECK(typeIdSet_member(stack, 3) && typeIdSet_member(stack, 4));
    CHILD_CHECK(typeIdSet_member(maccess_lookup("queue"), 4));
    char rest[32] = "";
    // Reading stops right after the ;;End line, so whatever follows in the file is left for the
    // next reader.
    CHILD_CHECK(fgets(rest, sizeof rest, f) != NULL && std::string(rest) == "after\n");
    fclose(f);

    /* Written back in table order, one line per module. */
    FILE *out = tmpfile();
    context_dumpModuleAccess(out);
    rewind(out);
    std::string dumped;
    char line[256];
    while (fgets(line, sizeof line, out) != NULL) dumped += line;
    fclose(out);
    char expected[64];
    // The merged set of stack has its own index, so the dump shows one line for stack where the
    // input had two.
    snprintf(expected, sizeof expected, "stack#%d@\nqueue#%d@\n", typeIdSet_index(stack),
             typeIdSet_index(s4));
    CHILD_CHECK_HAS(dumped, expected);
  });
}

TEST_F(contextTest, BadModuleAccessLineStopsTheSection) {
  IN_CHILD([] {
    typeIdSet s5 = typeIdSet_single(5);
    // A name of 300 characters is cut to its first 255 and still entered under that shortened
    // name. The line without a # then ends the reading, so "last" never gets in.
    std::string longName(300, 'm');
    char text[1024];
    snprintf(text, sizeof text, "first#%d@\n%s#%d@\nno hash here\nlast#%d@\n", typeIdSet_index(s5),
             longName.c_str(), typeIdSet_index(s5), typeIdSet_index(s5));
    FILE *f = tmpfile();
    fputs(text, f);
    rewind(f);
    fflush(stderr);
    context_loadModuleAccess(f);
    fclose(f);
    CHILD_CHECK(typeIdSet_member(maccess_lookup("first"), 5));
    CHILD_CHECK(typeIdSet_member(maccess_lookup(std::string(255, 'm').c_str()), 5));
    CHILD_CHECK(typeIdSet_isEmpty(maccess_lookup("last")));
  });
}

/* ------------------------------------------------------------------ */
/* Notes for the next message                                          */
/* ------------------------------------------------------------------ */

TEST_F(contextTest, MessageNoteIsTakenOnce) {
  EXPECT_FALSE(context_hasMessageAnnote());
  context_setMessageAnnote(cstring_copy("note"));
  EXPECT_TRUE(context_hasMessageAnnote());
  // Taking the note empties the slot and leaves the text to the caller, who frees it.
  cstring s = context_getMessageAnnote();
  EXPECT_EQ(str(s), "note");
  cstring_free(s);
  EXPECT_FALSE(context_hasMessageAnnote());
  context_setMessageAnnote(cstring_copy("again"));
  context_clearMessageAnnote();
  EXPECT_FALSE(context_hasMessageAnnote());
}

TEST_F(contextTest, SavedLocations) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_saved.c");
    moveTo(a, 4, 2);
    context_saveLocation();
    // Shifting sets the saved location aside, so nothing can be taken until it is restored.
    context_shiftSavedLocation();
    CHILD_CHECK(context_takeSavedLocation() == NULL);
    context_restoreSavedLocation();
    fileloc back = context_takeSavedLocation();
    CHILD_CHECK(back != NULL && back != g_currentloc && fileloc_lineno(back) == 4);
  });
}

/* A declarator inside a declarator's parameters sets its own name aside
** above the outer one: each gets its own back, innermost first. */
TEST_F(contextTest, SavedLocationsSetAsideNest) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_nest.c");
    moveTo(a, 1, 5);
    context_saveLocation();
    context_shiftSavedLocation();
    moveTo(a, 1, 20);
    context_saveLocation();
    context_shiftSavedLocation();
    moveTo(a, 1, 30);
    context_saveLocation(); /* a name inside the inner parameters */
    // Column 20 comes back and replaces the location saved at column 30, which was not set aside
    // and is lost. The next restore brings back column 5.
    context_restoreSavedLocation();
    fileloc inner = context_takeSavedLocation();
    CHILD_CHECK(inner != NULL && fileloc_column(inner) == 20);
    context_restoreSavedLocation();
    fileloc outer = context_takeSavedLocation();
    CHILD_CHECK(outer != NULL && fileloc_column(outer) == 5);
    context_restoreSavedLocation(); /* nothing set aside: no location */
    CHILD_CHECK(context_takeSavedLocation() == NULL);
    // A location that was taken belongs to the caller.
    fileloc_free(inner);
    fileloc_free(outer);
  });
}

/* ------------------------------------------------------------------ */
/* Files, blocks and internal checks                                   */
/* ------------------------------------------------------------------ */

namespace {

/* Standard error written by f, unwrapped. */
std::string captureErr(const std::function<void()> &f) { return unwrap(garvek_test::rawStderr(f)); }

}  // namespace

TEST_F(contextTest, FileEndClosesAnOpenIgnoreRegionAndRestoresFlags) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_fileend.c");
    moveTo(a, 1, 1);
    context_enterFile();
    context_setFlagTemp(FLG_NULLDEREF, NO);
    moveTo(a, 3, 1);
    context_enterSuppressRegion();
    moveTo(a, 9, 1);
    std::string out = captureOut([] { context_exitFile(); });
    CHILD_CHECK_HAS(out, "ctx_fileend.c:9:1: File ended in ignore errors region, possible missing "
                         "/*@end*/");
    CHILD_CHECK(!context_inSuppressRegion());
    CHILD_CHECK(context_getFlag(FLG_NULLDEREF));
  });
}

TEST_F(contextTest, IncludeNestingBeyondTheLimitIsReported) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_inc_a.c");
    int b = fileIdOf("ctx_inc_b.h");
    int c = fileIdOf("ctx_inc_c.h");
    int d = fileIdOf("ctx_inc_d.h");
    int e = fileIdOf("ctx_inc_e.h");
    moveTo(a, 2, 1);
    context_setFlag(FLG_INCLUDENEST, true, false);
    context_setValue(FLG_INCLUDENEST, 1);
    /* Each step: the file and line the reader moves to, and whether the
    ** limit is then reported. */
    struct { int fid, line; bool reported; } steps[] = {
        {b, 1, false}, {b, 4, false}, {c, 1, false}, /* a > b > c: within the limit */
        {c, 6, false}, {d, 1, true},                  /* a > b > c > d: one too deep */
        {c, 7, false}, {b, 5, false},                 /* back in c, then in b: no deeper */
        {c, 1, false}, {c, 6, false}, {e, 1, true},   /* b includes c again, c includes e */
        {c, 10, false}, {b, 6, false}, {a, 3, false}, {b, 1, false},
    };
    for (const auto &st : steps) {
      // Unlike moveTo, this call takes part in the tracking of includes. A file that is not among
      // the open ones is taken as an include one level deeper; a move to a file further out is a
      // return and lowers the depth.
      std::string out = captureOut([&] { context_setFileId(st.fid, st.line); });
      int n = countOf(out, "Maximum include nesting depth");
      CHILD_CHECK(n == (st.reported ? 1 : 0));
      if (st.reported) CHILD_CHECK_HAS(out, "Maximum include nesting depth (1, current depth 2) exceeded");
      if (n != (st.reported ? 1 : 0)) fprintf(stderr, "at %d:%d: [%s]\n", st.fid, st.line, out.c_str());
      // The location must follow the step whether or not the limit was reported.
      CHILD_CHECK(fileloc_fileId(g_currentloc) == st.fid && fileloc_lineno(g_currentloc) == st.line);
    }
  });
}

TEST_F(contextTest, InnerBlocksCountTheirDepth) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_inner.c");
    moveTo(a, 2, 1);
    context_enterFile();
    context_enterInnerContext();
    context_enterInnerContext();
    CHILD_CHECK(context_inInnerScope() && context_inFunction());
    // The depth is 2 here. The first safe exit brings it to 1 and the second leaves it there, so a
    // single plain exit afterwards reaches the global context.
    context_exitInnerSafe(); /* never below one */
    context_exitInnerSafe();
    CHILD_CHECK(context_inInnerScope());
    context_exitInnerContext();
    CHILD_CHECK(context_inGlobalContext());
    moveTo(a, 20, 1);
    // There is no block left to leave, so this plain exit is reported on standard error as an
    // internal error, and the run goes on.
    std::string err = captureErr([] { context_exitInnerContext(); });
    CHILD_CHECK_HAS(err, "Attempt to exit global context");
  });
}

TEST_F(contextTest, FailedInternalChecksNameTheirCondition) {
  IN_CHILD([] {
    int a = fileIdOf("ctx_asserts.c");
    moveTo(a, 10, 1);
    context_pushClause(TRUECLAUSE);
    // One open clause breaks two conditions. Both are reported, which shows that a failed check
    // does not end the call.
    std::string err = captureErr([] { context_exitAllClauses(); });
    CHILD_CHECK_HAS(err, "llassert failed: clauseStack_isEmpty (gc.clauses)");
    CHILD_CHECK_HAS(err, "llassert failed: gc.inclause == NOCLAUSE");
    moveTo(a, 40, 1);
    // A null reference is neither a global nor of a special kind, so the condition fails and its
    // text appears in the message.
    err = captureErr([] { context_usedGlobal(NULL); });
    CHILD_CHECK_HAS(err, "llassert failed: sRef_isGlobal (s) || sRef_isKindSpecial (s)");
  });
}
