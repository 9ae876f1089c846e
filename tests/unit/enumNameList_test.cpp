// Enumerator name lists and type lists.
#include <gtest/gtest.h>

#include "test_support.h"

#include <string>
#include <vector>

#include "basic.h"
#include "cstring.h"
#include "flags.h"
#include "context.h"
#include "enumNameList.h"
#include "ctypeList.h"

namespace {

using garvek_test::take;
using garvek_test::flat;
using garvek_test::WideLines;

// Builds a list in the order given. Each name is copied because enumNameList_free releases the
// strings, which must not be literals.
enumNameList names(std::vector<const char *> v) {
  enumNameList l = enumNameList_new();
  for (const char *n : v) l = enumNameList_add(l, cstring_copy(n));
  return l;
}

TEST(enumNameListTest, TextsAndDump) {
  enumNameList rgb = names({"red", "green", "blue"});
  EXPECT_EQ(take(enumNameList_unparse(rgb)), "red, green, blue");
  // The dump has no spaces after its commas; this is the form that enumNameList_undump reads in
  // the next test.
  EXPECT_EQ(take(enumNameList_dump(rgb)), "red,green,blue");
  enumNameList none = enumNameList_new();
  EXPECT_EQ(take(enumNameList_unparse(none)), "<NULL>");
  EXPECT_EQ(take(enumNameList_dump(none)), "<NULL>");
  enumNameList_free(none);

  // Up to five names are printed in full. From six on, the first three, an ellipsis and the last
  // remain: a to f loses d and e.
  struct Case {
    std::vector<const char *> v;
    const char *brief;
  } cases[] = {
      {{"a", "b", "c", "d", "e"}, "a, b, c, d, e"},
      {{"a", "b", "c", "d", "e", "f"}, "a, b, c, ..., f"},
      {{"a", "b", "c", "d", "e", "f", "g"}, "a, b, c, ..., g"},
      {{"a"}, "a"},
  };
  for (const Case &k : cases) {
    enumNameList l = names(k.v);
    EXPECT_EQ(take(enumNameList_unparseBrief(l)), k.brief);
    enumNameList_free(l);
  }
  enumNameList_free(rgb);
}

TEST(enumNameListTest, ReadingBack) {
  WideLines wide;
  enumNameList rgb = names({"red", "green", "blue"});
  std::string line = "red,green,blue}rest";
  // Reading needs a writable buffer and moves the cursor along it, ending just past the closing
  // brace, here at "rest".
  char *cursor = &line[0];
  enumNameList l = enumNameList_undump(&cursor);
  EXPECT_TRUE(enumNameList_equal(l, rgb));
  EXPECT_EQ(std::string(cursor), "rest");
  enumNameList_free(l);

  // A brace straight away means an empty list, and the cursor still steps over it.
  std::string empty = "}x";
  cursor = &empty[0];
  l = enumNameList_undump(&cursor);
  EXPECT_EQ(enumNameList_size(l), 0);
  EXPECT_EQ(*cursor, 'x');
  enumNameList_free(l);

  // A comma later on the line does not swallow the closing brace.
  std::string later = "one}|2,3";
  cursor = &later[0];
  l = enumNameList_undump(&cursor);
  EXPECT_EQ(take(enumNameList_dump(l)), "one");
  EXPECT_EQ(std::string(cursor), "|2,3");
  enumNameList_free(l);

  // The comma completes red, but green is followed by neither a comma nor a brace. It is reported
  // on standard error and left out, and the list read so far is returned.
  std::string bad = "red,green";
  cursor = &bad[0];
  testing::internal::CaptureStderr();
  l = enumNameList_undump(&cursor);
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_EQ(take(enumNameList_dump(l)), "red");
  EXPECT_NE(err.find("enumNameList_undump: bad line: green"), std::string::npos) << err;
  enumNameList_free(l);
  enumNameList_free(rgb);
}

TEST(enumNameListTest, MembershipSubtractionAndGrowth) {
  enumNameList abc = names({"a", "b", "c"});
  enumNameList b = enumNameList_single(cstring_copy("b"));
  // nspace counts free slots: one of the first four is taken.
  EXPECT_EQ(b->nspace, 3);
  EXPECT_TRUE(enumNameList_member(abc, "c"));
  EXPECT_FALSE(enumNameList_member(abc, "d"));

  enumNameList diff = enumNameList_subtract(abc, b);
  // The subtraction builds a new list and leaves abc as it was. Both are later freed in full, so
  // they cannot share strings.
  EXPECT_EQ(take(enumNameList_dump(diff)), "a,c");
  EXPECT_FALSE(enumNameList_equal(abc, diff));
  enumNameList acb = names({"a", "c", "b"});
  // Equality depends on order, not just on which names are present.
  EXPECT_FALSE(enumNameList_equal(abc, acb));
  enumNameList_free(acb);

  enumNameList big = enumNameList_new();
  // The temporary string is gone after this statement, so the list needs its own copy.
  for (int i = 0; i < 13; i++) big = enumNameList_push(big, cstring_copy(("n" + std::to_string(i)).c_str()));
  EXPECT_EQ(enumNameList_size(big), 13);
  // 13 names and 3 free slots make 16, so the list has grown past its first four.
  EXPECT_EQ(big->nspace, 3);
  EXPECT_STREQ(big->elements[12], "n12");

  enumNameList_free(big);
  enumNameList_free(diff);
  enumNameList_freeShallow(enumNameList_new());
  enumNameList_free(b);
  enumNameList_free(abc);
}

TEST(ctypeListTest, AddAndGrow) {
  WideLines wide;
  ctypeList l = ctypeList_new();
  for (int i = 0; i < 9; i++) l = ctypeList_add(l, i * 2);
  // Nine entries in 16 slots leave the 7 free ones checked below.
  EXPECT_EQ(ctypeList_size(l), 9);
  EXPECT_EQ(ctypeList_getN(l, 8), 16);
  EXPECT_EQ(l->nspace, 7);  // 4, then by its length: 8, 16

  testing::internal::CaptureStderr();
  // Adding to a NULL list reports the failed check and returns NULL; no list is created.
  EXPECT_EQ(ctypeList_add(NULL, 5), (ctypeList)NULL);
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("ctypeList_isDefined (s)"), std::string::npos) << err;
  EXPECT_EQ(ctypeList_size(NULL), 0);
  ctypeList_free(l);
  ctypeList_free(NULL);
}

}  // namespace
