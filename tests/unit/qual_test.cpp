// Qualifier codes, keywords and qualifier lists.
#include <gtest/gtest.h>

#include "test_support.h"

#include <string>

#include "basic.h"
#include "cstring.h"
#include "flags.h"
#include "context.h"
#include "qual.h"
#include "qualList.h"

namespace {

using garvek_test::take;
using garvek_test::flat;
using garvek_test::WideLines;

// Pins the words of chosen codes, compared exactly, so the two spaces before returned count.
// Different codes may share a word, as 14 and 15 both give only. The loop then checks that each
// code from 0 to 61 has some text, even 61, which is not a valid qualifier.
TEST(qualTest, Keywords) {
  struct Case {
    int code;
    const char *word;
  } cases[] = {
      {0, "unknown"},      {1, "const"},        {8, "short"},     {11, "unsigned"},
      {12, "out"},         {14, "only"},        {15, "only"},     {22, "null"},
      {25, "  returned"},  {26, "observer"},    {41, "abstract"}, {45, "refcounted"},
      {50, "truenull"},    {54, "checkedstrict"}, {57, "killed"}, {60, "messagelike"},
      {61, "< last >"},
  };
  for (const Case &k : cases) EXPECT_STREQ(qual_unparse((qual)k.code), k.word) << k.code;
  for (int i = 0; i <= 61; i++) EXPECT_NE(qual_unparse((qual)i), nullptr);
}

TEST(qualTest, ValidityAndConversion) {
  WideLines wide;
  EXPECT_TRUE(qual_isValid(QU_MESSAGELIKE));
  EXPECT_FALSE(qual_isValid(QU_LAST));
  EXPECT_EQ(qual_fromInt(22), QU_NULL);

  testing::internal::CaptureStderr();
  // The failed assertion is reported on stderr but does not stop the call, so the test can go on
  // to check the returned 61.
  EXPECT_EQ((int)qual_fromInt(61), 61) << "returned unchanged";
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("llassert failed: qual_isValid (q): Invalid qual: 61"), std::string::npos) << err;
}

TEST(qualTest, KeywordBeyondTheTableIsDeadCode) {
  WideLines wide;  // the report names this source file: keep it on one line
  // Code 62 is one past the last with a text. The call runs in a child process because it exits
  // with code 8 instead of returning.
  EXPECT_EXIT(qual_unparse((qual)62), testing::ExitedWithCode(8), "Reached dead code!");
}

TEST(qualListTest, TextsAndComments) {
  qualList l = qualList_add(qualList_undefined, QU_ONLY);
  l = qualList_add(l, QU_NULL);
  // Each word is followed by a space, the last one too.
  EXPECT_EQ(take(qualList_unparse(l)), "only null ");
  EXPECT_EQ(take(qualList_toCComments(l)), "/*@only@*/ /*@null@*/ ");
  EXPECT_EQ(take(qualList_unparse(qualList_undefined)), "<NULL>");
  EXPECT_EQ(take(qualList_toCComments(qualList_undefined)), "<NULL>");

  qualList one = qualList_add(NULL, QU_NULL);
  EXPECT_EQ(take(qualList_toCComments(one)), "/*@null@*/ ");
  qualList_free(one);
  qualList_free(l);
  qualList_free(qualList_undefined);
}

TEST(qualListTest, GrowthCopyClearAndGroups) {
  qualList l = qualList_new();
  EXPECT_EQ(l->nspace, 8);
  for (int i = 1; i <= 20; i++) l = qualList_add(l, (qual)i);
  ASSERT_EQ(qualList_size(l), 20);
  // Room for 8 runs out at the 9th and again at the 17th addition, and each time 8 more are added:
  // 8 + 8 + 8 = 24 slots, less 20 in use, leaves 4 free.
  EXPECT_EQ(l->nspace, 4) << "grown twice by 8";
  for (int i = 0; i < 20; i++) EXPECT_EQ((int)qualList_getN(l, i), i + 1);

  qualList c = qualList_copy(l);
  EXPECT_EQ(qualList_size(c), 20);
  EXPECT_EQ((int)qualList_getN(c, 19), 20);
  EXPECT_EQ(qualList_copy(NULL), (qualList)NULL);

  qualList_clear(l);
  EXPECT_TRUE(qualList_isEmpty(l));
  // Clearing keeps the storage, so all 24 slots are free again.
  EXPECT_EQ(l->nspace, 24);

  struct Case {
    qual q;
    bool alias, exposure;
  } cases[] = {
      {QU_ONLY, true, false},     {QU_IMPONLY, true, false}, {QU_KEPT, true, false},
      {QU_PARTIAL, false, false}, {QU_UNIQUE, true, false},  {QU_DEPENDENT, true, false},
      {QU_RELDEF, false, false},  {QU_EXPOSED, false, true}, {QU_OBSERVER, false, true},
      {QU_CONST, false, false},
  };
  for (const Case &k : cases) {
    // const comes first and is of neither kind, so a match shows that the search looks past the
    // first element.
    qualList one = qualList_add(qualList_add(NULL, QU_CONST), k.q);
    EXPECT_EQ(qualList_hasAliasQualifier(one), k.alias) << (int)k.q;
    EXPECT_EQ(qualList_hasExposureQualifier(one), k.exposure) << (int)k.q;
    qualList_free(one);
  }
  EXPECT_FALSE(qualList_hasAliasQualifier(NULL));

  qualList_free(c);
  qualList_free(l);
}

}  // namespace
