/*
** ctbase.cpp: type structures: construction, release, queries, the
** structural order, near-equality, structural matching, printed forms and
** the rebuilding of expected-function placeholders.
*/
#include "basic.h"
#include "ctbase.h"
#include "cstring.h"
#include "message.h"
#include "flags.h"
#include "context.h"
#include "llerror.h"
#include "enumNameList.h"
#include "usymtab.h"
#include "uentry.h"
#include "general.h"
#include "fileloc.h"

#include <cstring>

// Marks the absence of a type id. typeId_isValid compares with this one value, so other negative
// numbers pass it; ctbase_undump therefore rejects negative ids by itself.
static const typeId kInvalidTypeId = -17;

static bool typeId_isValid(typeId u) { return u != kInvalidTypeId; }

/* ---------------------------------------------------------------------- */
/* Constructors                                                           */
/* ---------------------------------------------------------------------- */

static ctbase ctbase_new(ctuid kind)
{
  // Sets the kind and nothing else. The constructors below have to fill the part of contents that
  // belongs to the kind, since the other functions choose what to read by it.
  ctbase c = dnew(struct s_ctbase);
  c->type = kind;
  return c;
}

// One shared structure each for unknown and bool, made on first use. Many types may hold them, so
// ctbase_free skips both and nobody may change their contents.
static ctbase s_unknownBase = nullptr;
static ctbase s_boolBase = nullptr;

/* Enum structures are ordered by creation so that every run sorts types
** the same way (addresses differ from run to run). */
static unsigned int s_enumSerial = 0;

// Fixed arrays are left out on purpose: their element type is in farray.base, while pointers and
// arrays keep theirs in contents.base. A caller that treats all three alike has to choose the
// field by kind, as ctbase_derivedBase does.
bool ctuid_isAP(ctuid c)
{
  return c == CT_POINTER || c == CT_ARRAY;
}

ctbase ctbase_createUnknown(void)
{
  if (s_unknownBase == nullptr) s_unknownBase = ctbase_new(CT_UNKNOWN);
  return s_unknownBase;
}

ctbase ctbase_createBool(void)
{
  if (s_boolBase == nullptr) s_boolBase = ctbase_new(CT_BOOL);
  return s_boolBase;
}

ctbase ctbase_createPrim(cprim p)
{
  ctbase c = ctbase_new(CT_PRIM);
  c->contents.prim = p;
  return c;
}

ctbase ctbase_createUser(typeId u)
{
  ctbase c = ctbase_new(CT_USER);
  if (!typeId_isValid(u)) llassert_fail("typeId_isValid (u)", __FILE__, __LINE__);
  c->contents.tid = u;
  return c;
}

ctbase ctbase_createAbstract(typeId u)
{
  ctbase c = ctbase_new(CT_ABSTRACT);
  c->contents.tid = u;
  if (!typeId_isValid(c->contents.tid)) {
    llassert_fail("typeId_isValid (c->contents.tid)", __FILE__, __LINE__);
  }
  return c;
}

ctbase ctbase_makePointer(ctype b)
{
  ctbase c = ctbase_new(CT_POINTER);
  c->contents.base = b;
  return c;
}

ctbase ctbase_makeArray(ctype b)
{
  ctbase c = ctbase_new(CT_ARRAY);
  c->contents.base = b;
  return c;
}

ctbase ctbase_makeFixedArray(ctype b, int size)
{
  ctbase c = ctbase_new(CT_FIXEDARRAY);
  c->contents.farray.base = b;
  c->contents.farray.size = size;
  return c;
}

// The new structure takes over params: liveparams makes ctbase_free release the list, so the
// caller must not free it or give it to a second owning structure.
ctbase ctbase_makeFunction(ctype ret, uentryList params)
{
  ctbase c = ctbase_new(CT_FCN);
  c->contents.fcn.rettype = ret;
  c->contents.fcn.params = params;
  c->contents.fcn.liveparams = true;
  return c;
}

// For a parameter list that belongs to another structure. With liveparams false ctbase_free leaves
// the list alone, so its owner has to outlive this structure.
ctbase ctbase_makeSharedFunction(ctype ret, uentryList params)
{
  ctbase c = ctbase_new(CT_FCN);
  c->contents.fcn.rettype = ret;
  c->contents.fcn.params = params;
  c->contents.fcn.liveparams = false;
  return c;
}

// Tag and fields belong to the structure from here on and are released with it, so a tag that is
// still needed elsewhere has to be copied first. The same holds for unions and enums.
ctbase ctbase_createStruct(cstring tag, uentryList fields)
{
  ctbase c = ctbase_new(CT_STRUCT);
  c->contents.su.tag = tag;
  c->contents.su.fields = fields;
  return c;
}

ctbase ctbase_createUnion(cstring tag, uentryList fields)
{
  ctbase c = ctbase_new(CT_UNION);
  c->contents.su.tag = tag;
  c->contents.su.fields = fields;
  return c;
}

// A missing tag is reported and replaced by a made-up one, so later code finds a tag to compare
// and print. The serial is raised before use: the first enum gets 1, the second 2, and
// ctbase_compare sorts by it.
ctbase ctbase_createEnum(cstring tag, enumNameList members)
{
  ctbase c = ctbase_new(CT_ENUM);
  if (tag == nullptr) {
    llbug(cstring_copy("Undefined enum tag!"));
    tag = fakeTag();
  }
  c->contents.cenum.tag = tag;
  c->contents.cenum.members = members;
  c->contents.cenum.serial = ++s_enumSerial;
  return c;
}

// The sides are not interchangeable: a is tried first when matching and is the one printed for an
// implicit conjunction. isExplicit makes the printed forms show both.
ctbase ctbase_makeConj(ctype a, ctype b, bool isExplicit)
{
  ctbase c = ctbase_new(CT_CONJ);
  c->contents.conj.a = a;
  c->contents.conj.b = b;
  c->contents.conj.isExplicit = isExplicit;
  return c;
}

// A placeholder inside a function's result type while a declarator is being put together.
// ctbase_newBaseExpFcn turns it into real pointer, array and function layers.
ctbase ctbase_makeExpFcn(ctype b)
{
  ctbase c = ctbase_new(CT_EXPFCN);
  c->contents.base = b;
  return c;
}

// Releases the structure with the strings and lists it owns. Types held as ctype, such as a
// pointer's base or a function's result, are not released here.
void ctbase_free(ctbase c)
{
  if (c == nullptr || c == s_unknownBase || c == s_boolBase) return;

  switch (c->type) {
    case CT_FCN:
      if (c->contents.fcn.liveparams && c->contents.fcn.params != nullptr) {
        uentryList_free(c->contents.fcn.params);
        c->contents.fcn.params = nullptr;
      }
      break;
    case CT_STRUCT:
    case CT_UNION:
      cstring_free(c->contents.su.tag);
      if (c->contents.su.fields != nullptr) uentryList_free(c->contents.su.fields);
      break;
    case CT_ENUM:
      cstring_free(c->contents.cenum.tag);
      enumNameList_free(c->contents.cenum.members);
      break;
    default:
      break;
  }
  sfree(c);
}

/* ---------------------------------------------------------------------- */
/* Queries                                                                */
/* ---------------------------------------------------------------------- */

