// Tests of message reporting (repeats, limits, hints, notes) and of the
// internal, fatal and parse error paths.
#include <gtest/gtest.h>

#include "basic.h"
#include "llerror.h"
#include "flags.h"
#include "cstring.h"
#include "message.h"
#include "context.h"
#include "fileloc.h"
#include "fileTable.h"
#include "llmain.h"

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Reuses the id of a name already in the table and adds the name when the lookup answers a
// negative id, so two locations made for "t.c" carry the same file id and can compare as equal.
int fileId(const char *name)
{
  int id = fileTable_lookup(context_fileTable(), name);
  return id >= 0 ? id : fileTable_addSourceCopy(context_fileTable(), name);
}

// Locations made by a test, freed after each test.  The list is never
// destroyed, so the children of death tests still reach them when they exit.
std::vector<fileloc> &s_locs = *new std::vector<fileloc>;

// The list owns the location, so a test must not free it; it stays valid until TearDown. With col
// left at 0 the messages print as "t.c:10:", while at(500, 3) prints as "t.c:500:3:".
fileloc at(int line, int col = 0, const char *file = "t.c")
{
  s_locs.push_back(fileloc_create(fileId(file), line, col));
  return s_locs.back();
}

void freeLocations()
{
  // g_currentloc may point at a location in the list, so it is moved to the builtin one before the
  // list is freed. Otherwise it would dangle between tests.
  g_currentloc = fileloc_builtin();
  for (fileloc l : s_locs) fileloc_free(l);
  s_locs.clear();
}

// Stores the pointer itself, so loc has to live as long as anything may still report at the
// current location.
void setCurrent(fileloc loc) { g_currentloc = loc; }

cstring text(const std::string &s) { return cstring_copy(s.c_str()); }

// Fixture for both suites here. SetUp puts the flags and the current location into a known state,
// but the reported, suppressed and error counters run on through the whole process. Tests
// therefore compare them with values read beforehand, or assert that the flag they use has not
// been counted yet.
class LlerrorTest : public ::testing::Test {
 protected:
  // Runs once per suite, and LlerrorDeathTest is an alias of this class, so ensureContext can be
  // called twice in one process.
  static void SetUpTestSuite() { garvek_test::ensureContext(); }

  void SetUp() override
  {
    // Wide enough for the messages compared here to stay on one line; the expected strings would
    // not match text broken across lines.
    context_setValue(FLG_LINELEN, 200);
    context_setValue(FLG_LIMIT, -1);
    context_setFlagDirect(FLG_HINTS, 1);
    context_setFlagDirect(FLG_FORCEHINTS, 0);
    context_setFlagDirect(FLG_WARNFLAGS, 0);
    context_setFlagDirect(FLG_SHOWSCAN, 0);
    context_setFlagDirect(FLG_USESTDERR, 0);
    context_setFlagDirect(FLG_TRYTORECOVER, 0);
    // The location comes from at(), so TearDown frees it. Tests that care about the current place
    // replace it.
    setCurrent(at(1, 1));
    // Ends any run of equal messages left by an earlier test. A held repeat or its summary would
    // otherwise come out inside this test's capture.
    llerror_flushSimilar();
  }

  void TearDown() override { freeLocations(); }

  // Flushes first, so text buffered before the call does not land in the capture. Google Test
  // allows one capture per stream at a time, so each call needs an endCapture before the next.
  static void startCapture()
  {
    fflush(stdout);
    fflush(stderr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
  }

  // Ends the capture; answers stdout and sets err to stderr.
  static std::string endCapture(std::string *err = nullptr)
  {
    fflush(stdout);
    fflush(stderr);
    // Both captures are ended even when the caller passes no err, since a stderr capture left open
    // would make the next startCapture fail.
    std::string out = testing::internal::GetCapturedStdout();
    std::string e = testing::internal::GetCapturedStderr();
    if (err != nullptr) *err = e;
    return out;
  }
};

} // namespace

