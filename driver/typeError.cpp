/*
** typeError.cpp: type-mismatch reports.
**
** A mismatch is reported under type (or formattype), but the hint names,
** and the message counts under, the most specific type-equivalence flag
** that would have accepted it, with the sign that sets it so.  An
** abstract type whose representation matches is explained instead.
*/
#include "basic.h"
#include "typeError.h"
#include "ctype.h"
#include "cstring.h"
#include "message.h"
#include "flags.h"
#include "context.h"
#include "llerror.h"
#include "usymtab.h"
#include "uentry.h"
#include "exprNode.h"

static bool te_hasCharValue(exprNode e)
{
  return e != nullptr && exprNode_hasCharValue(e);
}

static bool te_hasIntValue(exprNode e)
{
  return e != nullptr && exprNode_hasIntValue(e);
}

/* The signed twin of an unsigned primitive type (unsigned long is long),
** as ignoresigns pairs them; any other type is itself. */
static ctype te_signless(ctype c)
{
  switch (c) {
    case ctype_uchar: return ctype_char;
    case ctype_uint: return ctype_int;
    case ctype_usint: return ctype_sint;
    case ctype_ulint: return ctype_lint;
    case ctype_ullint: return ctype_llint;
    default: return c;
  }
}

/* The arbitrary-integral rule: a's real type is an arbitrary integral
** type. */
static flagcode te_arbitrary(ctype b)
{
  if (ctype_isArbitraryIntegral(ctype_realType(b))) return FLG_MATCHANYINTEGRAL;
  if (ctype_match(b, ctype_ulint)) return FLG_LONGUNSIGNEDINTEGRAL;
  if (ctype_match(b, ctype_lint)) return FLG_LONGINTEGRAL;
  if (ctype_isInt(b)) return FLG_MATCHANYINTEGRAL;
  return INVALID_FLAG;
}

/*
** Chooses the relaxing flag (INVALID_FLAG when none).  *stop is set when
** the arbitrary-integral rule decided, so that no reporting-flag rule is
** tried after it.
*/
static flagcode te_relaxingFlag(ctype a, exprNode ea, ctype b, exprNode eb, bool *stop)
{
  *stop = false;

  if ((ctype_isFloat(a) && ctype_isDoubleOrLongDouble(b))
      || (ctype_isFloat(b) && ctype_isDoubleOrLongDouble(a))) {
    return FLG_FLOATDOUBLE;
  }
  if ((te_hasCharValue(ea) && ctype_isInt(b)) || (te_hasCharValue(eb) && ctype_isInt(a))) {
    return FLG_CHARINTLITERAL;
  }
  if ((te_hasIntValue(ea) && ctype_isRealPrim(b)) || (te_hasIntValue(eb) && ctype_isRealPrim(a))) {
    return FLG_NUMLITERAL;
  }
  if ((ctype_isManifestBool(a) && ctype_isInt(b)) || (ctype_isManifestBool(b) && ctype_isInt(a))) {
    return FLG_BOOLINT;
  }
  if ((ctype_isCharLike(a) && !ctype_isInt(a) && ctype_isInt(b))
      || (ctype_isCharLike(b) && !ctype_isInt(b) && ctype_isInt(a))) {
    return FLG_CHARINT;
  }
  if ((ctype_isInt(a) && ctype_isInt(b))
      || (ctype_isCharLike(a) && ctype_isCharLike(b))
      || (ctype_isDoubleOrLongDouble(a) && ctype_isDoubleOrLongDouble(b))) {
    /* ignoresigns mixes a signed type with the unsigned one of its size
    ** only: int against unsigned long differs in size too, and only
    ** ignorequals accepts it. */
    bool prims = a >= ctype_uchar && a <= ctype_ullint && b >= ctype_uchar && b <= ctype_ullint;
    bool sameSize = !prims || te_signless(a) == te_signless(b);
    return ctype_isSigned(a) == ctype_isSigned(b) || !sameSize ? FLG_IGNOREQUALS : FLG_IGNORESIGNS;
  }
  if (ctype_isArbitraryIntegral(ctype_realType(a))) {
    *stop = true;
    return te_arbitrary(b);
  }
  if (ctype_isArbitraryIntegral(ctype_realType(b))) {
    *stop = true;
    return te_arbitrary(a);
  }
  return INVALID_FLAG;
}

/*
** A constant of more than one type (the literal 0 is an int, a null
** pointer and a false value at once) is judged by the alternative that
** meets the other side: its pointer alternative against a pointer, else
** its first one.
*/
static ctype te_alternative(ctype c, ctype other)
{
  while (ctype_isConj(c)) {
    ctype a = ctype_getConjA(c);
    ctype b = ctype_getConjB(c);
    c = (ctype_isPointer(other) && !ctype_isPointer(a) && ctype_isPointer(b)) ? b : a;
  }
  return c;
}

