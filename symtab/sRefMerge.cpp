/*
** sRefMerge.cpp: merging of storage states at the joins of control flow.
**
** Definition, null, alias and exposure states, the modified bit and the
** derived references of two references are combined; paths that
** disagree in a way no state can express (storage released on one and
** live on the other, incompatible alias kinds) are reported under
** branchstate and leave a neutral state behind.
*/
#include "basic.h"
#include "sRefMerge.h"
#include "sRef.h"
#include "sRefSet.h"
#include "stateInfo.h"
#include "usymtab.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "llerror.h"
#include "flags.h"

#include <initializer_list>

/* Derived sets nest no deeper than references are derived; this bounds a
** corrupt (cyclic) set. */
static const int sRefMerge_maxDepth = 64;

static void sRef_mergeStateAux(sRef res, sRef other, clause cl, bool resTaken, bool opt, fileloc loc, bool withDerivs,
                               int depth);

static bool sstate_isDefinedLike(sstate s) { return s == SS_DEFINED; }

static void sRef_takeDefState(sRef res, sRef other) {
  res->defstate = other->defstate;
  res->definfo = stateInfo_update(res->definfo, other->definfo);
}

static void sRef_takeNullState(sRef res, sRef other) {
  res->nullstate = other->nullstate;
  res->nullinfo = stateInfo_update(res->nullinfo, other->nullinfo);
}

static void sRef_takeAliasKind(sRef res, alkind k, sRef other, bool withInfo) {
  bool changed = res->aliaskind != k;
  res->aliaskind = k;
  if (withInfo && changed) res->aliasinfo = stateInfo_update(res->aliasinfo, other->aliasinfo);
}

/* ---- Definition, null and exposure states ---- */

static void sRef_mergeDefStates(sRef res, sRef other) {
  sstate r = res->defstate, o = other->defstate;
  if (r == o || o == SS_UNKNOWN) return;
  switch (r) {
    case SS_UNKNOWN:
    case SS_DEFINED:
      sRef_takeDefState(res, other);
      break;
    case SS_ALLOCATED:
    case SS_PARTIALLYDEFINED:
      if (!sstate_isDefinedLike(o)) sRef_takeDefState(res, other);
      break;
    case SS_UNMODIFIABLE:
      llbug(cstring_copy("ssfixed: not implemented"));
      if (!sstate_isDefinedLike(o)) sRef_takeDefState(res, other);
      break;
    default:
      /* Unuseable, undefined, possibly undefined, partial, dead, probably
      ** dead, reldef, the undefined globals, killed and special stay. */
      break;
  }
}

static bool nstate_isDefinitelyNull(nstate n) { return n == NS_ABSTRACTNULL || n == NS_DEFNULL; }

/* res is possibly null now, having been null on the path of nullSide (res
** or other): the place it became null there is where it may become null,
** unless that place is the declaration of a null constant in a library
** (p = NULL carries NULL's), which tells the reader nothing; then no place
** is shown, as for null itself. */
static void sRef_becomesPossiblyNull(sRef res, sRef nullSide) {
  res->nullstate = NS_POSSIBLYNULL;
  if (nullSide != res) res->nullinfo = stateInfo_update(res->nullinfo, nullSide->nullinfo);
  if (fileloc_isLibOrSystem(stateInfo_getLoc(res->nullinfo))) {
    stateInfo_free(res->nullinfo);
    res->nullinfo = nullptr;
  }
}

