/*
** typeIdSet.h: interned sets of abstract type ids.
**
** A typeIdSet is an int: the index of its set in a process-wide table in
** which every distinct set is stored once, so two sets are equal exactly
** when their indices are equal, and indices can be stored, compared and
** written to library text as plain integers.  The empty set is index 0
** (its stored set is NULL).
*/
#ifndef GARVEK_TYPEIDSET_H
#define GARVEK_TYPEIDSET_H

#include "basic.h"

/* Identity conversions left for callers written when the index travelled
** inside a pointer; new code uses the int directly. */
inline int typeIdSet_index(typeIdSet t) { return t; }
inline typeIdSet typeIdSet_fromIndex(int i) { return i; }

void typeIdSet_initMod(void);
void typeIdSet_destroyMod(void);
typeIdSet typeIdSet_emptySet(void);
bool typeIdSet_isEmpty(typeIdSet t);
typeIdSet typeIdSet_single(usymId id);
typeIdSet typeIdSet_singleOpt(usymId id);
bool typeIdSet_member(typeIdSet t, usymId id);
typeIdSet typeIdSet_insert(typeIdSet t, usymId id);
typeIdSet typeIdSet_removeFresh(typeIdSet t, usymId id);
typeIdSet typeIdSet_union(typeIdSet t1, typeIdSet t2);
typeIdSet typeIdSet_subtract(typeIdSet t1, typeIdSet t2);
int typeIdSet_compare(typeIdSet t1, typeIdSet t2);
/* New texts. */
cstring typeIdSet_unparse(typeIdSet t);
cstring typeIdSet_dump(typeIdSet t);
/* Reads an index from *s, advancing the cursor. */
typeIdSet typeIdSet_undump(char **s);
void typeIdSet_dumpTable(FILE *f);
void typeIdSet_loadTable(FILE *f);
/* Number of sets in the table (at least 1 once initialised). */
int typeIdSet_tableSize(void);

#endif
