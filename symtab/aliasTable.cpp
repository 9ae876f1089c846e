/*
** aliasTable.cpp: may-alias tables of the scopes and branches.
**
** Entries are searched linearly: a table holds the pointers assigned in
** one function body, and every search is bounded by its size.
**
** A copy shares its sets with the table it was made from: each set goes
** with a share record counting its holders, and a table writes only to a
** set it holds alone (it copies a shared one first).  So a branch costs
** the sets it changes, not every set of its env.  The record also keeps,
** built once per contents, the deepest level of the set's elements (a
** prune passes a set with nothing deeper), the root storage of its
** elements (a clear passes a set with nothing rooted there) and where
** each local variable stands in it; and when its references were last
** refreshed (aliasTable_fixSrefs), so that a join refreshes only the
** variables the symbol table reported as changed since then.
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
#include "blockLog.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#define NOALIAS(a, b) ((a) != (b))

static const int aliasTable_step = 8;
static const int aliasTable_maxDepth = 8;
/* A join indexes the keys of a table of this many entries or more. */
static const int aliasTable_indexFrom = 16;

/* What is known of one set's contents, shared by every table holding the
** set.  built: the fields below it describe the contents (rebuilt after a
** write). */
struct aliasShare {
  int refs = 1;
  /* The element references were current (aliasTable_fixSrefs) when the
  ** change log held fixedAt changes; dirty: written since, not known. */
  size_t fixedAt = 0;
  bool dirty = true;
  /* Each part below is made when first asked for, and forgotten when the
  ** set is written. */
  bool levelBuilt = false;
  int maxLevel = 0;
  bool rootsBuilt = false;
  unsigned long rootsEpoch = 0;             /* sRef_shapeEpoch when built */
  bool odd = false;                         /* an element without a root key */
  /* The root keys, ascending and each once, and a filter of them: bit
  ** (key % 64) is set for each, so most questions end at the filter. */
  std::vector<unsigned long long> roots;
  unsigned long long rootBits = 0;
  bool varsBuilt = false;
  std::unordered_map<unsigned long long, std::vector<int>> vars; /* local variables */
};

/* The local variables whose entries or references may have changed, in
** the order reported (aliasTable_noteRefChange). */
static blockLog<unsigned long long> &aliasTable_changes() {
  static blockLog<unsigned long long> *log = new blockLog<unsigned long long>();
  return *log;
}

static unsigned long long aliasTable_varCode(int level, int index) {
  return ((unsigned long long)(unsigned int)level << 32) | (unsigned long long)(unsigned int)index;
}

void aliasTable_noteRefChange(int level, int index) {
  if (level <= 1) return; /* globals and file statics are never refreshed */
  aliasTable_changes().push_back(aliasTable_varCode(level, index));
}

void aliasTable_forgetChanges(void) {
  aliasTable_changes().clear();
}

/* A local variable's own reference (not one derived from it): the
** references a refresh replaces. */
static bool aliasTable_isLocalVarRef(sRef s) { return sRef_isLocalVar(s) && sRef_isCvar(s); }

static int aliasShare_maxLevel(aliasShare *x, sRefSet set) {
  if (!x->levelBuilt) {
    x->maxLevel = 0;
    sRefSet_elements(set, el) {
      int l = sRef_lexLevel(el);
      if (l > x->maxLevel) x->maxLevel = l;
    }
    x->levelBuilt = true;
  }
  return x->maxLevel;
}

/* The roots are read from the elements: a change of any reference's
** shape makes them be read again. */
static void aliasShare_buildRoots(aliasShare *x, sRefSet set) {
  if (x->rootsBuilt && x->rootsEpoch == sRef_shapeEpoch()) return;
  x->rootsEpoch = sRef_shapeEpoch();
  x->odd = false;
  x->roots.clear();
  x->rootBits = 0;
  sRefSet_elements(set, el) {
    unsigned long long rk;
    if (sRefSet_rootKey(el, &rk)) {
      x->roots.push_back(rk);
      x->rootBits |= 1ULL << (rk & 63);
    } else {
      x->odd = true;
    }
  }
  std::sort(x->roots.begin(), x->roots.end());
  x->roots.erase(std::unique(x->roots.begin(), x->roots.end()), x->roots.end());
  x->rootsBuilt = true;
}

