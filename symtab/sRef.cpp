/*
** sRef.cpp: storage references: the record, construction, copies,
** lifetime per function, state setters and predicates, derived
** references, identity and comparison, and text forms.
*/
#include "basic.h"
#include "sRef.h"
#include "aliasTable.h"
#include "sRefMerge.h"
#include "sRefSet.h"
#include "sRefTable.h"
#include "globSet.h"
#include "stateInfo.h"
#include "uentry.h"
#include "usymtab.h"
#include "ctype.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "llerror.h"
#include "context.h"
#include "flags.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#if __has_include("uentryList.h")
#include "uentryList.h"
#else
// These prototypes are compiled only when the header is not on the include path. They must agree
// with the real definitions: a differing parameter type fails at link time, but a differing return
// type may link and then misbehave.
int uentryList_size(uentryList s);
uentry uentryList_getN(uentryList s, int n);
uentry uentryList_lookupField(uentryList s, cstring name);
cstring uentryList_unparse(uentryList s);
#endif

#if __has_include("exprNode.h")
#include "exprNode.h"
#else
exprNode exprNodeList_nth(exprNodeList args, int n);
int exprNodeList_size(exprNodeList args);
sRef exprNode_storageRef(exprNode e);
#endif

/* ------------------------------------------------------------------ */
/* Module state                                                         */
/* ------------------------------------------------------------------ */

static bool inFunction = false;
// Holds a single saved value, so suspending does not nest. A second sRef_suspendInFunction before
// the resume would store false here, and sRef_resumeInFunction would then leave the module outside
// the function it was in.
static bool oldInFunction = false;
// While this is set, sRef_addDeriv adds nothing. A field, element or target that is not found is
// still made and returned, but its base does not remember it, so the next request for the same
// step makes another one.
static bool protectDerivs = false;
// Owns the references made while inFunction is true; sRef_alloc adds them and leaving the function
// frees them together. It must be empty when a function is entered, which sRef_enterFunctionScope
// asserts.
static sRefTable allRefs = nullptr;
/* True while allRefs is emptied: only then are its references freed. */
static bool freeingAllRefs = false;
// Indexed by speckind, so the values from SR_NOTHING to SR_SYSTEM must fit these four slots. The
// entries are in neither allRefs nor outerRefs, and so they outlive sRef_freeAllRefs and may be
// shared freely between functions and runs.
static sRef specialRefs[4] = { nullptr, nullptr, nullptr, nullptr };

/*
** References made outside a function, which live to the end of the run
** (kept reachable here until sRef_freeAllRefs releases them).  Each knows its slot, so
** that freeing one takes constant time: the last one moves into its slot.
*/
static std::vector<sRef> &outerRefs() {
  // Made on first use and never deleted, so the list is still valid if references are made or
  // freed while static objects are being constructed or destroyed.
  static std::vector<sRef> *refs = new std::vector<sRef>();
  return *refs;
}

// The invariant that sRef_removeOuter depends on is set here: outerRefs()[s->outerslot] == s. The
// slot must be taken before the push, while size() is still the index that s will get.
static void sRef_addOuter(sRef s) {
  std::vector<sRef> &refs = outerRefs();
  s->outerslot = (int) refs.size();
  refs.push_back(s);
}

static void sRef_removeOuter(sRef s) {
  std::vector<sRef> &refs = outerRefs();
  size_t slot = (size_t) s->outerslot;
  llassert(slot < refs.size() && refs[slot] == s);
  if (slot >= refs.size() || refs[slot] != s) return;
  // With slots [a, b, c, d], removing b from slot 1 puts d there, sets d->outerslot to 1 and
  // leaves [a, d, c]. When s is itself the last one it is written over itself and popped. The
  // order of the list is therefore not kept, and a loop over it must not free its members through
  // sRef_free.
  sRef last = refs.back();
  refs[slot] = last;
  last->outerslot = (int) slot;
  refs.pop_back();
}

/*
** Outside references that gained links to references made inside the
** current function (members of their deriv set, or the reference noted
** in an explanation).  Those links are cut when the function is left, so
** that nothing outside the function points at freed storage.
*/
static std::vector<sRef> &touchedOuterRefs() {
  // Kept for the whole process like outerRefs. Entries may be null, so each walk over the list has
  // to test for that.
  static std::vector<sRef> *refs = new std::vector<sRef>();
  return *refs;
}

static void sRef_noteLink(sRef owner, sRef target) {
  if (owner == nullptr || target == nullptr) return;
  // Only a link from outside to inside the function can dangle. An owner made in the function is
  // freed together with its target, and a target made outside outlives the function.
  if (owner->infunc || !target->infunc) return;
  // The flag keeps an owner from being listed twice, however many links it gains in one function.
  // The slot is noted so that sRef_forgetTouched finds the entry without a search.
  if (!owner->outertouched) {
    owner->outertouched = 1;
    owner->touchslot = (int) touchedOuterRefs().size();
    touchedOuterRefs().push_back(owner);
  }
}

/* An outside reference freed while it is in the touched list leaves its
** slot empty, so the list never names freed storage. */
static void sRef_forgetTouched(sRef s) {
  if (!s->outertouched) return;
  std::vector<sRef> &refs = touchedOuterRefs();
  size_t slot = (size_t) s->touchslot;
  llassert(slot < refs.size() && refs[slot] == s);
  // The slot is emptied and not erased, because erasing would shift the later entries and make
  // their touchslot values wrong.
  if (slot < refs.size() && refs[slot] == s) refs[slot] = nullptr;
  s->outertouched = 0;
}

// Has to run while the function's references still exist, since it reads the infunc mark of each
// link's target to decide whether the link goes. Both callers run it just before they empty or
// free allRefs.
static void sRef_cutInFunctionLinks(void) {
  for (sRef s : touchedOuterRefs()) {
    if (s == nullptr) continue;  /* freed since */
    s->outertouched = 0;
    if (s->deriv != nullptr) {
      int kept = 0;
      for (int i = 0; i < s->deriv->nelements; i++) {
        sRef d = s->deriv->elements[i];
        // Packs the members made outside the function to the front, in their old order. With
        // outside members o1, o2 and function members f1, f2, [o1, f1, o2, f2] becomes [o1, o2,
        // null, null].
        if (d != nullptr && !d->infunc) s->deriv->elements[kept++] = d;
      }
      for (int i = kept; i < s->deriv->nelements; i++) s->deriv->elements[i] = nullptr;
      // The freed places are given back as spare room: 4 elements of which 2 are kept add 2 to
      // nspace. The sum of nelements and nspace stays the same, and it must be computed before
      // nelements is overwritten.
      s->deriv->nspace += s->deriv->nelements - kept;
      s->deriv->nelements = kept;
      // The members were moved by hand, past the set's own operations, so the set is told to drop
      // its index of them.
      sRefSet_forgetIndex(s->deriv);
    }
    // Only the reference inside an explanation is cut. The explanation keeps its location, so a
    // later message can still say where the state came from.
    stateInfo infos[4] = { s->expinfo, s->aliasinfo, s->definfo, s->nullinfo };
    for (stateInfo info : infos) {
      if (info != nullptr && info->ref != nullptr && info->ref->infunc) info->ref = nullptr;
    }
  }
  touchedOuterRefs().clear();
}

/*
** Outside references reached by the current function, with their states
** as they were before it (sRef_keepOutsideState).  The saved explanations
** are owned here until they are put back.
*/
struct keptState {
  // Null once the reference has been freed during the function; sRef_restoreOutsideStates then
  // skips the record. The reference finds its record through keptslot, so records are emptied in
  // place and not erased.
  sRef ref;
  unsigned mark : 1;
  unsigned modified : 1;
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
};

static std::vector<keptState> &keptStates() {
  static std::vector<keptState> *kept = new std::vector<keptState>();
  return *kept;
}

/* A saved explanation never names a reference of the function, which is
** freed with it. */
static stateInfo sRef_keptInfo(stateInfo info) {
  // A copy is taken because the function goes on changing the explanation that s holds; keeping
  // the pointer alone would lose what was there before.
  stateInfo c = stateInfo_copy(info);
  if (c != nullptr && c->ref != nullptr && c->ref->infunc) c->ref = nullptr;
  return c;
}

void sRef_keepOutsideState(sRef s) {
  // Only the first call in a function saves anything. A later call would record states that the
  // function has already changed, and restoring those would let them leak into the next function.
  // References of the function die with it, and the special ones are shared and carry no states
  // worth saving.
  if (s == nullptr || s->infunc || s->outerkept || s->kind == SK_SPECIAL) return;
  keptState k;
  k.ref = s;
  k.mark = s->mark;
  k.modified = s->modified;
  k.defstate = s->defstate;
  k.nullstate = s->nullstate;
  k.aliaskind = s->aliaskind;
  k.oaliaskind = s->oaliaskind;
  k.expkind = s->expkind;
  k.oexpkind = s->oexpkind;
  k.expinfo = sRef_keptInfo(s->expinfo);
  k.aliasinfo = sRef_keptInfo(s->aliasinfo);
  k.definfo = sRef_keptInfo(s->definfo);
  k.nullinfo = sRef_keptInfo(s->nullinfo);
  s->outerkept = 1;
  // The slot must be read before the push, so that keptStates()[s->keptslot].ref == s holds. The
  // functions that forget a record or pass it on assert this.
  s->keptslot = (int) keptStates().size();
  keptStates().push_back(k);
}

static void sRef_freeKept(keptState &k) {
  stateInfo_free(k.expinfo);
  stateInfo_free(k.aliasinfo);
  stateInfo_free(k.definfo);
  stateInfo_free(k.nullinfo);
  k.expinfo = k.aliasinfo = k.definfo = k.nullinfo = nullptr;
}

/* An outside reference freed while its states are kept: nothing is put
** back into it. */
static void sRef_forgetKept(sRef s) {
  if (!s->outerkept) return;
  std::vector<keptState> &kept = keptStates();
  size_t slot = (size_t) s->keptslot;
  llassert(slot < kept.size() && kept[slot].ref == s);
  // The saved explanations are owned by the record, so they are freed here; otherwise they would
  // be lost when sRef_restoreOutsideStates skips the emptied record.
  if (slot < kept.size() && kept[slot].ref == s) {
    sRef_freeKept(kept[slot]);
    kept[slot].ref = nullptr;
  }
  s->outerkept = 0;
}

/* s takes old's place as the outside reference of an entry while the
** function is checked (the state of a branch copied back into a global's
** entry): the states kept for old are s's to get back when the function
** is left, so that what the function did to the entry stays its own. */
void sRef_passOutsideState(sRef old, sRef s) {
  // Nothing moves when s belongs to the function, since s would be freed before it could serve
  // later, nor when s already has a record of its own, which would then be overwritten by old's.
  if (old == nullptr || s == nullptr || old == s || !old->outerkept || s->infunc || s->outerkept) return;
  std::vector<keptState> &kept = keptStates();
  size_t slot = (size_t) old->keptslot;
  llassert(slot < kept.size() && kept[slot].ref == old);
  if (slot >= kept.size() || kept[slot].ref != old) return;
  // The record itself stays in its slot and only its owner changes. Clearing old's mark matters as
  // much as setting that of s: otherwise freeing old would look for itself in a slot that now
  // names s.
  kept[slot].ref = s;
  s->outerkept = 1;
  s->keptslot = old->keptslot;
  old->outerkept = 0;
}

/* Leaving the function: every kept reference gets its earlier states back. */
void sRef_restoreOutsideStates(void) {
  std::vector<keptState> kept;
  // The list is emptied before the loop, so the next function starts with no records even though
  // the old ones are still being worked through here.
  kept.swap(keptStates());
  for (keptState &k : kept) {
    sRef s = k.ref;
    if (s == nullptr) continue;
    s->outerkept = 0;
    s->mark = k.mark;
    s->modified = k.modified;
    s->defstate = k.defstate;
    s->nullstate = k.nullstate;
    s->aliaskind = k.aliaskind;
    s->oaliaskind = k.oaliaskind;
    s->expkind = k.expkind;
    s->oexpkind = k.oexpkind;
    // The explanations gained during the function are freed and the saved ones move into s, so the
    // record must not free them afterwards. The derived set is not restored here;
    // sRef_cutInFunctionLinks takes the function's members out of it.
    stateInfo_free(s->expinfo);
    stateInfo_free(s->aliasinfo);
    stateInfo_free(s->definfo);
    stateInfo_free(s->nullinfo);
    s->expinfo = k.expinfo;
    s->aliasinfo = k.aliasinfo;
    s->definfo = k.definfo;
    s->nullinfo = k.nullinfo;
  }
}

/* ------------------------------------------------------------------ */
/* Small helpers                                                        */
/* ------------------------------------------------------------------ */

static bool sRef_isSpecialRef(sRef s) {
  return s != nullptr && s->kind == SK_SPECIAL;
}

static bool sRef_strictDestroy(void) {
  return context_getFlag(FLG_STRICTDESTROY);
}

// The state of an element below storage that counts as defined. Without FLG_STRICTDESTROY it is
// SS_PARTIAL, which sRef_makeField hands on to fields and which sRef_setPdefined and
// sRef_setDefinedNotPartialComplete leave as it is.
static sstate sRef_definedOrPartial(void) {
  return sRef_strictDestroy() ? SS_DEFINED : SS_PARTIAL;
}

static ctype sRef_realType(sRef s) {
  return ctype_realType(s == nullptr ? ctype_unknown : s->type);
}

// The real type is looked through first, so a typedef of a structure or an array counts as an
// aggregate too.
static bool ctype_isAggregateReal(ctype t) {
  ctype rt = ctype_realType(t);
  return ctype_isStructOrUnion(rt) || ctype_isArray(rt);
}

/* A conjunction answers a kind test for either alternative. */
template <typename P>
static bool sRef_eitherConj(sRef s, P pred) {
  // Nested conjunctions are followed on both sides, so pred is called only on references that are
  // neither null nor conjunctions and may read the info of its own kind directly.
  if (s == nullptr) return false;
  if (s->kind == SK_CONJ) return sRef_eitherConj(s->info->conj.a, pred) || sRef_eitherConj(s->info->conj.b, pred);
  return pred(s);
}

/* A failed check whose text carries the reference (consumes text). */
static void sRef_assertFailed(cstring text, int line) {
  llassert_fail(text, __FILE__, line);
  cstring_free(text);
}

static sRefInfo sRef_newInfo(void) {
  return dnew(union u_sRefInfo);
}

/* ------------------------------------------------------------------ */
/* Allocation and construction                                          */
/* ------------------------------------------------------------------ */

static sRef sRef_alloc(void) {
  // The switch inFunction decides the owner once and for all: the function's table, with infunc
  // set, or the outer list. Several fields are set neither here nor in sRef_new (info, deriv, the
  // four explanations, offset), so the code counts on dnew returning cleared storage.
  sRef s = dnew(struct s_sRef);
  if (inFunction) {
    allRefs = sRefTable_add(allRefs, s);
    s->infunc = 1;
  } else {
    sRef_addOuter(s);
  }
  return s;
}

sRef sRef_new(void) {
  sRef s = sRef_alloc();
  s->kind = SK_UNKNOWN;
  // Starts set because states are combined by "and" (sRef_updateFrom, sRef_fillStateFrom,
  // sRef_makeConj). A reference that started without the mark could never gain it through them.
  s->mark = 1;
  s->modified = 0;
  s->type = ctype_unknown;
  s->defstate = SS_UNKNOWN;
  // Stands for "nothing said about null". Functions that carry states over, such as
  // sRef_updateFrom and sRef_mergeNullState, do not let this value replace a more definite one.
  s->nullstate = NS_IMPLICITNOTNULL;
  s->aliaskind = AK_UNKNOWN;
  s->oaliaskind = AK_UNKNOWN;
  s->expkind = XO_UNKNOWN;
  s->oexpkind = XO_UNKNOWN;
  return s;
}

sRef sRef_makeUnknown(void) {
  return sRef_new();
}

sRef sRef_makeParam(int paramno, ctype t) {
  sRef s = sRef_new();
  s->kind = SK_PARAM;
  s->type = t;
  s->info = sRef_newInfo();
  s->info->paramno = paramno;
  s->defstate = SS_UNKNOWN;
  return s;
}

sRef sRef_makeCvar(int level, usymId index, ctype t) {
  llassert(level >= globScope);
  llassert(usymId_isValid (index));
  sRef s = sRef_new();
  s->kind = SK_CVAR;
  s->type = t;
  s->info = sRef_newInfo();
  s->info->cvar.lexlevel = level;
  s->info->cvar.index = index;

  // What a declaration alone tells: nothing for a global or file static. A local int x is
  // SS_UNDEFINED and AK_LOCAL, as is everything at paramsScope. A local int a[3] or structure
  // already has its storage, so it is SS_ALLOCATED and AK_STACK, and its elements or fields carry
  // their own states.
  if (level <= fileScope) {
    s->defstate = SS_UNKNOWN;
  } else {
    ctype rt = ctype_realType(t);
    if (level == paramsScope || !(ctype_isStructOrUnion(rt) || ctype_isArray(rt))) {
      s->defstate = SS_UNDEFINED;
      s->aliaskind = s->oaliaskind = AK_LOCAL;
    } else {
      s->defstate = SS_ALLOCATED;
      s->aliaskind = s->oaliaskind = AK_STACK;
    }
  }
  return s;
}

sRef sRef_makeGlobal(usymId index, ctype t) {
  return sRef_makeCvar(globScope, index, t);
}

/* The entry of a user or abstract type in the global table, if any. */
static uentry sRef_typeEntry(ctype t) {
  if (!ctype_isUA(t)) return nullptr;
  return usymtab_getGlobalEntrySafe(ctype_typeId(t));
}

static sRef sRef_makeConstKind(ctype t, skind k) {
  sRef s = sRef_new();
  s->kind = k;
  s->type = t;
  uentry te = sRef_typeEntry(t);
  // Annotations made on the type come from its entry in the global table. The new reference has
  // only neutral states at this point, so sRef_fillStateFrom fills them from the type, and the
  // result is then saved as the original kinds.
  if (uentry_isValid(te) && uentry_getSref(te) != nullptr) sRef_fillStateFrom(s, uentry_getSref(te));
  sRef_saveOrigKinds(s);
  return s;
}

sRef sRef_makeConst(ctype t) {
  return sRef_makeConstKind(t, SK_CONST);
}

sRef sRef_makeType(ctype t) {
  return sRef_makeConstKind(t, SK_TYPE);
}

sRef sRef_makeNew(ctype ct, sRef t, const char *fname) {
  llassert(sRef_isValid (t));
  sRef templ = t;
  sRef s = sRef_new();
  s->kind = SK_NEW;
  s->type = ct;
  s->info = sRef_newInfo();
  // The name is copied and owned by the info; sRef_freeInfo releases it for SK_NEW and
  // SK_UNCONSTRAINED.
  s->info->fname = cstring_copy(fname);
  // The states of the function's declared result are taken, but not its explanations. The new
  // storage has no locations yet, so the functions that show where a state came from print nothing
  // for it until a setter records one.
  if (templ != nullptr) {
    s->defstate = templ->defstate;
    s->nullstate = templ->nullstate;
    s->aliaskind = s->oaliaskind = templ->aliaskind;
    s->expkind = s->oexpkind = templ->expkind;
  }
  return s;
}

sRef sRef_makeResult(void) {
  sRef s = sRef_new();
  s->kind = SK_RESULT;
  s->type = ctype_unknown;
  return s;
}

sRef sRef_makeResultOfType(ctype t) {
  sRef s = sRef_makeResult();
  s->type = t;
  return s;
}

sRef sRef_makeObject(ctype t) {
  sRef s = sRef_new();
  s->kind = SK_OBJECT;
  s->info = sRef_newInfo();
  s->info->object = t;
  return s;
}

sRef sRef_makeUnconstrained(const char *fname) {
  sRef s = sRef_new();
  s->kind = SK_UNCONSTRAINED;
  s->info = sRef_newInfo();
  s->info->fname = cstring_copy(fname);
  return s;
}

static sRef sRef_makeRefKind(sRef t, skind k) {
  sRef s = sRef_new();
  s->kind = k;
  s->info = sRef_newInfo();
  // The base is pointed at and not copied, so it has to live at least as long as the new
  // reference.
  s->info->ref = t;
  s->type = t == nullptr ? ctype_unknown : t->type;
  return s;
}

sRef sRef_makeExternal(sRef t) {
  llassert(sRef_isValid (t));
  return sRef_makeRefKind(t, SK_EXTERNAL);
}

sRef sRef_makeDerived(sRef t) {
  if (t == nullptr) return nullptr;
  return sRef_makeRefKind(t, SK_DERIVED);
}

sRef sRef_makeConj(sRef a, sRef b) {
  llassert(sRef_isValid (a));
  llassert(sRef_isValid (b));
  if (a == nullptr) return b;
  if (b == nullptr) return a;
  // Compares storage and states. The same variable in the same states on both sides collapses to
  // one reference, while the same variable dead on one side and defined on the other still becomes
  // a conjunction, so the difference is not lost.
  if (sRef_isEqualOrder(a, b)) return a;

  sRef s = sRef_new();
  s->kind = SK_CONJ;
  s->info = sRef_newInfo();
  s->info->conj.a = a;
  s->info->conj.b = b;
  s->type = (a->type == b->type) ? a->type : ctype_makeConj(a->type, b->type);
  // When the alternatives disagree the state is SS_UNKNOWN. sRef_usableState and
  // sRef_isNotUnuseable take that value on a conjunction as the sign to ask both alternatives.
  s->defstate = (a->defstate == b->defstate) ? a->defstate : SS_UNKNOWN;
  s->nullstate = NS_IMPLICITNOTNULL;
  s->mark = a->mark && b->mark;
  s->aliaskind = alkind_combineConj(a->aliaskind, b->aliaskind);
  return s;
}

