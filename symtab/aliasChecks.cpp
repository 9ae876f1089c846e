/*
** aliasChecks.cpp: storage transfer checks.
**
** The entry points turn an assignment, initialisation, argument or return
** into transfers of one source reference to one destination reference;
** checkTransfer brings in the aliases of both sides and runs the pair
** check on each pair: the null rule, the overwrite rule, the definition
** walk, the exposure rules, then the rules chosen by the source's alias
** kind and by the destination's.  The second half holds the definition
** and complete-destruction walks used at transfers, returns and scope
** exits.
*/
#include <initializer_list>

#include "basic.h"
#include "aliasChecks.h"
#include "sRef.h"
#include "sRefSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "aliasTable.h"
#include "exprNode.h"
#include "specialClauses.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "flags.h"
#include "llerror.h"

/* Known null by a test of the current path, for s or an alias of s. */
static bool isProbableNullAlias(sRef s) { return sRef_anyAlias(usymtab_isProbableNull, s); }

/* The call whose argument is being checked, for the transfer texts. */
static exprNode fcallCall = nullptr;
static int fcallArgno = 0;
static int fcallNargs = 0;

static const int definitionWalkLimit = 10;
static const int destroyWalkLimit = 11;
static const int destroyFieldLimit = 9;

/* ------------------------------------------------------------------ */
/* Small helpers                                                       */
/* ------------------------------------------------------------------ */

static ctype nodeType(exprNode e) { return exprNode_isDefined(e) ? e->typ : ctype_unknown; }
static bool nodeIsStringLiteral(exprNode e) { return exprNode_isDefined(e) && e->kind == XPR_STRING_LITERAL; }

static alkind kindOf(sRef s) { return sRef_isValid(s) ? sRef_getAliasKind(s) : AK_ERROR; }

static bool isAssignKind(transferKind tt) { return tt == TT_DOASSIGN || tt == TT_FIELDASSIGN; }

static bool kindIn(alkind k, std::initializer_list<alkind> ks) {
  for (alkind x : ks) {
    if (x == k) return true;
  }
  return false;
}

static bool checkDefinitionHeld(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc, transferKind tt);

/* Whether a definition walk holds the alias answers (checkDefinitionHeld). */
static bool definitionHolds = false;

/* What follows a report may change what a search reads (a reference set
** defined loses its derived references): the walk's answers go, and the
** rest of the walk asks afresh. */
static bool report(flagcode f, cstring text, fileloc loc) {
  bool rep = llerror_optReport(f, text, loc);
  if (rep && definitionHolds) {
    definitionHolds = false;
    aliasTable_releaseAnswers();
  }
  return rep;
}

static bool reportExplained(flagcode f, cstring text, fileloc loc, sRef fref) {
  bool rep = report(f, text, loc);
  if (rep) sRef_showAliasInfo(fref);
  return rep;
}

static bool sRef_isAnyDefined(sRef s) {
  sstate st = sRef_getDefState(s);
  return st == SS_DEFINED || st == SS_RELDEF || st == SS_PARTIAL;
}

static cstring capNullMessage(sRef s) { return cstring_capitalize(sRef_nullMessage(s)); }

/* ------------------------------------------------------------------ */
/* Texts                                                               */
/* ------------------------------------------------------------------ */

const char *transferKind_unparse(transferKind tt) {
  switch (tt) {
    case TT_FCNRETURN: return "Returned";
    case TT_DOASSIGN: return "Assigned";
    case TT_FIELDASSIGN: return "Assigned";
    case TT_FCNPASS: return "Passed";
    case TT_GLOBPASS: return "GLOB PASS!";
    case TT_GLOBRETURN: return "GLOB RETURN!";
    case TT_PARAMRETURN: return "PARAM RETURN!";
    case TT_LEAVETRANS: return "LEAVE TRANS!";
    case TT_GLOBINIT: return "Initialized";
  }
  BADDEFAULT;
}

cstring transferText(exprNode fexp, exprNode texp, sRef tref, transferKind tt) {
  switch (tt) {
    case TT_DOASSIGN: case TT_GLOBINIT:
      return message("%s = %s", exprNode_unparse(texp), exprNode_unparse(fexp));
    case TT_FIELDASSIGN:
      return message("%s = %s (field %q)", exprNode_unparse(texp), exprNode_unparse(fexp), sRef_unparse(tref));
    case TT_FCNPASS:
      return message("%s (%s%s%s)", exprNode_unparse(fcallCall), fcallArgno > 1 ? "..., " : "",
                     exprNode_unparse(fexp), fcallArgno < fcallNargs ? ", ..." : "");
    default:
      return message("%s", exprNode_unparse(fexp));
  }
}

cstring transferAliasWords(transferKind tt, alkind dk) {
  switch (tt) {
    case TT_FCNRETURN: return message("returned as %s", alkind_unparse(dk));
    case TT_DOASSIGN: case TT_FIELDASSIGN: return message("assigned to %s", alkind_unparse(dk));
    case TT_FCNPASS: return message("passed as %s param", alkind_unparse(dk));
    case TT_GLOBINIT: return message("used as initial value for %s", alkind_unparse(dk));
    default: BADDEFAULT;
  }
}

cstring transferExposureWords(transferKind tt, exkind dx) {
  if (exkind_isKnown(dx)) {
    switch (tt) {
      case TT_FCNRETURN: return message("returned as %s", exkind_unparse(dx));
      case TT_DOASSIGN: case TT_FIELDASSIGN: return message("assigned to %s", exkind_unparse(dx));
      case TT_FCNPASS: return message("passed as %s param", exkind_unparse(dx));
      default: BADDEFAULT;
    }
  }
  switch (tt) {
    case TT_FCNRETURN: return cstring_copy("returned without qualification");
    case TT_DOASSIGN: case TT_FIELDASSIGN: return cstring_copy("assigned to unqualified reference");
    case TT_FCNPASS: return cstring_copy("passed without qualification");
    case TT_GLOBINIT: return cstring_copy("used as initial value for unqualified storage");
    default: BADDEFAULT;
  }
}

cstring transferNullWords(transferKind tt) {
  switch (tt) {
    case TT_FCNRETURN: return cstring_copy("returned as non-null");
    case TT_DOASSIGN: case TT_FIELDASSIGN: return cstring_copy("assigned to non-null");
    case TT_FCNPASS: return cstring_copy("passed as non-null param");
    case TT_GLOBINIT: return cstring_copy("initialized to non-null");
    default: BADDEFAULT;
  }
}

/* The hint of a leak found by the destruction walk: what the storage is
** reachable from differs, and so does what the user can do. */
static const char *destroyedReasonHint(int reason) {
  switch (reason) {
    case 0: return "Storage reachable from a global the function kills is still owned; release it first.";
    case 1: return "Storage reachable from a variable going out of scope is still owned; release it first.";
    case 3: return "Storage reachable from the released structure parameter is still owned; release it first.";
    default: return flagcode_getHint(FLG_COMPDESTROY);
  }
}

const char *destroyedReasonText(int reason) {
  switch (reason) {
    case 0: return "killed global";
    case 1: return "variable declared in this scope";
    case 2: return "released storage";
    case 3: return "released structure parameter";
    default: BADDEFAULT;
  }
}

static const char *undefinedStateWord(sRef s) {
  if (sRef_isDead(s)) return "released";
  if (sRef_isAllocated(s)) return "allocated but not defined";
  return "undefined";
}

cstring undefinedPartText(sRef s) {
  if (sRef_sameName(sRef_getRootBase(s), s)) {
    return cstring_copy(sRef_isAllocated(s) ? " (allocated only)" : "");
  }
  return message(" (%q is %s)", sRef_unparse(s), undefinedStateWord(s));
}

/* ------------------------------------------------------------------ */
/* Alias helpers                                                       */
/* ------------------------------------------------------------------ */

sRef findOwnedAlias(sRef s) {
  sRefSet aliases = usymtab_aliasedBy(s);
  sRef res = nullptr;
  sRefSet_elements(aliases, al) {
    if (!sRef_isExternal(al) && sRef_isOwned(al)) {
      res = al;
      break;
    }
  }
  sRefSet_free(aliases);
  return res;
}

static bool passKindToAliasWhere(sRef s, bool bodyOnly) {
  sRefSet aliases = usymtab_aliasedBy(s);
  bool res = false;
  sRefSet_elements(aliases, al) {
    if (sRef_isExternal(al)) continue;
    if (bodyOnly && !sRef_isLocalNonParam(sRef_getRootBase(al))) continue;
    sRef_setAliasKindFromRef(al, s, g_currentloc);
    res = true;
    break;
  }
  sRefSet_free(aliases);
  return res;
}

bool passKindToAlias(sRef s) { return passKindToAliasWhere(s, false); }
bool passKindToBodyAlias(sRef s) { return passKindToAliasWhere(s, true); }

/* The place assigned gets its saved kinds back, and so do the references
** that may alias it; these still hold the old value, and what is known of
** the storage it points to stays with them (after e = c->top; c->top =
** e->next, e->next is still the storage handed to c->top).  The place
** under its other names (q->f after q = p, a parameter's own view of a
** field of it) gets them back as the current tables have it: a branch's
** copy of its root took the kinds the complete setters gave it. */
void restoreAliasKinds(sRef s) {
  if (!sRef_isValid(s)) return;
  sRef_restoreOrigKinds(s);
  sRefSet aliases = usymtab_allAliases(s);
  sRefSet_elements(aliases, al) {
    if (!sRef_isExternal(al)) sRef_restoreOrigKindsKeepParts(al);
  }
  sRefSet_free(aliases);
  sRefSet same = sRef_sameStorageAliases(s);
  sRefSet_elements(same, al) {
    if (sRef_isExternal(al)) continue;
    sRef cur = sRef_updateSref(al);
    if (cur != nullptr) sRef_restoreOrigKinds(cur);
  }
  sRefSet_free(same);
}

/* The complete setters change s and every alias that is not shared; the
** plain ones only s (when the other side of the pair is an alias, or the
** rule says so). */
static void setDeadMaybeComplete(sRef s, bool complete, fileloc loc) {
  if (complete) sRef_setDeadComplete(s, loc); else sRef_setDead(s, loc);
}
/* Whether al is taken for an alias of s, an element at an unknown index,
** only because it aliases elements at known indices (r after r = a[0]): the
** storage a[i] holds need not be that one. */
static bool aliasesOnlyKnownElements(sRef al, sRef s) {
  sRefSet held = usymtab_canAlias(al);
  bool any = false, onlyKnown = true;
  sRefSet_elements(held, h) {
    if (!sRef_similar(h, s)) continue;
    any = true;
    if (!(sRef_getKind(h) == SK_ARRAYFETCH && sRef_isIndexKnown(h))) onlyKnown = false;
  }
  sRefSet_free(held);
  return any && onlyKnown;
}

static void setKeptMaybeComplete(sRef s, bool complete, fileloc loc) {
  if (!complete) {
    sRef_setKept(s, loc);
    return;
  }
  if (!(sRef_getKind(s) == SK_ARRAYFETCH && !sRef_isIndexKnown(s) && !sRef_isOffset(s))) {
    sRef_setKeptComplete(s, loc);
    return;
  }
  /* An element at an unknown index is kept with the references that may
  ** hold the same element, not with those holding an element at a known
  ** index (a[0] = a[n] hands on what a[n] held, not what r = a[0] holds). */
  if (!sRef_isShared(s)) sRef_setKept(s, loc);
  sRefSet aliases = usymtab_allAliases(s);
  sRefSet_elements(aliases, al) {
    if (sRef_isExternal(al) || sRef_isExternal(sRef_getRootBase(al)) || sRef_isOffset(al)
        || aliasesOnlyKnownElements(al, s))
      continue;
    sRef cur = sRef_updateSref(al);
    if (cur != nullptr && !sRef_isShared(cur)) sRef_setKept(cur, loc);
  }
  sRefSet_free(aliases);
}
static void setDependentMaybeComplete(sRef s, bool complete, fileloc loc) {
  if (complete) sRef_setDependentComplete(s, loc); else sRef_setDependent(s, loc);
}