/* Whether an element of the set may be rooted at rk (the roots built). */
static bool aliasShare_mayHoldRoot(const aliasShare *x, unsigned long long rk) {
  if (x->odd) return true;
  if ((x->rootBits & (1ULL << (rk & 63))) == 0) return false;
  return std::binary_search(x->roots.begin(), x->roots.end(), rk);
}

static void aliasShare_buildVars(aliasShare *x, sRefSet set) {
  if (x->varsBuilt) return;
  x->vars.clear();
  sRefSet_elements(set, el) {
    if (aliasTable_isLocalVarRef(el)) {
      x->vars[aliasTable_varCode(el->info->cvar.lexlevel, el->info->cvar.index)].push_back(el_i);
    }
  }
  x->varsBuilt = true;
}

static aliasShare *aliasShare_new(void) { return new aliasShare(); }

static void aliasTable_changed(void);

/* An entry of t or its set changed: what its sets hold is read again. */
static void aliasTable_forgetRoots(aliasTable t) {
  t->rootsKnown = false;
  aliasTable_changed();
}

/* Whether a set of t may hold an element rooted at rk: false only when
** none does (every entry's own filter says so). */
static bool aliasTable_mayHoldRoot(aliasTable t, unsigned long long rk) {
  if (!t->rootsKnown || t->rootsEpoch != sRef_shapeEpoch()) {
    t->rootsOdd = false;
    t->rootBits = 0;
    for (int i = 0; i < t->nelements; i++) {
      if (sRefSet_isEmpty(t->values[i])) continue;
      aliasShare *x = t->shares[i];
      aliasShare_buildRoots(x, t->values[i]);
      if (x->odd) t->rootsOdd = true;
      t->rootBits |= x->rootBits;
    }
    t->rootsEpoch = sRef_shapeEpoch();
    t->rootsKnown = true;
  }
  return t->rootsOdd || (t->rootBits & (1ULL << (rk & 63))) != 0;
}

/* Gives up t's hold on the set of entry i. */
static void aliasTable_releaseAt(aliasTable t, int i) {
  aliasTable_forgetRoots(t);
  aliasShare *x = t->shares[i];
  if (x != nullptr && x->refs > 1) {
    x->refs--;
  } else {
    sRefSet_free(t->values[i]);
    delete x;
  }
  t->values[i] = nullptr;
  t->shares[i] = nullptr;
}

/* Makes the set of entry i t's own, copying it when it is shared; with
** keep, what is known of it stays (the copy has the same contents), else
** the caller is about to write it. */
static void aliasTable_ownAt(aliasTable t, int i, bool keep = false) {
  aliasTable_forgetRoots(t);
  aliasShare *x = t->shares[i];
  if (x == nullptr) {
    t->shares[i] = aliasShare_new();
    return;
  }
  if (x->refs <= 1) return;
  x->refs--;
  aliasShare *y;
  if (keep) {
    y = new aliasShare(*x);
  } else {
    y = aliasShare_new();
    y->fixedAt = x->fixedAt;
    y->dirty = x->dirty;
  }
  y->refs = 1;
  t->shares[i] = y;
  t->values[i] = sRefSet_newCopy(t->values[i]);
}

/* The set of entry i was written: nothing is known of it now. */
static void aliasTable_wroteAt(aliasTable t, int i) {
  aliasTable_forgetRoots(t);
  aliasShare *x = t->shares[i];
  x->dirty = true;
  x->levelBuilt = false;
  if (x->rootsBuilt) {
    x->rootsBuilt = false;
    x->roots.clear();
    x->rootBits = 0;
  }
  if (x->varsBuilt) {
    x->varsBuilt = false;
    x->vars.clear();
  }
}

/* The three arrays of a table of n slots (n > 0) are one block, freed
** through the keys: a branch's copy costs one request, not three. */
static void aliasTable_makeArrays(aliasTable t, int n) {
  static_assert(sizeof(sRef) == sizeof(sRefSet) && sizeof(sRef) == sizeof(aliasShare *), "slots of one size");
  sRef *block = dnewArray(sRef, 3 * n);
  t->keys = block;
  t->values = (sRefSet *)(block + n);
  t->shares = (aliasShare **)(block + 2 * n);
}

static void aliasTable_freeArrays(aliasTable t) {
  sfree(t->keys);
  t->keys = nullptr;
  t->values = nullptr;
  t->shares = nullptr;
}

