/*
** usymtabChecks.cpp: end-of-scope and whole-program checks.
**
** When a block, a function body or a file ends (and once more at the end
** of the run) every entry of the table being left is looked at:
** declarations never used, storage still owning memory or never defined
** when the scope ends or the function returns, globals left inconsistent
** at a return, declarations exported but used only in their file or not
** declared in a header, specifications without declarations or
** definitions.  The table bookkeeping of leaving a scope stays with the
** table core (usymtab.cpp), which calls these checks.
*/
#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "basic.h"
#include "usymtab.h"
#include "aliasChecks.h"
#include "aliasTable.h"
#include "uentry.h"
#include "uentryList.h"
#include "specialClauses.h"
#include "exprNode.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "flags.h"
#include "llerror.h"
#include "ynm.h"
#include "tagName.h"

/* Known null by a test of the current path, for s or an alias of s. */
static bool isProbableNullAlias(sRef s) { return sRef_anyAlias(usymtab_isProbableNull, s); }

/* ------------------------------------------------------------------ */
/* Leaving a scope                                                     */
/* ------------------------------------------------------------------ */

/* Leaving a function's parameter scope: the parameters' and the used
** globals' references lose what the body derived from them.  The shared
** references the function reached get back the states they had before
** it, and then the used globals their declared null states. */
static void usymtab_fixupFunctionRefs(void) {
  uentryList params = context_getParams();
  if (!uentryList_isVoid(params)) {
    int n = uentryList_size(params);
    for (int i = 0; i < n; i++) {
      uentry p = uentryList_getN(params, i);
      if (uentry_isVariable(p)) uentry_fixupSref(p);
    }
  }
  /* The globals' entries are found first: a lookup after the states are
  ** put back would keep them again. */
  std::vector<uentry> globals;
  globSet_allElements(context_getUsedGlobs(), g) {
    if (!sRef_isCvar(g)) continue;
    uentry ge = sRef_getUentry(g);
    if (uentry_isValid(ge)) globals.push_back(ge);
  }
  sRef_restoreOutsideStates();
  for (uentry ge : globals) {
    if (uentry_isVariable(ge)) uentry_fixupSref(ge);
    else sRef_clearDerived(uentry_getSref(ge));
  }
}

void usymtab_exitScope(exprNode expr) {
  bool leaves = exprNode_alwaysLeaves(expr);
  /* The case tables of a block that holds case labels are set aside and
  ** put back once the block is left, for the enclosing switch to join. */
  usymtab caseTop, caseBottom;
  usymtab_setAsideCaseTables(&caseTop, &caseBottom);
  usymtab utab = usymtab_getCurrentTab();
  if (usymtab_isUndefined(utab) || utab == usymtab_getGlobalTab()) {
    usymtab_restoreCaseTables(caseTop, caseBottom);
    return;
  }

  /* Branch tables left open by unbalanced scopes. */
  if (usymtab_isBranch(utab)) {
    if (context_inMacro()) {
      (void) llerror_hintError(FLG_SYNTAX,
                               message("Problem parsing macro body of %s (unbalanced scopes).  Attempting to "
                                       "recover, recommend /*@notfunction@*/ before macro definition.",
                                       context_inFunctionName()),
                               g_currentloc);
      while (usymtab_isBranch(utab) && utab->env != GLOBAL_ENV) {
        usymtab_popBranch();
        utab = usymtab_getCurrentTab();
        llassert(utab != GLOBAL_ENV);
        if (utab == GLOBAL_ENV) return;
      }
    } else {
      llbug(usymtab_unparseStackTop());
    }
  }
  if (usymtab_isUndefined(utab->env)) {
    llerror_fatalBug(message("%s:%d: fatal llassert failed: utab->env != GLOBAL_ENV", __FILE__, __LINE__));
  }

  if (utab->env->kind != US_SWITCH) usymtab_allUsed();
  if (!leaves && utab->lexlevel > functionScope) usymtab_checkFinalScope(false);
  bool params = utab->lexlevel == paramsScope;
  if (params && context_inFunctionLike()) usymtab_fixupFunctionRefs();
  usymtab_popScope(exprNode_loc(expr));
  if (params) usymtab_clearFunctionTypes();
  usymtab_restoreCaseTables(caseTop, caseBottom);
}

