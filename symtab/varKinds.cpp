/*
** varKinds.cpp: the state words of the storage model, their printed
** names, conversions and combinations.
*/
#include "basic.h"
#include "varKinds.h"
#include "message.h"

/* ---- Conversions from qualifiers ---- */

alkind alkind_fromQual(qual q) {
  // The caller must already know that q is an alias qualifier. Another one is reported, and the
  // result is then AK_ERROR, which alkind_equal and alkind_isCompatible accept against every kind,
  // so one bad qualifier does not set off mismatches there.
  switch (q) {
    case QU_ONLY: return AK_ONLY;
    case QU_IMPONLY: return AK_IMPONLY;
    case QU_KEEP: return AK_KEEP;
    case QU_KEPT: return AK_KEPT;
    case QU_TEMP: return AK_TEMP;
    case QU_SHARED: return AK_SHARED;
    case QU_UNIQUE: return AK_UNIQUE;
    case QU_REFCOUNTED: return AK_REFCOUNTED;
    case QU_REFS: return AK_REFS;
    case QU_NEWREF: return AK_NEWREF;
    case QU_KILLREF: return AK_KILLREF;
    case QU_TEMPREF: return AK_KILLREF;
    case QU_OWNED: return AK_OWNED;
    case QU_DEPENDENT: return AK_DEPENDENT;
    default:
      llbug(message("alkind_fromQual: not alias qualifier: %d", (int) q));
      return AK_ERROR;
  }
}

// Only the qualifiers that describe how far storage is defined belong here; QU_OUT becomes
// SS_ALLOCATED, not an undefined state. Any other qualifier is reported and yields SS_UNKNOWN.
sstate sstate_fromQual(qual q) {
  switch (q) {
    case QU_OUT: return SS_ALLOCATED;
    case QU_IN: return SS_DEFINED;
    case QU_PARTIAL: return SS_PARTIAL;
    case QU_RELDEF: return SS_RELDEF;
    case QU_UNDEF: return SS_UNDEFGLOB;
    case QU_KILLED: return SS_KILLED;
    case QU_SPECIAL: return SS_SPECIAL;
    default:
      llbug(message("sstate_fromQual: not alias qualifier: %s (%d)", qual_unparse(q), (int) q));
      return SS_UNKNOWN;
  }
}

exkind exkind_fromQual(qual q) {
  switch (q) {
    case QU_EXPOSED: return XO_EXPOSED;
    case QU_OBSERVER: return XO_OBSERVER;
    default:
      llbug(message("exkind_fromQual: not exp qualifier: %d", (int) q));
      return XO_UNKNOWN;
  }
}

exitkind exitkind_fromQual(qual q) {
  switch (q) {
    case QU_EXITS: return XK_MUSTEXIT;
    case QU_MAYEXIT: return XK_MAYEXIT;
    case QU_TRUEEXIT: return XK_TRUEEXIT;
    case QU_FALSEEXIT: return XK_FALSEEXIT;
    case QU_NEVEREXIT: return XK_NEVERESCAPE;
    default:
      llbug(message("exitkind_fromQual: not exit qualifier: %s", qual_unparse(q)));
      return XK_UNKNOWN;
  }
}

/* ---- Conversions from library integers ---- */

sstate sstate_fromInt(int i) {
  // The upper bound is exclusive because SS_LAST marks the end of the states and is not one
  // itself. The test comes before the cast, since a cast would take any integer and the
  // printed-word tables are indexed by the result.
  llassert(i >= SS_UNKNOWN && i < SS_LAST);
  return (sstate) i;
}

nstate nstate_fromInt(int i) {
  llassert(i >= NS_ERROR && i <= NS_ABSNULL);
  return (nstate) i;
}

alkind alkind_fromInt(int i) {
  llassert(i >= AK_UNKNOWN && i <= AK_LOCAL);
  return (alkind) i;
}

exkind exkind_fromInt(int i) {
  llassert(i >= XO_UNKNOWN && i <= XO_OBSERVER);
  return (exkind) i;
}

exitkind exitkind_fromInt(int i) {
  // Here the upper bound is inclusive, unlike that of sstate_fromInt: XK_LAST is itself a valid
  // kind, as exitkind_check also assumes.
  llassert(i >= XK_ERROR && i <= XK_LAST);
  return (exitkind) i;
}

/* ---- Printed words ---- */

static const char *const sstateNames[] = {
  "unknown", "unuseable", "undefined", "possibly undefined", "allocated",
  "partially defined", "defined", "partial", "dead", "probably dead",
  "unmodifiable", "reldef", "undefglob", "killed", "undefkilled", "special"
};

