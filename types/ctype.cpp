/*
** ctype.cpp: the type table, type construction and interning, cached
** texts, matching entry points, type arithmetic and the type queries.
*/
#include "basic.h"
#include "ctype.h"
#include "ctbase.h"
#include "cstring.h"
#include "message.h"
#include "flags.h"
#include "context.h"
#include "llerror.h"
#include "fileloc.h"
#include "enumNameList.h"
#include "usymtab.h"
#include "uentry.h"
#include "general.h"
#include "kvilib.h"

#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

/* ---------------------------------------------------------------------- */
/* Table records                                                          */
/* ---------------------------------------------------------------------- */

/*
** Cached texts: the plain and the deep text are kept apart, and each is
** kept once per setting of showallconjs, since an implicit conjunction
** prints differently under it.  A text that may not be cached is kept in
** scratch until the entry's next uncached text is computed.
*/
struct s_ctentry {
  // Decides which of the other fields mean something: pointer and array entries carry a base link,
  // while complex entries keep everything in cb.
  ctkind kind;
  // Belongs to the entry and goes with it in ctentry_free. It is null in the sentinel that
  // cttable_init appends, so scans over the table test it before looking inside.
  ctbase cb;
  // Index of the pointed-to or element type in CTK_PTR and CTK_ARRAY entries. Primitive and
  // complex entries made here hold ctype_undefined, and named types hold ctype_dne.
  ctype base;
  // Index of the pointer to this type, or ctype_dne until ctype_makePointer makes one. The link
  // gives each type a single plain pointer type.
  ctype ptr;
  // The same kind of link for the open array of this type. Arrays with a size are not recorded
  // here.
  ctype array;
  // Indexed by the showallconjs setting, 0 for off and 1 for on; null means not computed yet. The
  // entry owns the strings and ctype_unparse lends them out.
  cstring unparse[2];
  cstring deep[2];
  cstring scratch;
};

/* capacity is the length of the entries array: at least size + nspace,
** grown by doubling so that making n entries copies O(n) of them. */
static struct {
  // Number of entries in use, and so also the index the next appended entry receives.
  int size;
  // Appends left before cttable_append must call cttable_grow again.
  int nspace;
  ctentry *entries;
  int capacity;
} cttab = {0, 0, nullptr, 0};

// Shared answer for lookups while the table is empty, made on first use. cttable_reset does not
// free it, so the constructors compare against it and store no links in it; a link kept here would
// outlive its table.
static ctentry s_emptyEntry = nullptr;

/* The implicit-conjunction memo. */
static ctype s_ic = ctype_unknown;    /* int | char */
// In each of these slots ctype_unknown means that the conjunction has not been made yet. The pairs
// are ordered: int | char has a slot, while char | int has none and goes through the ordinary
// search.
static ctype s_ib = ctype_unknown;    /* int | bool */
static ctype s_ifl = ctype_unknown;   /* int | float */
static ctype s_iv = ctype_unknown;    /* int | void * */
static ctype s_ibf = ctype_unknown;   /* ib | float */
static ctype s_ibc = ctype_unknown;   /* ib | char */
static ctype s_ivb = ctype_unknown;   /* iv | bool */
static ctype s_ivf = ctype_unknown;   /* iv | float */
// Reached by two build orders, so whichever of the two is made first is also the answer for the
// other.
static ctype s_ivbf = ctype_unknown;  /* ivb | float, ivf | bool */
static ctype s_cuc = ctype_unknown;   /* char | unsigned char */

// Checks a kind number read from a library line before it is cast. A number outside the range is
// reported and becomes CTK_INVALID, so later switches on the kind do not meet a value outside the
// enumeration's range.
ctkind ctkind_fromInt(int i)
{
  if (i < CTK_EMPTY || i > CTK_COMPLEX) {
    llbug(message("ctkind_fromInt: out of range: %d", i));
    return CTK_INVALID;
  }
  return (ctkind)i;
}

// Takes over cb. The text fields are not set here, so dnew has to deliver them as null:
// ctype_unparse and ctentry_free both read them without any other initialisation.
ctentry ctentry_make(ctkind kind, ctbase cb, ctype base, ctype ptr, ctype array)
{
  ctentry e = dnew(struct s_ctentry);
  e->kind = kind;
  e->cb = cb;
  e->base = base;
  e->ptr = ptr;
  e->array = array;
  return e;
}

// Releases the structure and the cached texts, so strings borrowed from ctype_unparse or
// ctype_unparseDeep for this entry end here too. A null entry is accepted.
void ctentry_free(ctentry e)
{
  if (e == nullptr) return;
  ctbase_free(e->cb);
  for (int i = 0; i < 2; i++) {
    cstring_free(e->unparse[i]);
    cstring_free(e->deep[i]);
  }
  cstring_free(e->scratch);
  sfree(e);
}

// These five accessors accept a null entry and answer with the value that means "none" for their
// field, so a caller need not test first.
ctkind ctentry_getKind(ctentry e) { return e == nullptr ? CTK_INVALID : e->kind; }
ctype ctentry_getBase(ctentry e) { return e == nullptr ? ctype_undefined : e->base; }
ctype ctentry_getPointer(ctentry e) { return e == nullptr ? ctype_dne : e->ptr; }
ctype ctentry_getArray(ctentry e) { return e == nullptr ? ctype_dne : e->array; }
ctbase ctentry_getCtbase(ctentry e) { return e == nullptr ? nullptr : e->cb; }

// Consumes s and puts a copy in both plain slots. That suits the primitive types, whose text does
// not depend on showallconjs; each slot needs its own copy because ctentry_free releases them
// separately.
static void ctentry_setText(ctentry e, cstring s)
{
  for (int i = 0; i < 2; i++) {
    cstring_free(e->unparse[i]);
    e->unparse[i] = cstring_copy(s);
  }
  cstring_free(s);
}

/* ---------------------------------------------------------------------- */
/* Table maintenance                                                      */
/* ---------------------------------------------------------------------- */

int cttable_size(void)
{
  return cttab.size;
}

// Makes room for 256 more appends. Starting empty, the capacity goes to 256, then to 512 at size
// 256 and to 1024 at size 512; at size 768 there is already room for 256 more, so nothing is
// copied and just nspace is renewed.
void cttable_grow(void)
{
  if (cttab.capacity < cttab.size + 256) {
    int total = cttab.size + 256;
    if (total < 2 * cttab.capacity) total = 2 * cttab.capacity;
    ctentry *fresh = dnewArray(ctentry, total);
    // Just the pointers move, not the entries. A ctentry held across an append therefore stays
    // valid, which ctype_makePointer and ctype_makeArray need when they store the new link after
    // adding an entry.
    for (int i = 0; i < cttab.size; i++) fresh[i] = cttab.entries[i];
    sfree(cttab.entries);
    cttab.entries = fresh;
    cttab.capacity = total;
  }
  cttab.nspace = 256;
}

/* The user and abstract types by kind and type id (the last entry made
** for each), so that naming a datatype's type does not scan the table. */
static std::unordered_map<long long, ctype> s_namedTypes;

// A null structure answers false, so cttable_append can pass the sentinel's entry through here.
static bool ctbase_isNamedType(ctbase cb)
{
  return cb != nullptr && (cb->type == CT_USER || cb->type == CT_ABSTRACT);
}

// The kind goes above bit 32 and the type id below it. With type id 5 a user type (kind 2) gets
// 8589934597 and an abstract type (kind 3) gets 12884901893, so the two do not collide. The
// unsigned cast keeps a negative id from spreading its sign bits over the kind.
static long long namedTypeKey(ctbase cb)
{
  return ((long long)cb->type << 32) ^ (long long)(unsigned int)cb->contents.tid;
}

// Takes over e, which must not be null, and returns its index. New entries enter the table here,
// which keeps s_namedTypes complete; writing to cttab.entries elsewhere would let
// cttable_addUnique miss a named type.
ctype cttable_append(ctentry e)
{
  if (cttab.nspace <= 0) cttable_grow();
  cttab.entries[cttab.size] = e;
  cttab.nspace--;
  // A later entry with the same kind and type id replaces the earlier index in the map. This can
  // happen when a loaded table holds duplicates, since cttable_load appends without searching.
  if (ctbase_isNamedType(e->cb)) s_namedTypes[namedTypeKey(e->cb)] = cttab.size;
  return cttab.size++;
}

// Adds the entry without looking for an equal one; the callers that want sharing consult the ptr
// or array link first.
ctype cttable_addDerived(ctkind kind, ctbase cb, ctype base)
{
  return cttable_append(ctentry_make(kind, cb, base, ctype_dne, ctype_dne));
}

// Lays out the fixed part of the table: 19 basic types at 0 to 18, their pointers at 19 to 37,
// their open arrays at 38 to 56, and the sentinel at 57. Type 3, for example, has its pointer at
// 22 and its array at 41. Constants and ct_hasFixedEntries depend on these positions, so the loops
// must keep their order and length.
void cttable_init(void)
{
  // The indices below are positions counted from zero, so the table has to be empty here. After
  // earlier use cttable_reset must run first.
  if (cttab.size != 0) llassert_fail("cttab.size == 0", __FILE__, __LINE__);

  for (int i = 0; i <= (int)CPRIM_LDOUBLE; i++) {
    ctbase cb;
    if (i == 0) cb = ctbase_createUnknown();
    else if (i == (int)CPRIM_BOOL) cb = ctbase_createBool();
    else cb = ctbase_createPrim((cprim)i);

    // The two links name entries that do not exist yet; the next two loops append them at exactly
    // these indices.
    ctentry e = ctentry_make(CTK_PLAIN, cb, ctype_undefined, 19 + i, 38 + i);
    ctentry_setText(e, ctbase_unparse(cb));
    cttable_append(e);
  }
  // Appends directly and not through ctype_makePointer, which would return the link already set
  // above without making the entry.
  for (int i = 0; i <= (int)CPRIM_LDOUBLE; i++) {
    cttable_addDerived(CTK_PTR, ctbase_makePointer(i), i);
  }
  for (int i = 0; i <= (int)CPRIM_LDOUBLE; i++) {
    cttable_addDerived(CTK_ARRAY, ctbase_makeArray(i), i);
  }
  // The sentinel has no structure and closes the fixed part. The backward searches in
  // cttable_addComplex and ctype_takeSameParams do not go below it.
  cttable_append(ctentry_make(CTK_INVALID, nullptr, ctype_undefined, ctype_dne, ctype_dne));
}

// Returns the table to the state cttable_init expects. All type indices, entries and borrowed
// texts from the old table are invalid afterwards.
void cttable_reset(void)
{
  for (int i = 0; i < cttab.size; i++) ctentry_free(cttab.entries[i]);
  sfree(cttab.entries);
  // Has to be cleared after the release, because the next cttable_grow passes this pointer to
  // sfree again. The zero capacity below then forces that call to allocate.
  cttab.entries = nullptr;
  cttab.size = 0;
  cttab.nspace = 0;
  cttab.capacity = 0;
  s_namedTypes.clear();

  /* Memo slots name indices of the old table. */
  s_ic = s_ib = s_ifl = s_iv = s_ibf = s_ibc = s_ivb = s_ivf = s_ivbf = s_cuc = ctype_unknown;
}

