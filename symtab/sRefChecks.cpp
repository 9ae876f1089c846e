/*
** sRefChecks.cpp: definition, modification and state-clause checks on
** storage references.
**
** Three questions other modules ask of a reference: which part of it is
** not completely defined, whether the current function may modify it
** under its modifies clause, and what a reference written in a state
** clause denotes once bound to the function's result.
*/
#include "basic.h"
#include "sRef.h"
#include "sRefSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "ctype.h"
#include "context.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "flags.h"
#include "llerror.h"

/* Deeper than this the definition search stops and counts the storage as
** defined. */
static const int sRef_definitionLimit = 10;

/* ------------------------------------------------------------------ */
/* Completeness of definition                                          */
/* ------------------------------------------------------------------ */

static bool sRef_isAnyDefinedState(sstate st) {
  // SS_PARTIAL counts as defined here, but SS_PARTIALLYDEFINED does not: storage in that state
  // must have its parts searched before it can be called defined.
  return st == SS_DEFINED || st == SS_RELDEF || st == SS_PARTIAL;
}

// Returns the first part of structure s that is not defined, or null when none is found. It and
// sRef_findUndefinedPart call each other, handing on depth + 1 so that nested structures count
// toward the same limit as pointers. A structure in an unknown state is itself the answer, whereas
// a pointer or array in that state is passed over by the caller.
static sRef sRef_findUndefinedStruct(sRef s, ctype ct, int depth) {
  if (s->defstate == SS_UNKNOWN) return s;

  if (s->defstate == SS_PARTIALLYDEFINED) {
    /* Only the parts that were derived can differ from the whole.  The
    ** set may grow while fields are rebuilt, so walk a copy. */
    sRefSet fields = sRefSet_newCopy(s->deriv);
    sRef found = nullptr;
    sRefSet_elements(fields, d) {
      // Only fields matter for a structure. External references among the derived ones are left
      // out of the search.
      if (d == nullptr || d->kind != SK_FIELD || sRef_isExternal(d)) continue;
      sRef f = sRef_buildField(s, sRef_getField(d));
      // A field that recurs, such as a list's link to its own type, would lead the search round
      // again, so it is not entered.
      if (sRef_isRecursiveField(f)) continue;
      found = sRef_findUndefinedPart(f, depth + 1);
      // Leave by break rather than return, so that the copied set is still freed below.
      if (found != nullptr) break;
    }
    sRefSet_free(fields);
    return found;
  }

  // Freshly allocated storage has no field that can be presumed defined, so the declared fields
  // are walked instead of the derived ones: a field nobody has touched yet must be found too.
  if (s->defstate == SS_ALLOCATED) {
    uentryList fields = ctype_getFields(ct);
    // With no field list there is nothing to name as undefined, and the null result makes the
    // structure count as defined.
    if (uentryList_isVoid(fields)) return nullptr;
    int n = uentryList_size(fields);
    for (int i = 0; i < n; i++) {
      uentry fe = uentryList_getN(fields, i);
      if (!uentry_isValid(fe)) continue;
      // A field whose declaration is SS_RELDEF is exempt from the check, so its state in s is not
      // even looked at.
      if (sRef_getDefState(uentry_getSref(fe)) == SS_RELDEF) continue;
      sRef f = sRef_buildField(s, uentry_rawName(fe));
      if (sRef_isRecursiveField(f)) continue;
      sRef found = sRef_findUndefinedPart(f, depth + 1);
      if (found != nullptr) return found;
    }
  }
  return nullptr;
}

// Pointers and arrays are followed by looping, structures by recursion. Starting from depth 0, a
// chain of allocated pointers is examined at depths 0 to 10; the reference reached at depth 11
// draws the warning and yields null, which callers read as "nothing undefined".
sRef sRef_findUndefinedPart(sRef s, int depth) {
  for (;;) {
    if (depth > sRef_definitionLimit) {
      llerror_locMsgWrap(message("Warning: check definition limit exceeded, checking %q. This either "
                                 "means there is a variable with at least %d indirections apparent in "
                                 "the program text, or there is a bug in Garvek.",
                                 sRef_unparse(s), sRef_definitionLimit),
                         g_currentloc);
      return nullptr;
    }
    if (s == nullptr || sRef_isKindUnknown(s) || sRef_isAnyDefinedState(s->defstate)) return nullptr;
    // These two states settle the matter for the whole reference, so they are tested before the
    // type is consulted.
    if (s->defstate == SS_UNUSEABLE || s->defstate == SS_UNDEFINED) return s;

    ctype ct = ctype_realType(sRef_getType(s));
    if (ctype_isUnknown(ct)) return nullptr;

    if (ctype_isPointer(ct) || ctype_isArray(ct)) {
      if (s->defstate == SS_UNKNOWN) return nullptr;
      depth++;
      // The pointer or array itself is usable at this point; what remains open is the storage it
      // leads to, so the next round examines the element or target.
      s = sRef_getUnknownElementOrTarget(s, false);
      continue;
    }
    if (ctype_isStruct(ct)) return sRef_findUndefinedStruct(s, ct, depth);
    return nullptr;
  }
}

