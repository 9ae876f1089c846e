/*
** uentry.cpp: symbol-table entries: kinds, the basic constructors and
** accessors.
**
** The constructors make the plain records and the storage references of
** the entries.  Annotations (reflecting qualifiers onto the reference),
** redeclaration merging, naming checks, the redefinition report of
** uentry_setDefined, the entry texts and the library lines belong to the
** work on declarations and complete this module later.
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
#include "qtype.h"
#include "qualList.h"

#include <initializer_list>

/* ---- Kind names ---- */

ekind ekind_fromInt(int i) {
  if (i >= KINVALID && i <= KELIPSIS) return (ekind) i;
  llbug(message("ekind_fromInt: invalid: %d", i));
  return KINVALID;
}

static const char *ekind_name(ekind k, int form) {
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
  return names[i + 1][form];
}

const char *ekind_capName(ekind k) { return ekind_name(k, 0); }
const char *ekind_unparse(ekind k) { return ekind_name(k, 1); }
const char *ekind_unparseCode(ekind k) { return ekind_name(k, 2); }

vkind vkind_fromInt(int i) {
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
  llassert(i >= SPC_NONE && i < SPC_LAST);
  return (specCode) i;
}

/* ---- Construction ---- */

uentry uentry_alloc(void) {
  return dnew(struct s_uentry);
}

static bool uentry_isSpecLoc(fileloc loc) {
  return loc != nullptr && (fileloc_isSpecOrLib(loc) || loc->kind == FL_IMPORT);
}

/* The steps every constructor shares; the location goes where it belongs. */
static uentry uentry_base(ekind k, const char *name, ctype t, fileloc loc, bool isPriv) {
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
  e->info = dnew(union u_uentryInfo);
  return e;
}

uentry uentry_makeVariable(const char *name, ctype t, fileloc loc, sRef ref, bool isPriv, vkind kind) {
  uentry e = uentry_base(KVAR, name, t, loc, isPriv);
  e->sref = ref;
  e->info->var.kind = kind;
  e->info->var.checked = CH_UNKNOWN;
  ctype st = ctype_isFunction(t) ? ctype_baseFunction(t) : t;
  if (ref != nullptr && ctype_isUA(st)) sRef_setStateFromTypeOf(ref, st);
  e->info->var.defstate = ref == nullptr ? SS_UNKNOWN : ref->defstate;
  e->info->var.nullstate = ref == nullptr ? NS_IMPLICITNOTNULL : ref->nullstate;
  return e;
}

uentry uentry_makeVariableLoc(const char *name, ctype t, fileloc loc, bool isPriv) {
  return uentry_makeVariable(name, t, loc, sRef_makeType(t), isPriv, uentry_isSpecLoc(loc) ? VKSPEC : VKNORMAL);
}

uentry uentry_makeVariableSrefParam(const char *name, ctype t) {
  return uentry_makeVariableLoc(name, t, g_currentloc, false);
}

uentry uentry_makeUnnamedVariable(ctype t) {
  return uentry_makeVariableLoc(nullptr, t, g_currentloc, false);
}

uentry uentry_makeVariableParamFull(const char *name, ctype t, sRef ref, sstate defstate) {
  cstring pname = makeParam(name);
  uentry e = uentry_makeVariable(pname, t, g_currentloc, ref, false, VKPARAM);
  cstring_free(pname);
  if (ref != nullptr && ref->defstate != SS_ALLOCATED && ref->defstate != SS_PARTIAL) {
    ref->defstate = defstate;
    e->info->var.defstate = defstate;
  }
  return e;
}

uentry uentry_makeVariableParam(const char *name, ctype t, sRef ref) {
  return uentry_makeVariableParamFull(name, t, ref, SS_UNKNOWN);
}

uentry uentry_makeDefinedParam(const char *name, ctype t) {
  return uentry_makeVariableParamFull(name, t, sRef_makeType(t), SS_DEFINED);
}