bool ctbase_isDefined(ctbase c) { return c != nullptr; }
bool ctbase_isUndefined(ctbase c) { return c == nullptr; }

bool ctbase_isUA(ctbase c)
{
  return c != nullptr && (c->type == CT_USER || c->type == CT_ABSTRACT);
}

// Asking for the id of anything but a user or abstract type is reported and gives kInvalidTypeId,
// so a caller that may hold another kind should test with ctbase_isUA first.
typeId ctbase_typeId(ctbase c)
{
  if (ctbase_isUA(c)) return c->contents.tid;
  llbug(message("ctbase_typeId: bad call: %q", ctbase_unparse(c)));
  return kInvalidTypeId;
}

// A conjunction has a kind if either side has it, at any depth, so one structure can answer yes to
// two different kinds. Names are not resolved: a typedef of a struct is CT_USER here.
bool ctbase_isKind(ctbase c, ctuid kind)
{
  if (c == nullptr) return false;
  if (c->type == kind) return true;
  if (c->type == CT_CONJ) {
    return ctbase_isKind(ctype_getCtbase(c->contents.conj.a), kind)
      || ctbase_isKind(ctype_getCtbase(c->contents.conj.b), kind);
  }
  return false;
}

bool ctbase_isEnum(ctbase c) { return ctbase_isKind(c, CT_ENUM); }
// The outer name is resolved before the kind test, so a typedef of a struct counts as a struct.
// Names inside the sides of a conjunction are tested as they stand.
bool ctbase_isStruct(ctbase c) { return ctbase_isKind(ctbase_realType(c), CT_STRUCT); }
bool ctbase_isUnion(ctbase c) { return ctbase_isKind(ctbase_realType(c), CT_UNION); }
bool ctbase_isPointer(ctbase c) { return ctbase_isKind(ctbase_realType(c), CT_POINTER); }

// Stricter than ctbase_isPointer: a conjunction with a void pointer on one side is not accepted,
// because the kind is read directly.
bool ctbase_isVoidPointer(ctbase c)
{
  ctbase r = ctbase_realType(c);
  return r != nullptr && r->type == CT_POINTER && r->contents.base == ctype_void;
}

bool ctbase_isConj(ctbase c)
{
  return c != nullptr && c->type == CT_CONJ;
}

bool ctbase_isExplicitConj(ctbase c)
{
  if (c == nullptr || c->type != CT_CONJ) {
    llassert_fail("c->type == CT_CONJ", __FILE__, __LINE__);
    return false;
  }
  return c->contents.conj.isExplicit;
}

/*
** The structure a pointer's target stands for.  A target named by a
** typedef (typedef int (cb_t) (int); cb_t *p) is the typedef's real type,
** so that p points to a function as int (*p) (int) does; a name whose
** entry is not (yet) a datatype stands for itself.
*/
static ctbase ctbase_pointerTarget(ctype b)
{
  ctbase bb = ctype_getCtbase(b);
  if (bb == nullptr || !ctbase_isUA(bb) || usymtab_isBoolType(bb->contents.tid)) return bb;
  // The entry may be missing while declarations are still being read, hence the lookup that is
  // tested for null. In that case the name's own structure is returned, and the caller sees that
  // it is not a function.
  uentry te = usymtab_getGlobalEntrySafe(bb->contents.tid);
  if (te == nullptr || !uentry_isDatatype(te)) return bb;
  ctbase real = ctype_getCtbase(uentry_getRealType(te));
  return real != nullptr ? real : bb;
}

// True for a function and for a pointer to one, with a typedef behind the pointer looked through.
// A name given as c itself is not resolved; callers such as ctbase_baseFunction do that first.
bool ctbase_isFunction(ctbase c)
{
  if (c == ctbase_undefined) {
    llassert_fail("c != ctbase_undefined", __FILE__, __LINE__);
    return false;
  }
  if (c->type == CT_FCN) return true;
  if (c->type == CT_POINTER) {
    ctype b = c->contents.base;
    // The ellipsis and the missing-parameters marker are ruled out before the target's structure
    // is looked up.
    if (ctype_isElips(b) || ctype_isMissingParamsMarker(b)) return false;
    ctbase bb = ctbase_pointerTarget(b);
    return bb != nullptr && bb->type == CT_FCN;
  }
  return false;
}

// Replaces a user or abstract name by the structure its entry gives as the real type; other
// structures, null included, come back unchanged. The result is the existing structure, not a
// copy, so it must not be freed. It can still be a name when an abstract type's representation is
// hidden.
ctbase ctbase_realType(ctbase c)
{
  if (ctbase_isUA(c)) {
    typeId uid = c->contents.tid;
    // The boolean type is answered before its entry is read, so every name for it leads to the one
    // shared bool structure.
    if (usymtab_isBoolType(uid)) return ctbase_createBool();

    ctype rt = uentry_getRealType(usymtab_getTypeEntry(uid));
    ctbase ret = ctype_getCtbase(rt);
    if (ret == ctbase_undefined) {
      llassert_fail("ret != ctbase_undefined", __FILE__, __LINE__);
    }
    return ret;
  }
  return c;
}

// Gives the function structure itself, or the one a pointer leads to. For int (*p) (int) that is
// the structure with result int, from which the result and parameters can then be read.
ctbase ctbase_realFunction(ctbase c)
{
  if (c != nullptr && c->type == CT_FCN) return c;
  if (c == nullptr || !ctbase_isFunction(c)) {
    llassert_fail("ctbase_isFunction (c)", __FILE__, __LINE__);
    return ctbase_undefined;
  }
  ctbase res = ctbase_pointerTarget(c->contents.base);
  if (res == ctbase_undefined) llassert_fail("ctbase_isDefined (res)", __FILE__, __LINE__);
  return res;
}

ctype ctbase_baseFunction(ctbase c)
{
  // The name is resolved first and the pointer followed second. In the other order a typedef of a
  // function pointer would fail the function test.
  ctbase r = ctbase_realFunction(ctbase_realType(c));
  if (r == nullptr || r->type != CT_FCN) {
    // r is read right after this test, so the report has to end the run; carrying on would read
    // through a null pointer or the wrong part of contents.
    llerror_fatalBug(message("ctbase_baseFunction: bad call: %q", ctbase_unparse(c)));
  }
  return r->contents.fcn.rettype;
}

// The list returned still belongs to the function structure, or to the one it is shared with, and
// callers may read it but not free it. It can be null.
uentryList ctbase_argsFunction(ctbase c)
{
  ctbase r = ctbase_realFunction(ctbase_realType(c));
  if (r == nullptr || r->type != CT_FCN) {
    llerror_fatalBug(message("ctbase_argsFunction: bad call: %q", ctbase_unparse(c)));
  }
  return r->contents.fcn.params;
}

uentryList ctbase_getuentryList(ctbase c)
{
  ctbase r = ctbase_realType(c);
  if (r == nullptr || (r->type != CT_STRUCT && r->type != CT_UNION)) {
    llerror_fatalBug(message("ctbase_getuentryList: bad invocation: %q", ctbase_unparse(c)));
  }
  return r->contents.su.fields;
}