/* Null on one path and not known to be null on the other is possibly
** null after the join, whichever path comes first; null on both stays
** null. */
static void sRef_mergeNullStates(sRef res, sRef other) {
  nstate r = res->nullstate, o = other->nullstate;
  if (r == o) return;
  if (o == NS_IMPLICITNOTNULL) {
    /* Where res is null it keeps the place it became null. */
    if (nstate_isDefinitelyNull(r)) sRef_becomesPossiblyNull(res, res);
    return;
  }
  switch (r) {
    case NS_ERROR:
      break;
    case NS_IMPLICITNOTNULL:
      if (nstate_isDefinitelyNull(o)) {
        sRef_becomesPossiblyNull(res, other);
      } else {
        sRef_takeNullState(res, other);
      }
      break;
    case NS_ABSTRACTNULL:
      if (nstate_isDefinitelyNull(o)) break;
      if (o == NS_ABSNULL) sRef_takeNullState(res, other);
      else sRef_becomesPossiblyNull(res, res);
      break;
    case NS_ABSNULL:
      sRef_takeNullState(res, other);
      break;
    case NS_NOTNULL:
      if (o != NS_DECLNOTNULL) {
        res->nullstate = NS_POSSIBLYNULL;
        res->nullinfo = stateInfo_update(res->nullinfo, other->nullinfo);
      }
      break;
    case NS_DECLNOTNULL:
      if (o == NS_NOTNULL) {
        res->nullstate = NS_NOTNULL;
      } else {
        res->nullstate = NS_POSSIBLYNULL;
        res->nullinfo = stateInfo_update(res->nullinfo, other->nullinfo);
      }
      break;
    case NS_RELNULL:
    case NS_POSSIBLYNULL:
      break;
    case NS_DEFNULL:
      if (!nstate_isDefinitelyNull(o)) sRef_becomesPossiblyNull(res, res);
      break;
  }
}

static void sRef_mergeExKinds(sRef res, sRef other) {
  if (res->expkind == other->expkind || other->expkind == XO_UNKNOWN) return;
  if (res->expkind == XO_UNKNOWN) {
    res->expkind = other->expkind;
    res->expinfo = stateInfo_update(res->expinfo, other->expinfo);
  } else {
    res->expkind = XO_OBSERVER;
  }
}

/* ---- Alias kinds ---- */

static bool alkind_pair(alkind rk, alkind ok, alkind a, alkind b) {
  return (rk == a && ok == b) || (rk == b && ok == a);
}

static bool alkind_isOneOf(alkind k, std::initializer_list<alkind> ks) {
  for (alkind x : ks)
    if (k == x) return true;
  return false;
}

static void sRef_aliasConflict(sRef res, sRef other, alkind rk, alkind ok, clause cl, bool resTaken, fileloc loc) {
  bool shown;
  if (sRef_isThroughArrayFetch(res)) {
    shown = llerror_optGenError2(FLG_BRANCHSTATE, FLG_STRICTBRANCHSTATE,
                                 message("Clauses exit with %q possibly referencing %s storage %s, %s storage %s",
                                         sRef_unparse(res), alkind_unparse(ok), clause_nameFlip(cl, resTaken),
                                         alkind_unparse(rk), clause_nameFlip(cl, !resTaken)),
                                 loc);
    if (!shown && (rk == AK_KEPT || ok == AK_KEPT)) sRef_setMaybeDead(res, loc);
  } else {
    shown = llerror_optReport(FLG_BRANCHSTATE,
                              message("Clauses exit with %q referencing %s storage %s, %s storage %s",
                                      sRef_unparse(res), alkind_unparse(ok), clause_nameFlip(cl, resTaken),
                                      alkind_unparse(rk), clause_nameFlip(cl, !resTaken)),
                              loc);
  }
  if (shown) {
    sRef_showAliasInfo(res);
    sRef_showAliasInfo(other);
  }
  res->aliaskind = sRef_isLocalVar(res) ? AK_LOCAL : AK_UNKNOWN;
}

static sRefSet loopExitNulls = nullptr;

void sRef_setLoopExitNulls(sRefSet refs) { loopExitNulls = refs; }

