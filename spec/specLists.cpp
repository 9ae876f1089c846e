/*
** specLists.cpp: small lists and sets of the specification front end.
*/
#include <algorithm>
#include <string>

#include "basic.h"
#include "specLists.h"
#include "abstract.h"
#include "intSet.h"
#include "message.h"
#include "cstring.h"

namespace {

// Implements the containers behind the handles that the header declares, each a vector in
// insertion order whose sets drop an equal element on insert. Texts are built in a std::string and
// handed out as a fresh cstring, while pieces from the element unparsers pass through a helper
// that frees them. Token lists carry a cursor that is reset, advanced and tested for its end.
// Operator and signature sets take over what is inserted, even when they refuse it. Signature sets
// also keep a hash index, which has to stay in step with their vector.
cstring fromString(const std::string &s) { return cstring_copy(s.c_str()); }

// Takes over s: the text is copied out and s is freed, so the caller must not use it afterwards.
// NULL gives an empty string.
std::string takeText(cstring s) {
  std::string r = s == NULL ? "" : s;
  cstring_free(s);
  return r;
}

} // namespace

/* ---- lsymbolList ---- */

lsymbolList lsymbolList_new(void) { return new s_lsymbolList(); }
void lsymbolList_addh(lsymbolList l, lsymbol s) {
  if (l != NULL) l->elements.push_back(s);
}
void lsymbolList_free(lsymbolList l) { delete l; }

/* ---- lsymbolSet ---- */

lsymbolSet lsymbolSet_new(void) { return new s_lsymbolSet(); }

bool lsymbolSet_member(lsymbolSet s, lsymbol x) {
  return s != NULL && std::find(s->elements.begin(), s->elements.end(), x) != s->elements.end();
}

// Adds x at the end after a linear search, so the order of first insertion is also the order in
// which the set is printed.
bool lsymbolSet_insert(lsymbolSet s, lsymbol x) {
  if (s == NULL) {
    llbug(message("llassert failed: lsymbolSet_isDefined (s)"));
    return false;
  }
  if (lsymbolSet_member(s, x)) return false;
  s->elements.push_back(x);
  return true;
}

// Names a and b give "{ a, b }". A set that exists but has no elements gives two spaces between
// the braces, while NULL gives one.
cstring lsymbolSet_unparse(lsymbolSet s) {
  if (s == NULL) return cstring_copy("{ }");
  std::string r = "{ ";
  for (size_t i = 0; i < s->elements.size(); i++) {
    if (i > 0) r += ", ";
    r += lsymbol_toCharsSafe(s->elements[i]);
  }
  r += " }";
  return fromString(r);
}

void lsymbolSet_free(lsymbolSet s) { delete s; }

/* ---- ltokenList ---- */

ltokenList ltokenList_new(void) { return new s_ltokenList(); }

ltokenList ltokenList_singleton(ltoken t) {
  ltokenList l = ltokenList_new();
  l->elements.push_back(t);
  return l;
}

// Appends in place and returns the same list, so that calls can be chained; a NULL list is
// reported and stays NULL, and the token is not stored.
ltokenList ltokenList_push(ltokenList s, ltoken t) {
  if (s == NULL) {
    llbug(message("llassert failed: ltokenList_isDefined (s)"));
    return s;
  }
  s->elements.push_back(t);
  return s;
}

ltoken ltokenList_head(ltokenList s) {
  if (s == NULL || s->elements.empty()) {
    llbug(message("llassert failed: ltokenList_isDefined (s) && s->nelements > 0"));
    return NULL;
  }
  return s->elements[0];
}

namespace {
// Guards reading and removing at the cursor. The position just past the last token is legal for
// the cursor but not here, so callers test ltokenList_isFinished first.
bool cursorInside(ltokenList s) {
  if (s == NULL || s->current < 0 || s->current >= (int)s->elements.size()) {
    llbug(message("llassert failed: ltokenList_isDefined (s) && s->current >= 0 && s->current < s->nelements"));
    return false;
  }
  return true;
}
} // namespace

ltoken ltokenList_current(ltokenList s) { return cursorInside(s) ? s->elements[(size_t)s->current] : NULL; }

