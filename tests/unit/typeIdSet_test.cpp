/*
 * Checks two kinds of id set. A typeIdSet is an index into one table of stored sets, so two sets
 * with the same ids in the same order are the same integer, and the text form is just that number.
 * A usymIdSet owns its elements, and the tests free each one they get. Ids are read from text by
 * idsOf and written back by idsText, so that results compare as strings. The table is shared by
 * the whole process and must be set up before the typeIdSet calls, which the fixture sees to.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "cstring.h"
#include "typeIdSet.h"
#include "usymIdSet.h"
#include "usymtab.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

class typeIdSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Size 0 means the table has not been set up; afterwards the empty set is stored at index 0,
    // so the size is at least 1.
    if (typeIdSet_tableSize() == 0) typeIdSet_initMod();
  }
};

usymIdSet idsOf(const char *text) {
  std::string copy = text;
  char *cursor = copy.data();
  return usymIdSet_undump(&cursor);
}

std::string idsText(usymIdSet s) {
  std::string r = "{";
  for (int i = 0; i < usymIdSet_size(s); i++) r += (i ? "," : "") + std::to_string(s->elements[i]);
  return r + "}";
}

}  // namespace

TEST_F(typeIdSetTest, EqualSetsShareOneIndex) {
  typeIdSet empty = typeIdSet_emptySet();
  EXPECT_TRUE(typeIdSet_isEmpty(empty));
  EXPECT_EQ(empty, 0);

  // Both chains go through {3} to {3,5}, and the second time the stored set is found instead of a
  // new one being added.
  typeIdSet a = typeIdSet_insert(typeIdSet_insert(empty, 3), 5);
  typeIdSet b = typeIdSet_insert(typeIdSet_insert(empty, 3), 5);
  EXPECT_EQ(a, b);
  typeIdSet reversed = typeIdSet_insert(typeIdSet_insert(empty, 5), 3);
  EXPECT_NE(a, reversed); /* order matters */

  int size = typeIdSet_tableSize();
  EXPECT_EQ(typeIdSet_insert(a, 5), a); /* a member: same index, table untouched */
  EXPECT_EQ(typeIdSet_tableSize(), size);

  EXPECT_EQ(typeIdSet_union(a, empty), a);
  EXPECT_EQ(typeIdSet_union(empty, a), a);
  EXPECT_EQ(typeIdSet_subtract(a, empty), a);
  EXPECT_EQ(typeIdSet_single(3), typeIdSet_insert(empty, 3));
  EXPECT_EQ(typeIdSet_singleOpt(USYMIDINVALID), empty);
}

TEST_F(typeIdSetTest, SetOperations) {
  typeIdSet empty = typeIdSet_emptySet();
  // With a = {1,2} and b = {2,7} the union is {1,2,7}; taking b away again leaves {1}.
  typeIdSet a = typeIdSet_insert(typeIdSet_insert(empty, 1), 2);
  typeIdSet b = typeIdSet_insert(typeIdSet_insert(empty, 2), 7);
  typeIdSet u = typeIdSet_union(a, b);
  EXPECT_TRUE(typeIdSet_member(u, 1) && typeIdSet_member(u, 2) && typeIdSet_member(u, 7));
  EXPECT_EQ(u, typeIdSet_insert(a, 7)); /* ids of the first set first */
  typeIdSet d = typeIdSet_subtract(u, b);
  EXPECT_EQ(d, typeIdSet_single(1));
  EXPECT_EQ(typeIdSet_subtract(a, a), empty);
  EXPECT_EQ(typeIdSet_removeFresh(a, 1), typeIdSet_single(2));
  EXPECT_EQ(typeIdSet_removeFresh(typeIdSet_single(2), 2), empty);
  EXPECT_FALSE(typeIdSet_member(empty, 1));
  EXPECT_EQ(typeIdSet_compare(empty, a), -1);
  EXPECT_EQ(typeIdSet_compare(a, a), 0);
  EXPECT_EQ(typeIdSet_compare(a, empty), 1);
  // The text is the table index, not the ids, so it means something only while the same table is
  // in place.
  cstring text = typeIdSet_dump(a);
  EXPECT_EQ(std::string(text), std::to_string(a));
  cstring_free(text);
}

TEST_F(typeIdSetTest, IndexTextMustNameAStoredSet) {
  typeIdSet a = typeIdSet_single(11);
  std::string text = std::to_string(a) + "@";
  char *cursor = text.data();
  EXPECT_EQ(typeIdSet_undump(&cursor), a);
  EXPECT_EQ(*cursor, '@');
  std::string bad = "99999";
  cursor = bad.data();
  EXPECT_EQ(typeIdSet_undump(&cursor), typeIdSet_emptySet()); /* after an internal error */
}