static void sRef_mergeAliasKindsGeneral(sRef res, sRef other, alkind rk, alkind ok, clause cl, bool resTaken,
                                        fileloc loc) {
  if (alkind_isDependent(rk)) {
    if (ok == AK_KEPT) sRef_takeAliasKind(res, AK_KEPT, other, true);
    else if (alkind_isOneOf(ok, { AK_LOCAL, AK_STATIC, AK_TEMP, AK_IMPTEMP })) sRef_takeAliasKind(res, AK_DEPENDENT, other, false);
    return;
  }
  if (alkind_isDependent(ok)) {
    if (rk == AK_KEPT) sRef_takeAliasKind(res, AK_KEPT, other, false);
    else if (alkind_isOneOf(rk, { AK_LOCAL, AK_STATIC, AK_TEMP, AK_IMPTEMP })) sRef_takeAliasKind(res, AK_DEPENDENT, other, true);
    return;
  }
  if (alkind_isOneOf(rk, { AK_LOCAL, AK_UNIQUE, AK_STATIC, AK_TEMP, AK_IMPTEMP }) && ok == AK_FRESH) {
    if (!usymtab_isProbableNullAltBranch(res)) sRef_aliasConflict(res, other, rk, ok, cl, resTaken, loc);
    return;
  }
  if (alkind_isOneOf(ok, { AK_LOCAL, AK_UNIQUE, AK_STATIC, AK_TEMP, AK_IMPTEMP }) && rk == AK_FRESH) {
    if (usymtab_isProbableNull(other)) sRef_takeAliasKind(res, ok, other, true);
    else sRef_aliasConflict(res, other, rk, ok, cl, resTaken, loc);
    return;
  }
  if (rk == AK_NEWREF && ok == AK_REFCOUNTED && sRef_isConst(other)) return;
  if (ok == AK_NEWREF && rk == AK_REFCOUNTED && sRef_isConst(res)) {
    sRef_takeAliasKind(res, AK_NEWREF, other, true);
    return;
  }
  if (sRef_isLocalVar(res) && alkind_pair(rk, ok, AK_KEPT, AK_LOCAL)) {
    sRef_takeAliasKind(res, AK_KEPT, other, true);
    return;
  }
  /* A loop left only through its test n != NULL leaves n null, whether
  ** the body ran or not: it references no storage there (a list walked to
  ** its end by n = next). */
  if ((cl == WHILECLAUSE || cl == FORCLAUSE) && sRefSet_hasSimilarMember(loopExitNulls, res)) {
    sRef_takeAliasKind(res, ok, other, true);
    return;
  }
  sRef_aliasConflict(res, other, rk, ok, cl, resTaken, loc);
}

static void sRef_mergeAliasKinds(sRef res, sRef other, clause cl, bool resTaken, fileloc loc) {
  alkind rk = res->aliaskind, ok = other->aliaskind;
  if (alkind_equal(rk, ok) || ok == AK_UNKNOWN || ok == AK_ERROR) return;
  if (sRef_isDead(res) || sRef_isDead(other)) {
    res->aliaskind = AK_ERROR;
    return;
  }
  /* Never given a value on one path and null on the other, the reference
  ** holds no storage after the join: the null path's kind is not taken. */
  if (sRef_isUndefined(res) && sRef_isDefinitelyNull(other)) return;
  if (rk == AK_UNKNOWN || rk == AK_ERROR || sRef_isUndefined(res)) {
    res->aliaskind = ok;
    res->aliasinfo = stateInfo_update(res->aliasinfo, other->aliasinfo);
    return;
  }
  if (sRef_isUndefined(other)) {
    if (sRef_isDefinitelyNull(res)) sRef_takeAliasKind(res, ok, other, true);
    return;
  }
  if ((alkind_isOneOf(rk, { AK_UNIQUE, AK_TEMP, AK_IMPTEMP }) && ok == AK_LOCAL)
      || (alkind_isOneOf(ok, { AK_UNIQUE, AK_TEMP, AK_IMPTEMP }) && rk == AK_LOCAL)) {
    sRef_takeAliasKind(res, AK_LOCAL, other, true);
    return;
  }
  if (alkind_pair(rk, ok, AK_OWNED, AK_FRESH)) {
    sRef_takeAliasKind(res, AK_FRESH, other, true);
    return;
  }
  if (alkind_pair(rk, ok, AK_KEEP, AK_FRESH)) {
    sRef_takeAliasKind(res, AK_KEEP, other, true);
    return;
  }
  if (alkind_pair(rk, ok, AK_LOCAL, AK_STACK)) {
    sRef_takeAliasKind(res, AK_STACK, other, true);
    return;
  }
  if ((rk == AK_LOCAL && ok == AK_OWNED && sRef_isLocalVar(other))
      || (ok == AK_LOCAL && rk == AK_OWNED && sRef_isLocalVar(res))) {
    sRef_takeAliasKind(res, AK_LOCAL, other, true);
    return;
  }
  if ((rk == AK_FRESH && alkind_isOnly(ok)) || (ok == AK_FRESH && alkind_isOnly(rk))) {
    sRef_takeAliasKind(res, AK_FRESH, other, false);
    return;
  }
  if ((ok == AK_FRESH && sRef_isDefinitelyNull(res)) || (rk == AK_FRESH && sRef_isDefinitelyNull(other))) {
    sRef_takeAliasKind(res, AK_FRESH, other, true);
    return;
  }
  if ((rk == AK_FRESH && sRef_isConst(other)) || (ok == AK_FRESH && sRef_isConst(res))) {
    sRef_takeAliasKind(res, AK_FRESH, other, true);
    return;
  }
  if ((rk == AK_STATIC && sRef_isConst(other)) || (ok == AK_STATIC && sRef_isConst(res))) {
    sRef_takeAliasKind(res, AK_STATIC, other, true);
    return;
  }
  sRef_mergeAliasKindsGeneral(res, other, rk, ok, cl, resTaken, loc);
}

