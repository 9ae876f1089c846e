/*
** ynm.cpp: the three-valued yes / no / maybe.
*/
#include "basic.h"
#include "ynm.h"
#include "cstring.h"

ynm ynm_fromCodeChar(char c) {
  switch (c) {
    case '+': return YES;
    case '-': return NO;
    case '=': return MAYBE;
    default: BADDEFAULT;
  }
}

static bool ynm_isValid(ynm x) {
  return x == NO || x == YES || x == MAYBE;
}

/* The order is no < yes < maybe: every pair of distinct values gets
** opposite answers in the two argument orders, so sorting by it is well
** defined. */
int ynm_compare(ynm a, ynm b) {
  if (!ynm_isValid(a) || !ynm_isValid(b)) {
    BADBRANCH;
  }
  if (a == b) return 0;
  return (int)a < (int)b ? -1 : 1;
}

char ynm_unparseCode(ynm x) {
  switch (x) {
    case NO: return '-';
    case YES: return '+';
    case MAYBE: return '=';
  }
  BADBRANCH;
}

cstring ynm_unparse(ynm x) {
  switch (x) {
    case NO: return cstring_copy("no");
    case YES: return cstring_copy("yes");
    case MAYBE: return cstring_copy("maybe");
  }
  BADBRANCH;
}
