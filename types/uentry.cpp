/*
** uentry.cpp: symbol-table entries: kinds, constructors of every kind,
** copies, setters and readers, the annotation rules, the globals of a
** modifies list, and the entry texts and notes used in messages.
**
** Merging of redeclarations (uentryMerge.cpp), uses (uentryUses.cpp) and
** the library text live in files of their own.
*/
#include "basic.h"
#include "uentry.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "usymtab.h"
#include "ctype.h"
#include "multiVal.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "context.h"
#include "ynm.h"
#include "typeIdSet.h"
#include "tagName.h"
#include "uentryList.h"
#include "llerror.h"
#include "idDecl.h"
#include "exprNode.h"
#include "specialClauses.h"
#include "qtype.h"
#include "qualList.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_set>

/* An assertion whose text is not the C expression checked here. */
#define uentry_assert(ok, text) \
  ((ok) ? true : (llassert_fail((text), __FILE__, __LINE__), false))

/* ---- Kind names ---- */

ekind ekind_fromInt(int i) {
  // Both ends of the range count as valid, KINVALID included. A number outside it is reported and,
  // if llbug returns, answered as KINVALID instead of being cast to a kind that the tables and
  // switches here do not know.
  if (i >= KINVALID && i <= KELIPSIS) return (ekind) i;
  llbug(message("ekind_fromInt: invalid: %d", i));
  return KINVALID;
}

// Picks one of three texts for a kind: form 0 is the capitalised name that can start a message,
// form 1 the same in lower case, form 2 the three-letter code. The kind is range-checked but form
// is not, so a caller must pass 0, 1 or 2, as the three wrappers below do.
static const char *ekind_name(ekind k, int form) {
  // The rows follow the order of the ekind enumerators, beginning with KINVALID. A kind that is
  // added or moved in the enum needs its row at the same place here, or the kinds after it get
  // each other's names.
  static const char *const names[][3] = {
    { "[invalid]", "[invalid]", "[invalid]" },
    { "Datatype", "datatype", "dtp" },
    { "Constant", "constant", "cst" },
    { "Enum member", "enum member", "ect" },
    { "Variable", "variable", "var" },
    { "Function", "function", "fcn" },
    { "Iterator", "iterator", "itr" },
    { "Iterator finalizer", "iterator finalizer", "etr" },
    { "Struct tag", "struct tag", "stg" },
    { "Union tag", "union tag", "utg" },
    { "Enum tag", "enum tag", "etg" },
    { "...", "...", "eps" },
  };
  int i = (int) k;
  if (i < KINVALID || i > KELIPSIS) BADDEFAULT;
  // The shift by one lets KINVALID, as -1, land on row 0. KDATATYPE, as 0, then picks row 1
  // ("Datatype"), and KELIPSIS, as 10, picks row 11, the last of the twelve.
  return names[i + 1][form];
}

const char *ekind_capName(ekind k) { return ekind_name(k, 0); }
const char *ekind_unparse(ekind k) { return ekind_name(k, 1); }
const char *ekind_unparseCode(ekind k) { return ekind_name(k, 2); }

vkind vkind_fromInt(int i) {
  // VKSPEC and VKEXPMACRO are the two ends of the accepted range, so a new variable kind has to be
  // placed between them in the enum to pass this test.
  if (i < VKSPEC || i > VKEXPMACRO) llbug(message("vkind_fromInt: out of range"));
  return (vkind) i;
}

const char *chkind_unparse(chkind c) {
  switch (c) {
    case CH_UNKNOWN: return "unknown";
    case CH_UNCHECKED: return "unchecked";
    case CH_CHECKED: return "checked";
    case CH_CHECKMOD: return "checkmod";
    case CH_CHECKEDSTRICT: return "checkedstrict";
  }
  BADDEFAULT;
}

// Accepts just the four check annotations. The caller in this file, uentry_reflectChecked, is
// reached from the switch in uentry_reflectQualifiers for exactly these four, so the default marks
// a caller that passed some other qualifier.
chkind chkind_fromQual(int q) {
  switch (q) {
    case QU_CHECKED: return CH_CHECKED;
    case QU_UNCHECKED: return CH_UNCHECKED;
    case QU_CHECKEDSTRICT: return CH_CHECKEDSTRICT;
    case QU_CHECKMOD: return CH_CHECKMOD;
    default: BADDEFAULT;
  }
}

const char *specCode_unparse(specCode c) {
  switch (c) {
    case SPC_NONE: return "normal";
    case SPC_PRINTFLIKE: return "printflike";
    case SPC_SCANFLIKE: return "scanflike";
    case SPC_MESSAGELIKE: return "messagelike";
    case SPC_LAST: return "<error>";
  }
  BADDEFAULT;
}

specCode specCode_fromInt(int i) {
  // SPC_LAST is the bound of the enum and not a code of its own, so it is excluded here, while
  // specCode_unparse still has a text for it.
  llassert(i >= SPC_NONE && i < SPC_LAST);
  return (specCode) i;
}

/* ---- Construction ---- */

uentry uentry_alloc(void) {
  // The constructors set some fields and leave others, such as whereDefined, useLocs and used, as
  // they come. They therefore count on dnew handing out zeroed storage: uentry_setDefined, for
  // one, reads whereDefined of a new entry and takes null to mean not defined yet.
  return dnew(struct s_uentry);
}

// Tells whether a location belongs in whereSpecified rather than whereDeclared. Import locations
// count together with specification and library ones; a null location does not count.
static bool uentry_isSpecLoc(fileloc loc) {
  return loc != nullptr && (fileloc_isSpecOrLib(loc) || loc->kind == FL_IMPORT);
}

/* The steps every constructor shares; the location goes where it belongs. */
static uentry uentry_base(ekind k, const char *name, ctype t, fileloc loc, bool isPriv) {
  // The name and the location are copied, so the caller keeps its own and may free them right
  // after the call. A non-null location fills just one of whereSpecified and whereDeclared, which
  // is why later steps in the constructors still have to test whereDeclared for null.
  uentry e = uentry_alloc();
  e->ukind = k;
  e->uname = cstring_copy(name);
  e->utype = t;
  e->storageClass = SCNONE;
  e->isPrivate = isPriv;
  if (loc != nullptr) {
    if (uentry_isSpecLoc(loc)) e->whereSpecified = fileloc_copy(loc);
    else e->whereDeclared = fileloc_copy(loc);
  }
  // The fresh record is a union. The constructor that called must fill the member that matches k,
  // because uentry_freeInfo and uentry_copyInfo choose the member by the entry's kind alone.
  e->info = dnew(union u_uentryInfo);
  return e;
}

// Builds a variable entry around ref, which is stored as it is and not copied; it may be null, as
// for an expanded macro. The kind is taken as given, so a parameter's name must already carry its
// prefix when it arrives here.
uentry uentry_makeVariable(const char *name, ctype t, fileloc loc, sRef ref, bool isPriv, vkind kind) {
  uentry e = uentry_base(KVAR, name, t, loc, isPriv);
  e->sref = ref;
  e->info->var.kind = kind;
  e->info->var.checked = CH_UNKNOWN;
  // For a variable of function type the reference describes the result, so the state is looked up
  // from the result type. Only a user or abstract type can carry such a state, which is why other
  // types skip the step.
  ctype st = ctype_isFunction(t) ? ctype_baseFunction(t) : t;
  if (ref != nullptr && ctype_isUA(st)) sRef_setStateFromTypeOf(ref, st);
  // The states at declaration are noted in the variable record as well as in the reference.
  // uentry_getOrigSref and uentry_fixupSref later read them back from here, so this has to run
  // after the type's own state went into ref.
  e->info->var.defstate = ref == nullptr ? SS_UNKNOWN : ref->defstate;
  e->info->var.nullstate = ref == nullptr ? NS_IMPLICITNOTNULL : ref->nullstate;
  return e;
}

uentry uentry_makeVariableLoc(const char *name, ctype t, fileloc loc, bool isPriv) {
  // A variable at a specification, library or import location gets the kind VKSPEC, others
  // VKNORMAL. Neither kind counts as a parameter in vkind_isParamKind.
  return uentry_makeVariable(name, t, loc, sRef_makeType(t), isPriv, uentry_isSpecLoc(loc) ? VKSPEC : VKNORMAL);
}

// Prefers a location saved in the context over the current one. The result belongs to the caller
// in both cases, so it has to be freed or, as in uentry_makeIdConstant, stored in an entry. A
// function that needs the place twice should call this once and reuse the result.
fileloc uentry_currentLoc(void) {
  fileloc saved = context_takeSavedLocation();
  return saved != nullptr ? saved : fileloc_copy(g_currentloc);
}

uentry uentry_makeVariableSrefParam(const char *name, ctype t) {
  fileloc loc = uentry_currentLoc();
  uentry e = uentry_makeVariableLoc(name, t, loc, false);
  fileloc_free(loc);
  return e;
}

uentry uentry_makeUnnamedVariable(ctype t) {
  return uentry_makeVariableSrefParam(nullptr, t);
}

// Makes a parameter entry: the name gets its '%' prefix, the reference may get an implied alias
// kind, and defstate is applied last. An unnamed parameter keeps a null name, since makeParam
// answers null for null.
uentry uentry_makeVariableParamFull(const char *name, ctype t, sRef ref, sstate defstate) {
  cstring pname = makeParam(name);
  fileloc loc = uentry_currentLoc();
  uentry e = uentry_makeVariable(pname, t, loc, ref, false, VKPARAM);
  fileloc_free(loc);
  cstring_free(pname);
  uentry_setImpTempParam(e);
  // A state of allocated or partial that ref already has outranks the argument. With
  // uentry_makeDefinedParam, a type whose reference starts as SS_ALLOCATED keeps that, while one
  // that starts as SS_UNKNOWN becomes SS_DEFINED. With uentry_makeVariableParam the argument is
  // SS_UNKNOWN, which replaces a state such as SS_DEFINED.
  if (ref != nullptr && ref->defstate != SS_ALLOCATED && ref->defstate != SS_PARTIAL) {
    uentry_setDefState(e, defstate);
  }
  return e;
}

uentry uentry_makeVariableParam(const char *name, ctype t, sRef ref) {
  return uentry_makeVariableParamFull(name, t, ref, SS_UNKNOWN);
}

uentry uentry_makeDefinedParam(const char *name, ctype t) {
  return uentry_makeVariableParamFull(name, t, sRef_makeType(t), SS_DEFINED);
}

// An expanded macro starts with an unknown type, no reference and no declaration place; loc
// becomes its definition place. uentry_convertVarFunction relies on this kind when it later
// decides which of the two places to keep.
uentry uentry_makeExpandedMacro(const char *name, fileloc loc) {
  uentry e = uentry_makeVariable(name, ctype_unknown, nullptr, nullptr, false, VKEXPMACRO);
  uentry_setDefined(e, loc);
  return e;
}

// The entry takes over val, which uentry_freeInfo releases with it; a null val stands for a
// constant whose value is not known. The access set starts empty and grows through
// uentry_addAccessType.
uentry uentry_makeConstantAux(const char *name, ctype t, fileloc loc, bool isPriv, multiVal val) {
  uentry e = uentry_base(KCONST, name, t, loc, isPriv);
  e->sref = sRef_makeConst(t);
  e->info->uconst.val = val;
  e->info->uconst.access = typeIdSet_emptySet();
  // A constant with the integer value 0 can serve as a null pointer, so its reference is marked as
  // definitely null. A value of 1, or one that is not an integer, leaves the reference as its type
  // made it.
  if (multiVal_isInt(val) && multiVal_forceInt(val) == 0) sRef_setDefNull(e->sref, e->whereDeclared);
  return e;
}

uentry uentry_makeConstant(const char *name, ctype t, fileloc loc) {
  return uentry_makeConstantAux(name, t, loc, false, nullptr);
}

uentry uentry_makeEnumConstant(const char *name, ctype t, fileloc loc) {
  uentry e = uentry_makeConstant(name, t, loc);
  // Changing the kind afterwards works because constants and enum members share the uconst member
  // of the record, both when it is copied and when it is freed.
  e->ukind = KENUMMEMBER;
  return e;
}

uentry uentry_makeEnumMember(const char *name, ctype t) {
  fileloc loc = uentry_currentLoc();
  uentry e = uentry_makeEnumConstant(name, t, loc);
  // An enum member is defined where it is declared, so one place serves both fields. If loc went
  // to whereSpecified in the constructor, whereDefined is still set here.
  uentry_setDefined(e, loc);
  fileloc_free(loc);
  return e;
}

// mut and abs are three-valued (YES, NO, MAYBE), with MAYBE left for annotations to settle. They
// are kept as signed char and cast back to ynm wherever they are compared or printed.
uentry uentry_makeDatatypeAux(const char *name, ctype t, int mut, int abs, fileloc loc, bool isPriv) {
  uentry e = uentry_base(KDATATYPE, name, t, loc, isPriv);
  e->sref = sRef_makeUnknown();
  if (ctype_isUA(t)) sRef_setStateFromTypeOf(e->sref, t);
  e->info->datatype.abs = (signed char) abs;
  e->info->datatype.mut = (signed char) mut;
  // The datatype's own type id is not known yet. The undefined mark stays until
  // uentry_setAbstractType fills it in, and uentry_getAbstractType answers ctype_unknown for as
  // long as it is there.
  e->info->datatype.type = ctype_undefined;
  // A type declared in code counts as defined at the same place. One that came from a
  // specification or without a location has a null whereDeclared and so stays undefined, which the
  // next test depends on.
  if (e->whereDeclared != nullptr) uentry_setDefined(e, e->whereDeclared);
  // An abstract type without a definition shows nothing about its representation, so its null
  // state is set to NS_ABSNULL. The test must follow the step above, which may have just set
  // whereDefined.
  if (abs == YES && e->whereDefined == nullptr) sRef_setNullState(e->sref, NS_ABSNULL, e->whereDeclared);
  return e;
}

uentry uentry_makeDatatype(const char *name, ctype t, int mut, int abs, fileloc loc) {
  return uentry_makeDatatypeAux(name, t, mut, abs, loc, false);
}

uentry uentry_makeBoolDatatype(int abs) {
  fileloc loc = fileloc_builtin();
  uentry e = uentry_makeDatatype(context_getBoolName(), ctype_bool, NO, abs, loc);
  fileloc_free(loc);
  // Here the type is known at once, so it is filled in directly and uentry_getAbstractType can
  // answer ctype_bool without a later call to uentry_setAbstractType.
  e->info->datatype.type = ctype_bool;
  return e;
}

// t must be a function type or unknown; something else is an internal error. The entry takes over
// globs and mods, which uentry_freeInfo releases. Null means that no such clause was given, and
// that is what the flags hasGlobs and hasMods remember.
uentry uentry_makeFunction(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods,
                           fileloc loc, bool isPriv) {
  ctype rt = ctype_unknown;
  if (ctype_isFunction(t)) rt = ctype_baseFunction(t);
  else if (!ctype_isUnknown(t)) llbug(message("not function: %s", ctype_unparse(t)));
  uentry e = uentry_base(KFCN, name, t, loc, isPriv);
  // The reference of a function entry stands for its result, not for the function itself. Alias,
  // null and definition annotations on a function are therefore recorded on what it returns; with
  // an unknown t the result type is unknown too.
  e->sref = sRef_makeType(rt);
  if (ctype_isUA(rt)) sRef_setStateFromType(e->sref);
  sRef_setDefined(e->sref, loc);
  e->info->fcn.nullPred = 0;
  e->info->fcn.specialCode = SPC_NONE;
  e->info->fcn.exitCode = XK_UNKNOWN;
  e->info->fcn.access = access;
  e->info->fcn.globs = globs;
  e->info->fcn.hasGlobs = globs != nullptr;
  e->info->fcn.hasMods = mods != nullptr;
  e->info->fcn.specclauses = nullptr;
  // This has to come after globs and hasGlobs are set, because the check reads both and may add
  // missing globals to the list. hasGlobs was taken from the argument before that, so an added
  // global does not make it look as if a globals clause had been written.
  uentry_checkModGlobs(e, mods);
  e->info->fcn.mods = mods;
  return e;
}