// Takes over cb and returns the index of an equal recent entry or of a new one. The search covers
// the last 16 entries, so equal structures made further apart get different indices; ctype_compare
// therefore compares complex types by structure. Function types and expected-function placeholders
// skip the search and get an entry of their own each time.
ctype cttable_addComplex(ctbase cb)
{
  if (cb != nullptr && cb->type != CT_FCN && cb->type != CT_EXPFCN) {
    // With 100 entries the search runs from 99 down to 84. With 60 entries the lower end would be
    // 44, inside the fixed part, and is raised to the sentinel.
    int low = cttab.size - 16;
    if (low < ctype_sentinel) low = ctype_sentinel;
    for (int i = cttab.size - 1; i >= low; i--) {
      ctbase other = cttab.entries[i]->cb;
      if (other != nullptr && ctbase_compare(cb, other, true) == 0) {
        // The new structure is dropped in favour of the old one, so a caller must not touch cb or
        // what it handed over inside it after this call.
        ctbase_free(cb);
        return i;
      }
    }
  }
  return cttable_append(ctentry_make(CTK_COMPLEX, cb, ctype_undefined, ctype_dne, ctype_dne));
}

// Takes over e and searches the whole table, unlike cttable_addComplex. Named types are found
// through s_namedTypes, and others by a scan from the newest entry down. When an equal entry
// exists, e is freed and the older index is returned.
ctype cttable_addUnique(ctentry e)
{
  if (e->cb == nullptr) {
    llassert_fail("ctbase_isDefined (cnewbase)", __FILE__, __LINE__);
  } else if (ctbase_isNamedType(e->cb)) {
    /* Every entry comes in through cttable_append, which indexes these. */
    auto it = s_namedTypes.find(namedTypeKey(e->cb));
    if (it != s_namedTypes.end()) {
      // The iterator points into the map and not into e, so its index can still be read after the
      // entry is gone.
      ctentry_free(e);
      return it->second;
    }
  } else {
    for (int i = cttab.size - 1; i >= 0; i--) {
      ctbase other = cttab.entries[i]->cb;
      if (other != nullptr && ctbase_compare(e->cb, other, false) == 0) {
        ctentry_free(e);
        return i;
      }
    }
  }
  return cttable_append(e);
}

// Lists the entries whose plain text has been computed, one line each with index, text and the
// base, pointer and array links. Entries never printed have no text in either slot and are left
// out. The caller receives a new string.
cstring cttable_unparse(void)
{
  std::string out;
  for (int i = 0; i < cttab.size; i++) {
    ctentry e = cttab.entries[i];
    cstring text = e->unparse[0] != nullptr ? e->unparse[0] : e->unparse[1];
    if (cstring_isEmpty(text)) continue;
    cstring line;
    cstring summary = message("%20s [%d] [%d] [%d]", text, e->base, e->ptr, e->array);
    // The type id is printed for user and abstract types alone, because contents.tid is the live
    // member of the union just for those kinds.
    if (ctbase_isUA(e->cb)) {
      line = message("%d\t%q [%d]\n", i, summary, (int)e->cb->contents.tid);
    } else {
      line = message("%d\t%q\n", i, summary);
    }
    out += line;
    cstring_free(line);
  }
  return cstring_copy(out.c_str());
}

/* ---------------------------------------------------------------------- */
/* Lookup                                                                 */
/* ---------------------------------------------------------------------- */

/* A type outside the table (or any, while the table is empty). */
[[gnu::noinline, gnu::cold]] static ctentry ctype_getCtentryOutside(ctype c)
{
  // Nothing can be indexed yet, so the placeholder entry is handed out; its kind is CTK_EMPTY and
  // its links are all ctype_dne.
  if (cttab.size == 0) {
    if (s_emptyEntry == nullptr) {
      s_emptyEntry = ctentry_make(CTK_EMPTY, nullptr, ctype_dne, ctype_dne, ctype_dne);
    }
    return s_emptyEntry;
  }

  // Each special index gets its own report, so the message tells a marker that slipped through
  // from a number that is simply out of range.
  switch (c) {
    case ctype_unknownError: llbug(cstring_copy("ctype_getCtentry: ctype unknown")); break;
    case ctype_undefined: llbug(cstring_copy("ctype_getCtentry: ctype invalid (ctype_undefined)")); break;
    case ctype_dne: llbug(cstring_copy("ctype_getCtentry: ctype dne")); break;
    case ctype_elipsMarker: llbug(cstring_copy("ctype_getCtentry: ctype elipsis")); break;
    case ctype_missingParamsMarker: llbug(cstring_copy("ctype_getCtentry: ctype missing params")); break;
    default: llbug(message("ctype_getCtentry: ctype out of range: %d", c)); break;
  }
  // After the report the caller gets the entry of the unknown type and can go on without testing
  // for null.
  return cttab.entries[ctype_unknown];
}

// The result can be dereferenced without a test: an index outside the table gives the unknown
// type's entry after a report, or the placeholder entry while the table is empty.
ctentry ctype_getCtentry(ctype c)
{
  if (c >= 0 && c < cttab.size) return cttab.entries[c];
  return ctype_getCtentryOutside(c);
}

static int s_loadBound = -1;

// The strict lookup: an index outside the table ends the run, apart from the case during loading
// below. The result can still be null for the sentinel. Queries that must accept any index use
// ct_base, which answers null without a report.
ctbase ctype_getCtbase(ctype c)
{
  if (c >= 0 && c < cttab.size) return cttab.entries[c]->cb;
  // Outside loading s_loadBound is -1 and this test fails. During loading it separates a forward
  // reference, which is in range for the section, from an index that no line can supply.
  if (c >= 0 && c < s_loadBound) {
    /* A damaged type line, read while the table is loaded, has a type
    ** asked about through an entry that is not read yet. */
    llbug(message("Library type %d is used before its line is read", c));
    return nullptr;
  }

  switch (c) {
    case ctype_unknownError: llbug(cstring_copy("ctype_getCtbase: ctype unknown")); break;
    case ctype_undefined: llbug(cstring_copy("ctype_getCtbase: ctype invalid")); break;
    case ctype_dne: llbug(cstring_copy("ctype_getCtbase: ctype dne")); break;
    case ctype_elipsMarker: llbug(cstring_copy("ctype_getCtbase: elips marker")); break;
    default: break;
  }
  llerror_fatalBug(message("ctype_getCtbase: ctype out of range: %d", c));
}

// Adds an assertion for the cases where ctype_getCtbase yields null, such as the sentinel or a
// forward reference during loading.
ctbase ctype_getCtbaseSafe(ctype c)
{
  ctbase res = ctype_getCtbase(c);
  if (res == nullptr) llassert_fail("ctbase_isDefined (res)", __FILE__, __LINE__);
  return res;
}

/* The structure of a type in the table; none (and no report) otherwise. */
static ctbase ct_base(ctype c)
{
  return (c >= 0 && c < cttab.size) ? cttab.entries[c]->cb : nullptr;
}

// The two markers stand in parameter lists where a type is expected but have no table entry, so
// they must be sorted out before a lookup that reports.
static bool ct_isMarker(ctype c)
{
  return c == ctype_elipsMarker || c == ctype_missingParamsMarker;
}

/* The entry of a type for a query: markers answer as the unknown type
** without a report. */
static ctentry ct_entry(ctype c)
{
  // With an empty table there is no unknown entry to give, so the marker falls through to the
  // placeholder that ctype_getCtentry returns.
  if (ct_isMarker(c) && cttab.size > 0) return cttab.entries[ctype_unknown];
  return ctype_getCtentry(c);
}

ctkind ctype_getKind(ctype c)
{
  return ct_entry(c)->kind;
}

/* ---------------------------------------------------------------------- */
/* Constructors                                                           */
/* ---------------------------------------------------------------------- */

ctype ctype_makePointer(ctype c)
{
  // Answered from constants before any lookup, so these two pointers need no entry of their own
  // and work even while the table is empty. Other types go through the ptr link, which makes
  // repeated calls return the same index.
  if (c == ctype_char) return ctype_string;
  if (c == ctype_void) return ctype_voidPointer;

  ctentry e = ctype_getCtentry(c);
  if (e->ptr != ctype_dne) return e->ptr;

  // For an index outside the table the lookup above already returned another entry. The new
  // pointer must be built on a valid base too, so c becomes the unknown type.
  if (c < 0 || c >= cttab.size) c = ctype_unknown;
  ctype np = cttable_addDerived(CTK_PTR, ctbase_makePointer(c), c);
  // Links are not stored in the shared placeholder, since it survives cttable_reset and would hand
  // an old index to the next table.
  if (e != s_emptyEntry) e->ptr = np;
  return np;
}

// Works as ctype_makePointer does, through the array link, but has no constants answered in
// advance.
ctype ctype_makeArray(ctype c)
{
  ctentry e = ctype_getCtentry(c);
  if (e->array != ctype_dne) return e->array;

  if (c < 0 || c >= cttab.size) c = ctype_unknown;
  ctype na = cttable_addDerived(CTK_ARRAY, ctbase_makeArray(c), c);
  if (e != s_emptyEntry) e->array = na;
  return na;
}

// Each call appends a new entry, as the array link is kept for the open array. Two arrays of ten
// ints thus have different indices; ctype_match compares their structures, whereas ctype_equal
// sees two types.
ctype ctype_makeFixedArray(ctype c, int size)
{
  return cttable_addDerived(CTK_ARRAY, ctbase_makeFixedArray(c, size), c);
}

/* A function returning result, whatever result is: a function returning
** a pointer to a function keeps that pointer as its result. */
ctype ctype_makeFunction(ctype result, uentryList params)
{
  // cttable_addComplex does not merge function structures, so each call yields a new index with
  // its own parameter list.
  return cttable_addComplex(ctbase_makeFunction(result, params));
}

// The list is adjusted in place before it is stored, so the caller's list is the one that changes.
// An undefined list passes through untouched.
ctype ctype_makeParamsFunction(ctype result, uentryList params)
{
  ctbase_fixImpParams(params);
  return ctype_makeFunction(result, params);
}

// Replaces the parameter list of function fn, together with that of every entry sharing it, by
// params, and returns the old list to the caller. Null means that nothing was changed: fn is not a
// function, either list is undefined, params is already in place, or the entry holding the list is
// not among the last 16 or is newer than fn.
uentryList ctype_takeSameParams(ctype fn, uentryList params)
{
  ctbase fb = ct_base(fn);
  if (fb == nullptr || fb->type != CT_FCN || params == nullptr) return nullptr;
  uentryList own = fb->contents.fcn.params;
  if (own == nullptr || own == params) return nullptr;
  /* A list is held first by the entry made from the declarator's layer,
  ** then shared by the entries rebuilt over it. */
  int low = cttab.size - 16;
  // Keeps the search out of the fixed part, as in cttable_addComplex.
  if (low < ctype_sentinel) low = ctype_sentinel;
  int owner = -1;
  for (int i = cttab.size - 1; i >= low; i--) {
    ctbase cb = cttab.entries[i]->cb;
    // The liveparams flag tells the entry that holds the list from the ones ctype_newBase made
    // over the same list with ctbase_makeSharedFunction.
    if (cb != nullptr && cb->type == CT_FCN && cb->contents.fcn.params == own && cb->contents.fcn.liveparams) {
      owner = i;
      break;
    }
  }
  // A sharing entry is made after the holder, so an fn below it does not fit that order and is
  // left alone.
  if (owner < 0 || fn < owner) return nullptr;
  // All sharers from the holder upward have to switch in one go. An entry left behind would still
  // point at the list that is handed back.
  for (int i = owner; i < cttab.size; i++) {
    ctbase cb = cttab.entries[i]->cb;
    if (cb != nullptr && cb->type == CT_FCN && cb->contents.fcn.params == own) {
      cb->contents.fcn.params = params;
      // Cleared on the former holder as well, so none of these entries is taken for the holder of
      // the new list by a later call.
      cb->contents.fcn.liveparams = false;
    }
  }
  return own;
}

