/*
** qualList.h: lists of qualifier codes.  NULL is the empty list.
*/
#ifndef GARVEK_QUALLIST_H
#define GARVEK_QUALLIST_H

#include "basic.h"
#include "qual.h"

struct s_qualList {
  int nelements;
  int nspace;
  qual *quals;
};

inline constexpr qualList qualList_undefined = nullptr;

qualList qualList_new(void);
void qualList_free(qualList s);
qualList qualList_add(qualList s, qual q);
qualList qualList_appendList(qualList s, qualList t);
qualList qualList_copy(qualList s);
void qualList_clear(qualList s);
int qualList_size(qualList s);
bool qualList_isEmpty(qualList s);
bool qualList_isDefined(qualList s);
bool qualList_isUndefined(qualList s);
qual qualList_getN(qualList s, int n);
bool qualList_hasAliasQualifier(qualList s);
bool qualList_hasExposureQualifier(qualList s);
cstring qualList_unparse(qualList s);      /* new; NULL when empty */
cstring qualList_toCComments(qualList s);  /* new; NULL when empty */

#endif
