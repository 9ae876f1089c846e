/*
** globSet.cpp: a function's globals list.
*/
#include "basic.h"
#include "globSet.h"
#include "sRef.h"
#include "cstring.h"
#include "message.h"

#include <string>

// Builds, copies, queries and serializes a function's globals list by treating it as a reference
// set: the list adds no fields, so the cast here lets the sRefSet routines work on it directly.
// Insertion has its own filter, and reading library text goes through that same filter. NULL
// stands for an empty list, so callers must keep the pointer that insert and copyInto return.
static sRefSet globSet_set(globSet g) { return (sRefSet) g; }

globSet globSet_new(void) {
  globSet g = gList_create<struct s_globSet>(4);
  sRefSet_keepIndex(globSet_set(g));
  return g;
}

globSet globSet_insert(globSet g, sRef sr) {
  // These kinds are dropped silently, before the check below can report them; a NULL g then stays
  // NULL.
  if (sr == nullptr || sRef_isKindUnknown(sr) || sRef_isConst(sr) || sRef_isType(sr)) return g;
  if (!(sRef_isGlobal(sr) || sRef_isKindSpecial(sr))) {
    cstring text = message("sRef_isGlobal (el) || sRef_isKindSpecial (el): el: %q", sRef_unparse(sr));
    llassert_fail(text, __FILE__, __LINE__);
    cstring_free(text);
  }
  if (g == nullptr) g = globSet_new();
  if (!sRefSet_member(globSet_set(g), sr)) gList_append(g, sr, 4);
  return g;
}

int globSet_size(globSet g) { return sRefSet_size(globSet_set(g)); }
bool globSet_isEmpty(globSet g) { return sRefSet_isEmpty(globSet_set(g)); }
void globSet_free(globSet g) { sRefSet_free(globSet_set(g)); }
void globSet_clear(globSet g) { sRefSet_clear(globSet_set(g)); }

globSet globSet_newCopy(globSet g) {
  if (globSet_isEmpty(g)) return nullptr;
  // Capacity is carried over with the contents: 3 elements and 1 spare slot give room for 4. The
  // element pointers are copied, so both lists refer to the same references.
  globSet h = gList_create<struct s_globSet>(g->nelements + g->nspace);
  for (int i = 0; i < g->nelements; i++) h->elements[i] = g->elements[i];
  h->nelements = g->nelements;
  h->nspace = g->nspace;
  sRefSet_keepIndex(globSet_set(h));
  return h;
}

globSet globSet_copyInto(globSet g, globSet h) {
  if (g != nullptr && g == h) {
    llassert_fail("NOALIAS (s1, s2)", __FILE__, __LINE__);
    return g;
  }
  // A list is made only when there is something to copy; NULL with an empty h stays NULL.
  if (g == nullptr && !globSet_isEmpty(h)) g = globSet_new();
  sRefSet_copyInto(globSet_set(g), globSet_set(h));
  return g;
}

int globSet_compare(globSet g, globSet h) { return sRefSet_compare(globSet_set(g), globSet_set(h)); }
cstring globSet_unparse(globSet g) { return sRefSet_unparse(globSet_set(g)); }
bool globSet_member(globSet g, sRef sr) { return sRefSet_hasSimilarMember(globSet_set(g), sr); }
sRef globSet_lookup(globSet g, sRef sr) { return sRefSet_lookupMember(globSet_set(g), sr); }
bool globSet_hasStatic(globSet g) { return sRefSet_hasStatic(globSet_set(g)); }

/* ---- Library text ---- */

cstring globSet_dump(globSet g) {
  if (globSet_isEmpty(g)) return cstring_undefined;
  std::string out;
  globSet_allElements(g, el) {
    if (!out.empty()) out += ',';
    cstring t = sRef_dumpGlobal(el);
    out += cstring_toCharsSafe(t);
    cstring_free(t);
  }
  return cstring_copy(out.c_str());
}

globSet globSet_undump(char **s) {
  globSet res = globSet_new();
  if (s == nullptr || *s == nullptr) return res;
  // The terminator is left unread, with *s pointing at it for the caller.
  while (!sRefSet_isTerminator(**s)) {
    char *start = *s;
    res = globSet_insert(res, sRef_undumpGlobal(s));
    if (**s == ',') (*s)++;
    // Neither an element nor a comma was consumed, so another pass would loop forever on the same
    // character.
    if (*s == start) break;
  }
  return res;
}
