/*
** varKinds.h: the state words of the storage model.
**
** sstate (definition), nstate (null), alkind (allocation and alias kind),
** exkind (exposure) and exitkind (how control leaves a construct).  Every
** word fits in one byte; nstate is signed.  The numeric values are fixed:
** library text writes them as decimal numbers and several predicates are
** range tests.  Everything here is a pure function of its arguments.
*/
#ifndef GARVEK_VARKINDS_H
#define GARVEK_VARKINDS_H

#include "basic.h"
#include "qual.h"

typedef enum : unsigned char {
  SS_UNKNOWN = 0,
  SS_UNUSEABLE = 1,
  SS_UNDEFINED = 2,
  SS_POSSIBLYUNDEFINED = 3,
  SS_ALLOCATED = 4,
  SS_PARTIALLYDEFINED = 5,
  SS_DEFINED = 6,
  SS_PARTIAL = 7,
  SS_DEAD = 8,
  SS_PROBABLYDEAD = 9,
  SS_UNMODIFIABLE = 10,
  SS_RELDEF = 11,
  SS_UNDEFGLOB = 12,
  SS_KILLED = 13,
  SS_UNDEFKILLED = 14,
  SS_SPECIAL = 15,
  SS_LAST = 16
} sstate;

typedef enum : signed char {
  NS_ERROR = -1,
  NS_IMPLICITNOTNULL = 0,
  NS_NOTNULL = 1,
  NS_DECLNOTNULL = 2,
  NS_RELNULL = 3,
  NS_ABSTRACTNULL = 4,
  NS_POSSIBLYNULL = 5,
  NS_DEFNULL = 6,
  NS_ABSNULL = 7
} nstate;

typedef enum : unsigned char {
  AK_UNKNOWN = 0,
  AK_ERROR = 1,
  AK_ONLY = 2,
  AK_IMPONLY = 3,
  AK_KEEP = 4,
  AK_KEPT = 5,
  AK_TEMP = 6,
  AK_IMPTEMP = 7,
  AK_SHARED = 8,
  AK_UNIQUE = 9,
  AK_RETURNED = 10,
  AK_FRESH = 11,
  AK_STACK = 12,
  AK_REFCOUNTED = 13,
  AK_REFS = 14,
  AK_KILLREF = 15,
  AK_NEWREF = 16,
  AK_OWNED = 17,
  AK_DEPENDENT = 18,
  AK_IMPDEPENDENT = 19,
  AK_STATIC = 20,
  AK_LOCAL = 21
} alkind;

typedef enum : unsigned char {
  XO_UNKNOWN = 0,
  XO_UNEXPOSED = 1,
  XO_EXPOSED = 2,
  XO_OBSERVER = 3
} exkind;

typedef enum : unsigned char {
  XK_ERROR = 0,
  XK_UNKNOWN = 1,
  XK_NEVERESCAPE = 2,
  XK_GOTO = 3,
  XK_MAYGOTO = 4,
  XK_MAYEXIT = 5,
  XK_MUSTEXIT = 6,
  XK_TRUEEXIT = 7,
  XK_FALSEEXIT = 8,
  XK_MUSTRETURN = 9,
  XK_MAYRETURN = 10,
  XK_MAYRETURNEXIT = 11,
  XK_MUSTRETURNEXIT = 12,
  XK_LAST = 12
} exitkind;

/* Conversions from annotation qualifiers : a qualifier outside the list is
** reported as an internal error and the fallback is returned. */
alkind alkind_fromQual(qual q);      /* fallback AK_ERROR */
sstate sstate_fromQual(qual q);      /* fallback SS_UNKNOWN */
exkind exkind_fromQual(qual q);      /* fallback XO_UNKNOWN */
exitkind exitkind_fromQual(qual q);  /* fallback XK_UNKNOWN */

/* Conversions from library integers: the value is range-checked (a failed
** assertion) and returned. */
sstate sstate_fromInt(int i);
nstate nstate_fromInt(int i);
alkind alkind_fromInt(int i);
exkind exkind_fromInt(int i);
exitkind exitkind_fromInt(int i);

/* Printed words: borrowed constant strings. */
const char *sstate_unparse(sstate s);
const char *nstate_unparse(nstate n);
const char *alkind_unparse(alkind a);
const char *alkind_capName(alkind a);
const char *exkind_unparse(exkind e);
const char *exkind_capName(exkind e);
const char *exkind_unparseError(exkind e);
const char *exitkind_unparse(exitkind k);

/* Predicates. */
bool nstate_isNull(nstate n);      /* 4..7 */
bool nstate_mayBeNull(nstate n);   /* 3..7 */
bool alkind_isNeutral(alkind a);
bool exitkind_couldGoto(exitkind k);
bool exitkind_couldReturn(exitkind k);
bool exitkind_couldExit(exitkind k);
bool exitkind_couldEscape(exitkind k);

/* Small helpers used across the storage model. */
inline bool nstate_isKnown(nstate n) { return n != NS_IMPLICITNOTNULL; }
inline bool sstate_isKnown(sstate s) { return s != SS_UNKNOWN; }
inline bool alkind_isKnown(alkind a) { return a != AK_UNKNOWN && a != AK_ERROR; }
inline bool alkind_isImplicit(alkind a) {
  return a == AK_IMPONLY || a == AK_IMPTEMP || a == AK_IMPDEPENDENT;
}
inline bool alkind_isOnly(alkind a) { return a == AK_ONLY || a == AK_IMPONLY; }
inline bool alkind_isTemp(alkind a) { return a == AK_TEMP || a == AK_IMPTEMP; }
inline bool alkind_isDependent(alkind a) { return a == AK_DEPENDENT || a == AK_IMPDEPENDENT; }
inline bool exkind_isKnown(exkind e) { return e != XO_UNKNOWN; }
inline bool exitkind_mustEscape(exitkind k) {
  return k == XK_MUSTEXIT || k == XK_MUSTRETURN || k == XK_MUSTRETURNEXIT || k == XK_GOTO;
}

/* Comparisons and combinations. */
int nstate_compare(nstate a, nstate b);
bool alkind_equal(alkind a, alkind b);
bool alkind_isCompatible(alkind a, alkind b);
alkind alkind_derive(alkind current, alkind declared);
alkind alkind_makeExplicit(alkind a);
alkind alkind_combineConj(alkind a, alkind b);
exitkind exitkind_makeConditional(exitkind k);
exitkind exitkind_combine(exitkind a, exitkind b);

#endif