uentry uentry_makeExpandedMacro(const char *name, fileloc loc) {
  uentry e = uentry_makeVariable(name, ctype_unknown, nullptr, nullptr, false, VKEXPMACRO);
  uentry_setDefined(e, loc);
  return e;
}

uentry uentry_makeConstantAux(const char *name, ctype t, fileloc loc, bool isPriv, multiVal val) {
  uentry e = uentry_base(KCONST, name, t, loc, isPriv);
  e->sref = sRef_makeConst(t);
  e->info->uconst.val = val;
  e->info->uconst.access = typeIdSet_emptySet();
  if (multiVal_isInt(val) && multiVal_forceInt(val) == 0) sRef_setDefNull(e->sref, e->whereDeclared);
  return e;
}

uentry uentry_makeConstant(const char *name, ctype t, fileloc loc) {
  return uentry_makeConstantAux(name, t, loc, false, nullptr);
}

uentry uentry_makeEnumConstant(const char *name, ctype t, fileloc loc) {
  uentry e = uentry_makeConstant(name, t, loc);
  e->ukind = KENUMMEMBER;
  return e;
}

uentry uentry_makeEnumMember(const char *name, ctype t) {
  uentry e = uentry_makeEnumConstant(name, t, g_currentloc);
  uentry_setDefined(e, g_currentloc);
  return e;
}

uentry uentry_makeDatatypeAux(const char *name, ctype t, int mut, int abs, fileloc loc, bool isPriv) {
  uentry e = uentry_base(KDATATYPE, name, t, loc, isPriv);
  e->sref = sRef_makeUnknown();
  if (ctype_isUA(t)) sRef_setStateFromType(e->sref);
  e->info->datatype.abs = (signed char) abs;
  e->info->datatype.mut = (signed char) mut;
  e->info->datatype.type = ctype_undefined;
  if (e->whereDeclared != nullptr) uentry_setDefined(e, e->whereDeclared);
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
  e->info->datatype.type = ctype_bool;
  return e;
}

uentry uentry_makeFunction(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods,
                           fileloc loc, bool isPriv) {
  ctype rt = ctype_unknown;
  if (ctype_isFunction(t)) rt = ctype_baseFunction(t);
  else if (!ctype_isUnknown(t)) llbug(message("not function: %s", ctype_unparse(t)));
  uentry e = uentry_base(KFCN, name, t, loc, isPriv);
  e->sref = sRef_makeType(rt);
  if (ctype_isUA(rt)) sRef_setStateFromType(e->sref);
  sRef_setDefined(e->sref, loc);
  e->info->fcn.nullPred = 0;
  e->info->fcn.specialCode = SPC_NONE;
  e->info->fcn.exitCode = XK_UNKNOWN;
  e->info->fcn.access = access;
  e->info->fcn.globs = globs;
  e->info->fcn.hasGlobs = globs != nullptr;
  e->info->fcn.mods = mods;
  e->info->fcn.hasMods = mods != nullptr;
  e->info->fcn.specclauses = nullptr;
  return e;
}

uentry uentry_makeTagAux(const char *tagName, ctype t, fileloc loc, bool isPriv, ekind kind) {
  if (kind != KSTRUCTTAG && kind != KUNIONTAG && kind != KENUMTAG) {
    llbug(message("uentry_makeTagAux: not a tag type"));
  }
  uentry e = uentry_base(kind, tagName, t, loc, isPriv);
  e->sref = sRef_makeUnknown();
  e->info->datatype.abs = NO;
  e->info->datatype.mut = kind == KENUMTAG ? NO : MAYBE;
  e->info->datatype.type = t;
  if (e->whereDeclared != nullptr) uentry_setDefined(e, e->whereDeclared);
  return e;
}

/* tag is the stored (prefixed) tag name, consumed. */
static uentry uentry_makeTag(cstring tag, ctype t, fileloc loc, ekind kind) {
  uentry e = uentry_makeTagAux(tag, t, loc, false, kind);
  cstring_free(tag);
  return e;
}

