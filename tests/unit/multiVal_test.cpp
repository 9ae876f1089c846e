// Constant values: texts, library text, order and negation.
#include <gtest/gtest.h>

#include "test_support.h"

#include <string>

#include "basic.h"
#include "cstring.h"
#include "flags.h"
#include "context.h"
#include "multiVal.h"

namespace {

using garvek_test::take;
using garvek_test::flat;
using garvek_test::WideLines;

TEST(multiValTest, Texts) {
  struct Case {
    multiVal m;
    const char *text, *dump;
  } cases[] = {
      {multiVal_makeInt(-5), "-5", "i-5"},
      {multiVal_makeChar('A'), "'A'", "c65"},
      {multiVal_makeChar('x'), "'x'", "c120"},
      {multiVal_makeChar((char)0xe9), "'\xe9'", "c233"},
      {multiVal_makeDouble(2.5), "2.500000e+00", "d2.500000e+00"},
      {multiVal_makeString(cstring_copy("hi there")), "hi there", "shi there"},
      {multiVal_undefined, "?", ""},
  };
  // The printed form is for messages; the dump is a kind letter followed by the value. A character
  // is dumped as its unsigned code, so 0xe9 gives c233 and not a negative number. The undefined
  // value dumps as nothing at all.
  for (Case &k : cases) {
    EXPECT_EQ(take(multiVal_unparse(k.m)), k.text);
    EXPECT_EQ(take(multiVal_dump(k.m)), k.dump);
    multiVal_free(k.m);
  }
}

TEST(multiValTest, LibraryTextReadsBack) {
  const char *texts[] = {"i-5", "i42", "c65", "c233", "d2.500000e+00", "sword", "d-1.250000e-03"};
  for (const char *t : texts) {
    // The "#rest" plays the part of the next field on a library line: reading must stop at the '#'
    // and leave the cursor on it.
    std::string line = std::string(t) + "#rest";
    char *cursor = &line[0];
    multiVal m = multiVal_undump(&cursor);
    ASSERT_NE(m, nullptr) << t;
    EXPECT_EQ(std::string(cursor), "#rest") << t;
    EXPECT_EQ(take(multiVal_dump(m)), t);
    // The first read moved the cursor to the '#', so it is set back to the start of the line
    // within the call.
    multiVal again = multiVal_undump(&(cursor = &line[0]));
    EXPECT_EQ(multiVal_compare(m, again), 0) << t;
    multiVal_free(again);
    multiVal_free(m);
  }

  std::string s = "s#x";
  char *cursor = &s[0];
  multiVal m = multiVal_undump(&cursor);
  // The letter s with nothing after it is still a string value, one whose text is null. That
  // differs from having no value, which is tested next.
  ASSERT_TRUE(multiVal_isString(m));
  EXPECT_EQ(multiVal_forceString(m), (cstring)NULL);
  EXPECT_EQ(*cursor, '#');
  multiVal_free(m);

  // A separator or the end of the line means that no value is there. The answer is NULL and the
  // cursor stays put, so the caller can still read the separator.
  for (const char *none : {"#", "@x", ""}) {
    std::string t = none;
    cursor = &t[0];
    EXPECT_EQ(multiVal_undump(&cursor), (multiVal)NULL) << none;
    EXPECT_EQ(cursor, &t[0]) << "not consumed";
  }

  std::string tail = "sto the end";
  cursor = &tail[0];
  m = multiVal_undump(&cursor);
  // A string may also run to the end of the line, with no '#' to close it; blanks are part of it.
  EXPECT_STREQ(multiVal_forceString(m), "to the end");
  EXPECT_EQ(*cursor, '\0');
  multiVal_free(m);
}

TEST(multiValTest, UnknownLetterIsFatal) {
  std::string t = "x12";
  char *cursor = &t[0];
  // The letter x names no kind, which ends the run with status 8, so the read is made in a child
  // process.
  EXPECT_EXIT(multiVal_undump(&cursor), testing::ExitedWithCode(8), "Unexpected[[:space:]]+default[[:space:]]+case[[:space:]]+reached!");
}

TEST(multiValTest, Order) {
  multiVal one = multiVal_makeInt(1);
  multiVal two = multiVal_makeInt(2);
  multiVal lowChar = multiVal_makeChar('\0');
  multiVal highChar = multiVal_makeChar((char)0xff);
  multiVal a = multiVal_makeChar('a');
  multiVal x = multiVal_makeDouble(-1.5);
  multiVal y = multiVal_makeDouble(1e10);
  multiVal s1 = multiVal_makeString(cstring_copy("abc"));
  multiVal s2 = multiVal_makeString(cstring_copy("abd"));

  struct Case {
    multiVal a, b;
    int want;
  } cases[] = {
      {NULL, NULL, 0},     {NULL, one, -1},        {one, NULL, 1},   {one, two, -1},
      {two, one, 1},       {one, one, 0},          {one, lowChar, -1}, {y, one, 1},
      {lowChar, highChar, -1}, {highChar, a, 1},   {x, y, -1},       {y, x, 1},
      {s1, s2, -1},        {s2, s1, 1},            {x, s1, -1},      {s1, s1, 0},
  };
  // NULL sorts before any value, and the kind counts before the value: the int 1 comes before the
  // character 0, and the double -1.5 before "abc". Characters compare as unsigned, so 0xff (255)
  // follows 'a' (97). The result must be exactly -1, 0 or 1, even for doubles as far apart as -1.5
  // and 1e10.
  for (const Case &k : cases) {
    EXPECT_EQ(multiVal_compare(k.a, k.b), k.want)
        << take(multiVal_unparse(k.a)) << " vs " << take(multiVal_unparse(k.b));
  }
  // The cases share these values, so they are freed once, after the last comparison.
  for (multiVal m : {one, two, lowChar, highChar, a, x, y, s1, s2}) multiVal_free(m);
}

TEST(multiValTest, NegationAndCopies) {
  WideLines wide;
  multiVal i = multiVal_makeInt(3);
  multiVal d = multiVal_makeDouble(2.5);
  multiVal c = multiVal_makeChar('a');
  multiVal s = multiVal_makeString(cstring_copy("s"));

  multiVal ni = multiVal_invert(i);
  EXPECT_EQ(multiVal_forceInt(ni), -3);
  multiVal nd = multiVal_invert(d);
  EXPECT_EQ(multiVal_forceDouble(nd), -2.5);
  multiVal nc = multiVal_invert(c);
  ASSERT_TRUE(multiVal_isInt(nc)) << "-'a' is an int";
  EXPECT_EQ(multiVal_forceInt(nc), -97);
  EXPECT_EQ(multiVal_invert(NULL), (multiVal)NULL);

  testing::internal::CaptureStderr();
  // A string has no negative: the call reports an internal error and answers NULL, and the run
  // goes on.
  EXPECT_EQ(multiVal_invert(s), (multiVal)NULL);
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("Bad branch taken!"), std::string::npos) << err;

