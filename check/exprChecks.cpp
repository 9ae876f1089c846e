/*
** exprChecks.cpp: checks over complete statements, tests and returns.
**
** An expression statement is checked for an ignored result and for having
** no effect; a test for being an assignment or not boolean; a returned
** value against the function's result type, its storage transfer, and
** the references and representations it hands out.  The body,
** modification and export checks live in exprBodyChecks.cpp.
*/
#include "basic.h"
#include "exprChecks.h"
#include "exprNode.h"
#include "context.h"
#include "ctype.h"
#include "cstring.h"
#include "message.h"
#include "flags.h"
#include "llerror.h"
#include "typeError.h"
#include "sRef.h"
#include "sRefSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "aliasChecks.h"
#include "fileloc.h"
#include "usymtab.h"

/* ------------------------------------------------------------------ */
/* Statements                                                          */
/* ------------------------------------------------------------------ */

void exprNode_checkStatement(exprNode e) {
  // A null expression draws no report here, and the other checks that take an expression begin
  // with the same test.
  if (e == NULL) return;
  // Remembers whether the ignored value was reported, so that one call statement does not also get
  // a no-effect report.
  bool shown = false;

  if (e->kind == XPR_CALL && !ctype_isUnknown(e->typ) && !ctype_isRealVoid(e->typ)) {
    flagcode f = FLG_RETVALOTHER;
    // The boolean test comes first and looks at the realish type, so a type that passes both tests
    // is filed under FLG_RETVALBOOL, not FLG_RETVALINT. A type that passes neither keeps
    // FLG_RETVALOTHER.
    if (ctype_isManifestBool(ctype_realishType(e->typ))) f = FLG_RETVALBOOL;
    else if (ctype_isIntOrShortKind(e->typ)) f = FLG_RETVALINT;
    shown = llerror_optReport(
        f, message("Return value (type %t) ignored: %q", e->typ, exprNode_firstPartText(e)), e->loc);
  }

  // A statement that may leave by a jump or an exit does something even when it sets no storage,
  // so it must be let go before the sets are examined.
  if (shown || exprNode_mayEscape(e) || e->canBreak) return;
  if (sRefSet_hasRealElement(e->sets) || sRefSet_hasRealElement(e->msets)) return;

  // Neither set has a real element at this point. Two empty sets mean that nothing was modified; a
  // set that still holds something may stand for an unconstrained call, which gets the weaker
  // report under its own flag.
  if (sRefSet_isEmpty(e->sets) && sRefSet_isEmpty(e->msets)) {
    llerror_optReport(FLG_NOEFFECT, message("Statement has no effect: %q", exprNode_firstPartText(e)), e->loc);
  } else if (context_getFlag(FLG_NOEFFECTUNCON) || context_maybeSet(FLG_NOEFFECTUNCON)) {
    // The sets are preferred to the msets, and the message lists the unconstrained elements of the
    // chosen one. With empty sets and an unconstrained element in msets, which is msets; with none
    // in either, nothing is reported.
    sRefSet which = sRefSet_hasUnconstrained(e->sets)    ? e->sets
                    : sRefSet_hasUnconstrained(e->msets) ? e->msets
                                                         : NULL;
    if (which != NULL) {
      llerror_optReport(FLG_NOEFFECTUNCON,
                        message("Statement has no effect (possible undected modification through call to %q): %q",
                                sRefSet_unparseUnconstrained(which), exprNode_firstPartText(e)),
                        e->loc);
    }
  }
}

/* ------------------------------------------------------------------ */
/* Tests                                                               */
/* ------------------------------------------------------------------ */

void exprNode_checkPred(const char *what, exprNode e) {
  if (e == NULL) return;
  // There is no return after this report: the type is tested as well, so if (p = q) on pointers
  // can draw both FLG_PREDASSIGN and FLG_PREDBOOLPTR.
  if (e->kind == XPR_ASSIGNMENT) {
    llerror_optReport(FLG_PREDASSIGN,
                      message("Test expression for %s is assignment expression: %s", what, exprNode_unparse(e)),
                      e->loc);
  }
  if (!ctype_isRealBool(e->typ)) {
    flagcode f = ctype_isRealPointer(e->typ) ? FLG_PREDBOOLPTR
                 : ctype_isRealInt(e->typ)   ? FLG_PREDBOOLINT
                                             : FLG_PREDBOOLOTHERS;
    llerror_optReport(f,
                      message("Test expression for %s not %s, type %t: %s", what, context_printBoolName(), e->typ,
                              exprNode_unparse(e)),
                      e->loc);
  }
}

/* ------------------------------------------------------------------ */
/* Returns                                                             */
/* ------------------------------------------------------------------ */

