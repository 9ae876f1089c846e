/*
** lsymbol.cpp: interned names.
**
** A hash table chains entries through the entry table; each entry records
** the offset of its text in one character pool.  The entry table and the
** pool double when they are full, and the buckets double (the chains made
** again) when there are more names than buckets, so that a lookup stays
** short however many names a run interns.
*/
#include "basic.h"
#include "lsymbol.h"
#include "message.h"
#include "cstring.h"

#define HASHSIZE 1024
#define INITENTRIES 1024
#define INITCHARS 8192

struct symbolEntry {
  lsymbol next;    /* next symbol in the same bucket, 0 ends the chain */
  size_t offset;   /* offset of the text in the pool */
};

static lsymbol *hashArray = NULL;
static size_t hashSize = HASHSIZE;
static symbolEntry *Entry = NULL;
static char *CharString = NULL;
static size_t MaxEntry = 0;
static size_t MaxChar = 0;
static size_t FreeEntry = 1; /* entry 0 is never used */
static size_t FreeChar = 0;

static unsigned int lsymbol_hash(const char *text) {
  unsigned int h = 2166136261u;
  for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; p++) {
    h = (h ^ *p) * 16777619u;
  }
  return (unsigned int)(h & (hashSize - 1));
}

void lsymbol_initMod(void) {
  lsymbol_destroyMod();
  hashSize = HASHSIZE;
  hashArray = dnewArray(lsymbol, hashSize);
}

/* Twice the buckets, every chain made again. */
static void lsymbol_growHash(void) {
  sfree(hashArray);
  hashSize *= 2;
  hashArray = dnewArray(lsymbol, hashSize);
  for (size_t s = 1; s < FreeEntry; s++) {
    unsigned int bucket = lsymbol_hash(CharString + Entry[s].offset);
    Entry[s].next = hashArray[bucket];
    hashArray[bucket] = (lsymbol)s;
  }
}

void lsymbol_destroyMod(void) {
  sfree(Entry);
  Entry = NULL;
  sfree(CharString);
  CharString = NULL;
  sfree(hashArray);
  hashArray = NULL;
  MaxEntry = 0;
  MaxChar = 0;
  FreeEntry = 1;
  FreeChar = 0;
}

static void lsymbol_growEntries(void) {
  size_t newSize = MaxEntry == 0 ? INITENTRIES : 2 * MaxEntry;
  llassert(newSize > MaxEntry);
  symbolEntry *fresh = dnewArray(symbolEntry, newSize);
  if (Entry != NULL) {
    memcpy(fresh, Entry, sizeof(symbolEntry) * FreeEntry);
  }
  sfree(Entry);
  Entry = fresh;
  MaxEntry = newSize;
}

static void lsymbol_growChars(size_t needed) {
  size_t newSize = MaxChar == 0 ? INITCHARS : MaxChar;
  while (newSize < needed) newSize *= 2;
  if (newSize == MaxChar) newSize *= 2;
  llassert(newSize > MaxChar);
  char *fresh = dnewArray(char, newSize);
  if (CharString != NULL) {
    memcpy(fresh, CharString, FreeChar);
  }
  sfree(CharString);
  CharString = fresh;
  MaxChar = newSize;
  llassert(CharString != NULL);
}

lsymbol lsymbol_fromChars(const char *text) {
  if (text == NULL) return lsymbol_undefined;
  if (hashArray == NULL) lsymbol_initMod();

  unsigned int bucket = lsymbol_hash(text);
  for (lsymbol s = hashArray[bucket]; s != 0; s = Entry[s].next) {
    if (strcmp(CharString + Entry[s].offset, text) == 0) return s;
  }

  if (FreeEntry >= MaxEntry) lsymbol_growEntries();
  llassert(hashArray != NULL && Entry != NULL);
  if (FreeEntry > hashSize) {
    lsymbol_growHash();
    bucket = lsymbol_hash(text);
  }

  lsymbol sym = (lsymbol)FreeEntry++;
  Entry[sym].next = hashArray[bucket];
  hashArray[bucket] = sym;

  size_t len = strlen(text) + 1;
  if (FreeChar + len > MaxChar) lsymbol_growChars(FreeChar + len);
  memcpy(CharString + FreeChar, text, len);
  Entry[sym].offset = FreeChar;
  FreeChar += len;
  return sym;
}

lsymbol lsymbol_fromString(const char *s) {
  if (s == NULL) return lsymbol_undefined;
  return lsymbol_fromChars(s);
}

cstring lsymbol_toChars(lsymbol sym) {
  if (sym == lsymbol_undefined) return NULL;
  if (sym < FreeEntry) {
    llassert(Entry != NULL);
    llassert(CharString != NULL);
    return CharString + Entry[sym].offset;
  }
  llbug(message("lsymbol_toChars: invalid lsymbol: %d", (int)sym));
  return NULL;
}

cstring lsymbol_toString(lsymbol sym) {
  return lsymbol_toChars(sym);
}

cstring lsymbol_toCharsSafe(lsymbol sym) {
  cstring s = lsymbol_toChars(sym);
  if (s == NULL) s = cstring_newEmpty();
  return s;
}

void lsymbol_printStats(void) {
  printf("Number of lsymbols generated = %d\n", (int)(FreeEntry - 1));
}
