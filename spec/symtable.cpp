/*
** symtable.cpp: the symbol table of the specification languages.
**
** The id table is a stack of entries (variables, types, functions and
** scope markers); a newer entry hides an older one of the same name.
** Beside the stack each name keeps the stack positions of its entries
** (newest last), and the scope markers their positions, so that a lookup
** costs no walk over unrelated entries.  The stack grows geometrically.
*/
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "basic.h"
#include "symtable.h"
#include "kviscan.h"
#include "nodeLists.h"
#include "sort.h"
#include "context.h"
#include "llerror.h"
#include "message.h"

// Keeps the names, operators and tags of the specification languages, together with the map from
// type names to sort names. Entering a name pushes an entry on a stack and records its position
// under the name, so lookups read the newest position and leaving a scope uncovers the older ones.
// Operators and tags live outside the stack and are not affected by scopes. Operators gather
// signatures, which are indexed by argument sorts when a call is matched against them. Entered
// records become the table's property, except variables, which are copied. The name index, the
// marker list and the stack must change together.
symtable g_symtab = NULL;

namespace {

// One stack element. The kind decides which record info points to and how freeInfo releases it;
// scope markers carry lsymbol_undefined as their name and do not appear in byName.
struct entry {
  int kind;
  lsymbol name;
  void *info;
};

} // namespace

struct s_symtable {
  std::vector<entry> entries;
  std::vector<size_t> markers; /* positions of the scope markers */
  // Positions in entries, ascending for each name; the last one is the visible entry. A name
  // without entries has no key here.
  std::unordered_map<lsymbol, std::vector<size_t>> byName;
  // Copied into the export_ flag of entries as they are made, so a later change does not affect
  // those already on the stack.
  bool exporting = true;
  // While set, entering a name that already exists is not reported; the new entry just hides the
  // old one.
  bool importMode = false;
  // From type name to sort name. It is not part of the scope stack, so leaving a scope removes no
  // binding.
  mapping typeSorts = NULL;
  /* Operators by the key of their name, and in the order entered. */
  std::unordered_map<unsigned long long, std::vector<opInfo>> opsByKey;
  // Holds the same pointers as opsByKey. Operators are freed through this vector alone, so each is
  // freed once.
  std::vector<opInfo> ops;
  std::unordered_map<lsymbol, tagInfo> tags;
  /* The operators (kind 1, index into ops) and tags (kind 2, name) in the
  ** order they were first entered, for the hash-chain order of dumps. */
  std::vector<std::pair<int, size_t>> hashed;
  // A tag's index in this vector is what its pair in hashed refers to; replacing a tag adds no
  // second name.
  std::vector<lsymbol> tagNames;
};

namespace {

// Releases the record along with the id token, and for functions also the signature and the tokens
// of the globals, then clears the pointer. It leaves byName and markers alone, which is popTop's
// work.
void freeInfo(entry &e) {
  switch (e.kind) {
  case SYK_SCOPE: sfree(e.info); break;
  case SYK_TYPE: {
    typeInfo ti = (typeInfo)e.info;
    ltoken_free(ti->id);
    sfree(ti);
    break;
  }
  case SYK_VAR: {
    varInfo vi = (varInfo)e.info;
    ltoken_free(vi->id);
    sfree(vi);
    break;
  }
  case SYK_FCN: {
    fcnInfo fi = (fcnInfo)e.info;
    ltoken_free(fi->id);
    sortSigNode_free(fi->signature);
    if (fi->globals != NULL) {
      for (pairNode p : fi->globals->elements) ltoken_free(p->tok);
      pairNodeList_free(fi->globals);
    }
    sfree(fi);
    break;
  }
  default: break;
  }
  e.info = NULL;
}

// The only way onto the stack: it records the new position in markers or in byName, and the
// lookups depend on that.
void push(symtable t, int kind, lsymbol name, void *info) {
  size_t pos = t->entries.size();
  t->entries.push_back(entry{kind, name, info});
  if (kind == SYK_SCOPE) t->markers.push_back(pos);
  else t->byName[name].push_back(pos);
}

void popTop(symtable t) {
  entry &e = t->entries.back();
  if (e.kind == SYK_SCOPE) {
    t->markers.pop_back();
  } else {
    // The top entry is the newest of its name, so its position is the last in the list and
    // pop_back removes the right one. Erasing an emptied list keeps names that are gone out of the
    // map.
    auto it = t->byName.find(e.name);
    if (it != t->byName.end()) {
      it->second.pop_back();
      if (it->second.empty()) t->byName.erase(it);
    }
  }
  freeInfo(e);
  t->entries.pop_back();
}

/* The newest entry of name, or NULL. */
entry *newest(symtable t, lsymbol name) {
  if (t == NULL) return NULL;
  auto it = t->byName.find(name);
  if (it == t->byName.end() || it->second.empty()) return NULL;
  // The pointer leads into the entries vector, so the next push may invalidate it; callers have to
  // finish with it before they enter anything.
  return &t->entries[it->second.back()];
}

/* The position of the innermost scope marker (0 when none). */
size_t innermostMarker(symtable t) { return t->markers.empty() ? 0 : t->markers.back(); }

} // namespace

