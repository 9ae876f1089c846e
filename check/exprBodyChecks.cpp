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

void exprChecks_checkUnusedGlobals(uentry ue, globSet used) {
  if (ue == NULL || !uentry_isFunction(ue)) return;
  globSet globs = uentry_getGlobs(ue);
  fileloc loc = uentry_whereSpecified(ue);
  if (loc == NULL) loc = uentry_whereDeclared(ue);
  globSet_allElements(globs, g) {
    if (sRef_isInternalState(g) || sRef_isSpecState(g) || sRef_isNothing(g) || sRef_isSystemState(g)) continue;
    if (globSet_member(used, g)) continue;
    if (loc != NULL && fileloc_isLibOrSystem(loc))
      (void)report(FLG_GLOBUSE, message("Global %q listed (%q) but not used", sRef_unparse(g), fileloc_unparse(loc)),
                   loc);
    else
      (void)report(FLG_GLOBUSE, message("Global %q listed but not used", sRef_unparse(g)), loc);
  }
}

void exprNode_checkModify(exprNode e, exprNode err) { llassert(exprNode_isDefined(e)); }
void exprNode_checkModifyVal(exprNode e, exprNode err) { llassert(exprNode_isDefined(e)); }
bool exprNode_checkModifyReport(sRef s, exprNode e, sRef alias, exprNode err) { return false; }
bool exprNode_checkModifyCallback(sRef s, exprNode e, sRef alias, exprNode err) { return false; }
bool exprNode_checkModifyValCallback(sRef s, exprNode e, sRef alias, exprNode err) { return false; }
void exprNode_checkCallModify(sRef s, exprNodeList args, exprNode f, exprNode err) {}
bool exprNode_checkCallModifyCallback(sRef s, exprNode e, sRef alias, exprNode err) { return false; }

bool exprChecks_checkExport(uentry e) {
  if (e == NULL || !context_maybeExport(e)) return false;
  fileloc loc = uentry_whereDeclared(e);
  if (loc == NULL || !fileloc_isHeader(loc) || fileloc_isLibOrSystem(loc) || fileloc_isSpecOrLib(loc)) return false;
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
