/*
** uentryMerge.cpp: merging a redeclaration into the entry a table holds.
**
** The symbol table never keeps two entries for one name: a second
** declaration is handed here with the existing entry (old, or spec when
** it came from a specification).  The existing entry survives and takes
** over what the new declaration adds; every disagreement is reported under
** its flag, followed (only when the message was printed) by a note on the
** earlier declaration.  mustConform says whether to report at all (a
** library's declarations are only brought into line unless incondefslib
** is on); completeConform whether to report what a specification states
** and the declaration leaves out.
**
** Also here: the globals and modifies lists and state clauses of
** functions, and the pending redeclaration of a repeated prototype that
** the grammar settles after each external definition.
*/
#include "basic.h"
#include "uentry.h"

#include "context.h"
#include "ctbase.h"
#include "cstring.h"
#include "ctype.h"
#include "enumNameList.h"
#include "exprNode.h"
#include "fileloc.h"
#include "globSet.h"
#include "llerror.h"
#include "message.h"
#include "multiVal.h"
#include "nameChecks.h"
#include "qual.h"
#include "sRef.h"
#include "sRefSet.h"
#include "specialClauses.h"
#include "stateInfo.h"
#include "uentryList.h"
#include "varKinds.h"
#include "ynm.h"

/* ------------------------------------------------------------------ */
/* Small helpers                                                       */
/* ------------------------------------------------------------------ */

static bool report(flagcode f, cstring text, fileloc loc) { return llerror_optReport(f, text, loc); }

/* *declared*: whether e has a declaration location (printed by %r). */
static int declaredMark(uentry e) { return uentry_isValid(e) && e->whereDeclared != nullptr ? 1 : 0; }

static const char *kindCap(uentry e) { return ekind_capName(e->ukind); }

static bool isLineOnly(fileloc l) { return l != nullptr && l->kind == FL_PREPROC; }
static bool isImport(fileloc l) { return l != nullptr && l->kind == FL_IMPORT; }
static bool isLibSysOrImport(fileloc l) { return fileloc_isLibOrSystem(l) || isImport(l); }

// Gives an entry a location of its own: uentry_mergeDefinition frees old's whereDefined to replace
// it, which a location shared with another entry would not survive. A missing location stays
// missing.
static fileloc copyLoc(fileloc l) { return l == nullptr ? nullptr : fileloc_copy(l); }

/* ------------------------------------------------------------------ */
/* Pending function redeclaration                                      */
/* ------------------------------------------------------------------ */

static uentry pendingFunction = nullptr;  /* owned by the table */
// Set by dropRepeatedParams while the two entries are compared, and read at the end of
// uentry_mergeDefinition, which then frees the new entry by uentry_freeComplete. Both merges clear
// it, since a later entry could be given the same address.
static uentry repeatedPrototype = nullptr; /* the new entry whose parameters went */
static fileloc posLoc = nullptr;          /* owned here */
// Set from outside, by uentry_setMergingBody, before the merge. It makes uentry_mergeDefinition
// report a second definition of a function, and stops repeatsOldType from giving up the new
// parameters, which the body names.
static bool mergingBody = false;          /* the new entry heads a body */

void uentry_setMergingBody(bool on) { mergingBody = on; }

// Settles the redeclaration noted by uentry_mergeDefinition. The entry is looked at as it is now,
// not as it was when noted: if it has a definition location the text says declared after
// definition, otherwise declared more than once. Either way nothing is left pending.
void uentry_checkPendingRedeclaration(void) {
  if (pendingFunction == nullptr) return;
  llassert(fileloc_isDefined(posLoc));
  uentry fn = pendingFunction;
  if (fn->whereDefined != nullptr) {
    if (report(FLG_REDECL, message("%s %q declared after definition", kindCap(fn), uentry_getName(fn)), posLoc)) {
      llerror_locMsg(message("Definition of %q", uentry_getName(fn)), fn->whereDefined);
    }
  } else if (report(FLG_REDECL, message("%s %q declared more than once", kindCap(fn), uentry_getName(fn)), posLoc)) {
    llerror_locMsg(message("Previous declaration of %q", uentry_getName(fn)), fn->whereDeclared);
  }
  uentry_clearPendingRedeclaration();
}

// Also the way to drop a redeclaration without a report. posLoc is owned here and so is freed;
// pendingFunction belongs to the table and is merely forgotten.
void uentry_clearPendingRedeclaration(void) {
  fileloc_free(posLoc);
  posLoc = nullptr;
  pendingFunction = nullptr;
}

/* ------------------------------------------------------------------ */
/* The two merges                                                      */
/* ------------------------------------------------------------------ */

void uentry_mergeEntries(uentry spec, uentry def) {
  // Merges the declaration def into the specified entry spec and frees def, so the caller must go
  // on with spec. The same entry passed twice is left alone, because freeing def would then free
  // the survivor.
  llassert(uentry_isValid(spec));
  llassert(uentry_isValid(def));
  if (uentry_isInvalid(spec) || uentry_isInvalid(def) || spec == def) {
    if (uentry_isInvalid(spec)) uentry_free(def);
    return;
  }
  llassert(cstring_equal(spec->uname, def->uname));

  // Runs before def's locations are copied into spec: the reports inside ask whether spec has been
  // declared yet, and the next two lines would change the answer. Omissions are reported too when
  // needspec is on.
  uentry_checkConsistency(spec, def, true, context_getFlag(FLG_NEEDSPEC));
  if (def->whereDefined != nullptr) uentry_setDefined(spec, def->whereDefined);
  if (def->whereDeclared != nullptr) uentry_setDeclared(spec, def->whereDeclared);

  // A static def clashes with the specification and is reported, and spec keeps its storage class;
  // otherwise spec takes def's.
  if (uentry_isStatic(def)) {
    if (report(FLG_INCONDEFS, message("%s %q specified, but declared as static", kindCap(def), uentry_getName(def)),
               def->whereDeclared)) {
      uentry_showWhereSpecified(spec);
    }
  } else {
    spec->storageClass = def->storageClass;
  }
  sRef_saveOrigKinds(spec->sref);
  spec->used = spec->used || def->used;
  // A naming error found in either declaration is carried over, and keeps uentry_checkNaming below
  // from running on the name again. The flags are read here because def is freed next.
  spec->hasNameError = spec->hasNameError || def->hasNameError;
  repeatedPrototype = nullptr;
  uentry_free(def);
  if (!spec->hasNameError) uentry_checkNaming(spec);
}

// Merges a further declaration into the entry the table holds. First the storage class cases
// adjust old's locations, then uentry_checkConsistency compares the contents, then the locations
// decide between redeclared and redefined, and last unew is freed. The caller must go on with old;
// unew must not be used after a merge.
void uentry_mergeDefinition(uentry old, uentry unew) {
  llassert(uentry_isValid(old));
  llassert(uentry_isValid(unew));
  if (uentry_isInvalid(old) || uentry_isInvalid(unew) || old == unew) {
    if (uentry_isInvalid(old)) uentry_free(unew);
    return;
  }
  fileloc olddecl = old->whereDeclared;
  fileloc newdecl = unew->whereDeclared;

  if (uentry_isExtern(unew)) uentry_setUsed(old, newdecl);
  // old has a definition location but no declaration. That location still serves the checks below
  // and is dropped after them, so that unew's can take its place.
  bool wasForward = olddecl == nullptr && old->whereDefined != nullptr && !uentry_isExpandedMacro(old);
  // False when old comes from a library, system or imported file and incondefslib is off; true
  // with the flag on or for an entry declared elsewhere. It is worked out here because the
  // branches below may move old's declaration to newdecl.
  bool mustConform = !(!context_getFlag(FLG_INCONDEFSLIB) && isLibSysOrImport(olddecl));
  llassert(cstring_equal(old->uname, unew->uname));

  if (uentry_isStatic(old) && !uentry_isStatic(unew)) {
    if (report(FLG_SHADOW, message("%s %q shadows static declaration", kindCap(unew), uentry_getName(unew)), newdecl)) {
      uentry_showWhereLastPlain(old);
    }
  } else if (uentry_isStatic(unew)) {
    if (newdecl != nullptr) {
      uentry_setDeclared(old, newdecl);
      // A static declaration serves as the definition too, except for functions, where it may be a
      // prototype, and for variables that old holds as extern.
      if (!(uentry_isFunction(old) || (uentry_isVariable(old) && uentry_isExtern(old)))) {
        uentry_setDefined(old, newdecl);
      }
    }
  } else if (uentry_isExtern(old)) {
    if (newdecl != nullptr) uentry_setDeclared(old, newdecl);
  } else if (!uentry_isExtern(unew) && !uentry_isForward(old) && olddecl != nullptr && newdecl != nullptr &&
             !fileloc_equal(olddecl, newdecl) && !fileloc_isBuiltin(olddecl) && !fileloc_isBuiltin(newdecl) &&
             !uentry_isYield(old) && !isLibSysOrImport(olddecl)) {
    /* A prototype after the body (repeated in a header included later)
    ** is a redeclaration, left to the checks below. */
    if (!uentry_isVariable(old) && !uentry_isVariable(unew) && old->whereDefined != nullptr &&
        (mergingBody || !uentry_isFunction(unew))) {
      // A function gets here only with a body, while a type, tag or constant gets here at each
      // repeat. Variables are left to the comparison of definition locations further down.
      if (report(FLG_REDEF, message("%s %q defined more than once", kindCap(unew), uentry_getName(unew)),
                 uentry_whereLast(unew))) {
        llerror_locMsg(message("Previous definition of %q", uentry_getName(old)), uentry_whereLast(old));
      }
    }
  } else if (olddecl == nullptr || isLibSysOrImport(olddecl)) {
    if (uentry_isExtern(unew)) {
      // A declaration that lies where the definition lies is the definition's own and no earlier
      // one, so it is not counted as a repeat.
      if (old->whereDeclared != nullptr && !fileloc_equal(old->whereDeclared, old->whereDefined)) {
        if (report(FLG_REDECL, message("%s %q declared more than once", kindCap(unew), uentry_getName(unew)),
                   newdecl)) {
          llerror_locMsg(message("Previous declaration of %q", uentry_getName(old)), old->whereDeclared);
        }
      }
      old->storageClass = SCEXTERN;
    } else if (newdecl != nullptr) {
      // Without extern the new declaration is taken for the definition of a name that old had from
      // a library or without a declaration.
      uentry_setDefined(old, newdecl);
    }
  }

  // completeConform is false, since leaving out what was stated before matters against a
  // specification alone, and that case goes through uentry_mergeEntries.
  uentry_checkConsistency(old, unew, mustConform, false);

  old->used = old->used || unew->used;
  old->useLocs = filelocList_append(old->useLocs, unew->useLocs);
  // The locations now belong to old's list. If unew kept its pointer, freeing unew would release
  // locations that old still uses.
  unew->useLocs = nullptr;
  sRef_saveOrigKinds(old->sref);
  sRef_saveOrigKinds(unew->sref);

  // Done after the checks, which still need the location, and before the test of old->whereDefined
  // below, which then copies unew's.
  if (wasForward) uentry_clearDefined(old);

  if (fileloc_isCodeKind(old->whereDeclared) && fileloc_isCodeKind(unew->whereDeclared) &&
      !fileloc_equal(old->whereDeclared, unew->whereDeclared) && unew->whereDefined == nullptr) {
    if (uentry_isFunction(old)) {
      // A function's redeclaration is not reported at once: its place is noted until
      // uentry_checkPendingRedeclaration reports it or uentry_clearPendingRedeclaration drops it.
      // One is held at a time, so a later repeat replaces an unsettled one.
      pendingFunction = old;
      posLoc = fileloc_update(posLoc, unew->whereDeclared);
    } else if (report(FLG_REDECL, message("%s %q declared more than once", kindCap(unew), uentry_getName(unew)),
                      unew->whereDeclared)) {
      llerror_locMsg(message("Previous declaration of %q", uentry_getName(old)), old->whereDeclared);
    }
  }

  if (old->whereDefined == nullptr) {
    // Copied, as unew and its locations are freed below.
    old->whereDefined = copyLoc(unew->whereDefined);
  } else if (!context_inMacroCache() && fileloc_isCodeKind(old->whereDefined) &&
             fileloc_isCodeKind(unew->whereDefined) && !fileloc_equal(old->whereDefined, unew->whereDefined) &&
             (uentry_isVariable(unew) || uentry_isFunction(unew))) {
    // An extern variable met after the definition defines nothing, so it is worded as a
    // declaration after it and falls under the redeclaration flag; the other cases are
    // redefinitions.
    if (uentry_isVariable(unew) && uentry_isExtern(unew)) {
      if (report(FLG_REDECL, message("%s %q declared after definition", kindCap(unew), uentry_getName(unew)),
                 unew->whereDeclared)) {
        llerror_locMsg(message("Definition of %q", uentry_getName(old)), old->whereDefined);
      }
    } else if (report(FLG_REDEF, message("%s %q redefined", kindCap(unew), uentry_getName(unew)),
                      unew->whereDefined)) {
      llerror_locMsg(message("Previous definition of %q", uentry_getName(old)), old->whereDefined);
    }
  }

  if (fileloc_isExternal(unew->whereDefined) && !fileloc_isExternal(old->whereDefined)) {
    // A definition outside the file replaces one that is not external. old's own location is freed
    // first, because the pointer to it is about to be overwritten.
    fileloc_free(old->whereDefined);
    old->whereDefined = fileloc_externalShared();
  }

  if (unew->hasNameError) old->hasNameError = 1;
  /* A prototype that repeated the function's type leaves nothing that
  ** names its reference. */
  if (repeatedPrototype == unew) uentry_freeComplete(unew);
  else uentry_free(unew);
  repeatedPrototype = nullptr;
  if (!old->hasNameError) uentry_checkNaming(old);
  llassert(!ctype_isUndefined(old->utype));
}

