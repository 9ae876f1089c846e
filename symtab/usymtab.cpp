/*
** usymtab.cpp: the scoped symbol table.
**
** The chain of tables from the innermost scope or branch out to the
** global table: lookup (with the copy of outer variables into branch
** tables on first use), storage references resolved by level and index,
** adding and superseding entries with the shadowing checks and the
** declaration merges, scopes, function scopes with the body copies of the
** parameters, branch tables and the merge of their states at joins, the
** alias tables and guards of each path.
**
** Every table but the global one is small and searched linearly; the
** global table is hashed.
*/
#include "basic.h"
#include "usymtab.h"
#include "uentry.h"
#include "sRef.h"
#include "sRefSet.h"
#include "sRefMerge.h"
#include "guardSet.h"
#include "aliasTable.h"
#include "globSet.h"
#include "ctype.h"
#include "multiVal.h"
#include "enumNameList.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "hashTable.h"
#include "llerror.h"
#include "context.h"
#include "ynm.h"
#include "uentryList.h"
#include "tagName.h"
#include "exprNode.h"
#include "exprChecks.h"
#include "flags.h"
#include "specialClauses.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#define NOALIAS(a, b) ((a) == nullptr || (a) != (b))

static usymtab globtab = nullptr;
static usymtab utab = nullptr;
static usymtab filetab = nullptr;
/* True while a library's symbols are read; until the first load ends. */
static bool inLoad = true;
static bool freeingTables = false;
/* Set while the parameters are copied into a function body. */
static bool noShadow = false;

static const int usymtab_globalSize = 1024;
static const int usymtab_hashSize = 1795;
static const int usymtab_step = 4;

/* Datatypes, tags and enum members added globally while a function is
** checked (cleared when its parameters are fixed). */
static std::vector<uentry> &functionTypes() {
  static std::vector<uentry> *entries = new std::vector<uentry>();
  return *entries;
}

/* Entries of the global and file tables are released, not freed, when
** they leave their table: storage references and the checking context
** may still name them.  They are kept here and freed at the end of the
** run. */
static std::vector<uentry> &releasedEntries() {
  static std::vector<uentry> *entries = new std::vector<uentry>();
  return *entries;
}

static void usymtab_releaseEntry(uentry e) {
  if (e != nullptr) releasedEntries().push_back(e);
}

/* Tells the alias tables that the entry a local variable's reference
** names may have changed (a copy made or gone, a reference replaced). */
static void usymtab_noteRef(sRef s) {
  if (s != nullptr && s->kind == SK_CVAR) aliasTable_noteRefChange(s->info->cvar.lexlevel, s->info->cvar.index);
}

/* The changes that may move what a walk from a live table past its first
** parent finds: a change to the current table, to the table its path
** continues from, or to the true table of the current false one is none
** (the first parent's own stamp is kept with what was found). */
static unsigned holderChanges = 0;
static usymtab usymtab_branchParent(usymtab t);

/* Every name an entry of a table at function body level or deeper took
** since the function began (a superset of the names those tables hold:
** an entry that leaves its table keeps its name here).  A name not here
** is found past the body's tables, which a lookup need not search. */
struct usymtab_shortNameHash {
  using is_transparent = void;
  /* FNV-1a: identifiers are short, and every lookup inside a body asks. */
  size_t operator()(std::string_view s) const {
    size_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ (unsigned char)c) * 1099511628211ull;
    return h;
  }
};
typedef std::unordered_set<std::string, usymtab_shortNameHash, std::equal_to<>> usymtab_nameSet;
static usymtab_nameSet &bodyNames() {
  static usymtab_nameSet *names = new usymtab_nameSet();
  return *names;
}

static void usymtab_noteBodyName(usymtab t, uentry e) {
  if (t == nullptr || t->lexlevel < functionScope || e == nullptr || e->uname == nullptr) return;
  usymtab_nameSet &names = bodyNames();
  if (names.find(std::string_view(e->uname)) == names.end()) names.emplace(e->uname);
}

/* A lookup from fewer body tables than this walks them. */
static const int usymtab_bodyWalkFrom = 4;

/* Whether a lookup from t, a table deep inside a function body, is known
** to find name in no table at body level or deeper. */
static bool usymtab_knownOutsideBody(usymtab t, const char *name) {
  if (t == nullptr || name == nullptr || t->lexlevel < functionScope || t->bodyTables < usymtab_bodyWalkFrom) return false;
  const usymtab_nameSet &names = bodyNames();
  return names.find(std::string_view(name)) == names.end();
}

/* A slot of t changed (an entry or its reference added, replaced or
** taken out).  A change to a table other than the current one may change
** what the walks from the tables inside it see. */
static void usymtab_noteSlots(usymtab t) {
  if (t == nullptr) return;
  t->slotStamp++;
  if (t != utab) {
    if (utab == nullptr || (t != usymtab_branchParent(utab) && !(utab->kind == US_FBRANCH && t == utab->env))) {
      holderChanges++;
    }
  }
}

unsigned usymtab_holderChanges(void) { return holderChanges; }

/* Counts the events that may give a live table false guards it did not
** have (a table's guards replaced or joined with others) or re-link the
** chain of tables; the skips of the probable-null walk found before one
** are found again.  It starts above the stamp of a new table. */
static unsigned long long guardChanges = 1;

static bool usymtab_hasFalseGuards(usymtab t) {
  return t->kind != US_CBRANCH && t->guards != nullptr && !sRefSet_isEmpty(guardSet_getFalseGuards(t->guards));
}

/* t's guards were replaced or added to. */
static void usymtab_noteGuards(usymtab t) {
  if (t != nullptr && usymtab_hasFalseGuards(t)) guardChanges++;
}

static void usymtab_noteEntry(usymtab t, int i) {
  if (t == nullptr || i < 0 || i >= t->nentries) return;
  if (t->entries[i] != nullptr) usymtab_noteRef(t->entries[i]->sref);
  if (t->reftable != nullptr) aliasTable_noteRefChange(t->reftable[i].level, t->reftable[i].index);
  else aliasTable_noteRefChange(t->lexlevel, i);
}

/* ---- Creation ---- */

static usymtab usymtab_newTable(uskind kind, usymtab env, int level, int slots, bool branch) {
  usymtab t = dnew(struct s_usymtab);
  t->kind = kind;
  t->nentries = 0;
  t->nspace = slots;
  t->lexlevel = level;
  t->mustBreak = false;
  t->mustContinue = false;
  t->exitCode = XK_NEVERESCAPE;
  t->entries = dnewArray(uentry, slots);
  t->htable = nullptr;
  t->names = nullptr;
  t->reftable = branch ? dnewArray(struct s_refentry, slots) : nullptr;
  t->guards = guardSet_new();
  t->unguards = nullptr;
  t->aliases = nullptr;
  t->env = env;
  t->outerOfBody = level < functionScope ? t : env != nullptr ? env->outerOfBody : nullptr;
  t->belowCases = kind != US_CBRANCH ? nullptr : env != nullptr && env->kind == US_CBRANCH ? env->belowCases : env;
  t->slotStamp = 0;
  t->finalSkip = nullptr;
  t->finalSkipStamp = 0;
  t->finalSkipNext = 0;
  t->finalSkipOuter = 0;
  t->holders = nullptr;
  t->refHolders = nullptr;
  t->bodyTables = level < functionScope ? 0 : 1 + (env != nullptr ? env->bodyTables : 0);
  t->nullSkip = nullptr;
  t->nullSkipLevel = 0;
  t->nullSkipStamp = 0;
  return t;
}

usymtab usymtab_belowCases(usymtab t) {
  if (t == nullptr) return nullptr;
  usymtab p = t->env;
  if (p == nullptr || p->kind != US_CBRANCH) return p;
  /* The run is spliced only within itself: the table below stays. */
  usymtab below = t->belowCases;
  if (below != nullptr && below->kind != US_CBRANCH) return below;
  while (p != nullptr && p->kind == US_CBRANCH) p = p->env;
  return p;
}

void usymtab_initMod(void) {
  globtab = usymtab_newTable(US_NORMAL, GLOBAL_ENV, globScope, usymtab_globalSize, false);
  globtab->htable = hashTable_create(usymtab_hashSize);
  utab = globtab;
  filetab = nullptr;
  /* A run starts as the process does, also after an earlier run in the
  ** same process ended in the middle of a function or a library load. */
  inLoad = true;
  freeingTables = false;
  noShadow = false;
  functionTypes().clear();
  bodyNames().clear();
}

usymtab usymtab_create(uskind kind, usymtab env, bool nextlevel) {
  int level = env == nullptr ? globScope : env->lexlevel + (nextlevel ? 1 : 0);
  return usymtab_newTable(kind, env, level, usymtab_step, !nextlevel);
}

static void usymtab_freeLevel(usymtab t) {
  if (t == nullptr) return;
  aliasTable_free(t->aliases);
  t->aliases = nullptr;
  for (int i = 0; i < t->nentries; i++) {
    if (t == globtab) continue;
    usymtab_noteEntry(t, i);
    if (t == filetab) usymtab_releaseEntry(t->entries[i]);
    else uentry_free(t->entries[i]);
  }
  sfree(t->entries);
  t->entries = nullptr;
  sfree(t->reftable);
  guardSet_free(t->guards);
  sRefSet_free(t->unguards);
  hashTable_free(t->htable);
  delete t->names;
  delete t->holders;
  delete t->refHolders;
  sfree(t);
}

void usymtab_free(void) {
  freeingTables = true;
  uentry_forgetClauseGlobals();
  while (utab != nullptr && utab != globtab) {
    usymtab env = utab->env;
    bool wasFile = utab == filetab;
    usymtab_freeLevel(utab);
    if (wasFile) filetab = nullptr;
    utab = env;
  }
  if (globtab != nullptr) {
    for (int i = 0; i < globtab->nentries; i++) uentry_free(globtab->entries[i]);
    usymtab_freeLevel(globtab);
    globtab = nullptr;
  }
  usymtab_clearLabels();
  for (uentry e : releasedEntries()) uentry_free(e);
  releasedEntries().clear();
  functionTypes().clear();
  bodyNames().clear();
  utab = nullptr;
  freeingTables = false;
}

/* The boolean type and its two constants, unless a library gave a type of
** the boolean name (a standard library that failed to load, or a loaded
** library without one, leaves none). */
void usymtab_initBool(void) {
  if (globtab == nullptr) return;
  if (usymtab_existsTypeEither(context_getBoolName())) return;
  uentry b = uentry_makeBoolDatatype(YES);
  usymtab_supGlobalEntry(b);
  context_addBoolAccess();
  fileloc loc = fileloc_builtin();
  usymtab_supGlobalEntry(uentry_makeConstantAux(context_getFalseName(), ctype_bool, loc, false, multiVal_makeInt(0)));
  usymtab_supGlobalEntry(uentry_makeConstantAux(context_getTrueName(), ctype_bool, loc, false, multiVal_makeInt(1)));
  /* Garvek's own <stdbool.h> names the boolean type by its built-in name,
  ** which stands for it also when booltype names another. */
  const char *builtin = context_builtinBoolName();
  if (context_hasBoolTypeName() && !usymtab_existsTypeEither(builtin)) {
    uentry alias = uentry_makeDatatype(builtin, ctype_bool, NO, NO, loc);
    usymtab_supGlobalEntry(alias);
  }
  fileloc_free(loc);
}

/* ---- Structure of the chain ---- */

bool usymtab_isBranch(usymtab u) {
  return u != nullptr && (u->kind == US_TBRANCH || u->kind == US_FBRANCH || u->kind == US_CBRANCH || u->kind == US_SWITCH);
}

/* The table a path continues from: past case tables, and from a false
** table past its true table. */
static usymtab usymtab_branchParent(usymtab t) {
  if (t == nullptr) return nullptr;
  if (t->kind == US_CBRANCH) return usymtab_belowCases(t);
  if (t->kind == US_FBRANCH) {
    usymtab tt = t->env;
    llassertprint(tt != nullptr && tt->kind == US_TBRANCH, ("s->kind == US_TBRANCH"));
    return tt == nullptr ? nullptr : tt->env;
  }
  return t->env;
}

static bool usymtab_isCopyBranch(usymtab t) {
  return t != nullptr && (t->kind == US_TBRANCH || t->kind == US_FBRANCH || t->kind == US_CBRANCH);
}

/* ---- Lookup ---- */

/* The first slot of t whose entry is named name, by a scan. */
static usymId usymtab_scanIndex(usymtab t, const char *name) {
  for (int i = 0; i < t->nentries; i++) {
    uentry e = t->entries[i];
    /* The first characters are compared before the whole names. */
    if (e != nullptr && e->uname != nullptr && e->uname[0] == name[0] && cstring_equal(e->uname, name)) return i;
  }
  return NOT_FOUND;
}

/* A table without a hash table gets a name index once it holds this many
** slots; a smaller one (most blocks and branches) is scanned. */
static const int usymtab_indexFrom = 16;

/* Records that slot i of t holds name (the first slot of a name wins). */
static void usymtab_noteName(usymtab t, const char *name, int i) {
  if (t == nullptr || t->names == nullptr || name == nullptr) return;
  auto res = t->names->emplace(name, i);
  if (!res.second && res.first->second > i) res.first->second = i;
}

/* Builds the name index of t from its slots. */
static void usymtab_buildNames(usymtab t) {
  t->names = new usymtab_nameIndex();
  for (int i = 0; i < t->nentries; i++) {
    uentry e = t->entries[i];
    if (e != nullptr) usymtab_noteName(t, e->uname, i);
  }
}

[[gnu::noinline]] static usymId usymtab_findNamed(usymtab t, const char *name);

usymId usymtab_getIndex(usymtab t, const char *name) {
  if (t == nullptr || name == nullptr) return NOT_FOUND;
  if (t->htable != nullptr) {
    int i = hashTable_lookup(t->htable, name);
    return (i >= 0 && i < t->nentries && t->entries[i] != nullptr) ? i : NOT_FOUND;
  }
  /* Parameter entries take the definition's names when it merges with a
  ** prototype, after they were added: their (short) table is scanned. */
  if (t->names == nullptr || t->lexlevel == paramsScope) return usymtab_scanIndex(t, name);
  return usymtab_findNamed(t, name);
}

/* The slot of name in t by its name index (kept in step with the slots). */
static usymId usymtab_findNamed(usymtab t, const char *name) {
  auto it = t->names->find(std::string_view(name));
  if (it == t->names->end()) return NOT_FOUND;
  int i = it->second;
  if (i >= 0 && i < t->nentries && t->entries[i] != nullptr && t->entries[i]->uname != nullptr &&
      cstring_equal(t->entries[i]->uname, name))
    return i;
  /* The slot was emptied, renamed or replaced since: find the name again
  ** (once per such change) and keep the index in step. */
  usymId found = usymtab_scanIndex(t, name);
  if (found == NOT_FOUND) t->names->erase(it);
  else it->second = found;
  return found;
}

/* Appends e to t without any check of the in-function state. */
static void usymtab_appendEntry(usymtab t, uentry e) {
  if (t->nspace <= 0) {
    /* Grow geometrically (never by less than the step), so that adding n
    ** entries stays linear: the global table takes one entry per macro. */
    int grow = t->nentries > usymtab_step ? t->nentries : usymtab_step;
    int total = t->nentries + grow;
    uentry *fresh = dnewArray(uentry, total);
    for (int i = 0; i < t->nentries; i++) fresh[i] = t->entries[i];
    sfree(t->entries);
    t->entries = fresh;
    if (t->reftable != nullptr) {
      struct s_refentry *refs = dnewArray(struct s_refentry, total);
      for (int i = 0; i < t->nentries; i++) refs[i] = t->reftable[i];
      sfree(t->reftable);
      t->reftable = refs;
    }
    t->nspace = grow;
  }
  int i = t->nentries;
  t->entries[i] = e;
  usymtab_noteBodyName(t, e);
  usymtab_noteSlots(t);
  if (t->htable != nullptr && e != nullptr && e->uname != nullptr) hashTable_insert(t->htable, e->uname, i);
  t->nentries++;
  t->nspace--;
  if (t->names != nullptr) {
    if (e != nullptr) usymtab_noteName(t, e->uname, i);
  } else if (t->htable == nullptr && t->lexlevel != paramsScope && t->nentries >= usymtab_indexFrom) {
    usymtab_buildNames(t);
  }
  usymtab_noteEntry(t, i);
}

/* Set while a join looks up an entry that it gives another entry's state
** before reading its own: a branch copy made for it then shares the outer
** storage reference until that state is given, since a deep copy of the
** outer one would be replaced unread.  The copy made is kept here. */
static bool shareCopiedRef = false;
static uentry sharedRefCopy = nullptr;

/* The branch copy of outer variable e (a deep copy whose storage
** reference belongs to the function being checked). */
static uentry usymtab_branchCopy(uentry e) {
  /* The entry is copied without its reference, which gets its own copy
  ** made for the function: a copy made to outlive the function would be
  ** replaced at once and kept to the end of the run. */
  sRef s = e->sref;
  e->sref = nullptr;
  uentry c = uentry_copy(e);
  e->sref = s;
  if (c != nullptr && s != nullptr) {
    if (shareCopiedRef && sRef_modInFunction()) {
      c->sref = s;
      sharedRefCopy = c;
    } else {
      c->sref = sRef_copy(s);
    }
  }
  if (c != nullptr) {
    c->used = e->used;
    c->wasSet = 0;
  }
  return c;
}