/* The special references are made once, outside any function, and kept
** for the run. */
sRef sRef_makeSpecial(speckind k) {
  int i = (int) k;
  llassert(i >= SR_NOTHING && i <= SR_SYSTEM);
  if (i < SR_NOTHING || i > SR_SYSTEM) i = SR_NOTHING;
  if (specialRefs[i] == nullptr) {
    // The switch is cleared around the allocation, because a special reference first asked for
    // inside a function would otherwise belong to that function's table and be freed with it while
    // specialRefs still pointed at it.
    bool saved = inFunction;
    inFunction = false;
    sRef s = sRef_new();
    inFunction = saved;
    // Taken off the outer list at once, so that sRef_freeAllRefs does not release it at the end of
    // a run.
    sRef_removeOuter(s);
    s->kind = SK_SPECIAL;
    s->info = sRef_newInfo();
    s->info->spec = (speckind) i;
    specialRefs[i] = s;
  }
  return specialRefs[i];
}

sRef sRef_makeNothing(void) { return sRef_makeSpecial(SR_NOTHING); }
sRef sRef_makeInternalState(void) { return sRef_makeSpecial(SR_INTERNAL); }
sRef sRef_makeSpecState(void) { return sRef_makeSpecial(SR_SPECSTATE); }
sRef sRef_makeSystemState(void) { return sRef_makeSpecial(SR_SYSTEM); }

/* ------------------------------------------------------------------ */
/* Copies and state transfer                                            */
/* ------------------------------------------------------------------ */

static bool sRef_kindHasInfo(skind k) {
  // This list has to agree with the constructors. A kind answered with true gets an info allocated
  // when it is copied, so a new kind that carries data also needs its case in sRef_copyInfoInto,
  // and one in sRef_freeInfo if it owns a string.
  switch (k) {
    case SK_CONST: case SK_TYPE: case SK_RESULT: case SK_UNKNOWN:
      return false;
    default:
      return true;
  }
}

/* Sub-references met while copying outside a function, with their copies. */
static std::unordered_map<sRef, sRef> *outsideCopies = nullptr;

static sRef sRef_copyAux(sRef s);

/* A sub-reference as held by a copy: outside a function, a reference made
** inside the function is copied as well (it would otherwise dangle). */
static sRef sRef_copySub(sRef sub) {
  // With no map in use the sub-reference is shared. It is shared as well when it was made outside
  // the function, since it then lives long enough.
  if (outsideCopies != nullptr && sub != nullptr && sub->infunc) return sRef_copyAux(sub);
  return sub;
}

static void sRef_copyInfoInto(sRef res, sRef other) {
  /* res->info is allocated and of other's kind. */
  switch (other->kind) {
    case SK_PARAM: res->info->paramno = other->info->paramno; break;
    case SK_ARRAYFETCH:
      res->info->arrayfetch.arr = sRef_copySub(other->info->arrayfetch.arr);
      res->info->arrayfetch.indknown = other->info->arrayfetch.indknown;
      res->info->arrayfetch.ind = other->info->arrayfetch.ind;
      break;
    case SK_FIELD: {
      // Only a target that already is a field holds a string in this member of the union; for any
      // other kind the bytes mean something else and must not be freed. The new name is copied
      // before the old one goes, so the two may be the same string.
      cstring old = (res->kind == SK_FIELD) ? res->info->field.field : nullptr;
      cstring name = cstring_copy(other->info->field.field);
      cstring_free(old);
      res->info->field.rec = sRef_copySub(other->info->field.rec);
      res->info->field.field = name;
      break;
    }
    case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED:
      res->info->ref = sRef_copySub(other->info->ref);
      break;
    case SK_CVAR: res->info->cvar = other->info->cvar; break;
    case SK_UNCONSTRAINED: case SK_NEW: {
      cstring old = (res->kind == SK_UNCONSTRAINED || res->kind == SK_NEW) ? res->info->fname : nullptr;
      cstring name = cstring_copy(other->info->fname);
      cstring_free(old);
      res->info->fname = name;
      break;
    }
    case SK_OBJECT: res->info->object = other->info->object; break;
    case SK_CONJ:
      res->info->conj.a = sRef_copySub(other->info->conj.a);
      res->info->conj.b = sRef_copySub(other->info->conj.b);
      break;
    case SK_SPECIAL: res->info->spec = other->info->spec; break;
    default: break;
  }
}

static void sRef_freeInfo(sRef s) {
  // Chooses what to free by the kind, so it must be called before the kind is changed, as
  // sRef_updateFrom does. Setting info to null afterwards is what sRef_copyInfoOutside asserts.
  if (s->info == nullptr) return;
  switch (s->kind) {
    case SK_FIELD: cstring_free(s->info->field.field); break;
    case SK_UNCONSTRAINED: case SK_NEW: cstring_free(s->info->fname); break;
    default: break;
  }
  sfree(s->info);
  s->info = nullptr;
}

static void sRef_copyInfo(sRef res, sRef s) {
  if (!sRef_kindHasInfo(s->kind)) {
    if (s->info != nullptr) {
      sRef_assertFailed(message("s->info == NULL: s = %q", sRef_unparse(s)), __LINE__);
    }
    res->info = nullptr;
    return;
  }
  // The info is allocated even when s has none of its own, so that a copy of such a kind has one
  // to hold its data.
  res->info = sRef_newInfo();
  if (s->info != nullptr) {
    skind k = res->kind;
    res->kind = SK_UNKNOWN; /* no old strings to release */
    sRef_copyInfoInto(res, s);
    res->kind = k;
  }
}

static sRef sRef_copyAux(sRef s) {
  if (s == nullptr) return nullptr;
  // Special references are compared and kept by address in specialRefs, so a copy is the reference
  // itself. Callers that go on to change a copy must allow for that, as sRef_makeOffset does.
  if (sRef_isSpecialRef(s)) return s;
  if (outsideCopies != nullptr) {
    auto it = outsideCopies->find(s);
    if (it != outsideCopies->end()) return it->second;
  }
  sRef t = sRef_alloc();
  // Entered before the contents are copied, because references form loops: *p has p as its base,
  // and p holds *p in its derived set. Copying p reaches *p, whose base p is then found in the
  // map; without the entry the two would copy each other without end.
  if (outsideCopies != nullptr) (*outsideCopies)[s] = t;
  t->kind = s->kind;
  t->mark = s->mark;
  t->modified = s->modified;
  t->type = s->type;
  t->defstate = s->defstate;
  t->nullstate = s->nullstate;
  t->aliaskind = s->aliaskind;
  t->oaliaskind = s->oaliaskind;
  t->expkind = s->expkind;
  t->oexpkind = s->oexpkind;
  t->expinfo = stateInfo_copy(s->expinfo);
  t->aliasinfo = stateInfo_copy(s->aliasinfo);
  t->definfo = stateInfo_copy(s->definfo);
  t->nullinfo = stateInfo_copy(s->nullinfo);
  if (outsideCopies != nullptr) {
    // The copies live on after the function, so an explanation may not go on naming a reference
    // that is freed with it.
    stateInfo infos[4] = { t->expinfo, t->aliasinfo, t->definfo, t->nullinfo };
    for (stateInfo info : infos)
      if (info != nullptr && info->ref != nullptr && info->ref->infunc) info->ref = nullptr;
  }
  sRef_copyInfo(t, s);
  if (!sRefSet_isEmpty(s->deriv)) {
    /* An empty set of derived references is no set. */
    t->deriv = sRefSet_new();
    // The tree below s is copied too, so that changing the copy's parts leaves those of s alone.
    // Inside a function, where no map is in use, each copied part still has the original s as its
    // base, since sRef_copySub then shares it.
    for (int i = 0; i < s->deriv->nelements; i++) {
      sRef d = sRef_copyAux(s->deriv->elements[i]);
      t->deriv = sRefSet_insert(t->deriv, d);
    }
  }
  return t;
}

sRef sRef_copy(sRef s) {
  return sRef_copyAux(s);
}

sRef sRef_makeOffset(sRef p) {
  sRef r = sRef_copyAux(p);
  // The test r != p is for special references, which are returned uncopied; marking one would mark
  // it for all its users. The mark keeps the whole-storage operations on aliases (sRef_complete,
  // sRef_eachAlias) from passing between p and p + 1.
  if (r != nullptr && r != p) r->offset = 1;
  return r;
}

sRef sRef_copyOutsideFunction(sRef s) {
  /* An entry copied without its reference (a branch copy) asks for none. */
  if (s == nullptr) return nullptr;
  // Both switches are saved and put back, so the call works inside or outside a function and
  // inside another such copy. The map is fresh for each call: sharing within one copied tree is
  // kept, but two calls for the same s give two copies.
  bool saved = inFunction;
  std::unordered_map<sRef, sRef> *savedCopies = outsideCopies;
  std::unordered_map<sRef, sRef> copies;
  inFunction = false;
  outsideCopies = &copies;
  sRef res = sRef_copyAux(s);
  outsideCopies = savedCopies;
  inFunction = saved;
  return res;
}

void sRef_copyInfoOutside(sRef res, sRef other) {
  if (res == nullptr || other == nullptr || res == other) return;
  // The caller must have released the old info and set it to null, as sRef_updateFrom does when
  // the kind changes; otherwise it would be lost here.
  llassert(res->info == NULL);
  if (res->info != nullptr || !sRef_kindHasInfo(other->kind)) return;
  res->info = sRef_newInfo();
  if (other->info == nullptr) return;
  /* Sub-references are copied so that they outlive the function. */
  bool saved = inFunction;
  std::unordered_map<sRef, sRef> *savedCopies = outsideCopies;
  std::unordered_map<sRef, sRef> copies;
  inFunction = false;
  // A target that belongs to the function may share sub-references with the source, as both end
  // together. For one made outside, the sub-references of the function are copied through the map.
  outsideCopies = res->infunc ? nullptr : &copies;
  skind k = res->kind;
  // Set aside for the copy because the info is new: with its real kind, sRef_copyInfoInto would
  // take the info's string member for an old name to free.
  res->kind = SK_UNKNOWN;
  sRef_copyInfoInto(res, other);
  res->kind = k;
  outsideCopies = savedCopies;
  inFunction = saved;
}

// Grows when a reference may have changed what it names while keeping its address
// (sRef_updateFrom, sRef_setParamNo). Something remembered by address can be checked by comparing
// the epoch of then with that of now.
static unsigned long shapeEpoch = 0;
unsigned long sRef_shapeEpoch(void) { return shapeEpoch; }

void sRef_updateFrom(sRef res, sRef other) {
  llassert(sRef_isValid (res));
  llassert(sRef_isValid (other));
  if (res == nullptr || other == nullptr || res == other) return;
  // Raised even if the two turn out to be equal, which costs a needless refresh at worst. Calls
  // that return early above have changed nothing and do not count.
  shapeEpoch++;

  bool changed = false;
  if (res->kind == other->kind) {
    llassert(res->kind == other->kind);
    if (res->type != other->type) changed = true;
    res->type = other->type;
    if (!sRef_kindHasInfo(res->kind)) {
      llassert(res->info == NULL);
    } else {
      if (res->info == nullptr) res->info = sRef_newInfo();
      sRef_copyInfoInto(res, other);
    }
  } else {
    changed = true;
    // Must come before the kind is overwritten, since sRef_freeInfo picks the string to free by
    // the old kind.
    sRef_freeInfo(res);
    res->kind = other->kind;
    res->type = other->type;
    sRef_copyInfoOutside(res, other);
  }

  res->modified = res->modified || other->modified;
  res->mark = res->mark && other->mark;

  // The other's alias kind wins only over a kind that says little. AK_UNKNOWN and AK_LOCAL give
  // way to any known kind, so AK_LOCAL meeting AK_ONLY becomes AK_ONLY. AK_REFCOUNTED gives way
  // unless the other is AK_LOCAL. A definite kind such as AK_ONLY stays when it meets AK_SHARED.
  if (res->aliaskind != other->aliaskind && other->aliaskind != AK_UNKNOWN
      && (res->aliaskind == AK_UNKNOWN || res->aliaskind == AK_LOCAL
          || (res->aliaskind == AK_REFCOUNTED && other->aliaskind != AK_LOCAL))) {
    res->aliaskind = other->aliaskind;
    res->oaliaskind = other->oaliaskind;
    res->aliasinfo = stateInfo_update(res->aliasinfo, other->aliasinfo);
    changed = true;
  }
  if (other->expkind != XO_UNKNOWN && other->expkind != res->expkind) {
    res->expkind = other->expkind;
    res->expinfo = stateInfo_update(res->expinfo, other->expinfo);
    changed = true;
  }
  if (other->oexpkind != XO_UNKNOWN) res->oexpkind = other->oexpkind;
  if (other->defstate != SS_UNKNOWN) res->defstate = other->defstate;
  // An error state on either side stays, so that storage already reported is not checked for null
  // again under a new state.
  if (res->nullstate == NS_ERROR || other->nullstate == NS_ERROR) {
    if (res->nullstate != NS_ERROR) changed = true;
    res->nullstate = NS_ERROR;
  } else if (other->nullstate != NS_IMPLICITNOTNULL && other->nullstate != res->nullstate) {
    res->nullstate = other->nullstate;
    res->nullinfo = stateInfo_update(res->nullinfo, other->nullinfo);
    changed = true;
  }
  // The explanation taken over may name a reference of the function while res was made outside it,
  // so the link is noted to be cut when the function ends.
  if (res->aliasinfo != nullptr) sRef_noteLink(res, res->aliasinfo->ref);
  // Derived references were made from the old type and states, so they are dropped and made again
  // on demand. If nothing relevant changed they are kept, along with what is known of them.
  if (changed) sRef_clearDerived(res);
}

void sRef_fillStateFrom(sRef res, sRef other) {
  llassert(sRef_isValid (res));
  llassert(sRef_isValid (other));
  if (res == nullptr || other == nullptr || res == other) return;

  res->modified = res->modified || other->modified;
  res->mark = res->mark && other->mark;
  // Unlike sRef_updateFrom this fills gaps: what res already says about its definition, exposure
  // or ownership mostly stands, and its type and kind are not touched.
  if (res->defstate == SS_UNKNOWN) {
    res->defstate = other->defstate;
    res->definfo = stateInfo_update(res->definfo, other->definfo);
  }
  // AK_LOCAL is treated as a gap only when the other really has something to say; otherwise it
  // would be replaced by AK_UNKNOWN and the little that was known would be lost.
  if (res->aliaskind == AK_UNKNOWN || (res->aliaskind == AK_LOCAL && other->aliaskind != AK_UNKNOWN)) {
    res->aliaskind = other->aliaskind;
    res->oaliaskind = other->oaliaskind;
    res->aliasinfo = stateInfo_update(res->aliasinfo, other->aliasinfo);
  }
  if (res->expkind == XO_UNKNOWN) {
    res->expkind = other->expkind;
    res->oexpkind = other->oexpkind;
    res->expinfo = stateInfo_update(res->expinfo, other->expinfo);
  }
  // A plain SS_DEFINED gives way to a more particular state, so SS_DEFINED with SS_PARTIAL gives
  // SS_PARTIAL, while SS_ALLOCATED stays. When the state was filled just above, the two already
  // agree and nothing changes.
  if (res->defstate == SS_DEFINED && other->defstate != SS_UNKNOWN) {
    res->defstate = other->defstate;
  }
  if (res->nullstate == NS_ERROR || other->nullstate == NS_ERROR) {
    res->nullstate = NS_ERROR;
  } else if (other->nullstate != NS_IMPLICITNOTNULL
             && (res->nullstate == NS_IMPLICITNOTNULL || res->nullstate == NS_NOTNULL
                 || res->nullstate == NS_DECLNOTNULL)) {
    // Only a state that claims or assumes "not null" is replaced. A declared possibly-null type
    // thus overrides NS_NOTNULL, but one doubtful state does not replace another.
    res->nullstate = other->nullstate;
    res->nullinfo = stateInfo_update(res->nullinfo, other->nullinfo);
  }
  if (res->aliasinfo != nullptr) sRef_noteLink(res, res->aliasinfo->ref);
}

void sRef_copyStates(sRef res, sRef other) {
  if (res == nullptr || other == nullptr || res == other) return;
  // Overwrites the current states and their explanations without weighing them, unlike
  // sRef_updateFrom and sRef_fillStateFrom. The saved original kinds, the modified mark and the
  // derived set of res stay as they were.
  res->defstate = other->defstate;
  res->definfo = stateInfo_update(res->definfo, other->definfo);
  res->nullstate = other->nullstate;
  res->nullinfo = stateInfo_update(res->nullinfo, other->nullinfo);
  res->aliaskind = other->aliaskind;
  res->aliasinfo = stateInfo_update(res->aliasinfo, other->aliasinfo);
  res->expkind = other->expkind;
  res->expinfo = stateInfo_update(res->expinfo, other->expinfo);
  res->mark = other->mark;
  if (res->aliasinfo != nullptr) sRef_noteLink(res, res->aliasinfo->ref);
}

static void sRef_release(sRef s) {
  // Frees what the record itself owns: its explanations, its set and its info with any string. The
  // references it points at belong to the function's table or the outer list and are freed from
  // there.
  stateInfo_free(s->expinfo);
  stateInfo_free(s->aliasinfo);
  stateInfo_free(s->definfo);
  stateInfo_free(s->nullinfo);
  sRefSet_free(s->deriv);
  sRef_freeInfo(s);
  sfree(s);
}

void sRef_free(sRef s) {
  // Special references are shared through specialRefs for the whole process, so a request to free
  // one is ignored.
  if (s == nullptr || sRef_isSpecialRef(s)) return;
  if (s->infunc) {
    /* Owned by the function's table: freed with it, by nobody else. */
    if (!freeingAllRefs) return;
    sRef_release(s);
    return;
  }
  // The three lists find s through slots stored in it, so it has to leave them before it is
  // released. The touched and kept lists ignore a reference that is not marked as being in them.
  sRef_forgetTouched(s);
  sRef_forgetKept(s);
  sRef_removeOuter(s);
  sRef_release(s);
}

/* ------------------------------------------------------------------ */
/* Accessors                                                            */
/* ------------------------------------------------------------------ */

ctype sRef_getType(sRef s) { return s == nullptr ? ctype_unknown : s->type; }
void sRef_setType(sRef s, ctype t) { if (s != nullptr) s->type = t; }
sstate sRef_getDefState(sRef s) { return s == nullptr ? SS_UNKNOWN : s->defstate; }
nstate sRef_getNullState(sRef s) { return s == nullptr ? NS_IMPLICITNOTNULL : s->nullstate; }
alkind sRef_getAliasKind(sRef s) { return s == nullptr ? AK_UNKNOWN : s->aliaskind; }
alkind sRef_getOrigAliasKind(sRef s) { return s == nullptr ? AK_UNKNOWN : s->oaliaskind; }
exkind sRef_getExKind(sRef s) { return s == nullptr ? XO_UNKNOWN : s->expkind; }
exkind sRef_getOrigExKind(sRef s) { return s == nullptr ? XO_UNKNOWN : s->oexpkind; }
void sRef_setOrigAliasKind(sRef s, alkind k) { if (s != nullptr) s->oaliaskind = k; }
sRefSet sRef_getDerivs(sRef s) { return s == nullptr ? nullptr : s->deriv; }
bool sRef_hasDerivs(sRef s) { return s != nullptr && !sRefSet_isEmpty(s->deriv); }
skind sRef_getKind(sRef s) { return s == nullptr ? SK_UNKNOWN : s->kind; }

void sRef_setParamNo(sRef s, int n) {
  llassert(sRef_isValid (s) && s->kind == SK_PARAM);
  // The number is part of what the reference names, so a change raises the epoch. Setting the same
  // number again does not, which keeps anything remembered by address valid.
  if (s != nullptr && s->kind == SK_PARAM && s->info->paramno != n) {
    s->info->paramno = n;
    shapeEpoch++;
  }
}

int sRef_getParam(sRef s) {
  llassert(sRef_isValid (s));
  // -1 serves for a null reference and for one that is not a parameter. It is outside the range of
  // any parameter list, so bounds checks such as the one in sRef_paramNameIs reject it.
  if (s == nullptr) return -1;
  llassert(s->kind == SK_PARAM);
  if (s->kind != SK_PARAM) return -1;
  return s->info->paramno;
}

const char *sRef_unconstrainedName(sRef s) {
  llassert(sRef_isUnconstrained (s));
  if (!sRef_isUnconstrained(s)) return "<error>";
  return s->info->fname;
}

// A null reference counts as modified, so a caller that knows nothing of the storage does not
// conclude that it is unchanged.
bool sRef_isModified(sRef s) { return s == nullptr || s->modified; }
void sRef_setMarkBit(sRef s) { if (s != nullptr) s->mark = 1; }
void sRef_clearMarkBit(sRef s) { if (s != nullptr) s->mark = 0; }
bool sRef_hasMarkBit(sRef s) { return s != nullptr && s->mark; }

bool sRef_hasNullInfoLoc(sRef s) { return s != nullptr && stateInfo_hasLoc(s->nullinfo); }
bool sRef_hasExpInfoLoc(sRef s) { return s != nullptr && stateInfo_hasLoc(s->expinfo); }
bool sRef_hasDefInfoLoc(sRef s) { return s != nullptr && stateInfo_hasLoc(s->definfo); }
bool sRef_hasAliasInfoLoc(sRef s) { return s != nullptr && stateInfo_hasLoc(s->aliasinfo); }
bool sRef_hasAliasInfoRef(sRef s) {
  return s != nullptr && s->aliasinfo != nullptr && s->aliasinfo->ref != nullptr;
}

fileloc sRef_getNullInfoLoc(sRef s) {
  // The caller is expected to have asked sRef_hasNullInfoLoc first. The location stays owned by
  // the explanation, so it is valid only until that explanation is updated or freed. The three
  // accessors after this one keep the same rules.
  llassert(sRef_isValid (s) && s->nullinfo != NULL && (fileloc_isDefined (s->nullinfo->loc)));
  return sRef_hasNullInfoLoc(s) ? s->nullinfo->loc : nullptr;
}
fileloc sRef_getExpInfoLoc(sRef s) {
  llassert(sRef_isValid (s) && s->expinfo != NULL && (fileloc_isDefined (s->expinfo->loc)));
  return sRef_hasExpInfoLoc(s) ? s->expinfo->loc : nullptr;
}
fileloc sRef_getDefInfoLoc(sRef s) {
  llassert(sRef_isValid (s) && s->definfo != NULL && (fileloc_isDefined (s->definfo->loc)));
  return sRef_hasDefInfoLoc(s) ? s->definfo->loc : nullptr;
}
fileloc sRef_getAliasInfoLoc(sRef s) {
  llassert(sRef_isValid (s) && s->aliasinfo != NULL && (fileloc_isDefined (s->aliasinfo->loc)));
  return sRef_hasAliasInfoLoc(s) ? s->aliasinfo->loc : nullptr;
}
sRef sRef_getAliasInfoRef(sRef s) {
  llassert(sRef_isValid (s) && s->aliasinfo != NULL);
  return (s != nullptr && s->aliasinfo != nullptr) ? s->aliasinfo->ref : nullptr;
}

