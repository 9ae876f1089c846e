/*
** sRef.h: storage references.
**
** A storage reference names one piece of storage the checker tracks while
** it walks C code (a parameter, a variable, a field, an array element, a
** pointer target, an address, a call result, a special global state) and
** carries its definition, null, alias and exposure states, where each was
** last set, and the set of references derived from it.
**
** Ownership: a reference made while a function body is checked belongs to
** the per-function reference table and is freed, with every other such
** reference, when the function is left (sRef_exitFunctionScope).  A
** reference made outside a function lives to the end of the run.  Derived
** references are shared through their base's deriv set and never freed
** one by one.  The four special references are cached and never freed.
** NULL is the undefined reference; every operation accepts it.
*/
#ifndef GARVEK_SREF_H
#define GARVEK_SREF_H

#include "basic.h"
#include "varKinds.h"
#include "stateInfo.h"
#include "ynm.h"

typedef enum : unsigned char {
  SK_PARAM = 0,
  SK_ARRAYFETCH = 1,
  SK_FIELD = 2,
  SK_PTR = 3,
  SK_ADR = 4,
  SK_CONST = 5,
  SK_CVAR = 6,
  SK_UNCONSTRAINED = 7,
  SK_OBJECT = 8,
  SK_CONJ = 9,
  SK_EXTERNAL = 10,
  SK_DERIVED = 11,
  SK_NEW = 12,
  SK_TYPE = 13,
  SK_RESULT = 14,
  SK_SPECIAL = 15,
  SK_UNKNOWN = 16
} skind;

typedef enum : unsigned char {
  SR_NOTHING = 0,
  SR_INTERNAL = 1,
  SR_SPECSTATE = 2,
  SR_SYSTEM = 3
} speckind;

/* Kind information.  One cell per reference that has any; the cell and
** the field name are owned by the reference, the sub-references are not. */
struct s_sRefArrayInfo {
  sRef arr;
  bool indknown;
  int ind;
};
struct s_sRefFieldInfo {
  sRef rec;
  cstring field;  /* owned copy */
};
struct s_sRefCvarInfo {
  int lexlevel;
  usymId index;
};
struct s_sRefConjInfo {
  sRef a;
  sRef b;
};
typedef union u_sRefInfo {
  int paramno;                       /* SK_PARAM */
  struct s_sRefArrayInfo arrayfetch; /* SK_ARRAYFETCH */
  struct s_sRefFieldInfo field;      /* SK_FIELD */
  sRef ref;                          /* SK_PTR, SK_ADR, SK_EXTERNAL, SK_DERIVED */
  struct s_sRefCvarInfo cvar;        /* SK_CVAR */
  cstring fname;                     /* SK_UNCONSTRAINED, SK_NEW (owned copy, may be NULL) */
  ctype object;                      /* SK_OBJECT */
  struct s_sRefConjInfo conj;        /* SK_CONJ */
  speckind spec;                     /* SK_SPECIAL */
} *sRefInfo;

struct s_sRef {
  unsigned mark : 1;      /* bit 0: set by sRef_new; see sRef_clearMarkBit */
  unsigned modified : 1;  /* bit 1: the storage was modified */
  unsigned infunc : 1;    /* registered in the per-function table */
  unsigned outertouched : 1; /* outside reference that gained in-function links */
  unsigned outerkept : 1; /* outside reference whose states the current function keeps */
  /* A pointer moved by an offset (p + i): a copy of the pointer's reference
  ** standing for storage of its own, so that what a transfer does to it
  ** stays with it and never reaches the pointer or its aliases. */
  unsigned offset : 1;
  skind kind;
  int touchslot;          /* while outertouched: its place in the touched list */
  int keptslot;           /* while outerkept: its place in the kept list */
  int outerslot;          /* made outside a function: its place in the outside list */
  ctype type;
  sstate defstate;
  nstate nullstate;
  alkind aliaskind;
  alkind oaliaskind;
  exkind expkind;
  exkind oexpkind;
  stateInfo expinfo;
  stateInfo aliasinfo;
  stateInfo definfo;
  stateInfo nullinfo;
  sRefInfo info;
  sRefSet deriv;   /* owned set; members not owned */
};

inline bool sRef_isValid(sRef s) { return s != nullptr; }
inline bool sRef_isInvalid(sRef s) { return s == nullptr; }
#define sRef_undefined ((sRef) nullptr)

