/*
** ynm.h: the three-valued yes / no / maybe.
**
** Printed "yes", "no" and "maybe"; written in library text as '+', '-'
** and '='.
*/
#ifndef GARVEK_YNM_H
#define GARVEK_YNM_H

#include "basic.h"

typedef enum { NO = 0, YES = 1, MAYBE = 2 } ynm;

/* '+' yes, '-' no, '=' maybe; any other character is an impossible case
** (the run ends at once with status 8). */
ynm ynm_fromCodeChar(char c);

/* A total order: no < yes < maybe.  0 when equal, -1 or 1 otherwise.  A
** value outside the three is an impossible case. */
int ynm_compare(ynm a, ynm b);

/* The library code character: '+', '-' or '='. */
char ynm_unparseCode(ynm x);
/* "yes", "no" or "maybe" (a new string). */
cstring ynm_unparse(ynm x);

inline bool ynm_isOn(ynm x) { return x == YES; }
inline bool ynm_isOff(ynm x) { return x == NO; }
inline bool ynm_isMaybe(ynm x) { return x == MAYBE; }
inline ynm ynm_fromBool(bool b) { return b ? YES : NO; }
/* yes only for YES. */
inline bool ynm_toBoolStrict(ynm x) { return x == YES; }
/* yes for YES and MAYBE. */
inline bool ynm_toBoolRelaxed(ynm x) { return x != NO; }

#endif