/* ------------------------------------------------------------------ */
/* Kind and scope tests                                                 */
/* ------------------------------------------------------------------ */

#define SREF_KIND_TEST(name, K) \
  bool name(sRef s) { return sRef_eitherConj(s, [](sRef x) { return x->kind == K; }); }

// These tests say yes to a conjunction when either alternative is of the kind. Code that then
// reads the info of that kind must first pick the alternative, because s->info still holds the
// conjunction.
SREF_KIND_TEST(sRef_isParam, SK_PARAM)
SREF_KIND_TEST(sRef_isArrayFetch, SK_ARRAYFETCH)
SREF_KIND_TEST(sRef_isField, SK_FIELD)
SREF_KIND_TEST(sRef_isPointer, SK_PTR)
SREF_KIND_TEST(sRef_isAddress, SK_ADR)
SREF_KIND_TEST(sRef_isConst, SK_CONST)
SREF_KIND_TEST(sRef_isCvar, SK_CVAR)
SREF_KIND_TEST(sRef_isObject, SK_OBJECT)
SREF_KIND_TEST(sRef_isExternal, SK_EXTERNAL)
SREF_KIND_TEST(sRef_isDerived, SK_DERIVED)
#undef SREF_KIND_TEST

bool sRef_isDirectParam(sRef s) { return sRef_isParam(s); }
bool sRef_isConj(sRef s) { return s != nullptr && s->kind == SK_CONJ; }
// From here on the tests look at the reference itself. A conjunction with a result as one
// alternative is not a result here, unlike in the tests made by the macro above.
bool sRef_isResult(sRef s) { return s != nullptr && s->kind == SK_RESULT; }
bool sRef_isNew(sRef s) { return s != nullptr && s->kind == SK_NEW; }
bool sRef_isType(sRef s) { return s != nullptr && s->kind == SK_TYPE; }
bool sRef_isKindUnknown(sRef s) { return s != nullptr && s->kind == SK_UNKNOWN; }
bool sRef_isKindSpecial(sRef s) { return sRef_isSpecialRef(s); }
bool sRef_isUnconstrained(sRef s) { return s != nullptr && s->kind == SK_UNCONSTRAINED; }

static bool sRef_isSpecCode(sRef s, speckind k) {
  return sRef_isSpecialRef(s) && s->info->spec == k;
}
bool sRef_isNothing(sRef s) { return sRef_isSpecCode(s, SR_NOTHING); }
bool sRef_isInternalState(sRef s) { return sRef_isSpecCode(s, SR_INTERNAL); }
bool sRef_isSpecState(sRef s) { return sRef_isSpecCode(s, SR_SPECSTATE); }
bool sRef_isSystemState(sRef s) { return sRef_isSpecCode(s, SR_SYSTEM); }
bool sRef_isInternalOrSpecState(sRef s) { return sRef_isInternalState(s) || sRef_isSpecState(s); }

static bool sRef_isCvarAt(sRef s, bool (*levelTest)(int)) {
  // Conjunctions answer no, since only a reference of kind SK_CVAR has a level. The callers below
  // rely on the order of the levels: globScope and fileScope come first and every deeper level is
  // local.
  return s != nullptr && s->kind == SK_CVAR && levelTest(s->info->cvar.lexlevel);
}
bool sRef_isRealGlobal(sRef s) { return sRef_isCvarAt(s, [](int l) { return l == globScope; }); }
bool sRef_isFileStatic(sRef s) { return sRef_isCvarAt(s, [](int l) { return l == fileScope; }); }
bool sRef_isGlobal(sRef s) { return sRef_isCvarAt(s, [](int l) { return l <= fileScope; }); }
bool sRef_isLocalVar(sRef s) { return sRef_isCvarAt(s, [](int l) { return l > fileScope; }); }
bool sRef_isParamOrLocal(sRef s) {
  return (s != nullptr && s->kind == SK_PARAM) || sRef_isLocalVar(s);
}

/* ------------------------------------------------------------------ */
/* Module switches                                                      */
/* ------------------------------------------------------------------ */

void sRef_enterFunctionScope(void) {
  // Unlike sRef_setInFunction this opens a new function, so nothing of the last one may be left in
  // the table; a leftover would be freed at the end of the wrong function.
  llassert(!inFunction);
  llassert(sRefTable_isEmpty (allRefs));
  inFunction = true;
}

static void sRef_clearAllRefs(void) {
  // The order matters: cutting the links reads the infunc mark of references that the next step
  // frees. The flag then lets sRef_free really release them, which it refuses at any other time.
  sRef_cutInFunctionLinks();
  freeingAllRefs = true;
  sRefTable_clear(allRefs);
  freeingAllRefs = false;
}

void sRef_exitFunctionScope(void) {
  if (inFunction) {
    // The states that outside references had before the function come back first, then the links
    // into the function are cut and its references freed. After that nothing made outside should
    // point into the function.
    sRef_restoreOutsideStates();
    sRef_clearAllRefs();
    inFunction = false;
  } else {
    llbug(message("sRef_exitFunctionScope: not in function"));
  }
}

void sRef_setInFunction(void) {
  // Turns the switch on without opening or clearing anything: references already in the function's
  // table stay, and new ones join them. sRef_clearInFunction is its counterpart and frees nothing
  // either.
  llassert(!inFunction);
  inFunction = true;
}

void sRef_clearInFunction(void) {
  llassert(inFunction);
  inFunction = false;
}

void sRef_suspendInFunction(void) {
  // For making references that must outlive the function while it is being checked. The table of
  // the function is not touched, and sRef_resumeInFunction has to follow before another suspend.
  oldInFunction = inFunction;
  inFunction = false;
}

void sRef_resumeInFunction(void) {
  inFunction = oldInFunction;
}

bool sRef_modInFunction(void) { return inFunction; }

void sRef_protectDerivs(void) {
  llassert(!protectDerivs);
  protectDerivs = true;
}

void sRef_clearProtectDerivs(void) {
  llassert(protectDerivs);
  protectDerivs = false;
}

/* The file whose storage past the depth bound was last reported. */
static int s_depthReportedFile = -1;

void sRef_freeAllRefs(void) {
  s_depthReportedFile = -1;
  /* A run ended inside a function keeps nothing for a later one. */
  for (keptState &k : keptStates()) {
    // The saved states are thrown away and not put back: the references that would receive them
    // are themselves released further down.
    if (k.ref != nullptr) k.ref->outerkept = 0;
    sRef_freeKept(k);
  }
  keptStates().clear();
  sRef_cutInFunctionLinks();
  freeingAllRefs = true;
  sRefTable_free(allRefs);
  freeingAllRefs = false;
  allRefs = nullptr;
  inFunction = false;
  /* The run is over: the references made outside its functions go too,
  ** so that a process checking one input after another does not keep
  ** every earlier run's. */
  std::vector<sRef> outer;
  // The list is moved out first so that it is empty while its members go. They are released
  // directly, not through sRef_free, which would shuffle the slots and update lists that are being
  // given up anyway.
  outer.swap(outerRefs());
  for (sRef s : outer) {
    s->outertouched = 0;
    sRef_release(s);
  }
  touchedOuterRefs().clear();
}

/* ------------------------------------------------------------------ */
/* State setters                                                        */
/* ------------------------------------------------------------------ */

static void sRef_setDefInfo(sRef s, fileloc loc) {
  s->definfo = stateInfo_updateLoc(s->definfo, loc);
}

/* Lowers the defined bases above s to partially defined. */
static void sRef_lowerBases(sRef s, bool alsoReldef) {
  // After p->a is released, *p and p are no longer wholly defined, so both go from SS_DEFINED to
  // SS_PARTIALLYDEFINED. The walk ends at the first base in another state and leaves whatever is
  // above that one alone. The step limit keeps a looped chain from running on.
  sRef base = sRef_getBaseSafe(s);
  int steps = 0;
  while (base != nullptr && base->kind != SK_UNKNOWN && steps++ < 1000
         && (base->defstate == SS_DEFINED || (alsoReldef && base->defstate == SS_RELDEF))) {
    base->defstate = SS_PARTIALLYDEFINED;
    base = sRef_getBaseSafe(base);
  }
}

void sRef_setDefState(sRef s, sstate st, fileloc loc) {
  if (s == nullptr) return;
  // The location changes only with the state, so a message points at the place where the state
  // began and not at the last time it was confirmed.
  if (st != s->defstate && loc != nullptr) sRef_setDefInfo(s, loc);
  s->defstate = st;
  // What was known of the parts belonged to the old state. They are made again from the new one
  // when next asked for.
  sRef_clearDerived(s);
  // Storage that is allocated but not filled cannot be part of something completely defined, so
  // its bases are lowered.
  if (st == SS_ALLOCATED) sRef_lowerBases(s, false);
}

void sRef_setPartial(sRef s, fileloc loc) { sRef_setDefState(s, SS_PARTIAL, loc); }
void sRef_setAllocated(sRef s, fileloc loc) { sRef_setDefState(s, SS_ALLOCATED, loc); }

/* Alias iteration with any callable. */
template <typename F>
static void sRef_innerComplete(F fn, sRef s);

void sRef_setAllocatedComplete(sRef s, fileloc loc) {
  sRef_innerComplete([loc](sRef x) { sRef_setAllocated(x, loc); }, s);
}

void sRef_setShallowAllocatedComplete(sRef s, fileloc loc) {
  sRef_innerComplete([loc](sRef x) {
    // Only storage that could not be used at all is raised to allocated. Anything already defined
    // keeps its state, and no derived reference is dropped, so what is known of the parts
    // survives; sRef_setAllocatedComplete does neither.
    if (x->defstate == SS_DEAD || x->defstate == SS_UNDEFINED) {
      x->defstate = SS_ALLOCATED;
      if (loc != nullptr) sRef_setDefInfo(x, loc);
    }
  }, s);
}

void sRef_setPdefined(sRef s, fileloc loc) {
  if (s == nullptr) return;
  // Both of these states already say that the storage is not fully defined, and replacing them
  // would lose which of the two it was.
  if (s->defstate == SS_PARTIAL || s->defstate == SS_ALLOCATED) return;
  if (s->defstate != SS_PARTIALLYDEFINED && loc != nullptr) sRef_setDefInfo(s, loc);
  s->defstate = SS_PARTIALLYDEFINED;
  sRef_lowerBases(s, false);
}

static void sRef_setDefinedAux(sRef s, fileloc loc, bool clear) {
  if (s == nullptr) return;
  if (s->defstate != SS_DEFINED && loc != nullptr) sRef_setDefInfo(s, loc);
  s->defstate = SS_DEFINED;

  switch (s->kind) {
    case SK_PTR: {
      sRef p = s->info->ref;
      // Defining *p means that what p points at has been filled, so p goes from allocated to
      // defined as well. The recursion carries this up through further pointers while they are
      // allocated.
      if (p != nullptr && p->defstate == SS_ALLOCATED) sRef_setDefinedAux(p, loc, clear);
      break;
    }
    case SK_ARRAYFETCH:
      // Setting p[0], or an element at an unknown index, is taken as filling the storage. After p
      // = malloc(...), p[0] = 1 makes *p and p defined, while p[3] = 1 leaves both as they were.
      if (!s->info->arrayfetch.indknown || s->info->arrayfetch.ind == 0) {
        sRef arr = s->info->arrayfetch.arr;
        sRef target = sRef_getPointer(arr);
        // An element of &x has x as its target, and the test against s keeps the function from
        // calling itself on the same reference again.
        if (target != nullptr && target != s
            && (target->defstate == SS_ALLOCATED || target->defstate == SS_UNDEFINED)) {
          sRef_setDefinedAux(target, loc, clear);
        }
        if (arr != nullptr && (arr->defstate == SS_ALLOCATED || arr->defstate == SS_PARTIALLYDEFINED)) {
          arr->defstate = SS_DEFINED;
        }
      }
      break;
    case SK_FIELD: {
      sRef rec = s->info->field.rec;
      // The members of a union share their storage, so writing one defines the union. The derived
      // references of the union are kept, since s is itself one of them and would drop out of the
      // set if it were cleared.
      if (rec != nullptr && ctype_isUnion(ctype_realType(rec->type))) sRef_setDefinedAux(rec, loc, false);
      break;
    }
    default:
      break;
  }
  if (clear) sRef_clearDerived(s);
}

void sRef_setDefined(sRef s, fileloc loc) { sRef_setDefinedAux(s, loc, true); }
void sRef_setDefinedNoClear(sRef s, fileloc loc) { sRef_setDefinedAux(s, loc, false); }

void sRef_setDefinedComplete(sRef s, fileloc loc) {
  sRef_innerComplete([loc](sRef x) { sRef_setDefined(x, loc); }, s);
}

void sRef_setDefinedNoClearComplete(sRef s, fileloc loc) {
  sRef_innerComplete([loc](sRef x) { sRef_setDefinedNoClear(x, loc); }, s);
}

void sRef_setDefinedNotPartialComplete(sRef s, fileloc loc) {
  sRef_innerComplete([loc](sRef x) {
    // SS_PARTIAL is the state that elements get when FLG_STRICTDESTROY is off, and turning it into
    // SS_DEFINED would lose that distinction for the aliases.
    if (x->defstate != SS_PARTIAL) sRef_setDefined(x, loc);
  }, s);
}

void sRef_setUndefined(sRef s, fileloc loc) {
  if (s == nullptr) return;
  s->defstate = SS_UNDEFINED;
  if (loc != nullptr) sRef_setDefInfo(s, loc);
  sRef_clearDerived(s);
}

void sRef_setDead(sRef s, fileloc loc) {
  // Shared storage and constants are not released by anyone, so they are never marked dead here.
  if (s == nullptr || s->aliaskind == AK_SHARED || sRef_isConst(s)) return;
  sRef_lowerBases(s, false);
  s->defstate = SS_DEAD;
  // The alias kind goes back to the saved one, so whatever the function did to the ownership of
  // the old storage does not stick to the variable once that storage is gone.
  s->aliaskind = s->oaliaskind;
  sRef_setDefInfo(s, loc);
  sRef_clearDerived(s);
}

void sRef_setMaybeDead(sRef s, fileloc loc) {
  if (s == nullptr) return;
  // Goes further than sRef_setDead by lowering SS_RELDEF bases too, and it makes no exception for
  // shared or constant references; sRef_setDeadComplete does its own test for shared ones before
  // it comes here.
  sRef_lowerBases(s, true);
  s->defstate = SS_PROBABLYDEAD;
  s->aliaskind = s->oaliaskind;
  sRef_setDefInfo(s, loc);
  sRef_clearDerived(s);
}

template <typename F>
static void sRef_complete(F fn, sRef s);
template <typename F>
static void sRef_completeByKind(F fn, sRef s);

void sRef_setDeadComplete(sRef s, fileloc loc) {
  sRef_complete([loc](sRef x) {
    if (x->aliaskind == AK_SHARED) return;
    // Releasing a[i] at an unknown index releases one element, not the one every later a[i] will
    // name, so the reference becomes only possibly dead. An element at a known index is marked
    // dead outright.
    if (x->kind == SK_ARRAYFETCH && !x->info->arrayfetch.indknown) sRef_setMaybeDead(x, loc);
    else sRef_setDead(x, loc);
  }, s);
}

/* Null state. */

void sRef_setNullState(sRef s, nstate ns, fileloc loc) {
  if (s == nullptr) return;
  s->nullstate = ns;
  // Without a location the earlier explanation is kept, so the place shown later may be that of a
  // previous state.
  if (loc != nullptr) s->nullinfo = stateInfo_updateLoc(s->nullinfo, loc);
}

void sRef_setNullStateN(sRef s, nstate ns, fileloc loc) { sRef_setNullState(s, ns, loc); }
void sRef_setNullUnknown(sRef s) { sRef_setNullState(s, NS_IMPLICITNOTNULL, nullptr); }
void sRef_setNullUnknownAt(sRef s, fileloc loc) { sRef_setNullState(s, NS_IMPLICITNOTNULL, loc); }
void sRef_setNotNull(sRef s, fileloc loc) { sRef_setNullState(s, NS_NOTNULL, loc); }
void sRef_setPosNull(sRef s, fileloc loc) { sRef_setNullState(s, NS_POSSIBLYNULL, loc); }
void sRef_setDefNull(sRef s, fileloc loc) { sRef_setNullState(s, NS_DEFNULL, loc); }

void sRef_setNullStateInnerComplete(sRef s, nstate ns, fileloc loc) {
  if (s == nullptr) return;
  sRef_setNullState(s, ns, loc);
  nstate mapped = NS_IMPLICITNOTNULL;
  fileloc at = loc;
  switch (ns) {
    case NS_IMPLICITNOTNULL: case NS_RELNULL: case NS_ABSNULL: mapped = NS_IMPLICITNOTNULL; break;
    case NS_NOTNULL: case NS_DECLNOTNULL: mapped = NS_NOTNULL; break;
    case NS_ABSTRACTNULL: case NS_DEFNULL: mapped = NS_DEFNULL; break;
    case NS_POSSIBLYNULL: mapped = NS_POSSIBLYNULL; break;
    case NS_ERROR: mapped = NS_IMPLICITNOTNULL; at = nullptr; break;
  }
  sRef_innerComplete([mapped, at](sRef x) { sRef_setNullState(x, mapped, at); }, s);
}

void sRef_mergeNullState(sRef s, nstate ns) {
  if (s == nullptr) {
    llbug(message("sRef_mergeNullState: invalid"));
    return;
  }
  // NS_IMPLICITNOTNULL brings no knowledge and is ignored, so merging it with a possibly null
  // reference leaves that state and its location alone.
  if (ns == NS_IMPLICITNOTNULL || ns == s->nullstate) return;
  s->nullstate = ns;
  s->nullinfo = stateInfo_updateLoc(s->nullinfo, g_currentloc);
}

/* Alias kinds. */

void sRef_setAliasKind(sRef s, alkind kind, fileloc loc) {
  if (s == nullptr) return;
  sRef_clearDerived(s);
  // Going back to the kind saved as the original is no news, so no location is recorded for it.
  // Only a kind that is neither the current nor the saved one gets an explanation.
  if (kind != s->aliaskind && kind != s->oaliaskind && loc != nullptr) {
    s->aliasinfo = stateInfo_updateLoc(s->aliasinfo, loc);
  }
  s->aliaskind = kind;
}

void sRef_setAliasKindComplete(sRef s, alkind kind, fileloc loc) {
  sRef_completeByKind([kind, loc](sRef x) { sRef_setAliasKind(x, kind, loc); }, s);
}

void sRef_setAliasErrorComplete(sRef s, fileloc loc) {
  sRef_complete([loc](sRef x) { sRef_setAliasKind(x, AK_ERROR, loc); }, s);
}

void sRef_setAliasKindFromRef(sRef s, sRef other, fileloc loc) {
  if (s == nullptr) return;
  // Without another reference the kind becomes AK_ERROR, which matches none of the ownership tests
  // below and so sets off no ownership checks. The explanation names the other reference, and that
  // link has to be noted in case s was made outside the function.
  s->aliaskind = other == nullptr ? AK_ERROR : other->aliaskind;
  s->aliasinfo = stateInfo_updateRef(s->aliasinfo, other, loc);
  sRef_noteLink(s, other);
}

/* Gives s the alias kind, with loc as where it came from; nothing when s
** already has it.  True when s changed. */
static bool sRef_takeAliasKind(sRef s, alkind kind, fileloc loc) {
  // Keeping the old location when the kind stays the same lets messages name the place where the
  // storage first got it.
  if (s == nullptr || s->aliaskind == kind) return false;
  s->aliaskind = kind;
  s->aliasinfo = stateInfo_updateLoc(s->aliasinfo, loc);
  return true;
}

/* Applies set to s and its aliases, leaving shared storage alone. */
static void sRef_completeUnshared(void (*set)(sRef, fileloc), sRef s, fileloc loc) {
  sRef_complete([set, loc](sRef x) { if (x->aliaskind != AK_SHARED) set(x, loc); }, s);
}

void sRef_setKept(sRef s, fileloc loc) {
  // The bases are lowered only when the kind really changed, so repeating the call has no further
  // effect on them. Constants have no ownership to give away and are left alone.
  if (!sRef_isConst(s) && sRef_takeAliasKind(s, AK_KEPT, loc)) sRef_lowerBases(s, false);
}

void sRef_setKeptComplete(sRef s, fileloc loc) { sRef_completeUnshared(sRef_setKept, s, loc); }

void sRef_setDependent(sRef s, fileloc loc) {
  if (!sRef_isConst(s)) sRef_takeAliasKind(s, AK_DEPENDENT, loc);
}

void sRef_setDependentComplete(sRef s, fileloc loc) { sRef_completeUnshared(sRef_setDependent, s, loc); }

void sRef_setOwned(sRef s, fileloc loc) {
  if (!sRef_isConst(s)) sRef_takeAliasKind(s, AK_OWNED, loc);
}

void sRef_setOnly(sRef s, fileloc loc) { sRef_takeAliasKind(s, AK_ONLY, loc); }

void sRef_setFresh(sRef s, fileloc loc) {
  // The location is renewed even if the storage is already fresh, so that a message names the
  // latest allocation and not the first one.
  if (s == nullptr) return;
  s->aliaskind = AK_FRESH;
  s->aliasinfo = stateInfo_updateLoc(s->aliasinfo, loc);
}

void sRef_setShared(sRef s, fileloc loc) {
  if (s == nullptr) return;
  if (s->aliaskind != AK_SHARED && loc != nullptr) s->aliasinfo = stateInfo_updateLoc(s->aliasinfo, loc);
  s->aliaskind = AK_SHARED;
}

/* Exposure. */

