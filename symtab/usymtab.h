/*
** usymtab.h: the scoped symbol table.
**
** A chain of tables of entries, innermost first: the global table (level
** 0), the current file's static declarations (level 1), a function's
** parameters (level 2) and the blocks of its body (3 and deeper), with
** branch tables for the paths of control flow (true, false, case and
** switch tables, at the level of their env).  A branch receives a private
** copy of each outer variable it looks up, so that each path changes
** states on its own; the joins merge the copies back into the enclosing
** entries.  The end-of-scope and whole-program checks come with the work
** on them: their entry points below keep their least behaviour.
*/
#ifndef GARVEK_USYMTAB_H
#define GARVEK_USYMTAB_H

#include "basic.h"
#include <string>
#include <string_view>
#include <unordered_map>
#include "varKinds.h"
#include "clause.h"

typedef enum : unsigned char {
  US_GLOBAL = 0,
  US_NORMAL = 1,
  US_TBRANCH = 2,
  US_FBRANCH = 3,
  US_CBRANCH = 4,
  US_SWITCH = 5
} uskind;

#define globScope 0
#define fileScope 1
#define paramsScope 2
#define functionScope 3

#define USYMIDINVALID (-17)
#define NOT_FOUND (-23)
inline bool usymId_isValid(usymId u) { return u != USYMIDINVALID; }
inline bool usymId_isInvalid(usymId u) { return u == USYMIDINVALID; }
#define usymId_invalid USYMIDINVALID

/* Where the outer entry copied into a branch slot lives: the level of the
** scope table holding it and its index there (never a branch table). */
struct s_refentry {
  int level;
  int index;
};

/* A table's index of names, looked up by a name's characters as they
** stand (no string is made for a lookup). */
struct usymtab_nameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
typedef std::unordered_map<std::string, int, usymtab_nameHash, std::equal_to<>> usymtab_nameIndex;
/* Where a walk along branch parents from past a table found a name: the
** table holding it (NULL: none), with the counts of the changes that can
** move it when it was found. */
struct usymtab_holder {
  struct s_usymtab *table;
  unsigned changes;     /* usymtab_holderChanges */
  unsigned parentStamp; /* slotStamp of the first table past this one */
};
typedef std::unordered_map<std::string, usymtab_holder, usymtab_nameHash, std::equal_to<>> usymtab_holderIndex;
/* The same for references by level and index (the key holds both). */
typedef std::unordered_map<unsigned long long, usymtab_holder> usymtab_refHolderIndex;

/* One table of the chain.  Slots of a branch table may be NULL after a
** join took their copy out; a file-table entry removed by a shadowing
** declaration keeps its slot without a name, so that indices held by
** storage references stay valid. */
struct s_usymtab {
  uskind kind;                 /* what the table stands for */
  int nentries;                /* slots in use */
  int nspace;                  /* free slots left */
  int lexlevel;                /* 0 global, 1 file, 2 parameters, 3+ blocks */
  bool mustBreak;              /* the path of this table ends in a break */
  bool mustContinue;           /* ... in a continue that leaves the switch
                                  around it for the loop's next turn */
  exitkind exitCode;           /* how the path leaves; XK_NEVERESCAPE at first */
  uentry *entries;             /* owned array; entries owned (global and file
                                  entries are only released, see usymtab.cpp) */
  hashTable htable;            /* name to index: global table only */
  usymtab_nameIndex *names;    /* owned: name to the first
                                  slot holding it, every other table; a stale
                                  slot is found again on its next lookup */
  struct s_refentry *reftable; /* one per slot: branch tables only */
  guardSet guards;             /* owned: true and false guards of this path */
  sRefSet unguards;            /* owned: guards of the enclosing tables that
                                  an assignment on this path undid; they go
                                  out to the enclosing path at its end */
  aliasTable aliases;          /* owned: may-alias pairs of this path */
  usymtab env;                 /* enclosing table; NULL for the global one */
  usymtab outerOfBody;         /* the nearest table, this one or an enclosing
                                  one, below the function body level (the
                                  parameters' table inside a function): found
                                  at once however deep the blocks nest */
  usymtab belowCases;          /* a case table: the first table below the run
                                  of case tables it ends (its switch's), so
                                  that a switch of thousands of cases is not
                                  walked case by case */
  unsigned slotStamp;          /* counts the changes to this table's slots */
  usymtab finalSkip;           /* a true or false branch: the first table
                                  past it that a return's final-scope walk
                                  must look at (the ones between hold only
                                  copies of variables this one holds) */
  unsigned finalSkipStamp;     /* slotStamp, the slotStamp of the first
                                  table past this one and
                                  usymtab_holderChanges () when finalSkip
                                  was found */
  unsigned finalSkipNext;
  unsigned finalSkipOuter;
  usymtab_refHolderIndex *refHolders; /* owned, a branch table: the
                                  references by level and index that the
                                  walks from it went past it to find */
  usymtab_holderIndex *holders; /* owned, a branch table: names that the
                                  walks from it went past it to find */
  int bodyTables;              /* tables at function body level or deeper
                                  from this one along env when it was made
                                  (0 below the body) */
  usymtab nullSkip;            /* the first table, this one or one past it
                                  in the walk for probable-null guards, that
                                  may hold false guards (NULL: none does) */
  int nullSkipLevel;           /* the lowest level of the tables before it */
  unsigned long long nullSkipStamp; /* usymtab guard changes when found */
};