/* ---- Released against live ---- */

static bool sRef_checkReleasedLive(sRef s, bool altBranch, fileloc loc) {
  if (s == nullptr) return true;
  if (!sRef_isDead(s) && !sRef_isKept(s)) return true;
  if (sRef_isThroughUnionField(s) || sRef_isThroughArrayFetch(s)) return true;
  if (altBranch ? usymtab_isProbableNullAltBranch(s) : usymtab_isProbableNull(s)) return true;
  bool kept = sRef_isKept(s);
  if (!llerror_optReport(FLG_BRANCHSTATE,
                         message("Storage %q is %q in one path, but live in another.", sRef_unparse(s),
                                 cstring_copy(kept ? "kept" : "released")),
                         loc)) {
    return true;
  }
  if (kept) sRef_showAliasInfo(s);
  else sRef_showStateInfo(s);
  s->defstate = SS_UNKNOWN;
  s->aliaskind = AK_ERROR;
  return false;
}

static bool sRef_checkReleasedLiveTree(sRef s, bool altBranch, fileloc loc, int depth = 0) {
  if (!sRef_checkReleasedLive(s, altBranch, loc)) return false;
  if (s == nullptr || depth > sRefMerge_maxDepth) return true;
  sRefSet_elements(s->deriv, d) {
    if (!sRef_checkReleasedLiveTree(d, altBranch, loc, depth + 1)) return false;
  }
  return true;
}

/* ---- Derived sets ---- */

static bool sRef_isUnionTyped(sRef s) { return s != nullptr && ctype_isUnion(ctype_realType(s->type)); }

/* The derived sets of two references are merged knowing whether each of
** the two was null on its path (resNull, otherNull, as they were before
** their own states were merged): what is derived from a null pointer is no
** live storage, so a member released on one path is not released against
** live storage when its base is null on the other, as when a test says the
** base is null there. */
static sRefSet sRef_mergeDerivs(sRefSet resSet, sRefSet otherSet, bool opt, clause cl, bool resTaken, fileloc loc,
                                int depth, bool resNull, bool otherNull);
static sRefSet sRef_mergeUnionDerivs(sRefSet resSet, sRefSet otherSet, bool opt, clause cl, bool resTaken,
                                     fileloc loc, int depth);

static sRefSet sRef_mergeDerivsOf(sRef m, sRefSet resSet, sRefSet otherSet, bool opt, clause cl, bool resTaken,
                                  fileloc loc, int depth, bool resNull, bool otherNull) {
  return sRef_isUnionTyped(m) ? sRef_mergeUnionDerivs(resSet, otherSet, opt, cl, resTaken, loc, depth)
                              : sRef_mergeDerivs(resSet, otherSet, opt, cl, resTaken, loc, depth, resNull, otherNull);
}

/* sRef_checkReleasedLive, quiet when the other path's base is null. */
static bool sRef_checkReleasedLiveUnlessNull(sRef s, bool altBranch, fileloc loc, bool otherBaseNull) {
  return otherBaseNull || sRef_checkReleasedLive(s, altBranch, loc);
}

/* An element at an unknown index released in a loop's body (free (v[i])
** for each i) stands for every element the loop reaches: where the loop
** is left the array's elements are released, though the path that never
** entered the loop had not yet looked at them. */
static bool sRef_isLoopReleasedElement(sRef s, clause cl) {
  return (cl == WHILECLAUSE || cl == FORCLAUSE) && sRef_isUnknownIndex(s) && (sRef_isDead(s) || sRef_isMaybeDead(s));
}