symtable symtable_new(void) {
  symtable t = new s_symtable();
  t->entries.reserve(64);
  // The global marker takes position 0, so named entries start at 1 and the comparison with
  // innermostMarker also works at global level.
  push(t, SYK_SCOPE, lsymbol_undefined, scopeInfo_create(SPE_GLOBAL));
  t->typeSorts = mapping_create();
  // Makes symtable_lookupTypeSort answer "bool" for the type name "Bool" before any type has been
  // entered.
  mapping_bind(t->typeSorts, lsymbol_fromChars("Bool"), lsymbol_fromChars("bool"));
  return t;
}

void symtable_free(symtable t) {
  if (t == NULL) return;
  // Since the whole stack goes, the records are freed directly, without popTop's upkeep of the
  // index.
  for (entry &e : t->entries) freeInfo(e);
  for (auto &tag : t->tags) {
    ltoken_free(tag.second->id);
    sfree(tag.second);
  }
  for (opInfo op : t->ops) {
    nameNode_free(op->name);
    sigNodeSet_free(op->signatures);
    delete op;
  }
  mapping_free(t->typeSorts);
  delete t;
}

// Switches the sort module's export state along with the table's, even when t is NULL.
void symtable_export(symtable t, bool on) {
  if (t != NULL) t->exporting = on;
  (void)sort_setExporting(on);
}

void symtable_setImportMode(symtable t, bool on) {
  if (t != NULL) t->importMode = on;
}

scopeInfo scopeInfo_create(int kind) {
  scopeInfo si = dnew(struct s_scopeInfo);
  si->kind = kind;
  return si;
}

// Takes over si, which is freed at once when there is no table. A second global scope is reported
// but still pushed.
void symtable_enterScope(symtable t, scopeInfo si) {
  if (t == NULL) {
    sfree(si);
    return;
  }
  if (si->kind == SPE_GLOBAL) llbug(message("symtable_enterScope: SPE_GLOBAL"));
  push(t, SYK_SCOPE, lsymbol_undefined, si);
}

void symtable_exitScope(symtable t) {
  if (t == NULL) return;
  if (t->entries.empty()) {
    llbug(message("symtable_exitScope: no scope to exit"));
    return;
  }
  while (!t->entries.empty() && t->entries.back().kind != SYK_SCOPE) popTop(t);
  // The loop stops at the innermost marker, which is removed here, so that one call undoes one
  // symtable_enterScope and everything entered since.
  if (!t->entries.empty()) popTop(t);
}

scopeInfo symtable_scopeInfo(symtable t) {
  if (t == NULL || t->markers.empty()) llerror_fatalBug(message("symtable_scopeInfo: not found"));
  return (scopeInfo)t->entries[t->markers.back()].info;
}

int symtable_size(symtable t) { return t == NULL ? 0 : (int)t->entries.size(); }