// Tags use the datatype member of the record, as plain datatypes do, which is what lets
// uentry_isDatatype accept them. tagName is expected with its kind prefix already in front.
uentry uentry_makeTagAux(const char *tagName, ctype t, fileloc loc, bool isPriv, ekind kind) {
  if (kind != KSTRUCTTAG && kind != KUNIONTAG && kind != KENUMTAG) {
    llbug(message("uentry_makeTagAux: not a tag type"));
  }
  uentry e = uentry_base(kind, tagName, t, loc, isPriv);
  e->sref = sRef_makeUnknown();
  e->info->datatype.abs = NO;
  // An enum is a plain value, so it is not mutable. Structs and unions stay at MAYBE, which
  // uentry_isMutableDatatype counts as mutable because it tests for anything but NO.
  e->info->datatype.mut = kind == KENUMTAG ? NO : MAYBE;
  e->info->datatype.type = t;
  if (e->whereDeclared != nullptr) uentry_setDefined(e, e->whereDeclared);
  return e;
}

/* tag is the stored (prefixed) tag name, consumed. */
static uentry uentry_makeTag(cstring tag, ctype t, fileloc loc, ekind kind) {
  // The constructor copies the name, so the prefixed string made for this call can be released as
  // soon as the entry exists.
  uentry e = uentry_makeTagAux(tag, t, loc, false, kind);
  cstring_free(tag);
  return e;
}

// The three constructors below take the tag as written and add the prefix: a struct named point is
// stored as "@point", a union as "$point" and an enum as "&point". The prefix keeps tags apart
// from ordinary identifiers in the shared table.
uentry uentry_makeStructTag(const char *name, ctype t, fileloc loc) { return uentry_makeTag(makeStruct(name), t, loc, KSTRUCTTAG); }
uentry uentry_makeUnionTag(const char *name, ctype t, fileloc loc) { return uentry_makeTag(makeUnion(name), t, loc, KUNIONTAG); }
uentry uentry_makeEnumTag(const char *name, ctype t, fileloc loc) { return uentry_makeTag(makeEnum(name), t, loc, KENUMTAG); }
/* The same at the current location. */
static uentry uentry_makeTagHere(uentry (*make)(const char *, ctype, fileloc), const char *name, ctype t) {
  // make copies the location into the entry, so the one obtained here is freed after the call. The
  // function pointer saves repeating these steps for struct, union and enum tags.
  fileloc loc = uentry_currentLoc();
  uentry e = make(name, t, loc);
  fileloc_free(loc);
  return e;
}
uentry uentry_makeStructTagLoc(const char *name, ctype t) { return uentry_makeTagHere(uentry_makeStructTag, name, t); }
uentry uentry_makeUnionTagLoc(const char *name, ctype t) { return uentry_makeTagHere(uentry_makeUnionTag, name, t); }
uentry uentry_makeEnumTagLoc(const char *name, ctype t) { return uentry_makeTagHere(uentry_makeEnumTag, name, t); }

// The one entry that stands for "..." in parameter lists. Many lists may point to it, so
// uentry_freeAux passes over it and uentry_destroyMod alone releases it.
static uentry elipsisMarker = nullptr;
static bool elipsisDestroyed = false;

uentry uentry_makeElipsisMarker(void) {
  // Made at the first request and shared after that. It gets neither a kind record nor a
  // reference, so code that walks parameters has to test for the marker before it reads info or
  // follows sref.
  if (elipsisMarker == nullptr) {
    elipsisMarker = uentry_alloc();
    elipsisMarker->ukind = KELIPSIS;
    elipsisMarker->uname = cstring_copy("...");
    elipsisMarker->utype = ctype_elipsMarker;
  }
  return elipsisMarker;
}

void uentry_destroyMod(void) {
  // The marker may be destroyed once. The flag is kept apart from the pointer because a null
  // pointer also describes a run in which no marker was ever requested, and that is no error.
  bool wasDestroyed = elipsisDestroyed;
  llassert(!wasDestroyed);
  if (wasDestroyed) return;
  elipsisDestroyed = true;
  if (elipsisMarker != nullptr) {
    cstring_free(elipsisMarker->uname);
    // Freed by hand, since uentry_free returns without doing anything when it is given the marker.
    // The marker has no record, locations or reference that would need releasing besides its name.
    sfree(elipsisMarker);
    elipsisMarker = nullptr;
  }
}

/* Frees a kind record with what it owns (the value, the globals and
** modifies lists, the special clauses). */
static void uentry_freeInfo(uentryInfo info, ekind kind) {
  // kind must be the kind under which the record was filled: it selects the union member, and a
  // wrong one would have unrelated bytes freed as pointers. Callers that change an entry's kind
  // must therefore free or reset the record by the old kind.
  if (info == nullptr) return;
  switch (kind) {
    case KCONST: case KENUMMEMBER: multiVal_free(info->uconst.val); break;
    case KFCN:
      // uentry_checkModGlobs may have handed the globals list to context_deferSet. The context has
      // to drop its note of the list before the list is freed, or it would later work on released
      // memory. The modifies list is treated the same way.
      context_forgetDeferredSet((sRefSet)info->fcn.globs);
      context_forgetDeferredSet(info->fcn.mods);
      globSet_free(info->fcn.globs);
      sRefSet_free(info->fcn.mods);
      specialClauses_free(info->fcn.specclauses);
      break;
    case KITER:
      context_forgetDeferredSet((sRefSet)info->iter.globs);
      context_forgetDeferredSet(info->iter.mods);
      globSet_free(info->iter.globs);
      sRefSet_free(info->iter.mods);
      break;
    default: break;
  }
  sfree(info);
}

// Releases what the entry owns: name, kind record, use list and the three locations. The reference
// goes only when withRef is set, since other records may still refer to it; uentry_free leaves it,
// uentry_freeComplete takes it along. Null and the shared marker are ignored.
static void uentry_freeAux(uentry e, bool withRef) {
  if (e == nullptr || e == elipsisMarker) return;
  cstring_free(e->uname);
  uentry_freeInfo(e->info, e->ukind);
  filelocList_free(e->useLocs);
  fileloc_free(e->whereSpecified);
  fileloc_free(e->whereDefined);
  fileloc_free(e->whereDeclared);
  if (withRef) sRef_free(e->sref);
  sfree(e);
}

void uentry_free(uentry e) { uentry_freeAux(e, false); }
void uentry_freeComplete(uentry e) { uentry_freeAux(e, true); }

/* ---- Copies ---- */

uentryInfo uentry_copyInfo(uentryInfo info, ekind kind) {
  // These two kinds have no record, so null is the right copy for them and not a failure. The test
  // comes first because both are inside the range checked on the next line.
  if (kind == KELIPSIS || kind == KINVALID) return nullptr;
  if ((int) kind < (int) KINVALID || (int) kind > (int) KELIPSIS) BADDEFAULT;
  if (info == nullptr) return nullptr;

  uentryInfo res = dnew(union u_uentryInfo);
  *res = *info; /* bytes, flags and type-id sets (table indices) */
  // The assignment above also copied the pointers, so at this point both records share their
  // lists. Each owned one is now replaced by a copy of its own; without that, freeing the two
  // entries would release the same list twice. The kinds under default own no pointers.
  switch (kind) {
    case KCONST: case KENUMMEMBER:
      res->uconst.val = multiVal_copy(info->uconst.val);
      break;
    case KFCN:
      res->fcn.globs = globSet_newCopy(info->fcn.globs);
      res->fcn.mods = sRefSet_newCopy(info->fcn.mods);
      res->fcn.specclauses = specialClauses_copy(info->fcn.specclauses);
      break;
    case KITER:
      res->iter.globs = globSet_newCopy(info->iter.globs);
      res->iter.mods = sRefSet_newCopy(info->iter.mods);
      break;
    default:
      break;
  }
  return res;
}

// Overwrites old in place with the content of unew, so pointers to old elsewhere, such as those in
// a symbol table, stay good and see the new content. unew is left unchanged. Copying an entry onto
// itself does nothing, because the releases below would otherwise destroy the source.
void uentry_copyInto(uentry old, uentry unew) {
  llassert(uentry_isValid(old));
  llassert(uentry_isValid(unew));
  if (old == nullptr || unew == nullptr || old == unew) return;

  /* The copies are taken before old's own fields go, in case unew shares
  ** any of them. */
  cstring name = old->uname;
  // An equal name keeps old's own string. With "f" in both entries old->uname stays the same
  // pointer; with "f" and "g" a copy of "g" is installed and the string "f" is not freed here.
  bool sameName = name != nullptr && unew->uname != nullptr && cstring_equal(name, unew->uname);
  if (!sameName) name = cstring_copy(unew->uname);
  fileloc spec = fileloc_copy(unew->whereSpecified);
  fileloc def = fileloc_copy(unew->whereDefined);
  fileloc decl = fileloc_copy(unew->whereDeclared);
  uentryInfo info = uentry_copyInfo(unew->info, unew->ukind);

  /* What old held is released, except what other records still refer
  ** to: a symbol table's index keeps old's name as its key (an equal name
  ** stays, and a different one is left to the index), and the checks of
  ** the function being defined keep its globals and modifies lists, so
  ** that function's kind record is left as it is.  The storage reference
  ** belongs to the reference records and is not released here either. */
  fileloc_free(old->whereSpecified);
  fileloc_free(old->whereDefined);
  fileloc_free(old->whereDeclared);
  filelocList_free(old->useLocs);
  // If old is the function whose body is being checked, its previous record is left alive. It is
  // still replaced by the new one further down, so the entry and the running checks may hold
  // different records from then on.
  bool currentFunction = context_inFunctionLike() && context_getHeader() == old;
  if (!currentFunction) uentry_freeInfo(old->info, old->ukind);

  old->ukind = unew->ukind;
  old->uname = name;
  old->utype = unew->utype;
  old->whereSpecified = spec;
  old->whereDefined = def;
  old->whereDeclared = decl;
  old->sref = sRef_copyOutsideFunction(unew->sref);
  // The uses seen so far and the wasSet mark start afresh, while the used mark, the privacy and
  // the storage class are taken over from unew.
  old->useLocs = nullptr;
  old->used = unew->used;
  old->wasSet = 0;
  old->isPrivate = unew->isPrivate;
  old->hasNameError = unew->hasNameError;
  old->storageClass = unew->storageClass;
  old->info = info;
}

uentry uentry_copy(uentry e) {
  if (e == nullptr) return nullptr;
  // The new entry is all zero, so uentry_copyInto finds no old name to keep and no old record to
  // free, and takes copies of everything e owns. The result is to be freed separately from e.
  uentry res = uentry_alloc();
  uentry_copyInto(res, e);
  return res;
}

/* ---- Order of entries ---- */

static inline int uentry_cmp3(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
// The comparison functions called here may answer numbers of any size. Reducing them to -1, 0 or 1
// gives uentry_compare the same three results on each of its paths.
static inline int uentry_sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }
/* The one-byte state words are ordered as unsigned bytes. */
static inline int uentry_cmpByte(int a, int b) { return uentry_cmp3((unsigned char) a, (unsigned char) b); }

// Returns from the enclosing function at the first difference and goes on when the two are equal.
// The sequence of these lines is thus the order of significance, and moving one changes how
// entries sort. The expression is evaluated once, and the loop form makes the macro a single
// statement.
#define UENTRY_ORDER(expr) do { int c_ = (expr); if (c_ != 0) return uentry_sign(c_); } while (0)

// Uses the alias kind saved at declaration rather than the current one, which the checking of a
// body may have changed. An entry without a reference compares as AK_ERROR.
static alkind uentry_savedAliasKind(uentry e) {
  return e->sref == nullptr ? AK_ERROR : sRef_getOrigAliasKind(e->sref);
}

// Orders entries by kind, type, privacy and reference, then by the fields that matter for the
// kind. Null sorts before an entry and equals null. Names and locations take no part, so 0 means
// that two entries are alike in content, not that they are the same symbol; uentry_equivalent
// builds on exactly that.
int uentry_compare(uentry a, uentry b) {
  if (a == b) return 0;
  if (a == nullptr) return -1;
  if (b == nullptr) return 1;

  UENTRY_ORDER(uentry_cmp3(a->ukind, b->ukind));
  UENTRY_ORDER(ctype_compare(a->utype, b->utype));
  UENTRY_ORDER(uentry_cmp3(a->isPrivate, b->isPrivate)); /* public first */
  UENTRY_ORDER(sRef_compareOrder(a->sref, b->sref));

  if (a->ukind == KELIPSIS || a->ukind == KINVALID) return 0;
  /* Every other kind has its record; a missing one sorts first. */
  if (a->info == nullptr || b->info == nullptr) return uentry_cmp3(a->info != nullptr, b->info != nullptr);

  // Both entries have the same kind here, as a difference would have returned above. It is
  // therefore enough to switch on a's kind and read the same union member from both.
  switch (a->ukind) {
    case KDATATYPE:
      UENTRY_ORDER(ctype_compare(a->info->datatype.type, b->info->datatype.type));
      UENTRY_ORDER(ynm_compare((ynm) a->info->datatype.mut, (ynm) b->info->datatype.mut));
      UENTRY_ORDER(ynm_compare((ynm) a->info->datatype.abs, (ynm) b->info->datatype.abs));
      return 0;
    case KCONST: case KENUMMEMBER:
      return uentry_sign(multiVal_compare(a->info->uconst.val, b->info->uconst.val));
    case KVAR:
      UENTRY_ORDER(uentry_cmpByte(a->info->var.kind, b->info->var.kind));
      UENTRY_ORDER(uentry_cmpByte(uentry_savedAliasKind(a), uentry_savedAliasKind(b)));
      UENTRY_ORDER(uentry_cmpByte(sRef_getOrigExKind(a->sref), sRef_getOrigExKind(b->sref)));
      UENTRY_ORDER(uentry_cmpByte(a->info->var.checked, b->info->var.checked));
      UENTRY_ORDER(uentry_cmpByte(a->info->var.defstate, b->info->var.defstate));
      UENTRY_ORDER(uentry_cmpByte(a->info->var.nullstate, b->info->var.nullstate));
      return 0;
    case KFCN:
      /* The exit kind, the list flags and the state clauses are not part
      ** of the order. */
      UENTRY_ORDER(typeIdSet_compare(a->info->fcn.access, b->info->fcn.access));
      UENTRY_ORDER(globSet_compare(a->info->fcn.globs, b->info->fcn.globs));
      // The parameters live in the function type and not in the record, so they are fetched
      // through uentry_getParams, which accepts functions and iterators.
      UENTRY_ORDER(uentryList_compareParams(uentry_getParams(a), uentry_getParams(b)));
      UENTRY_ORDER(uentry_cmpByte(a->info->fcn.specialCode, b->info->fcn.specialCode));
      UENTRY_ORDER(uentry_cmpByte(a->info->fcn.nullPred, b->info->fcn.nullPred));
      return uentry_sign(sRefSet_compare(a->info->fcn.mods, b->info->fcn.mods));
    case KITER:
      UENTRY_ORDER(typeIdSet_compare(a->info->iter.access, b->info->iter.access));
      return uentry_sign(uentryList_compareParams(uentry_getParams(a), uentry_getParams(b)));
    case KENDITER:
      return uentry_sign(typeIdSet_compare(a->info->enditer.access, b->info->enditer.access));
    case KSTRUCTTAG: case KUNIONTAG: case KENUMTAG:
      // The abs and mut values of a tag are fixed by its kind when it is made, so the type that it
      // names is what is compared.
      return uentry_sign(ctype_compare(a->info->datatype.type, b->info->datatype.type));
    default:
      return 0;
  }
}

// Adds the three locations as tie-breakers, in the order declared, defined, specified. Two entries
// alike in content but declared at different places give 0 in uentry_compare and a non-zero result
// here.
int uentry_compareFull(uentry a, uentry b) {
  int c = uentry_compare(a, b);
  if (c != 0 || a == nullptr || b == nullptr || a == b) return c;
  UENTRY_ORDER(fileloc_compare(a->whereDeclared, b->whereDeclared));
  UENTRY_ORDER(fileloc_compare(a->whereDefined, b->whereDefined));
  return uentry_sign(fileloc_compare(a->whereSpecified, b->whereSpecified));
}

bool uentry_equivalent(uentry a, uentry b) { return uentry_compare(a, b) == 0; }

// Takes pointers to list elements, in the form that a sorting routine passes them. Entries alike
// in content are then ordered by stored name, so that their order in a sorted list does not depend
// on how they stood before.
int uentry_compareForSort(const uentry *a, const uentry *b) {
  if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
  int c = uentry_compare(*a, *b);
  if (c != 0 || *a == nullptr || *b == nullptr) return c;
  return uentry_sign(cstring_compare((*a)->uname, (*b)->uname));
}

#undef UENTRY_ORDER

/* ---- Accessors ---- */

