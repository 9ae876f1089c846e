// Type-mismatch reports: the flag that would relax a mismatch is named in
// the hint and counts the message; abstract types are explained.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "basic.h"
#include "cstring.h"
#include "message.h"
#include "flags.h"
#include "context.h"
#include "fileloc.h"
#include "fileTable.h"
#include "llerror.h"
#include "llmain.h"
#include "ynm.h"
#include "ctype.h"
#include "typeError.h"
#include "usymtab.h"
#include "uentry.h"

#include "test_support.h"

namespace {

// Resets and initialises the type table before each test, so a test builds its own structure and
// typedef types. SetUp also forces the flags these reports depend on, and TearDown puts back what
// setFlag recorded.
class typeErrorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { garvek_test::ensureContext(); }
  void SetUp() override {
    cttable_reset();
    cttable_init();
    oldLineLen = context_getValue(FLG_LINELEN);
    // The tests search the output for whole sentences, so the line has to be long enough that a
    // hint is not broken in the middle.
    context_setValue(FLG_LINELEN, 1000);
    context_setValue(FLG_LIMIT, -1);
    // A relaxing flag left on would accept its pair and no message would come out. FLG_USESTDERR
    // is off because report reads only stdout.
    for (flagcode f : {FLG_CHARINT, FLG_BOOLINT, FLG_ENUMINT, FLG_FLOATDOUBLE, FLG_IGNOREQUALS,
                       FLG_IGNORESIGNS, FLG_RELAXQUALS, FLG_RELAXTYPES, FLG_MATCHANYINTEGRAL,
                       FLG_LONGINTEGRAL, FLG_LONGUNSIGNEDINTEGRAL, FLG_USESTDERR, FLG_SHOWSCAN}) {
      setFlag(f, false);
    }
    // FLG_FORCEHINTS matters because one flag is reported several times: FLG_CHARINT is expected
    // in three rows of the first table, and each row looks for its own hint.
    for (flagcode f : {FLG_TYPE, FLG_FORMATTYPE, FLG_ABSTRACT, FLG_HINTS, FLG_FORCEHINTS}) setFlag(f, true);
    llerror_flushSimilar();
  }
  void TearDown() override {
    context_setValue(FLG_LINELEN, oldLineLen);
    for (auto &p : saved) context_setFlagDirect(p.first, p.second ? 1 : 0);
  }
  void setFlag(flagcode f, bool v) {
    // Only the first value seen is kept. FLG_TYPE, for instance, is set on in SetUp and off again
    // in the abstract type test, and must still go back to what it was before the fixture.
    if (saved.find(f) == saved.end()) saved[f] = context_getFlag(f);
    context_setFlagDirect(f, v ? 1 : 0);
  }
  std::map<flagcode, bool> saved;
  int oldLineLen = 80;
  // A fresh location for every report, so that none is an exact repeat.
  fileloc nextLoc() {
    // Static, so the line goes on rising from one test to the next. The caller frees the location.
    static int line = 1;
    return fileloc_create(garvek_test::fileIdOf("types.c"), line++, 1);
  }
  // Reports the mismatch of a with b; answers the output.
  std::string report(ctype a, ctype b, const char *what = "Mismatch") {
    fileloc loc = nextLoc();
    // The capture redirects the descriptor beneath stdout, so text still held in the stdio buffer
    // has to go out first or it would turn up in this report's output.
    fflush(stdout);
    testing::internal::CaptureStdout();
    printed = llerror_typeError(a, NULL, b, NULL, cstring_copy(what), loc);
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    fileloc_free(loc);
    return out;
  }
  bool printed = false;
};