static unsigned long exKindChanges = 0;
// A counter and not a state: comparing two readings tells whether an exposure kind was changed in
// between by sRef_setExKind or by the saving step of sRef_makePointer. A direct write to expkind
// does not raise it.
unsigned long sRef_exKindChanges(void) { return exKindChanges; }

void sRef_setExKind(sRef s, exkind kind, fileloc loc) {
  if (s == nullptr) return;
  if (s->expkind != kind) {
    s->expinfo = stateInfo_updateLoc(s->expinfo, loc);
    exKindChanges++;
  }
  s->expkind = kind;
}

void sRef_clearExKindComplete(sRef s, fileloc loc) {
  sRef_complete([loc](sRef x) { sRef_setExKind(x, XO_UNKNOWN, loc); }, s);
}

/* Saved kinds and modification. */

void sRef_saveOrigKinds(sRef s) {
  if (s == nullptr) return;
  // Records the current kinds as the declared ones. sRef_restoreOrigKinds, sRef_setDead and
  // sRef_setMaybeDead return to them, so this belongs after the last step that sets a reference
  // up.
  s->oaliaskind = s->aliaskind;
  s->oexpkind = s->expkind;
}

/* Whether a kind changed. */
static bool sRef_takeOrigKinds(sRef s) {
  bool changed = s->expkind != s->oexpkind;
  s->expkind = s->oexpkind;
  // Reference counting is followed through the function, so AK_REFCOUNTED and AK_REFS are not
  // undone. A saved AK_KILLREF is given back only to a parameter; on other references the present
  // kind stays.
  if (s->aliaskind != s->oaliaskind && s->aliaskind != AK_REFCOUNTED && s->aliaskind != AK_REFS) {
    if (s->oaliaskind != AK_KILLREF || s->kind == SK_PARAM) {
      s->aliaskind = s->oaliaskind;
      changed = true;
    }
  }
  return changed;
}

void sRef_restoreOrigKinds(sRef s) {
  if (s == nullptr) return;
  // A changed kind makes what was derived from the old one unreliable, so the parts are dropped.
  // sRef_restoreOrigKindsKeepParts is for callers that still need them.
  if (sRef_takeOrigKinds(s)) sRef_clearDerived(s);
}

void sRef_restoreOrigKindsKeepParts(sRef s) {
  if (s != nullptr) (void) sRef_takeOrigKinds(s);
}

void sRef_setModified(sRef s) {
  if (s == nullptr) return;
  s->modified = 1;
  // Changing the count field counts as taking a reference. For r->refs the field's record is *r,
  // whose pointer is r; if r is AK_REFCOUNTED it becomes AK_NEWREF. Only a reference of kind
  // SK_FIELD can carry AK_REFS, as sRef_makeField sets it.
  if (s->aliaskind == AK_REFS) {
    llassert(s->kind == SK_FIELD);
    if (s->kind != SK_FIELD) return;
    sRef base = s->info->field.rec;
    if (base != nullptr && base->kind == SK_PTR) base = base->info->ref;
    if (base != nullptr && base->aliaskind == AK_REFCOUNTED) base->aliaskind = AK_NEWREF;
  }
}

/* States from declarations. */

void sRef_setAliasKindFromUentry(sRef s, uentry ue) {
  llassert(sRef_isValid (s));
  if (s == nullptr) return;
  /* The alias and exposure kinds of a function entry are those of what the
  ** function returns; a variable or field of function type holds a pointer
  ** to code, which is never owned, shared or exposed.  Its null state is its
  ** own. */
  if (ctype_isFunction(s->type)) {
    if (s->nullstate == NS_IMPLICITNOTNULL) {
      sRef us = uentry_getSref(ue);
      s->nullstate = us == nullptr ? NS_IMPLICITNOTNULL : us->nullstate;
    }
    return;
  }
  // The entry's kind is combined with what s already has, for instance a kind inherited from its
  // record, and the result is also saved as the original one, so that a later restore comes back
  // to it.
  alkind ak = alkind_derive(s->aliaskind, uentry_getAliasKind(ue));
  s->aliaskind = s->oaliaskind = ak;
  if (s->expkind == XO_UNKNOWN) s->expkind = uentry_getExpKind(ue);
  s->oexpkind = s->expkind;
  if (s->nullstate == NS_IMPLICITNOTNULL) {
    sRef us = uentry_getSref(ue);
    s->nullstate = us == nullptr ? NS_IMPLICITNOTNULL : us->nullstate;
  }
  // Storage that is exposed or only to be observed is not handed over to its user, so an implied
  // AK_IMPONLY becomes AK_IMPDEPENDENT. An explicit AK_ONLY is not changed here.
  if (s->aliaskind == AK_IMPONLY && (s->expkind == XO_EXPOSED || s->expkind == XO_OBSERVER)) {
    s->aliaskind = s->oaliaskind = AK_IMPDEPENDENT;
  }
}

void sRef_setStateFromUentry(sRef s, uentry ue) {
  if (s == nullptr) return;
  sRef_setAliasKindFromUentry(s, ue);
  sstate ds = uentry_getDefState(ue);
  // The definition state replaces that of s when the entry states one, whereas the alias, exposure
  // and null states above are combined or only filled in.
  if (ds != SS_UNKNOWN) s->defstate = ds;
}

void sRef_setStateFromAbstractUentry(sRef s, uentry ue) {
  if (s == nullptr) return;
  sRef_setAliasKindFromUentry(s, ue);
  s->aliaskind = s->oaliaskind = alkind_derive(s->aliaskind, uentry_getAliasKind(ue));
  if (s->expkind == XO_UNKNOWN) s->expkind = uentry_getExpKind(ue);
  s->oexpkind = s->expkind;
}

void sRef_setStateFromTypeOf(sRef s, ctype t) {
  if (s == nullptr) return;
  // For a user type the definition state of its entry is taken as well; for an abstract type only
  // the alias, exposure and null states are. A type that is neither leaves s unchanged.
  if (ctype_isUser(t)) {
    uentry ue = usymtab_getTypeEntrySafe(ctype_typeId(t));
    if (uentry_isValid(ue)) sRef_setStateFromUentry(s, ue);
  } else if (ctype_isAbstract(t)) {
    uentry ue = usymtab_getTypeEntrySafe(ctype_typeId(t));
    if (uentry_isValid(ue)) sRef_setStateFromAbstractUentry(s, ue);
  }
}

void sRef_setStateFromType(sRef s) {
  if (s != nullptr) sRef_setStateFromTypeOf(s, s->type);
}

/* ------------------------------------------------------------------ */
/* Alias iteration                                                      */
/* ------------------------------------------------------------------ */

/* The external view of a parameter, and what is reached through it, is
** one reference for every path of the function: a state given to it on one
** path would hold on the others (a field freed before an early return was
** dead after the branch). */
static bool sRef_isThroughExternal(sRef s) {
  return sRef_isExternal(s) || sRef_isExternal(sRef_getRootBase(s));
}

/* fn on the current reference of each alias that is not external nor
** reached through an external view; frees the set. */
template <typename F>
static void sRef_eachAlias(F fn, sRefSet aliases) {
  sRefSet_elements(aliases, al) {
    /* A pointer moved by an offset (q = p + 1) is storage of its own: what
    ** is done to the one as a whole is not done to the other. */
    if (!sRef_isThroughExternal(al) && !al->offset) {
      // A member of the alias set may be an older reference to the storage. The current one is
      // looked up, so that the change lands where the current branch will read it.
      sRef cur = sRef_updateSref(al);
      if (cur != nullptr) fn(cur);
    }
  }
  // The set is handed over by the caller and must not be used after the call.
  sRefSet_free(aliases);
}

/* fn on s and on all its aliases. */
template <typename F>
static void sRef_complete(F fn, sRef s) {
  if (s == nullptr) return;
  // s goes first and its aliases are looked up only afterwards. A reference moved by an offset is
  // treated alone, for the reason given in sRef_eachAlias.
  fn(s);
  if (!s->offset) sRef_eachAlias(fn, usymtab_allAliases(s));
}

/* fn on s and its aliases: all of them for derived storage (a fetch,
** field, pointer or address), else those s is aliased by. */
template <typename F>
static void sRef_completeByKind(F fn, sRef s) {
  if (s == nullptr) return;
  // For a conjunction the first alternative decides which alias relation is used, but fn still
  // gets s itself.
  sRef base = sRef_fixConj(s);
  bool derived = base != nullptr
    && (base->kind == SK_ARRAYFETCH || base->kind == SK_FIELD || base->kind == SK_PTR || base->kind == SK_ADR);
  fn(s);
  sRef_eachAlias(fn, derived ? usymtab_allAliases(s) : usymtab_aliasedBy(s));
}

/* The derived reference of base matching s's last step. */
static sRef sRef_rebuildStepOn(sRef s, sRef base) {
  switch (s->kind) {
    case SK_ARRAYFETCH: case SK_FIELD: case SK_PTR: return sRef_rebuildStep(base, s);
    default: return nullptr;
  }
}

template <typename F>
static void sRef_innerComplete(F fn, sRef s) {
  if (s == nullptr) return;
  // Does to the same part of each alias of the base what is done to s. If q aliases p, a call for
  // p->next applies fn to p->next and to q->next. A reference that is neither such a part nor a
  // conjunction gets fn alone, without its aliases.
  fn(s);
  if (s->kind == SK_ARRAYFETCH || s->kind == SK_FIELD || s->kind == SK_PTR) {
    sRef base = sRef_getBaseSafe(s);
    sRefSet aliases = usymtab_allAliases(base);
    sRefSet_elements(aliases, al) {
      // The external view is shared by all paths of the function, so a state set through it on one
      // path would show on the others.
      if (sRef_isExternal(al)) continue;
      sRef cur = sRef_updateSref(al);
      /* The same storage may be typed through a type name on one side and
      ** through its structure on the other (a local node *c aliasing the
      ** struct node *next of a recursive type). */
      if (cur != nullptr && base != nullptr && ctype_realType(cur->type) == ctype_realType(base->type)) {
        sRef d = sRef_rebuildStepOn(s, cur);
        if (d != nullptr) fn(d);
      }
    }
    sRefSet_free(aliases);
  } else if (s->kind == SK_CONJ) {
    // Either alternative may be the real storage, so both get the change, each along with the
    // matching parts of its own aliases.
    sRef_innerComplete(fn, s->info->conj.a);
    sRef_innerComplete(fn, s->info->conj.b);
  }
}

void sRef_applyComplete(sRefMod fn, sRef s, fileloc loc) {
  sRef_complete([fn, loc](sRef x) { fn(x, loc); }, s);
}

void sRef_applyCompleteWithKind(sRefModVal fn, sRef s, int value, fileloc loc) {
  sRef_completeByKind([fn, value, loc](sRef x) { fn(x, value, loc); }, s);
}

void sRef_applyInnerComplete(sRefMod fn, sRef s, fileloc loc) {
  sRef_innerComplete([fn, loc](sRef x) { fn(x, loc); }, s);
}

void sRef_applyInnerCompleteFrom(sRefShower fn, sRef s, sRef other) {
  sRef_innerComplete([fn, other](sRef x) { fn(x, other); }, s);
}

/* ------------------------------------------------------------------ */
/* State predicates                                                     */
/* ------------------------------------------------------------------ */

bool sRef_isDead(sRef s) { return s != nullptr && s->defstate == SS_DEAD; }
bool sRef_isMaybeDead(sRef s) { return s != nullptr && s->defstate == SS_PROBABLYDEAD; }
bool sRef_isAllocated(sRef s) { return s != nullptr && s->defstate == SS_ALLOCATED; }
bool sRef_isUndefined(sRef s) { return s != nullptr && s->defstate == SS_UNDEFINED; }
bool sRef_isUnuseable(sRef s) { return s != nullptr && s->defstate == SS_UNUSEABLE; }

bool sRef_isReasonable(sRef s) {
  // Null means "no" here but "yes" in sRef_isNotDeadOrUndefined below, so the two are not
  // interchangeable for a missing reference. This one also rejects SS_PROBABLYDEAD, which the
  // other accepts.
  if (s == nullptr) return false;
  sstate d = s->defstate;
  return d != SS_UNUSEABLE && d != SS_UNDEFINED && d != SS_DEAD && d != SS_PROBABLYDEAD;
}

bool sRef_isNotDeadOrUndefined(sRef s) {
  if (s == nullptr) return true;
  sstate d = s->defstate;
  return d != SS_UNUSEABLE && d != SS_UNDEFINED && d != SS_DEAD;
}

bool sRef_isNotDeadOrUnallocated(sRef s) {
  // Storage that is merely undefined still counts when it is known to exist. A field exists if its
  // record does, so x.a with x undefined is judged by x in turn. For *p or p[i] the pointer itself
  // must hold a value: if p is undefined, there is nothing allocated behind it.
  if (sRef_isNotDeadOrUndefined(s)) return true;
  if (s->defstate != SS_UNDEFINED) return false;
  if (s->kind != SK_PTR && s->kind != SK_ARRAYFETCH && s->kind != SK_FIELD) return false;
  sRef base = sRef_getBaseSafe(s);
  return base != nullptr && (s->kind == SK_FIELD ? sRef_isNotDeadOrUnallocated(base) : sRef_isNotDeadOrUndefined(base));
}

bool sRef_isDeadOrUndefinedOrNull(sRef s) {
  if (s == nullptr) return false;
  sstate d = s->defstate;
  return d == SS_UNKNOWN || d == SS_UNUSEABLE || d == SS_UNDEFINED || d == SS_DEAD
      || sRef_isDefinitelyNull(s);
}

/* A report that s is null where null is not accepted is followed by a
** reset of its null state, so that it is made once.  Storage that was known
** to be null holds nothing to release: the reset does not make it owned
** storage that leaks or must be released before it is assigned. */
void sRef_clearNullOwnership(sRef s) {
  if (s == nullptr || !sRef_isDefinitelyNull(s)) return;
  switch (s->aliaskind) {
    case AK_ONLY: case AK_IMPONLY: case AK_FRESH: case AK_OWNED: case AK_KEEP: case AK_NEWREF:
      s->aliaskind = AK_ERROR;
      break;
    default:
      break;
  }
}

bool sRef_isAllocatedUnused(sRef s) {
  // Allocated storage of which no known part has been given a value. With no derived references at
  // all the loop finds nothing against it and the answer is true.
  if (!sRef_isAllocated(s)) return false;
  sRefSet_elements(s->deriv, d) {
    if (!(sRef_isUndefined(d) || sRef_isUnuseable(d))) return false;
  }
  return true;
}

bool sRef_isNotNull(sRef s) {
  return s != nullptr && (s->nullstate == NS_NOTNULL || s->nullstate == NS_DECLNOTNULL);
}

bool sRef_isDefinitelyNull(sRef s) {
  return s != nullptr && (s->nullstate == NS_ABSTRACTNULL || s->nullstate == NS_DEFNULL);
}

/* A null state of NS_ABSNULL is resolved through the declared type. */
static nstate sRef_resolvedNullState(sRef s, bool *known) {
  *known = true;
  // NS_ABSNULL means "ask the type". When the real type has no user entry to ask, known is false,
  // and then both sRef_possiblyNull and sRef_perhapsNull say no.
  if (s->nullstate != NS_ABSNULL) return s->nullstate;
  ctype rt = ctype_realType(s->type);
  if (ctype_isAbstract(rt) || !ctype_isUser(rt)) {
    *known = false;
    return NS_IMPLICITNOTNULL;
  }
  uentry ue = usymtab_getTypeEntrySafe(ctype_typeId(rt));
  sRef ts = uentry_getSref(ue);
  // An entry that leads back to s, or that again says NS_ABSNULL, would give no answer, so it
  // counts as saying nothing. This also keeps the lookup to a single step.
  if (ts == nullptr || ts == s) return NS_IMPLICITNOTNULL;
  return ts->nullstate == NS_ABSNULL ? NS_IMPLICITNOTNULL : ts->nullstate;
}

bool sRef_possiblyNull(sRef s) {
  if (s == nullptr) return false;
  bool known;
  nstate n = sRef_resolvedNullState(s, &known);
  // Differs from sRef_perhapsNull just below only in the test applied to the resolved state, so
  // both treat an unresolved NS_ABSNULL alike.
  return known && nstate_isNull(n);
}

bool sRef_perhapsNull(sRef s) {
  if (s == nullptr) return false;
  bool known;
  nstate n = sRef_resolvedNullState(s, &known);
  return known && nstate_mayBeNull(n);
}

static bool sRef_aliasIs(sRef s, alkind a, alkind b) {
  return s != nullptr && (s->aliaskind == a || s->aliaskind == b);
}
bool sRef_isOnly(sRef s) { return sRef_aliasIs(s, AK_ONLY, AK_IMPONLY); }
bool sRef_isKeep(sRef s) { return sRef_aliasIs(s, AK_KEEP, AK_KEEP); }
bool sRef_isKept(sRef s) { return sRef_aliasIs(s, AK_KEPT, AK_KEPT); }
bool sRef_isTemp(sRef s) { return sRef_aliasIs(s, AK_TEMP, AK_IMPTEMP); }
bool sRef_isShared(sRef s) { return sRef_aliasIs(s, AK_SHARED, AK_SHARED); }
bool sRef_isUnique(sRef s) { return sRef_aliasIs(s, AK_UNIQUE, AK_UNIQUE); }
bool sRef_isFresh(sRef s) { return sRef_aliasIs(s, AK_FRESH, AK_FRESH); }
bool sRef_isStack(sRef s) { return sRef_aliasIs(s, AK_STACK, AK_STACK); }
bool sRef_isOwned(sRef s) { return sRef_aliasIs(s, AK_OWNED, AK_OWNED); }
bool sRef_isDependent(sRef s) { return sRef_aliasIs(s, AK_DEPENDENT, AK_IMPDEPENDENT); }
bool sRef_isLocalAlias(sRef s) { return sRef_aliasIs(s, AK_LOCAL, AK_LOCAL); }
bool sRef_isRefCounted(sRef s) { return sRef_aliasIs(s, AK_REFCOUNTED, AK_REFCOUNTED); }
bool sRef_isRefsField(sRef s) { return sRef_aliasIs(s, AK_REFS, AK_REFS); }
bool sRef_isExposed(sRef s) { return s != nullptr && s->expkind == XO_EXPOSED; }
bool sRef_isObserver(sRef s) { return s != nullptr && s->expkind == XO_OBSERVER; }

static bool sRef_checkAnyBase(sRef s, bool (*test)(sRef), int depth = 0) {
  // The walk goes from s up through its elements, fields and pointers and stops at the first
  // reference that passes. It does not go through an address, so what lies below &x is not judged
  // by x. The limit keeps the recursion, and with it the stack, bounded.
  if (s == nullptr || depth > 1000) return false;
  if (test(s)) return true;
  switch (s->kind) {
    case SK_ARRAYFETCH: return sRef_checkAnyBase(s->info->arrayfetch.arr, test, depth + 1);
    case SK_FIELD: return sRef_checkAnyBase(s->info->field.rec, test, depth + 1);
    case SK_PTR: return sRef_checkAnyBase(s->info->ref, test, depth + 1);
    case SK_CONJ:
      return sRef_checkAnyBase(s->info->conj.a, test, depth + 1)
          || sRef_checkAnyBase(s->info->conj.b, test, depth + 1);
    default: return false;
  }
}

bool sRef_isThroughUnionField(sRef s) {
  return sRef_checkAnyBase(s, [](sRef x) {
    return x->kind == SK_FIELD && x->info->field.rec != nullptr
        && ctype_isUnion(ctype_realType(x->info->field.rec->type));
  });
}

static ynm ynm_combineBoth(ynm a, ynm b) {
  if (a == YES && b == YES) return YES;
  if (a == YES || b == YES) return MAYBE;
  return NO;
}

ynm sRef_usableState(sRef s) {
  if (s == nullptr) return YES;
  // A conjunction whose alternatives agreed has that state itself and is judged by it below.
  // SS_UNKNOWN means that they differed: one usable and one released then give MAYBE.
  if (s->kind == SK_CONJ && s->defstate == SS_UNKNOWN) {
    return ynm_combineBoth(sRef_usableState(s->info->conj.a), sRef_usableState(s->info->conj.b));
  }
  switch (s->defstate) {
    case SS_UNKNOWN: case SS_ALLOCATED: case SS_PARTIALLYDEFINED: case SS_DEFINED:
    case SS_PARTIAL: case SS_UNMODIFIABLE: case SS_RELDEF: case SS_SPECIAL:
      return YES;
    case SS_PROBABLYDEAD:
      // Storage released on only some paths, or as one unknown element of an array, is accepted
      // unless the stricter check is asked for.
      return context_getFlag(FLG_STRICTUSERELEASED) ? MAYBE : YES;
    default:
      return NO;
  }
}

bool sRef_isUsable(sRef s) { return sRef_usableState(s) == YES; }

bool sRef_isUsableMutable(sRef s) {
  return sRef_isUsable(s) && ctype_isMutableThroughTypedefs(sRef_getType(s));
}

bool sRef_isNotUsableMutableOrNull(sRef s) {
  return !sRef_isUsableMutable(s) || sRef_isDefinitelyNull(s);
}

ynm sRef_isNotUnuseable(sRef s) {
  if (s == nullptr) return MAYBE;
  if (s->kind == SK_CONJ && s->defstate == SS_UNKNOWN) {
    return ynm_combineBoth(sRef_isNotUnuseable(s->info->conj.a), sRef_isNotUnuseable(s->info->conj.b));
  }
  return s->defstate == SS_UNUSEABLE ? NO : YES;
}

/* ------------------------------------------------------------------ */
/* Explanations                                                         */
/* ------------------------------------------------------------------ */

