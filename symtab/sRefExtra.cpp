/*
** sRefExtra.cpp: storage-reference operations used by the expression
** checks (assignment states, casts, allocation after an assignment).
*/
#include "basic.h"
#include "sRef.h"
#include "sRefSet.h"
#include "stateInfo.h"
#include "fileloc.h"
#include "usymtab.h"
#include "ctype.h"

#include <unordered_set>
#include <vector>

/* A place a note can send the reader to in the program: not a library's
** declaration (of NULL, or of a library function's result), not the
** command line. */
static bool isProgramPlace(stateInfo info) {
  fileloc l = info != nullptr ? info->loc : nullptr;
  return l != nullptr && !fileloc_isLib(l) && !fileloc_isStdLibKind(l) && !fileloc_isBuiltin(l)
         && !fileloc_isExternal(l);
}

/* The information copied from from into old; when from's place is not one
** of the program, the state arose where it is copied, at loc (when known). */
static stateInfo sRef_copiedInfo(stateInfo old, stateInfo from, fileloc loc) {
  stateInfo res = stateInfo_update(old, from);
  if (loc != nullptr && !isProgramPlace(res)) res = stateInfo_updateLoc(res, loc);
  return res;
}

static void sRef_copyStateOne(sRef s, sRef other, fileloc loc = nullptr) {
  if (s == nullptr || other == nullptr || s == other) return;
  /* Only the states are carried: where the target's states were set
  ** stays recorded unless the source knows where its own were. */
  s->defstate = other->defstate;
  if (other->definfo != nullptr) s->definfo = sRef_copiedInfo(s->definfo, other->definfo, loc);
  s->nullstate = other->nullstate;
  if (other->nullinfo != nullptr) s->nullinfo = sRef_copiedInfo(s->nullinfo, other->nullinfo, loc);
}

/* The number of references in s's derived tree, counting no further than
** limit (so the walk costs at most limit steps). */
static int sRef_derivTreeSize(sRef s, int limit) {
  std::vector<sRef> todo{s};
  int n = 0;
  while (!todo.empty() && n <= limit) {
    sRef x = todo.back();
    todo.pop_back();
    if (x == nullptr) continue;
    n++;
    sRefSet_elements(x->deriv, d) { todo.push_back(d); }
  }
  return n;
}

/* Storage whose parts are copied into a pointer's target when the pointer
** is given its address: a larger tree is left alone, so one assignment
** costs a bounded amount however much of the storage has been reached. */
static const int addressedTreeLimit = 256;

/* A pointer given the address of storage x points at x: its target is x,
** so it takes x's definition and null states and x's parts with theirs
** (after io2 = &temp, io2->v is in temp.v's state).  What the pointer
** pointed at before is forgotten. */
static void sRef_pointAtAddressed(sRef s, sRef other) {
  if (s == nullptr || other == nullptr || other->kind != SK_ADR || s->kind == SK_UNKNOWN || s->kind == SK_CONJ)
    return;
  sRef x = other->info->ref;
  if (x == nullptr || x == s) return;
  ctype st = ctype_realType(s->type);
  if (!ctype_isPointer(st) || !ctype_match(ctype_baseArrayPtr(st), x->type)) return;
  sRef_clearDerived(s);
  sRef t = sRef_makePointer(s);
  if (t == nullptr || t == x) return;
  sRef_copyStateOne(t, x);
  if (sRef_derivTreeSize(x, addressedTreeLimit) <= addressedTreeLimit) sRef_copyDerivTree(t, x);
}

