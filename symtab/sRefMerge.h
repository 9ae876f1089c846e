/*
** sRefMerge.h: merging the storage states of two paths where they join.
**
** res is the state that survives (changed in place); other is the state
** at the end of the other path (it may change too).  The clause names the
** construct whose paths join; loc is where the join is reported.  The
** messages name other's state for the path the clause's taken phrase names
** ("in true branch") and res's for the alternative ("in continuation"),
** unless resTaken says res holds the taken path's state.
*/
#ifndef GARVEK_SREFMERGE_H
#define GARVEK_SREFMERGE_H

#include "basic.h"
#include "clause.h"

/* Both paths are taken. */
void sRef_mergeState(sRef res, sRef other, clause cl, fileloc loc, bool resTaken = false);
/* The path of other may not run (an if without else). */
void sRef_mergeOptState(sRef res, sRef other, clause cl, fileloc loc, bool resTaken = false);
/* The references a loop's test leaves null where the loop is left (a loop
** left only through its test n != NULL), for the join of its paths (not
** owned; NULL: none). */
void sRef_setLoopExitNulls(sRefSet refs);
/* Merges the states of two similar references into s1 (returned). */
sRef sRef_combineSimilar(sRef s1, sRef s2);
/* Notes the links a merge gave s (its alias explanation and derived
** references) so that links into a function's references are cut when
** the function is left.  sRef.cpp. */
void sRef_noteMergeLinks(sRef s);

#endif
