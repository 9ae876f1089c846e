/*
** exprBodyChecks.cpp: checks at the end of a function or iterator
** body, the modification checks run for every write of storage, and the
** export check of a declaration reaching the global scope.
*/
#include "basic.h"
#include "exprChecks.h"
#include "exprNode.h"
#include "context.h"
#include "fileloc.h"
#include "message.h"
#include "cstring.h"
#include "ctype.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "flags.h"
#include "llerror.h"
#include "varKinds.h"

static bool report(flagcode f, cstring text, fileloc loc) { return llerror_optReport(f, text, loc); }
static bool maybeOn(flagcode f) { return context_getFlag(f) || context_maybeSet(f); }

void exprNode_checkFunctionBody(exprNode body) {
  if (body == NULL) return;
  if (exprNode_alwaysLeaves(body)) return;
  if (context_getFlag(FLG_NORET) && !exprNode_exitIsError(body) && context_inRealFunction()) {
    ctype ft = context_currentFunctionType();
    if (ctype_isFunction(ctype_realType(ft))) {
      ctype rt = ctype_baseFunction(ctype_realType(ft));
      if (!ctype_isVoid(rt)) {
        if (ctype_isUnknown(rt))
          (void)report(FLG_NORET, cstring_copy("Path with no return in function declared to implicity return int"),
                       g_currentloc);
        else
          (void)report(FLG_NORET, message("Path with no return in function declared to return %t", rt),
                       g_currentloc);
      }
    }
  }
  context_returnFunction();
}

void exprNode_checkFunction(uentry header, exprNode body) {
  (void)header;
  exprNode_free(body);
}

void exprNode_checkIterBody(exprNode body) {
  context_exitClausesToFunction();
  context_exitAllClauses();
  exprNode_free(body);
}

void exprNode_checkIterEndBody(exprNode body) {
  context_exitClausesToFunction();
  context_exitAllClauses();
  exprNode_free(body);
}

void exprNode_checkAllMods(sRefSet mods, uentry ue) {
  if (ue == NULL) return;
  uentry cur = context_getHeader();
  fileloc specLoc = cur != NULL ? uentry_whereSpecified(cur) : NULL;
  bool namesCorrespond = true;
  if (cur != NULL && uentry_isFunction(cur)) {
    uentryList specParams = uentry_getParams(cur);
    uentryList params = context_getParams();
    if (!uentryList_isEmpty(specParams) && uentryList_size(specParams) != uentryList_size(params))
      llbug(message("exprNode_checkAllMods: parameter lists have different sizes: %q (%d) / %q (%d)",
                    uentryList_unparse(specParams), uentryList_size(specParams), uentryList_unparse(params),
                    uentryList_size(params)));
    namesCorrespond = uentryList_size(specParams) == 0 || uentry_rawName(uentryList_getN(specParams, 0)) != NULL;
  }
  fileloc loc = uentry_whereLast(ue);
  sRefSet_elements(mods, m) {
    if (sRef_isNothing(m) || sRef_isSpecState(m)) continue;
    bool shown = false;
    if (sRef_isInternalState(m)) {
      if (!sRef_isModified(m) && !sRefSet_hasStatic(mods))
        shown = report(FLG_MUSTMOD,
                       message("Function %q specified to modify internal state but no internal state is modified",
                               uentry_getName(ue)),
                       loc);
    } else if (!sRef_isModified(m)) {
      if (specLoc == NULL || !fileloc_isLibOrSystem(specLoc) || namesCorrespond)
        shown = report(FLG_MUSTMOD,
                       message("Suspect object listed in modifies of %q not modified: %q", uentry_getName(ue),
                               sRef_unparse(m)),
                       loc);
      else
        shown = report(FLG_MUSTMOD,
                       message("Suspect object listed (%q) in modifies clause of %q not modified: %q",
                               fileloc_unparse(specLoc), uentry_getName(ue), sRef_unparse(m)),
                       loc);
    }
    if (shown && specLoc != NULL && !fileloc_equal(specLoc, loc))
      llerror_locMsg(message("Specification of %q", uentry_getName(ue)), specLoc);
  }
}

/* The globals listed for the function being left (globs) that its body
** did not use (used), each reported under globuse at the function's
** specification, or at its declaration when it has none. */
void exprChecks_checkUnusedGlobals(globSet globs, globSet used) {
  uentry fn = (context_inFunctionLike() || context_inMacroConstant()) ? context_getHeader() : uentry_undefined;
  fileloc loc = uentry_whereSpecified(fn);
  if (loc == NULL) loc = uentry_whereDeclared(fn);
  if (loc == NULL) loc = g_currentloc;
  /* A specification lists its globals in its globals clause alone: what
  ** its modifies and checks clauses only imply is not listed there (an
  ** imported specification's clause is not known apart from them). */
  sRefSet implied = fileloc_isSpec(uentry_whereSpecified(fn)) ? uentry_getMods(fn) : sRefSet_undefined;
  globSet_allElements(globs, g) {
    if (g == NULL || sRef_isInternalState(g) || sRef_isSpecState(g) || sRef_isNothing(g)) continue;
    if (globSet_member(used, g)) continue;
    bool isImplied = false;
    sRefSet_elements(implied, m) {
      if (m != NULL && sRef_similar(sRef_getRootBase(m), g)) isImplied = true;
    }
    if (isImplied && !uentry_clauseListsGlobal(fn, g)) continue;
    if (fileloc_isLibOrSystem(loc))
      (void)report(FLG_GLOBUSE, message("Global %q listed (%q) but not used", sRef_unparse(g), fileloc_unparse(loc)),
                   loc);
    else
      (void)report(FLG_GLOBUSE, message("Global %q listed but not used", sRef_unparse(g)), loc);
  }
}