/* t is the same storage as x seen from another place: each part of x
** known so far (a field, target or element) gives the same part of t its
** definition and null states.
** The parts take the alias and exposure kinds of their own place. */
static void sRef_copyPartStates(sRef t, sRef x) {
  std::vector<std::pair<sRef, sRef>> todo{{t, x}};
  while (!todo.empty()) {
    auto [to, from] = todo.back();
    todo.pop_back();
    std::vector<sRef> parts;
    sRefSet_elements(from->deriv, r) { parts.push_back(r); }
    for (sRef r : parts) {
      if (r == nullptr || (r->kind != SK_FIELD && r->kind != SK_PTR && r->kind != SK_ARRAYFETCH)) continue;
      sRef d = sRef_rebuildStep(to, r);
      if (d == nullptr || d == r) continue;
      sRef_copyStateOne(d, r);
      todo.push_back({d, r});
    }
  }
}

/* A pointer given the value of another pointer points where that one
** does: what is known of the storage there (the definition and null
** states of the target and of its parts) holds for its own target, as it
** does for the value when it is returned (after n->v = v; *out = n,
** (*out)->v is defined).  What the pointer pointed at before is
** forgotten: it belongs to the old target and the names that still reach
** it.  Nothing is copied when nothing is known of the value's target,
** when one pointer is reached from the other's storage (n = n->next), or
** when the value's tree is too large.  A pointer moved within its own
** storage (p = p + 1) points into what it did. */
static void sRef_pointAtTarget(sRef s, sRef other) {
  if (s == nullptr || other == nullptr || s == other || other->kind == SK_ADR || s->kind == SK_UNKNOWN
      || s->kind == SK_CONJ || other->kind == SK_CONJ)
    return;
  ctype st = ctype_realType(s->type);
  ctype ot = ctype_realType(other->type);
  if (!ctype_isPointer(st)) return;
  if (sRef_sameName(sRef_getRootBase(s), sRef_getRootBase(other))) {
    sRef ob = sRef_getBaseSafe(other);
    if (ob != nullptr && sRef_isPartOf(ob, s)) sRef_clearDerived(s);
    return;
  }
  sRef_clearDerived(s);
  if (!ctype_isPointer(ot) || ctype_realType(ctype_baseArrayPtr(st)) != ctype_realType(ctype_baseArrayPtr(ot))) return;
  sRef x = sRef_findPointerTarget(other); /* what is known of its target, if anything */
  if (x == nullptr) return;
  if (sRef_derivTreeSize(x, addressedTreeLimit) > addressedTreeLimit) return;
  sRef t = sRef_makePointer(s);
  if (t == nullptr || t == x) return;
  sRef_copyStateOne(t, x);
  sRef_copyPartStates(t, x);
}

/* The references that are s itself through an alias of its base: after
** q = p, q->f is p->f.  A reference aliasing s directly only holds the
** same value as s (cf after cf = p->closef) and is other storage. */
sRefSet sRef_sameStorageAliases(sRef s) {
  if (sRef_isConj(s)) {
    return sRefSet_unionFree(sRef_sameStorageAliases(sRef_getConjA(s)), sRef_sameStorageAliases(sRef_getConjB(s)));
  }
  sRef base = sRef_getBaseSafe(s);
  if (base == nullptr) return nullptr;
  sRefSet bases = usymtab_allAliases(base);
  if (bases == nullptr) return nullptr;
  sRefSet res = nullptr;
  switch (sRef_getKind(s)) {
    case SK_PTR: res = sRefSet_derivePointer(bases); break;
    case SK_FIELD: res = sRefSet_deriveField(bases, sRef_getField(s)); break;
    case SK_ARRAYFETCH:
      res = sRef_isIndexKnown(s) ? sRefSet_deriveFetchKnown(bases, sRef_getIndex(s)) : sRefSet_deriveFetchUnknown(bases);
      break;
    default: break;
  }
  sRefSet_free(bases);
  return res;
}

