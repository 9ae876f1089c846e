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

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

static const int sRefSetBASE = 4;
static const int sRefSetListBASE = 8;

/*
** The lookup index of a large set.
**
** Every membership question a set answers (sRef_matches, sRef_similar,
** sRef_isPartOf) can only be true between references with the same root:
** the storage at the end of the chain of bases (through pointers,
** addresses, fields, array elements, external and derived references),
** named by its parameter number, variable level and index, function name,
** or, for storage without a name, its own address.  A set of
** sRefSetIndexFrom elements or more keeps its elements in chains by that
** root key, so a question looks only at the elements with the asker's
** root, plus the few elements whose chain holds a conjunction, a special
** or an object reference (the odd ones, always looked at).  A question
** whose chain holds a conjunction looks at every element.  The answers
** and their order are those of the element-by-element search: the index
** only leaves out elements that cannot answer.
**
** Sameness (sRef_matches) asks more: the two chains must match step by
** step, the same kinds, field names and known indexes down to the same
** root.  So each keyed element is also chained by the key of its whole
** path, and a sameness question looks only at the elements of its own
** path (one, in a set without duplicates, and the odd ones): the elements
** of one large array or structure share a root, not a path.
**
** Each chain lists its positions in ascending order (elements are added
** in order), and the odd positions are kept ascending too, so the two
** are walked as one ordered list.  The index covers the first `covered`
** elements; appended elements are added when the next question comes.
** Any other change of the element array drops it (sRefSet_forgetIndex),
** and so does a change of any reference's shape (sRef_shapeEpoch), since
** keys are read from the elements themselves.
*/
namespace {
/* Open addressing from a key to the first and last position of its
** chain; the links are in the index's next arrays, by position. */
struct sRefSetChains {
  std::vector<uint64_t> keys;
  std::vector<int> heads; /* -1 is an empty slot; size a power of two */
  std::vector<int> tails;
  int used = 0;
};
} // namespace

struct sRefSetIndex {
  unsigned long epoch = 0;
  int covered = 0;
  sRefSetChains roots;
  sRefSetChains paths;
  std::vector<int> rootNext; /* by position: the next position of the same root, or -1 */
  std::vector<int> pathNext; /* by position: the next position of the same path, or -1 */
  std::vector<int> odd;      /* positions of the odd elements, ascending */
  bool rooted = false;       /* the root chains are kept (once a question needs them) */
  bool stepped = false;      /* the array elements are chained by their own index */
  sRefSetChains steps;
  std::vector<int> stepNext; /* by position: the next array element of the same index, or -1 */
};

static const int sRefSetIndexFrom = 64;
static const int sRefSetMaxChain = 1 << 16;

/* Stands for "no index yet" in a set made here. */
static sRefSetIndex sRefSet_noIndex;

static uint64_t sRefSet_mix(uint64_t a, uint64_t b) {
  uint64_t h = a * 0x9e3779b97f4a7c15ULL ^ (b + 0x7f4a7c159e3779b9ULL + (a << 6) + (a >> 2));
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 29;
  return h;
}

/* Of a name; NULL is the empty name, as names compare. */
static uint64_t sRefSet_textHash(const char *t) {
  uint64_t h = 1469598103934665603ULL;
  if (t == nullptr) return h;
  for (const char *p = t; *p != '\0'; p++) h = (h ^ (unsigned char)*p) * 1099511628211ULL;
  return h;
}

typedef enum { RK_KEY, RK_ODD, RK_ANY } sRefSet_rootKind;

