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
#include "typeError.h"
#include "aliasChecks.h"
#include "globSet.h"
#include "enumNameList.h"

#include <vector>
#include "exprInternal.h"

#include <vector>

/* ------------------------------------------------------------------ */
/* Calls                                                               */
/* ------------------------------------------------------------------ */

static bool report(flagcode f, cstring text, fileloc loc) { return llerror_optReport(f, text, loc); }

// Also true when the flag itself reads off but context_maybeSet holds, so a guarded check can run
// in that case too. The report made inside such a check is handed the flag again.
static bool maybeOn(flagcode f) { return context_getFlag(f) || context_maybeSet(f); }

// Takes over f and args: they end up in the call node's edata or are freed on the failing paths. A
// callee of function type goes to exprNode_callFunction. One of a known other type is reported and
// gives NULL. One of unknown type gives a call node of unknown type whose effects are taken as
// unconstrained.
exprNode exprNode_functionCall(exprNode f, exprNodeList args) {
  if (f == NULL) {
    exprNodeList_free(args);
    return NULL;
  }
  sRef fs = f->sref;
  // Only a callee held in a local variable is examined here, such as a function pointer p in p(x).
  // Its use state is checked, and its null state is too unless a guard in the symbol table covers
  // it.
  if (fs != NULL && sRef_isLocalVar(fs)) {
    exprNode_checkUseState(f, fs, f->loc);
    if (sRef_possiblyNull(fs) && !usymtab_isGuardedAux(fs)) {
      if (report(FLG_NULLDEREF,
                 message("Function call using %q pointer %q", sRef_nullMessage(fs), sRef_unparse(fs)),
                 f->loc)) {
        sRef_showNullInfo(fs);
        // Done only when the message was really given, so that the same pointer is not held as
        // possibly null by what follows.
        sRef_setNullUnknown(fs);
      }
    }
  }
  ctype t = ctype_realType(f->typ);
  if (ctype_isRealFunction(f->typ)) {
    // ctype_isRealFunction also lets through a callee whose real type is not itself a function, as
    // with a pointer to function. The base type is then the one that carries the parameters and
    // the return type.
    ctype ft = ctype_isFunction(t) ? t : ctype_realType(ctype_getBaseType(t));
    return exprNode_callFunction(f, ft, args);
  }
  // An unknown type is no proof of a mistake, so it falls through to the lenient handling below
  // instead of being reported.
  if (!ctype_isUnknown(t)) {
    (void)report(FLG_TYPE, message("Call to non-function (type %t): %s", f->typ, exprNode_unparse(f)), f->loc);
    exprNode_free(f);
    exprNodeList_free(args);
    return NULL;
  }
  exprNode r = exprNode_partialCopy(f);
  r->typ = ctype_unknown;
  for (int i = 0; i < exprNodeList_size(args); i++) {
    exprNode a = args->elements[i];
    if (a == NULL) continue;
    exprNode_checkUseState(r, a->sref, r->loc);
    // With no parameter list to consult, each argument counts as used by the call, and its own
    // uses and sets pass up to the result.
    exprNode_addUseIfKnown(r, sRef_makeDerived(a->sref));
    exprNode_mergeUsesAndSets(r, a);
  }
  r->kind = XPR_CALL;
  r->edata = exprData_makeCall(f, args);
  // Nothing is known of what this callee changes. The entry is filed under the callee's text,
  // which lets later order of evaluation checks name the function.
  exprNode_addUnconstrainedSet(r, exprNode_unparse(f));
  return r;
}