ekind uentry_getKind(uentry e) {
  llassert(uentry_isValid (e));
  return e == nullptr ? KINVALID : e->ukind;
}

// Gives a new string for messages, which the caller owns. A tag stored as "@point" becomes "struct
// point", a parameter stored as "%x" becomes "x", and other names come back as stored. The kinds
// tested by uentry_isRefParam are not among those stripped here.
cstring uentry_getName(uentry e) {
  if (e == nullptr) return nullptr;
  if (uentry_isAnyTag(e)) return plainTagName(e->uname);
  /* fixParamName answers a pointer into the stored name. */
  if (uentry_isAnyParam(e)) return cstring_copy(fixParamName(e->uname));
  return cstring_copy(e->uname);
}

// Gives the stored name itself, prefix included. It belongs to the entry, so it must not be freed
// and does not survive uentry_setName or uentry_free.
const char *uentry_rawName(uentry e) { return e == nullptr ? nullptr : e->uname; }
bool uentry_hasName(uentry e) { return e != nullptr && cstring_isNonEmpty(e->uname); }
// The shared marker is stored under the name "...", which is no name that a message could quote.
// uentry_placeText uses this test to leave out the "of" part.
bool uentry_hasRealName(uentry e) { return uentry_hasName(e) && !cstring_equal(e->uname, "..."); }
ctype uentry_getType(uentry e) { return e == nullptr ? ctype_unknown : e->utype; }

void uentry_setType(uentry e, ctype t) {
  if (e == nullptr) return;
  e->utype = t;
  // The reference holds a type of its own, which has to follow the entry's, or checks that look at
  // the reference would still see the old type.
  sRef_setType(e->sref, t);
}

// Gives the type that the datatype itself stands for, as against utype, the type it was declared
// with. The undefined mark from the constructor reads as unknown, and a user type whose id is the
// boolean type reads as ctype_bool, so callers can compare with ctype_bool directly.
ctype uentry_getAbstractType(uentry e) {
  llassert(uentry_isDatatype (e));
  if (!uentry_isDatatype(e)) return ctype_unknown;
  ctype t = e->info->datatype.type;
  if (t == ctype_undefined) return ctype_unknown;
  if (ctype_isUA(t) && usymtab_isBoolType(ctype_typeId(t))) return ctype_bool;
  return t;
}

void uentry_setAbstractType(uentry e, int typeId) {
  llassert(uentry_isDatatype (e));
  if (!uentry_isDatatype(e)) return;
  // The form of the type depends on abs, so abs has to be settled first. If a MAYBE type turns
  // abstract afterwards, uentry_setAbstract rebuilds the type from the same id.
  e->info->datatype.type = e->info->datatype.abs == YES ? ctype_createAbstract(typeId) : ctype_createUser(typeId);
}

namespace {
/* The entries a typedef chain has passed: a short chain (every ordinary
** one) is kept in place, a longer one in a set, so the walk allocates
** nothing for ordinary chains and stays linear in long ones. */
struct SeenEntries {
  // The number of entries kept in place. A chain of up to eight entries is searched by a plain
  // scan, which costs at most eight pointer comparisons for a new entry.
  static const int kFew = 8;
  uentry few[kFew];
  int n = 0;
  /* Made only for a long chain, so an ordinary walk neither builds nor
  ** clears a set. */
  std::unique_ptr<std::unordered_set<uentry>> many;
  /* Adds e; false when e was already seen. */
  bool insert(uentry e) {
    // As long as no set exists, few[0] to few[n-1] are the entries seen. Once the set is made it
    // holds them all, and few is not consulted again.
    if (many == nullptr) {
      for (int i = 0; i < n; i++) {
        if (few[i] == e) return false;
      }
      if (n < kFew) {
        few[n++] = e;
        return true;
      }
      // Reached when a ninth different entry arrives and few is full. The eight known ones seed
      // the set, and the insertion below adds the ninth. Later calls go straight to that
      // insertion, whose second result is false for an entry already present.
      many = std::make_unique<std::unordered_set<uentry>>(few, few + n);
    }
    return many->insert(e).second;
  }
};
} // namespace

/* Follows the typedef chain of datatype e through the global table.  Any
** cycle in the chain ends the walk (not only a return to e), so a
** malformed table never loops. */
static ctype uentry_realTypeAux(uentry e, bool force) {
  // For a typedef b of a, where a is a typedef of int, the walk goes from b to a's entry and
  // answers int. With force false it stops at an abstract type that the current code may not look
  // into; with force true it looks through those as well. Null or a missing entry gives
  // ctype_unknown.
  if (e == nullptr) return ctype_unknown;
  if (uentry_isAnyTag(e)) return e->utype;
  if (!uentry_isDatatype(e)) {
    // wasDatatype marks an entry that used to be a datatype and was turned into something else.
    // References to it can still be around, so no internal error is raised for it, but the answer
    // is unknown all the same.
    if (!e->wasDatatype) {
      llbug(message("%s:%d: llassert failed: uentry_isDatatype (e): %q", __FILE__, __LINE__,
                    message("not datatype: %q", uentry_unparseFull(e))));
    }
    return ctype_unknown;
  }
  /* The common case, a datatype that names no other one, needs no walk. */
  if ((force || e->info->datatype.abs != YES) && !ctype_isUA(e->utype)) return e->utype;
  SeenEntries seen;
  seen.insert(e);
  for (;;) {
    // Set to the id of an abstract type that the walk is allowed to enter. It is reset on every
    // step, because it concerns just the entry at hand.
    usymId remembered = USYMIDINVALID;
    if (!force && e->info->datatype.abs == YES) {
      ctype at = uentry_getAbstractType(e);
      if (at == ctype_bool) return at;
      if (uentry_assert(ctype_isUA(at), "ctype_isUA (ct)")) {
        // Without access to the representation the abstract type is itself the answer. With access
        // the walk continues into e->utype, so the same type can have two different real types
        // depending on the place being checked.
        if (!context_couldHaveAccess(ctype_typeId(at))) return at;
        remembered = ctype_typeId(at);
      }
    }
    ctype t = e->utype;
    if (ctype_isUA(t) && usymtab_isBoolType(ctype_typeId(t))) return ctype_bool;
    if (!ctype_isUA(t)) return t;
    // The representation names the very type that is being looked into, so following it would lead
    // back to this entry. The walk ends with a report and the type as it stands.
    if (ctype_typeId(t) == remembered) {
      llbug(message("uentry_getRealType: recursive type! %s", ctype_unparse(t)));
      return t;
    }
    // The declared type names another global type, whose entry is the next link. An id without an
    // entry in the table leaves nothing to follow, and the result is unknown.
    uentry next = usymtab_getGlobalEntry(ctype_typeId(t));
    if (next == nullptr) return ctype_unknown;
    // The next entry has been visited, so the chain is a cycle. The type that led back is
    // returned, and only the unforced walk reports it.
    if (!seen.insert(next)) {
      if (!force) {
        llbug(message("%s:%d: llassert failed: ue2 != e: %q", __FILE__, __LINE__,
                      message("Bad recursion: %q", uentry_unparseFull(e))));
      }
      return t;
    }
    e = next;
    // A tag ends the chain with its own struct, union or enum type. The test precedes the datatype
    // test, which would accept a tag as well and send it round the loop again.
    if (uentry_isAnyTag(e)) return e->utype;
    if (!uentry_isDatatype(e)) {
      if (!e->wasDatatype) {
        llbug(message("%s:%d: llassert failed: uentry_isDatatype (e): %q", __FILE__, __LINE__,
                      message("not datatype: %q", uentry_unparseFull(e))));
      }
      return ctype_unknown;
    }
  }
}

ctype uentry_getRealType(uentry e) { return uentry_realTypeAux(e, false); }
ctype uentry_getForceRealType(uentry e) { return uentry_realTypeAux(e, true); }

sRef uentry_getSref(uentry e) { return e == nullptr ? nullptr : e->sref; }

// An existing reference is updated in place, so holders of that pointer see the change. Without
// one, a copy that outlives the current function body is stored, since the entry itself may live
// longer than the body.
void uentry_setSref(uentry e, sRef s) {
  if (e == nullptr) return;
  if (e->sref != nullptr) sRef_updateFrom(e->sref, s);
  else e->sref = sRef_copyOutsideFunction(s);
}

multiVal uentry_getConstantValue(uentry e) {
  llassert(uentry_isEitherConstant (e));
  // The value stays the property of the entry. A caller that wants to keep it needs a copy,
  // because uentry_freeInfo and uentry_convertToFunction release it.
  return uentry_isEitherConstant(e) ? e->info->uconst.val : nullptr;
}

// Works for functions, iterators and variables of function type; another kind is a wrong call.
// Null is the answer when the type is not a function type, as for a function known by name only,
// and it means that the parameters are unknown, not that there are none.
uentryList uentry_getParams(uentry e) {
  if (e == nullptr) return nullptr;
  ctype ct = e->utype;
  switch (e->ukind) {
    case KVAR:
      llassert(ctype_isFunction (ct));
      return ctype_isFunction(ct) ? ctype_argsFunction(ct) : nullptr;
    case KFCN: case KITER:
      return ctype_isFunction(ct) ? ctype_argsFunction(ct) : nullptr;
    default:
      BADDEFAULT;
  }
}

globSet uentry_getGlobs(uentry e) {
  if (e == nullptr) return nullptr;
  switch (e->ukind) {
    case KFCN: return e->info->fcn.globs;
    case KITER: case KENDITER: return nullptr;
    case KVAR:
      llbug(message("Bad call to uentry_getGlobs (var): %q (%s)", uentry_unparse(e), ekind_unparseCode(e->ukind)));
      return nullptr;
    default:
      llbug(message("Bad call to uentry_getGlobs: %q (%s)", uentry_unparse(e), ekind_unparseCode(e->ukind)));
      return nullptr;
  }
}

// Answers the list held in the record, not a copy. Null is the answer for an end-iterator and for
// a function or iterator without a list, so callers that must tell a missing clause from an empty
// one have to ask uentry_hasMods.
sRefSet uentry_getMods(uentry l) {
  llassert(uentry_isValid (l));
  if (l == nullptr) return nullptr;
  switch (l->ukind) {
    case KFCN: return l->info->fcn.mods;
    case KITER: return l->info->iter.mods;
    case KENDITER: return nullptr;
    default:
      llbug(message("Bad call to uentry_getMods: %q", uentry_unparse(l)));
      return nullptr;
  }
}

// Kinds without an access set give the empty set rather than an error. The kinds listed here are
// the same ones that uentry_addAccessType can extend, and the two switches should stay in step.
typeIdSet uentry_getAccess(uentry e) {
  if (e == nullptr || e->info == nullptr) return typeIdSet_emptySet();
  switch (e->ukind) {
    case KCONST: case KENUMMEMBER: return e->info->uconst.access;
    case KFCN: return e->info->fcn.access;
    case KITER: return e->info->iter.access;
    case KENDITER: return e->info->enditer.access;
    default: return typeIdSet_emptySet();
  }
}

bool uentry_hasAccessType(uentry e) {
  switch (e == nullptr ? KINVALID : e->ukind) {
    case KCONST: case KENUMMEMBER: case KFCN: case KITER: case KENDITER:
      return !typeIdSet_isEmpty(uentry_getAccess(e));
    default:
      return false;
  }
}

// Asks whether a clause was given, not whether the list has members. After uentry_makeFunctionFull
// the flag is set even with a null list, and globals added by uentry_checkModGlobs do not set it.
bool uentry_hasGlobs(uentry e) { return uentry_isFunction(e) && e->info->fcn.hasGlobs; }
bool uentry_hasMods(uentry e) { return uentry_isFunction(e) && e->info->fcn.hasMods; }

/* The declaration text of the entry's printable name with its type. */
cstring uentry_unparse(uentry e) {
  if (e == nullptr) return cstring_copy("<undefined>");
  if (uentry_isElipsisMarker(e)) return cstring_copy("...");
  cstring name = uentry_getName(e);
  // An unnamed entry, such as an unnamed parameter, is shown by its type alone.
  if (cstring_isEmpty(name)) {
    cstring_free(name);
    return cstring_copy(ctype_unparse(e->utype));
  }
  return ctype_unparseDeclaration(e->utype, name);
}

cstring uentry_unparseAbbrev(uentry e) {
  if (!uentry_isVariable(e)) {
    llbug(cstring_copy("uentry_unparseAbbrev: not variable"));
    return uentry_unparse(e);
  }
  return message("%s %q", ctype_unparseDeep(e->utype), uentry_getName(e));
}

exkind uentry_getExpKind(uentry e) { return e == nullptr ? XO_UNKNOWN : sRef_getExKind(e->sref); }

// Reads the current alias kind from the reference. An entry without a reference gives AK_ERROR and
// not AK_UNKNOWN, so it does not look like storage that merely lacks an annotation.
alkind uentry_getAliasKind(uentry e) {
  if (e == nullptr || e->sref == nullptr) return AK_ERROR;
  return e->sref->aliaskind;
}

sstate uentry_getDefState(uentry e) { return e == nullptr ? SS_UNKNOWN : sRef_getDefState(e->sref); }
nstate uentry_getNullState(uentry e) { return e == nullptr ? NS_IMPLICITNOTNULL : sRef_getNullState(e->sref); }

// For a variable the state is written both to the reference and to the record. If just one were
// changed, uentry_getOrigSref would bring back the outdated state later.
void uentry_setDefState(uentry e, sstate s) {
  if (e == nullptr) return;
  if (e->sref != nullptr) e->sref->defstate = s;
  if (uentry_isVar(e)) e->info->var.defstate = s;
}

void uentry_setNullState(uentry e, nstate n) {
  if (e == nullptr) return;
  if (uentry_isVar(e)) e->info->var.nullstate = n;
  // The declaration place goes along with the new null state. The variable record was updated
  // above for the same reason as in uentry_setDefState.
  sRef_setNullStateN(e->sref, n, e->whereDeclared);
}

// A place that a message can point to: not null, with a line number of 0 or more, and not the mark
// for externally defined symbols.
static bool fileloc_isUsable(fileloc l) {
  return l != nullptr && fileloc_lineno(l) >= 0 && l->kind != FL_EXTERNAL;
}

// Picks the best place for a message about e: the definition, then the declaration, then the
// specification. The last one is returned untested, so the result may be null or a place without a
// usable line. It stays the property of the entry.
fileloc uentry_whereLast(uentry e) {
  if (e == nullptr) return nullptr;
  if (fileloc_isUsable(e->whereDefined)) return e->whereDefined;
  if (fileloc_isUsable(e->whereDeclared)) return e->whereDeclared;
  return e->whereSpecified;
}

// Differs from uentry_whereLast in its test: only an external definition is passed over, and line
// numbers are not looked at. A declaration is taken as soon as there is one.
fileloc uentry_whereLastNonExternal(uentry e) {
  if (e == nullptr) return nullptr;
  if (e->whereDefined != nullptr && !fileloc_isExternal(e->whereDefined)) return e->whereDefined;
  if (e->whereDeclared != nullptr) return e->whereDeclared;
  return e->whereSpecified;
}

// Prints at most one note, preferring the declaration. An entry with neither place prints nothing,
// so the error shown before it stands alone.
void uentry_showPrevious(uentry e) {
  if (e == nullptr) return;
  if (e->whereDeclared != nullptr) {
    llerror_locMsg(message("Previous declaration of %q", uentry_getName(e)), e->whereDeclared);
  } else if (e->whereSpecified != nullptr) {
    llerror_locMsg(message("Specification of %q", uentry_getName(e)), e->whereSpecified);
  }
}

fileloc uentry_whereDeclared(uentry e) { return e == nullptr ? nullptr : e->whereDeclared; }
fileloc uentry_whereDefined(uentry e) { return e == nullptr ? nullptr : e->whereDefined; }
fileloc uentry_whereSpecified(uentry e) { return e == nullptr ? nullptr : e->whereSpecified; }
void uentry_setStatic(uentry e) { if (e != nullptr) e->storageClass = SCSTATIC; }
void uentry_setExtern(uentry e) { if (e != nullptr) e->storageClass = SCEXTERN; }