/* ------------------------------------------------------------------ */
/* Declarations never used                                             */
/* ------------------------------------------------------------------ */

static bool usymtab_isSkippedLocation(fileloc loc, fileloc def) {
  if (!fileloc_isDefined(loc) || fileloc_lineno(loc) < 0) return true;
  if (fileloc_isLibOrSystem(loc) || fileloc_isBuiltin(loc)) return true;
  if ((fileloc_isSpecialFile(loc) || (fileloc_isDefined(def) && fileloc_isSpecialFile(def)))
      && !context_getFlag(FLG_UNUSEDSPECIAL)) {
    return true;
  }
  return false;
}

/* The fields of a used struct or union type that were never used. */
static void usymtab_checkUnusedFields(uentry ce) {
  if (!uentry_isDatatype(ce) && !uentry_isAnyTag(ce)) return;
  ctype ct = ctype_realType(uentry_getType(ce));
  for (int guard = 0; (ctype_isPointer(ct) || ctype_isArray(ct)) && guard < 1000; guard++) {
    ct = ctype_realType(ctype_baseArrayPtr(ct));
  }
  if (!ctype_isStructOrUnion(ct)) return;
  uentryList fields = ctype_getFields(ct);
  if (uentryList_isVoid(fields)) return;
  const char *what = ctype_isStruct(ct) ? "structure" : "union";
  int n = uentryList_size(fields);
  for (int i = 0; i < n; i++) {
    uentry fe = uentryList_getN(fields, i);
    if (!uentry_isValid(fe) || fe->used) continue;
    cstring text = uentry_hasGeneratedName(ce)
                     ? message("Field %q of unnamed %s declared but not used", uentry_getName(fe), what)
                     : message("Field %q of %s %q declared but not used", uentry_getName(fe), what, uentry_getName(ce));
    (void) llerror_optReport(FLG_FIELDUSE, text, uentry_whereEarliest(fe));
    /* Only the mark: the storage of a field declared inside a function
    ** ended with that function. */
    fe->used = 1;
  }
}

static bool usymtab_reportUnused(uentry ce, bool inFile, fileloc loc, bool *isMacroParam) {
  *isMacroParam = false;
  bool code = fileloc_isCodeKind(loc);

  if (uentry_isAnyParam(ce)) {
    if (context_inMacro()) {
      if (uentry_isYield(ce) || sRef_hasMarkBit(uentry_getSref(ce)) || !uentry_hasName(ce)) return false;
      *isMacroParam = true;
      return llerror_optReport(FLG_MACROPARAMS, message("Macro parameter %q not used", uentry_getName(ce)), loc);
    }
    if (cstring_equal(uentry_rawName(ce), "...")) return false;
    return llerror_optReport(FLG_PARAMUSE, message("Parameter %q not used", uentry_getName(ce)), loc);
  }
  if (uentry_isFunction(ce) || uentry_isIter(ce)) {
    if (!code) return false;
    const char *word = uentry_isIter(ce) ? "Iterator" : inFile ? "File static function" : "Function";
    return llerror_optReport(FLG_FCNUSE, message("%s %q declared but not used", word, uentry_getName(ce)), loc);
  }
  if (uentry_isEndIter(ce)) return false;
  if (uentry_isEnumConstant(ce)) {
    if (!code) return false;
    return llerror_optReport(FLG_ENUMMEMUSE, message("Enum member %q not used", uentry_getName(ce)), loc);
  }
  if (uentry_isConstant(ce)) {
    if (!code) return false;
    return llerror_optReport(FLG_CONSTUSE, message("Constant %q declared but not used", uentry_getName(ce)), loc);
  }
  if (uentry_isDatatype(ce)) {
    if (!code) return false;
    return llerror_optReport(FLG_TYPEUSE, message("Type %q declared but not used", uentry_getName(ce)), loc);
  }
  if (uentry_isRefParam(ce) || uentry_isExpandedMacro(ce)) return false;

  if (!uentry_isVar(ce)) {
    llbug(message("llassert failed: uentry_isVar (ce): ce: %q", uentry_unparseFull(ce)));
    return false;
  }
  if (!code) return false;
  /* Only a variable of function type itself takes the function wording: a
  ** variable holding a pointer to a function is a variable. */
  ctype vt = uentry_getType(ce);
  if (ctype_isFunction(vt) && !ctype_isPointer(vt)) {
    return llerror_optReport(FLG_FCNUSE,
                             message("%s %q declared but not used", inFile ? "File static function" : "Function",
                                     uentry_getName(ce)),
                             loc);
  }
  return llerror_optReport(FLG_VARUSE,
                           message("%s %q declared but not used", inFile ? "File static variable" : "Variable",
                                   uentry_getName(ce)),
                           loc);
}

