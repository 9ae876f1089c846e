/*
 * Checks the table that turns texts into small numbers and back. Equal texts share one number, new
 * texts are numbered upwards from 1, and 0 stands for no text. Each test opens the table with
 * lsymbol_initMod and closes it with lsymbol_destroyMod, so the numbers expected do not depend on
 * the tests run before.
 */
#include <gtest/gtest.h>
#include <string>
#include "basic.h"
#include "lsymbol.h"

namespace {

TEST(LsymbolTest, InterningGivesOneSymbolPerText) {
  lsymbol_initMod();
  lsymbol first = lsymbol_fromChars("alpha");
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(lsymbol_fromChars("alpha"), first);
  lsymbol other = lsymbol_fromChars("beta");
  EXPECT_NE(other, first);
  EXPECT_STREQ(lsymbol_toChars(first), "alpha");
  EXPECT_STREQ(lsymbol_toString(other), "beta");
  EXPECT_EQ(lsymbol_toChars(0), nullptr);
  EXPECT_EQ(lsymbol_fromString(nullptr), 0u);
  // Unlike lsymbol_toChars, this gives an empty string for 0, and the caller owns it and must free
  // it.
  cstring empty = lsymbol_toCharsSafe(0);
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
  sfree(empty);
  lsymbol_destroyMod();
}

TEST(LsymbolTest, SameBucketTextsStayApart) {
  lsymbol_initMod();
  /* Two short texts stay apart whichever buckets they share. */
  std::string a = "ad", b = "bb";
  lsymbol sa = lsymbol_fromChars(a.c_str());
  lsymbol sb = lsymbol_fromChars(b.c_str());
  EXPECT_NE(sa, sb);
  EXPECT_EQ(lsymbol_fromChars(a.c_str()), sa);
  EXPECT_EQ(lsymbol_fromChars(b.c_str()), sb);
  EXPECT_EQ(a, lsymbol_toChars(sa));
  EXPECT_EQ(b, lsymbol_toChars(sb));
  lsymbol_destroyMod();
}

TEST(LsymbolTest, TablesGrowPastTheirFirstSize) {
  lsymbol_initMod();
  /* More symbols than the first entry table and a text longer than the
  ** whole first pool. */
  std::vector<lsymbol> syms;
  for (int i = 0; i < 3000; i++) syms.push_back(lsymbol_fromChars(("name" + std::to_string(i)).c_str()));
  std::string big(40000, 'x');
  lsymbol sbig = lsymbol_fromChars(big.c_str());
  for (int i = 0; i < 3000; i++) {
    // Numbers follow the order of entry: name0 is 1 and name2999 is 3000. They are read back only
    // after the long text went in, when the tables have grown.
    EXPECT_EQ(syms[i], (lsymbol)(i + 1));
    EXPECT_EQ("name" + std::to_string(i), lsymbol_toChars(syms[i]));
  }
  EXPECT_EQ(big, lsymbol_toChars(sbig));
  EXPECT_EQ(lsymbol_fromChars(big.c_str()), sbig);
  lsymbol_destroyMod();
}

TEST(LsymbolTest, InitStartsAfresh) {
  lsymbol_initMod();
  (void)lsymbol_fromChars("one");
  (void)lsymbol_fromChars("two");
  lsymbol_initMod();
  // "two" was the second text before the restart, so getting 1 shows that the old entries are
  // gone.
  EXPECT_EQ(lsymbol_fromChars("two"), 1u);
  lsymbol_destroyMod();
}

} // namespace