// Turns a variable entry into a parameter. The yield, sef and sef-returned kinds say more than
// VKPARAM and are kept, and the other kinds become VKPARAM. Calling it a second time changes
// nothing more for such an entry.
void uentry_setParam(uentry e) {
  if (e == nullptr || uentry_isElipsisMarker(e)) return;
  if (!uentry_isVar(e)) {
    llbug(message("uentry_setParam: not variable: %q", uentry_unparse(e)));
    return;
  }
  vkind k = e->info->var.kind;
  if (k != VKYIELDPARAM && k != VKSEFPARAM && k != VKSEFRETPARAM) e->info->var.kind = VKPARAM;
  /* A name that already has its prefix keeps it. */
  if (e->uname != nullptr && e->uname[0] != PARAM_PREFIX) {
    cstring pname = makeParam(e->uname);
    cstring_free(e->uname);
    e->uname = pname;
  }
}

// Records where e is defined. The first definition in code keeps its place, and a second one at a
// different place is reported as a redefinition. loc is copied, so the caller still owns it; a
// null loc changes nothing.
void uentry_setDefined(uentry e, fileloc loc) {
  llassert(uentry_isValid (e));
  if (e == nullptr || loc == nullptr) return;
  if (e->whereDefined == nullptr) {
    e->whereDefined = fileloc_copy(loc);
    return;
  }
  int k = e->whereDefined->kind;
  // Definitions from libraries, system headers, imports, built-ins and the preprocessor are
  // provisional. A later one replaces them without a report, so a program may define a function
  // that the library also describes.
  if (fileloc_isLibOrSystem(e->whereDefined) || k == FL_IMPORT || k == FL_BUILTIN || k == FL_PREPROC) {
    fileloc_free(e->whereDefined);
    e->whereDefined = fileloc_copy(loc);
    return;
  }
  // Meeting the same place again is no redefinition. While the macro cache is being worked
  // through, the same definitions can turn up once more, so nothing is reported then either.
  if (fileloc_equal(e->whereDefined, loc) || context_inMacroCache()) return;
  // The note about the earlier place is printed only if the redefinition message itself was shown;
  // otherwise it would stand without context.
  if (llerror_optReport(FLG_REDEF, message("%s %q redefined", ekind_capName(e->ukind), uentry_getName(e)), loc)) {
    llerror_locMsg(message("Previous definition of %q", uentry_getName(e)), e->whereDefined);
  }
}

// Fills in whichever of the two places is still missing and leaves the others alone. Unlike
// uentry_setDefined it does not look for redefinitions.
void uentry_setDeclDef(uentry e, fileloc loc) {
  llassert(uentry_isFunction (e));
  if (!uentry_isFunction(e)) return;
  if (e->whereDeclared == nullptr) e->whereDeclared = fileloc_copy(loc);
  if (e->whereDefined == nullptr) e->whereDefined = fileloc_copy(loc);
}


/* ---- Predicates ---- */

bool uentry_isVar(uentry e) { return e != nullptr && e->ukind == KVAR; }
bool uentry_isVariable(uentry e) { return uentry_isVar(e); }
bool uentry_isFunction(uentry e) { return e != nullptr && e->ukind == KFCN; }
// Besides function entries this accepts variables whose type is a function type, which
// uentry_convertVarFunction can turn into functions. Code that goes on to read info->fcn still has
// to test uentry_isFunction, since a variable has no such record.
bool uentry_isRealFunction(uentry e) {
  return uentry_isFunction(e) || (uentry_isVar(e) && ctype_isFunction(e->utype));
}
bool uentry_isFunctionVariable(uentry e) {
  return uentry_isVar(e) && ctype_isFunction(e->utype) && !ctype_isPointer(e->utype);
}
bool uentry_isIter(uentry e) { return e != nullptr && e->ukind == KITER; }
bool uentry_isEndIter(uentry e) { return e != nullptr && e->ukind == KENDITER; }
bool uentry_isConstant(uentry e) { return e != nullptr && e->ukind == KCONST; }
bool uentry_isEnumConstant(uentry e) { return e != nullptr && e->ukind == KENUMMEMBER; }
bool uentry_isEitherConstant(uentry e) { return uentry_isConstant(e) || uentry_isEnumConstant(e); }
// Tags count as datatypes because they fill the same union member. Where tags must be kept out,
// the kind is compared with KDATATYPE directly, as uentry_isAbstractDatatype and
// uentry_isMaybeAbstract do.
bool uentry_isDatatype(uentry e) {
  return e != nullptr && (e->ukind == KDATATYPE || uentry_isAnyTag(e));
}
bool uentry_isAnyTag(uentry e) {
  return e != nullptr && (e->ukind == KSTRUCTTAG || e->ukind == KUNIONTAG || e->ukind == KENUMTAG);
}
bool uentry_isStructTag(uentry e) { return e != nullptr && e->ukind == KSTRUCTTAG; }
bool uentry_isUnionTag(uentry e) { return e != nullptr && e->ukind == KUNIONTAG; }
bool uentry_isEnumTag(uentry e) { return e != nullptr && e->ukind == KENUMTAG; }
bool uentry_isElipsisMarker(uentry e) { return e != nullptr && e->ukind == KELIPSIS; }

// Whether e is a variable with one of the given kinds. The test for a variable comes first, since
// info->var holds nothing meaningful for the other kinds.
static bool uentry_vkindIn(uentry e, std::initializer_list<vkind> ks) {
  if (!uentry_isVar(e)) return false;
  for (vkind k : ks) if (e->info->var.kind == k) return true;
  return false;
}
// The parameter kinds whose names are shown without the '%' prefix by uentry_getName. The VKREF
// kinds are left out and have their own test in uentry_isRefParam.
bool uentry_isAnyParam(uentry e) {
  return uentry_vkindIn(e, { VKPARAM, VKYIELDPARAM, VKRETPARAM, VKSEFPARAM, VKSEFRETPARAM });
}
bool uentry_isParam(uentry e) { return uentry_vkindIn(e, { VKPARAM, VKYIELDPARAM }); }
bool uentry_isRefParam(uentry e) {
  return uentry_vkindIn(e, { VKREFYIELDPARAM, VKREFPARAM, VKREFSEFPARAM, VKREFSEFRETPARAM });
}
bool uentry_isSefParam(uentry e) {
  return uentry_vkindIn(e, { VKSEFPARAM, VKREFSEFPARAM, VKSEFRETPARAM, VKREFSEFRETPARAM });
}
bool uentry_isYield(uentry e) { return uentry_vkindIn(e, { VKYIELDPARAM, VKREFYIELDPARAM }); }
bool uentry_isExpandedMacro(uentry e) { return uentry_vkindIn(e, { VKEXPMACRO }); }
bool uentry_isStatic(uentry e) { return e != nullptr && e->storageClass == SCSTATIC; }
bool uentry_isExtern(uentry e) { return e != nullptr && e->storageClass == SCEXTERN; }
bool uentry_isPrivate(uentry e) { return e != nullptr && e->isPrivate; }
bool uentry_isAbstractDatatype(uentry e) {
  return e != nullptr && e->ukind == KDATATYPE && e->info->datatype.abs == YES;
}
bool uentry_isMaybeAbstract(uentry e) {
  return e != nullptr && e->ukind == KDATATYPE && e->info->datatype.abs == MAYBE;
}
// MAYBE counts as mutable, so a type is treated as immutable only once that has been established.
bool uentry_isMutableDatatype(uentry e) {
  return uentry_isDatatype(e) && e->info->datatype.mut != NO;
}
bool uentry_isRefCountedDatatype(uentry e) {
  return uentry_isDatatype(e) && sRef_isRefCounted(e->sref);
}
bool uentry_isGlobalVariable(uentry e) { return uentry_isVar(e) && sRef_isGlobal(e->sref); }

// An entry that is not a variable answers CH_UNKNOWN, the same as an unannotated variable.
// uentry_isChecked and uentry_isCheckedUnknown therefore test the kind separately.
chkind uentry_getCheckedKind(uentry e) { return uentry_isVar(e) ? e->info->var.checked : CH_UNKNOWN; }
bool uentry_isChecked(uentry e) {
  chkind c = uentry_getCheckedKind(e);
  return uentry_isVar(e) && (c == CH_CHECKED || c == CH_CHECKMOD || c == CH_CHECKEDSTRICT);
}
bool uentry_isCheckedOnly(uentry e) { return uentry_isVar(e) && e->info->var.checked == CH_CHECKED; }
bool uentry_isUnchecked(uentry e) { return uentry_isVar(e) && e->info->var.checked == CH_UNCHECKED; }
bool uentry_isCheckMod(uentry e) { return uentry_isVar(e) && e->info->var.checked == CH_CHECKMOD; }
bool uentry_isCheckedStrict(uentry e) { return uentry_isVar(e) && e->info->var.checked == CH_CHECKEDSTRICT; }
bool uentry_isCheckedUnknown(uentry e) { return uentry_isVar(e) && e->info->var.checked == CH_UNKNOWN; }


/* ------------------------------------------------------------------ */
/* Reporting helpers                                                    */
/* ------------------------------------------------------------------ */


/* A misplaced or contradictory annotation: under syntax, at the current
** location, shown whatever the setting of syntax. */
static void uentry_annotError(cstring text) {
  llerror_hintError(FLG_SYNTAX, text, g_currentloc);
}

// The type that an annotation on e is about: what a function returns, or else the type of the
// storage itself. It matches the reference, which stands for the result of a function too.
static ctype uentry_resultOrType(uentry e) {
  return ctype_isFunction(e->utype) ? ctype_baseFunction(e->utype) : e->utype;
}

static alkind uentry_refAliasKind(uentry e) {
  return e->sref == nullptr ? AK_ERROR : sRef_getAliasKind(e->sref);
}

// The alias kinds that no annotation has fixed. Implied defaults may replace one another, but they
// must give way to a kind that was written out, such as only or temp.
static bool alkind_isUnknownOrImplicit(alkind a) {
  return a == AK_UNKNOWN || a == AK_IMPONLY || a == AK_IMPDEPENDENT || a == AK_IMPTEMP;
}

// True for storage marked as exposed or observer. Such storage belongs to someone else, so the
// defaults below make it dependent rather than only or temp.
static bool exkind_isKnownExposure(exkind x) {
  return x != XO_UNKNOWN && x != XO_UNEXPOSED;
}

/* A fresh function record: no exit kind yet, no lists, no clauses. */
static void uentry_freshFunctionInfo(uentry e) {
  // Reuses the existing record by clearing it, without releasing what its old member owned. A
  // caller that converts a constant must free the value first, as uentry_convertToFunction does,
  // and one that needs the old fields must save them before the call.
  if (e->info == nullptr) e->info = dnew(union u_uentryInfo);
  else memset((void *) e->info, 0, sizeof(union u_uentryInfo));
  e->info->fcn.nullPred = 0;
  e->info->fcn.specialCode = SPC_NONE;
  e->info->fcn.exitCode = XK_UNKNOWN;
  e->info->fcn.access = typeIdSet_emptySet();
}

/* ------------------------------------------------------------------ */
/* Constructors from declared names and the remaining kinds             */
/* ------------------------------------------------------------------ */

uentry uentry_makeEnumInitializedConstant(const char *name, ctype t, exprNode expr) {
  uentry e = uentry_makeEnumMember(name, t);
  /* Without a node there is no value to look at. */
  if (expr != nullptr) {
    // Only the type of the expression is checked. Its value is not stored, so the entry's value
    // stays null as uentry_makeEnumMember left it.
    ctype et = exprNode_getType(expr);
    if (!ctype_isRealInt(et)) {
      llerror_optReport(FLG_ENUMMEMBERS,
                        message("Value of enum member is not an integeral type (type %s): %s",
                                ctype_unparse(et), exprNode_unparse(expr)),
                        exprNode_loc(expr));
    }
  }
  return e;
}

uentry uentry_makeParam(idDecl t, int paramno) {
  // paramno counts from 0 and goes into the reference, which thereby stands for the parameter by
  // its position.
  ctype ct = idDecl_getCtype(t);
  uentry ue = uentry_makeVariableParam(idDecl_getName(t), ct, sRef_makeParam(paramno, ct));
  uentry_reflectQualifiers(ue, idDecl_getQuals(t));
  // The constructor has already applied the implied kind once, before the annotations were known.
  // Take a parameter that was given AK_IMPTEMP and is then marked observer: uentry_reflectExposure
  // leaves the kind alone, and this second call, finding a known exposure, changes it to
  // AK_IMPDEPENDENT.
  uentry_setImpTempParam(ue);

  /* Leading fixed-size levels are fine; an unsized array of arrays is not. */
  ctype inner = ct;
  while (ctype_isFixedArray(inner)) inner = ctype_baseArrayPtr(inner);
  if (ctype_isIncompleteArray(inner) && ctype_isArray(ctype_baseArrayPtr(inner))) {
    if (uentry_hasName(ue)) {
      llerror_optReport(FLG_INCOMPLETETYPE,
                        message("Function parameter %q is incomplete type (inner array must have bounds): %s",
                                uentry_getName(ue), ctype_unparse(ct)),
                        uentry_whereLast(ue));
    } else {
      // Without a name the message has to identify the parameter by its position, counted from 1:
      // paramno 0 is shown as parameter 1.
      llerror_optReport(FLG_INCOMPLETETYPE,
                        message("Unnamed function parameter %d is incomplete type (inner array must have bounds): %s",
                                paramno + 1, ctype_unparse(ct)),
                        uentry_whereLast(ue));
    }
  }
  return ue;
}

/* Set while the entries of a structure's fields are made: only a field
** takes refs. */
static bool s_makingField = false;

uentry uentry_makeIdField(idDecl t) {
  // The annotations are read deep inside uentry_makeIdVariable, where a field looks like an
  // ordinary variable. The flag tells uentry_reflectOtherQualifier that refs is allowed, and it is
  // cleared at once so that a later variable marked refs is reported.
  s_makingField = true;
  uentry ue = uentry_makeIdVariable(t);
  s_makingField = false;
  return ue;
}

uentry uentry_makeIdVariable(idDecl t) {
  ctype ct = idDecl_getCtype(t);
  // A declarator of function type makes a function entry rather than a variable, so the qualifiers
  // are applied to a record of the right kind from the start.
  if (ctype_isFunction(ct)) return uentry_makeIdFunction(t);
  fileloc loc = uentry_currentLoc();
  uentry ue = uentry_makeVariableLoc(idDecl_getName(t), ct, loc, false);
  uentry_reflectQualifiers(ue, idDecl_getQuals(t));
  // This must wait until the qualifiers are in, because extern is one of them and sets the storage
  // class tested here. An extern variable is merely declared; any other is defined where it is
  // declared.
  if (!uentry_isExtern(ue)) uentry_setDefined(ue, loc);
  fileloc_free(loc);
  return ue;
}

uentry uentry_makeIdConstant(idDecl t) {
  // The constant is made without a location, so that the current one can be moved into
  // whereDeclared directly, whatever its kind, instead of being copied and possibly sorted into
  // whereSpecified.
  uentry ue = uentry_makeConstant(idDecl_getName(t), idDecl_getCtype(t), nullptr);
  llassert(fileloc_isUndefined (ue->whereDeclared));
  fileloc_free(ue->whereDeclared);
  ue->whereDeclared = uentry_currentLoc();
  uentry_reflectQualifiers(ue, idDecl_getQuals(t));
  return ue;
}

uentry uentry_makeIdDatatype(idDecl t) {
  ctype ct = idDecl_getCtype(t);
  fileloc loc = uentry_currentLoc();
  // Both properties start as MAYBE so that the annotations can settle them.
  uentry ue = uentry_makeDatatypeAux(idDecl_getName(t), ct, MAYBE, MAYBE, loc, false);
  fileloc_free(loc);
  uentry_reflectQualifiers(ue, idDecl_getQuals(t));
  // For a type that is not abstract the representation is visible, so mutability follows from it
  // and replaces what was there: MAYBE for an unknown type, otherwise YES or NO. An abstract type
  // keeps what its annotations said.
  if (ue->info->datatype.abs != YES) {
    ue->info->datatype.mut = ctype_isUnknown(ct) ? MAYBE : (ctype_isMutable(ct) ? YES : NO);
  }
  return ue;
}

uentry uentry_makeFunctionAccess(const char *name, ctype t, int typeId, globSet globs, sRefSet mods, fileloc loc) {
  // An invalid type id stands for a function with no special access, which gives the empty set
  // rather than a set holding the invalid id.
  typeIdSet access = typeId == USYMIDINVALID ? typeIdSet_emptySet() : typeIdSet_single(typeId);
  return uentry_makeFunction(name, t, access, globs, mods, loc, false);
}

