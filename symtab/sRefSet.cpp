/*
** sRefSet.cpp: sets of storage references and lists of sets.
*/
#include "basic.h"
#include "sRefSet.h"
#include "sRef.h"
#include "uentry.h"
#include "ctype.h"
#include "cstring.h"
#include "message.h"

#include <string>

static const int sRefSetBASE = 4;
static const int sRefSetListBASE = 8;

static void sRefSet_append(sRefSet s, sRef sr) {
  gList_append(s, sr, sRefSetBASE);
}

/* Removes element i, keeping the order of the others. */
static void sRefSet_removeAt(sRefSet s, int i) {
  for (int j = i; j + 1 < s->nelements; j++) s->elements[j] = s->elements[j + 1];
  s->nelements--;
  s->nspace++;
  s->elements[s->nelements] = nullptr;
}

bool sRefSet_isEmpty(sRefSet s) {
  return s == nullptr || s->nelements == 0;
}

sRefSet sRefSet_new(void) {
  return gList_create<struct s_sRefSet>(sRefSetBASE);
}

sRefSet sRefSet_single(sRef sr) {
  sRefSet s = sRefSet_new();
  sRefSet_append(s, sr);
  return s;
}

int sRefSet_size(sRefSet s) {
  return gList_size(s);
}

bool sRefSet_member(sRefSet s, sRef sr) {
  sRefSet_elements(s, el) {
    if (sRef_matches(el, sr)) return true;
  }
  return false;
}

sRefSet sRefSet_insert(sRefSet s, sRef sr) {
  if (s == nullptr) s = sRefSet_new();
  if (!sRefSet_member(s, sr)) sRefSet_append(s, sr);
  return s;
}

bool sRefSet_hasSimilarMember(sRefSet s, sRef sr) {
  return sRefSet_lookupMember(s, sr) != nullptr;
}

sRef sRefSet_lookupMember(sRefSet s, sRef sr) {
  sRefSet_elements(s, el) {
    if (sRef_similar(el, sr)) return el;
  }
  return nullptr;
}

bool sRefSet_hasSameNameMember(sRefSet s, sRef sr) {
  sRefSet_elements(s, el) {
    if (sRef_sameName(el, sr)) return true;
  }
  return false;
}

bool sRefSet_delete(sRefSet s, sRef sr) {
  if (s == nullptr) return false;
  for (int i = 0; i < s->nelements; i++) {
    if (sRef_matches(s->elements[i], sr)) {
      sRefSet_removeAt(s, i);
      return true;
    }
  }
  return false;
}

/* Keeps, in order, the elements for which drop answers false. */
template <typename F>
static bool sRefSet_removeIf(sRefSet s, F drop) {
  if (s == nullptr) return false;
  int kept = 0;
  for (int i = 0; i < s->nelements; i++) {
    sRef el = s->elements[i];
    if (!drop(el)) s->elements[kept++] = el;
  }
  bool removed = kept != s->nelements;
  for (int i = kept; i < s->nelements; i++) s->elements[i] = nullptr;
  s->nspace += s->nelements - kept;
  s->nelements = kept;
  return removed;
}

bool sRefSet_clearIncluded(sRefSet s, sRef sr) {
  return sRefSet_removeIf(s, [sr](sRef el) { return el == sr || sRef_isPartOf(el, sr); });
}

void sRefSet_removeStatics(sRefSet s) {
  sRefSet_removeIf(s, [](sRef el) { return sRef_isFileStatic(sRef_getRootBase(el)); });
}

void sRefSet_clear(sRefSet s) {
  if (s == nullptr) return;
  for (int i = 0; i < s->nelements; i++) s->elements[i] = nullptr;
  s->nspace += s->nelements;
  s->nelements = 0;
}

void sRefSet_free(sRefSet s) {
  /* Sets of any size may be freed. */
  gList_free(s);
}

