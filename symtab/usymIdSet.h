/*
** usymIdSet.h: small functional sets of symbol-table ids.
**
** Ids are kept in insertion order.  NULL is the empty set.  Operations
** that answer sets answer new sets.  Used by the interned type-id sets.
*/
#ifndef GARVEK_USYMIDSET_H
#define GARVEK_USYMIDSET_H

#include "basic.h"
#include "glist.h"

struct s_usymIdSet : gList<usymId> {};

#define usymIdSet_undefined ((usymIdSet)NULL)

bool usymIdSet_isUndefined(usymIdSet s);
bool usymIdSet_isEmpty(usymIdSet s);
int usymIdSet_size(usymIdSet s);
bool usymIdSet_member(usymIdSet s, usymId id);
usymIdSet usymIdSet_new(void);
usymIdSet usymIdSet_single(usymId id);
usymIdSet usymIdSet_copy(usymIdSet s);
/* New set: s plus id (id must not be a member). */
usymIdSet usymIdSet_add(usymIdSet s, usymId id);
/* Adds id in place unless it is a member; answers s (or a new set for NULL). */
usymIdSet usymIdSet_insert(usymIdSet s, usymId id);
usymIdSet usymIdSet_removeFresh(usymIdSet s, usymId id);
usymIdSet usymIdSet_newUnion(usymIdSet s1, usymIdSet s2);
usymIdSet usymIdSet_subtract(usymIdSet s1, usymIdSet s2);
/* 0 when equal (same ids in the same order). */
int usymIdSet_compare(usymIdSet s1, usymIdSet s2);
void usymIdSet_free(usymIdSet s);
/* New texts (NULL for an empty set). */
cstring usymIdSet_unparse(usymIdSet s);
cstring usymIdSet_dump(usymIdSet s);
/* Reads ids from *s, advancing the cursor. */
usymIdSet usymIdSet_undump(char **s);

#endif
