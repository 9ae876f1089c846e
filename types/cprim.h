/*
** cprim.h: primitive C types.
**
** The codes are also the indices of the primitive entries of the type
** table and are written as numbers in library files: never renumber them.
*/
#ifndef GARVEK_CPRIM_H
#define GARVEK_CPRIM_H

#include "basic.h"

typedef enum {
  CPRIM_UNKNOWN = 0,
  CPRIM_VOID = 1,
  CPRIM_BOOL = 2,        /* reserved: the boolean type has its own structure */
  CPRIM_UCHAR = 3,
  CPRIM_CHAR = 4,
  CPRIM_INT = 5,
  CPRIM_UINT = 6,
  CPRIM_SINT = 7,        /* short int */
  CPRIM_USINT = 8,       /* unsigned short int */
  CPRIM_LINT = 9,        /* long int */
  CPRIM_ULINT = 10,      /* unsigned long int */
  CPRIM_LLINT = 11,      /* long long */
  CPRIM_ULLINT = 12,     /* unsigned long long */
  CPRIM_ANYINTEGRAL = 13,
  CPRIM_UNSIGNEDINTEGRAL = 14,
  CPRIM_SIGNEDINTEGRAL = 15,
  CPRIM_FLOAT = 16,
  CPRIM_DOUBLE = 17,
  CPRIM_LDOUBLE = 18
} cprim;

cprim cprim_fromInt(int i);
cstring cprim_unparse(cprim c);          /* new string */
bool cprim_isAnyReal(cprim c);
bool cprim_isAnyInt(cprim c);
bool cprim_isNumeric(cprim c);
bool cprim_closeEnough(cprim c1, cprim c2);
bool cprim_closeEnoughDeep(cprim c1, cprim c2);
bool cprim_closeEnoughAux(cprim c1, cprim c2, bool deep);

#endif