/* The root key of sr, and (path not NULL) its path key: its steps (kind,
** field name, known index) down to the root, mixed with the root key;
** references that match have the same path key.  As an element (asker
** false), a chain holding a conjunction, special or object reference is
** odd; as an asker (asker true), only a conjunction (or a chain too long
** to follow) makes the question one for every element. */
static sRefSet_rootKind sRefSet_rootOf(sRef sr, bool asker, uint64_t *key, uint64_t *path = nullptr) {
  sRef s = sr;
  uint64_t p = 0;
  sRefSet_rootKind res = asker ? RK_ANY : RK_ODD;
  for (int n = 0; n < sRefSetMaxChain; n++) {
    if (s == nullptr) {
      *key = 1;
      res = RK_KEY;
      break;
    }
    if (s->kind == SK_CONJ) return asker ? RK_ANY : RK_ODD;
    if (s->info == nullptr && s->kind != SK_CONST && s->kind != SK_TYPE && s->kind != SK_RESULT
        && s->kind != SK_UNKNOWN && s->kind != SK_NEW && s->kind != SK_OBJECT) {
      *key = sRefSet_mix(9, (uint64_t)(uintptr_t)s);
      res = asker ? RK_KEY : RK_ODD;
      break;
    }
    bool done = true;
    switch (s->kind) {
      case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED:
        p = sRefSet_mix(p, 10 + (uint64_t)s->kind);
        s = s->info->ref;
        done = false;
        break;
      case SK_FIELD:
        p = sRefSet_mix(sRefSet_mix(p, 11), sRefSet_textHash(s->info->field.field));
        s = s->info->field.rec;
        done = false;
        break;
      case SK_ARRAYFETCH: {
        bool known = s->info->arrayfetch.indknown;
        p = sRefSet_mix(sRefSet_mix(p, known ? 12 : 13), known ? (uint64_t)(int64_t)s->info->arrayfetch.ind : 0);
        s = s->info->arrayfetch.arr;
        done = false;
        break;
      }
      case SK_CVAR:
        *key = sRefSet_mix(sRefSet_mix(2, (uint64_t)(int64_t)s->info->cvar.lexlevel), (uint64_t)(int64_t)s->info->cvar.index);
        res = RK_KEY;
        break;
      case SK_PARAM: *key = sRefSet_mix(3, (uint64_t)(int64_t)s->info->paramno); res = RK_KEY; break;
      case SK_UNCONSTRAINED: *key = sRefSet_mix(4, sRefSet_textHash(s->info->fname)); res = RK_KEY; break;
      case SK_SPECIAL:
        *key = sRefSet_mix(5, (uint64_t)s->info->spec);
        res = asker ? RK_KEY : RK_ODD;
        break;
      case SK_OBJECT:
        *key = sRefSet_mix(6, (uint64_t)(uintptr_t)s);
        res = asker ? RK_KEY : RK_ODD;
        break;
      default: *key = sRefSet_mix(8, (uint64_t)(uintptr_t)s); res = RK_KEY; break;
    }
    if (done) break;
  }
  if (path != nullptr && res == RK_KEY) *path = sRefSet_mix(p, *key);
  return res;
}

bool sRefSet_rootKey(sRef s, unsigned long long *key) {
  uint64_t k;
  if (sRefSet_rootOf(s, false, &k) != RK_KEY) return false;
  *key = k;
  return true;
}

static bool sRefSet_hasIndex(sRefSet s) {
  return s != nullptr && s->index != nullptr && s->index != &sRefSet_noIndex;
}

void sRefSet_forgetIndex(sRefSet s) {
  if (s == nullptr) return;
  s->nkeyed = 0;
  if (!sRefSet_hasIndex(s)) return;
  delete s->index;
  s->index = &sRefSet_noIndex;
}

void sRefSet_keepIndex(sRefSet s) {
  if (s != nullptr && s->index == nullptr) s->index = &sRefSet_noIndex;
}

/* The slot of key in c: the one holding it, or the empty one where it
** would go. */
static size_t sRefSet_chainSlot(const sRefSetChains &c, uint64_t key) {
  size_t mask = c.heads.size() - 1;
  size_t i = (size_t)key & mask;
  while (c.heads[i] >= 0 && c.keys[i] != key) i = (i + 1) & mask;
  return i;
}

/* The first position of key's chain, or -1. */
static int sRefSet_chainHead(const sRefSetChains &c, uint64_t key) {
  if (c.heads.empty()) return -1;
  return c.heads[sRefSet_chainSlot(c, key)];
}

