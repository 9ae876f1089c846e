/*
** qualList.cpp: growable lists of qualifier codes.
*/
#include "basic.h"
#include "qualList.h"
#include "cstring.h"
#include "message.h"

// Stores qualifier codes in a heap array, where nelements counts the used slots and nspace the
// free ones, so their sum is the capacity. qualList_add makes the list when given null and grows
// it when no slot is free. Append and copy go through it, so a caller must keep the pointer that
// comes back. The size and search functions take null as a list without elements.
static const int kQualListStep = 8;

qualList qualList_new(void)
{
  qualList s = dnew(struct s_qualList);
  s->nelements = 0;
  s->nspace = kQualListStep;
  s->quals = dnewArray(qual, kQualListStep);
  return s;
}

void qualList_free(qualList s)
{
  if (s == nullptr) return;
  sfree(s->quals);
  sfree(s);
}

static void qualList_grow(qualList s)
{
  // With 8 elements and no free slot this gives 16; nspace then rises by 8, so it again counts the
  // unused slots.
  int total = s->nspace + s->nelements + kQualListStep;
  qual *fresh = dnewArray(qual, total);
  for (int i = 0; i < s->nelements; i++) fresh[i] = s->quals[i];
  sfree(s->quals);
  s->quals = fresh;
  s->nspace += kQualListStep;
}

qualList qualList_add(qualList s, qual q)
{
  if (s == nullptr) s = qualList_new();
  if (s->nspace <= 0) qualList_grow(s);
  s->nspace--;
  s->quals[s->nelements++] = q;
  return s;
}

qualList qualList_appendList(qualList s, qualList t)
{
  if (t == nullptr) return s;
  for (int i = 0; i < t->nelements; i++) s = qualList_add(s, t->quals[i]);
  return s;
}

qualList qualList_copy(qualList s)
{
  if (s == nullptr) return nullptr;
  qualList r = qualList_new();
  return qualList_appendList(r, s);
}

void qualList_clear(qualList s)
{
  if (s == nullptr) return;
  // The array is kept for reuse: 3 used and 5 free slots become 0 and 8.
  s->nspace += s->nelements;
  s->nelements = 0;
}

int qualList_size(qualList s) { return s == nullptr ? 0 : s->nelements; }
bool qualList_isEmpty(qualList s) { return qualList_size(s) == 0; }
bool qualList_isDefined(qualList s) { return s != nullptr; }
bool qualList_isUndefined(qualList s) { return s == nullptr; }

qual qualList_getN(qualList s, int n)
{
  if (s == nullptr || n < 0 || n >= s->nelements) {
    llassert_fail("n >= 0 && n < qualList_size (s)", __FILE__, __LINE__);
    return QU_UNKNOWN;
  }
  return s->quals[n];
}

bool qualList_hasAliasQualifier(qualList s)
{
  for (int i = 0; i < qualList_size(s); i++) {
    if (qual_isAliasQual(s->quals[i])) return true;
  }
  return false;
}

bool qualList_hasExposureQualifier(qualList s)
{
  for (int i = 0; i < qualList_size(s); i++) {
    if (qual_isExQual(s->quals[i])) return true;
  }
  return false;
}

cstring qualList_unparse(qualList s)
{
  cstring res = nullptr;
  for (int i = 0; i < qualList_size(s); i++) {
    // The text so far goes back in through %q, null on the first pass. A space follows each word,
    // the last one too.
    res = message("%q%s ", res, qual_unparse(s->quals[i]));
  }
  return res;
}

cstring qualList_toCComments(qualList s)
{
  cstring res = nullptr;
  for (int i = 0; i < qualList_size(s); i++) {
    res = message("%q/*@%s@*/ ", res, qual_unparse(s->quals[i]));
  }
  return res;
}