// The element type of an array or the target of a pointer, after resolving a name. Other kinds are
// reported and give ctype_unknown, so the caller still has a type to work with.
ctype ctbase_derivedBase(ctbase c)
{
  ctbase r = ctbase_realType(c);
  if (r != nullptr) {
    if (r->type == CT_FIXEDARRAY) return r->contents.farray.base;
    if (ctuid_isAP(r->type)) return r->contents.base;
  }
  llassert_fail("ctuid_isAP (ct)", __FILE__, __LINE__);
  return ctype_unknown;
}

// Unlike the struct and function queries this one does not resolve names: a typedef of an enum is
// reported and gives null, so the caller has to resolve it first.
enumNameList ctbase_enumMembers(ctbase c)
{
  if (c == nullptr) {
    llassert_fail("ctbase_isDefined (c)", __FILE__, __LINE__);
    return nullptr;
  }
  if (c->type != CT_ENUM) {
    llassert_fail("c->type == CT_ENUM", __FILE__, __LINE__);
    return nullptr;
  }
  return c->contents.cenum.members;
}

/* ---------------------------------------------------------------------- */
/* Order and near-equality                                                */
/* ---------------------------------------------------------------------- */

/* The entry-list orders and matcher; the same list (or none) is decided
** here without asking the list module. */
static int ct_compareParams(uentryList a, uentryList b, bool strict)
{
  if (a == b) return 0;
  // In the loose order a missing list sorts after any real one. The strict order hands a null on
  // to uentryList_compareStrict to place.
  if (!strict) {
    if (a == nullptr) return 1;
    if (b == nullptr) return -1;
  }
  return strict ? uentryList_compareStrict(a, b) : uentryList_compareParams(a, b);
}

static int ct_compareFields(uentryList a, uentryList b)
{
  if (a == b) return 0;
  if (a == nullptr) return 1;
  if (b == nullptr) return -1;
  return uentryList_compareFields(a, b);
}

static bool ct_matchParams(uentryList a, uentryList b, bool force, bool arg)
{
  // A missing list matches any parameters, as with a function declared without saying what it
  // takes. This makes the match non-transitive: two lists that differ can both match a null one.
  if (a == b || a == nullptr || b == nullptr) return true;
  return uentryList_matchParams(a, b, force, arg);
}