/* Appends pos to key's chain (pos is above every position chained). */
static void sRefSet_chainAdd(sRefSetChains &c, std::vector<int> &next, uint64_t key, int pos) {
  if ((size_t)(c.used + 1) * 2 > c.heads.size()) {
    size_t want = c.heads.empty() ? 16 : c.heads.size() * 2;
    std::vector<uint64_t> keys = std::move(c.keys);
    std::vector<int> heads = std::move(c.heads), tails = std::move(c.tails);
    c.keys.assign(want, 0);
    c.heads.assign(want, -1);
    c.tails.assign(want, -1);
    for (size_t j = 0; j < heads.size(); j++) {
      if (heads[j] < 0) continue;
      size_t i = sRefSet_chainSlot(c, keys[j]);
      c.keys[i] = keys[j];
      c.heads[i] = heads[j];
      c.tails[i] = tails[j];
    }
  }
  size_t i = sRefSet_chainSlot(c, key);
  if (c.heads[i] < 0) {
    c.keys[i] = key;
    c.heads[i] = pos;
    c.used++;
  } else {
    next[(size_t)c.tails[i]] = pos;
  }
  c.tails[i] = pos;
}

/* The key of an array element's own last step: its index when known,
** else the one key of unknown indexes. */
static uint64_t sRefSet_fetchKey(bool known, int i) {
  return known ? sRefSet_mix(12, (uint64_t)(int64_t)i) : sRefSet_mix(13, 0);
}

static void sRefSet_stepPut(sRefSetIndex *x, sRef el, int pos) {
  x->stepNext[(size_t)pos] = -1;
  if (el == nullptr || el->kind != SK_ARRAYFETCH || el->info == nullptr) return;
  sRefSet_chainAdd(x->steps, x->stepNext, sRefSet_fetchKey(el->info->arrayfetch.indknown, el->info->arrayfetch.ind), pos);
}

/* Indexes the element at pos (the next position to cover), whose keys,
** when it is keyed, are already known. */
static void sRefSet_indexPutKeys(sRefSetIndex *x, sRefSet s, int pos, bool keyed, uint64_t key, uint64_t path) {
  x->pathNext.push_back(-1);
  if (x->rooted) x->rootNext.push_back(-1);
  if (x->stepped) {
    x->stepNext.push_back(-1);
    sRefSet_stepPut(x, s->elements[pos], pos);
  }
  if (!keyed) {
    x->odd.push_back(pos);
    return;
  }
  sRefSet_chainAdd(x->paths, x->pathNext, path, pos);
  if (x->rooted) sRefSet_chainAdd(x->roots, x->rootNext, key, pos);
}

static void sRefSet_indexPut(sRefSetIndex *x, sRefSet s, int pos) {
  uint64_t key, path;
  bool keyed = sRefSet_rootOf(s->elements[pos], false, &key, &path) == RK_KEY;
  sRefSet_indexPutKeys(x, s, pos, keyed, key, path);
}

/* Starts keeping the root chains of x, with the covered elements. */
static void sRefSet_indexRoots(sRefSetIndex *x, sRefSet s) {
  x->rooted = true;
  x->rootNext.assign((size_t)x->covered, -1);
  for (int pos = 0; pos < x->covered; pos++) {
    uint64_t key;
    if (sRefSet_rootOf(s->elements[pos], false, &key) == RK_KEY) sRefSet_chainAdd(x->roots, x->rootNext, key, pos);
  }
}

/* The set's index, brought up to date; NULL where the set is searched
** element by element. */
static sRefSetIndex *sRefSet_index(sRefSet s) {
  if (s == nullptr || s->index == nullptr || s->nelements < sRefSetIndexFrom) return nullptr;
  sRefSetIndex *x = s->index;
  if (x == &sRefSet_noIndex || x->epoch != sRef_shapeEpoch() || x->covered > s->nelements) {
    if (x == &sRefSet_noIndex) {
      x = new sRefSetIndex();
    } else {
      *x = sRefSetIndex();
    }
    x->epoch = sRef_shapeEpoch();
    s->index = x;
  }
  if (x->covered < s->nelements) {
    for (int pos = x->covered; pos < s->nelements; pos++) sRefSet_indexPut(x, s, pos);
    x->covered = s->nelements;
  }
  return x;
}