void sRef_showNullInfo(sRef s) {
  if (s == nullptr || !stateInfo_hasLoc(s->nullinfo) || s->kind == SK_UNKNOWN) return;
  fileloc loc = s->nullinfo->loc;
  switch (s->nullstate) {
    case NS_IMPLICITNOTNULL:
      // sRef_unparseOpt returns a name with a space after it, or nothing, so the format has no
      // space after %q. A nameless reference then reads "Storage null state becomes unknown".
      llerror_locMsg(message("Storage %qnull state becomes unknown", sRef_unparseOpt(s)), loc);
      break;
    case NS_NOTNULL: case NS_DECLNOTNULL:
      llerror_locMsg(message("Storage %qbecomes not null", sRef_unparseOpt(s)), loc);
      break;
    case NS_ABSTRACTNULL: case NS_DEFNULL:
      // Null storage declared so by a library or system header is not explained: the place would
      // tell the user nothing about the program.
      if (!fileloc_isLibOrSystem(loc)) {
        llerror_locMsg(message("Storage %qbecomes null", sRef_unparseOpt(s)), loc);
      }
      break;
    case NS_RELNULL:
      /* relnull storage may be null; it is only not checked as such. */
      llerror_locMsg(message("Storage %qmay become null", sRef_unparseOpt(s)), loc);
      break;
    case NS_POSSIBLYNULL: case NS_ABSNULL:
      llerror_locMsg(message("Storage %qmay become null", sRef_unparseOpt(s)), loc);
      break;
    case NS_ERROR:
      llbug(message("Bad branch taken!"));
      break;
    default:
      llerror_locMsg(message("<error case> Storage %q becomes %d", sRef_unparse(s), (int) s->nullstate), loc);
      break;
  }
}

void sRef_showExpInfo(sRef s) {
  if (s == nullptr || !stateInfo_hasLoc(s->expinfo)) return;
  llerror_locMsg(message("Storage %qbecomes %s", sRef_unparseOpt(s), exkind_unparse(s->expkind)),
                 s->expinfo->loc);
}

void sRef_showStateInfo(sRef s) {
  if (s == nullptr || !stateInfo_hasLoc(s->definfo)) return;
  fileloc loc = s->definfo->loc;
  switch (s->defstate) {
    case SS_DEAD:
      llerror_locMsg(message("Storage %qis released", sRef_unparseOpt(s)), loc);
      break;
    case SS_ALLOCATED: case SS_DEFINED:
      llerror_locMsg(message("Storage %qis %s", sRef_unparseOpt(s), sstate_unparse(s->defstate)), loc);
      break;
    case SS_UNUSEABLE:
      llerror_locMsg(message("Storage %qbecomes inconsistent (clauses merge with%qreleased on one branch)",
                             sRef_unparseOpt(s), sRef_unparseOpt(s)), loc);
      break;
    default:
      llerror_locMsg(message("Storage %qbecomes %s", sRef_unparseOpt(s), sstate_unparse(s->defstate)), loc);
      break;
  }
}

void sRef_showAliasInfo(sRef s) {
  if (s == nullptr || !stateInfo_hasLoc(s->aliasinfo)) return;
  fileloc loc = s->aliasinfo->loc;
  // AK_FRESH has a wording of its own, since the location is that of the allocation. Nothing is
  // printed for reference-counted storage.
  if (s->aliaskind == AK_FRESH) {
    llerror_locMsg(message("Fresh storage %qallocated", sRef_unparseOpt(s)), loc);
  } else if (s->aliaskind != AK_REFCOUNTED) {
    llerror_locMsg(message("Storage %qbecomes %s", sRef_unparseOpt(s), alkind_unparse(s->aliaskind)), loc);
  }
}

void sRef_showRefLost(sRef s) {
  if (s == nullptr || !stateInfo_hasLoc(s->definfo)) return;
  llerror_locMsg(message("Storage %qbecomes inconsistent (released on one branch)", sRef_unparseOpt(s)),
                 s->definfo->loc);
}

void sRef_showRefKilled(sRef s) {
  if (s == nullptr || !stateInfo_hasLoc(s->definfo)) return;
  llerror_locMsg(message("Storage %q released", sRef_unparse(s)), s->definfo->loc);
}

void sRef_showOrigRefLost(sRef s) {
  if (s == nullptr || !stateInfo_hasLoc(s->aliasinfo)) return;
  llerror_locMsg(cstring_copy("Original reference lost"), s->aliasinfo->loc);
}

cstring sRef_nullMessage(sRef s) {
  llassert(sRef_isValid (s));
  if (s != nullptr && (s->nullstate == NS_ABSTRACTNULL || s->nullstate == NS_DEFNULL)) {
    return cstring_copy("null");
  }
  return cstring_copy("possibly null");
}

/* ------------------------------------------------------------------ */
/* Derived references                                                   */
/* ------------------------------------------------------------------ */

int sRef_depth(sRef s) {
  // Counts the steps and the root: p->x is a field of a target of p, which gives 3. A conjunction
  // adds nothing and is followed through its first alternative. Unlike sRef_getRootBase the walk
  // also passes through external and derived references.
  int d = 0;
  int guard = 0;
  while (s != nullptr && guard++ < 100000) {
    switch (s->kind) {
      case SK_ARRAYFETCH: d++; s = s->info->arrayfetch.arr; continue;
      case SK_FIELD: d++; s = s->info->field.rec; continue;
      case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED: d++; s = s->info->ref; continue;
      case SK_CONJ: s = s->info->conj.a; continue;
      default: return d + 1;
    }
  }
  return d + 1;
}

/* t is an element, field, pointer target, address, external or derived
** reference whose base is s. */
static bool sRef_isStepFrom(sRef t, sRef s) {
  if (t == nullptr || t->info == nullptr) return false;
  switch (t->kind) {
    case SK_ARRAYFETCH: return t->info->arrayfetch.arr == s;
    case SK_FIELD: return t->info->field.rec == s;
    case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED: return t->info->ref == s;
    default: return false;
  }
}

void sRef_addDeriv(sRef s, sRef t) {
  if (s == nullptr || t == nullptr) return;
  // While derived sets are protected, here or through the context, references can be asked about
  // without changing what is recorded for the branches.
  if (protectDerivs || context_getProtectVars()) return;
  if (sRef_isConst(s)) return;
  /* A reference one step from s is deeper than s: asked without walking
  ** both chains to their roots, which costs a chain of n links n * n. */
  if (!sRef_isStepFrom(t, s) && !(sRef_depth(s) < sRef_depth(t))) return;

  // Globals outlive the function, so parts are recorded only while a function or the like is being
  // checked and only for globals it is declared to use.
  if (sRef_isGlobal(s)) {
    if (!context_inFunctionLike()) return;
    if (ctype_isUnknown(s->type) || ctype_isFunction(s->type)) return;
    if (!globSet_member(context_getUsedGlobs(), s)) return;
  }
  s->deriv = sRefSet_insert(s->deriv, t);
  // If s was made outside the function and t inside it, the new member must be cut again when the
  // function ends.
  sRef_noteLink(s, t);
}

void sRef_clearDerived(sRef s) {
  // Only the set is emptied. Its members stay alive with their owner, so a pointer to one remains
  // valid, but s will not find that one again and makes a new reference instead.
  if (s != nullptr) sRefSet_clear(s->deriv);
}

void sRef_clearDerivedAndBases(sRef s) {
  /* Bases are always shallower, so the walk up ends. */
  for (sRef b = s; b != nullptr; b = sRef_getBase(b)) sRef_clearDerived(b);
}

/* The reference of s made by the last step of r (same known or unknown
** index, field name, pointer target or address; both alternatives of a
** conjunction, joined). */
sRef sRef_rebuildStep(sRef s, sRef r) {
  switch (r->kind) {
    case SK_ARRAYFETCH:
      // An unknown index stays unknown on the new base, so q[i] is rebuilt as s[i] without
      // claiming anything about a particular element.
      return r->info->arrayfetch.indknown ? sRef_makeArrayFetchKnown(s, r->info->arrayfetch.ind)
                                          : sRef_makeArrayFetch(s);
    case SK_FIELD: return sRef_makeField(s, r->info->field.field);
    case SK_PTR: return sRef_makePointer(s);
    case SK_ADR: return sRef_makeAddress(s);
    case SK_CONJ:
      return sRef_makeConj(sRef_rebuildStep(s, r->info->conj.a), sRef_rebuildStep(s, r->info->conj.b));
    default:
      BADDEFAULT;
      return nullptr;
  }
}

void sRef_copyDerivTree(sRef s, sRef other) {
  if (s == nullptr || other == nullptr || s == other) return;
  sRef_clearDerived(s);
  /* The members are taken first: rebuilding a step may add to other's set
  ** when s and other share storage. */
  std::vector<sRef> members;
  sRefSet_elements(other->deriv, r) { members.push_back(r); }
  sRef sroot = sRef_getRootBase(s);
  for (sRef r : members) {
    if (r == nullptr) continue;
    // A member that already hangs below the same root is shared as it is. Others are rebuilt on s:
    // if q->next is known and p gets q's value, a p->next is made and given the states of q->next.
    if (sRef_isIdentical(sRef_getRootBase(r), sroot)) {
      s->deriv = sRefSet_insert(s->deriv, r);
      continue;
    }
    sRef d = sRef_rebuildStep(s, r);
    // Rebuilding may find the very reference it started from or fail, for example on a field that
    // the record of s does not have. Either way there is nothing to copy.
    if (d == nullptr || d == r) continue;
    sRef_copyStates(d, r);
    // Goes on below the new part, so that p->next->data is carried over as well as p->next.
    sRef_copyDerivTree(d, r);
    s->deriv = sRefSet_insert(s->deriv, d);
  }
}

void sRef_copyDerivTreeComplete(sRef s, sRef other) {
  sRef_innerComplete([other](sRef x) { sRef_copyDerivTree(x, other); }, s);
}

sRef sRef_getBaseSafe(sRef s) {
  if (s == nullptr) return nullptr;
  // Follows only steps into storage: elements, fields and targets. sRef_getBase further down also
  // leaves addresses, external and derived references. The walks that lower states or count depth
  // use this one, so they stop at an address.
  switch (s->kind) {
    case SK_ARRAYFETCH: return s->info->arrayfetch.arr;
    case SK_FIELD: return s->info->field.rec;
    case SK_PTR: return s->info->ref;
    case SK_CONJ: return sRef_getBaseSafe(s->info->conj.a);
    default: return nullptr;
  }
}

sRef sRef_getBase(sRef s) {
  if (s == nullptr) return nullptr;
  switch (s->kind) {
    case SK_ARRAYFETCH: return s->info->arrayfetch.arr;
    case SK_FIELD: return s->info->field.rec;
    case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED: return s->info->ref;
    case SK_CONJ: return sRef_getBase(s->info->conj.a);
    default: return nullptr;
  }
}

static sRef sRef_findField(sRef rec, const char *name) {
  // Compares names only, as all members of rec->deriv that are fields belong to rec. The first
  // match is returned whatever its state, released ones included.
  sRefSet_elements(rec->deriv, d) {
    if (d->kind == SK_FIELD && cstring_equal(d->info->field.field, name)) return d;
  }
  return nullptr;
}

static sRef sRef_newDerived(skind k) {
  sRef s = sRef_new();
  s->kind = k;
  s->info = sRef_newInfo();
  return s;
}

/* Storage is followed through at most this many dereferences, fields and
** elements from its root (no program's expression reaches so deep, but a
** generated one can, and walking such a chain for each of its links would
** cost the square of its length): past the bound no reference is made, so
** what lies there is not checked, which is reported once in a file. */
static const int sRefMaxDepth = 1000;

static bool sRef_atDepthBound(sRef base) {
  int n = 0;
  for (sRef s = base; s != nullptr; s = sRef_getBaseSafe(s)) {
    // The count starts with the base itself, so a base that ends a chain of 1000 references is
    // refused and one with 999 still gets a further step.
    if (++n < sRefMaxDepth) continue;
    fileloc loc = g_currentloc;
    int fid = fileloc_isDefined(loc) ? fileloc_fileId(loc) : -1;
    // Only the file reported last is remembered. Further chains in the same file are cut off
    // without a message, and a location that is not defined counts as file -1.
    if (fid != s_depthReportedFile) {
      s_depthReportedFile = fid;
      (void)llerror_outputMessage(
          message("Storage more than %d dereferences, fields or elements deep is not checked", sRefMaxDepth),
          loc, true);
    }
    return true;
  }
  return false;
}

sRef sRef_makeField(sRef rec, const char *name) {
  if (rec == nullptr) return nullptr;
  // A field is made once for each record and found again afterwards, so states set on p->x hold
  // when p->x is next mentioned. Null is returned for a null record, a chain that is too deep, or
  // a structure without such a field; callers must be ready for it.
  sRef found = sRef_findField(rec, name);
  if (found != nullptr) return found;
  if (sRef_atDepthBound(rec)) return nullptr;

  uentry fe = nullptr;
  ctype rt = sRef_realType(rec);
  if (ctype_isStructOrUnion(rt)) {
    // The field must exist when the type is a known structure or union. For any other type the
    // reference is made all the same, with an unknown type and without declared states.
    fe = uentryList_lookupField(ctype_getFields(rt), (cstring) name);
    if (!uentry_isValid(fe)) return nullptr;
  }

  sRef s = sRef_newDerived(SK_FIELD);
  s->info->field.rec = rec;
  s->info->field.field = cstring_copy(name);

  if (uentry_isValid(fe)) {
    s->type = uentry_getType(fe);
    // The ownership of the record extends to fields through which storage can be changed. A record
    // on the stack or static storage says nothing about what its fields point to, so there the
    // field starts as AK_UNKNOWN.
    if (ctype_isMutable(s->type) && rec->aliaskind != AK_STACK && rec->aliaskind != AK_STATIC) {
      s->aliaskind = rec->aliaskind;
    } else {
      s->aliaskind = AK_UNKNOWN;
    }
    // The declared definition state of the field applies only when the record holds real contents.
    // In a record that is just allocated or dead the declaration cannot make the field defined, so
    // only the other kinds are taken.
    if (rec->defstate == SS_DEFINED || rec->defstate == SS_RELDEF || rec->defstate == SS_UNKNOWN
        || rec->defstate == SS_PARTIALLYDEFINED) {
      sRef_setStateFromUentry(s, fe);
    } else {
      sRef_setAliasKindFromUentry(s, fe);
    }
    sRef_saveOrigKinds(s);
  }

  // The rest comes from the record. In a defined record an undeclared field is defined. In an
  // allocated one, as after malloc, an int field is SS_UNDEFINED, while a field that is itself a
  // structure or array is SS_ALLOCATED, so that its own parts can be judged one by one.
  if (rec->defstate == SS_DEFINED && (s->defstate == SS_UNDEFINED || s->defstate == SS_UNKNOWN)) {
    s->defstate = SS_DEFINED;
  } else if (rec->defstate == SS_PARTIAL) {
    s->defstate = SS_PARTIAL;
  } else if (rec->defstate == SS_ALLOCATED) {
    s->defstate = (ctype_isAggregateReal(rec->type) && ctype_isAggregateReal(s->type)) ? SS_ALLOCATED
                                                                                     : SS_UNDEFINED;
  } else if (s->defstate == SS_UNKNOWN) {
    s->defstate = rec->defstate;
  }
  if (s->defstate == SS_UNDEFINED) {
    ctype ft = ctype_realType(s->type);
    if (ctype_isArray(ft) || ctype_isStructOrUnion(ft)) s->defstate = SS_ALLOCATED;
  }

  sRef_addDeriv(rec, s);

  // An integer field with this name is taken as a reference count. Both kinds are set here because
  // the original ones were saved above; sRef_setModified watches for AK_REFS.
  if (cstring_equal(name, "refs") && ctype_isInt(ctype_realType(s->type))) {
    s->aliaskind = s->oaliaskind = AK_REFS;
  }
  return s;
}

sRef sRef_buildField(sRef rec, const char *name) { return sRef_makeField(rec, name); }

sRef sRef_makeArrow(sRef s, const char *name) {
  return sRef_buildField(sRef_buildPointer(s), name);
}

sRef sRef_makeArrowNew(sRef s, const char *name) {
  return sRef_makeField(sRef_makePointer(s), name);
}

sRef sRef_findPointerTarget(sRef s) {
  sRefSet_elements(s->deriv, d) {
    if (d != nullptr && d->kind == SK_PTR) return d;
  }
  return nullptr;
}

static void sRef_setArrayFetchState(sRef s, sRef arr) {
  ctype at = sRef_realType(arr);
  if (ctype_isArray(at) || ctype_isPointer(at)) s->type = ctype_baseArrayPtr(at);

  // For an element taken through the address of another element, the base becomes the array
  // itself, so that the chain does not run through the address.
  if (arr->kind == SK_ADR) {
    sRef storage = arr->info->ref;
    if (storage != nullptr && storage->kind == SK_ARRAYFETCH) {
      s->info->arrayfetch.arr = storage->info->arrayfetch.arr;
    }
  } else if (ctype_isPointer(at)) {
    // p[i] and *p name storage of the same block, so the element starts from what is known of the
    // target. sRef_makeElement makes that target first, so the branch without one is for the cases
    // where the target was not recorded or could not be made.
    sRef target = sRef_findPointerTarget(arr);
    if (target != nullptr) {
      s->expkind = target->expkind;
      if (ctype_isMutable(s->type)) s->aliaskind = target->aliaskind;
      s->defstate = target->defstate == SS_DEFINED ? sRef_definedOrPartial() : target->defstate;
      s->nullstate = target->nullstate;
    } else {
      // With an undefined pointer there is no element to speak of, hence SS_UNUSEABLE. With
      // allocated memory a plain element has no value yet and is SS_UNDEFINED.
      if (arr->defstate == SS_UNDEFINED) {
        s->defstate = SS_UNUSEABLE;
      } else if (arr->defstate == SS_ALLOCATED) {
        s->defstate = ctype_isStructOrUnion(ctype_realType(s->type)) ? sRef_definedOrPartial() : SS_UNDEFINED;
      } else {
        s->defstate = sRef_definedOrPartial();
      }
      sRef_setExKind(s, arr->expkind, g_currentloc);
      s->aliaskind = (arr->aliaskind == AK_LOCAL || arr->aliaskind == AK_FRESH) ? AK_LOCAL : AK_UNKNOWN;
      sRef_setStateFromType(s);
    }
  } else {
    if (arr->defstate == SS_DEFINED) {
      s->defstate = sRef_definedOrPartial();
    } else if (arr->defstate == SS_ALLOCATED) {
      if (ctype_isArray(ctype_realType(s->type))) {
        s->defstate = SS_ALLOCATED;
      } else if (s->info->arrayfetch.indknown) {
        s->defstate = SS_UNDEFINED;
      } else {
        // At an unknown index the known elements give a hint. After a[0] = 1, a read of a[i] is
        // not reported as undefined, because one defined element is enough and ends the search.
        // Otherwise one allocated element makes the state SS_ALLOCATED.
        s->defstate = SS_UNDEFINED;
        sRefSet_elements(arr->deriv, d) {
          if (d->defstate == SS_DEFINED) {
            s->defstate = sRef_definedOrPartial();
            break;
          }
          if (d->defstate == SS_ALLOCATED) s->defstate = SS_ALLOCATED;
        }
      }
    } else {
      s->defstate = arr->defstate;
    }
    /* An element that is itself a structure or union holds its fields as a
    ** variable of that type does: storage for them, each with its own
    ** state, so that t[1].a = 0 defines what t[1].a reads. */
    if (s->defstate == SS_UNDEFINED && ctype_isStructOrUnion(ctype_realType(s->type))) s->defstate = SS_ALLOCATED;
    if (ctype_isMutable(s->type) && !ctype_isPointer(at) && arr->aliaskind != AK_STATIC
        && arr->aliaskind != AK_STACK) {
      s->aliaskind = arr->aliaskind;
    } else {
      s->aliaskind = AK_UNKNOWN;
    }
    sRef_setStateFromType(s);
  }

  // Set last, so that neither the target nor the type can weaken it: the elements of storage that
  // may only be observed may only be observed too.
  if (arr->expkind == XO_OBSERVER) s->expkind = XO_OBSERVER;
}

static bool sRef_skipReleased(sRef d) {
  // An element released or kept earlier is passed over, so a loop that frees a[i] does not find
  // its own dead element the next time round and report it. With FLG_STRICTUSERELEASED the element
  // is found with its state and its use can be reported.
  return (sRef_isDead(d) || sRef_isKept(d)) && !context_getFlag(FLG_STRICTUSERELEASED);
}

static bool sRef_notSkippedReleased(sRef d) { return !sRef_skipReleased(d); }

/* The element at a known index i, or (known false) the element at an
** unknown index; orZero lets element 0 stand for the unknown one, as it
** does for the walks that look for any element below a pointer or array. */

static sRef sRef_findElement(sRef arr, bool known, int i, bool anyState, bool orZero) {
  return sRefSet_findFetch(arr->deriv, known, i, orZero, anyState ? nullptr : sRef_notSkippedReleased);
}

static sRef sRef_makeElement(sRef arr, bool known, int i) {
  if (arr == nullptr) return nullptr;
  // The target of the pointer is made first, since sRef_setArrayFetchState looks for it to start
  // the element from its states.
  if (ctype_isPointer(sRef_realType(arr))) (void) sRef_makePointer(arr);

  /* What is known of a[0] is not what is known of a[i]: a use at an
  ** unknown index gets the element at an unknown index. */
  sRef found = sRef_findElement(arr, known, i, false, false);
  if (found != nullptr) {
    // The exposure of the array may have changed since the element was made, so it is refreshed on
    // each lookup. The other states of the element stay its own.
    sRef_setExKind(found, arr->expkind, g_currentloc);
    return found;
  }
  if (sRef_atDepthBound(arr)) return nullptr;

  sRef s = sRef_newDerived(SK_ARRAYFETCH);
  s->info->arrayfetch.arr = arr;
  s->info->arrayfetch.indknown = known;
  // The index of an unknown element is fixed at 0 but means nothing; indknown has to be looked at
  // first, as the comparisons below do.
  s->info->arrayfetch.ind = known ? i : 0;
  sRef_setArrayFetchState(s, arr);
  sRef_saveOrigKinds(s);
  sRef_addDeriv(arr, s);
  return s;
}

sRef sRef_makeArrayFetch(sRef arr) { return sRef_makeElement(arr, false, 0); }
sRef sRef_buildArrayFetch(sRef arr) { return sRef_makeElement(arr, false, 0); }
sRef sRef_makeArrayFetchKnown(sRef arr, int i) { return sRef_makeElement(arr, true, i); }
sRef sRef_buildArrayFetchKnown(sRef arr, int i) { return sRef_makeElement(arr, true, i); }

