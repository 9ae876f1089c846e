/*
** guardSet.h: what a condition tells about null pointers: the references
** known not to be null when it is true (tguard) and when it is false
** (fguard).  Owns its two sets, not their references.  NULL is "no
** guards"; every operation accepts it.
*/
#ifndef GARVEK_GUARDSET_H
#define GARVEK_GUARDSET_H

#include "basic.h"

struct s_guardSet {
  sRefSet tguard;
  sRefSet fguard;
};

#define guardSet_undefined ((guardSet) nullptr)
inline bool guardSet_isDefined(guardSet g) { return g != nullptr; }

guardSet guardSet_new(void);
guardSet guardSet_addTrueGuard(guardSet g, sRef sr);
guardSet guardSet_addFalseGuard(guardSet g, sRef sr);
sRefSet guardSet_getTrueGuards(guardSet g);
sRefSet guardSet_getFalseGuards(guardSet g);
bool guardSet_isGuarded(guardSet g, sRef sr);
bool guardSet_isProbableNull(guardSet g, sRef sr);
bool guardSet_delete(guardSet g, sRef sr);
bool guardSet_isEmpty(guardSet g);
guardSet guardSet_invert(guardSet g);
guardSet guardSet_copy(guardSet g);
guardSet guardSet_invertCopy(guardSet g);
guardSet guardSet_union(guardSet g, guardSet h);
guardSet guardSet_and(guardSet g, guardSet h);
guardSet guardSet_or(guardSet g, guardSet h);
guardSet guardSet_levelUnion(guardSet g, guardSet h, int level);
guardSet guardSet_levelUnionFree(guardSet g, guardSet h, int level);
cstring guardSet_unparse(guardSet g);
void guardSet_free(guardSet g);

#endif
