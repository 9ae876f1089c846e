#include <gtest/gtest.h>

#include "blockLog.h"

#include <cstdint>

/* Values written across many blocks read back by position, an element's
** place never moves while the log grows, and an emptied log starts over. */
TEST(blockLogTest, KeepsValuesAndPlacesAcrossBlocks) {
  blockLog<uint64_t> log;
  EXPECT_TRUE(log.empty());
  const size_t n = 10000; /* some hundreds of blocks */
  log.push_back(7);
  const uint64_t *first = &log[0];
  for (size_t i = 1; i < n; i++) log.push_back(i * 3);
  ASSERT_EQ(log.size(), n);
  EXPECT_EQ(&log[0], first);
  EXPECT_EQ(log[0], 7u);
  for (size_t i = 1; i < n; i++) ASSERT_EQ(log[i], i * 3) << "at " << i;
  log[31] = 1;
  EXPECT_EQ(log[31], 1u);
  EXPECT_EQ(log[32], 96u);

  log.clear();
  EXPECT_TRUE(log.empty());
  log.push_back(5);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], 5u);
}

TEST(blockLogTest, HoldsPointers) {
  int a = 1, b = 2;
  blockLog<int *> log;
  for (int i = 0; i < 100; i++) log.push_back(i % 2 == 0 ? &a : &b);
  EXPECT_EQ(log[64], &a);
  EXPECT_EQ(log[99], &b);
}
