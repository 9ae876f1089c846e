/*
** ctbase.h: the structure behind one type-table entry.
**
** Structures refer to other types by ctype index, never by pointer, so the
** graph of types lives in the table.  The unknown and bool structures are
** shared records that are never freed.
*/
#ifndef GARVEK_CTBASE_H
#define GARVEK_CTBASE_H

#include "basic.h"
#include "ctype.h"
#include "uentryList.h"  /* parameter and field lists */
#include "tagName.h"     /* stored tag names, made-up tags */

typedef enum : unsigned char {
  CT_UNKNOWN = 0,
  CT_PRIM = 1,
  CT_USER = 2,
  CT_ABSTRACT = 3,
  CT_ENUM = 4,
  CT_POINTER = 5,
  CT_ARRAY = 6,
  CT_FIXEDARRAY = 7,
  CT_FCN = 8,
  CT_STRUCT = 9,
  CT_UNION = 10,
  CT_ENUMLIST = 11,
  CT_BOOL = 12,
  CT_CONJ = 13,
  CT_EXPFCN = 14
} ctuid;

bool ctuid_isAP(ctuid c);

struct s_ctbase {
  ctuid type;
  union {
    cprim prim;
    typeId tid;
    ctype base;                  /* pointer, open array, placeholder */
    struct {
      cstring tag;               /* owned */
      enumNameList members;      /* owned */
      unsigned int serial;       /* creation order, for a stable total order */
    } cenum;
    struct { ctype base; int size; } farray;
    struct { ctype rettype; uentryList params; bool liveparams; } fcn;
    struct { cstring tag; uentryList fields; } su;
    struct { ctype a; ctype b; bool isExplicit; } conj;
  } contents;
};

inline constexpr ctbase ctbase_undefined = nullptr;

/* Constructors. */
ctbase ctbase_createUnknown(void);
ctbase ctbase_createBool(void);
ctbase ctbase_createPrim(cprim p);
ctbase ctbase_createUser(typeId u);
ctbase ctbase_createAbstract(typeId u);
ctbase ctbase_makePointer(ctype b);
ctbase ctbase_makeArray(ctype b);
ctbase ctbase_makeFixedArray(ctype b, int size);
ctbase ctbase_makeFunction(ctype ret, uentryList params);
ctbase ctbase_makeSharedFunction(ctype ret, uentryList params);
ctbase ctbase_createStruct(cstring tag, uentryList fields);
ctbase ctbase_createUnion(cstring tag, uentryList fields);
ctbase ctbase_createEnum(cstring tag, enumNameList members);
ctbase ctbase_makeConj(ctype a, ctype b, bool isExplicit);
ctbase ctbase_makeExpFcn(ctype c);

void ctbase_free(ctbase c);

/* Queries. */
bool ctbase_isDefined(ctbase c);
bool ctbase_isUndefined(ctbase c);
bool ctbase_isUA(ctbase c);
typeId ctbase_typeId(ctbase c);
bool ctbase_isKind(ctbase c, ctuid kind);
bool ctbase_isEnum(ctbase c);
bool ctbase_isStruct(ctbase c);
bool ctbase_isUnion(ctbase c);
bool ctbase_isPointer(ctbase c);
bool ctbase_isVoidPointer(ctbase c);
bool ctbase_isConj(ctbase c);
bool ctbase_isExplicitConj(ctbase c);
bool ctbase_isFunction(ctbase c);
ctbase ctbase_realType(ctbase c);
ctbase ctbase_realFunction(ctbase c);
ctype ctbase_baseFunction(ctbase c);
uentryList ctbase_argsFunction(ctbase c);
uentryList ctbase_getuentryList(ctbase c);
ctype ctbase_derivedBase(ctbase c);
enumNameList ctbase_enumMembers(ctbase c);

/* Order and equality. */
int ctbase_compare(ctbase c1, ctbase c2, bool strict);
bool ctbase_almostEqual(ctbase c1, ctbase c2);
bool ctbase_genMatch(ctbase c1, ctbase c2, bool force, bool arg, bool def, bool deep);

/* Texts (new strings; the declaration form consumes name). */
cstring ctbase_unparse(ctbase c);
cstring ctbase_unparseDeep(ctbase c);
cstring ctbase_unparseDeclaration(ctbase c, cstring name);

/* Rebuilding an expected-function placeholder on a new base. */
ctype ctbase_newBaseExpFcn(ctype c, ctype p);

/* Parameter-list copies and fixes; an undefined list stays undefined. */
inline uentryList ctbase_copyParams(uentryList l)
{
  return l == nullptr ? nullptr : uentryList_copy(l);
}

inline void ctbase_fixImpParams(uentryList l)
{
  if (l != nullptr) uentryList_fixImpParams(l);
}

/* Library text: the one-line text of a structure (new string; "?" for
** none), and its reader, which advances the cursor past the text. */
cstring ctbase_dump(ctbase c);
ctbase ctbase_undump(char **s);

#endif