/* ------------------------------------------------------------------ */
/* Exposure rules                                                      */
/* ------------------------------------------------------------------ */

static void checkObserverSource(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, fileloc loc,
                                transferKind tt) {
  if (sRef_isExposed(tref) || sRef_isObserver(tref) || sRef_isLocalVar(tref)) {
    if (tt == TT_DOASSIGN && sRef_isLocalVar(tref) && !fal) {
      sRef_setAliasKindComplete(tref, sRef_getAliasKind(fref), loc);
    }
    return;
  }

  if (tt == TT_FCNRETURN || isAssignKind(tt) || tt == TT_GLOBINIT) {
    if (nodeIsStringLiteral(fexp) && tt == TT_GLOBINIT) {
      (void) report(FLG_READONLYTRANS,
                    message("Read-only string literal storage %q%q: %q", sRef_unparseOpt(fref),
                            transferExposureWords(tt, sRef_getExKind(tref)), transferText(fexp, texp, tref, tt)),
                    loc);
      sRef_setAliasKind(fref, AK_ERROR, nullptr);
      return;
    }
    if (isAssignKind(tt)) {
      if (sRef_isLocalNotStatic(tref)) return;
      if (nodeIsStringLiteral(fexp) && ctype_isArray(ctype_realType(nodeType(texp)))) return;
    }
    bool rep = false;
    if (nodeIsStringLiteral(fexp)) {
      rep = report(FLG_READONLYTRANS,
                   message("Read-only string literal storage %q%q: %q", sRef_unparseOpt(fref),
                           transferExposureWords(tt, sRef_getExKind(tref)), transferText(fexp, texp, tref, tt)),
                   loc);
    }
    if (!rep) {
      rep = report(FLG_OBSERVERTRANS,
                   message("Observer storage %q%q: %q", sRef_unparseOpt(fref),
                           transferExposureWords(tt, sRef_getExKind(tref)), transferText(fexp, texp, tref, tt)),
                   loc);
    }
    if (rep && tt != TT_GLOBINIT) {
      sRef_showExpInfo(fref);
      sRef_setAliasKind(tref, AK_ERROR, loc);
    }
    return;
  }

  llassert(tt == TT_FCNPASS);
  alkind dk = kindOf(tref);
  if (kindIn(dk, {AK_TEMP, AK_IMPTEMP, AK_DEPENDENT, AK_IMPDEPENDENT, AK_REFCOUNTED, AK_ERROR})) return;
  if (report(FLG_OBSERVERTRANS,
             message("Observer storage %q%q: %q", sRef_unparseOpt(fref), transferAliasWords(tt, dk),
                     transferText(fexp, texp, tref, tt)),
             loc)) {
    sRef_showExpInfo(fref);
    sRef_setAliasErrorComplete(fref, loc);
  }
}

static void checkExposedSource(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, fileloc loc,
                               transferKind tt) {
  alkind dk = kindOf(tref);
  switch (tt) {
    case TT_FCNRETURN:
      if (sRef_isExposed(tref) || sRef_isObserver(tref)) return;
      if (sRef_isParam(fref) || sRef_isFunctionParamVar(fref)) return;
      if (report(FLG_EXPOSETRANS,
                 message("Exposed storage %q%q: %q", sRef_unparseOpt(fref),
                         transferExposureWords(tt, sRef_getExKind(tref)), transferText(fexp, texp, tref, tt)),
                 loc)) {
        sRef_showExpInfo(fref);
      }
      return;
    case TT_FCNPASS:
      if (sRef_isExposed(tref) || sRef_isObserver(tref)) return;
      if (kindIn(dk, {AK_UNKNOWN, AK_DEPENDENT, AK_IMPDEPENDENT, AK_TEMP, AK_IMPTEMP, AK_KILLREF,
                      AK_REFCOUNTED, AK_UNIQUE, AK_ERROR})) {
        return;
      }
      if (report(FLG_EXPOSETRANS,
                 message("Exposed storage %q%q: %q", sRef_unparseOpt(fref), transferAliasWords(tt, dk),
                         transferText(fexp, texp, tref, tt)),
                 loc)) {
        sRef_showExpInfo(fref);
        sRef_setAliasErrorComplete(fref, loc);
      }
      return;
    case TT_DOASSIGN:
    case TT_FIELDASSIGN:
      /* A field of a structure assigned field by field is judged as a
      ** plain assignment of that field. */
      if (!sRef_isExposed(tref) && sRef_isCvar(tref)
          && !kindIn(dk, {AK_UNKNOWN, AK_DEPENDENT, AK_IMPDEPENDENT, AK_REFCOUNTED, AK_NEWREF, AK_FRESH,
                          AK_LOCAL})) {
        if (report(FLG_EXPOSETRANS,
                   message("Exposed storage %q%q: %q", sRef_unparseOpt(fref),
                           transferExposureWords(tt, sRef_getExKind(tref)), transferText(fexp, texp, tref, tt)),
                   loc)) {
          sRef_showExpInfo(fref);
        }
      }
      if (!fal) sRef_setExKind(tref, XO_EXPOSED, loc);
      return;
    default:
      return;
  }
}

void checkExposureTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                           fileloc loc, transferKind tt) {
  if (!sRef_isValid(fref) || !ctype_isMutable(sRef_getType(fref))) return;
  if (sRef_isObserver(fref)) {
    checkObserverSource(fexp, fref, fal, texp, tref, loc, tt);
  } else if (sRef_isExposed(fref)) {
    checkExposedSource(fexp, fref, fal, texp, tref, loc, tt);
  }
}

/* ------------------------------------------------------------------ */
/* Null rule                                                           */
/* ------------------------------------------------------------------ */

void checkNullTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc, transferKind tt) {
  ctype ct = ctype_realType(sRef_getType(tref));
  if (ctype_isUnknown(ct)) ct = ctype_realType(nodeType(texp));
  if (ctype_isUnknown(ct)) ct = ctype_realType(nodeType(fexp));
  if (ctype_isUnknown(ct)) ct = ctype_realType(sRef_getType(fref));
  /* A function type itself (not a pointer to a function) stands for its
  ** result. */
  if (tt == TT_FCNRETURN && ctype_isFunction(ct) && !ctype_isPointer(ct)) ct = ctype_realType(ctype_baseFunction(ct));

  if (!sRef_possiblyNull(fref) || usymtab_checkAllAliases(fref)) return;
  if (!ctype_isPointer(ct) && !ctype_isArray(ct)) return;
  alkind dk = kindOf(tref);
  if (dk == AK_LOCAL || dk == AK_FRESH) return;
  if (sRef_perhapsNull(tref) || tt == TT_DOASSIGN) return;

  if (tt == TT_GLOBINIT) {
    if (report(FLG_NULLASSIGN,
               message("%q %q initialized to %q value: %q", sRef_unparseScopeCap(tref), sRef_unparse(tref),
                       sRef_nullMessage(fref), transferText(fexp, texp, tref, tt)),
               loc)) {
      sRef_showNullInfo(fref);
      sRef_setNullUnknown(tref);
    }
    return;
  }
  if (report(tt == TT_FCNPASS ? FLG_NULLPASS : FLG_NULLRET,
             message("%q storage %q%q: %q", capNullMessage(fref), sRef_unparseOpt(fref), transferNullWords(tt),
                     transferText(fexp, texp, tref, tt)),
             loc)) {
    sRef_showNullInfo(fref);
    sRef_clearNullOwnership(fref);
    sRef_setNullUnknown(fref);
  }
}

/* ------------------------------------------------------------------ */
/* Overwrite rule                                                      */
/* ------------------------------------------------------------------ */

static bool sRef_isUnionField(sRef s) {
  return sRef_isField(s) && ctype_isUnion(ctype_realType(sRef_getType(sRef_getBase(s))));
}

/* Whether s lies in an element at an unknown index (a[i], a[i].f): one
** such element need not be another of the same name. */
static bool liesInUnknownElement(sRef s) {
  for (int depth = 0; sRef_isValid(s) && depth < 100; depth++, s = sRef_getBase(s)) {
    if (sRef_isUnknownIndex(s)) return true;
  }
  return false;
}

/* Whether every reference s may alias, but for s itself, is other (with
** some set, there must be one). */
static bool aliasesAtMost(sRef s, sRef other, bool some) {
  sRefSet held = usymtab_canAlias(s);
  bool any = false, only = true;
  sRefSet_elements(held, h) {
    if (sRef_isExternal(h) || sRef_isExternal(sRef_getRootBase(h)) || sRef_sameName(h, s)) continue;
    if (sRef_isIdentical(sRef_updateSref(h), other) || sRef_sameName(h, other)) any = true;
    else only = false;
  }
  sRefSet_free(held);
  return only && (any || !some);
}

/* Whether s holds the storage that dst holds now and nothing else: s took
** it from dst (p = a->f, or a copy of the structure dst is a field of) and
** dst has not been given other storage since, or dst was last given s and
** s holds nothing else.  Assigning s to dst again moves no storage.  A
** source that owns what it points to (or names storage of the caller's)
** holds storage of its own: what it may alias is not all it holds; a
** pointer moved by an offset is storage of its own, too. */
static bool holdsOwnStorageOf(sRef s, sRef dst) {
  if (!sRef_isValid(s) || !sRef_isValid(dst)) return false;
  if (!kindIn(kindOf(s), {AK_LOCAL, AK_UNKNOWN, AK_DEPENDENT, AK_IMPDEPENDENT})) return false;
  if (sRef_isOffset(s) || liesInUnknownElement(s) || liesInUnknownElement(dst)) return false;
  return aliasesAtMost(s, dst, true) || (aliasesAtMost(dst, s, true) && aliasesAtMost(s, dst, false));
}

void checkOverwrite(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal, fileloc loc) {
  if (!sRef_isValid(tref)) return;
  if (sRef_sameName(fref, tref)) {
    sRef_copyStates(tref, fref);
    return;
  }

  alkind dk = kindOf(tref);
  if (kindIn(dk, {AK_ONLY, AK_IMPONLY, AK_FRESH, AK_NEWREF, AK_OWNED}) && !sRef_isDead(tref)
      && !sRef_isUndefined(tref) && !sRef_isUnuseable(tref) && sRef_getDefState(tref) != SS_PARTIAL
      && !sRef_isDefinitelyNull(tref) && !sRef_isAllocatedAggregate(tref)
      && !sRef_isUnknownElementOfAllocated(tref) && !sRef_isIdentical(tref, fref)
      && !isProbableNullAlias(tref) && context_getFlag(FLG_MUSTFREE) && !(!fal && holdsOwnStorageOf(fref, tref))
      && !passKindToAlias(tref)) {
    if (sRef_hasAliasInfoRef(tref)) {
      if (report(FLG_MUSTFREE,
                 message("Last reference %q to %s storage %qnot released before assignment: %q", sRef_unparse(tref),
                         alkind_unparse(dk), sRef_unparseOpt(sRef_getAliasInfoRef(tref)),
                         transferText(fexp, texp, tref, TT_DOASSIGN)),
                 loc)) {
        sRef_showOrigRefLost(tref);
      }
    } else if (!context_inGlobalOrFileScope()) {
      if (dk == AK_NEWREF) {
        if (report(FLG_MUSTFREE,
                   message("%s %qnot released before assignment: %q",
                           sRef_getOrigAliasKind(tref) == AK_KILLREF ? "Kill reference parameter" : "New reference",
                           sRef_unparseOpt(tref), transferText(fexp, texp, tref, TT_DOASSIGN)),
                   loc)) {
          sRef_showAliasInfo(tref);
          sRef_setAliasKind(tref, AK_ERROR, loc);
        }
      } else if ((sRef_isUnknownIndex(tref) && !context_getFlag(FLG_STRICTDESTROY)) || sRef_isUnionField(tref)
                 || sRef_getDefState(tref) == SS_RELDEF) {
        ;
      } else if (report(FLG_MUSTFREE,
                        message("%s storage %qnot released before assignment: %q", alkind_capName(dk),
                                sRef_unparseOpt(tref), transferText(fexp, texp, tref, TT_DOASSIGN)),
                        loc)) {
        sRef_showAliasInfo(tref);
      }
    }
  }

  restoreAliasKinds(tref);

  if (sRef_isRefCounted(tref)) {
    if (kindOf(fref) == AK_NEWREF) {
      sRef_setAliasKind(tref, AK_NEWREF, loc);
    } else if (sRef_isConst(fref)) {
      sRef_setAliasKind(tref, AK_ERROR, loc);
    }
    if (!sRef_isLocalNotStatic(tref) && sRef_isRefCounted(fref)
        && (sRef_getDefState(fref) == SS_DEFINED || sRef_getDefState(fref) == SS_RELDEF)) {
      (void) report(FLG_NEWREFTRANS,
                    message("New reference %qto reference counted storage: %q", sRef_unparseOpt(tref),
                            transferText(fexp, texp, tref, TT_DOASSIGN)),
                    loc);
    }
  }

  if (sRef_isStack(fref) && !ctype_isStructOrUnion(ctype_realType(sRef_getType(fref)))) {
    sRef_setAliasKindComplete(tref, AK_STACK, loc);
  }

  if (sRef_isLocalNotStatic(tref) && !sRef_isOwned(tref) && ctype_isMutable(sRef_getType(tref))
      && sRef_isOnly(fref) && sRef_isNew(fref) && !fal) {
    sRef_setFresh(tref, loc);
  }
}