uentry uentry_makeIdFunction(idDecl t) {
  fileloc loc = uentry_currentLoc();
  uentry ue = uentry_makeFunctionAccess(idDecl_getName(t), idDecl_getCtype(t), USYMIDINVALID, nullptr, nullptr, loc);
  fileloc_free(loc);
  uentry_reflectQualifiers(ue, idDecl_getQuals(t));
  // The default for the result comes after the annotations, since it acts only where these left
  // the alias kind unknown or reference counted. Reversed, the default would already be in place
  // when an explicit annotation arrives.
  uentry_setImpResult(ue, false);
  /* The checks of main come with the declaration checks of uses. */
  return ue;
}

uentry uentry_makeSpecFunctionLoc(const char *name, ctype t, typeIdSet access, fileloc loc) {
  uentry ue = uentry_makeFunction(name, t, access, nullptr, nullptr, loc, false);
  // The argument true selects the default for specified functions, which is controlled by a flag
  // of its own.
  uentry_setImpResult(ue, true);
  return ue;
}

uentry uentry_makeForwardFunction(const char *name, typeIdSet access, fileloc loc) {
  // The type is still unknown, which is what uentry_isForward looks for. The real type is filled
  // in when the declaration is met.
  return uentry_makeFunction(name, ctype_unknown, access, nullptr, nullptr, loc, false);
}

uentry uentry_makeSpecFunction(const char *name, int typeId, fileloc loc) {
  uentry ue = uentry_makeFunctionAccess(name, ctype_unknown, typeId, nullptr, nullptr, nullptr);
  // The location is set by hand because the constructor would put a specification location into
  // whereSpecified. Here it is to count as the declaration, whatever its kind.
  ue->whereDeclared = fileloc_copy(loc);
  return ue;
}

uentry uentry_makeFunctionFull(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods, fileloc loc) {
  uentry ue = uentry_makeFunction(name, t, access, globs, mods, loc, false);
  // The flags are set even if a list is null: for these functions a missing list means that
  // nothing is used or modified, not that the clause was left out.
  ue->info->fcn.hasGlobs = 1;
  ue->info->fcn.hasMods = 1;
  uentry_setImpResult(ue, true);
  return ue;
}

uentry uentry_makePrivFunction(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods, fileloc loc) {
  return uentry_makeFunction(name, t, access, globs, mods, loc, true);
}

uentry uentry_makeIter(const char *name, ctype t, fileloc loc) {
  return uentry_makeIterAux(name, context_fileAccessTypes(), t, loc);
}

uentry uentry_makeIterAux(const char *name, typeIdSet access, ctype t, fileloc loc) {
  uentry ue = uentry_base(KITER, name, t, loc, false);
  // An iterator returns no value, so its reference is of unknown type. Its parameters are found
  // through t by uentry_getParams.
  ue->sref = sRef_makeUnknown();
  ue->info->iter.access = access;
  ue->info->iter.globs = nullptr;
  ue->info->iter.mods = nullptr;
  /* The yield-parameter check comes with the declaration checks of uses. */
  return ue;
}

uentry uentry_makeEndIter(const char *name, fileloc loc) {
  return uentry_makeEndIterAux(name, context_fileAccessTypes(), loc);
}

uentry uentry_makeEndIterAux(const char *name, typeIdSet access, fileloc loc) {
  // The finalizer's name is derived from the iterator's: for an iterator elements it is
  // "end_elements". The constructor copies it, so the composed string is freed right away.
  cstring ename = message("end_%s", name);
  uentry ue = uentry_base(KENDITER, ename, ctype_unknown, loc, false);
  cstring_free(ename);
  ue->sref = sRef_makeUnknown();
  ue->info->enditer.access = access;
  return ue;
}

// Copies e under another name. The entry takes over name, and it is freed here when e is not
// valid, so the caller must not use it afterwards. Unlike uentry_copy this builds on a plain copy
// of the reference, and a name error noted for e is not carried over to the new name.
uentry uentry_copyWithName(cstring name, uentry e) {
  if (!uentry_assert(uentry_isValid(e), "uentry_isValid (e)")) {
    cstring_free(name);
    return nullptr;
  }
  uentry res = uentry_alloc();
  res->ukind = e->ukind;
  res->uname = name;
  res->utype = e->utype;
  res->storageClass = e->storageClass;
  res->whereSpecified = fileloc_copy(e->whereSpecified);
  res->whereDefined = fileloc_copy(e->whereDefined);
  res->whereDeclared = fileloc_copy(e->whereDeclared);
  res->sref = sRef_copy(e->sref);
  res->used = e->used;
  res->isPrivate = e->isPrivate;
  res->wasSet = 0;
  res->hasNameError = 0;
  res->useLocs = nullptr;
  res->info = uentry_copyInfo(e->info, e->ukind);
  return res;
}

/* ------------------------------------------------------------------ */
/* Setters                                                              */
/* ------------------------------------------------------------------ */

void uentry_setName(uentry e, cstring name) {
  // name is taken over in both cases, stored or freed. The old string is released, so this must
  // not be used while a symbol table still has it as a key, nor with a name that is the entry's
  // own string.
  if (!uentry_assert(uentry_isValid(e), "uentry_isValid (e)")) {
    cstring_free(name);
    return;
  }
  cstring_free(e->uname);
  e->uname = name;
}

void uentry_setParams(uentry e, uentryList params) {
  // A function may first have been entered as a variable, for example an expanded macro of unknown
  // type. It becomes a function before it gets parameters, and the test below then succeeds.
  if (uentry_isVar(e) && (ctype_isFunction(e->utype) || ctype_isUnknown(e->utype))) uentry_convertVarFunction(e);
  llassert(uentry_isFunction (e));
  if (!uentry_isFunction(e)) {
    uentryList_free(params);
    return;
  }
  // The result type is kept and only the parameters are replaced. The type is resolved first
  // because it may be a typedef of a function type; if no function type is behind it, the result
  // is unknown.
  ctype rt = ctype_realType(e->utype);
  rt = ctype_isFunction(rt) ? ctype_baseFunction(rt) : ctype_unknown;
  e->utype = ctype_makeParamsFunction(rt, params);
}

void uentry_setRefParam(uentry e) {
  if (!uentry_isVar(e)) {
    llbug(message("uentry_setParam: not variable: %q", uentry_unparse(e)));
    return;
  }
  vkind &k = e->info->var.kind;
  // Each special parameter kind has a counterpart that adds the reference property, so sef and
  // yield survive the change. A kind without such a counterpart becomes VKREFPARAM.
  switch (k) {
    case VKSEFPARAM: k = VKREFSEFPARAM; break;
    case VKSEFRETPARAM: k = VKREFSEFRETPARAM; break;
    case VKYIELDPARAM: k = VKREFYIELDPARAM; break;
    default: k = VKREFPARAM; break;
  }
}

void uentry_setParamNo(uentry ue, int paramno) {
  if (!uentry_assert(uentry_isAnyParam(ue) && sRef_isParam(ue->sref),
                     "uentry_isAnyParam (ue) && sRef_isParam (ue->sref)")) {
    return;
  }
  sRef_setParamNo(ue->sref, paramno);
}

void uentry_setAliasKind(uentry e, alkind k) {
  if (e == nullptr || e->sref == nullptr) return;
  // Sets the current and the saved kind together. If only the current one were set, restoring the
  // saved kinds would undo the annotation.
  sRef_setAliasKind(e->sref, k, e->whereDeclared);
  sRef_setOrigAliasKind(e->sref, k);
}

void uentry_setRefCounted(uentry e) {
  if (e == nullptr) return;
  uentry_setAliasKind(e, AK_REFCOUNTED);
  sRef_saveOrigKinds(e->sref);
}

void uentry_fixupSref(uentry ue) {
  if (ue == nullptr || uentry_isElipsisMarker(ue)) return;
  if (!uentry_isVariable(ue)) {
    llbug(message("%s:%d: llassert failed: uentry_isVariable (ue): %q", __FILE__, __LINE__,
                  message("fixing: %q", uentry_unparseFull(ue))));
    return;
  }
  sRef sr = ue->sref;
  llassert(sRef_isValid (sr));
  if (sr == nullptr) return;
  // Puts the null state noted at declaration back into the reference, where checking may have
  // changed it. The record is the source here and is not altered.
  sRef_setNullStateN(sr, ue->info->var.nullstate, nullptr);
}

void uentry_setAbstract(uentry e) {
  // Only an undecided type can be made abstract. Tags have NO here from the start, and a second
  // call finds YES, so both fail the assertion and change nothing.
  if (!uentry_assert(uentry_isDatatype(e) && ynm_isMaybe((ynm) e->info->datatype.abs),
                     "uentry_isDatatype (e) && (ynm_isMaybe (e->info->datatype->abs))")) {
    return;
  }
  e->info->datatype.abs = YES;
  // The type was built as a user type as long as abs was undecided. It is now rebuilt as an
  // abstract type with the same id, matching what uentry_setAbstractType would have made.
  ctype t = e->info->datatype.type;
  if (ctype_isUA(t)) e->info->datatype.type = ctype_createAbstract(ctype_typeId(t));
}

void uentry_setConcrete(uentry e) {
  if (!uentry_assert(uentry_isDatatype(e) && ynm_isMaybe((ynm) e->info->datatype.abs),
                     "uentry_isDatatype (e) && (ynm_isMaybe (e->info->datatype->abs))")) {
    return;
  }
  e->info->datatype.abs = NO;
}

void uentry_setMutable(uentry e) {
  llassert(uentry_isDatatype (e));
  if (uentry_isDatatype(e)) e->info->datatype.mut = YES;
}

static void uentry_setCheckedKind(uentry ue, chkind c) {
  llassert(uentry_isVar (ue));
  // Replaces the kind without comparing it with an earlier one. Contradictory annotations are
  // looked for in uentry_reflectChecked instead.
  if (uentry_isVar(ue)) ue->info->var.checked = c;
}

void uentry_setChecked(uentry e) { uentry_setCheckedKind(e, CH_CHECKED); }
void uentry_setCheckMod(uentry e) { uentry_setCheckedKind(e, CH_CHECKMOD); }
void uentry_setCheckedStrict(uentry e) { uentry_setCheckedKind(e, CH_CHECKEDSTRICT); }

void uentry_addAccessType(uentry e, int typeId) {
  if (e == nullptr) return;
  switch (e->ukind) {
    // A type-id set is a value, and inserting gives back the set to use from then on. The result
    // has to be stored, or the new type would be lost.
    case KFCN: e->info->fcn.access = typeIdSet_insert(e->info->fcn.access, typeId); break;
    case KCONST: case KENUMMEMBER: e->info->uconst.access = typeIdSet_insert(e->info->uconst.access, typeId); break;
    case KITER: e->info->iter.access = typeIdSet_insert(e->info->iter.access, typeId); break;
    case KENDITER: e->info->enditer.access = typeIdSet_insert(e->info->enditer.access, typeId); break;
    default: llbug(message("no access for: %q", uentry_unparse(e))); break;
  }
}

void uentry_clearDefined(uentry e) {
  if (e == nullptr) return;
  fileloc_free(e->whereDefined);
  e->whereDefined = nullptr;
}

/* A declaration location that a code declaration may replace. */
static bool uentry_declReplaceable(fileloc l) {
  return l == nullptr || fileloc_isLibOrSystem(l) || l->kind == FL_IMPORT;
}

void uentry_setDeclared(uentry e, fileloc loc) {
  if (!uentry_assert(uentry_isValid(e), "uentry_isValid (e)")) return;
  // A declaration in code takes precedence over one from a library, system header or import, and
  // the first one in code stays. fileloc_update is given the old location, so it is not freed
  // separately here.
  if (uentry_declReplaceable(e->whereDeclared)) e->whereDeclared = fileloc_update(e->whereDeclared, loc);
}

void uentry_setDeclaredOnly(uentry e, fileloc loc) {
  // Takes over loc: it is stored if the present location may be replaced and freed otherwise. The
  // caller must not use or free it afterwards. The condition is the same as in uentry_setDeclared.
  if (!uentry_assert(uentry_isValid(e), "uentry_isValid (e)")) {
    fileloc_free(loc);
    return;
  }
  if (uentry_declReplaceable(e->whereDeclared)) {
    fileloc_free(e->whereDeclared);
    e->whereDeclared = loc;
  } else {
    fileloc_free(loc);
  }
}

void uentry_setDeclaredForce(uentry e, fileloc loc) {
  // Takes over loc like uentry_setDeclaredOnly but replaces even a location in code.
  if (!uentry_assert(uentry_isValid(e), "uentry_isValid (e)")) {
    fileloc_free(loc);
    return;
  }
  fileloc_free(e->whereDeclared);
  e->whereDeclared = loc;
}

void uentry_setDeclaredForceOnly(uentry e, fileloc loc) {
  if (!uentry_assert(uentry_isValid(e), "uentry_isValid (e)")) return;
  e->whereDeclared = fileloc_update(e->whereDeclared, loc);
}

void uentry_setDeclaredDefined(uentry e, fileloc loc) {
  if (!uentry_assert(uentry_isValid(e), "uentry_isValid (e)")) return;
  uentry_setDeclared(e, loc);
  // For functions and extern variables a declaration is not a definition, so only the declaration
  // place is noted. Everything else counts as defined where it is declared, and uentry_setDefined
  // also checks for redefinition.
  if (!uentry_isFunction(e) && !(uentry_isVariable(e) && uentry_isExtern(e))) uentry_setDefined(e, loc);
}

/* ------------------------------------------------------------------ */
/* More readers                                                         */
/* ------------------------------------------------------------------ */

cstring uentry_getNameSpaced(uentry e) {
  cstring name = uentry_getName(e);
  // The text comes with a trailing blank so that it can be put straight into a sentence. Without a
  // name the result is null, and the sentence then shows no doubled blank.
  if (cstring_isEmpty(name)) {
    cstring_free(name);
    return nullptr;
  }
  return message("%q ", name);
}

const char *uentry_nameIfNotTag(uentry e) {
  return (e == nullptr || uentry_isAnyTag(e)) ? nullptr : e->uname;
}

bool uentry_hasGeneratedName(uentry e) {
  // The mark can stand first or after a kind prefix, so the whole name is searched: "!5" and "@!5"
  // are both found.
  return e != nullptr && e->uname != nullptr && strchr(e->uname, FAKE_TAG_MARK) != nullptr;
}

// Builds a new reference in the state that e was declared with, and leaves the entry's own
// untouched. The copy gets back its saved kinds and loses what was derived from it. For a variable
// the definition and null states come from the record; other entries keep the states that the copy
// was made with.
sRef uentry_getOrigSref(uentry e) {
  if (e == nullptr) return nullptr;
  sRef res = sRef_copy(e->sref);
  if (res == nullptr) return nullptr;
  sRef_restoreOrigKinds(res);
  sRef_clearDerived(res);
  if (uentry_isVariable(e)) {
    sRef_setDefState(res, e->info->var.defstate, nullptr);
    sRef_setNullStateN(res, e->info->var.nullstate, nullptr);
  }
  return res;
}

qual uentry_nullPred(uentry u) {
  llassert(uentry_isRealFunction (u));
  // The qualifier was stored as a byte by uentry_reflectNullPred and is cast back here. A variable
  // of function type passes the assertion but has no such field, so it gives QU_UNKNOWN.
  if (uentry_isFunction(u)) return (qual) u->info->fcn.nullPred;
  return QU_UNKNOWN;
}

specialClauses uentry_getSpecialClauses(uentry ue) {
  llassert(uentry_isFunction (ue));
  return uentry_isFunction(ue) ? ue->info->fcn.specclauses : nullptr;
}

/* ------------------------------------------------------------------ */
/* Predicates                                                           */
/* ------------------------------------------------------------------ */

bool uentry_isOut(uentry e) {
  // For a variable the state noted in its record decides; a datatype has no such field, and its
  // reference is asked instead. uentry_isPartial works in the same way.
  return (uentry_isVariable(e) && e->info->var.defstate == SS_ALLOCATED) ||
         (uentry_isDatatype(e) && sRef_isAllocated(e->sref));
}

bool uentry_isPartial(uentry e) {
  return (uentry_isVariable(e) && e->info->var.defstate == SS_PARTIAL) ||
         (uentry_isDatatype(e) && sRef_getDefState(e->sref) == SS_PARTIAL);
}

bool uentry_isSpecial(uentry e) {
  return (uentry_isVariable(e) && e->info->var.defstate == SS_SPECIAL) ||
         (e != nullptr && e->sref != nullptr && sRef_getDefState(e->sref) == SS_SPECIAL);
}