/* ---- Construction (every constructor goes through sRef_new) ---- */
sRef sRef_new(void);
sRef sRef_makeUnknown(void);
sRef sRef_makeParam(int paramno, ctype t);
sRef sRef_makeCvar(int level, usymId index, ctype t);
sRef sRef_makeGlobal(usymId index, ctype t);
sRef sRef_makeConst(ctype t);
sRef sRef_makeType(ctype t);
sRef sRef_makeNew(ctype t, sRef templ, const char *fname);
sRef sRef_makeResult(void);
sRef sRef_makeResultOfType(ctype t);
sRef sRef_makeObject(ctype t);
sRef sRef_makeUnconstrained(const char *fname);
sRef sRef_makeExternal(sRef t);
sRef sRef_makeDerived(sRef t);
sRef sRef_makeConj(sRef a, sRef b);
sRef sRef_makeSpecial(speckind k);
/* The cached special references (never freed). */
sRef sRef_makeNothing(void);
sRef sRef_makeInternalState(void);
sRef sRef_makeSpecState(void);
sRef sRef_makeSystemState(void);

/* ---- Copies and state transfer ---- */
sRef sRef_copy(sRef s);
/* A copy that is not registered in the per-function table and survives
** the function; sub-references made inside the function are copied too. */
sRef sRef_copyOutsideFunction(sRef s);
void sRef_updateFrom(sRef res, sRef other);
/* Counts the changes made to the kind or kind information of references
** that may already be members of sets (an update from another reference,
** a new parameter number), so that a set's lookup index knows when to
** rebuild itself. */
unsigned long sRef_shapeEpoch(void);
/* Counts the changes of exposure that finding a derived reference makes
** (it takes its base's exposure): while it stands, finding one again
** changes nothing. */
unsigned long sRef_exKindChanges(void);
/* res (with no information yet) takes a copy of other's information
** whose sub-references are copied outside the current function, so that
** they outlive it. */
void sRef_copyInfoOutside(sRef res, sRef other);
/* Fills only the states res lacks (unknown) from other. */
void sRef_fillStateFrom(sRef res, sRef other);
/* res takes other's four states with their explanations (overwrites). */
void sRef_copyStates(sRef res, sRef other);
void sRef_free(sRef s);

/* ---- Accessors ---- */
ctype sRef_getType(sRef s);
void sRef_setType(sRef s, ctype t);
sstate sRef_getDefState(sRef s);
nstate sRef_getNullState(sRef s);
alkind sRef_getAliasKind(sRef s);
alkind sRef_getOrigAliasKind(sRef s);
exkind sRef_getExKind(sRef s);
exkind sRef_getOrigExKind(sRef s);
void sRef_setOrigAliasKind(sRef s, alkind k);
sRefSet sRef_getDerivs(sRef s);  /* borrowed */
/* The reference of p moved by an offset: a copy of p marked as such. */
sRef sRef_makeOffset(sRef p);
inline bool sRef_isOffset(sRef s) { return s != nullptr && s->offset; }
bool sRef_hasDerivs(sRef s);
void sRef_setParamNo(sRef s, int n);
int sRef_getParam(sRef s);
const char *sRef_unconstrainedName(sRef s);
bool sRef_isModified(sRef s);  /* TRUE for NULL */
void sRef_setMarkBit(sRef s);
void sRef_clearMarkBit(sRef s);
bool sRef_hasMarkBit(sRef s);
skind sRef_getKind(sRef s);  /* SK_UNKNOWN for NULL */

bool sRef_hasNullInfoLoc(sRef s);
bool sRef_hasExpInfoLoc(sRef s);
bool sRef_hasDefInfoLoc(sRef s);
bool sRef_hasAliasInfoLoc(sRef s);
bool sRef_hasAliasInfoRef(sRef s);
fileloc sRef_getNullInfoLoc(sRef s);   /* borrowed */
fileloc sRef_getExpInfoLoc(sRef s);
fileloc sRef_getDefInfoLoc(sRef s);
fileloc sRef_getAliasInfoLoc(sRef s);
sRef sRef_getAliasInfoRef(sRef s);

