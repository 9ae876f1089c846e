/*
** exprCalls.cpp: function calls, their arguments, what calls do to
** globals and modified storage, and order of evaluation.
*/
#include "basic.h"
#include "exprNode.h"
#include "exprChecks.h"
#include "lltok.h"
#include "fileloc.h"
#include "message.h"
#include "cstring.h"
#include "ctype.h"
#include "qtype.h"
#include "idDecl.h"
#include "multiVal.h"
#include "sRef.h"
#include "sRefSet.h"
#include "guardSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "cscanner.h"

#include <vector>
#include "exprInternal.h"

#include <vector>

/* ------------------------------------------------------------------ */
/* Calls                                                               */
/* ------------------------------------------------------------------ */

static void exprNode_mergeArgs(exprNode r, exprNodeList args) {
  for (int i = 0; i < exprNodeList_size(args); i++) {
    exprNode a = args->elements[i];
    if (a == NULL) continue;
    exprNode_checkUseState(r, a->sref, r->loc);
    exprNode_mergeUsesAndSets(r, a);
  }
}

exprNode exprNode_functionCall(exprNode f, exprNodeList args) {
  if (f == NULL) {
    exprNodeList_free(args);
    return NULL;
  }
  ctype t = ctype_realType(f->typ);
  if (ctype_isFunction(t)) return exprNode_callFunction(f, t, args);
  if (ctype_isPointer(t) && ctype_isFunction(ctype_realType(ctype_getBaseType(t))))
    return exprNode_callFunction(f, ctype_realType(ctype_getBaseType(t)), args);
  if (!ctype_isUnknown(t)) {
    exprNode_free(f);
    exprNodeList_free(args);
    return NULL;
  }
  exprNode r = exprNode_partialCopy(f);
  r->typ = ctype_unknown;
  exprNode_mergeArgs(r, args);
  r->kind = XPR_CALL;
  r->edata = exprData_makeCall(f, args);
  exprNode_addUnconstrainedSet(r, exprNode_unparse(f));
  return r;
}

exprNode exprNode_callFunction(exprNode f, ctype t, exprNodeList args) {
  uentry fcn = exprNode_lookupEntry(f);
  exprNode r = exprNode_partialCopy(f);
  r->typ = ctype_baseFunction(t);
  r->kind = XPR_CALL;
  r->edata = exprData_makeCall(f, args);
  exprNode_mergeArgs(r, args);
  if (fcn != NULL && uentry_isFunction(fcn) && fcn->info != NULL) {
    exitkind ek = fcn->info->fcn.exitCode;
    if (ek == XK_MUSTEXIT) r->exitCode = XK_MUSTEXIT;
    else if (ek == XK_TRUEEXIT || ek == XK_FALSEEXIT || exitkind_couldExit(ek)) r->exitCode = XK_MAYEXIT;
  }
  exprNode_addUnconstrainedSet(r, fcn != NULL ? (cstring)uentry_rawName(fcn) : NULL);
  return r;
}

int exprNode_checkArgs(uentry fcn, exprNode f, ctype t, exprNodeList args, exprNode res) {
  return exprNode_checkArgList(fcn, f, ctype_argsFunction(t), args, false, res);
}
int exprNode_checkArgList(uentry fcn, exprNode f, uentryList params, exprNodeList args, bool isIter,
                          exprNode res) {
  return 0;
}
bool exprNode_matchArgType(ctype t, exprNode e) { return true; }

void exprNode_checkPrintfArgs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int argno) {}
void exprNode_checkScanfArgs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int argno) {}
void exprNode_checkMessageArgs(exprNode f, uentry fcn, exprNodeList args, int argno) {}
bool exprNode_isFormatFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#'; }

void checkModGlobs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int formatStart) {}
void exprNode_checkCallArgsAndMods(exprNode f, cstring fname, uentryList params, exprNodeList args,
                                   bool hasMods, sRefSet mods, bool specified, int formatStart) {}
void exprNode_checkCallArgsUnconstrained(exprNode f, uentryList params, exprNodeList args) {
  exprNode_checkCallArgsAndMods(f, NULL, params, args, false, NULL, false, 0);
}
void exprNode_checkOneArg(uentry param, exprNode arg, exprNode f, bool specified, int argno, int nargs) {}
void exprNode_checkUniqueAliasing(exprNode f, exprNode arg, exprNodeList args, int argno, uentry param) {}
void exprNode_checkArgsEvalOrder(exprNode f, exprNodeList args) {}
void exprNode_checkArgEvalOrder(exprNode f, exprNodeList args, exprNode a, int n) {}
void exprNode_checkBinaryEvalOrder(exprNode left, exprNode right, lltok op) {}
void exprNode_checkOperandSets(exprNode left, exprNode right, sRefSet lset, sRefSet rset, lltok op,
                               flagcode flag) {}