/* The unused-declaration checks over the entries of one table. */
static void usymtab_allUsedIn(usymtab t) {
  if (usymtab_isUndefined(t)) return;
  bool inFile = t->lexlevel == fileScope;
  int lastFile = -1;

  for (int i = 0; i < t->nentries; i++) {
    uentry ce = t->entries[i];
    if (!uentry_isValid(ce)) continue;
    fileloc loc = uentry_whereDeclared(ce);
    if (!fileloc_isDefined(loc)) loc = uentry_whereDefined(ce);
    if (usymtab_isSkippedLocation(loc, uentry_whereDefined(ce))) continue;

    if (ce->used || uentry_isAnyTag(ce)) {
      usymtab_checkUnusedFields(ce);
      continue;
    }

    if (fileloc_fileId(loc) != lastFile) {
      llerror_flushSimilar();
      lastFile = fileloc_fileId(loc);
    }
    bool isMacroParam = false;
    if (usymtab_reportUnused(ce, inFile, loc, &isMacroParam)) {
      if (isMacroParam && uentry_isSpecified(ce)) {
        uentry_showWhereSpecified(ce);
      } else {
        uentry_showDefined(ce, loc);
      }
      uentry_setUsed(ce, fileloc_undefined);
    }
  }
}

void usymtab_allUsed(void) { usymtab_allUsedIn(usymtab_getCurrentTab()); }

/* ------------------------------------------------------------------ */
/* Storage at scope exit and return                                    */
/* ------------------------------------------------------------------ */

/* The references already checked by one final-scope walk.  Entries
** references are nearly all program variables, found by level and index
** in a hash set; any other reference is compared one by one. */
namespace {
struct CheckedRefs {
  std::unordered_set<uint64_t> vars;
  std::vector<sRef> varRefs;
  std::vector<sRef> others;

  static uint64_t key(sRef s) {
    return ((uint64_t)(uint32_t) s->info->cvar.lexlevel << 32) | (uint32_t) s->info->cvar.index;
  }
  bool hasSimilar(sRef sr) const {
    for (sRef el : others) {
      if (sRef_similar(el, sr)) return true;
    }
    if (sRef_getKind(sr) == SK_CVAR) return vars.count(key(sr)) != 0;
    for (sRef el : varRefs) {
      if (sRef_similar(el, sr)) return true;
    }
    return false;
  }
  void add(sRef sr) {
    if (sRef_getKind(sr) == SK_CVAR) {
      if (vars.insert(key(sr)).second) varRefs.push_back(sr);
    } else {
      others.push_back(sr);
    }
  }
};
}  // namespace

/* The next table the final-scope walk looks at: a branch's parent path,
** or the enclosing table. */
static usymtab usymtab_finalScopeNext(usymtab t) {
  if (t->kind == US_CBRANCH) return usymtab_belowCases(t);
  if (t->kind == US_FBRANCH) {
    llassert(usymtab_isDefined(t->env) && t->env->kind == US_TBRANCH);
    return usymtab_isDefined(t->env) ? t->env->env : usymtab_undefined;
  }
  return t->env;
}

