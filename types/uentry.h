/*
** uentry.h: symbol-table entries.
**
** Every named thing the checker knows is one entry: a datatype, a constant,
** an enum member, a variable or parameter, a function, an iterator and its
** finalizer, a struct/union/enum tag, and the shared "..." marker.  Each
** entry carries a storage reference holding the states it declares.
**
** This is the core of the entry module: the record, the kinds, the
** constructors of every kind (also from declared names), copies, setters
** and readers, the annotation rules that turn a declaration's qualifiers
** into declared states, the entry texts and notes for messages, and the
** order of entries.  Merging of redeclarations, naming checks, uses and
** the library text live in their own files and declare their operations
** in the marked blocks at the end of this header.
*/
#ifndef GARVEK_UENTRY_H
#define GARVEK_UENTRY_H

#include "basic.h"
#include "varKinds.h"
#include "sRefSet.h"
#include "globSet.h"
#include "typeIdSet.h"
#include "qual.h"

typedef enum : signed char {
  KINVALID = -1,
  KDATATYPE = 0,
  KCONST = 1,
  KENUMMEMBER = 2,
  KVAR = 3,
  KFCN = 4,
  KITER = 5,
  KENDITER = 6,
  KSTRUCTTAG = 7,
  KUNIONTAG = 8,
  KENUMTAG = 9,
  KELIPSIS = 10
} ekind;

typedef enum : unsigned char {
  VKSPEC = 0,
  VKNORMAL = 1,
  VKPARAM = 2,
  VKYIELDPARAM = 3,
  VKREFYIELDPARAM = 4,
  VKRETPARAM = 5,
  VKREFPARAM = 6,
  VKSEFPARAM = 7,
  VKREFSEFPARAM = 8,
  VKSEFRETPARAM = 9,
  VKREFSEFRETPARAM = 10,
  VKEXPMACRO = 11
} vkind;

typedef enum : unsigned char {
  CH_UNKNOWN = 0,
  CH_UNCHECKED = 1,
  CH_CHECKED = 2,
  CH_CHECKMOD = 3,
  CH_CHECKEDSTRICT = 4
} chkind;

typedef enum : unsigned char {
  SPC_NONE = 0,
  SPC_PRINTFLIKE = 1,
  SPC_SCANFLIKE = 2,
  SPC_MESSAGELIKE = 3,
  SPC_LAST = 4
} specCode;

/* Storage classes. */
typedef enum : unsigned char { SCNONE = 0, SCEXTERN = 1, SCSTATIC = 2 } storageClassCode;

/* ynm values are stored as plain bytes here (see ynm.h). */
struct s_uentryDatatype {
  signed char abs;  /* ynm */
  signed char mut;  /* ynm */
  ctype type;
};
struct s_uentryConst {
  multiVal val;     /* owned, may be NULL */
  typeIdSet access;
};
struct s_uentryVar {
  vkind kind;
  chkind checked;
  sstate defstate;
  nstate nullstate;
};
struct s_uentryFcn {
  unsigned char nullPred;  /* qual code: 0, truenull or falsenull */
  specCode specialCode;
  exitkind exitCode;
  typeIdSet access;
  globSet globs;           /* owned, may be NULL */
  sRefSet mods;            /* owned, may be NULL */
  specialClauses specclauses; /* owned, may be NULL */
  unsigned hasGlobs : 1;
  unsigned hasMods : 1;
};
struct s_uentryIter {
  typeIdSet access;
  globSet globs;
  sRefSet mods;
};
struct s_uentryEndIter {
  typeIdSet access;
};
typedef union u_uentryInfo {
  struct s_uentryDatatype datatype;
  struct s_uentryConst uconst;
  struct s_uentryVar var;
  struct s_uentryFcn fcn;
  struct s_uentryIter iter;
  struct s_uentryEndIter enditer;
} *uentryInfo;

struct s_uentry {
  ekind ukind;
  cstring uname;           /* owned */
  ctype utype;
  fileloc whereSpecified;  /* owned, may be NULL */
  fileloc whereDefined;
  fileloc whereDeclared;
  sRef sref;               /* owned (see uentry_free) */
  struct s_filelocList *useLocs;
  unsigned used : 1;
  unsigned wasSet : 1;
  unsigned isPrivate : 1;
  unsigned hasNameError : 1;
  /* A datatype that a redeclaration of another kind replaced: the types
  ** that still name its id have lost their meaning (already reported), so
  ** they have the unknown type as real type. */
  unsigned wasDatatype : 1;
  unsigned char storageClass;
  uentryInfo info;         /* owned, NULL for the marker */
};

