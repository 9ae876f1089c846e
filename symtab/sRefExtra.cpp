/*
** sRefExtra.cpp: storage-reference operations used by the expression
** checks (assignment states, casts, allocation after an assignment).
*/
#include "basic.h"
#include "sRef.h"
#include "sRefSet.h"
#include "stateInfo.h"
#include "usymtab.h"
#include "ctype.h"

#include <unordered_set>
#include <vector>

static void sRef_copyStateOne(sRef s, sRef other) {
  if (s == nullptr || other == nullptr || s == other) return;
  /* Only the states are carried: where the target's states were set
  ** stays recorded unless the source knows where its own were. */
  s->defstate = other->defstate;
  if (other->definfo != nullptr) s->definfo = stateInfo_update(s->definfo, other->definfo);
  s->nullstate = other->nullstate;
  if (other->nullinfo != nullptr) s->nullinfo = stateInfo_update(s->nullinfo, other->nullinfo);
}

void sRef_copyStateComplete(sRef s, sRef other) {
  if (s == nullptr || other == nullptr) return;
  sRef_copyStateOne(s, other);
  sRefSet aliases = usymtab_allAliases(s);
  sRefSet_elements(aliases, al) {
    if (sRef_isExternal(al)) continue;
    sRef cur = sRef_updateSref(al);
    if (cur != nullptr && cur != other) sRef_copyStateOne(cur, other);
  }
  sRefSet_free(aliases);
}

void sRef_setPartiallyDefined(sRef s, fileloc loc) {
  if (s == nullptr) return;
  sRef b = sRef_getBaseSafe(s);
  if (b == nullptr) return;
  sRef_setDefState(b, SS_PARTIALLYDEFINED, loc);
  for (b = sRef_getBaseSafe(b); b != nullptr && b->defstate == SS_DEFINED; b = sRef_getBaseSafe(b)) {
    sRef_setDefState(b, SS_PARTIALLYDEFINED, loc);
  }
}

bool sRef_isAllocatedEmpty(sRef s) {
  if (s == nullptr || s->defstate != SS_ALLOCATED) return false;
  sRefSet_elements(s->deriv, d) {
    if (d != nullptr && d->defstate != SS_ALLOCATED && d->defstate != SS_UNDEFINED && d->defstate != SS_UNKNOWN)
      return false;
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
