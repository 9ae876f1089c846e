/*
** specialClauses.cpp: state clauses of functions (see specialClauses.h).
*/
#include "specialClauses.h"

#include "context.h"
#include "cstring.h"
#include "ctype.h"
#include "fileloc.h"
#include "general.h"
#include "llerror.h"
#include "message.h"
#include "uentry.h"
#include "uentryList.h"
#include "varKinds.h"

// Keeps a function's clauses as records of state, kind and owned references, and turns a record
// into the tests, setters, flags and words used to check storage around a call. Clauses join a
// list through specialClauses_add, also when read by specialClauses_undump, and that path keeps
// each pair of state and kind single. The pre, post, entry and call tables answer the first five
// kinds themselves and leave the kinds from SP_ISNULL on to the shared stateKind helpers. For a
// state the clause does not cover, the effect functions give null, while the test, code and string
// functions assert.
static const int specialClauses_step = 8;

// Indexed by specialClauseKind, so the order must follow the enum: entry 7, "only", belongs to
// SP_ISONLY. The length, 13, is also the bound for kinds read from a library, so a new kind needs
// its name here before it can be read back.
static const char *const kindNames[] = {"uses",   "defines", "allocates", "releases", "sets",
                                        "isnull", "notnull", "only",      "shared",   "dependent",
                                        "owned",  "observer", "exposed"};
static const int numKinds = (int)(sizeof(kindNames) / sizeof(kindNames[0]));

/* ------------------------------------------------------------------ */
/* Clauses                                                             */
/* ------------------------------------------------------------------ */

specialClause specialClause_create(stateConstraint state, specialClauseKind kind, sRefSet refs) {
  specialClause cl = dnew(struct s_specialClause);
  cl->state = state;
  cl->kind = kind;
  cl->refs = refs;
  return cl;
}

// These five clauses cover both sides of the call, so one made by specialClause_createReleases is
// answered by the pre table and by the post table.
specialClause specialClause_createUses(sRefSet refs) { return specialClause_create(TK_BOTH, SP_USES, refs); }
specialClause specialClause_createDefines(sRefSet refs) { return specialClause_create(TK_BOTH, SP_DEFINES, refs); }
specialClause specialClause_createAllocates(sRefSet refs) { return specialClause_create(TK_BOTH, SP_ALLOCATES, refs); }
specialClause specialClause_createSets(sRefSet refs) { return specialClause_create(TK_BOTH, SP_SETS, refs); }
specialClause specialClause_createReleases(sRefSet refs) { return specialClause_create(TK_BOTH, SP_RELEASES, refs); }

specialClause specialClause_copy(specialClause cl) {
  if (cl == nullptr) return nullptr;
  // The copy needs a set of its own: specialClause_free frees the references with the clause, and
  // a shared set would be freed twice.
  return specialClause_create(cl->state, cl->kind, sRefSet_newCopy(cl->refs));
}

void specialClause_free(specialClause cl) {
  if (cl == nullptr) return;
  sRefSet_free(cl->refs);
  sfree(cl);
}

bool specialClause_isBefore(specialClause cl) {
  return cl != nullptr && (cl->state == TK_BEFORE || cl->state == TK_BOTH);
}

bool specialClause_isAfter(specialClause cl) {
  return cl != nullptr && (cl->state == TK_AFTER || cl->state == TK_BOTH);
}

bool specialClause_sameKind(specialClause a, specialClause b) {
  // The states must be equal, not just overlap: "only" (TK_BOTH) and "pre:only" (TK_BEFORE)
  // differ. Two null clauses do not count as the same kind.
  return a != nullptr && b != nullptr && a->state == b->state && a->kind == b->kind;
}

const char *specialClause_kindName(specialClauseKind kind) {
  if ((int)kind >= numKinds) BADBRANCH;
  return kindNames[kind];
}

cstring specialClause_unparseKind(specialClause cl) {
  if (cl == nullptr) return cstring_copy("<undefined clause>");
  // SP_ISONLY gives "pre:only", "post:only" or plain "only" for TK_BEFORE, TK_AFTER and TK_BOTH.
  const char *prefix = cl->state == TK_BEFORE ? "pre:" : cl->state == TK_AFTER ? "post:" : "";
  return message("%s%s", prefix, specialClause_kindName(cl->kind));
}