/* The first position, in order, among the elements of the asker's chain
** (its root's, or with same its path's) and the odd ones, whose element
** answers pred, or -1; x is s's index, up to date, and key and path the
** asker's keys. */
template <typename P>
static int sRefSet_chainWhere(sRefSet s, sRefSetIndex *x, uint64_t key, uint64_t path, P pred, bool same) {
  int p;
  const std::vector<int> *next;
  if (same) {
    p = sRefSet_chainHead(x->paths, path);
    next = &x->pathNext;
  } else {
    if (!x->rooted) sRefSet_indexRoots(x, s);
    p = sRefSet_chainHead(x->roots, key);
    next = &x->rootNext;
  }
  /* The chain and the odd positions, merged in order.  A predicate
  ** never changes a set (it compares references only). */
  size_t o = 0, nodd = x->odd.size();
  while (p >= 0 || o < nodd) {
    int pos;
    if (p >= 0 && (o >= nodd || p < x->odd[o])) {
      pos = p;
      p = (*next)[(size_t)p];
    } else {
      pos = x->odd[o++];
    }
    if (pred(s->elements[pos])) return pos;
  }
  return -1;
}

/* The first position, in order, whose element answers pred, or -1; pred
** must be false for elements of another root (see above), and, with
** same, for elements of another path.  The index is looked at when the
** set keeps one and the asker has a root key; else every element is. */
template <typename P>
static int sRefSet_firstWhere(sRefSet s, sRef sr, P pred, bool same = false) {
  if (s == nullptr) return -1;
  /* A small set (most of them) is searched in order at once. */
  sRefSetIndex *x = s->nelements >= sRefSetIndexFrom ? sRefSet_index(s) : nullptr;
  uint64_t key;
  uint64_t path;
  if (x != nullptr && sRefSet_rootOf(sr, true, &key, &path) == RK_KEY) return sRefSet_chainWhere(s, x, key, path, pred, same);
  for (int i = 0; i < s->nelements; i++)
    if (pred(s->elements[i])) return i;
  return -1;
}

sRef sRefSet_findFetch(sRefSet s, bool known, int i, bool orZero, bool (*accept)(sRef)) {
  auto answers = [known, i, orZero, accept](sRef d) {
    if (d == nullptr || d->kind != SK_ARRAYFETCH) return false;
    if (known) return d->info->arrayfetch.indknown && d->info->arrayfetch.ind == i;
    if (d->info->arrayfetch.indknown && !(orZero && d->info->arrayfetch.ind == 0)) return false;
    return accept == nullptr || accept(d);
  };
  sRefSetIndex *x = s != nullptr && s->nelements >= sRefSetIndexFrom ? sRefSet_index(s) : nullptr;
  if (x == nullptr) {
    sRefSet_elements(s, d) {
      if (answers(d)) return d;
    }
    return nullptr;
  }
  if (!x->stepped) {
    x->stepped = true;
    x->stepNext.assign((size_t)x->covered, -1);
    for (int pos = 0; pos < x->covered; pos++) sRefSet_stepPut(x, s->elements[pos], pos);
  }
  /* The chain of the index asked for, merged in order with that of the
  ** known index 0 where it also answers. */
  int p = sRefSet_chainHead(x->steps, sRefSet_fetchKey(known, i));
  int q = !known && orZero ? sRefSet_chainHead(x->steps, sRefSet_fetchKey(true, 0)) : -1;
  while (p >= 0 || q >= 0) {
    int pos;
    if (p >= 0 && (q < 0 || p < q)) {
      pos = p;
      p = x->stepNext[(size_t)p];
    } else {
      pos = q;
      q = x->stepNext[(size_t)q];
    }
    if (answers(s->elements[pos])) return s->elements[pos];
  }
  return nullptr;
}

