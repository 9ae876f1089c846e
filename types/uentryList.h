/*
** uentryList.h: ordered lists of entries.
**
** A list holds the parameters of a function type, the fields of a struct
** or union type, or the parameters of an iterator, and owns its entries.
** A parameter list ending in the shared "..." marker entry stands for a
** variable argument list; a list of exactly one unnamed void parameter is
** the "(void)" list, which counts as having no parameters.  NULL is the
** undefined list and behaves as an empty one.
**
** The cursor (current) lets the expression checker walk a called
** function's parameters alongside the arguments.
**
** Returned strings are new (the caller owns them); "none" is NULL.
*/
#ifndef GARVEK_UENTRYLIST_H
#define GARVEK_UENTRYLIST_H

#include "basic.h"
#include "glist.h"

struct s_uentryList : gList<uentry> {
  int current;  /* cursor: 0-based index */
};

#define uentryList_undefined ((uentryList) nullptr)
inline bool uentryList_isDefined(uentryList s) { return s != nullptr; }
inline bool uentryList_isUndefined(uentryList s) { return s == nullptr; }

/* ---- Construction and ownership ---- */
uentryList uentryList_new(void);                        /* 8 free slots */
uentryList uentryList_single(uentry e);                 /* e taken over */
uentryList uentryList_add(uentryList s, uentry e);      /* e taken over */
uentryList uentryList_copy(uentryList s);               /* deep copy */
void uentryList_free(uentryList s);                     /* with the entries */
void uentryList_clear(uentryList s);                    /* entries not freed */
/* Appends the entries of more (reporting reused field names) and frees
** more's array and record; returns s (more when s is undefined). */
uentryList uentryList_mergeFields(uentryList s, uentryList more);

/* ---- Queries ---- */
bool uentryList_isEmpty(uentryList s);
bool uentryList_isVoid(uentryList s);
int uentryList_size(uentryList s);                      /* 0 for "(void)" */
uentry uentryList_getN(uentryList s, int n);            /* borrowed */
int uentryList_lookupFieldIndex(uentryList s, const char *name);
uentry uentryList_lookupField(uentryList s, const char *name);  /* borrowed */
int uentryList_lookupRealName(uentryList s, const char *name);
bool uentryList_hasReturned(uentryList s);

/* ---- Cursor ---- */
void uentryList_reset(uentryList s);
void uentryList_advanceSafe(uentryList s);
bool uentryList_isFinished(uentryList s);
uentry uentryList_current(uentryList s);                /* borrowed */

/* ---- Texts ---- */
cstring uentryList_unparse(uentryList s);        /* "int, char *" or "void" */
cstring uentryList_unparseParams(uentryList s);  /* "int x; char *s;" */
cstring uentryList_unparseAbbrev(uentryList s);  /* at most three fields */
cstring uentryList_dump(uentryList s);           /* parameter library text */
cstring uentryList_dumpFields(uentryList s);     /* field library text */
uentryList uentryList_undump(char **s);
uentryList uentryList_undumpFields(char **s, fileloc loc);

/* ---- Comparisons (-1, 0, 1) ---- */
int uentryList_compareParams(uentryList a, uentryList b);
int uentryList_compareStrict(uentryList a, uentryList b);
int uentryList_compareFields(uentryList a, uentryList b);

/* ---- Matching ---- */
bool uentryList_matchParams(uentryList a, uentryList b, bool force, bool arg);
bool uentryList_matchFields(uentryList a, uentryList b);

/* ---- Other operations ---- */
void uentryList_fixImpParams(uentryList s);
void uentryList_fixMissingNames(uentryList s);
/* Explains, in one note, how the new field list p2 differs from p1. */
void uentryList_showFieldDifference(uentryList p1, uentryList p2);

#endif