/* ------------------------------------------------------------------ */
/* Consistency dispatch and kind changes                               */
/* ------------------------------------------------------------------ */

void uentry_checkKindChange(uentry old, uentry unew, bool mustConform) {
  // Handles two kinds that cannot be reconciled: reports the change if it has to, then turns old
  // into a copy of unew. old stays the table's entry but loses what it held, so the note on the
  // earlier declaration must be printed before the copy.
  llassert(uentry_isValid(old));
  llassert(uentry_isValid(unew));
  if (uentry_isInvalid(old) || uentry_isInvalid(unew)) return;
  // No report is due when a constant replaces an unspecified entry whose type is unknown or whose
  // location is a preprocessor one: too little was stated there to be contradicted.
  bool quiet = uentry_isEitherConstant(unew) && old->whereSpecified == nullptr &&
               (isLineOnly(old->whereDeclared) || ctype_isUnknown(old->utype));
  if (!quiet && mustConform) {
    bool printed = false;
    if (old->whereDeclared != nullptr) {
      /* A specification's entry has no declaration yet: it stands where
      ** it is specified. */
      fileloc at = unew->whereDeclared != nullptr ? unew->whereDeclared : unew->whereSpecified;
      printed = report(FLG_INCONDEFS,
                       message("%s %q inconsistently redeclared as %s", kindCap(old), uentry_getName(unew),
                               ekind_unparse(unew->ukind)),
                       at);
    } else if (old->whereSpecified != nullptr) {
      // Two specifications of one name count as an internal error and not as the user's; a
      // declaration that disagrees with the specification is reported where it stands.
      if (unew->whereSpecified != nullptr) {
        llcontbug(cstring_copy("Respecification!"));
      } else if (unew->whereDeclared != nullptr) {
        printed = report(FLG_INCONDEFS,
                         message("%s %q inconsistently declared as %s: %t", kindCap(old), uentry_getName(unew),
                                 ekind_unparse(unew->ukind), unew->utype),
                         unew->whereDeclared);
      } else {
        BADBRANCH;
      }
    } else {
      printed = report(FLG_INCONDEFS,
                       message("%s %q inconsistently declared as %s: %t", kindCap(old), uentry_getName(unew),
                               ekind_unparse(unew->ukind), unew->utype),
                       unew->whereDeclared);
    }
    if (printed) uentry_showWhereLastPlain(old);
  }
  /* Types declared with the datatype's name keep its id after the copy. */
  bool lostDatatype = uentry_isDatatype(old) && !uentry_isDatatype(unew);
  uentry_copyInto(old, unew);
  if (lostDatatype) old->wasDatatype = 1;
}

// Works in three stages. Differing kinds are reconciled or handed to uentry_checkKindChange; then
// the data of the kind they share is merged; then old's type is settled. functionDone skips the
// last stage, because uentry_checkFunctionMerge chooses the type itself, and typeError keeps a
// variable's type from being reported twice. Some branches copy unew over old and return, as
// nothing is left to compare.
void uentry_checkConsistency(uentry old, uentry unew, bool mustConform, bool completeConform) {
  bool typeError = false;
  bool functionDone = false;

  if (old->ukind != unew->ukind) {
    // An enum member over a constant changes old's kind alone; the values are compared further
    // down, where both entries count as constants.
    if (uentry_isEnumConstant(unew) && uentry_isConstant(old)) {
      old->ukind = KENUMMEMBER;
    } else if (uentry_isFunction(unew) && uentry_isConstant(old) && ctype_isUnknown(old->utype)) {
      // A constant of unknown type states nothing that a function could contradict, so it is
      // replaced without a report.
      uentry_copyInto(old, unew);
      return;
    } else if (uentry_isExpandedMacro(old) && uentry_isEitherConstant(unew)) {
      uentry_copyInto(old, unew);
      return;
    } else if (uentry_isEndIter(unew)) {
      if (ctype_isUnknown(old->utype)) {
        // The end of an iterator is expected within two lines of old's definition; further away it
        // is taken for the end of another iterator and reported. For an old entry named each, the
        // message suggests end_each.
        if (old->whereSpecified == nullptr && unew->whereDefined != nullptr &&
            !fileloc_withinLines(old->whereDefined, unew->whereDeclared, 2)) {
          report(FLG_SYNTAX,
                 message("Iterator finalized name %q does not match name in previous iter declaration (should be "
                         "end_%q).  This iter is declared at %q",
                         uentry_getName(unew), uentry_getName(old), fileloc_unparse(old->whereDefined)),
                 old->whereDeclared);
        }
        uentry_copyInto(old, unew);
        return;
      }
      uentry_checkKindChange(old, unew, mustConform);
    } else if (uentry_isFunction(unew)) {
      if (uentry_isVariable(old)) {
        if (!ctype_isUnknown(old->utype)) {
          if (ctype_isFunction(old->utype)) {
            // A variable of function type is turned into a function entry first, so that both
            // entries have the fcn record that uentry_checkFunctionMerge works on.
            uentry_convertVarFunction(old);
            functionDone = true;
            uentry_checkFunctionMerge(old, unew, mustConform, completeConform);
          } else {
            uentry_checkKindChange(old, unew, mustConform);
          }
        } else if (uentry_isExpandedMacro(old)) {
          // The macro's definition place is put into unew before the copy, which would otherwise
          // lose it.
          if (unew->whereDefined == nullptr) unew->whereDefined = copyLoc(old->whereDefined);
          uentry_copyInto(old, unew);
          old->used = 1;
          unew->used = 1;
          return;
        } else {
          // old is a variable of unknown type. It borrows the function's type so that it can be
          // converted, and as it stated nothing itself the merge runs with both conform flags off.
          old->utype = unew->utype;
          uentry_convertVarFunction(old);
          functionDone = true;
          uentry_checkFunctionMerge(old, unew, false, false);
        }
      } else {
        uentry_checkKindChange(old, unew, mustConform);
      }
    } else if (uentry_isFunction(old) && uentry_isVariable(unew)) {
      if (!ctype_isUnknown(unew->utype) && ctype_isFunction(unew->utype)) {
        // The mirrored case: unew is the variable of function type and is converted, while old
        // stays the function it was.
        uentry_convertVarFunction(unew);
        functionDone = true;
        uentry_checkFunctionMerge(old, unew, mustConform, completeConform);
      } else {
        uentry_checkKindChange(old, unew, mustConform);
      }
    } else {
      uentry_checkKindChange(old, unew, mustConform);
    }
  } else if (uentry_isFunction(old)) {
    functionDone = true;
    uentry_checkFunctionMerge(old, unew, mustConform, completeConform);
  } else if (!ctype_isUndefined(old->utype)) {
    typeError = uentry_checkTypeMerge(old, unew, mustConform);
  }

  // The kinds are asked for anew, because the branches above may have changed old's.
  if (uentry_isEitherConstant(old) && uentry_isEitherConstant(unew)) {
    uentry_checkConstantMerge(old, unew, mustConform, completeConform);
  } else if ((uentry_isDatatype(old) || uentry_isAnyTag(old)) && (uentry_isDatatype(unew) || uentry_isAnyTag(unew))) {
    uentry_checkDatatypeMerge(old, unew, mustConform, completeConform);
  } else if (uentry_isVariable(old) && uentry_isVariable(unew)) {
    // Catches pairs that ctype_match lets pass but ctype_matchDef does not, such as an array
    // against a pointer: extern int *a; does not describe the storage of int a[4];.
    if (!typeError && !ctype_matchDef(old->utype, unew->utype)) {
      // The word follows from the locations known: both defined gives "redefined", unew alone
      // defined gives "defined", both merely declared gives "redeclared", and what remains gives
      // "declared".
      const char *how = old->whereDefined != nullptr && unew->whereDefined != nullptr ? "redefined"
                        : unew->whereDefined != nullptr                                 ? "defined"
                        : old->whereDeclared != nullptr && unew->whereDeclared != nullptr ? "redeclared"
                                                                                          : "declared";
      bool bothDefined = old->whereDefined != nullptr && unew->whereDefined != nullptr;
      if (report(FLG_INCONDEFS,
                 message("Variable %q %s with inconsistent type (arrays and pointers are not identical in variable "
                         "declarations): %t",
                         uentry_getName(unew), how, unew->utype),
                 unew->whereDeclared)) {
        uentry_showWhereLastPlain(old);
        // old's definition is dropped once the clash is printed, so that uentry_mergeDefinition
        // takes unew's place instead of reporting the same pair again as redefined.
        if (bothDefined) uentry_clearDefined(old);
      }
    }
    uentry_checkVariableMerge(old, unew, mustConform, completeConform);
  }

  if (!functionDone) {
    if (ctype_isConj(old->utype)) {
      bool printed = false;
      if (ctype_isConj(unew->utype) && !ctype_sameAltTypes(old->utype, unew->utype)) {
        printed = report(FLG_INCONDEFS,
                         message("%s %q inconsistently %rdeclared with alternate types %s (types match, but "
                                 "alternates are not identical, so checking may not be correct)",
                                 kindCap(old), uentry_getName(unew), declaredMark(old), ctype_unparse(unew->utype)),
                         unew->whereDeclared);
        if (printed) uentry_showPreviousWithText(old, ctype_unparse(old->utype));
      }
      // old takes the new type unless a clash of alternates was printed, in which case it keeps
      // its own. If the flag suppresses the report, the newer alternates win.
      if (!printed) old->utype = unew->utype;
    } else if (ctype_isUnknown(old->utype)) {
      old->utype = unew->utype;
    }
  }

  sRef_saveOrigKinds(old->sref);
  sRef_saveOrigKinds(unew->sref);
}