/* Whether any element answers pred; pred as for sRefSet_firstWhere. */
template <typename P>
static bool sRefSet_anyWhere(sRefSet s, sRef sr, P pred, bool same = false) {
  return sRefSet_firstWhere(s, sr, pred, same) >= 0;
}

/* sRef_matches (el, sr): references of two kinds never match, unless el
** is a conjunction; the same reference always does. */
static inline bool sRefSet_matches(sRef el, sRef sr) {
  if (el == nullptr || sr == nullptr) return false;
  if (el == sr) return true;
  if (el->kind != sr->kind) return el->kind == SK_CONJ && sRef_matches(el, sr);
  /* The common answers of a search, without the call: variables compare
  ** by level and index, fields of different first letters never match. */
  if (el->info != nullptr && sr->info != nullptr) {
    if (el->kind == SK_CVAR)
      return el->info->cvar.lexlevel == sr->info->cvar.lexlevel && el->info->cvar.index == sr->info->cvar.index;
    if (el->kind == SK_FIELD) {
      const char *a = el->info->field.field, *b = sr->info->field.field;
      if (a != nullptr && b != nullptr && a[0] != b[0]) return false;
    }
  }
  return sRef_matches(el, sr);
}

static void sRefSet_append(sRefSet s, sRef sr) {
  gList_append(s, sr, sRefSetBASE);
}

/* Removes element i, keeping the order of the others. */
static void sRefSet_removeAt(sRefSet s, int i) {
  for (int j = i; j + 1 < s->nelements; j++) s->elements[j] = s->elements[j + 1];
  s->nelements--;
  s->nspace++;
  s->elements[s->nelements] = nullptr;
  /* The keys move with their elements. */
  int nkeyed = s->nkeyed;
  if (nkeyed > i) {
    for (int j = i; j + 1 < nkeyed; j++) s->keys[j] = s->keys[j + 1];
    nkeyed--;
  }
  sRefSet_forgetIndex(s);
  s->nkeyed = nkeyed;
}

bool sRefSet_isEmpty(sRefSet s) {
  return s == nullptr || s->nelements == 0;
}

sRefSet sRefSet_new(void) {
  /* Many sets stay empty for their whole life: the element array is made
  ** by the first insertion, with the same room it would have had. */
  sRefSet s = gList_create<struct s_sRefSet>(0);
  s->index = &sRefSet_noIndex;
  return s;
}

sRefSet sRefSet_single(sRef sr) {
  sRefSet s = sRefSet_new();
  sRefSet_append(s, sr);
  return s;
}

int sRefSet_size(sRefSet s) {
  return gList_size(s);
}

/*
** Sameness keys.  A set of sRefSetKeyFrom elements or more, below the
** index, keeps beside each element a key of the first steps of its chain
** (kinds, variable levels and indexes, parameter numbers, the first
** letters of names, known indexes), so that a search compares a key per
** element and only looks at the elements whose key is the asker's.  Two
** references that are the same storage have the same key.  Key 0 is that
** of a reference that may be the same as one of another key (a chain
** through a conjunction, or missing its kind's information): such an
** element is always looked at, and such an asker looks at every element.
** The keys are worked out as the elements are added, or when a search
** next needs them; a change of the element array other than an append
** drops them (sRefSet_forgetIndex), as does a change of any reference's
** shape.
*/
static const int sRefSetKeyFrom = 10;
static const int sRefSetKeySteps = 3;

static inline unsigned sRefSet_keyStep(unsigned h, unsigned x) {
  return (h ^ x) * 16777619u;
}

/* The first four letters of a name; NULL is the empty name. */
static inline unsigned sRefSet_keyName(const char *t) {
  unsigned v = 0;
  if (t == nullptr) return v;
  for (int i = 0; i < 4 && t[i] != '\0'; i++) v |= (unsigned)(unsigned char)t[i] << (8 * i);
  return v;
}