uentry uentry_makeStructTag(const char *name, ctype t, fileloc loc) { return uentry_makeTag(makeStruct(name), t, loc, KSTRUCTTAG); }
uentry uentry_makeUnionTag(const char *name, ctype t, fileloc loc) { return uentry_makeTag(makeUnion(name), t, loc, KUNIONTAG); }
uentry uentry_makeEnumTag(const char *name, ctype t, fileloc loc) { return uentry_makeTag(makeEnum(name), t, loc, KENUMTAG); }
uentry uentry_makeStructTagLoc(const char *name, ctype t) { return uentry_makeStructTag(name, t, g_currentloc); }
uentry uentry_makeUnionTagLoc(const char *name, ctype t) { return uentry_makeUnionTag(name, t, g_currentloc); }
uentry uentry_makeEnumTagLoc(const char *name, ctype t) { return uentry_makeEnumTag(name, t, g_currentloc); }

static uentry elipsisMarker = nullptr;
static bool elipsisDestroyed = false;

uentry uentry_makeElipsisMarker(void) {
  if (elipsisMarker == nullptr) {
    elipsisMarker = uentry_alloc();
    elipsisMarker->ukind = KELIPSIS;
    elipsisMarker->uname = cstring_copy("...");
    elipsisMarker->utype = ctype_elipsMarker;
  }
  return elipsisMarker;
}

void uentry_destroyMod(void) {
  bool wasDestroyed = elipsisDestroyed;
  llassert(!wasDestroyed);
  if (wasDestroyed) return;
  elipsisDestroyed = true;
  if (elipsisMarker != nullptr) {
    cstring_free(elipsisMarker->uname);
    sfree(elipsisMarker);
    elipsisMarker = nullptr;
  }
}

static void uentry_freeAux(uentry e, bool withRef) {
  if (e == nullptr || e == elipsisMarker) return;
  cstring_free(e->uname);
  if (e->info != nullptr) {
    switch (e->ukind) {
      case KCONST: case KENUMMEMBER: multiVal_free(e->info->uconst.val); break;
      case KFCN:
        globSet_free(e->info->fcn.globs);
        sRefSet_free(e->info->fcn.mods);
        break;
      case KITER:
        globSet_free(e->info->iter.globs);
        sRefSet_free(e->info->iter.mods);
        break;
      default: break;
    }
    sfree(e->info);
  }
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
  if (kind == KELIPSIS || kind == KINVALID) return nullptr;
  if ((int) kind < (int) KINVALID || (int) kind > (int) KELIPSIS) BADDEFAULT;
  if (info == nullptr) return nullptr;

  uentryInfo res = dnew(union u_uentryInfo);
  *res = *info; /* bytes, flags and type-id sets (table indices) */
  switch (kind) {
    case KCONST: case KENUMMEMBER:
      res->uconst.val = multiVal_copy(info->uconst.val);
      break;
    case KFCN:
      res->fcn.globs = globSet_newCopy(info->fcn.globs);
      res->fcn.mods = sRefSet_newCopy(info->fcn.mods);
      /* No state clauses are made yet, so there is nothing to copy; a
      ** shared pointer here would be freed twice. */
      llassert(info->fcn.specclauses == nullptr);
      res->fcn.specclauses = nullptr;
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

void uentry_copyInto(uentry old, uentry unew) {
  llassert(uentry_isValid(old));
  llassert(uentry_isValid(unew));
  if (old == nullptr || unew == nullptr || old == unew) return;

  old->ukind = unew->ukind;
  old->uname = cstring_copy(unew->uname);
  old->utype = unew->utype;
  old->whereSpecified = fileloc_copy(unew->whereSpecified);
  old->whereDefined = fileloc_copy(unew->whereDefined);
  old->whereDeclared = fileloc_copy(unew->whereDeclared);
  old->sref = sRef_copyOutsideFunction(unew->sref);
  old->useLocs = nullptr;
  old->used = unew->used;
  old->wasSet = 0;
  old->isPrivate = unew->isPrivate;
  old->hasNameError = unew->hasNameError;
  old->storageClass = unew->storageClass;
  old->info = uentry_copyInfo(unew->info, unew->ukind);
}

uentry uentry_copy(uentry e) {
  if (e == nullptr) return nullptr;
  uentry res = uentry_alloc();
  uentry_copyInto(res, e);
  return res;
}

/* ---- Order of entries ---- */

static inline int uentry_cmp3(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
static inline int uentry_sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }
/* The one-byte state words are ordered as unsigned bytes. */
static inline int uentry_cmpByte(int a, int b) { return uentry_cmp3((unsigned char) a, (unsigned char) b); }

#define UENTRY_ORDER(expr) do { int c_ = (expr); if (c_ != 0) return uentry_sign(c_); } while (0)

static alkind uentry_savedAliasKind(uentry e) {
  return e->sref == nullptr ? AK_ERROR : sRef_getOrigAliasKind(e->sref);
}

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
      return uentry_sign(ctype_compare(a->info->datatype.type, b->info->datatype.type));
    default:
      return 0;
  }
}

