/*
** sRefSet.h: sets of storage references, and lists of such sets.
**
** A set keeps its elements in insertion order without duplicates; it owns
** its array, never its references.  NULL is the empty set and every
** operation accepts it.  Membership is sameness of storage (sRef_matches);
** the "similar" queries use sRef_similar.
*/
#ifndef GARVEK_SREFSET_H
#define GARVEK_SREFSET_H

#include "basic.h"
#include "glist.h"

/* nelements (the element count), nspace (free slots), elements; index
** is the set's lookup index (see sRefSet.cpp), NULL in a record that is
** not made by this module and was not given one (sRefSet_keepIndex),
** which is then always searched element by element. */
struct sRefSetIndex;
struct s_sRefSet : gList<sRef> {
  sRefSetIndex *index;
  /* The sameness keys of the first nkeyed elements (see sRefSet.cpp),
  ** in an array of keyroom; worked out at sRef_shapeEpoch keyEpoch. */
  unsigned *keys;
  int nkeyed;
  int keyroom;
  unsigned long keyEpoch;
};

#define sRefSet_undefined ((sRefSet) nullptr)
inline bool sRefSet_isDefined(sRefSet s) { return s != nullptr; }
inline bool sRefSet_isUndefined(sRefSet s) { return s == nullptr; }
bool sRefSet_isEmpty(sRefSet s);

/* Iteration over the elements in order. */
#define sRefSet_elements(s, el) \
  if (sRefSet_isDefined(s)) \
    for (int el##_i = 0; el##_i < (s)->nelements; el##_i++) \
      if (sRef el = (s)->elements[el##_i]; true)

sRefSet sRefSet_new(void);
sRefSet sRefSet_single(sRef sr);
int sRefSet_size(sRefSet s);
sRefSet sRefSet_insert(sRefSet s, sRef sr);
bool sRefSet_member(sRefSet s, sRef sr);
bool sRefSet_hasSimilarMember(sRefSet s, sRef sr);
sRef sRefSet_lookupMember(sRefSet s, sRef sr);
bool sRefSet_hasSameNameMember(sRefSet s, sRef sr);
bool sRefSet_delete(sRefSet s, sRef sr);
bool sRefSet_clearIncluded(sRefSet s, sRef sr);
void sRefSet_removeStatics(sRefSet s);
void sRefSet_clear(sRefSet s);
void sRefSet_free(sRefSet s);
sRefSet sRefSet_newCopy(sRefSet s);
sRefSet sRefSet_newDeepCopy(sRefSet s);
sRefSet sRefSet_copyInto(sRefSet s, sRefSet t);
sRefSet sRefSet_union(sRefSet s, sRefSet t);
sRefSet sRefSet_unionFree(sRefSet s, sRefSet t);
sRefSet sRefSet_newUnion(sRefSet s, sRefSet t);
sRefSet sRefSet_unionExcept(sRefSet s, sRefSet t, sRef sr);
sRefSet sRefSet_intersect(sRefSet s, sRefSet t);
sRefSet sRefSet_levelCopy(sRefSet s, int level);
void sRefSet_levelPrune(sRefSet s, int level);
sRefSet sRefSet_levelUnion(sRefSet s, sRefSet t, int level);
bool sRefSet_equal(sRefSet s, sRefSet t);
int sRefSet_compare(sRefSet s, sRefSet t);
sRef sRefSet_choose(sRefSet s);
sRef sRefSet_makeConj(sRefSet s);
bool sRefSet_modifyMember(sRefSet s, sRef sr);
bool sRefSet_hasUnconstrained(sRefSet s);
bool sRefSet_hasStatic(sRefSet s);
bool sRefSet_hasRealElement(sRefSet s);
void sRefSet_fixSrefs(sRefSet s);
sRefSet sRefSet_derivePointer(sRefSet s);
sRefSet sRefSet_deriveAddress(sRefSet s);
sRefSet sRefSet_deriveField(sRefSet s, const char *name);
sRefSet sRefSet_deriveFetchKnown(sRefSet s, int index);
sRefSet sRefSet_deriveFetchUnknown(sRefSet s);

/* Texts (new strings). */
cstring sRefSet_unparse(sRefSet s);
cstring sRefSet_unparseFull(sRefSet s);
cstring sRefSet_unparsePlain(sRefSet s);
cstring sRefSet_unparseUnconstrainedPlain(sRefSet s);
cstring sRefSet_unparseUnconstrained(sRefSet s);
/* Library text: the elements' library forms joined by "," (NULL for an
** empty set); the reader stops on '#', '$', '&', '@' (not consumed) or
** the end of the line. */
cstring sRefSet_dump(sRefSet s);
sRefSet sRefSet_undump(char **s);
bool sRefSet_isTerminator(char c);

/* The first element in order that is similar to sr (sRef_similar) and
** for which accept answers true, or NULL. */
sRef sRefSet_findSimilar(sRefSet s, sRef sr, bool (*accept)(sRef));
/* The first element in order that is an array element at the known index
** i (known), or else at an unknown index, or with orZero also at the
** known index 0, for which accept (NULL: any) answers true; or NULL. */
sRef sRefSet_findFetch(sRefSet s, bool known, int i, bool orZero, bool (*accept)(sRef));
/* To be called after the elements were changed in place other than by
** the operations above (the lookup index is rebuilt when next needed). */
void sRefSet_forgetIndex(sRefSet s);
/* Gives a record made elsewhere (a globals set) a lookup index, kept as
** for a set made here; such a record is then freed by sRefSet_free. */
void sRefSet_keepIndex(sRefSet s);
/* The key of sr's root storage: two references that are the same, similar
** or part of one another have the same key, unless this answers false
** (a chain through a conjunction, special or object reference). */
bool sRefSet_rootKey(sRef sr, unsigned long long *key);

/* Lists of sets (own neither the sets nor their references). */
struct s_sRefSetList : gList<sRefSet> {};
typedef struct s_sRefSetList *sRefSetList;
sRefSetList sRefSetList_new(void);
sRefSetList sRefSetList_add(sRefSetList l, sRefSet s);
void sRefSetList_clear(sRefSetList l);
void sRefSetList_free(sRefSetList l);

#endif