// Builds the call node, then works in a fixed order: evaluation order among the arguments, types
// and count, effects on globals and modified storage, and last what the result means to the caller
// (its storage, guards and exit behaviour). The type t must already be the function type, not a
// pointer to it.
exprNode exprNode_callFunction(exprNode f, ctype t, exprNodeList args) {
  uentry fcn = exprNode_lookupEntry(f);
  exprNode r = exprNode_partialCopy(f);
  r->typ = ctype_baseFunction(t);
  r->kind = XPR_CALL;
  // The node starts as a copy made from f, but the value of a call is not the storage of the
  // function. The reference stays null until the callee's entry supplies one below.
  r->sref = NULL;
  r->edata = exprData_makeCall(f, args);

  if (context_getFlag(FLG_EVALORDER)) {
    // The storage an argument denotes has to be among its uses before arguments are compared. In
    // f(i, i++) this puts i in the uses of argument 1, where the set of i by argument 2 is then
    // found.
    for (int i = 0; i < exprNodeList_size(args); i++) {
      exprNode a = args->elements[i];
      if (a != NULL) exprNode_addUseIfKnown(a, a->sref);
    }
    if (maybeOn(FLG_EVALORDER) || maybeOn(FLG_EVALORDERUNCON)) exprNode_checkArgsEvalOrder(f, args);
    for (int i = 0; i < exprNodeList_size(args); i++) {
      exprNode a = args->elements[i];
      if (a == NULL || a->sref == NULL) continue;
      // References of these kinds single out no particular storage, so recording a use of them
      // would tell later checks nothing.
      if (sRef_isKindUnknown(a->sref) || sRef_isNew(a->sref) || sRef_isType(a->sref)) continue;
      exprNode_addUse(r, sRef_makeDerived(a->sref));
    }
  }

  // start is the number of arguments before the variable part when a format check has handled that
  // part, and 0 otherwise. checkModGlobs passes it on so that those arguments are not checked a
  // second time.
  int start = exprNode_checkArgs(fcn, f, t, args, r);
  checkModGlobs(f, fcn, args, r, start);

  // Without an entry that is a function or a variable of function type there are no annotations to
  // read. The call is marked unconstrained and returns before any guard, exit or library special
  // case is considered.
  if (fcn == NULL || !(uentry_isFunction(fcn) || (uentry_isVar(fcn) && ctype_isFunction(ctype_realType(uentry_getType(fcn)))))) {
    exprNode_addUnconstrainedSet(r, fcn != NULL ? (cstring)uentry_rawName(fcn) : NULL);
    usymtab_bindReleaseTies(NULL);
    return r;
  }
  // Only a function's entry carries an exit kind. A call through a variable keeps XK_UNKNOWN.
  exitkind ek = uentry_isFunction(fcn) ? uentry_getExitCode(fcn) : XK_UNKNOWN;
  r->sref = uentry_callResultRef(fcn, args);
  // Both ways out of this method make this call, the early return with NULL and this one with the
  // result's reference.
  usymtab_bindReleaseTies(r->sref);

  if (uentry_isFunction(fcn) && exprNodeList_size(args) > 0) {
    qual np = uentry_nullPred(fcn);
    exprNode a0 = exprNodeList_getN(args, 0);
    sRef s0 = a0 != NULL ? a0->sref : NULL;
    // When the function returns true for a null argument, it is the false outcome that proves the
    // argument not null, hence a false guard. With QU_FALSENULL a true outcome proves it, hence a
    // true guard. So after if (!isNull (p)) the pointer p is usable if isNull is of the first
    // kind.
    if (np == QU_TRUENULL) r->guards = guardSet_addFalseGuard(r->guards, s0);
    else if (np == QU_FALSENULL) r->guards = guardSet_addTrueGuard(r->guards, s0);
    else if (np != QU_UNKNOWN) llassertprint(false, "llassert failed: qual_isUnknown (nullPred)");
  }

  if (ek == XK_TRUEEXIT || ek == XK_FALSEEXIT) {
    if (exprNodeList_size(args) == 0) {
      /* A call without the argument its declaration names (reported by
      ** the count check) gives the exit nothing to test. */
      if (uentryList_size(ctype_argsFunction(t)) <= 0)
        llbug(cstring_copy("llassert failed: !exprNodeList_isEmpty (args)"));
    } else {
      exprNode a0 = exprNodeList_getN(args, 0);
      /* The argument is the condition the call tests, as the test of an
      ** if is: a pointer alone is true when it is not null, so that after
      ** assert (p) p is not null as after assert (p != NULL). */
      if (a0 != NULL && ctype_isRealPointer(a0->typ) && a0->sref != NULL)
        a0->guards = guardSet_addTrueGuard(a0->guards, a0->sref);
      if (a0 != NULL && !guardSet_isEmpty(a0->guards)) {
        // The call is replayed as an if statement on its first argument: both branches are opened
        // empty and joined at once, with a must-exit node standing in the branch that does not
        // return. Only facts from the surviving branch remain. For assert (p), of kind
        // XK_FALSEEXIT, the false branch exits, so p is not null afterwards.
        usymtab_trueBranch(guardSet_undefined);
        usymtab_altBranch(guardSet_undefined);
        if (ek == XK_TRUEEXIT)
          usymtab_popBranches(a0, exprNode_mustExitNode(), exprNode_undefined, true, TRUEEXITCLAUSE);
        else
          usymtab_popBranches(a0, exprNode_undefined, exprNode_mustExitNode(), true, FALSEEXITCLAUSE);
      }
    }
    // A conditional exit can also return, so code after the call stays reachable. This holds even
    // when the argument had no guards and no branches were joined.
    r->exitCode = XK_MAYEXIT;
  } else if (ek == XK_MUSTEXIT) {
    r->exitCode = XK_MUSTEXIT;
  } else if (exitkind_couldExit(ek)) {
    r->exitCode = XK_MAYEXIT;
  }

  /* memset (p, 0, n) leaves the structure p points to all zero bytes. */
  if (cstring_equal(exprNode_unparse(f), "memset") && exprNodeList_size(args) == 3) {
    exprNode a0 = exprNodeList_getN(args, 0);
    long long v = 1;
    // The fill value must be a constant that evaluates to 0; memset (p, 1, n) or a fill value
    // known only at run time changes nothing here. The value in v counts only after the evaluation
    // has succeeded.
    if (a0 != NULL && a0->sref != NULL && exprNode_integerConstantValue(exprNodeList_getN(args, 1), &v) && v == 0) {
      // The argument is the pointer, so the reference is first turned into one for the storage it
      // points to, whose fields are then marked.
      exprNode_zeroFields(sRef_makePointer(a0->sref), a0->loc);
    }
  }

  if (cstring_equal(exprNode_unparse(f), "exit") && exprNodeList_size(args) == 1) {
    exprNode a = exprNodeList_getN(args, 0);
    multiVal v = exprNode_constantValue(a);
    // Only a constant integer other than 0 is reported: exit (3) is, while exit (0) and exit (n)
    // with a variable n are not.
    if (a != NULL && multiVal_isInt(v) && multiVal_forceInt(v) != 0)
      (void)report(FLG_EXITARG,
                   message("Argument to exit has implementation defined behavior: %s", exprNode_unparse(a)),
                   a->loc);
  }
  return r;
}

