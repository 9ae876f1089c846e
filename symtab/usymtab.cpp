/*
** usymtab.cpp: the scoped symbol table (core).
**
** What is here: the chain of tables, lookup by name and by level/index,
** adding and superseding entries, scopes, and branch tables pushed and
** popped without merging.  The later work on the table adds the copies
** of outer variables into branch tables with the merge of their states
** at joins, the shadowing and redeclaration checks, the end-of-scope and
** whole-program checks, function parameter scopes, the alias tables and
** the library form.  Until then a branch sees the outer entries directly
** and no aliases are known.
*/
#include "basic.h"
#include "usymtab.h"
#include "uentry.h"
#include "sRef.h"
#include "sRefSet.h"
#include "guardSet.h"
#include "ctype.h"
#include "multiVal.h"
#include "enumNameList.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "hashTable.h"
#include "llerror.h"
#include "context.h"
#include "ynm.h"
#include "uentryList.h"
#include "tagName.h"

#include <vector>

static usymtab globtab = nullptr;
static usymtab utab = nullptr;
static usymtab filetab = nullptr;
/* True while a library's symbols are read; until the first load ends. */
static bool inLoad = true;
static bool freeingTables = false;

static const int usymtab_globalSize = 1024;
static const int usymtab_hashSize = 1795;
static const int usymtab_step = 4;

/* ---- Creation ---- */

static usymtab usymtab_newTable(uskind kind, usymtab env, int level, int slots, bool branch) {
  usymtab t = dnew(struct s_usymtab);
  t->kind = kind;
  t->nentries = 0;
  t->nspace = slots;
  t->lexlevel = level;
  t->mustBreak = false;
  t->exitCode = XK_NEVERESCAPE;
  t->entries = dnewArray(uentry, slots);
  t->htable = nullptr;
  t->reftable = branch ? dnewArray(struct s_refentry, slots) : nullptr;
  t->guards = guardSet_new();
  t->aliases = nullptr;
  t->env = env;
  return t;
}

void usymtab_initMod(void) {
  globtab = usymtab_newTable(US_NORMAL, GLOBAL_ENV, globScope, usymtab_globalSize, false);
  globtab->htable = hashTable_create(usymtab_hashSize);
  utab = globtab;
  filetab = nullptr;
}

usymtab usymtab_create(uskind kind, usymtab env, bool nextlevel) {
  int level = env == nullptr ? globScope : env->lexlevel + (nextlevel ? 1 : 0);
  return usymtab_newTable(kind, env, level, usymtab_step, !nextlevel);
}

/* Entries of the file table are released, not freed: storage references
** and the checking context may still name them.  They are kept here and
** freed with the global table at the end of the run. */
static std::vector<uentry> &releasedEntries() {
  static std::vector<uentry> *entries = new std::vector<uentry>();
  return *entries;
}

static void usymtab_freeLevel(usymtab t) {
  if (t == nullptr) return;
  for (int i = 0; i < t->nentries; i++) {
    if (t == globtab) continue;
    if (t == filetab) releasedEntries().push_back(t->entries[i]);
    else uentry_free(t->entries[i]);
  }
  sfree(t->entries);
  t->entries = nullptr;
  sfree(t->reftable);
  guardSet_free(t->guards);
  hashTable_free(t->htable);
  sfree(t);
}

void usymtab_free(void) {
  freeingTables = true;
  while (utab != nullptr && utab != globtab) {
    usymtab env = utab->env;
    bool wasFile = utab == filetab;
    usymtab_freeLevel(utab);
    if (wasFile) filetab = nullptr;
    utab = env;
  }
  if (globtab != nullptr) {
    for (int i = 0; i < globtab->nentries; i++) uentry_free(globtab->entries[i]);
    usymtab_freeLevel(globtab);
    globtab = nullptr;
  }
  for (uentry e : releasedEntries()) uentry_free(e);
  releasedEntries().clear();
  utab = nullptr;
  freeingTables = false;
}