int uentry_compareFull(uentry a, uentry b) {
  int c = uentry_compare(a, b);
  if (c != 0 || a == nullptr || b == nullptr || a == b) return c;
  UENTRY_ORDER(fileloc_compare(a->whereDeclared, b->whereDeclared));
  UENTRY_ORDER(fileloc_compare(a->whereDefined, b->whereDefined));
  return uentry_sign(fileloc_compare(a->whereSpecified, b->whereSpecified));
}

#undef UENTRY_ORDER

/* ---- Accessors ---- */

ekind uentry_getKind(uentry e) {
  llassert(uentry_isValid(e));
  return e == nullptr ? KINVALID : e->ukind;
}

cstring uentry_getName(uentry e) {
  if (e == nullptr) return nullptr;
  if (uentry_isAnyTag(e)) return plainTagName(e->uname);
  /* fixParamName answers a pointer into the stored name. */
  if (uentry_isAnyParam(e)) return cstring_copy(fixParamName(e->uname));
  return cstring_copy(e->uname);
}

const char *uentry_rawName(uentry e) { return e == nullptr ? nullptr : e->uname; }
bool uentry_hasName(uentry e) { return e != nullptr && cstring_isNonEmpty(e->uname); }
bool uentry_hasRealName(uentry e) { return uentry_hasName(e) && !cstring_equal(e->uname, "..."); }
ctype uentry_getType(uentry e) { return e == nullptr ? ctype_unknown : e->utype; }

void uentry_setType(uentry e, ctype t) {
  if (e == nullptr) return;
  e->utype = t;
  sRef_setType(e->sref, t);
}

ctype uentry_getAbstractType(uentry e) {
  llassert(uentry_isDatatype(e));
  if (!uentry_isDatatype(e)) return ctype_unknown;
  ctype t = e->info->datatype.type;
  if (t == ctype_undefined) return ctype_unknown;
  if (ctype_isUA(t) && usymtab_isBoolType(ctype_typeId(t))) return ctype_bool;
  return t;
}

void uentry_setAbstractType(uentry e, int typeId) {
  llassert(uentry_isDatatype(e));
  if (!uentry_isDatatype(e)) return;
  e->info->datatype.type = e->info->datatype.abs == YES ? ctype_createAbstract(typeId) : ctype_createUser(typeId);
}

