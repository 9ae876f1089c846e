/*
** guardSet.h: what a condition tells about null pointers: the references
** known not to be null when it is true (tguard) and when it is false
** (fguard).  Owns its two sets, not their references.  NULL is "no
** guards"; every operation accepts it.
**
** A condition may also carry the states that its own evaluation certainly
** leaves on one side: the right operand of && has run whenever the whole
** is true, that of || whenever it is false, so what that operand set
** (an assignment, fresh storage) holds on that side.  The joins of the
** right operands record them (usymtab.cpp) and a branch entered on that
** side starts from them.  They go with the guards through copies and
** inversions, and are not carried into the guards of a table.
*/
#ifndef GARVEK_GUARDSET_H
#define GARVEK_GUARDSET_H

#include "basic.h"
#include <vector>

/* One variable's state on one side of a condition: the slot of its entry
** (the level of the table holding it and its index there) and a copy of
** its storage reference (not owned: the function's references live until
** the function is left, as the condition does). */
struct s_guardState {
  int level;
  int index;
  sRef state;
};
typedef std::vector<struct s_guardState> guardStateList;

struct s_guardSet {
  sRefSet tguard;
  sRefSet fguard;
  /* The references of tguard are null where the condition is false (and
  ** those of fguard where it is true), as for p != NULL, unless the mark
  ** of that side is set: when a && b is false only one of the two may
  ** have failed, and when a || b holds only one may hold. */
  bool tloose;
  bool floose;
  guardStateList *tstates; /* owned; NULL: none (when the condition holds) */
  guardStateList *fstates; /* owned; NULL: none (when it does not) */
};

#define guardSet_undefined ((guardSet) nullptr)
inline bool guardSet_isDefined(guardSet g) { return g != nullptr; }

guardSet guardSet_new(void);
guardSet guardSet_addTrueGuard(guardSet g, sRef sr);
guardSet guardSet_addFalseGuard(guardSet g, sRef sr);
sRefSet guardSet_getTrueGuards(guardSet g);
sRefSet guardSet_getFalseGuards(guardSet g);
/* Whether the condition's being false makes its true guards null (and
** its being true its false guards). */
bool guardSet_trueGuardsNullOtherwise(guardSet g);
bool guardSet_falseGuardsNullOtherwise(guardSet g);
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
/* The states of one side (borrowed; NULL for none). */
const guardStateList *guardSet_getStates(guardSet g, bool whenTrue);
/* Records state (a copy the caller made) for the variable in slot
** (level, index) on one side. */
guardSet guardSet_addState(guardSet g, bool whenTrue, int level, int index, sRef state);
/* Forgets the states of both sides; exchanges the two sides' states. */
void guardSet_clearStates(guardSet g);
void guardSet_invertStates(guardSet g);
cstring guardSet_unparse(guardSet g);
void guardSet_free(guardSet g);

#endif
