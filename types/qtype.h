/*
** qtype.h: a C type with the qualifier words written with it.
** NULL is the undefined qualified type; every operation accepts it.
*/
#ifndef GARVEK_QTYPE_H
#define GARVEK_QTYPE_H

#include "basic.h"
#include "ctype.h"
#include "qualList.h"

struct s_qtype {
  ctype type;
  qualList quals;   /* owned */
};

inline constexpr qtype qtype_undefined = nullptr;

qtype qtype_create(ctype c);
qtype qtype_unknown(void);
qtype qtype_copy(qtype q);
void qtype_free(qtype q);
bool qtype_isDefined(qtype q);
bool qtype_isUndefined(qtype q);
ctype qtype_getType(qtype q);
qualList qtype_getQuals(qtype q);         /* borrowed */
void qtype_setType(qtype q, ctype c);
qtype qtype_addQual(qtype q, qual qu);
qtype qtype_addQualList(qtype q, qualList ql);   /* ql copied in */
qtype qtype_combine(qtype q, ctype c);
qtype qtype_resolve(qtype q);
qtype qtype_newBase(qtype q, ctype c);
qtype qtype_newQbase(qtype q1, qtype q2);       /* q2 not freed */
qtype qtype_addPointers(int n, qtype q);
qtype qtype_mergeAlt(qtype t, qtype q2);        /* q2 freed */
qtype qtype_mergeImplicitAlt(qtype q1, qtype q2); /* q2 freed */
cstring qtype_unparse(qtype q);                 /* new */

#endif