TEST(usymIdSetTest, ReadingIds) {
  // A repeated id is kept once and an empty place between commas is passed over. Reading stops at
  // '@', a newline, '#' or the end of the text and leaves the cursor there.
  struct { const char *text, *ids, *rest; } cases[] = {
      {"3,5@", "{3,5}", "@"}, {"3,3,4\n", "{3,4}", "\n"}, {"", "{}", ""},
      {"12#x", "{12}", "#x"}, {"7,,8", "{7,8}", ""},
  };
  for (const auto &c : cases) {
    std::string copy = c.text;
    char *cursor = copy.data();
    usymIdSet s = usymIdSet_undump(&cursor);
    EXPECT_EQ(idsText(s), c.ids) << c.text;
    EXPECT_EQ(std::string(cursor), c.rest) << c.text;
    usymIdSet_free(s);
  }
  /* A stray character is an internal error and the rest is skipped. */
  std::string copy = "4,x,9";
  char *cursor = copy.data();
  usymIdSet s = usymIdSet_undump(&cursor);
  EXPECT_EQ(idsText(s), "{4}");
  EXPECT_EQ(*cursor, '\0');
  usymIdSet_free(s);
}

TEST(usymIdSetTest, FunctionalOperationsLeaveTheirArguments) {
  usymIdSet a = idsOf("1,2,3");
  usymIdSet b = idsOf("3,4");
  usymIdSet u = usymIdSet_newUnion(a, b);
  usymIdSet d = usymIdSet_subtract(a, b);
  usymIdSet r = usymIdSet_removeFresh(a, 2);
  usymIdSet plus = usymIdSet_add(b, 9);
  EXPECT_EQ(idsText(u), "{1,2,3,4}");
  EXPECT_EQ(idsText(d), "{1,2}");
  EXPECT_EQ(idsText(r), "{1,3}");
  EXPECT_EQ(idsText(plus), "{3,4,9}");
  EXPECT_EQ(idsText(a), "{1,2,3}");
  EXPECT_EQ(idsText(b), "{3,4}");
  // Everything in {3,4} is also in the union, and a difference with nothing left comes back as
  // NULL, not as an allocated empty set.
  EXPECT_EQ(usymIdSet_subtract(b, u), (usymIdSet)NULL);
  usymIdSet none = usymIdSet_new();
  EXPECT_EQ(usymIdSet_compare(NULL, none), 0);
  usymIdSet_free(none);
  EXPECT_NE(usymIdSet_compare(a, r), 0);

  usymIdSet single = usymIdSet_single(5);
  // nspace counts free slots, not the whole room: the copy below holds three ids with nspace 1.
  EXPECT_EQ(single->nspace, 3);
  usymIdSet copy = usymIdSet_copy(a);
  EXPECT_EQ(copy->nspace, 1);
  usymIdSet_free(copy);
  usymIdSet_free(single);
  for (usymIdSet s : {a, b, u, d, r, plus}) usymIdSet_free(s);
}

TEST(usymIdSetTest, DumpLeavesOutInvalidIds) {
  usymIdSet s = usymIdSet_single(USYMIDINVALID);
  EXPECT_EQ(usymIdSet_dump(s), (cstring)NULL);
  EXPECT_EQ(usymIdSet_dump(NULL), (cstring)NULL);
  usymIdSet_free(s);
  /* With no dump sort in progress the ids are written as they stand. */
  s = idsOf("3,5");
  s = usymIdSet_insert(s, USYMIDINVALID);
  cstring text = usymIdSet_dump(s);
  EXPECT_STREQ(text, "3,5");
  EXPECT_EQ(convertId(12), 12);
  cstring_free(text);
  usymIdSet_free(s);
}

TEST_F(typeIdSetTest, LoadingTheTableKeepsEveryIndex) {
  EXPECT_EXIT(
      {
        typeIdSet_destroyMod();
        typeIdSet_initMod();
        FILE *f = tmpfile();
        fputs("3,5\n\n7\r\n;;next section\nafter\n", f);
        rewind(f);
        typeIdSet_loadTable(f);
        char rest[32] = "";
        bool ok = typeIdSet_tableSize() == 4 && typeIdSet_member(1, 5) && !typeIdSet_member(2, 5) &&
                  typeIdSet_member(3, 7) &&
                  fgets(rest, sizeof rest, f) != NULL && std::string(rest) == "after\n";
        /* Interning finds the loaded sets. */
        ok = ok && typeIdSet_single(7) == 3;
        fflush(NULL);
        _exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
