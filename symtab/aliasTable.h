/*
** aliasTable.h: the may-alias pairs of one scope or branch.
**
** For each storage reference that may alias other storage (the key), the
** set of references it may alias.  Keys are unique up to identity
** (sRef_isIdentical).  The table owns its arrays and its sets, never the
** references.  NULL is the empty table and every operation accepts it.
*/
#ifndef GARVEK_ALIASTABLE_H
#define GARVEK_ALIASTABLE_H

#include "basic.h"

/* A set of a table may be shared with the tables copied from it (a
** branch starts with its env's sets) until one of them writes to it; the
** share record goes with the set and says who holds it and what is known
** of its elements (see aliasTable.cpp). */
struct aliasShare;

struct s_aliasTable {
  int nelements;
  int nspace;
  sRef *keys;       /* owned array */
  sRefSet *values;  /* owned array of sets, each owned or shared */
  aliasShare **shares; /* owned array: the share record of each set */
  /* What the sets hold, all together: the filter bits of the root keys
  ** of their elements, and whether one holds an element without a root
  ** key.  Valid while rootsKnown and the shapes are those of rootsEpoch;
  ** any change of an entry or its set clears rootsKnown. */
  bool rootsKnown;
  bool rootsOdd;
  unsigned long rootsEpoch;
  unsigned long long rootBits;
};

#define aliasTable_undefined ((aliasTable) nullptr)
inline bool aliasTable_isDefined(aliasTable t) { return t != nullptr; }
inline bool aliasTable_isUndefined(aliasTable t) { return t == nullptr; }
inline int aliasTable_size(aliasTable t) { return t == nullptr ? 0 : t->nelements; }

aliasTable aliasTable_new(void);
/* Index of the entry whose key is identical to sr, or -1. */
int aliasTable_lookup(aliasTable t, sRef sr);
/* sr may alias al and everything al may alias now; answers the table
** (made when t is NULL). */
aliasTable aliasTable_addMustAlias(aliasTable t, sRef sr, sRef al);
/* New sets (NULL when none), owned by the caller. */
sRefSet aliasTable_canAlias(aliasTable t, sRef sr);
sRefSet aliasTable_aliasedBy(aliasTable t, sRef sr);
/* The searches of aliasTable_canAlias and then aliasTable_aliasedBy,
** run for the derived references they make: no set is given back. */
void aliasTable_searchBoth(aliasTable t, sRef sr);
/* Forgets the aliases of sr and of everything within it. */
void aliasTable_clearAliases(aliasTable t, sRef sr);
/* Appends (sr, set), taking set over; an empty set is freed instead. */
aliasTable aliasTable_addEntry(aliasTable t, sRef sr, sRefSet set);
/* NULL for an empty table. */
aliasTable aliasTable_copy(aliasTable t);
/* Drops every entry and alias rooted deeper than level. */
void aliasTable_levelPrune(aliasTable t, int level);
/* t2's entries at level or above (pruned) united into t1; t2 unchanged. */
aliasTable aliasTable_levelUnion(aliasTable t1, aliasTable t2, int level);
aliasTable aliasTable_levelUnionNew(aliasTable t1, aliasTable t2, int level);
/* As levelUnion, but t2's sets replace t1's; t2 is consumed. */
aliasTable aliasTable_levelUnionSeq(aliasTable t1, aliasTable t2, int level);
/* Keys and members that are local variables become the current
** references of their entries. */
void aliasTable_fixSrefs(aliasTable t);
/* The globals-aliasing check at a function's return. */
void aliasTable_checkGlobs(aliasTable t);
cstring aliasTable_unparse(aliasTable t);  /* new string */
/* The symbol table tells when the entry a local variable's reference
** (level, index) names, or that entry's reference, may have changed: only
** such variables are looked at again when a join refreshes the
** references of a table (aliasTable_fixSrefs). */
void aliasTable_noteRefChange(int level, int index);
/* Empties that log: only when no function's alias table is left. */
void aliasTable_forgetChanges(void);
void aliasTable_free(aliasTable t);
/* While held (holds nest), a question asked again of the same table
** about the same reference is answered with the set found before: for
** questions asked while nothing changes but the derived references the
** searches make.  A change of any table forgets the answers. */
void aliasTable_holdAnswers(void);
void aliasTable_releaseAnswers(void);

#endif