// The placeholder is built on a pointer or array; any other type gets a pointer layer first. Since
// placeholders are not merged, each call gives a new index, and ctype_newBase can later replace
// exactly this one.
ctype ctype_makeExpFcn(ctype c)
{
  if (!ctype_isPointer(c) && !ctype_isArray(c)) c = ctype_makePointer(c);
  return cttable_addComplex(ctbase_makeExpFcn(c));
}

// The test for a structure comes before ctype_isFunction, which would report an index outside the
// table. The conjunction constructors can therefore ask about any index.
static bool ct_isFunctionType(ctype c)
{
  return !ct_isMarker(c) && ct_base(c) != nullptr && ctype_isFunction(c);
}

/* The memo slot chosen for the pair (a, b); NULL when there is none. */
static ctype *ct_conjSlot(ctype a, ctype b)
{
  // Only this order of the pair is recognised; the longer conjunctions below are found step by
  // step from the left, as in (int | void *) | float.
  if (a == ctype_int) {
    if (b == ctype_char) return &s_ic;
    if (b == ctype_bool) return &s_ib;
    if (b == ctype_float) return &s_ifl;
    if (b == ctype_voidPointer) return &s_iv;
    return nullptr;
  }
  // The test for a filled slot is needed because an empty slot holds ctype_unknown. Without it
  // unknown | float would be taken for ib | float as long as int | bool had not been made.
  if (s_ib != ctype_unknown && a == s_ib) {
    if (b == ctype_float) return &s_ibf;
    if (b == ctype_char) return &s_ibc;
    return nullptr;
  }
  if (s_iv != ctype_unknown && a == s_iv) {
    if (b == ctype_bool) return &s_ivb;
    if (b == ctype_float) return &s_ivf;
    return nullptr;
  }
  // Both ways of adding the last alternative lead to one slot, so bool and float may come in
  // either order after int | void *.
  if ((s_ivf != ctype_unknown && a == s_ivf && b == ctype_bool)
      || (s_ivb != ctype_unknown && a == s_ivb && b == ctype_float)) {
    return &s_ivbf;
  }
  if (a == ctype_char && b == ctype_uchar) return &s_cuc;
  return nullptr;
}

// Names the slot for the assertion in ctype_recordConj. The final return covers the last slot
// without testing it, so a new slot needs a line of its own above.
static const char *ct_slotName(const ctype *slot)
{
  if (slot == &s_ic) return "ic";
  if (slot == &s_ib) return "ib";
  if (slot == &s_ifl) return "ifl";
  if (slot == &s_iv) return "iv";
  if (slot == &s_ibf) return "ibf";
  if (slot == &s_ibc) return "ibc";
  if (slot == &s_ivb) return "ivb";
  if (slot == &s_ivf) return "ivf";
  if (slot == &s_ivbf) return "ivbf";
  return "cuc";
}

// Makes the implicit conjunction of two types. When just one side is a function, the other side
// joins its result: a function returning int, combined with char, becomes a function returning int
// | char. The parameter list is copied because the new function needs its own. Two functions, or
// two other types, form an ordinary conjunction.
ctype ctype_makeConj(ctype a, ctype b)
{
  bool fa = ct_isFunctionType(a);
  bool fb = ct_isFunctionType(b);

  if (fa && !fb) {
    return ctype_makeFunction(ctype_makeConj(ctype_baseFunction(a), b),
                              ctbase_copyParams(ctype_argsFunction(a)));
  }
  if (fb && !fa) {
    return ctype_makeFunction(ctype_makeConj(a, ctype_baseFunction(b)),
                              ctbase_copyParams(ctype_argsFunction(b)));
  }

  // A named boolean type and any structure for a void pointer are replaced by the fixed types
  // first. Without this ct_conjSlot, which compares indices, would miss them and several entries
  // would arise for one conjunction.
  if (ctype_isManifestBool(a)) a = ctype_bool;
  if (ctype_isManifestBool(b)) b = ctype_bool;
  if (ct_base(a) != nullptr && ctbase_isVoidPointer(ct_base(a))) a = ctype_voidPointer;
  if (ct_base(b) != nullptr && ctbase_isVoidPointer(ct_base(b))) b = ctype_voidPointer;

  ctype *slot = ct_conjSlot(a, b);
  if (slot != nullptr) {
    // A memoised conjunction keeps its index however many entries follow, whereas the search in
    // cttable_addComplex looks back over just 16 of them.
    if (*slot == ctype_unknown) *slot = cttable_addComplex(ctbase_makeConj(a, b, false));
    return *slot;
  }
  return cttable_addComplex(ctbase_makeConj(a, b, false));
}

// Spreads over function results as ctype_makeConj does, but neither normalises the alternatives
// nor uses the memo, so both types stay as they were given.
ctype ctype_makeExplicitConj(ctype a, ctype b)
{
  bool fa = ct_isFunctionType(a);
  bool fb = ct_isFunctionType(b);

  if (fa && !fb) {
    return ctype_makeFunction(ctype_makeExplicitConj(ctype_baseFunction(a), b),
                              ctbase_copyParams(ctype_argsFunction(a)));
  }
  if (fb && !fa) {
    return ctype_makeFunction(ctype_makeExplicitConj(a, ctype_baseFunction(b)),
                              ctbase_copyParams(ctype_argsFunction(b)));
  }
  return cttable_addComplex(ctbase_makeConj(a, b, true));
}

// Refills the memo while a table is loaded; c must be an implicit conjunction. Table order matters
// here: int | bool has to be recorded before ib | float, because ct_conjSlot recognises the longer
// one by the index stored in s_ib.
void ctype_recordConj(ctype c)
{
  if (!ctype_isConj(c)) {
    llassert_fail("ctype_isConj (c)", __FILE__, __LINE__);
    return;
  }
  ctbase cb = ct_base(c);
  ctype *slot = ct_conjSlot(cb->contents.conj.a, cb->contents.conj.b);
  if (slot == nullptr) return;
  // A filled slot means the table holds the same memoised pair twice, which ctype_makeConj does
  // not produce. If the assertion returns, the newer index takes the slot.
  if (*slot != ctype_unknown) {
    cstring cond = message("%s == ctype_unknown", ct_slotName(slot));
    llassert_fail(cond, __FILE__, __LINE__);
    cstring_free(cond);
  }
  *slot = c;
}

// The tag and the list pass to the structure. An equal structure among the recent entries can be
// returned in its place, so go on with the returned index and not with the arguments.
ctype ctype_createStruct(cstring tag, uentryList fields)
{
  return cttable_addComplex(ctbase_createStruct(tag, fields));
}

ctype ctype_createUnion(cstring tag, uentryList fields)
{
  return cttable_addComplex(ctbase_createUnion(tag, fields));
}

ctype ctype_createEnum(cstring tag, enumNameList members)
{
  return cttable_addComplex(ctbase_createEnum(tag, members));
}

// Consumes fields. The symbol table is asked first for a type with these fields, so a repeated
// unnamed structure keeps its type; otherwise a made-up tag is created and entered globally, which
// lets the next such call find it.
ctype ctype_createUnnamedStruct(uentryList fields)
{
  ctype ct = usymtab_structFieldsType(fields);
  if (ct != ctype_undefined) {
    // The existing type has its own list, so the one passed in has no further owner.
    uentryList_free(fields);
    return ct;
  }
  cstring ft = fakeTag();
  // The structure keeps its own copy of the tag, since ft is still needed for the tag entry and is
  // freed below.
  ct = ctype_createStruct(cstring_copy(ft), fields);
  usymtab_supGlobalEntry(uentry_makeStructTagLoc(ft, ct));
  cstring_free(ft);
  return ct;
}

// The counterpart of ctype_createUnnamedStruct with the union lookup and tag entry; the same rules
// on ownership apply.
ctype ctype_createUnnamedUnion(uentryList fields)
{
  ctype ct = usymtab_unionFieldsType(fields);
  if (ct != ctype_undefined) {
    uentryList_free(fields);
    return ct;
  }
  cstring ft = fakeTag();
  ct = ctype_createUnion(cstring_copy(ft), fields);
  usymtab_supGlobalEntry(uentry_makeUnionTagLoc(ft, ct));
  cstring_free(ft);
  return ct;
}

// Enters the tag with an unknown type and returns the abstract type the symbol table gives for it.
// ctype_isAbstract stops treating that type as abstract once the tag's entry has a structure or
// union type. Consumes name.
ctype ctype_createForwardStruct(cstring name)
{
  uentry ue = uentry_makeStructTag(name, ctype_unknown, nullptr);
  ctype ct = usymtab_supAbstractTypeEntry(ue);
  cstring_free(name);
  return ct;
}

// Does for a union tag what ctype_createForwardStruct does for a structure tag, and consumes name
// in the same way.
ctype ctype_createForwardUnion(cstring name)
{
  uentry ue = uentry_makeUnionTag(name, ctype_unknown, nullptr);
  ctype ct = usymtab_supAbstractTypeEntry(ue);
  cstring_free(name);
  return ct;
}

// Two calls with the same type id return the same index, since cttable_addUnique finds the first
// entry by kind and id. A user and an abstract type with one id remain separate entries.
ctype ctype_createUser(typeId u)
{
  return cttable_addUnique(ctentry_make(CTK_PLAIN, ctbase_createUser(u), ctype_dne, ctype_dne, ctype_dne));
}

ctype ctype_createAbstract(typeId u)
{
  return cttable_addUnique(ctentry_make(CTK_PLAIN, ctbase_createAbstract(u), ctype_dne, ctype_dne, ctype_dne));
}

/* ---------------------------------------------------------------------- */
/* Texts                                                                  */
/* ---------------------------------------------------------------------- */

/* Keeps an uncached text in the entry: an equal text already kept is
** returned instead, so earlier borrowers stay valid. */
static cstring ct_keepScratch(ctentry e, cstring s)
{
  if (e->scratch != nullptr && cstring_equal(e->scratch, s)) {
    cstring_free(s);
    return e->scratch;
  }
  // A different text releases the previous one. A caller that holds an uncached text must copy it
  // before asking again for the text of the same type.
  cstring_free(e->scratch);
  e->scratch = s;
  return s;
}

// Returns a borrowed string that the caller must not free: a literal for the two markers,
// otherwise a text kept in the entry.
cstring ctype_unparse(ctype c)
{
  if (c == ctype_elipsMarker) return (cstring)"...";
  if (c == ctype_missingParamsMarker) return (cstring)"-";

  ctentry e = ctype_getCtentry(c);
  int slot = context_getFlag(FLG_SHOWALLCONJS) ? 1 : 0;
  if (e->unparse[slot] != nullptr) return e->unparse[slot];

  cstring s = ctbase_unparse(e->cb);
  // Only a nonempty text without '<' goes into the slot. Any other is computed anew at each call
  // and kept as scratch, so it can change between calls.
  if (!cstring_isEmpty(s) && !cstring_containsChar(s, '<')) {
    e->unparse[slot] = s;
    return s;
  }
  return ct_keepScratch(e, s);
}

// Borrowed like the plain text, but cached whatever it contains: once computed for a setting of
// showallconjs, the deep text stays the same until the entry is freed.
cstring ctype_unparseDeep(ctype c)
{
  if (c == ctype_elipsMarker) return (cstring)"...";
  if (c == ctype_missingParamsMarker) return (cstring)"-";

  ctentry e = ctype_getCtentry(c);
  int slot = context_getFlag(FLG_SHOWALLCONJS) ? 1 : 0;
  if (e->deep[slot] == nullptr) e->deep[slot] = ctbase_unparseDeep(e->cb);
  return e->deep[slot];
}