static unsigned sRefSet_keyOf(sRef s) {
  unsigned h = 2166136261u;
  for (int step = 0; step < sRefSetKeySteps; step++) {
    if (s == nullptr) return 0;
    skind k = s->kind;
    sRefInfo in = s->info;
    h = sRefSet_keyStep(h, (unsigned)k + 1);
    switch (k) {
      case SK_CONST: case SK_NEW: case SK_TYPE: case SK_RESULT: case SK_UNKNOWN:
        /* Only the same as itself. */
        return sRefSet_keyStep(h, (unsigned)(uintptr_t)s) | 1u;
      case SK_CVAR:
        if (in == nullptr) return 0;
        return sRefSet_keyStep(h, (unsigned)in->cvar.index * 64u + (unsigned)in->cvar.lexlevel) | 1u;
      case SK_PARAM:
        if (in == nullptr) return 0;
        return sRefSet_keyStep(h, (unsigned)in->paramno) | 1u;
      case SK_SPECIAL:
        if (in == nullptr) return 0;
        return sRefSet_keyStep(h, (unsigned)in->spec) | 1u;
      case SK_UNCONSTRAINED:
        if (in == nullptr) return 0;
        return sRefSet_keyStep(h, sRefSet_keyName(in->fname)) | 1u;
      case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED:
        if (in == nullptr) return 0;
        s = in->ref;
        break;
      case SK_FIELD:
        if (in == nullptr) return 0;
        h = sRefSet_keyStep(h, sRefSet_keyName(in->field.field));
        s = in->field.rec;
        break;
      case SK_ARRAYFETCH:
        if (in == nullptr) return 0;
        h = sRefSet_keyStep(h, in->arrayfetch.indknown ? (unsigned)in->arrayfetch.ind : 0x9e3779b9u);
        s = in->arrayfetch.arr;
        break;
      case SK_CONJ:
        return 0;
      default:
        /* Objects match by type, loosely: the kind is all. */
        return in == nullptr ? 0 : h | 1u;
    }
  }
  return h | 1u;
}

/* Room for a key per element of s's array. */
static void sRefSet_keyRoom(sRefSet s) {
  int want = s->nelements + s->nspace;
  if (s->keyroom >= want) return;
  unsigned *fresh = (unsigned *)dmalloc(sizeof(unsigned) * (size_t)want);
  for (int i = 0; i < s->nkeyed; i++) fresh[i] = s->keys[i];
  sfree(s->keys);
  s->keys = fresh;
  s->keyroom = want;
}

/* Brings s's keys up to date with its elements. */
static void sRefSet_keyAll(sRefSet s) {
  if (s->keyEpoch != sRef_shapeEpoch()) {
    s->nkeyed = 0;
    s->keyEpoch = sRef_shapeEpoch();
  }
  if (s->nkeyed >= s->nelements) return;
  sRefSet_keyRoom(s);
  for (int i = s->nkeyed; i < s->nelements; i++) s->keys[i] = sRefSet_keyOf(s->elements[i]);
  s->nkeyed = s->nelements;
}

/* The first position of an element that is the same storage as sr, or
** -1; q is sr's key. */
static int sRefSet_scanKeyed(sRefSet s, sRef sr, unsigned q) {
  const unsigned *keys = s->keys;
  sRef *els = s->elements;
  int n = s->nelements;
  for (int i = 0; i < n; i++) {
    unsigned k = keys[i];
    if ((k == q || k == 0) && sRefSet_matches(els[i], sr)) return i;
  }
  return -1;
}

/* The first position of an element that is the same storage as sr,
** searched element by element. */
static int sRefSet_scanSame(sRefSet s, sRef sr) {
  for (int i = 0; i < s->nelements; i++)
    if (sRefSet_matches(s->elements[i], sr)) return i;
  return -1;
}