#define uentry_undefined ((uentry) nullptr)
inline bool uentry_isValid(uentry e) { return e != nullptr; }
inline bool uentry_isInvalid(uentry e) { return e == nullptr; }

/* Kind names: borrowed texts. */
ekind ekind_fromInt(int i);
const char *ekind_capName(ekind k);
const char *ekind_unparse(ekind k);
const char *ekind_unparseCode(ekind k);
vkind vkind_fromInt(int i);
const char *chkind_unparse(chkind c);
chkind chkind_fromQual(int q);
const char *specCode_unparse(specCode c);
specCode specCode_fromInt(int i);

uentry uentry_alloc(void);

/* ---- Constructors (name is copied; loc is copied; ref is taken over) ---- */
uentry uentry_makeVariable(const char *name, ctype t, fileloc loc, sRef ref, bool isPriv, vkind kind);
uentry uentry_makeVariableLoc(const char *name, ctype t, fileloc loc, bool isPriv);
uentry uentry_makeVariableSrefParam(const char *name, ctype t);
uentry uentry_makeUnnamedVariable(ctype t);
uentry uentry_makeVariableParamFull(const char *name, ctype t, sRef ref, sstate defstate);
uentry uentry_makeVariableParam(const char *name, ctype t, sRef ref);
uentry uentry_makeDefinedParam(const char *name, ctype t);
uentry uentry_makeExpandedMacro(const char *name, fileloc loc);
uentry uentry_makeConstantAux(const char *name, ctype t, fileloc loc, bool isPriv, multiVal val);
uentry uentry_makeConstant(const char *name, ctype t, fileloc loc);
uentry uentry_makeEnumConstant(const char *name, ctype t, fileloc loc);
uentry uentry_makeEnumMember(const char *name, ctype t);
/* mut and abs are ynm values. */
uentry uentry_makeDatatypeAux(const char *name, ctype t, int mut, int abs, fileloc loc, bool isPriv);
uentry uentry_makeDatatype(const char *name, ctype t, int mut, int abs, fileloc loc);
uentry uentry_makeBoolDatatype(int abs);
uentry uentry_makeFunction(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods, fileloc loc, bool isPriv);
/* Not private, access the one-element set of typeId (none for -17). */
uentry uentry_makeFunctionAccess(const char *name, ctype t, int typeId, globSet globs, sRefSet mods, fileloc loc);
uentry uentry_makeSpecFunctionLoc(const char *name, ctype t, typeIdSet access, fileloc loc);
uentry uentry_makeForwardFunction(const char *name, typeIdSet access, fileloc loc);
uentry uentry_makeSpecFunction(const char *name, int typeId, fileloc loc);
uentry uentry_makeFunctionFull(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods, fileloc loc);
uentry uentry_makePrivFunction(const char *name, ctype t, typeIdSet access, globSet globs, sRefSet mods, fileloc loc);
uentry uentry_makeIter(const char *name, ctype t, fileloc loc);
uentry uentry_makeIterAux(const char *name, typeIdSet access, ctype t, fileloc loc);
/* The finalizer of iterator name is named "end_<name>". */
uentry uentry_makeEndIter(const char *name, fileloc loc);
uentry uentry_makeEndIterAux(const char *name, typeIdSet access, fileloc loc);
uentry uentry_makeTagAux(const char *tagName, ctype t, fileloc loc, bool isPriv, ekind kind);
uentry uentry_makeStructTag(const char *name, ctype t, fileloc loc);
uentry uentry_makeUnionTag(const char *name, ctype t, fileloc loc);
uentry uentry_makeEnumTag(const char *name, ctype t, fileloc loc);
uentry uentry_makeStructTagLoc(const char *name, ctype t);
uentry uentry_makeUnionTagLoc(const char *name, ctype t);
uentry uentry_makeEnumTagLoc(const char *name, ctype t);