static ctype uentry_realTypeAux(uentry e, bool force) {
  if (e == nullptr) return ctype_unknown;
  if (uentry_isAnyTag(e)) return e->utype;
  if (!uentry_isDatatype(e)) {
    llbug(message("llassert failed: uentry_isDatatype (e): not datatype: %s", e->uname));
    return ctype_unknown;
  }
  uentry start = e;
  typeId remembered = USYMIDINVALID;
  for (int guard = 0; guard < 1000; guard++) {
    if (!force && e->info->datatype.abs == YES) {
      ctype at = uentry_getAbstractType(e);
      if (at == ctype_bool) return at;
      llassert(ctype_isUA(at));
      if (ctype_isUA(at)) {
        if (!context_couldHaveAccess(ctype_typeId(at))) return at;
        remembered = ctype_typeId(at);
      }
    }
    ctype t = e->utype;
    if (!force && cstring_equal(e->uname, context_getBoolName())) return ctype_bool;
    if (!ctype_isUA(t)) return t;
    if (ctype_typeId(t) == remembered) {
      llbug(message("uentry_getRealType: recursive type! %s", ctype_unparse(t)));
      return t;
    }
    uentry next = usymtab_getGlobalEntry(ctype_typeId(t));
    if (!uentry_isDatatype(next)) return t;
    if (!force && next == start) {
      llbug(message("llassert failed: ue2 != e: Bad recursion: %s", e->uname));
      return t;
    }
    e = next;
  }
  return e->utype;
}

ctype uentry_getRealType(uentry e) { return uentry_realTypeAux(e, false); }
ctype uentry_getForceRealType(uentry e) { return uentry_realTypeAux(e, true); }

sRef uentry_getSref(uentry e) { return e == nullptr ? nullptr : e->sref; }

void uentry_setSref(uentry e, sRef s) {
  if (e == nullptr) return;
  if (e->sref != nullptr) sRef_updateFrom(e->sref, s);
  else e->sref = sRef_copyOutsideFunction(s);
}

multiVal uentry_getConstantValue(uentry e) {
  llassert(uentry_isEitherConstant(e));
  return uentry_isEitherConstant(e) ? e->info->uconst.val : nullptr;
}

uentryList uentry_getParams(uentry e) {
  if (e == nullptr) return nullptr;
  ctype t = e->utype;
  if (ctype_isFunction(t)) return ctype_argsFunction(t);
  return nullptr;
}

globSet uentry_getGlobs(uentry e) {
  if (uentry_isFunction(e)) return e->info->fcn.globs;
  return nullptr;
}

sRefSet uentry_getMods(uentry e) {
  if (uentry_isFunction(e)) return e->info->fcn.mods;
  if (uentry_isIter(e)) return e->info->iter.mods;
  return nullptr;
}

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

bool uentry_hasGlobs(uentry e) { return uentry_isFunction(e) && e->info->fcn.hasGlobs; }
bool uentry_hasMods(uentry e) { return uentry_isFunction(e) && e->info->fcn.hasMods; }