void usymtab_initBool(void) {
  if (!context_getFlag(FLG_NOLIB)) return;
  uentry b = uentry_makeBoolDatatype(YES);
  usymtab_supGlobalEntry(b);
  context_addBoolAccess();
  fileloc loc = fileloc_builtin();
  usymtab_supGlobalEntry(uentry_makeConstantAux(context_getFalseName(), ctype_bool, loc, false, multiVal_makeInt(0)));
  usymtab_supGlobalEntry(uentry_makeConstantAux(context_getTrueName(), ctype_bool, loc, false, multiVal_makeInt(1)));
  fileloc_free(loc);
}

/* ---- Scopes ---- */

static void usymtab_push(uskind kind, bool nextlevel) {
  utab = usymtab_create(kind, utab, nextlevel);
}

/* Pops utab and frees it. */
static void usymtab_pop(void) {
  llassert(utab != nullptr && utab != globtab);
  if (utab == nullptr || utab == globtab) return;
  usymtab t = utab;
  llassert(t->env != NULL);
  if (t->env != nullptr) {
    t->env->mustBreak = t->mustBreak;
    t->env->exitCode = t->exitCode;
  }
  utab = t->env;
  bool wasFile = t == filetab;
  usymtab_freeLevel(t);
  if (wasFile) filetab = nullptr;
}

void usymtab_enterFile(void) {
  llassert(utab == globtab);
  usymtab_push(US_NORMAL, true);
  filetab = utab;
}

void usymtab_exitFile(void) {
  llassert(utab != nullptr && utab->lexlevel == fileScope);
  usymtab_exitScope(nullptr);
  filetab = nullptr;
}

void usymtab_enterScope(void) {
  usymtab_push(US_NORMAL, true);
}

void usymtab_exitScope(exprNode expr) {
  usymtab_quietExitScope();
  usymtab_pop();
}

void usymtab_quietExitScope(void) {
  while (utab != nullptr && utab->kind == US_CBRANCH) usymtab_pop();
  llassert(utab == nullptr || utab->kind != US_CBRANCH);
}

void usymtab_enterFunctionScope(uentry fn) {
  usymtab_push(US_NORMAL, true);
}

void usymtab_popScope(fileloc loc) {
  usymtab_pop();
}

/* The end-of-scope and whole-program checks come with the work on them. */
void usymtab_checkFinalScope(bool isReturn) {}
void usymtab_allUsed(void) {}
void usymtab_checkSpecDefined(void) {}
void usymtab_exportLocal(void) {}
void usymtab_exportHeader(void) {}
void usymtab_displayAllUses(void) {}

bool usymtab_inGlobalScope(void) { return utab == globtab; }
bool usymtab_inFileScope(void) { return utab != nullptr && utab->lexlevel == fileScope; }
bool usymtab_inFunctionScope(void) { return utab != nullptr && utab->lexlevel == functionScope; }
bool usymtab_inDeepScope(void) { return utab != nullptr && utab->lexlevel > paramsScope; }
int usymtab_getLexLevel(void) { return utab == nullptr ? globScope : utab->lexlevel; }

bool usymtab_isBranch(usymtab u) {
  return u != nullptr && (u->kind == US_TBRANCH || u->kind == US_FBRANCH || u->kind == US_CBRANCH || u->kind == US_SWITCH);
}

/* ---- Branches (pushed and popped without merging for now) ---- */

void usymtab_trueBranch(guardSet guards) {
  usymtab_push(US_TBRANCH, false);
  guardSet_free(utab->guards);
  utab->guards = guards == nullptr ? guardSet_new() : guards;
}

void usymtab_altBranch(guardSet guards) {
  llassert(utab != nullptr && utab->kind == US_TBRANCH);
  usymtab_push(US_FBRANCH, false);
  guardSet_free(utab->guards);
  utab->guards = guards == nullptr ? guardSet_new() : guards;
}

static void usymtab_popKind(uskind kind) {
  llassert(utab != nullptr && utab->kind == kind);
  if (utab != nullptr && utab->kind == kind) usymtab_pop();
}

void usymtab_popBranches(exprNode pred, exprNode tbranch, exprNode fbranch, bool isOpt, clause cl) {
  if (utab != nullptr && utab->kind == US_FBRANCH) usymtab_pop();
  usymtab_popKind(US_TBRANCH);
}