cstring specialClause_unparse(specialClause cl) {
  return message("%q %q", specialClause_unparseKind(cl), sRefSet_unparse(specialClause_getRefs(cl)));
}

/* ------------------------------------------------------------------ */
/* Lists                                                               */
/* ------------------------------------------------------------------ */

specialClauses specialClauses_new(void) {
  specialClauses s = dnew(struct s_specialClauses);
  s->nspace = specialClauses_step;
  s->elements = dnewArray(specialClause, specialClauses_step);
  return s;
}

static specialClause specialClauses_find(specialClauses s, stateConstraint state, specialClauseKind kind) {
  // The state is matched exactly, so a search for TK_BEFORE passes over a TK_BOTH clause of the
  // same kind.
  specialClauses_elements(s, cl) {
    if (cl->state == state && cl->kind == kind) return cl;
  }
  return nullptr;
}

specialClauses specialClauses_add(specialClauses s, specialClause cl) {
  // A null clause leaves the list as it is, and a null list stays null rather than becoming an
  // allocated empty one.
  if (cl == nullptr) return s;
  if (s == nullptr) s = specialClauses_new();
  // If the list holds "defines" with a, adding "defines" with b leaves one clause naming both.
  // Adding "post:defines" appends a second clause, because its state differs.
  specialClause held = specialClauses_find(s, cl->state, cl->kind);
  if (held != nullptr) {
    llerror_optReport(FLG_SYNTAX,
                      message("Multiple %q clauses for one function (using union)", specialClause_unparseKind(held)),
                      g_currentloc);
    // The united set is stored back in the clause that stays. cl is freed only after its
    // references have been read, and the caller must not touch it afterwards.
    held->refs = sRefSet_union(held->refs, cl->refs);
    specialClause_free(cl);
    return s;
  }
  // A full list of 8 moves to an array of 16 with 8 slots free. Only the clause pointers move, so
  // the old array is freed but not the clauses.
  if (s->nspace <= 0) {
    int total = s->nelements + specialClauses_step;
    specialClause *fresh = dnewArray(specialClause, total);
    for (int i = 0; i < s->nelements; i++) fresh[i] = s->elements[i];
    sfree(s->elements);
    s->elements = fresh;
    s->nspace = specialClauses_step;
  }
  s->nspace--;
  s->elements[s->nelements++] = cl;
  return s;
}

specialClauses specialClauses_copy(specialClauses s) {
  if (s == nullptr) return nullptr;
  specialClauses c = dnew(struct s_specialClauses);
  c->nelements = s->nelements;
  // The array is exactly as long as the list, so no slot is free and the first clause appended to
  // the copy makes it grow. An empty list gets no array until then.
  c->nspace = 0;
  c->elements = s->nelements > 0 ? dnewArray(specialClause, s->nelements) : nullptr;
  // Each clause is copied with its references, so the two lists can be changed and freed
  // independently.
  for (int i = 0; i < s->nelements; i++) c->elements[i] = specialClause_copy(s->elements[i]);
  return c;
}

void specialClauses_free(specialClauses s) {
  if (s == nullptr) return;
  for (int i = 0; i < s->nelements; i++) specialClause_free(s->elements[i]);
  sfree(s->elements);
  sfree(s);
}

sRefSet specialClauses_findRefs(specialClauses s, stateConstraint state, specialClauseKind kind) {
  // A missing clause gives null by way of specialClause_getRefs. The set still belongs to the
  // clause, so it must not be freed or kept beyond the clause's life.
  return specialClause_getRefs(specialClauses_find(s, state, kind));
}

cstring specialClauses_unparse(specialClauses s) {
  cstring res = cstring_newEmpty();
  bool first = true;
  specialClauses_elements(s, cl) {
    // The space goes between clauses only, while each clause ends in a semicolon: "defines X;
    // pre:only Y;".
    if (!first) res = cstring_appendChar(res, ' ');
    res = cstring_concatFree(res, message("%q;", specialClause_unparse(cl)));
    first = false;
  }
  return res;
}

/* ------------------------------------------------------------------ */
/* Library text                                                        */
/* ------------------------------------------------------------------ */

cstring specialClause_dump(specialClause cl) {
  if (cl == nullptr) return cstring_newEmpty();
  // The enum values themselves are written: TK_BOTH with SP_SETS starts with "2.4.". Renumbering
  // either enum would change the meaning of stored libraries.
  return message("%d.%d.%q", (int)cl->state, (int)cl->kind, sRefSet_dump(cl->refs));
}