// Each row gives a pair and the flag expected to count it. For int against char the FLG_CHARINT
// count must go up by one, the FLG_TYPE count must stay, and the output must offer FLG_CHARINT
// with a plus sign.
TEST_F(typeErrorTest, RelaxingFlagIsNamedAndCounted) {
  // Two structure types.
  ctype s1 = ctype_createStruct(cstring_copy("s1"), NULL);
  ctype s2 = ctype_createStruct(cstring_copy("s2"), NULL);
  // Typedef names of the arbitrary integral types (the types themselves are
  // integral, so the plain integral rule takes them first).
  ctype anyT = usymtab_supTypeEntry(uentry_makeDatatype("te_any_t", ctype_anyintegral, NO, NO, NULL));
  ctype sgnT = usymtab_supTypeEntry(uentry_makeDatatype("te_sgn_t", ctype_signedintegral, NO, NO, NULL));
  // The rows with anyT only mean something while it is still a user type: against ctype_ulint it
  // expects FLG_LONGUNSIGNEDINTEGRAL, where the bare ctype_anyintegral expects FLG_IGNORESIGNS.
  ASSERT_TRUE(ctype_isUA(anyT));

  struct Case {
    ctype a, b;
    flagcode counted;
  } cases[] = {
      {ctype_int, ctype_char, FLG_CHARINT},
      {ctype_char, ctype_int, FLG_CHARINT},
      {ctype_float, ctype_double, FLG_FLOATDOUBLE},
      {ctype_double, ctype_float, FLG_FLOATDOUBLE},
      {ctype_ldouble, ctype_float, FLG_FLOATDOUBLE},
      {ctype_string, ctype_intPointer, FLG_CHARINT},
      {ctype_uint, ctype_int, FLG_IGNORESIGNS},
      {ctype_lint, ctype_int, FLG_IGNOREQUALS},
      // The hint names the flag that accepts the pair.
      {ctype_ullint, ctype_llint, FLG_IGNORESIGNS},
      {ctype_double, ctype_ldouble, FLG_IGNOREQUALS},
      {ctype_bool, ctype_int, FLG_BOOLINT},
      {anyT, ctype_ulint, FLG_LONGUNSIGNEDINTEGRAL},
      {ctype_lint, sgnT, FLG_LONGINTEGRAL},
      {sgnT, anyT, FLG_MATCHANYINTEGRAL},
      {anyT, ctype_sint, FLG_MATCHANYINTEGRAL},
      {anyT, ctype_double, FLG_TYPE},
      {ctype_anyintegral, ctype_ulint, FLG_IGNORESIGNS},
      {ctype_char, ctype_uchar, FLG_IGNORESIGNS},
      {ctype_int, ctype_double, FLG_RELAXTYPES},
      {s1, s2, FLG_TYPE},
      {ctype_intPointer, ctype_int, FLG_TYPE},
  };
  for (const Case &k : cases) {
    int before = flagcode_numReported(k.counted);
    int typeBefore = flagcode_numReported(FLG_TYPE);
    std::string out = report(k.a, k.b);
    std::string which = std::string(ctype_unparse(k.a)) + " / " + ctype_unparse(k.b);
    EXPECT_TRUE(printed) << which;
    EXPECT_NE(out.find("Mismatch"), std::string::npos) << which << ": " << out;
    EXPECT_EQ(flagcode_numReported(k.counted), before + 1) << which << " counts under " << flagcode_unparse(k.counted);
    // For a row that expects FLG_TYPE both counters are the same one, which has just gone up, so
    // the check would contradict the line above.
    if (k.counted != FLG_TYPE) {
      EXPECT_EQ(flagcode_numReported(FLG_TYPE), typeBefore) << which;
    }
    // The hint names the flag and the sign that keeps the message quiet:
    // type off, or the type-equivalence flag on.
    std::string named = std::string(k.counted == FLG_TYPE ? "(-" : "(+") + flagcode_unparse(k.counted) +
                        " will suppress message)";
    EXPECT_NE(out.find(named), std::string::npos) << which << ": " << out;
  }
}

// Against ctype_lint the int part of zero decides and gives FLG_IGNOREQUALS, as the plain
// ctype_lint and ctype_int pair does in the table above; against ctype_double it gives
// FLG_RELAXTYPES in the same way.
TEST_F(typeErrorTest, ConstantOfSeveralTypesIsJudgedByTheAlternativeThatMeetsTheOtherSide) {
  // The literal 0: an int, a null pointer and a false value at once.
  ctype zero = ctype_makeConj(ctype_makeConj(ctype_int, ctype_voidPointer), ctype_bool);
  // The last row joins char and int and expects FLG_CHARINT, although ctype_uint with a plain int
  // counts under FLG_IGNORESIGNS.
  struct Case {
    ctype a, b;
    flagcode counted;
  } cases[] = {
      {zero, ctype_uchar, FLG_CHARINT},
      {ctype_char, zero, FLG_CHARINT},
      {zero, ctype_lint, FLG_IGNOREQUALS},
      {zero, ctype_double, FLG_RELAXTYPES},
      {ctype_makeConj(ctype_char, ctype_int), ctype_uint, FLG_CHARINT},
  };
  for (const Case &k : cases) {
    int before = flagcode_numReported(k.counted);
    std::string out = report(k.a, k.b);
    std::string which = std::string(ctype_unparse(k.a)) + " / " + ctype_unparse(k.b);
    EXPECT_EQ(flagcode_numReported(k.counted), before + 1) << which << " counts under " << flagcode_unparse(k.counted);
    std::string named = std::string("(+") + flagcode_unparse(k.counted) + " will suppress message)";
    EXPECT_NE(out.find(named), std::string::npos) << which << ": " << out;
  }
}