/* From declared names (the grammar's actions).  The idDecl is read, not
** consumed; its qualifier list is emptied by uentry_reflectQualifiers. */
/* A parameter numbered paramno (from 0) with the declaration's
** qualifiers and the incomplete-parameter check. */
uentry uentry_makeParam(idDecl t, int paramno);
/* A function entry for a function type, else a variable at the current
** location, defined there unless it became extern. */
uentry uentry_makeIdVariable(idDecl t);
uentry uentry_makeIdField(idDecl t);
uentry uentry_makeIdConstant(idDecl t);
uentry uentry_makeIdDatatype(idDecl t);
uentry uentry_makeIdFunction(idDecl t);
/* An enum member at the current location whose initializer must be of an
** integral type (reported under enummembers). */
uentry uentry_makeEnumInitializedConstant(const char *name, ctype t, exprNode expr);

/* The location saved by the front end for the declaration being built
** (taken), else a copy of the current location; owned by the caller. */
fileloc uentry_currentLoc(void);

/* The one shared "..." entry. */
uentry uentry_makeElipsisMarker(void);
void uentry_destroyMod(void);

void uentry_free(uentry e);          /* not the storage reference */
void uentry_freeComplete(uentry e);  /* with the storage reference */

/* ---- Copies ---- */
/* A new kind record with the same fields: the constant's value and the
** globals and modifies lists copied, type-id sets and bytes as they are.
** None for the marker and invalid kinds. */
uentryInfo uentry_copyInfo(uentryInfo info, ekind kind);
/* old takes a copy of every field of unew (name, locations, storage
** reference made outside any function, kind record).  old's earlier
** locations, use list and kind record are released; its name stays when
** unew's is the same text (a symbol table's index keys on it), its storage
** reference is left to the reference records, and the kind record of the
** function being checked is left to the checks that read its lists.  The
** used, private and name-error bits are copied, wasSet is cleared and
** the use list starts empty.  unew is left unchanged. */
void uentry_copyInto(uentry old, uentry unew);
/* A deep copy (NULL for NULL). */
uentry uentry_copy(uentry e);
/* A copy of e under name (taken over): locations and the reference
** copied, used and private bits kept, no uses. */
uentry uentry_copyWithName(cstring name, uentry e);

/* ---- Order of entries ---- */
/* -1, 0 or 1: kind, type, privacy, storage reference, then the fields of
** the kind; names and locations are not looked at. */
int uentry_compare(uentry a, uentry b);
/* uentry_compare, then the declaration, definition and specification
** locations. */
int uentry_compareFull(uentry a, uentry b);
/* uentry_compare gives 0. */
bool uentry_equivalent(uentry a, uentry b);
/* For sorting arrays of entries: uentry_compare, then the names. */
int uentry_compareForSort(const uentry *a, const uentry *b);

/* ---- Library text ---- */
/* New strings; omitName leaves the name out (parameter texts). */
cstring uentry_dump(uentry v, bool omitName);
cstring uentry_dumpEntry(uentry v);
cstring uentry_dumpParam(uentry v);
/* Reads one entry text of the given kind at *s; locations come from loc. */
uentry uentry_undump(ekind kind, fileloc loc, char **s);
/* The annotations of a variable (a parameter, a global) or a function's
** result as a text that names no type (numbers joined by '.'): for a
** variable its definition, null, alias and exposure states, checking kind
** and variable kind; for a function its result's four states, exit kind,
** special kind and null predicate.  New string; empty for other kinds. */
cstring uentry_dumpStates(uentry v);
/* Gives v the annotations of such a text (set at no location, as a
** declaration's annotations are); false (v unchanged) for a text that is
** not one of v's kind. */
bool uentry_undumpStates(uentry v, const char *text);

