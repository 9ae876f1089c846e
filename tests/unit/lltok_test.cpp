/*
** The C token record: printed forms of the token codes, the two code
** tests, and the impossible codes.
*/
#include "test_support.h"

#include "lltok.h"

using namespace garvek_test;

namespace {

// Makes a token with no location, for the tests that look only at the code. These tokens are not
// released.
lltok tok(int code) { return lltok_create(code, NULL); }

TEST(lltok, PrintedFormsAcrossTheTable) {
  struct Case {
    int code;
    const char *text;
  } cases[] = {
      {261, "case"},     {272, "return"},   {273, ";"},        {274, "{"},       {275, "}"},
      {280, ")"},        {283, "."},        {291, "%"},        {296, "?"},       {297, "sizeof"},
      {299, "->"},       {300, "typedef"},  {302, "++"},       {303, "--"},      {309, "!="},
      {310, "&&"},       {311, "||"},       {312, "*="},       {317, "<<="},     {318, ">>="},
      {321, "|="},       {322, "struct"},   {324, "enum"},     {333, "defines"}, {337, "releases"},
      {367, "extern"},   {369, "auto"},     {371, "out"},      {374, "only"},    {381, "checkedstrict"},
      {386, "special"},  {389, "returned"}, {392, "observer"}, {411, "truenull"}, {412, "falsenull"},
      {424, "double"},
  };
  for (const Case &c : cases) EXPECT_STREQ(lltok_unparse(tok(c.code)), c.text) << c.code;
}

TEST(lltok, SemiAndLogicalOperatorTests) {
  // The whole range is walked so that a stray second match would show: 273 alone is a semicolon,
  // and only 310 and 311 are logical operators. Both tests must also answer for codes such as 298
  // and 301, which have no printed form.
  for (int code = 258; code <= 436; code++) {
    EXPECT_EQ(lltok_isSemi(tok(code)), code == 273) << code;
    EXPECT_EQ(lltok_isNotLogicalOp(tok(code)), code != 310 && code != 311) << code;
  }
}

TEST(lltok, CreateKeepsCodeAndLocationAndReleaseFreesIt) {
  ensureTypeTables();
  fileloc loc = fileloc_create(fileIdOf("lltok_test.c"), 3, 4);
  lltok t = lltok_create(288, loc);
  EXPECT_EQ(lltok_getTok(t), 288);
  // The token holds the very location it was given, not a copy, so releasing the token also frees
  // loc and the test must not free it again.
  EXPECT_EQ(lltok_getLoc(t), loc);
  lltok_release(t); /* the sanitizers see a double free or a leak */
  fileloc saved = g_currentloc;
  lltok cur = lltok_create(273, g_currentloc);
  lltok_release(cur);
  EXPECT_EQ(g_currentloc, saved) << "the current location is kept";
}

/* Codes without a printed form, inside and outside the table's range. */
TEST(lltokDeathTest, CodesWithoutAFormEndTheRun) {
  ensureTypeTables();
  for (int code : {298, 436, 301, 325, 260, 425, 0}) {
    // Each code runs in a child process, which must end with status 8. The space classes let the
    // message match even where it is wrapped between words.
    EXPECT_EXIT(lltok_unparse(tok(code)), ::testing::ExitedWithCode(8),
                "Unexpected[[:space:]]+default[[:space:]]+case[[:space:]]+reached!")
        << code;
  }
}

}  // namespace