void usymtab_popTrueBranch(exprNode pred, exprNode tbranch, clause cl) { usymtab_popKind(US_TBRANCH); }
void usymtab_popTrueExecBranch(exprNode pred, exprNode tbranch, clause cl) { usymtab_popKind(US_TBRANCH); }
void usymtab_popAndBranch(exprNode pred, exprNode rhs) { usymtab_popKind(US_TBRANCH); }
void usymtab_popOrBranch(exprNode pred, exprNode rhs) { usymtab_popKind(US_TBRANCH); }

void usymtab_switchBranch(void) {
  usymtab_push(US_SWITCH, false);
}

bool usymtab_newCase(exprNode ignored, exprNode label) {
  if (utab != nullptr && utab->kind == US_CBRANCH) usymtab_pop();
  usymtab_push(US_CBRANCH, false);
  return true;
}

void usymtab_caseBranch(void) {
  usymtab_push(US_CBRANCH, false);
}

void usymtab_exitSwitch(exprNode sw, bool allpaths) {
  while (utab != nullptr && utab->kind == US_CBRANCH) usymtab_pop();
  usymtab_popKind(US_SWITCH);
}

void usymtab_popBranch(void) { usymtab_pop(); }
void usymtab_popCaseBranch(void) { usymtab_popKind(US_CBRANCH); }

void usymtab_setExitCode(exitkind ex) {
  llassert(utab != GLOBAL_ENV);
  if (utab == nullptr) return;
  utab->exitCode = ex;
  if (exitkind_mustEscape(ex)) utab->mustBreak = true;
}

void usymtab_setMustBreak(void) {
  llassert(utab != GLOBAL_ENV);
  if (utab != nullptr) utab->mustBreak = true;
}

bool usymtab_mustEscape(usymtab s) {
  llassert(s != GLOBAL_ENV);
  return s != nullptr && exitkind_mustEscape(s->exitCode);
}

bool usymtab_mustBreak(usymtab s) {
  llassert(s != GLOBAL_ENV);
  return s != nullptr && s->mustBreak;
}

/* ---- Lookup ---- */

usymId usymtab_getIndex(usymtab t, const char *name) {
  if (t == nullptr || name == nullptr) return NOT_FOUND;
  if (t->htable != nullptr) {
    int i = hashTable_lookup(t->htable, name);
    return (i >= 0 && i < t->nentries) ? i : NOT_FOUND;
  }
  for (int i = 0; i < t->nentries; i++) {
    if (cstring_equal(uentry_rawName(t->entries[i]), name)) return i;
  }
  return NOT_FOUND;
}

static uentry usymtab_lookupAux(usymtab t, const char *name) {
  for (; t != nullptr; t = t->env) {
    usymId i = usymtab_getIndex(t, name);
    if (i != NOT_FOUND) return t->entries[i];
  }
  return nullptr;
}

uentry usymtab_lookupSafe(const char *name) { return usymtab_lookupAux(utab, name); }

uentry usymtab_lookup(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  if (e == nullptr) llerror_fatalError(message("usymtab_lookup: not found: %s", name));
  return e;
}

uentry usymtab_lookupExposeGlob(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  if (e == nullptr) llerror_fatalBug(message("usymtab_lookup: not found: *%s*", name));
  if (uentry_isPrivate(e)) llerror_fatalBug(message("usymtab_lookup: private: *%s*", name));
  return e;
}

uentry usymtab_lookupGlobSafe(const char *name) { return usymtab_lookupAux(globtab, name); }
uentry usymtab_lookupGlobQuiet(const char *name) { return usymtab_lookupAux(globtab, name); }

uentry usymtab_lookupGlob(const char *name) {
  uentry e = usymtab_lookupGlobSafe(name);
  if (e == nullptr) llerror_fatalBug(message("usymtab_lookup: not found: %s", name));
  if (uentry_isPrivate(e)) llerror_fatalBug(message("usymtab_lookup: private: %s", name));
  return e;
}