/* Whether the final-scope walk of a return may pass over branch table w
** once it looked at table u: each entry of w it would look at is a
** program variable u holds too (so already checked), neither out storage
** nor a local the walk checks at every level. */
static bool usymtab_finalScopeSkips(usymtab w, const std::vector<uint64_t> &keys) {
  if (usymtab_isUndefined(w) || (w->kind != US_TBRANCH && w->kind != US_FBRANCH) || w->lexlevel <= paramsScope) {
    return false;
  }
  for (int i = 0; i < w->nentries; i++) {
    uentry ce = w->entries[i];
    if (!uentry_isValid(ce) || ctype_isFunction(uentry_getType(ce))) continue;
    sRef sr = uentry_getSref(ce);
    if (!sRef_isValid(sr)) continue;
    if (sRef_getKind(sr) != SK_CVAR || uentry_isOut(ce)) return false;
    if (std::find(keys.begin(), keys.end(), CheckedRefs::key(sr)) == keys.end()) return false;
    if (w->lexlevel > functionScope && uentry_isVariable(ce) && sRef_isLocalVar(sr)
        && (sRef_isDependent(sr) || sRef_isLocalAlias(sr))) {
      return false;
    }
  }
  return true;
}

static unsigned usymtab_nextStamp(usymtab t) {
  usymtab next = usymtab_finalScopeNext(t);
  return usymtab_isDefined(next) ? next->slotStamp : 0u;
}

/* A jump stays good while no table it may pass changed: this one and the
** first past it by their stamps, the others (and a re-linked chain) by
** the changes a lookup's walk counts, which leave out the tables a walk
** from the current table does not pass beyond its first. */
static bool usymtab_hasFinalSkip(usymtab t) {
  return t->finalSkip != nullptr && t->finalSkipStamp == t->slotStamp && t->finalSkipNext == usymtab_nextStamp(t)
         && t->finalSkipOuter == usymtab_holderChanges();
}

/* The table after branch table u that a return's walk looks at next.  In
** an else-if chain each arm's table is inside the one before and holds a
** copy of the variables its condition reads: the walk goes past the copies
** at once, however long the chain, by the jump each table keeps. */
static usymtab usymtab_finalScopeAfter(usymtab u) {
  usymtab next = usymtab_finalScopeNext(u);
  if (u->kind != US_TBRANCH && u->kind != US_FBRANCH) return next;
  if (usymtab_hasFinalSkip(u)) return u->finalSkip;
  std::vector<uint64_t> keys;
  for (int i = 0; i < u->nentries; i++) {
    uentry ce = u->entries[i];
    if (!uentry_isValid(ce) || ctype_isFunction(uentry_getType(ce))) continue;
    sRef sr = uentry_getSref(ce);
    if (sRef_isValid(sr) && sRef_getKind(sr) == SK_CVAR) keys.push_back(CheckedRefs::key(sr));
  }
  usymtab w = next;
  while (usymtab_finalScopeSkips(w, keys)) {
    /* What w passes over holds only variables w holds. */
    w = usymtab_hasFinalSkip(w) ? w->finalSkip : usymtab_finalScopeNext(w);
  }
  if (usymtab_isUndefined(w)) return next;
  u->finalSkip = w;
  u->finalSkipStamp = u->slotStamp;
  u->finalSkipNext = usymtab_nextStamp(u);
  u->finalSkipOuter = usymtab_holderChanges();
  return w;
}

static bool usymtab_isStructOrUnionEntry(uentry ce) {
  return ctype_isStructOrUnion(ctype_realType(uentry_getType(ce)));
}