sRefSet sRefSet_newCopy(sRefSet s) {
  if (sRefSet_isEmpty(s)) return nullptr;
  sRefSet t = gList_create<struct s_sRefSet>(s->nelements + s->nspace);
  for (int i = 0; i < s->nelements; i++) t->elements[i] = s->elements[i];
  t->nelements = s->nelements;
  t->nspace = s->nspace;
  return t;
}

sRefSet sRefSet_newDeepCopy(sRefSet s) {
  sRefSet t = sRefSet_new();
  sRefSet_elements(s, el) {
    sRefSet_append(t, sRef_copy(el));
  }
  return t;
}

sRefSet sRefSet_copyInto(sRefSet s, sRefSet t) {
  if (s != nullptr && s == t) {
    llassert_fail("NOALIAS (s1, s2)", __FILE__, __LINE__);
    return s;
  }
  if (s == nullptr) {
    if (sRefSet_isEmpty(t)) return nullptr;
    s = sRefSet_new();
  }
  sRefSet_clear(s);
  sRefSet_elements(t, el) {
    sRefSet_append(s, el);
  }
  return s;
}

sRefSet sRefSet_union(sRefSet s, sRefSet t) {
  if (s == t) return s;
  if (sRefSet_isEmpty(s)) return sRefSet_copyInto(s, t);
  sRefSet_elements(t, el) {
    s = sRefSet_insert(s, el);
  }
  return s;
}

sRefSet sRefSet_unionFree(sRefSet s, sRefSet t) {
  s = sRefSet_union(s, t);
  if (t != s) sRefSet_free(t);
  return s;
}

sRefSet sRefSet_newUnion(sRefSet s, sRefSet t) {
  if (s != nullptr && s == t) llassert_fail("NOALIAS (s1, s2)", __FILE__, __LINE__);
  sRefSet res = sRefSet_newCopy(s);
  if (s == t) return res;
  sRefSet_elements(t, el) {
    res = sRefSet_insert(res, el);
  }
  return res;
}

sRefSet sRefSet_unionExcept(sRefSet s, sRefSet t, sRef sr) {
  if (t == nullptr || t == s) return s;
  sRefSet_elements(t, el) {
    if (!sRef_isIdentical(el, sr)) s = sRefSet_insert(s, el);
  }
  return s;
}

sRefSet sRefSet_intersect(sRefSet s, sRefSet t) {
  if (s != nullptr && s == t) llassert_fail("NOALIAS (s1, s2)", __FILE__, __LINE__);
  sRefSet res = sRefSet_new();
  sRefSet_elements(s, el) {
    if (sRefSet_hasSimilarMember(t, el)) sRefSet_append(res, el);
  }
  return res;
}

sRefSet sRefSet_levelCopy(sRefSet s, int level) {
  if (sRefSet_isEmpty(s)) return nullptr;
  sRefSet res = sRefSet_new();
  sRefSet_elements(s, el) {
    if (sRef_lexLevel(el) <= level) sRefSet_append(res, el);
  }
  return res;
}

void sRefSet_levelPrune(sRefSet s, int level) {
  if (s == nullptr) return;
  int n = s->nelements;
  int i = 0;
  while (i < n) {
    if (sRef_lexLevel(s->elements[i]) > level) {
      /* Pull the last acceptable element into the hole. */
      while (n > i + 1 && sRef_lexLevel(s->elements[n - 1]) > level) n--;
      if (n > i + 1) {
        s->elements[i] = s->elements[n - 1];
        n--;
        i++;
      } else {
        n = i;
      }
    } else {
      i++;
    }
  }
  for (int j = n; j < s->nelements; j++) s->elements[j] = nullptr;
  s->nspace += s->nelements - n;
  s->nelements = n;
}

sRefSet sRefSet_levelUnion(sRefSet s, sRefSet t, int level) {
  if (s != nullptr && s == t) {
    llassert_fail("NOALIAS (sr, s)", __FILE__, __LINE__);
    return s;
  }
  sRefSet_elements(t, el) {
    if (sRef_lexLevel(el) <= level) s = sRefSet_insert(s, el);
  }
  return s;
}

