/*
** cprim.cpp: primitive C types, their names and their compatibility under
** the type-equivalence flags.
*/
#include "basic.h"
#include "cprim.h"
#include "cstring.h"
#include "message.h"
#include "flags.h"
#include "context.h"
#include "llerror.h"

// Numbers read from library files come in here by way of ctbase_undump. The range test comes
// before the cast, so 19 or -1 is reported and becomes CPRIM_UNKNOWN instead of a code with no
// name. 2 is within the range and passes.
cprim cprim_fromInt(int i)
{
  if (i < CPRIM_UNKNOWN || i > CPRIM_LDOUBLE) {
    llbug(message("cprim_fromInt: out of range: %d", i));
    return CPRIM_UNKNOWN;
  }
  return (cprim)i;
}

// The literal is copied because the caller receives a string of its own. CPRIM_BOOL has no case
// and prints as "unknown prim".
cstring cprim_unparse(cprim c)
{
  const char *s;
  switch (c) {
    case CPRIM_UNKNOWN: s = "-"; break;
    case CPRIM_VOID: s = "void"; break;
    case CPRIM_UCHAR: s = "unsigned char"; break;
    case CPRIM_CHAR: s = "char"; break;
    case CPRIM_INT: s = "int"; break;
    case CPRIM_UINT: s = "unsigned int"; break;
    case CPRIM_SINT: s = "short int"; break;
    case CPRIM_USINT: s = "unsigned short int"; break;
    case CPRIM_LINT: s = "long int"; break;
    case CPRIM_ULINT: s = "unsigned long int"; break;
    case CPRIM_LLINT: s = "long long"; break;
    case CPRIM_ULLINT: s = "unsigned long long"; break;
    case CPRIM_ANYINTEGRAL: s = "arbitrary integral type"; break;
    case CPRIM_UNSIGNEDINTEGRAL: s = "arbitrary unsigned integral type"; break;
    case CPRIM_SIGNEDINTEGRAL: s = "arbitrary signed integral type"; break;
    case CPRIM_FLOAT: s = "float"; break;
    case CPRIM_DOUBLE: s = "double"; break;
    case CPRIM_LDOUBLE: s = "long double"; break;
    default: s = "unknown prim"; break;
  }
  return cstring_copy(s);
}

// The range tests here and below depend on the numeric order of the codes: reals are 16 to 18,
// integers 5 to 15, and the arbitrary integrals 13 to 15 lie inside the integer range.
bool cprim_isAnyReal(cprim c)
{
  return c >= CPRIM_FLOAT && c <= CPRIM_LDOUBLE;
}

static bool cprim_isCharKind(cprim c)
{
  return c == CPRIM_UCHAR || c == CPRIM_CHAR;
}

static bool cprim_isIntKind(cprim c)
{
  return c >= CPRIM_INT && c <= CPRIM_SIGNEDINTEGRAL;
}

static bool cprim_isArbitrary(cprim c)
{
  return c >= CPRIM_ANYINTEGRAL && c <= CPRIM_SIGNEDINTEGRAL;
}

// Character types count as integers under charint alone, so this flag also decides whether
// ctbase_genMatch lets a char stand for a bool or an enum.
bool cprim_isAnyInt(cprim c)
{
  return cprim_isIntKind(c) || (cprim_isCharKind(c) && context_getFlag(FLG_CHARINT));
}

bool cprim_isNumeric(cprim c)
{
  return cprim_isAnyReal(c) || cprim_isAnyInt(c);
}

/* Unsigned kinds that count as their signed twin under ignoresigns
** (unsigned long long stays as it is). */
static cprim cprim_signless(cprim c)
{
  switch (c) {
    case CPRIM_UCHAR: return CPRIM_CHAR;
    case CPRIM_UINT: return CPRIM_INT;
    case CPRIM_ULINT: return CPRIM_LINT;
    case CPRIM_USINT: return CPRIM_SINT;
    case CPRIM_ULLINT: return CPRIM_LLINT;
    default: return c;
  }
}

/* An arbitrary integral type expected (or supplied, with swap) without
** matchanyintegral: the long-width flags decide. */
static bool cprim_arbitraryWidth(cprim arb, cprim other, bool swap)
{
  // The argument order is kept because cprim_closeEnough is not symmetric. With only relaxquals
  // set, long accepts int but int does not accept long, so swap has to put the fixed type second.
  auto close = [swap, other](cprim fixed) {
    return swap ? cprim_closeEnough(other, fixed) : cprim_closeEnough(fixed, other);
  };

  switch (arb) {
    case CPRIM_ANYINTEGRAL:
      // The first flag that is set decides alone: with longintegral on, a failed match against
      // long is final and longunsignedintegral is not looked at.
      if (context_getFlag(FLG_LONGINTEGRAL)) return close(CPRIM_LINT);
      if (context_getFlag(FLG_LONGUNSIGNEDINTEGRAL)) return close(CPRIM_ULINT);
      return false;
    case CPRIM_UNSIGNEDINTEGRAL:
      if (context_getFlag(FLG_LONGUNSIGNEDUNSIGNEDINTEGRAL)) return close(CPRIM_ULINT);
      return false;
    case CPRIM_SIGNEDINTEGRAL:
      if (context_getFlag(FLG_LONGSIGNEDINTEGRAL)) return close(CPRIM_LINT);
      return false;
    default:
      return false;
  }
}