bool uentry_possiblyNull(uentry e) {
  if (uentry_isVariable(e)) {
    nstate n = e->info->var.nullstate;
    // This is a range test, so it depends on the order of the nstate enumerators: those from
    // NS_ABSTRACTNULL to NS_ABSNULL are the ones that may be null. A new state has to be placed
    // inside or outside that stretch accordingly.
    if (n >= NS_ABSTRACTNULL && n <= NS_ABSNULL) return true;
  }
  return uentry_isDatatype(e) && sRef_possiblyNull(e->sref);
}

bool uentry_isOnly(uentry e) {
  if (!uentry_isVariable(e) || e->sref == nullptr) return false;
  // The saved kind is used because the question is how the storage was declared. The current kind
  // may have changed in the course of checking.
  alkind a = sRef_getOrigAliasKind(e->sref);
  return a == AK_ONLY || a == AK_IMPONLY;
}

bool uentry_isUnique(uentry e) {
  return uentry_isVariable(e) && e->sref != nullptr && sRef_getOrigAliasKind(e->sref) == AK_UNIQUE;
}

bool uentry_isRefsField(uentry e) {
  return uentry_isVariable(e) && e->sref != nullptr && sRef_getAliasKind(e->sref) == AK_REFS;
}

bool uentry_isRefCounted(uentry e) {
  // For a function the question is asked of its result type, so a function that returns reference
  // counted storage counts as well.
  return e != nullptr && ctype_isRefCounted(uentry_resultOrType(e));
}

bool uentry_isNonLocal(uentry e) {
  return uentry_isVariable(e) && (sRef_isGlobal(e->sref) || uentry_isStatic(e));
}

bool uentry_isVisibleExternally(uentry e) {
  if (e == nullptr) return false;
  // For a variable the reference decides whether it is a real global. For the other kinds it is
  // enough that they are not static.
  if (uentry_isVariable(e)) return sRef_isRealGlobal(e->sref);
  return !uentry_isStatic(e);
}

bool uentry_isFileStatic(uentry e) {
  return uentry_isStatic(e) && (!uentry_isVariable(e) || sRef_isFileStatic(e->sref));
}

bool uentry_isForward(uentry e) {
  if (e == nullptr) return false;
  ctype t = e->utype;
  // Covers both an entry with no type at all and a function whose result is still unknown.
  return ctype_isUnknown(t) || (ctype_isFunction(t) && ctype_isUnknown(ctype_baseFunction(t)));
}

bool uentry_isSpecifiedInSpecFile(uentry e) {
  return e != nullptr && e->whereSpecified != nullptr && fileloc_isSpec(e->whereSpecified);
}

/* ------------------------------------------------------------------ */
/* Annotations                                                          */
/* ------------------------------------------------------------------ */

/* Variable kinds that stand for a parameter of some sort. */
static bool vkind_isParamKind(vkind k) {
  // Defined by exclusion, so the VKREF kinds count here too, unlike in uentry_isAnyParam. A new
  // variable kind that is not a parameter has to be added to this list.
  return k != VKSPEC && k != VKNORMAL && k != VKEXPMACRO;
}

static void uentry_reflectSef(uentry ue) {
  if (!uentry_isVariable(ue)) {
    uentry_annotError(message("Qualifier sef is meaningful only on parameters: %q", uentry_unparse(ue)));
    return;
  }
  // The kind is read once before the changes, so that the tests below all refer to the kind the
  // parameter had when sef was met.
  vkind vk = ue->info->var.kind;
  /* Only parameters can be sef; a plain variable keeps its kind (and so
  ** its name). */
  if (!vkind_isParamKind(vk)) {
    uentry_annotError(message("Qualifier sef is meaningful only on parameters: %q", uentry_unparse(ue)));
    return;
  }
  llassert(vk != VKREFPARAM);
  if (vk == VKYIELDPARAM) {
    uentry_annotError(message("Qualifier sef cannot be used with %s: %q", "yield", uentry_unparse(ue)));
  } else if (vk == VKRETPARAM) {
    // The parameter was already marked returned. The combined kind keeps both facts, where plain
    // VKSEFPARAM would forget the first.
    ue->info->var.kind = VKSEFRETPARAM;
  } else {
    ue->info->var.kind = VKSEFPARAM;
  }
}

static void uentry_reflectDefQualifier(uentry ue, qual q) {
  ctype t = ctype_realType(uentry_resultOrType(ue));
  // A definition state makes sense for storage that is reached through a pointer or consists of
  // parts. Unknown and abstract types get the benefit of the doubt, and reldef is accepted for any
  // type. The message does not stop the state from being applied below.
  if (q != QU_RELDEF && !(ctype_isPointer(t) || ctype_isArray(t)) && !ctype_isStructOrUnion(t) &&
      !ctype_isUnknown(t) && !ctype_isAbstract(ue->utype)) {
    uentry_annotError(message("Qualifier %s used on non-pointer or struct: %q", qual_unparse(q), uentry_unparse(ue)));
  }
  uentry_setDefState(ue, sstate_fromQual(q));
  sRef sr = ue->sref;
  // For storage described by state clauses an implied alias kind is withdrawn, as it was a default
  // and not something that was declared. A kind that was written out stays.
  if (sr != nullptr && sRef_getDefState(sr) == SS_SPECIAL) {
    alkind a = sRef_getAliasKind(sr);
    if (a == AK_IMPONLY || a == AK_IMPDEPENDENT || a == AK_IMPTEMP) sRef_setAliasKind(sr, AK_ERROR, nullptr);
  }
}

static void uentry_reflectExposure(uentry ue, qual q) {
  exkind x = exkind_fromQual(q);
  ctype t = uentry_resultOrType(ue);
  // Exposure concerns storage that two parties can share, so the type must be mutable, an array or
  // a struct. For an int, say, there is nothing to share, and the qualifier is reported without
  // being recorded.
  if (ctype_isMutableThroughTypedefs(t) || ctype_isArray(t) || ctype_isStruct(ctype_realType(t))) {
    alkind a = uentry_refAliasKind(ue);
    sRef_setExKind(ue->sref, x, ue->whereDeclared);
    if (a == AK_UNKNOWN || a == AK_IMPONLY || a == AK_IMPDEPENDENT || a == AK_IMPTEMP || a == AK_STATIC) {
      // Of the kinds let in by the condition above, AK_IMPTEMP is the one that stays; the others
      // become implied dependent, because exposed storage remains the property of its owner.
      // uentry_makeParam later adjusts AK_IMPTEMP for parameters.
      if (a != AK_TEMP && a != AK_IMPTEMP) uentry_setAliasKind(ue, AK_IMPDEPENDENT);
    } else if (a != AK_DEPENDENT && a != AK_IMPDEPENDENT && a != AK_TEMP && a != AK_IMPTEMP && a != AK_OWNED) {
      uentry_annotError(message("Exposure qualifier %s used on %s storage (should be dependent): %q",
                                qual_unparse(q), alkind_unparse(a), uentry_unparse(ue)));
    }
  } else {
    uentry_annotError(message("Qualifier %s used on unsharable storage type %t: %q",
                              exkind_unparse(x), t, uentry_getName(ue)));
  }
}

static void uentry_reflectChecked(uentry ue, qual q) {
  if (!uentry_isVariable(ue)) {
    uentry_annotError(message("Qualifier %s used with non-variable", qual_unparse(q)));
    return;
  }
  chkind c = chkind_fromQual(q);
  chkind old = ue->info->var.checked;
  // A second check annotation is reported in either case, as contradictory or as redundant. The
  // later one still takes effect through the assignment at the end.
  if (old != CH_UNKNOWN) {
    if (old != c) {
      uentry_annotError(message("Contradictory %s and %s qualifiers on %q",
                                qual_unparse(q), chkind_unparse(old), uentry_getName(ue)));
    } else {
      uentry_annotError(message("Redundant %s qualifier on %q", qual_unparse(q), uentry_getName(ue)));
    }
  }
  ue->info->var.checked = c;
}

void uentry_reflectQualifiers(uentry ue, qualList q) {
  llassert(uentry_isValid (ue));
  if (ue != nullptr) {
    // The qualifiers are applied in the order of the list, and several cases look at what earlier
    // ones left behind, so the order can influence the result. An annotation that does not fit is
    // reported and the loop goes on with the next.
    for (int i = 0; i < qualList_size(q); i++) {
      qual qel = qualList_getN(q, i);
      switch (qel) {
        case QU_STATIC:
          // Does more than set the storage class: it also looks at the alias kind reached so far.
          uentry_checkStaticStorage(ue);
          break;
        case QU_EXTERN:
          ue->storageClass = SCEXTERN;
          break;
        case QU_UNUSED:
          uentry_setUsed(ue, nullptr);
          break;
        case QU_EXTERNAL:
          fileloc_free(ue->whereDefined);
          ue->whereDefined = fileloc_externalShared();
          break;
        case QU_SEF:
          uentry_reflectSef(ue);
          break;
        case QU_UNDEF: case QU_KILLED:
          if (uentry_isVariable(ue)) {
            sstate st = sstate_fromQual(qel);
            sstate old = ue->info->var.defstate;
            // undef and killed together mean something that neither says alone, so the two merge
            // whichever comes first. If the record holds SS_UNDEFGLOB and SS_KILLED arrives, the
            // result is SS_UNDEFKILLED. Otherwise the new state replaces the old one.
            if ((old == SS_UNDEFGLOB && st == SS_KILLED) || (old == SS_KILLED && st == SS_UNDEFGLOB)) st = SS_UNDEFKILLED;
            uentry_setDefState(ue, st);
          } else {
            uentry_annotError(message("Qualifier %s used on non-variable: %q", qual_unparse(qel), uentry_unparse(ue)));
          }
          break;
        case QU_OUT: case QU_IN: case QU_SPECIAL: case QU_PARTIAL: case QU_RELDEF:
          uentry_reflectDefQualifier(ue, qel);
          break;
        case QU_YIELD:
          /* Only parameters can be yield parameters. */
          if (uentry_isVariable(ue) && vkind_isParamKind(ue->info->var.kind)) {
            ue->info->var.kind = VKYIELDPARAM;
          } else {
            uentry_annotError(message("Qualifier %s used on non-iterator parameter: %q", qual_unparse(qel), uentry_unparse(ue)));
          }
          break;
        case QU_EXPOSED: case QU_OBSERVER:
          uentry_reflectExposure(ue, qel);
          break;
        case QU_CHECKED: case QU_UNCHECKED: case QU_CHECKEDSTRICT: case QU_CHECKMOD:
          uentry_reflectChecked(ue, qel);
          break;
        case QU_RETURNED:
          if (!uentry_isVariable(ue)) {
            uentry_annotError(message("Qualifier %s used with non-variable", qual_unparse(qel)));
          } else if (!vkind_isParamKind(ue->info->var.kind)) {
            uentry_annotError(message("Qualifier returned is meaningful only on parameters: %q", uentry_unparse(ue)));
          } else {
            ue->info->var.kind = VKRETPARAM;
          }
          break;
        default:
          uentry_reflectOtherQualifier(ue, qel);
          break;
      }
      // After each qualifier the current kinds are saved as the declared ones. uentry_getOrigSref
      // and the comparisons read these saved kinds, so an annotation that was not saved would be
      // lost there.
      sRef_saveOrigKinds(ue->sref);
    }
  }
  // The list is used up by this call, so a caller cannot apply it to a second entry.
  qualList_clear(q);
}

static bool qual_isImplicitAlias(alkind a) {
  return a == AK_IMPONLY || a == AK_IMPTEMP || a == AK_IMPDEPENDENT;
}

// Decides whether an alias annotation takes effect. Each test may clear apply, and the kind is set
// at one place at the end. For example, only on a plain int is reported as unsharable and leaves
// the alias kind as it was.
static void uentry_reflectAlias(uentry ue, qual q) {
  alkind a = alkind_fromQual(q);
  bool apply = true;
  // An implied kind must not overwrite one that was written out. It is passed over without a
  // message, because nobody wrote it as an annotation.
  if (qual_isImplicitAlias(a) && !alkind_isUnknownOrImplicit(uentry_refAliasKind(ue))) apply = false;
  if (uentry_isEitherConstant(ue)) {
    uentry_annotError(message("Alias qualifier %s used on constant: %q", alkind_unparse(a), uentry_unparse(ue)));
    apply = false;
  }
  ctype t = uentry_resultOrType(ue);
  if (ctype_isMutableThroughTypedefs(t) || ctype_isArrayDeep(t) || ctype_isStructOrUnionDeep(t)) {
    if (uentry_isRefCounted(ue)) {
      // Reference counted storage follows its own rules for sharing, so only is accepted on it,
      // the implied only is dropped silently, and any other alias annotation is reported.
      if (q == QU_ONLY) {
        /* accepted */
      } else if (q == QU_IMPONLY) {
        apply = false;
      } else {
        uentry_annotError(message("Alias qualifier %s used on reference counted storage: %q",
                                  alkind_unparse(a), uentry_unparse(ue)));
        apply = false;
      }
    }
  } else {
    // An alias kind is meaningless for a value that is copied on assignment. QU_IMPONLY is applied
    // as a default without regard to the type, so it is dropped here without a message.
    apply = false;
    if (q != QU_IMPONLY) {
      uentry_annotError(message("Alias qualifier %s used on unsharable storage type %t: %q",
                                alkind_unparse(a), t, uentry_getName(ue)));
    }
  }
  if (apply) uentry_setAliasKind(ue, a);
}

static void uentry_reflectRefCounted(uentry ue) {
  // A reference counted type has to be a pointer to a struct with a counter. The counter is looked
  // for in the struct's fields and must be an int. The alias kind is set on the reference only
  // when that holds, or when the type cannot be looked into.
  ctype p = ctype_realType(ue->utype);
  ctype target = ctype_isPointer(p) ? ctype_realType(ctype_baseArrayPtr(p)) : ctype_unknown;
  if (ctype_isPointer(p) && ctype_isStruct(target)) {
    uentry refs = nullptr;
    uentryList fields = ctype_getFields(target);
    for (int i = 0; fields != nullptr && i < fields->nelements; i++) {
      uentry f = fields->elements[i];
      // The counter is recognised by its alias kind AK_REFS, which the refs annotation sets while
      // a field is being made.
      if (!uentry_isRefsField(f)) continue;
      if (refs != nullptr) {
        uentry_annotError(message("Reference counted structure type %s has multiple refs fields: %q and %q",
                                  ctype_unparse(p), uentry_getName(refs), uentry_getName(f)));
      }
      // With several counters each further one is reported along with the one before, and the last
      // is the one whose type is checked below.
      refs = f;
    }
    if (refs != nullptr) {
      if (ctype_isInt(refs->utype)) {
        sRef_setAliasKind(ue->sref, AK_REFCOUNTED, ue->whereDeclared);
      } else {
        uentry_annotError(message("Reference counted structure type %s refs field has type %s (should be int)",
                                  ctype_unparse(p), ctype_unparse(refs->utype)));
      }
    } else {
      llerror_optGenHintError(FLG_SYNTAX,
                              message("Reference counted structure type %s has no refs field", ctype_unparse(p)),
                              cstring_copy("To count reference, the structure must have a field named refs of type int."),
                              g_currentloc);
    }
  } else if ((ctype_isPointer(p) && ctype_isUnknown(target)) || ctype_isAbstract(p) || ctype_isUnknown(p)) {
    // Behind an unknown or abstract type, or a pointer to an unknown one, no fields can be seen.
    // The annotation is therefore accepted as it stands.
    sRef_setAliasKind(ue->sref, AK_REFCOUNTED, ue->whereDeclared);
  } else {
    uentry_annotError(message("Non-pointer to structure type %s declared with refcounted qualifier", ctype_unparse(p)));
  }
}

static void uentry_reflectExit(uentry ue, qual q) {
  exitkind k = exitkind_fromQual(q);
  if (uentry_isFunction(ue)) {
    exitkind old = ue->info->fcn.exitCode;
    // A second exit annotation is reported but still replaces the first.
    if (old != XK_UNKNOWN) {
      uentry_annotError(message("Multiple exit qualifiers used on function %q:  %s, %s",
                                uentry_getName(ue), exitkind_unparse(old), exitkind_unparse(k)));
    }
    ue->info->fcn.exitCode = k;
  } else if (uentry_isVariable(ue) && ctype_isFunction(ue->utype) && !uentry_isAnyParam(ue)) {
    /* A parameter stays a parameter: its exit behaviour cannot be told. */
    uentry_convertVarFunction(ue);
    // The conversion gives the entry a fresh function record, in which the exit kind can now be
    // stored. The variable record had no place for it.
    if (uentry_isFunction(ue)) ue->info->fcn.exitCode = k;
  } else if (uentry_isAnyParam(ue)) {
    uentry_annotError(message("Exit qualifier %s used with non-function parameter %q", qual_unparse(q),
                              uentry_getName(ue)));
  } else {
    uentry_annotError(message("Exit qualifier %s used with non-function (type %s)", qual_unparse(q), ctype_unparse(ue->utype)));
  }
}