static ctype exprChecks_resultType(void) { return ctype_baseFunction(context_currentFunctionType()); }

// Sorts a return by its context: a macro body gets a hint, a real function of function type has
// the value checked, and in other contexts the return passes without a report.
void exprNode_checkReturn(exprNode e) {
  if (e == NULL) return;
  if (!context_inRealFunction()) {
    if (context_inMacro()) {
      llerror_hintError(FLG_CONTROL,
                        message("Macro %s uses return (not functional)", context_inFunctionName()), g_currentloc);
    }
  } else if (ctype_isFunction(context_currentFunctionType())) {
    exprNode_checkReturnValue(e);
  }
}

// Runs from the basic check to the finer ones: type match, storage transfer, then aliases and
// exposed representation. A type mismatch ends the sequence.
void exprNode_checkReturnValue(exprNode e) {
  if (e == NULL) return;
  ctype rt = exprChecks_resultType();
  ctype t = e->typ;

  // A value of another type is still accepted when it is a constant that exprNode_constantFits
  // allows for the declared type.
  if (!ctype_forceMatch(rt, t) && !exprNode_constantFits(rt, e)) {
    (void)llerror_optTypeError(FLG_TYPE, t, e, rt, NULL,
                               message("Return value type %t does not match declared type %t: %s", t, rt,
                                       exprNode_unparse(e)),
                               e->loc);
    // Leaves whether or not the mismatch was shown, since the answer of llerror_optTypeError is
    // dropped.
    return;
  }

  uentry fcn = context_getHeader();
  // Must stay above the returns below: the transfer is checked even for exposed or observer
  // results and with both alias flags off.
  checkReturnTransfer(e, fcn);

  sRef ret = uentry_getSref(fcn);
  // A result declared exposed or observer already tells the caller that it refers to storage held
  // elsewhere, so the reference needs no report.
  if (sRef_isExposed(ret) || sRef_isObserver(ret)) return;
  bool alias = context_getFlag(FLG_RETALIAS);
  bool expose = context_getFlag(FLG_RETEXPOSE);
  if (!alias && !expose) return;

  sRef root = sRef_getRootBase(e->sref);
  // An expression of unknown type is judged by the declared result type, so that the mutability
  // test has something to go on.
  ctype tt = ctype_isUnknown(t) ? rt : t;
  if (root == NULL || !ctype_isMutableThroughTypedefs(tt)) return;
  // The visitor starts from the root, not from e's own reference: s in the callbacks is first this
  // root, then its aliases.
  if (alias) sRef_forEachAliasChecked(exprNode_checkReturnAlias, NULL, root, e, e);
  if (expose && sRef_isReference(e->sref)) sRef_forEachAliasChecked(exprNode_checkReturnExpose, NULL, root, e, e);
}

void exprNode_checkEmptyReturn(fileloc loc) {
  if (!context_inRealFunction() || !ctype_isFunction(context_currentFunctionType())) return;
  ctype rt = exprChecks_resultType();
  // Void is ruled out before the unknown type, which stands for a function declared without a
  // result type and gets its own message.
  if (ctype_isVoidDeep(rt)) return;
  if (ctype_isUnknown(rt)) {
    llerror_optReport(FLG_CONTROL, message("Empty return in function declared to implicitly return int"), loc);
  } else {
    llerror_optReport(FLG_CONTROL, message("Empty return in function declared to return %t", rt), loc);
  }
}

/* The declared parameter entry of parameter number n of the current
** function, or NULL when n is out of range. */
static uentry exprChecks_param(int n) {
  uentryList params = context_getParams();
  if (n < 0 || n >= uentryList_size(params)) return NULL;
  return uentryList_getN(params, n);
}

/* The number of the parameter that s is itself, or -1: a parameter
** reference; the body's copy of a parameter, which is how a function body
** names it (a variable of the function's scope with a parameter's index);
** or a variable by which the parameter table holds a parameter (its place
** among the function's parameters is found by name). */
static int exprChecks_paramNumber(sRef s) {
  if (s == NULL) return -1;
  if (s->kind == SK_PARAM) return s->info->paramno;
  if (s->kind != SK_CVAR || !context_inFunctionLike()) return -1;
  uentryList params = context_getParams();
  // Parameters take the first indices of the function's scope. With two parameters, index 1 gives
  // 1, while index 2 is a local variable and gives -1.
  if (s->info->cvar.lexlevel == functionScope) {
    return s->info->cvar.index < uentryList_size(params) ? s->info->cvar.index : -1;
  }
  if (s->info->cvar.lexlevel != paramsScope) return -1;
  uentry ue = sRef_getUentry(s);
  if (ue == NULL || !uentry_isAnyParam(ue)) return -1;
  for (int i = 0; i < uentryList_size(params); i++) {
    if (cstring_equal(uentry_rawName(uentryList_getN(params, i)), uentry_rawName(ue))) return i;
  }
  // A parameter entry whose name is not in the list gets the number one past the last. With two
  // parameters that is 2: it counts as a parameter for the callers, but exprChecks_param(2) gives
  // NULL.
  return uentryList_size(params);
}