/* tag is the stored tag name (consumed). */
static uentry usymtab_lookupTag(cstring tag) {
  uentry e = usymtab_lookupGlob(tag);
  cstring_free(tag);
  return e;
}

uentry usymtab_lookupStructTag(const char *name) { return usymtab_lookupTag(makeStruct(name)); }
uentry usymtab_lookupUnionTag(const char *name) { return usymtab_lookupTag(makeUnion(name)); }
uentry usymtab_lookupEnumTag(const char *name) { return usymtab_lookupTag(makeEnum(name)); }

/* The type that typeOf gives the global datatype name (not a tag); an
** unknown name is an internal error. */
static ctype usymtab_datatypeType(const char *name, ctype (*typeOf)(uentry)) {
  uentry e = usymtab_lookupGlobSafe(name);
  if (!uentry_isDatatype(e) || uentry_isAnyTag(e)) {
    llbug(message("usymtab_lookupType: not found: %s", name));
    return ctype_unknown;
  }
  return typeOf(e);
}

ctype usymtab_lookupType(const char *name) { return usymtab_datatypeType(name, uentry_getAbstractType); }
ctype usymtab_lookupRealType(const char *name) { return usymtab_datatypeType(name, uentry_getRealType); }

bool usymtab_exists(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  return e != nullptr && !uentry_isPrivate(e);
}
bool usymtab_existsVar(const char *name) { return usymtab_lookupSafe(name) != nullptr; }
bool usymtab_existsVisibleVar(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  return e != nullptr && !uentry_isPrivate(e) && uentry_isVar(e);
}
bool usymtab_existsReal(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  return e != nullptr && !uentry_isPrivate(e) && !uentry_isExpandedMacro(e);
}
bool usymtab_existsGlob(const char *name) {
  uentry e = usymtab_lookupGlobSafe(name);
  return e != nullptr && !uentry_isPrivate(e);
}
bool usymtab_existsGlobAny(const char *name) { return usymtab_lookupGlobSafe(name) != nullptr; }
bool usymtab_existsType(const char *name) {
  uentry e = usymtab_lookupGlobSafe(name);
  return uentry_isDatatype(e) && !uentry_isPrivate(e);
}
bool usymtab_existsTypeEither(const char *name) { return uentry_isDatatype(usymtab_lookupGlobSafe(name)); }

/* tag is the stored tag name (consumed). */
static bool usymtab_existsTag(cstring tag) {
  bool res = usymtab_existsGlob(tag);
  cstring_free(tag);
  return res;
}
bool usymtab_existsStructTag(const char *name) { return usymtab_existsTag(makeStruct(name)); }
bool usymtab_existsUnionTag(const char *name) { return usymtab_existsTag(makeUnion(name)); }
bool usymtab_existsEnumTag(const char *name) { return usymtab_existsTag(makeEnum(name)); }

usymId usymtab_getId(const char *name) {
  usymId i = usymtab_getIndex(globtab, name);
  if (i == NOT_FOUND || uentry_isPrivate(globtab->entries[i])) return USYMIDINVALID;
  return i;
}

usymId usymtab_getTypeId(const char *name) {
  usymId i = usymtab_getIndex(globtab, name);
  if (i == NOT_FOUND || !uentry_isDatatype(globtab->entries[i])) return USYMIDINVALID;
  return i;
}

uentry usymtab_getGlobalEntry(usymId uid) {
  if (globtab == nullptr) return nullptr;
  if (inLoad) return usymtab_getGlobalEntrySafe(uid);
  llassert(uid >= 0 && uid < globtab->nentries);
  return usymtab_getGlobalEntrySafe(uid);
}

uentry usymtab_getGlobalEntrySafe(usymId uid) {
  if (globtab == nullptr || uid < 0 || uid >= globtab->nentries) return nullptr;
  return globtab->entries[uid];
}

uentry usymtab_getTypeEntry(usymId uid) { return usymtab_getGlobalEntry(uid); }

uentry usymtab_getTypeEntrySafe(usymId uid) {
  if (freeingTables) return nullptr;
  uentry e = usymtab_getGlobalEntrySafe(uid);
  if (usymtab_getLexLevel() < functionScope || e == nullptr) return e;
  uentry local = usymtab_lookupSafe(uentry_rawName(e));
  return local == nullptr ? e : local;
}

