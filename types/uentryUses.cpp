/*
** uentryUses.cpp: uses of entries, the declaration checks that belong to
** one entry (iterator yield parameters, the signature of main), small
** queries on entries, the entry of an undeclared identifier and the
** storage reference of a call's result.
*/
#include "basic.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "sRef.h"
#include "sRefSet.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "llerror.h"
#include "flags.h"
#include "exprNode.h"
#include "specialClauses.h"

#include <string>
#include <vector>

/* ---- Uses ---- */

static bool uentry_isYieldOrSefKind(uentry e) {
  // The info pointer is tested before the switch because var.kind is read through it; an entry
  // without info counts as neither kind.
  if (!uentry_isVar(e) || e->info == nullptr) return false;
  switch (e->info->var.kind) {
    case VKYIELDPARAM: case VKREFYIELDPARAM:
    // These kinds are exempt from the macro parameter reports in uentry_setUsed, which also moves
    // a parameter into this group once it has been reported.
    case VKSEFPARAM: case VKREFSEFPARAM: case VKSEFRETPARAM: case VKREFSEFRETPARAM:
      return true;
    default:
      return false;
  }
}

/* The two switches are read at the first use of the run: later settings
** in stylized comments do not change what is recorded. */
struct UseSwitches {
  bool showAllUses;
  bool exportLocal;
};

static const UseSwitches &uentry_useSwitches(void) {
  static UseSwitches sw = { context_getFlag(FLG_SHOWALLUSES), context_maybeSet(FLG_EXPORTLOCAL) };
  return sw;
}

// Marks the entry as used and, depending on the switches, records where. The macro parameter test
// has to come before the used flag is set, since it reads the flag to tell a first use from a
// repeated one. A null loc is accepted: the flag is still set, but a location is stored only in
// the macro case.
void uentry_setUsed(uentry e, fileloc loc) {
  if (e == nullptr) return;
  const UseSwitches &sw = uentry_useSwitches();

  if (uentry_isVar(e) && sRef_isMacroParamRef(e->sref) && !uentry_isYieldOrSefKind(e)) {
    bool shown = false;
    // The conditional clause is tested first, so a second use inside one gives only this message.
    // Outside one, the first use passes silently and the second finds e->used set and is reported
    // at the declaration.
    if (context_inConditionalClause()) {
      shown = llerror_optReport(FLG_MACROPARAMS,
                                message("Macro parameter %q used in conditionally executed code (may or may not be "
                                        "evaluated exactly once)",
                                        uentry_getName(e)),
                                loc);
    } else if (e->used) {
      shown = llerror_optReport(FLG_MACROPARAMS, message("Macro parameter %q used more than once", uentry_getName(e)),
                                e->whereDeclared);
    }
    // Changing the kind makes uentry_isYieldOrSefKind true from now on, so a parameter is reported
    // at most once. If the message was not shown, the kind stays and the next use is tested again.
    if (shown) e->info->var.kind = VKREFSEFPARAM;
  }

  int n = usymtab_getParamIndex(e);
  if (n >= 0) {
    uentry p = usymtab_getParam(n);
    // Marks the parameter entry behind e as well. The recursion needs an entry that is not e and
    // has no parameter index itself, so the inner call skips this step and goes no deeper.
    if (p != e && usymtab_getParamIndex(p) < 0) uentry_setUsed(p, loc);
  }

  e->used = 1;
  // Local variables get the flag but no recorded locations.
  if (sRef_isLocalVar(e->sref)) return;
  if (sw.showAllUses) {
    // The list gets its own copy because the caller may free loc afterwards, as
    // uentry_makeUnrecognized does.
    if (loc != nullptr) e->useLocs = filelocList_add(e->useLocs, fileloc_copy(loc));
  } else if (sw.exportLocal) {
    // Within a macro an undefined location is added in place of loc, so the use still counts in
    // the list's size.
    if (context_inMacro()) e->useLocs = filelocList_addUndefined(e->useLocs);
    else if (loc != nullptr) e->useLocs = filelocList_addDifferentFile(e->useLocs, e->whereDeclared, loc);
  }
}

// Ordering function for sorting by number of recorded uses, largest first: 5 uses against 2 gives
// -1. Null entries come before all others, and a null argument is treated like a null entry. Equal
// counts give 0, so their relative order is up to the sort.
int uentry_compareUses(uentry *a, uentry *b) {
  uentry x = a == nullptr ? nullptr : *a;
  uentry y = b == nullptr ? nullptr : *b;
  if (x == nullptr || y == nullptr) {
    if (x == y) return 0;
    return x == nullptr ? -1 : 1;
  }
  int nx = filelocList_size(x->useLocs), ny = filelocList_size(y->useLocs);
  if (nx > ny) return -1;
  if (nx < ny) return 1;
  return 0;
}