aliasTable aliasTable_new(void) {
  aliasTable t = dnew(struct s_aliasTable);
  t->nelements = 0;
  t->nspace = aliasTable_step;
  aliasTable_makeArrays(t, aliasTable_step);
  return t;
}

static void aliasTable_grow(aliasTable t) {
  int total = t->nelements + aliasTable_step;
  sRef *keys = t->keys;
  sRefSet *values = t->values;
  aliasShare **shares = t->shares;
  aliasTable_makeArrays(t, total);
  if (t->keys == nullptr) llerror_fatalError(cstring_copy("aliasTable_grow: out of memory!"));
  for (int i = 0; i < t->nelements; i++) {
    t->keys[i] = keys[i];
    t->values[i] = values[i];
    t->shares[i] = shares[i];
  }
  sfree(keys);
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
  aliasTable_forgetRoots(t);
  t->keys[t->nelements] = sr;
  t->values[t->nelements] = set;
  t->shares[t->nelements] = aliasShare_new();
  t->nelements++;
  t->nspace--;
  return t;
}

/* Appends (sr, the set of entry j of u), shared with u. */
static aliasTable aliasTable_addShared(aliasTable t, sRef sr, aliasTable u, int j) {
  if (t == nullptr) t = aliasTable_new();
  if (t->nspace <= 0) aliasTable_grow(t);
  aliasTable_forgetRoots(t);
  t->keys[t->nelements] = sr;
  t->values[t->nelements] = u->values[j];
  t->shares[t->nelements] = u->shares[j];
  u->shares[j]->refs++;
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
    aliasTable_ownAt(t, i);
    t->values[i] = sRefSet_insert(t->values[i], al);
  } else {
    t = aliasTable_addEntry(t, sr, sRefSet_single(al));
    i = t->nelements - 1;
  }
  t->values[i] = sRefSet_unionExcept(t->values[i], s, sr);
  aliasTable_wroteAt(t, i);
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
  if (sRefSet_isEmpty(bases)) {
    sRefSet_free(bases);
    return nullptr;
  }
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

/* While answers are held (aliasTable_holdAnswers), the set found for
** each question, with how many levels below it the search went: asked
** again at a depth where the search stays within the limit, the same
** search would find the same set, the derived references it makes being
** there already. */
namespace {
struct aliasAnswer {
  aliasTable t;
  sRef sr;
  bool by;   /* aliasedBy, else canAlias */
  int span;  /* levels searched below sr */
  sRefSet set;
};
int aliasTable_holds = 0;
unsigned long aliasTable_answersExKinds = 0; /* sRef_exKindChanges when kept */
std::vector<aliasAnswer> &aliasTable_answers() {
  static std::vector<aliasAnswer> *answers = new std::vector<aliasAnswer>();
  return *answers;
}
}

static void aliasTable_dropAnswers(void) {
  std::vector<aliasAnswer> &answers = aliasTable_answers();
  for (aliasAnswer &a : answers) sRefSet_free(a.set);
  answers.clear();
}

/* A table changed (or went): no held answer is known to stand. */
static void aliasTable_changed(void) {
  if (aliasTable_holds > 0) aliasTable_dropAnswers();
}

void aliasTable_holdAnswers(void) { aliasTable_holds++; }

void aliasTable_releaseAnswers(void) {
  if (aliasTable_holds > 0 && --aliasTable_holds == 0) aliasTable_dropAnswers();
}

/* The held answer to (t, sr, by) asked at depth, or NULL.  A search
** finding derived references gives them their bases' exposure: once any
** exposure changed, a search may change one again, and the answers go. */
static aliasAnswer *aliasTable_heldAnswer(aliasTable t, sRef sr, bool by, int depth) {
  if (aliasTable_answersExKinds != sRef_exKindChanges()) {
    aliasTable_dropAnswers();
    return nullptr;
  }
  for (aliasAnswer &a : aliasTable_answers()) {
    if (a.sr == sr && a.t == t && a.by == by) return depth + a.span < aliasTable_maxDepth ? &a : nullptr;
  }
  return nullptr;
}