/* The release check of one entry's storage (steps 2 and 3). */
static void usymtab_checkEntryRelease(uentry ce, sRef sr, bool isReturn, const char *when, fileloc loc) {
  bool isParamEntry = uentry_isAnyParam(ce) || uentry_isRefParam(ce);

  if (usymtab_isStructOrUnionEntry(ce) && !isParamEntry && !uentry_isStatic(ce) && !sRef_isDependent(sr)
      && !sRef_isOwned(sr)) {
    sRefSet aliases = usymtab_allAliases(sr);
    if (sRefSet_isEmpty(aliases)) checkReleasedLocal(sr, loc);
    sRefSet_free(aliases);
    return;
  }
  if (uentry_isStatic(ce)) return;

  alkind ak = sRef_getAliasKind(sr);
  bool owning = ak == AK_NEWREF
                || ((sRef_isOnly(sr) || sRef_isFresh(sr) || sRef_isKeep(sr) || sRef_isOwned(sr)) && !sRef_isDead(sr)
                    && !sRef_isDefinitelyNull(sr) && !isProbableNullAlias(sr));
  if (!owning) return;
  if (!isReturn && passKindToAlias(sr)) return;

  const char *done = sRef_isKeep(sr) ? "transferred" : "released";
  if (sRef_hasAliasInfoRef(sr)) {
    if (llerror_optReport(FLG_MUSTFREE,
                          message("Last reference %q to %s storage %qnot %s before %s", sRef_unparse(sr),
                                  alkind_unparse(ak), sRef_unparseOpt(sRef_getAliasInfoRef(sr)), done, when),
                          loc)) {
      sRef_showRefLost(sr);
    }
  } else if (ak == AK_NEWREF) {
    if (llerror_optReport(FLG_MUSTFREE,
                          message("%s %q not released before %s",
                                  sRef_getOrigAliasKind(sr) == AK_KILLREF ? "Kill reference parameter" : "New reference",
                                  uentry_getName(ce), when),
                          loc)) {
      sRef_showAliasInfo(sr);
    }
  } else if (usymtab_isStructOrUnionEntry(ce)) {
    checkReleasedParam(sr, loc);
  } else if (llerror_optReport(FLG_MUSTFREE,
                               message("%s storage %q not %s before %s", alkind_capName(ak), uentry_getName(ce), done,
                                       when),
                               loc)) {
    sRef_showAliasInfo(sr);
  }
}

/* The after-call clauses of the function, held at its return. */
static void usymtab_checkReturnClauses(uentry fcn, fileloc loc) {
  if (!uentry_isValid(fcn) || !uentry_isFunction(fcn)) return;
  specialClauses_elements(uentry_getSpecialClauses(fcn), cl) {
    if (!specialClause_isAfter(cl)) continue;
    sRefTest test = specialClause_getPostTestFunction(cl);
    if (test == nullptr) continue;
    sRefSet_elements(specialClause_getRefs(cl), r) {
      sRef root = sRef_getRootBase(r);
      if (sRef_isResult(root)) continue;
      sRef rb = r;
      if (sRef_isParam(root)) {
        uentry p = usymtab_getParam(sRef_getParam(root));
        uentry cur = usymtab_lookupSafe(uentry_rawName(p));
        /* The parameter itself is judged as the body left it: by its
        ** body copy (the parameter keeps the state it was declared with). */
        const char *pn = uentry_rawName(p);
        uentry body = r == root && pn != nullptr && pn[0] == PARAM_PREFIX ? usymtab_lookupSafe(pn + 1) : nullptr;
        if (uentry_isValid(body) && uentry_isVariable(body) && sRef_isValid(uentry_getSref(body))
            && ctype_match(sRef_getType(uentry_getSref(body)), uentry_getType(p))) {
          rb = uentry_getSref(body);
        } else if (uentry_isValid(cur)) {
          rb = sRef_replaceRoot(r, uentry_getSref(cur));
        }
      } else if (!sRef_isNew(root) && !sRef_isType(root) && !sRef_isKindUnknown(root)) {
        llbug(message("Bad branch taken!"));
        continue;
      }
      if (!test(rb)) {
        if (llerror_optReport(specialClause_postErrorCode(cl),
                              message("%q storage %qcorresponds to storage listed in %q clause",
                                      specialClause_postErrorString(cl, rb), sRef_unparseOpt(rb),
                                      specialClause_unparseKind(cl)),
                              loc)) {
          sRefMod effect = specialClause_getCallEffectFunction(cl);
          if (effect != nullptr) effect(rb, loc);
        }
      }
    }
  }
}

