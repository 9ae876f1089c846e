/*
** specialClauses.h: the state clauses of a function.
**
** A clause says what a call does to particular storage (uses, defines,
** allocates, releases or sets it) or what state a reference is in before
** or after the call (only, shared, dependent, owned, observer, exposed,
** null, not null).  A function's list never holds two clauses of the same
** state and kind: adding one unites their references.  The per-kind
** tables give the storage checks their tests, setters and messages.
*/
#ifndef GARVEK_SPECIALCLAUSES_H
#define GARVEK_SPECIALCLAUSES_H

#include "basic.h"
#include "flags.h"
#include "sRef.h"
#include "sRefSet.h"

typedef enum : unsigned char {
  TK_BEFORE = 0, /* the state before the call ("pre:") */
  TK_AFTER = 1,  /* after the call ("post:") */
  TK_BOTH = 2    /* both (no prefix) */
} stateConstraint;

typedef enum : unsigned char {
  SP_USES = 0,
  SP_DEFINES = 1,
  SP_ALLOCATES = 2,
  SP_RELEASES = 3,
  SP_SETS = 4,
  SP_ISNULL = 5,
  SP_ISNOTNULL = 6,
  SP_ISONLY = 7,
  SP_ISSHARED = 8,
  SP_ISDEPENDENT = 9,
  SP_ISOWNED = 10,
  SP_ISOBSERVER = 11,
  SP_ISEXPOSED = 12
} specialClauseKind;

struct s_specialClause {
  stateConstraint state;
  specialClauseKind kind;
  sRefSet refs;  /* owned */
};
typedef struct s_specialClause *specialClause;

/* count, free slots, owned clauses; NULL is the empty list. */
struct s_specialClauses {
  int nelements;
  int nspace;
  specialClause *elements;
};

#define specialClauses_undefined ((specialClauses) nullptr)
inline bool specialClauses_isDefined(specialClauses s) { return s != nullptr; }
inline bool specialClauses_isUndefined(specialClauses s) { return s == nullptr; }
inline int specialClauses_size(specialClauses s) { return s == nullptr ? 0 : s->nelements; }

#define specialClauses_elements(s, el) \
  if (specialClauses_isDefined(s)) \
    for (int el##_i = 0; el##_i < (s)->nelements; el##_i++) \
      if (specialClause el = (s)->elements[el##_i]; true)

/* ---- One clause (refs taken over) ---- */
specialClause specialClause_create(stateConstraint state, specialClauseKind kind, sRefSet refs);
specialClause specialClause_createUses(sRefSet refs);
specialClause specialClause_createDefines(sRefSet refs);
specialClause specialClause_createAllocates(sRefSet refs);
specialClause specialClause_createSets(sRefSet refs);
specialClause specialClause_createReleases(sRefSet refs);
specialClause specialClause_copy(specialClause cl);
void specialClause_free(specialClause cl);
bool specialClause_isBefore(specialClause cl);  /* TK_BEFORE or TK_BOTH */
bool specialClause_isAfter(specialClause cl);   /* TK_AFTER or TK_BOTH */
bool specialClause_sameKind(specialClause a, specialClause b);
inline sRefSet specialClause_getRefs(specialClause cl) { return cl == nullptr ? nullptr : cl->refs; }
const char *specialClause_kindName(specialClauseKind kind);  /* borrowed */
cstring specialClause_unparseKind(specialClause cl);  /* new: "pre:only", "defines" */
cstring specialClause_unparse(specialClause cl);      /* new: kind text and references */

/* ---- Lists ---- */
specialClauses specialClauses_new(void);
/* cl is taken over; a clause of a held state and kind is united with it
** (reported under syntax). */
specialClauses specialClauses_add(specialClauses s, specialClause cl);
specialClauses specialClauses_copy(specialClauses s);
void specialClauses_free(specialClauses s);
/* The references of the clause of that state and kind (borrowed), or NULL. */
sRefSet specialClauses_findRefs(specialClauses s, stateConstraint state, specialClauseKind kind);
cstring specialClauses_unparse(specialClauses s);  /* new */

/* ---- Library text ---- */
cstring specialClause_dump(specialClause cl);      /* new: "state.kind.refs" */
specialClause specialClause_undump(char **s);
cstring specialClauses_dump(specialClauses s);     /* new; empty list: empty text */
specialClauses specialClauses_undump(char **s);    /* stops before '#' or '@' */

/* ---- Per-kind tables ---- */
typedef void (*sRefExplain)(sRef);
sRefTest specialClause_getPreTestFunction(specialClause cl);
flagcode specialClause_preErrorCode(specialClause cl);
cstring specialClause_preErrorString(specialClause cl, sRef s);   /* new */
sRefMod specialClause_getEntryEffectFunction(specialClause cl);
sRefTest specialClause_getPostTestFunction(specialClause cl);
flagcode specialClause_postErrorCode(specialClause cl);
cstring specialClause_postErrorString(specialClause cl, sRef s);  /* new */
sRefMod specialClause_getCallEffectFunction(specialClause cl);
sRefMod specialClause_getReturnEffectFunction(specialClause cl);
sRefExplain specialClause_getExplainFunction(specialClause cl);
bool specialClause_needsDynamicStorage(specialClause cl);

/* ---- Checks ---- */
/* The clauses of fn against its result and parameters (when they are set). */
void specialClauses_checkAgainstFunction(uentry fn);
/* The clauses of a redeclaration against the earlier declaration's; the
** merged function keeps old's clauses. */
void specialClauses_checkRedeclaration(uentry old, uentry unew);

#endif