static void uentry_reflectNullPred(uentry ue, qual q) {
  // The conversion comes first, so that the tests below see a function. A parameter of function
  // type is not converted and is reported instead.
  if (uentry_isVariable(ue) && ctype_isFunction(ue->utype) && !uentry_isAnyParam(ue)) uentry_convertVarFunction(ue);
  if (uentry_isAnyParam(ue)) {
    uentry_annotError(message("Qualifier %s used with non-function parameter %q", qual_unparse(q), uentry_getName(ue)));
    return;
  }
  if (!uentry_isFunction(ue)) {
    uentry_annotError(message("Qualifier %s used with non-function", qual_unparse(q)));
    return;
  }
  ctype rt = ctype_isFunction(ue->utype) ? ctype_baseFunction(ue->utype) : ctype_unknown;
  if (ctype_isRealBool(rt)) {
    // The annotation says that the result tells whether the argument is null. That makes sense
    // only for a boolean result and exactly one argument; with 0 or 2 arguments it is reported and
    // not stored.
    int n = uentryList_size(uentry_getParams(ue));
    if (n == 1) {
      ue->info->fcn.nullPred = (unsigned char) q;
    } else {
      uentry_annotError(message("Qualifier %s used with function having %d arguments (should have 1)", qual_unparse(q), n));
    }
  } else {
    uentry_annotError(message("Qualifier %s used with function returning %s (should return bool)",
                              qual_unparse(q), ctype_unparse(rt)));
  }
}

void uentry_reflectOtherQualifier(uentry ue, qual q) {
  if (ue == nullptr) return;
  switch (q) {
    case QU_CONST: case QU_VOLATILE: case QU_INLINE:
    case QU_AUTO: case QU_REGISTER: case QU_SHORT: case QU_LONG: case QU_SIGNED: case QU_UNSIGNED:
      // These qualifiers belong to the type or are of no interest to the entry, so they are
      // accepted and leave no trace here.
      break;
    case QU_ONLY: case QU_IMPONLY: case QU_TEMP: case QU_SHARED: case QU_KEEP: case QU_KEPT:
    case QU_UNIQUE: case QU_OWNED: case QU_DEPENDENT:
      uentry_reflectAlias(ue, q);
      break;
    case QU_NULL:
      if (uentry_isConstant(ue)) {
        // A constant marked null is null by definition, so it gets a definite state, or
        // NS_ABSTRACTNULL if its type is abstract. Other storage merely may be null.
        sRef_setNullState(ue->sref, ctype_isAbstract(ue->utype) ? NS_ABSTRACTNULL : NS_DEFNULL, ue->whereDeclared);
      } else {
        uentry_setNullState(ue, NS_POSSIBLYNULL);
      }
      break;
    case QU_RELNULL:
      uentry_setNullState(ue, NS_RELNULL);
      break;
    case QU_NOTNULL:
      uentry_setNullState(ue, NS_DECLNOTNULL);
      break;
    case QU_NEVEREXIT: case QU_EXITS: case QU_MAYEXIT: case QU_TRUEEXIT: case QU_FALSEEXIT:
      uentry_reflectExit(ue, q);
      break;
    case QU_ABSTRACT: case QU_CONCRETE:
      // Only the flag changes here. The stored type gets its abstract or user form when
      // uentry_setAbstractType runs, which looks at this flag.
      if (uentry_isDatatype(ue)) ue->info->datatype.abs = q == QU_ABSTRACT ? YES : NO;
      else uentry_annotError(message("Qualifier %s used with non-datatype", qual_unparse(q)));
      break;
    case QU_MUTABLE:
      if (uentry_isDatatype(ue)) {
        // The representation is checked on the first change to mutable only, so a type marked
        // twice is not reported twice. The check has to come before the assignment for that
        // reason.
        if (ue->info->datatype.mut != YES) uentry_checkMutableRep(ue);
        ue->info->datatype.mut = YES;
      } else {
        uentry_annotError(message("Qualifier %s used with non-datatype", qual_unparse(q)));
      }
      break;
    case QU_IMMUTABLE:
      if (uentry_isDatatype(ue)) ue->info->datatype.mut = NO;
      else uentry_annotError(message("Qualifier %s used with non-datatype", qual_unparse(q)));
      break;
    case QU_REFCOUNTED:
      uentry_reflectRefCounted(ue);
      break;
    case QU_REFS:
      // refs marks the counter inside a struct, so it needs a field that is being made and not a
      // parameter. This is the place that reads s_makingField.
      if (s_makingField && uentry_isVariable(ue) && !uentry_isParam(ue)) uentry_setAliasKind(ue, AK_REFS);
      else uentry_annotError(message("Refs qualifier used on non-structure field: %q", uentry_unparse(ue)));
      break;
    case QU_NEWREF: case QU_KILLREF: case QU_TEMPREF:
      if (uentry_isRefCounted(ue)) {
        // These three describe what a call does to a reference count, which requires that the
        // storage or the result of the function is of a reference counted type.
        uentry_setAliasKind(ue, alkind_fromQual(q));
      } else {
        uentry_annotError(message("Reference counting qualifier %s used on non-reference counted storage: %q",
                                  qual_unparse(q), uentry_unparse(ue)));
      }
      break;
    case QU_TRUENULL: case QU_FALSENULL:
      uentry_reflectNullPred(ue, q);
      break;
    default:
      llbug(message("unhandled qualifier: %s", qual_unparse(q)));
      break;
  }
}

void uentry_checkStaticStorage(uentry e) {
  if (e == nullptr) return;
  e->storageClass = SCSTATIC;
  // For functions and other entries that are not variables the storage class is all there is to
  // set. The rest concerns who may release static storage.
  if (!uentry_isVariable(e) || ctype_isFunction(e->utype)) return;
  alkind a = uentry_refAliasKind(e);
  // Static storage lives for the whole run. Unannotated storage is marked as static, so that code
  // releasing it can be found.
  if (a == AK_UNKNOWN) {
    sRef_setAliasKind(e->sref, AK_STATIC, nullptr); /* unqualified static */
  } else if (a != AK_STATIC) {
    // A pointer, abstract or reference counted variable can be static while what it refers to has
    // an alias kind of its own, so an annotation there is no contradiction. Other storage, such as
    // a static struct marked only, is reported.
    if (ctype_isRealPointer(e->utype) || ctype_isAbstract(ctype_realType(e->utype)) || a == AK_REFCOUNTED ||
        (a == AK_IMPDEPENDENT && ctype_isArray(e->utype))) {
      return;
    }
    llerror_optReport(FLG_INCONDEFS,
                      message("Static storage %q declared as %s", uentry_getName(e), alkind_unparse(a)),
                      e->whereDeclared);
  }
}

void uentry_checkMutableRep(uentry e) {
  if (!uentry_isDatatype(e)) return;
  ctype t = e->utype;
  // Assigning a mutable abstract value is expected to share it, so that a change through one
  // variable shows through the other. Only a pointer behaves that way; a struct would be copied.
  // Types that are abstract underneath cannot be judged and pass.
  if (!ctype_isRealPointer(t) && !ctype_isAbstractDeep(t)) {
    llerror_optReport(FLG_MUTREP,
                      message("Mutable abstract type %q declared without pointer indirection: %t (violates assignment semantics)",
                              uentry_getName(e), t),
                      e->whereDeclared);
  }
}

void uentry_setImpTempParam(uentry e) {
  // The default depends on a flag and applies only while no alias annotation was given. It may run
  // more than once on the same entry, since its own results count as replaceable too.
  if (e == nullptr || e->sref == nullptr || !context_getFlag(FLG_PARAMIMPTEMP)) return;
  if (!alkind_isUnknownOrImplicit(sRef_getAliasKind(e->sref))) return;
  alkind k = exkind_isKnownExposure(sRef_getExKind(e->sref)) ? AK_IMPDEPENDENT : AK_IMPTEMP;
  sRef_setAliasKind(e->sref, k, nullptr);
}

/* Whether an unannotated result of function type t defaults to only. */
static bool uentry_resultImpOnly(ctype t, flagcode flag) {
  // The result can default to only if the flag asks for it and the type is a function returning
  // something mutable. A parameter marked returned rules it out, because the result may then be
  // the caller's own argument and not new storage.
  if (!context_getFlag(flag) || !ctype_isFunction(t)) return false;
  return ctype_isMutableThroughTypedefs(ctype_realType(ctype_baseFunction(t))) &&
         !uentryList_hasReturned(ctype_argsFunction(t));
}

void uentry_setImpResult(uentry e, bool isSpec) {
  if (e == nullptr || e->sref == nullptr) return;
  // Chooses the default for the result. Reference counted storage is returned as a new reference;
  // an exposed result becomes implied dependent; otherwise the flag decides about implied only. A
  // kind that was written out is neither unknown nor AK_REFCOUNTED and stays.
  alkind a = sRef_getAliasKind(e->sref);
  if (a == AK_REFCOUNTED) {
    sRef_setAliasKind(e->sref, AK_NEWREF, nullptr);
  } else if (a == AK_UNKNOWN) {
    if (exkind_isKnownExposure(sRef_getExKind(e->sref))) {
      sRef_setAliasKind(e->sref, AK_IMPDEPENDENT, nullptr);
    } else if (uentry_resultImpOnly(e->utype, isSpec ? FLG_SPECRETIMPONLY : FLG_RETIMPONLY)) {
      sRef_setAliasKind(e->sref, AK_IMPONLY, nullptr);
    }
  }
}

static void uentry_setSpecialLike(uentry ue, specCode c) {
  if (uentry_isVariable(ue) && ctype_isFunction(ue->utype)) uentry_convertVarFunction(ue);
  if (!uentry_isFunction(ue)) {
    llerror_fatalBug(message("%s:%d: fatal llassert failed: uentry_isFunction (ue)", __FILE__, __LINE__));
  }
  // The mark is set first and taken back at the end if the parameters do not fit, so leaving
  // early, with unknown parameters, keeps it.
  ue->info->fcn.specialCode = c;
  uentryList params = uentry_getParams(ue);
  if (uentryList_isEmpty(params)) return; /* parameters unknown */

  cstring problem = nullptr;
  bool found = false;
  // A list of void has no parameters to walk, so found stays false and the missing "..." is
  // reported below.
  if (!uentryList_isVoid(params)) {
    uentry prev = nullptr;
    // Looks for "..." and remembers the parameter before it. For (char *fmt, ...) that is fmt,
    // whose type fits. For (int n, ...) it is n, which is reported, and for "..." alone there is
    // none, which gets a message of its own.
    for (int i = 0; i < params->nelements; i++) {
      uentry cur = params->elements[i];
      if (uentry_isElipsisMarker(cur)) {
        found = true;
        if (prev == nullptr) {
          problem = message("Function %q is marked %s, but has no format string argument before elipsis",
                            uentry_getName(ue), specCode_unparse(c));
        } else {
          ctype pt = ctype_realType(prev->utype);
          // Accepted are a string type and a pointer to or array of an arbitrary integral type,
          // which may turn out to be a character type.
          bool ok = ctype_match(pt, ctype_string) ||
                    ((ctype_isPointer(pt) || ctype_isArray(pt)) && ctype_isArbitraryIntegral(ctype_baseArrayPtr(pt)));
          if (!ok) {
            problem = message("Function %q is marked %s, but the argument before the elipsis has type %s (should be char *)",
                              uentry_getName(ue), specCode_unparse(c), ctype_unparse(prev->utype));
          }
        }
        break;
      }
      prev = cur;
    }
  }
  if (!found) {
    // problem is still null here, because it is set above only after "..." was found. So no
    // earlier text is lost.
    problem = message("Function %q is marked %s, but has no elipsis parameter", uentry_getName(ue), specCode_unparse(c));
  }
  if (problem != nullptr) {
    llerror_optReport(FLG_SYNTAX, problem, uentry_whereLast(ue));
    ue->info->fcn.specialCode = SPC_NONE;
  }
}

void uentry_setPrintfLike(uentry e) { uentry_setSpecialLike(e, SPC_PRINTFLIKE); }
void uentry_setScanfLike(uentry e) { uentry_setSpecialLike(e, SPC_SCANFLIKE); }
void uentry_setMessageLike(uentry e) { uentry_setSpecialLike(e, SPC_MESSAGELIKE); }

/* notnull on storage of abstract type t is inconsistent unless f is
** static to a module that can see t's representation. */
static bool uentry_badAbstractNotnull(uentry f, sRef ref, ctype t) {
  if (sRef_getNullState(ref) != NS_DECLNOTNULL || !ctype_isAbstract(t)) return false;
  // An extern function can be called from modules that cannot see the representation, so access in
  // the present file does not help.
  if (uentry_isExtern(f)) return true;
  // uentry_getRealType stops at abstract types without access, and the same idea applies here: a
  // real type that is still abstract and not accessible in this file means that nobody here can
  // know what null is for it.
  ctype rt = ctype_realType(t);
  return ctype_isAbstract(rt) && !context_hasFileAccess(ctype_typeId(rt));
}

void uentry_checkParamArrays(uentry f) {
  if (!uentry_isRealFunction(f)) return;
  uentryList params = uentry_getParams(f);
  // An unknown parameter list and a list of void have nothing to check, but the function's own
  // result is still examined below.
  if (!uentryList_isVoid(params) && params != nullptr) {
    for (int i = 0; i < params->nelements; i++) {
      uentry p = params->elements[i];
      if (p == nullptr || uentry_isElipsisMarker(p)) continue;
      ctype pt = p->utype;
      if (ctype_isFixedArray(pt)) {
        // The size of an outermost array parameter has no effect in C, since the parameter is a
        // pointer. The report is left out when the elements are themselves arrays without bounds.
        if (!ctype_isIncompleteArray(ctype_baseArrayPtr(pt))) {
          llerror_optReport(FLG_FIXEDFORMALARRAY,
                            message("Function parameter %q declared as manifest array (size constant is meaningless)",
                                    uentry_getName(p)),
                            p->whereDeclared);
        }
      } else if (ctype_isArray(pt)) {
        llerror_optReport(FLG_FORMALARRAY,
                          message("Function parameter %q declared as array (treated as pointer)", uentry_getName(p)),
                          p->whereDeclared);
      }
      if (uentry_badAbstractNotnull(f, p->sref, pt)) {
        llerror_optGenHintError(FLG_INCONDEFS,
                                message("Function %q declared with notnull parameter %q of abstract type %s",
                                        uentry_getName(f), uentry_getName(p), ctype_unparse(pt)),
                                message("Since %s is an abstract type, notnull can only be used for parameters "
                                        "if the function is static to a module where %s is accessible.",
                                        ctype_unparse(pt), ctype_unparse(pt)),
                                p->whereDeclared);
      }
    }
  }
  /* The storage f declares: its result for a function type. */
  ctype ft = uentry_resultOrType(f);
  if (uentry_badAbstractNotnull(f, f->sref, ft)) {
    llerror_optGenHintError(FLG_INCONDEFS,
                            message("%s %q declared %s notnull storage of abstract type %s",
                                    ekind_capName(f->ukind), uentry_getName(f), uentry_returnWord(f), ctype_unparse(ft)),
                            message("Since %s is an abstract type, notnull can only be used if it is static to a "
                                    "module where %s is accessible.",
                                    ctype_unparse(ft), ctype_unparse(ft)),
                            f->whereDeclared);
  }
}

/* ------------------------------------------------------------------ */
/* Globals and modifies                                                 */
/* ------------------------------------------------------------------ */

/* Keyed by the function's name and the global's text: the entries the
** clauses were read into are copied and replaced as declarations meet. */
static std::unordered_set<std::string> s_clauseGlobals;

// The newline between the parts keeps different pairs apart: without it, "ab" with "c" and "a"
// with "bc" would give the same key. A null name or text counts as empty.
static std::string clauseGlobalKey(const char *fcn, sRef g) {
  cstring text = sRef_unparse(g);
  std::string key = std::string(fcn == nullptr ? "" : fcn) + '\n' + (text == nullptr ? "" : text);
  cstring_free(text);
  return key;
}

