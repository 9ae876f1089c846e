/*
 * Checks a set of ints kept in ascending order, through its calls and its elements array. An
 * insertion tells whether the value was new, the text joins the values with commas and a final
 * "or", and a null set behaves as an empty one.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "intSet.h"
#include "cstring.h"

#include <vector>

namespace {

std::vector<int> intSetElements(intSet s) {
  std::vector<int> v;
  for (int i = 0; i < intSet_size(s); i++) v.push_back(s->elements[i]);
  return v;
}

std::string intSetText(intSet s) {
  cstring t = intSet_unparseText(s);
  // A std::string cannot be built from a null pointer, so the null text of an empty set gets a
  // visible mark.
  std::string r = t == NULL ? "<null>" : t;
  cstring_free(t);
  return r;
}

}  // namespace

TEST(intSetTest, InsertKeepsOrderWithoutDuplicates) {
  intSet s = intSet_new();
  EXPECT_TRUE(intSet_insert(s, 1));
  EXPECT_TRUE(intSet_insert(s, 7));
  EXPECT_TRUE(intSet_insert(s, 5));
  EXPECT_EQ(intSetElements(s), (std::vector<int>{1, 5, 7}));
  EXPECT_FALSE(intSet_insert(s, 7));
  EXPECT_EQ(intSetElements(s), (std::vector<int>{1, 5, 7}));
  EXPECT_TRUE(intSet_member(s, 5));
  EXPECT_FALSE(intSet_member(s, 6));
  intSet_free(s);
}

TEST(intSetTest, GrowsPastItsFirstSlots) {
  intSet s = intSet_new();
  std::vector<int> expected;
  // Falling values, 120 down to 3, make each insertion land at the front and move everything
  // stored; -2 then goes before 3.
  for (int i = 40; i > 0; i--) {
    EXPECT_TRUE(intSet_insert(s, i * 3));
    expected.insert(expected.begin(), i * 3);
  }
  EXPECT_TRUE(intSet_insert(s, -2));
  expected.insert(expected.begin(), -2);
  EXPECT_EQ(intSetElements(s), expected);
  intSet_free(s);
}

TEST(intSetTest, UnparseText) {
  EXPECT_EQ(intSetText(NULL), "<null>");
  intSet s = intSet_new();
  EXPECT_EQ(intSetText(s), "<null>");
  intSet_insert(s, 2);
  EXPECT_EQ(intSetText(s), "2");
  intSet_insert(s, 1);
  EXPECT_EQ(intSetText(s), "1 or 2");
  intSet_insert(s, 3);
  EXPECT_EQ(intSetText(s), "1, 2 or 3");
  intSet_insert(s, 10);
  EXPECT_EQ(intSetText(s), "1, 2, 3 or 10");
  intSet_free(s);
}

TEST(intSetTest, NullIsTheEmptySet) {
  EXPECT_FALSE(intSet_insert(NULL, 1));
  EXPECT_FALSE(intSet_member(NULL, 1));
  EXPECT_TRUE(intSet_isEmpty(NULL));
  intSet_free(NULL);
}