// Consumes name and returns a string the caller owns. For a marker name itself comes back, so the
// ownership is the same on both paths.
cstring ctype_unparseDeclaration(ctype c, cstring name)
{
  if (ct_isMarker(c)) {
    llassert_fail("!(ctype_isElips (c) || ctype_isMissingParamsMarker (c))", __FILE__, __LINE__);
    return name;
  }
  return ctbase_unparseDeclaration(ctype_getCtentry(c)->cb, name);
}

/* ---------------------------------------------------------------------- */
/* Order, equality, rebuilding                                            */
/* ---------------------------------------------------------------------- */

static bool ct_isComplexEntry(ctype c)
{
  return c >= 0 && c < cttab.size && cttab.entries[c]->kind == CTK_COMPLEX;
}

// A total order for sorting and equality. Complex types are compared by structure, so two indices
// can compare as 0; they come after all other types whatever their indices, so a pointer at 70 is
// below a structure at 60. Other types, and pairs with a marker, are ordered by index.
int ctype_compare(ctype c1, ctype c2)
{
  if (!ct_isMarker(c1) && !ct_isMarker(c2)) {
    bool x1 = ct_isComplexEntry(c1);
    bool x2 = ct_isComplexEntry(c2);
    if (x1 && x2) return ctbase_compare(ct_base(c1), ct_base(c2), false);
    if (x1) return 1;
    if (x2) return -1;
  }
  return c1 < c2 ? -1 : (c1 > c2 ? 1 : 0);
}

bool ctype_almostEqual(ctype c1, ctype c2)
{
  if (c1 == c2) return true;
  return ctbase_almostEqual(ct_base(c1), ct_base(c2));
}

bool ctype_isExpFcn(ctype c)
{
  ctbase cb = ct_base(c);
  return cb != nullptr && cb->type == CT_EXPFCN;
}

/* Strips the pointer and array layers of a type. */
static ctype ct_stripAP(ctype c)
{
  while (ctype_isPointer(c) || ctype_isArray(c)) {
    ctype oldc = c;
    c = ctype_baseArrayPtr(c);
    // An entry that is its own base would keep this loop running for good, so a step without
    // progress ends it.
    if (c == oldc) {
      llassert_fail("c != oldc", __FILE__, __LINE__);
      break;
    }
  }
  return c;
}

// Rebuilds the layers of c over the new base p, as a declarator is laid over its type words. With
// c a pointer to int and p char, the pointer case calls itself for int, gets char back and returns
// ctype_makePointer(char), which is ctype_string. An undefined c has no layers, so p is the
// result.
ctype ctype_newBase(ctype c, ctype p)
{
  if (c == ctype_undefined) return p;

  ctbase pb = ct_base(p);
  // When p is a conjunction, the layers of c go to its first alternative and the second is kept as
  // it is: a pointer to int laid over int | char gives int * | char.
  if (pb != nullptr && pb->type == CT_CONJ) {
    ctype r = ctype_newBase(c, pb->contents.conj.a);
    return pb->contents.conj.isExplicit ? ctype_makeExplicitConj(r, pb->contents.conj.b)
                                        : ctype_makeConj(r, pb->contents.conj.b);
  }

  // A function whose result leads to an expected-function placeholder is rebuilt by
  // ctbase_newBaseExpFcn. It must be caught before the switch, which treats the placeholder as a
  // leaf and would simply put p in its place.
  ctype s = ct_stripAP(c);
  if (ct_isFunctionType(s)) {
    ctbase sf = ct_base(s);
    if (sf != nullptr && sf->type == CT_POINTER) sf = ct_base(sf->contents.base);
    if (sf != nullptr && sf->type == CT_FCN && ctype_isExpFcn(ct_stripAP(sf->contents.fcn.rettype))) {
      return ctbase_newBaseExpFcn(c, p);
    }
  }

  ctbase cb = ct_base(c);
  if (cb == nullptr) {
    llassert_fail("ctbase_isDefined (cb)", __FILE__, __LINE__);
    return p;
  }

  switch (cb->type) {
    // These kinds have no layer to keep, so the new base replaces them whole.
    case CT_UNKNOWN:
    case CT_PRIM:
    case CT_USER:
    case CT_ABSTRACT:
    case CT_ENUM:
    case CT_STRUCT:
    case CT_UNION:
    case CT_EXPFCN:
      return p;
    case CT_POINTER:
      return ctype_makePointer(ctype_newBase(cb->contents.base, p));
    case CT_ARRAY:
      return ctype_makeArray(ctype_newBase(cb->contents.base, p));
    case CT_FIXEDARRAY:
      return ctype_makeFixedArray(ctype_newBase(cb->contents.farray.base, p), cb->contents.farray.size);
    case CT_FCN: {
      // The rebuilt function shares the parameter list of the old one and does not copy it.
      // ctype_takeSameParams relies on this sharing to find the entries it must update together.
      ctype r = ctype_newBase(cb->contents.fcn.rettype, p);
      return cttable_addComplex(ctbase_makeSharedFunction(r, cb->contents.fcn.params));
    }
    case CT_CONJ: {
      bool isExplicit = cb->contents.conj.isExplicit;
      ctype a0 = cb->contents.conj.a;
      ctype nb = ctype_newBase(cb->contents.conj.b, p);
      ctype na = ctype_newBase(a0, p);
      // An alternative that comes out unknown or undefined adds nothing, so the other one stands
      // alone and no conjunction is made.
      if (na == ctype_undefined || na == ctype_unknown) return nb;
      if (nb == ctype_undefined || nb == ctype_unknown) return na;
      return isExplicit ? ctype_makeExplicitConj(na, nb) : ctype_makeConj(na, nb);
    }
    default:
      llbug(message("ctbase_newBase: bad ctbase: %q", ctbase_unparse(cb)));
      return p;
  }
}

/* ---------------------------------------------------------------------- */
/* Matching                                                               */
/* ---------------------------------------------------------------------- */

bool ctype_match(ctype c1, ctype c2)
{
  // One index means one type. The ellipsis marker has no structure to compare, so the next two
  // lines decide it here: it matches itself and the unknown type.
  if (c1 == c2) return true;
  if (c1 == ctype_elipsMarker) return c2 == ctype_elipsMarker || c2 == ctype_unknown;
  if (c2 == ctype_elipsMarker) return c1 == ctype_unknown;
  return ctbase_genMatch(ct_base(c1), ct_base(c2), false, false, false, false);
}

// Matches a declaration against a definition. The marker rules are those of ctype_match, but the
// def argument is set and relaxquals is switched off for the comparison.
bool ctype_matchDef(ctype c1, ctype c2)
{
  if (c1 == c2) return true;
  if (c1 == ctype_elipsMarker) return c2 == ctype_elipsMarker || c2 == ctype_unknown;
  if (c2 == ctype_elipsMarker) return c1 == ctype_unknown;

  bool saved = context_getFlag(FLG_RELAXQUALS);
  // The flag is global state, so there must be no return between this line and the one that
  // restores it.
  context_setFlagDirect(FLG_RELAXQUALS, 0);
  bool res = ctbase_genMatch(ct_base(c1), ct_base(c2), false, false, true, false);
  context_setFlagDirect(FLG_RELAXQUALS, saved ? 1 : 0);
  return res;
}

// Differs from ctype_match in the force argument and in the ellipsis marker, which here matches
// itself alone and not the unknown type.
bool ctype_forceMatch(ctype c1, ctype c2)
{
  if (c1 == c2) return true;
  if (c1 == ctype_elipsMarker) return c2 == ctype_elipsMarker;
  if (c2 == ctype_elipsMarker) return false;
  return ctbase_genMatch(ct_base(c1), ct_base(c2), true, false, false, false);
}

// Has no special case for markers: unless both indices are the same, a marker reaches
// ctbase_genMatch as a null structure.
bool ctype_matchArg(ctype c1, ctype c2)
{
  if (c1 == c2) return true;
  return ctbase_genMatch(ct_base(c1), ct_base(c2), false, true, false, false);
}

// Passes all four switches through to ctbase_genMatch. A marker matches nothing but itself here.
bool ctype_genMatch(ctype c1, ctype c2, bool force, bool arg, bool def, bool deep)
{
  if (c1 == c2) return true;
  if (c1 == ctype_elipsMarker || c2 == ctype_elipsMarker) return false;
  return ctbase_genMatch(ct_base(c1), ct_base(c2), force, arg, def, deep);
}

// Compares the printed texts under the current showallconjs setting, so two different entries that
// print alike count as the same name.
bool ctype_sameName(ctype c1, ctype c2)
{
  if (c1 == c2) return true;
  return cstring_equal(ctype_unparse(c1), ctype_unparse(c2));
}

bool ctype_sameAltTypes(ctype c1, ctype c2)
{
  if (!(ctype_isConj(c1) && ctype_isConj(c2))) {
    llassert_fail("ctype_isConj (c1) && ctype_isConj (c2)", __FILE__, __LINE__);
    return false;
  }

  // Compares level by level, taking the two alternatives in either order. For int | (char | float)
  // and (float | char) | int, int is found on the other side, both remainders are conjunctions,
  // and the next round matches char and float crosswise. The round limit ends a walk over entries
  // that refer back to themselves.
  for (int guard = 0; guard < 10000; guard++) {
    ctype a1 = ctype_getConjA(c1), b1 = ctype_getConjB(c1);
    ctype a2 = ctype_getConjA(c2), b2 = ctype_getConjB(c2);

    if (ctype_compare(a1, a2) == 0) {
      if (ctype_compare(b1, b2) == 0) return true;
      if (ctype_isConj(b1) && ctype_isConj(b2)) {
        c1 = b1;
        c2 = b2;
        continue;
      }
      return false;
    }
    if (ctype_compare(a1, b2) == 0) {
      if (ctype_compare(b1, a2) == 0) return true;
      if (ctype_isConj(b1) && ctype_isConj(a2)) {
        c1 = b1;
        c2 = a2;
        continue;
      }
      return false;
    }
    return false;
  }
  return false;
}

/* ---------------------------------------------------------------------- */
/* Type arithmetic                                                        */
/* ---------------------------------------------------------------------- */

/* A message of type-word combination under duplicatequals. */
static void ct_dupMessage(cstring text)
{
  llerror_optReport(FLG_DUPLICATEQUALS, text, g_currentloc);
}

/* A contradiction of type words: a syntax error whatever that flag says,
** unless ignorequals is on. */
static void ct_syntaxMessage(cstring text)
{
  if (context_getFlag(FLG_IGNOREQUALS)) {
    // No report is made to take the text over, so it is released here.
    cstring_free(text);
  } else {
    llerror_hintError(FLG_SYNTAX, text, g_currentloc);
  }
}