// Returns true only for a reported redeclaration, and even then the variable is entered and hides
// the earlier one. The table stores its own copy with its own token, so v stays with the caller.
bool symtable_enterVar(symtable t, varInfo v) {
  bool redecl = false;
  if (!t->importMode) {
    auto it = t->byName.find(ltoken_getText(v->id));
    // Only an entry above the innermost marker clashes, whatever its kind. With the marker at 10,
    // a name last entered at 7 is silently hidden, while one at 12 is a redeclaration.
    bool inScope = it != t->byName.end() && !it->second.empty() &&
                   it->second.back() > innermostMarker(t);
    if (inScope) {
      const char *name = lsymbol_toChars(ltoken_getText(v->id));
      lsymbol n = ltoken_getText(v->id);
      // Redeclaring one of the truth names in the same scope is passed over without a message, and
      // nothing is pushed.
      if (name != NULL && ((n != 0 && (n == abstract_trueName() || n == abstract_falseName())) ||
                           strcmp(name, "TRUE") == 0 || strcmp(name, "FALSE") == 0)) {
        return false;
      }
      /* The name is reported as a redeclaration whether or not C knows it. */
      llerror_respecification(v->id);
      redecl = true;
    }
  }
  varInfo copy = dnew(struct s_varInfo);
  *copy = *v;
  copy->id = ltoken_copy(v->id);
  // Only constants, enumeration members and variables that do not come from a library are
  // exported, and only while exporting is on; variables of other kinds never are.
  copy->export_ = t->exporting && !v->fromLibrary && (v->kind == VRK_CONST || v->kind == VRK_ENUM || v->kind == VRK_VAR);
  push(t, SYK_VAR, ltoken_getText(v->id), copy);
  return redecl;
}

// Takes over ti. A type outside the global and file-mark scopes, or one whose token is no typedef
// name, is reported but entered all the same.
void symtable_enterType(symtable t, typeInfo ti) {
  lsymbol name = ltoken_getText(ti->id);
  int scope = symtable_scopeInfo(t)->kind;
  if (scope != SPE_GLOBAL && scope != SPE_FILEMARK) {
    llbug(message("%q: symtable_enterType: expect global scope. (type: %s)",
                  ltoken_unparseLoc(ti->id), lsymbol_toCharsSafe(name)));
  }
  entry *older = newest(t, name);
  /* A spec's own declaration of a library type hides the library's. */
  bool ofLibrary = older != NULL && older->kind == SYK_TYPE && ((typeInfo)older->info)->fromLibrary;
  // The search covers all scopes, unlike the one for variables, so an entry of any kind in an
  // outer scope counts as an earlier declaration.
  if (!t->importMode && older != NULL && !ofLibrary) {
    const char *text = lsymbol_toChars(name);
    if (text != NULL && (strcmp(text, "Bool") == 0 || strcmp(text, "bool") == 0)) {
      // A repeated declaration of Bool or bool is dropped without a message. ti is freed here, so
      // the caller must not use it after the call.
      ltoken_free(ti->id);
      sfree(ti);
      return;
    }
    llerror_respecification(ti->id);
  }
  if (ti->id == NULL || ltoken_getCode(ti->id) != LLT_TYPEDEF_NAME) {
    llbug(message("symtable_enterType: gets a simpleId, expect a type: %s", lsymbol_toCharsSafe(name)));
  }
  ti->export_ = t->exporting && !ti->fromLibrary;
  sort basedOn = ti->basedOn;
  push(t, SYK_TYPE, name, ti);
  if (basedOn != NOSORT) {
    // Binds the type's name to the name of the value sort under its base, which is what
    // symtable_lookupTypeSort later returns for it.
    symtable_bindTypeSort(t, name, sort_getLsymbol(sort_makeVal(sort_getUnderlying(basedOn))));
  }
}