/* ---- Kind tests (a conjunction answers for either alternative) ---- */
bool sRef_isParam(sRef s);
bool sRef_isDirectParam(sRef s);
bool sRef_isArrayFetch(sRef s);
bool sRef_isField(sRef s);
bool sRef_isPointer(sRef s);
bool sRef_isAddress(sRef s);
bool sRef_isConst(sRef s);
bool sRef_isCvar(sRef s);
bool sRef_isObject(sRef s);
bool sRef_isExternal(sRef s);
bool sRef_isDerived(sRef s);
/* Plain kind tests, no conjunction rule. */
bool sRef_isConj(sRef s);
bool sRef_isResult(sRef s);
bool sRef_isNew(sRef s);
bool sRef_isType(sRef s);
bool sRef_isKindUnknown(sRef s);
bool sRef_isKindSpecial(sRef s);
bool sRef_isUnconstrained(sRef s);
bool sRef_isNothing(sRef s);
bool sRef_isInternalState(sRef s);
bool sRef_isSpecState(sRef s);
bool sRef_isSystemState(sRef s);
bool sRef_isInternalOrSpecState(sRef s);
/* Scope tests. */
bool sRef_isRealGlobal(sRef s);   /* variable at level 0 */
bool sRef_isFileStatic(sRef s);   /* level 1 */
bool sRef_isGlobal(sRef s);       /* level below 2 */
bool sRef_isLocalVar(sRef s);     /* variable above level 1 */
bool sRef_isParamOrLocal(sRef s);

/* ---- Module switches ---- */
void sRef_enterFunctionScope(void);
void sRef_exitFunctionScope(void);
void sRef_setInFunction(void);
void sRef_clearInFunction(void);
void sRef_suspendInFunction(void);
void sRef_resumeInFunction(void);
bool sRef_modInFunction(void);
/* The states of a reference that outlives the function (a global's, a
** constant's) as they are when the function first reaches it; they are
** put back when the function is left, so that what one function does to
** shared storage (and the repairs after its reports) never reaches the
** next.  References made in the function are left alone. */
void sRef_keepOutsideState(sRef s);
/* s takes old's place as an entry's outside reference: the states kept for
** old are put back into s. */
void sRef_passOutsideState(sRef old, sRef s);
/* Puts the kept states back (also done when the function is left). */
void sRef_restoreOutsideStates(void);
void sRef_protectDerivs(void);
void sRef_clearProtectDerivs(void);
void sRef_freeAllRefs(void);

/* ---- State setters (NULL is ignored; loc may be NULL) ---- */
void sRef_setDefState(sRef s, sstate st, fileloc loc);
void sRef_setPartial(sRef s, fileloc loc);
void sRef_setAllocated(sRef s, fileloc loc);
void sRef_setAllocatedComplete(sRef s, fileloc loc);
void sRef_setShallowAllocatedComplete(sRef s, fileloc loc);
void sRef_setPdefined(sRef s, fileloc loc);
void sRef_setDefined(sRef s, fileloc loc);
void sRef_setDefinedNoClear(sRef s, fileloc loc);
void sRef_setDefinedComplete(sRef s, fileloc loc);
void sRef_setDefinedNoClearComplete(sRef s, fileloc loc);
void sRef_setDefinedNotPartialComplete(sRef s, fileloc loc);
void sRef_setUndefined(sRef s, fileloc loc);
void sRef_setDead(sRef s, fileloc loc);
void sRef_setMaybeDead(sRef s, fileloc loc);
void sRef_setDeadComplete(sRef s, fileloc loc);

void sRef_setNullState(sRef s, nstate ns, fileloc loc);
void sRef_setNullStateN(sRef s, nstate ns, fileloc loc);
void sRef_setNullUnknown(sRef s);
void sRef_setNullUnknownAt(sRef s, fileloc loc);
void sRef_setNotNull(sRef s, fileloc loc);
void sRef_setPosNull(sRef s, fileloc loc);
void sRef_setDefNull(sRef s, fileloc loc);
void sRef_setNullStateInnerComplete(sRef s, nstate ns, fileloc loc);
void sRef_mergeNullState(sRef s, nstate ns);

void sRef_setAliasKind(sRef s, alkind kind, fileloc loc);
void sRef_setAliasKindComplete(sRef s, alkind kind, fileloc loc);
void sRef_setAliasErrorComplete(sRef s, fileloc loc);
void sRef_setAliasKindFromRef(sRef s, sRef other, fileloc loc);
void sRef_setKept(sRef s, fileloc loc);
void sRef_setKeptComplete(sRef s, fileloc loc);
void sRef_setDependent(sRef s, fileloc loc);
void sRef_setDependentComplete(sRef s, fileloc loc);
void sRef_setOwned(sRef s, fileloc loc);
void sRef_setOnly(sRef s, fileloc loc);
void sRef_setFresh(sRef s, fileloc loc);
void sRef_setShared(sRef s, fileloc loc);

