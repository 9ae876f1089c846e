/*
** aliasTable.cpp: may-alias tables of the scopes and branches.
**
** Entries are searched linearly: a table holds the pointers assigned in
** one function body, and every search is bounded by its size.
*/
#include "basic.h"
#include "aliasTable.h"
#include "sRef.h"
#include "sRefSet.h"
#include "uentry.h"
#include "usymtab.h"
#include "context.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "llerror.h"
#include "flags.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#define NOALIAS(a, b) ((a) != (b))

static const int aliasTable_step = 8;
static const int aliasTable_maxDepth = 8;

aliasTable aliasTable_new(void) {
  aliasTable t = dnew(struct s_aliasTable);
  t->nelements = 0;
  t->nspace = aliasTable_step;
  t->keys = dnewArray(sRef, aliasTable_step);
  t->values = dnewArray(sRefSet, aliasTable_step);
  return t;
}

static void aliasTable_grow(aliasTable t) {
  int total = t->nelements + aliasTable_step;
  sRef *keys = dnewArray(sRef, total);
  sRefSet *values = dnewArray(sRefSet, total);
  if (keys == nullptr || values == nullptr) llerror_fatalError(cstring_copy("aliasTable_grow: out of memory!"));
  for (int i = 0; i < t->nelements; i++) {
    keys[i] = t->keys[i];
    values[i] = t->values[i];
  }
  sfree(t->keys);
  sfree(t->values);
  t->keys = keys;
  t->values = values;
  t->nspace = aliasTable_step;
}

int aliasTable_lookup(aliasTable t, sRef sr) {
  if (t == nullptr) return -1;
  for (int i = 0; i < t->nelements; i++) {
    if (sRef_isIdentical(t->keys[i], sr)) return i;
  }
  return -1;
}

aliasTable aliasTable_addEntry(aliasTable t, sRef sr, sRefSet set) {
  if (sRefSet_isEmpty(set)) {
    sRefSet_free(set);
    return t;
  }
  if (t == nullptr) t = aliasTable_new();
  if (t->nspace <= 0) aliasTable_grow(t);
  t->keys[t->nelements] = sr;
  t->values[t->nelements] = set;
  t->nelements++;
  t->nspace--;
  return t;
}

aliasTable aliasTable_addMustAlias(aliasTable t, sRef sr, sRef al) {
  llassert(NOALIAS (sr, al));
  if (sr == al) return t;
  int i = aliasTable_lookup(t, sr);
  sRefSet s = aliasTable_canAlias(t, al);
  if (i >= 0) {
    t->values[i] = sRefSet_insert(t->values[i], al);
  } else {
    t = aliasTable_addEntry(t, sr, sRefSet_single(al));
    i = t->nelements - 1;
  }
  t->values[i] = sRefSet_unionExcept(t->values[i], s, sr);
  sRefSet_free(s);
  return t;
}

/* Once per run and direction: the depth limit of an alias search. */
static void aliasTable_depthLimit(sRef sr, bool *reported) {
  if (*reported) return;
  *reported = true;
  llerror_quietBug(message("Alias search limit exceeded, checking %q. This either means there is a variable with "
                           "at least %d indirections, or there is a bug in Garvek.",
                           sRef_unparse(sr), aliasTable_maxDepth),
                   __FILE__, __LINE__);
}

/* The references derived from every member of bases as sr is derived
** from its own base (a new set; bases is consumed). */
static sRefSet aliasTable_deriveLike(sRef sr, sRefSet bases) {
  sRefSet res = nullptr;
  switch (sRef_getKind(sr)) {
    case SK_PTR: res = sRefSet_derivePointer(bases); break;
    case SK_ADR: res = sRefSet_deriveAddress(bases); break;
    case SK_FIELD: res = sRefSet_deriveField(bases, sRef_getField(sr)); break;
    case SK_ARRAYFETCH:
      res = sRef_isIndexKnown(sr) ? sRefSet_deriveFetchKnown(bases, sRef_getIndex(sr)) : sRefSet_deriveFetchUnknown(bases);
      break;
    default: break;
  }
  sRefSet_free(bases);
  return res;
}