/* ------------------------------------------------------------------ */
/* Rules by the source's alias kind                                    */
/* ------------------------------------------------------------------ */

void checkOnlyTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                       fileloc loc, transferKind tt, alkind dk) {
  if (sRef_isExposed(tref) || sRef_isObserver(tref)) {
    if (tt == TT_FCNRETURN && sRef_isNew(fref) && dk != AK_ERROR) {
      (void) reportExplained(FLG_ONLYTRANS,
                             message("Only storage %q%q (will not be released): %q", sRef_unparseOpt(fref),
                                     transferAliasWords(tt, dk), transferText(fexp, texp, tref, tt)),
                             loc, fref);
    }
    return;
  }
  if (kindIn(dk, {AK_ONLY, AK_IMPONLY, AK_KEEP, AK_OWNED})) return;
  if (tt == TT_FCNPASS && kindIn(dk, {AK_UNKNOWN, AK_TEMP, AK_IMPTEMP, AK_UNIQUE})) return;

  if (kindIn(dk, {AK_LOCAL, AK_FRESH, AK_UNKNOWN})) {
    if (tt == TT_DOASSIGN && sRef_isNew(fref)) {
      bool rep = false;
      if (dk == AK_UNKNOWN && sRef_isGlobal(sRef_getRootBase(tref))) {
        rep = reportExplained(FLG_ONLYUNQGLOBALTRANS,
                              message("Only storage %q%q: %q", sRef_unparseOpt(fref), transferAliasWords(tt, dk),
                                      transferText(fexp, texp, tref, tt)),
                              loc, fref);
        if (rep) sRef_setAliasKind(tref, AK_ERROR, loc);
      }
      if (!rep && !tal) sRef_setFresh(tref, loc);
    } else if (dk == AK_LOCAL) {
      if (sRef_sameName(tref, fref) || fal) return;
      if (sRef_isThroughArrayFetch(fref) && context_getFlag(FLG_DEPARRAYS)) sRef_setDependent(fref, loc);
    } else {
      (void) reportExplained(FLG_ONLYTRANS,
                             message("Only storage %q%q: %q", sRef_unparseOpt(fref), transferAliasWords(tt, dk),
                                     transferText(fexp, texp, tref, tt)),
                             loc, fref);
    }
    return;
  }

  if (dk == AK_ERROR) {
    flagcode_recordSuppressed(FLG_ONLYTRANS);
  } else if (kindIn(dk, {AK_KEPT, AK_STACK, AK_DEPENDENT, AK_IMPDEPENDENT}) && sRef_isLocalNotStatic(tref)) {
    ;
  } else {
    (void) reportExplained(FLG_ONLYTRANS,
                           message("Only storage %q%q: %q", sRef_unparseOpt(fref), transferAliasWords(tt, dk),
                                   transferText(fexp, texp, tref, tt)),
                           loc, fref);
  }
  if (tt == TT_DOASSIGN && !tal && sRef_isLocalNotStatic(sRef_getRootBase(fref))) {
    sRef_setAliasKind(fref, AK_UNKNOWN, nullptr);
  }
}

void checkFreshTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                        fileloc loc, transferKind tt, alkind dk) {
  if (tt == TT_FCNRETURN && !kindIn(dk, {AK_ONLY, AK_IMPONLY, AK_NEWREF})) {
    bool rep = false;
    if (dk == AK_UNKNOWN && !context_getFlag(FLG_MEMIMP)) {
      flagcode_recordSuppressed(FLG_NEWREFTRANS);
    } else if (dk == AK_ERROR) {
      if (!tal) sRef_setDeadComplete(fref, loc);
    } else if (dk == AK_REFCOUNTED) {
      rep = report(FLG_NEWREFTRANS,
                   message("New reference returned without newref qualifier: %q", transferText(fexp, texp, tref, tt)),
                   loc);
    } else {
      rep = report(FLG_FRESHTRANS,
                   message("Fresh storage %q (should be only): %q", transferAliasWords(tt, dk),
                           transferText(fexp, texp, tref, tt)),
                   loc);
    }
    if (rep) {
      sRef_showAliasInfo(fref);
      sRef_setDeadComplete(fref, loc);
    }
  }

  switch (dk) {
    case AK_ONLY: case AK_IMPONLY:
      if (isAssignKind(tt) && !sRef_isGlobal(tref)) {
        if (!tal && !sRef_isLocalNotStatic(tref)) sRef_setKeptComplete(fref, loc);
      } else if (!sRef_isConst(fref) && !tal) {
        sRef_setDeadComplete(fref, loc);
      }
      break;
    case AK_OWNED:
      if (!tal) sRef_setDependentComplete(fref, loc);
      break;
    case AK_REFCOUNTED:
      if (tt == TT_FCNRETURN && !tal) sRef_setDeadComplete(fref, loc);
      break;
    case AK_KEEP:
      if (!tal && !sRef_isLocalNotStatic(tref)) sRef_setKeptComplete(fref, loc);
      break;
    case AK_SHARED:
      if (!tal) sRef_setShared(fref, loc);
      break;
    case AK_LOCAL: case AK_UNKNOWN:
      if (tt == TT_DOASSIGN || tt == TT_FCNRETURN) {
        if (!fal) sRef_setOwned(tref, loc);
        if (!fal && !tal) sRef_setDependentComplete(fref, loc);
      } else if (context_getFlag(FLG_PASSUNKNOWN)) {
        sRef_setAliasKind(fref, AK_UNKNOWN, nullptr);
      }
      break;
    default:
      break;
  }
}

void checkOwnedTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                        fileloc loc, transferKind tt, alkind dk) {
  if (sRef_isExposed(tref) || sRef_isObserver(tref)) {
    if (tt == TT_FCNRETURN && sRef_isNew(fref)) {
      (void) reportExplained(FLG_OWNEDTRANS,
                             message("Owned storage %q%q (will not be released): %q", sRef_unparseOpt(fref),
                                     transferAliasWords(tt, dk), transferText(fexp, texp, tref, tt)),
                             loc, fref);
    }
    return;
  }
  if (kindIn(dk, {AK_ONLY, AK_IMPONLY, AK_KEEP, AK_DEPENDENT, AK_IMPDEPENDENT, AK_OWNED})) return;
  /* Owned storage in a local, fresh or unqualified destination: no
  ** message, and both states stay as they are. */
  if (kindIn(dk, {AK_LOCAL, AK_FRESH, AK_UNKNOWN})) return;
  if (tt == TT_FCNPASS && kindIn(dk, {AK_TEMP, AK_IMPTEMP, AK_UNIQUE})) return;

  if (!(dk == AK_KEPT && sRef_isLocalNotStatic(tref))) {
    (void) report(FLG_OWNEDTRANS,
                  message("Owned storage %q%q: %q", sRef_unparseOpt(fref), transferAliasWords(tt, dk),
                          transferText(fexp, texp, tref, tt)),
                  loc);
  }
  if (tt == TT_DOASSIGN && !tal) sRef_setAliasKind(fref, AK_UNKNOWN, nullptr);
}

static void checkDependentTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                                   fileloc loc, transferKind tt, alkind sk, alkind dk) {
  if (tt == TT_FCNRETURN && (sRef_isExposed(tref) || sRef_isObserver(tref))) return;

  if (kindIn(dk, {AK_ONLY, AK_IMPONLY, AK_KEEP, AK_OWNED})
      || (tt != TT_FCNPASS && kindIn(dk, {AK_TEMP, AK_IMPTEMP}))) {
    bool due = true;
    if (sRef_isLocalVar(fref)) {
      sRef owner = findOwnedAlias(fref);
      if (sRef_isValid(owner) && sRef_isLocalVar(owner)) {
        sRef_setDead(owner, loc);
        sRef_setDead(fref, loc);
        due = false;
      }
    }
    if (tt == TT_FIELDASSIGN) due = false;
    if (passKindToBodyAlias(fref)) return;
    if (due) {
      (void) reportExplained(FLG_DEPENDENTTRANS,
                             message("%s storage %q%q: %q", alkind_capName(sk), sRef_unparseOpt(fref),
                                     transferAliasWords(tt, dk), transferText(fexp, texp, tref, tt)),
                             loc, fref);
    }
    return;
  }
  if (tt == TT_DOASSIGN && kindIn(dk, {AK_FRESH, AK_LOCAL}) && !fal && !tal) sRef_setDependent(tref, loc);
}

static void checkSharedTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc,
                                transferKind tt, alkind sk, alkind dk) {
  if (kindIn(dk, {AK_ONLY, AK_IMPONLY})
      || (tt != TT_FCNPASS && !sRef_isObserver(tref) && !sRef_isExposed(tref) && kindIn(dk, {AK_TEMP, AK_IMPTEMP}))) {
    (void) reportExplained(FLG_SHAREDTRANS,
                           message("%s storage %q%q: %q", alkind_capName(sk), sRef_unparseOpt(fref),
                                   transferAliasWords(tt, dk), transferText(fexp, texp, tref, tt)),
                           loc, fref);
  } else if (kindIn(dk, {AK_FRESH, AK_LOCAL})) {
    sRef_setShared(tref, loc);
  }
}

static void checkKeepTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc,
                              transferKind tt, alkind sk, alkind dk) {
  if (kindIn(dk, {AK_KEEP, AK_LOCAL}) || (tt == TT_FCNRETURN && sRef_isExposed(tref))
      || (isAssignKind(tt) && kindIn(dk, {AK_ONLY, AK_IMPONLY, AK_OWNED}))) {
    sRef_setKept(fref, loc);
    return;
  }
  if (tt == TT_FCNPASS && kindIn(dk, {AK_TEMP, AK_IMPTEMP, AK_OWNED})) return;
  if (dk == AK_ERROR) return;
  (void) reportExplained(FLG_KEEPTRANS,
                         message("%s storage %q: %q", alkind_capName(sk), transferAliasWords(tt, dk),
                                 transferText(fexp, texp, tref, tt)),
                         loc, fref);
}

