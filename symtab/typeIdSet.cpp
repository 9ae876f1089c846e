/*
** typeIdSet.cpp: the table of interned type-id sets.
**
** Every distinct set is stored once in tistable; a typeIdSet is the index
** of its set.  Slot 0 holds the empty set (NULL).  Stored sets are never
** changed or removed before the end of the run.
*/
#include "basic.h"
#include "typeIdSet.h"
#include "usymIdSet.h"
#include "glist.h"
#include "cstring.h"
#include "general.h"
#include "message.h"

#include <string>
#include <unordered_map>

#include "usymtab.h"
#include "kvilib.h"

namespace {

const int TISTABLE_BASESIZE = 16;
const int TISTABLE_LINELEN = 8192;

gList<usymIdSet> tistable = {0, 0, NULL};

/* The contents of a set as a key: its ids in order, byte for byte.  NULL
** and an empty set share the empty key. */
std::string tistable_key(usymIdSet s) {
  if (s == NULL || s->nelements <= 0) return std::string();
  return std::string(reinterpret_cast<const char *>(s->elements),
                     sizeof(usymId) * (size_t)s->nelements);
}

/* The first index of every distinct stored set, so interning costs one
** lookup rather than a scan of the table. */
std::unordered_map<std::string, int> &tistable_index() {
  static std::unordered_map<std::string, int> index;
  return index;
}

/* Appends s (taken over) and answers its index. */
int tistable_append(usymIdSet s) {
  gList_append(&tistable, s, TISTABLE_BASESIZE);
  int at = tistable.nelements - 1;
  tistable_index().emplace(tistable_key(s), at); /* keeps an earlier equal set */
  return at;
}

/* The stored set of a valid index; NULL (empty) for an invalid one. */
bool tistable_valid(int t) {
  llassert(t >= 0 && t < tistable.nelements);
  return t >= 0 && t < tistable.nelements;
}

usymIdSet tistable_get(int t) { return tistable_valid(t) ? tistable.elements[t] : NULL; }

/* Equality of stored sets: same ids in the same order, NULL equal to an
** empty set. */
bool tistable_same(usymIdSet a, usymIdSet b) { return usymIdSet_compare(a, b) == 0; }

/* The index of a set equal to s; s is taken over (freed when a stored set
** already equals it). */
int typeIdSet_intern(usymIdSet s) {
  if (tistable.nelements == 0) {
    /* Not yet initialised: the empty set must come first. */
    int val = tistable_append(NULL);
    llassert(val == 0);
  }
  auto found = tistable_index().find(tistable_key(s));
  if (found != tistable_index().end()) {
    int i = found->second;
    llassert(tistable_same(tistable.elements[i], s));
    llassert(i == 0 || s != tistable.elements[i]);
    if (s != tistable.elements[i]) usymIdSet_free(s);
    return i;
  }
  return tistable_append(s);
}

} // namespace

void typeIdSet_initMod(void) {
  llassert(tistable.nelements == 0 && tistable.nspace == 0);
  tistable_append(NULL); /* slot 0: the empty set */
}

void typeIdSet_destroyMod(void) {
  for (int i = 0; i < tistable.nelements; i++) usymIdSet_free(tistable.elements[i]);
  sfree(tistable.elements);
  tistable = {0, 0, NULL};
  tistable_index().clear();
}

int typeIdSet_tableSize(void) { return tistable.nelements; }

typeIdSet typeIdSet_emptySet(void) {
  if (tistable.nelements == 0) {
    int val = tistable_append(NULL);
    llassert(val == 0);
  }
  llassert(usymIdSet_isUndefined(tistable.elements[0]));
  return 0;
}

bool typeIdSet_isEmpty(typeIdSet t) { return t == 0; }

typeIdSet typeIdSet_single(usymId id) {
  return typeIdSet_intern(usymIdSet_single(id));
}

typeIdSet typeIdSet_singleOpt(usymId id) {
  if (id == USYMIDINVALID) return typeIdSet_emptySet();
  return typeIdSet_single(id);
}

bool typeIdSet_member(typeIdSet t, usymId id) {
  if (t == 0) return false;
  return usymIdSet_member(tistable_get(t), id);
}

typeIdSet typeIdSet_insert(typeIdSet t, usymId id) {
  if (!tistable_valid(t)) return t;
  usymIdSet s = tistable.elements[t];
  if (usymIdSet_member(s, id)) return t;
  return typeIdSet_intern(usymIdSet_add(s, id));
}

typeIdSet typeIdSet_removeFresh(typeIdSet t, usymId id) {
  if (!tistable_valid(t)) return t;
  if (!usymIdSet_member(tistable.elements[t], id)) return t;
  return typeIdSet_intern(usymIdSet_removeFresh(tistable.elements[t], id));
}

typeIdSet typeIdSet_union(typeIdSet t1, typeIdSet t2) {
  if (!tistable_valid(t1) || !tistable_valid(t2)) return t1;
  if (t1 == 0) return t2;
  if (t2 == 0) return t1;
  if (t1 == t2) return t1;
  return typeIdSet_intern(usymIdSet_newUnion(tistable.elements[t1], tistable.elements[t2]));
}

typeIdSet typeIdSet_subtract(typeIdSet t1, typeIdSet t2) {
  if (!tistable_valid(t1) || !tistable_valid(t2)) return t1;
  if (t2 == 0 || t1 == 0) return t1;
  return typeIdSet_intern(usymIdSet_subtract(tistable.elements[t1], tistable.elements[t2]));
}

int typeIdSet_compare(typeIdSet t1, typeIdSet t2) {
  return t1 > t2 ? 1 : (t1 < t2 ? -1 : 0);
}

cstring typeIdSet_unparse(typeIdSet t) {
  if (t == 0) return NULL;
  return usymIdSet_unparse(tistable_get(t));
}

cstring typeIdSet_dump(typeIdSet t) { return message("%d", t); }

typeIdSet typeIdSet_undump(char **s) {
  int i = getInt(s);
  llassert(i >= 0 && i < tistable.nelements);
  if (!(i >= 0 && i < tistable.nelements)) return typeIdSet_emptySet();
  return i;
}

void typeIdSet_dumpTable(FILE *f) {
  if (f == NULL) return;
  for (int i = 1; i < tistable.nelements; i++) {
    cstring text = usymIdSet_dump(tistable.elements[i]);
    fprintf(f, "%s\n", text == NULL ? "" : text);
    cstring_free(text);
  }
}

void typeIdSet_loadTable(FILE *f) {
  llassert(tistable.nelements == 1);
  if (f == NULL) return;
  std::string line;
  char buf[TISTABLE_LINELEN];
  while (fgets(buf, (int)sizeof(buf), f) != NULL) {
    line = buf;
    /* A line longer than the buffer: read the rest so it is not taken
    ** for a line of its own. */
    while (!line.empty() && line.back() != '\n' && fgets(buf, (int)sizeof(buf), f) != NULL) {
      line += buf;
    }
    if (!line.empty() && line[0] == ';') break; /* the next section's line */
    std::string copy = line;
    char *cursor = copy.data();
    usymIdSet s = usymIdSet_undump(&cursor);
    if (*cursor == '\r') cursor++;
    llassert(*cursor == '\0' || *cursor == '\n');
    tistable_append(s);
    /* A damaged library is not used: nothing more of it is read. */
    if (kvilib_loadDamaged()) break;
  }
}