static sRef aliasTable_derivedBase(sRef sr) {
  switch (sRef_getKind(sr)) {
    case SK_PTR: case SK_ADR: return sr->info->ref;
    case SK_FIELD: return sr->info->field.rec;
    case SK_ARRAYFETCH: return sr->info->arrayfetch.arr;
    default: return nullptr;
  }
}

static sRefSet aliasTable_canAliasAux(aliasTable t, sRef sr, int depth) {
  static bool reported = false;
  if (sRef_isConj(sr)) {
    sRefSet a = aliasTable_canAliasAux(t, sRef_getConjA(sr), depth);
    sRefSet b = aliasTable_canAliasAux(t, sRef_getConjB(sr), depth);
    return sRefSet_unionFree(a, b);
  }
  if (depth >= aliasTable_maxDepth) {
    aliasTable_depthLimit(sr, &reported);
    return nullptr;
  }
  if (t == nullptr) return nullptr;
  int i = aliasTable_lookup(t, sr);
  sRef base = aliasTable_derivedBase(sr);
  if (base != nullptr) {
    sRefSet res = aliasTable_deriveLike(sr, aliasTable_canAliasAux(t, base, depth + 1));
    if (i >= 0) res = sRefSet_union(res, t->values[i]);
    return res;
  }
  return i >= 0 ? sRefSet_newCopy(t->values[i]) : nullptr;
}

/* An empty result is no set. */
static sRefSet aliasTable_orNone(sRefSet s) {
  if (sRefSet_isEmpty(s)) {
    sRefSet_free(s);
    return nullptr;
  }
  return s;
}

sRefSet aliasTable_canAlias(aliasTable t, sRef sr) { return aliasTable_orNone(aliasTable_canAliasAux(t, sr, 0)); }

static bool aliasTable_isInternal(sRef el) { return !sRef_isExternal(el); }

static sRefSet aliasTable_aliasedByAux(aliasTable t, sRef sr, int depth) {
  static bool reported = false;
  if (sRef_isConj(sr)) {
    sRefSet a = aliasTable_aliasedByAux(t, sRef_getConjA(sr), depth);
    sRefSet b = aliasTable_aliasedByAux(t, sRef_getConjB(sr), depth);
    return sRefSet_unionFree(a, b);
  }
  if (t == nullptr) return nullptr;
  if (depth >= aliasTable_maxDepth) {
    aliasTable_depthLimit(sr, &reported);
    return nullptr;
  }
  sRef base = aliasTable_derivedBase(sr);
  sRefSet res = base == nullptr ? nullptr : aliasTable_deriveLike(sr, aliasTable_aliasedByAux(t, base, depth + 1));
  for (int i = 0; i < t->nelements; i++) {
    sRef key = t->keys[i];
    if (sRef_isIdentical(key, sr)) continue;
    if (sRefSet_findSimilar(t->values[i], sr, aliasTable_isInternal) != nullptr) {
      res = sRefSet_insert(res, sRef_fixOuterRef(key));
    }
  }
  return res;
}

sRefSet aliasTable_aliasedBy(aliasTable t, sRef sr) { return aliasTable_orNone(aliasTable_aliasedByAux(t, sr, 0)); }

static void aliasTable_clearAliasesAux(aliasTable t, sRef sr, int depth) {
  if (t == nullptr || sr == nullptr || depth > aliasTable_maxDepth) return;
  sRef root = sRef_getRootBase(sr);
  if (!sRef_isCvar(sr) && sRef_isLocalVar(root)) {
    int ri = aliasTable_lookup(t, root);
    if (ri >= 0) {
      sRefSet params = sRefSet_newCopy(t->values[ri]);
      sRefSet_elements(params, el) {
        if (sRef_isParam(el) && !sRef_isExternal(el) && sRef_sameName(el, root)) {
          aliasTable_clearAliasesAux(t, sRef_replaceRoot(sr, el), depth + 1);
        }
      }
      sRefSet_free(params);
    }
  }
  for (int i = 0; i < t->nelements; i++) {
    sRef key = t->keys[i];
    if (sRef_isIdentical(key, sr) || sRef_isPartOf(key, sr)) sRefSet_clear(t->values[i]);
    else sRefSet_clearIncluded(t->values[i], sr);
  }
}