/* The first table below the run of case tables t (a case table) stands
** on. */
usymtab usymtab_belowCases(usymtab t);
/* Counts the changes that may move what a walk from the current table
** finds past the first table it passes: changes to the slots of other
** tables than that one, the current one and (from a false table) its
** true table, and re-linkings of the chain. */
unsigned usymtab_holderChanges(void);

#define usymtab_undefined ((usymtab) nullptr)
#define GLOBAL_ENV ((usymtab) nullptr)
inline bool usymtab_isDefined(usymtab u) { return u != nullptr; }
inline bool usymtab_isUndefined(usymtab u) { return u == nullptr; }

/* ---- Creation and global state ---- */
void usymtab_initMod(void);
usymtab usymtab_create(uskind kind, usymtab env, bool nextlevel);
void usymtab_free(void);
/* Declares the boolean type named by booltype with its true and false
** constants, unless a type of that name exists: after +nolib, and also
** when the standard library could not be loaded or a loaded library does
** not declare it, so that a run never lacks the type it was told of. */
void usymtab_initBool(void);

/* ---- Scopes ---- */
void usymtab_enterFile(void);
void usymtab_exitFile(void);
void usymtab_enterScope(void);
void usymtab_exitScope(exprNode expr);
void usymtab_quietExitScope(void);
void usymtab_enterFunctionScope(uentry fn);
/* Copies the parameters into the outermost block of a function body. */
void usymtab_handleParams(void);
/* Pops the scope opened for the declarations of a clause (no checks). */
void usymtab_leaveClauseScope(void);
void usymtab_popScope(fileloc loc);
/* The list of function-local type entries is cleared: their names leave
** the global table. */
void usymtab_clearFunctionTypes(void);
void usymtab_checkFinalScope(bool isReturn);
void usymtab_allUsed(void);
/* Whole-program checks at the end of the run. */
void usymtab_checkSpecDefined(void);
void usymtab_exportLocal(void);
void usymtab_exportHeader(void);
void usymtab_displayAllUses(void);
bool usymtab_inGlobalScope(void);
bool usymtab_inFileScope(void);
bool usymtab_inFunctionScope(void);
bool usymtab_inDeepScope(void);
int usymtab_getLexLevel(void);
bool usymtab_isBranch(usymtab u);

/* ---- Calls that may fail and give an argument back ----
** A call whose only parameter is also returned (realloc's) hands the
** argument's storage back through its result, and releases it only when
** it succeeds: a null result hands nothing back, and the argument is still
** the caller's.  The transfer releases the argument as for any only
** parameter; the tie kept here lets a branch entered where the result is
** null (the result, or the variable it was assigned to, tested against
** NULL) give the argument back the states it had before the call.  Ties
** last while one function is checked. */
/* Before the argument's transfer: its states as they are now. */
void usymtab_tieRelease(sRef arg, fileloc loc);
/* After the call: the ties made for its arguments hold for its result
** (NULL when the call has none). */
void usymtab_bindReleaseTies(sRef result);
/* After dest = src: ties of storage dest names are gone (dest no longer
** holds the result, or the argument is overwritten), and those of the
** result src now hold for dest. */
void usymtab_moveReleaseTies(sRef dest, sRef src);
void usymtab_forgetReleaseTies(void);

/* ---- Branches ---- */
void usymtab_trueBranch(guardSet guards);
void usymtab_altBranch(guardSet guards);
void usymtab_popBranches(exprNode pred, exprNode tbranch, exprNode fbranch, bool isOpt, clause cl);
void usymtab_popTrueBranch(exprNode pred, exprNode tbranch, clause cl);
void usymtab_popTrueExecBranch(exprNode pred, exprNode tbranch, clause cl);
void usymtab_popAndBranch(exprNode pred, exprNode rhs);
/* Joins the clauses of cond, a conditional expression (the false branch is
** the current table). */
void usymtab_popCondBranches(exprNode cond, exprNode tbranch, exprNode fbranch);
void usymtab_popOrBranch(exprNode pred, exprNode rhs);
void usymtab_switchBranch(void);
bool usymtab_newCase(exprNode ignored, exprNode label);
void usymtab_caseBranch(void);
/* A case label inside a loop, a branch or an inner block of its switch's
** body: the switch's state is merged in as at a label reached by goto. */
bool usymtab_enterNestedCase(exprNode label);
void usymtab_exitSwitch(exprNode sw, bool allpaths);
void usymtab_popBranch(void);
void usymtab_popCaseBranch(void);
void usymtab_setExitCode(exitkind ex);
void usymtab_setMustBreak(void);
void usymtab_setMustContinue(void);
bool usymtab_mustEscape(usymtab t);
bool usymtab_mustBreak(usymtab t);