/*
** The words also build the long long types of C99 in any order
** (unsigned long long, long unsigned long, long long unsigned), and a
** third long is reported as a duplicate.
*/
ctype ctype_combine(ctype dominant, ctype modifier)
{
  // Applies one type word, or words already combined, to the type so far. Two longs give
  // ctype_llint in the ctype_lint case, and an unsigned applied to that gives ctype_ullint. t and
  // q are working copies, because enumerations are turned into int below.
  ctype t = dominant;
  ctype q = modifier;

  // The words apply to the first alternative; the second is carried over and the conjunction keeps
  // its explicit or implicit form.
  if (ctype_isConj(t)) {
    ctbase cb = ct_base(t);
    ctype na = ctype_combine(cb->contents.conj.a, q);
    return cb->contents.conj.isExplicit ? ctype_makeExplicitConj(na, cb->contents.conj.b)
                                        : ctype_makeConj(na, cb->contents.conj.b);
  }

  // The unknown type stands for "no word yet" on either side, so the other side is the result.
  if (q == ctype_unknown) return t;
  if (t == ctype_unknown) return q;

  if (ctype_isEnum(t)) t = ctype_int;
  if (ctype_isEnum(q)) q = ctype_int;

  // The case is chosen by the modifier, and each one lists the types it can apply to. What remains
  // is reported as a duplicate or a contradiction, and a type is still returned so that the
  // declaration can go on.
  switch (q) {
    case ctype_uint:
      if (t == ctype_int) return ctype_uint;
      if (t == ctype_lint) return ctype_ulint;
      if (t == ctype_sint) return ctype_usint;
      if (t == ctype_char) return ctype_uchar;
      if (t == ctype_llint) return ctype_ullint;
      if (t == ctype_uint || t == ctype_uchar) {
        ct_dupMessage(cstring_copy("Duplicate unsigned qualifier"));
        return ctype_uint;
      }
      if (t == ctype_ullint) {
        ct_dupMessage(cstring_copy("Duplicate unsigned qualifier"));
        return ctype_ullint;
      }
      ct_dupMessage(message("Type qualifier unsigned used with %t", t));
      return t;

    case ctype_llint:
      if (t == ctype_int) return ctype_llint;
      if (t == ctype_uint) return ctype_ullint;
      ct_dupMessage(cstring_copy("Duplicate long qualifier on non-int"));
      return t;

    case ctype_lint:
      if (t == ctype_int) return ctype_lint;
      if (t == ctype_uint) return ctype_ulint;
      if (t == ctype_double) return ctype_ldouble;
      // The second long: a pair of longs becomes long long, in the signed case here and in the
      // unsigned case on the next line.
      if (t == ctype_lint) return ctype_llint;
      if (t == ctype_ulint) return ctype_ullint;
      if (t == ctype_sint || t == ctype_usint) {
        ct_syntaxMessage(cstring_copy("Contradictory long and short type qualifiers"));
        return ctype_lint;
      }
      if (t == ctype_ldouble) {
        ct_dupMessage(cstring_copy("Duplicate long qualifier"));
        return ctype_lint;
      }
      if (t == ctype_llint || t == ctype_ullint) {
        ct_dupMessage(cstring_copy("Duplicate long qualifier"));
        return t;
      }
      return t;

    case ctype_sint:
      if (t == ctype_int) return ctype_sint;
      if (t == ctype_uint) return ctype_usint;
      if (t == ctype_sint || t == ctype_usint) {
        ct_dupMessage(cstring_copy("Duplicate short qualifier"));
        return ctype_sint;
      }
      // Long was given first and short second. The error is reported and the type so far is kept.
      if (t == ctype_lint) {
        ct_syntaxMessage(cstring_copy("Contradictory long and short type qualifiers"));
        return t;
      }
      ct_syntaxMessage(message("Type qualifier short used with %t", t));
      return t;

    // Reached when unsigned and long were combined before meeting the type, so both words are
    // applied in one step.
    case ctype_ulint:
      if (t == ctype_int) return ctype_ulint;
      if (t == ctype_lint || t == ctype_ulint) {
        ct_dupMessage(cstring_copy("Duplicate long qualifier"));
        return ctype_ulint;
      }
      if (t == ctype_uint || t == ctype_usint) {
        ct_dupMessage(cstring_copy("Duplicate unsigned qualifier"));
        return ctype_ulint;
      }
      if (t == ctype_sint) {
        ct_syntaxMessage(cstring_copy("Contradictory long and short type qualifiers"));
        return t;
      }
      ct_syntaxMessage(message("Type qualifiers unsigned long used with %t", t));
      return t;

    case ctype_usint:
      if (t == ctype_int) return ctype_usint;
      if (t == ctype_sint || t == ctype_usint) {
        ct_dupMessage(cstring_copy("Duplicate short qualifier"));
        return ctype_usint;
      }
      if (t == ctype_uint) {
        ct_dupMessage(cstring_copy("Duplicate unsigned qualifier"));
        return ctype_usint;
      }
      if (t == ctype_lint || t == ctype_ulint || t == ctype_llint) {
        ct_syntaxMessage(cstring_copy("Contradictory long and short type qualifiers"));
        return t;
      }
      ct_syntaxMessage(message("Type qualifiers unsigned short used with %t", t));
      return t;

    // Other modifiers leave the type alone without a message. This includes ctype_int, which is
    // what ctype_fromQual gives for signed.
    default:
      return t;
  }
}

// Maps the four qualifiers that alter a type to the type ctype_combine expects as modifier. Any
// other qualifier is reported and gives ctype_unknown, which ctype_combine treats as no word at
// all.
ctype ctype_fromQual(qual q)
{
  switch (q) {
    case QU_SIGNED: return ctype_int;
    case QU_UNSIGNED: return ctype_uint;
    case QU_LONG: return ctype_lint;
    case QU_SHORT: return ctype_sint;
    default:
      llbug(message("ctype_fromQual: invalid qualifier: %s", qual_unparse(q)));
      return ctype_unknown;
  }
}

/* The integer types of C's conversions in rank order, with their
** signedness; short, unsigned short and the enumerations promote to int
** before they are ranked.  Whether a signed type holds every value of an
** unsigned one is the target's: the build's <climits> describes the same
** target as the host's C compiler. */
struct ct_intRank {
  ctype type;
  // Used for comparison alone: a signed type and its unsigned partner share a rank, and a wider
  // conversion rank has a larger number.
  int rank;
  bool isUnsigned;
  // Largest value of the type, held in the widest unsigned type so that signed and unsigned limits
  // compare directly.
  unsigned long long max;
};

// Each rank needs its unsigned row, because ct_usualConversion looks it up when a signed type
// cannot hold the values of an unsigned one.
static const ct_intRank ct_intRanks[] = {
  {ctype_int, 1, false, INT_MAX},     {ctype_uint, 1, true, UINT_MAX},
  {ctype_lint, 2, false, LONG_MAX},   {ctype_ulint, 2, true, ULONG_MAX},
  {ctype_llint, 3, false, LLONG_MAX}, {ctype_ullint, 3, true, ULLONG_MAX},
};

// Null for a type without a rank, such as the boolean and character types, pointers and the
// arbitrary integral types; callers must test for it.
static const ct_intRank *ct_findRank(ctype c)
{
  for (const ct_intRank &r : ct_intRanks) {
    if (r.type == c) return &r;
  }
  return nullptr;
}

/* The integer promotion of a real type: short and unsigned short (whose
** values an int holds) and the enumerations become int.  The character
** types keep their own type: a char is not an int unless charint says so,
** and the boolean type is left alone for the same reason. */
static ctype ct_promoteReal(ctype r)
{
  if (r == ctype_sint || ctype_isEnum(r)) return ctype_int;
  // With 16-bit shorts and 32-bit ints, 65535 is below 2147483647 and the result is int. Where
  // short is as wide as int, the unsigned short needs unsigned int.
  if (r == ctype_usint) return USHRT_MAX <= INT_MAX ? ctype_int : ctype_uint;
  return r;
}

// Returns c itself when promotion changes nothing, so a typedef name for long stays that name,
// while a name for short becomes ctype_int.
ctype ctype_promote(ctype c)
{
  ctype r = ctype_realType(c);
  ctype p = ct_promoteReal(r);
  return p == r ? c : p;
}

/* The usual arithmetic conversions of two real types: the wider floating
** type; else, after the promotions, the operand of higher rank when the
** signs agree, the unsigned one when its rank is not lower, the signed one
** when it holds every value of the unsigned one, and else the unsigned
** type of the signed one's rank.  A character type beside another integer
** type counts as an int (unsigned char and long give a long); two of them
** give unsigned char when either is one, else char (the checker's char
** model).  ctype_unknown when either is not an arithmetic type the table
** knows. */
static ctype ct_usualConversion(ctype r1, ctype r2)
{
  // Ordered from widest to narrowest, so the first hit is the wider type: float with double stops
  // at double. The character types are tested by name because ctype_isNumeric accepts them just
  // under charint.
  static const ctype floating[] = {ctype_ldouble, ctype_double, ctype_float};
  for (ctype t : floating) {
    if (r1 == t || r2 == t) {
      ctype other = r1 == t ? r2 : r1;
      bool arith = ctype_isNumeric(other) || other == ctype_char || other == ctype_uchar;
      return arith ? t : ctype_unknown;
    }
  }
  bool ch1 = r1 == ctype_char || r1 == ctype_uchar, ch2 = r2 == ctype_char || r2 == ctype_uchar;
  if (ch1 && ch2) return (r1 == ctype_uchar || r2 == ctype_uchar) ? ctype_uchar : ctype_char;
  ctype p1 = ch1 ? ctype_int : ct_promoteReal(r1), p2 = ch2 ? ctype_int : ct_promoteReal(r2);
  const ct_intRank *a = ct_findRank(p1), *b = ct_findRank(p2);
  // A type without a rank cannot be converted here; ctype_unknown tells ctype_arithmeticResult to
  // fall back on an operand.
  if (a == nullptr || b == nullptr) return ctype_unknown;
  if (a->isUnsigned == b->isUnsigned) return a->rank >= b->rank ? a->type : b->type;
  // From here the signs differ, and u and sg name the unsigned and the signed operand whichever
  // side each came from.
  const ct_intRank *u = a->isUnsigned ? a : b, *sg = a->isUnsigned ? b : a;
  if (u->rank >= sg->rank) return u->type;
  // For unsigned int with long: where long has 64 bits its maximum is above 4294967295 and the
  // result is long. Where long has 32 bits, 2147483647 is too small and the loop below picks
  // unsigned long.
  if (sg->max >= u->max) return sg->type;
  for (const ct_intRank &r : ct_intRanks) {
    if (r.rank == sg->rank && r.isUnsigned) return r.type;
  }
  return u->type;
}

// Gives the type of an arithmetic expression while keeping typedef names where it can. Conversion
// works on the real types, and the result is then mapped back to an operand that already has it.
ctype ctype_arithmeticResult(ctype c1, ctype c2)
{
  ctype r1 = ctype_realType(c1);
  ctype r2 = ctype_realType(c2);
  // Two operands of one type that needs no promotion keep it, name included. Two shorts fail this
  // test and go on to become int.
  if (c1 == c2 && ct_promoteReal(r1) == r1) return c1;

  ctype res = ct_usualConversion(r1, r2);
  if (res == ctype_unknown) {
    /* Not two arithmetic types of the table (an arbitrary integral type,
    ** the boolean type, a pointer): the first operand stands. */
    return c1 != ctype_unknown ? c1 : c2;
  }
  /* An operand of the result's very type gives its name (u32, size_t). */
  if (r1 == res) return c1;
  // With an int and a typedef name for unsigned long, the result is ctype_ulint, which is the
  // second operand's real type, so its name is returned.
  if (r2 == res) return c2;
  return res;
}

// A conjunction counts when either alternative does. The test is on indices, so typedef names and
// the long long types do not pass.
static bool ct_isLongKind(ctype c)
{
  if (ctype_isConj(c)) return ct_isLongKind(ctype_getConjA(c)) || ct_isLongKind(ctype_getConjB(c));
  return c == ctype_lint || c == ctype_ulint;
}

static bool ct_isShortKind(ctype c)
{
  if (ctype_isConj(c)) return ct_isShortKind(ctype_getConjA(c)) || ct_isShortKind(ctype_getConjB(c));
  return c == ctype_sint || c == ctype_usint;
}

// The first test that holds decides, in the order unsigned, double, long, short; with none, c1 is
// the result. For int and long the third test picks the long.
ctype ctype_widerOf(ctype c1, ctype c2)
{
  if (ctype_isUnsigned(c2) && !ctype_isUnsigned(c1)) return c2;
  if (ctype_isDoubleOrLongDouble(c2) && !ctype_isDoubleOrLongDouble(c1)) return c2;
  if (ct_isLongKind(c2) && !ct_isLongKind(c1)) return c2;
  if (ct_isShortKind(c1) && !ct_isShortKind(c2)) return c2;
  return c1;
}

