/*
** intSet.h: a sorted set of integers (ascending, no duplicates).
**
** NULL is the empty set.  Made with 4 free slots, grown by 4.
*/
#ifndef GARVEK_INTSET_H
#define GARVEK_INTSET_H

#include "basic.h"
#include "glist.h"

struct s_intSet : gList<int> {};

#define intSet_undefined ((intSet)NULL)
inline bool intSet_isDefined(intSet s) { return s != NULL; }
inline bool intSet_isEmpty(intSet s) { return s == NULL || s->nelements == 0; }
inline int intSet_size(intSet s) { return s == NULL ? 0 : s->nelements; }

intSet intSet_new(void);
void intSet_free(intSet s);

/* Inserts n in order; false (and no change) when n is already present.
** A NULL set is left alone (false). */
bool intSet_insert(intSet s, int n);

/* true when n is an element. */
bool intSet_member(intSet s, int n);

/* "1, 2 or 3" (a new string); NULL for an empty set. */
cstring intSet_unparseText(intSet s);

#endif