cstring usymtab_getTypeEntryName(usymId uid) {
  if (freeingTables) return cstring_copy("<freetype>");
  uentry e = usymtab_getTypeEntrySafe(uid);
  if (e == nullptr) {
    if (inLoad) return message("<missing type: %d>", uid);
    llbug(message("type undefined: %d", uid));
    return message("<missing type: %d>", uid);
  }
  return uentry_getName(e);
}

bool usymtab_isBoolType(usymId uid) {
  uentry e = usymtab_getGlobalEntrySafe(uid);
  return e != nullptr && cstring_equal(uentry_rawName(e), context_getBoolName());
}

uentry usymtab_getEntry(usymtab t, usymId uid) {
  if (t == nullptr || uid < 0 || uid >= t->nentries) {
    llbug(message("usymtab_getEntry: out of range: level = %d [%d]", t == nullptr ? -1 : t->lexlevel, uid));
    return nullptr;
  }
  return t->entries[uid];
}

uentry usymtab_fetchIndex(usymtab t, int i) {
  llassert(t != nullptr && i >= 0 && i < t->nentries);
  if (t == nullptr || i < 0 || i >= t->nentries) return nullptr;
  return t->entries[i];
}

/* The scope table of a level in the current chain (branches skipped). */
static usymtab usymtab_scopeAt(int level) {
  if (level == globScope) return globtab;
  if (level == fileScope) return filetab;
  for (usymtab t = utab; t != nullptr; t = t->env) {
    if (t->lexlevel == level && t->reftable == nullptr) return t;
    if (t->lexlevel < level) break;
  }
  return nullptr;
}

uentry usymtab_getRefQuiet(int level, usymId index) {
  usymtab t = usymtab_scopeAt(level);
  if (t == nullptr || index < 0 || index >= t->nentries) return nullptr;
  return t->entries[index];
}

uentry usymtab_getRef(bool branch, int level, usymId index) {
  return usymtab_getRefQuiet(level, index);
}

uentry usymtab_getParam(int n) {
  return usymtab_getRefQuiet(paramsScope, n);
}

/* ---- Adding and superseding ---- */

void usymtab_addEntryQuiet(usymtab t, uentry e) {
  if (t == nullptr || e == nullptr) return;
  if (t->nspace <= 0) {
    /* Grow geometrically (never by less than the step), so that adding n
    ** entries stays linear: the global table takes one entry per macro. */
    int grow = t->nentries > usymtab_step ? t->nentries : usymtab_step;
    int total = t->nentries + grow;
    uentry *fresh = dnewArray(uentry, total);
    for (int i = 0; i < t->nentries; i++) fresh[i] = t->entries[i];
    sfree(t->entries);
    t->entries = fresh;
    if (t->reftable != nullptr) {
      struct s_refentry *refs = dnewArray(struct s_refentry, total);
      for (int i = 0; i < t->nentries; i++) refs[i] = t->reftable[i];
      sfree(t->reftable);
      t->reftable = refs;
    }
    t->nspace = grow;
  }
  int i = t->nentries;
  t->entries[i] = e;
  if (t->htable != nullptr && uentry_rawName(e) != nullptr) hashTable_insert(t->htable, uentry_rawName(e), i);
  t->nentries++;
  t->nspace--;
}

static ctype usymtab_srefType(uentry e) {
  ctype t = uentry_getType(e);
  if (uentry_isFunction(e) && ctype_isFunction(t)) return ctype_baseFunction(t);
  return t;
}

/* The entry's reference becomes the program variable (level, index); it
** keeps the states its declaration gave it. */
static void usymtab_giveSref(usymtab t, uentry e, int index) {
  uentry_setSref(e, sRef_makeCvar(t->lexlevel, index, usymtab_srefType(e)));
}