const char *sstate_unparse(sstate s) {
  // The end marker has no word in sstateNames, so it is reported and answered with "<error>"
  // instead of being used as an index.
  if ((int) s == SS_LAST) {
    llbug(message("sstate_unparse: last"));
    return "<error>";
  }
  if ((int) s > SS_LAST) BADBRANCH;
  return sstateNames[(int) s];
}

// Several states share a word ("notnull" for two of them, "null" for four), so the printed text
// cannot be turned back into a state.
const char *nstate_unparse(nstate n) {
  switch ((int) n) {
    case NS_ERROR: return "<null error>";
    case NS_IMPLICITNOTNULL: return "implicitly non-null";
    case NS_NOTNULL:
    case NS_DECLNOTNULL: return "notnull";
    case NS_RELNULL: return "relnull";
    case NS_ABSTRACTNULL:
    case NS_POSSIBLYNULL:
    case NS_DEFNULL:
    case NS_ABSNULL: return "null";
    default: BADBRANCH;
  }
}

// Indexed directly by the enum value, so the words must stand in the enum's order. alkindCapNames
// runs parallel to it: a new kind needs a word at the same position in both, and a new last kind
// also moves the bounds in alkind_check and alkind_fromInt.
static const char *const alkindNames[] = {
  "unqualified", "<error>", "only", "implicitly only", "keep", "kept", "temp",
  "implicitly temp", "shared", "unique", "returned", "fresh", "stack",
  "refcounted", "refs", "killref", "newref", "owned", "dependent",
  "implicitly dependent", "unqualified static", "local"
};

static const char *const alkindCapNames[] = {
  "Unqualified", "<Error>", "Only", "Implicitly only", "Keep", "Kept", "Temp",
  "Implicitly temp", "Shared", "Unique", "Returned", "Fresh", "Stack",
  "Refcounted", "Refs", "Killref", "Newref", "Owned", "Dependent",
  "Implicitly dependent", "Unqualified static", "Local"
};

static void alkind_check(alkind a) {
  if ((int) a > AK_LOCAL) BADBRANCH;
}

const char *alkind_unparse(alkind a) {
  alkind_check(a);
  return alkindNames[(int) a];
}

const char *alkind_capName(alkind a) {
  alkind_check(a);
  return alkindCapNames[(int) a];
}

static void exkind_check(exkind e) {
  if ((int) e > XO_OBSERVER) BADBRANCH;
}

const char *exkind_unparse(exkind e) {
  static const char *const names[] = { "unknown", "unexposed", "exposed", "observer" };
  exkind_check(e);
  return names[(int) e];
}

const char *exkind_capName(exkind e) {
  static const char *const names[] = { "Unknown", "Unexposed", "Exposed", "Observer" };
  exkind_check(e);
  return names[(int) e];
}

// The wording differs from exkind_unparse for the lower values: index 0 reads "unqualified" here
// and "unknown" there.
const char *exkind_unparseError(exkind e) {
  static const char *const names[] = { "unqualified", "unqualifier", "exposed", "observer" };
  exkind_check(e);
  return names[(int) e];
}

static void exitkind_check(exitkind k) {
  if ((int) k > XK_LAST) BADBRANCH;
}

const char *exitkind_unparse(exitkind k) {
  static const char *const names[] = {
    "<error>", "?", "never escape", "goto", "maygoto", "mayexit", "exits",
    "trueexit", "falseexit", "mustreturn", "mayreturn", "mayreturnexit",
    "mustreturnexit"
  };
  exitkind_check(k);
  return names[(int) k];
}

/* ---- Predicates ---- */

bool nstate_isNull(nstate n) {
  // This is a range test on the enum's order, as in nstate_mayBeNull, so a state inserted between
  // the two ends counts as null without any change here.
  return n >= NS_ABSTRACTNULL && n <= NS_ABSNULL;
}

bool nstate_mayBeNull(nstate n) {
  return n >= NS_RELNULL && n <= NS_ABSNULL;
}

// These are the kinds that alkind_isCompatible lets stand against AK_UNKNOWN; AK_IMPTEMP is let
// through there as an extra case.
bool alkind_isNeutral(alkind a) {
  switch (a) {
    case AK_UNKNOWN: case AK_ERROR: case AK_RETURNED: case AK_STACK:
    case AK_REFCOUNTED: case AK_REFS: case AK_KILLREF: case AK_NEWREF:
    case AK_LOCAL:
      return true;
    default:
      return false;
  }
}