/* An entry of the global or file table reached while a function is
** checked: a variable's or constant's reference is shared by every
** function, and the states the function gives it are its own (they are
** put back when the function is left). */
static uentry usymtab_reachShared(usymtab t, uentry e) {
  if (t != nullptr && t->lexlevel <= fileScope && e != nullptr && e->sref != nullptr && sRef_modInFunction()
      && (uentry_isVariable(e) || uentry_isEitherConstant(e))) {
    sRef_keepOutsideState(e->sref);
  }
  return e;
}

/* Whether a branch takes a copy of e when it reads e from outside. */
static bool usymtab_branchCopies(uentry e) { return uentry_isVar(e) && !uentry_isFunctionVariable(e); }

/* Finds name from start (branch itself, or its parent when branch is known
** not to hold it) by branch parents and copies a variable found outside
** branch into it (a variable that holds a pointer to a function too: its
** null state differs between paths as any pointer's does). */
static uentry usymtab_copyRefEntryFrom(usymtab branch, usymtab start, const char *name) {
  llassertprint(branch != nullptr && branch->reftable != nullptr, ("ut->reftable != NULL"));
  if (branch == nullptr || branch->reftable == nullptr) return nullptr;
  /* In an else-if chain each arm's tables are inside the ones before: the
  ** tables passed keep where the walk found the name, so that a later walk
  ** through them jumps there while nothing past them has changed. */
  /* Each passed table with its parent and, when it holds a stale record
  ** of the name, that record (rewritten in place). */
  struct passedTable {
    usymtab table;
    usymtab next;
    usymtab_holderIndex::iterator held;
    bool hasHeld;
  };
  static const int inlinePassed = 16;
  passedTable inlineBuf[inlinePassed];
  std::vector<passedTable> spill;
  int npassed = 0;
  usymtab t = start;
  usymId i = NOT_FOUND;
  while (t != nullptr) {
    i = usymtab_getIndex(t, name);
    if (i != NOT_FOUND) break;
    usymtab next = usymtab_branchParent(t);
    passedTable rec = { t, next, {}, false };
    if (t->holders != nullptr) {
      auto it = t->holders->find(std::string_view(name));
      if (it != t->holders->end()) {
        if (it->second.changes == holderChanges && it->second.parentStamp == (next == nullptr ? 0u : next->slotStamp)) {
          t = it->second.table;
          continue;
        }
        rec.held = it;
        rec.hasHeld = true;
      }
    }
    if (npassed < inlinePassed) inlineBuf[npassed] = rec;
    else spill.push_back(rec);
    npassed++;
    t = next;
  }
  for (int k = 0; k < npassed; k++) {
    passedTable &rec = k < inlinePassed ? inlineBuf[k] : spill[k - inlinePassed];
    usymtab p = rec.table;
    if (!usymtab_isCopyBranch(p)) continue;
    usymtab_holder h = { t, holderChanges, rec.next == nullptr ? 0u : rec.next->slotStamp };
    if (rec.hasHeld) {
      rec.held->second = h;
      continue;
    }
    if (p->holders == nullptr) p->holders = new usymtab_holderIndex();
    p->holders->emplace(std::string(name), h);
  }
  if (t != nullptr) {
    uentry e = usymtab_reachShared(t, t->entries[i]);
    if (t == branch || !usymtab_branchCopies(e)) return e;
    uentry c = usymtab_branchCopy(e);
    struct s_refentry ref;
    if (t->reftable != nullptr) ref = t->reftable[i];
    else ref = { t->lexlevel, i };
    usymtab_appendEntry(branch, c);
    branch->reftable[branch->nentries - 1] = ref;
    aliasTable_noteRefChange(ref.level, ref.index);
    return c;
  }
  return nullptr;
}

static uentry usymtab_copyRefEntry(usymtab branch, const char *name) {
  return usymtab_copyRefEntryFrom(branch, branch, name);
}

/* The first table along env from t, below function body level, that
** holds name, and its slot there (for a name no body table holds). */
static usymtab usymtab_findBelowBody(usymtab t, const char *name, usymId *at) {
  /* The tables of the body are passed at once. */
  if (t != nullptr && t->outerOfBody != nullptr && t->outerOfBody->lexlevel < functionScope) t = t->outerOfBody;
  for (; t != nullptr; t = t->env) {
    if (t->lexlevel >= functionScope) continue;
    usymId i = usymtab_getIndex(t, name);
    if (i != NOT_FOUND) {
      *at = i;
      return t;
    }
  }
  return nullptr;
}

static uentry usymtab_lookupAux(usymtab t, const char *name) {
  if (usymtab_knownOutsideBody(t, name)) {
    /* No table inside the function holds the name: what is found below
    ** them is the answer, copied into the innermost branch before its
    ** table when it is a variable (as the walk below would). */
    usymId i = NOT_FOUND;
    usymtab holder = usymtab_findBelowBody(t, name, &i);
    if (holder == nullptr) return nullptr;
    uentry e = holder->entries[i];
    if (usymtab_branchCopies(e)) {
      for (usymtab b = t; b != nullptr && b != holder; b = b->env) {
        if (usymtab_isCopyBranch(b)) return usymtab_copyRefEntryFrom(b, usymtab_branchParent(b), name);
      }
    }
    return usymtab_reachShared(holder, e);
  }
  for (; t != nullptr; t = t->env) {
    usymId i = usymtab_getIndex(t, name);
    if (i != NOT_FOUND) return usymtab_reachShared(t, t->entries[i]);
    /* t was searched already: the copy's search goes on from its parent. */
    if (usymtab_isCopyBranch(t)) return usymtab_copyRefEntryFrom(t, usymtab_branchParent(t), name);
  }
  return nullptr;
}

/* Along env with plain index searches: nothing is copied. */
static uentry usymtab_lookupQuietAux(usymtab t, const char *name) {
  if (usymtab_knownOutsideBody(t, name)) {
    usymId i = NOT_FOUND;
    usymtab holder = usymtab_findBelowBody(t, name, &i);
    return holder == nullptr ? nullptr : usymtab_reachShared(holder, holder->entries[i]);
  }
  for (; t != nullptr; t = t->env) {
    usymId i = usymtab_getIndex(t, name);
    if (i != NOT_FOUND) return usymtab_reachShared(t, t->entries[i]);
  }
  return nullptr;
}

uentry usymtab_lookupSafe(const char *name) { return usymtab_lookupAux(utab, name); }

uentry usymtab_lookupQuiet(const char *name) { return usymtab_lookupQuietAux(utab, name); }

uentry usymtab_lookup(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  if (e == nullptr) llerror_fatalError(message("usymtab_lookup: not found: %s", name));
  return e;
}

uentry usymtab_lookupExposeGlob(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  if (e == nullptr) llerror_fatalBug(message("usymtab_lookup: not found: *%s*", name));
  if (uentry_isPrivate(e)) llerror_fatalBug(message("usymtab_lookup: private: *%s*", name));
  return e;
}

uentry usymtab_lookupGlobSafe(const char *name) { return usymtab_lookupQuietAux(globtab, name); }
uentry usymtab_lookupGlobQuiet(const char *name) { return usymtab_lookupQuietAux(globtab, name); }

uentry usymtab_lookupGlob(const char *name) {
  uentry e = usymtab_lookupGlobSafe(name);
  if (e == nullptr) llerror_fatalBug(message("usymtab_lookup: not found: %s", name));
  if (uentry_isPrivate(e)) llerror_fatalBug(message("usymtab_lookup: private: %s", name));
  return e;
}

/* tag is the stored tag name (consumed). */
static uentry usymtab_lookupTag(cstring tag) {
  uentry e = usymtab_lookupGlob(tag);
  cstring_free(tag);
  return e;
}

uentry usymtab_lookupStructTag(const char *name) { return usymtab_lookupTag(makeStruct(name)); }
uentry usymtab_lookupUnionTag(const char *name) { return usymtab_lookupTag(makeUnion(name)); }
uentry usymtab_lookupEnumTag(const char *name) { return usymtab_lookupTag(makeEnum(name)); }

/* The type that typeOf gives the global datatype name (not a tag); an
** unknown name is an internal error. */
static ctype usymtab_datatypeType(const char *name, ctype (*typeOf)(uentry)) {
  uentry e = usymtab_lookupGlobSafe(name);
  if (!uentry_isDatatype(e) || uentry_isAnyTag(e)) {
    llbug(message("usymtab_lookupType: not found: %s", name));
    return ctype_unknown;
  }
  return typeOf(e);
}

ctype usymtab_lookupType(const char *name) { return usymtab_datatypeType(name, uentry_getAbstractType); }
ctype usymtab_lookupRealType(const char *name) { return usymtab_datatypeType(name, uentry_getRealType); }

bool usymtab_exists(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  return e != nullptr && !uentry_isPrivate(e);
}
bool usymtab_existsVar(const char *name) { return usymtab_lookupSafe(name) != nullptr; }
bool usymtab_existsVisibleVar(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  return e != nullptr && !uentry_isPrivate(e) && uentry_isVar(e);
}
bool usymtab_existsReal(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  return e != nullptr && !uentry_isPrivate(e) && !uentry_isExpandedMacro(e);
}
bool usymtab_existsGlob(const char *name) {
  uentry e = usymtab_lookupGlobSafe(name);
  return e != nullptr && !uentry_isPrivate(e);
}
bool usymtab_existsGlobAny(const char *name) { return usymtab_lookupGlobSafe(name) != nullptr; }
bool usymtab_existsGlobVar(const char *name) {
  uentry e = usymtab_lookupGlobSafe(name);
  return e != nullptr && !uentry_isPrivate(e) && uentry_isVar(e);
}
bool usymtab_existsType(const char *name) {
  uentry e = usymtab_lookupGlobSafe(name);
  return uentry_isDatatype(e) && !uentry_isPrivate(e);
}
bool usymtab_existsTypeEither(const char *name) { return uentry_isDatatype(usymtab_lookupGlobSafe(name)); }

/* tag is the stored tag name (consumed). */
static bool usymtab_existsTag(cstring tag) {
  bool res = usymtab_existsGlob(tag);
  cstring_free(tag);
  return res;
}
bool usymtab_existsStructTag(const char *name) { return usymtab_existsTag(makeStruct(name)); }
bool usymtab_existsUnionTag(const char *name) { return usymtab_existsTag(makeUnion(name)); }
bool usymtab_existsEnumTag(const char *name) { return usymtab_existsTag(makeEnum(name)); }

usymId usymtab_getId(const char *name) {
  usymId i = usymtab_getIndex(globtab, name);
  if (i == NOT_FOUND || uentry_isPrivate(globtab->entries[i])) return USYMIDINVALID;
  return i;
}

usymId usymtab_getTypeId(const char *name) {
  usymId i = usymtab_getIndex(globtab, name);
  if (i == NOT_FOUND || !uentry_isDatatype(globtab->entries[i])) return USYMIDINVALID;
  return i;
}

uentry usymtab_getGlobalEntry(usymId uid) {
  if (globtab == nullptr) return nullptr;
  if (inLoad) return usymtab_getGlobalEntrySafe(uid);
  llassert(uid >= 0 && uid < globtab->nentries);
  return usymtab_getGlobalEntrySafe(uid);
}

uentry usymtab_getGlobalEntrySafe(usymId uid) {
  if (globtab == nullptr || uid < 0 || uid >= globtab->nentries) return nullptr;
  return globtab->entries[uid];
}

uentry usymtab_getTypeEntry(usymId uid) { return usymtab_getGlobalEntry(uid); }

uentry usymtab_getTypeEntrySafe(usymId uid) {
  if (freeingTables) return nullptr;
  uentry e = usymtab_getGlobalEntrySafe(uid);
  if (usymtab_getLexLevel() < functionScope || e == nullptr || e->uname == nullptr) return e;
  uentry local = usymtab_lookupQuiet(e->uname);
  return local == nullptr ? e : local;
}

cstring usymtab_getTypeEntryName(usymId uid) {
  if (freeingTables) return cstring_copy("<freetype>");
  uentry e = usymtab_getTypeEntrySafe(uid);
  if (e == nullptr) {
    if (inLoad) return message("<missing type: %d>", uid);
    llbug(message("type undefined: %d", uid));
    return message("<missing type: %d>", uid);
  }
  return uentry_getName(e);
}

bool usymtab_isBoolType(usymId uid) {
  uentry e = usymtab_getGlobalEntrySafe(uid);
  if (e == nullptr) return false;
  const char *name = uentry_rawName(e);
  const char *boolName = context_getBoolName();
  /* Most types differ from the boolean name in the first character. */
  if (name != nullptr && boolName != nullptr && name[0] != boolName[0]) return false;
  return cstring_equal(name, boolName);
}

uentry usymtab_getEntry(usymtab t, usymId uid) {
  if (t == nullptr || uid < 0 || uid >= t->nentries) {
    llbug(message("usymtab_getEntry: out of range: level = %d [%d]", t == nullptr ? -1 : t->lexlevel, uid));
    return nullptr;
  }
  return t->entries[uid];
}

uentry usymtab_fetchIndex(usymtab t, int i) {
  llassert(t != nullptr && i >= 0 && i < t->nentries);
  if (t == nullptr || i < 0 || i >= t->nentries) return nullptr;
  return t->entries[i];
}

/* ---- References by level and index ---- */

/* The position in branch t of the copy of (level, index), or -1. */
static int usymtab_refIndex(usymtab t, int level, usymId index) {
  if (t == nullptr || t->reftable == nullptr) return -1;
  const struct s_refentry *refs = t->reftable;
  for (int i = 0; i < t->nentries; i++) {
    if (refs[i].index == index && refs[i].level == level && t->entries[i] != nullptr) return i;
  }
  return -1;
}

/* Resolves (level, index) from start; *where is the table holding the
** answer. */
static uentry usymtab_resolveRef(usymtab start, int level, usymId index, usymtab *where) {
  *where = nullptr;
  usymtab s = start;
  if (s == nullptr || index < 0 || s->lexlevel < level) return nullptr;
  /* As a lookup by name does, the branch tables passed keep where the walk
  ** ended, so that a later walk through them jumps there while nothing
  ** past them has changed: in an else-if chain every arm's walk to a
  ** parameter would pass the tables of all the arms before. */
  static std::vector<usymtab> passed;
  passed.clear();
  unsigned long long key = ((unsigned long long)(unsigned)level << 32) | (unsigned)index;
  int j = -1;
  while (s != nullptr && (s->lexlevel > level || s->reftable != nullptr)) {
    j = usymtab_refIndex(s, level, index);
    if (j >= 0) break;
    usymtab next = usymtab_branchParent(s);
    if (s->refHolders != nullptr) {
      auto it = s->refHolders->find(key);
      if (it != s->refHolders->end() && it->second.changes == holderChanges
          && it->second.parentStamp == (next == nullptr ? 0u : next->slotStamp)) {
        s = it->second.table;
        continue;
      }
    }
    if (usymtab_isCopyBranch(s)) passed.push_back(s);
    s = next;
  }
  for (usymtab p : passed) {
    usymtab next = usymtab_branchParent(p);
    if (p->refHolders == nullptr) p->refHolders = new usymtab_refHolderIndex();
    (*p->refHolders)[key] = {s, holderChanges, next == nullptr ? 0u : next->slotStamp};
  }
  passed.clear();
  if (j >= 0) {
    *where = s;
    return s->entries[j];
  }
  if (s == nullptr || s->lexlevel != level) return nullptr;
  if (index >= s->nentries) return nullptr;
  llassertprint(s->entries[index] != nullptr, ("!uentry_isUndefined (s->entries[index])"));
  *where = s;
  return usymtab_reachShared(s, s->entries[index]);
}

uentry usymtab_getRefQuiet(int level, usymId index) {
  llassert(utab != nullptr);
  llassert(index >= 0);
  usymtab where;
  return usymtab_resolveRef(utab, level, index, &where);
}

/* Resolves (level, index) from the branch table branch, which gets its own
** copy of an entry found in a table outside it. */
uentry usymtab_getRef(usymtab branch, int level, usymId index) {
  llassert(index >= 0);
  usymtab where;
  uentry e = usymtab_resolveRef(branch, level, index, &where);
  if (e == nullptr) {
    llbug(message("usymtab_getRef: out of range: %d. level = %d", index, level));
    return nullptr;
  }
  /* Only a branch (a table with a reference table) takes copies. */
  if (where == branch || e->uname == nullptr || branch->reftable == nullptr) return e;
  uentry c = usymtab_copyRefEntry(branch, e->uname);
  return c == nullptr ? e : c;
}

/* ---- Adding and superseding ---- */

static bool usymtab_isTypeLikeEntry(uentry e) {
  return uentry_isDatatype(e) || uentry_isEnumConstant(e);
}