/* The first position of an element that is the same storage as sr, or
** -1.  With q not NULL, *q is sr's key when the search worked it out,
** else 0; with known, *q already is sr's key (0: not known). */
static int sRefSet_findSame(sRefSet s, sRef sr, unsigned *q = nullptr, bool known = false) {
  unsigned k = known ? *q : 0;
  if (q != nullptr) *q = k;
  if (s == nullptr) return -1;
  if (s->nelements < sRefSetKeyFrom || sr == nullptr) return sRefSet_scanSame(s, sr);
  if (s->nelements < sRefSetIndexFrom && s->index != nullptr) {
    if (k == 0) k = sRefSet_keyOf(sr);
    if (q != nullptr) *q = k;
    if (k == 0) return sRefSet_scanSame(s, sr);
    sRefSet_keyAll(s);
    return sRefSet_scanKeyed(s, sr, k);
  }
  return sRefSet_firstWhere(s, sr, [sr](sRef el) { return sRefSet_matches(el, sr); }, true);
}

bool sRefSet_member(sRefSet s, sRef sr) {
  return sRefSet_findSame(s, sr) >= 0;
}

/* Inserts sr, whose key is q when not 0. */
static sRefSet sRefSet_insertKeyed(sRefSet s, sRef sr, unsigned q) {
  if (s == nullptr) s = sRefSet_new();
  sRefSetIndex *x = s->nelements >= sRefSetIndexFrom ? sRefSet_index(s) : nullptr;
  uint64_t key, path;
  if (x != nullptr && sRefSet_rootOf(sr, false, &key, &path) == RK_KEY) {
    /* A keyed reference asks with the keys it is indexed by (an element's
    ** keys are its keys as an asker): they are worked out once. */
    if (sRefSet_chainWhere(s, x, key, path, [sr](sRef el) { return sRefSet_matches(el, sr); }, true) >= 0) return s;
    sRefSet_append(s, sr);
    sRefSet_indexPutKeys(x, s, s->nelements - 1, true, key, path);
    x->covered = s->nelements;
    return s;
  }
  if (sRefSet_findSame(s, sr, &q, true) >= 0) return s;
  sRefSet_append(s, sr);
  /* The new element's key is known: the others' are up to date. */
  if (q != 0 && s->nkeyed == s->nelements - 1 && s->keyEpoch == sRef_shapeEpoch()) {
    sRefSet_keyRoom(s);
    s->keys[s->nkeyed++] = q;
  }
  return s;
}

sRefSet sRefSet_insert(sRefSet s, sRef sr) {
  return sRefSet_insertKeyed(s, sr, 0);
}

/* The key of t's element i, when known, else 0. */
static inline unsigned sRefSet_knownKey(sRefSet t, int i) {
  return i < t->nkeyed && t->keyEpoch == sRef_shapeEpoch() ? t->keys[i] : 0;
}

/* Inserts t's elements, in order, into s. */
static sRefSet sRefSet_insertAll(sRefSet s, sRefSet t) {
  if (t == nullptr) return s;
  for (int i = 0; i < t->nelements; i++) s = sRefSet_insertKeyed(s, t->elements[i], sRefSet_knownKey(t, i));
  return s;
}

bool sRefSet_hasSimilarMember(sRefSet s, sRef sr) {
  return sRefSet_lookupMember(s, sr) != nullptr;
}

sRef sRefSet_lookupMember(sRefSet s, sRef sr) {
  int i = sRefSet_firstWhere(s, sr, [sr](sRef el) { return sRef_similar(el, sr); });
  return i >= 0 ? s->elements[i] : nullptr;
}

sRef sRefSet_findSimilar(sRefSet s, sRef sr, bool (*accept)(sRef)) {
  int i = sRefSet_firstWhere(s, sr, [sr, accept](sRef el) { return accept(el) && sRef_similar(el, sr); });
  return i >= 0 ? s->elements[i] : nullptr;
}

bool sRefSet_hasSameNameMember(sRefSet s, sRef sr) {
  sRefSet_elements(s, el) {
    if (sRef_sameName(el, sr)) return true;
  }
  return false;
}

bool sRefSet_delete(sRefSet s, sRef sr) {
  int i = sRefSet_findSame(s, sr);
  if (i < 0) return false;
  sRefSet_removeAt(s, i);
  return true;
}