  multiVal sc = multiVal_copy(s);
  // The two texts must be different pointers because both values are freed at the end.
  EXPECT_NE(multiVal_forceString(sc), multiVal_forceString(s)) << "the string is copied";
  EXPECT_EQ(multiVal_compare(sc, s), 0);
  EXPECT_EQ(multiVal_copy(NULL), (multiVal)NULL);

  EXPECT_FALSE(multiVal_isInt(NULL));
  EXPECT_FALSE(multiVal_isString(NULL));
  EXPECT_TRUE(multiVal_isChar(c));
  EXPECT_EQ(multiVal_forceChar(c), 'a');

  // A failed kind check answers the zero value of the asked kind.
  testing::internal::CaptureStderr();
  // Each failed check prints its condition as text and lets the run continue, so the conditions
  // can be looked for afterwards.
  EXPECT_EQ(multiVal_forceInt(s), 0);
  EXPECT_EQ(multiVal_forceString(i), (cstring)NULL);
  EXPECT_EQ(multiVal_forceDouble(NULL), 0.0);
  err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("multiVal_isInt (m)"), std::string::npos) << err;
  EXPECT_NE(err.find("multiVal_isString (m)"), std::string::npos) << err;

  // Negated and copied values are new ones, so they are freed next to the values they came from.
  for (multiVal m : {i, d, c, s, ni, nd, nc, sc}) multiVal_free(m);
  multiVal_free(NULL);
}

}  // namespace