bool cprim_closeEnough(cprim c1, cprim c2)
{
  return cprim_closeEnoughAux(c1, c2, false);
}

bool cprim_closeEnoughDeep(cprim c1, cprim c2)
{
  return cprim_closeEnoughAux(c1, c2, true);
}

// c1 is the expected type and c2 the supplied one, and swapping them can change the answer. The
// tests run from arbitrary integrals through the broad flags to single pairs, and several of them
// return a final false, so their order matters.
bool cprim_closeEnoughAux(cprim c1, cprim c2, bool deep)
{
  if (c1 == c2) return true;

  bool charint = context_getFlag(FLG_CHARINT);

  if (cprim_isArbitrary(c1)) {
    if (context_getFlag(FLG_MATCHANYINTEGRAL) || context_getFlag(FLG_IGNOREQUALS)) {
      return cprim_isAnyInt(c2);
    }
    return cprim_arbitraryWidth(c1, c2, false);
  }

  if (cprim_isArbitrary(c2)) {
    if (context_getFlag(FLG_MATCHANYINTEGRAL)) {
      return cprim_isAnyInt(c1);
    }
    return cprim_arbitraryWidth(c2, c1, true);
  }

  // Without charint a char is not numeric, so int against char falls through to the tests below
  // even under relaxtypes.
  if (context_getFlag(FLG_RELAXTYPES) && cprim_isNumeric(c1) && cprim_isNumeric(c2)) {
    return true;
  }

  // Under ignorequals this block gives the final answer: int matches unsigned long and float
  // matches long double, but int against double is false. Void and unknown match only themselves,
  // through the equality test at the top.
  if (context_getFlag(FLG_IGNOREQUALS)) {
    if (cprim_isCharKind(c1)) {
      return cprim_isCharKind(c2) || (cprim_isIntKind(c2) && charint);
    }
    if (c1 >= CPRIM_INT && c1 <= CPRIM_ULLINT) {
      return cprim_isIntKind(c2) || (cprim_isCharKind(c2) && charint);
    }
    if (cprim_isAnyReal(c1)) {
      return cprim_isAnyReal(c2);
    }
    return false;
  }

  if (context_getFlag(FLG_IGNORESIGNS)) {
    if (cprim_signless(c1) == cprim_signless(c2)) return true;
  }

  if (context_getFlag(FLG_FLOATDOUBLE)) {
    if ((c1 == CPRIM_FLOAT && c2 == CPRIM_DOUBLE) || (c1 == CPRIM_DOUBLE && c2 == CPRIM_FLOAT)) {
      return true;
    }
  }

  // Behind a pointer a difference in width matters, so deep turns off the widening table below.
  // What remains are the char and integer pairs of charint, matched by signedness.
  if (deep || !context_getFlag(FLG_RELAXQUALS)) {
    if (!charint) return false;
    switch (c1) {
      case CPRIM_UCHAR:
        return c2 == CPRIM_UINT;
      case CPRIM_CHAR:
        return c2 == CPRIM_INT || c2 == CPRIM_SINT;
      case CPRIM_INT: case CPRIM_SINT: case CPRIM_LINT: case CPRIM_LLINT:
        return c2 == CPRIM_CHAR;
      case CPRIM_UINT: case CPRIM_USINT: case CPRIM_ULINT: case CPRIM_ULLINT:
        return c2 == CPRIM_UCHAR;
      default:
        return false;
    }
  }

  /* relaxquals, not deep: a wider expected type accepts a narrower one of
  ** the same signedness. */
  switch (c1) {
    case CPRIM_UCHAR:
      return charint && c2 == CPRIM_UINT;
    case CPRIM_CHAR:
      return charint && (c2 == CPRIM_INT || c2 == CPRIM_SINT);
    case CPRIM_INT:
      return c2 == CPRIM_SINT || (charint && cprim_isCharKind(c2));
    case CPRIM_UINT:
      return c2 == CPRIM_USINT || (charint && c2 == CPRIM_UCHAR);
    case CPRIM_SINT:
      return charint && c2 == CPRIM_CHAR;
    case CPRIM_USINT:
      return charint && c2 == CPRIM_UCHAR;
    // Widening goes one way: long takes short and int, while the int case above does not take
    // long.
    case CPRIM_LINT:
      return c2 == CPRIM_SINT || c2 == CPRIM_INT || (charint && cprim_isCharKind(c2));
    case CPRIM_ULINT:
      return c2 == CPRIM_UINT || c2 == CPRIM_USINT;
    case CPRIM_LLINT:
      return c2 == CPRIM_SINT || c2 == CPRIM_INT || c2 == CPRIM_LINT
        || (charint && cprim_isCharKind(c2));
    case CPRIM_ULLINT:
      return c2 == CPRIM_USINT || c2 == CPRIM_UINT || c2 == CPRIM_ULINT;
    case CPRIM_DOUBLE:
      return c2 == CPRIM_FLOAT;
    case CPRIM_LDOUBLE:
      return c2 == CPRIM_DOUBLE || c2 == CPRIM_FLOAT;
    default:
      return false;
  }
}