sRef sRef_makePointer(sRef s) {
  if (s == nullptr) return nullptr;
  // The target of &x is x itself, so no new reference is made and the states of x are seen
  // directly.
  if (s->kind == SK_ADR) return s->info->ref;

  sRef found = sRef_findPointerTarget(s);
  if (found != nullptr) {
    sRef_setExKind(found, s->expkind, g_currentloc);
    /* The exposure taken from s is kept as the target's own; its saved
    ** alias kind stays the declared one, which an assignment to the
    ** target restores (a target kept by n->next = *head is unqualified
    ** again for *head = n). */
    if (found->oexpkind != found->expkind) exKindChanges++;
    found->oexpkind = found->expkind;
    return found;
  }
  if (sRef_atDepthBound(s)) return nullptr;

  sRef t = sRef_newPointerTarget(s);
  // This is the difference from sRef_newPointerTarget, which only builds the target: here it is
  // recorded, so that the next *s finds the same reference and its states.
  sRef_addDeriv(s, t);
  return t;
}

sRef sRef_newPointerTarget(sRef s) {
  if (s == nullptr) return nullptr;
  sRef t = sRef_newDerived(SK_PTR);
  t->info->ref = s;
  ctype rt = sRef_realType(s);
  t->type = (ctype_isArray(rt) || ctype_isPointer(rt)) ? ctype_baseArrayPtr(rt) : ctype_unknown;
  // An undefined p has nothing behind it, so *p is SS_UNUSEABLE. If p is allocated, *p is
  // SS_ALLOCATED for a structure, whose fields have their own states, and SS_UNDEFINED for an int.
  // Otherwise *p has the state of p.
  if (s->defstate == SS_UNDEFINED) {
    t->defstate = SS_UNUSEABLE;
  } else if (s->defstate == SS_ALLOCATED) {
    t->defstate = ctype_isStructOrUnion(ctype_realType(t->type)) ? SS_ALLOCATED : SS_UNDEFINED;
  } else {
    t->defstate = s->defstate;
  }
  // Only locally held or fresh storage passes its kind to the target, as AK_LOCAL. For other
  // pointers the target's ownership is left to its type, which is applied just below.
  t->aliaskind = (s->aliaskind == AK_LOCAL || s->aliaskind == AK_FRESH) ? AK_LOCAL : AK_UNKNOWN;
  t->expkind = s->expkind;
  sRef_setStateFromType(t);
  sRef_saveOrigKinds(t);
  return t;
}

sRef sRef_buildPointer(sRef s) { return sRef_makePointer(s); }
sRef sRef_getPointer(sRef s) { return sRef_makePointer(s); }

sRef sRef_makeAddress(sRef s) {
  if (s == nullptr) return nullptr;
  // Undoes the last step where C does: &*p is p, and &a[0] is a. Only a known index 0 qualifies,
  // so &a[i] becomes an address of its own.
  if (s->kind == SK_PTR) return s->info->ref;
  if (s->kind == SK_ARRAYFETCH && s->info->arrayfetch.indknown && s->info->arrayfetch.ind == 0) {
    return s->info->arrayfetch.arr;
  }
  // Addresses are not recorded with s, so each call makes a new one. They have to be compared by
  // what they refer to and not by pointer.
  sRef a = sRef_newDerived(SK_ADR);
  a->info->ref = s;
  a->type = ctype_makePointer(s->type);
  // The address of an undefined variable can be used although the variable has no value yet, as in
  // f(&x), so it counts as allocated.
  a->defstate = s->defstate == SS_UNDEFINED ? SS_ALLOCATED : s->defstate;
  if (s->aliaskind == AK_LOCAL && sRef_isLocalVar(s)) a->aliaskind = AK_STACK;
  return a;
}

sRef sRef_makeAnyArrayFetch(sRef s) {
  // An element of &x is taken to be x whatever the index, so this must be used only where any
  // element will do.
  if (s != nullptr && s->kind == SK_ADR) return s->info->ref;
  return sRef_makeArrayFetch(s);
}

const char *sRef_getField(sRef s) {
  llassert(sRef_isValid (s));
  if (s == nullptr) return nullptr;
  if (!(s->kind == SK_FIELD)) {
    sRef_assertFailed(message("sRef_isValid (s) && (s->kind == SK_FIELD): s = %q", sRef_unparse(s)), __LINE__);
    return nullptr;
  }
  return s->info->field.field;
}

int sRef_getIndex(sRef arr) {
  llassert(sRef_isValid (arr));
  if (arr == nullptr) return 0;
  llassert(arr->kind == SK_ARRAYFETCH);
  if (arr->kind != SK_ARRAYFETCH) return 0;
  if (!arr->info->arrayfetch.indknown) {
    llbug(message("sRef_getIndex: unknown: %q", sRef_unparse(arr)));
    return 0;
  }
  return arr->info->arrayfetch.ind;
}

bool sRef_isIndexKnown(sRef s) {
  return s != nullptr && s->kind == SK_ARRAYFETCH && s->info->arrayfetch.indknown;
}

bool sRef_isZeroIndex(sRef s) {
  return sRef_isIndexKnown(s) && s->info->arrayfetch.ind == 0;
}

bool sRef_isUnknownIndex(sRef s) {
  return s != nullptr && s->kind == SK_ARRAYFETCH && !s->info->arrayfetch.indknown;
}

sRef sRef_getUnknownElementOrTarget(sRef s, bool anyState) {
  if (s == nullptr) return nullptr;
  // Element 0 may stand in for the unknown one here, unlike in sRef_makeElement, since callers
  // only want something that represents the contents. With anyState the released elements count as
  // well.
  sRef e = sRef_findElement(s, false, 0, anyState, true);
  if (e != nullptr) return e;
  return sRef_getPointer(s);
}

bool sRef_isRecursiveField(sRef s) {
  // Finds paths such as p->next->next->... that repeat a field name. Up to a depth of 13
  // repetition is accepted as ordinary; each ->next adds two to the depth, one for the target and
  // one for the field.
  if (s == nullptr || s->kind != SK_FIELD || sRef_depth(s) <= 13) return false;
  const char *name = s->info->field.field;
  sRef base = sRef_getBase(s);
  int guard = 0;
  while (base != nullptr && guard++ < 100000) {
    if (base->kind == SK_FIELD && cstring_equal(base->info->field.field, name)) return true;
    base = sRef_getBaseSafe(base);
  }
  return false;
}

// Works the type out from the root down, using the given parameter list and the current entries,
// so it can differ from s->type, for instance after a cast. A step that does not fit the type of
// its base is an internal error, and the base's type or an unknown type is returned.
ctype sRef_deriveType(sRef s, uentryList params) {
  if (s == nullptr) return ctype_unknown;
  switch (s->kind) {
    case SK_PARAM: {
      uentry p = s->info->paramno >= 0 && s->info->paramno < uentryList_size(params)
                   ? uentryList_getN(params, s->info->paramno) : nullptr;
      return uentry_getType(p);
    }
    case SK_ARRAYFETCH: {
      ctype at = sRef_deriveType(s->info->arrayfetch.arr, params);
      ctype rt = ctype_realType(at);
      if (ctype_isArray(rt) || ctype_isPointer(rt)) return ctype_baseArrayPtr(rt);
      llbug(message("sRef_deriveType: inconsistent array type"));
      return at;
    }
    case SK_FIELD: {
      ctype rt = ctype_realType(sRef_deriveType(s->info->field.rec, params));
      if (ctype_isStructOrUnion(rt)) {
        uentry fe = uentryList_lookupField(ctype_getFields(rt), s->info->field.field);
        if (uentry_isValid(fe)) return uentry_getType(fe);
        llbug(message("sRef_deriveType: bad field"));
        return ctype_unknown;
      }
      llbug(message("sRef_deriveType: inconsistent field type"));
      return rt;
    }
    case SK_PTR: {
      ctype pt = sRef_deriveType(s->info->ref, params);
      ctype rt = ctype_realType(pt);
      if (ctype_isPointer(rt) || ctype_isArray(rt)) return ctype_baseArrayPtr(rt);
      llbug(message("sRef_deriveType: inconsistent pointer type"));
      return pt;
    }
    case SK_ADR:
      return ctype_makePointer(sRef_deriveType(s->info->ref, params));
    case SK_CONST: case SK_TYPE: case SK_RESULT:
      return s->type;
    case SK_CVAR:
      return uentry_getType(usymtab_getRefQuiet(s->info->cvar.lexlevel, s->info->cvar.index));
    case SK_OBJECT:
      return s->info->object;
    case SK_CONJ:
      return ctype_makeConj(sRef_deriveType(s->info->conj.a, params), sRef_deriveType(s->info->conj.b, params));
    case SK_DERIVED:
      return sRef_deriveType(s->info->ref, params);
    default:
      return ctype_unknown;
  }
}

/* The type the program declared for s: a variable's or parameter's entry
** type, a field's type in its structure, the element or target type of
** its base's declared type.  A cast gives the storage it converts the cast
** type for the checks that follow; what a message names is the
** declaration.  Where the declarations say nothing (a base of
** unknown type, a field reached through storage cast to another structure)
** the storage's own type is the answer. */
static ctype sRef_declaredTypeAux(sRef s, int depth) {
  if (s == nullptr) return ctype_unknown;
  // The recursion gives up on long chains and takes the type stored in the reference, which is the
  // same answer as for storage without a usable declaration.
  if (depth > 64) return s->type;
  switch (s->kind) {
    case SK_PARAM: {
      uentryList params = context_getParams();
      int n = s->info->paramno;
      if (n >= 0 && n < uentryList_size(params)) {
        uentry p = uentryList_getN(params, n);
        if (uentry_isValid(p) && !ctype_isUnknown(uentry_getType(p))) return uentry_getType(p);
      }
      return s->type;
    }
    case SK_CVAR: {
      uentry ue = usymtab_getRefQuiet(s->info->cvar.lexlevel, s->info->cvar.index);
      if (uentry_isValid(ue) && !ctype_isUnknown(uentry_getType(ue))) return uentry_getType(ue);
      return s->type;
    }
    case SK_FIELD: {
      ctype rt = ctype_realType(sRef_declaredTypeAux(s->info->field.rec, depth + 1));
      if (ctype_isStructOrUnion(rt)) {
        uentry fe = uentryList_lookupField(ctype_getFields(rt), s->info->field.field);
        if (uentry_isValid(fe)) return uentry_getType(fe);
      }
      return s->type;
    }
    case SK_ARRAYFETCH: case SK_PTR: {
      sRef base = s->kind == SK_PTR ? s->info->ref : s->info->arrayfetch.arr;
      ctype rt = ctype_realType(sRef_declaredTypeAux(base, depth + 1));
      if (ctype_isArray(rt) || ctype_isPointer(rt)) return ctype_baseArrayPtr(rt);
      return s->type;
    }
    default:
      return s->type;
  }
}

ctype sRef_getDeclaredType(sRef s) { return sRef_declaredTypeAux(s, 0); }

/* ------------------------------------------------------------------ */
/* Roots and entries                                                    */
/* ------------------------------------------------------------------ */

static const int sRef_baseLimit = 25;

sRef sRef_getRootBase(sRef s) {
  sRef start = s;
  int steps = 0;
  while (s != nullptr) {
    sRef next;
    switch (s->kind) {
      case SK_ARRAYFETCH: next = s->info->arrayfetch.arr; break;
      case SK_FIELD: next = s->info->field.rec; break;
      case SK_PTR: case SK_ADR: next = s->info->ref; break;
      case SK_CONJ: next = s->info->conj.a; break;
      default: return s;
    }
    // The 26th step gives up with a warning and returns null, so callers must expect null even for
    // a valid s. Conjunctions do not count as steps. External and derived references end the walk
    // and are themselves the root.
    if (s->kind != SK_CONJ && ++steps > sRef_baseLimit) {
      llerror_locMsgWrap(message("Warning: reference base limit exceeded for %q. This either means there "
                                 "is a variable with at least %d indirections from this reference, or "
                                 "there is a bug in Garvek.",
                                 sRef_unparse(start), sRef_baseLimit),
                         g_currentloc);
      return nullptr;
    }
    s = next;
  }
  return nullptr;
}

sRef sRef_fixConj(sRef s) {
  int guard = 0;
  while (s != nullptr && s->kind == SK_CONJ && guard++ < 100000) s = s->info->conj.a;
  return s;
}

sRef sRef_getConjA(sRef s) {
  llassert(sRef_isConj (s));
  if (!sRef_isConj(s)) return nullptr;
  sRef ret = s->info->conj.a;
  llassert(ret != NULL);
  return ret;
}

sRef sRef_getConjB(sRef s) {
  llassert(sRef_isConj (s));
  if (!sRef_isConj(s)) return nullptr;
  sRef ret = s->info->conj.b;
  llassert(ret != NULL);
  return ret;
}

int sRef_lexLevel(sRef s) {
  // 0 is returned for a root that is not a variable, so a parameter or a result cannot be told
  // from level 0 by this answer alone.
  sRef root = sRef_getRootBase(sRef_fixConj(s));
  if (root != nullptr && root->kind == SK_CVAR) return root->info->cvar.lexlevel;
  return 0;
}

usymId sRef_getCvarIndex(sRef s) {
  llassert(sRef_isValid (s));
  if (s == nullptr) return USYMIDINVALID;
  llassert(sRef_isCvar (s));
  if (s->kind != SK_CVAR) return USYMIDINVALID;
  return s->info->cvar.index;
}

int sRef_getScope(sRef s) {
  llassert(sRef_isValid (s));
  if (s == nullptr) return fileScope;
  if (s->kind == SK_CVAR) return s->info->cvar.lexlevel;
  // Parameters are given paramsScope, and whatever is neither variable nor parameter is put at
  // fileScope. The reference itself is judged, not its root, so a field of a local variable gets
  // fileScope.
  if (s->kind == SK_PARAM) return paramsScope;
  return fileScope;
}

uentry sRef_getUentry(sRef s) {
  if (s == nullptr) return nullptr;
  switch (s->kind) {
    // The parameter number doubles as the index of its entry in the table at paramsScope.
    case SK_PARAM: return usymtab_getRefQuiet(paramsScope, s->info->paramno);
    case SK_CVAR: return usymtab_getRefQuiet(s->info->cvar.lexlevel, s->info->cvar.index);
    case SK_CONJ: {
      sRef a = s->info->conj.a;
      // The first alternative is asked when it can have an entry at all, otherwise the second.
      // Callers with elements, fields or other derived references go through sRef_getBaseUentry.
      if (a != nullptr && (a->kind == SK_PARAM || a->kind == SK_CVAR || a->kind == SK_CONJ))
        return sRef_getUentry(a);
      return sRef_getUentry(s->info->conj.b);
    }
    case SK_SPECIAL: case SK_UNKNOWN:
      return nullptr;
    default:
      BADDEFAULT;
  }
}

uentry sRef_getBaseUentry(sRef s) {
  sRef root = sRef_getRootBase(s);
  if (root != nullptr && (root->kind == SK_PARAM || root->kind == SK_CVAR)) return sRef_getUentry(root);
  return nullptr;
}

/* Rebuilds s's last step on a new base. */
static sRef sRef_rebuildOn(sRef s, sRef base) {
  switch (s->kind) {
    case SK_ARRAYFETCH: case SK_FIELD: case SK_PTR: case SK_ADR: return sRef_rebuildStep(base, s);
    default: return s;
  }
}

sRef sRef_updateSref(sRef s) {
  if (s == nullptr) return nullptr;
  switch (s->kind) {
    case SK_PARAM: case SK_CVAR: {
      uentry ue = sRef_getUentry(s);
      if (!uentry_isValid(ue)) return s;
      // The entry is looked up again by name, because an inner table, such as one for a branch,
      // may hold its own copy with its own reference and states. Without a current entry s is the
      // best there is.
      uentry cur = usymtab_lookupSafe(uentry_rawName(ue));
      if (uentry_isValid(cur) && uentry_getSref(cur) != nullptr) return uentry_getSref(cur);
      return s;
    }
    case SK_ARRAYFETCH: case SK_FIELD: case SK_PTR: case SK_ADR: {
      sRef base = sRef_getBase(s);
      sRef nb = sRef_updateSref(base);
      // Returning s itself when the base is current avoids needless new references, and it lets
      // the levels above see by comparing pointers that nothing has changed.
      if (nb == base) return s;
      return sRef_rebuildOn(s, nb);
    }
    case SK_CONJ: {
      sRef a = sRef_updateSref(s->info->conj.a);
      sRef b = sRef_updateSref(s->info->conj.b);
      if (a == s->info->conj.a && b == s->info->conj.b) return s;
      return sRef_makeConj(a, b);
    }
    default:
      return s;
  }
}

sRef sRef_replaceRoot(sRef s, sRef root) {
  // Puts root in the place of the variable, parameter or result at the bottom of s and repeats the
  // steps above it. With s = x->a and root q the result is q->a. The result is null if a step
  // cannot be made on the new root.
  if (s == nullptr) return nullptr;
  switch (s->kind) {
    case SK_PARAM: case SK_CVAR: case SK_RESULT:
      return root;
    case SK_ARRAYFETCH: case SK_FIELD: case SK_PTR: case SK_ADR:
      return sRef_rebuildOn(s, sRef_replaceRoot(sRef_getBase(s), root));
    case SK_CONJ:
      return sRef_makeConj(sRef_replaceRoot(s->info->conj.a, root), sRef_replaceRoot(s->info->conj.b, root));
    default:
      BADDEFAULT;
  }
}

/* The members of sRef_replaceRootEachElement (s, root, withUnknown),
** added to out. */
static void sRef_replaceRootEachAux(sRef s, sRef root, bool withUnknown, std::vector<sRef> &out) {
  switch (s->kind) {
    case SK_ARRAYFETCH: case SK_FIELD: case SK_PTR: case SK_ADR: {
      std::vector<sRef> bases;
      // The bases are expanded first, so several levels multiply: for an unknown element of an
      // unknown element, each known inner array gives all of its known elements.
      sRef_replaceRootEachAux(sRef_getBase(s), root, withUnknown, bases);
      for (sRef b : bases) {
        if (b == nullptr) continue;
        if (s->kind != SK_ARRAYFETCH || s->info->arrayfetch.indknown) {
          out.push_back(sRef_rebuildOn(s, b));
          continue;
        }
        /* An element of &x is x itself. */
        if (b->kind == SK_ADR) {
          out.push_back(b->info->ref);
          continue;
        }
        /* Through a pointer, *p is its first element. */
        bool pointer = ctype_isPointer(sRef_realType(b));
        // Collected before anything is made, since sRef_makeArrayFetch can add to b's own derived
        // set. If a[0] and a[2] are known, a[] yields those two, and with withUnknown a[] itself
        // too.
        std::vector<sRef> elements;
        sRefSet_elements(b->deriv, d) {
          if ((d->kind == SK_ARRAYFETCH && d->info->arrayfetch.indknown) || (pointer && d->kind == SK_PTR)) {
            elements.push_back(d);
          }
        }
        out.insert(out.end(), elements.begin(), elements.end());
        if (withUnknown) out.push_back(sRef_makeArrayFetch(b));
      }
      return;
    }
    default:
      out.push_back(sRef_replaceRoot(s, root));
      return;
  }
}

sRefSet sRef_replaceRootEachElement(sRef s, sRef root, bool withUnknown) {
  // The caller owns the returned set, also when it is empty. Results that could not be made are
  // left out.
  sRefSet res = sRefSet_new();
  if (s == nullptr) return res;
  std::vector<sRef> refs;
  sRef_replaceRootEachAux(s, root, withUnknown, refs);
  for (sRef r : refs) {
    if (r != nullptr) res = sRefSet_insert(res, r);
  }
  return res;
}

sRef sRef_fixOuterRef(sRef s) {
  sRef root = sRef_getRootBase(s);
  // Only paths that start at a variable are rebuilt, on the reference held by its entry.
  // Parameters, results and the like are returned unchanged.
  if (root != nullptr && root->kind == SK_CVAR) {
    uentry ue = usymtab_getRefQuiet(root->info->cvar.lexlevel, root->info->cvar.index);
    if (!uentry_isValid(ue)) {
      llbug(message("sRef_fixOuterRef: undefined: %q", sRef_unparseDebug(s)));
      return s;
    }
    return sRef_replaceRoot(s, uentry_getSref(ue));
  }
  return s;
}

/* A parameter that the call gives no argument (a call with too few, which
** has been reported) stands for unknown storage: the clause names nothing
** of the caller's. */
sRef sRef_substituteArgs(sRef s, exprNodeList args) {
  if (s == nullptr) return nullptr;
  switch (s->kind) {
    case SK_PARAM: {
      int n = s->info->paramno;
      exprNode e = n >= 0 && n < exprNodeList_size(args) ? exprNodeList_nth(args, n) : nullptr;
      sRef r = e == nullptr ? nullptr : exprNode_storageRef(e);
      return r == nullptr ? sRef_makeUnknown() : r;
    }
    case SK_ARRAYFETCH: case SK_FIELD: case SK_PTR: case SK_ADR:
      // The steps of the clause are repeated on the argument: with parameter 0 given as q, a
      // clause about the field a of its target becomes one about q->a.
      return sRef_rebuildOn(s, sRef_substituteArgs(sRef_getBase(s), args));
    case SK_CONJ:
      return sRef_makeConj(sRef_substituteArgs(s->info->conj.a, args),
                           sRef_substituteArgs(s->info->conj.b, args));
    default:
      return s;
  }
}

sRef sRef_followGuide(sRef set, sRef guide) {
  // Walks guide from its root up and repeats on set those steps that set has not yet made. If set
  // is x and guide is x->next, the answer is set->next; if set already is x->next, it is set
  // itself. Both must start from the same variable or parameter, which is asserted.
  if (set == nullptr || guide == nullptr) return nullptr;
  switch (guide->kind) {
    case SK_PARAM:
      llassert(set->kind == guide->kind);
      if (set->kind == SK_PARAM) llassert(set->info->paramno == guide->info->paramno);
      return set;
    case SK_CVAR:
      llassert(set->kind == SK_CVAR);
      return set;
    case SK_CONJ:
      return nullptr;
    case SK_ARRAYFETCH: {
      if (set->kind == SK_ARRAYFETCH && sRef_similar(set->info->arrayfetch.arr, guide->info->arrayfetch.arr))
        return set;
      return sRef_makeAnyArrayFetch(sRef_followGuide(set, guide->info->arrayfetch.arr));
    }
    case SK_FIELD: {
      if (set->kind == SK_FIELD && cstring_equal(set->info->field.field, guide->info->field.field)
          && sRef_similar(set->info->field.rec, guide->info->field.rec))
        return set;
      return sRef_makeField(sRef_followGuide(set, guide->info->field.rec), guide->info->field.field);
    }
    case SK_PTR: case SK_ADR: {
      if (set->kind == guide->kind && sRef_similar(set->info->ref, guide->info->ref)) return set;
      sRef base = sRef_followGuide(set, guide->info->ref);
      return guide->kind == SK_PTR ? sRef_makePointer(base) : sRef_makeAddress(base);
    }
    default:
      return set;
  }
}