void sRef_setExKind(sRef s, exkind kind, fileloc loc);
void sRef_clearExKindComplete(sRef s, fileloc loc);

void sRef_saveOrigKinds(sRef s);
void sRef_restoreOrigKinds(sRef s);
/* The same, keeping what is known of the storage s points to: s holds the
** value it held (an alias of a place just overwritten). */
void sRef_restoreOrigKindsKeepParts(sRef s);
void sRef_setModified(sRef s);

void sRef_setAliasKindFromUentry(sRef s, uentry ue);
void sRef_setStateFromUentry(sRef s, uentry ue);
void sRef_setStateFromAbstractUentry(sRef s, uentry ue);
void sRef_setStateFromTypeOf(sRef s, ctype t);
void sRef_setStateFromType(sRef s);

/* Alias iteration over the current symbol table. */
typedef void (*sRefMod)(sRef, fileloc);
typedef void (*sRefModVal)(sRef, int, fileloc);
typedef void (*sRefShower)(sRef, sRef);
void sRef_applyComplete(sRefMod fn, sRef s, fileloc loc);
void sRef_applyCompleteWithKind(sRefModVal fn, sRef s, int value, fileloc loc);
void sRef_applyInnerComplete(sRefMod fn, sRef s, fileloc loc);
void sRef_applyInnerCompleteFrom(sRefShower fn, sRef s, sRef other);

/* ---- State predicates (FALSE for NULL unless stated) ---- */
bool sRef_isDead(sRef s);
bool sRef_isMaybeDead(sRef s);
bool sRef_isAllocated(sRef s);
bool sRef_isUndefined(sRef s);
bool sRef_isUnuseable(sRef s);
bool sRef_isReasonable(sRef s);
bool sRef_isNotDeadOrUndefined(sRef s);  /* TRUE for NULL */
/* Not released, and allocated: defined, or undefined storage reached from
** storage that is itself allocated or defined (what malloc returned points
** to).  TRUE for NULL. */
bool sRef_isNotDeadOrUnallocated(sRef s);
bool sRef_isDeadOrUndefinedOrNull(sRef s);
bool sRef_isAllocatedUnused(sRef s);
bool sRef_isNotNull(sRef s);
bool sRef_isDefinitelyNull(sRef s);
bool sRef_possiblyNull(sRef s);
bool sRef_perhapsNull(sRef s);
bool sRef_isOnly(sRef s);
bool sRef_isKeep(sRef s);
bool sRef_isKept(sRef s);
bool sRef_isTemp(sRef s);
bool sRef_isShared(sRef s);
bool sRef_isUnique(sRef s);
bool sRef_isFresh(sRef s);
bool sRef_isStack(sRef s);
bool sRef_isOwned(sRef s);
bool sRef_isDependent(sRef s);
bool sRef_isLocalAlias(sRef s);
bool sRef_isRefCounted(sRef s);
bool sRef_isRefsField(sRef s);
bool sRef_isExposed(sRef s);
bool sRef_isObserver(sRef s);
bool sRef_isThroughUnionField(sRef s);

ynm sRef_usableState(sRef s);
bool sRef_isUsable(sRef s);
bool sRef_isUsableMutable(sRef s);
bool sRef_isNotUsableMutableOrNull(sRef s);
ynm sRef_isNotUnuseable(sRef s);

/* ---- Explanations printed as located notes after a message ---- */
void sRef_showNullInfo(sRef s);
void sRef_showExpInfo(sRef s);
void sRef_showStateInfo(sRef s);
void sRef_showAliasInfo(sRef s);
void sRef_showRefLost(sRef s);
void sRef_showRefKilled(sRef s);
void sRef_showOrigRefLost(sRef s);
cstring sRef_nullMessage(sRef s);