/* Function-local types: every datatype, tag and enum member that reaches
** the global table while a function is checked. */
static void usymtab_noteFunctionType(usymtab t, uentry e) {
  if (t != globtab || !context_inFunctionLike()) return;
  if (!usymtab_isTypeLikeEntry(e)) return;
  functionTypes().push_back(e);
}

void usymtab_clearFunctionTypes(void) {
  for (uentry e : functionTypes()) {
    if (e == nullptr || e->uname == nullptr) continue;
    if (globtab != nullptr && globtab->htable != nullptr) hashTable_removeKey(globtab->htable, e->uname);
    cstring_free(e->uname);
    e->uname = nullptr;
    e->sref = nullptr;
  }
  functionTypes().clear();
}

void usymtab_addEntryQuiet(usymtab t, uentry e) {
  if (t == nullptr || e == nullptr) return;
  if (t->lexlevel < paramsScope && sRef_modInFunction()) {
    if (!(uentry_isDatatype(e) || uentry_isFunction(e) || uentry_isAnyTag(e) || uentry_isEnumConstant(e))
        && !context_inMacro()) {
      llerror_parseError(cstring_copy("Declaration outside function scope"));
      llbug(message("usymtab_addEntryQuiet: inconsistent state (lexlevel = %d, modFunction = %s) adding: %q",
                    t->lexlevel, sRef_modInFunction() ? "true" : "false", uentry_unparse(e)));
      sRef_clearInFunction();
    }
    e->sref = sRef_copyOutsideFunction(e->sref);
  }
  usymtab_appendEntry(t, e);
}

static ctype usymtab_srefType(uentry e) {
  ctype t = uentry_getType(e);
  if (uentry_isFunction(e) && ctype_isFunction(t)) return ctype_baseFunction(t);
  return t;
}

/* The entry's reference becomes the program variable (level, index); it
** keeps the states its declaration gave it.  A static whose new reference is
** stack or local storage (a function's static variable) is unqualified
** static storage, defined from its declaration on: the new reference is
** asked, since the entry's own may already carry the static kind. */
static void usymtab_giveSref(usymtab t, uentry e, int index) {
  sRef fresh = sRef_makeCvar(t->lexlevel, index, usymtab_srefType(e));
  bool local = sRef_isStack(fresh) || sRef_isLocalAlias(fresh);
  usymtab_noteRef(e->sref);
  uentry_setSref(e, fresh);
  /* The entry took fresh's states into a reference of its own. */
  if (e->sref != fresh) sRef_free(fresh);
  usymtab_noteRef(e->sref);
  usymtab_noteSlots(t);
  if (uentry_isStatic(e) && local) {
    sRef_setAliasKind(e->sref, AK_STATIC, uentry_whereLast(e));
    sRef_setDefined(e->sref, uentry_whereLast(e));
  }
}

/* The table an entry added to t lands in: file-level non-statics and
** tags belong to the global table. */
static usymtab usymtab_landingTable(usymtab t, uentry e) {
  if (t != nullptr && t->lexlevel == fileScope && (!uentry_isStatic(e) || uentry_isAnyTag(e))) return globtab;
  return t;
}

usymId usymtab_addEntryBase(usymtab t, uentry e, bool isSref) {
  if (t == nullptr || e == nullptr) return USYMIDINVALID;
  llassert(!uentry_isElipsisMarker (e));
  if (uentry_isElipsisMarker(e)) return USYMIDINVALID;
  t = usymtab_landingTable(t, e);
  if (uentry_isAnyTag(e) && t != globtab) {
    llbug(message("non-global tag: %q / %d", uentry_unparseFull(e), t->lexlevel));
  }
  /* The index is the one the entry gets in the table it lands in. */
  int index = t->nentries;
  if (isSref) usymtab_giveSref(t, e, index);
  if (uentry_isDatatype(e) && !uentry_isAnyTag(e)) uentry_setAbstractType(e, index);
  if (uentry_isFunction(e)) {
    ctype ft = uentry_getType(e);
    if (ctype_isFunction(ft) && uentryList_isUndefined(ctype_argsFunction(ft))) {
      if (uentry_whereDeclared(e) != nullptr) {
        llerror_optReport(FLG_NOPARAMS, message("Function %q declared without parameter list", uentry_getName(e)),
                          uentry_whereDeclared(e));
      } else {
        llerror_optReport(FLG_NOPARAMS, message("Function %q specified without parameter list", uentry_getName(e)),
                          uentry_whereSpecified(e));
      }
    }
  }
  if (t == globtab && uentry_whereSpecified(e) == nullptr) exprChecks_checkExport(e);
  uentry_checkNaming(e);
  usymtab_noteFunctionType(t, e);
  usymtab_addEntryQuiet(t, e);
  return index;
}

/* Replaces the entry at slot i of t by e; the old entry is released (a
** global or file entry) or freed. */
static void usymtab_replaceAt(usymtab t, int i, uentry e) {
  uentry old = t->entries[i];
  usymtab_noteEntry(t, i);
  t->entries[i] = e;
  usymtab_noteBodyName(t, e);
  usymtab_noteSlots(t);
  usymtab_noteEntry(t, i);
  if (t->htable != nullptr) {
    if (old != nullptr && old->uname != nullptr) hashTable_replaceKey(t->htable, old->uname, e->uname);
    else if (e->uname != nullptr) hashTable_insert(t->htable, e->uname, i);
  }
  if (e != nullptr) usymtab_noteName(t, e->uname, i);
  if (t == globtab || t == filetab) usymtab_releaseEntry(old);
  else uentry_free(old);
}

/* A shadowed static leaves the file table.  Its slot keeps it, without a
** name (so no lookup finds it) and marked used (so no end-of-file check
** reports it): moving another entry into the slot would leave storage
** references naming that entry by a level and index that no longer hold
** it. */
static void usymtab_removeFileEntry(int i) {
  if (filetab == nullptr || i < 0 || i >= filetab->nentries) return;
  uentry old = filetab->entries[i];
  if (old == nullptr) return;
  if (filetab->htable != nullptr && old->uname != nullptr) hashTable_removeKey(filetab->htable, old->uname);
  cstring_free(old->uname);
  old->uname = nullptr;
  old->used = 1;
}

/* Two entries alike enough for a shadow report. */
static bool uentry_sameKindShadow(uentry a, uentry b) {
  if (uentry_isVar(a) && uentry_isVar(b)) {
    ctype ta = uentry_getType(a), tb = uentry_getType(b);
    if (ctype_isUnknown(ta) || ctype_isUnknown(tb)) return false;
    return ctype_isFunction(ta) == ctype_isFunction(tb);
  }
  return a->ukind == b->ukind;
}

static void usymtab_checkShadowOuter(usymtab st, uentry e) {
  if (noShadow || e->uname == nullptr) return;
  uentry outer = usymtab_lookupQuietAux(st->env, e->uname);
  if (outer == nullptr || uentry_isYield(outer) || uentry_isYield(e)) return;
  if (uentry_whereLast(outer) == nullptr || uentry_whereLast(e) == nullptr) return;
  if (!uentry_sameKindShadow(outer, e)) return;
  if (ctype_isUnknown(uentry_getType(outer)) || uentry_isForward(outer)) return;
  if (llerror_optReport(FLG_SHADOW,
                        message("%s %q shadows outer declaration", ekind_capName(e->ukind), uentry_getName(e)),
                        uentry_whereLast(e))) {
    uentry_showWhereLastPlain(outer);
  }
}

/* A global or file entry superseded while references are made for a
** function: the new entry's reference must outlive the function.  A
** datatype, tag or enum member declared inside a function is global by
** nature (a struct completed after a typedef named it, in a body), and so
** is a static function declared in a body (it goes to the file's scope),
** so only the other kinds are inconsistent. */
static void usymtab_checkOutsideState(usymtab st, uentry e, bool merge) {
  if (st->lexlevel > fileScope || !sRef_modInFunction()) return;
  bool global = usymtab_isTypeLikeEntry(e) || (uentry_isFunction(e) && uentry_isStatic(e));
  if (!merge && !global) {
    llassert((st->lexlevel > fileScope || !sRef_modInFunction ()));
  }
  if (merge && !global) {
    llbug(message("usymtab_supEntryAux: inconsistent state (lexlevel = %d, modFunction = %s) adding: %q",
                  st->lexlevel, sRef_modInFunction() ? "true" : "false", uentry_unparse(e)));
  }
  e->sref = sRef_copyOutsideFunction(e->sref);
}

usymId usymtab_supEntryAux(usymtab st, uentry e, bool isSref) {
  if (st == nullptr || e == nullptr) return USYMIDINVALID;
  bool toFile = false;
  std::string name = e->uname == nullptr ? "" : e->uname;

  if (st->lexlevel == fileScope && (!uentry_isStatic(e) || uentry_isAnyTag(e))) {
    usymId fi = usymtab_getIndex(filetab, name.c_str());
    if (filetab != nullptr && fi != NOT_FOUND) {
      uentry old = filetab->entries[fi];
      if (llerror_optReport(FLG_SHADOW,
                            message("%s %q shadows static declaration", ekind_capName(e->ukind), uentry_getName(e)),
                            uentry_whereDeclared(e))) {
        uentry_showWhereLastPlain(old);
      }
      if (uentry_isFunction(e) && uentry_isFunction(old) && uentry_isStatic(old)) {
        /* Every later declaration of a function with internal linkage
        ** keeps it: the entry stays the one static function. */
        uentry_setStatic(e);
      } else {
        usymtab_removeFileEntry(fi);
        st = globtab;
      }
    } else {
      st = globtab;
    }
  }

  if (uentry_isStatic(e) && !uentry_isAnyTag(e) && (uentry_isFunction(e) || st == globtab)) {
    llassert(filetab != NULL);
    if (filetab != nullptr) {
      st = filetab;
      toFile = true;
    }
  }

  usymId i = usymtab_getIndex(st, name.c_str());
  if (i == NOT_FOUND) {
    if (st == globtab && !uentry_isStatic(e) && !uentry_isExtern(e)) {
      usymId fi = usymtab_getIndex(filetab, name.c_str());
      if (filetab != nullptr && fi != NOT_FOUND) {
        uentry_checkStaticStorage(e);
        uentry_mergeDefinition(filetab->entries[fi], e);
        return USYMIDINVALID;
      }
    }
    usymtab_checkShadowOuter(st, e);
    if (st == globtab && context_getFlag(FLG_NEWDECL)) {
      llerror_optReport(FLG_NEWDECL, message("New declaration: %q", uentry_getName(e)), uentry_whereLast(e));
    }
    i = usymtab_addEntryBase(st, e, isSref);
    return toFile ? USYMIDINVALID : i;
  }

  uentry old = st->entries[i];
  bool replace = false;
  if (uentry_isPrivate(old)) {
    replace = true;
  } else if (uentry_isStatic(old) && uentry_isAnyTag(old) && uentry_whereDeclared(old) != nullptr
             && uentry_whereDefined(old) != nullptr && uentry_whereDefined(e) != nullptr
             && !fileloc_sameFile(uentry_whereDefined(old), uentry_whereDefined(e))) {
    replace = true;
  }

  if (!replace && uentry_whereSpecified(old) != nullptr && uentry_whereSpecified(e) != nullptr) {
    if (uentry_whereSpecified(old)->kind == FL_IMPORT) {
      replace = true;
    } else if (uentry_whereSpecified(e)->kind == FL_IMPORT) {
      uentry_free(e);
      return toFile ? USYMIDINVALID : i;
    } else {
      replace = true;
    }
  }

  if (replace) {
    usymtab_checkOutsideState(st, e, false);
    usymtab_replaceAt(st, i, e);
    if (uentry_isDatatype(e) && !uentry_isAnyTag(e)) uentry_setAbstractType(e, i);
    if (st == globtab && uentry_whereSpecified(e) == nullptr) exprChecks_checkExport(e);
  } else {
    usymtab_checkOutsideState(st, e, true);
    usymtab_noteEntry(st, i);
    if (uentry_whereSpecified(old) != nullptr && uentry_whereDeclared(old) == nullptr) {
      uentry_mergeEntries(old, e);
    } else {
      uentry_mergeDefinition(old, e);
    }
    usymtab_noteEntry(st, i);
  }
  if (isSref) usymtab_giveSref(st, st->entries[i], i);
  return toFile ? USYMIDINVALID : i;
}

usymId usymtab_supEntry(uentry e) { return usymtab_supEntryAux(utab, e, false); }

/* Supersedes e in st and answers the entry now stored under its name. */
static uentry usymtab_supEntryReturnAux(usymtab st, uentry e, bool isSref) {
  if (e == nullptr) return nullptr;
  std::string name = e->uname == nullptr ? "" : e->uname;
  bool staticGlobal = uentry_isStatic(e) && st == globtab;
  usymtab_supEntryAux(st, e, isSref);
  uentry stored = nullptr;
  if (staticGlobal && filetab != nullptr) stored = usymtab_lookupQuietAux(filetab, name.c_str());
  if (stored == nullptr) stored = usymtab_lookupQuietAux(st, name.c_str());
  if (stored == nullptr && filetab != nullptr) stored = usymtab_lookupQuietAux(filetab, name.c_str());
  return stored;
}

sRef usymtab_supEntrySref(uentry e) { return uentry_getSref(usymtab_supEntryReturnAux(utab, e, true)); }

uentry usymtab_supEntryReturn(uentry e) { return usymtab_supEntryReturnAux(utab, e, false); }

void usymtab_supEntryCurrent(uentry e) { usymtab_replaceOrAdd(utab, e); }

void usymtab_replaceEntry(uentry e) {
  if (e == nullptr) return;
  sRef s = uentry_getSref(e);
  if (sRef_isType(s)) {
    sRef saved = sRef_copy(s);
    uentry stored = usymtab_supEntryReturnAux(utab, e, true);
    sRef now = uentry_getSref(stored);
    if (now != nullptr) {
      sRef_fillStateFrom(now, saved);
      sRef_clearDerived(now);
    }
  } else if (s == nullptr || sRef_isKindUnknown(s)) {
    usymtab_supEntryAux(utab, e, true);
  } else {
    usymtab_supEntry(e);
  }
}

uentry usymtab_supGlobalEntryReturn(uentry e) { return usymtab_supEntryReturnAux(globtab, e, false); }

void usymtab_supGlobalEntry(uentry e) { usymtab_supEntryAux(globtab, e, false); }

uentry usymtab_supReturnTypeEntry(uentry e) {
  return usymtab_supGlobalEntryReturn(e);
}

static ctype usymtab_typeOfStored(uentry stored) {
  if (!uentry_isDatatype(stored)) return ctype_unknown;
  if (uentry_isAnyTag(stored)) return uentry_getType(stored);
  return uentry_getAbstractType(stored);
}

ctype usymtab_supTypeEntry(uentry e) { return usymtab_typeOfStored(usymtab_supReturnTypeEntry(e)); }

ctype usymtab_supAbstractTypeEntryAux(uentry e, bool makeAbstract) {
  if (makeAbstract && uentry_isDatatype(e)) e->info->datatype.abs = YES;
  ctype res;
  uentry stored;
  if (makeAbstract && uentry_isAnyTag(e)) {
    /* A tag made abstract (a struct or union declared without its fields)
    ** is named by the abstract type of its own id. */
    usymId uid = usymtab_supEntryAux(globtab, e, false);
    stored = usymtab_getGlobalEntrySafe(uid);
    if (!uentry_isDatatype(stored)) return ctype_unknown;
    uentry_setAbstractType(stored, uid);
    res = uentry_getAbstractType(stored);
  } else {
    stored = usymtab_supReturnTypeEntry(e);
    res = usymtab_typeOfStored(stored);
  }
  /* A type declared in a checked file is accessible in it (and its
  ** module); library and specification declarations grant nothing. */
  if (makeAbstract && filetab != nullptr && context_getFlag(FLG_ACCESSMODULE) && uentry_isDatatype(stored)
      && !uentry_isAnyTag(stored)) {
    usymId uid = usymtab_getTypeId(uentry_rawName(stored));
    if (uid != USYMIDINVALID) context_addFileAccess(uid);
  }
  return res;
}

ctype usymtab_supExposedTypeEntry(uentry e, bool makeAbstract) {
  return usymtab_supAbstractTypeEntryAux(e, makeAbstract);
}

ctype usymtab_supAbstractTypeEntry(uentry e) { return usymtab_supAbstractTypeEntryAux(e, true); }

void usymtab_supFileEntry(uentry e) {
  llassert(filetab != usymtab_undefined);
  if (filetab == nullptr) {
    uentry_free(e);
    return;
  }
  usymId i = usymtab_getIndex(filetab, uentry_rawName(e));
  if (i == NOT_FOUND) usymtab_addEntryQuiet(filetab, e);
  else usymtab_replaceAt(filetab, i, e);
}

usymId usymtab_addEntry(uentry e) {
  if (usymtab_lookupSafe(uentry_rawName(e)) != nullptr) {
    llbug(message("Entry already exists: %s", uentry_rawName(e)));
  }
  return usymtab_addEntryBase(utab, e, false);
}

usymId usymtab_addGlobalEntry(uentry e) { return usymtab_addEntryBase(globtab, e, false); }