void sRef_setGuideNullState(sRef set, sRef guide, nstate ns) {
  sRef r = sRef_followGuide(set, guide);
  // The state is written without a location, so the explanation that the reference had before
  // stays with it.
  if (r != nullptr) r->nullstate = ns;
}

/* ------------------------------------------------------------------ */
/* Alias queries over the current table                                 */
/* ------------------------------------------------------------------ */

bool sRef_anyAlias(sRefTest fn, sRef s) {
  /* fn only tests: the alias tables stay as they are throughout. */
  aliasTable_holdAnswers();
  bool res = fn(s);
  if (!res) {
    sRefSet aliases = usymtab_allAliases(s);
    sRefSet_elements(aliases, al) {
      if (!sRef_isExternal(al) && fn(sRef_updateSref(al))) {
        res = true;
        break;
      }
    }
    sRefSet_free(aliases);
  }
  // Every path has to reach this line, so that the hold on the alias tables taken above is
  // released once for each call. A return from inside the loop would leave it in place.
  aliasTable_releaseAnswers();
  return res;
}

bool sRef_anyAliasFlagged(sRefTest fn, sRef s) {
  bool res = fn(s);
  sRefSet aliases = usymtab_allAliases(s);
  sRefSet_elements(aliases, al) {
    // fn comes before res in the test on purpose: it then runs for each alias that is not external
    // even after one has answered true. sRef_anyAlias stops at the first; this one is for tests
    // that also do something, such as setting a mark.
    if (!sRef_isExternal(al)) res = fn(sRef_updateSref(al)) || res;
  }
  sRefSet_free(aliases);
  return res;
}

void sRef_forEachAliasChecked(sRefCheck check, sRefTest extra, sRef s, exprNode a, exprNode b) {
  bool first = check(s, a, nullptr, b);
  // The extra test can end the matter after s itself, before its aliases are looked at.
  if (extra != nullptr && extra(s) == false) return;
  sRefSet aliases = usymtab_allAliases(s);
  sRefSet_elements(aliases, al) {
    if (sRef_isExternal(al)) continue;
    // An alias that names much the same storage as s would repeat the same message, so it is
    // skipped unless the check of s answered true and the alias goes by the same name. s is passed
    // along as the reference that al is an alias of.
    if (!sRef_similar(al, s) || (first && sRef_sameName(al, s))) check(al, a, s, b);
  }
  sRefSet_free(aliases);
}

/* ------------------------------------------------------------------ */
/* Further tests                                                        */
/* ------------------------------------------------------------------ */

bool sRef_isReference(sRef s) {
  return sRef_eitherConj(s, [](sRef x) {
    return x->kind == SK_PTR || x->kind == SK_ADR || x->kind == SK_ARRAYFETCH || x->kind == SK_FIELD;
  });
}

bool sRef_isPointerOrGlobalPath(sRef s) {
  return sRef_eitherConj(s, [](sRef x) {
    // Fields are peeled off first: g.a.b is judged by g and p->a by *p. A conjunction found on the
    // way is judged again as a whole, so either alternative may qualify.
    int guard = 0;
    while (x != nullptr && x->kind == SK_FIELD && guard++ < 100000) x = x->info->field.rec;
    if (x == nullptr) return false;
    if (x->kind == SK_CONJ) return sRef_isPointerOrGlobalPath(x);
    return x->kind == SK_PTR || x->kind == SK_ARRAYFETCH || sRef_isGlobal(x);
  });
}

bool sRef_isThroughArrayFetch(sRef s) {
  int guard = 0;
  while (s != nullptr && guard++ < 100000) {
    if (sRef_isArrayFetch(s)) return true;
    s = sRef_getBase(s);
  }
  return false;
}

bool sRef_isUnaliasable(sRef s) {
  // Storage with a single owner or on the stack, or an address, cannot be what an unknown outside
  // reference points to. sRef_aliasesOrSameType uses this to avoid matching by type alone.
  if (s == nullptr) return false;
  return s->aliaskind == AK_FRESH || s->aliaskind == AK_UNIQUE || s->aliaskind == AK_ONLY
      || s->aliaskind == AK_STACK || sRef_isAddress(s);
}

bool sRef_hasParamOrGlobalRoot(sRef s) {
  sRef root = sRef_getRootBase(s);
  return root != nullptr && (root->kind == SK_PARAM || sRef_isGlobal(root) || root->kind == SK_EXTERNAL);
}

bool sRef_aliasHasParamOrGlobalRoot(sRef s) {
  return sRef_anyAlias(sRef_hasParamOrGlobalRoot, s);
}

bool sRef_isFunctionParamVar(sRef s) {
  return sRef_eitherConj(s, [](sRef x) {
    // Counts on the parameters' variables taking the first slots of functionScope: with 2
    // parameters, indexes 0 and 1 are parameters and 2 is the first local variable.
    return x->kind == SK_CVAR && x->info->cvar.lexlevel == functionScope && context_inFunction()
        && x->info->cvar.index < uentryList_size(context_getParams());
  });
}

bool sRef_isLocalNonParam(sRef s) {
  if (s == nullptr || s->kind != SK_CVAR) return false;
  if (s->info->cvar.lexlevel > functionScope) return true;
  if (s->info->cvar.lexlevel == functionScope) {
    uentry ue = sRef_getUentry(s);
    return !(uentry_isAnyParam(ue) || uentry_isRefParam(ue));
  }
  return false;
}

bool sRef_isLocalNotStatic(sRef s) {
  if (!sRef_isLocalVar(s)) return false;
  uentry ue = sRef_getUentry(s);
  return !uentry_isValid(ue) || !uentry_isStatic(ue);
}

bool sRef_isMacroParamRef(sRef s) {
  if (!context_inMacro() || s == nullptr || s->kind != SK_CVAR) return false;
  uentry ue = sRef_getUentry(s);
  if (!uentry_isValid(ue)) return false;
  // A macro's parameters are entered a second time under their name with '%' in front, so the
  // existence of %x shows that x is one of them.
  cstring pname = cstring_prependChar('%', uentry_rawName(ue));
  bool res = usymtab_existsVar(pname);
  cstring_free(pname);
  return res;
}

bool sRef_hasRealName(sRef s) {
  if (s == nullptr) return false;
  if (s->kind == SK_PARAM || s->kind == SK_CVAR) return uentry_hasRealName(sRef_getUentry(s));
  // Storage reached through a step, a result and the like has a text of its own and counts as
  // named. Only variables and parameters are asked for their entry.
  return true;
}

bool sRef_isCheckedGlobal(sRef s) {
  if (!sRef_isGlobal(s)) return false;
  uentry ue = sRef_getUentry(s);
  return uentry_isValid(ue) && context_checkGlobalAliasFlag(ue);
}

bool sRef_isUnknownElementOfAllocated(sRef s) {
  return sRef_isUnknownIndex(s) && sRef_isAllocated(s->info->arrayfetch.arr);
}

bool sRef_isAllocatedAggregate(sRef s) {
  return sRef_isAllocated(s) && ctype_isAggregateReal(s->type);
}

/* ------------------------------------------------------------------ */
/* Comparisons                                                          */
/* ------------------------------------------------------------------ */

static bool sRef_sameIndex(sRef a, sRef b, bool eitherUnknown) {
  bool ka = a->info->arrayfetch.indknown, kb = b->info->arrayfetch.indknown;
  // With eitherUnknown, a[i] and a[3] count as the same element because they may be. Two known
  // indexes are compared exactly whatever the flag says.
  if (!ka || !kb) return eitherUnknown;
  return a->info->arrayfetch.ind == b->info->arrayfetch.ind;
}

bool sRef_similar(sRef s1, sRef s2) {
  if (s1 == s2) return s1 != nullptr;
  // The loosest of the comparisons: it asks whether two references may name the same storage,
  // accepts either alternative of a conjunction, and takes p[i] and *p as alike. sRef_matches is
  // the strict one for sets, and sRef_isSameAlias leaves unknown indexes out.
  if (s1 == nullptr || s2 == nullptr) return false;
  if (s2->kind == SK_CONJ) return sRef_similar(s1, s2->info->conj.a) || sRef_similar(s1, s2->info->conj.b);
  // A derived reference stands for anything below its base, so it is similar to whatever is part
  // of that base.
  if (s2->kind == SK_DERIVED) return sRef_isPartOf(s1, s2->info->ref);

  switch (s1->kind) {
    case SK_PARAM:
      return s2->kind == SK_PARAM && s1->info->paramno == s2->info->paramno;
    case SK_ARRAYFETCH:
      if (s2->kind == SK_ARRAYFETCH)
        return sRef_sameIndex(s1, s2, true) && sRef_similar(s1->info->arrayfetch.arr, s2->info->arrayfetch.arr);
      // *p is the first element of what p points to, so it may be the same as p[i]. The index is
      // not looked at, and the case for SK_PTR below gives the same answer the other way round.
      if (s2->kind == SK_PTR) return sRef_similar(s1->info->arrayfetch.arr, s2->info->ref);
      return false;
    case SK_FIELD:
      return s2->kind == SK_FIELD && cstring_equal(s1->info->field.field, s2->info->field.field)
          && sRef_similar(s1->info->field.rec, s2->info->field.rec);
    case SK_PTR:
      if (s2->kind == SK_PTR) return sRef_similar(s1->info->ref, s2->info->ref);
      if (s2->kind == SK_ARRAYFETCH) return sRef_similar(s1->info->ref, s2->info->arrayfetch.arr);
      return false;
    case SK_ADR:
      return s2->kind == SK_ADR && sRef_similar(s1->info->ref, s2->info->ref);
    case SK_CVAR:
      return s2->kind == SK_CVAR && s1->info->cvar.lexlevel == s2->info->cvar.lexlevel
          && s1->info->cvar.index == s2->info->cvar.index;
    case SK_UNCONSTRAINED:
      return s2->kind == SK_UNCONSTRAINED && cstring_equal(s1->info->fname, s2->info->fname);
    case SK_CONJ:
      return sRef_similar(s1->info->conj.a, s2) || sRef_similar(s1->info->conj.b, s2);
    case SK_DERIVED:
      return sRef_isPartOf(s2, s1->info->ref);
    case SK_SPECIAL:
      return s2->kind == SK_SPECIAL && s1->info->spec == s2->info->spec;
    default:
      return false;
  }
}

bool sRef_isPartOf(sRef s1, sRef s2) {
  if (s1 == s2) return s1 != nullptr;
  if (s1 == nullptr || s2 == nullptr) return false;
  if (s2->kind == SK_CONJ) return sRef_similar(s1, s2->info->conj.a) || sRef_similar(s1, s2->info->conj.b);

  switch (s1->kind) {
    case SK_PARAM: case SK_CVAR:
      return sRef_isIdentical(s1, s2);
    case SK_ARRAYFETCH:
      if (s2->kind == SK_ARRAYFETCH && sRef_isIdentical(s1->info->arrayfetch.arr, s2->info->arrayfetch.arr)
          && sRef_sameIndex(s1, s2, true))
        return true;
      // If this step does not match, s1 goes one step down towards its root while s2 stays. So
      // p->a is part of p, but p is not part of p->a.
      return sRef_isPartOf(s1->info->arrayfetch.arr, s2);
    case SK_FIELD:
      if (s2->kind == SK_FIELD && sRef_isIdentical(s1->info->field.rec, s2->info->field.rec)
          && cstring_equal(s1->info->field.field, s2->info->field.field))
        return true;
      return sRef_isPartOf(s1->info->field.rec, s2);
    case SK_PTR:
      if (s2->kind == SK_PTR && sRef_isIdentical(s1->info->ref, s2->info->ref)) return true;
      return sRef_isPartOf(s1->info->ref, s2);
    case SK_ADR:
      return s2->kind == SK_ADR && sRef_similar(s1->info->ref, s2->info->ref);
    case SK_CONJ:
      return sRef_isPartOf(s1->info->conj.a, s2) || sRef_isPartOf(s1->info->conj.b, s2);
    case SK_DERIVED:
      return sRef_isPartOf(s1->info->ref, s2);
    case SK_SPECIAL:
      switch (s1->info->spec) {
        // "Nothing" is contained in everything, so a clause that names it agrees with any storage.
        case SR_NOTHING: return true;
        case SR_SYSTEM: return sRef_isSystemState(s2);
        default: return sRef_isInternalOrSpecState(s2) || sRef_isFileStatic(s2);
      }
    default:
      return false;
  }
}

bool sRef_isIdentical(sRef s1, sRef s2) {
  if (s1 == s2) return s1 != nullptr;
  if (s1 == nullptr || s2 == nullptr) return false;
  switch (s1->kind) {
    case SK_PARAM:
      return s2->kind == SK_PARAM && s1->info->paramno == s2->info->paramno;
    case SK_ARRAYFETCH:
      // An unknown index equals every index here too, but unlike in sRef_similar an element and a
      // pointer target remain different.
      return s2->kind == SK_ARRAYFETCH && sRef_sameIndex(s1, s2, true)
          && sRef_isIdentical(s1->info->arrayfetch.arr, s2->info->arrayfetch.arr);
    case SK_FIELD:
      /* A reference that is its own base would never end the walk. */
      if (s1->info->field.rec == s1) {
        llassert_fail("s1->info->field->rec != s1", __FILE__, __LINE__);
        return false;
      }
      return s2->kind == SK_FIELD && cstring_equal(s1->info->field.field, s2->info->field.field)
          && sRef_isIdentical(s1->info->field.rec, s2->info->field.rec);
    case SK_PTR: case SK_ADR: case SK_DERIVED:
      if (s1->info->ref == s1) {
        llassert_fail("s1->info->ref != s1", __FILE__, __LINE__);
        return false;
      }
      return s2->kind == s1->kind && sRef_isIdentical(s1->info->ref, s2->info->ref);
    case SK_CVAR:
      return s2->kind == SK_CVAR && s1->info->cvar.lexlevel == s2->info->cvar.lexlevel
          && s1->info->cvar.index == s2->info->cvar.index;
    case SK_CONJ:
      if (s1->info->conj.a == s1 || s1->info->conj.b == s1) {
        llassert_fail(s1->info->conj.a == s1 ? "s1->info->conj->a != s1" : "s1->info->conj->b != s1",
                      __FILE__, __LINE__);
        return false;
      }
      // Both alternatives have to be s2, where sRef_similar is content with one.
      return sRef_isIdentical(s1->info->conj.a, s2) && sRef_isIdentical(s1->info->conj.b, s2);
    case SK_SPECIAL:
      return s2->kind == SK_SPECIAL && s1->info->spec == s2->info->spec;
    default:
      return false;
  }
}

/*
** Sameness of storage for set membership.  Constants, new, type, result
** and unknown references stand for no nameable storage: each is only the
** same as itself, so that a set holding one neither swallows other
** references nor loses another element to a delete.
*/
bool sRef_matches(sRef s1, sRef s2) {
  if (s1 == s2) return s1 != nullptr;
  if (s1 == nullptr || s2 == nullptr) return false;
  switch (s1->kind) {
    case SK_PARAM:
      return s2->kind == SK_PARAM && s1->info->paramno == s2->info->paramno;
    case SK_ARRAYFETCH: {
      if (s2->kind != SK_ARRAYFETCH) return false;
      bool k1 = s1->info->arrayfetch.indknown, k2 = s2->info->arrayfetch.indknown;
      // a[i] and a[3] are different members of a set, so what is recorded for the one is not found
      // or deleted under the other.
      if (k1 != k2) return false;
      if (k1 && s1->info->arrayfetch.ind != s2->info->arrayfetch.ind) return false;
      return sRef_matches(s1->info->arrayfetch.arr, s2->info->arrayfetch.arr);
    }
    case SK_FIELD:
      return s2->kind == SK_FIELD && cstring_equal(s1->info->field.field, s2->info->field.field)
          && sRef_matches(s1->info->field.rec, s2->info->field.rec);
    case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED:
      return s2->kind == s1->kind && sRef_matches(s1->info->ref, s2->info->ref);
    case SK_CVAR:
      return s2->kind == SK_CVAR && s1->info->cvar.lexlevel == s2->info->cvar.lexlevel
          && s1->info->cvar.index == s2->info->cvar.index;
    case SK_UNCONSTRAINED:
      return s2->kind == SK_UNCONSTRAINED && cstring_equal(s1->info->fname, s2->info->fname);
    case SK_OBJECT:
      return s2->kind == SK_OBJECT && ctype_match(s1->info->object, s2->info->object);
    case SK_CONJ:
      return sRef_matches(s1->info->conj.a, s2) || sRef_matches(s1->info->conj.b, s2);
    case SK_SPECIAL:
      return s2->kind == SK_SPECIAL && s1->info->spec == s2->info->spec;
    default:
      return false;
  }
}

/* As sRef_matches, with the result of one declaration of a function the
** same reference as the result of another: two declarations' clauses
** naming result (or its fields) name the same storage. */
bool sRef_matchesAcrossDeclarations(sRef s1, sRef s2) {
  // Two null references do not match, in line with sRef_matches, where null is not equal to
  // anything.
  if (s1 == nullptr || s2 == nullptr) return s1 == s2 && s1 != nullptr;
  if (s1->kind != s2->kind) return sRef_matches(s1, s2);
  switch (s1->kind) {
    case SK_RESULT:
      return true;
    case SK_ARRAYFETCH: {
      bool k1 = s1->info->arrayfetch.indknown, k2 = s2->info->arrayfetch.indknown;
      if (k1 != k2 || (k1 && s1->info->arrayfetch.ind != s2->info->arrayfetch.ind)) return false;
      return sRef_matchesAcrossDeclarations(s1->info->arrayfetch.arr, s2->info->arrayfetch.arr);
    }
    case SK_FIELD:
      return cstring_equal(s1->info->field.field, s2->info->field.field)
          && sRef_matchesAcrossDeclarations(s1->info->field.rec, s2->info->field.rec);
    case SK_PTR: case SK_ADR:
      return sRef_matchesAcrossDeclarations(s1->info->ref, s2->info->ref);
    default:
      return sRef_matches(s1, s2);
  }
}

bool sRef_isSameAlias(sRef s1, sRef s2) {
  if (s1 == nullptr || s2 == nullptr) return false;
  // Even the very same reference is no sure alias when its index is unknown: a[i] in one place and
  // a[i] in another may be two elements. The case for SK_ARRAYFETCH likewise asks for two known,
  // equal indexes.
  if (s1 == s2) return !sRef_isUnknownIndex(s1);
  if (s2->kind == SK_CONJ) return sRef_isSameAlias(s1, s2->info->conj.a) || sRef_isSameAlias(s1, s2->info->conj.b);
  switch (s1->kind) {
    case SK_PARAM:
      return s2->kind == SK_PARAM && s1->info->paramno == s2->info->paramno;
    case SK_ARRAYFETCH:
      return s2->kind == SK_ARRAYFETCH && s1->info->arrayfetch.indknown && s2->info->arrayfetch.indknown
          && s1->info->arrayfetch.ind == s2->info->arrayfetch.ind
          && sRef_matches(s1->info->arrayfetch.arr, s2->info->arrayfetch.arr);
    case SK_FIELD:
      return s2->kind == SK_FIELD && cstring_equal(s1->info->field.field, s2->info->field.field)
          && sRef_matches(s1->info->field.rec, s2->info->field.rec);
    case SK_PTR: case SK_ADR:
      return s2->kind == s1->kind && sRef_matches(s1->info->ref, s2->info->ref);
    case SK_CVAR:
      return s2->kind == SK_CVAR && s1->info->cvar.lexlevel == s2->info->cvar.lexlevel
          && s1->info->cvar.index == s2->info->cvar.index;
    case SK_UNCONSTRAINED:
      return s2->kind == SK_UNCONSTRAINED && cstring_equal(s1->info->fname, s2->info->fname);
    case SK_CONJ:
      return sRef_isSameAlias(s1->info->conj.a, s2) || sRef_isSameAlias(s1->info->conj.b, s2);
    case SK_SPECIAL:
      return s2->kind == SK_SPECIAL && s1->info->spec == s2->info->spec;
    default:
      return false;
  }
}

static bool sRef_isExposedRefParamVar(sRef s) {
  if (!sRef_isExposed(s) || s->kind != SK_CVAR) return false;
  return uentry_isRefParam(sRef_getUentry(s));
}

bool sRef_aliasesOrSameType(sRef s1, sRef s2) {
  if (s1 == nullptr || s2 == nullptr) return false;
  if (s1 == s2) return !sRef_isThroughArrayFetch(s1);
  bool e1 = sRef_isExternal(s1), e2 = sRef_isExternal(s2);
  if (e1 != e2) {
    sRef other = e1 ? s2 : s1;
    // One side is an external view, about which only the type is known, so the two may be aliases
    // if their types match. Storage with a single owner is exempt, and for an exposed reference
    // parameter the exact comparison is used.
    if (!sRef_isUnaliasable(other)) {
      if (sRef_isExposedRefParamVar(s1) || sRef_isExposedRefParamVar(s2)) return sRef_isSameAlias(s1, s2);
      return ctype_match(s1->type, s2->type);
    }
  }
  return sRef_isSameAlias(s1, s2);
}

static bool sRef_paramNameIs(int paramno, sRef var) {
  if (!context_inFunction()) return false;
  uentryList params = context_getParams();
  if (paramno < 0 || paramno >= uentryList_size(params)) return false;
  uentry pe = uentryList_getN(params, paramno);
  uentry ve = sRef_getUentry(var);
  if (!uentry_isValid(pe) || !uentry_isValid(ve)) return false;
  cstring n1 = uentry_getName(pe);
  cstring n2 = uentry_getName(ve);
  // Both names are copies that have to be freed, so the result is worked out before they go. Empty
  // names are not equal, or two unnamed parameters would be taken for one.
  bool res = cstring_isNonEmpty(n1) && cstring_equal(n1, n2);
  cstring_free(n1);
  cstring_free(n2);
  return res;
}

