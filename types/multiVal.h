/*
** multiVal.h: known constant values (integer, character, real, string).
** NULL is the undefined value: nothing is known.
*/
#ifndef GARVEK_MULTIVAL_H
#define GARVEK_MULTIVAL_H

#include "basic.h"

/* Defines a constant as a kind tag and a union, with null standing for an unknown value. The
   numeric order of the kinds matters, because multiVal_compare sorts values of different kinds by
   it. */
typedef enum : unsigned char { MVLONG = 0, MVCHAR = 1, MVDOUBLE = 2, MVSTRING = 3 } mvkind;

struct s_multiVal {
  /* Says which union member is live; reading another one is a mistake the force functions catch. */
  mvkind kind;
  union {
    int ival;
    char cval;
    double fval;
    cstring sval;   /* owned */
  } value;
};

inline constexpr multiVal multiVal_undefined = nullptr;

multiVal multiVal_makeInt(int x);
multiVal multiVal_makeChar(char x);
multiVal multiVal_makeDouble(double x);
multiVal multiVal_makeString(cstring s);      /* s consumed */
multiVal multiVal_copy(multiVal m);
void multiVal_free(multiVal m);
bool multiVal_isDefined(multiVal m);
bool multiVal_isUndefined(multiVal m);
bool multiVal_isInt(multiVal m);
bool multiVal_isChar(multiVal m);
bool multiVal_isDouble(multiVal m);
bool multiVal_isString(multiVal m);
int multiVal_forceInt(multiVal m);
char multiVal_forceChar(multiVal m);
double multiVal_forceDouble(multiVal m);
cstring multiVal_forceString(multiVal m);     /* borrowed */
multiVal multiVal_invert(multiVal m);         /* new */
int multiVal_compare(multiVal m1, multiVal m2);
cstring multiVal_unparse(multiVal m);         /* new */
cstring multiVal_dump(multiVal m);            /* new */
/* Advances *s past the value read; the result is new, or null when no value is there. */
multiVal multiVal_undump(char **s);

#endif
