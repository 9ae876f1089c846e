/*
** hashTable.cpp: string-keyed hash table of small integers.
*/
#include "basic.h"
#include "hashTable.h"
#include "cstring.h"
#include "message.h"

#include <array>
#include <cstdint>

/* A bijective mix of 32-bit values, so the 256 table values are distinct. */
static constexpr uint32_t hash_mix(uint32_t x) {
  // Every step can be undone on 32 bits: a right shift folded in by exclusive or, and a
  // multiplication by an odd constant modulo 2^32. Two different inputs therefore never give the
  // same result; an even multiplier would break this.
  x ^= x >> 16;
  x *= 0x85ebca6bu;
  x ^= x >> 13;
  x *= 0xc2b2ae35u;
  x ^= x >> 16;
  return x;
}

static constexpr std::array<uint32_t, 256> hash_makeTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; i++) {
    // The offset keeps index 0 away from input 0, which hash_mix maps to 0.
    t[i] = hash_mix(i + 0x9e3779b9u);
  }
  return t;
}

static constexpr std::array<uint32_t, 256> hashTab = hash_makeTable();

// The shift makes the order of characters count, so "ab" and "ba" normally differ. A character's
// bits leave the 32-bit value after 32 more characters, so only the last 32 decide the bucket. A
// NULL key hashes like an empty one, and size must not be 0.
static unsigned int hashTable_hashValue(hashTable t, const char *key) {
  uint32_t h = 0;
  if (key != NULL) {
    for (const unsigned char *p = (const unsigned char *)key; *p != '\0'; p++) {
      h = (h << 1) ^ hashTab[*p];
    }
  }
  return (unsigned int)(h % (uint32_t)t->size);
}

static const int hbucketBASESIZE = 2;

static hbucket hbucket_single(const char *key, int value) {
  hbucket b = gList_create<s_hbucket>(hbucketBASESIZE);
  hentry e = {key, value};
  gList_append<hentry>(b, e, hbucketBASESIZE);
  return b;
}

static void hbucket_free(hbucket b) {
  gList_free(b);
}

// Returns an index that holds only until the bucket changes, since a removal moves the last entry.
static int hbucket_find(hbucket b, const char *key) {
  if (b == NULL) {
    return -1;
  }
  for (int i = 0; i < b->nelements; i++) {
    if (cstring_equal(b->elements[i].key, key)) {
      return i;
    }
  }
  return -1;
}

hashTable hashTable_create(int size) {
  hashTable t = dnew(struct s_hashTable);
  if (size < 1) {
    size = 1;
  }
  t->size = size;
  t->nentries = 0;
  t->buckets = dnewArray(hbucket, size);
  return t;
}

/* Places key -> value in its bucket: a new bucket, a replaced value or an
** appended entry. */
static void hashTable_place(hashTable t, const char *key, int value) {
  unsigned int h = hashTable_hashValue(t, key);
  hbucket b = t->buckets[h];
  if (b == NULL) {
    t->buckets[h] = hbucket_single(key, value);
    return;
  }
  int i = hbucket_find(b, key);
  if (i >= 0) {
    b->elements[i].val = value;
    return;
  }
  hentry e = {key, value};
  gList_append<hentry>(b, e, hbucketBASESIZE);
}

static void hashTable_grow(hashTable t) {
  int oldsize = t->size;
  hbucket *oldbuckets = t->buckets;
  // Worked in long long so that the product cannot overflow an int. A size of 10 gives 262440 /
  // 10000 + 1 = 27.
  long long newsize = (long long)oldsize * 26244 / 10000 + 1;
  if (newsize > INT_MAX / 2) {
    newsize = INT_MAX / 2;
  }
  t->size = (int)newsize;
  t->buckets = dnewArray(hbucket, t->size);
  t->nentries = 0;
  for (int i = 0; i < oldsize; i++) {
    hbucket b = oldbuckets[i];
    if (b != NULL) {
      // Entries go straight to hashTable_place, not through hashTable_insert, so a rebuild cannot
      // start another one. Counting them afresh drops earlier replacements from nentries.
      for (int j = 0; j < b->nelements; j++) {
        t->nentries++;
        hashTable_place(t, b->elements[j].key, b->elements[j].val);
      }
      hbucket_free(b);
    }
  }
  sfree(oldbuckets);
}

void hashTable_insert(hashTable t, const char *key, int value) {
  if (t == NULL) {
    return;
  }
  t->nentries++;
  // With 10 buckets, 6 insertions give 972 against 1000 and the table stays; the 7th gives 1134
  // and it is rebuilt before the key is placed.
  if (162LL * t->nentries > 100LL * t->size) {
    hashTable_grow(t);
  }
  hashTable_place(t, key, value);
}

int hashTable_lookup(hashTable t, const char *key) {
  if (t == NULL) {
    return HBUCKET_DNE;
  }
  hbucket b = t->buckets[hashTable_hashValue(t, key)];
  int i = hbucket_find(b, key);
  return i >= 0 ? b->elements[i].val : HBUCKET_DNE;
}

void hashTable_removeKey(hashTable t, const char *key) {
  if (t == NULL) {
    return;
  }
  hbucket b = t->buckets[hashTable_hashValue(t, key)];
  int i = hbucket_find(b, key);
  if (i < 0) {
    llbug(message("hashTable_removeKey: %s not found", key));
    return;
  }
  // The last entry fills the gap, so order within a bucket is not kept. A bucket emptied this way
  // stays allocated with no elements, which is why hashTable_stats tests for both forms of empty.
  b->elements[i] = b->elements[b->nelements - 1];
  b->nelements--;
  b->nspace++;
}

void hashTable_replaceKey(hashTable t, const char *oldkey, const char *newkey) {
  if (t == NULL) {
    return;
  }
  llassert(cstring_equal(oldkey, newkey));
  hbucket b = t->buckets[hashTable_hashValue(t, oldkey)];
  int i = hbucket_find(b, oldkey);
  if (i < 0) {
    llbug(message("hashTable_replaceKey: %s not found", oldkey));
    return;
  }
  if (cstring_equal(oldkey, newkey)) {
    // Equal text hashes to the same bucket, so the entry can stay where it is and only its pointer
    // changes.
    b->elements[i].key = newkey;
  }
}

void hashTable_free(hashTable t) {
  if (t == NULL) {
    return;
  }
  for (int i = 0; i < t->size; i++) {
    hbucket_free(t->buckets[i]);
  }
  sfree(t->buckets);
  sfree(t);
}

cstring hashTable_stats(hashTable t) {
  if (t == NULL) {
    return NULL;
  }
  int collisions = 0;
  int empty = 0;
  for (int i = 0; i < t->size; i++) {
    hbucket b = t->buckets[i];
    if (b == NULL || b->nelements == 0) {
      empty++;
    } else {
      // A bucket of 3 entries adds 2 collisions.
      collisions += b->nelements - 1;
    }
  }
  return message("size: %d, collisions: %d, empty: %d\n", t->size, collisions, empty);
}