usymId usymtab_addEntryBase(usymtab t, uentry e, bool isSref) {
  if (t == nullptr || e == nullptr) return USYMIDINVALID;
  llassert(!uentry_isElipsisMarker(e));
  if (uentry_isElipsisMarker(e)) return USYMIDINVALID;
  if (uentry_isAnyTag(e) && t != globtab) {
    llbug(message("non-global tag: %s / %d", uentry_rawName(e), t->lexlevel));
  }
  if (t->lexlevel == fileScope && (!uentry_isStatic(e) || uentry_isAnyTag(e))) t = globtab;
  int index = t->nentries;
  if (isSref) usymtab_giveSref(t, e, index);
  if (uentry_isDatatype(e) && !uentry_isAnyTag(e)) uentry_setAbstractType(e, index);
  usymtab_addEntryQuiet(t, e);
  return index;
}

/* Replaces the entry at slot i of t by e. */
static void usymtab_replaceAt(usymtab t, int i, uentry e) {
  uentry old = t->entries[i];
  t->entries[i] = e;
  if (t->htable != nullptr && uentry_rawName(old) != nullptr) {
    hashTable_replaceKey(t->htable, uentry_rawName(old), uentry_rawName(e));
  }
  uentry_free(old);
}

usymId usymtab_supEntryAux(usymtab st, uentry e, bool isSref) {
  if (st == nullptr || e == nullptr) return USYMIDINVALID;
  bool toFile = false;
  if (st->lexlevel == fileScope && (!uentry_isStatic(e) || uentry_isAnyTag(e))) st = globtab;
  if (uentry_isStatic(e) && !uentry_isAnyTag(e) && (uentry_isFunction(e) || st == globtab)) {
    llassert(filetab != NULL);
    if (filetab != nullptr) {
      st = filetab;
      toFile = true;
    }
  }
  usymId i = usymtab_getIndex(st, uentry_rawName(e));
  if (i == NOT_FOUND) {
    i = usymtab_addEntryBase(st, e, isSref);
  } else {
    /* Declaration merging comes with the declaration checks; for now the
    ** newer declaration replaces the older one. */
    usymtab_replaceAt(st, i, e);
    if (uentry_isDatatype(e) && !uentry_isAnyTag(e)) uentry_setAbstractType(e, i);
    if (isSref) usymtab_giveSref(st, e, i);
  }
  return toFile ? USYMIDINVALID : i;
}

usymId usymtab_supEntry(uentry e) { return usymtab_supEntryAux(utab, e, false); }

sRef usymtab_supEntrySref(uentry e) {
  cstring name = cstring_copy(uentry_rawName(e));
  usymtab_supEntryAux(utab, e, true);
  uentry stored = usymtab_lookupSafe(name);
  cstring_free(name);
  return uentry_getSref(stored);
}

/* Supersedes e in t and answers the entry now stored under its name
** there, else in the file table. */
static uentry usymtab_supEntryStored(usymtab t, uentry e) {
  cstring name = cstring_copy(uentry_rawName(e));
  usymtab_supEntryAux(t, e, false);
  uentry stored = usymtab_lookupAux(t, name);
  if (stored == nullptr && filetab != nullptr) stored = usymtab_lookupAux(filetab, name);
  cstring_free(name);
  return stored;
}

uentry usymtab_supEntryReturn(uentry e) { return usymtab_supEntryStored(utab, e); }

void usymtab_supEntryCurrent(uentry e) { usymtab_replaceOrAdd(utab, e); }

void usymtab_replaceEntry(uentry e) {
  sRef s = uentry_getSref(e);
  if (s == nullptr || sRef_isKindUnknown(s) || sRef_isType(s)) usymtab_supEntryAux(utab, e, true);
  else usymtab_supEntry(e);
}

uentry usymtab_supGlobalEntryReturn(uentry e) { return usymtab_supEntryStored(globtab, e); }

void usymtab_supGlobalEntry(uentry e) { usymtab_supEntryAux(globtab, e, false); }

uentry usymtab_supReturnTypeEntry(uentry e) {
  return usymtab_supGlobalEntryReturn(e);
}