void uentry_noteClauseGlobal(const char *fcn, sRef g) {
  // fcn has to be the stored name of the function, because uentry_clauseListsGlobal looks up with
  // the entry's uname.
  if (g != nullptr) s_clauseGlobals.insert(clauseGlobalKey(fcn, g));
}

bool uentry_clauseListsGlobal(uentry fcn, sRef g) {
  return fcn != nullptr && g != nullptr && s_clauseGlobals.count(clauseGlobalKey(fcn->uname, g)) > 0;
}

void uentry_forgetClauseGlobals(void) { s_clauseGlobals.clear(); }

void uentry_checkModGlobs(uentry e, sRefSet m) {
  // Makes sure that each global named in a modifies list is in the globals list too. A global that
  // is missing is reported if the flags ask for it, and added in any case. The list m is read
  // only; fcn refers to the entry's own record, so insertions take effect there.
  if (!uentry_isFunction(e)) return;
  struct s_uentryFcn &fcn = e->info->fcn;
  sRefSet_elements(m, el) {
    // What counts is the variable at the bottom of an expression: g.a and g.b both lead to g.
    // After the first of them has added g, the membership test passes over the second, so there is
    // one report for g and not two.
    sRef r = sRef_getRootBase(el);
    bool global = sRef_isGlobal(r) || sRef_isInternalState(r) || (sRef_isKindSpecial(r) && !sRef_isNothing(r));
    if (!global || globSet_member(fcn.globs, r)) continue;
    // Without a globals clause a missing global is expected, so it is reported only if the extra
    // flag is on.
    if (fcn.hasGlobs || context_getFlag(FLG_WARNMISSINGGLOBSNOGLOBS)) {
      if (llerror_optReport(FLG_WARNMISSINGGLOBS,
                            message("Modifies list for %q uses global %q, not included in globals list.",
                                    uentry_getName(e), sRef_unparse(r)),
                            uentry_whereLast(e))) {
        uentry_showWhereSpecified(e);
      }
    }
    fcn.globs = globSet_insert(fcn.globs, r);
    // A list that names a file static is registered with the context. uentry_freeInfo and similar
    // code must withdraw it before freeing the list.
    if (sRef_isFileStatic(r)) context_deferSet(fcn.globs);
  }
}

void uentry_convertVarFunction(uentry ue) {
  llassert(uentry_isValid (ue));
  if (ue == nullptr) return;
  llassert(ctype_isUnknown (ue->utype) || ctype_isFunction (ue->utype));
  if (!uentry_isVariable(ue)) return;

  // The variable record, the alias kind and the exposure are saved first, because
  // uentry_freshFunctionInfo clears the union that holds the record and the reference is replaced
  // further down.
  struct s_uentryVar v = ue->info->var;
  sRef old = ue->sref;
  alkind a = old == nullptr ? AK_ERROR : sRef_getOrigAliasKind(old);
  exkind x = old == nullptr ? XO_UNKNOWN : sRef_getOrigExKind(old);

  ue->ukind = KFCN;
  // An expanded macro that turns out to be a function is marked as used, so it is not reported as
  // unused.
  if (v.kind == VKEXPMACRO) ue->used = 1;
  uentry_freshFunctionInfo(ue);

  bool isFcn = ctype_isFunction(ue->utype);
  // The old reference stood for the variable, while a function's stands for its result, so a new
  // one is made from the result type, or the unknown type if there is no function type yet.
  sRef ref = sRef_makeType(isFcn ? ctype_baseFunction(ue->utype) : ctype_unknown);
  // The same defaults as in uentry_setImpResult, applied to the kind and exposure that were
  // declared on the variable. An explicit alias kind is carried over unchanged unless the result
  // type is reference counted.
  alkind ak = a;
  if (sRef_getAliasKind(ref) == AK_REFCOUNTED) {
    ak = AK_NEWREF;
  } else if (a == AK_UNKNOWN) {
    if (exkind_isKnownExposure(x)) ak = AK_IMPDEPENDENT;
    else if (uentry_resultImpOnly(ue->utype, FLG_RETIMPONLY)) ak = AK_IMPONLY;
  }
  sRef_setAliasKind(ref, ak, ue->whereDeclared);
  sRef_setNullState(ref, v.nullstate, ue->whereDeclared);
  sRef_setDefState(ref, v.defstate, ue->whereDeclared);
  sRef_setExKind(ref, x, ue->whereDeclared);
  /* A file's entry turned into a function while a body's references are
  ** made (a static function declared in the body, the name already taken by
  ** a variable) keeps a reference that outlives the body. */
  ue->sref = sRef_modInFunction() ? sRef_copyOutsideFunction(ref) : ref;

  // A macro was recorded with its definition, so that place stays and the declaration is cleared.
  // For a variable it is the other way round: the constructor took the declaration for a
  // definition, which it is not for a function.
  if (v.kind == VKEXPMACRO) {
    fileloc_free(ue->whereDeclared);
    ue->whereDeclared = nullptr;
  } else {
    fileloc_free(ue->whereDefined);
    ue->whereDefined = nullptr;
  }
}

void uentry_convertToFunction(uentry e) {
  if (e == nullptr) return;
  if (!uentry_isVariable(e) && !uentry_isEitherConstant(e)) {
    llbug(message("uentry_convertToFunction: not a constant or variable: %q", uentry_unparse(e)));
    return;
  }
  // A constant owns its value, and the record is about to be cleared, so the value has to be freed
  // before that and while the kind still says which member is in use.
  if (uentry_isEitherConstant(e)) multiVal_free(e->info->uconst.val);
  e->ukind = KFCN;
  e->utype = ctype_unknown;
  uentry_freshFunctionInfo(e);
  // Nothing is known about the result, so neither the old type nor the old reference is kept. In
  // this it differs from uentry_convertVarFunction, which carries states and annotations over.
  e->sref = sRef_makeType(ctype_unknown);
}

/* ------------------------------------------------------------------ */
/* Texts for messages                                                   */
/* ------------------------------------------------------------------ */

static cstring uentry_locText(fileloc l) {
  return l == nullptr ? nullptr : fileloc_unparse(l);
}

cstring uentry_unparseFull(uentry v) {
  // The detailed text for internal error messages. Each group of kinds has its own layout, because
  // each can read only its own member of the record. Raw addresses are included so that two
  // entries with the same name can be told apart.
  if (v == nullptr) return cstring_copy("<undefined>");
  const char *code = ekind_unparseCode(v->ukind);
  if (uentry_isDatatype(v)) {
    ctype dt = v->info->datatype.type == ctype_undefined ? ctype_unknown : v->info->datatype.type;
    // The address is cut to 31 bits so that it fits a non-negative int. It identifies the entry in
    // the text and cannot be turned back into a pointer.
    return message("[%d] [%s] %s %q : %t [%t] %q %q // %q [s: %q; d: %q]", (int) (reinterpret_cast<uintptr_t>(v) & 0x7fffffff),
                   code, v->uname, uentry_getName(v), v->utype, dt,
                   ynm_unparse((ynm) v->info->datatype.mut), ynm_unparse((ynm) v->info->datatype.abs),
                   sRef_unparseDebug(v->sref), uentry_locText(v->whereSpecified), uentry_locText(v->whereDefined));
  }
  if (uentry_isFunction(v)) {
    return message("[%w] = [%s] %q : %t / sref: %q / mods: %q / globs: %q / [s: %q; decl: %q; def: %q]",
                   (unsigned long) reinterpret_cast<uintptr_t>(v), code, uentry_getName(v), v->utype,
                   sRef_unparseDebug(v->sref), sRefSet_unparse(v->info->fcn.mods), globSet_unparse(v->info->fcn.globs),
                   uentry_locText(v->whereSpecified), uentry_locText(v->whereDeclared), uentry_locText(v->whereDefined));
  }
  if (uentry_isIter(v)) {
    return message("[%s] %q: %t / %q [s: %q; d: %q]", code, uentry_getName(v), v->utype, sRef_unparseDebug(v->sref),
                   uentry_locText(v->whereSpecified), uentry_locText(v->whereDefined));
  }
  if (uentry_isVariable(v)) {
    return message("[check: %s] / [%w] = [%s] %s : %t %q [s: %q; def: %q; dec: %q] kind <%d> isout <%d> used <%d>",
                   chkind_unparse(v->info->var.checked), (unsigned long) reinterpret_cast<uintptr_t>(v), code, v->uname,
                   v->utype, sRef_unparseFull(v->sref), uentry_locText(v->whereSpecified),
                   uentry_locText(v->whereDefined), uentry_locText(v->whereDeclared), (int) v->info->var.kind,
                   (int) v->info->var.defstate, (int) v->used);
  }
  return message("[%s] %s : %t %q at [s: %q; d: %q]", code, v->uname, v->utype, sRef_unparseDebug(v->sref),
                 uentry_locText(v->whereSpecified), uentry_locText(v->whereDefined));
}

const char *uentry_reDefDecl(uentry old, uentry unew) {
  if (old == nullptr || unew == nullptr) return "declared";
  // Chooses the verb for a message about unew from the places that both entries have. Two
  // definitions give "redefined"; a declaration followed by a definition gives "defined"; two
  // declarations give "redeclared". The definitions are tested first, as an entry can have both
  // places.
  if (old->whereDefined != nullptr && unew->whereDefined != nullptr) return "redefined";
  if (unew->whereDefined != nullptr) return "defined";
  if (old->whereDeclared != nullptr && unew->whereDeclared != nullptr) return "redeclared";
  return "declared";
}

const char *uentry_specDeclName(uentry e) {
  return uentry_whereDeclared(e) != nullptr ? "previous declaration" : "specification";
}

const char *uentry_specOrDeclared(uentry e) {
  return uentry_whereDeclared(e) != nullptr ? "previously declared" : "specified";
}

// Completes the sentence "declared ... notnull storage" in uentry_checkParamArrays: a function is
// declared to return such storage, other entries are declared as it.
const char *uentry_returnWord(uentry e) { return uentry_isFunction(e) ? "to return" : "as"; }

// Differs from ekind_capName in that a variable entry is described by its role, as parameter,
// expanded macro or plain variable, and that null and the invalid kind have texts too.
const char *uentry_ekindName(uentry e) {
  if (e == nullptr) return "<Undefined>";
  switch (e->ukind) {
    case KINVALID: return "<Error: invalid uentry>";
    case KDATATYPE: return "Datatype";
    case KCONST: return "Constant";
    case KENUMMEMBER: return "Enum member";
    case KVAR:
      // Both tests are needed, since uentry_isAnyParam does not cover the VKREF kinds.
      if (uentry_isAnyParam(e) || uentry_isRefParam(e)) return "Parameter";
      if (uentry_isExpandedMacro(e)) return "Expanded macro";
      return "Variable";
    case KFCN: return "Function";
    case KITER: return "Iterator";
    case KENDITER: return "Iterator finalizer";
    case KSTRUCTTAG: return "Struct tag";
    case KUNIONTAG: return "Union tag";
    case KENUMTAG: return "Enum tag";
    case KELIPSIS: return "Optional parameters";
  }
  BADDEFAULT;
}

/* ---- Notes pointing at earlier places of an entry ---- */

/* "<what> of <name>", or "<what>" alone when e has no proper name. */
static cstring uentry_placeText(uentry e, const char *what) {
  if (uentry_hasRealName(e)) return message("%s of %q", what, uentry_getName(e));
  return cstring_copy(what);
}

void uentry_showWhereLastPlain(uentry e) {
  if (e == nullptr) return;
  fileloc def = e->whereDefined;
  // A definition from a library, a system header or the preprocessor says little to the user, so
  // the declaration is preferred then, and the specification after that.
  if (def != nullptr && !fileloc_isLibOrSystem(def) && def->kind != FL_PREPROC) {
    llerror_locMsg(message("Previous definition of %q: %t", uentry_getName(e), e->utype), def);
  } else if (e->whereDeclared != nullptr) {
    llerror_locMsg(message("Previous declaration of %q: %t", uentry_getName(e), e->utype), e->whereDeclared);
  } else if (e->whereSpecified != nullptr) {
    llerror_locMsg(message("%q: %t", uentry_placeText(e, "Specification"), e->utype), e->whereSpecified);
  }
}

void uentry_showWhereSpecified(uentry e) {
  if (e == nullptr) return;
  // Prefers the specification, in contrast to uentry_showWhereDeclared, because the callers want
  // to show what the code is measured against.
  if (e->whereSpecified != nullptr) {
    llerror_locMsg(uentry_placeText(e, "Specification"), e->whereSpecified);
  } else if (e->whereDeclared != nullptr) {
    llerror_locMsg(message("Declaration of %q", uentry_getName(e)), e->whereDeclared);
  }
}

/* The declaration, else the specification; whether it printed. */
static bool uentry_showDeclaredOrSpecified(uentry e) {
  if (e->whereDeclared != nullptr) {
    llerror_locMsg(uentry_placeText(e, "Declaration"), e->whereDeclared);
  } else if (e->whereSpecified != nullptr) {
    llerror_locMsg(uentry_placeText(e, "Specification"), e->whereSpecified);
  } else {
    return false;
  }
  return true;
}

void uentry_showWhereDeclared(uentry e) {
  if (e != nullptr) uentry_showDeclaredOrSpecified(e);
}

void uentry_showWhereAny(uentry e) {
  // The definition is a last resort, printed only if neither a declaration nor a specification was
  // found. The returned flag is what prevents a second note.
  if (e == nullptr || uentry_showDeclaredOrSpecified(e)) return;
  if (e->whereDefined != nullptr) llerror_locMsg(uentry_placeText(e, "Definition"), e->whereDefined);
}

void uentry_showPreviousDefinition(uentry e) {
  if (e != nullptr && e->whereDefined != nullptr) {
    llerror_locMsg(message("Previous definition of %q", uentry_getName(e)), e->whereDefined);
  }
}

void uentry_showPreviousWithText(uentry e, const char *text) {
  if (e == nullptr) return;
  // text is only read here. uentry_showPreviousWithOwnedText does the same with a text that it
  // takes over.
  if (e->whereDeclared != nullptr) {
    llerror_locMsg(message("Previous declaration of %q: %s", uentry_getName(e), text), e->whereDeclared);
  } else if (e->whereSpecified != nullptr) {
    llerror_locMsg(message("Specification of %q: %s", uentry_getName(e), text), e->whereSpecified);
  }
}

void uentry_showPreviousWithOwnedText(uentry e, cstring text) {
  // In the first two branches text goes into the message through %q, which takes it over. If no
  // place is known, no message is made and the text has to be freed here, so the caller gives it
  // up in every case.
  if (e != nullptr && e->whereDeclared != nullptr) {
    llerror_locMsg(message("Previous declaration of %q: %q", uentry_getName(e), text), e->whereDeclared);
  } else if (e != nullptr && e->whereSpecified != nullptr) {
    llerror_locMsg(message("Specification of %q: %q", uentry_getName(e), text), e->whereSpecified);
  } else {
    cstring_free(text);
  }
}

void uentry_showDefSpecInfo(uentry e, cstring text) {
  if (e == nullptr) {
    // text belongs to this function even if there is no entry to report on, so it is released
    // before returning.
    cstring_free(text);
    return;
  }
  if (e->whereSpecified != nullptr) {
    llerror_locMsg(message("%q: %q", uentry_placeText(e, "Specification"), text), e->whereSpecified);
  } else if (e->whereDeclared != nullptr) {
    llerror_locMsg(message("Declaration of %q: %q", uentry_getName(e), text), e->whereDeclared);
  } else {
    // Both other places are null at this point, so uentry_whereLast can only find a usable
    // definition and otherwise answers null. The note is given regardless, so that text is not
    // lost.
    llerror_locMsg(message("Previous: %q", text), uentry_whereLast(e));
  }
}

// Accepts a place in ordinary code that differs from loc, the place the main message points to.
// This keeps a note from repeating the position the user has just been shown.
static bool uentry_isOtherCodeLoc(fileloc l, fileloc loc) {
  return l != nullptr && l->kind == FL_NORMAL && !fileloc_equal(l, loc);
}

void uentry_showDefined(uentry e, fileloc loc) {
  if (e == nullptr) return;
  // The two tests are independent, so an entry with both places gets two notes and one with
  // neither gets none.
  if (uentry_isOtherCodeLoc(e->whereDefined, loc)) {
    llerror_locMsg(message("Definition of %q", uentry_getName(e)), e->whereDefined);
  }
  if (uentry_isOtherCodeLoc(e->whereSpecified, loc)) {
    llerror_locMsg(message("Specification of %q", uentry_getName(e)), e->whereSpecified);
  }
}