uentry usymtab_addEntryAlways(usymtab t, uentry e) {
  uentry visible = usymtab_lookupAux(t, uentry_rawName(e));
  if (visible != nullptr) {
    uentry_free(e);
    return visible;
  }
  if (uentry_isVar(e)) uentry_setSref(e, sRef_makeCvar(globScope, t->nentries, uentry_getType(e)));
  usymtab_addEntryQuiet(t, e);
  return e;
}

void usymtab_replaceOrAdd(usymtab t, uentry e) {
  if (t == nullptr || e == nullptr) return;
  usymId i = usymtab_getIndex(t, uentry_rawName(e));
  if (i != NOT_FOUND) usymtab_replaceAt(t, i, e);
  else usymtab_addEntryBase(t, e, false);
}

/* ---- Scopes ---- */

static void usymtab_push(uskind kind, bool nextlevel) {
  utab = usymtab_create(kind, utab, nextlevel);
}

static void usymtab_passUnguards(sRefSet unguards, usymtab to);

/* Pops utab and frees it; a scope's env takes its path's exit, a
** branch's env keeps its own (the statement after the join sets it). */
static void usymtab_popAux(bool passExit) {
  llassert(utab != nullptr && utab != globtab);
  if (utab == nullptr || utab == globtab) return;
  usymtab t = utab;
  llassertprint(t->env != NULL, ("t != NULL"));
  if (t->env != nullptr && passExit) {
    t->env->mustBreak = t->mustBreak;
    t->env->mustContinue = t->mustContinue;
    t->env->exitCode = t->exitCode;
  }
  utab = t->env;
  usymtab_passUnguards(t->unguards, utab);
  bool wasFile = t == filetab;
  /* A function's labels end with its parameters' scope, and so do the
  ** names its body's tables took. */
  if (t->lexlevel == paramsScope) {
    usymtab_clearLabels();
    bodyNames().clear();
  }
  usymtab_freeLevel(t);
  if (wasFile) filetab = nullptr;
  /* Back at file level no function's alias table is left. */
  if (utab != nullptr && utab->lexlevel <= fileScope && utab->aliases == nullptr && globtab->aliases == nullptr)
    aliasTable_forgetChanges();
}

static void usymtab_pop(void) { usymtab_popAux(true); }
static void usymtab_popQuiet(void) { usymtab_popAux(false); }

void usymtab_enterFile(void) {
  llassert(utab == globtab);
  usymtab_push(US_NORMAL, true);
  filetab = utab;
}

void usymtab_exitFile(void) {
  llassert(utab != nullptr && utab->lexlevel == fileScope);
  usymtab_exitScope(nullptr);
  filetab = nullptr;
}

void usymtab_enterScope(void) {
  usymtab env = utab;
  usymtab_push(US_NORMAL, true);
  utab->aliases = aliasTable_copy(env == nullptr ? nullptr : env->aliases);
  if (env != nullptr && env->lexlevel == paramsScope && context_inFunctionLike()) usymtab_handleParams();
}

void usymtab_quietExitScope(void) {
  while (utab != nullptr && utab->kind == US_CBRANCH) usymtab_popQuiet();
  llassert(utab == nullptr || utab->kind != US_CBRANCH);
}

void usymtab_leaveClauseScope(void) {
  llassert(utab != nullptr && utab != globtab && utab->reftable == nullptr);
  if (utab == nullptr || utab == globtab) return;
  usymtab_pop();
}

void usymtab_popScope(fileloc loc) {
  if (utab == nullptr || utab == globtab) return;
  usymtab t = utab;
  usymtab env = t->env;
  llassertprint(env != NULL, ("t != NULL"));
  if (env == nullptr) return;
  if (t->reftable != nullptr) {
    for (int i = 0; i < t->nentries; i++) {
      uentry e = t->entries[i];
      if (e == nullptr || e->uname == nullptr) continue;
      uentry old = usymtab_lookupAux(env, e->uname);
      if (old != nullptr && old != e && uentry_isVar(old) && uentry_isVar(e)) {
        uentry_mergeState(old, e, loc, false, false, false, NOCLAUSE);
      }
    }
  }
  if (env->lexlevel >= functionScope) {
    env->guards = guardSet_levelUnion(env->guards, t->guards, env->lexlevel);
    usymtab_noteGuards(env);
    env->aliases = aliasTable_levelUnionSeq(env->aliases, t->aliases, env->lexlevel);
    t->aliases = nullptr;
  }
  usymtab_pop();
}

/* Leaving a scope with its checks (usymtab_exitScope), the checks at a
** return and the whole-program checks live in usymtabChecks.cpp. */

bool usymtab_inGlobalScope(void) { return utab == globtab; }
bool usymtab_inFileScope(void) { return utab != nullptr && utab->lexlevel == fileScope; }
bool usymtab_inFunctionScope(void) { return utab != nullptr && utab->lexlevel == functionScope; }
bool usymtab_inDeepScope(void) { return utab != nullptr && utab->lexlevel > paramsScope; }
int usymtab_getLexLevel(void) { return utab == nullptr ? globScope : utab->lexlevel; }

/* ---- Function scopes ---- */

void usymtab_enterFunctionScope(uentry fn) {
  int level = usymtab_getLexLevel();
  if (level == globScope) llerror_fatalBug(cstring_copy("New function not inside file."));
  if (level >= paramsScope) {
    llerror_parseError(cstring_copy("New function scope inside function."));
    /* Go on over the file-level table. */
    while (utab != nullptr && utab->lexlevel > fileScope) usymtab_pop();
  }
  usymtab_clearLabels();
  usymtab t = usymtab_create(US_NORMAL, utab, true);
  fileloc where = uentry_whereEarliest(fn);
  globSet globs = uentry_getGlobs(fn);
  {
    globSet_allElements(globs, g) {
      if (g == nullptr) continue;
      sstate st = sRef_getDefState(g);
      sRef cur = sRef_updateSref(g);
      /* The function's own start: put back when it is left. */
      sRef_keepOutsideState(cur);
      if (st == SS_UNDEFGLOB || st == SS_UNDEFKILLED) {
        ctype gt;
        if (sRef_isFileStatic(g)) {
          llassert(usymtab_isDefined (filetab));
          gt = ctype_realType(sRef_getType(g));
        } else {
          uentry ge = sRef_getUentry(g);
          gt = ctype_realType(ge == nullptr ? sRef_getType(g) : uentry_getType(ge));
        }
        if (ctype_isArray(gt) || ctype_isStructOrUnion(gt)) sRef_setAllocated(cur, where);
        else sRef_setUndefined(cur, where);
      } else if (st == SS_ALLOCATED) {
        sRef_setAllocated(cur, where);
      } else if (st == SS_PARTIAL) {
        sRef_setPartial(cur, where);
      }
    }
  }
  utab = t;
}

/* The state clauses of the function being entered that hold before the
** call give the storage they name its state at entry: what a function
** uses or releases is defined when it starts.  A parameter's reference is
** moved onto its copy in the body, a global's onto its current entry. */
static void usymtab_applyEntryClauses(uentry fn) {
  if (!uentry_isValid(fn) || !uentry_isFunction(fn)) return;
  fileloc loc = uentry_whereEarliest(fn);
  specialClauses_elements(uentry_getSpecialClauses(fn), cl) {
    if (!specialClause_isBefore(cl)) continue;
    sRefMod effect = specialClause_getEntryEffectFunction(cl);
    if (effect == nullptr) continue;
    sRefSet_elements(specialClause_getRefs(cl), r) {
      sRef root = sRef_getRootBase(r);
      if (root == nullptr || sRef_isResult(root)) continue;
      sRef cur = nullptr;
      if (sRef_isParam(root)) {
        uentry p = usymtab_getParam(sRef_getParam(root));
        uentry pc = usymtab_lookupSafe(fixParamName(uentry_rawName(p)));
        if (uentry_isValid(pc) && uentry_getSref(pc) != nullptr) cur = sRef_replaceRoot(r, uentry_getSref(pc));
      } else if (sRef_isCvar(root)) {
        cur = sRef_updateSref(r);
      } else {
        llcontbug(cstring_copy("Bad branch taken!"));
        continue;
      }
      if (cur == nullptr) continue;
      effect(cur, loc);
      sRefSet aliases = usymtab_allAliases(cur);
      sRefSet_elements(aliases, al) { effect(al, loc); }
      sRefSet_free(aliases);
    }
  }
}

void usymtab_handleParams(void) {
  usymtab ptab = utab == nullptr ? nullptr : utab->env;
  if (ptab == nullptr) return;
  noShadow = true;
  for (int i = 0; i < ptab->nentries; i++) {
    uentry p = ptab->entries[i];
    if (p == nullptr || uentry_isYield(p)) continue;
    if (!uentry_isAnyParam(p)) {
      llbug(message("not param: %q", uentry_unparseFull(p)));
      continue;
    }
    /* The name without its parameter prefix (borrowed from p). */
    const char *pname = fixParamName(uentry_rawName(p));
    uentry c0 = uentry_makeVariableLoc(pname, uentry_getType(p), uentry_whereDeclared(p), false);
    uentry_copyState(c0, p);
    uentry_setRefParam(c0);
    sRef cref = usymtab_supEntrySref(c0);
    uentry c = usymtab_fetchIndex(utab, utab->nentries - 1);
    if (c == nullptr || uentry_getSref(c) != cref) continue;
    sRef pref = uentry_getSref(p);

    sstate ps = pref == nullptr ? SS_UNKNOWN : sRef_getDefState(pref);
    if (ps == SS_UNKNOWN) {
      sRef_setDefState(cref, SS_DEFINED, nullptr);
      sRef_setDefState(pref, SS_DEFINED, nullptr);
    } else if (ps == SS_SPECIAL) {
      sRef_setDefState(cref, SS_ALLOCATED, nullptr);
    } else {
      sRef_setDefState(cref, ps, nullptr);
    }

    alkind pk = pref == nullptr ? AK_UNKNOWN : sRef_getAliasKind(pref);
    if (sRef_isStack(cref)) {
      if (pk == AK_UNKNOWN || pk == AK_STACK || pk == AK_LOCAL) {
        cref->aliaskind = AK_IMPTEMP;
        cref->oaliaskind = AK_IMPTEMP;
        if (!uentry_isOut(p)) sRef_setDefined(cref, nullptr);
      } else {
        cref->aliaskind = pk;
        cref->oaliaskind = pk;
      }
    }

    usymtab_addForceMustAlias(cref, pref);
    if (!(uentry_isOnly(p) || uentry_isUnique(p))) usymtab_addForceMustAlias(cref, sRef_makeExternal(cref));

    if (pk == AK_KILLREF) {
      cref->oaliaskind = AK_KILLREF;
      cref->aliaskind = AK_NEWREF;
    } else if (cref->aliaskind == AK_REFCOUNTED) {
      cref->oaliaskind = AK_REFCOUNTED;
    } else {
      cref->oaliaskind = AK_LOCAL;
    }
  }
  usymtab_applyEntryClauses(context_getHeader());
  noShadow = false;
}

uentry usymtab_getParam(int n) {
  if (!context_inFunctionLike()) {
    llerror_fatalBug(message("usymtab_getParam: not in function context: %q", context_unparse()));
  }
  usymtab s = utab == nullptr ? nullptr : utab->outerOfBody;
  if (s == nullptr || s->lexlevel >= functionScope) {
    s = utab;
    while (s != nullptr && s->lexlevel >= functionScope) s = s->env;
  }
  llassert(usymtab_isDefined (s));
  if (s != nullptr && n >= 0 && n < s->nentries && s->entries[n] != nullptr) return s->entries[n];
  uentry err = uentry_makeVariableSrefParam("<error>", ctype_unknown);
  uentry_setSref(err, sRef_makeParam(0, ctype_unknown));
  usymtab_releaseEntry(err);
  return err;
}

int usymtab_getParamIndex(uentry e) {
  if (!uentry_isVar(e) || !context_inFunctionLike()) return -1;
  sRef s = uentry_getSref(e);
  if (!sRef_isCvar(s) || s->kind != SK_CVAR || s->info->cvar.lexlevel != functionScope) return -1;
  int index = s->info->cvar.index;
  return index < uentryList_size(context_getParams()) ? index : -1;
}

/* ---- Exits ---- */

void usymtab_setExitCode(exitkind ex) {
  llassert(utab != GLOBAL_ENV);
  if (utab == nullptr) return;
  utab->exitCode = ex;
  if (exitkind_mustEscape(ex)) utab->mustBreak = true;
}

void usymtab_setMustBreak(void) {
  llassert(utab != GLOBAL_ENV);
  if (utab != nullptr) utab->mustBreak = true;
}

void usymtab_setMustContinue(void) {
  llassert(utab != GLOBAL_ENV);
  if (utab != nullptr) utab->mustContinue = true;
}

/* A case whose path ends in a continue never reaches the end of its
** switch: like one that returns, it leaves no state there. */
static bool usymtab_leavesSwitch(usymtab s) { return usymtab_mustEscape(s) || (s != nullptr && s->mustContinue); }

bool usymtab_mustEscape(usymtab s) {
  llassert(s != GLOBAL_ENV);
  return s != nullptr && exitkind_mustEscape(s->exitCode);
}

bool usymtab_mustBreak(usymtab s) {
  llassert(s != GLOBAL_ENV);
  return s != nullptr && s->mustBreak;
}

usymtab usymtab_getCurrentTab(void) { return utab; }

void usymtab_setAsideCaseTables(usymtab *top, usymtab *bottom) {
  *top = nullptr;
  *bottom = nullptr;
  while (utab != nullptr && utab->kind == US_CBRANCH) {
    llassertprint(utab->env != GLOBAL_ENV, ("utab != GLOBAL_ENV"));
    if (utab->env == nullptr) break;
    if (*top == nullptr) *top = utab;
    *bottom = utab;
    for (int i = 0; i < utab->nentries; i++) usymtab_noteEntry(utab, i);
    utab = utab->env;
    holderChanges++;
  }
}

void usymtab_restoreCaseTables(usymtab top, usymtab bottom) {
  if (top == nullptr || bottom == nullptr) return;
  usymtab base = utab;
  bottom->env = base;
  guardChanges++;
  /* What the walks from the run found past it is found again. */
  holderChanges++;
  utab = top;
  for (usymtab t = top; t != nullptr; t = t == bottom ? nullptr : t->env) {
    for (int i = 0; i < t->nentries; i++) {
      usymtab_noteEntry(t, i);
      usymtab_noteBodyName(t, t->entries[i]);
    }
    /* The run stands on another table now. */
    if (t->kind == US_CBRANCH) t->belowCases = base != nullptr && base->kind == US_CBRANCH ? base->belowCases : base;
  }
}

/* ---- Guards and aliases ---- */

void usymtab_addGuards(guardSet g) {
  if (utab == nullptr || g == nullptr) return;
  utab->guards = guardSet_union(utab->guards, g);
  usymtab_noteGuards(utab);
}

static int usymtab_guardLevel(sRef s) {
  int l = sRef_lexLevel(sRef_getRootBase(s));
  return l < paramsScope ? paramsScope : l;
}

/* The guards of s are gone on the current path: from the tables of this
** path out to its innermost branch, which remembers that the tests around
** it no longer protect s here.  The tables outside it belong to the
** sibling paths too; they lose the guard when the branch ends
** (usymtab_passUnguards). */
static void usymtab_unguardFrom(usymtab from, sRef s) {
  int level = usymtab_guardLevel(s);
  for (usymtab t = from; t != nullptr && t->lexlevel >= level; t = t->env) {
    guardSet_delete(t->guards, s);
    if (usymtab_isBranch(t)) {
      if (t->env != nullptr && t->env->lexlevel >= level && !sRefSet_hasSimilarMember(t->unguards, s)) {
        t->unguards = sRefSet_insert(t->unguards, s);
      }
      return;
    }
  }
}

void usymtab_unguard(sRef s) { usymtab_unguardFrom(utab, s); }

/* The guards a finished path undid are undone where it joins. */
static void usymtab_passUnguards(sRefSet unguards, usymtab to) {
  sRefSet_elements(unguards, s) { usymtab_unguardFrom(to, s); }
}

bool usymtab_isGuardedAux(sRef s) {
  int level = usymtab_guardLevel(s);
  for (usymtab t = utab; t != nullptr && t->lexlevel >= level; t = usymtab_branchParent(t)) {
    if (guardSet_isGuarded(t->guards, s)) return true;
    if (sRefSet_hasSimilarMember(t->unguards, s)) return false;
  }
  return false;
}

bool usymtab_checkAllAliases(sRef s) {
  if (usymtab_isGuardedAux(s)) return true;
  sRefSet al = usymtab_allAliases(s);
  bool res = false;
  sRefSet_elements(al, a) {
    if (!sRef_isExternal(a) && usymtab_isGuardedAux(a)) {
      res = true;
      break;
    }
  }
  sRefSet_free(al);
  return res;
}

/* The table after t in the walk for probable-null guards: case tables
** are passed over, and from a false table its true table. */
static usymtab usymtab_nullWalkNext(usymtab t) {
  if (t->kind != US_FBRANCH) return t->env;
  usymtab tt = t->env;
  llassertprint(tt != nullptr && tt->kind == US_TBRANCH, ("tab->kind == US_TBRANCH"));
  return tt == nullptr ? nullptr : tt->env;
}