// The form for ordinary functions of the check that iterators share. The returned count has the
// same meaning as in exprNode_checkArgList.
int exprNode_checkArgs(uentry fcn, exprNode f, ctype t, exprNodeList args, exprNode res) {
  return exprNode_checkArgList(fcn, f, ctype_argsFunction(t), args, false, res);
}

static cstring calleeName(uentry fcn, exprNode f) {
  // Messages print this name with %q, whereas the text from exprNode_unparse is printed with %s,
  // so that text is copied to fit the first use.
  return fcn != NULL ? uentry_getName(fcn) : cstring_copy(exprNode_unparse(f));
}

// Walks parameters and arguments side by side, comparing types, and reports a wrong count once at
// the end. It returns how many arguments come before the variable part if a format check was run
// on the rest, else 0. Argument guards are gathered on f along the way.
int exprNode_checkArgList(uentry fcn, exprNode f, uentryList params, exprNodeList args, bool isIter,
                          exprNode res) {
  // With no parameters to compare against there is nothing to report, and 0 tells the caller that
  // no format check took place.
  if (f == NULL || uentryList_isEmpty(params)) return 0;
  int nargs = exprNodeList_size(args);
  int p = uentryList_size(params);
  if (p == 0) {
    if (nargs != 0) {
      if (isIter)
        (void)report(FLG_TYPE, message("Iter %q invoked with %d args, declared void", calleeName(fcn, f), nargs),
                     f->loc);
      else
        (void)report(FLG_TYPE,
                     message("Function %s called with %d args, declared void", exprNode_unparse(f), nargs),
                     f->loc);
    }
    return 0;
  }
  int answer = 0;
  exprNodeList_reset(args);
  ctype lastType = uentry_getType(uentryList_getN(params, p - 1));
  int checked = 0;
  for (int i = 0; i < p; i++) {
    uentry param = uentryList_getN(params, i);
    ctype pt = uentry_getType(param);
    // This is tested before the arguments are found to have run out, since an empty variable part
    // is legal. For a printf-like function with the parameters (fmt, ...) called with three
    // arguments, checked is 1 here, so the format check starts after the first and 1 is returned.
    if (ctype_isElips(pt)) {
      if (fcn != NULL && uentry_isPrintfLike(fcn)) {
        exprNode_checkPrintfArgs(f, fcn, args, res, checked);
        answer = checked;
      } else if (fcn != NULL && uentry_isScanfLike(fcn)) {
        exprNode_checkScanfArgs(f, fcn, args, res, checked);
        answer = checked;
      } else if (fcn != NULL && uentry_isMessageLike(fcn)) {
        exprNode_checkMessageArgs(f, fcn, args, checked);
        answer = checked;
      } else if (fcn != NULL && uentry_isSpecialFunction(fcn)) {
        llbug(cstring_copy("llassert failed: !uentry_isSpecialFunction (fcn)"));
      }
      // Any number of arguments may match the variable part, so the count is made equal to p and
      // the comparison after the loop passes.
      nargs = p;
      break;
    }
    // Too few arguments: stop comparing and leave the message to the count test below. With (fmt,
    // ...) and no arguments, nargs stays 0 against p of 2, and the message says at least 1 is
    // expected.
    if (checked >= nargs) break;
    exprNode a = exprNodeList_current(args);
    exprNodeList_advance(args);
    // Counted before the null test, so that argument numbers in messages stay right after an
    // argument that has no node.
    checked++;
    if (a == NULL) continue;
    f->guards = guardSet_union(f->guards, a->guards);
    if (exprNode_matchArgType(pt, a)) continue;
    // Passing a pointer to an abstract type as void * hides the abstraction but is not a plain
    // mismatch, so it has its own flag and wording.
    if (ctype_isVoidPointer(pt) && ctype_isPointer(ctype_realType(a->typ)) &&
        ctype_isAbstractDeep(ctype_baseArrayPtr(a->typ))) {
      cstring text = message("Pointer to abstract type (%t) used as void pointer (arg %d to %q): %s", a->typ,
                             checked, calleeName(fcn, f), exprNode_unparse(a));
      // The text is built before it is known whether it is wanted, so the path that suppresses the
      // message has to free it.
      if (context_sysDirOrFlagOrRegion(FLG_VOIDABSTRACT, a->loc)) cstring_free(text);
      else (void)llerror_optGenErrorPlus(FLG_VOIDABSTRACT, text, a->loc);
    } else {
      cstring text =
          isIter ? message("Iter %q expects arg %d to be %t gets %t: %s", calleeName(fcn, f), checked, pt, a->typ,
                           exprNode_unparse(a))
                 : message("Function %q expects arg %d to be %t gets %t: %s", calleeName(fcn, f), checked, pt,
                           a->typ, exprNode_unparse(a));
      (void)llerror_optTypeError(FLG_TYPE, pt, exprNode_undefined, a->typ, a, text, a->loc);
      // The argument did not match its parameter, so what was known of its null state is dropped,
      // whether or not the message was shown.
      if (!isIter && ctype_isAbstract(a->typ) && a->sref != NULL) sRef_setNullUnknownAt(a->sref, a->loc);
    }
  }
  if (nargs != p) {
    if (ctype_isElips(lastType))
      (void)report(FLG_TYPE,
                   message("Function %s called with %d args, expects at least %d", exprNode_unparse(f), nargs, p - 1),
                   f->loc);
    else if (isIter)
      (void)report(FLG_TYPE, message("Iter %q invoked with %d args, expects %d", calleeName(fcn, f), nargs, p),
                   f->loc);
    else
      (void)report(FLG_TYPE,
                   message("Function %s called with %d args, expects %d", exprNode_unparse(f), nargs, p), f->loc);
  }
  return answer;
}