static void checkTempTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc,
                              transferKind tt, alkind sk, alkind dk) {
  bool applies = kindIn(dk, {AK_ONLY, AK_IMPONLY, AK_SHARED, AK_OWNED, AK_KEEP})
                 || (alkind_isTemp(sk) && tt != TT_FCNRETURN && kindIn(dk, {AK_DEPENDENT, AK_IMPDEPENDENT}));
  if (!applies || exprNode_isZeroConstant(fexp)) return;
  ctype ft = nodeType(fexp);
  if (!ctype_isMutable(ft) && !(ctype_isArray(ctype_realType(ft)) && sRef_isParam(fref))) return;
  if (isAssignKind(tt) && !sRef_isPointerOrGlobalPath(tref)) return;

  flagcode f = alkind_isTemp(sk) ? FLG_TEMPTRANS : FLG_KEPTTRANS;
  cstring text = message("%s storage %q%q: %q", alkind_capName(sk), sRef_unparseOpt(fref),
                         transferAliasWords(tt, dk), transferText(fexp, texp, tref, tt));
  bool rep = sRef_isThroughArrayFetch(fref) ? llerror_optGenError2(f, FLG_STRICTUSERELEASED, text, loc)
                                            : report(f, text, loc);
  if (rep) sRef_showAliasInfo(fref);
}

static void checkRefCountTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                                  fileloc loc, transferKind tt, alkind sk, alkind dk) {
  if (dk == AK_NEWREF) {
    if (!sRef_isConst(fref)) {
      (void) report(FLG_REFCOUNTTRANS,
                    message("Reference counted storage returned without modifying reference count: %s",
                            exprNode_unparse(fexp)),
                    loc);
    }
    return;
  }
  if (isAssignKind(tt)) {
    if (sk == AK_REFCOUNTED && !sRef_isLocalVar(tref)) {
      (void) llerror_optGenHintError(
          FLG_REFCOUNTTRANS,
          message("Assignment to non-local from reference counted storage: %s", exprNode_unparse(fexp)),
          cstring_copy("Reference counted storage should call a function returning a newref instead of "
                       "direct assignments."),
          loc);
    }
    return;
  }
  if (kindIn(dk, {AK_REFCOUNTED, AK_TEMP, AK_IMPTEMP, AK_ERROR})) return;
  if (dk == AK_KILLREF) {
    if (!fal && !tal && tt != TT_FCNRETURN) sRef_setDeadComplete(fref, loc);
    return;
  }
  (void) report(FLG_REFCOUNTTRANS,
                message("Reference counted storage %q: %q", transferAliasWords(tt, dk),
                        transferText(fexp, texp, tref, tt)),
                loc);
}

/* ------------------------------------------------------------------ */
/* Rules by the destination's alias kind                               */
/* ------------------------------------------------------------------ */

static void checkDestinationKind(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                                 fileloc loc, transferKind tt, alkind sk, alkind dk) {
  bool direct = !fal && !tal;
  /* A null value holds no storage: the place it came from keeps its own
  ** kind (p->a = p->b = NULL leaves p->b null, not kept). */
  bool nullSource = sRef_isDefinitelyNull(fref);

  switch (dk) {
    case AK_ONLY: case AK_IMPONLY: case AK_KEEP:
      if (sRef_isAddress(fref)) {
        (void) report(FLG_IMMEDIATETRANS,
                      message("Immediate address %q %q: %q", sRef_unparse(fref), transferAliasWords(tt, dk),
                              transferText(fexp, texp, tref, tt)),
                      loc);
        sRef_setAliasKind(fref, AK_ERROR, loc);
      } else if ((sk == AK_UNKNOWN || sk == AK_STATIC) && !sRef_isDefinitelyNull(fref) && direct
                 && !exprNode_isZeroConstant(fexp)) {
        flagcode f = tt == TT_GLOBINIT ? (sk == AK_UNKNOWN ? FLG_UNQUALIFIEDINITTRANS : FLG_STATICINITTRANS)
                                       : (sk == AK_UNKNOWN ? FLG_UNQUALIFIEDTRANS : FLG_STATICTRANS);
        (void) reportExplained(f,
                               message("%s storage %s %q: %q", alkind_capName(sk), exprNode_unparse(fexp),
                                       transferAliasWords(tt, dk), transferText(fexp, texp, tref, tt)),
                               loc, fref);
      }
      if (sk == AK_SHARED || nullSource) return;
      /* A field given its value as one of a structure's fields is assigned
      ** as it would be on its own: its source is kept, not released. */
      if (isAssignKind(tt)) {
        if (tal || sRef_isLocalNotStatic(tref) || sRef_sameName(tref, fref)) return;
        if (!fal && holdsOwnStorageOf(fref, tref)) return;
        setKeptMaybeComplete(fref, !fal, loc);
      } else {
        if (tal) return;
        /* An initializer hands the storage to the variable, which holds it
        ** from then on: the storage stays live (a static array named in a
        ** static structure's initializer was 'used after being released'). */
        if (dk == AK_KEEP || tt == TT_GLOBINIT) setKeptMaybeComplete(fref, !fal, loc);
        else setDeadMaybeComplete(fref, !fal, loc);
      }
      return;
    case AK_OWNED:
      if (sk == AK_SHARED || (tt == TT_DOASSIGN && sRef_sameName(tref, fref)) || tal || nullSource) return;
      setDependentMaybeComplete(fref, !fal, loc);
      return;
    case AK_SHARED:
      if ((sk == AK_FRESH || sk == AK_LOCAL) && !tal && !nullSource) sRef_setShared(fref, loc);
      return;
    case AK_UNKNOWN:
      if (!context_getFlag(FLG_MEMIMP) || !alkind_isDependent(sk)) return;
      if (exprNode_isZeroConstant(fexp) || !ctype_isMutable(nodeType(fexp))) return;
      if (isAssignKind(tt) && !sRef_isPointerOrGlobalPath(tref)) return;
      if (passKindToAlias(fref)) return;
      (void) reportExplained(FLG_DEPENDENTTRANS,
                             message("%s storage %q%q: %q", alkind_capName(sk), sRef_unparseOpt(fref),
                                     transferAliasWords(tt, dk), transferText(fexp, texp, tref, tt)),
                             loc, fref);
      return;
    case AK_NEWREF:
      if (direct && !nullSource) sRef_setDeadComplete(fref, loc);
      return;
    case AK_KILLREF:
      if (tt == TT_FCNRETURN) {
        if (sk == AK_NEWREF) {
          (void) reportExplained(FLG_REFCOUNTTRANS,
                                 message("New reference returned as temp reference: %q",
                                         transferText(fexp, texp, tref, tt)),
                                 loc, fref);
        }
      } else if (sk == AK_NEWREF) {
        if (!nullSource) sRef_setDeadComplete(fref, loc);
      } else if (sk == AK_REFCOUNTED && sRef_isGlobal(fref)) {
        (void) reportExplained(FLG_REFCOUNTTRANS,
                               message("External reference counted storage released: %q",
                                       transferText(fexp, texp, tref, tt)),
                               loc, fref);
      }
      return;
    default:
      return;
  }
}

/* ------------------------------------------------------------------ */
/* The pair check and the worker                                       */
/* ------------------------------------------------------------------ */

static void checkTransferPair(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                              fileloc loc, transferKind tt) {
  bool direct = !fal && !tal;

  if (direct) checkNullTransfer(fexp, fref, texp, tref, loc, tt);
  if (tt == TT_DOASSIGN) checkOverwrite(fexp, fref, fal, texp, tref, tal, loc);

  if (direct) {
    bool walked = false, ok = true;
    sstate ds = sRef_getDefState(tref);
    bool skip = isAssignKind(tt)
                && (sRef_isLocalNotStatic(tref)
                    || !(ds == SS_DEFINED || ds == SS_RELDEF || ds == SS_PARTIAL || ds == SS_UNKNOWN));
    if (!skip) {
      walked = true;
      ok = checkDefinitionHeld(fexp, fref, texp, tref, loc, tt);
    }
    if (isAssignKind(tt) && sRef_isValid(fref) && sRef_isValid(tref) && !(walked && !ok)) {
      sRef_setDefState(tref, sRef_getDefState(fref), loc);
    }
  }

  checkExposureTransfer(fexp, fref, fal, texp, tref, tal, loc, tt);

  /* Both kinds are read once: the destination rules go by the kind the
  ** destination had before the source rules changed anything. */
  alkind sk = kindOf(fref);
  alkind dk = kindOf(tref);

  switch (sk) {
    case AK_ONLY: case AK_IMPONLY: checkOnlyTransfer(fexp, fref, fal, texp, tref, tal, loc, tt, dk); break;
    case AK_FRESH: checkFreshTransfer(fexp, fref, fal, texp, tref, tal, loc, tt, dk); break;
    case AK_OWNED: checkOwnedTransfer(fexp, fref, fal, texp, tref, tal, loc, tt, dk); break;
    case AK_DEPENDENT: case AK_IMPDEPENDENT:
      checkDependentTransfer(fexp, fref, fal, texp, tref, tal, loc, tt, sk, dk);
      break;
    case AK_SHARED: checkSharedTransfer(fexp, fref, texp, tref, loc, tt, sk, dk); break;
    case AK_KEEP: checkKeepTransfer(fexp, fref, texp, tref, loc, tt, sk, dk); break;
    case AK_TEMP: case AK_IMPTEMP: case AK_KEPT: checkTempTransfer(fexp, fref, texp, tref, loc, tt, sk, dk); break;
    case AK_REFCOUNTED: case AK_KILLREF:
      checkRefCountTransfer(fexp, fref, fal, texp, tref, tal, loc, tt, sk, dk);
      break;
    default: break;
  }

  checkDestinationKind(fexp, fref, fal, texp, tref, tal, loc, tt, sk, dk);
}

/* The same alias and exposure kinds, a kind and its explicit form (the
** result of a call returning its argument makes it explicit) counting as
** one. */
static bool sameOwnership(sRef a, sRef s) {
  return alkind_makeExplicit(sRef_getAliasKind(a)) == alkind_makeExplicit(sRef_getAliasKind(s)) &&
         sRef_getExKind(a) == sRef_getExKind(s);
}

/* The aliases of s checked in its place: those rooted outside the local
** variables, each under the note "<s> aliases <a>". */
static void checkAliasesOf(sRef s, bool isSource, exprNode fexp, sRef fref, exprNode texp, sRef tref,
                           fileloc loc, transferKind tt) {
  sRefSet aliases = usymtab_allAliases(s);
  sRefSet_elements(aliases, al) {
    if (!sRef_isValid(al) || sRef_isExternal(al) || sRef_isKindUnknown(al) || sRef_isOffset(al)) continue;
    sRef root = sRef_getRootBase(al);
    if (sRef_isLocalVar(root) || sRef_isExternal(root)) continue;
    sRef a = sRef_updateSref(al);
    if (!sRef_isValid(a) || !sRef_hasRealName(a)) continue;
    /* Another reference to the same storage in the same ownership state
    ** (the parameter that the argument of a call returning it stands for)
    ** would be judged as the pair check below judges s: one transfer, one
    ** message.  One holding an earlier value of s is checked. */
    if (sRef_sameName(a, s) && sameOwnership(a, s)) continue;
    bool annote = !sRef_isNew(a) && !sRef_sameName(a, s);
    if (annote) context_setAliasAnnote(a, s);
    if (isSource) {
      checkTransferPair(fexp, a, true, texp, tref, false, loc, tt);
    } else {
      checkTransferPair(fexp, fref, false, texp, a, true, loc, tt);
    }
    if (annote) context_clearAliasAnnote();
  }
  sRefSet_free(aliases);
}

void checkTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc, transferKind tt) {
  if (context_getProtectVars()) return;
  if (sRef_isLocalVar(tref) && tt != TT_DOASSIGN) checkAliasesOf(tref, false, fexp, fref, texp, tref, loc, tt);
  /* The aliases of a pointer are not those of the same pointer moved by an
  ** offset: the sum is storage of its own. */
  if (sRef_isLocalVar(fref) && !sRef_isOffset(fref)) checkAliasesOf(fref, true, fexp, fref, texp, tref, loc, tt);
  checkTransferPair(fexp, fref, false, texp, tref, false, loc, tt);
}

/* ------------------------------------------------------------------ */
/* Entry points                                                        */
/* ------------------------------------------------------------------ */

static bool isStructOrUnionType(ctype t) { return ctype_isStructOrUnion(ctype_realType(t)); }

/* dst, a structure or union, has been given a copy of src: each field of
** dst is as defined as the same field of src (of a union, the fields of
** src that are known, and the union itself). */
static void copyFieldDefinitions(sRef dst, sRef src, fileloc loc) {
  if (ctype_isUnion(ctype_realType(sRef_getType(src)))) {
    sRef_setDefState(dst, sRef_getDefState(src), loc);
    sRefSet fields = sRefSet_newCopy(sRef_getDerivs(src));
    sRefSet_elements(fields, d) {
      if (sRef_isField(d) && !sRef_isExternal(d)) {
        sRef_setDefState(sRef_makeField(dst, sRef_getField(d)), sRef_getDefState(d), loc);
      }
    }
    sRefSet_free(fields);
    return;
  }
  uentryList fields = ctype_getFields(ctype_realType(sRef_getType(src)));
  if (uentryList_isVoid(fields)) return;
  int n = uentryList_size(fields);
  for (int i = 0; i < n; i++) {
    uentry fe = uentryList_getN(fields, i);
    if (!uentry_isValid(fe)) continue;
    const char *name = uentry_rawName(fe);
    sRef_setDefState(sRef_makeField(dst, name), sRef_getDefState(sRef_makeField(src, name)), loc);
  }
}

/* Whether storage of type t can hold a pointer (in a field, an element or
** itself), so that a copy of it shares what the original points to.  An
** abstract or unknown type is taken as holding one; past the field depth
** limit, too. */
static bool typeHoldsPointers(ctype t, int depth) {
  ctype r = ctype_realType(t);
  if (depth > 10 || ctype_isUnknown(r) || ctype_isAbstract(r)) return true;
  if (ctype_isPointer(r) || ctype_isFunction(r)) return true;
  if (ctype_isArray(r)) return typeHoldsPointers(ctype_baseArrayPtr(r), depth + 1);
  if (!ctype_isStructOrUnion(r)) return false;
  uentryList fields = ctype_getFields(r);
  if (uentryList_isVoid(fields)) return false;
  for (int i = 0; i < uentryList_size(fields); i++) {
    uentry fe = uentryList_getN(fields, i);
    if (uentry_isValid(fe) && typeHoldsPointers(uentry_getType(fe), depth + 1)) return true;
  }
  return false;
}

/* A pointer to data: a field whose storage a copy of its structure may
** share.  A pointer to a function points to code. */
static bool isDataPointer(ctype t) {
  ctype r = ctype_realType(t);
  return ctype_isRealPointer(r) && !ctype_isFunction(ctype_realType(ctype_baseArrayPtr(r)));
}

/* Whether a field of the structure t that is no pointer holds pointers
** (a nested structure or array). */
static bool holdsNestedPointers(ctype t) {
  uentryList fields = ctype_getFields(ctype_realType(t));
  if (uentryList_isVoid(fields)) return false;
  for (int i = 0; i < uentryList_size(fields); i++) {
    uentry fe = uentryList_getN(fields, i);
    if (!uentry_isValid(fe)) continue;
    ctype ft = uentry_getType(fe);
    if (!ctype_isRealPointer(ctype_realType(ft)) && typeHoldsPointers(ft, 1)) return true;
  }
  return false;
}

/* Each data pointer field of dst, a copy of the structure src, points
** where the same field of src does, and depends on it. */
static void aliasPointerFields(sRef dst, sRef src, fileloc loc) {
  uentryList fields = ctype_getFields(ctype_realType(sRef_getType(src)));
  if (uentryList_isVoid(fields)) return;
  for (int i = 0; i < uentryList_size(fields); i++) {
    uentry fe = uentryList_getN(fields, i);
    if (!uentry_isValid(fe) || !isDataPointer(uentry_getType(fe))) continue;
    const char *name = uentry_rawName(fe);
    sRef df = sRef_makeField(dst, name);
    sRef_setDependent(df, loc);
    usymtab_clearAlias(df);
    usymtab_addMustAlias(df, sRef_makeField(src, name));
  }
}

/* The field dst of a structure a parameter or a global reaches is about
** to be given src as one of the fields of a structure copy.  A reference
** that still holds the storage dst owns (the same field of a copy made
** earlier) owns it from now on, unless src is that storage written back;
** storage dst gave away earlier is no longer its own: dst takes its
** declared kinds again, to be given src. */
static void beforeFieldOverwrite(sRef src, sRef dst) {
  if (holdsOwnStorageOf(src, dst)) return;
  if (kindIn(kindOf(dst), {AK_ONLY, AK_IMPONLY}) && !sRef_isDead(dst) && !sRef_isUndefined(dst)) {
    (void) passKindToAlias(dst);
  }
  restoreAliasKinds(dst);
}

void checkStructTransfer(exprNode lhs, sRef slhs, exprNode rhs, sRef srhs, fileloc loc, transferKind tt) {
  ctype st = ctype_realType(sRef_getType(srhs));
  ctype dt = ctype_realType(sRef_getType(slhs));
  if (!ctype_isStructOrUnion(st) || !ctype_isStructOrUnion(dt) || !ctype_match(sRef_getType(slhs), sRef_getType(srhs))) {
    return;
  }
  if (sRef_isDependent(slhs) || sRef_isObserver(slhs) || sRef_isExposed(slhs)) return;
  /* A local copy of a global structure, or of one a parameter reaches,
  ** depends on that storage for what its fields point to; it holds their
  ** values all the same: each pointer field is an alias of the original's,
  ** so that the copy written back (or the original overwritten while the
  ** copy holds its storage) moves nothing.  A copy of one whose fields
  ** hold no pointers shares nothing with it. */
  sRef sroot = sRef_getRootBase(srhs);
  bool fromParam = sRef_isParam(sroot) || sRef_isFunctionParamVar(sroot);
  if (sRef_isLocalVar(slhs) && !sRef_sameName(slhs, sroot) && (sRef_isGlobal(sroot) || fromParam)) {
    bool fieldView = fromParam && !ctype_isUnion(st) && !holdsNestedPointers(st);
    if (!fieldView && typeHoldsPointers(st, 0)) sRef_setDependent(slhs, exprNode_loc(lhs));
    copyFieldDefinitions(slhs, srhs, exprNode_loc(lhs));
    if (fieldView) aliasPointerFields(slhs, srhs, exprNode_loc(lhs));
    return;
  }

  /* A structure a parameter or a global reaches, given a copy of another
  ** one: each pointer field is assigned as it would be on its own. */
  sRef droot = sRef_getRootBase(slhs);
  bool ownsItsFields = isAssignKind(tt) && !sRef_isLocalNotStatic(slhs)
                       && (sRef_isParam(droot) || sRef_isFunctionParamVar(droot) || sRef_isGlobal(droot));
  fileloc floc = exprNode_loc(lhs);
  if (ctype_isUnion(st)) {
    sRef_setDefState(slhs, sRef_getDefState(srhs), exprNode_loc(lhs));
    sRefSet fields = sRefSet_newCopy(sRef_getDerivs(srhs));
    sRefSet_elements(fields, d) {
      if (!sRef_isField(d) || sRef_isExternal(d)) continue;
      checkTransfer(rhs, d, lhs, sRef_makeField(slhs, sRef_getField(d)), floc, tt);
    }
    sRefSet_free(fields);
  } else {
    uentryList fields = ctype_getFields(st);
    if (!uentryList_isVoid(fields)) {
      int n = uentryList_size(fields);
      for (int i = 0; i < n; i++) {
        uentry fe = uentryList_getN(fields, i);
        if (!uentry_isValid(fe)) continue;
        const char *name = uentry_rawName(fe);
        sRef sf = sRef_makeField(srhs, name);
        sRef df = sRef_makeField(slhs, name);
        bool rebind = ownsItsFields && isDataPointer(uentry_getType(fe));
        if (rebind) beforeFieldOverwrite(sf, df);
        checkTransfer(rhs, sf, lhs, df, floc, tt);
        if (rebind) {
          usymtab_clearAlias(df);
          usymtab_addMustAlias(df, sf);
        }
      }
    }
  }
  if (sRef_isOnly(srhs)) sRef_setKeptComplete(srhs, loc);
}

void checkAssignTransfer(exprNode lhs, exprNode rhs) {
  sRef tref = exprNode_storageRef(lhs);
  sRef fref = exprNode_storageRef(rhs);
  sRef base = sRef_getBaseSafe(tref);

  if (isStructOrUnionType(sRef_getType(fref))) {
    checkStructTransfer(lhs, tref, rhs, fref, exprNode_loc(lhs), TT_FIELDASSIGN);
  } else {
    checkTransfer(rhs, fref, lhs, tref, exprNode_loc(lhs), TT_DOASSIGN);
  }
  usymtab_moveReleaseTies(tref, fref);

  if (sRef_isConst(fref) && kindOf(fref) == AK_LOCAL) sRef_setAliasKind(tref, AK_ERROR, nullptr);
  if (sRef_isValid(base) && (sRef_getDefState(base) == SS_DEFINED || sRef_getDefState(base) == SS_RELDEF)) {
    sRef_setPdefined(base, g_currentloc);
  }
  if (sRef_getDefState(fref) == SS_PARTIAL) sRef_setPartial(tref, exprNode_loc(rhs));

  if (sRef_isValid(fref) && sRef_isValid(tref)) {
    nstate ns = sRef_getNullState(fref);
    if (nstate_isNull(ns) && usymtab_checkAllAliases(fref)) ns = NS_NOTNULL;
    sRef_setNullStateInnerComplete(tref, ns, exprNode_loc(rhs));
    if (sRef_isExposed(fref) || sRef_isObserver(fref)) sRef_setExKind(tref, sRef_getExKind(fref), exprNode_loc(rhs));
  }
}

void checkInitTransfer(exprNode lhs, exprNode rhs) {
  sRef tref = exprNode_storageRef(lhs);
  if (sRef_isLocalVar(tref)) {
    checkAssignTransfer(lhs, rhs);
  } else {
    checkTransfer(rhs, exprNode_storageRef(rhs), lhs, tref, exprNode_loc(rhs), TT_GLOBINIT);
  }
}

/* The after-call clauses of the current function that name the result,
** bound to the returned reference. */
static void checkReturnClauses(exprNode e) {
  uentry hdr = context_getHeader();
  if (!uentry_isValid(hdr) || !uentry_isFunction(hdr) || !uentry_hasSpecialClauses(hdr)) return;
  sRef fref = exprNode_storageRef(e);
  fileloc loc = exprNode_loc(e);

  specialClauses_elements(uentry_getSpecialClauses(hdr), cl) {
    if (!specialClause_isAfter(cl)) continue;
    sRefTest test = specialClause_getPostTestFunction(cl);
    sRefExplain explain = specialClause_getExplainFunction(cl);
    sRefMod effect = specialClause_getReturnEffectFunction(cl);
    sRefSet_elements(specialClause_getRefs(cl), r) {
      if (!sRef_isResult(sRef_getRootBase(r))) continue;
      sRef rb = sRef_replaceRoot(r, fref);
      if (test != nullptr && !test(rb)) {
        if (report(specialClause_postErrorCode(cl),
                   message("%q storage %q corresponds to storage listed in %q clause: %s",
                           specialClause_postErrorString(cl, rb), sRef_unparse(rb), specialClause_unparseKind(cl),
                           exprNode_unparse(e)),
                   loc)) {
          if (explain != nullptr) explain(rb);
        }
      }
      if (effect != nullptr) effect(rb, loc);
    }
  }
}