/* The first table from t on in that walk that may answer (a table, not a
** case table, with false guards), or NULL; *lowest is the lowest level
** of the tables before it.  The tables of a long else-if chain mostly
** hold no false guards: each table keeps where its run of such tables
** ends, found once while no table gained false guards. */
static usymtab usymtab_nullGuardsFrom(usymtab t, int *lowest) {
  std::vector<usymtab> run;
  usymtab end = nullptr;
  int low = INT_MAX;
  for (usymtab u = t; u != nullptr; u = usymtab_nullWalkNext(u)) {
    if (u->nullSkipStamp == guardChanges) {
      end = u->nullSkip;
      low = u->nullSkipLevel;
      break;
    }
    if (usymtab_hasFalseGuards(u)) {
      end = u;
      break;
    }
    run.push_back(u);
  }
  /* Each table of the run, innermost last, ends where the run does. */
  for (auto it = run.rbegin(); it != run.rend(); ++it) {
    usymtab u = *it;
    low = std::min(low, u->lexlevel);
    u->nullSkip = end;
    u->nullSkipLevel = low;
    u->nullSkipStamp = guardChanges;
  }
  *lowest = low;
  return end;
}

/* The false guards from utab outwards within the level of s: case tables
** are passed over, and from a false table its true table. */
bool usymtab_isProbableNullAux(sRef s) {
  int level = usymtab_guardLevel(s);
  for (usymtab t = utab; t != nullptr;) {
    int lowest;
    t = usymtab_nullGuardsFrom(t, &lowest);
    /* The walk ends within the tables passed over, which answer no. */
    if (t == nullptr || lowest < level || t->lexlevel < level) return false;
    if (guardSet_isProbableNull(t->guards, s)) return true;
    t = usymtab_nullWalkNext(t);
  }
  return false;
}

static bool usymtab_isUntracked(sRef s);

bool usymtab_isProbableNullAlias(sRef s) {
  int lowest;
  if (utab == nullptr || usymtab_nullGuardsFrom(utab, &lowest) == nullptr) {
    /* No table holds false guards: neither s nor an alias is found null.
    ** The searches still run, for the derived references they make. */
    if (utab != nullptr && !usymtab_isUntracked(s)) aliasTable_searchBoth(utab->aliases, s);
    return false;
  }
  if (usymtab_isProbableNullAux(s)) return true;
  sRefSet al = usymtab_allAliases(s);
  bool res = false;
  sRefSet_elements(al, a) {
    if (!sRef_isExternal(a) && usymtab_isProbableNullAux(a)) {
      res = true;
      break;
    }
  }
  sRefSet_free(al);
  return res;
}

static bool usymtab_isProbableNullBases(sRef s, int depth) {
  if (s == nullptr || depth > 64) return false;
  if (sRef_isConj(s)) {
    return usymtab_isProbableNullBases(sRef_getConjA(s), depth + 1)
        || usymtab_isProbableNullBases(sRef_getConjB(s), depth + 1);
  }
  if (usymtab_isProbableNullAlias(s)) return true;
  return usymtab_isProbableNullBases(sRef_getBaseSafe(s), depth + 1);
}

bool usymtab_isProbableNull(sRef s) {
  aliasTable_holdAnswers();
  bool res = usymtab_isProbableNullBases(s, 0);
  aliasTable_releaseAnswers();
  return res;
}

bool usymtab_isProbableNullAltBranch(sRef s) {
  llassertprint(utab != nullptr && utab->env != nullptr, ("utab->env != NULL"));
  if (utab == nullptr || utab->env == nullptr) return usymtab_isProbableNull(s);
  /* Either table may hold false guards the other lacked. */
  std::swap(utab->guards, utab->env->guards);
  usymtab_noteGuards(utab);
  usymtab_noteGuards(utab->env);
  bool res = usymtab_isProbableNull(s);
  std::swap(utab->guards, utab->env->guards);
  usymtab_noteGuards(utab);
  usymtab_noteGuards(utab->env);
  return res;
}

static bool usymtab_isUntracked(sRef s) { return sRef_isNew(s) || sRef_isType(s) || sRef_isKindUnknown(s); }

sRefSet usymtab_canAlias(sRef s) {
  if (utab == nullptr || usymtab_isUntracked(s)) return nullptr;
  return aliasTable_canAlias(utab->aliases, s);
}

sRefSet usymtab_aliasedBy(sRef s) {
  if (utab == nullptr || usymtab_isUntracked(s)) return nullptr;
  return aliasTable_aliasedBy(utab->aliases, s);
}

sRefSet usymtab_allAliases(sRef s) {
  if (utab == nullptr || usymtab_isUntracked(s)) return nullptr;
  sRefSet a = aliasTable_canAlias(utab->aliases, s);
  sRefSet b = aliasTable_aliasedBy(utab->aliases, s);
  return sRefSet_unionFree(a, b);
}

void usymtab_clearAlias(sRef s) {
  if (utab != nullptr) aliasTable_clearAliases(utab->aliases, s);
}

static bool usymtab_isParamCopyAddress(sRef s) {
  if (!sRef_isAddress(s)) return false;
  sRef base = sRef_getBaseSafe(s);
  return sRef_isLocalVar(base) && sRef_isFunctionParamVar(base);
}

static void usymtab_addMustAliasAux(sRef s, sRef al, bool force) {
  if (utab == nullptr || s == nullptr || al == nullptr) return;
  if (usymtab_isUntracked(s) || usymtab_isUntracked(al)) return;
  if (sRef_isConst(s) || sRef_isConst(al)) return;
  if (usymtab_isParamCopyAddress(al)) return;
  if (force && sRef_similar(s, al)) return;
  if (s == al) return;
  utab->aliases = aliasTable_addMustAlias(utab->aliases, s, al);
  if (sRef_isLocalVar(s) && sRef_isLocalVar(al)) utab->aliases = aliasTable_addMustAlias(utab->aliases, al, s);
}

void usymtab_addMustAlias(sRef s, sRef al) { usymtab_addMustAliasAux(s, al, false); }
void usymtab_addForceMustAlias(sRef s, sRef al) { usymtab_addMustAliasAux(s, al, true); }

cstring usymtab_unparseAliases(void) { return aliasTable_unparse(utab == nullptr ? nullptr : utab->aliases); }

/* ---- Branches ---- */

/* One number for the slot (level, index) of an entry. */
static long long usymtab_slotKey(int level, int index) {
  return ((long long) level << 32) | (unsigned int) index;
}

/* ---- Calls that may fail and give an argument back ---- */

namespace {

struct releaseTie {
  sRef holder = nullptr; /* the call's result, then what it was assigned to */
  sRef arg = nullptr;    /* the argument, as passed */
  sstate defstate = SS_UNKNOWN;
  alkind aliaskind = AK_UNKNOWN;
  fileloc loc = nullptr; /* owned: where the call passed it */
};

std::vector<releaseTie> &releaseTies() {
  static std::vector<releaseTie> *ties = new std::vector<releaseTie>();
  return *ties;
}

void releaseTie_drop(std::vector<releaseTie> &ties, size_t i) {
  fileloc_free(ties[i].loc);
  ties.erase(ties.begin() + (long) i);
}

} // namespace

void usymtab_tieRelease(sRef arg, fileloc loc) {
  if (arg == nullptr || sRef_isKindUnknown(arg)) return;
  sRef root = sRef_getRootBase(arg);
  if (root == nullptr || root->kind != SK_CVAR) return;
  releaseTie t;
  t.arg = arg;
  t.defstate = sRef_getDefState(arg);
  t.aliaskind = sRef_getAliasKind(arg);
  t.loc = fileloc_copy(loc);
  releaseTies().push_back(t);
}

void usymtab_bindReleaseTies(sRef result) {
  std::vector<releaseTie> &ties = releaseTies();
  for (size_t i = ties.size(); i-- > 0;) {
    if (ties[i].holder != nullptr) continue;
    if (result == nullptr) releaseTie_drop(ties, i);
    else ties[i].holder = result;
  }
}

void usymtab_moveReleaseTies(sRef dest, sRef src) {
  std::vector<releaseTie> &ties = releaseTies();
  if (dest == nullptr || ties.empty()) return;
  for (size_t i = ties.size(); i-- > 0;) {
    if (sRef_sameName(ties[i].holder, dest) || sRef_sameName(ties[i].arg, dest)) releaseTie_drop(ties, i);
  }
  for (releaseTie &t : ties) {
    if (src != nullptr && t.holder == src) t.holder = dest;
  }
}

void usymtab_forgetReleaseTies(void) {
  std::vector<releaseTie> &ties = releaseTies();
  while (!ties.empty()) releaseTie_drop(ties, ties.size() - 1);
}

/* The new branch b is entered where its guards make a tied result null:
** the call failed there, and the argument is live as it was before. */
static void usymtab_takeBackReleases(usymtab b) {
  std::vector<releaseTie> &ties = releaseTies();
  if (b == nullptr || b->reftable == nullptr || ties.empty() || b->guards == nullptr) return;
  if (!guardSet_falseGuardsNullOtherwise(b->guards)) return;
  for (const releaseTie &t : ties) {
    if (t.holder == nullptr || !guardSet_isProbableNull(b->guards, t.holder)) continue;
    sRef root = sRef_getRootBase(t.arg);
    if (root == nullptr || root->kind != SK_CVAR) continue;
    uentry e = usymtab_getRef(b, root->info->cvar.lexlevel, root->info->cvar.index);
    if (e == nullptr || e->sref == nullptr) continue;
    sRef part = sRef_followGuide(e->sref, t.arg);
    if (part == nullptr || !sRef_isDead(part)) continue;
    sRef_setDefState(part, t.defstate, t.loc);
    sRef_setAliasKind(part, t.aliaskind, nullptr);
    /* The release reached the argument's aliases (the parameter a local
    ** copy stands for): they are live here again as well. */
    sRefSet aliases = usymtab_allAliases(part);
    sRefSet_elements(aliases, a) {
      if (sRef_isExternal(a)) continue;
      sRef cur = sRef_updateSref(a);
      if (cur != nullptr && sRef_isDead(cur)) sRef_setDefState(cur, t.defstate, t.loc);
    }
    sRefSet_free(aliases);
  }
}

/* The new branch b starts from the states its condition's evaluation
** certainly left on b's side (the true side of guards, which b now owns):
** b gets its own copy of each such variable in that state. */
static void usymtab_takeConditionStates(usymtab b) {
  if (b == nullptr || b->reftable == nullptr) return;
  const guardStateList *states = guardSet_getStates(b->guards, true);
  if (states != nullptr) {
    for (const s_guardState &st : *states) {
      usymtab where;
      uentry found = usymtab_resolveRef(b, st.level, st.index, &where);
      if (found == nullptr || !uentry_isVar(found) || found->sref == nullptr) continue;
      uentry e = usymtab_getRef(b, st.level, st.index);
      if (e == nullptr || e->sref == nullptr) continue;
      usymtab_noteRef(e->sref);
      e->sref = sRef_copy(st.state);
      usymtab_noteRef(e->sref);
      usymtab_noteSlots(b);
    }
  }
  guardSet_clearStates(b->guards);
}

void usymtab_trueBranch(guardSet guards) {
  usymtab env = utab;
  usymtab_push(US_TBRANCH, false);
  guardSet_free(utab->guards);
  utab->guards = guards == nullptr ? guardSet_new() : guards;
  utab->aliases = aliasTable_copy(env == nullptr ? nullptr : env->aliases);
  usymtab_takeConditionStates(utab);
  usymtab_takeBackReleases(utab);
}

void usymtab_altBranch(guardSet guards) {
  usymtab_quietExitScope();
  llassertprint(utab != nullptr && utab->kind == US_TBRANCH, ("utab->kind == US_TBRANCH"));
  usymtab parent = utab == nullptr ? nullptr : utab->env;
  llassertprint(parent != GLOBAL_ENV, ("parent != GLOBAL_ENV"));
  if (utab == nullptr || utab->kind != US_TBRANCH || parent == nullptr) {
    guardSet_free(guards);
    return;
  }
  usymtab_push(US_FBRANCH, false);
  guardSet_free(utab->guards);
  utab->guards = guards == nullptr ? guardSet_new() : guards;
  utab->aliases = aliasTable_copy(parent->aliases);
  usymtab_takeConditionStates(utab);
  usymtab_takeBackReleases(utab);
}

void usymtab_switchBranch(void) {
  usymtab env = utab;
  usymtab_push(US_SWITCH, false);
  utab->aliases = aliasTable_copy(env == nullptr ? nullptr : env->aliases);
}

void usymtab_caseBranch(void) {
  usymtab_push(US_CBRANCH, false);
}

void usymtab_popBranch(void) {
  usymtab t = utab == nullptr ? nullptr : utab->env;
  llassertprint(t != NULL, ("t != NULL"));
  if (t == nullptr) return;
  llassert(NOALIAS (utab->aliases, t->aliases));
  usymtab_popQuiet();
}

void usymtab_popCaseBranch(void) {
  llassert(utab != nullptr && utab->kind == US_CBRANCH);
  if (utab != nullptr && utab->kind == US_CBRANCH) usymtab_popQuiet();
}

/* The copy of s's root variable seen from the branch b: its part that
** corresponds to s gets the null state the test establishes.  Where the
** statement of the branch (path) assigned s, or storage s is reached
** through, the test says nothing of s any more; where it only wrote
** through s (s->x = 1), s is as the test left it.  The exit of a loop
** through its test (setOnPath false) has it whatever the loop assigned. */
static void usymtab_refineSide(sRef s, usymtab b, nstate ns, bool setOnPath, exprNode path) {
  sRef root = sRef_getRootBase(s);
  uentry e = usymtab_getRef(b, root->info->cvar.lexlevel, root->info->cvar.index);
  if (e == nullptr || e->sref == nullptr) return;
  if (e->wasSet && setOnPath && exprNode_mayHaveSet(path, s)) return;
  if (ns == NS_NOTNULL) {
    sRef_setGuideNullState(e->sref, s, NS_NOTNULL);
    return;
  }
  if (guardSet_isGuarded(b->guards, s)) return;
  sRef part = sRef_followGuide(e->sref, s);
  if (part != nullptr && sRef_isNotNull(part)) return;
  if (ns == NS_POSSIBLYNULL && sRef_possiblyNull(part)) return;
  sRef_setGuideNullState(e->sref, s, ns);
}

/* s is not null on the side of its guard.  On the other side it is null
** when the test decides it there (othersNull: p != NULL does); where the
** test may have failed for another reason (one operand of a && that is
** false), s is possibly null: the test itself says it may be. */
static void usymtab_refineGuard(sRef s, usymtab ttab, usymtab ftab, bool isTrueGuard, bool othersNull,
                                exprNode tbranch, exprNode fbranch) {
  sRef root = sRef_getRootBase(s);
  if (root == nullptr || root->kind != SK_CVAR) return;
  nstate other = othersNull ? NS_DEFNULL : NS_POSSIBLYNULL;
  usymtab_refineSide(s, ttab, isTrueGuard ? NS_NOTNULL : other, true, tbranch);
  usymtab_refineSide(s, ftab, isTrueGuard ? other : NS_NOTNULL, true, fbranch);
}

/* A loop that no break or goto leaves ends only where its test fails,
** however its body changed what the test reads: after the join, what the
** test decides on its false side holds (after while (p != NULL) p = p->next;
** p is null, not merely possibly null). */
static void usymtab_refineLoopExit(guardSet pg, usymtab env, bool tnull) {
  sRefSet_elements(guardSet_getTrueGuards(pg), tg) {
    sRef root = sRef_getRootBase(tg);
    if (root != nullptr && root->kind == SK_CVAR) {
      usymtab_refineSide(tg, env, tnull ? NS_DEFNULL : NS_POSSIBLYNULL, false, nullptr);
    }
  }
  sRefSet_elements(guardSet_getFalseGuards(pg), fg) {
    sRef root = sRef_getRootBase(fg);
    if (root != nullptr && root->kind == SK_CVAR) usymtab_refineSide(fg, env, NS_NOTNULL, false, nullptr);
  }
}

/* Takes the entry at slot i of t out and frees it. */
static void usymtab_dropAt(usymtab t, int i) {
  usymtab_noteEntry(t, i);
  uentry e = t->entries[i];
  t->entries[i] = nullptr;
  usymtab_noteSlots(t);
  uentry_free(e);
}

/* Whether the path of a branch (its table and statement) leaves the
** switch around it for somewhere other than the switch's end. */
static bool usymtab_branchLeavesSwitch(usymtab b, exprNode branch) {
  return usymtab_leavesSwitch(b) || (branch != nullptr && exitkind_mustEscape(exprNode_getExitCode(branch)));
}

/* usymtab_lookupAux for a join that gives the entry found another entry's
** state at once (usymtab_setStateFromAux); *shared tells whether it is a
** copy just made that still shares its outer reference. */
static uentry usymtab_lookupToReplace(usymtab env, const char *name, bool *shared) {
  shareCopiedRef = true;
  sharedRefCopy = nullptr;
  uentry e = usymtab_lookupAux(env, name);
  shareCopiedRef = false;
  *shared = e != nullptr && e == sharedRefCopy;
  sharedRefCopy = nullptr;
  return e;
}