// Takes over f and always pushes it, even when true reports a redeclaration; the newer function
// then hides the older entry.
bool symtable_enterFct(symtable t, fcnInfo f) {
  bool redecl = false;
  lsymbol name = ltoken_getText(f->id);
  entry *older = newest(t, name);
  /* A spec's own declaration of a library type hides the library's. */
  bool ofLibrary = older != NULL && older->kind == SYK_TYPE && ((typeInfo)older->info)->fromLibrary;
  if (!t->importMode && older != NULL && !ofLibrary) {
    llerror_respecification(f->id);
    redecl = true;
  }
  f->export_ = t->exporting;
  push(t, SYK_FCN, name, f);
  return redecl;
}

bool symtable_exists(symtable t, lsymbol name) { return newest(t, name) != NULL; }

typeInfo symtable_typeInfo(symtable t, lsymbol name) {
  entry *e = newest(t, name);
  // Only the newest entry counts: a variable or function entered later under the same name hides
  // the type, and the result is NULL.
  return e != NULL && e->kind == SYK_TYPE ? (typeInfo)e->info : NULL;
}

varInfo symtable_varInfo(symtable t, lsymbol name) {
  entry *e = newest(t, name);
  return e != NULL && e->kind == SYK_VAR ? (varInfo)e->info : NULL;
}

// Sees through quantifier scopes up to and including the nearest other scope. With an ordinary
// marker at 10 and a quantifier marker at 14, a variable at 12 is found but one at 5 is not.
varInfo symtable_varInfoInScope(symtable t, lsymbol name) {
  if (t == NULL) return NULL;
  /* The boundary: the innermost marker that is no quantifier scope. */
  size_t bound = 0;
  for (size_t i = t->markers.size(); i-- > 0;) {
    scopeInfo si = (scopeInfo)t->entries[t->markers[i]].info;
    if (si->kind != SPE_QUANT) {
      bound = t->markers[i];
      break;
    }
  }
  auto it = t->byName.find(name);
  if (it == t->byName.end()) return NULL;
  for (size_t i = it->second.size(); i-- > 0;) {
    size_t pos = it->second[i];
    // Positions are visited from newest to oldest, so the first one below the boundary ends the
    // search.
    if (pos < bound) break;
    // Entries of other kinds are stepped over, so unlike in symtable_varInfo a newer type or
    // function does not hide the variable here.
    if (t->entries[pos].kind == SYK_VAR) return (varInfo)t->entries[pos].info;
  }
  return NULL;
}

bool symtable_isTypeName(symtable t, lsymbol name) { return symtable_typeInfo(t, name) != NULL; }

void symtable_bindTypeSort(symtable t, lsymbol type, lsymbol sortName) {
  if (t != NULL) mapping_bind(t->typeSorts, type, sortName);
}

lsymbol symtable_lookupTypeSort(symtable t, lsymbol name) {
  // A synonym is first replaced by the text of the token it stands for; a name without a binding
  // comes back unchanged.
  if (KVIIsSyn(name)) name = ltoken_getText(KVIGetSyn(name));
  return t == NULL ? name : mapping_lookup(t->typeSorts, name);
}

/* ------------------------------------------------------------------ */
/* Operators                                                           */
/* ------------------------------------------------------------------ */

namespace {

unsigned long long opKey(nameNode n) {
  // Bit 32 sets operator identifiers apart from other names. The key only narrows the search, and
  // symtable_opInfo still confirms each match with nameNode_equal.
  return ((unsigned long long)(n != NULL && n->isOpId ? 1 : 0) << 32) | (unsigned long long)nameNode_key(n);
}

} // namespace

opInfo symtable_opInfo(symtable t, nameNode name) {
  if (t == NULL || name == NULL) return NULL;
  auto it = t->opsByKey.find(opKey(name));
  if (it == t->opsByKey.end()) return NULL;
  for (opInfo op : it->second) {
    if (nameNode_equal(op->name, name)) return op;
  }
  return NULL;
}

