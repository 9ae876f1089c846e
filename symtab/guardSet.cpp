/*
** guardSet.cpp: the null guards of a condition.
*/
#include "basic.h"
#include "guardSet.h"
#include "sRef.h"
#include "sRefSet.h"
#include "cstring.h"
#include "message.h"

guardSet guardSet_new(void) {
  guardSet g = dnew(struct s_guardSet);
  g->tguard = nullptr;
  g->fguard = nullptr;
  g->tloose = false;
  g->floose = false;
  g->tstates = nullptr;
  g->fstates = nullptr;
  return g;
}

static bool guardSet_ignored(sRef sr) {
  return sr == nullptr || sRef_isNew(sr) || sRef_isType(sr) || sRef_isKindUnknown(sr);
}

guardSet guardSet_addTrueGuard(guardSet g, sRef sr) {
  if (guardSet_ignored(sr)) return g;
  if (g == nullptr) g = guardSet_new();
  g->tguard = sRefSet_insert(g->tguard, sr);
  return g;
}

guardSet guardSet_addFalseGuard(guardSet g, sRef sr) {
  if (guardSet_ignored(sr)) return g;
  if (g == nullptr) g = guardSet_new();
  g->fguard = sRefSet_insert(g->fguard, sr);
  return g;
}

sRefSet guardSet_getTrueGuards(guardSet g) { return g == nullptr ? nullptr : g->tguard; }
sRefSet guardSet_getFalseGuards(guardSet g) { return g == nullptr ? nullptr : g->fguard; }

bool guardSet_trueGuardsNullOtherwise(guardSet g) { return g != nullptr && !g->tloose; }
bool guardSet_falseGuardsNullOtherwise(guardSet g) { return g != nullptr && !g->floose; }

bool guardSet_isGuarded(guardSet g, sRef sr) {
  return g != nullptr && sRefSet_hasSimilarMember(g->tguard, sr);
}

bool guardSet_isProbableNull(guardSet g, sRef sr) {
  return g != nullptr && sRefSet_hasSimilarMember(g->fguard, sr);
}

bool guardSet_delete(guardSet g, sRef sr) {
  llassert(guardSet_isDefined (g));
  if (g == nullptr) return false;
  return sRefSet_delete(g->tguard, sr);
}

bool guardSet_isEmpty(guardSet g) {
  return g == nullptr || (sRefSet_isEmpty(g->tguard) && sRefSet_isEmpty(g->fguard));
}

guardSet guardSet_invert(guardSet g) {
  if (g != nullptr) {
    sRefSet t = g->tguard;
    g->tguard = g->fguard;
    g->fguard = t;
    bool loose = g->tloose;
    g->tloose = g->floose;
    g->floose = loose;
    guardSet_invertStates(g);
  }
  return g;
}

/* The guards of g without its states. */
static guardSet guardSet_copyGuards(guardSet g) {
  if (g == nullptr) return nullptr;
  guardSet h = guardSet_new();
  h->tguard = sRefSet_newCopy(g->tguard);
  h->fguard = sRefSet_newCopy(g->fguard);
  h->tloose = g->tloose;
  h->floose = g->floose;
  return h;
}

static guardStateList *guardSet_copyStates(const guardStateList *l) {
  return l == nullptr || l->empty() ? nullptr : new guardStateList(*l);
}

guardSet guardSet_copy(guardSet g) {
  guardSet h = guardSet_copyGuards(g);
  if (h != nullptr) {
    h->tstates = guardSet_copyStates(g->tstates);
    h->fstates = guardSet_copyStates(g->fstates);
  }
  return h;
}

guardSet guardSet_invertCopy(guardSet g) {
  return guardSet_invert(guardSet_copy(g));
}

static bool guardSet_noAlias(guardSet g, guardSet h) {
  if (g != nullptr && g == h) {
    llassert_fail("NOALIAS (s, t)", __FILE__, __LINE__);
    return false;
  }
  return true;
}

/* The mark of a side that holds the references of two sides: loose when
** one of them that holds any is. */
static bool guardSet_unitedLoose(sRefSet a, bool aLoose, sRefSet b, bool bLoose) {
  return (aLoose && !sRefSet_isEmpty(a)) || (bLoose && !sRefSet_isEmpty(b));
}

guardSet guardSet_union(guardSet g, guardSet h) {
  if (!guardSet_noAlias(g, h)) return g;
  if (h == nullptr) return g;
  if (g == nullptr) return guardSet_copyGuards(h);
  g->tloose = guardSet_unitedLoose(g->tguard, g->tloose, h->tguard, h->tloose);
  g->floose = guardSet_unitedLoose(g->fguard, g->floose, h->fguard, h->floose);
  g->tguard = sRefSet_union(g->tguard, h->tguard);
  g->fguard = sRefSet_union(g->fguard, h->fguard);
  return g;
}