// An argument without a node matches everything, as there is nothing to compare. A constant gets a
// second chance: its type may differ from t while its value still fits.
bool exprNode_matchArgType(ctype t, exprNode e) {
  if (e == NULL) return true;
  if (ctype_matchArg(t, ctype_realType(e->typ))) return true;
  return exprNode_constantFits(t, e);
}

/* ------------------------------------------------------------------ */
/* Call effects                                                        */
/* ------------------------------------------------------------------ */

/* Whether the globals list of the function being checked names g. */
static bool callerListsGlobal(sRef g) {
  // No header, or one that is not a function, counts as not listing the global.
  uentry h = context_getHeader();
  return h != NULL && uentry_isFunction(h) && globSet_member(uentry_getGlobs(h), g);
}

// Applies to the caller's state what the callee is declared to do. First the globals list is
// checked and the state of each global updated, then the modifies list is tested against what the
// caller may change, and last the arguments are checked. Effects gather on f and are merged into
// res at the end.
void checkModGlobs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int formatStart) {
  if (fcn == NULL) {
    ctype t = f != NULL ? ctype_realType(f->typ) : ctype_unknown;
    // A callee reached through a pointer has its parameters on the type pointed to.
    if (ctype_isPointer(t)) t = ctype_realType(ctype_getBaseType(t));
    uentryList params = ctype_isFunction(t) ? ctype_argsFunction(t) : uentryList_undefined;
    if (context_getFlag(FLG_MODNOMODS) || context_getFlag(FLG_GLOBNOGLOBS)) {
      if (res != NULL && f != NULL) exprNode_mergeUsesAndSets(res, f);
      return;
    }
    exprNode_checkCallArgsUnconstrained(f, params, args);
    // The merge comes after the argument checks because those add to the uses and sets of f.
    // Merging earlier would lose them for res.
    if (res != NULL && f != NULL) exprNode_mergeUsesAndSets(res, f);
    return;
  }
  uentryList params;
  sRefSet mods = sRefSet_undefined;
  globSet globs = globSet_undefined;
  bool hasMods = false, specified = false;
  if (uentry_isFunction(fcn)) {
    params = uentry_getParams(fcn);
    mods = uentry_getMods(fcn);
    // An empty set of modifications can mean a declared promise to change nothing or no
    // declaration at all. This flag keeps the two apart; without it the call is treated as
    // unconstrained.
    hasMods = uentry_hasMods(fcn);
    globs = uentry_getGlobs(fcn);
    specified = uentry_isSpecified(fcn);
  } else {
    ctype ct = ctype_realType(uentry_getType(fcn));
    if (ctype_isPointer(ct)) ct = ctype_realType(ctype_getBaseType(ct));
    /* A value of function type that is no variable (a constant declared
    ** with a function declarator) is called as a variable of that type. */
    if (!ctype_isFunction(ct)) {
      llbug(message("checkModGlobs: uentry not a function: %q", uentry_unparse(fcn)));
      params = uentryList_undefined;
    } else {
      params = ctype_argsFunction(ct);
    }
  }
  const char *fname = uentry_rawName(fcn);
  fileloc loc = f != NULL ? f->loc : g_currentloc;

  /* Globals the callee uses. */
  globSet_allElements(globs, g) {
    // Internal and file system state stand for no variable whose definition could be tracked. They
    // are recorded and checked against the caller's own list, and the state handling below is
    // skipped.
    if (sRef_isInternalState(g) || sRef_isSystemState(g)) {
      context_recordUsedGlobal(g);
      exprNode_checkUseState(f, g, loc);
      if (context_internalGlobsFlag() && !callerListsGlobal(g) &&
          (!sRef_isSystemState(g) || context_getFlag(FLG_MODFILESYS)))
        (void)report(FLG_INTERNALGLOBS,
                     message("Called procedure %s may access %q, but globals list does not include globals %s",
                             exprNode_unparse(f), sRef_unparse(g),
                             sRef_isInternalState(g) ? "internalState" : "fileSystem"),
                     loc);
      continue;
    }
    // These entries name no storage in the caller, so there is no state to check or update.
    if (sRef_isNothing(g) || sRef_isSpecState(g)) continue;
    // Two references are in play: g carries the state the callee's list declares, while cur is the
    // same global as it stands in the caller now. The declared state picks the case, and checks
    // and updates go to cur.
    sRef cur = sRef_updateSref(g);
    sstate ds = sRef_getDefState(g);
    // The callee accepts the global undefined and defines it, so no earlier definition is demanded
    // and the global counts as set by the call.
    if (ds == SS_UNDEFGLOB || ds == SS_UNDEFKILLED) {
      sRef_setDefined(cur, loc);
      exprNode_recordSet(f, cur);
    } else if (ds == SS_ALLOCATED) {
      exprNode_recordSet(f, cur);
      exprNode_checkGlobalUse(sRef_getUentry(cur), true, f);
    } else {
      // In the remaining states the callee relies on a defined global. It is marked defined even
      // when the message is suppressed, so the one gap does not carry on into later checks.
      if (sRef_isUndefined(cur)) {
        (void)report(FLG_GLOBSTATE,
                     message("%q %q used by function undefined before call: %s", sRef_unparseScopeCap(cur),
                             sRef_unparse(cur), exprNode_unparse(f)),
                     loc);
        sRef_setDefined(cur, loc);
      }
      exprNode_checkUseState(f, cur, loc);
      exprNode_checkGlobalUse(sRef_getUentry(cur), true, f);
    }
    // This has to follow the cases above. For SS_UNDEFKILLED the global is first defined and then
    // dead, and in the reverse order it would wrongly seem usable after the call.
    if (ds == SS_KILLED || ds == SS_UNDEFKILLED) {
      sRef_setDead(cur, loc);
      exprNode_addUse(f, cur);
    }
  }

  // The callee's own set is passed on as it is unless an entry must be left out. Only then is a
  // copy made, since mods belongs to the callee's entry and is being walked.
  sRefSet passed = mods;
  sRefSet copy = sRefSet_undefined;
  // Each declared modification is held against what the function being checked may modify. If that
  // function has no list and the flag is off, the branches below look only at observer storage.
  if (context_hasMods() || context_getFlag(FLG_MODNOMODS)) {
    sRefSet_elements(mods, m) {
      if (sRef_isKindSpecial(m)) {
        if (sRef_isInternalState(m)) {
          if (context_getFlag(FLG_MODINTERNALSTRICT)) {
            exprNode_checkCallModify(m, args, f, res);
          } else {
            // Outside strict mode a change of internal state is not checked. It only marks the
            // caller's own internal state entry, if there is one, as modified.
            sRefSet cm = context_getModifies();
            sRefSet_elements(cm, c) {
              if (sRef_isInternalState(c)) sRef_setModified(c);
            }
          }
        } else {
          exprNode_checkCallModify(m, args, f, res);
        }
        continue;
      }
      if (sRef_isGlobal(sRef_getRootBase(m))) exprNode_addUse(f, sRef_getRootBase(m));
      // A static variable of another file cannot be named by this caller, so it is neither checked
      // nor kept in the set from which the modifications of f are built.
      if (sRef_isFileStatic(m) && fcn != NULL && uentry_whereDefined(fcn) != NULL &&
          !fileloc_sameFile(loc, uentry_whereDefined(fcn))) {
        if (copy == NULL) copy = sRefSet_newCopy(mods);
        (void)sRefSet_delete(copy, m);
        continue;
      }
      exprNode_checkCallModify(m, args, f, res);
    }
    if (copy != NULL) passed = copy;
  } else if (hasMods) {
    sRefSet_elements(mods, m) {
      sRef root = sRef_getRootBase(m);
      // Only modifications reached through a parameter can touch what the caller passed in. The
      // entry is rewritten in terms of the actual argument before its observer status is tested.
      if (!sRef_isParam(root)) continue;
      sRef sub = sRef_substituteArgs(m, args);
      if (sub != NULL && sRef_isObserver(sub)) {
        exprNode a = exprNodeList_nth(args, sRef_getParam(root));
        if (report(FLG_MODOBSERVER,
                   message("Function call may modify observer%q: %s", sRef_unparsePreOpt(sub), exprNode_unparse(a)),
                   exprNode_loc(a)))
          sRef_showExpInfo(sub);
      }
    }
  } else if (context_getFlag(FLG_MODOBSERVERUNCON)) {
    for (int i = 0; i < exprNodeList_size(args); i++) {
      exprNode a = args->elements[i];
      if (a == NULL || a->sref == NULL) continue;
      // The callee has no modifies list, so any argument might be changed. Only observer storage
      // of a mutable type is worth a message, as a callee cannot alter the caller's object through
      // an immutable value.
      if (sRef_isObserver(a->sref) && ctype_isMutable(a->typ)) {
        if (report(FLG_MODOBSERVERUNCON,
                   message("Call to unconstrained function %s may modify observer%q: %s", exprNode_unparse(f),
                           sRef_unparsePreOpt(a->sref), exprNode_unparse(a)),
                   a->loc))
          sRef_showExpInfo(a->sref);
      }
    }
  }

  exprNode_checkCallArgsAndMods(f, (cstring)fname, params, args, hasMods, passed, specified, formatStart);
  // Frees the trimmed copy only; the set in the callee's entry must live on for later calls.
  sRefSet_free(copy);
  if (res != NULL && f != NULL) exprNode_mergeUsesAndSets(res, f);
}