/* The target of an assignment takes the value's states, and so does the
** same storage reached through an alias of its base (after q = p,
** p->f = NULL leaves q->f null too).  A reference that was given the
** target's old value keeps the states of that value. */
void sRef_copyStateComplete(sRef s, sRef other, fileloc loc) {
  if (s == nullptr || other == nullptr) return;
  sRef_copyStateOne(s, other, loc);
  sRef_pointAtAddressed(s, other);
  sRef_pointAtTarget(s, other);
  sRefSet aliases = sRef_sameStorageAliases(s);
  sRefSet_elements(aliases, al) {
    if (sRef_isExternal(al)) continue;
    sRef cur = sRef_updateSref(al);
    if (cur != nullptr && cur != other) {
      sRef_copyStateOne(cur, other, loc);
      /* The same place under its other name (a parameter and the body's
      ** copy of it, or *res when pp = res and *pp is stored into) points
      ** where s does now, and no longer at what it held. */
      sRef_pointAtTarget(cur, other);
    }
  }
  sRefSet_free(aliases);
}

/* s has been given allocated storage: the storage holding s is no longer
** wholly defined.  Storage that was only allocated stays allocated (its
** other parts are still undefined: n->name = malloc (4) leaves n->tag
** undefined, as n->name = s does), and what is known of the parts is kept
** (the part just assigned among them). */
void sRef_setPartiallyDefined(sRef s, fileloc loc) {
  if (s == nullptr) return;
  sRef_setPdefined(sRef_getBaseSafe(s), loc);
}

/* Allocated with nothing inside defined: every reference reached through
** s is undefined, unuseable, unknown or allocated with nothing inside
** defined itself (a pointer given the address of a structure whose fields
** were set holds defined storage).  A tree larger than the walk's bound
** counts as holding something defined. */
bool sRef_isAllocatedEmpty(sRef s) {
  if (s == nullptr || s->defstate != SS_ALLOCATED) return false;
  std::vector<sRef> todo;
  sRefSet_elements(s->deriv, d) { todo.push_back(d); }
  int seen = 0;
  while (!todo.empty()) {
    sRef x = todo.back();
    todo.pop_back();
    if (x == nullptr || x == s) continue;
    if (++seen > addressedTreeLimit) return false;
    switch (x->defstate) {
      case SS_UNDEFINED: case SS_UNUSEABLE: case SS_UNKNOWN: break;
      case SS_ALLOCATED: sRefSet_elements(x->deriv, d) { todo.push_back(d); } break;
      default: return false;
    }
  }
  return true;
}

/* Visits s and everything derived from it once each (explicit stack, so a
** deep chain of derivations cannot exhaust the call stack). */
template <typename F>
static void sRef_eachDerived(sRef s, F fn) {
  std::vector<sRef> todo{s};
  std::unordered_set<sRef> seen;
  while (!todo.empty()) {
    sRef x = todo.back();
    todo.pop_back();
    if (x == nullptr) continue;
    if (!seen.insert(x).second) continue;
    fn(x, x == s);
    sRefSet_elements(x->deriv, d) { todo.push_back(d); }
  }
}

void sRef_setAllocatedDeep(sRef s, fileloc loc) {
  if (s == nullptr) return;
  sRef_eachDerived(s, [loc](sRef x, bool) { sRef_setDefState(x, SS_ALLOCATED, loc); });
}

void sRef_setAllocatedIfUndefined(sRef s, fileloc loc) {
  if (s == nullptr) return;
  if (s->defstate == SS_UNDEFINED || s->defstate == SS_UNKNOWN) sRef_setDefState(s, SS_ALLOCATED, loc);
}

void sRef_setTypeFull(sRef s, ctype t) {
  if (s == nullptr) return;
  sRef_eachDerived(s, [t](sRef x, bool top) { x->type = top ? t : ctype_unknown; });
}

void sRef_setTypeDeep(sRef s, ctype t) { sRef_setTypeFull(s, t); }

void sRef_setExKindUnknown(sRef s) {
  if (s == nullptr) return;
  s->expkind = XO_UNKNOWN;
}

bool sRef_isExternallyVisible(sRef s) {
  sRef root = sRef_getRootBase(s);
  if (root == nullptr) return false;
  return sRef_isGlobal(root) || sRef_isFileStatic(root) || sRef_isParam(root) || sRef_isExternal(root);
}
