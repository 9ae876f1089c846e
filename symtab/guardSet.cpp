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
  }
  return g;
}

guardSet guardSet_copy(guardSet g) {
  if (g == nullptr) return nullptr;
  guardSet h = guardSet_new();
  h->tguard = sRefSet_newCopy(g->tguard);
  h->fguard = sRefSet_newCopy(g->fguard);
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

guardSet guardSet_union(guardSet g, guardSet h) {
  if (!guardSet_noAlias(g, h)) return g;
  if (h == nullptr) return g;
  if (g == nullptr) return guardSet_copy(h);
  g->tguard = sRefSet_union(g->tguard, h->tguard);
  g->fguard = sRefSet_union(g->fguard, h->fguard);
  return g;
}

/* g combined with h: the guards of the field adds are joined, those of
** meets keep only what both hold (none when h has nothing). */
static guardSet guardSet_combine(guardSet g, guardSet h, sRefSet s_guardSet::*adds,
                                 sRefSet s_guardSet::*meets) {
  if (!guardSet_noAlias(g, h)) return g;
  if (g == nullptr) {
    if (h == nullptr) return nullptr;
    g = guardSet_new();
  }
  if (h != nullptr) {
    g->*adds = sRefSet_union(g->*adds, h->*adds);
    sRefSet old = g->*meets;
    g->*meets = sRefSet_intersect(old, h->*meets);
    sRefSet_free(old);
  } else {
    sRefSet_free(g->*meets);
    g->*meets = nullptr;
  }
  return g;
}

/* Both hold: true guards add up, false guards meet. */
guardSet guardSet_and(guardSet g, guardSet h) {
  return guardSet_combine(g, h, &s_guardSet::tguard, &s_guardSet::fguard);
}

/* Either holds: false guards add up, true guards meet. */
guardSet guardSet_or(guardSet g, guardSet h) {
  return guardSet_combine(g, h, &s_guardSet::fguard, &s_guardSet::tguard);
}

guardSet guardSet_levelUnion(guardSet g, guardSet h, int level) {
  if (!guardSet_noAlias(g, h)) return g;
  if (h == nullptr) return g;
  if (g == nullptr) {
    g = guardSet_new();
    g->tguard = sRefSet_levelCopy(h->tguard, level);
    g->fguard = sRefSet_levelCopy(h->fguard, level);
    return g;
  }
  g->tguard = sRefSet_levelUnion(g->tguard, h->tguard, level);
  g->fguard = sRefSet_levelUnion(g->fguard, h->fguard, level);
  return g;
}

guardSet guardSet_levelUnionFree(guardSet g, guardSet h, int level) {
  g = guardSet_levelUnion(g, h, level);
  if (h != g) guardSet_free(h);
  return g;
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
  sfree(g);
}