bool sRef_sameName(sRef s1, sRef s2) {
  if (s1 == nullptr && s2 == nullptr) return true;
  if (s1 == nullptr || s2 == nullptr) return false;
  // Compares how the references would be written, not their storage: a parameter by number and the
  // variable that holds it in the function have the same name. Constants and types go by type, and
  // all results are alike.
  s1 = sRef_fixConj(s1);
  if (s1 == s2) return true;
  switch (s1->kind) {
    case SK_PARAM:
      if (s2->kind == SK_PARAM) return s1->info->paramno == s2->info->paramno;
      if (s2->kind == SK_CVAR) return sRef_paramNameIs(s1->info->paramno, s2);
      return false;
    case SK_CVAR:
      if (s2->kind == SK_CVAR)
        return s1->info->cvar.lexlevel == s2->info->cvar.lexlevel && s1->info->cvar.index == s2->info->cvar.index;
      if (s2->kind == SK_PARAM) return sRef_paramNameIs(s2->info->paramno, s1);
      return false;
    case SK_ARRAYFETCH:
      if (s2->kind != SK_ARRAYFETCH) return false;
      if (s1->info->arrayfetch.indknown != s2->info->arrayfetch.indknown) return false;
      if (s1->info->arrayfetch.indknown && s1->info->arrayfetch.ind != s2->info->arrayfetch.ind) return false;
      return sRef_sameName(s1->info->arrayfetch.arr, s2->info->arrayfetch.arr);
    case SK_FIELD:
      return s2->kind == SK_FIELD && cstring_equal(s1->info->field.field, s2->info->field.field)
          && sRef_sameName(s1->info->field.rec, s2->info->field.rec);
    case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED:
      return s2->kind == s1->kind && sRef_sameName(s1->info->ref, s2->info->ref);
    case SK_CONST: case SK_TYPE:
      return s2->kind == s1->kind && ctype_match(s1->type, s2->type);
    case SK_RESULT: case SK_UNKNOWN:
      return s2->kind == s1->kind;
    case SK_SPECIAL:
      return s2->kind == SK_SPECIAL && s1->info->spec == s2->info->spec;
    default:
      return false;
  }
}

static int sRef_cmp3(long long a, long long b) {
  // Compares instead of subtracting, so large values cannot overflow and turn the order round.
  return a < b ? -1 : (a > b ? 1 : 0);
}

static int sRef_cmpText(const char *a, const char *b) {
  // Brought down to -1, 0 or 1, so that a caller may rely on the same values as from sRef_cmp3.
  int c = cstring_compare(a, b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

/*
** A strict weak order on references (std::sort needs one): by kind and
** states, then by what each kind names.  Two references compare equal
** only when they name the same storage in the same states.
*/
int sRef_compareOrder(sRef s1, sRef s2) {
  if (s1 == s2) return 0;
  if (s1 == nullptr) return -1;
  if (s2 == nullptr) return 1;
  int c;
  // The states come before the storage, so sorting groups references by kind and state. A
  // reference whose state changes while it is in a sorted container would be in the wrong place.
  if ((c = sRef_cmp3(s1->kind, s2->kind)) != 0) return c;
  if ((c = sRef_cmp3(s1->defstate, s2->defstate)) != 0) return c;
  if ((c = sRef_cmp3(s1->aliaskind, s2->aliaskind)) != 0) return c;
  if ((c = nstate_compare(s1->nullstate, s2->nullstate)) != 0) return c;

  switch (s1->kind) {
    case SK_PARAM:
      return sRef_cmp3(s1->info->paramno, s2->info->paramno);
    case SK_ARRAYFETCH:
      if ((c = sRef_compareOrder(s1->info->arrayfetch.arr, s2->info->arrayfetch.arr)) != 0) return c;
      /* The unknown index sorts before every known one. */
      if ((c = sRef_cmp3(s1->info->arrayfetch.indknown, s2->info->arrayfetch.indknown)) != 0) return c;
      // Two unknown elements of the same array compare equal; their index field means nothing and
      // is not looked at.
      if (!s1->info->arrayfetch.indknown) return 0;
      return sRef_cmp3(s1->info->arrayfetch.ind, s2->info->arrayfetch.ind);
    case SK_FIELD:
      if ((c = sRef_compareOrder(s1->info->field.rec, s2->info->field.rec)) != 0) return c;
      return sRef_cmpText(s1->info->field.field, s2->info->field.field);
    case SK_PTR: case SK_ADR: case SK_EXTERNAL: case SK_DERIVED:
      return sRef_compareOrder(s1->info->ref, s2->info->ref);
    case SK_CVAR:
      if ((c = sRef_cmp3(s1->info->cvar.lexlevel, s2->info->cvar.lexlevel)) != 0) return c;
      return sRef_cmp3(s1->info->cvar.index, s2->info->cvar.index);
    case SK_UNCONSTRAINED: case SK_NEW:
      return sRef_cmpText(s1->info->fname, s2->info->fname);
    case SK_OBJECT:
      return sRef_cmp3(s1->info->object, s2->info->object);
    case SK_CONJ:
      if ((c = sRef_compareOrder(s1->info->conj.a, s2->info->conj.a)) != 0) return c;
      return sRef_compareOrder(s1->info->conj.b, s2->info->conj.b);
    case SK_SPECIAL:
      return sRef_cmp3(s1->info->spec, s2->info->spec);
    default: /* constants, types, results, unknown */
      return sRef_cmp3(s1->type, s2->type);
  }
}

bool sRef_isEqualOrder(sRef s1, sRef s2) {
  return sRef_compareOrder(s1, s2) == 0;
}

/* ------------------------------------------------------------------ */
/* Text forms                                                           */
/* ------------------------------------------------------------------ */

static bool sRef_isAtomicKind(sRef s) {
  // Tells whether a * can be written directly before the text. *x needs no parentheses, while the
  // target of a field is written *(x.a). A conjunction is judged by its first alternative, which
  // is also the one that the messages print.
  s = sRef_fixConj(s);
  if (s == nullptr) return false;
  switch (s->kind) {
    case SK_PARAM: case SK_CONST: case SK_CVAR: case SK_OBJECT: case SK_NEW: case SK_UNKNOWN:
      return true;
    default:
      return false;
  }
}

static const char *sRef_specName(speckind k) {
  switch (k) {
    case SR_NOTHING: return "nothing";
    case SR_INTERNAL: return "internal state";
    case SR_SPECSTATE: return "spec state";
    case SR_SYSTEM: return "file system state";
    default: return "<spec error>";
  }
}

static const char *sRef_specDebugName(speckind k) {
  switch (k) {
    case SR_NOTHING: return "nothing";
    case SR_INTERNAL: return "internalState";
    case SR_SPECSTATE: return "spec state";
    case SR_SYSTEM: return "fileSystem";
    default: return "error";
  }
}

static cstring sRef_entryName(uentry ue) {
  return uentry_getName(ue);
}

/* The text of storage that a postfix step ([i], .f, ->f) follows: a
** prefix form (*p, &x) is put in parentheses, as C needs it to be read
** that way ((*c)->dst, not *c->dst, which is *(c->dst)). */
static cstring sRef_postfixBase(cstring base) {
  // Decides by the first character of the finished text. The base is passed on to the new string
  // through %q or returned as it is, so the caller has only the result to deal with.
  if (base != nullptr && (base[0] == '*' || base[0] == '&')) return message("(%q)", base);
  return base;
}

static cstring sRef_unparseIndexed(cstring base, sRef s) {
  if (s->info->arrayfetch.indknown) return message("%q[%d]", base, s->info->arrayfetch.ind);
  return message("%q[]", base);
}

cstring sRef_unparseDebugRef(sRef s) {
  if (s == nullptr) return cstring_copy("<undef>");
  switch (s->kind) {
    // This form needs no parameter list and no context, so errors inside the text functions can
    // use it without calling those functions again.
    case SK_PARAM: return message("<parameter %d>", s->info->paramno + 1);
    case SK_ARRAYFETCH: return sRef_unparseIndexed(sRef_unparseDebugRef(s->info->arrayfetch.arr), s);
    case SK_FIELD: return message("%q.%s", sRef_unparseDebugRef(s->info->field.rec), s->info->field.field);
    case SK_PTR: return message("*(%q)", sRef_unparseDebugRef(s->info->ref));
    case SK_ADR: return message("&%q", sRef_unparseDebugRef(s->info->ref));
    case SK_CONST: return message("<const %s>", ctype_unparse(s->type));
    case SK_CVAR: {
      uentry ue = usymtab_getRefQuiet(s->info->cvar.lexlevel, s->info->cvar.index);
      if (uentry_isValid(ue))
        return message("<scope: %d.%d *%q*>", s->info->cvar.lexlevel, s->info->cvar.index, sRef_entryName(ue));
      return message("<scope: %d.%d *invalid*>", s->info->cvar.lexlevel, s->info->cvar.index);
    }
    case SK_UNCONSTRAINED: return message("<unconstrained %s>", s->info->fname);
    case SK_OBJECT: return message("<object type %s>", ctype_unparse(s->info->object));
    case SK_CONJ:
      return message("%q | %q", sRef_unparseDebugRef(s->info->conj.a), sRef_unparseDebugRef(s->info->conj.b));
    case SK_EXTERNAL: return message("<external %q>", sRef_unparseDebugRef(s->info->ref));
    case SK_DERIVED: return message("<derived %q>", sRef_unparseDebugRef(s->info->ref));
    case SK_NEW: return message("<new: %s>", s->info->fname);
    case SK_TYPE: return message("<type %s>", ctype_unparse(s->type));
    case SK_RESULT: return message("<result %s>", ctype_unparse(s->type));
    case SK_SPECIAL: return message("<spec %s>", sRef_specDebugName(s->info->spec));
    case SK_UNKNOWN: return cstring_copy("<unknown>");
  }
  BADBRANCH;
}

cstring sRef_unparseNoArgs(sRef s) {
  if (s == nullptr) return cstring_copy("?");
  switch (s->kind) {
    case SK_PARAM: return sRef_unparseDebugRef(s);
    case SK_ARRAYFETCH: return sRef_unparseIndexed(sRef_postfixBase(sRef_unparseNoArgs(s->info->arrayfetch.arr)), s);
    case SK_FIELD:
      return message("%q.%s", sRef_postfixBase(sRef_unparseNoArgs(s->info->field.rec)), s->info->field.field);
    case SK_PTR: {
      sRef base = sRef_fixConj(s->info->ref);
      if (sRef_isAtomicKind(base) || (base != nullptr && base->kind == SK_PTR))
        return message("*%q", sRef_unparseNoArgs(s->info->ref));
      return message("*(%q)", sRef_unparseNoArgs(s->info->ref));
    }
    case SK_ADR: return message("&%q", sRef_unparseNoArgs(s->info->ref));
    case SK_CONST: case SK_TYPE: case SK_UNKNOWN: return cstring_copy("?");
    case SK_CVAR: {
      uentry ue = usymtab_getRefQuiet(s->info->cvar.lexlevel, s->info->cvar.index);
      if (uentry_isValid(ue)) return sRef_entryName(ue);
      // A variable without an entry is an internal error, but a text is still returned, so the
      // message being built can be finished.
      llbug(message("sRef_unparseNoArgs: bad cvar: %q", sRef_unparseDebugRef(s)));
      return sRef_unparseDebugRef(s);
    }
    case SK_UNCONSTRAINED: return cstring_copy(s->info->fname);
    case SK_OBJECT: return cstring_copy(ctype_unparse(s->info->object));
    case SK_CONJ: return sRef_unparseNoArgs(s->info->conj.a);
    case SK_EXTERNAL: return message("<ext %q>", sRef_unparseNoArgs(s->info->ref));
    case SK_DERIVED: return message("<der %q>", sRef_unparseNoArgs(s->info->ref));
    case SK_NEW: return message("result of %s", s->info->fname);
    case SK_RESULT: return cstring_copy("result");
    case SK_SPECIAL: return cstring_copy(sRef_specName(s->info->spec));
  }
  BADBRANCH;
}

cstring sRef_unparseWithParams(sRef s, uentryList params) {
  if (s == nullptr) return cstring_copy("?");
  switch (s->kind) {
    case SK_PARAM: {
      int n = s->info->paramno;
      if (n >= 0 && n < uentryList_size(params)) return sRef_entryName(uentryList_getN(params, n));
      return message("<bad param: %q / args %q", sRef_unparseDebug(s), uentryList_unparse(params));
    }
    case SK_ARRAYFETCH:
      return sRef_unparseIndexed(sRef_postfixBase(sRef_unparseWithParams(s->info->arrayfetch.arr, params)), s);
    case SK_FIELD: {
      sRef rec = s->info->field.rec;
      // A field of *r is written r->f, skipping the pointer step. Other records use the dot, and
      // each base is put in parentheses if it begins with * or &.
      if (rec != nullptr && rec->kind == SK_PTR)
        return message("%q->%s", sRef_postfixBase(sRef_unparseWithParams(rec->info->ref, params)),
                       s->info->field.field);
      return message("%q.%s", sRef_postfixBase(sRef_unparseWithParams(rec, params)), s->info->field.field);
    }
    case SK_PTR: {
      sRef base = sRef_fixConj(s->info->ref);
      // The target of a function's result has no C spelling from the reference alone, so it is
      // described in words.
      if (base != nullptr && base->kind == SK_NEW)
        return message("storage pointed to by %q", sRef_unparseWithParams(s->info->ref, params));
      if (sRef_isAtomicKind(base) || (base != nullptr && base->kind == SK_PTR))
        return message("*%q", sRef_unparseWithParams(s->info->ref, params));
      return message("*(%q)", sRef_unparseWithParams(s->info->ref, params));
    }
    case SK_ADR: return message("&%q", sRef_unparseWithParams(s->info->ref, params));
    case SK_CONST: return message("<const %s>", ctype_unparse(s->type));
    case SK_CVAR: {
      uentry ue = usymtab_getRefQuiet(s->info->cvar.lexlevel, s->info->cvar.index);
      if (uentry_isValid(ue)) return sRef_entryName(ue);
      // An empty string and not null: sRef_unparseOpt tests for it and then adds no space.
      return cstring_newEmpty();
    }
    case SK_UNCONSTRAINED: return cstring_copy(s->info->fname);
    case SK_OBJECT: return cstring_copy(ctype_unparse(s->info->object));
    case SK_CONJ: return sRef_unparseWithParams(s->info->conj.a, params);
    case SK_EXTERNAL: return message("<external %q>", sRef_unparse(s->info->ref));
    case SK_DERIVED: return message("<derived %q>", sRef_unparse(s->info->ref));
    case SK_NEW:
      if (s->info->fname == nullptr) return cstring_copy("<new>");
      return message("[result of %s]", s->info->fname);
    case SK_TYPE: return message("<type %s>", ctype_unparse(s->type));
    case SK_RESULT: return cstring_copy("result");
    case SK_SPECIAL: return cstring_copy(sRef_specName(s->info->spec));
    case SK_UNKNOWN: return cstring_copy("?");
  }
  llbug(message("Bad sref, kind = %d", (int) s->kind));
  BADBRANCH;
}

cstring sRef_unparse(sRef s) {
  if (s == nullptr) return cstring_copy("?");
  if (context_inFunctionLike()) return sRef_unparseWithParams(s, context_getParams());
  return sRef_unparseNoArgs(s);
}

static bool sRef_saysNothing(sRef s) {
  // A reference whose root is unknown, new, a type or a constant has no name that would help the
  // reader. A null root, as after the base limit was exceeded, counts the same.
  sRef root = sRef_getRootBase(s);
  if (root == nullptr) return true;
  if (root->kind == SK_UNKNOWN || root->kind == SK_NEW || root->kind == SK_TYPE || root->kind == SK_CONST)
    return true;
  return sRef_isConst(s);
}

cstring sRef_unparseOpt(sRef s) {
  // Null stands for an empty text, so the result can go straight into a %q. The space is added
  // here so that "Storage %qbecomes" reads well with a name and without one.
  if (sRef_saysNothing(s)) return nullptr;
  cstring ret = sRef_unparse(s);
  llassertprint(!cstring_equalLit (ret, "?"), message("print: %s", ret));
  if (cstring_isEmpty(ret)) return ret;
  return cstring_appendChar(ret, ' ');
}

cstring sRef_unparsePreOpt(sRef s) {
  if (sRef_saysNothing(s)) return nullptr;
  cstring ret = sRef_unparse(s);
  llassertprint(!cstring_equalLit (ret, "?"), message("print: %s", ret));
  if (cstring_isEmpty(ret)) return ret;
  // The space goes in front, for formats in which the name follows a word directly and may be left
  // out.
  return cstring_prependCharFree(' ', ret);
}

cstring sRef_unparseState(sRef s) {
  if (s == nullptr) return cstring_copy("<invalid>");
  if (s->kind == SK_CONJ)
    return message("%q | %q", sRef_unparseState(s->info->conj.a), sRef_unparseState(s->info->conj.b));
  // The order is alias kind, null state, exposure, definition state. Tools or tests that read this
  // text depend on it.
  return message("%s.%s.%s.%s", alkind_unparse(s->aliaskind), nstate_unparse(s->nullstate),
                 exkind_unparse(s->expkind), sstate_unparse(s->defstate));
}

static int sRef_debugNumber(sRef s) {
  // A number made from the address, to tell references apart in one debug output. It changes from
  // run to run, and the masking means that equal numbers do not prove the same reference.
  return (int) (((uintptr_t) s >> 4) & 0x7fffffff);
}

cstring sRef_unparseDebug(sRef s) {
  if (s == nullptr) return nullptr;
  return message("[%d] %q - %q [%s] { %q }", sRef_debugNumber(s), sRef_unparseDebugRef(s), sRef_unparseState(s),
                 exkind_unparse(s->oexpkind), sRefSet_unparseFull(s->deriv));
}

cstring sRef_unparseFull(sRef s) {
  if (s == nullptr) return cstring_copy("?");
  cstring res = message("%q:", sRef_unparseDebug(s));
  sRefSet_elements(s->deriv, d) {
    // res is passed in through %q and replaced by the longer text, so the old string must not be
    // used or freed afterwards. Each derived reference is printed in full with its own parts below
    // it.
    res = message("%q\n%q", res, sRef_unparseFull(d));
  }
  return res;
}

static cstring sRef_kindName(sRef s, bool plain) {
  s = sRef_fixConj(s);
  if (s == nullptr) return cstring_copy("<invalid>");
  switch (s->kind) {
    case SK_PARAM: return cstring_copy(plain ? "Out parameter" : "Parameter");
    case SK_ARRAYFETCH:
      // An element or target of a parameter is called a parameter too, because that is what the
      // reader sees at the call.
      if (sRef_isParam(s->info->arrayfetch.arr)) return cstring_copy(plain ? "Out parameter" : "Parameter");
      return cstring_copy(s->info->arrayfetch.indknown ? "Array element" : "Value");
    case SK_FIELD: return cstring_copy("Field");
    case SK_PTR:
      if (sRef_isParam(s->info->ref)) return cstring_copy(plain ? "Out parameter" : "Parameter");
      return cstring_copy("Value");
    case SK_ADR: return cstring_copy("Value");
    case SK_CVAR:
      if (sRef_isLocalVar(s)) return cstring_copy("Variable");
      return cstring_copy(plain ? "Undef global" : "Global");
    case SK_UNCONSTRAINED: return cstring_copy("<anything>");
    case SK_OBJECT: return cstring_copy("Object");
    case SK_CONJ: return cstring_copy("<conj>");
    case SK_NEW: return cstring_copy("Storage");
    default: return cstring_copy("<unknown>");
  }
}

cstring sRef_unparseKindName(sRef s) { return sRef_kindName(s, false); }
cstring sRef_unparseKindNamePlain(sRef s) { return sRef_kindName(s, true); }

cstring sRef_unparseScope(sRef s) {
  // Only for storage rooted in a global or file static: any other root runs into BADEXIT.
  // sRef_unparseScopeCap answers "Local" for those instead.
  sRef root = sRef_getRootBase(s);
  if (sRef_isRealGlobal(root)) return cstring_copy("global");
  if (sRef_isFileStatic(root)) return cstring_copy("file static");
  BADEXIT;
}

cstring sRef_unparseScopeCap(sRef s) {
  sRef root = sRef_getRootBase(s);
  if (sRef_isRealGlobal(root)) return cstring_copy("Global");
  if (sRef_isFileStatic(root)) return cstring_copy("Static");
  return cstring_copy("Local");
}

cstring sRef_unparseLiveState(sRef s) {
  // Gives what the storage should have been and is not, for messages that compare two branches;
  // sRef_unparseReleasedState gives the word for its actual state. Both need storage that is dead,
  // kept or dependent, and test in that order, so dead wins.
  if (sRef_isDead(s)) return cstring_copy("live");
  if (sRef_isKept(s)) return cstring_copy("not kept");
  if (sRef_isDependent(s)) return cstring_copy("independent");
  BADEXIT;
}

cstring sRef_unparseReleasedState(sRef s) {
  if (sRef_isDead(s)) return cstring_copy("released");
  if (sRef_isKept(s)) return cstring_copy("kept");
  if (sRef_isDependent(s)) return cstring_copy("dependent");
  BADEXIT;
}

/* ------------------------------------------------------------------ */
/* Links made by merging (sRefMerge.cpp)                                */
/* ------------------------------------------------------------------ */

void sRef_noteMergeLinks(sRef s) {
  if (s == nullptr) return;
  // Merging writes explanations and derived sets directly, so links from outside the function to
  // its references are noted here afterwards. Without that they would not be cut when the function
  // ends. Going over links already noted does no harm, as an owner is listed only once.
  if (s->aliasinfo != nullptr) sRef_noteLink(s, s->aliasinfo->ref);
  if (s->deriv != nullptr) {
    for (int i = 0; i < s->deriv->nelements; i++) sRef_noteLink(s, s->deriv->elements[i]);
  }
}
