#include <gtest/gtest.h>

#include "basic.h"
#include "context.h"
#include "cstring.h"
#include "maccess.h"
#include "typeIdSet.h"
#include "test_support.h"

#include <cstdio>
#include <string>

namespace {

using garvek_test::take;

/* A library text in a temporary file, positioned at its start. */
FILE *libraryText(const std::string &text) {
  FILE *f = tmpfile();
  fputs(text.c_str(), f);
  rewind(f);
  return f;
}

std::string restOf(FILE *f) {
  std::string r;
  int c;
  while ((c = fgetc(f)) != EOF) r += (char)c;
  return r;
}

std::string dumpTable(void) {
  FILE *f = tmpfile();
  context_dumpModuleAccess(f);
  rewind(f);
  std::string r = restOf(f);
  fclose(f);
  return r;
}

class maccessTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (typeIdSet_tableSize() == 0) typeIdSet_initMod();
    if (context_fileTable() == NULL) context_initMod();
  }
  void SetUp() override { maccess_initMod(); }
  void TearDown() override { maccess_initMod(); }
  static std::string idx(typeIdSet t) { return take(typeIdSet_dump(t)); }
};

TEST_F(maccessTest, LoadJoinsModulesByNameAndConsumesTheSectionEnd) {
  typeIdSet a = typeIdSet_single(101);
  typeIdSet b = typeIdSet_single(102);
  typeIdSet c = typeIdSet_single(103);
  FILE *f = libraryText(";; Modules access\nstack#" + idx(a) + "@\nqueue#" + idx(b) + "@\nstack#" +
                        idx(c) + "@\r\n;;End\nafter\n");
  context_loadModuleAccess(f);
  EXPECT_EQ(restOf(f), "after\n");
  fclose(f);

  ASSERT_EQ(maccess_count(), 2);
  EXPECT_TRUE(typeIdSet_member(maccess_lookup("stack"), 101));
  EXPECT_TRUE(typeIdSet_member(maccess_lookup("stack"), 103));
  EXPECT_FALSE(typeIdSet_member(maccess_lookup("stack"), 102));
  EXPECT_TRUE(typeIdSet_member(maccess_lookup("queue"), 102));
  EXPECT_TRUE(typeIdSet_isEmpty(maccess_lookup("list")));

  /* Written back in table order, one line per module. */
  EXPECT_EQ(dumpTable(), "stack#" + idx(typeIdSet_union(a, c)) + "@\nqueue#" + idx(b) + "@\n");
}

TEST_F(maccessTest, AddingTypesKeepsOneEntryPerName) {
  context_addModuleAccessType("list", 7);
  context_addModuleAccessType("list", 8);
  context_addModuleAccess(cstring_copy("list"), typeIdSet_single(9));
  context_addModuleAccess(cstring_copy("types"), typeIdSet_single(7));
  ASSERT_EQ(maccess_count(), 2);
  for (usymId t : {7, 8, 9}) EXPECT_TRUE(typeIdSet_member(maccess_lookup("list"), t)) << t;
  EXPECT_FALSE(typeIdSet_member(maccess_lookup("types"), 8));
}

TEST_F(maccessTest, OverlongModuleNamesAreCut) {
  typeIdSet a = typeIdSet_single(104);
  std::string longName(400, 'm');
  FILE *f = libraryText(longName + "#" + idx(a) + "@\n");
  context_loadModuleAccess(f);
  fclose(f);
  ASSERT_EQ(maccess_count(), 1);
  EXPECT_TRUE(typeIdSet_member(maccess_lookup(std::string(255, 'm').c_str()), 104));
}

/* The internal error is reported in a child so that the bug count of the
** test process is not raised.  Its text names the code point by the path of
** the build's source, which may be long: the child's lines are made wide
** enough that the message is never wrapped in the middle of the part that
** is compared. */
TEST_F(maccessTest, BadLineStopsTheSection) {
  typeIdSet a = typeIdSet_single(105);
  typeIdSet b = typeIdSet_single(106);
  std::string text = "first#" + idx(a) + "@\nno hash here\nsecond#" + idx(b) + "@\n";
  EXPECT_EXIT(
      {
        garvek_test::WideLines wide;
        FILE *f = libraryText(text);
        context_loadModuleAccess(f);
        bool ok = maccess_count() == 1 && typeIdSet_member(maccess_lookup("first"), 105) &&
                  restOf(f) == "second#" + idx(b) + "@\n";
        fclose(f);
        exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "context_loadModuleAccess: bad library line: no hash here");
}

}  // namespace