/* Whether el is made anew by each search that finds it: an address or a
** conjunction, or storage reached through one. */
static bool aliasTable_madeAnew(sRef el) {
  for (int n = 0; el != nullptr && n < 64; n++) {
    switch (el->kind) {
      case SK_ADR: case SK_CONJ: return true;
      case SK_PTR: el = el->info->ref; break;
      case SK_FIELD: el = el->info->field.rec; break;
      case SK_ARRAYFETCH: el = el->info->arrayfetch.arr; break;
      default: return false;
    }
  }
  return el != nullptr;
}

/* Whether an answer may be kept.  One holding references made anew is
** not: the same search would give other records; nor one whose search
** changed an exposure (exKinds: sRef_exKindChanges before it). */
static bool aliasTable_mayKeep(sRefSet set, unsigned long exKinds) {
  if (exKinds != sRef_exKindChanges()) return false;
  sRefSet_elements(set, el) {
    if (aliasTable_madeAnew(el)) return false;
  }
  if (aliasTable_answersExKinds != exKinds) {
    aliasTable_dropAnswers();
    aliasTable_answersExKinds = exKinds;
  }
  return true;
}

static void aliasTable_keepAnswer(aliasTable t, sRef sr, bool by, int span, sRefSet set, unsigned long exKinds) {
  if (aliasTable_mayKeep(set, exKinds)) {
    aliasTable_answers().push_back(aliasAnswer{t, sr, by, span, sRefSet_newCopy(set)});
  }
}

/* aliasTable_keepAnswer for a set no one else wants: kept as it is, or
** freed. */
static void aliasTable_keepOwnAnswer(aliasTable t, sRef sr, bool by, int span, sRefSet set, unsigned long exKinds) {
  if (aliasTable_mayKeep(set, exKinds)) {
    aliasTable_answers().push_back(aliasAnswer{t, sr, by, span, set});
  } else {
    sRefSet_free(set);
  }
}

static sRefSet aliasTable_canAliasAux(aliasTable t, sRef sr, int depth, int *reach);

static sRefSet aliasTable_canAliasSearch(aliasTable t, sRef sr, int depth, int *reach) {
  static bool reported = false;
  if (depth > *reach) *reach = depth;
  if (depth >= aliasTable_maxDepth) {
    aliasTable_depthLimit(sr, &reported);
    return nullptr;
  }
  if (t == nullptr) return nullptr;
  int i = aliasTable_lookup(t, sr);
  sRef base = aliasTable_derivedBase(sr);
  if (base != nullptr) {
    sRefSet res = aliasTable_deriveLike(sr, aliasTable_canAliasAux(t, base, depth + 1, reach));
    if (i >= 0) res = sRefSet_union(res, t->values[i]);
    return res;
  }
  return i >= 0 ? sRefSet_newCopy(t->values[i]) : nullptr;
}

/* The answer held for the question (t, sr, by) at this depth, or the
** search's own, kept when it stayed within the depth limit. */
static sRefSet aliasTable_heldOrSearch(aliasTable t, sRef sr, bool by, int depth, int *reach,
                                       sRefSet (*search)(aliasTable, sRef, int, int *)) {
  if (aliasAnswer *a = aliasTable_heldAnswer(t, sr, by, depth)) {
    if (depth + a->span > *reach) *reach = depth + a->span;
    return sRefSet_newCopy(a->set);
  }
  int r = depth;
  unsigned long exKinds = sRef_exKindChanges();
  sRefSet res = search(t, sr, depth, &r);
  if (r > *reach) *reach = r;
  if (r < aliasTable_maxDepth) aliasTable_keepAnswer(t, sr, by, r - depth, res, exKinds);
  return res;
}

/* reach: the deepest level the search went to (aliasTable_maxDepth when
** it met the limit). */
static sRefSet aliasTable_canAliasAux(aliasTable t, sRef sr, int depth, int *reach) {
  if (sRef_isConj(sr)) {
    sRefSet a = aliasTable_canAliasAux(t, sRef_getConjA(sr), depth, reach);
    sRefSet b = aliasTable_canAliasAux(t, sRef_getConjB(sr), depth, reach);
    return sRefSet_unionFree(a, b);
  }
  if (aliasTable_holds == 0 || t == nullptr) return aliasTable_canAliasSearch(t, sr, depth, reach);
  return aliasTable_heldOrSearch(t, sr, false, depth, reach, aliasTable_canAliasSearch);
}

/* An empty result is no set. */
static sRefSet aliasTable_orNone(sRefSet s) {
  if (sRefSet_isEmpty(s)) {
    sRefSet_free(s);
    return nullptr;
  }
  return s;
}