// Checks each argument against its parameter, then records what the call sets. With hasMods the
// modifies list is translated to the actual arguments; without it the call becomes an
// unconstrained set. A formatStart above 0 says that arguments after that position were handled by
// a format check.
void exprNode_checkCallArgsAndMods(exprNode f, cstring fname, uentryList params, exprNodeList args,
                                   bool hasMods, sRefSet mods, bool specified, int formatStart) {
  int nargs = exprNodeList_size(args);
  uentryList_reset(params);
  bool uniqueOn = maybeOn(FLG_ALIASUNIQUE);
  for (int i = 0; i < nargs; i++) {
    exprNode a = args->elements[i];
    int argno = i + 1;
    if (a != NULL) {
      // Arguments beyond the parameter list, or all of them when there is no list, have no
      // annotations to meet. They get a plain use check, unless a format check has covered the
      // variable part, and their effects are merged into f.
      if (!uentryList_isEmpty(params) && !uentryList_isFinished(params)) {
        uentry param = uentryList_current(params);
        if (formatStart > 0 && argno > formatStart) {
          /* the variable part belongs to the format check */
        } else {
          exprNode_checkOneArg(param, a, f, specified, argno, nargs);
          // Both kinds promise that no other reference leads to the same storage, so the other
          // arguments must be compared with this one.
          if (uniqueOn && (uentry_isOnly(param) || uentry_isUnique(param)))
            exprNode_checkUniqueAliasing(f, a, args, argno, param);
        }
      } else {
        if (formatStart == 0) exprNode_checkUse(a);
        if (f != NULL) exprNode_mergeUsesAndSets(f, a);
      }
    }
    // Advances for a null argument too, so that parameters and arguments stay in step.
    if (!uentryList_isEmpty(params)) uentryList_advanceSafe(params);
  }
  if (f == NULL) return;
  if (hasMods) {
    sRefSet_elements(mods, m) {
      if (sRef_isGlobal(sRef_getRootBase(m))) exprNode_addUse(f, sRef_getRootBase(m));
      // Rewrites a parameter into what was passed: if the list says *p and the call passes q for
      // p, then *q joins the sets of f. Macro parameters and the nothing entry are left out, as
      // they are no storage of the caller.
      sRef sub = sRef_substituteArgs(m, args);
      if (sub == NULL || sRef_isMacroParamRef(sub) || sRef_isNothing(sub)) continue;
      f->sets = sRefSet_insert(f->sets, sub);
    }
  } else {
    // The flag depends on the caller: one that declares its modifications might be breaking its
    // promise, while one without a list has promised nothing. The second message is also held back
    // inside iterator definitions and ends.
    if (context_hasMods()) {
      if (maybeOn(FLG_MODUNCON))
        (void)report(FLG_MODUNCON,
                     message("Undetected modification possible from call to unconstrained function %s: %s",
                             fname, exprNode_unparse(f)),
                     f->loc);
    } else if (maybeOn(FLG_MODUNCONNOMODS) && !context_inIterDef() && !context_inIterEnd()) {
      (void)report(FLG_MODUNCONNOMODS,
                   message("Undetected modification possible from call to unconstrained function %s: %s", fname,
                           exprNode_unparse(f)),
                   f->loc);
    }
    // Recorded whether or not a message was given, because the order of evaluation checks depend
    // on finding it in the sets.
    exprNode_addUnconstrainedSet(f, fname);
  }
}

