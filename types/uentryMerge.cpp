/*
** uentryMerge.cpp: merging a redeclaration into the entry a table holds.
**
** This is the least form of the two merges: the existing entry keeps its
** slot and absorbs what the new declaration brings (its type unless that
** is unknown, so that a definition's parameters reach the body; its kind
** record when the kinds agree; the locations the old entry lacks; the used
** bit and the uses).  The new entry is released.  Nothing is reported yet:
** the redeclaration and consistency checks replace this with the full
** comparisons.
*/
#include "basic.h"
#include "uentry.h"
#include "sRef.h"
#include "ctype.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "llerror.h"

#include <utility>

/* Takes over the parts of unew that old lacks; releases unew. */
static void uentry_mergeLeast(uentry old, uentry unew) {
  llassert(uentry_isValid(old));
  llassert(uentry_isValid(unew));
  if (old == nullptr || unew == nullptr || old == unew) {
    if (old == nullptr) uentry_free(unew);
    return;
  }
  if (!ctype_isUnknown(unew->utype) && !ctype_isUndefined(unew->utype)) old->utype = unew->utype;
  if (old->ukind == unew->ukind && unew->info != nullptr) std::swap(old->info, unew->info);
  if (old->whereSpecified == nullptr) std::swap(old->whereSpecified, unew->whereSpecified);
  if (old->whereDeclared == nullptr) std::swap(old->whereDeclared, unew->whereDeclared);
  if (old->whereDefined == nullptr) std::swap(old->whereDefined, unew->whereDefined);
  old->used = old->used || unew->used;
  old->hasNameError = old->hasNameError || unew->hasNameError;
  old->useLocs = filelocList_append(old->useLocs, unew->useLocs);
  unew->useLocs = nullptr;
  /* The kinds agree whenever the records were swapped, so unew's record
  ** is freed as the kind it belongs to. */
  uentry_free(unew);
}

void uentry_mergeEntries(uentry spec, uentry def) { uentry_mergeLeast(spec, def); }

void uentry_mergeDefinition(uentry old, uentry unew) { uentry_mergeLeast(old, unew); }

/* The pending redeclaration of a function: a repeated prototype is
** reported only once the grammar knows the external definition that
** repeated it is a plain declaration. */
static uentry pendingFunction = nullptr;  /* owned by the table */
static fileloc posLoc = nullptr;          /* owned here */

void uentry_checkPendingRedeclaration(void) {
  if (pendingFunction == nullptr) return;
  llassert(fileloc_isDefined(posLoc));
  uentry fn = pendingFunction;
  if (fileloc_isDefined(fn->whereDefined)) {
    if (llerror_optReport(FLG_REDECL,
                          message("%s %q declared after definition", ekind_capName(fn->ukind), uentry_getName(fn)),
                          posLoc)) {
      llerror_locMsg(message("Definition of %q", uentry_getName(fn)), fn->whereDefined);
    }
  } else if (llerror_optReport(FLG_REDECL,
                               message("%s %q declared more than once", ekind_capName(fn->ukind), uentry_getName(fn)),
                               posLoc)) {
    llerror_locMsg(message("Previous declaration of %q", uentry_getName(fn)), fn->whereDeclared);
  }
  uentry_clearPendingRedeclaration();
}

void uentry_clearPendingRedeclaration(void) {
  fileloc_free(posLoc);
  posLoc = nullptr;
  pendingFunction = nullptr;
}