bool sRefSet_equal(sRefSet s, sRefSet t) {
  return sRefSet_compare(s, t) == 0;
}

int sRefSet_compare(sRefSet s, sRefSet t) {
  sRefSet_elements(s, el) {
    if (!sRefSet_member(t, el)) return -1;
  }
  sRefSet_elements(t, el2) {
    if (!sRefSet_member(s, el2)) return 1;
  }
  return 0;
}

sRef sRefSet_choose(sRefSet s) {
  llassert(sRefSet_isDefined(s));
  if (s == nullptr) return nullptr;
  llassert(s->nelements > 0);
  if (s->nelements == 0) return nullptr;
  return s->elements[0];
}

sRef sRefSet_makeConj(sRefSet s) {
  if (sRefSet_isEmpty(s)) return nullptr;
  sRef res = s->elements[0];
  for (int i = 1; i < s->nelements; i++) res = sRef_makeConj(res, s->elements[i]);
  return res;
}

bool sRefSet_modifyMember(sRefSet s, sRef sr) {
  bool any = false;
  sRefSet_elements(s, el) {
    if (sRef_similar(el, sr)) {
      sRef_setModified(el);
      any = true;
    }
  }
  return any;
}

bool sRefSet_hasUnconstrained(sRefSet s) {
  sRefSet_elements(s, el) {
    if (sRef_isUnconstrained(el)) return true;
  }
  return false;
}

bool sRefSet_hasStatic(sRefSet s) {
  sRefSet_elements(s, el) {
    if (sRef_isFileStatic(el)) return true;
  }
  return false;
}

bool sRefSet_hasRealElement(sRefSet s) {
  sRefSet_elements(s, el) {
    if (el != nullptr && !sRef_isNew(el) && !sRef_isType(el) && !sRef_isKindUnknown(el)
        && !sRef_isUnconstrained(el))
      return true;
  }
  return false;
}

void sRefSet_fixSrefs(sRefSet s) {
  if (s == nullptr) return;
  for (int i = 0; i < s->nelements; i++) {
    sRef el = s->elements[i];
    if (sRef_isLocalVar(el)) {
      uentry ue = sRef_getUentry(el);
      if (uentry_isValid(ue) && uentry_getSref(ue) != nullptr) s->elements[i] = uentry_getSref(ue);
    }
  }
}

static bool sRefSet_isPointerOrArrayElement(sRef el) {
  ctype rt = ctype_realType(sRef_getType(el));
  return ctype_isPointer(rt) || ctype_isArray(rt);
}

sRefSet sRefSet_derivePointer(sRefSet s) {
  sRefSet res = sRefSet_new();
  sRefSet_elements(s, el) {
    if (sRefSet_isPointerOrArrayElement(el)) res = sRefSet_insert(res, sRef_makePointer(el));
  }
  return res;
}

sRefSet sRefSet_deriveAddress(sRefSet s) {
  sRefSet res = sRefSet_new();
  sRefSet_elements(s, el) {
    if (!sRef_isAddress(el)) res = sRefSet_insert(res, sRef_makeAddress(el));
  }
  return res;
}

sRefSet sRefSet_deriveField(sRefSet s, const char *name) {
  sRefSet res = sRefSet_new();
  sRefSet_elements(s, el) {
    if (ctype_isStructOrUnion(ctype_realType(sRef_getType(el)))) {
      sRef f = sRef_makeField(el, name);
      if (f != nullptr) res = sRefSet_insert(res, f);
    }
  }
  return res;
}

sRefSet sRefSet_deriveFetchKnown(sRefSet s, int index) {
  sRefSet res = sRefSet_new();
  sRefSet_elements(s, el) {
    if (sRefSet_isPointerOrArrayElement(el)) res = sRefSet_insert(res, sRef_makeArrayFetchKnown(el, index));
  }
  return res;
}

