/*
 * Pins down the three-valued ynm type from the caller's side: its code characters and texts, the
 * order of its values, and the exit with status 8 when the input names no value. The tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "ynm.h"
#include "cstring.h"

TEST(ynmTest, CodeCharsRoundTrip) {
  struct { char code; ynm value; const char *text; } cases[] = {
      {'+', YES, "yes"}, {'-', NO, "no"}, {'=', MAYBE, "maybe"}};
  for (const auto &c : cases) {
    EXPECT_EQ(ynm_fromCodeChar(c.code), c.value) << c.code;
    EXPECT_EQ(ynm_unparseCode(c.value), c.code);
    cstring t = ynm_unparse(c.value);
    EXPECT_STREQ(t, c.text);
    // The text comes back as a string the caller has to free.
    cstring_free(t);
  }
}

TEST(ynmTest, CompareIsATotalOrder) {
  const ynm all[] = {NO, YES, MAYBE};
  for (ynm a : all) {
    EXPECT_EQ(ynm_compare(a, a), 0);
    for (ynm b : all) {
      /* antisymmetric: the two argument orders disagree */
      EXPECT_EQ(ynm_compare(a, b), -ynm_compare(b, a)) << a << " " << b;
      // Three values give 27 triples, so transitivity is checked in full.
      for (ynm c : all) {
        if (ynm_compare(a, b) < 0 && ynm_compare(b, c) < 0) {
          EXPECT_LT(ynm_compare(a, c), 0);
        }
      }
    }
  }
  /* the orders the library writer relies on */
  EXPECT_EQ(ynm_compare(NO, YES), -1);
  EXPECT_EQ(ynm_compare(NO, MAYBE), -1);
  EXPECT_EQ(ynm_compare(YES, NO), 1);
  EXPECT_EQ(ynm_compare(MAYBE, NO), 1);
  EXPECT_EQ(ynm_compare(MAYBE, YES), 1);
  EXPECT_EQ(ynm_compare(YES, MAYBE), -1);
}

TEST(ynmDeathTest, BadCodeCharEndsTheRun) {
  // The call runs in a child process, so its exit does not stop the tests; the pattern allows a
  // line break between words.
  EXPECT_EXIT(ynm_fromCodeChar('x'), ::testing::ExitedWithCode(8),
              "Unexpected[[:space:]]+default[[:space:]]+case[[:space:]]+reached!");
}

TEST(ynmDeathTest, BadValueEndsTheRun) {
  EXPECT_EXIT(ynm_compare((ynm)7, NO), ::testing::ExitedWithCode(8),
              "Reached[[:space:]]+dead[[:space:]]+code!");
}