void checkReturnTransfer(exprNode e, uentry fcn) {
  sRef fsr = uentry_getSref(fcn);
  if (!sRef_isValid(fsr)) fsr = sRef_makeUnknown();
  sRef ret = sRef_makeNew(sRef_getType(fsr), fsr, uentry_rawName(fcn));
  sRef fref = exprNode_storageRef(e);

  if (sRef_getDefState(ret) == SS_SPECIAL) {
    checkReturnClauses(e);
    checkTransfer(e, fref, nullptr, ret, exprNode_loc(e), TT_FCNRETURN);
    return;
  }
  ctype vt = exprNode_isDefined(e) ? nodeType(e) : sRef_getType(fref);
  if (isStructOrUnionType(vt)) {
    checkStructTransfer(nullptr, ret, e, fref, exprNode_loc(e), TT_FCNRETURN);
  } else {
    checkTransfer(e, fref, nullptr, ret, exprNode_loc(e), TT_FCNRETURN);
  }
}

static bool isUndefinedOrUnuseable(sRef s) { return sRef_isUndefined(s) || sRef_isUnuseable(s); }

/* The clauses of the called function for a special parameter: those on
** the state before the call are checked, and those on the state after it
** take effect: clause roots count parameters from 0. */
static void checkSpecialParamClauses(exprNode arg, sRef fref, uentry fentry, int argno) {
  fileloc loc = exprNode_loc(arg);
  specialClauses_elements(uentry_getSpecialClauses(fentry), cl) {
    bool before = specialClause_isBefore(cl);
    if (!before && !specialClause_isAfter(cl)) continue;
    sRefTest test = before ? specialClause_getPreTestFunction(cl) : nullptr;
    sRefMod effect = specialClause_getCallEffectFunction(cl);
    /* A pointer the call leaves null or not null holds a value. */
    bool givesValue = !before && (cl->kind == SP_ISNULL || cl->kind == SP_ISNOTNULL);
    sRefSet_elements(specialClause_getRefs(cl), r) {
      sRef root = sRef_getRootBase(r);
      if (sRef_isResult(root)) continue;
      if (!sRef_isParam(root)) {
        llbug(message("Bad branch taken!"));
        continue;
      }
      if (sRef_getParam(root) != argno - 1) continue;
      /* A clause on each element of an array parameter (poll's fds[])
      ** names each element the caller passes: the ones it has used by
      ** index are checked (what the loops of a program set, the element
      ** at an unknown index, is no more checked than an array passed
      ** whole), and the call's effect reaches every element. */
      if (test != nullptr) {
        sRefSet checked = sRef_replaceRootEachElement(r, fref, false);
        sRefSet_elements(checked, rb) {
          if (test(rb)) continue;
          (void) report(specialClause_preErrorCode(cl),
                        message("%q storage %qcorresponds to storage listed in %q clause of called function: %s",
                                specialClause_preErrorString(cl, rb), sRef_unparseOpt(rb),
                                specialClause_unparseKind(cl), exprNode_unparse(arg)),
                        loc);
        }
        sRefSet_free(checked);
      }
      if (effect != nullptr) {
        sRefSet targets = sRef_replaceRootEachElement(r, fref, true);
        sRefSet_elements(targets, rb) {
          if (givesValue && (isUndefinedOrUnuseable(rb) || sRef_isAllocated(rb))) sRef_setDefined(rb, loc);
          effect(rb, loc);
        }
        sRefSet_free(targets);
      }
    }
  }
}

static void reportUnallocated(sRef fref, exprNode arg, const char *what) {
  if (isUndefinedOrUnuseable(fref)) {
    (void) report(FLG_USEDEF,
                  message("Unallocated storage %qpassed as %s parameter: %s", sRef_unparseOpt(fref), what,
                          exprNode_unparse(arg)),
                  exprNode_loc(arg));
    sRef_setAllocated(fref, exprNode_loc(arg));
  }
}

void checkPassTransfer(exprNode arg, uentry param, bool specified, exprNode fcn, int argno, int nargs) {
  sRef tref = uentry_getSref(param);
  sRef fref = exprNode_storageRef(arg);
  ctype ptype = uentry_getType(param);
  if (ctype_isElips(ptype)) ptype = ctype_unknown;
  ctype rptype = ctype_realType(ptype);
  bool ptrType = ctype_isPointer(rptype) || ctype_isArray(rptype);
  fileloc loc = exprNode_loc(arg);
  bool isOut = false, isPartial = false, isImpOut = false;

  fcallCall = fcn;
  fcallArgno = argno;
  fcallNargs = nargs;

  if (ctype_isVoidPointer(ptype) && uentry_isOut(param) && uentry_isOnly(param)) {
    if (ptrType) {
      if (sRef_anyAlias(sRef_isDead, fref)) {
        if (report(FLG_USERELEASED,
                   message("Dead storage %qpassed as out parameter: %s", sRef_unparseOpt(fref), exprNode_unparse(arg)),
                   loc)
            && sRef_isDead(fref)) {
          sRef_showStateInfo(fref);
        }
        sRef_setAllocated(fref, loc);
      } else if (context_getFlag(FLG_STRICTUSERELEASED) && sRef_anyAlias(sRef_isMaybeDead, fref)) {
        (void) llerror_optGenError2(FLG_USERELEASED, FLG_STRICTUSERELEASED,
                                    message("Possibly dead storage %qpassed as out parameter: %s",
                                            sRef_unparseOpt(fref), exprNode_unparse(arg)),
                                    loc);
        sRef_setAllocated(fref, loc);
      } else if (sRef_anyAlias(isUndefinedOrUnuseable, fref)) {
        (void) report(FLG_USEDEF,
                      message("Unallocated storage %qpassed as out parameter: %s", sRef_unparseOpt(fref),
                              exprNode_unparse(arg)),
                      loc);
        sRef_setAllocated(fref, loc);
      }
    }
    (void) checkCompletelyDestroyed(arg, fref, true, loc, 0, 2);
    sRef_setDefined(fref, loc);
  } else {
    if (uentry_isOut(param)) {
      if (ptrType) reportUnallocated(fref, arg, "out");
      isOut = true;
    } else if (uentry_isPartial(param)) {
      if (ptrType) reportUnallocated(fref, arg, "partial");
      isPartial = true;
    } else if (uentry_isSpecial(param)) {
      if (ptrType) reportUnallocated(fref, arg, "special");
      /* Its clauses say what is read and set through it; whether it may be
      ** null is still its annotations' to say. */
      checkNullTransfer(arg, fref, nullptr, tref, loc, TT_FCNPASS);
      uentry fentry = exprNode_lookupEntry(fcn);
      if (uentry_isValid(fentry) && uentry_isFunction(fentry) && uentry_hasSpecialClauses(fentry)) {
        checkSpecialParamClauses(arg, fref, fentry, argno);
      }
      return;
    } else {
      sstate pst = uentry_getDefState(param);
      if (pst == SS_DEFINED || pst == SS_RELDEF || specified || !context_getFlag(FLG_IMPOUTS)) {
        exprNode_checkUse(arg);
      } else if (sRef_isMacroParamRef(fref) || !ptrType) {
        exprNode_checkUse(arg);
      } else {
        if (sRef_isAddress(fref) && isUndefinedOrUnuseable(fref)) {
          (void) report(FLG_USEDEF,
                        message("Unallocated address %qpassed as implicit out parameter: %s", sRef_unparseOpt(fref),
                                exprNode_unparse(arg)),
                        loc);
          sRef_setAllocated(fref, loc);
        }
        tref = sRef_copy(tref);
        sRef_setAllocated(tref, loc);
        isOut = isImpOut = true;
      }
    }
  }

  if (sRef_isNew(fref)) {
    alkind pk = kindOf(tref);
    if ((sRef_isFresh(fref) || sRef_isOnly(fref))
        && !kindIn(pk, {AK_ONLY, AK_IMPONLY, AK_KEEP, AK_OWNED, AK_ERROR}) && !uentry_isReturned(param)) {
      (void) report(FLG_MUSTFREE,
                    message("New fresh storage %qpassed as %s (not released): %s", sRef_unparseOpt(fref),
                            alkind_unparse(pk), exprNode_unparse(arg)),
                    loc);
    } else if (kindOf(fref) == AK_NEWREF && pk != AK_KILLREF && pk != AK_ERROR) {
      (void) report(FLG_MUSTFREE,
                    message("New reference %qpassed as %s (not released): %s", sRef_unparseOpt(fref),
                            alkind_unparse(pk), exprNode_unparse(arg)),
                    loc);
    }
  }

  /* An only parameter that is also returned (realloc's) gives the storage
  ** back through the call's result: where that result is null the call
  ** failed, and the argument is still the caller's. */
  if (uentry_isReturned(param) && uentry_getAliasKind(param) == AK_ONLY && !sRef_isDead(fref))
    usymtab_tieRelease(fref, loc);

  checkTransfer(arg, fref, nullptr, tref, loc, TT_FCNPASS);

  if (isOut && !sRef_isDead(fref) && !sRef_isMaybeDead(fref)) {
    /* An argument that points into an array or a block (buf + i) fills
    ** the elements it reaches there: an element at an unknown index. */
    sRef sset = !ptrType ? fref
                : sRef_isOffset(fref) ? sRef_makeAnyArrayFetch(sRef_updateSref(fref))
                                      : sRef_makePointer(fref);
    if (isImpOut) exprNode_recordMustSet(arg, sset); else exprNode_recordSet(arg, sset);
    sRef_clearDerived(sset);
    sRef_setDefined(sset, loc);
    usymtab_clearAlias(sset);
    sRef_setNullUnknownAt(sset, loc);
  }
  if (isPartial) sRef_setPartial(fref, loc);

  fcallCall = nullptr;
  fcallArgno = 0;
  fcallNargs = 0;
  if (uentry_isVariable(param)) uentry_fixupSref(param);
}

/* ------------------------------------------------------------------ */
/* The definition walk                                                 */
/* ------------------------------------------------------------------ */

static void definitionMessageBadKind(transferKind tt) {
  llbug(message("Transfer type: %s", transferKind_unparse(tt)));
}