/* ---- Accessors ---- */
ekind uentry_getKind(uentry e);
cstring uentry_getName(uentry e);       /* new: printable name */
const char *uentry_rawName(uentry e);   /* borrowed: stored name with prefixes */
bool uentry_hasName(uentry e);
bool uentry_hasRealName(uentry e);
ctype uentry_getType(uentry e);
void uentry_setType(uentry e, ctype t);
ctype uentry_getRealType(uentry e);
ctype uentry_getForceRealType(uentry e);
ctype uentry_getAbstractType(uentry e);
void uentry_setAbstractType(uentry e, int typeId);
sRef uentry_getSref(uentry e);          /* borrowed */
void uentry_setSref(uentry e, sRef s);
multiVal uentry_getConstantValue(uentry e);  /* borrowed */
uentryList uentry_getParams(uentry e);      /* borrowed */
globSet uentry_getGlobs(uentry e);          /* borrowed */
sRefSet uentry_getMods(uentry e);           /* borrowed */
typeIdSet uentry_getAccess(uentry e);
bool uentry_hasAccessType(uentry e);
bool uentry_hasGlobs(uentry e);
bool uentry_hasMods(uentry e);
/* The entry's text for messages and debugging (new string). */
cstring uentry_unparse(uentry e);
/* A variable as "<deep type text> <name>" (field lists; new string). */
cstring uentry_unparseAbbrev(uentry e);
exkind uentry_getExpKind(uentry e);
alkind uentry_getAliasKind(uentry e);
sstate uentry_getDefState(uentry e);
nstate uentry_getNullState(uentry e);
void uentry_setDefState(uentry e, sstate s);
void uentry_setNullState(uentry e, nstate n);
fileloc uentry_whereLast(uentry e);         /* borrowed */
/* The definition unless it is at the external location, else the
** declaration, else the specification (borrowed). */
fileloc uentry_whereLastNonExternal(uentry e);
/* Note on the earlier declaration (or the specification) of e. */
void uentry_showPrevious(uentry e);
fileloc uentry_whereDeclared(uentry e);
fileloc uentry_whereDefined(uentry e);
fileloc uentry_whereSpecified(uentry e);
void uentry_setStatic(uentry e);
void uentry_setExtern(uentry e);
void uentry_setParam(uentry e);
void uentry_setDefined(uentry e, fileloc loc);
void uentry_setDeclDef(uentry e, fileloc loc);
void uentry_setUsed(uentry e, fileloc loc);
void uentry_setName(uentry e, cstring name);       /* name taken over */
/* The entry becomes a function with these parameters (list taken over). */
void uentry_setParams(uentry e, uentryList params);
void uentry_setRefParam(uentry e);
void uentry_setParamNo(uentry e, int paramno);
void uentry_setAliasKind(uentry e, alkind k);
void uentry_setRefCounted(uentry e);
void uentry_fixupSref(uentry e);
void uentry_setAbstract(uentry e);
void uentry_setConcrete(uentry e);
void uentry_setMutable(uentry e);
void uentry_setChecked(uentry e);
void uentry_setCheckMod(uentry e);
void uentry_setCheckedStrict(uentry e);
void uentry_addAccessType(uentry e, int typeId);
void uentry_clearDefined(uentry e);

/* Location setters: "copy" stores a copy, "take" takes loc over. */
void uentry_setDeclared(uentry e, fileloc loc);          /* copy */
void uentry_setDeclaredOnly(uentry e, fileloc loc);      /* take */
void uentry_setDeclaredForce(uentry e, fileloc loc);     /* take */
void uentry_setDeclaredForceOnly(uentry e, fileloc loc); /* copy */
void uentry_setDeclaredDefined(uentry e, fileloc loc);   /* copy */

/* More readers. */
cstring uentry_getNameSpaced(uentry e);     /* new: name and a blank */
const char *uentry_nameIfNotTag(uentry e);  /* borrowed raw name */
bool uentry_hasGeneratedName(uentry e);
sRef uentry_getOrigSref(uentry e);          /* new copy */
qual uentry_nullPred(uentry e);
specialClauses uentry_getSpecialClauses(uentry e);  /* borrowed */

/* ---- Annotations ---- */
/* Applies the qualifiers in order, reporting each misplaced one; the list
** is emptied afterwards (not freed). */
void uentry_reflectQualifiers(uentry e, qualList q);
void uentry_reflectOtherQualifier(uentry e, qual q);
void uentry_setPrintfLike(uentry e);
void uentry_setScanfLike(uentry e);
void uentry_setMessageLike(uentry e);
void uentry_setImpTempParam(uentry e);
void uentry_setImpResult(uentry e, bool isSpec);
void uentry_checkParamArrays(uentry f);
void uentry_checkStaticStorage(uentry e);
void uentry_checkMutableRep(uentry e);

/* ---- Globals and modifies ---- */
/* Adds the globals that the modifies list m reaches to e's globals. */
void uentry_checkModGlobs(uentry e, sRefSet m);
/* The globals a specification's globals clause names for its function
** (those its modifies and checks clauses only imply are not listed). */
void uentry_noteClauseGlobal(const char *fcn, sRef g);
bool uentry_clauseListsGlobal(uentry fcn, sRef g);
void uentry_forgetClauseGlobals(void);
/* A variable of unknown or function type becomes a function entry. */
void uentry_convertVarFunction(uentry e);
/* A constant or variable becomes a function of unknown type (a
** function-like macro). */
void uentry_convertToFunction(uentry e);