/* ------------------------------------------------------------------ */
/* Functions                                                           */
/* ------------------------------------------------------------------ */

void uentry_reportReturnTypeMismatch(uentry old, uentry unew) {
  // Both entries must have function types; uentry_checkFunctionMerge calls this after it has found
  // that neither type is unknown.
  ctype oldRet = ctype_baseFunction(old->utype);
  ctype newRet = ctype_baseFunction(unew->utype);
  if (report(FLG_INCONDEFS,
             message("Function %s inconsistently %rdeclared to return %t", unew->uname, declaredMark(old), newRet),
             unew->whereDeclared)) {
    uentry_showPreviousWithText(old, ctype_unparse(oldRet));
  }
}

void uentry_reportArgCountMismatch(uentry old, uentry unew) {
  // The counts come from uentryList_size, so f(void) counts 0 and a trailing "..." marker counts
  // as one: f(int, ...) after f(int) is reported as 2 against 1.
  int oldCount = uentryList_size(uentry_getParams(old));
  int newCount = uentryList_size(uentry_getParams(unew));
  if (report(FLG_TYPE,
             message("Function %s %rdeclared with %d arg%p, %s with %d", unew->uname, declaredMark(old), newCount,
                     uentry_specOrDeclared(old), oldCount),
             unew->whereDeclared)) {
    uentry_showPrevious(old);
  }
}

// index is 0-based and printed from 1. The place is the new parameter's own if it has one, with
// its name if there is a real one, and otherwise the function's. Once the report is printed a
// valid old parameter takes the new type, so that a further declaration is compared with the
// latest one.
void uentry_reportParamTypeMismatch(uentry old, uentry oldParam, ctype oldType, uentry unew, uentry newParam,
                                    ctype newType, int index) {
  const char *w = uentry_specOrDeclared(old);
  bool printed;
  if (uentry_isValid(newParam) && newParam->whereDeclared != nullptr) {
    if (uentry_hasRealName(newParam)) {
      printed = report(FLG_TYPE,
                       message("Parameter %d, %q, of function %q has inconsistent type: declared %t, %s %t", index + 1,
                               uentry_getName(newParam), uentry_getName(unew), newType, w, oldType),
                       newParam->whereDeclared);
    } else {
      printed = report(FLG_TYPE,
                       message("Parameter %d of function %q has inconsistent type: declared %t, %s %t", index + 1,
                               uentry_getName(unew), newType, w, oldType),
                       newParam->whereDeclared);
    }
  } else {
    printed = report(FLG_TYPE,
                     message("Parameter %d of function %s has inconsistent type: declared %t, %s %t", index + 1,
                             unew->uname, newType, w, oldType),
                     unew->whereDeclared);
  }
  if (!printed) return;
  if (uentry_isValid(oldParam)) {
    // With the same name on both sides the note can point at the parameter itself; otherwise it
    // points at the whole earlier declaration.
    if (uentry_isValid(newParam) && cstring_equal(oldParam->uname, newParam->uname)) {
      uentry_showWhereLastPlain(oldParam);
    } else {
      uentry_showPrevious(old);
    }
    uentry_setType(oldParam, newType);
  } else {
    uentry_showPrevious(old);
  }
}

/* Prototype parameter names are compared without the parameter mark and
** without the protoparamprefix text. */
static cstring paramNameRemainder(uentry p) {
  // The caller frees the result on both paths. With the prefix "p_", "p_count" gives "count",
  // while "count" is returned whole; with the flag off the name comes back as it is.
  cstring name = uentry_getName(p);
  const char *prefix = context_getFlag(FLG_PROTOPARAMPREFIX) ? context_getString(FLG_PROTOPARAMPREFIX) : nullptr;
  if (cstring_isNonEmpty(prefix) && cstring_equalPrefix(name, prefix)) {
    // The rest points into name, so it has to be copied before name is freed.
    cstring rest = cstring_copy(name + cstring_length(prefix));
    cstring_free(name);
    return rest;
  }
  return name;
}

// Types that do not match are reported, or simply overwritten in old when nothing must conform.
// Types that match can still differ in their alternates, which are looked at afterwards. i is the
// 0-based position for the message.
static void checkParamTypes(uentry old, uentry unew, uentry op, uentry np, int i, bool mustConform) {
  ctype ot = op->utype, nt = np->utype;
  if (!ctype_match(ot, nt)) {
    if (mustConform) {
      uentry_reportParamTypeMismatch(old, op, ot, unew, np, nt, i);
    } else {
      uentry_setType(op, nt);
    }
    return;
  }
  // The markers for "..." and for missing parameters stand in the place of a type, so there are no
  // alternates to compare.
  if (ot == ctype_elipsMarker || ot == ctype_missingParamsMarker || nt == ctype_elipsMarker ||
      nt == ctype_missingParamsMarker) {
    return;
  }
  if (ctype_isConj(nt)) {
    bool printed = false;
    if (ctype_isConj(ot)) {
      if (!ctype_sameAltTypes(ot, nt) && mustConform) {
        printed = report(FLG_INCONDEFS,
                         message("Parameter %q inconsistently %rdeclared with alternate types %s (types match, but "
                                 "alternates are not identical, so checking may not be correct)",
                                 uentry_getName(np), declaredMark(op), ctype_unparse(nt)),
                         unew->whereDeclared);
      }
    } else if (mustConform) {
      // New alternates where old had a plain type are reported although the types match; old's
      // parameter is left unchanged here.
      printed = report(FLG_INCONDEFS,
                       message("Parameter %q inconsistently %rdeclared with alternate types %s", uentry_getName(np),
                               declaredMark(op), ctype_unparse(nt)),
                       unew->whereDeclared);
    }
    if (printed) uentry_showPreviousWithText(op, ctype_unparse(ot));
  } else if (ctype_isConj(ot)) {
    // The new parameter takes old's alternates, because the merged function may go on with unew's
    // type and parameter list, where they would otherwise be lost.
    uentry_setType(np, ot);
  }
}

/* ------------------------------------------------------------------ */
/* Repeated prototypes                                                 */
/* ------------------------------------------------------------------ */

/* A header included by many files repeats each prototype once a file.
** When the repeated prototype's type, parameters and all, reads the same
** as the type the entry holds, the entry keeps its own and the new
** parameter list is freed, so that the parameters of a prototype are
** kept once, not once a file. */

static bool sameLoc(fileloc a, fileloc b) {
  // Compares by value, since one place can be held in separate records. Two missing places count
  // as the same, one missing place as different.
  if (a == b) return true;
  return a != nullptr && b != nullptr && a->kind == b->kind && a->fid == b->fid && a->lineno == b->lineno &&
         a->column == b->column;
}

static bool sameStateInfo(stateInfo a, stateInfo b) {
  // The reference is compared by address but the place by sameLoc. One missing record differs from
  // a present one.
  if (a == b) return true;
  return a != nullptr && b != nullptr && a->ref == b->ref && sameLoc(a->loc, b->loc);
}

/* Two references to the same parameter, in the same states, from the same
** places, with nothing derived from either. */
static bool sameParamRef(sRef a, sRef b) {
  // A missing reference does not even equal another missing one, unlike in sameLoc: without
  // references nothing shows that the parameters agree, and the new list is kept.
  if (a == nullptr || b == nullptr) return false;
  if (a->kind != SK_PARAM || b->kind != SK_PARAM || a->info == nullptr || b->info == nullptr) return false;
  // A reference that a function body has worked on, or that others are derived from, may be
  // pointed to from elsewhere, so it must not count as a spare copy.
  if (a->infunc || b->infunc || a->outertouched || b->outertouched || a->outerkept || b->outerkept) return false;
  if (sRef_hasDerivs(a) || sRef_hasDerivs(b)) return false;
  // One difference is enough to refuse. A needless refusal costs memory, as the new parameters are
  // then kept, while a wrong match would lose an annotation.
  return a->info->paramno == b->info->paramno && a->type == b->type && a->modified == b->modified &&
         a->offset == b->offset && a->defstate == b->defstate && a->nullstate == b->nullstate &&
         a->aliaskind == b->aliaskind && a->oaliaskind == b->oaliaskind && a->expkind == b->expkind &&
         a->oexpkind == b->oexpkind && sameStateInfo(a->expinfo, b->expinfo) &&
         sameStateInfo(a->aliasinfo, b->aliasinfo) && sameStateInfo(a->definfo, b->definfo) &&
         sameStateInfo(a->nullinfo, b->nullinfo);
}

static bool sameParam(uentry a, uentry b) {
  // A pair of "..." markers passes here, since the lists share one marker entry; a marker against
  // an ordinary parameter fails on the next line.
  if (a == b) return true;
  if (a == nullptr || b == nullptr || uentry_isElipsisMarker(a) || uentry_isElipsisMarker(b)) return false;
  // The kind is checked before info->var is read below, as entries of other kinds keep other data
  // in info.
  if (a->ukind != KVAR || b->ukind != KVAR || a->info == nullptr || b->info == nullptr) return false;
  if (!(a->uname == b->uname || (a->uname != nullptr && b->uname != nullptr && cstring_equal(a->uname, b->uname)))) {
    return false;
  }
  const struct s_uentryVar *av = &a->info->var;
  const struct s_uentryVar *bv = &b->info->var;
  // Both use lists must be empty: locations recorded on the new parameter would be lost when it is
  // freed. Types are compared by identity, so types that merely match do not pass.
  return a->utype == b->utype && sameLoc(a->whereSpecified, b->whereSpecified) &&
         sameLoc(a->whereDefined, b->whereDefined) && sameLoc(a->whereDeclared, b->whereDeclared) &&
         filelocList_isEmpty(a->useLocs) && filelocList_isEmpty(b->useLocs) && a->used == b->used &&
         a->wasSet == b->wasSet && a->isPrivate == b->isPrivate && a->hasNameError == b->hasNameError &&
         a->wasDatatype == b->wasDatatype && a->storageClass == b->storageClass && av->kind == bv->kind &&
         av->checked == bv->checked && av->defstate == bv->defstate && av->nullstate == bv->nullstate &&
         sameParamRef(a->sref, b->sref);
}

static bool isPlainFunctionType(ctype t) {
  // Both tests are needed: ctype_isFunction alone does not tell whether the type's own base is
  // CT_FCN, and just that form is handled as a repeat.
  if (!ctype_isFunction(t)) return false;
  ctbase cb = ctype_getCtbase(t);
  return cb != nullptr && cb->type == CT_FCN;
}