specialClause specialClause_undump(char **s) {
  // The references are read before the numbers are checked, so that *s has moved past them even
  // when the clause is rejected. No clause owns the set in that case, and it is freed here.
  int state = getInt(s);
  checkChar(s, '.');
  int kind = getInt(s);
  checkChar(s, '.');
  sRefSet refs = sRefSet_undump(s);
  // Valid states are 0 to 2 and valid kinds 0 to 12. The test is made on the ints because a cast
  // to the one-byte enums could turn a bad number into a good one: 256 would become 0.
  if (state < TK_BEFORE || state > TK_BOTH || kind < 0 || kind >= numKinds) {
    llcontbug(message("Bad state clause in library: %d.%d", state, kind));
    sRefSet_free(refs);
    return nullptr;
  }
  return specialClause_create((stateConstraint)state, (specialClauseKind)kind, refs);
}

cstring specialClauses_dump(specialClauses s) {
  cstring res = cstring_newEmpty();
  specialClauses_elements(s, cl) {
    res = cstring_concatFree(res, specialClause_dump(cl));
    // The '$' ends each clause, the last one included, and specialClauses_undump expects it there.
    res = cstring_appendChar(res, '$');
  }
  return res;
}

specialClauses specialClauses_undump(char **s) {
  specialClauses res = nullptr;
  while (**s != '\0' && **s != '#' && **s != '@') {
    char *before = *s;
    specialClause cl = specialClause_undump(s);
    checkChar(s, '$');
    // A rejected clause is left out, but reading goes on with the text after it. Repeated clauses
    // in the text are united by specialClauses_add, as they are for a declaration.
    if (cl != nullptr) res = specialClauses_add(res, cl);
    if (*s == before) break;  /* no progress: bad text, already reported */
  }
  return res;
}

/* ------------------------------------------------------------------ */
/* Per-kind tables                                                     */
/* ------------------------------------------------------------------ */

static void setObserver(sRef s, fileloc loc) { sRef_setExKind(s, XO_OBSERVER, loc); }
static void setExposed(sRef s, fileloc loc) { sRef_setExKind(s, XO_EXPOSED, loc); }

// Reads cl->state directly, so cl must not be null. specialClause_getPreTestFunction returns
// before this for null; the code and string functions leave that to their callers.
static void checkPreState(specialClause cl) { llassert(cl->state == TK_BOTH || cl->state == TK_BEFORE); }
static void checkPostState(specialClause cl) { llassert(cl->state == TK_BOTH || cl->state == TK_AFTER); }

/* The state kinds (null, notnull and the alias and exposure kinds) test,
** set and report alike before and after the call; NULL for the other
** kinds, which each table answers itself. */
static sRefTest stateKindTest(specialClauseKind kind) {
  // Each case here pairs with one in stateKindEffect: SP_ISONLY is tested by sRef_isOnly and set
  // by sRef_setOnly. A kind added to one switch must be added to the other, or checks and assumed
  // states drift apart.
  switch (kind) {
    case SP_ISNULL: return sRef_isDefinitelyNull;
    case SP_ISNOTNULL: return sRef_isNotNull;
    case SP_ISONLY: return sRef_isOnly;
    case SP_ISSHARED: return sRef_isShared;
    case SP_ISDEPENDENT: return sRef_isDependent;
    case SP_ISOWNED: return sRef_isOwned;
    case SP_ISOBSERVER: return sRef_isObserver;
    case SP_ISEXPOSED: return sRef_isExposed;
    default: return nullptr;
  }
}

static sRefMod stateKindEffect(specialClauseKind kind) {
  switch (kind) {
    case SP_ISNULL: return sRef_setDefNull;
    case SP_ISNOTNULL: return sRef_setNotNull;
    case SP_ISONLY: return sRef_setOnly;
    case SP_ISSHARED: return sRef_setShared;
    case SP_ISDEPENDENT: return sRef_setDependent;
    case SP_ISOWNED: return sRef_setOwned;
    case SP_ISOBSERVER: return setObserver;
    case SP_ISEXPOSED: return setExposed;
    default: return nullptr;
  }
}