/* ---- Labels and gotos ---- */
/* Code after a statement that never falls through is reached only by the
** gotos to its label.  A goto to a label not yet seen in the function
** records the states of the function's variables there (merged with those
** of earlier gotos to it); the label then starts from them: from them
** alone when the statement before it cannot fall through, else merged
** into the state that arrives from before it.  A label no earlier goto
** reaches starts as the code before it leaves; a goto back to a label seen
** already changes nothing (its code was checked). */
void usymtab_noteGoto(const char *label);
void usymtab_noteLabel(const char *label);
void usymtab_enterLabel(const char *label, bool fallsThrough);
/* Forgets the labels and gotos of the function (at its start and end). */
void usymtab_clearLabels(void);

/* ---- Merging one branch entry at a join ---- */
/* res survives; other is the entry of the path being merged.  mustReturn:
** other's path always leaves; flip exchanges the clause texts; opt: the
** path may not run. */
void uentry_mergeState(uentry res, uentry other, fileloc loc, bool mustReturn, bool flip, bool opt, clause cl);
/* res takes other's used and set marks; other's uses move to res. */
void uentry_mergeUses(uentry res, uentry other);
/* res's storage becomes a copy of other's; other's uses are appended to
** res's (the uses of earlier paths stay). */
void uentry_setStateFrom(uentry res, uentry other);

/* ---- Lookup ---- */
usymId usymtab_getIndex(usymtab t, const char *name);
/* The visible entry or NULL; a lookup through a branch copies an outer
** variable into it. */
uentry usymtab_lookupSafe(const char *name);
/* The same without copying. */
uentry usymtab_lookupQuiet(const char *name);
uentry usymtab_lookup(const char *name);
uentry usymtab_lookupExposeGlob(const char *name);
uentry usymtab_lookupGlob(const char *name);
uentry usymtab_lookupGlobSafe(const char *name);
uentry usymtab_lookupGlobQuiet(const char *name);
uentry usymtab_lookupStructTag(const char *name);
uentry usymtab_lookupUnionTag(const char *name);
uentry usymtab_lookupEnumTag(const char *name);
ctype usymtab_lookupType(const char *name);
ctype usymtab_lookupRealType(const char *name);
bool usymtab_exists(const char *name);
bool usymtab_existsVar(const char *name);
bool usymtab_existsVisibleVar(const char *name);
bool usymtab_existsReal(const char *name);
bool usymtab_existsGlob(const char *name);
bool usymtab_existsGlobAny(const char *name);
bool usymtab_existsGlobVar(const char *name);
bool usymtab_existsType(const char *name);
bool usymtab_existsTypeEither(const char *name);
bool usymtab_existsStructTag(const char *name);
bool usymtab_existsUnionTag(const char *name);
bool usymtab_existsEnumTag(const char *name);
usymId usymtab_getId(const char *name);
usymId usymtab_getTypeId(const char *name);
uentry usymtab_getGlobalEntry(usymId uid);
uentry usymtab_getGlobalEntrySafe(usymId uid);
uentry usymtab_getTypeEntry(usymId uid);
uentry usymtab_getTypeEntrySafe(usymId uid);
cstring usymtab_getTypeEntryName(usymId uid);  /* new string */
bool usymtab_isBoolType(usymId uid);
uentry usymtab_getEntry(usymtab t, usymId uid);
uentry usymtab_fetchIndex(usymtab t, int i);
/* The entry a storage reference names by level and index, seen from the
** current table (nothing is copied). */
uentry usymtab_getRefQuiet(int level, usymId index);
/* The same seen from the table branch; a branch table gets its own copy of
** an outer variable (as a lookup through it gives), and the copy is
** answered.  Nothing found is an internal error. */
uentry usymtab_getRef(usymtab branch, int level, usymId index);
/* The n-th parameter of the function being checked ("<error>" beyond the
** parameters). */
uentry usymtab_getParam(int n);
/* The parameter number of a body copy of a parameter, else -1. */
int usymtab_getParamIndex(uentry e);