static void usymtab_setStateFromAux(uentry res, uentry other, bool sharedRef);

void usymtab_popBranches(exprNode pred, exprNode tbranch, exprNode fbranch, bool isOpt, clause cl) {
  usymtab ftab = utab;
  usymtab ttab = ftab == nullptr ? nullptr : ftab->env;
  usymtab env = ttab == nullptr ? nullptr : ttab->env;
  bool mustReturnT = exprNode_alwaysLeaves(tbranch);
  bool mustReturnF = exprNode_alwaysLeaves(fbranch);
  fileloc loc = fbranch != nullptr ? exprNode_loc(fbranch) : exprNode_loc(tbranch);

  llassert(usymtab_isDefined (ttab));
  llassert(usymtab_isDefined (env));
  llassert(ftab != nullptr && ftab->kind == US_FBRANCH);
  llassert(ttab != nullptr && ttab->kind == US_TBRANCH);
  if (ftab == nullptr || ttab == nullptr || env == nullptr || ftab->kind != US_FBRANCH || ttab->kind != US_TBRANCH) {
    return;
  }

  /* Inside a case, an if whose two branches both leave the switch (by
  ** return, exit, goto or continue, in any mix) ends the case's path as a
  ** plain continue does: it never reaches the switch's end.  A branch that
  ** leaves by break gets there. */
  bool leavesSwitch = mustReturnT && mustReturnF && usymtab_branchLeavesSwitch(ttab, tbranch) &&
                      usymtab_branchLeavesSwitch(ftab, fbranch);

  guardSet pg = exprNode_getGuards(pred);
  bool tnull = guardSet_trueGuardsNullOtherwise(pg);
  bool fnull = guardSet_falseGuardsNullOtherwise(pg);
  sRefSet_elements(guardSet_getTrueGuards(pg), tg) {
    usymtab_refineGuard(tg, ttab, ftab, true, tnull, tbranch, fbranch);
  }
  sRefSet_elements(guardSet_getFalseGuards(pg), fg) {
    usymtab_refineGuard(fg, ttab, ftab, false, fnull, tbranch, fbranch);
  }

  /* A loop left only through its test leaves what the test guards null
  ** (while (n != NULL) ... n = next): the join knows it. */
  bool loopExit = (cl == WHILECLAUSE || cl == FORCLAUSE) && tnull && !exprNode_canExitLoop(tbranch);
  sRef_setLoopExitNulls(loopExit ? guardSet_getTrueGuards(pg) : nullptr);

  /* The false table's entries are merged with the true table's copies of
  ** the same names (a large true table is searched through its name
  ** index). */
  for (int i = 0; i < ftab->nentries; i++) {
    uentry f = ftab->entries[i];
    if (f == nullptr || f->uname == nullptr) continue;
    usymId ti = usymtab_getIndex(ttab, f->uname);
    bool inTrue = ti != NOT_FOUND && ttab->entries[ti] != nullptr;
    /* Where the join gives the outer entry a path's state before it reads
    ** its own. */
    bool replaces = inTrue || (mustReturnT && !mustReturnF);
    bool shared = false;
    uentry old = replaces ? usymtab_lookupToReplace(env, f->uname, &shared) : usymtab_lookupAux(env, f->uname);
    if (old == nullptr || old == f) continue;
    if (!inTrue) {
      /* When the true path always leaves, only the false one gets past
      ** the join, whether or not the true path touched the variable. */
      if (mustReturnT && !mustReturnF) usymtab_setStateFromAux(old, f, shared);
      else uentry_mergeState(old, f, loc, mustReturnF, true, false, cl);
      continue;
    }
    uentry t = ttab->entries[ti];
    if (mustReturnF) {
      usymtab_setStateFromAux(old, t, shared);
      uentry_mergeState(old, f, loc, true, true, false, cl);
    } else if (mustReturnT) {
      uentry_mergeUses(f, t);
      usymtab_setStateFromAux(old, f, shared);
    } else {
      uentry_mergeState(f, t, loc, false, false, false, cl);
      usymtab_setStateFromAux(old, f, shared);
    }
    usymtab_dropAt(ttab, ti);
  }

  for (int i = 0; i < ttab->nentries; i++) {
    uentry t = ttab->entries[i];
    if (t == nullptr || t->uname == nullptr) continue;
    bool shared = false;
    uentry old = mustReturnF ? usymtab_lookupToReplace(env, t->uname, &shared) : usymtab_lookupAux(env, t->uname);
    if (old == nullptr || old == t) {
      llassert(!uentry_isInvalid (old));
      continue;
    }
    if (mustReturnF) {
      uentry_mergeUses(t, old);
      usymtab_setStateFromAux(old, t, shared);
    } else {
      uentry_mergeState(old, t, loc, mustReturnT, false, isOpt, cl);
    }
  }

  sRef_setLoopExitNulls(nullptr);
  if ((cl == WHILECLAUSE || cl == FORCLAUSE) && !exprNode_canExitLoop(tbranch)) {
    usymtab_refineLoopExit(pg, env, tnull);
  }

  llassert(NOALIAS (env->aliases, ttab->aliases));
  llassert(NOALIAS (env->aliases, ftab->aliases));
  aliasTable joined = aliasTable_levelUnion(aliasTable_copy(ttab->aliases), ftab->aliases, env->lexlevel);
  aliasTable_free(env->aliases);
  env->aliases = joined;
  /* The paths' tables are done with: the joined table then holds the
  ** sets it shared with them alone, and refreshes them in place. */
  aliasTable_free(ttab->aliases);
  ttab->aliases = nullptr;
  aliasTable_free(ftab->aliases);
  ftab->aliases = nullptr;
  /* The references are made current as seen from the false table, past
  ** the true one: the true table's copies (current inside it) change. */
  for (int i = 0; i < ttab->nentries; i++) usymtab_noteEntry(ttab, i);
  aliasTable_fixSrefs(env->aliases);

  /* A path that always leaves takes its undone guards with it. */
  if (mustReturnT) {
    sRefSet_free(ttab->unguards);
    ttab->unguards = nullptr;
  }
  if (mustReturnF) {
    sRefSet_free(ftab->unguards);
    ftab->unguards = nullptr;
  }
  usymtab_popBranch();
  usymtab_popBranch();

  if (leavesSwitch && utab != nullptr) utab->mustContinue = true;
  if (mustReturnT && utab != nullptr) {
    guardSet inv = guardSet_invertCopy(pg);
    utab->guards = guardSet_levelUnion(utab->guards, inv, utab->lexlevel);
    usymtab_noteGuards(utab);
    guardSet_free(inv);
  }
  if (mustReturnF && utab != nullptr) {
    utab->guards = guardSet_levelUnion(utab->guards, pg, utab->lexlevel);
    usymtab_noteGuards(utab);
  }
}

void usymtab_popTrueBranch(exprNode pred, exprNode tbranch, clause cl) {
  usymtab_altBranch(guardSet_invertCopy(exprNode_getGuards(pred)));
  usymtab_popBranches(pred, tbranch, nullptr, true, cl);
}

void usymtab_popTrueExecBranch(exprNode pred, exprNode tbranch, clause cl) {
  usymtab_altBranch(guardSet_invertCopy(exprNode_getGuards(pred)));
  usymtab_popBranches(pred, tbranch, exprNode_mustExitNode(), false, cl);
}

/* What the right operand of && (whenTrue) or || assigned, as the current
** branch has it, recorded on that side of the whole condition's guards
** before the join merges it away: that operand has run there.  So has the
** left one, whose states on that side came into the branch (pred).
** Variables the operand only read keep one state on both sides. */
static void usymtab_noteConditionStates(exprNode pred, exprNode cond, bool whenTrue) {
  guardSet g = exprNode_getGuards(cond);
  if (g == nullptr || utab == nullptr || utab->reftable == nullptr) return;
  guardSet_clearStates(g);
  if (exprNode_alwaysLeaves(cond)) return;
  std::unordered_set<long long> fromLeft;
  const guardStateList *left = guardSet_getStates(exprNode_getGuards(pred), whenTrue);
  if (left != nullptr) {
    for (const s_guardState &st : *left) fromLeft.insert(usymtab_slotKey(st.level, st.index));
  }
  for (int i = 0; i < utab->nentries; i++) {
    uentry t = utab->entries[i];
    if (t == nullptr || t->uname == nullptr || !uentry_isVar(t) || t->sref == nullptr) continue;
    struct s_refentry ref = utab->reftable[i];
    if (!t->wasSet && fromLeft.count(usymtab_slotKey(ref.level, ref.index)) == 0) continue;
    (void)guardSet_addState(g, whenTrue, ref.level, ref.index, sRef_copy(t->sref));
  }
}

/* The names a branch table defines (given a value in it where the
** variable outside had none). */
/* Whether a definition state gives the storage a value, and whether it
** leaves it with none: a branch that gives a value to a variable that had
** none defines it. */
static bool usymtab_givesValue(sstate s) { return s == SS_DEFINED || s == SS_RELDEF || s == SS_PARTIAL; }
static bool usymtab_hasNoValue(sstate s) { return s == SS_ALLOCATED || s == SS_UNDEFINED; }

static std::vector<std::string> usymtab_namesDefinedIn(usymtab branch) {
  std::vector<std::string> names;
  if (branch == nullptr || branch->env == nullptr) return names;
  for (int i = 0; i < branch->nentries; i++) {
    uentry t = branch->entries[i];
    if (t == nullptr || t->uname == nullptr) continue;
    if (usymtab_givesValue(sRef_getDefState(t->sref))) names.emplace_back(cstring_toCharsSafe(t->uname));
  }
  return names;
}

void usymtab_popCondBranches(exprNode cond, exprNode tbranch, exprNode fbranch) {
  /* c ? x : 0 is true only through x, as c && x is (and c ? 0 : x only
  ** through x): what x defines is defined after it, as what the right
  ** operand of && defines is after the &&. */
  bool zeroT = exprNode_isZeroConstant(tbranch), zeroF = exprNode_isZeroConstant(fbranch);
  std::vector<std::string> defined;
  if (zeroF && !zeroT && utab != nullptr) defined = usymtab_namesDefinedIn(utab->env);
  else if (zeroT && !zeroF) defined = usymtab_namesDefinedIn(utab);
  usymtab_popBranches(cond, tbranch, fbranch, false, FALSECLAUSE);
  for (const std::string &name : defined) {
    uentry old = usymtab_lookupAux(utab, name.c_str());
    if (old != nullptr && usymtab_hasNoValue(sRef_getDefState(old->sref))) sRef_setDefined(old->sref, g_currentloc);
  }
}

void usymtab_popAndBranch(exprNode pred, exprNode rhs) {
  llassertprint(utab != nullptr && utab->kind == US_TBRANCH, ("utab->kind == US_TBRANCH"));
  if (utab == nullptr || utab->kind != US_TBRANCH || utab->env == nullptr) return;
  usymtab env = utab->env;
  fileloc loc = exprNode_loc(rhs);
  usymtab_noteConditionStates(pred, rhs, true);
  for (int i = 0; i < utab->nentries; i++) {
    uentry t = utab->entries[i];
    if (t == nullptr || t->uname == nullptr) continue;
    uentry old = usymtab_lookupAux(env, t->uname);
    llassert(uentry_isValid (old));
    if (old == nullptr || old == t) continue;
    uentry_mergeState(old, t, loc, false, false, true, ANDCLAUSE);
    if (usymtab_givesValue(sRef_getDefState(t->sref)) && usymtab_hasNoValue(sRef_getDefState(old->sref))) {
      sRef_setDefined(old->sref, g_currentloc);
    }
  }
  usymtab_popBranch();
}

void usymtab_popOrBranch(exprNode pred, exprNode rhs) {
  usymtab env = utab == nullptr ? nullptr : utab->env;
  llassert(env != NULL);
  llassertprint(utab != nullptr && utab->kind == US_TBRANCH, ("utab->kind == US_TBRANCH"));
  if (env == nullptr || utab->kind != US_TBRANCH) return;
  bool a = exprNode_alwaysLeaves(rhs);
  fileloc loc = exprNode_loc(rhs);
  usymtab_noteConditionStates(pred, rhs, false);
  for (int i = 0; i < utab->nentries; i++) {
    uentry t = utab->entries[i];
    if (t == nullptr || t->uname == nullptr) continue;
    uentry old = usymtab_lookupAux(env, t->uname);
    if (old == nullptr || old == t) continue;
    uentry_mergeState(old, t, loc, a, false, true, ORCLAUSE);
  }
  if (a) {
    guardSet inv = guardSet_invertCopy(exprNode_getGuards(pred));
    env->guards = guardSet_levelUnion(env->guards, inv, env->lexlevel);
    usymtab_noteGuards(env);
    guardSet_free(inv);
  } else {
    env->aliases = aliasTable_levelUnion(env->aliases, utab->aliases, env->lexlevel);
  }
  usymtab_popBranch();
}

/* The switch (or scope) table a case starts from; none when the label
** is not inside a switch. */
static usymtab usymtab_caseStart(void) {
  usymtab stab = utab;
  while (stab != nullptr && stab->kind != US_CBRANCH && stab->kind != US_SWITCH) stab = stab->env;
  if (stab != nullptr && stab->kind == US_CBRANCH) stab = usymtab_belowCases(stab);
  return stab;
}

bool usymtab_newCase(exprNode ignored, exprNode label) {
  if (utab == nullptr) return false;
  bool broke = usymtab_mustBreak(utab);
  bool escaped = usymtab_mustEscape(utab);
  usymtab stab = usymtab_caseStart();
  if (stab == nullptr) {
    /* A label written outside any switch (the input is not C): reported
    ** where it stands, and no case is started. */
    fileloc at = exprNode_isDefined(label) && exprNode_loc(label) != nullptr ? exprNode_loc(label) : g_currentloc;
    (void)llerror_optReport(FLG_SYNTAX,
                            cstring_copy(label != nullptr ? "Case label not inside switch statement"
                                                          : "Default label not inside switch statement"),
                            at);
    return false;
  }
  if (broke || escaped || utab->kind != US_CBRANCH) {
    usymtab_caseBranch();
    utab->aliases = aliasTable_copy(stab->aliases);
    return true;
  }
  llassertprint(stab->kind == US_SWITCH || stab->kind == US_NORMAL, ("stab->kind == US_SWITCH || stab->kind == US_NORMAL"));
  fileloc loc = exprNode_loc(label);
  for (int i = 0; i < utab->nentries; i++) {
    uentry c = utab->entries[i];
    if (c == nullptr || c->uname == nullptr) continue;
    uentry old = usymtab_lookupAux(stab, c->uname);
    llassert(uentry_isValid (old));
    if (old == nullptr || old == c || !uentry_isVar(old)) continue;
    uentry_mergeState(c, old, loc, false, false, true, CASECLAUSE);
  }
  utab->aliases = aliasTable_levelUnion(utab->aliases, stab->aliases, utab->lexlevel);
  return false;
}