sRefSet sRefSet_deriveFetchUnknown(sRefSet s) {
  sRefSet res = sRefSet_new();
  sRefSet_elements(s, el) {
    if (sRefSet_isPointerOrArrayElement(el)) res = sRefSet_insert(res, sRef_makeArrayFetch(el));
  }
  return res;
}

/* ---- Texts ---- */

static cstring sRefSet_frame(sRefSet s, cstring (*text)(sRef)) {
  cstring res = cstring_copy("{");
  bool first = true;
  sRefSet_elements(s, el) {
    res = message("%q%s%q", res, first ? " " : ", ", text(el));
    first = false;
  }
  return cstring_concatFreeFirst(res, " }");
}

cstring sRefSet_unparse(sRefSet s) {
  return sRefSet_frame(s, sRef_unparse);
}

cstring sRefSet_unparseFull(sRefSet s) {
  return sRefSet_frame(s, sRef_unparseFull);
}

cstring sRefSet_unparsePlain(sRefSet s) {
  cstring res = nullptr;
  sRefSet_elements(s, el) {
    if (res == nullptr) res = sRef_unparse(el);
    else res = message("%q, %q", res, sRef_unparse(el));
  }
  return res;
}

cstring sRefSet_unparseUnconstrainedPlain(sRefSet s) {
  cstring res = nullptr;
  sRefSet_elements(s, el) {
    if (sRef_isUnconstrained(el)) {
      if (res == nullptr) res = cstring_copy(sRef_unconstrainedName(el));
      else res = message("%q, %s", res, sRef_unconstrainedName(el));
    }
  }
  return res;
}

cstring sRefSet_unparseUnconstrained(sRefSet s) {
  int n = 0;
  sRefSet_elements(s, el) {
    if (sRef_isUnconstrained(el)) n++;
  }
  cstring names = sRefSet_unparseUnconstrainedPlain(s);
  if (n == 0) {
    llassert(names == nullptr);
    cstring_free(names);
    return cstring_copy("<ERROR: no unconstrained calls>");
  }
  if (n == 1) return message("unconstrained function %q", names);
  return message("unconstrained functions %q", names);
}

/* ---- Lists of sets ---- */

sRefSetList sRefSetList_new(void) {
  return gList_create<struct s_sRefSetList>(sRefSetListBASE);
}

sRefSetList sRefSetList_add(sRefSetList l, sRefSet s) {
  if (l == nullptr) l = sRefSetList_new();
  gList_append(l, s, sRefSetListBASE);
  return l;
}

void sRefSetList_clear(sRefSetList l) {
  if (l == nullptr) return;
  l->nspace += l->nelements;
  l->nelements = 0;
}

void sRefSetList_free(sRefSetList l) {
  gList_free(l);
}

/* ---- Library text ---- */

cstring sRefSet_dump(sRefSet s) {
  if (sRefSet_isEmpty(s)) return cstring_undefined;
  std::string out;
  sRefSet_elements(s, el) {
    if (!out.empty()) out += ',';
    cstring t = sRef_dump(el);
    out += cstring_toCharsSafe(t);
    cstring_free(t);
  }
  return cstring_copy(out.c_str());
}

/* The separators of the enclosing entry text end a set; so does the end
** of the line, which the entry reader then reports. */
bool sRefSet_isTerminator(char c) {
  return c == '#' || c == '$' || c == '&' || c == '@' || c == '\0';
}

sRefSet sRefSet_undump(char **s) {
  sRefSet res = sRefSet_new();
  if (s == nullptr || *s == nullptr) return res;
  while (!sRefSet_isTerminator(**s)) {
    char *start = *s;
    sRef el = sRef_undump(s);
    if (el != nullptr) res = sRefSet_insert(res, el);
    if (**s == ',') (*s)++;
    if (*s == start) break;
  }
  return res;
}