sRefSet aliasTable_canAlias(aliasTable t, sRef sr) {
  int reach = 0;
  return aliasTable_orNone(aliasTable_canAliasAux(t, sr, 0, &reach));
}

static bool aliasTable_isInternal(sRef el) { return !sRef_isExternal(el); }

static sRefSet aliasTable_aliasedByAux(aliasTable t, sRef sr, int depth, int *reach);

static sRefSet aliasTable_aliasedBySearch(aliasTable t, sRef sr, int depth, int *reach) {
  static bool reported = false;
  if (depth > *reach) *reach = depth;
  if (depth >= aliasTable_maxDepth) {
    aliasTable_depthLimit(sr, &reported);
    return nullptr;
  }
  sRef base = aliasTable_derivedBase(sr);
  sRefSet res =
    base == nullptr ? nullptr : aliasTable_deriveLike(sr, aliasTable_aliasedByAux(t, base, depth + 1, reach));
  /* Only a set holding an element rooted where sr is can hold one similar
  ** to sr. */
  unsigned long long rk = 0;
  bool keyed = sRefSet_rootKey(sr, &rk);
  /* Most references are held by no set at all: one filter of the whole
  ** table answers for them. */
  if (keyed && !aliasTable_mayHoldRoot(t, rk)) return res;
  for (int i = 0; i < t->nelements; i++) {
    sRef key = t->keys[i];
    if (sRefSet_isEmpty(t->values[i])) continue;
    if (keyed) {
      aliasShare *x = t->shares[i];
      aliasShare_buildRoots(x, t->values[i]);
      if (!aliasShare_mayHoldRoot(x, rk)) continue;
    }
    if (sRef_isIdentical(key, sr)) continue;
    if (sRefSet_findSimilar(t->values[i], sr, aliasTable_isInternal) != nullptr) {
      /* A key rooted at a variable whose scope is left aliases nothing
      ** any more. */
      sRef root = sRef_getRootBase(key);
      if (sRef_isCvar(root) && !uentry_isValid(sRef_getUentry(root))) continue;
      res = sRefSet_insert(res, sRef_fixOuterRef(key));
    }
  }
  return res;
}

static sRefSet aliasTable_aliasedByAux(aliasTable t, sRef sr, int depth, int *reach) {
  if (sRef_isConj(sr)) {
    sRefSet a = aliasTable_aliasedByAux(t, sRef_getConjA(sr), depth, reach);
    sRefSet b = aliasTable_aliasedByAux(t, sRef_getConjB(sr), depth, reach);
    return sRefSet_unionFree(a, b);
  }
  if (t == nullptr) return nullptr;
  if (aliasTable_holds == 0) return aliasTable_aliasedBySearch(t, sr, depth, reach);
  return aliasTable_heldOrSearch(t, sr, true, depth, reach, aliasTable_aliasedBySearch);
}

sRefSet aliasTable_aliasedBy(aliasTable t, sRef sr) {
  int reach = 0;
  return aliasTable_orNone(aliasTable_aliasedByAux(t, sr, 0, &reach));
}

/* aliasTable_heldOrSearch from the top for a caller that wants no set:
** a held answer is not copied, nor a kept one. */
static void aliasTable_heldOrSearchOnly(aliasTable t, sRef sr, bool by,
                                        sRefSet (*search)(aliasTable, sRef, int, int *)) {
  if (aliasTable_heldAnswer(t, sr, by, 0) != nullptr) return;
  int r = 0;
  unsigned long exKinds = sRef_exKindChanges();
  sRefSet res = search(t, sr, 0, &r);
  if (r < aliasTable_maxDepth) {
    aliasTable_keepOwnAnswer(t, sr, by, r, res, exKinds);
  } else {
    sRefSet_free(res);
  }
}

