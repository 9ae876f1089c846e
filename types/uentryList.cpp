/*
** uentryList.cpp: ordered lists of entries (parameters and fields).
*/
#include "basic.h"
#include "uentryList.h"

#include <string>
#include <unordered_map>
#include "uentry.h"
#include "ctype.h"
#include "sRef.h"
#include "varKinds.h"
#include "usymtab.h"
#include "cstring.h"
#include "message.h"
#include "general.h"
#include "fileloc.h"
#include "flags.h"
#include "context.h"
#include "llerror.h"

#include <string>

/* A new list has this many free slots and grows by the same step. */
static const int kListStep = 8;

// Brings a comparison result of whatever size down to -1, 0 or 1, the range the list comparisons
// return: -7 gives -1, 0 stays 0 and 12 gives 1.
static inline int sign(int x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

static inline bool NOALIAS(uentryList a, uentryList b) { return a != b; }

static cstring toCstring(const std::string &s) { return cstring_copy(s.c_str()); }

/* ---- Construction and ownership ---- */

uentryList uentryList_new(void)
{
  uentryList s = gList_create<struct s_uentryList>(kListStep);
  s->current = 0;
  return s;
}

uentryList uentryList_single(uentry e)
{
  uentryList s = uentryList_new();
  gList_append<uentry>(s, e, kListStep);
  return s;
}

static void uentryList_grow(uentryList s)
{
  llassert(!uentryList_isUndefined (s));
  if (uentryList_isUndefined(s)) return;
  gList_grow<uentry>(s, kListStep);
}

// Takes over e and returns the list to go on with. An undefined s is replaced by a new list, so
// callers must store the result. A free slot is made before the entry is written: a new list with
// 8 free slots has 7 left and nelements 1 after one add.
uentryList uentryList_add(uentryList s, uentry e)
{
  if (uentryList_isUndefined(s)) s = uentryList_new();
  if (s->nspace <= 0) uentryList_grow(s);
  s->nspace--;
  s->elements[s->nelements++] = e;
  return s;
}

uentryList uentryList_copy(uentryList s)
{
  if (uentryList_isUndefined(s)) return uentryList_undefined;

  uentryList t = dnew(struct s_uentryList);
  t->nelements = s->nelements;
  t->nspace = 0;
  t->current = s->current;
  t->elements = nullptr;
  if (s->nelements > 0) {
    t->elements = dnewArray(uentry, s->nelements);
    for (int i = 0; i < s->nelements; i++) {
      uentry e = s->elements[i];
      /* The "..." marker is shared by every list and never copied. */
      t->elements[i] = uentry_isElipsisMarker(e) ? e : uentry_copy(e);
    }
  }
  return t;
}

void uentryList_free(uentryList s)
{
  if (uentryList_isUndefined(s)) return;
  for (int i = 0; i < s->nelements; i++) uentry_free(s->elements[i]);
  gList_free<uentry>(s);
}

// Empties the list but keeps its array for reuse: the slots in use are handed back to nspace, so 5
// entries and 3 free slots become 0 and 8. The entries must have another owner by then, or they
// are lost.
void uentryList_clear(uentryList s)
{
  if (uentryList_isUndefined(s)) return;
  s->nspace += s->nelements;
  s->nelements = 0;
}

namespace {

/* The names of the fields of the list a structure's declarations are
** being merged into, so that each new field is looked up at once: a
** structure is built one declaration at a time, and a search of the fields
** before each would cost the square of their number.  The index belongs
** to one list (its address, its array and its last field as they were
** when indexed); any other list is indexed anew. */
struct FieldIndex {
  uentryList list = nullptr;
  uentry *elements = nullptr;
  int count = 0;
  uentry last = nullptr;
  std::unordered_map<std::string, int> names;

  // Tells whether the index still describes s. The address alone is not enough: the array may have
  // moved, entries may have been added elsewhere, or the last one replaced, and each of these
  // changes one of the compared values. With a count of 0 there is no last entry to look at.
  bool holds(uentryList s) const {
    return s == list && s->elements == elements && s->nelements == count &&
           (count == 0 || s->elements[count - 1] == last);
  }

  void note(uentryList s, int i) {
    const char *name = uentry_rawName(s->elements[i]);
    if (!cstring_isEmpty(name)) names.emplace(name, i);
  }

  // Brings the index in line with s before a merge. The pass over the fields is needed just when
  // holds fails; a structure built by successive merges passes the test, as uentryList_mergeFields
  // calls mark after each field it adds.
  void sync(uentryList s) {
    if (!holds(s)) {
      names.clear();
      for (int i = 0; i < s->nelements; i++) note(s, i);
    }
    mark(s);
  }

  /* s as it is now is the list indexed. */
  void mark(uentryList s) {
    list = s;
    elements = s->elements;
    count = s->nelements;
    last = count > 0 ? s->elements[count - 1] : nullptr;
  }

  // The name must not be NULL, since a std::string is made from it; uentryList_mergeFields looks
  // up non-empty names only. The entry returned is still owned by s.
  uentry find(uentryList s, const char *name) const {
    auto it = names.find(name);
    return it == names.end() ? uentry_undefined : s->elements[it->second];
  }
};

FieldIndex s_fieldIndex;

} // namespace

// Moves the entries of more into s one by one, then frees what is left of more. The caller must go
// on with the returned list and forget more, except when s is undefined: more is then returned as
// it is. A reused name is reported but its field is still added, so positions and count follow the
// declarations.
uentryList uentryList_mergeFields(uentryList s, uentryList more)
{
  if (uentryList_isUndefined(s)) return more;
  if (uentryList_isUndefined(more)) return s;

  if (uentryList_isVoid(more)) {
    /* A "(void)" list adds nothing; its lone entry is not wanted. */
    uentry_free(more->elements[0]);
  } else {
    FieldIndex &index = s_fieldIndex;
    index.sync(s);
    for (int i = 0; i < more->nelements; i++) {
      uentry f = more->elements[i];
      const char *name = uentry_rawName(f);
      /* Unnamed fields (padding bit-fields) cannot clash. */
      uentry old = cstring_isEmpty(name) ? uentry_undefined : index.find(s, name);

      if (uentry_isValid(old)) {
        fileloc loc = uentry_whereDefined(f);
        if (llerror_optReport(FLG_SYNTAX, message("Field name reused: %s", name), loc)) {
          llerror_locMsgWrap(message("Previous use of %s", name), uentry_whereDefined(old));
        }
      }

      s = uentryList_add(s, f);
      /* The first field of a name stays the one its later uses meet. */
      index.note(s, s->nelements - 1);
      index.mark(s);
    }
  }

  gList_free<uentry>(more);
  return s;
}

/* ---- Queries ---- */

bool uentryList_isEmpty(uentryList s)
{
  return uentryList_isUndefined(s) || s->nelements == 0;
}

bool uentryList_isVoid(uentryList s)
{
  return uentryList_isDefined(s) && s->nelements == 1 && ctype_isVoid(uentry_getType(s->elements[0]));
}

int uentryList_size(uentryList s)
{
  if (uentryList_isUndefined(s) || uentryList_isVoid(s)) return 0;
  return s->nelements;
}

// The bound is uentryList_size, so the entry of a "(void)" list cannot be fetched here: its size
// is 0 and even index 0 is reported as out of range.
uentry uentryList_getN(uentryList p, int n)
{
  llassert(uentryList_isDefined (p));
  if (uentryList_isUndefined(p)) return uentry_undefined;

  int size = uentryList_size(p);
  if (n < 0 || n >= size) {
    llbug(message("uentryList_getN: out of range: %d (size %d)", n, size));
    return uentry_undefined;
  }
  return p->elements[n];
}

// Walks the raw elements and returns the position of the first match, or -1. A NULL name and an
// empty one both start with '\0' for the quick test, so neither is ruled out by it.
int uentryList_lookupFieldIndex(uentryList s, const char *name)
{
  if (uentryList_isUndefined(s)) return -1;
  /* The first characters (NULL stands for the empty name) are compared
  ** before the whole names: a structure's fields mostly differ there. */
  char first = name == nullptr ? '\0' : name[0];
  for (int i = 0; i < s->nelements; i++) {
    const char *field = uentry_rawName(s->elements[i]);
    if ((field == nullptr ? '\0' : field[0]) != first) continue;
    if (cstring_equal(field, name)) return i;
  }
  return -1;
}

uentry uentryList_lookupField(uentryList s, const char *name)
{
  int i = uentryList_lookupFieldIndex(s, name);
  return i < 0 ? uentry_undefined : s->elements[i];
}

int uentryList_lookupRealName(uentryList s, const char *name)
{
  int size = uentryList_size(s);
  for (int i = 0; i < size; i++) {
    cstring uname = uentry_getName(s->elements[i]);
    bool same = cstring_equal(uname, name);
    cstring_free(uname);
    if (same) return i;
  }
  return -1;
}

bool uentryList_hasReturned(uentryList s)
{
  int size = uentryList_size(s);
  for (int i = 0; i < size; i++) {
    uentry e = s->elements[i];
    if (uentry_isVar(e) && e->info != nullptr) {
      vkind k = e->info->var.kind;
      if (k == VKRETPARAM || k == VKSEFRETPARAM) return true;
    }
  }
  return false;
}

/* ---- Cursor ---- */

void uentryList_reset(uentryList s)
{
  if (uentryList_isDefined(s)) s->current = 0;
}

// Stops one past the last entry: with 2 entries the cursor goes 0, 1, 2 and then stays at 2, so
// extra arguments cannot push it further. A cursor left beyond the end by uentryList_clear is
// pulled back.
void uentryList_advanceSafe(uentryList s)
{
  if (uentryList_isUndefined(s)) return;
  if (s->current < s->nelements) s->current++;
  else s->current = s->nelements;
}

// An empty list has nelements - 1 equal to -1, so it is finished at cursor 0. The raw count is
// used here: a "(void)" list has one entry to pass.
bool uentryList_isFinished(uentryList s)
{
  return uentryList_isUndefined(s) || s->current > s->nelements - 1;
}

uentry uentryList_current(uentryList s)
{
  llassert(uentryList_isDefined (s));
  if (uentryList_isUndefined(s)) return uentry_undefined;
  llassert(!(s->current < 0 || (s->current >= s->nelements)));
  if (s->current < 0 || s->current >= s->nelements) return uentry_undefined;
  return s->elements[s->current];
}

/* ---- Texts ---- */

cstring uentryList_unparse(uentryList s)
{
  // A "(void)" list gives "void" and an empty one NULL, which keeps f(void) and f() apart in the
  // text.
  if (uentryList_isVoid(s)) return cstring_copy("void");
  if (uentryList_isEmpty(s)) return cstring_undefined;

  std::string out;
  for (int i = 0; i < s->nelements; i++) {
    if (i > 0) out += ", ";
    out += cstring_toCharsSafe(ctype_unparse(uentry_getType(s->elements[i])));
  }
  return toCstring(out);
}

cstring uentryList_unparseParams(uentryList s)
{
  int size = uentryList_size(s);
  if (size == 0) return cstring_undefined;

  std::string out;
  for (int i = 0; i < size; i++) {
    cstring t = uentry_unparse(s->elements[i]);
    if (i > 0) out += ' ';
    out += cstring_toCharsSafe(t);
    out += ';';
    cstring_free(t);
  }
  return toCstring(out);
}

cstring uentryList_unparseAbbrev(uentryList s)
{
  static const int kShown = 3;
  if (uentryList_isUndefined(s)) return cstring_undefined;
  int size = uentryList_size(s);
  if (size == 0) return cstring_copy("void");

  std::string out;
  for (int i = 0; i < size && i < kShown; i++) {
    cstring t = uentry_unparseAbbrev(s->elements[i]);
    if (i > 0) out += ' ';
    out += cstring_toCharsSafe(t);
    out += ';';
    cstring_free(t);
  }
  if (size > kShown) out += ", ...";
  return toCstring(out);
}

// Writes a comma after each entry, the last included, because uentryList_undump expects one after
// each entry it reads.
cstring uentryList_dump(uentryList s)
{
  int size = uentryList_size(s);
  if (size == 0) return cstring_undefined;

  std::string out;
  for (int i = 0; i < size; i++) {
    cstring t = uentry_dumpParam(s->elements[i]);
    out += cstring_toCharsSafe(t);
    out += ',';
    cstring_free(t);
  }
  return toCstring(out);
}

// A function field gets a '!' in front, by which uentryList_undumpFields picks KFCN over KVAR when
// it reads the line back.
cstring uentryList_dumpFields(uentryList s)
{
  int size = uentryList_size(s);
  if (size == 0) return cstring_undefined;

  std::string out;
  for (int i = 0; i < size; i++) {
    uentry current = s->elements[i];
    if (!uentry_isVariable(current)) {
      llassert(uentry_isFunction (current));
      out += '!';
    }
    cstring t = uentry_dumpEntry(current);
    out += cstring_toCharsSafe(t);
    out += ',';
    cstring_free(t);
  }
  return toCstring(out);
}

/*
** The readers stop at the end of the line as well as at their closing
** character, and leave a loop that makes no progress, so a damaged line
** gives one report instead of a run of them.
*/
uentryList uentryList_undump(char **s)
{
  uentryList pn = uentryList_new();
  if (s == nullptr || *s == nullptr) return pn;

  // The character is read afresh in each round because uentry_undump and checkChar move *s along.
  // An entry that could not be read is left out of the list, and reading goes on with the next.
  for (char c = **s; c != '#' && c != ')' && c != '@' && c != '\0'; c = **s) {
    char *start = *s;
    uentry ue = uentry_undump(KVAR, g_currentloc, s);
    if (uentry_isValid(ue)) pn = uentryList_add(pn, ue);
    checkChar(s, ',');
    if (*s == start) break;
  }

  checkChar(s, ')');
  return pn;
}

uentryList uentryList_undumpFields(char **s, fileloc loc)
{
  uentryList ul = uentryList_new();
  if (s == nullptr || *s == nullptr) return ul;

  while (**s != '\0' && **s != '}') {
    char *start = *s;
    ekind kind = KVAR;
    if (**s == '!') {
      checkChar(s, '!');
      kind = KFCN;
    }
    uentry ue = uentry_undump(kind, loc, s);
    if (uentry_isValid(ue)) ul = uentryList_add(ul, ue);
    checkChar(s, ',');
    if (*s == start) break;
  }

  checkChar(s, '}');
  return ul;
}

/* ---- Comparisons ---- */

int uentryList_compareParams(uentryList a, uentryList b)
{
  // Undefined lists sort after defined ones, and a longer list before a shorter: 3 parameters
  // against 2 give -1. Entries are compared for equal sizes alone, and the first difference
  // decides. "(void)" and a defined empty list both have size 0 and so are equal here.
  if (a == b) return 0;
  if (uentryList_isUndefined(a)) return 1;
  if (uentryList_isUndefined(b)) return -1;

  int sz = uentryList_size(a);
  int szb = uentryList_size(b);
  if (sz != szb) return sz > szb ? -1 : 1;

  for (int i = 0; i < sz; i++) {
    int c = uentry_compare(a->elements[i], b->elements[i]);
    if (c != 0) return sign(c);
  }
  return 0;
}

// Unlike uentryList_compareParams it treats an undefined list and an empty one as equal, but keeps
// "(void)" apart from both, since that list has an entry: an empty a against "(void)" gives 1.
int uentryList_compareStrict(uentryList a, uentryList b)
{
  if (a == b) return 0;
  if (uentryList_isEmpty(a)) return uentryList_isEmpty(b) ? 0 : 1;
  if (uentryList_isEmpty(b)) return -1;

  int sz = uentryList_size(a);
  int szb = uentryList_size(b);
  if (sz != szb) return sz > szb ? -1 : 1;

  for (int i = 0; i < sz; i++) {
    int c = uentry_compareFull(a->elements[i], b->elements[i]);
    if (c != 0) return sign(c);
  }
  return 0;
}

// Here the shorter of two defined lists comes first, the reverse of uentryList_compareParams: 2
// fields against 3 give -1. Names are compared before entries, so structures of equal types but
// other field names differ.
int uentryList_compareFields(uentryList a, uentryList b)
{
  if (a == b) return 0;
  if (uentryList_isUndefined(a)) return 1;
  if (uentryList_isUndefined(b)) return -1;

  int sz = uentryList_size(a);
  int szb = uentryList_size(b);
  if (sz != szb) return sz > szb ? 1 : -1;

  for (int i = 0; i < sz; i++) {
    uentry ea = a->elements[i];
    uentry eb = b->elements[i];
    int c = cstring_compare(uentry_rawName(ea), uentry_rawName(eb));
    if (c != 0) return sign(c);
    c = uentry_compare(ea, eb);
    if (c != 0) return sign(c);
  }
  return 0;
}

/* ---- Matching ---- */

bool uentryList_matchParams(uentryList a, uentryList b, bool force, bool arg)
{
  // An empty or undefined list matches whatever the other holds, but "(void)" is not empty:
  // against the list of f(int) its size 0 differs from 1 and the match fails.
  if (a == b) return true;
  if (uentryList_isEmpty(a) || uentryList_isEmpty(b)) return true;

  int sz = uentryList_size(a);
  if (sz != uentryList_size(b)) return false;

  for (int i = 0; i < sz; i++) {
    if (!ctype_genMatch(uentry_getType(a->elements[i]), uentry_getType(b->elements[i]), force, arg, false,
                        false)) {
      return false;
    }
  }
  return true;
}

// A list of size 0 matches any other, so a true result does not mean that both have fields;
// uentry_checkFields sorts that out afterwards. Otherwise the fields must agree in order, name and
// type.
bool uentryList_matchFields(uentryList a, uentryList b)
{
  if (a == b) return true;
  int sz = uentryList_size(a);
  if (sz == 0 || uentryList_size(b) == 0) return true;
  if (sz != uentryList_size(b)) return false;

  for (int i = 0; i < sz; i++) {
    uentry ea = a->elements[i];
    uentry eb = b->elements[i];
    if (!cstring_equal(uentry_rawName(ea), uentry_rawName(eb))) return false;
    if (!ctype_almostEqual(uentry_getType(ea), uentry_getType(eb))) return false;
  }
  return true;
}

/* ---- Other operations ---- */

void uentryList_fixImpParams(uentryList s)
{
  // With the flag on, a parameter whose alias kind is unknown or implied becomes implicitly
  // dependent if it is exposed and implicitly temp if not; other alias kinds stay. Entries without
  // a reference are passed over.
  if (!context_getFlag(FLG_PARAMIMPTEMP)) return;
  if (uentryList_isUndefined(s) || uentryList_isVoid(s)) return;

  for (int i = 0; i < s->nelements; i++) {
    sRef ref = uentry_getSref(s->elements[i]);
    if (ref == nullptr) continue;
    alkind ak = sRef_getAliasKind(ref);
    if (ak == AK_UNKNOWN || ak == AK_IMPONLY || ak == AK_IMPTEMP || ak == AK_IMPDEPENDENT) {
      exkind ek = sRef_getExKind(ref);
      bool exposed = ek != XO_UNKNOWN && ek != XO_UNEXPOSED;
      sRef_setAliasKind(ref, exposed ? AK_IMPDEPENDENT : AK_IMPTEMP, nullptr);
    }
  }
}

// An entry without a name whose type is a user type is read as a parameter name that happens to be
// a type name too: in f(x), with x a typedef, the entry gets the name x and the type int.
void uentryList_fixMissingNames(uentryList s)
{
  if (uentryList_isUndefined(s)) return;

  for (int i = 0; i < s->nelements; i++) {
    uentry e = s->elements[i];
    if (!uentry_isValid(e) || uentry_hasName(e)) continue;

    ctype t = uentry_getType(e);
    if (ctype_isUA(t)) {
      cstring name = usymtab_getTypeEntryName(ctype_typeId(t));
      cstring_free(e->uname);
      e->uname = name;
    } else {
      llbug(message("uentryList_fixMissingNames: not UA: %s", ctype_unparse(t)));
    }
    uentry_setType(e, ctype_int);
  }
}

// Reports the first difference and stops: at each position a missing field, then the names, then
// the types. With p1 {a, b} and p2 {a, c} it ends at position 1 with the names. p1 is the earlier
// list, so its entry supplies the note on the previous declaration.
void uentryList_showFieldDifference(uentryList p1, uentryList p2)
{
  llassert(uentryList_isDefined (p1));
  llassert(uentryList_isDefined (p2));
  llassert(NOALIAS (p1, p2));
  if (uentryList_isUndefined(p1) || uentryList_isUndefined(p2) || p1 == p2) return;

  int index = 0;
  for (; index < p1->nelements; index++) {
    uentry cp1 = p1->elements[index];

    if (index >= p2->nelements) {
      llerror_locMsg(message("Field present in %s, missing in %rdeclaration: %q", uentry_specDeclName(cp1),
                             (int)(uentry_whereDeclared(cp1) != nullptr), uentry_unparse(cp1)),
                     uentry_whereLastNonExternal(cp1));
      return;
    }

    uentry cp2 = p2->elements[index];

    if (!cstring_equal(uentry_rawName(cp1), uentry_rawName(cp2))) {
      llerror_locMsg(message("Field %s in %s corresponds to %s in %rdeclaration", uentry_rawName(cp1),
                             uentry_specOrDeclared(cp1), uentry_rawName(cp2),
                             (int)(uentry_whereDefined(cp1) != nullptr)),
                     uentry_whereDefined(cp2));
      uentry_showPrevious(cp1);
      return;
    }

    if (!ctype_almostEqual(uentry_getType(cp1), uentry_getType(cp2))) {
      llerror_locMsg(message("Field %s %rdeclared as %s, %s as %s", uentry_rawName(cp2),
                             (int)(uentry_whereDefined(cp1) != nullptr), ctype_unparse(uentry_getType(cp2)),
                             uentry_specOrDeclared(cp1), ctype_unparse(uentry_getType(cp1))),
                     uentry_whereDefined(cp2));
      uentry_showPrevious(cp1);
      return;
    }
  }

  if (index < p2->nelements) {
    uentry cp2 = p2->elements[index];
    llerror_locMsg(message("Extra field in new declaration: %q", uentry_unparse(cp2)),
                   uentry_whereLastNonExternal(cp2));
    return;
  }

  // Reached when no difference was found. A caller for whom uentryList_matchFields has just failed
  // cannot get here, as that test uses the same name and type comparisons.
  llbug(message("uentryList_showFieldDifference: match: %q / %q", uentryList_unparseParams(p1),
                uentryList_unparseParams(p2)));
}
