/*
** hashTable.h: string-keyed table from names to small integers.
**
** The table does not own its keys: it keeps the pointers it is given, so a
** key must live as long as its entry.  A key that is absent answers
** HBUCKET_DNE (-23).
*/
#ifndef GARVEK_HASHTABLE_H
#define GARVEK_HASHTABLE_H

#include "basic.h"
#include "glist.h"

/* The value answered for a key that is not in the table. */
#define HBUCKET_DNE (-23)

typedef struct {
  const char *key; /* not owned */
  int val;
} hentry;

/* A bucket: made holding its first entry with room for one more, grown by
** 2 slots. */
struct s_hbucket : gList<hentry> {};
typedef struct s_hbucket *hbucket;

struct s_hashTable {
  int size;     /* number of buckets */
  int nentries; /* insertion count (also counts replacements) */
  hbucket *buckets; /* NULL for an empty bucket */
};

#define hashTable_undefined ((hashTable)NULL)
inline bool hashTable_isDefined(hashTable t) { return t != NULL; }

/* A table of size buckets (at least one), all empty. */
hashTable hashTable_create(int size);

/* Enters key -> value; an existing key gets the new value.  The table is
** rebuilt with about 2.62 times as many buckets when the insertion count
** passes 100/162 of the size. */
void hashTable_insert(hashTable t, const char *key, int value);

/* The value of key, or HBUCKET_DNE. */
int hashTable_lookup(hashTable t, const char *key);

/* Removes key; an absent key is an internal error. */
void hashTable_removeKey(hashTable t, const char *key);

/* Replaces the stored pointer of a key by newkey (the same text). */
void hashTable_replaceKey(hashTable t, const char *oldkey, const char *newkey);

/* Frees the buckets and the table; keys are not freed. */
void hashTable_free(hashTable t);

/* "size: %d, collisions: %d, empty: %d\n" (a new string). */
cstring hashTable_stats(hashTable t);

#endif