static flagcode stateKindErrorCode(specialClauseKind kind) {
  // The two null kinds share one flag, while each alias or exposure kind has its own. INVALID_FLAG
  // is not reached from the code tables, which ask isStateKind first.
  switch (kind) {
    case SP_ISNULL:
    case SP_ISNOTNULL: return FLG_NULLSTATE;
    case SP_ISONLY: return FLG_ONLYTRANS;
    case SP_ISSHARED: return FLG_SHAREDTRANS;
    case SP_ISDEPENDENT: return FLG_DEPENDENTTRANS;
    case SP_ISOWNED: return FLG_OWNEDTRANS;
    case SP_ISOBSERVER: return FLG_OBSERVERTRANS;
    case SP_ISEXPOSED: return FLG_EXPOSETRANS;
    default: return INVALID_FLAG;
  }
}

// Relies on the state kinds being consecutive in the enum, 5 to 12. A state kind numbered outside
// that range would fall through to the bad branch in the tables.
static bool isStateKind(specialClauseKind kind) { return kind >= SP_ISNULL && kind <= SP_ISEXPOSED; }

// Picks the test that a reference must pass before the call. The flag and the word for a failure
// come from specialClause_preErrorCode and specialClause_preErrorString, so a change to one of the
// three usually needs a look at the others.
sRefTest specialClause_getPreTestFunction(specialClause cl) {
  if (cl == nullptr) return nullptr;
  checkPreState(cl);
  switch (cl->kind) {
    case SP_USES: return sRef_isUsable;
    case SP_DEFINES:
    case SP_ALLOCATES: return sRef_isNotUsableMutableOrNull;
    case SP_RELEASES: return sRef_isNotDeadOrUndefined;
    /* What a call sets may be undefined before it, not unallocated. */
    case SP_SETS: return sRef_isNotDeadOrUnallocated;
    default:
      if (isStateKind(cl->kind)) return stateKindTest(cl->kind);
      break;
  }
  BADBRANCH;
}

flagcode specialClause_preErrorCode(specialClause cl) {
  checkPreState(cl);
  switch (cl->kind) {
    case SP_USES:
    case SP_RELEASES: return FLG_USEDEF;
    case SP_DEFINES:
    case SP_ALLOCATES:
    case SP_SETS: return FLG_MUSTFREE;
    default:
      if (isStateKind(cl->kind)) return stateKindErrorCode(cl->kind);
      break;
  }
  BADBRANCH;
}

/* The words shared by the pre and post tables of the state kinds. */
static cstring stateKindWord(specialClause cl, sRef s) {
  // The word names the state that was found, not the one the clause asks for: a failed "isnull"
  // says "Non-null", and a failed "notnull" says "Null" or "Possibly null", depending on how
  // certain the null is.
  switch (cl->kind) {
    case SP_ISNULL: return cstring_copy("Non-null");
    case SP_ISNOTNULL: return cstring_copy(sRef_isDefinitelyNull(s) ? "Null" : "Possibly null");
    case SP_ISONLY:
    case SP_ISSHARED:
    case SP_ISDEPENDENT:
    case SP_ISOWNED:
      // The reference's own alias kind is the word, so a shared reference under an "only" clause
      // is reported as shared. An invalid reference has no kind to read and uses AK_ERROR.
      return cstring_copy(alkind_capName(sRef_isValid(s) ? sRef_getAliasKind(s) : AK_ERROR));
    case SP_ISOBSERVER: return cstring_copy("Non-observer");
    case SP_ISEXPOSED: return cstring_copy(sRef_isObserver(s) ? "Observer" : "Non-exposed");
    default: return nullptr;
  }
}

cstring specialClause_preErrorString(specialClause cl, sRef s) {
  checkPreState(cl);
  switch (cl->kind) {
    case SP_USES: return cstring_copy(sRef_isDead(s) ? "Dead" : "Undefined");
    case SP_DEFINES:
    case SP_ALLOCATES:
    case SP_SETS: return cstring_copy("Allocated");
    case SP_RELEASES:
      // The order decides the word when several states hold: dead comes before the alias kind, and
      // the alias kind before the exposure kind. A dead shared reference is therefore called
      // "Dead".
      if (sRef_isDead(s)) return cstring_copy("Dead");
      if (sRef_isDependent(s) || sRef_isShared(s)) return cstring_copy(alkind_unparse(sRef_getAliasKind(s)));
      if (sRef_isObserver(s) || sRef_isExposed(s)) return cstring_copy(exkind_unparse(sRef_getExKind(s)));
      return cstring_copy("Undefined");
    // Unlike the test and code tables, this one does not stop on an unknown kind: stateKindWord
    // gives null for it.
    default: return stateKindWord(cl, s);
  }
}