/* ---- Declaration checks ---- */

void uentry_checkIterYield(uentry ue) {
  llassert(uentry_isIter (ue));
  if (!uentry_isIter(ue)) return;
  uentryList params = ctype_isFunction(ue->utype) ? ctype_argsFunction(ue->utype) : nullptr;
  bool found = false;
  int n = uentryList_size(params);
  for (int i = 0; i < n; i++) {
    uentry p = uentryList_getN(params, i);
    if (uentry_isYield(p)) found = true;
    // Applies to every parameter, yield or not: a state still unknown becomes defined, while a
    // state already set is kept.
    if (p != nullptr && sRef_getDefState(p->sref) == SS_UNKNOWN) uentry_setDefState(p, SS_DEFINED);
  }
  if (!found) {
    llerror_optReport(FLG_HASYIELD, message("Iterator %q declared with no yield parameters", uentry_getName(ue)),
                      ue->whereDeclared);
  }
}

/* An array or pointer whose element type is an array or pointer of
** character-like elements. */
static bool ctype_isStringVector(ctype t) {
  // Types are resolved at each level, so a typedef may hide either one. For char ** the outer
  // pointer leads to char *, whose element is char, and the test succeeds; for char * the inner
  // type is char, neither pointer nor array, and it fails.
  ctype rt = ctype_realType(t);
  if (!(ctype_isPointer(rt) || ctype_isArray(rt))) return false;
  ctype inner = ctype_realType(ctype_baseArrayPtr(rt));
  if (!(ctype_isPointer(inner) || ctype_isArray(inner))) return false;
  return ctype_isCharLike(ctype_realType(ctype_baseArrayPtr(inner)));
}

/* An integral type, also when it is named by a typedef. */
static bool isIntThroughTypedefs(ctype t) { return ctype_isInt(ctype_realType(t)); }

void uentry_checkMain(uentry e) {
  // A static function called main is skipped, as it is not the program's entry point.
  if (!uentry_isValid(e) || !cstring_equal(e->uname, "main") || uentry_isStatic(e)) return;
  ctype typ = e->utype;
  llassert(ctype_isFunction (typ));
  if (!ctype_isFunction(typ)) return;
  ctype rt = ctype_baseFunction(typ);
  if (!isIntThroughTypedefs(rt)) {
    llerror_optReport(FLG_MAINTYPE, message("Function main declared to return %t, should return int", rt),
                      e->whereDeclared);
  }
  uentryList params = ctype_argsFunction(typ);
  int n = uentryList_size(params);
  // A main without parameters is accepted; only its return type has been checked by now.
  if (n <= 0) return;
  if (n == 2) {
    uentry p1 = uentryList_getN(params, 0);
    uentry p2 = uentryList_getN(params, 1);
    if (!isIntThroughTypedefs(uentry_getType(p1))) {
      llerror_optReport(FLG_MAINTYPE,
                        message("Parameter 1, %q, of function main declared with type %t, should have type int",
                                uentry_getName(p1), uentry_getType(p1)),
                        uentry_whereDeclared(p1));
    }
    if (!ctype_isStringVector(uentry_getType(p2))) {
      llerror_optReport(FLG_MAINTYPE,
                        message("Parameter 2, %q, of function main declared with type %t, should have type char **",
                                uentry_getName(p2), uentry_getType(p2)),
                        uentry_whereDeclared(p2));
    }
  } else {
    // Reached for one parameter or for three and more, so a main with an added environment
    // parameter is reported too. The types of the parameters are not looked at in this case.
    llerror_optReport(FLG_MAINTYPE,
                      message("Function main declared with %d arg%p, should have 2 (int argc, char *argv[])", n),
                      uentry_whereLast(e));
  }
}

/* ---- Queries ---- */

fileloc uentry_whereEarliest(uentry e) {
  // The order is fixed as specified, declared, defined; positions are not compared. The result is
  // the entry's own location, not a copy, so the caller must not free it, and it is null when none
  // is set.
  if (e == nullptr) return nullptr;
  if (e->whereSpecified != nullptr) return e->whereSpecified;
  if (e->whereDeclared != nullptr) return e->whereDeclared;
  return e->whereDefined;
}

bool uentry_isSpecified(uentry e) { return e != nullptr && e->whereSpecified != nullptr; }
bool uentry_isDeclared(uentry e) { return e != nullptr && e->whereDeclared != nullptr; }
bool uentry_isDefined(uentry e) { return e != nullptr && e->whereDefined != nullptr; }