static sRefSet sRef_mergeDerivs(sRefSet resSet, sRefSet otherSet, bool opt, clause cl, bool resTaken, fileloc loc,
                                int depth, bool resNull, bool otherNull) {
  if (depth > sRefMerge_maxDepth) return resSet;
  sRefSet res = sRefSet_new();
  sRefSet_elements(resSet, m) {
    sRef o = sRefSet_lookupMember(otherSet, m);
    if (o == nullptr) {
      if (sRef_isLoopReleasedElement(m, cl)) {
        res = sRefSet_insert(res, m);
        continue;
      }
      sRef_checkReleasedLiveUnlessNull(m, true, loc, otherNull);
      continue;
    }
    sRefSet_delete(otherSet, o);
    bool mNull = sRef_isDefinitelyNull(m), oNull = sRef_isDefinitelyNull(o);
    if (sRef_isAllocated(m) && o->defstate == SS_PARTIALLYDEFINED) {
      o->defstate = SS_ALLOCATED;
    } else if (sRef_isAllocated(o) && m->defstate == SS_PARTIALLYDEFINED) {
      m->defstate = SS_ALLOCATED;
      sRefSet_clear(m->deriv);
    } else if ((sRef_isDead(m) || sRef_isKept(m)) && o->defstate == SS_DEFINED && !sRef_isKept(o)) {
      if (!otherNull && sRef_checkReleasedLive(m, true, loc) && sRef_isThroughArrayFetch(m)) {
        sRef_setMaybeDead(m, loc);
        sRef_setMaybeDead(o, loc);
      }
    } else if ((sRef_isDead(o) || sRef_isKept(o)) && m->defstate == SS_DEFINED && !sRef_isKept(m)) {
      if (!resNull && sRef_checkReleasedLive(o, false, loc) && sRef_isThroughArrayFetch(m)) {
        sRef_setMaybeDead(m, loc);
        sRef_setMaybeDead(o, loc);
      }
    } else if (m->defstate == SS_DEFINED && o->defstate == SS_PARTIALLYDEFINED) {
      m->defstate = SS_PARTIALLYDEFINED;
    } else if (o->defstate == SS_DEFINED && m->defstate == SS_PARTIALLYDEFINED) {
      o->defstate = SS_PARTIALLYDEFINED;
    }
    m->deriv = sRef_mergeDerivsOf(m, m->deriv, o->deriv, opt, cl, resTaken, loc, depth + 1, mNull, oNull);
    if (!sRef_isEqualOrder(m, o)) sRef_combineSimilar(m, o);
    res = sRefSet_insert(res, m);
  }
  sRefSet_elements(otherSet, o) {
    if (sRef_isLoopReleasedElement(o, cl)) res = sRefSet_insert(res, o);
    else sRef_checkReleasedLiveUnlessNull(o, false, loc, resNull);
  }
  sRefSet_free(resSet);
  return res;
}

/* A reference derived on one path only, kept at the join: the other path
** knows nothing of it, so where this one found it null it is possibly
** null after the join (a field made null in one branch). */
static void sRef_onePathNull(sRef s) {
  if (sRef_isDefinitelyNull(s)) sRef_becomesPossiblyNull(s, s);
}

static sRefSet sRef_mergePdefinedDerivs(sRefSet resSet, sRefSet otherSet, bool opt, clause cl, bool resTaken,
                                        fileloc loc, int depth, bool resNull, bool otherNull) {
  if (depth > sRefMerge_maxDepth) return resSet;
  sRefSet res = sRefSet_new();
  sRefSet_elements(resSet, m) {
    sRef o = sRefSet_lookupMember(otherSet, m);
    if (o == nullptr) {
      if (!opt && !otherNull) sRef_checkReleasedLiveTree(m, cl == FALSECLAUSE, loc);
      if (!otherNull) sRef_onePathNull(m);
      res = sRefSet_insert(res, m);
      continue;
    }
    sRefSet_delete(otherSet, o);
    if (!sRef_isAllocated(m) || sRef_isAllocated(o)) {
      if (sRef_isAllocated(o) && !sRef_isAllocated(m)) {
        m->deriv = sRefSet_copyInto(m->deriv, o->deriv);
      } else {
        m->deriv = sRef_mergePdefinedDerivs(m->deriv, o->deriv, opt, cl, resTaken, loc, depth + 1,
                                            sRef_isDefinitelyNull(m), sRef_isDefinitelyNull(o));
      }
    }
    sRef_mergeStateAux(m, o, cl, resTaken, opt, loc, false, depth + 1);
    res = sRefSet_insert(res, m);
  }
  sRefSet_elements(otherSet, o) {
    if (sRefSet_hasSimilarMember(res, o) && !sRef_isLoopReleasedElement(o, cl)) continue;
    if (!resNull) {
      sRef_checkReleasedLiveTree(o, false, loc);
      sRef_onePathNull(o);
    }
    res = sRefSet_insert(res, o);
  }
  sRefSet_free(resSet);
  return res;
}