/* ---- Derived references ---- */
sRef sRef_makeField(sRef rec, const char *name);
sRef sRef_buildField(sRef rec, const char *name);
sRef sRef_makeArrow(sRef s, const char *name);
sRef sRef_makeArrowNew(sRef s, const char *name);
sRef sRef_makeArrayFetch(sRef arr);
sRef sRef_buildArrayFetch(sRef arr);
sRef sRef_makeArrayFetchKnown(sRef arr, int i);
sRef sRef_buildArrayFetchKnown(sRef arr, int i);
sRef sRef_makePointer(sRef s);
sRef sRef_buildPointer(sRef s);
sRef sRef_getPointer(sRef s);
/* A new target of pointer s with the states s gives it, not yet recorded
** among s's derived references (sRef_makePointer records it). */
sRef sRef_newPointerTarget(sRef s);
sRef sRef_makeAddress(sRef s);
sRef sRef_makeAnyArrayFetch(sRef s);
sRef sRef_getBaseSafe(sRef s);
sRef sRef_getBase(sRef s);
const char *sRef_getField(sRef s);  /* borrowed */
int sRef_getIndex(sRef s);
bool sRef_isIndexKnown(sRef s);
bool sRef_isZeroIndex(sRef s);
bool sRef_isUnknownIndex(sRef s);
sRef sRef_getUnknownElementOrTarget(sRef s, bool anyState);
void sRef_clearDerived(sRef s);
/* Empties the deriv sets of s and of every base of s walking up. */
void sRef_clearDerivedAndBases(sRef s);
/* s's deriv set becomes a copy of other's tree: a member rooted in s's
** own root is shared; any other member is rebuilt on s by its last step
** (index, field, pointer target, address; both alternatives of a
** conjunction), takes the member's states and gets its tree copied in
** turn.  The Complete form does the same for s and the references
** matching it through the aliases of its bases. */
/* The reference of s made by the last step of r (the same field, index,
** target, address; a conjunction's alternatives joined). */
sRef sRef_rebuildStep(sRef s, sRef r);
/* The pointer target among s's derived references, if one is made. */
sRef sRef_findPointerTarget(sRef s);
void sRef_copyDerivTree(sRef s, sRef other);
void sRef_copyDerivTreeComplete(sRef s, sRef other);
bool sRef_isRecursiveField(sRef s);
int sRef_depth(sRef s);
ctype sRef_getDeclaredType(sRef s);
void sRef_clearNullOwnership(sRef s);
ctype sRef_deriveType(sRef s, uentryList params);
/* Records t in s's deriv set (subject to the sharing rules). */
void sRef_addDeriv(sRef s, sRef t);

/* ---- Identity, comparison and roots ---- */
bool sRef_isReference(sRef s);
bool sRef_isPointerOrGlobalPath(sRef s);
bool sRef_isThroughArrayFetch(sRef s);
bool sRef_isUnaliasable(sRef s);
bool sRef_hasParamOrGlobalRoot(sRef s);
bool sRef_aliasHasParamOrGlobalRoot(sRef s);
bool sRef_isFunctionParamVar(sRef s);
bool sRef_isLocalNonParam(sRef s);
bool sRef_isLocalNotStatic(sRef s);
bool sRef_isMacroParamRef(sRef s);
bool sRef_hasRealName(sRef s);
bool sRef_isCheckedGlobal(sRef s);
bool sRef_isUnknownElementOfAllocated(sRef s);
bool sRef_isAllocatedAggregate(sRef s);

sRef sRef_getRootBase(sRef s);
sRef sRef_fixConj(sRef s);
sRef sRef_getConjA(sRef s);
sRef sRef_getConjB(sRef s);
int sRef_lexLevel(sRef s);
usymId sRef_getCvarIndex(sRef s);
int sRef_getScope(sRef s);
uentry sRef_getUentry(sRef s);
uentry sRef_getBaseUentry(sRef s);
sRef sRef_updateSref(sRef s);
sRef sRef_fixOuterRef(sRef s);
sRef sRef_replaceRoot(sRef s, sRef root);
/* The storage s names once its root is root (a call's argument for a
** clause's parameter), a step through the unknown element of an array
** ("fds[]") standing for each element of root's array: of &x, x itself;
** else each element the caller has used at a known index or through the
** pointer, and with withUnknown the element at an unknown index too.  A
** new set; its members are borrowed. */
sRefSet sRef_replaceRootEachElement(sRef s, sRef root, bool withUnknown);
sRef sRef_substituteArgs(sRef s, exprNodeList args);
sRef sRef_followGuide(sRef set, sRef guide);
void sRef_setGuideNullState(sRef set, sRef guide, nstate ns);

typedef bool (*sRefTest)(sRef);
typedef bool (*sRefCheck)(sRef, exprNode, sRef, exprNode);
bool sRef_anyAlias(sRefTest fn, sRef s);
bool sRef_anyAliasFlagged(sRefTest fn, sRef s);
void sRef_forEachAliasChecked(sRefCheck check, sRefTest extra, sRef s, exprNode a, exprNode b);