/* Whether unew, a prototype without clauses merged into the function old,
** declares the type old holds. */
static bool repeatsOldType(uentry old, uentry unew) {
  // An entry with a body or a definition place is refused before its info is read, because its
  // parameters are still wanted after the merge.
  if (mergingBody || old->ukind != KFCN || unew->ukind != KFCN || unew->whereDefined != nullptr) return false;
  if (old->info == nullptr || unew->info == nullptr) return false;
  const struct s_uentryFcn *nf = &unew->info->fcn;
  if (nf->hasGlobs || nf->hasMods || !globSet_isEmpty(nf->globs) || !sRefSet_isEmpty(nf->mods) ||
      !specialClauses_isUndefined(nf->specclauses)) {
    return false;
  }
  // With one type for both entries there is no second parameter list to give up.
  if (old->utype == unew->utype || !isPlainFunctionType(old->utype) || !isPlainFunctionType(unew->utype)) {
    return false;
  }
  // Identity is asked for, not a match: int f(int) repeated with a return type that merely matches
  // int keeps its own type.
  if (ctype_baseFunction(old->utype) != ctype_baseFunction(unew->utype)) return false;
  uentryList op = ctype_argsFunction(old->utype);
  uentryList np = ctype_argsFunction(unew->utype);
  int n = uentryList_size(op);
  // A list shared by both types must not be taken for a spare one, or old's parameters would be
  // freed with it.
  if (op == np || n != uentryList_size(np)) return false;
  for (int i = 0; i < n; i++) {
    if (!sameParam(uentryList_getN(op, i), uentryList_getN(np, i))) return false;
  }
  return true;
}

/* unew's parameters, the same as old's, are freed with their references;
** the entries of the type table that held them share old's. */
static void dropRepeatedParams(uentry old, uentry unew) {
  // If the type table gives no list up, unew stays unmarked and is later freed in the ordinary
  // way.
  uentryList spare = ctype_takeSameParams(unew->utype, ctype_argsFunction(old->utype));
  if (spare == nullptr) return;
  int n = uentryList_size(spare);
  for (int i = 0; i < n; i++) {
    uentry p = uentryList_getN(spare, i);
    // The marker also belongs to other lists, so its reference has to stay.
    if (p == nullptr || uentry_isElipsisMarker(p)) continue;
    sRef_free(p->sref);
    // Cleared so that no freed reference can be reached through p while the list is being freed.
    p->sref = nullptr;
  }
  uentryList_free(spare);
  repeatedPrototype = unew;
}

// Merges two function entries in a fixed order: return types, annotations, exit kind and codes,
// parameters, the function type, then globals, modifies and special clauses. Both parameter lists
// are fetched first, as old's type may be replaced on the way. With mustConform off, old is
// brought into line without the reports that depend on it.
void uentry_checkFunctionMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  uentryList oldParams = uentry_getParams(old);
  uentryList newParams = uentry_getParams(unew);
  if (uentry_isForward(old)) {
    // A forward entry has nothing to compare yet, so it becomes a copy of unew and the remaining
    // steps are skipped.
    uentry_copyInto(old, unew);
    return;
  }

  // An entry of unknown type has no return type to ask for; these flags tell a return type that
  // was read from the ctype_unknown placeholder.
  bool haveOldRet = false, haveNewRet = false;
  ctype oldRet = ctype_unknown, newRet = ctype_unknown;
  if (!ctype_isUnknown(old->utype)) {
    llassert(ctype_isFunction(old->utype));
    oldRet = ctype_baseFunction(old->utype);
    haveOldRet = true;
  }
  if (!ctype_isUnknown(unew->utype)) {
    llassert(ctype_isFunction(unew->utype));
    newRet = ctype_baseFunction(unew->utype);
    haveNewRet = true;
  }

  if (haveOldRet && haveNewRet && !ctype_matchDef(oldRet, newRet)) {
    if (mustConform) uentry_reportReturnTypeMismatch(old, unew);
  } else if (haveNewRet && ctype_isConj(newRet)) {
    if (ctype_isConj(oldRet)) {
      // Return types can match and still list different alternates, which gets a report of its
      // own.
      if (!ctype_sameAltTypes(oldRet, newRet) && mustConform &&
          report(FLG_INCONDEFS,
                 message("Function %q inconsistently %rdeclared to return alternate types %s (types match, but "
                         "alternates are not identical, so checking may not be correct)",
                         uentry_getName(unew), declaredMark(old), ctype_unparse(newRet)),
                 unew->whereDeclared)) {
        uentry_showPreviousWithText(old, ctype_unparse(oldRet));
      }
    } else if (haveOldRet) {
      old->utype = ctype_makeFunction(oldRet, uentryList_copy(newParams));
    }
  }

  uentry_checkAnnotationMerge(old, unew, mustConform, completeConform);

  struct s_uentryFcn *of = &old->info->fcn;
  struct s_uentryFcn *nf = &unew->info->fcn;
  if (of->exitCode != nf->exitCode) {
    // unew states no exit kind and takes old's. A stated kind that differs is reported, but old
    // keeps its own.
    if (nf->exitCode == XK_UNKNOWN) {
      nf->exitCode = of->exitCode;
    } else if (mustConform &&
               report(FLG_INCONDEFS,
                      message("Function %q inconsistently %rdeclared using %s", uentry_getName(unew),
                              declaredMark(old), exitkind_unparse(nf->exitCode)),
                      unew->whereDeclared)) {
      uentry_showWhereSpecified(old);
    }
  }
  // Follows the pattern of the exit kind, with 0 for "not stated"; specialCode below does the same
  // with SPC_NONE.
  if (nf->nullPred != 0) {
    if (nf->nullPred != of->nullPred && mustConform &&
        report(FLG_INCONDEFS,
               message("Function %q inconsistently %rdeclared using %s", uentry_getName(unew), declaredMark(old),
                       qual_unparse(qual_fromInt(nf->nullPred))),
               unew->whereDeclared)) {
      uentry_showWhereSpecified(old);
    }
  } else {
    nf->nullPred = of->nullPred;
  }
  if (nf->specialCode != SPC_NONE) {
    if (nf->specialCode != of->specialCode && mustConform &&
        report(FLG_INCONDEFS,
               message("Function %q inconsistently %rdeclared using %s", uentry_getName(unew), declaredMark(old),
                       specCode_unparse(nf->specialCode)),
               unew->whereDeclared)) {
      uentry_showWhereSpecified(old);
    }
  } else {
    nf->specialCode = of->specialCode;
  }

  // Skipped when both entries share one list, which would be compared with itself, and when either
  // list is empty, as f() says nothing about its parameters. f(void) is not empty: against f(int)
  // the counts 0 and 1 differ and are reported.
  if (oldParams != newParams && !uentryList_isEmpty(oldParams) && !uentryList_isEmpty(newParams)) {
    bool checkNames = context_maybeSet(FLG_PROTOPARAMMATCH);
    /* A prototype met again after the function's definition (its header
    ** included by a later file): the old parameters are the definition's. */
    bool defFirst = uentry_isDefined(old) && !uentry_isDefined(unew);
    int oldCount = uentryList_size(oldParams), newCount = uentryList_size(newParams);
    if (oldCount != newCount && mustConform) uentry_reportArgCountMismatch(old, unew);
    // With 3 old and 2 new parameters, the first 2 pairs are still compared after the count has
    // been reported.
    int common = oldCount < newCount ? oldCount : newCount;
    for (int i = 0; i < common; i++) {
      uentry op = uentryList_getN(oldParams, i);
      uentry np = uentryList_getN(newParams, i);
      llassert(uentry_isValid(op) && uentry_isValid(np));
      if (uentry_isInvalid(op) || uentry_isInvalid(np)) continue;
      if (uentry_isElipsisMarker(op) || uentry_isElipsisMarker(np)) continue;
      // Runs before the names are compared: an unnamed old parameter is given the new one's name
      // here, so a prototype without names causes no report about names.
      uentry_checkVariableMerge(op, np, mustConform, completeConform);
      if (checkNames && uentry_hasRealName(op) && uentry_hasRealName(np)) {
        // The message gives the definition's name first. If the definition f(int n) was met first
        // and a prototype then says m, n is oname and goes first; otherwise unew is taken for the
        // definition and nname goes first.
        cstring oname = paramNameRemainder(op);
        cstring nname = paramNameRemainder(np);
        if (!cstring_equal(oname, nname) &&
            report(FLG_PROTOPARAMMATCH,
                   message("Definition parameter name %s does not match name of corresponding parameter in "
                           "declaration: %s",
                           defFirst ? oname : nname, defFirst ? nname : oname),
                   uentry_whereLast(np))) {
          uentry_showPrevious(op);
        }
        cstring_free(oname);
        cstring_free(nname);
      }
      checkParamTypes(old, unew, op, np, i, mustConform);
    }
  }

  // old's type is settled after the parameters have been compared. An empty new list leaves it
  // alone. If old returns alternates, that return type is kept and joined with a copy of the new
  // parameters, as unew's type still holds the originals; a repeated prototype changes nothing;
  // otherwise old takes unew's type.
  bool repeated = false;
  if (!uentryList_isEmpty(newParams)) {
    if (haveOldRet && ctype_isConj(oldRet)) {
      old->utype = ctype_makeFunction(oldRet, uentryList_copy(newParams));
    } else if (repeatsOldType(old, unew)) {
      repeated = true;
    } else {
      old->utype = unew->utype;
    }
  }

  uentry_mergeGlobs(old, unew, mustConform, completeConform);
  uentry_mergeMods(old, unew, mustConform, completeConform);

  if (specialClauses_isDefined(nf->specclauses)) {
    if (specialClauses_isUndefined(of->specclauses)) {
      // Clauses belong to the first declaration, so those on a later one are reported and not
      // taken over. When old has clauses too, the two are compared instead.
      if (mustConform &&
          report(FLG_INCONDEFS,
                 message("Function %q redeclared using special clauses (can only be used in first declaration)",
                         uentry_getName(unew)),
                 unew->whereDeclared)) {
        uentry_showWhereLastPlain(old);
      }
    } else {
      specialClauses_checkRedeclaration(old, unew);
    }
  }

  // Filled in this late because declaredMark(old) looks at whereDeclared in the reports above; set
  // earlier, it would make a first declaration read as a repeated one.
  if (old->whereDeclared == nullptr) {
    old->whereDeclared = copyLoc(unew->whereDeclared);
  } else if (unew->whereDeclared == nullptr) {
    unew->whereDeclared = copyLoc(old->whereDeclared);
  }
  // Has to come last: it frees parameters that the steps above still read through newParams.
  if (repeated) dropRepeatedParams(old, unew);
}

/* ------------------------------------------------------------------ */
/* Variables and parameters                                            */
/* ------------------------------------------------------------------ */

static bool isReturnedKind(vkind k) { return k == VKRETPARAM || k == VKSEFRETPARAM; }
static bool isSefKind(vkind k) { return k == VKSEFPARAM || k == VKSEFRETPARAM; }