/* A union's derived references: other's members without a similar one
** in res's set are added, and matched pairs are merged (res's member
** keeps the merged state). */
static sRefSet sRef_mergeUnionDerivs(sRefSet resSet, sRefSet otherSet, bool opt, clause cl, bool resTaken,
                                     fileloc loc, int depth) {
  if (sRefSet_isEmpty(resSet)) return sRefSet_copyInto(resSet, otherSet);
  if (depth > sRefMerge_maxDepth) return resSet;
  sRefSet_elements(otherSet, o) {
    sRef m = sRefSet_lookupMember(resSet, o);
    if (m == nullptr) {
      if (!sRefSet_hasSimilarMember(resSet, o)) resSet = sRefSet_insert(resSet, o);
    } else {
      sRef_mergeStateAux(m, o, cl, resTaken, opt, loc, false, depth + 1);
    }
  }
  return resSet;
}

/* ---- The merge ---- */

static void sRef_mergeStateAux(sRef res, sRef other, clause cl, bool resTaken, bool opt, fileloc loc, bool withDerivs,
                               int depth) {
  if (res == nullptr || other == nullptr) {
    llerror_fatalBug(message("%s:%d: fatal llassert failed: %s", __FILE__, __LINE__,
                             res == nullptr ? "sRef_isValid (res)" : "sRef_isValid (other)"));
  }
  if (res == other || depth > sRefMerge_maxDepth) return;
  for (int round = 0;; round++) {
    res->modified = res->modified || other->modified;
    if (res->kind == other->kind || res->kind == SK_UNKNOWN || other->kind == SK_UNKNOWN) break;
    sRef replaced = nullptr;
    if (round == 0 && res->kind == SK_ARRAYFETCH && other->kind == SK_PTR) {
      replaced = sRef_makeArrayFetchKnown(sRef_getBaseSafe(other), 0);
      sRef_copyStates(replaced, other);
    } else if (round == 0 && res->kind == SK_PTR && other->kind == SK_ARRAYFETCH) {
      replaced = sRef_makePointer(sRef_getBaseSafe(other));
      if (replaced == nullptr) return;
      sRef_copyStates(replaced, other);
    } else {
      llbug(message("merge conj: %q / %q", sRef_unparseDebug(res), sRef_unparseDebug(other)));
      return;
    }
    if (replaced == nullptr) return;
    other = replaced;
  }

  sstate r0 = res->defstate, o0 = other->defstate;
  bool resNull = sRef_isDefinitelyNull(res), otherNull = sRef_isDefinitelyNull(other);

  if (o0 == SS_DEAD && ((alkind_isOnly(res->aliaskind) && sRef_isDefinitelyNull(res)) || r0 == SS_UNDEFINED
                        || r0 == SS_UNUSEABLE)) {
    res->defstate = (r0 == SS_UNDEFINED || r0 == SS_UNUSEABLE) ? SS_UNUSEABLE : SS_DEAD;
    res->definfo = stateInfo_update(res->definfo, other->definfo);
    sRefSet_clear(res->deriv);
    sRefSet_clear(other->deriv);
  } else if (r0 == SS_DEAD && ((alkind_isOnly(other->aliaskind) && sRef_isDefinitelyNull(other))
                               || o0 == SS_UNDEFINED || o0 == SS_UNUSEABLE)) {
    if (o0 == SS_UNDEFINED || o0 == SS_UNUSEABLE) res->defstate = SS_UNUSEABLE;
    sRefSet_clear(res->deriv);
    sRefSet_clear(other->deriv);
  } else if (r0 == SS_DEFINED && o0 == SS_ALLOCATED && sRef_isDefinitelyNull(other)) {
    other->defstate = SS_DEFINED;
  } else if (o0 == SS_DEFINED && r0 == SS_ALLOCATED && sRef_isDefinitelyNull(res)) {
    sRef_takeDefState(res, other);
  }
  if (sRef_isDead(res) && sRef_isDead(other)) {
    sRefSet_clear(res->deriv);
    sRefSet_clear(other->deriv);
  }
  if (sRef_isDead(res) && alkind_isOnly(res->aliaskind)) res->aliaskind = AK_UNKNOWN;
  if (sRef_isDead(other) && alkind_isOnly(other->aliaskind)) other->aliaskind = AK_UNKNOWN;
  if (alkind_isDependent(other->aliaskind) && sRef_isDead(res)) {
    other->defstate = SS_DEAD;
    other->aliaskind = AK_UNKNOWN;
    sRefSet_clear(res->deriv);
    sRefSet_clear(other->deriv);
  } else if (alkind_isDependent(res->aliaskind) && sRef_isDead(other)) {
    res->defstate = SS_DEAD;
    res->aliaskind = AK_UNKNOWN;
    sRefSet_clear(res->deriv);
    sRefSet_clear(other->deriv);
  }

  sRef_mergeAliasKinds(res, other, cl, resTaken, loc);
  sRef_mergeDefStates(res, other);
  sRef_mergeNullStates(res, other);

  if (r0 == SS_ALLOCATED || r0 == SS_SPECIAL) {
    if (o0 == SS_DEFINED) {
      /* Defined storage on the other path: res keeps what it knows of the
      ** storage it points to.  A null pointer there points to nothing, so
      ** its (empty) derived set does not replace res's: where a later test
      ** says the pointer is not null, it points to what it did on res's
      ** path, fields and all. */
    } else if (o0 == SS_ALLOCATED || o0 == SS_SPECIAL) {
      if (withDerivs) {
        res->deriv =
            sRef_mergeDerivsOf(res, res->deriv, other->deriv, opt, cl, resTaken, loc, depth + 1, resNull, otherNull);
      }
    } else if (withDerivs) {
      res->deriv = sRef_mergeDerivs(res->deriv, other->deriv, opt, cl, resTaken, loc, depth + 1, resNull, otherNull);
    }
  } else if (r0 == SS_PARTIALLYDEFINED || (r0 == SS_DEFINED && o0 == SS_PARTIALLYDEFINED)) {
    if (withDerivs) {
      res->deriv =
          sRef_mergePdefinedDerivs(res->deriv, other->deriv, opt, cl, resTaken, loc, depth + 1, resNull, otherNull);
    }
  } else if ((r0 == SS_DEFINED || r0 == SS_UNKNOWN) && res->defstate == SS_ALLOCATED) {
    res->deriv = sRefSet_copyInto(res->deriv, other->deriv);
  } else if (withDerivs) {
    res->deriv = sRef_mergeDerivs(res->deriv, other->deriv, opt, cl, resTaken, loc, depth + 1, resNull, otherNull);
  }

  sRef_mergeExKinds(res, other);
  sRef_noteMergeLinks(res);
}