/* An alias that is the same parameter as the reference: the parameter
** was seen already. */
static bool exprChecks_sameParam(sRef s, sRef alias) {
  int n = exprChecks_paramNumber(s);
  // The n >= 0 test is needed because two references that are not parameters both give -1 and
  // would otherwise compare equal.
  return alias != NULL && n >= 0 && n == exprChecks_paramNumber(alias);
}

/* The alias visitor calls these first with the returned reference itself
** (no alias), then with each alias found, as (alias, e, reference). */
bool exprNode_checkReturnAlias(sRef s, exprNode e, sRef alias, exprNode err) {
  (void)err;
  if (e == NULL || s == NULL) return false;
  ctype t = ctype_isUnknown(e->typ) ? sRef_getType(s) : e->typ;
  if (!ctype_isMutableThroughTypedefs(t) || exprChecks_sameParam(s, alias)) return false;
  cstring etext = exprNode_unparse(e);

  // An alias with the same name as the reference is handled as the reference itself, which avoids
  // a message saying that something is returned through itself.
  if (alias == NULL || sRef_sameName(s, alias)) {
    if (sRef_isGlobal(s)) {
      llerror_optReport(FLG_RETALIAS,
                        message("Function returns reference to global %q: %s", sRef_unparse(s), etext), e->loc);
      return true;
    }
    int n = exprChecks_paramNumber(s);
    if (n >= 0) {
      uentry p = exprChecks_param(n);
      if (p == NULL) {
        llbug(message("ret alias: bad paramno"));
        return true;
      }
      sRef ps = uentry_getSref(p);
      // The annotations are read from the declared parameter, not from s, whose states may have
      // changed in the body. Any one of the four permits handing the parameter back.
      if (!uentry_isReturned(p) && !sRef_isOnly(ps) && !sRef_isExposed(ps) && !sRef_isRefCounted(ps)) {
        llerror_optReport(FLG_RETALIAS,
                          message("Function returns reference to parameter %q: %s", sRef_unparse(s), etext),
                          e->loc);
      }
      // True means that the parameter has been dealt with, also when its annotations made a report
      // unnecessary.
      return true;
    }
    return false;
  }

  // Here s is the storage found and alias the returned reference: if the returned p may point to
  // global g, the message names g through alias p.
  if (sRef_isGlobal(s)) {
    llerror_optReport(FLG_RETALIAS,
                      message("Function may return reference to global %q through alias %q: %s", sRef_unparse(s),
                              sRef_unparse(alias), etext),
                      e->loc);
    return true;
  }
  int n = exprChecks_paramNumber(s);
  // Unlike the direct case, this tests only on s itself, and a parameter number without an entry
  // is reported instead of ending in llbug.
  if (n >= 0 && !sRef_isOnly(s)) {
    uentry p = exprChecks_param(n);
    if (p == NULL || !uentry_isReturned(p)) {
      llerror_optReport(FLG_RETALIAS,
                        message("Function may return reference to parameter %q through alias %q: %s",
                                sRef_unparse(s), sRef_unparse(alias), etext),
                        e->loc);
    }
    return true;
  }
  return false;
}

bool exprNode_checkReturnExpose(sRef s, exprNode e, sRef alias, exprNode err) {
  (void)err;
  if (e == NULL || s == NULL || exprChecks_sameParam(s, alias)) return false;
  if (alias == NULL || sRef_sameName(s, alias)) {
    // In the first visit s is the root, so for a returned s->names it is the type of s that must
    // be abstract and mutable.
    ctype t = sRef_getType(s);
    if (ctype_isAbstract(t) && ctype_isMutableThroughTypedefs(t)) {
      llerror_optReport(FLG_RETEXPOSE,
                        message("Return value exposes rep of %s: %s", ctype_unparse(t), exprNode_unparse(e)),
                        e->loc);
      return true;
    }
    return false;
  }
  // An alias may be a part of a larger object, so the type tested is that of its root base, while
  // the message prints the alias itself.
  ctype t = sRef_getType(sRef_getRootBase(s));
  if (ctype_isAbstract(t) && ctype_isMutableThroughTypedefs(t)) {
    llerror_optReport(FLG_RETEXPOSE,
                      message("Return value may expose rep of %s through alias %q: %s", ctype_unparse(t),
                              sRef_unparse(s), exprNode_unparse(e)),
                      e->loc);
    return true;
  }
  return false;
}