// A null reference counts as defined. Only the allocated and partially defined states need the
// search; the remaining ones, SS_UNKNOWN among them, give false directly.
bool sRef_isCompletelyDefined(sRef s) {
  if (s == nullptr) return true;
  if (sRef_isAnyDefinedState(s->defstate)) return true;
  if (s->defstate == SS_ALLOCATED || s->defstate == SS_PARTIALLYDEFINED) {
    return sRef_findUndefinedPart(s, 0) == nullptr;
  }
  return false;
}

// Call this only for a reference that sRef_isCompletelyDefined has rejected and whose state is
// allocated or partially defined. Null or another state ends in the internal bug report below.
void sRef_showUndefinedPart(sRef s) {
  if (s != nullptr && (s->defstate == SS_ALLOCATED || s->defstate == SS_PARTIALLYDEFINED)) {
    sRef ref = sRef_findUndefinedPart(s, 0);
    llassert(sRef_isValid (ref));
    if (ref != nullptr && ref != s) {
      llerror_indentMsg(message("This sub-reference is %s: %q", sstate_unparse(ref->defstate), sRef_unparse(ref)));
    }
    return;
  }
  llbug(message("Bad branch taken!"));
}

/* ------------------------------------------------------------------ */
/* Modifies checks                                                     */
/* ------------------------------------------------------------------ */

static bool sRef_inMods(sRef s, sRefSet mods) { return sRefSet_hasSimilarMember(mods, s); }

/* The reference a derived kind stands on: array, structure, pointer or
** storage; NULL for the other kinds. */
static sRef sRef_modifyBase(sRef s) {
  switch (s->kind) {
    case SK_ARRAYFETCH: return s->info->arrayfetch.arr;
    case SK_FIELD: return s->info->field.rec;
    case SK_PTR: case SK_ADR: return s->info->ref;
    default: return nullptr;
  }
}

// Decides for the special references, which have no base to fall back on. Only SR_INTERNAL under
// its flag and SR_SYSTEM can be refused.
static bool sRef_checkSpecialModify(sRef s, sRefSet mods, bool strict, bool val) {
  switch (s->info->spec) {
    case SR_NOTHING: case SR_SPECSTATE: return true;
    case SR_INTERNAL:
      if (strict && val) return true;
      if (context_internalGlobsFlag()) return strict ? sRefSet_modifyMember(mods, s) : sRef_inMods(s, mods);
      // The answer is dropped on purpose: the call is made for its marking of the clause member,
      // though no permission is needed while the flag is off.
      if (strict) (void) sRefSet_modifyMember(mods, s);
      return true;
    case SR_SYSTEM: return strict ? sRefSet_modifyMember(mods, s) : sRef_inMods(s, mods);
  }
  return true;
}

/* The four modifies checks share one walk: strict marks clause members
** and looks at every alternative; val is the check of an assignment to
** the value held in s, whose base is asked with the storage check. */
static bool sRef_modifyCheck(sRef s, sRefSet mods, bool strict, bool val) {
  if (s == nullptr) return true;
  auto member = [&](sRef r) { return strict ? sRefSet_modifyMember(mods, r) : sRef_inMods(r, mods); };

  switch (s->kind) {
    case SK_PARAM: {
      // Assigning to the parameter itself changes only the function's own copy, so no clause entry
      // is needed.
      if (val) return true;
      // Asked before the alias kind is tested, since short-circuiting on an only parameter would
      // leave its clause member unmarked in the strict walk.
      bool in = member(s);
      return in || alkind_isOnly(s->oaliaskind);
    }
    case SK_ARRAYFETCH: case SK_FIELD: case SK_PTR: case SK_ADR: {
      sRef base = sRef_modifyBase(s);
      // The record is the parameter's own copy here. For p->f the base is the target of p, an
      // SK_PTR, so this shortcut does not apply and the clause is consulted.
      if (val && s->kind == SK_FIELD && sRef_isParam(base)) return true;
      bool in = member(s);
      if (in && !strict) return true;
      // Permission for the base covers its parts. The base is asked with val false: for an
      // assignment to *p with p a parameter, passing val on would reach the parameter case and
      // accept every such store.
      bool baseOk = sRef_modifyCheck(base, mods, strict, false);
      return in || baseOk;
    }
    case SK_CVAR:
      if (sRef_isLocalVar(s)) return true;
      if (context_checkGlobalFlag(s)) return member(s);
      // An unchecked global is allowed either way, but its clause member is still marked.
      if (strict) (void) sRefSet_modifyMember(mods, s);
      return true;
    case SK_CONJ: {
      bool a = sRef_modifyCheck(s->info->conj.a, mods, strict, val);
      // Both alternatives must be modifiable. The strict walk goes on after a refusal so that
      // members matching the second one are marked as well.
      if (!a && !strict) return false;
      bool b = sRef_modifyCheck(s->info->conj.b, mods, strict, val);
      return a && b;
    }
    case SK_SPECIAL: return sRef_checkSpecialModify(s, mods, strict, val);
    case SK_RESULT:
      llbug(message("Bad branch taken!"));
      BADDEFAULT;
    default: return true;
  }
}

