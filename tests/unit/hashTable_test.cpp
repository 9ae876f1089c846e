/*
 * Exercises a string-to-int hash table through its public calls and by reading its bucket array
 * directly, so the tests depend on its layout as well as its results. The cases cover replacement,
 * growth, removal, key swapping, statistics and the report for an absent key. Because the table
 * holds key pointers rather than copies, key storage has to stay valid until the table is freed or
 * the key is replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "basic.h"
#include "hashTable.h"
#include "cstring.h"
#include "test_support.h"

#include <string>
#include <vector>

using namespace garvek_test;

namespace {

/* Keys that outlive the table (the table keeps the pointers). */
struct KeyStore {
  // Must not change once operator[] has handed out a pointer: growing the vector can move the
  // strings and leave the table's keys dangling.
  std::vector<std::string> keys;
  explicit KeyStore(int n) {
    keys.reserve((size_t)n);
    for (int i = 0; i < n; i++) keys.push_back("name" + std::to_string(i));
  }
  const char *operator[](int i) const { return keys[(size_t)i].c_str(); }
};

}  // namespace

TEST(hashTableTest, InsertLookupAndReplace) {
  hashTable t = hashTable_create(7);
  char k1[] = "alpha";
  char k1again[] = "alpha";
  hashTable_insert(t, k1, 1);
  hashTable_insert(t, "beta", 2);
  EXPECT_EQ(hashTable_lookup(t, "alpha"), 1);
  EXPECT_EQ(hashTable_lookup(t, "beta"), 2);
  EXPECT_EQ(hashTable_lookup(t, "gamma"), HBUCKET_DNE);
  EXPECT_EQ(HBUCKET_DNE, -23);

  /* the same key twice: one entry with the second value, counted twice */
  hashTable_insert(t, k1again, 5);
  EXPECT_EQ(hashTable_lookup(t, "alpha"), 5);
  EXPECT_EQ(t->nentries, 3);
  // Unused buckets are NULL, so they are skipped; nentries counts insertions (3), while this sum
  // counts stored entries (2).
  int stored = 0;
  for (int i = 0; i < t->size; i++) {
    if (t->buckets[i] != NULL) stored += t->buckets[i]->nelements;
  }
  EXPECT_EQ(stored, 2);
  hashTable_free(t);
}

TEST(hashTableTest, RebuildsAt169thInsertionOf273Buckets) {
  KeyStore keys(600);
  hashTable t = hashTable_create(273);
  for (int i = 0; i < 168; i++) {
    hashTable_insert(t, keys[i], i);
  }
  EXPECT_EQ(t->size, 273);
  // Indexes start at 0, so keys[168] is the 169th insertion, the one that triggers growth.
  hashTable_insert(t, keys[168], 168);
  EXPECT_EQ(t->size, 717);
  for (int i = 169; i < 600; i++) {
    hashTable_insert(t, keys[i], i);
  }
  EXPECT_GT(t->size, 717);
  for (int i = 0; i < 600; i++) {
    EXPECT_EQ(hashTable_lookup(t, keys[i]), i) << keys[i];
  }
  hashTable_free(t);
}

TEST(hashTableTest, RemoveMovesLastEntryOfBucket) {
  KeyStore keys(150);
  // 150 keys in 300 buckets stay below the growth point, so the bucket pointer taken below remains
  // valid.
  hashTable t = hashTable_create(300);
  for (int i = 0; i < 150; i++) hashTable_insert(t, keys[i], i);
  ASSERT_EQ(t->size, 300);
  hbucket crowded = NULL;
  for (int i = 0; i < t->size && crowded == NULL; i++) {
    if (t->buckets[i] != NULL && t->buckets[i]->nelements >= 3) crowded = t->buckets[i];
  }
  ASSERT_NE(crowded, nullptr);
  int n = crowded->nelements;
  // Copied as strings because removal overwrites slot 0: with three entries, A B C becomes C B.
  std::string removed = crowded->elements[0].key;
  std::string last = crowded->elements[n - 1].key;
  hashTable_removeKey(t, removed.c_str());
  EXPECT_EQ(crowded->nelements, n - 1);
  EXPECT_EQ(std::string(crowded->elements[0].key), last);
  EXPECT_EQ(hashTable_lookup(t, removed.c_str()), HBUCKET_DNE);
  for (int i = 0; i < 150; i++) {
    if (removed != keys[i]) {
      EXPECT_EQ(hashTable_lookup(t, keys[i]), i);
    }
  }
  hashTable_free(t);
}

TEST(hashTableTest, ReplaceKeyKeepsValue) {
  hashTable t = hashTable_create(11);
  char *first = cstring_copy("shared");
  hashTable_insert(t, first, 9);
  char second[] = "shared";
  // Both keys must be alive here; first may be freed only after the swap.
  hashTable_replaceKey(t, first, second);
  cstring_free(first);  /* the table now holds second */
  EXPECT_EQ(hashTable_lookup(t, "shared"), 9);
  hashTable_free(t);
}

TEST(hashTableTest, Stats) {
  hashTable t = hashTable_create(10);
  hashTable_insert(t, "x", 1);
  cstring s = hashTable_stats(t);
  EXPECT_STREQ(s, "size: 10, collisions: 0, empty: 9\n");
  cstring_free(s);
  hashTable_free(t);
}

TEST(hashTableDeathTest, RemovingAnAbsentKeyIsReported) {
  EXPECT_IN_CHILD([&] {
    hashTable t = hashTable_create(5);
    hashTable_insert(t, "here", 1);
    // The report must leave the other entry intact, which the lookup below confirms.
    std::string err = compactStderr([&] { hashTable_removeKey(t, "missing"); });
    return err.find("hashTable_removeKey:missingnotfound") != std::string::npos
           && hashTable_lookup(t, "here") == 1;
  });
}