// Takes over name and sig. True means that the operator or the signature is new; a known
// signature, or a known operator with a NULL signature, gives false.
bool symtable_enterOp(symtable t, nameNode name, sigNode sig) {
  if (t == NULL) {
    nameNode_free(name);
    sigNode_free(sig);
    return false;
  }
  opInfo op = symtable_opInfo(t, name);
  if (op != NULL) {
    // The stored operator keeps its own name node, so the one passed in is released and the caller
    // must not use it again.
    nameNode_free(name);
    if (sig == NULL) return false;
    return sigNodeSet_insert(op->signatures, sig);
  }
  op = new s_opInfo();
  op->name = name;
  op->signatures = sig == NULL ? sigNodeSet_new() : sigNodeSet_singleton(sig);
  t->opsByKey[opKey(name)].push_back(op);
  // The size before the push is the index the operator is about to get. These indexes stay valid
  // because ops is only appended to.
  t->hashed.push_back({1, t->ops.size()});
  t->ops.push_back(op);
  return true;
}

sigNodeSet symtable_possibleOps(symtable t, nameNode name) {
  opInfo op = symtable_opInfo(t, name);
  return op == NULL ? NULL : op->signatures;
}

bool symtable_opExistsWithArity(symtable t, nameNode name, int n) {
  sigNodeSet sigs = symtable_possibleOps(t, name);
  for (int i = 0; i < sigNodeSet_size(sigs); i++) {
    if (sigNode_arity(sigs->elements[(size_t)i]) == n) return true;
  }
  return false;
}

