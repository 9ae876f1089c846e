#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <sys/stat.h>
#include "basic.h"
#include "llmain.h"
#include "cmdline.h"
#include "context.h"
#include "cstring.h"
#include "fileTable.h"
#include "test_support.h"

namespace {
using namespace garvek_test;

TEST(LlmainTest, SummaryForms) {
  struct {
    int s, es, c, e;
    bool lines;
    const char *text;
    bool failed;
  } cases[] = {
    {0, 0, 0, 0, true, "Finished Garvek checking --- no code errors found", false},
    {0, 0, 0, 0, false, "Finished Garvek checking --- no code processed", false},
    {0, 0, 2, 2, true, "Finished Garvek checking --- 2 code errors found, as expected", false},
    {0, 0, 1, 1, true, "Finished Garvek checking --- 1 code error found, as expected", false},
    {0, 0, 2, 3, true, "Finished Garvek checking --- 2 code errors found, expected 3", true},
    {0, 0, 1, 0, true, "Finished Garvek checking --- 1 code error found", true},
    {0, 0, 0, 2, true, "Finished Garvek checking --- no code errors found, expected 2", true},
    {1, 1, 0, 0, true,
     "Finished Garvek checking --- 1 spec error found, as expected\n       no code errors found", false},
    {2, 1, 0, 0, false,
     "Finished Garvek checking --- 2 spec errors found, expected 1\n       no code processed", true},
    {3, 0, 1, 1, true,
     "Finished Garvek checking --- 3 spec errors found\n       1 code error found, as expected", true},
    {0, 4, 0, 0, true,
     "Finished Garvek checking --- No spec errors found, expected 4\n       no code errors found", true},
  };
  for (auto &c : cases) {
    bool failed = !c.failed;
    EXPECT_EQ(take(llmain_summaryText(c.s, c.es, c.c, c.e, c.lines, &failed)), c.text);
    EXPECT_EQ(failed, c.failed) << c.text;
  }
}

TEST(LlmainTest, StatsLine) {
  EXPECT_EQ(take(llmain_statsText(0, 12, 1500)), "12 source lines in 1.50 s.\n");
  EXPECT_EQ(take(llmain_statsText(3, 0, 4)), "3 spec, 0 source lines in 0.00 s.\n");
}

TEST(LlmainTest, TimeDistribution) {
  EXPECT_EQ(llmain_timeDistText(false, 100, 100, 100, 100, 100, 100), nullptr);
  EXPECT_EQ(take(llmain_timeDistText(false, 0, 10, 10, 30, 90, 100)),
            "Time distribution (percent): initialize 10.00 / pre-process 20.00 / c check 60.00 / "
            "finalize 10.00 \n");
  EXPECT_EQ(take(llmain_timeDistText(true, 0, 10, 15, 30, 90, 100)),
            "Time distribution (percent): initialize 10.00 / kvi 5.00 / pre-process 15.00 / "
            "c check 60.00 / finalize 10.00 \n");
}

TEST(CmdlineTest, UnclosedQuotesOfPassThroughWords) {
  struct {
    const char *word;
    bool unclosed;
  } cases[] = {
    {"DNAME=\"a b\"", false},
    {"DX", false},
    {"DA=\"x\"+\"y\"", false},
    {"DA=\\\"b", false},     /* an escaped quote does not count */
    {"DA=\\\\\"b\"", false}, /* two backslashes do not escape */
    {"DA=\\\\\"b", true},
    {"DA=\"open", true},
  };
  for (auto &c : cases) EXPECT_EQ(cmdline_hasUnclosedQuote(c.word), c.unclosed) << c.word;
}

/* An interrupt, a termination request or a hang-up removes the temporary
** files noted so far, says so on standard error and ends with status 8,
** without the normal exit path. */
TEST(LlmainDeathTest, InterruptRemovesNotedTempFiles) {
  const char *dir = getenv("GARVEK_TEST_TMP");
  std::string base = dir != nullptr ? dir : "/tmp";
  (void)mkdir(base.c_str(), 0700);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    std::string a = base + "/llmain_sig_a_" + std::to_string(getpid());
    std::string b = base + "/llmain_sig_b_" + std::to_string(getpid());
    for (const std::string &n : {a, b}) {
      FILE *f = fopen(n.c_str(), "w");
      ASSERT_NE(f, nullptr);
      fclose(f);
    }
    EXPECT_EXIT(
        {
          llmain_noteTempFile(a.c_str());
          llmain_noteTempFile(b.c_str());
          signal(sig, llmain_signalHandler);
          raise(sig);
        },
        ::testing::ExitedWithCode(8), "^\\*\\*\\* Interrupt\n$")
        << "signal " << sig;
    EXPECT_NE(access(a.c_str(), F_OK), 0) << "signal " << sig;
    EXPECT_NE(access(b.c_str(), F_OK), 0) << "signal " << sig;
  }
}

/* Each call takes a frame the compiler cannot drop, so the stack runs out. */
volatile int s_bottom = -1;
[[gnu::noinline]] int descend(int n) {
  volatile char frame[512];
  frame[0] = (char)n;
  if (n == s_bottom) return 0;
  return descend(n + 1) + frame[0];
}

/* A run whose stack runs out still reports the fault and ends with status
** 8, as its handler has a stack of its own. */
TEST(LlmainDeathTest, StackOverflowIsReported) {
  EXPECT_EXIT(
      {
        llmain_installSignalHandlers();
        (void)descend(0);
      },
      ::testing::ExitedWithCode(8), "^\\*\\*\\* Segmentation Violation\n");
}

/* A name listed twice is entered once: the repeat is reported on standard
** error and dropped, and a missing C file is reported and gets no
** temporary file. */
TEST(LlmainTest, NamedFilesEnteredOnceAndMissingOnesSkipped) {
  ensureContext();
  WideLines wide; /* the messages name paths of any length */
  ScratchDir dir("llmain");
  std::string a = dir.path + "/first.c";
  std::string missing = dir.path + "/absent.c";
  std::vector<int> list;
  std::string err = rawStderr([&] {
    llmain_addFile(list, cstring_copy(a.c_str()));
    llmain_addFile(list, cstring_copy(missing.c_str()));
    llmain_addFile(list, cstring_copy(a.c_str()));
  });
  EXPECT_EQ(err, "File listed multiple times: " + a + "\n");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_STREQ(fileTable_getName(context_fileTable(), list[0]), a.c_str());
  EXPECT_STREQ(fileTable_getName(context_fileTable(), list[1]), missing.c_str());

  std::vector<int> temps;
  err = rawStderr([&] { temps = llmain_preprocessFiles({list[1]}); });
  EXPECT_EQ(err, "Cannot open file: " + missing + "\n");
  EXPECT_TRUE(temps.empty());
}

} // namespace
