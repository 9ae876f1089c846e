/*
** sRefTable.cpp: the owning list of the references made while one
** function is checked.
*/
#include "basic.h"
#include "sRefTable.h"
#include "sRef.h"
#include "cstring.h"
#include "message.h"

// Collects references in one growing array and frees them together. Adding to a null table creates
// it, so callers must keep the table that the add returns. Clearing empties the table but leaves
// the list usable for more adds, while freeing clears first and then releases the list.
static const int sRefTableBASE = 512;

sRefTable sRefTable_new(void) {
  return gList_create<struct s_sRefTable>(sRefTableBASE);
}

sRefTable sRefTable_add(sRefTable t, sRef s) {
  if (t == nullptr) t = sRefTable_new();
  gList_append(t, s, sRefTableBASE);
  return t;
}

int sRefTable_size(sRefTable t) {
  return gList_size(t);
}

bool sRefTable_isEmpty(sRefTable t) {
  return sRefTable_size(t) == 0;
}

void sRefTable_clear(sRefTable t) {
  if (t == nullptr) return;
  for (int i = 0; i < t->nelements; i++) {
    sRef_free(t->elements[i]);
    t->elements[i] = nullptr;
  }
  // The emptied slots count as free again, so later adds can refill them without growing the
  // array.
  t->nspace += t->nelements;
  t->nelements = 0;
}

void sRefTable_free(sRefTable t) {
  if (t == nullptr) return;
  sRefTable_clear(t);
  gList_free(t);
}

cstring sRefTable_unparse(sRefTable t) {
  cstring res = cstring_newEmpty();
  if (t == nullptr) return res;
  for (int i = 0; i < t->nelements; i++) {
    char num[24];
    snprintf(num, sizeof num, "%4d", i);
    res = message("%q%s. %q\n", res, num, sRef_unparseDebug(t->elements[i]));
  }
  return res;
}