// The cursor keeps its index and so stands on the token after the removed one; a loop that also
// advances after a removal would skip a token. The token itself is not freed.
void ltokenList_removeCurrent(ltokenList s) {
  if (cursorInside(s)) s->elements.erase(s->elements.begin() + s->current);
}

void ltokenList_reset(ltokenList s) {
  if (s != NULL) s->current = 0;
}

void ltokenList_advance(ltokenList s) {
  if (s == NULL) return;
  s->current++;
  // The cursor may rest one past the end: with three tokens it can reach 3, and a further step to
  // 4 is reported and set back to 3.
  if (s->current > (int)s->elements.size()) {
    llbug(message("llassert failed: s->current <= s->nelements"));
    s->current = (int)s->elements.size();
  }
}

bool ltokenList_isFinished(ltokenList s) { return s == NULL || s->current >= (int)s->elements.size(); }
int ltokenList_size(ltokenList s) { return s == NULL ? 0 : (int)s->elements.size(); }

// The copy starts with its cursor at 0, wherever that of s stands. Its tokens belong to the copy,
// so ltokenList_free alone would leak them; ltokenList_freeWithTokens releases both.
ltokenList ltokenList_copy(ltokenList s) {
  if (s == NULL) return NULL;
  ltokenList r = ltokenList_new();
  for (ltoken t : s->elements) r->elements.push_back(ltoken_copy(t));
  return r;
}

// Compares the token texts pairwise in order with lsymbol_equalName; cursors play no part, and
// NULL equals an empty list because both have size 0.
bool ltokenList_equal(ltokenList a, ltokenList b) {
  int n = ltokenList_size(a);
  if (n != ltokenList_size(b)) return false;
  for (int i = 0; i < n; i++) {
    if (!lsymbol_equalName(ltoken_getText(a->elements[(size_t)i]), ltoken_getText(b->elements[(size_t)i]))) return false;
  }
  return true;
}

cstring ltokenList_unparse(ltokenList s) {
  std::string r;
  for (int i = 0; i < ltokenList_size(s); i++) {
    if (i > 0) r += ", ";
    const char *t = ltoken_getRawTextChars(s->elements[(size_t)i]);
    r += t == NULL ? "" : t;
  }
  return fromString(r);
}

void ltokenList_free(ltokenList s) { delete s; }

void ltokenList_freeWithTokens(ltokenList s) {
  if (s == NULL) return;
  for (ltoken t : s->elements) ltoken_free(t);
  delete s;
}

/* ---- fyxOpList ---- */

fyxOpList fyxOpList_new(void) { return new s_fyxOpList(); }
void fyxOpList_add(fyxOpList l, fyxOp op) {
  if (l != NULL) l->elements.push_back(op);
}
cstring fyxOpList_unparse(fyxOpList l) {
  std::string r;
  if (l != NULL) {
    for (fyxOp op : l->elements) r += takeText(fyxOp_unparse(op)) + "\n";
  }
  return fromString(r);
}
void fyxOpList_free(fyxOpList l) { delete l; }

/* ---- fyxOpSet ---- */

fyxOpSet fyxOpSet_new(void) {
  fyxOpSet s = new s_fyxOpSet();
  s->elements.reserve(8);
  return s;
}

fyxOpSet fyxOpSet_newSized(int n) {
  fyxOpSet s = new s_fyxOpSet();
  if (n > 0) s->elements.reserve((size_t)n);
  return s;
}

bool fyxOpSet_member(fyxOpSet s, fyxOp op) {
  if (s == NULL) return false;
  for (fyxOp e : s->elements) {
    if (fyxOp_equal(e, op)) return true;
  }
  return false;
}

// Takes over op in every case. After a false result op has been freed and the caller must not
// touch it.
bool fyxOpSet_insert(fyxOpSet s, fyxOp op) {
  if (s == NULL) {
    llbug(message("llassert failed: fyxOpSet_isDefined (s)"));
    fyxOp_free(op);
    return false;
  }
  if (fyxOpSet_member(s, op)) {
    fyxOp_free(op);
    return false;
  }
  s->elements.push_back(op);
  return true;
}

int fyxOpSet_size(fyxOpSet s) { return s == NULL ? 0 : (int)s->elements.size(); }