void usymtab_checkFinalScope(bool isReturn) {
  usymtab utab = usymtab_getCurrentTab();
  const char *when = isReturn ? "return" : "scope exit";
  fileloc loc = g_currentloc;
  CheckedRefs checked;
  bool sawBody = false;

  usymtab stab = utab;
  while (usymtab_isDefined(stab)) {
    for (int i = 0; i < stab->nentries; i++) {
      uentry ce = stab->entries[i];
      if (!uentry_isValid(ce) || ctype_isFunction(uentry_getType(ce)) || !context_getFlag(FLG_MUSTFREE)) continue;
      sRef sr = uentry_getSref(ce);
      if (!sRef_isValid(sr)) continue;

      /* An only parameter released through its body copy is judged by
      ** the copy; the parameter's own entry still shows the caller's view. */
      if (isReturn && sawBody && stab->lexlevel == paramsScope && uentry_isAnyParam(ce)) continue;

      if (checked.hasSimilar(sr) || sRef_isGlobal(sRef_getRootBase(sr))) {
        if (context_getFlag(FLG_MUSTDEFINE) && uentry_isOut(ce) && sRef_usableState(sr) != YES) {
          (void) llerror_optReport(FLG_MUSTDEFINE,
                                   message("Out storage %q not defined before %s", uentry_getName(ce), when), loc);
        }
      } else {
        usymtab_checkEntryRelease(ce, sr, isReturn, when, loc);
      }

      if (stab->lexlevel > functionScope && uentry_isVariable(ce) && sRef_isLocalVar(sr)
          && (sRef_isDependent(sr) || sRef_isLocalAlias(sr))) {
        sRefSet by = usymtab_aliasedBy(sr);
        if (sRefSet_isEmpty(by)) checkLeaveTrans(ce);
        sRefSet_free(by);
      }
      checked.add(sr);
    }
    if (stab->lexlevel == functionScope && !usymtab_isBranch(stab)) sawBody = true;
    if (!isReturn || stab->lexlevel <= fileScope + 1) break;
    usymtab next = usymtab_isBranch(stab) ? usymtab_finalScopeAfter(stab) : stab->env;
    llassert(usymtab_isDefined(next));
    if (usymtab_isUndefined(next) || next->lexlevel <= fileScope) break;
    stab = next;
  }

  if (!isReturn && (usymtab_isUndefined(utab) || utab->lexlevel != paramsScope)) return;

  uentry fcn = context_getHeader();
  if (isReturn && context_maybeSet(FLG_GLOBALIAS) && usymtab_isDefined(utab)) aliasTable_checkGlobs(utab->aliases);
  usymtab_checkReturnClauses(fcn, loc);

  uentryList params = context_getParams();
  int np = uentryList_size(params);
  for (int i = 0; i < np; i++) {
    uentry p = uentryList_getN(params, i);
    if (!uentry_isValid(p) || uentry_isElipsisMarker(p)) continue;
    ctype rt = ctype_realType(uentry_getType(p));
    if (!ctype_isMutable(rt) && !ctype_isStructOrUnion(rt)) continue;
    uentry visible = usymtab_lookupSafe(uentry_rawName(p));
    if (uentry_isValid(visible)) checkParamReturn(visible);
  }

  /* A global that holds a pointer to a function is checked as any pointer
  ** is; only a name for a function itself has no state to check. */
  globSet declared = context_getGlobs();
  globSet_allElements(declared, g) {
    uentry ge = sRef_getUentry(g);
    if (uentry_isVariable(ge) && !uentry_isFunctionVariable(ge)) usymtab_checkGlobReturn(ge, g);
  }
  globSet_allElements(context_getUsedGlobs(), u) {
    if (globSet_member(declared, u)) continue;
    uentry ge = sRef_getUentry(u);
    if (uentry_isVariable(ge) && !uentry_isFunctionVariable(ge)) usymtab_checkGlobReturn(ge, sRef_undefined);
  }
}