exitkind uentry_getExitCode(uentry e) {
  return uentry_isFunction(e) && e->info != nullptr ? e->info->fcn.exitCode : XK_UNKNOWN;
}

bool uentry_hasSpecialClauses(uentry e) {
  return uentry_isFunction(e) && e->info != nullptr && specialClauses_isDefined(e->info->fcn.specclauses);
}

// Gives SPC_NONE for anything that is not a function with info, which lets the four queries below
// take any entry without tests of their own.
static specCode uentry_specialCode(uentry e) {
  return uentry_isFunction(e) && e->info != nullptr ? e->info->fcn.specialCode : SPC_NONE;
}

bool uentry_isSpecialFunction(uentry e) { return uentry_specialCode(e) != SPC_NONE; }
bool uentry_isPrintfLike(uentry e) { return uentry_specialCode(e) == SPC_PRINTFLIKE; }
bool uentry_isScanfLike(uentry e) { return uentry_specialCode(e) == SPC_SCANFLIKE; }
bool uentry_isMessageLike(uentry e) { return uentry_specialCode(e) == SPC_MESSAGELIKE; }

// uentry_callResultRef uses this to pick the arguments whose storage may come back as the result.
bool uentry_isReturned(uentry e) {
  return uentry_isVar(e) && e->info != nullptr
      && (e->info->var.kind == VKRETPARAM || e->info->var.kind == VKSEFRETPARAM);
}

/* ---- Copies of states ---- */

void uentry_copyState(uentry res, uentry other) {
  if (res == nullptr || other == nullptr || res == other) return;
  if (uentry_isVar(res) && uentry_isVar(other) && res->info != nullptr && other->info != nullptr) {
    // Replaces the whole variable part, including the parameter kind, so res also takes over
    // whether it is a yield or returned parameter.
    res->info->var = other->info->var;
  }
  // Plain assignment, not a merge: a set flag in res is cleared if other was never used.
  res->used = other->used;
  if (res->sref != nullptr && other->sref != nullptr) {
    sRef_copyStates(res->sref, other->sref);
    // These two fields are set after the general copy so that they match other in any case.
    res->sref->oaliaskind = other->sref->oaliaskind;
    res->sref->oexpkind = other->sref->oexpkind;
  }
}

/* ---- Undeclared identifiers ---- */

uentry uentry_makeUnrecognized(cstring name, fileloc loc) {
  bool suspended = !context_inMacro();
  // Must be paired with the resume near the end, under the same condition; a return added in
  // between would leave the suspension in force.
  if (suspended) sRef_suspendInFunction();
  uentry e = uentry_makeVariableLoc(name, ctype_unknown, loc, false);
  uentry_setUsed(e, loc);
  uentry_setDefined(e, fileloc_externalShared());
  e->hasNameError = 1;
  uentry res = e;
  if (!context_getFlag(FLG_REPEATUNRECOG)) {
    // The name is copied before the entry is handed to the symbol table, so the lookup does not
    // depend on what happens to the original string.
    std::string n = name == nullptr ? "" : name;
    usymtab_supFileEntry(e);
    res = usymtab_lookupQuiet(n.c_str());
    // The lookup may give another entry than e; e itself is the fallback when nothing is found.
    if (res == nullptr) res = e;
  }
  if (suspended) sRef_resumeInFunction();
  // The function takes over loc and frees it, so the caller must not use it after the call.
  fileloc_free(loc);
  return res;
}

/* ---- Call results ---- */

/* The function type of fcn: a variable's declared type may name it
** through a typedef (a typedef of a function pointer). */
static ctype uentry_callType(uentry fcn) {
  return ctype_isFunction(fcn->utype) ? fcn->utype : ctype_realType(fcn->utype);
}

static sRef uentry_newResult(uentry fcn) {
  ctype ft = uentry_callType(fcn);
  // A type that is still no function after resolving gives a result of unknown type.
  ctype t = ctype_isFunction(ft) ? ctype_baseFunction(ft) : ctype_unknown;
  return sRef_makeNew(t, fcn->sref, fcn->uname);
}