sRefMod specialClause_getEntryEffectFunction(specialClause cl) {
  // A "post:" clause says nothing about the state on entry, so it has no effect here. Null tells
  // the caller to leave the reference as it is, which is also the answer for "defines" and
  // "allocates".
  if (cl == nullptr || cl->state == TK_AFTER) return nullptr;
  switch (cl->kind) {
    case SP_USES:
    case SP_RELEASES: return sRef_setDefinedComplete;
    case SP_DEFINES:
    case SP_ALLOCATES: return nullptr;
    // On entry the storage counts as allocated but not yet defined, in line with the pre test,
    // which lets it be undefined.
    case SP_SETS: return sRef_setAllocatedComplete;
    default:
      if (isStateKind(cl->kind)) return stateKindEffect(cl->kind);
      break;
  }
  llcontbug(cstring_copy("Bad branch taken!"));
  return nullptr;
}

sRefTest specialClause_getPostTestFunction(specialClause cl) {
  llassert(specialClause_isAfter(cl));
  if (cl == nullptr) return nullptr;
  switch (cl->kind) {
    // "uses" demands nothing after the call, so there is no test. The post code and string
    // functions treat SP_USES as an internal error, so callers must stop at this null before
    // asking for them.
    case SP_USES: return nullptr;
    case SP_DEFINES:
    case SP_SETS: return sRef_isCompletelyDefined;
    case SP_ALLOCATES: return sRef_isAllocated;
    case SP_RELEASES: return sRef_isDeadOrUndefinedOrNull;
    default:
      if (isStateKind(cl->kind)) return stateKindTest(cl->kind);
      break;
  }
  BADBRANCH;
}

flagcode specialClause_postErrorCode(specialClause cl) {
  checkPostState(cl);
  switch (cl->kind) {
    case SP_USES:
      llcontbug(cstring_copy("Bad branch taken!"));
      return INVALID_FLAG;
    case SP_DEFINES:
    case SP_ALLOCATES:
    case SP_SETS: return FLG_COMPDEF;
    // Storage that was to be released but was not is reported under the flag for unfreed storage,
    // not the one for incomplete definition.
    case SP_RELEASES: return FLG_MUSTFREE;
    default:
      if (isStateKind(cl->kind)) return stateKindErrorCode(cl->kind);
      break;
  }
  BADBRANCH;
}

cstring specialClause_postErrorString(specialClause cl, sRef s) {
  checkPostState(cl);
  switch (cl->kind) {
    case SP_USES:
      llcontbug(cstring_copy("Bad branch taken!"));
      return cstring_copy("<ERROR>");
    case SP_DEFINES:
    case SP_SETS: return cstring_copy("Undefined");
    case SP_ALLOCATES: return cstring_copy("Unallocated");
    case SP_RELEASES: return cstring_copy("Unreleased");
    default: return stateKindWord(cl, s);
  }
}

sRefMod specialClause_getCallEffectFunction(specialClause cl) {
  // The counterpart of the entry effect for the state after a call: a "pre:" clause changes
  // nothing here, while a clause with no prefix has both effects.
  if (cl == nullptr || cl->state == TK_BEFORE) return nullptr;
  switch (cl->kind) {
    case SP_USES: return nullptr;
    case SP_DEFINES: return sRef_setDefinedNoClearComplete;
    /* Set storage is completely defined after the call, what it points to
    ** as well. */
    case SP_SETS: return sRef_setDefinedComplete;
    case SP_ALLOCATES: return sRef_setAllocatedComplete;
    // Once this has been applied to a released reference, a later "uses" clause on it finds it
    // dead, and specialClause_preErrorString words that as "Dead".
    case SP_RELEASES: return sRef_setDeadComplete;
    default:
      if (isStateKind(cl->kind)) return stateKindEffect(cl->kind);
      break;
  }
  llcontbug(cstring_copy("Bad branch taken!"));
  return nullptr;
}