void aliasTable_clearAliases(aliasTable t, sRef sr) { aliasTable_clearAliasesAux(t, sr, 0); }

aliasTable aliasTable_copy(aliasTable t) {
  if (t == nullptr || t->nelements == 0) return nullptr;
  aliasTable res = dnew(struct s_aliasTable);
  res->nelements = t->nelements;
  res->nspace = 0;
  res->keys = dnewArray(sRef, t->nelements);
  res->values = dnewArray(sRefSet, t->nelements);
  for (int i = 0; i < t->nelements; i++) {
    res->keys[i] = t->keys[i];
    res->values[i] = sRefSet_newCopy(t->values[i]);
  }
  return res;
}

void aliasTable_levelPrune(aliasTable t, int level) {
  if (t == nullptr) return;
  int i = 0;
  while (i < t->nelements) {
    if (sRef_lexLevel(t->keys[i]) > level) {
      /* The last entry takes the slot and is looked at next. */
      int last = t->nelements - 1;
      sRefSet_free(t->values[i]);
      t->keys[i] = t->keys[last];
      t->values[i] = t->values[last];
      t->keys[last] = nullptr;
      t->values[last] = nullptr;
      t->nelements--;
      t->nspace++;
      continue;
    }
    sRefSet_levelPrune(t->values[i], level);
    i++;
  }
}

static aliasTable aliasTable_levelUnionAux(aliasTable t1, aliasTable t2, int level, bool replace) {
  if (t1 == nullptr && aliasTable_size(t2) > 0) t1 = aliasTable_new();
  aliasTable_levelPrune(t1, level);
  if (t2 == nullptr) return t1;
  /* Only t2's own entries are matched against t1 below, so the entries
  ** appended by this union are never searched again. */
  int base = aliasTable_size(t1);
  /* t1's entries by the root storage of their keys (identical keys share
  ** it), each list in table order; keys without a root key are always
  ** candidates. */
  std::unordered_map<unsigned long long, std::vector<int>> byRoot;
  std::vector<int> odd;
  for (int k = 0; k < base; k++) {
    unsigned long long rk;
    if (sRefSet_rootKey(t1->keys[k], &rk)) byRoot[rk].push_back(k);
    else odd.push_back(k);
  }
  std::vector<int> cand;
  for (int j = 0; j < t2->nelements; j++) {
    sRef key = t2->keys[j];
    if (sRef_lexLevel(key) > level) continue;
    sRefSet pruned = sRefSet_levelCopy(t2->values[j], level);
    int i = -1;
    unsigned long long rk;
    if (sRefSet_rootKey(key, &rk)) {
      cand = odd;
      auto found = byRoot.find(rk);
      if (found != byRoot.end()) cand.insert(cand.end(), found->second.begin(), found->second.end());
      std::sort(cand.begin(), cand.end());
    } else {
      cand.resize((size_t)base);
      for (int k = 0; k < base; k++) cand[(size_t)k] = k;
    }
    for (int k : cand) {
      if (sRef_isIdentical(t1->keys[k], key)) {
        i = k;
        break;
      }
    }
    if (i >= 0) {
      if (replace) {
        sRefSet_free(t1->values[i]);
        t1->values[i] = pruned;
      } else {
        t1->values[i] = sRefSet_union(t1->values[i], pruned);
        sRefSet_free(pruned);
      }
    } else {
      t1 = aliasTable_addEntry(t1, key, pruned);
    }
  }
  return t1;
}

