/*
** ctypeList.h: a list of integers typed as ctype.  NULL is the empty list
** for reading; adding to NULL is an error.
*/
#ifndef GARVEK_CTYPELIST_H
#define GARVEK_CTYPELIST_H

#include "basic.h"
#include "glist.h"

struct s_ctypeList : gList<ctype> {};

ctypeList ctypeList_new(void);
bool ctypeList_isDefined(ctypeList s);
int ctypeList_size(ctypeList s);
ctype ctypeList_getN(ctypeList s, int n);
ctypeList ctypeList_add(ctypeList s, ctype c);
void ctypeList_free(ctypeList s);

#endif