void aliasTable_searchBoth(aliasTable t, sRef sr) {
  if (aliasTable_holds == 0 || t == nullptr || sRef_isConj(sr)) {
    sRefSet_free(aliasTable_canAlias(t, sr));
    sRefSet_free(aliasTable_aliasedBy(t, sr));
    return;
  }
  aliasTable_heldOrSearchOnly(t, sr, false, aliasTable_canAliasSearch);
  aliasTable_heldOrSearchOnly(t, sr, true, aliasTable_aliasedBySearch);
}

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
  unsigned long long rk = 0;
  bool keyed = sRefSet_rootKey(sr, &rk);
  for (int i = 0; i < t->nelements; i++) {
    sRef key = t->keys[i];
    if (sRefSet_isEmpty(t->values[i])) continue;
    if (sRef_isIdentical(key, sr) || sRef_isPartOf(key, sr)) {
      aliasTable_ownAt(t, i);
      sRefSet_clear(t->values[i]);
      aliasTable_wroteAt(t, i);
      continue;
    }
    /* Only an element rooted where sr is can be sr or lie within it. */
    aliasShare *x = t->shares[i];
    aliasShare_buildRoots(x, t->values[i]);
    if (keyed && !aliasShare_mayHoldRoot(x, rk)) continue;
    if (x->refs > 1) {
      /* Written only when something goes: asked of a copy first. */
      sRefSet probe = sRefSet_newCopy(t->values[i]);
      bool changes = sRefSet_clearIncluded(probe, sr);
      sRefSet_free(probe);
      if (!changes) continue;
    }
    aliasTable_ownAt(t, i);
    if (sRefSet_clearIncluded(t->values[i], sr)) aliasTable_wroteAt(t, i);
  }
}

void aliasTable_clearAliases(aliasTable t, sRef sr) { aliasTable_clearAliasesAux(t, sr, 0); }

aliasTable aliasTable_copy(aliasTable t) {
  if (t == nullptr || t->nelements == 0) return nullptr;
  aliasTable res = dnew(struct s_aliasTable);
  res->nelements = t->nelements;
  res->nspace = 0;
  aliasTable_makeArrays(res, t->nelements);
  for (int i = 0; i < t->nelements; i++) {
    res->keys[i] = t->keys[i];
    if (sRefSet_isEmpty(t->values[i])) {
      /* A copy of an empty set is no set. */
      res->values[i] = nullptr;
      res->shares[i] = aliasShare_new();
      continue;
    }
    res->values[i] = t->values[i];
    res->shares[i] = t->shares[i];
    t->shares[i]->refs++;
  }
  return res;
}

/* Prunes the set of entry i to level, unless nothing in it is deeper. */
static void aliasTable_pruneSetAt(aliasTable t, int i, int level) {
  if (sRefSet_isEmpty(t->values[i])) return;
  if (aliasShare_maxLevel(t->shares[i], t->values[i]) <= level) return;
  aliasTable_ownAt(t, i);
  sRefSet_levelPrune(t->values[i], level);
  aliasTable_wroteAt(t, i);
}

/* Whether the set of entry j of u holds nothing deeper than level. */
static bool aliasTable_withinLevel(aliasTable u, int j, int level) {
  if (sRefSet_isEmpty(u->values[j])) return true;
  return aliasShare_maxLevel(u->shares[j], u->values[j]) <= level;
}