// The empty list together with hasMods false means unknown effects here, not a promise to change
// nothing. Undefined params are accepted and give each argument the plain use check.
void exprNode_checkCallArgsUnconstrained(exprNode f, uentryList params, exprNodeList args) {
  exprNode_checkCallArgsAndMods(f, NULL, params, args, false, NULL, false, 0);
}

void exprNode_checkOneArg(uentry param, exprNode arg, exprNode f, bool specified, int argno, int nargs) {
  if (arg == NULL) return;
  // A yield argument receives its value from the iterator, so it is defined by the call instead of
  // having to be defined before it. The transfer check for ordinary arguments would demand the
  // opposite, hence the early return.
  if (uentry_isYield(param)) {
    sRef s = exprNode_storageRef(arg);
    if (s != NULL) sRef_setDefined(s, arg->loc);
    exprNode_recordSet(arg, s);
    return;
  }
  if (uentry_isSefParam(param)) {
    sRef as = arg->sref;
    // A macro parameter stands for whatever text its user supplies, so its lack of side effects is
    // assured only if it is itself declared sef.
    if (as != NULL && sRef_isMacroParamRef(as)) {
      uentry pe = sRef_getUentry(as);
      if (pe == NULL || !uentry_isSefParam(pe))
        (void)report(FLG_SEFPARAMS,
                     message("Parameter %d to %s is declared sef, but the argument is a macro parameter declared "
                             "without sef: %s",
                             argno, exprNode_unparse(f), exprNode_unparse(arg)),
                     arg->loc);
    }
    sRefSet_elements(arg->sets, s) {
      // Changes to external references are not held against the argument. What is left is either a
      // call with unknown effects, reported as a possibility, or a definite modification.
      if (sRef_isExternal(s)) continue;
      if (sRef_isUnconstrained(s))
        (void)report(FLG_SEFUNCON,
                     message("Parameter %d to %s is declared sef, but the argument calls unconstrained function %s "
                             "(no guarantee it will not modify something): %s",
                             argno, exprNode_unparse(f), sRef_unconstrainedName(s), exprNode_unparse(arg)),
                     arg->loc);
      else
        (void)report(FLG_SEFPARAMS,
                     message("Parameter %d to %s is declared sef, but the argument may modify %q: %s", argno,
                             exprNode_unparse(f), sRef_unparse(s), exprNode_unparse(arg)),
                     arg->loc);
    }
  }
  checkPassTransfer(arg, param, specified, f, argno, nargs);
  if (f != NULL) exprNode_mergeUsesAndSets(f, arg);
}

