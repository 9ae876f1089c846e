#include <gtest/gtest.h>
#include <string>
#include "basic.h"
#include "macrocache.h"
#include "fileloc.h"
#include "cstring.h"

namespace {

TEST(MacrocacheTest, SameLocationKeepsTheLaterText) {
  macrocache m = macrocache_new();
  macrocache_addEntry(m, fileloc_create(3, 10, 1), cstring_copy("A 1"));
  macrocache_addComment(m, fileloc_create(3, 12, 1), cstring_copy("+boolint"));
  macrocache_addEntry(m, fileloc_create(3, 10, 1), cstring_copy("A 2"));
  macrocache_addEntry(m, fileloc_create(3, 10, 1), cstring_copy("A 2"));
  ASSERT_EQ(m->nentries, 2);
  EXPECT_STREQ(m->contents[0]->def, "A 2");
  EXPECT_FALSE(m->contents[0]->comment);
  EXPECT_STREQ(m->contents[1]->def, "+boolint");
  EXPECT_TRUE(m->contents[1]->comment);
  EXPECT_FALSE(m->contents[0]->handled);
  macrocache_free(m);
}

TEST(MacrocacheTest, GrowsPastItsFirstSlots) {
  macrocache m = macrocache_new();
  for (int i = 1; i <= 20; i++) {
    macrocache_addEntry(m, fileloc_create(1, i, 1), cstring_copy(("M" + std::to_string(i)).c_str()));
  }
  ASSERT_EQ(m->nentries, 20);
  for (int i = 0; i < 20; i++) {
    EXPECT_EQ("M" + std::to_string(i + 1), m->contents[i]->def);
    EXPECT_EQ(fileloc_lineno(m->contents[i]->loc), i + 1);
  }
  macrocache_free(m);
  macrocache_free(nullptr);
}

} // namespace