/* Steps below the top: exposure, alias kind, released storage.  Answers
** 1 (true) or 0 (false) when the walk ends here, -1 to go on. */
static int definitionBelowTop(exprNode fexp, sRef fref, exprNode texp, sRef tref, bool isUnionField, fileloc loc,
                              transferKind tt, alkind sk, alkind dk) {
  if (((sRef_isObserver(fref) && !sRef_isObserver(tref))
       || (sRef_isExposed(fref) && !sRef_isObserver(tref) && !sRef_isExposed(tref)))
      && sRef_isReasonable(fref) && tt != TT_DOASSIGN && tt != TT_FIELDASSIGN && tt != TT_GLOBINIT
      && tt != TT_FCNPASS && tt != TT_LEAVETRANS) {
    const char *where;
    switch (tt) {
      case TT_PARAMRETURN: where = "parameter"; break;
      case TT_GLOBRETURN: where = "global"; break;
      case TT_FCNRETURN: where = "return value"; break;
      default: definitionMessageBadKind(tt); where = "return value"; break;
    }
    if (report(sRef_isObserver(fref) ? FLG_OBSERVERTRANS : FLG_EXPOSETRANS,
               message("%s storage %qreachable from %s %s", exkind_capName(sRef_getExKind(fref)),
                       sRef_unparseOpt(fref), exkind_unparseError(sRef_getExKind(tref)), where),
               loc)) {
      sRef_showExpInfo(fref);
      sRef_setExKind(fref, XO_UNKNOWN, loc);
    }
  }

  /* A field of a structure assigned field by field is an assignment. */
  if (!alkind_isCompatible(sk, dk) && (sk != AK_UNKNOWN || sRef_isReasonable(fref)) && !isAssignKind(tt)) {
    cstring text = cstring_undefined;
    const char *ska = alkind_unparse(sk), *dka = alkind_unparse(dk);
    switch (tt) {
      case TT_FCNPASS:
        if (dk != AK_UNKNOWN) {
          text = message("Storage %qreachable from passed parameter is %s (should be %s): %s", sRef_unparseOpt(fref),
                         ska, dka, exprNode_unparse(fexp));
        }
        break;
      case TT_PARAMRETURN:
        if (!(alkind_isDependent(sk) && passKindToBodyAlias(fref))) {
          text = message("Storage %qreachable from parameter is %s (should be %s)", sRef_unparseOpt(fref), ska, dka);
        }
        break;
      case TT_LEAVETRANS:
        text = message("Storage %qreachable from temporary reference is %s at scope exit (should be %s)",
                       sRef_unparseOpt(fref), ska, dka);
        break;
      case TT_GLOBRETURN:
        text = message("Storage %qreachable from global is %s (should be %s)", sRef_unparseOpt(fref), ska, dka);
        break;
      case TT_GLOBINIT:
        text = message("Storage %qreachable from initial value is %s (should be %s)", sRef_unparseOpt(fref), ska, dka);
        break;
      case TT_FCNRETURN:
        text = message("Storage %qreachable from return value is %s (should be %s)", sRef_unparseOpt(fref), ska, dka);
        break;
      default:
        definitionMessageBadKind(tt);
        text = message("Storage %qreachable from return value is %s (should be %s)", sRef_unparseOpt(fref), ska, dka);
        break;
    }
    if (text != cstring_undefined) (void) reportExplained(FLG_COMPMEMPASS, text, loc, fref);
  }

  if (sRef_isDead(fref)) {
    if (isUnionField) return 0;
    cstring text;
    flagcode f = FLG_USERELEASED;
    switch (tt) {
      case TT_PARAMRETURN:
        text = message("Released storage %q reachable from parameter at return point", sRef_unparse(fref));
        break;
      case TT_LEAVETRANS:
        text = message("Released storage %q reachable from temporary reference at scope exit", sRef_unparse(fref));
        break;
      case TT_GLOBRETURN:
        text = message("Released storage %q reachable from global", sRef_unparse(fref));
        f = FLG_GLOBSTATE;
        break;
      case TT_FCNPASS:
        text = message("Released storage %q reachable from passed parameter", sRef_unparse(fref));
        break;
      default:
        text = message("Released storage %q reachable from parameter", sRef_unparse(fref));
        break;
    }
    if (report(f, text, loc)) {
      sRef_showStateInfo(fref);
      return 1;
    }
  }
  return -1;
}

static void definitionNullBelowTop(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc,
                                   transferKind tt) {
  if (!sRef_possiblyNull(fref) || sRef_perhapsNull(tref)) return;
  if (!ctype_isPointer(ctype_realType(sRef_getType(tref))) || usymtab_checkAllAliases(fref)) return;
  bool rep = false;
  switch (tt) {
    case TT_FCNRETURN:
      rep = report(FLG_NULLRET,
                   message("%q storage %qderivable from return value: %s", capNullMessage(fref), sRef_unparseOpt(fref),
                           exprNode_unparse(fexp)),
                   loc);
      break;
    case TT_GLOBRETURN: case TT_PARAMRETURN:
      rep = report(FLG_NULLSTATE,
                   message("Function returns with %q storage derivable from %s %q", sRef_nullMessage(fref),
                           tt == TT_GLOBRETURN ? "global" : "parameter", sRef_unparse(fref)),
                   loc);
      break;
    case TT_FCNPASS:
      rep = report(FLG_NULLSTATE,
                   message("%q storage %qderivable from parameter %q", capNullMessage(fref), sRef_unparseOpt(fref),
                           transferText(fexp, texp, tref, tt)),
                   loc);
      break;
    default:
      /* Assignments (field by field too), initialisations, scope exits. */
      break;
  }
  if (rep) {
    sRef_showNullInfo(fref);
    sRef_clearNullOwnership(fref);
    sRef_setNullUnknown(fref);
  }
}

/* Storage not completely defined: answers 1 when the walk ends with true,
** 0 when it ends with false, -1 to go on. */
static int definitionIncomplete(exprNode fexp, sRef fref, exprNode texp, sRef tref, bool top, fileloc loc,
                                transferKind tt, bool report_) {
  sstate fs = sRef_getDefState(fref);
  if (fs == SS_DEFINED || fs == SS_RELDEF || fs == SS_PARTIAL || fs == SS_PARTIALLYDEFINED || fs == SS_ALLOCATED
      || fs == SS_UNKNOWN) {
    return -1;
  }
  sRef root = sRef_getRootBase(fref);
  auto rootMessage = [&](const char *fmt) {
    if (report(FLG_COMPDEF, message(fmt, sRef_unparse(root), undefinedPartText(fref)), loc)) {
      sRef_showStateInfo(fref);
      sRef_setDefined(fref, loc);
    }
  };
  switch (tt) {
    case TT_GLOBRETURN:
      if (report_) rootMessage("Function returns with global %q not completely defined%q");
      return 0;
    case TT_PARAMRETURN:
      if (report_ && !top) rootMessage("Function returns storage %q reachable from parameter not completely defined%q");
      return 0;
    case TT_LEAVETRANS:
      if (report_ && !top) {
        rootMessage("Scope exits with storage %q reachable from temporary reference not completely defined%q");
      }
      return 0;
    default:
      break;
  }
  if (tt == TT_DOASSIGN || sRef_isNew(fref) || sRef_isType(fref)) return 1;
  if (report_) {
    if (!sRef_isDead(fref)) {
      if (report(FLG_COMPDEF,
                 message("%s storage %qnot completely defined%q: %q", transferKind_unparse(tt), sRef_unparseOpt(root),
                         undefinedPartText(fref), transferText(fexp, texp, tref, tt)),
                 loc)) {
        sRef_showStateInfo(fref);
        sRef_setDefinedComplete(root, loc);
      }
    } else if (report(FLG_USERELEASED,
                      message("%s storage %qwas released: %q", transferKind_unparse(tt), sRef_unparseOpt(fref),
                              transferText(fexp, texp, tref, tt)),
                      loc)) {
      sRef_showStateInfo(fref);
    }
  }
  return 0;
}

static bool definitionUnion(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc, transferKind tt,
                            int depth, bool report_) {
  sstate fs = sRef_getDefState(fref);
  if (fs == SS_UNKNOWN || sRef_isAllocated(tref)) return true;
  ctype tt_ = sRef_getType(tref);
  if (ctype_isUnknown(ctype_realType(tt_)) || !ctype_match(tt_, sRef_getType(fref))) return true;

  sRefSet fields = sRefSet_newCopy(sRef_getDerivs(fref));
  bool several = sRefSet_size(fields) > 1;
  int defined = 0;
  sRefSet_elements(fields, d) {
    if (!sRef_isField(d) || sRef_isExternal(d)) continue;
    if (checkDefinitionTransfer(fexp, d, texp, sRef_makeField(tref, sRef_getField(d)), false, several, loc, tt,
                                depth + 1, false)) {
      defined++;
    }
  }
  sRefSet_free(fields);

  if (defined == 0 && fs == SS_ALLOCATED && context_getFlag(FLG_UNIONDEF)) {
    cstring text = cstring_undefined;
    switch (tt) {
      case TT_PARAMRETURN: text = message("Union %q reachable from parameter has no defined field", sRef_unparse(fref)); break;
      case TT_LEAVETRANS: text = message("Union %q has no defined field at scope exit", sRef_unparse(fref)); break;
      case TT_DOASSIGN: case TT_FIELDASSIGN: case TT_GLOBINIT: break;
      default:
        text = message("%s union %q has no defined field", transferKind_unparse(tt), sRef_unparse(fref));
        break;
    }
    if (text != cstring_undefined) (void) report(FLG_UNIONDEF, text, loc);
  }
  if (!report_) return true;
  return fs != SS_ALLOCATED;
}

static bool definitionStruct(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc, transferKind tt,
                             int depth, bool report_) {
  sstate fs = sRef_getDefState(fref);
  if (!ctype_match(sRef_getType(tref), sRef_getType(fref)) || fs == SS_UNKNOWN || sRef_isAllocated(tref)) return true;

  cstringSList undefined = cstringSList_new();
  auto walkField = [&](const char *name) {
    sRef sf = sRef_makeField(fref, name);
    if (sRef_isRecursiveField(sf)) return;
    if (!checkDefinitionTransfer(fexp, sf, texp, sRef_makeField(tref, name), false, false, loc, tt, depth + 1,
                                 false)) {
      undefined = cstringSList_add(undefined, (cstring) sRef_getField(sf));
    }
  };

  if (fs == SS_ALLOCATED) {
    uentryList fields = ctype_getFields(ctype_realType(sRef_getType(fref)));
    if (!uentryList_isVoid(fields)) {
      int n = uentryList_size(fields);
      for (int i = 0; i < n; i++) {
        uentry fe = uentryList_getN(fields, i);
        if (uentry_isValid(fe)) walkField(uentry_rawName(fe));
      }
    }
  } else if (fs == SS_PARTIALLYDEFINED || sRef_isAnyDefined(fref)) {
    sRefSet fields = sRefSet_newCopy(sRef_getDerivs(fref));
    sRefSet_elements(fields, d) {
      if (sRef_isField(d) && !sRef_isExternal(d)) walkField(sRef_getField(d));
    }
    sRefSet_free(fields);
  }

  int n = cstringSList_size(undefined);
  if (n > 0) {
    cstring text = cstring_undefined;
    switch (tt) {
      case TT_GLOBRETURN:
        text = message("Global storage %q contains %d undefined field%p when call returns: %q", sRef_unparse(fref), n,
                       cstringSList_unparseAbbrev(undefined));
        break;
      case TT_PARAMRETURN:
        text = message("Storage %qreachable from parameter contains %d undefined field%p: %q", sRef_unparseOpt(fref), n,
                       cstringSList_unparseAbbrev(undefined));
        break;
      case TT_LEAVETRANS: break;
      default:
        text = message("%s storage %qcontains %d undefined field%p: %q", transferKind_unparse(tt), sRef_unparseOpt(fref),
                       n, cstringSList_unparseAbbrev(undefined));
        break;
    }
    if (text != cstring_undefined && report(FLG_COMPDEF, text, loc)) sRef_setDefined(fref, loc);
  }
  cstringSList_free(undefined);
  if (!report_) return true;
  return n == 0;
}

/* Whether the guards find s (or storage it may alias, the body's copy of
** a parameter) null, where nothing assigned since says it is not. */
static bool guardFindsNull(sRef s) { return usymtab_isProbableNull(s) && !sRef_isNotNull(s); }

static bool guardsFindNull(sRef s) { return sRef_anyAlias(guardFindsNull, s); }