TEST_F(LlerrorTest, RepeatAtSameLocationIsDroppedAndHintShownOnce)
{
  // The hint comes with a flag's first report, so the expected output holds only if nothing in
  // this process has reported casebreak before. A second run of this test in the same process
  // would stop here.
  ASSERT_EQ(flagcode_numReported(FLG_CASEBREAK), 0);
  int errors = context_numErrors();
  int suppressed = flagcode_numSuppressed(FLG_CASEBREAK);
  std::string hint = flagcode_getHint(FLG_CASEBREAK);

  startCapture();
  EXPECT_TRUE(llerror_optGenError(FLG_CASEBREAK, text("Fall through case one"), at(10)));
  EXPECT_TRUE(llerror_optGenError(FLG_CASEBREAK, text("Fall through case two"), at(11)));
  EXPECT_FALSE(llerror_optGenError(FLG_CASEBREAK, text("Fall through case one"), at(10)));
  EXPECT_TRUE(llerror_optGenError(FLG_CASEBREAK, text("Fall through case one"), at(12)));
  std::string err;
  std::string out = endCapture(&err);

  EXPECT_EQ(out, "t.c:10: Fall through case one\n"
                 "  " + hint + " (-casebreak will suppress message)\n"
                 "t.c:11: Fall through case two\n"
                 "t.c:12: Fall through case one\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(flagcode_numReported(FLG_CASEBREAK), 3);
  EXPECT_EQ(flagcode_numSuppressed(FLG_CASEBREAK), suppressed + 1);
  EXPECT_EQ(context_numErrors(), errors + 3); // the exact repeat is no code error
}

// With forcehints on, the hint follows each report, as the two misscase messages show. The sign
// comes from the call: optGenError offers "-misscase", optGenErrorPlus "+charindex". For the tag
// prefix flag the text names namechecks instead, and for control no hint text precedes the
// parenthesis.
TEST_F(LlerrorTest, ForceHintsAndHintSigns)
{
  context_setFlagDirect(FLG_FORCEHINTS, 1);
  std::string hint = flagcode_getHint(FLG_MISSCASE);
  std::string prefixHint = flagcode_getHint(FLG_TAGPREFIX);
  startCapture();
  llerror_optGenError(FLG_MISSCASE, text("Missing case A"), at(20));
  llerror_optGenError(FLG_MISSCASE, text("Missing case B"), at(21));
  llerror_optGenErrorPlus(FLG_CHARINDEX, text("Char index"), at(22));
  llerror_optGenError(FLG_TAGPREFIX, text("Tag without prefix"), at(23));
  llerror_optGenError(FLG_CONTROL, text("Hidden flag"), at(24));
  std::string out = endCapture();
  EXPECT_EQ(out, "t.c:20: Missing case A\n"
                 "  " + hint + " (-misscase will suppress message)\n"
                 "t.c:21: Missing case B\n"
                 "  " + hint + " (-misscase will suppress message)\n"
                 "t.c:22: Char index\n"
                 "  " + std::string(flagcode_getHint(FLG_CHARINDEX)) + " (+charindex will suppress message)\n"
                 "t.c:23: Tag without prefix\n"
                 "  " + prefixHint + " (-namechecks will suppress message)\n"
                 "t.c:24: Hidden flag\n"
                 "  (-control will suppress message)\n");

  // Without hints nothing follows the message.
  context_setFlagDirect(FLG_HINTS, 0);
  startCapture();
  // forcehints is still on here, so this also shows that switching hints off takes precedence over
  // it.
  llerror_optGenError(FLG_MISSCASE, text("Missing case C"), at(25));
  EXPECT_EQ(endCapture(), "t.c:25: Missing case C\n");
}

// Unlike optGenError, hintError prints no hint for a first report; it takes forcehints to bring it
// out. The hint is then indented by four spaces and lacks the words on how to suppress the
// message.
TEST_F(LlerrorTest, HintErrorShowsTheForcedHintOnly)
{
  startCapture();
  EXPECT_TRUE(llerror_hintError(FLG_SYNTAX, text("Odd comment"), at(30)));
  context_setFlagDirect(FLG_FORCEHINTS, 1);
  EXPECT_TRUE(llerror_hintError(FLG_SYNTAX, text("Odd comment again"), at(31)));
  EXPECT_EQ(endCapture(), "t.c:30: Odd comment\n"
                          "t.c:31: Odd comment again\n"
                          "    " + std::string(flagcode_getHint(FLG_SYNTAX)) + "\n");
}

// With the flag off the call answers false, prints nothing and counts one suppression. With it on,
// the caller's own hint is printed as given, without naming a flag.
TEST_F(LlerrorTest, OptGenHintErrorTestsSuppressionFirst)
{
  int suppressed = flagcode_numSuppressed(FLG_MACROPARENS);
  context_setFlagDirect(FLG_MACROPARENS, 0);
  startCapture();
  EXPECT_FALSE(llerror_optGenHintError(FLG_MACROPARENS, text("Not shown"), text("no hint"), at(40)));
  // SetUp does not reset this flag, so it stays on for the tests that follow.
  context_setFlagDirect(FLG_MACROPARENS, 1);
  EXPECT_TRUE(llerror_optGenHintError(FLG_MACROPARENS, text("Shown"), text("Own hint"), at(41)));
  EXPECT_EQ(endCapture(), "t.c:41: Shown\n  Own hint\n");
  EXPECT_EQ(flagcode_numSuppressed(FLG_MACROPARENS), suppressed + 1);
}

TEST_F(LlerrorTest, LimitHoldsAndSummarisesRepeats)
{
  context_setValue(FLG_LIMIT, 2);
  int errors = context_numErrors();
  startCapture();
  for (int i = 0; i < 5; i++) llerror_forceError(FLG_TYPE, text("Same text five"), at(50 + i));
  llerror_forceError(FLG_TYPE, text("Other text"), at(60));
  for (int i = 0; i < 4; i++) llerror_forceError(FLG_TYPE, text("Same text four"), at(70 + i));
  llerror_flushSimilar();
  std::string out = endCapture();
  EXPECT_EQ(out, "t.c:50: Same text five\n"
                 "t.c:51: Same text five\n"
                 "t.c:52: Same text five\n"
                 "t.c: (2 more similar errors unprinted)\n"
                 "t.c:60: Other text\n"
                 "t.c:70: Same text four\n"
                 "t.c:71: Same text four\n"
                 "t.c:72: Same text four\n"
                 "t.c:73: Same text four\n");
  EXPECT_EQ(context_numErrors(), errors + 10); // held and dropped ones count

  // With limit 0 the second of a run is held and shown when the run ends.
  context_setValue(FLG_LIMIT, 0);
  startCapture();
  llerror_forceError(FLG_TYPE, text("Zero limit"), at(80));
  llerror_forceError(FLG_TYPE, text("Zero limit"), at(81));
  std::string before = endCapture();
  startCapture();
  llerror_flushSimilar();
  EXPECT_EQ(before, "t.c:80: Zero limit\n");
  EXPECT_EQ(endCapture(), "t.c:81: Zero limit\n");
}

// With limit 0 the first of three messages is printed and two are held. The messages stand at t.c,
// yet the summary has no "t.c:" prefix, because the current location is the builtin one.
TEST_F(LlerrorTest, RepeatSummaryOnTheCommandLineNamesNoFile)
{
  context_setValue(FLG_LIMIT, 0);
  setCurrent(fileloc_builtin());
  std::string err;
  startCapture();
  for (int i = 0; i < 3; i++) llerror_forceError(FLG_TYPE, text("Builtin repeat"), at(90 + i));
  llerror_flushSimilar();
  std::string out = endCapture(&err);
  EXPECT_EQ(out, "t.c:90: Builtin repeat\n(2 more similar errors unprinted)\n");
  EXPECT_EQ(err, "");
}

// A pending note goes in parentheses before the colon of the next message, or at its end if there
// is no colon. It serves one message and is then gone.
TEST_F(LlerrorTest, PendingAnnotationsAreInserted)
{
  startCapture();
  context_setMessageAnnote(text("note"));
  llerror_forceError(FLG_TYPE, text("Variable x: bad use"), at(100));
  context_setMessageAnnote(text("note"));
  llerror_forceError(FLG_TYPE, text("No colon here"), at(101));
  // A message that is not shown (an exact repeat) takes its note along.
  context_setMessageAnnote(text("stale"));
  // Same text and place as the message before, so it is dropped. The next message must come out
  // without "(stale)".
  llerror_forceError(FLG_TYPE, text("No colon here"), at(101));
  llerror_forceError(FLG_TYPE, text("Fresh message"), at(102));
  std::string err;
  EXPECT_EQ(endCapture(&err), "t.c:100: Variable x (note): bad use\n"
                              "t.c:101: No colon here (note)\n"
                              "t.c:102: Fresh message\n");
  EXPECT_EQ(err, "");
}

// The calls differ in layout: locMsg indents the whole line by three spaces, locMsgWrap does not,
// and indentMsg indents without a place. The character \2 after a newline becomes two spaces of
// indent.
TEST_F(LlerrorTest, NotesAndPlainMessages)
{
  startCapture();
  llerror_locMsg(text("Previous definition of x"), at(110));
  llerror_locMsgWrap(text("Wrapped note"), at(111));
  llerror_msg(text("plain\n\2indented"));
  llerror_indentMsg(text("three"));
  std::string err;
  // Goes to standard error although FLG_USESTDERR is off, so it must be missing from the captured
  // stdout.
  llerror_diagMessage(text("to standard error"));
  std::string out = endCapture(&err);
  EXPECT_EQ(out, "   t.c:110: Previous definition of x\n"
                 "t.c:111: Wrapped note\n"
                 "plain\n  indented\n"
                 "   three\n");
  EXPECT_EQ(err, "to standard error\n");
  EXPECT_TRUE(context_messagePrinted());
}

TEST_F(LlerrorTest, WarningsNeedWarnflags)
{
  startCapture();
  setCurrent(fileloc_builtin());
  llerror_warning(text("not shown"));
  char ansi[] = "ansi";
  // The lookup answers SKIP_FLAG whether or not a warning is shown. Here warnflags is off and
  // nothing is printed; the lookup of "bool" below gives the same answer and prints its warning.
  EXPECT_EQ(flags_lookup(ansi), SKIP_FLAG);
  context_setFlagDirect(FLG_WARNFLAGS, 1);
  llerror_warning(text("shown"));
  char bool_[] = "bool";
  EXPECT_EQ(flags_lookup(bool_), SKIP_FLAG);
  // The builtin location gave the earlier warnings no prefix; a real one puts "t.c:120: " before
  // the word Warning.
  setCurrent(at(120));
  llerror_warning(text("located"));
  EXPECT_EQ(endCapture(), "Warning: shown\n"
                          "Warning: bool flag is obsolete.  It never really made sense in the first place.\n"
                          "t.c:120: Warning: located\n");
}

TEST_F(LlerrorTest, SpecificationErrorsAreCountedApart)
{
  int before = llerror_specErrorCount();
  int codeErrors = context_numErrors();
  // newSpecErrors answers whether specification errors came since its last call, and the call
  // resets that. This one clears what earlier tests left, so the next must answer false; the pair
  // after the two errors answers true, then false.
  llerror_newSpecErrors();
  EXPECT_FALSE(llerror_newSpecErrors());
  startCapture();
  // A NULL location prints the text without any place.
  llerror_specError(NULL, text("Spec trouble"));
  llerror_specPlainError(text("Plain spec trouble"));
  EXPECT_EQ(endCapture(), "Spec trouble\nPlain spec trouble\n");
  EXPECT_EQ(llerror_specErrorCount(), before + 2);
  EXPECT_TRUE(llerror_hadSpecErrors());
  EXPECT_TRUE(llerror_newSpecErrors());
  EXPECT_FALSE(llerror_newSpecErrors());
  EXPECT_EQ(context_numErrors(), codeErrors);
}

// The message carries no place although the current location is t.c:1, and it counts both under
// FLG_SPECIAL and as a code error.
TEST_F(LlerrorTest, SpecialErrorsCountUnderSpecial)
{
  int reported = flagcode_numReported(FLG_SPECIAL);
  int errors = context_numErrors();
  startCapture();
  llerror_specialError(text("Unrecognized option: +frob"));
  EXPECT_EQ(endCapture(), "Unrecognized option: +frob\n");
  EXPECT_EQ(flagcode_numReported(FLG_SPECIAL), reported + 1);
  EXPECT_EQ(context_numErrors(), errors + 1);
}

TEST_F(LlerrorTest, PreprocessorReportsAtTheCurrentLocation)
{
  context_setFlagDirect(FLG_PREPROC, 1);
  setCurrent(at(130));
  startCapture();
  llerror_ppWarning(text("pp trouble"));
  context_setFlagDirect(FLG_PREPROC, 0);
  // The preproc flag decides whether these warnings are shown, so it is set back to 1 before the
  // second half of the test.
  llerror_ppWarning(text("not shown: preproc is off"));
  std::string err;
  std::string out = endCapture(&err);
  EXPECT_EQ(out, "t.c:130: pp trouble\n");
  EXPECT_EQ(err, "");

  // While preprocessing with showscan, the progress line is closed before
  // the message and reopened after it.
  context_setFlagDirect(FLG_PREPROC, 1);
  context_setFlagDirect(FLG_SHOWSCAN, 1);
  context_enterPreprocessing();
  setCurrent(at(131));
  // Started after preprocessing is entered, so the strings hold just what the message adds. The "
  // >" that closes the progress line goes to stdout and the reopening text to stderr; captured
  // apart, their order relative to each other is not checked.
  startCapture();
  llerror_ppWarning(text("during preprocessing"));
  out = endCapture(&err);
  // Leaves the preprocessing state before the checks, so that later tests do not get progress text
  // around their messages.
  context_exitPreprocessing();
  EXPECT_EQ(out, " >\nt.c:131: during preprocessing\n");
  EXPECT_EQ(err, "< more preprocessing .");
}

TEST_F(LlerrorTest, MessageLogKeepsOneOfEachPlaceAndText)
{
  messageLog log = messageLog_new();
  // a and c are separate objects for the same place, so refusing c with "x" shows that places are
  // compared by content and not by pointer.
  fileloc a = at(5), b = at(3), c = at(5);
  EXPECT_TRUE(messageLog_add(log, a, "x"));
  EXPECT_TRUE(messageLog_add(log, b, "x"));
  EXPECT_TRUE(messageLog_add(log, a, "w"));
  EXPECT_FALSE(messageLog_add(log, c, "x"));
  EXPECT_FALSE(messageLog_add(log, b, "x"));
  for (int i = 0; i < 20; i++) EXPECT_TRUE(messageLog_add(log, at(200 + i), "y"));
  EXPECT_FALSE(messageLog_add(log, at(210), "y"));
  EXPECT_FALSE(messageLog_add(log, a, "w"));
  messageLog_free(log);
}

// Repeats are found wherever they were logged: among thousands of
// entries logged out of order (the whole-program checks report at places
// before the last message), after the table has grown, and between the
// repeats of one text; the location compares as fileloc_equal does.
TEST_F(LlerrorTest, MessageLogFindsRepeatsAmongManyOutOfOrder)
{
  messageLog log = messageLog_new();
  const int n = 3000;
  for (int i = n; i > 0; i--) {
    EXPECT_TRUE(messageLog_add(log, at(i, 1 + i % 7), i % 3 == 0 ? "same text" : "other text"));
  }
  // The step of 97 leaves remainder 1 by 3 and 6 by 7, so the probes pass through both texts and
  // all seven columns. Each probe first repeats the entry exactly, then changes one thing at a
  // time: the text, the column, the file.
  for (int i = 1; i <= n; i += 97) {
    EXPECT_FALSE(messageLog_add(log, at(i, 1 + i % 7), i % 3 == 0 ? "same text" : "other text"));
    EXPECT_TRUE(messageLog_add(log, at(i, 1 + i % 7), "a third text"));
    EXPECT_TRUE(messageLog_add(log, at(i, 2 + i % 7), i % 3 == 0 ? "same text" : "other text"));
    EXPECT_TRUE(messageLog_add(log, at(i, 1 + i % 7, "u.c"), i % 3 == 0 ? "same text" : "other text"));
  }
  EXPECT_TRUE(messageLog_add(log, fileloc_undefined, "same text"));
  EXPECT_FALSE(messageLog_add(log, fileloc_undefined, "same text"));
  // The first loop logged this entry at i = 3: column 1 + 3 % 7 = 4, and 3 divides by 3, so "same
  // text".
  EXPECT_FALSE(messageLog_add(log, at(3, 4), "same text"));
  // A place in a library file equals no other place, not even itself.
  fileloc lib = fileloc_createLib("l.kvd");
  // Not made by at(), so it is put on the list by hand to be freed with the others.
  s_locs.push_back(lib);
  EXPECT_TRUE(messageLog_add(log, lib, "library text"));
  EXPECT_TRUE(messageLog_add(log, lib, "library text"));
  messageLog_free(log);
}

TEST_F(LlerrorTest, SummaryTableListsCountedFlags)
{
  flagcode_recordSuppressed(FLG_EXITARG);
  startCapture();
  flags_printSummary();
  std::string out = endCapture();
  // rfind with start position 0 can match at the beginning alone, so this requires the output to
  // open with the table head.
  EXPECT_EQ(out.rfind("\nError Type                Reported  Suppressed\n"
                      "===================       ========  =========\n", 0), 0u) << out;
  // The row looked for below spells out 0 and 1, so the counts are checked first. They hold as
  // long as nothing else in this process has counted exitarg.
  ASSERT_EQ(flagcode_numReported(FLG_EXITARG), 0);
  ASSERT_EQ(flagcode_numSuppressed(FLG_EXITARG), 1);
  EXPECT_NE(out.find("\nexitarg                      0           1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("                          ========  =========\nTotal      "), std::string::npos) << out;
  EXPECT_EQ(out.find("warnflags"), std::string::npos);
}

/*
** Internal, fatal and parse errors.  Paths that end the run are death tests;
** the ones that go on run in a child too, so that the run-wide counters of
** this process stay untouched.
*/

using LlerrorDeathTest = LlerrorTest;
using garvek_test::wrappable;

// The first five errors stand ten lines apart, at 300 to 340. A sixth at 392, 52 lines after the
// last, is reported and the run goes on to exit(0); one at 341, a line after it, ends the run with
// status 8.
TEST_F(LlerrorDeathTest, InternalErrorsGoOnUntilTheSixthCloseTogether)
{
  auto fiveThenOneMore = [](int sixthLine) {
    for (int i = 0; i < 5; i++) {
      setCurrent(at(300 + 10 * i));
      llbug(text("bug " + std::to_string(i)));
    }
    setCurrent(at(sixthLine));
    llbug(text("sixth bug"));
    // EXPECT_EXIT matches what the child writes to standard error, so this marker proves that the
    // sixth llbug returned.
    fprintf(stderr, "still running\n");
    exit(0);
  };
  EXPECT_EXIT(fiveThenOneMore(392), testing::ExitedWithCode(0),
              wrappable("t.c:340: \\*\\*\\* Internal Bug at") + "(.|\n)*" + wrappable("bug 4 \\[errno: [0-9]+\\]") +
                  "(.|\n)*attempting to continue, results may be incorrect(.|\n)*still running");
  EXPECT_EXIT(fiveThenOneMore(341), testing::ExitedWithCode(8),
              "t.c:341: Cannot recover from last bug\\.\n\\*\\*\\* Cannot continue\\.");
}

TEST_F(LlerrorDeathTest, InternalErrorReportNamesTheContact)
{
  EXPECT_EXIT(
      {
        setCurrent(at(400));
        llbug(text("something odd"));
        exit(0);
      },
      testing::ExitedWithCode(0),
      wrappable("t.c:400: \\*\\*\\* Internal Bug at") + "(.|\n)*" +
          wrappable(": something odd \\[errno: [0-9]+\\]") +
          "\n(.|\n)*Possible system error diagnostic: (.|\n)*"
      "     \\*\\*\\* Please report bug to garvek-bugs@example.org \\*\\*\\*\n"
      "       \\(attempting to continue, results may be incorrect\\)\n");
}

TEST_F(LlerrorDeathTest, InternalErrorInALibraryIsFatal)
{
  // There is no exit call after llbug: if it returned, the child would not die and the test would
  // fail. The pattern is anchored at both ends, so the usual internal bug report must not appear
  // as well.
  EXPECT_EXIT(
      {
        setCurrent(fileloc_createLib("broken.kvd"));
        llbug(text("bad line"));
      },
      testing::ExitedWithCode(8),
      "^" + wrappable("load file broken.kvd: Library file appears to be corrupted\\.  Error: bad line") +
          "\n\\*\\*\\* Cannot continue\\.\n$");
}

// A check of the reader that fails on a library's text names no point of
// the checker's source and no condition: the library holds what the
// reader could not take.
TEST_F(LlerrorDeathTest, FailedCheckInALibraryIsToldInWords)
{
  // The anchored pattern leaves no room for the condition, file or line passed in; they must not
  // show up in the output.
  EXPECT_EXIT(
      {
        setCurrent(fileloc_createLib("broken.kvd"));
        llassert_fail("i >= SS_UNKNOWN && i < SS_LAST", __FILE__, __LINE__);
      },
      testing::ExitedWithCode(8),
      "^" + wrappable("load file broken.kvd: Library file appears to be corrupted\\.  Error: A line holds a "
                      "value out of range or text not in library form") +
          "\n\\*\\*\\* Cannot continue\\.\n$");
}

TEST_F(LlerrorDeathTest, RecursiveInternalErrorEndsTheRun)
{
  // A location whose file the table does not know: printing it fails with
  // an internal error while the first one is being reported.
  static struct s_fileloc bad = {0, 99999, 5, 0};
  // The second internal error arises inside the report of the first. It must end the run at once,
  // as trying to report it in the same way would fail again at the same place.
  EXPECT_EXIT(
      {
        setCurrent(&bad);
        llbug(text("first"));
      },
      testing::ExitedWithCode(8), "Recursive bug detected: ");
}

TEST_F(LlerrorDeathTest, ParseErrorsWithoutRecoveryEndTheRun)
{
  EXPECT_EXIT(
      {
        setCurrent(at(500, 3));
        llerror_parseError(text("unexpected token"));
      },
      testing::ExitedWithCode(8),
      "t.c:500:3: Parse Error: unexpected token\\. \\(For help on parse errors, see garvek -help "
      "parseerrors\\.\\)\n\\*\\*\\* Cannot continue\\.");
  // With NULL the words "Parse Error" are followed directly by a full stop, without a colon.
  EXPECT_EXIT(
      {
        setCurrent(at(501));
        llerror_parseError(NULL);
      },
      testing::ExitedWithCode(8), "t.c:501: Parse Error\\. \\(For help on parse errors");
}

TEST_F(LlerrorDeathTest, ParseErrorRecovery)
{
  // With trytorecover: reported at most once within five lines, ended after
  // five between two flushes.
  EXPECT_EXIT(
      {
        context_setFlagDirect(FLG_TRYTORECOVER, 1);
        context_setFlagDirect(FLG_SYNTAX, 1);
        int base = flagcode_numReported(FLG_SYNTAX);
        setCurrent(at(600));
        llerror_parseError(text("first"));
        setCurrent(at(603));
        llerror_parseError(text("close behind"));
        setCurrent(at(620));
        llerror_parseError(text("third"));
        setCurrent(at(640));
        llerror_parseError(text("fourth"));
        setCurrent(at(660));
        llerror_parseError(text("fifth"));
        fflush(stdout);
        fprintf(stderr, "five reported: %d\n", flagcode_numReported(FLG_SYNTAX) - base);
        setCurrent(at(680));
        llerror_parseError(text("sixth"));
      },
      testing::ExitedWithCode(8),
      "five reported: 4\n(.|\n)*t.c:680: Parse Error: sixth\\.  Too many errors, giving up\\.\n"
      "\\*\\*\\* Cannot continue\\.");

  // An internal error 7 lines after a parse error is fatal; 8 lines after it
  // is reported and the run goes on.
  auto bugAfter = [](int lines) {
    // Without this flag the parse error itself would end the child, and llbug would not be
    // reached.
    context_setFlagDirect(FLG_TRYTORECOVER, 1);
    setCurrent(at(700));
    llerror_parseError(text("parse"));
    setCurrent(at(700 + lines));
    llbug(text("later bug"));
    fprintf(stderr, "went on\n");
    exit(0);
  };
  EXPECT_EXIT(bugAfter(7), testing::ExitedWithCode(8), "t.c:707: Cannot recover from parse error\\.");
  EXPECT_EXIT(bugAfter(8), testing::ExitedWithCode(0), "later bug(.|\n)*went on");

  // Assertions check recovery within ten lines.
  EXPECT_EXIT(
      {
        context_setFlagDirect(FLG_TRYTORECOVER, 1);
        setCurrent(at(800));
        llerror_parseError(text("parse"));
        setCurrent(at(811));
        llerror_checkParseRecovery();
        fprintf(stderr, "eleven lines on\n");
        setCurrent(at(810));
        llerror_checkParseRecovery();
        exit(0);
      },
      testing::ExitedWithCode(8), "eleven lines on\nt.c:810: Cannot recover from parse error\\.");
}

TEST_F(LlerrorDeathTest, ImpossibleCasesEndAtOnce)
{
  EXPECT_EXIT(BADBRANCH, testing::ExitedWithCode(8), wrappable("llassert failed: FALSE: Reached dead code!"));
  // nullderef is not a string flag, so the lookup names it in an internal error and then runs into
  // the dead code check, which ends the run.
  EXPECT_EXIT(flagcode_stringIndex(FLG_NULLDEREF), testing::ExitedWithCode(8),
              wrappable("Bad string flag: nullderef") + "(.|\n)*" + wrappable("Reached dead code!"));
}

TEST_F(LlerrorDeathTest, FatalErrorsEndWithStatus8)
{
  // The pattern begins with the text itself: a plain fatal error gets no place, though SetUp has
  // set one. fatalBugLoc below does print the current location.
  EXPECT_EXIT(llerror_fatalError(text("Giving up")), testing::ExitedWithCode(8),
              "^Giving up\n\\*\\*\\* Cannot continue\\.\n$");
  EXPECT_EXIT(
      {
        setCurrent(at(900));
        llerror_fatalBugLoc(text("broken"));
      },
      testing::ExitedWithCode(8),
      "t.c:900: \\*\\*\\* Fatal bug: broken\n(.|\n)*     \\*\\*\\* Please report bug to garvek-bugs@example.org");
  // Here the text follows "Cannot continue:" on the same line, where fatalError puts its text on a
  // line before it.
  EXPECT_EXIT(llerror_specFatalPlain(text("bad import")), testing::ExitedWithCode(8),
              "\\*\\*\\* Cannot continue: bad import\n");
}