// Tests *pc and, when exactly one alternative of a conjunction passes, replaces *pc by it. With
// charint off, int | char narrowed by ctype_isRealInt leaves int. If both pass, the conjunction
// stays and the answer is true; if neither does, the predicate is asked about the whole. A null
// pointer gives false.
static bool ct_conjNarrow(ctype *pc, bool (*pred)(ctype))
{
  if (pc == nullptr) return false;
  ctype v = *pc;
  if (ctype_isConj(v)) {
    ctype a = ctype_getConjA(v);
    ctype b = ctype_getConjB(v);
    if (pred(a)) {
      if (!pred(b)) *pc = a;
      return true;
    }
    if (pred(b)) {
      *pc = b;
      return true;
    }
  }
  return pred(v);
}

bool ctype_conjNarrowBool(ctype *pc) { return ct_conjNarrow(pc, ctype_isRealBool); }
bool ctype_conjNarrowInt(ctype *pc) { return ct_conjNarrow(pc, ctype_isRealInt); }
bool ctype_conjNarrowNumeric(ctype *pc) { return ct_conjNarrow(pc, ctype_isRealNumeric); }

/* ---------------------------------------------------------------------- */
/* Index tests                                                            */
/* ---------------------------------------------------------------------- */

bool ctype_equal(ctype c1, ctype c2) { return c1 == c2; }
bool ctype_isUnknown(ctype c) { return c == ctype_unknown; }
bool ctype_isUndefined(ctype c) { return c == ctype_undefined; }
bool ctype_isDefined(ctype c) { return c != ctype_undefined; }
bool ctype_isVoid(ctype c) { return c == ctype_void; }
bool ctype_isDirectBool(ctype c) { return c == ctype_bool; }
bool ctype_isFloat(ctype c) { return c == ctype_float; }
bool ctype_isDoubleOrLongDouble(ctype c) { return c == ctype_double || c == ctype_ldouble; }
// A range test, so the floating types must keep adjacent indices from ctype_float to
// ctype_ldouble.
bool ctype_isRealPrim(ctype c) { return c >= ctype_float && c <= ctype_ldouble; }
bool ctype_isFloatingPrim(ctype c) { return ctype_isRealPrim(c); }
// The unknown type passes this test and the next, so a type that could not be determined does not
// lead to a further mismatch.
bool ctype_isPlainChar(ctype c) { return c == ctype_char || c == ctype_unknown; }
bool ctype_isUnsignedChar(ctype c) { return c == ctype_uchar || c == ctype_unknown; }
bool ctype_isIntOrShortKind(ctype c) { return c >= ctype_int && c <= ctype_ulint; }
bool ctype_isElips(ctype c) { return c == ctype_elipsMarker; }
bool ctype_isMissingParamsMarker(ctype c) { return c == ctype_missingParamsMarker; }
ctype ctype_orInt(ctype c) { return c == ctype_unknown ? ctype_int : c; }

/* ---------------------------------------------------------------------- */
/* Integral, boolean and character tests                                  */
/* ---------------------------------------------------------------------- */

bool ctype_isInt(ctype c)
{
  // The unknown type counts as an int. The range on the next line depends on the order of the
  // fixed indices; beyond it, characters, booleans and enumerations count as ints just when their
  // flag is on.
  if (c == ctype_unknown) return true;
  if (c >= ctype_int && c <= ctype_signedintegral) return true;
  if ((c == ctype_uchar || c == ctype_char) && context_getFlag(FLG_CHARINT)) return true;
  if (c == ctype_bool && context_getFlag(FLG_BOOLINT)) return true;
  if (context_getFlag(FLG_ENUMINT) && ctype_isEnum(c)) return true;
  return false;
}

// An enumeration is numeric whatever the enumint flag says, unlike in ctype_isInt.
bool ctype_isNumeric(ctype c)
{
  return ctype_isInt(c) || ctype_isRealPrim(c) || ctype_isEnum(c);
}

// Under boolint whatever passes ctype_isInt is boolean too, the unknown type included.
bool ctype_isBool(ctype c)
{
  return ctype_isManifestBool(c) || (context_getFlag(FLG_BOOLINT) && ctype_isInt(c));
}

bool ctype_isManifestBool(ctype c)
{
  if (c == ctype_bool) return true;
  // A user or abstract type is boolean when the symbol table says its type id is the one for the
  // boolean type. This looks at the name and does not resolve it, so ctype_realType can call it
  // without going round in a circle.
  if (ctype_isUA(c)) return usymtab_isBoolType(ctype_typeId(c));
  return false;
}

bool ctype_isCharLike(ctype c)
{
  if (c == ctype_unknown || c == ctype_uchar || c == ctype_char) return true;
  return context_getFlag(FLG_CHARINT) && ctype_isInt(c);
}

bool ctype_isCharPointer(ctype c)
{
  if (c == ctype_string) return true;
  return ctype_isPointer(c) && ctype_isCharLike(ctype_baseArrayPtr(c));
}

bool ctype_isIntCompatible(ctype c)
{
  if (c == ctype_unknown) return true;
  // The cast is valid because cttable_init places each primitive type at the index equal to its
  // cprim number. The boolean type is kept out, since boolint decides about it below.
  if (c >= 0 && c <= ctype_ldouble && c != ctype_bool
      && cprim_closeEnough(CPRIM_INT, (cprim)c)) {
    return true;
  }
  if ((c == ctype_uchar || c == ctype_char) && context_getFlag(FLG_CHARINT)) return true;
  if (c == ctype_bool && context_getFlag(FLG_BOOLINT)) return true;
  if (context_getFlag(FLG_ENUMINT) && ctype_isEnum(c)) return true;
  return false;
}

// Either alternative of a conjunction is enough. Typedef names are not resolved, so a caller that
// wants the type behind a name passes its real type.
bool ctype_isUnsigned(ctype c)
{
  if (ctype_isConj(c)) return ctype_isUnsigned(ctype_getConjA(c)) || ctype_isUnsigned(ctype_getConjB(c));
  return c == ctype_uchar || c == ctype_uint || c == ctype_usint || c == ctype_ulint
    || c == ctype_ullint || c == ctype_unsignedintegral;
}

// Simply the opposite of ctype_isUnsigned, so it is also true for types with no sign, such as
// pointers and structures.
bool ctype_isSigned(ctype c) { return !ctype_isUnsigned(c); }

bool ctype_isSignedIntegral(ctype c) { return ctype_realType(c) == ctype_signedintegral; }
bool ctype_isUnsignedIntegral(ctype c) { return ctype_realType(c) == ctype_unsignedintegral; }

bool ctype_isArbitraryIntegral(ctype c)
{
  ctype r = ctype_realType(c);
  return r >= ctype_anyintegral && r <= ctype_signedintegral;
}

/* ---------------------------------------------------------------------- */
/* Kind tests                                                             */
/* ---------------------------------------------------------------------- */

bool ctype_isConj(ctype c)
{
  // Answers false for any index outside the table without a report, so it can be asked before the
  // index is checked. A true answer also guarantees that the structure may be read as a
  // conjunction.
  if (c < 0 || c >= cttab.size) return false;
  ctentry e = cttab.entries[c];
  return e->kind == CTK_COMPLEX && e->cb != nullptr && e->cb->type == CT_CONJ;
}

bool ctype_isExplicitConj(ctype c)
{
  return ctype_isConj(c) && ct_base(c)->contents.conj.isExplicit;
}

// Looks at the entry itself and not through typedef names, whose entries are plain;
// ctype_isRealPointer resolves them. Complex entries have no pointer kind, so their structure is
// asked.
bool ctype_isPointer(ctype c)
{
  if (c == ctype_elipsMarker) return false;
  ctentry e = ct_entry(c);
  if (e->kind == CTK_COMPLEX) return ctbase_isPointer(e->cb);
  return e->kind == CTK_PTR;
}

bool ctype_isArray(ctype c)
{
  if (c == ctype_elipsMarker) return false;
  ctentry e = ct_entry(c);
  if (e->kind == CTK_COMPLEX) {
    // A complex entry is judged by its resolved structure. The derived entries already tell by
    // their kind, for arrays with and without a size.
    ctbase r = ctbase_realType(e->cb);
    return ctbase_isKind(r, CT_ARRAY) || ctbase_isKind(r, CT_FIXEDARRAY);
  }
  return e->kind == CTK_ARRAY;
}

bool ctype_isFixedArray(ctype c)
{
  if (c == ctype_elipsMarker) return false;
  return ctbase_isKind(ctbase_realType(ct_entry(c)->cb), CT_FIXEDARRAY);
}

bool ctype_isIncompleteArray(ctype c)
{
  return ctype_isArray(c) && !ctype_isFixedArray(c);
}

bool ctype_isPointerOrArray(ctype c)
{
  return ctype_isArray(c) || ctype_isPointer(c);
}

bool ctype_isFunction(ctype c)
{
  if (ct_isMarker(c)) return false;
  return ctbase_isFunction(ct_entry(c)->cb);
}

bool ctype_isStruct(ctype c)
{
  ctentry e = ct_entry(c);
  return e->kind == CTK_COMPLEX && ctbase_isStruct(e->cb);
}

bool ctype_isUnion(ctype c)
{
  ctentry e = ct_entry(c);
  return e->kind == CTK_COMPLEX && ctbase_isUnion(e->cb);
}

bool ctype_isStructOrUnion(ctype c)
{
  return ctype_isStruct(c) || ctype_isUnion(c);
}

bool ctype_isEnum(ctype c)
{
  // Accepts any index without a report, as ctype_combine and the promotion code ask about types
  // they have not checked.
  if (c < 0 || c >= cttab.size) return false;
  ctentry e = cttab.entries[c];
  return e->kind == CTK_COMPLEX && ctbase_isEnum(e->cb);
}

bool ctype_isUser(ctype c)
{
  return ctbase_isKind(ct_base(c), CT_USER);
}

bool ctype_isUA(ctype c)
{
  return ctbase_isUA(ct_base(c));
}

bool ctype_isAbstract(ctype c)
{
  if (ctype_isConj(c)) return ctype_isAbstract(ctype_getConjA(c)) || ctype_isAbstract(ctype_getConjB(c));
  if (c < 0 || c >= cttab.size) return false;
  ctentry e = cttab.entries[c];
  if (e->kind != CTK_PLAIN || e->cb == nullptr || e->cb->type != CT_ABSTRACT) return false;
  /* A struct or union tag used before its definition is abstract only
  ** while its fields are unknown: once the tag is defined, the types
  ** that named it early are its plain struct or union. */
  uentry te = usymtab_getGlobalEntrySafe(e->cb->contents.tid);
  return !(uentry_isAnyTag(te) && ctype_isStructOrUnion(uentry_getType(te)));
}

bool ctype_isVoidPointer(ctype c)
{
  // A complex entry is judged by its own structure alone. Other types may reach void through
  // typedef names in the last line.
  if (ct_isComplexEntry(c)) {
    ctbase cb = ct_base(c);
    return cb != nullptr && cb->type == CT_POINTER && cb->contents.base == ctype_void;
  }
  if (c == ctype_voidPointer) return true;
  return ctype_isRealPointer(c) && ctype_isVoid(ctype_baseArrayPtr(c));
}

/* ---------------------------------------------------------------------- */
/* Tests through typedef names and conjunctions                           */
/* ---------------------------------------------------------------------- */

#define CT_EITHER(fn, c) \
  if (ctype_isConj(c)) return fn(ctype_getConjA(c)) || fn(ctype_getConjB(c))