/* ---- Texts and notes for messages ---- */
cstring uentry_unparseFull(uentry e);       /* new: debug text */
/* Borrowed words for redeclaration messages. */
const char *uentry_reDefDecl(uentry old, uentry unew);
const char *uentry_specDeclName(uentry e);
const char *uentry_specOrDeclared(uentry e);
const char *uentry_returnWord(uentry e);
/* The kind word of many messages ("Parameter", "Expanded macro", ...). */
const char *uentry_ekindName(uentry e);
/* Notes after a shown message, each pointing at an earlier place of e;
** nothing for NULL or where e has no such place. */
void uentry_showWhereLastPlain(uentry e);
void uentry_showWhereSpecified(uentry e);
void uentry_showWhereDeclared(uentry e);
void uentry_showWhereAny(uentry e);
void uentry_showPreviousDefinition(uentry e);
void uentry_showPreviousWithText(uentry e, const char *text);  /* borrowed */
void uentry_showPreviousWithOwnedText(uentry e, cstring text); /* consumed */
void uentry_showDefSpecInfo(uentry e, cstring text);           /* consumed */
void uentry_showDefined(uentry e, fileloc loc);

/* ---- Predicates ---- */
bool uentry_isVar(uentry e);
bool uentry_isVariable(uentry e);
bool uentry_isFunction(uentry e);
bool uentry_isRealFunction(uentry e);
/* A variable whose type is a function itself (a name for a function, with
** no storage of its own), not one that holds a pointer to a function, which
** is storage like any other pointer: assigned, tested and null. */
bool uentry_isFunctionVariable(uentry e);
bool uentry_isIter(uentry e);
bool uentry_isEndIter(uentry e);
bool uentry_isConstant(uentry e);
bool uentry_isEnumConstant(uentry e);
bool uentry_isEitherConstant(uentry e);
bool uentry_isDatatype(uentry e);
bool uentry_isAnyTag(uentry e);
bool uentry_isStructTag(uentry e);
bool uentry_isUnionTag(uentry e);
bool uentry_isEnumTag(uentry e);
bool uentry_isElipsisMarker(uentry e);
bool uentry_isAnyParam(uentry e);
bool uentry_isParam(uentry e);
bool uentry_isRefParam(uentry e);
bool uentry_isSefParam(uentry e);
bool uentry_isYield(uentry e);
bool uentry_isExpandedMacro(uentry e);
bool uentry_isStatic(uentry e);
bool uentry_isExtern(uentry e);
bool uentry_isPrivate(uentry e);
bool uentry_isAbstractDatatype(uentry e);
bool uentry_isMaybeAbstract(uentry e);
bool uentry_isMutableDatatype(uentry e);
bool uentry_isRefCountedDatatype(uentry e);
bool uentry_isGlobalVariable(uentry e);
bool uentry_isChecked(uentry e);
bool uentry_isCheckedOnly(uentry e);
bool uentry_isUnchecked(uentry e);
bool uentry_isCheckMod(uentry e);
bool uentry_isCheckedStrict(uentry e);
bool uentry_isCheckedUnknown(uentry e);
chkind uentry_getCheckedKind(uentry e);
bool uentry_isOut(uentry e);
bool uentry_isPartial(uentry e);
bool uentry_isSpecial(uentry e);
bool uentry_possiblyNull(uentry e);
bool uentry_isOnly(uentry e);
bool uentry_isUnique(uentry e);
bool uentry_isRefsField(uentry e);
bool uentry_isRefCounted(uentry e);
bool uentry_isNonLocal(uentry e);
bool uentry_isVisibleExternally(uentry e);
bool uentry_isFileStatic(uentry e);
bool uentry_isForward(uentry e);
bool uentry_isSpecifiedInSpecFile(uentry e);

/* Blocks of other files' operations follow below this line. */

/* ---- Declaration merging ---- */
/* The existing entry (spec from a specification, old from any other
** declaration) absorbs the new one, which is released; the naming checks
** then run on the survivor. */
void uentry_mergeEntries(uentry spec, uentry def);
void uentry_mergeDefinition(uentry old, uentry unew);
/* The C grammar's hooks after an external definition: a plain
** declaration reports a repeated function prototype (if one is pending);
** anything else forgets it. */
void uentry_checkPendingRedeclaration(void);
/* Set while the entry of a function definition's header is merged: a
** header with a body defines an already defined function again, a
** declaration without one only declares it again. */
void uentry_setMergingBody(bool on);
void uentry_clearPendingRedeclaration(void);
/* The per-kind comparisons behind both merges.  mustConform: report
** inconsistencies (otherwise bring the entries into line silently);
** completeConform: report what a specification states and the
** declaration leaves out. */
void uentry_checkConsistency(uentry old, uentry unew, bool mustConform, bool completeConform);
/* A redeclaration as another kind of entry: old becomes a copy of unew. */
void uentry_checkKindChange(uentry old, uentry unew, bool mustConform);