bool sRef_checkModify(sRef s, sRefSet mods) { return sRef_modifyCheck(s, mods, false, false); }
bool sRef_checkModifyStrict(sRef s, sRefSet mods) { return sRef_modifyCheck(s, mods, true, false); }
bool sRef_checkModifyVal(sRef s, sRefSet mods) { return sRef_modifyCheck(s, mods, false, true); }
bool sRef_checkModifyValStrict(sRef s, sRefSet mods) { return sRef_modifyCheck(s, mods, true, true); }

// With the flag set the marking walk is used; otherwise the cheaper one, which stops at the first
// answer.
bool sRef_checkModifyByFlag(sRef s, sRefSet mods) {
  return context_getFlag(FLG_MUSTMOD) ? sRef_checkModifyStrict(s, mods) : sRef_checkModify(s, mods);
}

bool sRef_checkModifyValByFlag(sRef s, sRefSet mods) {
  return context_getFlag(FLG_MUSTMOD) ? sRef_checkModifyValStrict(s, mods) : sRef_checkModifyVal(s, mods);
}

/* ------------------------------------------------------------------ */
/* State clauses bound to the result                                   */
/* ------------------------------------------------------------------ */

static void sRef_clauseMessage(cstring text, uentry ue) {
  (void) llerror_optReport(FLG_TYPE, text, uentry_whereLast(ue));
}

// Works from the inside out: the recursion reaches the SK_RESULT node, gives it resultType, and
// each outer step is then checked against its base's type and rebuilt on the bound base.
// Mismatches are reported at ue, yet binding continues, so the caller still gets a reference.
sRef sRef_bindResult(sRef s, ctype resultType, uentry ue) {
  llassert(sRef_isValid (s));
  if (s == nullptr) return nullptr;

  switch (s->kind) {
    case SK_RESULT:
      // The type is set on the node itself, not on a copy, so binding the same clause reference
      // again replaces it.
      sRef_setType(s, resultType);
      return s;
    case SK_ARRAYFETCH: {
      sRef arr = sRef_bindResult(s->info->arrayfetch.arr, resultType, ue);
      ctype ct = ctype_realType(sRef_getType(arr));
      // An unknown type is let through silently, as nothing can be said against it.
      if (!ctype_isUnknown(ct) && !ctype_isPointer(ct) && !ctype_isArray(ct)) {
        sRef_clauseMessage(message("Special clause indexes non-array (%t): *%q", ct,
                                   sRef_unparse(s->info->arrayfetch.arr)), ue);
      }
      // A known index survives the rebuilding: element 3 of the result stays element 3 of the
      // bound result.
      return s->info->arrayfetch.indknown ? sRef_makeArrayFetchKnown(arr, s->info->arrayfetch.ind)
                                          : sRef_makeArrayFetch(arr);
    }
    case SK_FIELD: {
      const char *name = s->info->field.field;
      sRef rec = sRef_bindResult(s->info->field.rec, resultType, ue);
      ctype ct = ctype_realType(sRef_getType(rec));
      if (!ctype_isUnknown(ct)) {
        if (ctype_isStructOrUnion(ct)) {
          if (!uentry_isValid(uentryList_lookupField(ctype_getFields(ct), name))) {
            sRef_clauseMessage(message("Special clause accesses non-existent field of result: %q.%s",
                                       sRef_unparse(rec), name), ue);
          }
        } else {
          sRef_clauseMessage(message("Special clause accesses field of non-struct or union result (%t): %q.%s",
                                     ct, sRef_unparse(rec), name), ue);
        }
      }
      return sRef_makeField(rec, name);
    }
    case SK_PTR: {
      sRef ptr = sRef_bindResult(s->info->ref, resultType, ue);
      ctype ct = ctype_realType(sRef_getType(ptr));
      if (!ctype_isUnknown(ct) && !ctype_isPointer(ct)) {
        sRef_clauseMessage(message("Special clause dereferences non-pointer (%t): *%q", ct,
                                   sRef_unparse(s->info->ref)), ue);
      }
      return sRef_makePointer(ptr);
    }
    // Returned as it came after the report; the reference under the & is not bound.
    case SK_ADR:
      sRef_clauseMessage(message("Special clause uses & operator (not allowed): &%q", sRef_unparse(s->info->ref)), ue);
      return s;
    default:
      BADDEFAULT;
  }
}