fyxOpSet fyxOpSet_copy(fyxOpSet s) {
  if (s == NULL) return NULL;
  fyxOpSet r = fyxOpSet_newSized(fyxOpSet_size(s));
  // Each operator is copied because both sets free their own operators; sharing them would free
  // each one twice.
  for (fyxOp op : s->elements) (void)fyxOpSet_insert(r, fyxOp_copy(op));
  return r;
}

// Every operator is preceded by three spaces and there is no separator, so one operator x gives "{
// x}".
cstring fyxOpSet_unparse(fyxOpSet s) {
  if (s == NULL) return cstring_copy("{ }");
  std::string r = "{";
  for (fyxOp op : s->elements) r += "   " + takeText(fyxOp_unparse(op));
  r += "}";
  return fromString(r);
}

void fyxOpSet_free(fyxOpSet s) {
  if (s == NULL) return;
  for (fyxOp op : s->elements) fyxOp_free(op);
  delete s;
}

/* ---- sigNodeSet ---- */

sigNodeSet sigNodeSet_new(void) {
  sigNodeSet s = new s_sigNodeSet();
  s->elements.reserve(8);
  return s;
}

namespace {

/* Equal signatures hash alike: the names as equality compares them. */
size_t sigHash(sigNode sig) {
  size_t h = (size_t)abstract_keySymbol(ltoken_getText(sig->range)) * 1000003u;
  for (int i = 0; i < ltokenList_size(sig->domain); i++) {
    // Multiplying after each name makes the hash depend on the order of the domain. Different
    // signatures may still collide, which costs only an extra comparison, as sigNodeSet_insert
    // confirms each match with sigNode_equal.
    h = (h ^ (size_t)abstract_keySymbol(ltoken_getText(sig->domain->elements[(size_t)i]))) * 1000003u;
  }
  return h;
}

} // namespace

sigNodeSet sigNodeSet_singleton(sigNode sig) {
  sigNodeSet s = sigNodeSet_new();
  (void)sigNodeSet_insert(s, sig);
  return s;
}

bool sigNodeSet_insert(sigNodeSet s, sigNode sig) {
  if (s == NULL) {
    llbug(message("llassert failed: sigNodeSet_isDefined (s)"));
    sigNode_free(sig);
    return false;
  }
  // Only signatures with the same hash are compared. The bucket holds positions in elements, not
  // pointers, so they survive the vector's growth but would go wrong if an element were removed or
  // moved.
  std::vector<size_t> &same = s->byHash[sigHash(sig)];
  for (size_t i : same) {
    if (sigNode_equal(s->elements[i], sig)) {
      sigNode_free(sig);
      return false;
    }
  }
  // The size before the append is the position the new signature gets, so this line has to come
  // before the push.
  same.push_back(s->elements.size());
  s->elements.push_back(sig);
  return true;
}

int sigNodeSet_size(sigNodeSet s) { return s == NULL ? 0 : (int)s->elements.size(); }

cstring sigNodeSet_unparse(sigNodeSet s) {
  int n = sigNodeSet_size(s);
  // Eight signatures are all shown, while nine give seven and "(2 more signatures)"; the remainder
  // is thus never just one.
  int shown = n >= 9 ? 7 : n;
  std::string r;
  for (int i = 0; i < shown; i++) {
    if (i > 0) r += "; ";
    r += takeText(sigNode_unparse(s->elements[(size_t)i]));
  }
  if (shown < n) return message("%s; ... (%d more signatures)", r.c_str(), n - shown);
  return fromString(r);
}

// The arities pass through a set, so signatures with 1, 2 and 2 arguments contribute only 1 and 2.
cstring sigNodeSet_unparseDomain(sigNodeSet s) {
  intSet set = intSet_new();
  for (int i = 0; i < sigNodeSet_size(s); i++) (void)intSet_insert(set, sigNode_arity(s->elements[(size_t)i]));
  cstring r = intSet_unparseText(set);
  intSet_free(set);
  return r;
}

cstring sigNodeSet_unparseSomeSigs(sigNodeSet s) {
  std::string r;
  for (int i = 0; i < sigNodeSet_size(s); i++) {
    if (i > 0) r += ", ";
    r += takeText(sigNode_unparseText(s->elements[(size_t)i]));
  }
  return fromString(r);
}

void sigNodeSet_free(sigNodeSet s) {
  if (s == NULL) return;
  for (sigNode sig : s->elements) sigNode_free(sig);
  delete s;
}