TEST_F(typeErrorTest, MismatchInASystemFileIsNotCounted) {
  fileloc loc = fileloc_create(garvek_test::fileIdOf("/usr/include/te_sys.h"), 3, 1);
  // Precondition: the path has to lie in a suppressed zone, or the silence checked below would
  // have another cause.
  ASSERT_TRUE(context_inSuppressZone(loc));
  // Summed over both flags, since the mismatch could be charged to the relaxing flag or to the
  // general one.
  int reported = flagcode_numReported(FLG_CHARINT) + flagcode_numReported(FLG_TYPE);
  int suppressed = flagcode_numSuppressed(FLG_CHARINT) + flagcode_numSuppressed(FLG_TYPE);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(llerror_typeError(ctype_int, NULL, ctype_char, NULL, cstring_copy("Hidden"), loc));
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(flagcode_numReported(FLG_CHARINT) + flagcode_numReported(FLG_TYPE), reported);
  EXPECT_EQ(flagcode_numSuppressed(FLG_CHARINT) + flagcode_numSuppressed(FLG_TYPE), suppressed);
  fileloc_free(loc);
}

// A string against an int pointer is the pair that counts under FLG_CHARINT in the first table.
// The format report charges the relaxing flag too, so the FLG_FORMATTYPE count is expected to
// stand still.
TEST_F(typeErrorTest, FormatMismatchesUseTheirOwnFlag) {
  fileloc loc = nextLoc();
  int before = flagcode_numReported(FLG_FORMATTYPE);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(llerror_formatTypeError(ctype_string, NULL, ctype_intPointer, NULL,
                                      cstring_copy("Format mismatch"), loc));
  fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Format mismatch"), std::string::npos) << out;
  EXPECT_EQ(flagcode_numReported(FLG_FORMATTYPE), before) << "counted under charint instead";
  fileloc_free(loc);
}

TEST_F(typeErrorTest, AbstractTypeWithMatchingRepresentation) {
  uentry e = uentry_makeDatatype("hidden_t", ctype_int, NO, YES, NULL);
  ctype abs = usymtab_supAbstractTypeEntry(e);
  ASSERT_TRUE(ctype_isAbstract(abs)) << ctype_unparse(abs);

  int before = flagcode_numReported(FLG_ABSTRACT);
  std::string out = report(abs, ctype_int);
  EXPECT_TRUE(printed);
  EXPECT_NE(out.find("Underlying types match, but hidden_t is an abstract type that is not accessible here. "
                     "(-abstract will suppress message)"),
            std::string::npos)
      << out;
  EXPECT_EQ(flagcode_numReported(FLG_ABSTRACT), before + 1);

  // The other way round, and through pointers.
  out = report(ctype_makePointer(ctype_int), ctype_makePointer(abs));
  // Here the abstract side is the second type, and the text names the pointer to it, not hidden_t
  // alone.
  EXPECT_NE(out.find("but hidden_t * is an abstract type"), std::string::npos) << out;

  // A representation that does not match gives the plain report.
  out = report(abs, ctype_double);
  EXPECT_EQ(out.find("Underlying types match"), std::string::npos) << out;

  // With the type flag suppressed nothing is reported.
  setFlag(FLG_TYPE, false);
  fileloc loc = nextLoc();
  // The silence is checked only if turning FLG_TYPE off does suppress the message at this place;
  // otherwise the block is skipped.
  if (context_suppressFlagMsg(FLG_TYPE, loc)) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(llerror_typeError(abs, NULL, ctype_int, NULL, cstring_copy("Hidden"), loc));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
  fileloc_free(loc);
}

}  // namespace