bool sRef_similar(sRef s1, sRef s2);
bool sRef_isPartOf(sRef s1, sRef s2);
bool sRef_isIdentical(sRef s1, sRef s2);
bool sRef_matches(sRef s1, sRef s2);
bool sRef_matchesAcrossDeclarations(sRef s1, sRef s2);
bool sRef_isSameAlias(sRef s1, sRef s2);
bool sRef_aliasesOrSameType(sRef s1, sRef s2);
bool sRef_sameName(sRef s1, sRef s2);
int sRef_compareOrder(sRef s1, sRef s2);
bool sRef_isEqualOrder(sRef s1, sRef s2);

/* ---- Text forms (new strings, owned by the caller) ---- */
cstring sRef_unparse(sRef s);
cstring sRef_unparseNoArgs(sRef s);
cstring sRef_unparseWithParams(sRef s, uentryList params);
cstring sRef_unparseOpt(sRef s);
cstring sRef_unparsePreOpt(sRef s);
cstring sRef_unparseDebug(sRef s);
cstring sRef_unparseDebugRef(sRef s);
cstring sRef_unparseState(sRef s);
cstring sRef_unparseFull(sRef s);
cstring sRef_unparseKindName(sRef s);
cstring sRef_unparseKindNamePlain(sRef s);
cstring sRef_unparseScope(sRef s);
cstring sRef_unparseScopeCap(sRef s);
cstring sRef_unparseLiveState(sRef s);
cstring sRef_unparseReleasedState(sRef s);

/* ---- Definition, modification and clause checks ---- */
/* sRefChecks.cpp.  The first part of s that is not completely defined
** (NULL when none is found); depth counts the levels searched so far. */
sRef sRef_findUndefinedPart(sRef s, int depth);
bool sRef_isCompletelyDefined(sRef s);
/* The note naming the undefined part of allocated or partly defined s. */
void sRef_showUndefinedPart(sRef s);
/* May the current function modify the storage s / the value held in s,
** given the references mods of its modifies clause?  The strict forms
** also mark every similar member of mods as modified. */
bool sRef_checkModify(sRef s, sRefSet mods);
bool sRef_checkModifyStrict(sRef s, sRefSet mods);
bool sRef_checkModifyVal(sRef s, sRefSet mods);
bool sRef_checkModifyValStrict(sRef s, sRefSet mods);
bool sRef_checkModifyByFlag(sRef s, sRefSet mods);
bool sRef_checkModifyValByFlag(sRef s, sRefSet mods);
/* A state-clause reference built on the result, bound to the result
** type of the function ue (messages at ue's last location). */
sRef sRef_bindResult(sRef s, ctype resultType, uentry ue);

/* ---- Library form ---- */
/* sRefDump.cpp.  The one-line library form of a reference (new string)
** and its reader; the global form adds the definition and null states of
** a global variable, for globals lists.  A malformed form is fatal. */
cstring sRef_dump(sRef s);
sRef sRef_undump(char **c);
cstring sRef_dumpGlobal(sRef s);
sRef sRef_undumpGlobal(char **c);

/* ---- Operations for expression checks ---- */
/* sRefExtra.cpp. */
/* s and the matching parts of its aliases take other's definition and
** null states, copied at loc (an assignment's place, or NULL): a state
** other holds from no place of the program (the library's NULL) is
** recorded as arising at loc. */
void sRef_copyStateComplete(sRef s, sRef other, fileloc loc);
/* The references that are s itself reached through an alias of its base
** (after q = p, q->f is p->f), as the alias table has them; a new set.  A
** reference that aliases s directly holds s's value in another place. */
sRefSet sRef_sameStorageAliases(sRef s);
/* Every base of s that is defined (and s's own base) becomes partially
** defined. */
void sRef_setPartiallyDefined(sRef s, fileloc loc);
/* Allocated storage with nothing below it defined. */
bool sRef_isAllocatedEmpty(sRef s);
/* s and everything derived from it become allocated. */
void sRef_setAllocatedDeep(sRef s, fileloc loc);
/* s becomes allocated unless it is already defined in some way. */
void sRef_setAllocatedIfUndefined(sRef s, fileloc loc);
/* s takes type t; the references derived from it lose their types. */
/* s takes type t and everything derived from it the unknown type
** (sRef_setTypeDeep is the same operation under the name the expression
** checks use). */
void sRef_setTypeFull(sRef s, ctype t);
void sRef_setTypeDeep(sRef s, ctype t);
void sRef_setExKindUnknown(sRef s);
/* Storage the caller can see: globals, parameters and what they reach. */
bool sRef_isExternallyVisible(sRef s);

#endif
