/*
** qual.h: qualifiers, storage classes, type-specifier words and
** annotations.  The codes are written in library files: never renumber.
*/
#ifndef GARVEK_QUAL_H
#define GARVEK_QUAL_H

#include "basic.h"

typedef enum : unsigned char {
  QU_UNKNOWN = 0,
  QU_CONST = 1, QU_VOLATILE = 2, QU_INLINE = 3, QU_EXTERN = 4, QU_STATIC = 5,
  QU_AUTO = 6, QU_REGISTER = 7, QU_SHORT = 8, QU_LONG = 9, QU_SIGNED = 10,
  QU_UNSIGNED = 11, QU_OUT = 12, QU_IN = 13, QU_ONLY = 14, QU_IMPONLY = 15,
  QU_TEMP = 16, QU_SHARED = 17, QU_KEEP = 18, QU_KEPT = 19, QU_PARTIAL = 20,
  QU_SPECIAL = 21, QU_NULL = 22, QU_RELNULL = 23, QU_EXPOSED = 24,
  QU_RETURNED = 25, QU_OBSERVER = 26, QU_UNIQUE = 27, QU_OWNED = 28,
  QU_DEPENDENT = 29, QU_RELDEF = 30, QU_YIELD = 31, QU_NEVEREXIT = 32,
  QU_EXITS = 33, QU_MAYEXIT = 34, QU_TRUEEXIT = 35, QU_FALSEEXIT = 36,
  QU_UNUSED = 37, QU_EXTERNAL = 38, QU_SEF = 39, QU_NOTNULL = 40,
  QU_ABSTRACT = 41, QU_CONCRETE = 42, QU_MUTABLE = 43, QU_IMMUTABLE = 44,
  QU_REFCOUNTED = 45, QU_REFS = 46, QU_NEWREF = 47, QU_KILLREF = 48,
  QU_TEMPREF = 49, QU_TRUENULL = 50, QU_FALSENULL = 51, QU_CHECKED = 52,
  QU_UNCHECKED = 53, QU_CHECKEDSTRICT = 54, QU_CHECKMOD = 55, QU_UNDEF = 56,
  QU_KILLED = 57, QU_PRINTFLIKE = 58, QU_SCANFLIKE = 59, QU_MESSAGELIKE = 60,
  QU_LAST = 61
} qual;

bool qual_isValid(qual q);
qual qual_fromInt(int i);
const char *qual_unparse(qual q);        /* static text, never freed */

/* Groups. */
bool qual_isAliasQual(qual q);           /* only, imponly, temp, shared, keep, kept, unique, owned, dependent */
bool qual_isExQual(qual q);              /* exposed, observer */
bool qual_isAltOk(qual q);               /* words an alternate type may carry */

#endif
