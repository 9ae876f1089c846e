/*
** sRefTable.h: the owning list of storage references made while one
** function is checked.  Clearing or freeing the table frees every
** reference in it.
*/
#ifndef GARVEK_SREFTABLE_H
#define GARVEK_SREFTABLE_H

#include "basic.h"
#include "glist.h"

struct s_sRefTable : gList<sRef> {};

sRefTable sRefTable_new(void);
sRefTable sRefTable_add(sRefTable t, sRef s);
int sRefTable_size(sRefTable t);
bool sRefTable_isEmpty(sRefTable t);
void sRefTable_clear(sRefTable t);
void sRefTable_free(sRefTable t);
cstring sRefTable_unparse(sRefTable t);

#endif