// Compares instead of subtracting, so values far apart cannot overflow and flip the sign. The
// result is exactly -1, 0 or 1.
static int int_cmp(long a, long b)
{
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Sorts by kind first and looks at the contents only within one kind. Names are not resolved, so a
// typedef and the struct it stands for are unequal here although ctbase_genMatch may accept them.
int ctbase_compare(ctbase c1, ctbase c2, bool strict)
{
  if (c1 == nullptr || c2 == nullptr) {
    llbug(cstring_copy("ctbase_compare: undefined ctbase"));
    return -1;
  }

  if (c1->type != c2->type) return int_cmp(c1->type, c2->type);

  switch (c1->type) {
    case CT_UNKNOWN:
    case CT_BOOL:
      return 0;
    case CT_PRIM:
      return int_cmp(c1->contents.prim, c2->contents.prim);
    case CT_USER:
    case CT_ABSTRACT:
      return int_cmp(c1->contents.tid, c2->contents.tid);
    case CT_ENUM:
      // By serial and not by tag: the same enum read twice gives two structures that differ here,
      // while ctbase_almostEqual, which goes by tag, takes them as equal.
      return int_cmp(c1->contents.cenum.serial, c2->contents.cenum.serial);
    case CT_POINTER:
    case CT_ARRAY:
    case CT_EXPFCN:
      return ctype_compare(c1->contents.base, c2->contents.base);
    case CT_FIXEDARRAY:
      // The size decides before the element type: an array of 3 sorts before one of 10 whatever
      // they hold, since int_cmp(3, 10) is -1.
      if (c1->contents.farray.size != c2->contents.farray.size) {
        return int_cmp(c1->contents.farray.size, c2->contents.farray.size);
      }
      return ctype_compare(c1->contents.farray.base, c2->contents.farray.base);
    case CT_FCN: {
      // The result type decides first; the parameter lists, which cost more to compare, are looked
      // at only on a tie.
      int r = ctype_compare(c1->contents.fcn.rettype, c2->contents.fcn.rettype);
      if (r != 0) return r;
      return ct_compareParams(c1->contents.fcn.params, c2->contents.fcn.params, strict);
    }
    case CT_STRUCT:
    case CT_UNION: {
      /* Structures with different tags are different types, whatever
      ** their fields. */
      int r = cstring_compare(c1->contents.su.tag, c2->contents.su.tag);
      // Brings the string comparison down to -1 or 1, the values int_cmp gives for the other
      // kinds.
      if (r != 0) return r < 0 ? -1 : 1;
      return ct_compareFields(c1->contents.su.fields, c2->contents.su.fields);
    }
    case CT_ENUMLIST:
      return 1;
    case CT_CONJ: {
      int r = ctype_compare(c1->contents.conj.a, c2->contents.conj.a);
      if (r != 0) return r;
      r = ctype_compare(c1->contents.conj.b, c2->contents.conj.b);
      if (r != 0) return r;
      return int_cmp(c1->contents.conj.isExplicit ? 1 : 0, c2->contents.conj.isExplicit ? 1 : 0);
    }
  }
  return 0;
}

/* Whether u, a user or abstract structure, is the type a reference to the
** tag of the struct or union c stands for: the type `struct t` has inside
** the declaration of struct t, before the fields are complete. */
static bool ctbase_isOwnTagRef(ctbase u, ctbase c)
{
  if (!ctbase_isUA(u) || (c->type != CT_STRUCT && c->type != CT_UNION)) return false;
  return usymtab_isTagNamed(u->contents.tid, c->type == CT_STRUCT, c->contents.su.tag);
}

// Tells whether two structures describe the same type, even if they were read separately. It goes
// by tags, type ids and element types and does not resolve typedefs. Unlike ctbase_genMatch it
// consults no flags of its own.
bool ctbase_almostEqual(ctbase c1, ctbase c2)
{
  for (;;) {
    if (c1 == nullptr || c2 == nullptr) return false;

    // An array with a size equals one without if their elements do. For int [5] against int []
    // both sides become int and the loop goes round again, which also handles nested arrays of
    // mixed form.
    if (c1->type == CT_FIXEDARRAY && c2->type == CT_ARRAY) {
      c1 = ctype_getCtbase(c1->contents.farray.base);
      c2 = ctype_getCtbase(c2->contents.base);
      continue;
    }
    if (c1->type == CT_ARRAY && c2->type == CT_FIXEDARRAY) {
      c1 = ctype_getCtbase(c1->contents.base);
      c2 = ctype_getCtbase(c2->contents.farray.base);
      continue;
    }
    break;
  }

  /* A self-referential struct read again (a second file, or a library and
  ** its header) holds the complete type where the first reading held the
  ** tag's reference: both name the same tag. */
  if (ctbase_isOwnTagRef(c1, c2) || ctbase_isOwnTagRef(c2, c1)) return true;
  // Has to come after the tag test: a reference to a tag is a user or abstract type while the
  // complete type is a struct or union, so their kinds differ although the type is the same.
  if (c1->type != c2->type) return false;

  switch (c1->type) {
    case CT_UNKNOWN:
    case CT_BOOL:
      return true;
    case CT_PRIM:
      return c1->contents.prim == c2->contents.prim;
    case CT_USER:
    case CT_ABSTRACT:
      return c1->contents.tid == c2->contents.tid;
    case CT_ENUM:
      return cstring_equal(c1->contents.cenum.tag, c2->contents.cenum.tag);
    case CT_POINTER:
    case CT_ARRAY:
      return ctype_almostEqual(c1->contents.base, c2->contents.base);
    case CT_FIXEDARRAY:
      // The sizes are left out: int [3] and int [4] are almost equal here, though ctbase_compare
      // keeps them apart.
      return ctype_almostEqual(c1->contents.farray.base, c2->contents.farray.base);
    case CT_FCN:
      // A missing parameter list on either side is accepted, so int f () is almost equal to int f
      // (char).
      return ctype_almostEqual(c1->contents.fcn.rettype, c2->contents.fcn.rettype)
        && ct_matchParams(c1->contents.fcn.params, c2->contents.fcn.params, false, true);
    case CT_STRUCT:
    case CT_UNION:
      // One tag is enough to decide, whatever the fields. A tagged structure never equals an
      // untagged one, and two untagged ones are reported and taken as different.
      if (!cstring_isEmpty(c1->contents.su.tag)) {
        return cstring_equal(c1->contents.su.tag, c2->contents.su.tag);
      }
      if (!cstring_isEmpty(c2->contents.su.tag)) return false;
      llbug(cstring_copy("ctbase_almostEqual: match fields"));
      return false;
    default:
      llbug(message("ctbase_almostEqual: unknown type: %d\n", (int)c1->type));
      return false;
  }
}

/* ---------------------------------------------------------------------- */
/* Structural matching                                                    */
/* ---------------------------------------------------------------------- */

static ctype ctbase_apBase(ctbase c)
{
  return c->type == CT_FIXEDARRAY ? c->contents.farray.base : c->contents.base;
}

/* A void element on the supplied side: accepted unless an abstract type
** would be reached through it (voidabstract allows even that). */
static bool ctbase_voidBaseOk(ctype b1, ctype b2)
{
  // Both sides are tested because either may be the void one. A void pointer against a pointer to
  // an abstract type is refused unless voidabstract is set.
  return context_getFlag(FLG_VOIDABSTRACT)
    || (!ctype_isAbstractDeep(b1) && !ctype_isAbstractDeep(b2));
}

static bool ctbase_isPtrOrArrayKind(ctuid k)
{
  return k == CT_POINTER || k == CT_ARRAY;
}

static bool ctype_isFunctionSafe(ctype c)
{
  // The two markers are tested before ctype_isFunction is asked, so callers can pass a type
  // straight from a parameter list or a pointer's base.
  if (ctype_isElips(c) || ctype_isMissingParamsMarker(c)) return false;
  return ctype_isFunction(c);
}

// Decides whether c2 is acceptable where c1 is expected. Each round resolves names, splits
// conjunctions and either answers or strips one layer and goes round again. With def set, pointers
// and arrays no longer stand for each other. With deep set, primitives are compared without
// widening. force and arg are passed down to the element and parameter matchers.
bool ctbase_genMatch(ctbase c1, ctbase c2, bool force, bool arg, bool def, bool deep)
{
  for (;;) {
    /* 1. */
    if (c1 == nullptr || c2 == nullptr) return false;

    /* 2. */
    c1 = ctbase_realType(c1);
    c2 = ctbase_realType(c2);
    // Resolving a name can give null even when the name was not, so the test is repeated before
    // the kinds are read.
    if (c1 == nullptr || c2 == nullptr) return false;

    /* 3. */
    if (c1->type == CT_CONJ) {
      // One matching side is enough. c1 is split before c2, so two simple conjunctions are tried
      // in up to four pairs: a with a, a with b, b with a, b with b.
      return ctbase_genMatch(ctype_getCtbase(c1->contents.conj.a), c2, force, arg, def, deep)
        || ctbase_genMatch(ctype_getCtbase(c1->contents.conj.b), c2, force, arg, def, deep);
    }
    if (c2->type == CT_CONJ) {
      return ctbase_genMatch(c1, ctype_getCtbase(c2->contents.conj.a), force, arg, def, deep)
        || ctbase_genMatch(c1, ctype_getCtbase(c2->contents.conj.b), force, arg, def, deep);
    }

    ctuid k1 = c1->type;
    ctuid k2 = c2->type;

    if (k1 != k2) {
      /* 5. */
      if (k1 == CT_UNKNOWN || k2 == CT_UNKNOWN) return true;

      /* 6. */
      if (k1 == CT_FIXEDARRAY && (k2 == CT_ARRAY || (k2 == CT_POINTER && !def))) {
        ctype b1 = c1->contents.farray.base;
        ctype b2 = c2->contents.base;
        // A void element cannot be compared as a type of its own, so it is settled before both
        // sides are stripped. For char [10] against char * without def, both become char and the
        // next round compares those.
        if (ctype_isVoid(b2)) return ctbase_voidBaseOk(b1, b2);
        c1 = ctype_getCtbase(b1);
        c2 = ctype_getCtbase(b2);
        continue;
      }
      if (k2 == CT_FIXEDARRAY && (k1 == CT_ARRAY || (k1 == CT_POINTER && !def))) {
        ctype b1 = c1->contents.base;
        ctype b2 = c2->contents.farray.base;
        if (ctype_isVoid(b1)) return ctbase_voidBaseOk(b1, b2);
        c1 = ctype_getCtbase(b1);
        c2 = ctype_getCtbase(b2);
        continue;
      }

      /* 7. */
      if (k1 == CT_BOOL && k2 == CT_PRIM && cprim_isAnyInt(c2->contents.prim)) {
        // The flag alone decides. Under cprim_isAnyInt a char gets this far only with charint, and
        // without it ends as a mismatch in step 12.
        return context_getFlag(FLG_BOOLINT);
      }
      if (k2 == CT_BOOL && k1 == CT_PRIM && cprim_isAnyInt(c1->contents.prim)) {
        return context_getFlag(FLG_BOOLINT);
      }

      /* 8. Only an abstract type whose representation is hidden survives
      ** step 2: it is a boolean only when it is the boolean type itself. */
      if (k1 == CT_BOOL && ctbase_isUA(c2)) return usymtab_isBoolType(c2->contents.tid);
      if (k2 == CT_BOOL && ctbase_isUA(c1)) return usymtab_isBoolType(c1->contents.tid);

      /* 9. */
      if ((k1 == CT_ENUM && k2 == CT_PRIM && cprim_isAnyInt(c2->contents.prim))
          || (k2 == CT_ENUM && k1 == CT_PRIM && cprim_isAnyInt(c1->contents.prim))) {
        return context_getFlag(FLG_ENUMINT);
      }

      /* 10. */
      if (!def && ctbase_isPtrOrArrayKind(k1) && ctbase_isPtrOrArrayKind(k2)) {
        // Makes the kinds agree so that step 12 lets the pair through; the switch then runs the
        // case of c1's kind, and ctbase_apBase reads either side.
        k2 = k1;
      } else if (k1 == CT_POINTER && k2 == CT_FCN
                 && ctype_isFunctionSafe(ctype_realType(c1->contents.base))) {
        // A function may be given where a pointer to it is expected, as int f (int) for int (*)
        // (int). The pointer is replaced by its target and the two functions are compared in the
        // next round.
        c1 = ctbase_realType(ctype_getCtbase(c1->contents.base));
        continue;
      } else if (k2 == CT_POINTER && k1 == CT_FCN
                 && ctype_isFunctionSafe(ctype_realType(c2->contents.base))) {
        c2 = ctbase_realType(ctype_getCtbase(c2->contents.base));
        continue;
      }

      /* 11. */
      if (context_getFlag(FLG_FORWARDDECL)) {
        // A name that is still unresolved can match a pointer or array whose element is itself a
        // name, if the symbol table links the two as a forward declaration. The second test is the
        // same with the sides exchanged.
        if (ctbase_isUA(c1) && ctbase_isPtrOrArrayKind(k2)) {
          ctbase bb = ctype_getCtbase(c2->contents.base);
          if (ctbase_isUA(bb) && usymtab_matchForwardStruct(c1->contents.tid, bb->contents.tid)) {
            return true;
          }
        }
        if (ctbase_isUA(c2) && ctbase_isPtrOrArrayKind(k1)) {
          ctbase bb = ctype_getCtbase(c1->contents.base);
          if (ctbase_isUA(bb) && usymtab_matchForwardStruct(c2->contents.tid, bb->contents.tid)) {
            return true;
          }
        }
      }

      /* 12. */
      if (k1 != k2) return false;
    }

    switch (k1) {
      case CT_UNKNOWN:
      case CT_BOOL:
        return true;
      case CT_PRIM:
        // Step 1 of nesting changes the answer: with relaxquals and no other flags, long accepts
        // int when deep is false but not when it is true.
        return deep ? cprim_closeEnoughDeep(c1->contents.prim, c2->contents.prim)
                    : cprim_closeEnough(c1->contents.prim, c2->contents.prim);
      case CT_USER:
      case CT_ABSTRACT:
        return c1->contents.tid == c2->contents.tid;
      case CT_ENUM:
        return cstring_equal(c1->contents.cenum.tag, c2->contents.cenum.tag);
      case CT_POINTER: {
        ctype b1 = ctbase_apBase(c1);
        ctype b2 = ctbase_apBase(c2);
        if (ctype_isVoid(b1) || ctype_isVoid(b2)) {
          // Settled before the general void rule, because a function pointer against void *
          // depends on castfcnptr and not on voidabstract.
          if (ctype_isFunctionSafe(ctype_realType(b1)) || ctype_isFunctionSafe(ctype_realType(b2))) {
            return !context_getFlag(FLG_CASTFCNPTR);
          }
          return ctbase_voidBaseOk(b1, b2);
        }
        // Without this test step 10 or the pointer-to-function step of the next round would strip
        // the extra level, and int (**) (int) would pass for int (*) (int).
        if (ctype_isRealPointer(b1) != ctype_isRealPointer(b2)
            && (ctype_isRealFunction(b1) || ctype_isRealFunction(b2))) {
          return false;
        }
        // The targets are matched with deep true from here down: under relaxquals a long may take
        // an int, but storing through a long * that points to an int would write the wrong width.
        return ctype_genMatch(b1, b2, force, arg, def, true);
      }
      case CT_ARRAY: {
        ctype b1 = ctbase_apBase(c1);
        ctype b2 = ctbase_apBase(c2);
        if (ctype_isVoid(b1) || ctype_isVoid(b2)) return true;
        return ctype_genMatch(b1, b2, force, arg, def, true);
      }
      case CT_FIXEDARRAY: {
        // Sizes are not compared, so int [3] accepts int [4]. Unlike the pointer and array cases,
        // deep is passed on as it came.
        ctype b1 = c1->contents.farray.base;
        ctype b2 = c2->contents.farray.base;
        if (ctype_isVoid(b1) || ctype_isVoid(b2)) return true;
        return ctype_genMatch(b1, b2, force, arg, def, deep);
      }
      case CT_FCN:
        // The result types are matched as deep, so int f (void) does not stand for long f (void)
        // through widening alone. The parameters are looked at only if the results match.
        return ctype_genMatch(c1->contents.fcn.rettype, c2->contents.fcn.rettype, force, arg, def, true)
          && ct_matchParams(c1->contents.fcn.params, c2->contents.fcn.params, force, true);
      case CT_STRUCT:
      case CT_UNION:
        // Tags alone decide, so two structs with the same fields but different tags do not match.
        if (!cstring_isEmpty(c1->contents.su.tag)) {
          return cstring_equal(c1->contents.su.tag, c2->contents.su.tag);
        }
        if (!cstring_isEmpty(c2->contents.su.tag)) return false;
        llbug(cstring_copy("ctbase_genMatch: match fields"));
        return false;
      default:
        llbug(message("ctbase_genMatch: unknown type: %d\n", (int)k1));
        return false;
    }
  }
}

/* ---------------------------------------------------------------------- */
/* Printed forms                                                          */
/* ---------------------------------------------------------------------- */

/* Entry-list texts; an undefined list has none. */
static cstring ct_paramsText(uentryList l)
{
  return l == nullptr ? nullptr : uentryList_unparse(l);
}

static cstring ct_fieldsText(uentryList l)
{
  return l == nullptr ? nullptr : uentryList_unparseParams(l);
}

static bool ctype_isAPF(ctype c)
{
  // Tells which types need angle brackets in a printed conjunction, where the text of a pointer,
  // array or function could run into the bar.
  return ctype_isPointer(c) || ctype_isArray(c) || ctype_isFunctionSafe(c);
}

static cstring ctbase_typeName(typeId u)
{
  return usymtab_getTypeEntryName(u);
}

static bool ctbase_shownTag(const char *tag)
{
  // Made-up tags mean nothing to a reader, so such a struct or union is printed with its fields
  // instead.
  return !cstring_isEmpty(tag) && !isFakeTag(tag);
}

// Gives a new string that the caller has to free, also for null. Fresh strings are handed to
// message with %q and borrowed ones, such as a tag, with %s; a new case has to keep to this.
cstring ctbase_unparse(ctbase c)
{
  if (c == nullptr) return cstring_copy("<<undef>>");

  switch (c->type) {
    case CT_UNKNOWN:
      return cstring_copy("?");
    case CT_BOOL:
      return cstring_copy(context_printBoolName());
    case CT_PRIM:
      return cprim_unparse(c->contents.prim);
    case CT_USER:
    case CT_ABSTRACT:
      return ctbase_typeName(c->contents.tid);
    case CT_ENUM:
      if (isFakeTag(c->contents.cenum.tag)) {
        return message("enum { %q }", enumNameList_unparse(c->contents.cenum.members));
      }
      return message("enum %s { %q }", c->contents.cenum.tag,
                     enumNameList_unparse(c->contents.cenum.members));
    case CT_POINTER:
      // Keeps the stars together: the target of a pointer to int * prints as "int *", and adding a
      // star without a space gives "int **".
      if (ctype_isPointer(c->contents.base)) {
        return message("%s*", ctype_unparse(c->contents.base));
      }
      return message("%t *", c->contents.base);
    case CT_ARRAY:
      return message("%t []", c->contents.base);
    case CT_FIXEDARRAY:
      return message("%t [%d]", c->contents.farray.base, c->contents.farray.size);
    case CT_FCN:
      return message("[function (%q) returns %t]", ct_paramsText(c->contents.fcn.params),
                     c->contents.fcn.rettype);
    case CT_STRUCT:
      if (ctbase_shownTag(c->contents.su.tag)) return message("struct %s", c->contents.su.tag);
      return message("struct { %q }", ct_fieldsText(c->contents.su.fields));
    case CT_UNION:
      if (ctbase_shownTag(c->contents.su.tag)) return message("union %s", c->contents.su.tag);
      return message("union { %q }", ct_fieldsText(c->contents.su.fields));
    case CT_CONJ: {
      ctype a = c->contents.conj.a;
      ctype b = c->contents.conj.b;
      // An implicit conjunction is shown as its first side alone unless showallconjs is set.
      // Brackets go round both sides as soon as one of them is a pointer, array or function.
      if (c->contents.conj.isExplicit || context_getFlag(FLG_SHOWALLCONJS)) {
        if (!ctype_isAPF(a) && !ctype_isAPF(b)) return message("%t | %t", a, b);
        return message("<%t> | <%t>", a, b);
      }
      return cstring_copy(ctype_unparse(a));
    }
    case CT_EXPFCN:
      return message("<expf: %t>", c->contents.base);
    case CT_ENUMLIST:
    default:
      BADDEFAULT;
  }
}

// Differs from ctbase_unparse in a few kinds: structs and unions show their tag and "{ ... }"
// without listing fields, and a conjunction shows its first side whatever the flags. Other kinds
// are passed on.
cstring ctbase_unparseDeep(ctbase c)
{
  if (c == nullptr) return cstring_copy("<<undef>>");

  switch (c->type) {
    case CT_ENUM:
      if (cstring_isEmpty(c->contents.cenum.tag)) {
        return message("enum { %q }", enumNameList_unparse(c->contents.cenum.members));
      }
      return message("enum %s { %q }", c->contents.cenum.tag,
                     enumNameList_unparse(c->contents.cenum.members));
    case CT_POINTER:
      return message("%t *", c->contents.base);
    case CT_FCN:
      return message("[function (%q) returns %t]", ct_paramsText(c->contents.fcn.params),
                     c->contents.fcn.rettype);
    case CT_STRUCT:
      return message("struct %s { ... } ", c->contents.su.tag);
    case CT_UNION:
      return message("union %s { ... }", c->contents.su.tag);
    case CT_CONJ:
      return message("%t", c->contents.conj.a);
    default:
      return ctbase_unparse(c);
  }
}

// Builds the declaration from the name outwards: each layer is added to name and c moves to the
// next type, until a plain type is put in front. For a pointer to int named p, name becomes "*p"
// and the result "int *p". The name becomes part of the result, and for a null c it is returned
// itself, so the caller must not use it afterwards.
cstring ctbase_unparseDeclaration(ctbase c, cstring name)
{
  for (;;) {
    if (c == nullptr) return name;

    switch (c->type) {
      case CT_UNKNOWN:
        return message("? %q", name);
      case CT_BOOL:
        return message("%s %q", context_printBoolName(), name);
      case CT_PRIM:
        return message("%q %q", cprim_unparse(c->contents.prim), name);
      case CT_USER:
      case CT_ABSTRACT:
        return message("%q %q", ctbase_typeName(c->contents.tid), name);
      case CT_POINTER:
        // No star is added for a pointer to a function: int (*p) (int) is printed as the function
        // p itself, with its parameters after the name.
        if (ctype_isFunctionSafe(c->contents.base)) {
          c = ctype_getCtbase(c->contents.base);
        } else {
          name = message("*%q", name);
          c = ctype_getCtbase(c->contents.base);
        }
        continue;
      case CT_ARRAY:
        return message("%q[]", ctbase_unparseDeclaration(ctype_getCtbase(c->contents.base), name));
      case CT_FIXEDARRAY:
        return message("%q[%d]",
                       ctbase_unparseDeclaration(ctype_getCtbase(c->contents.farray.base), name),
                       c->contents.farray.size);
      case CT_FCN:
        // The parameters go behind the name before the result type is handled, so f returning int
        // first becomes "f(...)" and then "int f(...)".
        name = message("%q(%q)", name, ct_paramsText(c->contents.fcn.params));
        c = ctype_getCtbase(c->contents.fcn.rettype);
        continue;
      case CT_STRUCT:
        if (ctbase_shownTag(c->contents.su.tag)) {
          return message("struct %s %q", c->contents.su.tag, name);
        }
        return message("struct { %q } %q", ct_fieldsText(c->contents.su.fields), name);
      case CT_UNION:
        if (ctbase_shownTag(c->contents.su.tag)) {
          return message("union %s %q", c->contents.su.tag, name);
        }
        return message("union { %q } %q", ct_fieldsText(c->contents.su.fields), name);
      case CT_ENUM:
        if (isFakeTag(c->contents.cenum.tag)) {
          return message("enum { %q } %q", enumNameList_unparse(c->contents.cenum.members), name);
        }
        return message("enum %s { %q } %q", c->contents.cenum.tag,
                       enumNameList_unparse(c->contents.cenum.members), name);
      case CT_CONJ: {
        ctype a = c->contents.conj.a;
        ctype b = c->contents.conj.b;
        if (c->contents.conj.isExplicit || context_getFlag(FLG_SHOWALLCONJS)) {
          // The name is used up by each call, so the first side gets a copy and the second takes
          // the original.
          cstring da = ctbase_unparseDeclaration(ctype_getCtbase(a), cstring_copy(name));
          cstring db = ctbase_unparseDeclaration(ctype_getCtbase(b), name);
          if (!ctype_isAPF(a) && !ctype_isAPF(b)) return message("%q | %q", da, db);
          return message("<%q> | <%q>", da, db);
        }
        c = ctype_getCtbase(a);
        continue;
      }
      case CT_EXPFCN:
        llbug(cstring_copy("ctbase_unparseDeclaration: expfcn"));
        return name;
      case CT_ENUMLIST:
      default:
        BADDEFAULT;
    }
  }
}

/* An impossible branch, reported in the assertion form; the work goes on. */
static void ctbase_badBranch(const char *file, int line)
{
  llbug(message("%s:%d: llassert failed: FALSE: Bad branch taken!", file, line));
}

/* ---------------------------------------------------------------------- */
/* Rebuilding a declarator that ends in an expected-function placeholder  */
/* ---------------------------------------------------------------------- */

ctype ctbase_newBaseExpFcn(ctype c, ctype p)
{
  // c is a function whose result type ends in a placeholder, and p is the type to put in its
  // place. For int (*f) (char) the placeholder holds a pointer over unknown and p is int: step 1
  // notes the pointer in w, step 2 finds nothing to add, step 3 builds the function from char to
  // int, and step 4 puts the pointer around it.
  if (ctype_isElips(c) || ctype_isMissingParamsMarker(c) || !ctype_isFunction(c)) {
    llbug(cstring_copy("ctbase_newBaseExpFcn: expFcn -> not a function"));
    return c;
  }
  // This list still belongs to c's structure. Step 3 uses it without copying, through a shared
  // function, so that structure has to stay alive as long as the new type.
  uentryList args = ctype_argsFunction(c);
  ctype ret = ctype_baseFunction(c);
  ctype e = ctype_getBaseType(ret);
  ctbase tcb = ctype_getCtbase(e);
  if (tcb == nullptr) {
    llassert_fail("ctbase_isDefined (tcb)", __FILE__, __LINE__);
    return c;
  }

  /* 1. The wrapper of the placeholder's own type. */
  ctype w = ctype_unknown;
  ctype x = (tcb->type == CT_EXPFCN) ? tcb->contents.base : ctype_unknown;
  if (tcb->type != CT_EXPFCN) llassert_fail("ctype_isExpFcn (e)", __FILE__, __LINE__);

  // Each of the three loops stops after at most 1000 layers, so a type that leads back to itself
  // cannot keep it running.
  int guard = 0;
  while (!ctype_isUnknown(x) && guard++ < 1000) {
    ctbase xb = ctype_getCtbase(x);
    if (xb != nullptr && xb->type == CT_EXPFCN) {
      ctype tmpct = xb->contents.base;
      if (ctype_getCtbase(tmpct) == nullptr) {
        llassert_fail("ctbase_isDefined (ttcb)", __FILE__, __LINE__);
        break;
      }
      if (ctype_isUnknown(tmpct)) {
        llassert_fail("!ctype_isUnknown (tmpct)", __FILE__, __LINE__);
        break;
      }
      x = tmpct;
    }
    ctkind k = ctype_getKind(x);
    if (k == CTK_PTR) {
      // Layers are put onto w from the outside in, which leaves them in reverse: an array of
      // pointers in x gives a pointer to an array in w. Step 4 takes w apart the same way and so
      // restores the order.
      w = ctype_makePointer(w);
      x = ctype_baseArrayPtr(x);
    } else if (k == CTK_ARRAY) {
      w = ctype_makeArray(w);
      x = ctype_baseArrayPtr(x);
    } else if (k == CTK_COMPLEX) {
      ctbase xc = ctype_getCtbase(x);
      if (xc != nullptr && xc->type == CT_FCN) {
        // The two lists change places: the wrapper keeps the parameters of c, and the core
        // function built in step 3 gets those found inside the placeholder. The wrapper needs a
        // copy because it owns its list.
        w = ctype_makeFunction(w, ctbase_copyParams(args));
        args = xc->contents.fcn.params;
      } else {
        llbug(message("ctbase_newBaseExpFcn: fixing expfunction: bad complex type: %s [base: %q]",
                      ctype_unparse(x), ctbase_unparse(xc)));
      }
      break;
    } else {
      llbug(message("ctbase_newBaseExpFcn: fixing expfunction: bad type: %s", ctype_unparse(x)));
      break;
    }
  }

  /* 2. The layers of the result type above the placeholder go onto p. */
  ctype r = ret;
  guard = 0;
  // Stops at the placeholder itself. If the result type is just the placeholder, the body does not
  // run and p stays as it was given.
  while (!ctype_isExpFcn(r) && guard++ < 1000) {
    ctkind k = ctype_getKind(r);
    if (k == CTK_PTR) {
      p = ctype_makePointer(p);
      r = ctype_baseArrayPtr(r);
    } else if (k == CTK_ARRAY) {
      p = ctype_makeArray(p);
      r = ctype_baseArrayPtr(r);
    } else if (k == CTK_COMPLEX) {
      ctbase rc = ctype_getCtbase(r);
      if (rc != nullptr && rc->type == CT_FCN) {
        p = ctype_makeFunction(p, ctbase_copyParams(rc->contents.fcn.params));
      } else {
        llbug(message("ctbase_newBaseExpFcn: fixing expfunction: bad complex type: %s",
                      ctype_unparse(r)));
      }
      break;
    } else {
      llbug(message("ctbase_newBaseExpFcn: fixing expfunction2: bad type: %t", r));
      break;
    }
  }

  /* 3. The core function. */
  ctype f = cttable_addComplex(ctbase_makeSharedFunction(p, args));

  /* 4. Wrap it in the placeholder's layers, outermost first. */
  guard = 0;
  // Relies on the order of the ctkind values: what is left of w after its last layer is the
  // unknown type it began with, which is not above CTK_PLAIN and ends the loop.
  while (ctype_getKind(w) > CTK_PLAIN && guard++ < 1000) {
    ctkind k = ctype_getKind(w);
    if (k == CTK_PTR) {
      f = ctype_makePointer(f);
      w = ctype_baseArrayPtr(w);
    } else if (k == CTK_ARRAY) {
      f = ctype_makeArray(f);
      w = ctype_baseArrayPtr(w);
    } else if (k == CTK_COMPLEX) {
      ctbase wc = ctype_getCtbase(w);
      if (wc != nullptr && wc->type == CT_FCN) {
        f = ctype_makeFunction(f, ctbase_copyParams(wc->contents.fcn.params));
      } else {
        ctbase_badBranch(__FILE__, __LINE__);
      }
      break;
    } else {
      llbug(message("post-fixing expfunction: bad type: %t", w));
      break;
    }
  }

  return f;
}

/* ---------------------------------------------------------------------- */
/* Library text                                                           */
/* ---------------------------------------------------------------------- */

/* A type id as the library numbers it; invalid when the id's entry has
** no name in the sorted table (a function-local type cleared at the end
** of its function). */
static typeId ctbase_dumpTypeId(typeId u)
{
  return usymtab_convertIdQuiet(u);
}

// Writes a structure as one letter for its kind followed by its parts, for ctbase_undump to read
// back. Letters, separators and order have to change in both functions together, and library files
// already written depend on them. Null is "?" and reads back as null.
cstring ctbase_dump(ctbase c)
{
  if (c == nullptr) return cstring_copy("?");

  switch (c->type) {
    case CT_UNKNOWN: return cstring_copy("u");
    case CT_BOOL: return cstring_copy("b");
    // The number is the enum code itself, so int is written as "p5|".
    case CT_PRIM: return message("p%d|", (int)c->contents.prim);
    case CT_USER:
    case CT_ABSTRACT: {
      typeId u = ctbase_dumpTypeId(c->contents.tid);
      // A name that cannot be numbered is written as unknown, so the library holds no id that
      // leads nowhere.
      if (!typeId_isValid(u)) return cstring_copy("u");
      return message("%c%d|", (int)(c->type == CT_USER ? 's' : 'a'), u);
    }
    case CT_ENUM:
      if (cstring_isNonEmpty(c->contents.cenum.tag)) {
        return message("e%s{%q}", c->contents.cenum.tag, enumNameList_dump(c->contents.cenum.members));
      }
      return message("e{%q}", enumNameList_dump(c->contents.cenum.members));
    case CT_POINTER: return message("t%q|", ctype_dump(c->contents.base));
    case CT_ARRAY: return message("y%q|", ctype_dump(c->contents.base));
    case CT_FIXEDARRAY:
      return message("F%q/%d|", ctype_dump(c->contents.farray.base), c->contents.farray.size);
    case CT_FCN:
      /* "(void)" is kept apart from a list without parameters, which
      ** matches any call. */
      if (uentryList_isVoid(c->contents.fcn.params)) {
        // The text after the bracket has to be exactly "void)", the five characters ctbase_undump
        // compares with.
        return message("f%q (void)", ctype_dump(c->contents.fcn.rettype));
      }
      return message("f%q (%q)", ctype_dump(c->contents.fcn.rettype), uentryList_dump(c->contents.fcn.params));
    case CT_STRUCT:
      // The tag is ended by the brace and has no length in front, so a tag containing '{' would be
      // cut short when read. A missing tag is written as nothing between the S and the brace.
      return message("S%s{%q}", cstring_toCharsSafe(c->contents.su.tag), uentryList_dumpFields(c->contents.su.fields));
    case CT_UNION:
      return message("U%s{%q}", cstring_toCharsSafe(c->contents.su.tag), uentryList_dumpFields(c->contents.su.fields));
    case CT_CONJ:
      return message("C%d.%q/%q|", c->contents.conj.isExplicit ? 1 : 0, ctype_dump(c->contents.conj.a),
                     ctype_dump(c->contents.conj.b));
    case CT_EXPFCN: return cstring_copy("?");
    case CT_ENUMLIST:
      llbug(message("Cannot dump: %q", ctbase_unparse(c)));
      return cstring_copy("u");
  }
  llbug(message("ctbase_dump: bad kind: %d", (int)c->type));
  return cstring_copy("u");
}

/* The text from the cursor up to the first c on the line (NULL when
** there is none); the cursor is left on c. */
static cstring ctbase_textBefore(char **s, char c)
{
  // The search runs from the cursor to the end of the string. If c is the first character the text
  // is empty rather than null, so an untagged struct can be told from a damaged line.
  char *at = std::strchr(*s, c);
  if (at == nullptr) return nullptr;
  cstring text = cstring_copyLength(*s, (int)(at - *s));
  *s = at;
  return text;
}

/* A made-up tag read back keeps later made-up tags apart from it. */
static void ctbase_noteTag(const char *tag)
{
  if (tag == nullptr || tag[0] != FAKE_TAG_MARK) return;
  unsigned long n = 0;
  for (const char *p = tag + 1; *p >= '0' && *p <= '9'; p++) {
    // Stops adding digits once n has nine of them: 12345678901 is read as 123456789. n therefore
    // stays below 1000000000 and fits the cast to unsigned int below, and the loop still runs over
    // the remaining digits.
    if (n < 100000000UL) n = n * 10 + (unsigned long)(*p - '0');
  }
  setTagNo((unsigned int)n);
}

/* What follows the tag has to be read even when the '{' is missing: the
** rest of the line is then given up, with an empty list in place of the
** members. */
static cstring ctbase_readTag(char **s, bool *ok)
{
  // The tag is a new string whether or not the brace was found, and the structure built from it
  // takes it over.
  cstring tag = ctbase_textBefore(s, '{');
  if (tag == nullptr) {
    llbug(message("Library type has no member list after its tag: %s", *s));
    *s += std::strlen(*s);
    *ok = false;
    return cstring_copy("");
  }
  (*s)++; /* the '{' */
  *ok = true;
  ctbase_noteTag(tag);
  return tag;
}

// Reads one structure and leaves the cursor behind it, so nested types and lists can be read one
// after another. Null is returned only for "?"; damaged input is reported and gives an unknown or
// partly filled structure, and reading goes on.
ctbase ctbase_undump(char **s)
{
  if (s == nullptr || *s == nullptr) return ctbase_createUnknown();
  char code = **s;
  // Tested before the cursor moves, since a step past the terminator would have the next reader
  // look outside the line.
  if (code == '\0') {
    llbug(cstring_copy("Library line ends before its type structure"));
    return ctbase_createUnknown();
  }
  (*s)++;

  switch (code) {
    case '?': return nullptr;
    case 'u': return ctbase_createUnknown();
    case 'b': return ctbase_createBool();
    case 'p': {
      // A number outside the known codes is reported by cprim_fromInt and read as the unknown
      // primitive, so the separator after it is still consumed.
      cprim p = cprim_fromInt(getInt(s));
      checkChar(s, '|');
      return ctbase_createPrim(p);
    }
    case 's':
    case 'a': {
      int u = getInt(s);
      checkChar(s, '|');
      // The bar has been read by now, so giving up the id leaves the cursor in the right place for
      // what follows.
      if (u < 0) {
        llbug(message("Library type id out of range: %d", u));
        return ctbase_createUnknown();
      }
      return code == 's' ? ctbase_createUser(u) : ctbase_createAbstract(u);
    }
    case 't':
    case 'y': {
      ctype b = ctype_undump(s);
      checkChar(s, '|');
      return code == 't' ? ctbase_makePointer(b) : ctbase_makeArray(b);
    }
    case 'F': {
      ctype b = ctype_undump(s);
      checkChar(s, '/');
      int size = getInt(s);
      checkChar(s, '|');
      if (size < 0) {
        llbug(message("Library array size out of range: %d", size));
        // A negative size becomes 0 and the element type is kept, so the type remains an array for
        // later matching.
        size = 0;
      }
      return ctbase_makeFixedArray(b, size);
    }
    case 'f': {
      // The bracket is looked for before the result type is read, because its place is what the
      // cursor is set to afterwards, whatever the reading of the result left behind.
      char *lp = std::strchr(*s, '(');
      if (lp == nullptr) {
        /* Without its parameter list the line cannot be read on: it is
        ** given up. */
        llbug(message("Library function type has no parameter list: %s", *s - 1));
        *s += std::strlen(*s);
        return ctbase_createUnknown();
      }
      ctype ret = ctype_undump(s);
      if (*s != lp) checkChar(s, '(');
      *s = lp + 1;
      uentryList params;
      if (std::strncmp(*s, "void)", 5) == 0) {
        *s += 5;
        // A "(void)" list is rebuilt as one unnamed parameter of type void, which keeps it apart
        // from an empty list.
        params = uentryList_single(uentry_makeUnnamedVariable(ctype_void));
      } else {
        params = uentryList_undump(s);
      }
      // The list was made just above and has no other owner, so the owning constructor is the
      // right one.
      return ctbase_makeFunction(ret, params);
    }
    case 'S':
    case 'U': {
      bool ok = false;
      cstring tag = ctbase_readTag(s, &ok);
      // After a failed tag the cursor is at the end of the line, so there are no fields left to
      // read and an empty list stands in for them.
      uentryList fields = ok ? uentryList_undumpFields(s, g_currentloc) : uentryList_new();
      return code == 'S' ? ctbase_createStruct(tag, fields) : ctbase_createUnion(tag, fields);
    }
    case 'e': {
      bool ok = false;
      cstring tag = ctbase_readTag(s, &ok);
      enumNameList members = ok ? enumNameList_undump(s) : enumNameList_new();
      // Each enum read gets a new serial, so enums from a library sort in the order in which they
      // are read.
      return ctbase_createEnum(tag, members);
    }
    case 'C': {
      int isExplicit = getInt(s);
      checkChar(s, '.');
      ctype a = ctype_undump(s);
      checkChar(s, '/');
      ctype b = ctype_undump(s);
      checkChar(s, '|');
      // The flag is written as 0 or 1, but any number other than 0 is read as explicit.
      return ctbase_makeConj(a, b, isExplicit != 0);
    }
    default:
      (*s)--;
      (void)llerror_hintError(FLG_SYNTAX, message("Bad Library line (type): %s", *s), g_currentloc);
      *s += std::strlen(*s);
      // The cursor was stepped back so that the message shows the unknown letter, and then moved
      // to the end of the line, since nothing after an unknown code can be told apart.
      return ctbase_createUnknown();
  }
}