sRefMod specialClause_getReturnEffectFunction(specialClause cl) {
  if (cl == nullptr) return nullptr;
  // Tested first so that an invalid kind is reported instead of passing for a kind that has no
  // return effect.
  if ((int)cl->kind >= numKinds) {
    llcontbug(cstring_copy("Bad branch taken!"));
    return nullptr;
  }
  // "only" and "post:only" give sRef_setDeadComplete, while "pre:only" gives null because it makes
  // no claim about the state after the call.
  if (cl->kind == SP_ISONLY && (cl->state == TK_AFTER || cl->state == TK_BOTH)) return sRef_setDeadComplete;
  return nullptr;
}

sRefExplain specialClause_getExplainFunction(specialClause cl) {
  if (cl == nullptr) return nullptr;
  // There is no default case, so a compiler can warn when a new kind is not listed. Null means
  // there is nothing more to explain, and callers must test for it.
  switch (cl->kind) {
    case SP_USES:
    case SP_ALLOCATES:
    case SP_RELEASES: return nullptr;
    case SP_DEFINES:
    case SP_SETS: return sRef_showStateInfo;
    case SP_ISNULL:
    case SP_ISNOTNULL: return sRef_showNullInfo;
    case SP_ISONLY:
    case SP_ISSHARED:
    case SP_ISDEPENDENT:
    case SP_ISOWNED: return sRef_showAliasInfo;
    case SP_ISOBSERVER:
    case SP_ISEXPOSED: return sRef_showExpInfo;
  }
  BADBRANCH;
}

bool specialClause_needsDynamicStorage(specialClause cl) {
  if (cl == nullptr) return false;
  // "uses", "defines", "sets" and the two null kinds give false and so may name storage of any
  // type. specialClauses_checkAgainstFunction applies its type test only where this is true.
  switch (cl->kind) {
    case SP_ALLOCATES:
    case SP_RELEASES:
    case SP_ISONLY:
    case SP_ISSHARED:
    case SP_ISDEPENDENT:
    case SP_ISOWNED:
    case SP_ISOBSERVER:
    case SP_ISEXPOSED: return true;
    default: return false;
  }
}

/* ------------------------------------------------------------------ */
/* Checks                                                              */
/* ------------------------------------------------------------------ */

void specialClauses_checkAgainstFunction(uentry fn) {
  specialClauses clauses = uentry_getSpecialClauses(fn);
  // Shared by all clauses, so a result without the special annotation is reported once, however
  // many clauses name it. The message for parameters has no such limit.
  bool resultReported = false;
  specialClauses_elements(clauses, cl) {
    sRefSet refs = cl->refs;
    sRefSet_elements(refs, r) {
      // A clause can name storage reached through a parameter or the result, so the annotation is
      // looked up on the root, not on the reference itself.
      sRef root = sRef_getRootBase(r);
      if (sRef_isResult(root)) {
        // No result exists before the call. Only a "pre:" clause is refused: a clause with no
        // prefix also speaks of the state after the call and takes the other branch.
        if (cl->state == TK_BEFORE) {
          llerror_optReport(FLG_INCONDEFS,
                            message("Function result is used in %q clause of %q (%q applies to the state before "
                                    "function is called, so should not use result): %q",
                                    specialClause_unparseKind(cl), uentry_getName(fn), specialClause_unparseKind(cl),
                                    sRef_unparse(r)),
                            uentry_whereLast(fn));
        } else {
          if (sRef_getDefState(uentry_getSref(fn)) != SS_SPECIAL && !resultReported) {
            resultReported = true;
            llerror_optReport(FLG_INCONDEFS,
                              message("Function result is used in %q clause of %q but not annotated with special: %q",
                                      specialClause_unparseKind(cl), uentry_getName(fn), sRef_unparse(r)),
                              uentry_whereLast(fn));
          }
          // The reference is bound with the return type of fn, or with ctype_unknown when fn does
          // not have a function type.
          ctype rt = ctype_isFunction(uentry_getType(fn)) ? ctype_baseFunction(uentry_getType(fn)) : ctype_unknown;
          (void)sRef_bindResult(r, rt, fn);
        }
      } else if (sRef_isParam(root)) {
        uentryList params = uentry_getParams(fn);
        int pno = sRef_getParam(root);
        // An index outside the parameter list gives the undefined entry instead of a read past the
        // end; the next line then falls back on the state held by the root.
        uentry param = pno >= 0 && pno < uentryList_size(params) ? uentryList_getN(params, pno) : uentry_undefined;
        sstate ds = uentry_isValid(param) ? uentry_getDefState(param) : sRef_getDefState(root);
        if (ds != SS_SPECIAL) {
          llerror_optReport(FLG_INCONDEFS,
                            message("Reference %q used in %q clause of %q, but not annotated with special: %q",
                                    sRef_unparse(root), specialClause_unparseKind(cl), uentry_getName(fn),
                                    sRef_unparse(r)),
                            uentry_whereLast(fn));
        }
      } else {
        // A valid root must be the result or a parameter. Anything else is reported as an internal
        // error and skips the type test below, which an invalid root still reaches.
        if (sRef_isValid(root)) {
          llcontbug(cstring_copy("Bad branch taken!"));
          continue;
        }
      }
      // Runs after the annotation checks and independently of them, so one reference can draw two
      // messages.
      if (specialClause_needsDynamicStorage(cl) && !ctype_isMutableThroughTypedefs(sRef_getType(r))) {
        llerror_hintError(FLG_SYNTAX,
                          message("Special clause %q includes %q of non-dynamically allocatated type %s",
                                  specialClause_unparseKind(cl), sRef_unparse(r), ctype_unparse(sRef_getType(r))),
                          g_currentloc);
      }
    }
  }
}