bool exitkind_couldGoto(exitkind k) {
  return k == XK_GOTO || k == XK_MAYGOTO;
}

bool exitkind_couldReturn(exitkind k) {
  return k == XK_MUSTRETURN || k == XK_MAYRETURN || k == XK_MAYRETURNEXIT || k == XK_MUSTRETURNEXIT;
}

// A goto counts as an exit here, while a plain XK_MUSTRETURN or XK_MAYRETURN does not;
// exitkind_couldEscape covers both groups.
bool exitkind_couldExit(exitkind k) {
  switch (k) {
    case XK_GOTO: case XK_MAYGOTO: case XK_MAYEXIT: case XK_MUSTEXIT:
    case XK_TRUEEXIT: case XK_FALSEEXIT: case XK_MAYRETURNEXIT: case XK_MUSTRETURNEXIT:
      return true;
    default:
      return false;
  }
}

bool exitkind_couldEscape(exitkind k) {
  return k >= XK_GOTO && k <= XK_MUSTRETURNEXIT;
}

/* ---- Comparisons and combinations ---- */

int nstate_compare(nstate a, nstate b) {
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}

// An explicit kind equals its implicit twin, and AK_ERROR equals everything. The relation is
// therefore not transitive: AK_ONLY and AK_TEMP both equal AK_ERROR but not each other.
bool alkind_equal(alkind a, alkind b) {
  if (a == b || a == AK_ERROR || b == AK_ERROR) return true;
  auto twins = [](alkind x, alkind y) {
    return (x == AK_ONLY && y == AK_IMPONLY) || (x == AK_TEMP && y == AK_IMPTEMP)
        || (x == AK_DEPENDENT && y == AK_IMPDEPENDENT);
  };
  // The lambda knows only the order explicit, implicit, so both orders are tried: for AK_IMPONLY
  // and AK_ONLY the second call is the one that matches.
  return twins(a, b) || twins(b, a);
}

// The order of the arguments matters: AK_UNIQUE accepts AK_TEMP, but AK_TEMP does not accept
// AK_UNIQUE.
bool alkind_isCompatible(alkind a, alkind b) {
  alkind_check(a);
  alkind_check(b);
  if (a == b || b == AK_ERROR) return true;
  // An unknown b is settled before the switch, so the cases below need not list it: AK_KEEP
  // against AK_UNKNOWN fails here.
  if (b == AK_UNKNOWN) return alkind_isNeutral(a) || a == AK_IMPTEMP;

  switch (a) {
    case AK_UNKNOWN: return alkind_isNeutral(b) || b == AK_IMPTEMP;
    case AK_ERROR: return true;
    case AK_ONLY: return b == AK_KEEP || b == AK_FRESH || b == AK_IMPONLY;
    case AK_IMPONLY: return b == AK_KEEP || b == AK_FRESH || b == AK_ONLY;
    case AK_KEEP: return b == AK_ONLY || b == AK_FRESH || b == AK_IMPONLY;
    // These match only themselves or AK_ERROR, and both matches have already returned true above.
    case AK_KEPT: case AK_SHARED: case AK_OWNED: return false;
    case AK_TEMP: return b == AK_IMPTEMP;
    case AK_IMPTEMP: return b == AK_TEMP;
    case AK_UNIQUE: return b == AK_TEMP;
    case AK_FRESH: return b == AK_ONLY || b == AK_IMPONLY;
    case AK_DEPENDENT: return b == AK_IMPDEPENDENT;
    case AK_IMPDEPENDENT: return b == AK_DEPENDENT;
    case AK_RETURNED: case AK_STACK: case AK_REFCOUNTED: case AK_REFS:
    case AK_KILLREF: case AK_NEWREF: case AK_STATIC: case AK_LOCAL:
      return alkind_isNeutral(b);
  }
  BADBRANCH;
}