void usymtab_checkGlobReturn(uentry e, sRef glob) {
  if (!context_getFlag(FLG_GLOBSTATE) || !uentry_isValid(e)) return;
  sRef s = uentry_getSref(e);
  fileloc loc = g_currentloc;

  sstate gs = sRef_getDefState(glob);
  if (sRef_isValid(glob) && (gs == SS_KILLED || gs == SS_UNDEFKILLED)) {
    if (sRef_isUndefined(s) || sRef_isUnuseable(s) || sRef_getDefState(s) == SS_UNKNOWN || sRef_isDead(s)) return;
    if (ctype_isMutableThroughTypedefs(uentry_getType(e))) {
      /* Null holds nothing to release: a global released and then set to
      ** null was released. */
      if (sRef_isDefinitelyNull(s)) return;
      if (llerror_optReport(FLG_GLOBSTATE,
                            message("Killed global %q not released before return", uentry_getName(e)), loc)) {
        sRef_showStateInfo(s);
      }
    } else {
      sRef_protectDerivs();
      checkKilledGlobal(s, loc);
      sRef_clearProtectDerivs();
    }
    return;
  }

  if (sRef_isUndefined(s)) {
    if (llerror_optReport(FLG_GLOBSTATE, message("Function returns with global %q undefined", uentry_getName(e)),
                          loc)) {
      sRef_showStateInfo(s);
    }
    return;
  }
  if (sRef_isDead(s)) {
    if (llerror_optReport(FLG_GLOBSTATE,
                          message("Function returns with global %q referencing released storage", uentry_getName(e)),
                          loc)) {
      sRef_showStateInfo(s);
      sRef_setDefState(s, SS_UNKNOWN, loc);
    }
  }
  if (ctype_isRealPointer(uentry_getType(e)) && sRef_possiblyNull(s) && !uentry_possiblyNull(e)) {
    if (llerror_optReport(FLG_GLOBSTATE,
                          message("Function returns with non-null global %q referencing null storage",
                                  uentry_getName(e)),
                          loc)) {
      sRef_showNullInfo(s);
    }
    return;
  }
  checkGlobReturn(e);
}

/* ------------------------------------------------------------------ */
/* Whole-program checks                                                */
/* ------------------------------------------------------------------ */

void usymtab_checkSpecDefined(void) {
  usymtab globtab = usymtab_getGlobalTab();
  llassert(usymtab_getCurrentTab() == globtab);
  if (usymtab_isUndefined(globtab)) return;

  for (int i = 0; i < globtab->nentries; i++) {
    uentry e = globtab->entries[i];
    if (!uentry_isValid(e) || uentry_isPrivate(e)) continue;
    fileloc spec = uentry_whereSpecified(e);
    fileloc decl = uentry_whereDeclared(e);

    if (context_getFlag(FLG_SPECUNDECL) && fileloc_isDefined(spec) && !uentry_hasGeneratedName(e)
        && !fileloc_isDefined(decl)) {
      (void) llerror_optReport(FLG_SPECUNDECL,
                               message("%s %q specified but not declared", uentry_ekindName(e), uentry_getName(e)),
                               spec);
    }
    if (uentry_isDefined(e)) continue;
    if (fileloc_isDefined(decl)) {
      if (!fileloc_isLibOrSystem(decl) && !uentry_isAnyTag(e) && fileloc_isCodeKind(decl)) {
        (void) llerror_optReport(FLG_DECLUNDEF,
                                 message("%s %q declared but not defined", uentry_ekindName(e), uentry_getName(e)),
                                 decl);
      }
    } else if (fileloc_isDefined(spec) && spec->kind != FL_IMPORT && spec->kind != FL_PREPROC
               && !fileloc_isLibOrSystem(spec) && !uentry_hasGeneratedName(e)) {
      bool varOrFcn = uentry_isVariable(e) || uentry_isFunction(e);
      (void) llerror_optReport(FLG_SPECUNDEF,
                               varOrFcn ? message("%s %q specified but not declared or defined", uentry_ekindName(e),
                                                  uentry_getName(e))
                                        : message("%s %q specified but not defined", uentry_ekindName(e),
                                                  uentry_getName(e)),
                               spec);
    }
  }
}