/* g combined with h: the guards of the field adds are joined, those of
** meets keep only what both hold (none when h has nothing).  The joined
** side no longer tells what holds on the other side: each of its
** references is guarded by one operand alone, and the other one may be
** what decided.  A reference both operands guard on the meeting side is
** null on the other side when either said so.  The result is always a
** set, without states: the join of the right operand records the states
** it leaves there. */
static guardSet guardSet_combine(guardSet g, guardSet h, sRefSet s_guardSet::*adds,
                                 sRefSet s_guardSet::*meets, bool s_guardSet::*addsLoose,
                                 bool s_guardSet::*meetsLoose) {
  if (!guardSet_noAlias(g, h)) return g;
  if (g == nullptr) g = guardSet_new();
  guardSet_clearStates(g);
  g->*addsLoose = true;
  if (h != nullptr) {
    g->*adds = sRefSet_union(g->*adds, h->*adds);
    sRefSet old = g->*meets;
    g->*meets = sRefSet_intersect(old, h->*meets);
    sRefSet_free(old);
    g->*meetsLoose = g->*meetsLoose && h->*meetsLoose;
  } else {
    sRefSet_free(g->*meets);
    g->*meets = nullptr;
    g->*meetsLoose = false;
  }
  return g;
}

/* Both hold: true guards add up, false guards meet. */
guardSet guardSet_and(guardSet g, guardSet h) {
  return guardSet_combine(g, h, &s_guardSet::tguard, &s_guardSet::fguard, &s_guardSet::tloose,
                          &s_guardSet::floose);
}

/* Either holds: false guards add up, true guards meet. */
guardSet guardSet_or(guardSet g, guardSet h) {
  return guardSet_combine(g, h, &s_guardSet::fguard, &s_guardSet::tguard, &s_guardSet::floose,
                          &s_guardSet::tloose);
}

guardSet guardSet_levelUnion(guardSet g, guardSet h, int level) {
  if (!guardSet_noAlias(g, h)) return g;
  if (h == nullptr) return g;
  if (g == nullptr) {
    g = guardSet_new();
    g->tguard = sRefSet_levelCopy(h->tguard, level);
    g->fguard = sRefSet_levelCopy(h->fguard, level);
    g->tloose = h->tloose;
    g->floose = h->floose;
    return g;
  }
  g->tloose = guardSet_unitedLoose(g->tguard, g->tloose, h->tguard, h->tloose);
  g->floose = guardSet_unitedLoose(g->fguard, g->floose, h->fguard, h->floose);
  g->tguard = sRefSet_levelUnion(g->tguard, h->tguard, level);
  g->fguard = sRefSet_levelUnion(g->fguard, h->fguard, level);
  return g;
}

guardSet guardSet_levelUnionFree(guardSet g, guardSet h, int level) {
  g = guardSet_levelUnion(g, h, level);
  if (h != g) guardSet_free(h);
  return g;
}

const guardStateList *guardSet_getStates(guardSet g, bool whenTrue) {
  if (g == nullptr) return nullptr;
  return whenTrue ? g->tstates : g->fstates;
}

guardSet guardSet_addState(guardSet g, bool whenTrue, int level, int index, sRef state) {
  if (state == nullptr) return g;
  if (g == nullptr) g = guardSet_new();
  guardStateList *&l = whenTrue ? g->tstates : g->fstates;
  if (l == nullptr) l = new guardStateList();
  l->push_back(s_guardState{ level, index, state });
  return g;
}

void guardSet_clearStates(guardSet g) {
  if (g == nullptr) return;
  delete g->tstates;
  delete g->fstates;
  g->tstates = nullptr;
  g->fstates = nullptr;
}

void guardSet_invertStates(guardSet g) {
  if (g == nullptr) return;
  guardStateList *t = g->tstates;
  g->tstates = g->fstates;
  g->fstates = t;
}

cstring guardSet_unparse(guardSet g) {
  if (g == nullptr) return cstring_copy("<no guards>");
  return message("not null: %q / prob null: %q", sRefSet_unparseFull(g->tguard),
                 sRefSet_unparseFull(g->fguard));
}

void guardSet_free(guardSet g) {
  if (g == nullptr) return;
  sRefSet_free(g->tguard);
  sRefSet_free(g->fguard);
  guardSet_clearStates(g);
  sfree(g);
}