// Compares argument argno, counted from 1, with each other argument in two steps: first directly,
// then through the aliases known for the other one. A call f (p, p) with an only first parameter
// is caught by the first step.
void exprNode_checkUniqueAliasing(exprNode f, exprNode arg, exprNodeList args, int argno, uentry param) {
  sRef s = exprNode_storageRef(arg);
  const char *word = alkind_unparse(uentry_getAliasKind(param));
  for (int j = 1; j <= exprNodeList_size(args); j++) {
    if (j == argno) continue;
    exprNode b = args->elements[j - 1];
    if (b == NULL) continue;
    sRef t = b->sref;
    if (sRef_aliasesOrSameType(s, t)) {
      // Two arguments involving a constant may coincide without a message. The continue still
      // applies, since the direct match leaves nothing for the alias search to add.
      if (!sRef_isConst(s) && !sRef_isConst(t))
        (void)report(FLG_ALIASUNIQUE,
                     message("Parameter %d (%s) to function %s is declared %s but is aliased by parameter %d (%s)",
                             argno, exprNode_unparse(arg), exprNode_unparse(f), word, j, exprNode_unparse(b)),
                     arg->loc);
      continue;
    }
    // The set is fetched only after the direct comparison has failed and is freed at the end of
    // each round. An exit placed between the two points would leak it.
    sRefSet als = usymtab_aliasedBy(t);
    sRefSet_elements(als, al) {
      if (!sRef_aliasesOrSameType(s, al)) continue;
      // An alias that is not external is definite and falls under FLG_ALIASUNIQUE. An external one
      // only may be the same storage and has the weaker flag, and it is passed over when its base
      // is s itself.
      if (!sRef_isExternal(al)) {
        (void)report(FLG_ALIASUNIQUE,
                     message("Parameter %d (%s) to function %s is declared %s but is aliased externally by "
                             "parameter %d (%s) through alias %q",
                             argno, exprNode_unparse(arg), exprNode_unparse(f), word, j, exprNode_unparse(b),
                             sRef_unparse(al)),
                     arg->loc);
      } else if (!sRef_similar(sRef_getBase(al), s)) {
        (void)report(FLG_MAYALIASUNIQUE,
                     message("Parameter %d (%s) to function %s is declared %s but may be aliased externally by "
                             "parameter %d (%s)",
                             argno, exprNode_unparse(arg), exprNode_unparse(f), word, j, exprNode_unparse(b)),
                     arg->loc);
      }
    }
    sRefSet_free(als);
  }
}

/* ------------------------------------------------------------------ */
/* Order of evaluation                                                 */
/* ------------------------------------------------------------------ */

void exprNode_checkArgsEvalOrder(exprNode f, exprNodeList args) {
  // A single argument has no other to be ordered against.
  if (exprNodeList_size(args) < 2) return;
  for (int i = 0; i < exprNodeList_size(args); i++)
    if (args->elements[i] != NULL) exprNode_checkArgEvalOrder(f, args, args->elements[i], i + 1);
}

// Looks for each member of the set of argument n in the other arguments. For f (i, i++), n is 2
// and the set holds i; at k of 1 the uses of the first argument hold i too, which gives the
// message that argument 2 modifies i, used by argument 1.
static void checkArgSet(exprNode f, exprNodeList args, sRefSet set, int n) {
  sRefSet_elements(set, s) {
    if (sRef_isExternal(s)) continue;
    for (int k = 1; k <= exprNodeList_size(args); k++) {
      if (k == n) continue;
      exprNode b = args->elements[k - 1];
      if (b == NULL) continue;
      // An unconstrained call might set any global, so an argument rooted in a global is at risk
      // even if no set names it.
      if (b->sref != NULL && sRef_isGlobal(sRef_getRootBase(b->sref)) && sRefSet_hasUnconstrained(set)) {
        (void)report(FLG_EVALORDERUNCON,
                     message("%q used in argument %d may set global variable %q used by argument %d: %s(%q)",
                             cstring_capitalize(sRefSet_unparseUnconstrained(set)), n,
                             sRef_unparse(sRef_getRootBase(b->sref)), k, exprNode_unparse(f),
                             exprNodeList_unparse(args)),
                     f->loc);
      }
      // Uses are tried before sets, so one member gives at most one of these messages for each
      // other argument, although that argument may both use and set it.
      if (sRefSet_hasSimilarMember(b->uses, s)) {
        if (sRef_isUnconstrained(s))
          (void)report(FLG_EVALORDERUNCON,
                       message("Unconstrained functions used in arguments %d (%s) and %d (%q) may modify or use "
                               "global state in undefined way: %s(%q)",
                               n, sRef_unconstrainedName(s), k, sRefSet_unparseUnconstrainedPlain(b->uses),
                               exprNode_unparse(f), exprNodeList_unparse(args)),
                       f->loc);
        else
          (void)report(FLG_EVALORDER,
                       message("Argument %d modifies %q, used by argument %d (order of evaluation of actual "
                               "parameters is undefined): %s(%q)",
                               n, sRef_unparse(s), k, exprNode_unparse(f), exprNodeList_unparse(args)),
                       f->loc);
      } else if (sRefSet_hasSimilarMember(b->sets, s)) {
        if (sRef_isUnconstrained(s))
          (void)report(FLG_EVALORDERUNCON,
                       message("Unconstrained functions used in arguments %d (%s) and %d (%q) may modify or use "
                               "global state in undefined way: %s(%q)",
                               n, sRef_unconstrainedName(s), k, sRefSet_unparseUnconstrainedPlain(b->sets),
                               exprNode_unparse(f), exprNodeList_unparse(args)),
                       f->loc);
        else
          (void)report(FLG_EVALORDER,
                       message("Argument %d modifies %q, set by argument %d (order of evaluation of actual "
                               "parameters is undefined): %s(%q)",
                               n, sRef_unparse(s), k, exprNode_unparse(f), exprNodeList_unparse(args)),
                       f->loc);
      }
    }
  }
}