ctype usymtab_supTypeEntry(uentry e) {
  uentry stored = usymtab_supReturnTypeEntry(e);
  if (!uentry_isDatatype(stored)) return ctype_unknown;
  return uentry_isAnyTag(stored) ? uentry_getType(stored) : stored->info->datatype.type;
}

ctype usymtab_supExposedTypeEntry(uentry e, bool makeAbstract) {
  if (makeAbstract && uentry_isDatatype(e)) e->info->datatype.abs = YES;
  if (!makeAbstract || !uentry_isAnyTag(e)) return usymtab_supTypeEntry(e);
  /* A tag made abstract (a struct or union declared without its fields)
  ** is named by the abstract type of its own id; tags always live in the
  ** global table. */
  usymId uid = usymtab_supEntryAux(globtab, e, false);
  uentry stored = usymtab_getGlobalEntrySafe(uid);
  if (!uentry_isDatatype(stored)) return ctype_unknown;
  uentry_setAbstractType(stored, uid);
  return uentry_getAbstractType(stored);
}

ctype usymtab_supAbstractTypeEntry(uentry e) { return usymtab_supExposedTypeEntry(e, true); }

void usymtab_supFileEntry(uentry e) {
  llassert(filetab != usymtab_undefined);
  if (filetab == nullptr) {
    uentry_free(e);
    return;
  }
  usymId i = usymtab_getIndex(filetab, uentry_rawName(e));
  if (i == NOT_FOUND) usymtab_addEntryQuiet(filetab, e);
  else usymtab_replaceAt(filetab, i, e);
}

usymId usymtab_addEntry(uentry e) {
  if (usymtab_lookupSafe(uentry_rawName(e)) != nullptr) {
    llbug(message("Entry already exists: %s", uentry_rawName(e)));
  }
  return usymtab_addEntryBase(utab, e, false);
}

usymId usymtab_addGlobalEntry(uentry e) { return usymtab_addEntryBase(globtab, e, false); }

uentry usymtab_addEntryAlways(usymtab t, uentry e) {
  uentry visible = usymtab_lookupAux(t, uentry_rawName(e));
  if (visible != nullptr) {
    uentry_free(e);
    return visible;
  }
  if (uentry_isVar(e)) uentry_setSref(e, sRef_makeCvar(globScope, t->nentries, uentry_getType(e)));
  usymtab_addEntryQuiet(t, e);
  return e;
}

void usymtab_replaceOrAdd(usymtab t, uentry e) {
  if (t == nullptr || e == nullptr) return;
  usymId i = usymtab_getIndex(t, uentry_rawName(e));
  if (i != NOT_FOUND) usymtab_replaceAt(t, i, e);
  else usymtab_addEntryBase(t, e, false);
}

/* ---- Guards and aliases ---- */

void usymtab_addGuards(guardSet g) {
  if (utab == nullptr || g == nullptr) return;
  utab->guards = guardSet_union(utab->guards, g);
}

static int usymtab_guardLevel(sRef s) {
  int l = sRef_lexLevel(s);
  return l < paramsScope ? paramsScope : l;
}

bool usymtab_isGuardedAux(sRef s) {
  int level = usymtab_guardLevel(s);
  for (usymtab t = utab; t != nullptr && t->lexlevel >= level; t = t->env) {
    if (guardSet_isGuarded(t->guards, s)) return true;
  }
  return false;
}

bool usymtab_checkAllAliases(sRef s) {
  return usymtab_isGuardedAux(s);
}

bool usymtab_isProbableNull(sRef s) {
  int level = usymtab_guardLevel(s);
  for (sRef r = s; r != nullptr; r = sRef_getBaseSafe(r)) {
    for (usymtab t = utab; t != nullptr && t->lexlevel >= level; t = t->env) {
      if (t->kind == US_CBRANCH) continue;
      if (guardSet_isProbableNull(t->guards, r)) return true;
    }
  }
  return false;
}

/* No alias table yet: no reference is known to alias another. */
sRefSet usymtab_canAlias(sRef s) { return nullptr; }
sRefSet usymtab_aliasedBy(sRef s) { return nullptr; }
sRefSet usymtab_allAliases(sRef s) { return nullptr; }
void usymtab_clearAlias(sRef s) {}
void usymtab_addMustAlias(sRef s, sRef al) {}
void usymtab_addForceMustAlias(sRef s, sRef al) {}