/* The references of a set joined by ", " (new). */
static cstring refsText(sRefSet s) {
  cstring res = cstring_newEmpty();
  bool first = true;
  sRefSet_elements(s, r) {
    if (!first) res = cstring_concatFree1(res, ", ");
    res = cstring_concatFree(res, sRef_unparse(r));
    first = false;
  }
  return res;
}

/* Whether each reference of one set is named by the other, and back. */
static bool sameClauseRefs(sRefSet s, sRefSet t) {
  // Looks one way only: {a} is covered by {a, b}, but not the reverse. Equality therefore needs
  // both calls below. Elements are paired by sRef_matchesAcrossDeclarations because the two sets
  // come from separate declarations.
  auto covered = [](sRefSet from, sRefSet in) {
    sRefSet_elements(from, el) {
      bool found = false;
      sRefSet_elements(in, other) {
        if (sRef_matchesAcrossDeclarations(el, other)) {
          found = true;
          break;
        }
      }
      if (!found) return false;
    }
    return true;
  };
  return covered(s, t) && covered(t, s);
}

void specialClauses_checkRedeclaration(uentry old, uentry unew) {
  specialClauses nclauses = uentry_getSpecialClauses(unew);
  // A redeclaration without a clause list is accepted silently. Without this return, the second
  // loop would report each of old's nonempty clauses as left out.
  if (specialClauses_isUndefined(nclauses)) return;
  specialClauses oclauses = uentry_getSpecialClauses(old);
  // Supplies the %r argument of both messages: 1 when old has a declaration location, otherwise 0.
  int declared = fileloc_isDefined(uentry_whereDeclared(old)) ? 1 : 0;
  specialClauses_elements(nclauses, cl) {
    // State and kind must both match. If old has "only" and the redeclaration "pre:only" for the
    // same reference, this loop reports "pre:only" as inconsistent and the next one reports "only"
    // as left out.
    sRefSet orefs = specialClauses_findRefs(oclauses, cl->state, cl->kind);
    if (!sameClauseRefs(orefs, cl->refs)) {
      if (llerror_optReport(FLG_INCONDEFS,
                            message("Function %q %rdeclared with inconsistent %q clause: %q", uentry_getName(old),
                                    declared, specialClause_unparseKind(cl), refsText(cl->refs)),
                            g_currentloc)) {
        // The earlier declaration is shown only when the message was actually issued, so a
        // suppressed report leaves no stray follow-up line.
        uentry_showPreviousWithOwnedText(old, refsText(orefs));
      }
    }
  }
  specialClauses_elements(oclauses, ocl) {
    // Clauses present on both sides were compared above, so only those missing from the
    // redeclaration remain. One without references asks for nothing and may be dropped.
    if (specialClauses_find(nclauses, ocl->state, ocl->kind) != nullptr || sRefSet_isEmpty(ocl->refs)) continue;
    if (llerror_optReport(FLG_INCONDEFS,
                          message("Function %q %rdeclared without %q clause (either use no special clauses in "
                                  "redeclaration, or they must match exactly: %q",
                                  uentry_getName(old), declared, specialClause_unparseKind(ocl), refsText(ocl->refs)),
                          g_currentloc)) {
      uentry_showPreviousWithOwnedText(old, refsText(ocl->refs));
    }
  }
}