/* The declaration text of the entry's printable name with its type. */
cstring uentry_unparse(uentry e) {
  if (e == nullptr) return cstring_copy("<undefined>");
  if (uentry_isElipsisMarker(e)) return cstring_copy("...");
  cstring name = uentry_getName(e);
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

alkind uentry_getAliasKind(uentry e) {
  if (e == nullptr || e->sref == nullptr) return AK_ERROR;
  return e->sref->aliaskind;
}

sstate uentry_getDefState(uentry e) { return e == nullptr ? SS_UNKNOWN : sRef_getDefState(e->sref); }
nstate uentry_getNullState(uentry e) { return e == nullptr ? NS_IMPLICITNOTNULL : sRef_getNullState(e->sref); }

void uentry_setDefState(uentry e, sstate s) {
  if (e == nullptr) return;
  if (e->sref != nullptr) e->sref->defstate = s;
  if (uentry_isVar(e)) e->info->var.defstate = s;
}

void uentry_setNullState(uentry e, nstate n) {
  if (e == nullptr) return;
  if (uentry_isVar(e)) e->info->var.nullstate = n;
  sRef_setNullStateN(e->sref, n, e->whereDeclared);
}

static bool fileloc_isUsable(fileloc l) {
  return l != nullptr && fileloc_lineno(l) >= 0 && l->kind != FL_EXTERNAL;
}

fileloc uentry_whereLast(uentry e) {
  if (e == nullptr) return nullptr;
  if (fileloc_isUsable(e->whereDefined)) return e->whereDefined;
  if (fileloc_isUsable(e->whereDeclared)) return e->whereDeclared;
  return e->whereSpecified;
}

fileloc uentry_whereLastNonExternal(uentry e) {
  if (e == nullptr) return nullptr;
  if (e->whereDefined != nullptr && !fileloc_isExternal(e->whereDefined)) return e->whereDefined;
  if (e->whereDeclared != nullptr) return e->whereDeclared;
  return e->whereSpecified;
}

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

/* Records where the entry is defined; the redefinition report comes with
** the declaration checks. */
void uentry_setDefined(uentry e, fileloc loc) {
  llassert(uentry_isValid(e));
  if (e == nullptr || loc == nullptr) return;
  if (e->whereDefined == nullptr) {
    e->whereDefined = fileloc_copy(loc);
    return;
  }
  int k = e->whereDefined->kind;
  if (fileloc_isLibOrSystem(e->whereDefined) || k == FL_IMPORT || k == FL_BUILTIN || k == FL_PREPROC) {
    fileloc_free(e->whereDefined);
    e->whereDefined = fileloc_copy(loc);
  }
}

void uentry_setDeclDef(uentry e, fileloc loc) {
  llassert(uentry_isFunction(e));
  if (!uentry_isFunction(e)) return;
  if (e->whereDeclared == nullptr) e->whereDeclared = fileloc_copy(loc);
  if (e->whereDefined == nullptr) e->whereDefined = fileloc_copy(loc);
}

void uentry_setUsed(uentry e, fileloc loc) {
  if (e != nullptr) e->used = 1;
}

/* ---- Predicates ---- */

bool uentry_isVar(uentry e) { return e != nullptr && e->ukind == KVAR; }
bool uentry_isVariable(uentry e) { return uentry_isVar(e); }
bool uentry_isFunction(uentry e) { return e != nullptr && e->ukind == KFCN; }
bool uentry_isRealFunction(uentry e) {
  return uentry_isFunction(e) || (uentry_isVar(e) && ctype_isFunction(e->utype));
}
bool uentry_isIter(uentry e) { return e != nullptr && e->ukind == KITER; }
bool uentry_isEndIter(uentry e) { return e != nullptr && e->ukind == KENDITER; }
bool uentry_isConstant(uentry e) { return e != nullptr && e->ukind == KCONST; }
bool uentry_isEnumConstant(uentry e) { return e != nullptr && e->ukind == KENUMMEMBER; }
bool uentry_isEitherConstant(uentry e) { return uentry_isConstant(e) || uentry_isEnumConstant(e); }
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

static bool uentry_vkindIn(uentry e, std::initializer_list<vkind> ks) {
  if (!uentry_isVar(e)) return false;
  for (vkind k : ks) if (e->info->var.kind == k) return true;
  return false;
}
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
bool uentry_isMutableDatatype(uentry e) {
  return uentry_isDatatype(e) && e->info->datatype.mut != NO;
}
bool uentry_isRefCountedDatatype(uentry e) {
  return uentry_isDatatype(e) && sRef_isRefCounted(e->sref);
}
bool uentry_isGlobalVariable(uentry e) { return uentry_isVar(e) && sRef_isGlobal(e->sref); }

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

/* ---- Library text ----
**
** An entry's library line is built from the library texts of types,
** storage references, reference and globals sets and state clauses,
** which do not exist yet.  Until they do, writing or reading an entry is
** an internal error and gives nothing, so a library is never written or
** read with entries silently missing. */

static void uentry_noLibraryText(const char *operation) {
  llbug(message("%s: the library text of entries is not available", operation));
}

cstring uentry_dump(uentry v, bool omitName) {
  llassert(uentry_isValid(v));
  uentry_noLibraryText("uentry_dump");
  return nullptr;
}

cstring uentry_dumpEntry(uentry v) { return uentry_dump(v, false); }
cstring uentry_dumpParam(uentry v) { return uentry_dump(v, true); }

uentry uentry_undump(ekind kind, fileloc loc, char **s) {
  uentry_noLibraryText("uentry_undump");
  return nullptr;
}

/* ---- Interface in progress: bodies follow ---- */
fileloc uentry_currentLoc(void) { return fileloc_copy(g_currentloc); }
uentry uentry_makeFunctionAccess(const char *name, ctype t, int typeId, globSet globs, sRefSet mods, fileloc loc) {
  return uentry_makeFunction(name, t, typeId == USYMIDINVALID ? typeIdSet_emptySet() : typeIdSet_single(typeId), globs, mods, loc, false);
}
uentry uentry_makeSpecFunctionLoc(const char *name, ctype t, typeIdSet access, fileloc loc) { return uentry_makeFunction(name, t, access, nullptr, nullptr, loc, false); }
uentry uentry_makeForwardFunction(const char *name, typeIdSet access, fileloc loc) { return uentry_makeFunction(name, ctype_unknown, access, nullptr, nullptr, loc, false); }
uentry uentry_makeSpecFunction(const char *name, int typeId, fileloc loc) { return uentry_makeFunctionAccess(name, ctype_unknown, typeId, nullptr, nullptr, loc); }
uentry uentry_makeFunctionFull(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods, fileloc loc) { return uentry_makeFunction(name, t, access, globs, mods, loc, false); }
uentry uentry_makePrivFunction(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods, fileloc loc) { return uentry_makeFunction(name, t, access, globs, mods, loc, true); }
uentry uentry_makeIter(const char *name, ctype t, fileloc loc) { return uentry_makeIterAux(name, context_fileAccessTypes(), t, loc); }
uentry uentry_makeIterAux(const char *name, typeIdSet access, ctype t, fileloc loc) { uentry e = uentry_base(KITER, name, t, loc, false); e->sref = sRef_makeUnknown(); e->info->iter.access = access; return e; }
uentry uentry_makeEndIter(const char *name, fileloc loc) { return uentry_makeEndIterAux(name, context_fileAccessTypes(), loc); }
uentry uentry_makeEndIterAux(const char *name, typeIdSet access, fileloc loc) { cstring n = message("end_%s", name); uentry e = uentry_base(KENDITER, n, ctype_unknown, loc, false); cstring_free(n); e->sref = sRef_makeUnknown(); e->info->enditer.access = access; return e; }
uentry uentry_makeParam(idDecl t, int paramno) { return uentry_makeVariableParam(idDecl_getName(t), idDecl_getCtype(t), sRef_makeParam(paramno, idDecl_getCtype(t))); }
uentry uentry_makeIdVariable(idDecl t) { return uentry_makeVariableLoc(idDecl_getName(t), idDecl_getCtype(t), g_currentloc, false); }
uentry uentry_makeIdConstant(idDecl t) { return uentry_makeConstant(idDecl_getName(t), idDecl_getCtype(t), g_currentloc); }
uentry uentry_makeIdDatatype(idDecl t) { return uentry_makeDatatype(idDecl_getName(t), idDecl_getCtype(t), MAYBE, MAYBE, g_currentloc); }
uentry uentry_makeIdFunction(idDecl t) { return uentry_makeFunctionAccess(idDecl_getName(t), idDecl_getCtype(t), USYMIDINVALID, nullptr, nullptr, g_currentloc); }
uentry uentry_makeEnumInitializedConstant(const char *name, ctype t, exprNode expr) { return uentry_makeEnumMember(name, t); }
uentry uentry_copyWithName(cstring name, uentry e) { uentry r = uentry_copy(e); if (r) { cstring_free(r->uname); r->uname = name; } return r; }
void uentry_setName(uentry e, cstring name) { if (e) { cstring_free(e->uname); e->uname = name; } }
void uentry_setParams(uentry e, uentryList params) {}
void uentry_setRefParam(uentry e) {}
void uentry_setParamNo(uentry e, int paramno) {}
void uentry_setAliasKind(uentry e, alkind k) {}
void uentry_setRefCounted(uentry e) {}
void uentry_fixupSref(uentry e) {}
void uentry_setAbstract(uentry e) {}
void uentry_setConcrete(uentry e) {}
void uentry_setMutable(uentry e) {}
void uentry_setChecked(uentry e) {}
void uentry_setCheckMod(uentry e) {}
void uentry_setCheckedStrict(uentry e) {}
void uentry_addAccessType(uentry e, int typeId) {}
void uentry_clearDefined(uentry e) {}
void uentry_setDeclared(uentry e, fileloc loc) {}
void uentry_setDeclaredOnly(uentry e, fileloc loc) {}
void uentry_setDeclaredForce(uentry e, fileloc loc) {}
void uentry_setDeclaredForceOnly(uentry e, fileloc loc) {}
void uentry_setDeclaredDefined(uentry e, fileloc loc) {}
cstring uentry_getNameSpaced(uentry e) { return nullptr; }
const char *uentry_nameIfNotTag(uentry e) { return nullptr; }
bool uentry_hasGeneratedName(uentry e) { return false; }
sRef uentry_getOrigSref(uentry e) { return nullptr; }
qual uentry_nullPred(uentry e) { return QU_UNKNOWN; }
specialClauses uentry_getSpecialClauses(uentry e) { return nullptr; }
void uentry_reflectQualifiers(uentry e, qualList q) { qualList_clear(q); }
void uentry_reflectOtherQualifier(uentry e, qual q) {}
void uentry_setPrintfLike(uentry e) {}
void uentry_setScanfLike(uentry e) {}
void uentry_setMessageLike(uentry e) {}
void uentry_setImpTempParam(uentry e) {}
void uentry_setImpResult(uentry e, bool isSpec) {}
void uentry_checkParamArrays(uentry f) {}
void uentry_checkStaticStorage(uentry e) { uentry_setStatic(e); }
void uentry_checkMutableRep(uentry e) {}
void uentry_checkModGlobs(uentry e, sRefSet m) {}
void uentry_convertVarFunction(uentry e) {}
void uentry_convertToFunction(uentry e) {}
cstring uentry_unparseFull(uentry e) { return uentry_unparse(e); }
const char *uentry_reDefDecl(uentry old, uentry unew) { return "declared"; }
const char *uentry_specDeclName(uentry e) { return uentry_whereDeclared(e) != nullptr ? "previous declaration" : "specification"; }
const char *uentry_specOrDeclared(uentry e) { return uentry_whereDeclared(e) != nullptr ? "previously declared" : "specified"; }
const char *uentry_returnWord(uentry e) { return uentry_isFunction(e) ? "to return" : "as"; }
const char *uentry_ekindName(uentry e) { return "<Undefined>"; }
void uentry_showWhereLastPlain(uentry e) {}
void uentry_showWhereSpecified(uentry e) {}
void uentry_showWhereDeclared(uentry e) {}
void uentry_showWhereAny(uentry e) {}
void uentry_showPreviousDefinition(uentry e) {}
void uentry_showPreviousWithText(uentry e, const char *text) {}
void uentry_showPreviousWithOwnedText(uentry e, cstring text) { cstring_free(text); }
void uentry_showDefSpecInfo(uentry e, cstring text) { cstring_free(text); }
void uentry_showDefined(uentry e, fileloc loc) {}
bool uentry_isOut(uentry e) { return false; }
bool uentry_isPartial(uentry e) { return false; }
bool uentry_isSpecial(uentry e) { return false; }
bool uentry_possiblyNull(uentry e) { return false; }
bool uentry_isOnly(uentry e) { return false; }
bool uentry_isUnique(uentry e) { return false; }
bool uentry_isRefsField(uentry e) { return false; }
bool uentry_isRefCounted(uentry e) { return false; }
bool uentry_isNonLocal(uentry e) { return false; }
bool uentry_isVisibleExternally(uentry e) { return false; }
bool uentry_isFileStatic(uentry e) { return false; }
bool uentry_isForward(uentry e) { return false; }
bool uentry_isSpecifiedInSpecFile(uentry e) { return false; }