void usymtab_exportLocal(void) {
  usymtab t = usymtab_getCurrentTab();
  if (usymtab_isUndefined(t)) return;
  for (int i = 0; i < t->nentries; i++) {
    uentry ce = t->entries[i];
    if (!uentry_isValid(ce) || !ce->used) continue;
    if (uentry_isDatatype(ce) || uentry_isAnyTag(ce) || uentry_isEitherConstant(ce) || uentry_isIter(ce)
        || uentry_isEndIter(ce) || uentry_isExpandedMacro(ce)) {
      continue;
    }
    filelocList uses = ce->useLocs;
    if (filelocList_isEmpty(uses)) continue;
    fileloc def = uentry_whereDefined(ce);
    if (!fileloc_isDefined(def)) continue;
    bool allLocal = true;
    for (int u = 0; u < uses->nelements; u++) {
      if (!fileloc_sameFile(uses->elements[u], def)) {
        allLocal = false;
        break;
      }
    }
    if (!allLocal) continue;
    fileloc decl = uentry_whereDeclared(ce);
    if (fileloc_isDefined(decl) && fileloc_isSpecialFile(decl) && !context_getFlag(FLG_UNUSEDSPECIAL)) continue;
    fileloc at = fileloc_isDefined(decl) ? decl : def;
    if (llerror_optReport(FLG_EXPORTLOCAL,
                          message("%s exported but not used outside %s: %q", uentry_ekindName(ce),
                                  fileloc_getBase(def), uentry_getName(ce)),
                          at)) {
      uentry_showDefined(ce, at);
    }
  }
}

void usymtab_exportHeader(void) {
  usymtab t = usymtab_getCurrentTab();
  if (usymtab_isUndefined(t)) return;
  for (int i = 0; i < t->nentries; i++) {
    uentry ce = t->entries[i];
    if (!uentry_isValid(ce)) continue;
    if (uentry_isDatatype(ce) || uentry_isAnyTag(ce) || uentry_isEitherConstant(ce) || uentry_isStatic(ce)) continue;
    if (fileloc_isExternal(uentry_whereDefined(ce)) || uentry_isForward(ce)) continue;
    fileloc loc = uentry_whereDeclared(ce);
    if (!fileloc_isDefined(loc) && uentry_isFunction(ce)) loc = uentry_whereDefined(ce);
    if (!fileloc_isDefined(loc) || fileloc_isHeader(loc)) continue;
    if (fileloc_isSpecialFile(loc) && !context_getFlag(FLG_UNUSEDSPECIAL)) continue;

    bool rep = false;
    if (uentry_isVariable(ce)) {
      rep = llerror_optReport(FLG_EXPORTHEADERVAR,
                              message("%s %q exported but not declared in header file", uentry_ekindName(ce),
                                      uentry_getName(ce)),
                              loc);
    } else if (!uentry_isIter(ce) && !uentry_isEndIter(ce) && !uentry_isExpandedMacro(ce)
               && !cstring_equal(uentry_rawName(ce), "main")) {
      rep = llerror_optReport(FLG_EXPORTHEADER,
                              message("%s %q exported but not declared in header file", uentry_ekindName(ce),
                                      uentry_getName(ce)),
                              loc);
    }
    if (rep) uentry_showDefined(ce, loc);
  }
}

void usymtab_displayAllUses(void) {
  usymtab globtab = usymtab_getGlobalTab();
  llassert(usymtab_getCurrentTab() == globtab);
  if (usymtab_isUndefined(globtab)) return;

  std::vector<uentry> entries(globtab->entries, globtab->entries + globtab->nentries);
  std::stable_sort(entries.begin(), entries.end(),
                   [](uentry a, uentry b) { return uentry_compareUses(&a, &b) < 0; });
  for (uentry ue : entries) {
    if (!uentry_isValid(ue)) continue;
    fileloc def = uentry_whereDefined(ue);
    int n = filelocList_realSize(ue->useLocs);
    if (!fileloc_isDefined(def) || fileloc_isLibOrSystem(def) || n == 0) continue;
    llerror_msg(message("%q (%q), %d use%p:\n   %q", uentry_getName(ue), fileloc_unparse(def), n,
                        filelocList_unparseUses(ue->useLocs)));
  }
}