/* ---- Type-table support ---- */

bool usymtab_matchForwardStruct(usymId u1, usymId u2) {
  uentry e1 = usymtab_getGlobalEntrySafe(u1);
  uentry e2 = usymtab_getGlobalEntrySafe(u2);
  if (!uentry_isAnyTag(e2) || e1 == nullptr) return false;
  ctype t = uentry_getType(e1);
  if (!ctype_isPointer(t)) return false;
  ctype pt = ctype_baseArrayPtr(t);
  if (!ctype_isUA(pt)) return false;
  usymId id = ctype_typeId(pt);
  if (id == u2) return true;
  if (id == USYMIDINVALID) return false;
  uentry e3 = usymtab_getGlobalEntrySafe(id);
  ctype t3 = uentry_getType(e3);
  return e3 != nullptr && ctype_isUA(t3) && ctype_typeId(t3) == u2;
}

static bool usymtab_isGeneratedTag(uentry e) { return isFakeTag(uentry_rawName(e)); }

static ctype usymtab_fieldsType(uentryList fields, ekind kind) {
  if (fileloc_isSpecOrLib(g_currentloc)) return ctype_undefined;
  if (globtab == nullptr) return ctype_undefined;
  for (int i = 0; i < globtab->nentries; i++) {
    uentry e = globtab->entries[i];
    if (e == nullptr || e->ukind != kind || !usymtab_isGeneratedTag(e)) continue;
    ctype t = uentry_getType(e);
    bool shape = kind == KSTRUCTTAG ? ctype_isStruct(t) : ctype_isUnion(t);
    if (shape && uentryList_compareFields(ctype_getFields(t), fields) == 0) return uentry_getAbstractType(e);
  }
  return ctype_undefined;
}

ctype usymtab_structFieldsType(uentryList fields) { return usymtab_fieldsType(fields, KSTRUCTTAG); }
ctype usymtab_unionFieldsType(uentryList fields) { return usymtab_fieldsType(fields, KUNIONTAG); }

ctype usymtab_enumEnumNameListType(enumNameList names) {
  if (globtab == nullptr) return ctype_undefined;
  for (int i = 0; i < globtab->nentries; i++) {
    uentry e = globtab->entries[i];
    if (e == nullptr || e->ukind != KENUMTAG || !usymtab_isGeneratedTag(e)) continue;
    ctype t = uentry_getType(e);
    if (ctype_isEnum(t) && enumNameList_equal(ctype_enumMembers(t), names)) return t;
  }
  return ctype_undefined;
}

/* ---- Library file ---- */
usymtab usymtab_getGlobalTab(void) { return globtab; }
void usymtab_setInLoad(bool on) { inLoad = on; }

/* ---- Inspection ---- */

static const char *uskind_unparse(uskind k) {
  switch (k) {
    case US_GLOBAL: return "global";
    case US_NORMAL: return "normal";
    case US_TBRANCH: return "true";
    case US_FBRANCH: return "false";
    case US_CBRANCH: return "case";
    case US_SWITCH: return "switch";
  }
  BADBRANCH;
}

cstring usymtab_unparseStackTop(void) {
  cstring res = cstring_copy("[");
  bool first = true;
  for (usymtab t = utab; t != nullptr; t = t->env) {
    res = message("%q%s%s", res, first ? " " : ", ", uskind_unparse(t->kind));
    first = false;
  }
  return cstring_concatFreeFirst(res, " ]");
}

void usymtab_printAll(void) {
  FILE *f = llerror_msgStream();
  fprintf(f, "<<< [symbol table] >>>\n");
  for (usymtab t = utab; t != nullptr && t != globtab; t = t->env) {
    fprintf(f, "level: %d (%s)\n", t->lexlevel, uskind_unparse(t->kind));
    for (int i = 0; i < t->nentries; i++) fprintf(f, "%s\n", uentry_rawName(t->entries[i]));
  }
  fprintf(f, "<<< end usymtab >>>\n");
}