/* Keeps, in order, the elements for which drop answers false. */
template <typename F>
static bool sRefSet_removeIf(sRefSet s, F drop) {
  if (s == nullptr) return false;
  int kept = 0, nkeyed = 0;
  for (int i = 0; i < s->nelements; i++) {
    sRef el = s->elements[i];
    if (drop(el)) continue;
    /* The keys move with their elements. */
    if (i < s->nkeyed) s->keys[nkeyed++] = s->keys[i];
    s->elements[kept++] = el;
  }
  bool removed = kept != s->nelements;
  for (int i = kept; i < s->nelements; i++) s->elements[i] = nullptr;
  s->nspace += s->nelements - kept;
  s->nelements = kept;
  if (removed) {
    sRefSet_forgetIndex(s);
    s->nkeyed = nkeyed;
  }
  return removed;
}

bool sRefSet_clearIncluded(sRefSet s, sRef sr) {
  auto included = [sr](sRef el) { return el == sr || sRef_isPartOf(el, sr); };
  /* Nothing to remove is the common answer: asked through the index. */
  if (sRefSet_firstWhere(s, sr, included) < 0) return false;
  return sRefSet_removeIf(s, included);
}

void sRefSet_removeStatics(sRefSet s) {
  sRefSet_removeIf(s, [](sRef el) { return sRef_isFileStatic(sRef_getRootBase(el)); });
}

void sRefSet_clear(sRefSet s) {
  if (s == nullptr) return;
  for (int i = 0; i < s->nelements; i++) s->elements[i] = nullptr;
  s->nspace += s->nelements;
  s->nelements = 0;
  sRefSet_forgetIndex(s);
}

void sRefSet_free(sRefSet s) {
  /* Sets of any size may be freed. */
  if (sRefSet_hasIndex(s)) sRefSet_forgetIndex(s);
  if (s != nullptr && s->keys != nullptr) sfree(s->keys);
  gList_free(s);
}

sRefSet sRefSet_newCopy(sRefSet s) {
  if (sRefSet_isEmpty(s)) return nullptr;
  sRefSet t = gList_create<struct s_sRefSet>(s->nelements + s->nspace);
  for (int i = 0; i < s->nelements; i++) t->elements[i] = s->elements[i];
  t->nelements = s->nelements;
  t->nspace = s->nspace;
  t->index = &sRefSet_noIndex;
  if (s->nkeyed > 0 && s->keyEpoch == sRef_shapeEpoch()) {
    t->keyEpoch = s->keyEpoch;
    sRefSet_keyRoom(t);
    for (int i = 0; i < s->nkeyed; i++) t->keys[i] = s->keys[i];
    t->nkeyed = s->nkeyed;
  }
  if (sRefSet_hasIndex(s) && s->index->epoch == sRef_shapeEpoch() && s->index->covered <= s->nelements) {
    t->index = new sRefSetIndex(*s->index);
  }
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
  if (t != nullptr && t->nkeyed > 0 && t->keyEpoch == sRef_shapeEpoch()) {
    s->keyEpoch = t->keyEpoch;
    sRefSet_keyRoom(s);
    for (int i = 0; i < t->nkeyed; i++) s->keys[i] = t->keys[i];
    s->nkeyed = t->nkeyed;
  }
  return s;
}

/* s holds t's elements, in order, as its first ones. */
static bool sRefSet_startsWith(sRefSet s, sRefSet t) {
  if (t->nelements > s->nelements) return false;
  for (int i = 0; i < t->nelements; i++)
    if (s->elements[i] != t->elements[i] || t->elements[i] == nullptr) return false;
  return true;
}

sRefSet sRefSet_union(sRefSet s, sRefSet t) {
  if (s == t) return s;
  if (sRefSet_isEmpty(s)) return sRefSet_copyInto(s, t);
  /* Nothing to add (joins of branches that left a set as it was). */
  if (t == nullptr || sRefSet_startsWith(s, t)) return s;
  return sRefSet_insertAll(s, t);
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
  return sRefSet_insertAll(res, t);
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
  if (n != s->nelements) sRefSet_forgetIndex(s);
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
  sRefSet_forgetIndex(s);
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