/* The flag a modification of s is reported under: mods inside a
** function with a modifies clause, modnomods in one without; the system
** state goes under modfilesys (from a function without a clause only
** while modnomods is on). */
static flagcode exprNode_modificationFlag(sRef s) {
  bool hasMods = context_hasMods();
  flagcode f = hasMods ? FLG_MODS : FLG_MODNOMODS;
  if (sRef_isSystemState(s) && (hasMods || context_getFlag(FLG_MODNOMODS))) f = FLG_MODFILESYS;
  return f;
}

/* A modification is reported at all: mods is on, and the function has a
** modifies clause or modnomods is on. */
static bool exprNode_modificationsReported(void) {
  return context_getFlag(FLG_MODS) && (context_hasMods() || context_getFlag(FLG_MODNOMODS));
}

static fileloc exprNode_modLoc(exprNode e) {
  fileloc l = exprNode_isDefined(e) ? exprNode_loc(e) : NULL;
  return l != NULL ? l : g_currentloc;
}

/* The alias is reached directly: none, or one of the same name. */
static bool exprNode_isDirect(sRef s, sRef alias) { return alias == NULL || sRef_sameName(alias, s); }

/* The reference an observer message names: the base of a dereference,
** the pointed-to storage of an address, else the reference itself. */
static sRef exprNode_observerTextRef(sRef s) {
  if (sRef_isPointer(s) || sRef_isAddress(s)) return sRef_getBaseSafe(s);
  return s;
}

/* The three observer messages; true when one was shown (its observer's
** origin is then added). */
static bool exprNode_reportObserverModify(sRef s, exprNode e, sRef alias, exprNode err) {
  sRef t = exprNode_observerTextRef(s);
  fileloc loc = exprNode_modLoc(e);
  bool shown;
  if (exprNode_isDirect(s, alias)) {
    if (t == NULL || sRef_isNew(t) || sRef_isType(t) || sRef_isKindUnknown(t))
      shown = report(FLG_MODOBSERVER,
                     message("Suspect modification of observer returned by function call: %s", exprNode_unparse(err)),
                     loc);
    else
      shown = report(FLG_MODOBSERVER,
                     message("Suspect modification of observer %q: %s", sRef_unparse(t), exprNode_unparse(err)), loc);
  } else {
    shown = report(FLG_MODOBSERVER,
                   message("Suspect modification of observer %q through alias %q: %s", sRef_unparse(t),
                           sRef_unparse(alias), exprNode_unparse(err)),
                   loc);
  }
  if (shown) sRef_showExpInfo(s);
  return shown;
}

bool exprNode_checkModifyReport(sRef s, exprNode e, sRef alias, exprNode err) {
  flagcode f = exprNode_modificationFlag(s);
  if (exprNode_isDefined(e)) e->sets = sRefSet_insert(e->sets, s);
  sRefSet mods = context_getModifies();
  if (!exprNode_modificationsReported()) {
    if (maybeOn(FLG_MUSTMOD)) (void)sRef_checkModifyValByFlag(s, mods);
    if (s != NULL && s->aliaskind == AK_REFS) sRef_setModified(s);
    return false;
  }
  if (sRef_checkModifyValByFlag(s, mods)) return false;
  sRef root = sRef_getRootBase(s);
  if (sRef_isGlobal(root) && !context_checkGlobalFlag(root)) return false;
  fileloc loc = exprNode_modLoc(e);
  if (exprNode_isDirect(s, alias)) {
    if (sRef_isLocalVar(root))
      (void)report(f, message("Undocumented modification of internal state (%q): %s", sRef_unparse(s),
                              exprNode_unparse(err)),
                   loc);
    else
      (void)report(f, message("Undocumented modification of %q: %s", sRef_unparse(s), exprNode_unparse(err)), loc);
  } else if (sRef_isPointerOrGlobalPath(s) && !sRef_isAddress(s)) {
    (void)report(f, message("Possible undocumented modification of %q through alias %q: %s", sRef_unparse(s),
                            sRef_unparse(alias), exprNode_unparse(err)),
                 loc);
  }
  return true;
}