/* Functions, parameters and variables. */
void uentry_checkFunctionMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
void uentry_reportReturnTypeMismatch(uentry old, uentry unew);
void uentry_reportArgCountMismatch(uentry old, uentry unew);
void uentry_reportParamTypeMismatch(uentry old, uentry oldParam, ctype oldType, uentry unew,
                                    uentry newParam, ctype newType, int index);
void uentry_checkVariableMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
/* number counts from 1; expr gives the messages' text and location. */
void uentry_checkAssignedParamKinds(uentry declared, uentry assigned, int number, exprNode expr);
void uentry_mergeYieldParam(uentry old, uentry unew);

/* Types, constants, datatypes, tags, enum members and fields. */
bool uentry_checkTypeMerge(uentry old, uentry unew, bool mustConform);
void uentry_checkConstantMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
/* value (may be NULL) is consumed. */
void uentry_checkConstantValue(uentry e, multiVal value);
void uentry_checkDatatypeMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
void uentry_checkEnumMembers(uentry old, uentry unew);
void uentry_checkFields(uentry old, uentry unew);

/* Storage annotations: definition state, null state, alias kind and
** exposure, in that order. */
void uentry_checkAnnotationMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
void uentry_checkDefStateMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
void uentry_checkNullMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
void uentry_checkAliasMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
void uentry_checkExposureMerge(uentry old, uentry unew, bool mustConform, bool completeConform);
const char *uentry_checkedName(uentry e);  /* borrowed */
const char *uentry_storageWord(uentry e);  /* "param" or "storage" */

/* Globals, modifies and state clauses of functions (each list taken
** over), and the merge of a redeclaration's lists into old. */
void uentry_setGlobalsList(uentry e, globSet globs);
void uentry_setModifies(uentry e, sRefSet mods);
void uentry_setSpecialClauses(uentry e, specialClauses clauses);
void uentry_mergeGlobs(uentry old, uentry unew, bool mustConform, bool completeConform);
void uentry_mergeMods(uentry old, uentry unew, bool mustConform, bool completeConform);

/* Naming checks (nameChecks.cpp): every check that applies to e, run
** when the table adds it and on the survivor of a merge; and the mark
** that e's name has been reported (it is then not checked again). */
void uentry_checkNaming(uentry e);
void uentry_setHasNameError(uentry e);

/* ---- Uses, declaration checks and call results ---- */
/* uentry_setUsed records one use (declared above with the setters). */
/* Sort order by the number of recorded uses, most first (NULL first). */
int uentry_compareUses(uentry *a, uentry *b);
/* "Iterator %q declared with no yield parameters"; plain parameters of
** unknown state become defined. */
void uentry_checkIterYield(uentry ue);
/* The signature checks of a non-static function named main. */
void uentry_checkMain(uentry e);
/* The specification, else the declaration, else the definition (borrowed). */
fileloc uentry_whereEarliest(uentry e);
bool uentry_isSpecified(uentry e);
bool uentry_isDeclared(uentry e);
bool uentry_isDefined(uentry e);
exitkind uentry_getExitCode(uentry e);     /* XK_UNKNOWN for non-functions */
bool uentry_hasSpecialClauses(uentry e);
bool uentry_isSpecialFunction(uentry e);
bool uentry_isPrintfLike(uentry e);
bool uentry_isScanfLike(uentry e);
bool uentry_isMessageLike(uentry e);
/* A returned parameter. */
bool uentry_isReturned(uentry e);
/* res takes other's variable record, used mark and storage states. */
void uentry_copyState(uentry res, uentry other);
/* The entry of an undeclared identifier (kept in the file table unless
** repeatunrecog is on); loc is taken over. */
uentry uentry_makeUnrecognized(cstring name, fileloc loc);
/* The storage reference of the value of a call of fcn with args. */
sRef uentry_callResultRef(uentry fcn, exprNodeList args);

#endif