/* ---- Adding and superseding (the table takes the entry over) ---- */
usymId usymtab_supEntryAux(usymtab st, uentry e, bool isSref);
usymId usymtab_supEntry(uentry e);
sRef usymtab_supEntrySref(uentry e);
uentry usymtab_supEntryReturn(uentry e);
void usymtab_supEntryCurrent(uentry e);
void usymtab_replaceEntry(uentry e);
uentry usymtab_supGlobalEntryReturn(uentry e);
void usymtab_supGlobalEntry(uentry e);
ctype usymtab_supTypeEntry(uentry e);
uentry usymtab_supReturnTypeEntry(uentry e);
ctype usymtab_supAbstractTypeEntry(uentry e);
ctype usymtab_supAbstractTypeEntryAux(uentry e, bool makeAbstract);
ctype usymtab_supExposedTypeEntry(uentry e, bool makeAbstract);
void usymtab_supFileEntry(uentry e);
usymId usymtab_addEntry(uentry e);
usymId usymtab_addGlobalEntry(uentry e);
uentry usymtab_addEntryAlways(usymtab t, uentry e);
usymId usymtab_addEntryBase(usymtab t, uentry e, bool isSref);
void usymtab_addEntryQuiet(usymtab t, uentry e);
void usymtab_replaceOrAdd(usymtab t, uentry e);

/* ---- Guards and aliases of the current table ---- */
void usymtab_addGuards(guardSet g);
bool usymtab_isGuardedAux(sRef s);
bool usymtab_checkAllAliases(sRef s);
bool usymtab_isProbableNull(sRef s);
/* s in the false guards from the current table out to its level (case
** tables passed over, a false table's true table skipped). */
bool usymtab_isProbableNullAux(sRef s);
/* The same for s or any of its aliases that is not external. */
bool usymtab_isProbableNullAlias(sRef s);
/* The same with the guards of the current table and its env exchanged. */
bool usymtab_isProbableNullAltBranch(sRef s);
/* Removes s from the guards from the current table out to its level. */
void usymtab_unguard(sRef s);
/* New sets (NULL when none): owned by the caller. */
sRefSet usymtab_canAlias(sRef s);
sRefSet usymtab_aliasedBy(sRef s);
sRefSet usymtab_allAliases(sRef s);
void usymtab_clearAlias(sRef s);
void usymtab_addMustAlias(sRef s, sRef al);
void usymtab_addForceMustAlias(sRef s, sRef al);
cstring usymtab_unparseAliases(void);  /* new string */

/* ---- Type-table support ---- */
bool usymtab_matchForwardStruct(usymId u1, usymId u2);
/* Whether the global entry u is the struct (isStruct) or union tag named tag. */
bool usymtab_isTagNamed(usymId u, bool isStruct, const char *tag);
ctype usymtab_structFieldsType(uentryList fields);
ctype usymtab_unionFieldsType(uentryList fields);
ctype usymtab_enumEnumNameListType(enumNameList names);

/* ---- Library file ---- */
/* The id that the global entry with index id has in the table as sorted
** for a library dump; ids are written through it. */
usymId convertId(usymId id);

/* ---- Inspection ---- */
cstring usymtab_unparseStackTop(void);
void usymtab_printAll(void);
/* Debugging dumps on standard output (printAll: on the message stream;
** printGuards: one message per table). */
void usymtab_printLocal(void);
void usymtab_printOut(void);
void usymtab_printTable(usymtab from);
void usymtab_printCurrent(void);
void usymtab_printGlobal(void);
void usymtab_printGuards(void);

/* ---- Library file ---- */
/* The global table and the in-load flag, for the library reader and
** writer. */
usymtab usymtab_getGlobalTab(void);
void usymtab_setInLoad(bool on);
/* Sorts the global table for writing a library; the unsorted order is
** kept (oldtab) so that ids written inside entries can be converted. */
void usymtab_prepareDump(void);
/* Writes the symbol-table lines of a library file. */
void usymtab_dump(FILE *f);
/* Reads the symbol-table lines into the empty global table. */
void usymtab_load(FILE *f);
/* convertId without its internal errors: USYMIDINVALID when the entry
** has no index in the sorted table (a cleared function-local type).  Both
** answer an id as it stands while no dump sort has been done. */
usymId usymtab_convertIdQuiet(usymId id);

/* ---- End-of-scope checks ---- */
/* usymtabChecks.cpp.  The state of global e at a return (glob: its entry
** in the function's globals list, or NULL for a global only used). */
void usymtab_checkGlobReturn(uentry e, sRef glob);
/* The current table (utab), which the checks walk outward from; kept by
** the table core. */
usymtab usymtab_getCurrentTab(void);
/* Sets aside the run of case tables on top of utab (a block holding case
** labels ends inside its switch): the run is unlinked, *top and *bottom
** name its ends (NULL when there is none) and utab becomes the table below
** it.  usymtab_restoreCaseTables puts such a run back on top of utab. */
void usymtab_setAsideCaseTables(usymtab *top, usymtab *bottom);
void usymtab_restoreCaseTables(usymtab top, usymtab bottom);

#endif