/*
** A typedef name of a fixed primitive type (a char, an integer, a floating
** type, the boolean type) stands for that type here: the flag that accepts
** unsigned char against int accepts a typedef of unsigned char too.  An
** arbitrary integral type and an enumeration keep their own rules.
*/
static ctype te_seen(ctype c)
{
  ctype r = ctype_realishType(c);
  if (r == c || ctype_isArbitraryIntegral(r) || ctype_isEnum(r)) return c;
  return (r >= ctype_bool && r <= ctype_ldouble) ? r : c;
}

/* Whether the other type matches the representation of the abstract one. */
static bool te_matchesRep(ctype abs, ctype other)
{
  uentry ue = usymtab_getTypeEntry(ctype_typeId(abs));
  if (ue == nullptr) return false;
  return ctype_match(other, uentry_getType(ue));
}

bool llerror_reportTypeError(flagcode flag, ctype t1, exprNode e1, ctype t2,
                             exprNode e2, cstring text, fileloc loc)
{
  ctype a = t1;
  ctype b = t2;

  while (ctype_isPointer(a) && ctype_isPointer(b)) {
    a = ctype_baseArrayPtr(a);
    b = ctype_baseArrayPtr(b);
  }

  ctype altA = te_alternative(a, b);
  b = te_alternative(b, a);
  a = altA;

  /* A typedef name of a primitive type is that type here too: a Rune
  ** that is an int mixes with a double as an int does. */
  ctype sa = te_seen(a), sb = te_seen(b);
  bool stop = false;
  flagcode relax = te_relaxingFlag(sa, e1, sb, e2, &stop);
  flagcode report = flag;
  cstring hint = nullptr;

  if (relax == INVALID_FLAG && !stop) {
    bool absA = ctype_isAbstract(a);
    bool absB = ctype_isAbstract(b);

    if (absA != absB) {
      ctype abs = absA ? a : b;
      ctype other = absA ? b : a;
      if (te_matchesRep(abs, other)) {
        report = FLG_ABSTRACT;
        hint = message("Underlying types match, but %s is an abstract type that is not accessible here. "
                       "(-%s will suppress message)",
                       ctype_unparse(absA ? t1 : t2), flagcode_unparse(FLG_ABSTRACT));
      }
    } else if ((ctype_isPlainChar(sa) && ctype_isUnsignedChar(sb))
               || (ctype_isPlainChar(sb) && ctype_isUnsignedChar(sa))) {
      report = FLG_CHARUNSIGNEDCHAR;
    } else if (ctype_isNumeric(sa) && ctype_isNumeric(sb)) {
      report = FLG_RELAXTYPES;
    }
  }

  if (hint != nullptr) {
    if (context_suppressFlagMsg(flag, loc)) {
      cstring_free(text);
      cstring_free(hint);
      return false;
    }
    return llerror_optGenHintError(FLG_ABSTRACT, text, hint, loc);
  }

  /* A message that is not printed is not counted, not even as suppressed. */
  if (context_inSuppressZone(loc)) {
    cstring_free(text);
    return false;
  }

  if (!llerror_outputMessage(text, loc, true)) return false;

  /* The hint names the flag that would have kept the message quiet: the
  ** reporting flag turned off, or a type-equivalence flag (the relaxing
  ** one, relaxtypes, charunsignedchar) turned on. */
  if (relax == INVALID_FLAG || relax == flag) {
    llerror_suppressHint(report == flag ? '-' : '+', report);
    flagcode_recordError(report);
  } else {
    llerror_suppressHint('+', relax);
    flagcode_recordError(relax);
  }
  llerror_afterMessage();
  return true;
}

bool llerror_typeError(ctype t1, exprNode e1, ctype t2, exprNode e2, cstring text, fileloc loc)
{
  return llerror_reportTypeError(FLG_TYPE, t1, e1, t2, e2, text, loc);
}

bool llerror_formatTypeError(ctype t1, exprNode e1, ctype t2, exprNode e2, cstring text, fileloc loc)
{
  return llerror_reportTypeError(FLG_FORMATTYPE, t1, e1, t2, e2, text, loc);
}

bool llerror_optTypeError(flagcode flag, ctype t1, exprNode e1, ctype t2, exprNode e2, cstring text, fileloc loc)
{
  if (context_suppressFlagMsg(flag, loc)) {
    flagcode_recordSuppressed(flag);
    cstring_free(text);
    return false;
  }
  return llerror_reportTypeError(flag, t1, e1, t2, e2, text, loc);
}
