// Library forms of storage references and of reference and globals sets:
// texts read back to the same references, the readers stop where the
// enclosing entry text goes on, and malformed forms are internal errors
// (a damaged library).
#include <gtest/gtest.h>

#include <string>

#include "basic.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "cstring.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

class sRefDumpTest : public LocatedTest {
 protected:
  sRefDumpTest() : LocatedTest("sRefDump_test.c") {}

  /* The form read from text, written again; rest is what the reader left. */
  std::string roundTrip(const std::string &text, std::string *rest = nullptr) {
    std::string line = text;
    char *cursor = line.data();
    sRef s = sRef_undump(&cursor);
    if (rest != nullptr) *rest = cursor;
    return take(sRef_dump(s));
  }
};

TEST_F(sRefDumpTest, FormsReadBackAsTheSameReferences) {
  struct Case {
    const char *text;
    skind kind;
  } cases[] = {
      {"p0", SK_PARAM},      {"p7", SK_PARAM},      {"a3p0", SK_ARRAYFETCH}, {"a-1p0", SK_ARRAYFETCH},
      {"ap0", SK_ARRAYFETCH}, {"fnext.tp0", SK_FIELD}, {"tp1", SK_PTR},        {"cp0.p1", SK_CONJ},
      {"g12", SK_CVAR},      {"o5", SK_OBJECT},     {"r23", SK_RESULT},      {"s1", SK_SPECIAL},
      {"s3", SK_SPECIAL},    {"u", SK_UNKNOWN},     {"-", SK_UNKNOWN},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(roundTrip(c.text), c.text) << c.text;
    std::string line = c.text;
    char *cursor = line.data();
    sRef s = sRef_undump(&cursor);
    if (std::string(c.text) == "-") EXPECT_EQ(s, nullptr);
    else EXPECT_EQ(sRef_getKind(s), c.kind) << c.text;
  }
}

TEST_F(sRefDumpTest, KnownAndUnknownElementsAreToldApart) {
  std::string line = "a3p0";
  char *cursor = line.data();
  sRef known = sRef_undump(&cursor);
  ASSERT_EQ(sRef_getKind(known), SK_ARRAYFETCH);
  EXPECT_TRUE(known->info->arrayfetch.indknown);
  EXPECT_EQ(known->info->arrayfetch.ind, 3);
  EXPECT_EQ(sRef_getParam(known->info->arrayfetch.arr), 0);

  line = "ap0";
  cursor = line.data();
  sRef unknown = sRef_undump(&cursor);
  EXPECT_FALSE(unknown->info->arrayfetch.indknown);
}

TEST_F(sRefDumpTest, GlobalFormKeepsTheStatesOfGlobals) {
  std::string line = "g12@6@1,s2@";
  char *cursor = line.data();
  sRef g = sRef_undumpGlobal(&cursor);
  ASSERT_EQ(sRef_getKind(g), SK_CVAR);
  EXPECT_EQ(sRef_getCvarIndex(g), 12);
  EXPECT_EQ(g->defstate, SS_DEFINED);
  EXPECT_EQ(g->nullstate, NS_NOTNULL);
  EXPECT_EQ(take(sRef_dumpGlobal(g)), "g12@6@1");
  EXPECT_EQ(*cursor, ',');

  cursor = line.data();
  globSet set = globSet_undump(&cursor);
  EXPECT_EQ(globSet_size(set), 2);
  EXPECT_EQ(*cursor, '@') << "the reader stops on the entry's separator";
  EXPECT_EQ(take(globSet_dump(set)), "g12@6@1,s2");
  globSet_free(set);
}

