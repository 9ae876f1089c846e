/*
** usymIdSet.cpp: small functional sets of symbol-table ids.
*/
#include "basic.h"
#include "usymIdSet.h"
#include "cstring.h"
#include "message.h"
#include "usymtab.h"
#include "uentry.h"

#include <string>

namespace {

// Keeps ids in small arrays that are searched linearly. Copying, adding, removing, union and
// subtraction leave their inputs unchanged, while usymIdSet_insert extends the set it is given.
// Insert and union test membership before appending, which keeps duplicates out. Order matters,
// because comparison goes position by position.
const int USYMIDSET_BASESIZE = 4;

/* A fresh empty record with n free slots. */
usymIdSet usymIdSet_make(int n) { return gList_create<struct s_usymIdSet>(n); }

void usymIdSet_append(usymIdSet s, usymId id) { gList_append(s, id, USYMIDSET_BASESIZE); }

} // namespace

bool usymIdSet_isUndefined(usymIdSet s) { return s == NULL; }
bool usymIdSet_isEmpty(usymIdSet s) { return s == NULL || s->nelements == 0; }
int usymIdSet_size(usymIdSet s) { return s == NULL ? 0 : s->nelements; }

bool usymIdSet_member(usymIdSet s, usymId id) {
  for (int i = 0; i < usymIdSet_size(s); i++) {
    if (s->elements[i] == id) return true;
  }
  return false;
}

usymIdSet usymIdSet_new(void) { return usymIdSet_make(USYMIDSET_BASESIZE); }

usymIdSet usymIdSet_single(usymId id) {
  usymIdSet s = usymIdSet_make(USYMIDSET_BASESIZE);
  usymIdSet_append(s, id);
  return s;
}

usymIdSet usymIdSet_copy(usymIdSet s) {
  if (s == NULL) return NULL;
  // The extra slot lets usymIdSet_add append its one id to the copy without growing the array.
  usymIdSet t = usymIdSet_make(s->nelements + 1);
  for (int i = 0; i < s->nelements; i++) t->elements[i] = s->elements[i];
  t->nelements = s->nelements;
  t->nspace = 1;
  return t;
}

usymIdSet usymIdSet_add(usymIdSet s, usymId id) {
  if (s == NULL) return usymIdSet_single(id);
  llassert(!usymIdSet_member(s, id));
  usymIdSet t = usymIdSet_copy(s);
  usymIdSet_append(t, id);
  return t;
}

usymIdSet usymIdSet_insert(usymIdSet s, usymId id) {
  if (s == NULL) return usymIdSet_single(id);
  if (!usymIdSet_member(s, id)) usymIdSet_append(s, id);
  return s;
}

usymIdSet usymIdSet_removeFresh(usymIdSet s, usymId id) {
  if (s == NULL) return NULL;
  usymIdSet t = usymIdSet_make(s->nelements + 1);
  for (int i = 0; i < s->nelements; i++) {
    if (s->elements[i] != id) t->elements[t->nelements++] = s->elements[i];
  }
  // The loop fills slots directly, so the free count is worked out here: removing one of 3 ids
  // leaves 2 in 4 slots, hence 2 free.
  t->nspace = s->nelements + 1 - t->nelements;
  return t;
}

// Ids of s1 come first, then the new ones of s2: {3,5} and {5,7} give {3,5,7}. Two empty inputs
// give an empty record, not null.
usymIdSet usymIdSet_newUnion(usymIdSet s1, usymIdSet s2) {
  usymIdSet t = (s1 == NULL) ? usymIdSet_new() : usymIdSet_copy(s1);
  for (int i = 0; i < usymIdSet_size(s2); i++) {
    if (!usymIdSet_member(t, s2->elements[i])) usymIdSet_append(t, s2->elements[i]);
  }
  return t;
}

usymIdSet usymIdSet_subtract(usymIdSet s1, usymIdSet s2) {
  usymIdSet t = NULL;
  for (int i = 0; i < usymIdSet_size(s1); i++) {
    if (!usymIdSet_member(s2, s1->elements[i])) {
      // The record is made only when an id survives, so an empty difference is null.
      if (t == NULL) t = usymIdSet_new();
      usymIdSet_append(t, s1->elements[i]);
    }
  }
  return t;
}

int usymIdSet_compare(usymIdSet s1, usymIdSet s2) {
  int n1 = usymIdSet_size(s1);
  int n2 = usymIdSet_size(s2);
  if (n1 == 0 && n2 == 0) return 0;
  if (n1 == 0) return -1;
  if (n2 == 0) return 1;
  int n = n1 < n2 ? n1 : n2;
  // The first differing id decides, otherwise the shorter set sorts first: {3,9} comes before {5},
  // and {3} before {3,9}.
  for (int i = 0; i < n; i++) {
    if (s1->elements[i] != s2->elements[i]) {
      return s1->elements[i] < s2->elements[i] ? -1 : 1;
    }
  }
  if (n1 == n2) return 0;
  return n1 < n2 ? -1 : 1;
}

void usymIdSet_free(usymIdSet s) { gList_free(s); }

cstring usymIdSet_unparse(usymIdSet s) {
  if (usymIdSet_isEmpty(s)) return NULL;
  std::string text;
  for (int i = 0; i < s->nelements; i++) {
    if (i > 0) text += ", ";
    cstring name = uentry_getName(usymtab_getTypeEntrySafe(s->elements[i]));
    if (name != NULL) text += name;
    cstring_free(name);
  }
  return cstring_copy(text.c_str());
}

cstring usymIdSet_dump(usymIdSet s) {
  if (usymIdSet_isEmpty(s)) return NULL;
  std::string text;
  bool first = true;
  for (int i = 0; i < s->nelements; i++) {
    usymId id = s->elements[i];
    // Skipped ids are why the comma depends on a flag and not on the position, which could give a
    // leading comma.
    if (id == USYMIDINVALID) continue;
    if (!first) text += ",";
    first = false;
    text += std::to_string((int)convertId(id));
  }
  if (first) return NULL;
  return cstring_copy(text.c_str());
}

// Commas are merely skipped and repeated ids collapse through usymIdSet_insert. The cursor is left
// on the character that stopped the reading, and text without ids gives null.
usymIdSet usymIdSet_undump(char **s) {
  usymIdSet t = NULL;
  if (s == NULL || *s == NULL) return NULL;
  char *p = *s;
  while (*p != '\0' && *p != '@' && *p != '#' && *p != '\n') {
    if (*p >= '0' && *p <= '9') {
      long id = 0;
      while (*p >= '0' && *p <= '9') {
        if (id <= INT_MAX / 10) id = id * 10 + (*p - '0');
        else id = INT_MAX; /* an absurd id; kept in range */
        p++;
      }
      // The last digit can overshoot: with a 32-bit int and a wider long, 214748364 followed by 9
      // gives 2147483649, which is cut to INT_MAX.
      if (id > INT_MAX) id = INT_MAX;
      t = usymIdSet_insert(t, (usymId)id);
    } else if (*p == ',') {
      p++;
    } else {
      llbug(message("usymIdSet_undump: loop: %s", p));
      // Moving to the end of the text drops the unreadable rest, while the ids read so far are
      // still returned.
      p += strlen(p);
      break;
    }
  }
  *s = p;
  return t;
}