aliasTable aliasTable_levelUnion(aliasTable t1, aliasTable t2, int level) {
  return aliasTable_levelUnionAux(t1, t2, level, false);
}

aliasTable aliasTable_levelUnionNew(aliasTable t1, aliasTable t2, int level) {
  return aliasTable_levelUnion(aliasTable_copy(t1), t2, level);
}

aliasTable aliasTable_levelUnionSeq(aliasTable t1, aliasTable t2, int level) {
  aliasTable res = aliasTable_levelUnionAux(t1, t2, level, true);
  aliasTable_free(t2);
  return res;
}

/* The current reference of a local variable's entry; others stay. */
static sRef aliasTable_currentRef(sRef s) {
  if (!sRef_isLocalVar(s) || !sRef_isCvar(s)) return s;
  uentry ue = sRef_getUentry(s);
  sRef cur = uentry_getSref(ue);
  return cur == nullptr ? s : cur;
}

void aliasTable_fixSrefs(aliasTable t) {
  if (t == nullptr) return;
  for (int i = 0; i < t->nelements; i++) {
    t->keys[i] = aliasTable_currentRef(t->keys[i]);
    sRefSet set = t->values[i];
    if (set == nullptr) continue;
    for (int k = 0; k < set->nelements; k++) set->elements[k] = aliasTable_currentRef(set->elements[k]);
    sRefSet_forgetIndex(set);
  }
}

static const char *aliasTable_scopeWord(sRef s) { return sRef_isRealGlobal(s) ? "global" : "file static"; }

void aliasTable_checkGlobs(aliasTable t) {
  if (t == nullptr) return;
  for (int i = 0; i < t->nelements; i++) {
    sRef o = t->keys[i];
    sRef mo = sRef_getRootBase(o);
    if (sRef_isCheckedGlobal(mo)) {
      sRefSet_elements(t->values[i], a) {
        if (sRef_isExternal(a)) continue;
        sRef ma = sRef_getRootBase(a);
        bool param = sRef_isDirectParam(ma);
        if (!(param || (sRef_isCheckedGlobal(ma) && !sRef_similar(ma, o)))) continue;
        if (sRef_isExposed(ma) || !sRef_isCheckedGlobal(o)) continue;
        if (sRef_isShared(o) && sRef_isShared(ma)) continue;
        llerror_optReport(FLG_GLOBALIAS,
                          message("Function returns with %s variable %q aliasing %s %q", aliasTable_scopeWord(o),
                                  sRef_unparse(o), param ? "parameter" : "global", sRef_unparse(a)),
                          g_currentloc);
      }
    } else if (sRef_isDirectParam(o) || sRef_isDirectParam(mo)) {
      sRefSet_elements(t->values[i], a) {
        if (sRef_isExternal(a)) continue;
        sRef ma = sRef_getRootBase(a);
        if (!sRef_isCheckedGlobal(ma) || sRef_isExposed(ma) || sRef_isDead(o) || sRef_isShared(ma)) continue;
        llerror_optReport(FLG_GLOBALIAS,
                          message("Function returns with parameter %q aliasing %s %q", sRef_unparse(o),
                                  aliasTable_scopeWord(ma), sRef_unparse(a)),
                          g_currentloc);
      }
    }
  }
}

cstring aliasTable_unparse(aliasTable t) {
  if (t == nullptr) return cstring_copy("<NULL>");
  cstring res = cstring_copy("");
  for (int i = 0; i < t->nelements; i++) {
    res = message("%q\t%q -> %q\n", res, sRef_unparse(t->keys[i]), sRefSet_unparse(t->values[i]));
  }
  return res;
}

void aliasTable_free(aliasTable t) {
  if (t == nullptr) return;
  for (int i = 0; i < t->nelements; i++) sRefSet_free(t->values[i]);
  sfree(t->keys);
  sfree(t->values);
  sfree(t);
}