void sRef_mergeState(sRef res, sRef other, clause cl, fileloc loc, bool resTaken) {
  if (res == nullptr) {
    llbug(message("sRef_mergeState: invalid res sRef: %q", sRef_unparseDebug(other)));
    return;
  }
  if (other == nullptr) {
    llbug(message("sRef_mergeState: invalid other sRef: %q", sRef_unparseDebug(res)));
    return;
  }
  sRef_mergeStateAux(res, other, cl, resTaken, false, loc, true, 0);
}

void sRef_mergeOptState(sRef res, sRef other, clause cl, fileloc loc, bool resTaken) {
  if (res == nullptr) {
    llbug(message("sRef_mergeOptState: invalid res sRef: %q", sRef_unparseDebug(other)));
    return;
  }
  if (other == nullptr) {
    llbug(message("sRef_mergeOptState: invalid other sRef: %q", sRef_unparseDebug(res)));
    return;
  }
  sRef_mergeStateAux(res, other, cl, resTaken, true, loc, true, 0);
}

sRef sRef_combineSimilar(sRef s1, sRef s2) {
  llassert(sRef_similar (s1, s2));
  if (s1 == nullptr || s2 == nullptr || s1 == s2) return s1;
  sRef_mergeDefStates(s1, s2);
  sRef_mergeNullStates(s1, s2);
  sRef_mergeExKinds(s1, s2);
  if (s1->aliaskind != s2->aliaskind) {
    if (s1->aliaskind == AK_UNKNOWN) s1->aliaskind = s2->aliaskind;
    else if (s2->aliaskind != AK_UNKNOWN) s1->aliaskind = AK_ERROR;
  }
  return s1;
}