void exprNode_checkArgEvalOrder(exprNode f, exprNodeList args, exprNode a, int n) {
  if (a == NULL) return;
  checkArgSet(f, args, a->sets, n);
  // Possible modifications are kept apart from the definite ones and are compared only when
  // unconstrained order checks may be wanted.
  if (maybeOn(FLG_EVALORDERUNCON)) checkArgSet(f, args, a->msets, n);
}

static cstring opText(exprNode left, exprNode right, lltok op) {
  return message("%s %s %s", exprNode_unparse(left), lltok_unparse(op), exprNode_unparse(right));
}

// Tests first whether the right operand changes the very storage the left one denotes, as in i +
// i++, and then compares the full sets. A message from the first test ends the check, so the same
// clash is not reported twice.
void exprNode_checkBinaryEvalOrder(exprNode left, exprNode right, lltok op) {
  if (left == NULL || right == NULL) return;
  bool printed = false;
  // A right operand that is itself a call is left to the set comparison below.
  if (right->kind != XPR_CALL && left->sref != NULL && sRefSet_hasSimilarMember(right->sets, left->sref))
    printed = report(FLG_EVALORDER,
                     message("Expression has undefined behavior (value of left operand is modified by right "
                             "operand): %q",
                             opText(left, right, op)),
                     right->loc);
  if (!printed && context_getFlag(FLG_EVALORDERUNCON) && right->kind != XPR_CALL && left->sref != NULL &&
      sRefSet_hasSimilarMember(right->msets, left->sref))
    printed = report(FLG_EVALORDER,
                     message("Expression has undefined behavior (value of left operand may be modified by right "
                             "operand): %q",
                             opText(left, right, op)),
                     right->loc);
  if (printed) return;
  exprNode_checkOperandSets(left, right, left->sets, right->sets, op, FLG_EVALORDER);
  // The second round uses the possible modifications of both operands and passes the weaker flag
  // along with them.
  if (maybeOn(FLG_EVALORDERUNCON))
    exprNode_checkOperandSets(left, right, left->msets, right->msets, op, FLG_EVALORDERUNCON);
}

// References that name no definite storage cannot prove a clash between two operands.
static bool skipRef(sRef s) {
  return s == NULL || sRef_isExternal(s) || sRef_isKindUnknown(s) || sRef_isNew(s) || sRef_isType(s);
}

// Compares both directions: what the left operand uses against what the right one sets, then what
// the left one sets against the value, uses and sets of the right. The flag argument governs only
// the definite messages of the second loop; the others have fixed flags.
void exprNode_checkOperandSets(exprNode left, exprNode right, sRefSet lset, sRefSet rset, lltok op,
                               flagcode flag) {
  if (left == NULL || right == NULL) return;
  if (left->sref != NULL && sRef_isGlobal(sRef_getRootBase(left->sref)) && sRefSet_hasUnconstrained(rset))
    (void)report(FLG_EVALORDERUNCON,
                 message("Expression may have undefined behavior (%q used in right operand may set global "
                         "variable %q used in left operand): %q",
                         sRefSet_unparseUnconstrained(rset), sRef_unparse(sRef_getRootBase(left->sref)),
                         opText(left, right, op)),
                 right->loc);
  if (right->sref != NULL && sRef_isGlobal(sRef_getRootBase(right->sref)) && sRefSet_hasUnconstrained(lset))
    (void)report(FLG_EVALORDERUNCON,
                 message("Expression has undefined behavior (%q used in left operand may set global variable %q "
                         "used in right operand): %q",
                         sRefSet_unparseUnconstrained(lset), sRef_unparse(right->sref), opText(left, right, op)),
                 right->loc);
  sRefSet_elements(left->uses, u) {
    if (skipRef(u)) continue;
    if (sRefSet_hasSimilarMember(rset, u)) {
      (void)report(FLG_EVALORDER,
                   message("Expression has undefined behavior (left operand uses %q, modified by right operand): %q",
                           sRef_unparse(u), opText(left, right, op)),
                   right->loc);
    }
  }
  bool unconReported = false;
  sRefSet_elements(lset, s) {
    if (skipRef(s)) continue;
    // The first match wins. In i++ + i the set of the left holds i, which is the storage of the
    // right operand, so the message speaks of its value, and its uses and sets are not tried for
    // that member.
    if (right->sref != NULL && sRef_isIdentical(s, right->sref)) {
      (void)report(flag,
                   message("Expression has undefined behavior (value of right operand modified by left operand): %q",
                           opText(left, right, op)),
                   right->loc);
    } else if (sRefSet_hasSimilarMember(right->uses, s)) {
      (void)report(flag,
                   message("Expression has undefined behavior (left operand modifies %q, used by right operand): %q",
                           sRef_unparse(s), opText(left, right, op)),
                   right->loc);
    } else if (sRefSet_hasSimilarMember(rset, s)) {
      if (sRef_isUnconstrained(s)) {
        // The message lists all the unconstrained functions of both operands, so one is enough
        // however many members of the set match.
        if (!unconReported) {
          unconReported = true;
          (void)report(FLG_EVALORDERUNCON,
                       message("Expression may have undefined behavior.  Left operand calls %q; right operand calls "
                               "%q.  The unconstrained functions may modify global state used by the other "
                               "operand): %q",
                               sRefSet_unparseUnconstrained(lset), sRefSet_unparseUnconstrained(rset),
                               opText(left, right, op)),
                       right->loc);
        }
      } else {
        (void)report(flag,
                     message("Expression has undefined behavior (both operands modify %q): %q", sRef_unparse(s),
                             opText(left, right, op)),
                     right->loc);
      }
    }
  }
}