bool exprNode_checkModifyCallback(sRef s, exprNode e, sRef alias, exprNode err) {
  return exprNode_checkModifyReport(s, e, alias, err);
}

/* A new pointer stored in a place that holds an observer pointer (a field
** or variable annotated observer) changes that place, not the storage
** observed; a place inside observer storage is observed itself. */
static bool exprNode_replacesObserverPointer(sRef s) {
  return ctype_isRealPointer(sRef_getType(s)) && !sRef_isObserver(sRef_getBaseSafe(s));
}

bool exprNode_checkModifyValCallback(sRef s, exprNode e, sRef alias, exprNode err) {
  if (sRef_isPointerOrGlobalPath(s) && sRef_isObserver(s) && !exprNode_replacesObserverPointer(s) &&
      maybeOn(FLG_MODOBSERVER))
    (void)exprNode_reportObserverModify(s, e, alias, err);
  return exprNode_checkModifyReport(s, e, alias, err);
}

void exprNode_checkModify(exprNode e, exprNode err) {
  llassert(exprNode_isDefined(e));
  if (!exprNode_isDefined(e) || e->sref == NULL) return;
  sRef_forEachAliasChecked(exprNode_checkModifyCallback, sRef_isPointerOrGlobalPath, e->sref, e, err);
}

void exprNode_checkModifyVal(exprNode e, exprNode err) {
  llassert(exprNode_isDefined(e));
  if (!exprNode_isDefined(e) || e->sref == NULL) return;
  sRef_forEachAliasChecked(exprNode_checkModifyValCallback, sRef_isPointerOrGlobalPath, e->sref, e, err);
}

bool exprNode_checkCallModifyCallback(sRef s, exprNode e, sRef alias, exprNode err) {
  sRefSet mods = context_getModifies();
  if (sRef_isObserver(s) && maybeOn(FLG_MODOBSERVER)) {
    (void)exprNode_reportObserverModify(s, e, alias, err);
    return true;
  }
  flagcode f = exprNode_modificationFlag(s);
  if (!maybeOn(FLG_MODS)) {
    if (maybeOn(FLG_MUSTMOD)) (void)sRef_checkModifyByFlag(s, mods);
    return false;
  }
  if (!sRef_checkModifyByFlag(s, mods)) {
    sRef root = sRef_getRootBase(s);
    if (sRef_isGlobal(root) && !uentry_isChecked(sRef_getUentry(root))) return false;
    fileloc loc = exprNode_modLoc(e);
    if (exprNode_isDirect(s, alias)) {
      if (sRef_isLocalVar(root))
        (void)report(f, message("Undocumented modification of internal state (%q) through call to %s: %s",
                                sRef_unparse(s), exprNode_unparse(e), exprNode_unparse(err)),
                     loc);
      else
        (void)report(f, message("Undocumented modification of %q possible from call to %s: %s", sRef_unparse(s),
                                exprNode_unparse(e), exprNode_unparse(err)),
                     loc);
    } else {
      (void)report(f, message("Undocumented modification of %q possible from call to %s (through alias %q): %s",
                              sRef_unparse(s), exprNode_unparse(e), sRef_unparse(alias), exprNode_unparse(err)),
                   loc);
    }
    return true;
  }
  return false;
}

void exprNode_checkCallModify(sRef s, exprNodeList args, exprNode f, exprNode err) {
  sRef sub = sRef_substituteArgs(s, args);
  if (sub == NULL) return;
  sRef_forEachAliasChecked(exprNode_checkCallModifyCallback, NULL, sub, f, err);
}

bool exprChecks_checkExport(uentry e) {
  if (e == NULL || !context_maybeExport(e)) return false;
  fileloc loc = uentry_whereDeclared(e);
  if (loc == NULL || !fileloc_isHeader(loc) || fileloc_isLibOrSystem(loc) || loc->kind == FL_IMPORT) return false;
  if (uentry_isStatic(e)) return false;
  if (uentry_isFunction(e) || (uentry_isVariable(e) && ctype_isFunction(ctype_realType(uentry_getType(e)))))
    return report(FLG_EXPORTFCN, message("Function exported, but not specified: %q", uentry_getName(e)), loc);
  if (uentry_isExpandedMacro(e))
    return report(FLG_EXPORTMACRO, message("Expanded macro exported, but not specified: %q", uentry_getName(e)), loc);
  if (uentry_isVariable(e) && !uentry_isAnyParam(e))
    return report(FLG_EXPORTVAR, message("Variable exported, but not specified: %q", uentry_getName(e)), loc);
  if (uentry_isEitherConstant(e))
    return report(FLG_EXPORTCONST, message("Constant exported, but not specified: %q", uentry_getName(e)), loc);
  if (uentry_isIter(e) || uentry_isEndIter(e))
    return report(FLG_EXPORTITER, message("Iterator exported, but not specified: %q", uentry_getName(e)), loc);
  if (uentry_isDatatype(e)) return false;
  BADBRANCH;
}