// Merges two variables, or one pair of parameters for uentry_checkFunctionMerge. Name, kind and
// checked state are settled here and the storage annotations by uentry_checkAnnotationMerge. A
// pair with a "..." marker is left alone, as the marker is shared and must not be changed.
void uentry_checkVariableMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  if (uentry_isElipsisMarker(old) || uentry_isElipsisMarker(unew)) return;
  llassert(uentry_isVar(old));
  llassert(uentry_isVar(unew));
  if (!uentry_isVar(old) || !uentry_isVar(unew)) return;
  if (cstring_isEmpty(old->uname)) {
    // An unnamed old entry takes a copy of the name, since unew's own string goes when unew is
    // freed.
    cstring_free(old->uname);
    old->uname = cstring_copy(unew->uname);
  }

  struct s_uentryVar *ov = &old->info->var;
  struct s_uentryVar *nv = &unew->info->var;
  // Taking the kind over along with the report prevents a second one: a new VKSEFRETPARAM against
  // a plain parameter sets old to VKSEFRETPARAM here, and the sef test below then finds no
  // difference.
  if (isReturnedKind(nv->kind) && !isReturnedKind(ov->kind)) {
    if (mustConform &&
        report(FLG_INCONDEFS,
               message("Parameter %q inconsistently %rdeclared as returned parameter", uentry_getName(unew),
                       declaredMark(old)),
               unew->whereDeclared)) {
      uentry_showWhereSpecified(old);
      ov->kind = nv->kind;
    }
  }
  if (isSefKind(nv->kind) && !isSefKind(ov->kind)) {
    if (mustConform &&
        report(FLG_INCONDEFS,
               message("Parameter %qinconsistently %rdeclared as sef parameter", uentry_getNameSpaced(unew),
                       declaredMark(old)),
               unew->whereDeclared)) {
      uentry_showWhereSpecified(old);
      ov->kind = nv->kind;
    }
  }
  // VKSPEC leaves the kind open, so old takes unew's; a kind that old already has prevails and is
  // written to unew.
  if (ov->kind == VKSPEC) {
    ov->kind = nv->kind;
  } else {
    nv->kind = ov->kind;
  }

  if (nv->checked != CH_UNKNOWN && nv->checked != ov->checked) {
    // An old entry that states no checked kind is reported just if its last location lies in code;
    // one from elsewhere takes the new kind in silence. old takes it in both cases.
    if (ov->checked != CH_UNKNOWN || fileloc_isCodeKind(uentry_whereLast(old))) {
      if (mustConform &&
          report(FLG_INCONDEFS,
                 message("Variable %q inconsistently %rdeclared as %s parameter (was %s)", uentry_getName(unew),
                         declaredMark(old), chkind_unparse(nv->checked), chkind_unparse(ov->checked)),
                 unew->whereDeclared)) {
        uentry_showWhereSpecified(old);
      }
    }
    ov->checked = nv->checked;
  } else {
    // Here unew states nothing, or the same as old. Leaving out what a specification file states
    // is reported if completeConform asks for it, and unew then takes old's value.
    if (completeConform && ov->checked != CH_UNKNOWN && uentry_isSpecifiedInSpecFile(old) && nv->checked != ov->checked) {
      if (report(FLG_NEEDSPEC,
                 message("%s %q specified as %s, but declared without %s qualifier", kindCap(unew),
                         uentry_getName(unew), chkind_unparse(ov->checked), chkind_unparse(ov->checked)),
                 unew->whereDeclared)) {
        uentry_showWhereSpecified(old);
      }
    }
    nv->checked = ov->checked;
  }

  uentry_checkAnnotationMerge(old, unew, mustConform, completeConform);
}

// Compares a parameter of a function type with that of a function assigned to it. Nothing is
// merged: neither entry changes, each difference found gets its own report at the expression's
// location, and number is printed as given.
void uentry_checkAssignedParamKinds(uentry declared, uentry assigned, int number, exprNode expr) {
  if (uentry_isElipsisMarker(declared) || uentry_isElipsisMarker(assigned)) return;
  llassert(uentry_isVar(declared));
  llassert(uentry_isVar(assigned));
  if (!uentry_isVar(declared) || !uentry_isVar(assigned)) return;
  fileloc loc = exprNode_loc(expr);
  struct s_uentryVar *d = &declared->info->var;
  struct s_uentryVar *a = &assigned->info->var;

  if (d->kind != a->kind) {
    const char *what = nullptr;
    // The text names the property that differs: a declared VKSEFRETPARAM against an assigned
    // VKRETPARAM has returns in common, so the text speaks of sef alone.
    if (d->kind == VKSEFRETPARAM) {
      what = a->kind == VKRETPARAM ? "sef parameter, but non-sef parameter in assigned function: %s"
             : a->kind == VKSEFPARAM ? "returns parameter, but non-returns parameter in assigned function: %s"
                                     : "sef returns parameter, but non-sef returns parameter in assigned function: %s";
    } else if (d->kind == VKRETPARAM) {
      what = "returns parameter, but non-returns parameter in assigned function: %s";
    } else if (d->kind == VKSEFPARAM) {
      what = "sef parameter, but non-sef parameter in assigned function: %s";
    } else if (a->kind == VKSEFRETPARAM) {
      what = "normal parameter, but sef returns parameter in assigned function: %s";
    } else if (a->kind == VKSEFPARAM) {
      what = "normal parameter, but sef parameter in assigned function: %s";
    } else if (a->kind == VKRETPARAM) {
      what = "normal parameter, but returns parameter in assigned function: %s";
    } else {
      // The kinds differ, yet neither is one of the three handled above; what stays NULL and no
      // report is made.
      llcontbug(cstring_copy("Bad branch taken!"));
    }
    if (what != nullptr) {
      // The chosen text ends in a %s of its own, so it is joined to the format before message
      // fills it in. The arguments must follow in the order number, expression.
      cstring fmt = cstring_concat("Function types are inconsistent. Parameter %d is ", what);
      report(FLG_TYPE, message(fmt, number, exprNode_unparse(expr)), loc);
      cstring_free(fmt);
    }
  }

  const char *pairFmt = "Function types are inconsistent. Parameter %d is %s, but %s in assigned function: %s";
  if (d->defstate != a->defstate) {
    report(FLG_TYPE, message(pairFmt, number, sstate_unparse(d->defstate), sstate_unparse(a->defstate),
                             exprNode_unparse(expr)),
           loc);
  }
  if (d->nullstate != a->nullstate) {
    report(FLG_TYPE, message(pairFmt, number, nstate_unparse(d->nullstate), nstate_unparse(a->nullstate),
                             exprNode_unparse(expr)),
           loc);
  }
  // A parameter without a reference reads as AK_ERROR, so two such parameters agree, while one
  // against a known kind is reported.
  alkind dak = sRef_isValid(declared->sref) ? sRef_getAliasKind(declared->sref) : AK_ERROR;
  alkind aak = sRef_isValid(assigned->sref) ? sRef_getAliasKind(assigned->sref) : AK_ERROR;
  if (dak != aak) {
    report(FLG_TYPE, message(pairFmt, number, alkind_unparse(dak), alkind_unparse(aak), exprNode_unparse(expr)),
           loc);
  }
  exkind dex = sRef_getExKind(declared->sref);
  exkind aex = sRef_getExKind(assigned->sref);
  if (dex != aex) {
    report(FLG_TYPE, message(pairFmt, number, exkind_unparse(dex), exkind_unparse(aex), exprNode_unparse(expr)),
           loc);
  }
}

void uentry_mergeYieldParam(uentry old, uentry unew) {
  llassert(uentry_isVariable(old));
  llassert(uentry_isVariable(unew));
  if (!uentry_isVariable(old) || !uentry_isVariable(unew)) return;
  // The kind is set twice: VKYIELDPARAM for the comparison, and VKREFYIELDPARAM after it, because
  // uentry_checkVariableMerge may write old's kind into unew.
  unew->info->var.kind = VKYIELDPARAM;
  (void)uentry_checkTypeMerge(old, unew, true);
  uentry_checkVariableMerge(old, unew, true, false);
  uentry_setName(unew, uentry_getName(unew));
  unew->info->var.kind = VKREFYIELDPARAM;
  // Both are marked as used, without a place, so that neither is taken for an unused variable.
  uentry_setUsed(old, fileloc_undefined);
  uentry_setUsed(unew, fileloc_undefined);
}

/* ------------------------------------------------------------------ */
/* Types, constants, datatypes, tags                                   */
/* ------------------------------------------------------------------ */

bool uentry_checkTypeMerge(uentry old, uentry unew, bool mustConform) {
  // Returns true just when a type mismatch was printed; uentry_checkConsistency then skips its own
  // type report for variables. Tags are compared by their members and other entries by type, with
  // exceptions for the boolean type, for structures and enums behind other names, and for
  // constants of abstract types.
  ctype ot = old->utype, nt = unew->utype;
  if (uentry_isStructTag(old) || uentry_isUnionTag(old)) {
    // A tag whose type is still unknown or undefined is passed over without a report; two known
    // types that are not both structures or unions are an internal error.
    if (ctype_isStructOrUnion(ot) && ctype_isStructOrUnion(nt)) {
      if (mustConform) uentry_checkFields(old, unew);
    } else if (!ctype_isUnknown(ot) && !ctype_isUnknown(nt) && !ctype_isUndefined(ot) && !ctype_isUndefined(nt)) {
      llcontbug(message("struct tags: bad types: %t / %t", ot, nt));
    }
    return false;
  }
  if (uentry_isEnumTag(old)) {
    if (ctype_isEnum(ot) && ctype_isEnum(nt)) {
      if (mustConform) uentry_checkEnumMembers(old, unew);
    } else if (!ctype_isUnknown(ot) && !ctype_isUnknown(nt)) {
      llcontbug(message("enum! bad type: %s / %s", ctype_unparse(ot), ctype_unparse(nt)));
    }
    return false;
  }
  if (ctype_match(ot, nt)) return false;

  ctype nreal = ctype_realType(nt);
  if (cstring_equal(old->uname, context_getBoolName())) {
    // A typedef of int or char under the name of the boolean type is accepted, and unew's type
    // becomes ctype_bool, so that the program's own boolean is the checker's.
    if (ctype_isIntCompatible(nreal) || ctype_isCharLike(nreal)) {
      unew->utype = ctype_bool;
      return false;
    }
    if (!mustConform) return false;
    return report(FLG_INCONDEFS, message("%q defined as %s", uentry_getName(old), ctype_unparse(nreal)),
                  unew->whereDeclared);
  }
  if (!mustConform) return false;
  // The types did not match as written, so the real types behind them are tried: two structures,
  // two unions or two enums are checked member by member instead of being reported as different
  // types.
  ctype oreal = ctype_realType(ot);
  if ((ctype_isStruct(oreal) && ctype_isStruct(nreal)) || (ctype_isUnion(oreal) && ctype_isUnion(nreal))) {
    uentry_checkFields(old, unew);
    return false;
  }
  if (ctype_isEnum(oreal) && ctype_isEnum(nreal)) {
    uentry_checkEnumMembers(old, unew);
    return false;
  }
  // A constant of an abstract type may be given as an enum member where the type is implemented,
  // so this pair passes.
  if (uentry_isEitherConstant(old) && ctype_isAbstract(oreal) && ctype_isEnum(nreal)) return false;
  if (report(FLG_INCONDEFS,
             message("%s %q %rdeclared with inconsistent type: %t", kindCap(unew), uentry_getName(unew),
                     declaredMark(old), nt),
             unew->whereDeclared)) {
    uentry_showWhereLastPlain(old);
    return true;
  }
  return false;
}