namespace {

/* Brings the operator's index of signatures by argument sorts up to date
** (signatures are only ever added). */
void indexSignatures(opInfo op) {
  sigNodeSet sigs = op->signatures;
  size_t n = sigs == NULL ? 0 : sigs->elements.size();
  std::vector<int> domain;
  // indexed counts the signatures already filed, so repeated calls handle just the new ones. It
  // relies on signatures keeping their positions in the set.
  for (; op->indexed < n; op->indexed++) {
    sigNode sig = sigs->elements[op->indexed];
    domain.clear();
    if (sig != NULL && sig->domain != NULL) {
      // Files the signature under the underlying sorts of its arguments, the same reduction that
      // candidateSignatures applies to the arguments it looks up.
      for (ltoken d : sig->domain->elements) domain.push_back(sort_getUnderlying(sort_fromLsymbol(ltoken_getText(d))));
    }
    op->byDomain[domain].push_back(op->indexed);
  }
}

/* Beyond this many combinations of argument sorts the signatures are
** scanned instead. */
const size_t MAX_DOMAIN_COMBINATIONS = 256;

/* The positions of the signatures whose arguments may have the argument
** sorts, in order; false when there are too many combinations to look up. */
bool candidateSignatures(opInfo op, sortSetList argSorts, std::vector<size_t> &out) {
  std::vector<std::vector<int>> choices;
  size_t combinations = 1;
  for (sortSet set : argSorts->elements) {
    std::vector<int> unique;
    if (set != NULL) {
      for (sort s : set->elements) {
        int u = sort_getUnderlying(s);
        // Two sorts with the same underlying sort would build the same key and list its signatures
        // twice, so only one is kept.
        if (std::find(unique.begin(), unique.end(), u) == unique.end()) unique.push_back(u);
      }
    }
    // An argument without any possible sort fits no signature; true with nothing in out tells the
    // caller that the answer is complete.
    if (unique.empty()) return true;
    combinations *= unique.size();
    // Checked after each factor, so the product stays small. Eight arguments with two sorts each
    // make 256 and are looked up; a ninth makes 512 and the caller scans instead.
    if (combinations > MAX_DOMAIN_COMBINATIONS) return false;
    choices.push_back(unique);
  }
  // Counts through the combinations like an odometer, first argument fastest. Two sorts and three
  // sorts give (0,0), (1,0), (0,1), (1,1), (0,2), (1,2); then every digit has wrapped to 0, i
  // reaches the number of arguments and the loop ends.
  std::vector<size_t> at(choices.size(), 0);
  std::vector<int> key(choices.size());
  for (;;) {
    for (size_t i = 0; i < choices.size(); i++) key[i] = choices[i][at[i]];
    auto it = op->byDomain.find(key);
    if (it != op->byDomain.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    size_t i = 0;
    while (i < at.size() && ++at[i] == choices[i].size()) at[i++] = 0;
    if (i == at.size()) break;
  }
  // Hits are collected key by key, so several keys can leave the positions out of order; a single
  // key's list is already ascending.
  if (combinations > 1) std::sort(out.begin(), out.end());
  return true;
}

} // namespace

fyxOpSet symtable_opsWithLegalDomain(symtable t, nameNode name, sortSetList argSorts, sort qual) {
  fyxOpSet result = fyxOpSet_new();
  if (name == NULL) {
    llbug(message("llassert failed: n != NULL"));
    return result;
  }
  opInfo op = symtable_opInfo(t, name);
  if (op == NULL) return result;
  sigNodeSet sigs = op->signatures;
  int nargs = argSorts == NULL ? 0 : (int)argSorts->elements.size();
  // Has to come before the lookup, or signatures added since the last call would be missed.
  indexSignatures(op);
  std::vector<size_t> candidates;
  // Without arguments there is nothing to look up, and argSorts may be NULL, so all signatures are
  // taken and the arity test picks the fitting ones.
  if (nargs == 0 || !candidateSignatures(op, argSorts, candidates)) {
    candidates.clear();
    for (size_t i = 0; i < sigs->elements.size(); i++) candidates.push_back(i);
  }
  for (size_t i : candidates) {
    sigNode sig = sigs->elements[i];
    if (sigNode_arity(sig) != nargs) continue;
    // A qualifying sort restricts the result to signatures whose range equals it; NOSORT accepts
    // any range.
    if (qual != NOSORT) {
      sort range = sort_fromLsymbol(ltoken_getText(sig->range));
      if (!sort_equalRef(&range, &qual)) continue;
    }
    bool fits = true;
    for (int j = 0; j < nargs && fits; j++) {
      sort s = sort_fromLsymbol(ltoken_getText(sig->domain->elements[(size_t)j]));
      // The index only preselects; this test against the argument's own set of sorts decides
      // whether the signature fits.
      fits = sortSet_member(argSorts->elements[(size_t)j], s);
    }
    if (fits) (void)fyxOpSet_insert(result, makeFyxOpNode(nameNode_copy(name), sig));
  }
  return result;
}

int symtable_opCount(symtable t) { return t == NULL ? 0 : (int)t->ops.size(); }

int symtable_signatureCount(symtable t) {
  int n = 0;
  if (t != NULL) {
    for (opInfo op : t->ops) n += sigNodeSet_size(op->signatures);
  }
  return n;
}

opInfo symtable_opAt(symtable t, int i) {
  return t == NULL || i < 0 || i >= (int)t->ops.size() ? NULL : t->ops[(size_t)i];
}

/* ------------------------------------------------------------------ */
/* Tags                                                                */
/* ------------------------------------------------------------------ */

namespace {

void freeTag(tagInfo ti) {
  if (ti == NULL) return;
  ltoken_free(ti->id);
  sfree(ti);
}

} // namespace

tagInfo symtable_tagInfo(symtable t, lsymbol name) {
  if (t == NULL) return NULL;
  auto it = t->tags.find(name);
  return it == t->tags.end() ? NULL : it->second;
}

// Takes over ti. False can also mean that an existing tag was replaced, not just that there is no
// table.
bool symtable_enterTag(symtable t, tagInfo ti) {
  if (t == NULL) {
    freeTag(ti);
    return false;
  }
  // Overwrites whatever the caller put in this field, so whether a tag counts as imported depends
  // on the context at the time of entry.
  ti->imported = context_inImport();
  lsymbol name = ltoken_getText(ti->id);
  auto it = t->tags.find(name);
  if (it != t->tags.end()) {
    // The replaced record is freed, so pointers obtained earlier from symtable_tagInfo become
    // invalid. The tag keeps its place in hashed and therefore its place in dumps.
    freeTag(it->second);
    it->second = ti;
    return false;
  }
  t->tags[name] = ti;
  t->hashed.push_back({2, t->tagNames.size()});
  t->tagNames.push_back(name);
  return true;
}

bool symtable_enterTagForward(symtable t, tagInfo ti) {
  tagInfo old = symtable_tagInfo(t, ltoken_getText(ti->id));
  // A forward declaration must not displace a tag declared outside an import, so it is dropped; an
  // imported tag is replaced by it.
  if (old != NULL && !old->imported) {
    freeTag(ti);
    return false;
  }
  (void)symtable_enterTag(t, ti);
  return true;
}

/* ------------------------------------------------------------------ */
/* Walks for the interface-symbol file                                 */
/* ------------------------------------------------------------------ */

int symtable_entryKind(symtable t, int i) {
  // Positions outside the stack give -1, and symtable_entryInfo gives NULL, so a walk can detect
  // the end without asking for the size.
  return t == NULL || i < 0 || (size_t)i >= t->entries.size() ? -1 : t->entries[(size_t)i].kind;
}

void *symtable_entryInfo(symtable t, int i) {
  return t == NULL || i < 0 || (size_t)i >= t->entries.size() ? NULL : t->entries[(size_t)i].info;
}

// Calls visit with either an operator or a tag, the other argument being NULL. The order depends
// on the keys and the order of first entry, not on the iteration order of the unordered maps.
void symtable_forEachHashed(symtable t, void (*visit)(opInfo op, tagInfo tag, void *closure), void *closure) {
  if (t == NULL) return;
  /* A chain's bucket is (kind + 2 * key + 2) modulo 256; a new element
  ** goes in front of its chain. */
  std::vector<std::vector<std::pair<int, size_t>>> buckets(256);
  for (const auto &h : t->hashed) {
    unsigned long key = h.first == 1 ? (unsigned long)nameNode_key(t->ops[h.second]->name)
                                     : (unsigned long)t->tagNames[h.second];
    // An operator with key 5 lands in bucket 1 + 10 + 2 = 13, and one with key 133 in 269 modulo
    // 256, which is 13 too; a tag with key 5 goes to 14.
    buckets[(size_t)((h.first + 2 * key + 2) % 256)].push_back(h);
  }
  for (const auto &chain : buckets) {
    // Walking backwards stands in for insertion at the front: of two elements in a bucket, the one
    // entered later is visited first.
    for (size_t i = chain.size(); i-- > 0;) {
      if (chain[i].first == 1) {
        visit(t->ops[chain[i].second], NULL, closure);
      } else {
        // Looked up by name again because the record may have been replaced since the tag was
        // first entered.
        tagInfo ti = symtable_tagInfo(t, t->tagNames[chain[i].second]);
        if (ti != NULL) visit(NULL, ti, closure);
      }
    }
  }
}

/* ------------------------------------------------------------------ */
/* mapping                                                             */
/* ------------------------------------------------------------------ */

struct s_mapping {
  // Counts every binding made, also one that replaces an earlier range, so it can exceed the
  // number of names in latest.
  int count;
  std::unordered_map<lsymbol, lsymbol> latest;
};

mapping mapping_create(void) { return new s_mapping{0, {}}; }

void mapping_bind(mapping m, lsymbol domain, lsymbol range) {
  if (m == NULL) return;
  m->latest[domain] = range;
  m->count++;
}

lsymbol mapping_find(mapping m, lsymbol key) {
  if (m == NULL) return lsymbol_undefined;
  auto it = m->latest.find(key);
  return it == m->latest.end() ? lsymbol_undefined : it->second;
}

// A name without a binding stands for itself, so a NULL or empty mapping changes nothing;
// sort_import relies on this for names that are not renamed.
lsymbol mapping_lookup(mapping m, lsymbol key) {
  lsymbol r = mapping_find(m, key);
  return r == lsymbol_undefined ? key : r;
}

int mapping_count(mapping m) { return m == NULL ? 0 : m->count; }

void mapping_free(mapping m) { delete m; }