/* A case or default label that stands deeper in its switch's body than
** the body's own statements (in a loop, a branch or an inner block of
** it): the switch jumps there as a goto does, with the state of its test.
** The variables the path so far changed (the copies held by the branches
** between the label and the switch) get that state merged in, or take it
** whole when the path before the label had left; the others hold it
** already.  No case table is started: the statements after the label go
** on in the construct around it.  Answers false when no switch is open
** or no case of it has started yet. */
bool usymtab_enterNestedCase(exprNode label) {
  if (utab == nullptr) return false;
  usymtab stab = utab;
  while (stab != nullptr && stab->kind != US_SWITCH) stab = stab->env;
  if (stab == nullptr || stab->env == nullptr) return false;
  /* The path before the label left when a table of the path around it
  ** (opened inside the switch) had left already when the construct that
  ** holds the label began. */
  bool left = false;
  for (usymtab t = utab; t != nullptr && t != stab; t = usymtab_branchParent(t)) {
    if (usymtab_mustBreak(t) || usymtab_mustEscape(t) || t->mustContinue) left = true;
  }
  fileloc loc = exprNode_isDefined(label) && exprNode_loc(label) != nullptr ? exprNode_loc(label) : g_currentloc;

  /* The innermost branch that takes copies: the changes from here on are
  ** its own. */
  usymtab copies = nullptr;
  for (usymtab t = utab; t != nullptr && t != stab; t = usymtab_branchParent(t)) {
    if (usymtab_isCopyBranch(t)) {
      copies = t;
      break;
    }
  }
  /* Inner blocks of the body before its first case: the label starts a
  ** case of its own, as one among the body's statements does. */
  if (copies == nullptr) return false;
  if (left) {
    /* Every copy the path holds stands for the state from the switch on:
    ** the constructs around the label go on from it. */
    for (usymtab t = copies; t != nullptr && t != stab; t = usymtab_branchParent(t)) {
      if (!usymtab_isCopyBranch(t) || t->reftable == nullptr) continue;
      for (int i = 0; i < t->nentries; i++) {
        uentry e = t->entries[i];
        if (e == nullptr || e->uname == nullptr || !uentry_isVar(e) || e->sref == nullptr) continue;
        if (ctype_isFunction(uentry_getType(e))) continue;
        usymtab at;
        uentry before = usymtab_resolveRef(stab, t->reftable[i].level, t->reftable[i].index, &at);
        if (before == nullptr || before == e || !uentry_isVar(before) || before->sref == nullptr ||
            !cstring_equal(e->uname, before->uname))
          continue;
        uentry state = usymtab_branchCopy(before);
        bool wasSet = e->wasSet;
        uentry_setStateFrom(e, state);
        e->wasSet = wasSet;
        uentry_free(state);
      }
    }
  } else {
    std::vector<struct s_refentry> touched;
    std::unordered_set<long long> seen;
    for (usymtab t = copies; t != nullptr && t != stab; t = usymtab_branchParent(t)) {
      if (!usymtab_isCopyBranch(t) || t->reftable == nullptr) continue;
      for (int i = 0; i < t->nentries; i++) {
        uentry e = t->entries[i];
        if (e == nullptr || e->uname == nullptr || !uentry_isVar(e) || e->sref == nullptr) continue;
        if (ctype_isFunction(uentry_getType(e))) continue;
        struct s_refentry ref = t->reftable[i];
        if (seen.insert(usymtab_slotKey(ref.level, ref.index)).second) touched.push_back(ref);
      }
    }
    for (const struct s_refentry &ref : touched) {
      usymtab at;
      uentry before = usymtab_resolveRef(stab, ref.level, ref.index, &at);
      if (before == nullptr || !uentry_isVar(before) || before->sref == nullptr) continue;
      uentry e = usymtab_getRef(copies, ref.level, ref.index);
      if (e == nullptr || e == before || e->sref == nullptr || !cstring_equal(e->uname, before->uname)) continue;
      uentry state = usymtab_branchCopy(before);
      uentry_mergeState(e, state, loc, false, false, true, CASECLAUSE);
      uentry_free(state);
    }
  }
  if (left) {
    aliasTable_free(utab->aliases);
    utab->aliases = aliasTable_copy(stab->aliases);
    aliasTable_levelPrune(utab->aliases, utab->lexlevel);
  } else {
    utab->aliases = aliasTable_levelUnion(utab->aliases, stab->aliases, utab->lexlevel);
  }
  aliasTable_fixSrefs(utab->aliases);
  /* The statements after the label are reached, from the switch, and so
  ** are those after each construct around it. */
  for (usymtab t = utab; t != nullptr && t != stab; t = usymtab_branchParent(t)) {
    t->mustBreak = false;
    t->mustContinue = false;
  }
  return true;
}

void usymtab_exitSwitch(exprNode sw, bool allpaths) {
  usymtab ttab = utab;
  if (ttab == nullptr) return;
  bool escapes = usymtab_leavesSwitch(ttab);
  usymtab stab = ttab;
  while (stab != nullptr && stab->kind == US_CBRANCH) stab = stab->env;
  while (stab != nullptr && stab->kind == US_NORMAL) stab = stab->env;
  llassertprint(stab != nullptr && stab->kind == US_SWITCH, ("stab->kind == US_SWITCH"));
  if (stab == nullptr || stab->kind != US_SWITCH) return;
  usymtab encl = stab->env;
  llassertprint(encl != GLOBAL_ENV, ("stab != GLOBAL_ENV"));
  if (encl == nullptr) return;
  fileloc loc = exprNode_loc(sw);

  /* The copies that hold the state of a case whose path leaves the switch
  ** (the last case's own, and those taken whole from the cases before it
  ** that leave too): until a case that reaches the switch's end replaces
  ** one, it stands for no path that gets there. */
  std::unordered_set<uentry> leftBehind;
  if (escapes && ttab != stab) {
    for (int i = 0; i < ttab->nentries; i++) {
      uentry x = ttab->entries[i];
      if (x != nullptr && x->uname != nullptr) leftBehind.insert(x);
    }
  }

  /* Only the case tables of this switch are joined: with the switch table
  ** itself current (a parse recovery left its cases already), the case
  ** tables below it belong to an enclosing switch and stay. */
  while (ttab != stab && ttab->env != nullptr && ttab->env != stab && ttab->env->kind == US_CBRANCH) {
    usymtab a = ttab->env;
    bool f = usymtab_leavesSwitch(a);
    bool g = usymtab_mustBreak(a);
    for (int i = 0; i < a->nentries; i++) {
      uentry x = a->entries[i];
      if (x == nullptr || x->uname == nullptr) continue;
      uentry e = usymtab_lookupAux(ttab, x->uname);
      if (e == nullptr || e == x || !uentry_isVar(e)) continue;
      if (escapes) {
        uentry_mergeUses(x, e);
        uentry_setStateFrom(e, x);
        if (f) leftBehind.insert(e);
        else leftBehind.erase(e);
      } else {
        uentry_mergeState(e, x, loc, f, false, true, SWITCHCLAUSE);
      }
    }
    if (!f && !g) {
      /* a falls through into the cases after it: what it left untouched
      ** keeps the state from before the switch. */
      for (int i = 0; i < encl->nentries; i++) {
        uentry y = encl->entries[i];
        if (y == nullptr || y->uname == nullptr || !uentry_isVar(y) || uentry_isFunctionVariable(y)) continue;
        if (usymtab_getIndex(a, y->uname) != NOT_FOUND) continue;
        uentry old = usymtab_lookupAux(ttab, y->uname);
        llassert(uentry_isValid (old));
        if (old == nullptr || old == y) continue;
        uentry_mergeState(old, y, loc, false, false, true, SWITCHCLAUSE);
      }
    }
    ttab->env = a->env;
    guardChanges++;
    /* The walks past the table a leaves go on from another table now. */
    holderChanges++;
    usymtab_freeLevel(a);
    /* The joined state stands for paths that all escape only while every
    ** table taken so far escaped: the next such table is taken whole too. */
    escapes = escapes && f;
  }

  for (int i = 0; i < ttab->nentries; i++) {
    uentry x = ttab->entries[i];
    if (x == nullptr || x->uname == nullptr) continue;
    uentry e = usymtab_lookupAux(encl, x->uname);
    if (e == nullptr || e == x || !uentry_isVar(e)) continue;
    if (!escapes && leftBehind.count(x) != 0) {
      /* Only the uses (and a modification) of a path that left the switch
      ** reach its end, which some other case reaches. */
      uentry_mergeState(e, x, loc, true, false, true, SWITCHCLAUSE);
    } else if (allpaths) {
      uentry_mergeUses(x, e);
      uentry_setStateFrom(e, x);
    } else {
      uentry_mergeState(e, x, loc, false, false, true, SWITCHCLAUSE);
    }
  }

  if (ttab != stab) usymtab_popQuiet();
  llassertprint(utab != nullptr && utab->kind == US_SWITCH, ("utab->kind == US_SWITCH"));
  if (utab != nullptr && utab->kind == US_SWITCH) usymtab_popQuiet();
}

/* ---- Labels and gotos ---- */

/* The state that the gotos to a label carry: the slot of a variable's
** entry and an owned copy of the entry in its merged state. */
struct labelSlot {
  int level;
  int index;
  uentry state;
};

struct labelPaths {
  bool seen = false;              /* the label was passed already */
  bool reached = false;           /* some goto to it was met */
  std::vector<labelSlot> slots;   /* merged states of the gotos to it */
  aliasTable aliases = nullptr;   /* owned: the union of their aliases */
};

static std::unordered_map<std::string, labelPaths> &labelTable() {
  static std::unordered_map<std::string, labelPaths> *labels = new std::unordered_map<std::string, labelPaths>();
  return *labels;
}

static void usymtab_freeSlots(std::vector<labelSlot> &slots) {
  for (labelSlot &l : slots) uentry_free(l.state);
  slots.clear();
}

void usymtab_clearLabels(void) {
  for (auto &it : labelTable()) {
    usymtab_freeSlots(it.second.slots);
    aliasTable_free(it.second.aliases);
  }
  labelTable().clear();
}

/* The variable named name visible from utab (along the paths' parents),
** or NULL. */
static uentry usymtab_visibleVar(const char *name) {
  for (usymtab t = utab; t != nullptr; t = usymtab_branchParent(t)) {
    usymId i = usymtab_getIndex(t, name);
    if (i != NOT_FOUND) return t->entries[i];
  }
  return nullptr;
}

/* Copies of the function's own variables (parameters and locals) as the
** current path has them, innermost copy first, with what the null guards
** of the path tell about them: a goto inside `if (p == NULL)` carries a
** null p.  A variable assigned on a branch is past the guards of the
** tests that opened it and of the ones outside it. */
static std::vector<labelSlot> usymtab_pathStates(void) {
  std::vector<labelSlot> res;
  std::unordered_map<long long, size_t> where;
  for (usymtab t = utab; t != nullptr && t->lexlevel >= functionScope; t = usymtab_branchParent(t)) {
    for (int i = 0; i < t->nentries; i++) {
      uentry e = t->entries[i];
      if (e == nullptr || e->uname == nullptr || !uentry_isVar(e) || e->sref == nullptr) continue;
      if (uentry_isFunctionVariable(e)) continue;
      struct s_refentry ref = t->reftable != nullptr ? t->reftable[i] : s_refentry{ t->lexlevel, i };
      if (ref.level < functionScope) continue;
      if (!where.emplace(usymtab_slotKey(ref.level, ref.index), res.size()).second) continue;
      res.push_back(labelSlot{ ref.level, ref.index, usymtab_branchCopy(e) });
    }
  }

  std::unordered_set<long long> blocked;
  sRefSet decided = nullptr;
  for (usymtab t = utab; t != nullptr && t->lexlevel >= functionScope; t = usymtab_branchParent(t)) {
    if (usymtab_isCopyBranch(t)) {
      for (int i = 0; i < t->nentries; i++) {
        uentry e = t->entries[i];
        if (e != nullptr && e->wasSet) blocked.insert(usymtab_slotKey(t->reftable[i].level, t->reftable[i].index));
      }
    }
    for (int side = 0; side < 2; side++) {
      /* The false guards of a branch are null there only when its test
      ** decided them (not on the false side of a && of tests). */
      if (side == 1 && !guardSet_falseGuardsNullOtherwise(t->guards)) continue;
      sRefSet guards = side == 0 ? guardSet_getTrueGuards(t->guards) : guardSet_getFalseGuards(t->guards);
      sRefSet_elements(guards, g) {
        sRef root = sRef_getRootBase(g);
        if (root == nullptr || root->kind != SK_CVAR || sRefSet_hasSimilarMember(decided, g)) continue;
        long long key = usymtab_slotKey(root->info->cvar.lexlevel, root->info->cvar.index);
        auto it = where.find(key);
        if (it == where.end() || blocked.count(key) != 0) continue;
        sRef held = res[it->second].state->sref;
        if (side == 1) {
          sRef part = sRef_followGuide(held, g);
          if (part != nullptr && sRef_isNotNull(part)) continue;
        }
        sRef_setGuideNullState(held, g, side == 0 ? NS_NOTNULL : NS_DEFNULL);
        decided = sRefSet_insert(decided, g);
      }
    }
  }
  sRefSet_free(decided);
  return res;
}

void usymtab_noteGoto(const char *label) {
  if (label == nullptr || utab == nullptr || utab->lexlevel < functionScope) return;
  labelPaths &paths = labelTable()[label];
  /* A jump back: the code after the label was checked already. */
  if (paths.seen) return;
  std::vector<labelSlot> now = usymtab_pathStates();
  if (!paths.reached) {
    paths.reached = true;
    paths.slots = std::move(now);
    paths.aliases = aliasTable_copy(utab->aliases);
    return;
  }
  paths.aliases = aliasTable_levelUnion(paths.aliases, utab->aliases, utab->lexlevel);
  std::unordered_map<long long, size_t> where;
  for (size_t i = 0; i < paths.slots.size(); i++) where.emplace(usymtab_slotKey(paths.slots[i].level, paths.slots[i].index), i);
  for (labelSlot &n : now) {
    auto it = where.find(usymtab_slotKey(n.level, n.index));
    if (it == where.end()) {
      paths.slots.push_back(n);
      continue;
    }
    uentry_mergeState(paths.slots[it->second].state, n.state, g_currentloc, false, false, false, NOCLAUSE);
    uentry_free(n.state);
  }
}

void usymtab_noteLabel(const char *label) {
  if (label == nullptr || utab == nullptr || utab->lexlevel < functionScope) return;
  labelTable()[label].seen = true;
}

void usymtab_enterLabel(const char *label, bool fallsThrough) {
  if (label == nullptr || utab == nullptr || utab->lexlevel < functionScope) return;
  auto found = labelTable().find(label);
  if (found == labelTable().end()) return;
  labelPaths &paths = found->second;
  paths.seen = true;
  if (!paths.reached) return;
  paths.reached = false;
  std::vector<labelSlot> slots = std::move(paths.slots);
  paths.slots.clear();
  for (labelSlot &l : slots) {
    usymtab at;
    uentry e = usymtab_resolveRef(utab, l.level, l.index, &at);
    /* The same variable, and not hidden by another of its name. */
    if (e == nullptr || !uentry_isVar(e) || e->sref == nullptr || e->uname == nullptr
        || !cstring_equal(e->uname, l.state->uname) || !ctype_equal(uentry_getType(e), uentry_getType(l.state))
        || usymtab_visibleVar(e->uname) != e)
      continue;
    /* Inside a branch the change is the branch's own. */
    for (usymtab t = utab; t != nullptr && t != at; t = usymtab_branchParent(t)) {
      if (usymtab_isCopyBranch(t)) {
        e = usymtab_getRef(t, l.level, l.index);
        break;
      }
    }
    if (e == nullptr) continue;
    if (fallsThrough) {
      uentry_mergeState(e, l.state, g_currentloc, false, false, false, NOCLAUSE);
    } else {
      bool wasSet = e->wasSet || l.state->wasSet;
      uentry_setStateFrom(e, l.state);
      e->wasSet = wasSet;
    }
  }
  usymtab_freeSlots(slots);
  /* The aliases too are the gotos' (with those from before the label when
  ** it is reached from there), made current. */
  if (fallsThrough) {
    utab->aliases = aliasTable_levelUnion(utab->aliases, paths.aliases, utab->lexlevel);
  } else {
    aliasTable_free(utab->aliases);
    utab->aliases = aliasTable_copy(paths.aliases);
    aliasTable_levelPrune(utab->aliases, utab->lexlevel);
  }
  aliasTable_free(paths.aliases);
  paths.aliases = nullptr;
  aliasTable_fixSrefs(utab->aliases);
}

/* ---- Merging entries at joins ---- */

/* Storage that no assignment gave a value: allocated, with nothing
** derived from it defined (a structure whose fields were assigned one by
** one, or copied from another, stays allocated as a whole). */
static bool usymtab_neverGivenValue(sRef s, int depth) {
  sstate st = sRef_getDefState(s);
  if (st == SS_UNDEFINED) return true;
  if (st != SS_ALLOCATED || depth > 10) return false;
  sRefSet_elements(sRef_getDerivs(s), d) {
    if (!usymtab_neverGivenValue(d, depth + 1)) return false;
  }
  return true;
}

static bool usymtab_isReleasedVersusLive(sRef s1, sRef s2) {
  if (s1 == nullptr || s2 == nullptr) return false;
  if (sRef_getAliasKind(s1) == AK_ERROR || sRef_getAliasKind(s2) == AK_ERROR) return false;
  if (!sRef_isDead(s1)) {
    bool kept = sRef_isKept(s1) && !sRef_isKept(s2);
    bool dep = sRef_isDependent(s1) && !(sRef_isDependent(s2) || sRef_isTemp(s2));
    if (!kept && !dep) return false;
  }
  sstate st = sRef_getDefState(s2);
  /* A structure, union or array that was never given a value on the other
  ** path holds nothing that a kept or dependent copy could conflict with. */
  if (st == SS_ALLOCATED && !sRef_isDead(s1) && ctype_isStructOrArrayDeep(sRef_getType(s2)) &&
      usymtab_neverGivenValue(s2, 0))
    return false;
  return st == SS_ALLOCATED || st == SS_DEFINED || st == SS_RELDEF;
}

static bool usymtab_shouldReportBranchState(sRef s, bool inBranch) {
  if (sRef_isDefinitelyNull(s) || sRef_isKept(s) || sRef_isDependent(s)) return false;
  return inBranch ? !usymtab_isProbableNull(s) : !usymtab_isProbableNullAltBranch(s);
}

/* Whether the clause's phrases name its paths ("in true branch", "in
** continuation"); those of a case, a switch and a label join name none in
** particular ("in one case", "in other case"). */
static bool usymtab_namesPaths(clause cl) {
  return cl != NOCLAUSE && cl != CASECLAUSE && cl != SWITCHCLAUSE;
}

/* Whether res holds the state of the path the clause's taken phrase names
** ("in true branch", "in while body", "in first and clause").  The joins
** pass the path just checked as other and the state it meets as res
** (flip exchanges the two); for && and || that path is the second operand,
** and res is the state after the first alone. */
static bool usymtab_resIsTaken(clause cl, bool flip) {
  if (!usymtab_namesPaths(cl)) return false;
  return (cl == ANDCLAUSE || cl == ORCLAUSE) ? !flip : flip;
}