bool checkDefinitionTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, bool top, bool isUnionField,
                             fileloc loc, transferKind tt, int depth, bool report_) {
  for (;;) {
    if (depth > definitionWalkLimit) {
      llerror_quietBug(message("Check definition limit exceeded, checking %q. This either means there is a variable "
                               "with at least %d indirections apparent in the program text, or there is a bug in "
                               "Garvek.",
                               sRef_unparse(fref), definitionWalkLimit),
                       __FILE__, __LINE__);
      return true;
    }
    if (!sRef_isValid(fref) || sRef_isKindUnknown(fref)) return true;

    alkind sk = kindOf(fref), dk = kindOf(tref);
    ctype dtype = ctype_realType(sRef_getType(tref));

    if (sk == AK_STACK && ctype_isMutable(sRef_getType(tref)) && !ctype_isStructOrUnion(dtype)) {
      cstring text = cstring_undefined;
      switch (tt) {
        case TT_PARAMRETURN:
          text = message("Stack-allocated storage %qreachable from parameter %q", sRef_unparseOpt(fref),
                         sRef_unparse(sRef_getRootBase(fref)));
          break;
        case TT_GLOBRETURN:
          text = message("Stack-allocated storage %qreachable from global %q", sRef_unparseOpt(fref),
                         sRef_unparse(sRef_getRootBase(fref)));
          break;
        case TT_FCNRETURN:
          text = message("Stack-allocated storage %qreachable from return value: %s", sRef_unparseOpt(fref),
                         exprNode_unparse(fexp));
          break;
        default: break;
      }
      if (text != cstring_undefined) (void) reportExplained(FLG_STACKREF, text, loc, fref);
    }

    if (!top) {
      int r = definitionBelowTop(fexp, fref, texp, tref, isUnionField, loc, tt, sk, dk);
      if (r >= 0) return r == 1;
      definitionNullBelowTop(fexp, fref, texp, tref, loc, tt);
    }

    sstate ds = sRef_getDefState(tref);
    if (sRef_isValid(tref) && (ds == SS_RELDEF || ds == SS_PARTIAL || ds == SS_ALLOCATED || ds == SS_SPECIAL)) {
      return true;
    }

    int r = definitionIncomplete(fexp, fref, texp, tref, top, loc, tt, report_);
    if (r >= 0) return r == 1;

    ctype ftype = ctype_realType(sRef_getType(fref));
    if (ctype_isUnknown(ftype) || ctype_isArray(ftype)) return true;
    if (ctype_isPointer(ftype)) {
      /* Nothing is known of the pointer (a branch conflict left it so):
      ** nothing is known to be undefined behind it either. */
      if (sRef_getDefState(fref) == SS_UNKNOWN) return true;
      /* A pointer the guards find null (just after if (p == NULL)) points
      ** at nothing: it is completely defined. */
      if (guardsFindNull(fref)) return true;
      if (!ctype_isPointer(dtype) && !ctype_isArray(dtype) && !ctype_isUnknown(dtype)) return true;
      depth++;
      top = false;
      isUnionField = false;
      fref = sRef_getUnknownElementOrTarget(fref, false);
      tref = sRef_getUnknownElementOrTarget(tref, false);
      continue;
    }
    if (ctype_isUnion(ftype)) return definitionUnion(fexp, fref, texp, tref, loc, tt, depth, report_);
    if (ctype_isStruct(ftype)) return definitionStruct(fexp, fref, texp, tref, loc, tt, depth, report_);
    return true;
  }
}

/* The whole walk from the top, with the alias answers held until its
** first report: a walk asks the guards of every pointer it passes, and
** each asks again of the storage the pointer was reached from.  Until it
** reports, the walk changes nothing a search reads but the derived
** references the searches make. */
static bool checkDefinitionHeld(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc, transferKind tt) {
  if (definitionHolds) return checkDefinitionTransfer(fexp, fref, texp, tref, true, false, loc, tt, 0, true);
  definitionHolds = true;
  aliasTable_holdAnswers();
  bool ok = checkDefinitionTransfer(fexp, fref, texp, tref, true, false, loc, tt, 0, true);
  if (definitionHolds) {
    definitionHolds = false;
    aliasTable_releaseAnswers();
  }
  return ok;
}

/* ------------------------------------------------------------------ */
/* Variables, parameters and globals at scope exit and return          */
/* ------------------------------------------------------------------ */

void checkVariableExit(uentry actual, transferKind tt) {
  sRef cur = uentry_getSref(actual);
  sRef decl = uentry_getOrigSref(actual);
  if (!sRef_isValid(cur) || !sRef_isValid(decl)) return;
  if (tt == TT_PARAMRETURN && (sRef_isKeep(decl) || sRef_isOnly(decl) || sRef_isOwned(decl))) return;
  /* A plain local has no declared state of its own to be held to; the
  ** parameters (and their body copies) and the temporary references left
  ** at scope exit always do. */
  if (tt != TT_LEAVETRANS && sRef_isLocalNotStatic(decl) && !uentry_isAnyParam(actual) && !uentry_isRefParam(actual)) {
    return;
  }
  (void) checkDefinitionHeld(nullptr, cur, nullptr, decl, g_currentloc, tt);
}

void checkLeaveTrans(uentry actual) { checkVariableExit(actual, TT_LEAVETRANS); }
void checkParamReturn(uentry actual) { checkVariableExit(actual, TT_PARAMRETURN); }

void checkGlobalExit(uentry glob, transferKind tt) {
  sRef cur = uentry_getSref(glob);
  sRef decl = uentry_getOrigSref(glob);
  (void) checkDefinitionHeld(nullptr, cur, nullptr, decl, g_currentloc, tt);
}

void checkGlobReturn(uentry glob) {
  sRef_protectDerivs();
  checkGlobalExit(glob, TT_GLOBRETURN);
  sRef_clearProtectDerivs();
}

/* ------------------------------------------------------------------ */
/* The complete-destruction walk                                       */
/* ------------------------------------------------------------------ */

/* The local variable of the function (not a parameter, not static) that
** still holds s's storage (not released, not null, not reached through
** the storage being released), or NULL: after next = n->next, releasing n
** leaves the rest of the list to next. */
static sRef liveLocalHolder(sRef s, sRef released) {
  sRef rroot = sRef_getRootBase(released);
  sRef holder = nullptr;
  sRefSet aliases = usymtab_allAliases(s);
  sRefSet_elements(aliases, al) {
    if (sRef_isExternal(al)) continue;
    sRef cur = sRef_updateSref(al);
    if (cur == nullptr || cur->kind != SK_CVAR || !sRef_isLocalNotStatic(cur) || sRef_isFunctionParamVar(cur)
        || sRef_sameName(cur, rroot)) {
      continue;
    }
    if (sRef_isDead(cur) || sRef_isMaybeDead(cur) || sRef_isDefinitelyNull(cur)) continue;
    holder = cur;
    break;
  }
  sRefSet_free(aliases);
  return holder;
}

static bool checkDestroyedFrom(exprNode fexp, sRef s, sRef released, bool top, fileloc loc, int depth, int reason);

bool checkCompletelyDestroyed(exprNode fexp, sRef s, bool top, fileloc loc, int depth, int reason) {
  return checkDestroyedFrom(fexp, s, s, top, loc, depth, reason);
}

static bool checkDestroyedFrom(exprNode fexp, sRef s, sRef released, bool top, fileloc loc, int depth, int reason) {
  for (;;) {
    if (depth >= destroyWalkLimit) {
      llerror_quietBug(message("checkCompletelyDestroyed: too deep: %s / %q", exprNode_unparse(fexp),
                               sRef_unparseDebug(s)),
                       __FILE__, __LINE__);
      return true;
    }
    if (!sRef_isValid(s) || sRef_isKindUnknown(s) || isProbableNullAlias(s)) return true;
    if (!context_getFlag(FLG_COMPDESTROY) || !context_getFlag(FLG_MUSTFREE)) return true;

    if (!top) {
      bool candidate = (sRef_isFresh(s) || sRef_isOnly(s)) && !sRef_isDead(s) && !sRef_isUnuseable(s)
                       && !sRef_isDefinitelyNull(s) && !sRef_isObserver(s) && !sRef_isExposed(s);
      /* Storage a local still holds is not leaked by this release: the
      ** local owns it from now on, and answers for it when it goes. */
      sRef holder = candidate && reason == 2 ? liveLocalHolder(s, released) : nullptr;
      if (holder != nullptr) {
        sRef_setAliasKind(holder, s->aliaskind, loc);
        return true;
      }
      if (candidate) {
        if (sRef_isMaybeDead(s) || sRef_getDefState(s) == SS_RELDEF) {
          cstring text = exprNode_isDefined(fexp)
                           ? message("Only storage %q (type %s) derived from %s may not have been released: %s",
                                     sRef_unparse(s), ctype_unparse(sRef_getDeclaredType(s)), destroyedReasonText(reason),
                                     exprNode_unparse(fexp))
                           : message("Only storage %q (type %s) derived from %s may not have been released",
                                     sRef_unparse(s), ctype_unparse(sRef_getDeclaredType(s)), destroyedReasonText(reason));
          (void) llerror_optGenError2(FLG_COMPDESTROY, FLG_STRICTDESTROY, text, loc);
          sRef_setDead(s, loc);
          return false;
        }
        if (sRef_isUndefined(s)) return true;
        cstring text = exprNode_isDefined(fexp)
                         ? message("Only storage %q (type %s) derived from %s is not released (memory leak): %s",
                                   sRef_unparse(s), ctype_unparse(sRef_getDeclaredType(s)), destroyedReasonText(reason),
                                   exprNode_unparse(fexp))
                         : message("Only storage %q (type %s) derived from %s is not released (memory leak)",
                                   sRef_unparse(s), ctype_unparse(sRef_getDeclaredType(s)), destroyedReasonText(reason));
        (void) llerror_optReportCase(FLG_COMPDESTROY, text, destroyedReasonHint(reason), loc);
        return false;
      }
      if (sRef_isAnyDefined(s) || sRef_isDead(s)
          || (sRef_getDefState(s) == SS_PARTIALLYDEFINED && !sRef_hasDerivs(s))) {
        return true;
      }
      /* What a dependent pointer reaches is owned elsewhere (the prev link
      ** of a doubly linked list): releasing s releases nothing behind it,
      ** whatever was done through it. */
      if (sRef_isDependent(s)) return true;
    }

    /* The elements are looked at whatever their state: those released
    ** element by element (free (v[i]) in a loop, or v[0] and v[1]) are
    ** the storage s points to, which *v names too. */
    ctype ct = ctype_realType(sRef_getType(s));
    if (ctype_isPointer(ct)) {
      s = sRef_getUnknownElementOrTarget(s, true);
      top = false;
      depth++;
      continue;
    }
    if (ctype_isArray(ct)) {
      sstate st = sRef_getDefState(s);
      if ((st == SS_UNKNOWN || st == SS_ALLOCATED) && !sRef_hasDerivs(s)) return false;
      s = sRef_getUnknownElementOrTarget(s, true);
      top = false;
      depth++;
      continue;
    }
    if (ctype_isStruct(ct)) {
      if (depth > destroyFieldLimit) {
        llerror_quietBug(message("checkCompletelyDestroyed (fields): too deep: %s / %q", exprNode_unparse(fexp),
                                 sRef_unparseDebug(s)),
                         __FILE__, __LINE__);
        return true;
      }
      bool all = true;
      uentryList fields = ctype_getFields(ct);
      if (!uentryList_isVoid(fields)) {
        int n = uentryList_size(fields);
        for (int i = 0; i < n; i++) {
          uentry fe = uentryList_getN(fields, i);
          if (!uentry_isValid(fe)) continue;
          if (!checkDestroyedFrom(fexp, sRef_makeField(s, uentry_rawName(fe)), released, false, loc, depth + 1, reason)) {
            all = false;
          }
        }
      }
      return all;
    }
    return true;
  }
}

void checkReleasedParam(sRef s, fileloc loc) {
  if (sRef_isObserver(s) || sRef_isExposed(s) || sRef_getDefState(s) == SS_PARTIAL) return;
  (void) checkCompletelyDestroyed(nullptr, s, true, loc, 0, 3);
}

void checkReleasedLocal(sRef s, fileloc loc) {
  if (sRef_isObserver(s) || sRef_isExposed(s) || sRef_getDefState(s) == SS_PARTIAL) return;
  (void) checkCompletelyDestroyed(nullptr, s, true, loc, 0, 1);
}

void checkKilledGlobal(sRef s, fileloc loc) { (void) checkCompletelyDestroyed(nullptr, s, true, loc, 0, 0); }