void uentry_checkFields(uentry old, uentry unew) {
  llassert(uentry_isValid(old));
  llassert(uentry_isValid(unew));
  if (uentry_isInvalid(old) || uentry_isInvalid(unew)) return;
  // Real types are used, so a typedef of a structure is compared by its fields. If the fields
  // differ, old takes the new type whether or not a report was printed, and a later declaration is
  // compared with that one.
  ctype oreal = ctype_realType(old->utype), nreal = ctype_realType(unew->utype);
  uentryList ofields = ctype_getFields(oreal), nfields = ctype_getFields(nreal);
  // Also true when one of the lists is empty, so a tag without members has to be told apart from
  // equal fields inside.
  if (uentryList_matchFields(ofields, nfields)) {
    /* A tag named before its members were given (a specification's
    ** struct that a member of its own or a declaration before the
    ** definition names) takes them from its definition. */
    if (uentryList_isEmpty(ofields) && !uentryList_isEmpty(nfields) && old->utype == oreal) {
      old->utype = unew->utype;
      return;
    }
    /* The same fields read again as another type (a self-referential struct
    ** in a header that a second file includes, or that a library holds
    ** too): the declaration goes on with the type it has, so that the uses
    ** in every file reach one list of fields. */
    if (oreal != nreal && old->utype == oreal && unew->utype == nreal) {
      unew->utype = oreal;
      // The tag's datatype record names the same type as utype and has to change with it, or the
      // entry would hold two types.
      if (uentry_isAnyTag(unew) && unew->info->datatype.type == nreal) unew->info->datatype.type = oreal;
    }
    return;
  }
  // Equal places mean one declaration read twice, which gets no report, though old still takes the
  // new type below.
  if (!fileloc_equal(uentry_whereLast(old), uentry_whereLast(unew))) {
    if (report(FLG_MATCHFIELDS,
               message("%q %q %rdeclared with fields { %q }, %s with fields { %q }",
                       cstring_copy(ctype_isStruct(nreal) ? "Structure" : "Union"), uentry_getName(old),
                       declaredMark(old), uentryList_unparseParams(nfields), uentry_specOrDeclared(old),
                       uentryList_unparseParams(ofields)),
               unew->whereDeclared)) {
      uentry_showPrevious(old);
      // uentryList_matchFields has just failed on these two lists, so they are defined and differ,
      // as the called function requires.
      uentryList_showFieldDifference(ofields, nfields);
    }
  }
  old->utype = unew->utype;
}

void uentry_checkEnumMembers(uentry old, uentry unew) {
  // The members are compared as whole lists. Unlike in uentry_checkFields, old takes the new enum
  // only if the difference was printed.
  enumNameList omembers = ctype_enumMembers(ctype_realType(old->utype));
  enumNameList nmembers = ctype_enumMembers(ctype_realType(unew->utype));
  if (enumNameList_equal(omembers, nmembers)) return;
  if (report(FLG_MATCHFIELDS,
             message("Enum %q declared with members { %q } but specified with members { %q }", uentry_getName(old),
                     enumNameList_unparse(nmembers), enumNameList_unparse(omembers)),
             unew->whereDeclared)) {
    uentry_showWhereSpecified(old);
    old->utype = unew->utype;
  }
}

void uentry_checkConstantMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  // The first defined value wins: 3 followed by 4 is reported when mustConform is set, and leaves
  // 3 in both entries. Values are copied and not shared, because each entry frees its own.
  multiVal ov = old->info->uconst.val;
  multiVal nv = unew->info->uconst.val;
  if (multiVal_isUndefined(ov)) {
    old->info->uconst.val = multiVal_copy(nv);
    return;
  }
  if (multiVal_isUndefined(nv)) return;
  if (multiVal_compare(ov, nv) != 0 && mustConform) {
    if (report(FLG_INCONDEFS,
               message("%s %q %rdeclared with inconsistent value: %q", kindCap(unew), uentry_getName(unew),
                       declaredMark(old), multiVal_unparse(nv)),
               unew->whereDeclared)) {
      uentry_showPreviousWithOwnedText(old, multiVal_unparse(ov));
    }
  }
  // Freed after the message, which prints it, and replaced by a copy of old's value.
  multiVal_free(nv);
  unew->info->uconst.val = multiVal_copy(ov);
}

void uentry_checkConstantValue(uentry e, multiVal value) {
  // Takes over value on each path: it is stored if e has none yet and freed otherwise. A value
  // that differs is reported at the current location and the held one stays, so with 3 held a 4 is
  // reported and dropped.
  llassert(uentry_isValid(e));
  llassert(uentry_isEitherConstant(e));
  if (!uentry_isValid(e) || !uentry_isEitherConstant(e)) {
    multiVal_free(value);
    return;
  }
  multiVal held = e->info->uconst.val;
  if (multiVal_isUndefined(held)) {
    e->info->uconst.val = value;
    return;
  }
  if (multiVal_isDefined(value) && multiVal_compare(held, value) != 0) {
    if (report(FLG_INCONDEFS,
               message("%s %q defined with inconsistent value: %q", kindCap(e), uentry_getName(e),
                       multiVal_unparse(value)),
               g_currentloc)) {
      uentry_showPreviousWithOwnedText(e, multiVal_unparse(held));
    }
  }
  multiVal_free(value);
}

void uentry_checkDatatypeMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  // Settles three things in turn: the type that is named, whether it is abstract, and whether it
  // is mutable; the storage annotations follow. In abs and mut, MAYBE means that the declaration
  // does not say.
  struct s_uentryDatatype *od = &old->info->datatype;
  struct s_uentryDatatype *nd = &unew->info->datatype;

  if (!ctype_isUndefined(nd->type)) {
    // A type named bool declared over the built-in boolean stays that boolean, whatever it is
    // defined as.
    if (old->utype == ctype_bool && cstring_equal(unew->uname, "bool")) unew->utype = ctype_bool;
    if (ctype_isUnknown(od->type)) {
      od->type = nd->type;
    } else {
      // A clash is reported if mustConform is set, but old takes the new type either way.
      if (!ctype_matchDef(od->type, nd->type)) {
        const char *how = old->whereDefined != nullptr && unew->whereDefined != nullptr ? "redefined"
                          : unew->whereDefined != nullptr                                 ? "defined"
                          : old->whereDeclared != nullptr && unew->whereDeclared != nullptr ? "redeclared"
                                                                                            : "declared";
        if (mustConform &&
            report(FLG_INCONDEFS,
                   message("Type %q %s with inconsistent type: %t", uentry_getName(unew), how, nd->type),
                   unew->whereDeclared)) {
          uentry_showPreviousWithOwnedText(old, cstring_copy(ctype_unparse(od->type)));
        }
      }
      od->type = nd->type;
    }
  }

  // The boolean type may be abstract in one declaration and concrete in the other without a
  // report.
  bool boolType = old->utype == ctype_bool;
  /* A struct or union tag declared without its fields stands abstract until
  ** its definition; a forward tag completed later (or declared again after
  ** it) is one consistent type, not an abstract and a concrete one. */
  bool forwardTag = uentry_isAnyTag(old) && uentry_isAnyTag(unew);
  /* An abstract type given its representation takes the new storage
  ** reference, once the annotations of the two are compared (each as the
  ** declaration it belongs to). */
  bool takesNewRef = false;
  if (nd->abs == MAYBE) {
    // old is abstract and unew does not say: this is the representation given to an abstract type.
    // Copying mut here makes the mutability test below find both equal, so a missing immutable
    // annotation is not reported in addition to a missing abstract one.
    if (od->abs == YES) {
      takesNewRef = true;
      nd->mut = od->mut;
      if (completeConform && uentry_isSpecifiedInSpecFile(old) &&
          report(FLG_NEEDSPEC,
                 message("Datatype %q specified as abstract, but abstract annotation not used in declaration",
                         uentry_getName(unew)),
                 unew->whereDeclared)) {
        uentry_showPrevious(old);
      }
    }
  } else if (od->abs == NO && nd->abs == YES && !boolType && !forwardTag) {
    if (mustConform && report(FLG_INCONDEFS,
                              message("Datatype %q inconsistently %rdeclared as abstract type", uentry_getName(unew),
                                      declaredMark(old)),
                              unew->whereDeclared)) {
      uentry_showPrevious(old);
    }
  } else if (od->abs == YES && nd->abs == NO && !boolType && !forwardTag) {
    if (mustConform && report(FLG_INCONDEFS,
                              message("Datatype %q inconsistently %rdeclared as concrete type", uentry_getName(unew),
                                      declaredMark(old)),
                              unew->whereDeclared)) {
      uentry_showPrevious(old);
    }
  }
  // Whatever was reported, old's answer stands and is written to unew.
  nd->abs = od->abs;

  if (nd->mut == MAYBE) {
    if (completeConform && od->mut == NO && uentry_isSpecifiedInSpecFile(old) &&
        report(FLG_NEEDSPEC,
               message("Datatype %q specified as immutable, but immutable annotation not used in declaration",
                       uentry_getName(unew)),
               unew->whereDeclared)) {
      uentry_showPrevious(old);
    }
    nd->mut = od->mut;
  } else if (od->mut == MAYBE) {
    od->mut = nd->mut;
  } else if (od->abs == YES) {
    // With both sides stated, a difference is reported for abstract types alone and the newer
    // value wins: YES followed by NO gives the text "immutable" and leaves NO in old.
    const char *what = od->mut == YES && nd->mut == NO   ? "Datatype %q inconsistently %rdeclared as immutable"
                       : od->mut == NO && nd->mut == YES ? "Datatype %q inconsistently %rdeclared as mutable"
                                                         : nullptr;
    if (what != nullptr && mustConform &&
        report(FLG_INCONDEFS, message(what, uentry_getName(unew), declaredMark(old)), unew->whereDeclared)) {
      uentry_showPrevious(old);
    }
    od->mut = nd->mut;
  } else {
    od->mut = nd->mut;
  }

  uentry_checkAnnotationMerge(old, unew, mustConform, completeConform);
  if (takesNewRef) {
    // The references are exchanged and not copied, so each is still held by one entry, and old's
    // former one stays with unew.
    sRef held = old->sref;
    old->sref = unew->sref;
    unew->sref = held;
    /* A representation declared without an alias annotation keeps the
    ** one the type was given. */
    if (sRef_isValid(old->sref) && sRef_isValid(held) && !alkind_isKnown(sRef_getAliasKind(old->sref))
        && alkind_isKnown(sRef_getAliasKind(held))) {
      sRef_setAliasKind(old->sref, sRef_getAliasKind(held), unew->whereDeclared);
    }
    sRef_saveOrigKinds(old->sref);
    sRef_saveOrigKinds(held);
  }
}

/* ------------------------------------------------------------------ */
/* Storage annotations                                                 */
/* ------------------------------------------------------------------ */

const char *uentry_checkedName(uentry e) {
  return uentry_isVar(e) ? chkind_unparse(e->info->var.checked) : "<checked invalid>";
}

const char *uentry_storageWord(uentry e) { return uentry_isParam(e) ? "param" : "storage"; }

static void annotationNote(uentry old) { uentry_showWhereSpecified(old); }