bool ctype_isRealPointer(ctype c)
{
  // CT_EITHER returns from the function when c is a conjunction, with true if one alternative
  // passes. Below it c is a single type.
  CT_EITHER(ctype_isRealPointer, c);
  ctype r = ctype_realType(c);
  return r != ctype_elipsMarker && ctype_isPointer(r);
}

bool ctype_isRealFunction(ctype c)
{
  CT_EITHER(ctype_isRealFunction, c);
  return ctype_isFunction(ctype_realType(c));
}

// Primitive and named types are plain entries. The tests below resolve just these, while derived
// and complex types fall through to their own rules.
static bool ct_isPlainEntry(ctype c)
{
  return ct_entry(c)->kind == CTK_PLAIN;
}

bool ctype_isRealVoid(ctype c)
{
  if (ct_isPlainEntry(c)) return ctype_realType(c) == ctype_void;
  CT_EITHER(ctype_isRealVoid, c);
  return false;
}

bool ctype_isRealInt(ctype c)
{
  if (ct_isPlainEntry(c)) return ctype_isInt(ctype_realType(c));
  CT_EITHER(ctype_isRealInt, c);
  // An enumeration itself is a complex entry and arrives here. One reached by a typedef name is
  // handled by ctype_isInt above, under the same flag.
  return ctype_isEnum(c) && context_getFlag(FLG_ENUMINT);
}

bool ctype_isRealNumeric(ctype c)
{
  if (ct_isPlainEntry(c)) return ctype_isNumeric(ctype_realType(c));
  CT_EITHER(ctype_isRealNumeric, c);
  /* An enumeration is numeric (its members are int constants), as it is
  ** when reached through a typedef name. */
  return ctype_isEnum(c);
}

bool ctype_isRealBool(ctype c)
{
  // Uses ctype_realishType because ctype_realType can turn the boolean type into int, and the
  // answer would then be lost.
  if (ct_isPlainEntry(c)) return ctype_isBool(ctype_realishType(c));
  CT_EITHER(ctype_isRealBool, c);
  return false;
}

bool ctype_isArrayDeep(ctype c)
{
  CT_EITHER(ctype_isArrayDeep, c);
  return ctype_isArray(ctype_realType(c));
}

bool ctype_isArrayOrPointerDeep(ctype c)
{
  CT_EITHER(ctype_isArrayOrPointerDeep, c);
  return ctype_isPointerOrArray(ctype_realType(c));
}

bool ctype_isStructOrUnionDeep(ctype c)
{
  CT_EITHER(ctype_isStructOrUnionDeep, c);
  return ctype_isStructOrUnion(ctype_realType(c));
}

/* Deep: a typedef name of an array or structure is one too. */
bool ctype_isStructOrArrayDeep(ctype c)
{
  // The name is resolved before the alternatives are split, so a typedef name for a conjunction is
  // also tested on both sides.
  ctype r = ctype_realType(c);
  CT_EITHER(ctype_isStructOrArrayDeep, r);
  return ctype_isArray(r) || ctype_isStructOrUnion(r);
}

bool ctype_isAbstractDeep(ctype c)
{
  if (ctype_isAbstract(ctype_realType(c))) return true;
  CT_EITHER(ctype_isAbstractDeep, c);
  return false;
}

bool ctype_isVoidDeep(ctype c)
{
  if (c == ctype_void) return true;
  // Follows the first alternative alone: void | int passes and int | void does not.
  return ctype_isConj(c) && ctype_isVoidDeep(ctype_getConjA(c));
}

// c must be a user or abstract type, since the lookup goes by type id; callers test ctype_isUA
// first.
static uentry ct_typeEntry(ctype c)
{
  return usymtab_getTypeEntry(ctype_typeId(c));
}

/* A pointer to a function is a pointer to no storage: nothing is modified,
** shared, owned or released through it. */
bool ctype_isMutable(ctype c)
{
  // For a named type the datatype's entry decides, and no look is taken at the type behind it.
  if (ctype_isUA(c)) return uentry_isMutableDatatype(ct_typeEntry(c));
  ctype r = ctype_realType(c);
  return ctype_isPointer(r) && !ctype_isFunction(r);
}

bool ctype_isRefCounted(ctype c)
{
  if (ctype_isUA(c)) return uentry_isRefCountedDatatype(ct_typeEntry(c));
  return false;
}

// Follows typedef names down and asks ctype_isMutable at each step, so one layer that is not
// mutable makes the answer false. The walk ends with true at the unknown type, at a type without a
// name, or at a name that resolves to itself.
bool ctype_isMutableThroughTypedefs(ctype c)
{
  for (int guard = 0; guard < 1000; guard++) {
    if (c == ctype_unknown) return true;
    CT_EITHER(ctype_isMutableThroughTypedefs, c);
    if (!ctype_isMutable(c)) return false;
    if (!ctype_isUA(c)) return true;
    ctype r = ctype_realType(c);
    if (r == c) return true;
    c = r;
  }
  return true;
}

#undef CT_EITHER

/* ---------------------------------------------------------------------- */
/* Navigation                                                             */
/* ---------------------------------------------------------------------- */

ctype ctype_realType(ctype c)
{
  ctype r = c;
  // Resolves a user or abstract name through its symbol table entry; other types, markers
  // included, pass through unchanged.
  if (ctype_isUA(c)) r = uentry_getRealType(ct_typeEntry(c));
  // Comes after the name is resolved, so a name that stands for the boolean type becomes int as
  // well wherever the context may see the boolean type's representation.
  if (ctype_isManifestBool(r) && context_canAccessBool()) r = ctype_int;
  return r;
}

// Like ctype_realType, but the boolean type stays ctype_bool. Use this when the difference between
// bool and int matters.
ctype ctype_realishType(ctype c)
{
  if (ctype_isUA(c)) {
    if (ctype_isManifestBool(c)) return ctype_bool;
    return uentry_getRealType(ct_typeEntry(c));
  }
  return c;
}

ctype ctype_forceRealType(ctype c)
{
  if (ctype_isUA(c)) return uentry_getForceRealType(ct_typeEntry(c));
  return c;
}

typeId ctype_typeId(ctype c)
{
  return ctbase_typeId(ct_base(c));
}

// Gives the element or pointed-to type. If both sides of a conjunction are pointers or arrays, the
// result is the conjunction of their bases; if one is, that side is followed, so int * | char
// gives int. When neither is, the second side is followed.
ctype ctype_baseArrayPtr(ctype c)
{
  for (int guard = 0; guard < 10000; guard++) {
    if (ctype_isConj(c)) {
      ctype a = ctype_getConjA(c);
      ctype b = ctype_getConjB(c);
      bool pa = ctype_isPointerOrArray(a);
      if (pa && ctype_isPointerOrArray(b)) {
        ctype eb = ctype_baseArrayPtr(b);
        ctype ea = ctype_baseArrayPtr(a);
        return ctype_makeConj(ea, eb);
      }
      c = pa ? a : b;
      continue;
    }
    break;
  }

  // Integers have no base, and their link would be reported as bogus below, so they and the
  // unknown type answer ctype_unknown quietly.
  if (ctype_isInt(c)) return ctype_unknown;

  ctype r = ctype_realType(c);
  // Reads the base link of the entry and not its structure. Complex entries are made with
  // ctype_undefined there, so a function or structure ends in the report.
  ctype base = ct_entry(r)->base;
  if (base < 0 || base >= cttab.size
      || cttab.entries[base]->kind == CTK_INVALID || cttab.entries[base]->kind == CTK_DNE) {
    llbug(cstring_copy("ctype_baseArrayPtr: bogus ctype"));
    return ctype_unknown;
  }
  return base;
}

// A typedef name for an array is not seen as an array by ctype_isArray and is returned as it is.
ctype ctype_arrayToPointer(ctype c)
{
  if (ctype_isArray(c)) return ctype_makePointer(ctype_baseArrayPtr(c));
  return c;
}

// Goes down through pointers, arrays and the first alternative of conjunctions until another kind
// is met: a pointer to an array of char gives char. Functions and structures stop the walk and are
// returned whole.
ctype ctype_getBaseType(ctype c)
{
  for (int guard = 0; guard < 10000; guard++) {
    ctentry e = ct_entry(c);
    switch (e->kind) {
      case CTK_PLAIN:
        return c;
      case CTK_PTR:
      case CTK_ARRAY:
        c = ctype_baseArrayPtr(c);
        continue;
      // Complex entries carry no base link, so the next type is read from the structure.
      case CTK_COMPLEX: {
        ctbase cb = e->cb;
        if (cb == nullptr) return c;
        switch (cb->type) {
          case CT_POINTER:
          case CT_ARRAY:
            c = cb->contents.base;
            continue;
          case CT_FIXEDARRAY:
            c = cb->contents.farray.base;
            continue;
          case CT_CONJ:
            c = cb->contents.conj.a;
            continue;
          default:
            return c;
        }
      }
      case CTK_EMPTY:
        llbug(cstring_copy("ctype_getBaseType: unknown ctype"));
        break;
      case CTK_INVALID:
        llbug(cstring_copy("ctype_getBaseType: invalid ctype"));
        break;
      default:
        llbug(cstring_copy("ctype_newBase: bad case"));
        break;
    }
    // The entries without a usable type leave the switch and arrive here, where the answer is the
    // unknown type.
    llbug(cstring_copy("ctype_getBaseType: unreachable code"));
    return ctype_unknown;
  }
  return c;
}

ctype ctype_stripPointers(ctype c)
{
  return ct_stripAP(c);
}

// Adds n pointer layers directly above the base type and puts the outer layers back. An array of
// char with n = 1 becomes an array of char *: the base char turns into char *, and ctype_newBase
// lays the array over it. For a function the pointers go into the result type.
ctype ctype_addBasePointers(int n, ctype c)
{
  ctbase cb = ct_base(c);
  if (cb != nullptr && cb->type == CT_FCN) {
    return ctype_makeParamsFunction(ctype_addBasePointers(n, cb->contents.fcn.rettype),
                                    ctbase_copyParams(cb->contents.fcn.params));
  }
  ctype b = ctype_getBaseType(c);
  for (int i = 0; i < n; i++) b = ctype_makePointer(b);
  return ctype_newBase(c, b);
}

ctype ctype_baseFunction(ctype c)
{
  return ctbase_baseFunction(ct_entry(c)->cb);
}

// The list remains the entry's. Code that builds another function from it takes a copy first, as
// ctype_makeConj does.
uentryList ctype_argsFunction(ctype c)
{
  return ctbase_argsFunction(ct_entry(c)->cb);
}

uentryList ctype_getFields(ctype c)
{
  return ctbase_getuentryList(ct_entry(c)->cb);
}

// The tag is borrowed from the structure. cenum is read just for CT_ENUM, as the union holds other
// data for other kinds.
cstring ctype_enumTag(ctype c)
{
  if (!ctype_isEnum(c)) {
    llassert_fail("ctype_isEnum (c)", __FILE__, __LINE__);
    return nullptr;
  }
  ctbase cb = ct_base(c);
  return cb->type == CT_ENUM ? cb->contents.cenum.tag : nullptr;
}

enumNameList ctype_enumMembers(ctype c)
{
  if (!ctype_isEnum(c)) {
    llassert_fail("ctype_isEnum (c)", __FILE__, __LINE__);
    return nullptr;
  }
  return ctbase_enumMembers(ct_base(c));
}

// Expects a conjunction, so callers test ctype_isConj first. For anything else the mistake is
// reported, and ctype_unknown is the answer if the assertion returns.
ctype ctype_getConjA(ctype c)
{
  if (!ctype_isConj(c)) llbug(cstring_copy("ctype_getConjA: not a conj"));
  ctbase cb = ct_base(c);
  if (cb == nullptr || cb->type != CT_CONJ) {
    llassert_fail("c->type == CT_CONJ", __FILE__, __LINE__);
    return ctype_unknown;
  }
  return cb->contents.conj.a;
}