sRef uentry_callResultRef(uentry fcn, exprNodeList args) {
  /* A variable whose type is a typedef of a function pointer is a real
  ** function too: its type is resolved before the test. */
  bool real = uentry_isRealFunction(fcn) || (uentry_isVar(fcn) && ctype_isFunction(uentry_callType(fcn)));
  llassert(real);
  if (!real) return sRef_makeUnknown();
  ctype ftype = uentry_callType(fcn);
  fileloc loc = g_currentloc;
  sRef fref = fcn->sref;

  if (ctype_isFunction(ftype) && sRef_getDefState(fref) == SS_SPECIAL) {
    sRef res = uentry_newResult(fcn);
    // The result starts out as merely allocated; the clauses below then raise or change its state.
    // This must come first or it would overwrite their effects.
    sRef_setAllocated(res, loc);
    specialClauses clauses = uentry_isFunction(fcn) && fcn->info != nullptr ? fcn->info->fcn.specclauses : nullptr;
    specialClauses_elements(clauses, cl) {
      if (!specialClause_isAfter(cl)) continue;
      sRefMod effect = specialClause_getCallEffectFunction(cl);
      if (effect == nullptr) continue;
      sRefSet_elements(specialClause_getRefs(cl), r) {
        // Only references that start at the result matter here. Each is rebuilt on res, so a
        // clause about a field of the result acts on that field of this call's storage.
        if (sRef_isResult(sRef_getRootBase(r))) effect(sRef_replaceRoot(r, res), loc);
      }
    }
    // Returns directly: with special clauses, neither returned parameters nor the null and alias
    // adjustments below play a part.
    return res;
  }

  std::vector<sRef> candidates;
  uentryList params = ctype_isFunction(ftype) ? ctype_argsFunction(ftype) : nullptr;
  int np = uentryList_size(params);
  int nargs = exprNodeList_size(args);
  // Stops at the shorter list, so missing or extra arguments are harmless to the pairing.
  for (int i = 0; i < np && i < nargs; i++) {
    uentry param = uentryList_getN(params, i);
    if (!uentry_isReturned(param)) continue;
    /* An only parameter that is returned hands its storage over and gets
    ** it back as the result (realloc's): the result is new storage of the
    ** function's, not an alias of the argument, which the call released. */
    if (uentry_getAliasKind(param) == AK_ONLY) continue;
    sRef ar = exprNode_storageRef(exprNodeList_nth(args, i));
    if (ar == nullptr) continue;
    // The state changes below are made on a copy, since they describe the result and not the
    // argument.
    sRef c = sRef_copy(ar);
    if (sRef_isDead(c)) {
      sRef_setDefined(c, loc);
      sRef_setOnly(c, loc);
    }
    if (sRef_isRefCounted(c)) sRef_setAliasKindComplete(c, AK_ERROR, loc);
    sRef_setMarkBit(c);
    candidates.push_back(c);
  }

  sRef res;
  if (!candidates.empty()) {
    sRefSet set = nullptr;
    for (sRef c : candidates) set = sRefSet_insert(set, c);
    // The size of the set decides, not that of the vector, because equal references may merge on
    // insertion. With two distinct returned arguments the result stands for either of them.
    res = sRefSet_size(set) == 1 ? sRefSet_choose(set) : sRefSet_makeConj(set);
    // The function's own null annotation overrides the state taken from the argument, except when
    // it is only the implicit not-null default.
    if (sRef_getNullState(fref) != NS_IMPLICITNOTNULL) sRef_setNullStateN(res, sRef_getNullState(fref), loc);
    sRefSet_free(set);
  } else {
    res = uentry_newResult(fcn);
    if (sRef_isRefCounted(res)) sRef_setAliasKind(res, AK_NEWREF, loc);
  }

  // No definite null state is known yet, so the return type decides: a user type takes the state
  // of its type entry, and other types, abstract ones included, become not null.
  if (sRef_getNullState(res) == NS_ABSNULL) {
    ctype rt = ctype_realType(ctype_isFunction(ftype) ? ctype_baseFunction(ftype) : fcn->utype);
    if (ctype_isAbstract(rt)) {
      sRef_setNotNull(res, loc);
    } else if (ctype_isUser(rt)) {
      sRef_setStateFromUentry(res, usymtab_getTypeEntry(ctype_typeId(rt)));
    } else {
      sRef_setNotNull(res, loc);
    }
  }

  if (sRef_isRefCounted(res)) sRef_setAliasKind(res, AK_NEWREF, loc);
  else if (sRef_getAliasKind(res) == AK_KILLREF) sRef_setAliasKind(res, AK_REFCOUNTED, loc);
  // Read only after the reference count adjustments, which may have changed the kind. Implicit
  // temp and dependent kinds are then made explicit.
  alkind k = sRef_getAliasKind(res);
  if (k == AK_IMPTEMP || k == AK_IMPDEPENDENT) sRef_setAliasKind(res, alkind_makeExplicit(k), loc);
  return res;
}