void aliasTable_levelPrune(aliasTable t, int level) {
  if (t == nullptr) return;
  int i = 0;
  while (i < t->nelements) {
    if (sRef_lexLevel(t->keys[i]) > level) {
      /* The last entry takes the slot and is looked at next. */
      int last = t->nelements - 1;
      aliasTable_releaseAt(t, i);
      t->keys[i] = t->keys[last];
      t->values[i] = t->values[last];
      t->shares[i] = t->shares[last];
      t->keys[last] = nullptr;
      t->values[last] = nullptr;
      t->shares[last] = nullptr;
      t->nelements--;
      t->nspace++;
      continue;
    }
    aliasTable_pruneSetAt(t, i, level);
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
  /* A large t1's entries by the root storage of their keys (identical
  ** keys share it), each list in table order; keys without a root key are
  ** always candidates.  A small t1 is searched in order. */
  bool indexed = base >= aliasTable_indexFrom;
  std::unordered_map<unsigned long long, std::vector<int>> byRoot;
  std::vector<int> odd;
  for (int k = 0; indexed && k < base; k++) {
    unsigned long long rk;
    if (sRefSet_rootKey(t1->keys[k], &rk)) byRoot[rk].push_back(k);
    else odd.push_back(k);
  }
  std::vector<int> cand;
  for (int j = 0; j < t2->nelements; j++) {
    sRef key = t2->keys[j];
    if (sRef_lexLevel(key) > level) continue;
    /* t2's set as pruned: the set itself (shared) when nothing in it is
    ** deeper, else a pruned copy. */
    bool whole = aliasTable_withinLevel(t2, j, level);
    int i = -1;
    unsigned long long rk;
    if (!indexed) {
      for (int k = 0; k < base && i < 0; k++) {
        if (sRef_isIdentical(t1->keys[k], key)) i = k;
      }
    } else {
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
    }
    if (i >= 0) {
      if (replace) {
        aliasTable_releaseAt(t1, i);
        if (whole && !sRefSet_isEmpty(t2->values[j])) {
          t1->values[i] = t2->values[j];
          t1->shares[i] = t2->shares[j];
          t2->shares[j]->refs++;
        } else {
          t1->values[i] = whole ? nullptr : sRefSet_levelCopy(t2->values[j], level);
          t1->shares[i] = aliasShare_new();
        }
      } else if (whole && t1->values[i] == t2->values[j]) {
        /* The same set on both sides (neither path changed it). */
      } else {
        sRefSet pruned = whole ? t2->values[j] : sRefSet_levelCopy(t2->values[j], level);
        if (!sRefSet_isEmpty(pruned) || !whole) {
          aliasTable_ownAt(t1, i);
          sRefSet before = t1->values[i];
          int n = sRefSet_size(before);
          t1->values[i] = sRefSet_union(t1->values[i], pruned);
          if (t1->values[i] != before || sRefSet_size(t1->values[i]) != n) aliasTable_wroteAt(t1, i);
        }
        if (!whole) sRefSet_free(pruned);
      }
    } else if (whole) {
      if (!sRefSet_isEmpty(t2->values[j])) t1 = aliasTable_addShared(t1, key, t2, j);
    } else {
      t1 = aliasTable_addEntry(t1, key, sRefSet_levelCopy(t2->values[j], level));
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

/* Replaces the element at position k of entry i by its current reference
** when that differs. */
static void aliasTable_fixElementAt(aliasTable t, int i, int k) {
  sRef el = t->values[i]->elements[k];
  sRef cur = aliasTable_currentRef(el);
  if (cur == el) return;
  /* The same variable: its position, root and level in the set stay. */
  aliasTable_ownAt(t, i, true);
  t->values[i]->elements[k] = cur;
}

void aliasTable_fixSrefs(aliasTable t) {
  if (t == nullptr) return;
  aliasTable_changed();
  blockLog<unsigned long long> &log = aliasTable_changes();
  size_t now = log.size();
  /* The variables changed since the oldest refresh of a set not written
  ** since, each with the position of its last change. */
  size_t from = now;
  for (int i = 0; i < t->nelements; i++) {
    aliasShare *x = t->shares[i];
    if (!x->dirty && x->fixedAt < from) from = x->fixedAt;
  }
  std::unordered_map<unsigned long long, size_t> changed;
  for (size_t c = from; c < now; c++) changed[log[c]] = c;

  for (int i = 0; i < t->nelements; i++) {
    t->keys[i] = aliasTable_currentRef(t->keys[i]);
    sRefSet set = t->values[i];
    aliasShare *x = t->shares[i];
    if (!sRefSet_isEmpty(set)) {
      if (x->dirty) {
        for (int k = 0; k < t->values[i]->nelements; k++) aliasTable_fixElementAt(t, i, k);
      } else if (!changed.empty()) {
        aliasShare_buildVars(x, set);
        /* The changed variables this set holds, from the smaller side. */
        std::vector<int> places;
        if (x->vars.size() < changed.size()) {
          for (const auto &v : x->vars) {
            auto ch = changed.find(v.first);
            if (ch != changed.end() && ch->second >= x->fixedAt) places.insert(places.end(), v.second.begin(), v.second.end());
          }
        } else {
          for (const auto &ch : changed) {
            if (ch.second < x->fixedAt) continue;
            auto at = x->vars.find(ch.first);
            if (at != x->vars.end()) places.insert(places.end(), at->second.begin(), at->second.end());
          }
        }
        for (int k : places) aliasTable_fixElementAt(t, i, k);
      }
    }
    x = t->shares[i];
    x->dirty = false;
    x->fixedAt = now;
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
  aliasTable_changed();
  for (int i = 0; i < t->nelements; i++) aliasTable_releaseAt(t, i);
  aliasTable_freeArrays(t);
  sfree(t);
}