// How firmly the current kind holds decides the result. AK_ONLY declared AK_TEMP stays AK_ONLY but
// gives way to AK_SHARED; AK_STACK never changes; AK_TEMP declared AK_ONLY becomes AK_ONLY, and
// keeps its kind only when the declaration is AK_UNKNOWN.
alkind alkind_derive(alkind current, alkind declared) {
  alkind_check(current);
  switch (current) {
    case AK_UNKNOWN: case AK_ERROR:
      return declared;
    case AK_ONLY: case AK_IMPONLY: case AK_KEEP: case AK_KEPT: case AK_OWNED:
    case AK_DEPENDENT: case AK_IMPDEPENDENT:
      return declared == AK_SHARED ? AK_SHARED : current;
    case AK_STACK: case AK_REFCOUNTED: case AK_REFS: case AK_KILLREF:
    case AK_NEWREF: case AK_STATIC:
      return current;
    case AK_TEMP: case AK_IMPTEMP: case AK_SHARED: case AK_UNIQUE:
    case AK_RETURNED: case AK_FRESH: case AK_LOCAL:
      return declared == AK_UNKNOWN ? current : declared;
  }
  BADBRANCH;
}

alkind alkind_makeExplicit(alkind a) {
  if (a == AK_IMPTEMP) return AK_TEMP;
  if (a == AK_IMPDEPENDENT) return AK_DEPENDENT;
  return a;
}

// A kind that says nothing yields to the other, and AK_LOCAL yields to any more specific one. When
// two specific kinds disagree the first wins, so the order counts: AK_ONLY with AK_TEMP gives
// AK_ONLY, the reverse AK_TEMP.
alkind alkind_combineConj(alkind a, alkind b) {
  if (a == AK_UNKNOWN || a == AK_ERROR) return b;
  if (b == AK_UNKNOWN || b == AK_ERROR || b == AK_LOCAL) return a;
  if (a == AK_LOCAL) return b;
  return a;
}

// Weakens a certain outcome to a possible one, for code that may not run. Kinds that are already
// conditional, unknown or erroneous pass through unchanged.
exitkind exitkind_makeConditional(exitkind k) {
  switch (k) {
    case XK_GOTO: return XK_MAYGOTO;
    case XK_MUSTEXIT: case XK_TRUEEXIT: case XK_FALSEEXIT: return XK_MAYEXIT;
    case XK_MUSTRETURN: return XK_MAYRETURN;
    case XK_MUSTRETURNEXIT: return XK_MAYRETURNEXIT;
    default: return k;
  }
}

exitkind exitkind_combine(exitkind a, exitkind b) {
  exitkind_check(a);
  exitkind_check(b);
  if (a == b) return a;
  // Together with the first case below, this makes an error on either side win over every other
  // kind.
  if (b == XK_ERROR) return XK_ERROR;

  switch (a) {
    case XK_ERROR: return XK_ERROR;
    // The first side does not escape, so whatever the second does happens on one side only:
    // XK_UNKNOWN with XK_MUSTEXIT gives XK_MAYEXIT.
    case XK_UNKNOWN: case XK_NEVERESCAPE: return exitkind_makeConditional(b);
    case XK_GOTO: case XK_MAYGOTO:
      return exitkind_couldExit(b) ? XK_MAYRETURNEXIT : XK_MAYGOTO;
    case XK_MAYEXIT: case XK_TRUEEXIT: case XK_FALSEEXIT:
      return exitkind_couldReturn(b) ? XK_MAYRETURNEXIT : XK_MAYEXIT;
    case XK_MUSTEXIT:
      // The result stays a "must" only if both sides are certain to leave. XK_MUSTEXIT with
      // XK_MUSTRETURN gives XK_MUSTRETURNEXIT, whereas with XK_UNKNOWN it drops to XK_MAYEXIT.
      if (b == XK_MUSTRETURN || b == XK_MUSTRETURNEXIT) return XK_MUSTRETURNEXIT;
      if (b == XK_MAYRETURN || b == XK_MAYRETURNEXIT) return XK_MAYRETURNEXIT;
      return XK_MAYEXIT;
    case XK_MUSTRETURN:
      if (b == XK_MUSTEXIT || b == XK_MUSTRETURNEXIT) return XK_MUSTRETURNEXIT;
      if (b == XK_MAYEXIT || b == XK_TRUEEXIT || b == XK_FALSEEXIT || b == XK_MAYRETURNEXIT)
        return XK_MAYRETURNEXIT;
      return XK_MAYRETURN;
    case XK_MAYRETURN:
      return exitkind_couldExit(b) ? XK_MAYRETURNEXIT : XK_MAYRETURN;
    case XK_MAYRETURNEXIT:
      // This is the weakest mixed outcome, so nothing but an error, handled above, can change it.
      return XK_MAYRETURNEXIT;
    case XK_MUSTRETURNEXIT:
      return (b == XK_MUSTEXIT || b == XK_MUSTRETURN) ? XK_MUSTRETURNEXIT : XK_MAYRETURNEXIT;
  }
  BADBRANCH;
}