void uentry_checkDefStateMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  // Variables keep the state in their own record as well as in the reference. For two variables
  // the record is read and both places are written, so that they stay in step; otherwise the
  // reference alone counts.
  bool vars = uentry_isVar(old) && uentry_isVar(unew);
  sstate o = vars ? old->info->var.defstate : sRef_getDefState(old->sref);
  sstate n = vars ? unew->info->var.defstate : sRef_getDefState(unew->sref);
  // SS_UNKNOWN and SS_DEFINED in unew count as nothing stated. Another state wins and is written
  // to old: SS_ALLOCATED over SS_DEFINED is reported if mustConform is set, and taken. In the
  // other branch unew takes old's state.
  if (o != n && n != SS_UNKNOWN && n != SS_DEFINED) {
    if (mustConform &&
        report(FLG_INCONDEFS,
               message("%s %q inconsistently %rdeclared %s %s %s, %s %s %s %s", uentry_ekindName(unew),
                       uentry_getName(unew), declaredMark(old), uentry_returnWord(unew), sstate_unparse(n),
                       uentry_storageWord(unew), uentry_specOrDeclared(old), uentry_returnWord(unew), sstate_unparse(o),
                       uentry_storageWord(unew)),
               unew->whereDeclared)) {
      annotationNote(old);
    }
    if (vars) old->info->var.defstate = n;
    sRef_setDefState(old->sref, n, unew->whereDeclared);
  } else {
    // An omission is reported only against a specification file and with completeConform set.
    // SS_DEFINED in old is what a plain declaration means too, so its absence is not mentioned.
    if (completeConform && n != o && o != SS_DEFINED && uentry_isSpecifiedInSpecFile(old) &&
        report(FLG_NEEDSPEC,
               message("%s %q specified as %s, but declared without %s qualifier", kindCap(unew), uentry_getName(unew),
                       sstate_unparse(o), sstate_unparse(o)),
               unew->whereDeclared)) {
      annotationNote(old);
    }
    if (vars) unew->info->var.defstate = o;
    sRef_setDefState(unew->sref, o, unew->whereDeclared);
  }
}

/* X takes s: its variable record (a variable) and its reference. */
static void takeNullState(uentry x, nstate s) {
  if (uentry_isVar(x)) x->info->var.nullstate = s;
  if (sRef_isValid(x->sref)) sRef_mergeNullState(x->sref, s);
}

void uentry_checkNullMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  // The outcome depends on the new state, once an old NS_ABSNULL has given way to it.
  // NS_IMPLICITNOTNULL means that nothing was stated, and unew takes old's state; a possibly null
  // or notnull declaration that disagrees is reported and normally goes to old.
  nstate o, n;
  if (uentry_isVar(unew)) {
    llassert(uentry_isVar(old));
    // Without a variable record on old's side there is nothing to compare the new state with, so
    // nothing is merged.
    if (!uentry_isVar(old)) return;
    o = old->info->var.nullstate;
    n = unew->info->var.nullstate;
  } else {
    // An entry without a reference counts as one without a null annotation.
    o = sRef_isValid(old->sref) ? sRef_getNullState(old->sref) : NS_IMPLICITNOTNULL;
    n = sRef_isValid(unew->sref) ? sRef_getNullState(unew->sref) : NS_IMPLICITNOTNULL;
  }

  if (o == NS_ABSNULL) {
    takeNullState(old, n);
  } else if (n == NS_IMPLICITNOTNULL) {
    if (completeConform && o != NS_IMPLICITNOTNULL && uentry_isSpecifiedInSpecFile(old) &&
        report(FLG_NEEDSPEC,
               message("%s %q specified as %s, but declared without %s qualifier", kindCap(unew), uentry_getName(unew),
                       nstate_unparse(o), nstate_unparse(o)),
               unew->whereDeclared)) {
      annotationNote(old);
    }
    takeNullState(unew, o);
  } else if (n == NS_POSSIBLYNULL) {
    // True when unew's type, or the type a function returns, is a user type. A notnull declared on
    // old then outranks the possibly null state: unew takes it and nothing is reported.
    bool userType = ctype_isUA(unew->utype) ||
                    (uentry_isFunction(unew) && ctype_isFunction(unew->utype) && ctype_isUA(ctype_baseFunction(unew->utype)));
    if (o == NS_DECLNOTNULL && userType) {
      takeNullState(unew, o);
    } else {
      // These three old states exclude null, so a possibly null one contradicts them; the message
      // says "with notnull" if old stated it and "without null" if not. For other old states the
      // new one is taken in silence.
      if ((o == NS_IMPLICITNOTNULL || o == NS_NOTNULL || o == NS_DECLNOTNULL) && mustConform &&
          report(FLG_INCONDEFS,
                 message("%s %q inconsistently %rdeclared %s possibly null storage, %s %q qualifier",
                         uentry_ekindName(unew), uentry_getName(unew), declaredMark(old), uentry_returnWord(unew),
                         uentry_specOrDeclared(old), cstring_copy(o == NS_DECLNOTNULL ? "with notnull" : "without null")),
                 unew->whereDeclared)) {
        annotationNote(old);
      }
      takeNullState(old, n);
    }
  } else if (n == NS_DECLNOTNULL) {
    if (o != NS_DECLNOTNULL) {
      if (mustConform &&
          report(FLG_INCONDEFS,
                 message("%s %q inconsistently %rdeclared %s notnull storage, %s without notnull qualifier",
                         uentry_ekindName(unew), uentry_getName(unew), declaredMark(old), uentry_returnWord(unew),
                         uentry_specOrDeclared(old)),
                 unew->whereDeclared)) {
        annotationNote(old);
      }
      takeNullState(old, n);
    }
  } else {
    // The remaining new states give way to old's without a report.
    takeNullState(unew, o);
  }
}

void uentry_checkAliasMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  // An entry without a reference reads as AK_ERROR. From here unew's kind decides: an implicit one
  // takes old's, an unknown or equal one ends the check, and a stated one goes to old, unless the
  // clash is printed.
  alkind o = sRef_isValid(old->sref) ? sRef_getAliasKind(old->sref) : AK_ERROR;
  alkind n = sRef_isValid(unew->sref) ? sRef_getAliasKind(unew->sref) : AK_ERROR;
  // Reference counting on anything but a datatype is treated like an implicit kind, so it gives
  // way to what old states.
  if (alkind_isImplicit(n) || (n == AK_REFCOUNTED && !uentry_isDatatype(unew))) {
    if (completeConform && !alkind_equal(n, o) && uentry_isSpecifiedInSpecFile(old) &&
        report(FLG_NEEDSPEC,
               message("%s %q specified as %s, but declared without explicit alias qualifier", kindCap(unew),
                       uentry_getName(unew), alkind_unparse(o)),
               unew->whereDeclared)) {
      annotationNote(old);
    }
    sRef_setAliasKind(unew->sref, o, unew->whereDeclared);
    return;
  }
  if (n == AK_UNKNOWN || alkind_equal(n, o)) return;
  if (o != AK_UNKNOWN) {
    bool printed = mustConform &&
                   report(FLG_INCONDEFS,
                          message("%s %q inconsistently %rdeclared %s %s storage, %s as %s storage",
                                  uentry_ekindName(unew), uentry_getName(unew), declaredMark(old), uentry_returnWord(unew),
                                  alkind_unparse(n), uentry_specOrDeclared(old), alkind_unparse(o)),
                          unew->whereDeclared);
    if (printed) {
      annotationNote(old);
      // After a printed clash old holds neither of the two kinds but AK_ERROR; without a printed
      // report the newer kind wins.
      sRef_setAliasKind(old->sref, AK_ERROR, unew->whereDeclared);
    } else {
      sRef_setAliasKind(old->sref, n, unew->whereDeclared);
    }
    return;
  }
  // old states no kind, which the message words as implicitly temp. Functions are exempt from this
  // report but take the new kind as well.
  if (mustConform && !uentry_isFunction(unew) &&
      report(FLG_INCONDEFS,
             message("%s %q inconsistently %rdeclared %s %s storage, implicitly %s as temp storage",
                     uentry_ekindName(unew), uentry_getName(unew), declaredMark(old), uentry_returnWord(unew), alkind_unparse(n),
                     uentry_specOrDeclared(old)),
             unew->whereDeclared)) {
    annotationNote(old);
  }
  sRef_setAliasKind(old->sref, n, unew->whereDeclared);
}

void uentry_checkExposureMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  // XO_UNKNOWN and XO_UNEXPOSED both mean that no exposure was stated, and unew then takes old's.
  // A stated one goes to old whether or not a report was made; the two messages differ in whether
  // old had stated an exposure of its own.
  exkind o = sRef_getExKind(old->sref);
  exkind n = sRef_getExKind(unew->sref);
  if (n == XO_UNKNOWN || n == XO_UNEXPOSED) {
    if (completeConform && o != XO_UNKNOWN && o != XO_UNEXPOSED && uentry_isSpecifiedInSpecFile(old) &&
        report(FLG_NEEDSPEC,
               message("%s %q specified as %s, but declared without exposure qualifier", kindCap(unew),
                       uentry_getName(unew), exkind_unparse(o)),
               unew->whereDeclared)) {
      annotationNote(old);
    }
    sRef_setExKind(unew->sref, o, fileloc_undefined);
    return;
  }
  if (n == o) return;
  if (o == XO_EXPOSED || o == XO_OBSERVER) {
    if (mustConform &&
        report(FLG_INCONDEFS,
               message("%s %q inconsistently %rdeclared %s %s, %s as %s", uentry_ekindName(unew), uentry_getName(unew),
                       declaredMark(old), uentry_returnWord(unew), exkind_unparse(n), uentry_specOrDeclared(old), exkind_unparse(o)),
               unew->whereDeclared)) {
      annotationNote(old);
    }
  } else if (mustConform &&
             report(FLG_INCONDEFS,
                    message("%s %q inconsistently %rdeclared %s %s, implicitly %s without exposure qualifier",
                            uentry_ekindName(unew), uentry_getName(unew), declaredMark(old), uentry_returnWord(unew),
                            exkind_unparse(n), uentry_specOrDeclared(old)),
                    unew->whereDeclared)) {
    annotationNote(old);
  }
  sRef_setExKind(old->sref, n, unew->whereDefined);
}

void uentry_checkAnnotationMerge(uentry old, uentry unew, bool mustConform, bool completeConform) {
  // Each of the four checks reconciles one annotation between the two entries. The original kinds
  // are saved after them, so that the saved ones are the merged ones.
  uentry_checkDefStateMerge(old, unew, mustConform, completeConform);
  uentry_checkNullMerge(old, unew, mustConform, completeConform);
  uentry_checkAliasMerge(old, unew, mustConform, completeConform);
  uentry_checkExposureMerge(old, unew, mustConform, completeConform);
  sRef_saveOrigKinds(old->sref);
  sRef_saveOrigKinds(unew->sref);
}

/* ------------------------------------------------------------------ */
/* Globals, modifies and state clauses                                 */
/* ------------------------------------------------------------------ */

void uentry_setGlobalsList(uentry e, globSet globs) {
  // Takes over globs and frees it if e cannot hold it. For a function hasGlobs is set even when
  // the list is empty, so that an empty list can be told from none at all.
  llassert(uentry_isValid(e));
  if (uentry_isInvalid(e)) {
    globSet_free(globs);
    return;
  }
  if (uentry_isIter(e)) {
    /* A list already held may have been deferred: it is dropped, not freed. */
    llassert(globSet_isUndefined(e->info->iter.globs));
    e->info->iter.globs = globs;
  } else {
    // A variable of function type is converted first, since it has no fcn record to hold the list.
    if (uentry_isVariable(e) && ctype_isFunction(e->utype)) uentry_convertVarFunction(e);
    llassert(uentry_isFunction(e));
    if (!uentry_isFunction(e)) {
      globSet_free(globs);
      return;
    }
    llassert(!e->info->fcn.hasGlobs && globSet_isUndefined(e->info->fcn.globs));
    e->info->fcn.hasGlobs = 1;
    e->info->fcn.globs = globs;
  }
  // A list that names file static storage joins the deferred sets, which must outlive the file, so
  // this is done once an entry holds it.
  if (globSet_hasStatic(globs)) context_deferSet((sRefSet)globs);
  // With this flag a globals list without a modifies clause means that nothing is modified, which
  // is expressed by hasMods without a mods set.
  if (uentry_isFunction(e) && context_getFlag(FLG_GLOBSIMPMODSNOTHING)) e->info->fcn.hasMods = 1;
}