/* Whether the taken phrase goes with the released state: the one of the
** path that holds it, or where the phrases name no path, the first. */
static bool usymtab_releasedIsTaken(clause cl, bool flip, bool releasedIsRes) {
  if (!usymtab_namesPaths(cl)) return !flip;
  return releasedIsRes == usymtab_resIsTaken(cl, flip);
}

/* The branch messages name each state for the path it comes from. */
static void branchStateError(uentry res, uentry other, bool flip, clause cl, fileloc loc) {
  sRef rs = res->sref;
  bool taken = usymtab_releasedIsTaken(cl, flip, true);
  bool shown = llerror_optReport(
      FLG_BRANCHSTATE,
      message("%s %q is %q %s, but %q %s.", ekind_capName(res->ukind), uentry_getName(res),
              sRef_unparseReleasedState(rs), clause_nameFlip(cl, !taken), sRef_unparseLiveState(rs),
              clause_nameFlip(cl, taken)),
      loc);
  if (shown) {
    if (sRef_isDead(rs)) sRef_showStateInfo(rs);
    else if (sRef_isKept(rs)) sRef_showAliasInfo(rs);
    else {
      sRef_showAliasInfo(rs);
      sRef_showAliasInfo(other->sref);
    }
  }
  sRef_setAliasKind(rs, AK_ERROR, loc);
}

static void branchStateErrorOther(uentry res, uentry other, bool flip, clause cl, fileloc loc) {
  sRef rs = res->sref, os = other->sref;
  bool taken = usymtab_releasedIsTaken(cl, flip, false);
  bool shown = llerror_optReport(
      FLG_BRANCHSTATE,
      message("%s %q is %q %s, but %q %s.", ekind_capName(res->ukind), uentry_getName(res),
              sRef_unparseReleasedState(os), clause_nameFlip(cl, !taken), sRef_unparseLiveState(os),
              clause_nameFlip(cl, taken)),
      loc);
  if (shown) {
    if (sRef_isDead(os)) sRef_showStateInfo(os);
    else sRef_showAliasInfo(os);
  }
  sRef_setAliasKind(rs, AK_ERROR, loc);
  sRef_setAliasKind(os, AK_ERROR, loc);
  sRef_setDefinedComplete(rs, nullptr);
  sRef_setDefinedComplete(os, nullptr);
}

void uentry_mergeUses(uentry res, uentry other) {
  if (res == nullptr || other == nullptr || res == other) return;
  res->used = res->used || other->used;
  res->wasSet = res->wasSet || other->wasSet;
  res->useLocs = filelocList_append(res->useLocs, other->useLocs);
  other->useLocs = nullptr;
}

/* A by-reference parameter kind without its sef mark: a macro parameter
** becomes sef once its use has been reported (so it is reported once), and
** a branch copy may carry that mark while the outer entry does not. */
static vkind usymtab_unmarkedKind(vkind k) { return k == VKREFSEFPARAM ? VKREFPARAM : k; }

/* The uses of other are appended to res's, not put in their place: the
** earlier paths and files that used res must stay recorded. */
void uentry_setStateFrom(uentry res, uentry other) { usymtab_setStateFromAux(res, other, false); }

/* sharedRef: res is a branch copy just made in the function that still
** shares the outer entry's reference (usymtab_lookupToReplace); the state
** given replaces the reference the copy would have had. */
static void usymtab_setStateFromAux(uentry res, uentry other, bool sharedRef) {
  if (sharedRef && (other == nullptr || other->sref == nullptr || res == other)) {
    /* Nothing replaces the reference: the copy takes its own. */
    res->sref = sRef_copy(res->sref);
    sharedRef = false;
  }
  if (res == nullptr || other == nullptr || res == other) return;
  llassert(uentry_isVar(res) && uentry_isVar(other) && res->info != nullptr && other->info != nullptr
           && usymtab_unmarkedKind(res->info->var.kind) == usymtab_unmarkedKind(other->info->var.kind));
  /* The mark of a report made on the path carries over. */
  if (res->info != nullptr && other->info != nullptr && other->info->var.kind == VKREFSEFPARAM
      && res->info->var.kind == VKREFPARAM)
    res->info->var.kind = VKREFSEFPARAM;
  if (other->sref != nullptr) {
    usymtab_noteRef(res->sref);
    bool outer = !sharedRef && (res->sref == nullptr || !res->sref->infunc);
    sRef old = res->sref;
    res->sref = outer ? sRef_copyOutsideFunction(other->sref) : sRef_copy(other->sref);
    if (outer) sRef_passOutsideState(old, res->sref);
    usymtab_noteRef(res->sref);
  }
  res->used = res->used || other->used;
  res->wasSet = other->wasSet;
  res->useLocs = filelocList_append(res->useLocs, other->useLocs);
  other->useLocs = nullptr;
}

void uentry_mergeState(uentry res, uentry other, fileloc loc, bool mustReturn, bool flip, bool opt, clause cl) {
  llassert(uentry_isValid (res));
  llassert(uentry_isValid (other));
  if (res == nullptr || other == nullptr) return;
  llassert(res->ukind == other->ukind);
  llassert(res->ukind == KVAR);
  if (res->ukind != other->ukind || res->ukind != KVAR || res == other) return;
  if (res->sref == nullptr) return;
  sRef rs = res->sref, os = other->sref;

  if (!mustReturn) {
    if (usymtab_isReleasedVersusLive(rs, os)) {
      if (sRef_isThroughArrayFetch(rs) && !context_getFlag(FLG_STRICTBRANCHSTATE)) {
        if (sRef_isKept(rs) || sRef_isKept(os) || sRef_isMaybeDead(os)) sRef_setMaybeDead(rs, loc);
      } else if (usymtab_shouldReportBranchState(os, flip)) {
        if (sRef_isParamOrLocal(rs) && (sRef_isLocalAlias(os) || sRef_isDependent(os))) {
          if (sRef_isDependent(rs)) sRef_setDependent(os, loc);
          else sRef_setDefState(rs, SS_UNUSEABLE, loc);
        } else {
          branchStateError(res, other, flip, cl, loc);
        }
      }
      if (sRef_isKept(rs)) sRef_setKept(os, loc);
    } else if (usymtab_isReleasedVersusLive(os, rs)) {
      if (usymtab_shouldReportBranchState(rs, !flip)) {
        if (sRef_isParamOrLocal(rs) && (sRef_isDependent(rs) || sRef_isLocalAlias(rs))) {
          if (sRef_isDependent(os)) sRef_setDependent(rs, loc);
          else sRef_setDefState(rs, SS_UNUSEABLE, loc);
        } else {
          bool quiet = false;
          if (sRef_isParam(os)) {
            uentry vis = other->uname == nullptr ? nullptr : usymtab_lookupQuiet(other->uname);
            sRef vs = uentry_getSref(vis);
            if (vs != nullptr && ((sRef_isDead(os) && sRef_isOnly(vs)) || (sRef_isDependent(os) && sRef_isOwned(vs)))) {
              quiet = true;
            }
          }
          if (!quiet) branchStateErrorOther(res, other, flip, cl, loc);
        }
      }
      if (sRef_isKept(os)) sRef_setKept(rs, loc);
    }
    bool resTaken = usymtab_resIsTaken(cl, flip);
    if (opt) sRef_mergeOptState(rs, os, cl, loc, resTaken);
    else sRef_mergeState(rs, os, cl, loc, resTaken);
  } else if (sRef_isModified(os)) {
    sRef_setModified(rs);
  }

  if (cl == DOWHILECLAUSE || !sRef_isMacroParamRef(rs) || uentry_isSefParam(res) || uentry_isSefParam(other)) {
    uentry_mergeUses(res, other);
    return;
  }
  if (res->used == other->used) return;
  cstring text = (other->used && !flip)
                     ? message("Macro parameter %q used in true clause, but not in false clause", uentry_getName(res))
                     : message("Macro parameter %q used in false clause, but not in true clause", uentry_getName(res));
  bool shown = llerror_optReport(FLG_MACROPARAMS, text, uentry_whereDeclared(res));
  res->used = 1;
  if (shown) res->info->var.kind = VKREFSEFPARAM;
}

/* ---- Type-table support ---- */

bool usymtab_matchForwardStruct(usymId u1, usymId u2) {
  uentry e1 = usymtab_getGlobalEntrySafe(u1);
  uentry e2 = usymtab_getGlobalEntrySafe(u2);
  if (!uentry_isAnyTag(e2) || e1 == nullptr) return false;
  ctype t = uentry_getType(e1);
  if (!ctype_isPointer(t)) return false;
  ctype pt = ctype_baseArrayPtr(t);
  if (!ctype_isUA(pt)) return false;
  usymId id = ctype_typeId(pt);
  if (id == u2) return true;
  if (id == USYMIDINVALID) return false;
  uentry e3 = usymtab_getGlobalEntrySafe(id);
  ctype t3 = uentry_getType(e3);
  return e3 != nullptr && ctype_isUA(t3) && ctype_typeId(t3) == u2;
}

bool usymtab_isTagNamed(usymId u, bool isStruct, const char *tag) {
  if (cstring_isEmpty(tag) || isFakeTag(tag)) return false;
  uentry e = usymtab_getGlobalEntrySafe(u);
  if (e == nullptr || !(isStruct ? uentry_isStructTag(e) : uentry_isUnionTag(e))) return false;
  /* The stored name is the tag behind its one-character kind prefix. */
  const char *name = uentry_rawName(e);
  return !cstring_isEmpty(name) && cstring_equal(name + 1, tag);
}

static bool usymtab_isGeneratedTag(uentry e) { return isFakeTag(uentry_rawName(e)); }

/* Whether the fields of a and b are those of one declaration read again
** (a header that a second file includes): the same names, each declared
** at the same place in the same file, with types that differ at most in
** what a new reading makes anew (a fixed-size array is a new type every
** time, a reference to the enclosing tag may be its complete type). */
static bool usymtab_sameFieldsDeclaration(uentryList a, uentryList b) {
  int n = uentryList_size(a);
  if (n <= 0 || n != uentryList_size(b)) return false;
  for (int i = 0; i < n; i++) {
    uentry ea = uentryList_getN(a, i), eb = uentryList_getN(b, i);
    if (!cstring_equal(uentry_rawName(ea), uentry_rawName(eb))) return false;
    fileloc la = uentry_whereDeclared(ea), lb = uentry_whereDeclared(eb);
    if (!fileloc_isDefined(la) || !fileloc_equal(la, lb)) return false;
    if (!ctype_almostEqual(uentry_getType(ea), uentry_getType(eb))) return false;
  }
  return true;
}

/* The type of an unnamed struct or union (kind) with these fields made
** before: one with equal fields, else one whose fields come from the same
** declaration; undefined when there is none. */
static ctype usymtab_fieldsType(uentryList fields, ekind kind) {
  if (fileloc_isSpecOrLib(g_currentloc)) return ctype_undefined;
  if (globtab == nullptr) return ctype_undefined;
  uentry same = nullptr;
  for (int i = 0; i < globtab->nentries; i++) {
    uentry e = globtab->entries[i];
    if (e == nullptr || e->ukind != kind || !usymtab_isGeneratedTag(e)) continue;
    ctype t = uentry_getType(e);
    bool shape = kind == KSTRUCTTAG ? ctype_isStruct(t) : ctype_isUnion(t);
    if (!shape) continue;
    if (uentryList_compareFields(ctype_getFields(t), fields) == 0) return uentry_getAbstractType(e);
    if (same == nullptr && usymtab_sameFieldsDeclaration(ctype_getFields(t), fields)) same = e;
  }
  return same != nullptr ? uentry_getAbstractType(same) : ctype_undefined;
}

ctype usymtab_structFieldsType(uentryList fields) { return usymtab_fieldsType(fields, KSTRUCTTAG); }
ctype usymtab_unionFieldsType(uentryList fields) { return usymtab_fieldsType(fields, KUNIONTAG); }

ctype usymtab_enumEnumNameListType(enumNameList names) {
  if (globtab == nullptr) return ctype_undefined;
  for (int i = 0; i < globtab->nentries; i++) {
    uentry e = globtab->entries[i];
    if (e == nullptr || e->ukind != KENUMTAG || !usymtab_isGeneratedTag(e)) continue;
    ctype t = uentry_getType(e);
    if (ctype_isEnum(t) && enumNameList_equal(ctype_enumMembers(t), names)) return t;
  }
  return ctype_undefined;
}

/* ---- Library file ----
** The library reader and writer (usymtabLib.cpp) reach the global table
** and the in-load flag through these two. */
usymtab usymtab_getGlobalTab(void) { return globtab; }
void usymtab_setInLoad(bool on) { inLoad = on; }

/* ---- Inspection ---- */

static const char *uskind_unparse(uskind k) {
  switch (k) {
    case US_GLOBAL: return "global";
    case US_NORMAL: return "normal";
    case US_TBRANCH: return "true";
    case US_FBRANCH: return "false";
    case US_CBRANCH: return "case";
    case US_SWITCH: return "switch";
  }
  BADBRANCH;
}

/* An entry's name for the dumps; an emptied slot has none. */
static const char *usymtab_entryName(uentry e) {
  const char *n = e == nullptr ? nullptr : uentry_rawName(e);
  return n == nullptr ? "<undefined>" : n;
}

cstring usymtab_unparseStackTop(void) {
  cstring res = cstring_copy("[");
  bool first = true;
  for (usymtab t = utab; t != nullptr; t = t->env) {
    res = message("%q%s%s", res, first ? " " : ", ", uskind_unparse(t->kind));
    first = false;
  }
  return cstring_concatFreeFirst(res, " ]");
}

void usymtab_printAll(void) {
  FILE *f = llerror_msgStream();
  fprintf(f, "<<< [symbol table] >>>\n");
  for (usymtab t = utab; t != nullptr && t != globtab; t = t->env) {
    fprintf(f, "level: %d (%s)\n", t->lexlevel, uskind_unparse(t->kind));
    for (int i = 0; i < t->nentries; i++) fprintf(f, "%s\n", usymtab_entryName(t->entries[i]));
    if (t->reftable != nullptr) {
      fprintf(f, "\t<< Ref table >>\n");
      for (int i = 0; i < t->nentries; i++) {
        fprintf(f, "\t%s %3d: %d, %d\n", usymtab_entryName(t->entries[i]), i, t->reftable[i].level,
                t->reftable[i].index);
      }
    }
  }
  fprintf(f, "<<< end usymtab >>>\n");
}

/* Writes text to standard output and frees it. */
static void usymtab_putText(cstring text) {
  fputs(text == nullptr ? "" : text, stdout);
  cstring_free(text);
}

void usymtab_printLocal(void) {
  if (utab == nullptr) return;
  printf("lexlevel: %d\n", utab->lexlevel);
  for (int i = 0; i < utab->nentries; i++) {
    usymtab_putText(uentry_unparseFull(utab->entries[i]));
    fputc('\n', stdout);
  }
  usymtab p = utab;
  while (p != nullptr && p->lexlevel > paramsScope) p = p->env;
  printf("Params:\n");
  for (int i = 0; p != nullptr && i < p->nentries; i++) {
    printf("%d: ", i);
    usymtab_putText(uentry_unparse(p->entries[i]));
    fputc('\n', stdout);
  }
}

/* The indent of the depth-th table of a dump: three blanks a level for
** the first five, then fifteen. */
static std::string usymtab_dumpIndent(int depth) {
  return std::string(depth < 5 ? (size_t)(1 + 3 * depth) : 15, ' ');
}

void usymtab_printOut(void) {
  int depth = 0;
  for (usymtab t = utab; t != nullptr; t = t->env, depth++) {
    std::string indent = usymtab_dumpIndent(depth);
    printf("level: %d\n", t->lexlevel);
    for (int i = 0; i < t->nentries; i++) {
      printf("%s%3d ", indent.c_str(), i);
      usymtab_putText(uentry_unparse(t->entries[i]));
      fputc('\n', stdout);
    }
  }
  printf("----------\n");
}

void usymtab_printTable(usymtab from) {
  printf("[[[ usymtab ]]]\n");
  int depth = 0;
  for (usymtab t = from; t != nullptr; t = t->env, depth++) {
    std::string indent = usymtab_dumpIndent(depth);
    printf("level: %d / break: %s / exit: %s\n", t->lexlevel, t->mustBreak ? "true" : "false",
           exitkind_unparse(t->exitCode));
    for (int i = 0; i < t->nentries; i++) {
      printf(t == globtab ? "%s%3d. " : "%s%3d ", indent.c_str(), i);
      usymtab_putText(uentry_unparse(t->entries[i]));
      fputc('\n', stdout);
    }
  }
  printf("----------\n");
}

void usymtab_printCurrent(void) { usymtab_printTable(utab); }
void usymtab_printGlobal(void) { usymtab_printTable(globtab); }

void usymtab_printGuards(void) {
  for (usymtab t = utab; t != nullptr && t != globtab; t = t->env) {
    llerror_msg(message("Guards [%d]: %q", t->lexlevel, guardSet_unparse(t->guards)));
  }
}