TEST_F(sRefDumpTest, SetsStopAtTheEntrySeparatorsAndAtTheLineEnd) {
  for (const char *text : {"p0,tp1@rest", "p0,tp1#rest", "p0,tp1$rest", "p0,tp1&rest", "p0,tp1"}) {
    std::string line = text;
    char *cursor = line.data();
    sRefSet s = sRefSet_undump(&cursor);
    EXPECT_EQ(sRefSet_size(s), 2) << text;
    EXPECT_EQ(std::string(cursor), std::string(text).substr(6)) << text;
    EXPECT_EQ(take(sRefSet_dump(s)), "p0,tp1");
    sRefSet_free(s);
  }
  EXPECT_EQ(sRefSet_dump(NULL), nullptr);
  EXPECT_EQ(globSet_dump(NULL), nullptr);
  std::string line = "@";
  char *cursor = line.data();
  sRefSet empty = sRefSet_undump(&cursor);
  EXPECT_TRUE(sRefSet_isEmpty(empty));
  EXPECT_EQ(*cursor, '@');
  sRefSet_free(empty);
}

/* A form that cannot be read is an internal error (fatal while a library
** is read, see kvilib_test); elsewhere the rest of the line is given up
** and the reference is unknown. */
TEST_F(sRefDumpTest, MalformedFormsAreReportedAndTheLineGivenUp) {
  struct Case {
    const char *text;
    bool global;
    const char *expected;
  } cases[] = {
      {"zq", false, "sRef_undump: bad line: zq"},
      {"tX0$@0#setjmp", false, "sRef_undump: bad line: X0$@0#setjmp"},
      {"t", false, "sRef_undump: bad line: (the line ends)"},
      {"fnext", false, "sRef_undump: bad line: next"},
      {"cp0.(p1", false, "sRef_undump: bad line: (p1"},
      {"p9", true, "sRef_undumpGlobal: bad line: p9"},
      {"!1@tp0$@0#fsetpos", true, "sRef_undumpGlobal: bad line: !1@tp0$@0#fsetpos"},
  };
  for (const Case &c : cases) {
    std::string line = c.text;
    char *cursor = line.data();
    sRef s = nullptr;
    std::string err = captureErr([&] { s = c.global ? sRef_undumpGlobal(&cursor) : sRef_undump(&cursor); });
    EXPECT_NE(err.find("Internal Bug"), std::string::npos) << c.text << ": " << err;
    EXPECT_NE(err.find(c.expected), std::string::npos) << c.text << ": " << err;
    EXPECT_EQ(*cursor, '\0') << c.text;
    EXPECT_TRUE(s != nullptr) << c.text;
  }

  std::string line(100000, 't');
  line += "p0";
  char *cursor = line.data();
  std::string err = captureErr([&] { (void)sRef_undump(&cursor); });
  EXPECT_NE(err.find("sRef_undump: bad line (nested too deeply)"), std::string::npos) << err;
  EXPECT_EQ(*cursor, '\0');
}

/* While a library is read, the same damage ends the run as a corrupted
** library, saying what the line holds (and nothing of the reader's own
** source). */
TEST_F(sRefDumpTest, MalformedFormsInALibraryEndTheRun) {
  EXPECT_EXIT(
      {
        g_currentloc = fileloc_createLib("damaged.kvd");
        std::string line = "tX0$@0#setjmp";
        char *cursor = line.data();
        (void)sRef_undump(&cursor);
      },
      ::testing::ExitedWithCode(8),
      "^load file damaged\\.kvd: Library file appears to be corrupted\\.[[:space:]]+Error:[[:space:]]+"
      "sRef_undump:[[:space:]]+bad[[:space:]]+line:[[:space:]]+X0\\$@0#setjmp\n\\*\\*\\* Cannot continue\\.");
}

TEST_F(sRefDumpTest, NegativeParameterNumbersAreReported) {
  std::string err = captureErr([] {
    std::string line = "p-2";
    char *cursor = line.data();
    sRef s = sRef_undump(&cursor);
    EXPECT_EQ(sRef_getParam(s), 0);
  });
  EXPECT_NE(err.find("sRef_undump: negative parameter number: -2"), std::string::npos) << err;
}

}  // namespace