void uentry_setModifies(uentry e, sRefSet mods) {
  // Owns mods from here on: it is attached to e, or freed where it has no place. Inside a function
  // body a modifies list is a parse error.
  if (sRef_modInFunction()) {
    llerror_parseError(cstring_copy("Modifies list not in function context.  A modifies list can only appear "
                                    "following the parameter list in a function declaration or header."));
    sRefSet_free(mods);
    return;
  }
  /* A list with no entry to hold it is freed before it could be deferred
  ** (a deferred set must outlive the file). */
  if (uentry_isInvalid(e)) {
    sRefSet_free(mods);
    return;
  }
  if (sRefSet_hasStatic(mods)) context_addDeferredSet(mods);
  if (uentry_isIter(e)) {
    llassert(sRefSet_isUndefined(e->info->iter.mods));
    e->info->iter.mods = mods;
    return;
  }
  if (uentry_isVariable(e) && ctype_isFunction(e->utype)) uentry_convertVarFunction(e);
  // This failure is fatal where other checks return: mods may have been deferred by now, so it
  // could no longer simply be freed here.
  if (!uentry_isFunction(e)) llerror_fatalBug(message("%s:%d: fatal llassert failed: uentry_isFunction (ue)", __FILE__, __LINE__));
  llassert(sRefSet_isUndefined(e->info->fcn.mods));
  e->info->fcn.mods = mods;
  e->info->fcn.hasMods = 1;
  uentry_checkModGlobs(e, mods);
  // The counterpart of the flag in uentry_setGlobalsList: a modifies clause counts as a stated but
  // empty globals list.
  if (context_getFlag(FLG_MODSIMPNOGLOBS)) e->info->fcn.hasGlobs = 1;
}

void uentry_setSpecialClauses(uentry e, specialClauses clauses) {
  llassert(uentry_isFunction(e));
  // Clauses for something that is no function are freed, as they have been taken over. Otherwise
  // they are attached before the check, which is given e alone.
  if (!uentry_isFunction(e)) {
    specialClauses_free(clauses);
    return;
  }
  llassert(!specialClauses_isDefined(e->info->fcn.specclauses));
  specialClauses_free(e->info->fcn.specclauses);
  e->info->fcn.specclauses = clauses;
  specialClauses_checkAgainstFunction(e);
}

void uentry_mergeMods(uentry old, uentry unew, bool mustConform, bool completeConform) {
  // Checks unew's modifies list against old's and takes what is allowed into old's. hasMods is
  // carried over before the list is looked at, so a clause that modifies nothing counts although
  // its list is empty.
  llassert(uentry_isFunction(old) && uentry_isFunction(unew));
  if (!uentry_isFunction(old) || !uentry_isFunction(unew)) return;
  struct s_uentryFcn *of = &old->info->fcn;
  struct s_uentryFcn *nf = &unew->info->fcn;
  if (nf->hasMods) of->hasMods = 1;

  if (sRefSet_isEmpty(nf->mods)) {
    if (completeConform && !sRefSet_isEmpty(of->mods) && uentry_isSpecifiedInSpecFile(old) &&
        report(FLG_NEEDSPEC,
               message("%s %q specified with modifies clause, but declared with no modifies clause",
                       kindCap(unew), uentry_getName(unew)),
               unew->whereDeclared)) {
      llerror_locMsg(message("Specification has modifies %q", sRefSet_unparse(of->mods)), old->whereSpecified);
    }
    return;
  }

  bool changed = false;
  // Limits the test for internal state to the first file static entry, so a list with several of
  // them gives one report about it.
  bool sawStatic = false;
  sRefSet_elements(nf->mods, m) {
    if (sRef_isInvalid(m)) continue;
    // The root decides, so a field or element reached from a file static variable counts as file
    // static too.
    sRef root = sRef_getRootBase(m);
    if (sRef_isFileStatic(root)) {
      if (!sawStatic) {
        sawStatic = true;
        bool hasState = false;
        sRefSet_elements(of->mods, held) {
          if (sRef_isInternalState(held) || sRef_isSpecState(held)) hasState = true;
        }
        if (!hasState) {
          if (mustConform && !uentry_isStatic(old) &&
              report(FLG_INCONDEFS,
                     message("Modifies list for %q includes internal state, but %s without modifies internal.",
                             uentry_getName(old), uentry_specOrDeclared(old)),
                     uentry_whereLast(unew))) {
            uentry_showWhereSpecified(old);
          }
          // With internalState in old's set, hasState holds when the next declaration is merged,
          // and the same report is not made again.
          of->mods = sRefSet_insert(of->mods, sRef_makeInternalState());
        }
      }
      of->mods = sRefSet_insert(of->mods, m);
      changed = true;
    } else if (sRef_checkModifyByFlag(m, of->mods)) {
      // An entry that old's list permits is added. One that it does not is reported if mustConform
      // is set and left out, so old's list is not widened by it.
      of->mods = sRefSet_insert(of->mods, m);
      changed = true;
    } else if (mustConform &&
               report(FLG_INCONDEFS,
                      message("Modifies list for %q contains %q, not modifiable according to %s", uentry_getName(old),
                              sRef_unparse(m), uentry_specDeclName(old)),
                      uentry_whereLast(unew))) {
      uentry_showWhereSpecified(old);
    }
  }

  if (completeConform && uentry_isSpecifiedInSpecFile(old)) {
    // The reverse direction: each entry in the specified list should be covered by the
    // declaration's list. This is asked for a specification file alone, with completeConform set.
    sRefSet_elements(of->mods, s) {
      if (!sRef_checkModifyValByFlag(s, nf->mods) &&
          report(FLG_NEEDSPEC,
                 message("Specification modifies clause for %q contains %q, not included in declaration modifies "
                         "clause",
                         uentry_getName(old), sRef_unparse(s)),
                 uentry_whereLast(unew))) {
        uentry_showWhereSpecified(old);
      }
    }
  }
  // The insertions have put unew's references into old's set, and may have given old a set it did
  // not have; it is registered as deferred once, after the loops.
  if (changed) context_addDeferredSet(of->mods);
}

void uentry_mergeGlobs(uentry old, uentry unew, bool mustConform, bool completeConform) {
  if (!uentry_isFunction(old) || !uentry_isFunction(unew)) return;
  struct s_uentryFcn *of = &old->info->fcn;
  struct s_uentryFcn *nf = &unew->info->fcn;
  if (nf->hasGlobs) of->hasGlobs = 1;

  // A list stated as empty still comes here, through hasGlobs, so that completeConform can compare
  // it with old's. Without a stated list the else branch copies old's into unew.
  if (nf->hasGlobs || globSet_isDefined(nf->globs)) {
    bool sawStatic = false;
    globSet_allElements(nf->globs, g) {
      if (sRef_isFileStatic(g) && globSet_lookup(of->globs, g) == sRef_undefined) {
        if (!sawStatic) {
          sawStatic = true;
          bool hasState = false;
          globSet_allElements(of->globs, held) {
            if (sRef_isInternalState(held) || sRef_isSpecState(held)) hasState = true;
          }
          if (!hasState) {
            bool shown = false;
            if (mustConform && !uentry_isStatic(old)) {
              shown = report(FLG_INCONDEFS,
                             message("Globals list for %q includes internal state, %q, but %s without globals "
                                     "internalState.",
                                     uentry_getName(old), sRef_unparse(g), uentry_specOrDeclared(old)),
                             uentry_whereLast(unew));
              if (shown) uentry_showWhereSpecified(old);
            }
            of->globs = globSet_insert(of->globs, sRef_makeInternalState());
            // If the first message was not printed, a static global declared in the same file
            // still gets this one, since the earlier declaration there could have named it.
            if (!shown && mustConform && fileloc_sameFile(unew->whereDeclared, old->whereDeclared) &&
                report(FLG_INCONDEFS,
                       message("Function %q inconsistently %rdeclared (in same file) with file static global %q in "
                               "globals list",
                               uentry_getName(unew), declaredMark(old), sRef_unparse(g)),
                       unew->whereDeclared)) {
              uentry_showWhereSpecified(old);
            }
          }
        }
        // The result is stored, as an insertion into an empty set has to give old a new one, and
        // that set is then deferred.
        of->globs = globSet_insert(of->globs, g);
        context_deferSet((sRefSet)of->globs);
      } else if (sRef_isFileStatic(g)) {
        of->globs = globSet_insert(of->globs, g);
        context_deferSet((sRefSet)of->globs);
      } else if (sRef s = globSet_lookup(of->globs, g); sRef_isValid(s)) {
        // Both lists have the global, so what is compared is whether it is an out global, which is
        // SS_ALLOCATED. Out in unew alone gives "out global", out in old alone gives "non-out
        // global".
        bool gOut = sRef_getDefState(g) == SS_ALLOCATED;
        bool sOut = sRef_getDefState(s) == SS_ALLOCATED;
        if (gOut != sOut && mustConform &&
            report(FLG_INCONDEFS,
                   message("Function %q global %q inconsistently %rdeclared as %qout global", uentry_getName(unew),
                           sRef_unparse(g), declaredMark(old), cstring_copy(gOut ? "" : "non-")),
                   unew->whereDeclared)) {
          uentry_showWhereSpecified(old);
        }
      } else if (mustConform &&
                 report(FLG_INCONDEFS,
                        message("Function %q inconsistently %rdeclared with %q in globals list", uentry_getName(unew),
                                declaredMark(old), sRef_unparse(g)),
                        unew->whereDeclared)) {
        // The global is added along with the printed report, so that a further declaration with
        // the same global agrees with old. Without a printed report old's list stays as it is.
        of->globs = globSet_insert(of->globs, g);
        uentry_showWhereSpecified(old);
      }
    }
    if (completeConform) {
      // The reverse check, made against old's list as it stands after the additions above. It
      // needs both conform flags and a specification file.
      globSet_allElements(of->globs, g) {
        if (!globSet_member(nf->globs, g) && mustConform && uentry_isSpecifiedInSpecFile(old) &&
            report(FLG_NEEDSPEC,
                   message("Function %q specified with %q in globals list, but declared without %q",
                           uentry_getName(unew), sRef_unparse(g), sRef_unparse(g)),
                   unew->whereDeclared)) {
          uentry_showWhereSpecified(old);
        }
      }
    }
  } else {
    if (completeConform && !globSet_isEmpty(of->globs) && uentry_isSpecifiedInSpecFile(old) &&
        report(FLG_NEEDSPEC,
               message("%s %q specified with globals list, but declared with no globals", kindCap(unew),
                       uentry_getName(unew)),
               unew->whereDeclared)) {
      // Shows the whole specified list, since the declaration names none of it.
      llerror_locMsg(message("Specification globals: %q", globSet_unparse(of->globs)), old->whereSpecified);
    }
    // unew states no list, so old's globals are copied into its own set and both entries go on
    // with the same ones.
    nf->globs = globSet_copyInto(nf->globs, of->globs);
  }
}
