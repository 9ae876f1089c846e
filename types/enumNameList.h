/*
** enumNameList.h: the enumerator names of an enum type, in order.
*/
#ifndef GARVEK_ENUMNAMELIST_H
#define GARVEK_ENUMNAMELIST_H

#include "basic.h"
#include "glist.h"

struct s_enumNameList : gList<cstring> {};

enumNameList enumNameList_new(void);
enumNameList enumNameList_single(cstring name);          /* name consumed */
enumNameList enumNameList_add(enumNameList s, cstring name);   /* name consumed */
enumNameList enumNameList_push(enumNameList s, cstring name);  /* the same */
int enumNameList_size(enumNameList s);
bool enumNameList_member(enumNameList s, const char *name);
enumNameList enumNameList_subtract(enumNameList l1, enumNameList l2);
bool enumNameList_equal(enumNameList l1, enumNameList l2);
enumNameList enumNameList_copy(enumNameList s);
void enumNameList_free(enumNameList s);
void enumNameList_freeShallow(enumNameList s);
cstring enumNameList_unparse(enumNameList s);        /* new; NULL when empty */
cstring enumNameList_unparseBrief(enumNameList s);   /* new */
cstring enumNameList_dump(enumNameList s);           /* new; NULL when empty */
enumNameList enumNameList_undump(char **s);

#endif