ctype ctype_getConjB(ctype c)
{
  if (!ctype_isConj(c)) llbug(cstring_copy("ctype_getConjB: not a conj"));
  ctbase cb = ct_base(c);
  if (cb == nullptr || cb->type != CT_CONJ) {
    llassert_fail("c->type == CT_CONJ", __FILE__, __LINE__);
    return ctype_unknown;
  }
  return cb->contents.conj.b;
}

/* ---------------------------------------------------------------------- */
/* Library text                                                           */
/* ---------------------------------------------------------------------- */

/* While the type table is read, type indices are checked against the
** number of lines of its section (entries may name later ones); -1
** otherwise, when the table's size is the bound (s_loadBound is defined
** above, beside the accessors that check it). */

static int ct_indexBound(void)
{
  return s_loadBound >= 0 ? s_loadBound : cttab.size;
}

// Returns a new string with the index. A negative index, such as a special value without an entry,
// is written as 0 and so reads back as the unknown type; a named type that bears the boolean name
// is written as index 2 in place of its own.
cstring ctype_dump(ctype c)
{
  if (c < 0) return cstring_copy("0");
  ctbase cb = ct_base(c);
  if (cb != nullptr && (cb->type == CT_USER || cb->type == CT_ABSTRACT)) {
    uentry e = usymtab_getGlobalEntrySafe(usymtab_convertIdQuiet(cb->contents.tid));
    if (e != nullptr && cstring_equal(uentry_rawName(e), context_getBoolName())) return cstring_copy("2");
  }
  return message("%d", c);
}

// Advances the cursor past the number. While a section of 100 lines is loaded, 0 to 99 are
// accepted even if the entry is not read yet; anything else is reported and becomes the unknown
// type.
ctype ctype_undump(char **s)
{
  int i = getInt(s);
  if (i < 0 || i >= ct_indexBound()) {
    llbug(message("Library type index out of range: %d", i));
    return ctype_unknown;
  }
  return i;
}

// Writes kind, structure and links, with short endings for common cases: & for no links at all, !
// for an undefined base alone, ^ and a number for an undefined base with a pointer link, and a
// base followed by & when the other two are missing. Otherwise all three numbers are written.
// ctentry_undump tells the forms apart by these characters, so the two must change together.
cstring ctentry_dump(ctentry e)
{
  if (e == nullptr) return cstring_copy("-2 ?!");
  int kind = (int)e->kind;
  cstring cb = ctbase_dump(e->cb);
  if (e->base == ctype_dne && e->ptr == ctype_dne && e->array == ctype_dne) {
    return message("%d %q&", kind, cb);
  }
  if (e->base == ctype_undefined && e->array == ctype_dne) {
    if (e->ptr == ctype_dne) return message("%d %q!", kind, cb);
    return message("%d %q^%d", kind, cb, e->ptr);
  }
  if (e->ptr == ctype_dne && e->array == ctype_dne) return message("%d %q%d&", kind, cb, e->base);
  return message("%d %q%d %d %d", kind, cb, e->base, e->ptr, e->array);
}

/* An index stored in an entry line: a table index or one of the two
** markers an entry may hold. */
static ctype ct_undumpLink(char **s)
{
  int i = getInt(s);
  // The two markers are legal here although they are not table indices, which is why ctype_undump
  // cannot be used for links.
  if (i == ctype_dne || i == ctype_undefined) return i;
  if (i < 0 || i >= ct_indexBound()) {
    llbug(message("Library type index out of range: %d", i));
    return ctype_dne;
  }
  return i;
}

// Reads what ctentry_dump writes. The three links start as ctype_dne, and each form sets just the
// ones it carries. The new entry owns the structure that was read.
ctentry ctentry_undump(char **s)
{
  ctkind kind = ctkind_fromInt(getInt(s));
  ctbase cb = ctbase_undump(s);
  ctype base = ctype_dne;
  ctype ptr = ctype_dne;
  ctype array = ctype_dne;

  if (**s == '\0' || reader_skipChar(s, '&')) {
    /* all three -1 (also after a structure text that could not be read,
    ** whose line has been given up) */
  } else if (reader_skipChar(s, '!')) {
    base = ctype_undefined;
  } else if (reader_skipChar(s, '^')) {
    base = ctype_undefined;
    ptr = ct_undumpLink(s);
  } else {
    // A number comes first in both remaining forms; the character after it tells whether pointer
    // and array links follow.
    base = ct_undumpLink(s);
    if (!reader_skipChar(s, '&')) {
      ptr = ct_undumpLink(s);
      array = ct_undumpLink(s);
    }
  }
  return ctentry_make(kind, cb, base, ptr, array);
}

void cttable_dump(FILE *f)
{
  // The size test also keeps step above zero for the remainder below. With 6000 types step is 1200
  // and dots appear at entries 1, 1201, 2401, 3601 and 4801.
  bool progress = context_getFlag(FLG_SHOWSCAN) && cttab.size > 5000;
  int step = 1;
  if (progress) {
    fprintf(llerror_msgStream(), " >\n");
    fprintf(llerror_msgStream(), "< Dumping type table (%d types) ", cttab.size);
    step = cttab.size / 5;
  }
  // One line per entry in index order: the position of a line is the type's index when
  // cttable_load reads it back, so no entry may be skipped.
  for (int i = 0; i < cttab.size; i++) {
    /* Lines are read back whole whatever their length, so a long line
    ** (a struct with many fields) needs no limit here. */
    cstring s = ctentry_dump(cttab.entries[i]);
    /* A write that fails is answered when the library file is finished. */
    (void)fputs(cstring_toCharsSafe(s), f);
    (void)fputc('\n', f);
    cstring_free(s);
    if (progress && i != 0 && (i - 1) % step == 0) {
      // The dots go to stderr, so the message stream is flushed first to keep the output in order.
      fflush(llerror_msgStream());
      fprintf(stderr, ".");
      fflush(stderr);
    }
  }
  if (progress) fprintf(stderr, " >\n< Continuing dump ");
}

/* The fixed entries a table must begin with, as cttable_init makes them
** (pointer and array links of the derived entries may have been set). */
static bool ct_hasFixedEntries(void)
{
  // Comes first because the checks below index the table up to the sentinel.
  if (cttab.size < ctype_firstFree) return false;
  for (int i = 0; i <= (int)CPRIM_LDOUBLE; i++) {
    ctentry e = cttab.entries[i];
    ctuid want = i == 0 ? CT_UNKNOWN : (i == (int)CPRIM_BOOL ? CT_BOOL : CT_PRIM);
    if (e->kind != CTK_PLAIN || e->cb == nullptr || e->cb->type != want) return false;
    // The primitive number must equal the index, since ctype_isIntCompatible casts one to the
    // other.
    if (want == CT_PRIM && (int)e->cb->contents.prim != i) return false;
    if (e->ptr != 19 + i || e->array != 38 + i) return false;

    // The pointer and array entries are checked in both places that name their base, the structure
    // and the link, because different queries read one or the other.
    ctentry p = cttab.entries[19 + i];
    if (p->kind != CTK_PTR || p->cb == nullptr || p->cb->type != CT_POINTER || p->cb->contents.base != i ||
        p->base != i) {
      return false;
    }
    ctentry a = cttab.entries[38 + i];
    if (a->kind != CTK_ARRAY || a->cb == nullptr || a->cb->type != CT_ARRAY || a->cb->contents.base != i ||
        a->base != i) {
      return false;
    }
  }
  ctentry sentinel = cttab.entries[ctype_sentinel];
  return sentinel->kind == CTK_INVALID && sentinel->cb == nullptr;
}

/* Derived entries must hold the structure their kind promises, since
** the type queries rely on it. */
static bool ct_entryIsSound(ctentry e)
{
  switch (e->kind) {
    case CTK_PTR:
      // The base must be a real index, as ctype_baseArrayPtr follows the link; ctype_dne or
      // ctype_undefined would pass the reader but not this test.
      return e->cb != nullptr && e->cb->type == CT_POINTER && e->base >= 0;
    case CTK_ARRAY:
      return e->cb != nullptr && (e->cb->type == CT_ARRAY || e->cb->type == CT_FIXEDARRAY) && e->base >= 0;
    case CTK_PLAIN:
    case CTK_COMPLEX:
      // A plain entry needs a structure. A complex one may lack it, and queries such as
      // ctype_isConj test for null.
      return e->cb != nullptr || e->kind == CTK_COMPLEX;
    default:
      return true;
  }
}

// Replaces the table by the one in f. The section's lines are collected first and parsed
// afterwards, because entries may name later ones and the number of lines has to be known to check
// such an index.
void cttable_load(FILE *f)
{
  // The table must be empty so that each line's index equals its position, and the conjunction
  // memo must be clear for ctype_recordConj.
  cttable_reset();

  /* Kept between loads: a damaged line ends the run from inside the loop
  ** below, and the fuzz targets go on to the next input from there, so
  ** locals would never be destroyed. */
  static std::vector<std::string> lines;
  static std::string line;
  lines.clear();
  line.clear();
  bool have = kvilib_readLine(f, line);
  while (have && !line.empty() && line[0] == ';') have = kvilib_readLine(f, line);
  // The section ends at the next line that begins with a semicolon, at an empty line or at the end
  // of the file. The line that ends it has been read from f by then.
  while (have && !line.empty() && line[0] != ';') {
    lines.push_back(line);
    have = kvilib_readLine(f, line);
  }

  // From here the index readers check against the number of lines and not against the growing
  // table. The value has to return to -1 once the loop ends.
  s_loadBound = (int)lines.size();
  for (std::string &l : lines) {
    /* The readers stop at a NUL: what follows it would go unread. */
    if (l.find('\0') != std::string::npos) llbug(message("Library line holds a NUL character: %s", l.c_str()));
    char *cursor = l.data();
    ctentry e = ctentry_undump(&cursor);
    while (*cursor == ' ' || *cursor == '\t') cursor++;
    // Trailing blanks are accepted; anything else after the entry is reported.
    if (*cursor != '\0') llbug(message("Junk in load file (type table): %s", cursor));
    if (!ct_entryIsSound(e)) {
      llbug(message("Library type entry does not fit its kind: %s", l.c_str()));
      ctentry_free(e);
      // An entry that does not fit its kind is replaced, not dropped, so the entries after it keep
      // the indices that other lines use for them.
      e = ctentry_make(CTK_PLAIN, ctbase_createUnknown(), ctype_dne, ctype_dne, ctype_dne);
    }
    // Appends without looking for an equal entry, since merging two lines would shift all later
    // indices.
    ctype c = cttable_append(e);
    ctbase cb = e->cb;
    // Puts the memoised conjunctions back in their slots, so that ctype_makeConj returns the
    // loaded entries. Explicit conjunctions have no slots.
    if (cb != nullptr && cb->type == CT_CONJ && !cb->contents.conj.isExplicit) ctype_recordConj(c);
    /* A damaged library is not used: nothing more of it is read. */
    if (kvilib_loadDamaged()) break;
  }
  s_loadBound = -1;
  lines.clear();
  // Leaves what has been read in the table and skips the check of the fixed entries.
  if (kvilib_loadDamaged()) return;

  // Constants such as ctype_string are fixed indices, so a table without the expected first
  // entries cannot be used. It is emptied, which cttable_init requires, and built anew.
  if (!ct_hasFixedEntries()) {
    llbug(message("Library type table is corrupted: it lacks the %d fixed entries", (int)ctype_firstFree));
    cttable_reset();
    cttable_init();
  }
}
