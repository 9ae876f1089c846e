/*
** usymtabLib.cpp: the symbol-table section of a library file.
**
** Before a library is written the global table is sorted (kind, type,
** then the rest of the entry order, then name), so that alike entries
** stand together and can share one line: "text#name2#name3".  The
** unsorted order is kept (oldtab) because storage references and type
** structures name global entries by their index; every index written
** goes through convertId.
*/
#include "basic.h"
#include "usymtab.h"
#include "uentry.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "general.h"
#include "hashTable.h"
#include "llerror.h"
#include "kvilib.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "ctype.h"
#include "ctbase.h"
#include "tagName.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

/* The global entries in their order before the dump sort (not owned:
** the global table holds them); empty until usymtab_prepareDump. */
static std::vector<uentry> *oldtab = nullptr;

static const int kDumpHashSize = 1279;
/* Alike entries join one line while it is shorter than this. */
static const size_t kMaxSharedLine = 7681;

static void usymtab_rehash(usymtab g) {
  hashTable_free(g->htable);
  g->htable = hashTable_create(kDumpHashSize);
  for (int i = 0; i < g->nentries; i++) {
    const char *name = uentry_rawName(g->entries[i]);
    if (cstring_isNonEmpty(name)) hashTable_insert(g->htable, name, i);
  }
}

/*
** The order of a library's entries must follow from what the library
** says of them, or a library written again after being loaded would
** differ from itself: the entry order also looks at storage-reference
** details that no text keeps and at table positions.  So entries are
** sorted by kind, then by their text without the name (which puts alike
** entries next to each other, where they share a line), then by name.
** The texts are taken with global ids numbered by kind and name, an order
** that depends on nothing else.
*/
void usymtab_prepareDump(void) {
  llassert(usymtab_inGlobalScope());
  llassert(oldtab == nullptr);
  usymtab g = usymtab_getGlobalTab();
  if (g == nullptr || oldtab != nullptr) return;

  oldtab = new std::vector<uentry>(g->entries, g->entries + g->nentries);

  std::stable_sort(g->entries, g->entries + g->nentries, [](uentry a, uentry b) {
    if (a == nullptr || b == nullptr) return a != nullptr && b == nullptr;
    if (a->ukind != b->ukind) return a->ukind < b->ukind;
    return cstring_compare(uentry_rawName(a), uentry_rawName(b)) < 0;
  });
  usymtab_rehash(g);

  struct keyed {
    uentry e;
    std::string key;
  };
  std::vector<keyed> keys;
  keys.reserve((size_t)g->nentries);
  for (int i = 0; i < g->nentries; i++) {
    uentry e = g->entries[i];
    std::string key;
    const char *name = uentry_rawName(e);
    if (e != nullptr && cstring_isNonEmpty(name)) {
      cstring text = uentry_dump(e, false);
      key = cstring_toCharsSafe(text);
      cstring_free(text);
      size_t n = strlen(name);
      if (key.size() >= n) key.resize(key.size() - n);
    }
    keys.push_back({e, key});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const keyed &a, const keyed &b) {
    if (a.e == nullptr || b.e == nullptr) return a.e != nullptr && b.e == nullptr;
    if (a.e->ukind != b.e->ukind) return a.e->ukind < b.e->ukind;
    return a.key < b.key;
  });
  for (int i = 0; i < g->nentries; i++) g->entries[i] = keys[(size_t)i].e;
  usymtab_rehash(g);
}

/* The sorted index of the entry that had index id, or USYMIDINVALID;
** report says whether a missing one is an internal error. */
static usymId convertIdAux(usymId id, bool report) {
  if (oldtab == nullptr) return id;
  if (id < 0 || (size_t)id >= oldtab->size() || (*oldtab)[(size_t)id] == nullptr) {
    if (report) llbug(message("convertId: undefined: %d", id));
    return USYMIDINVALID;
  }
  const char *name = uentry_rawName((*oldtab)[(size_t)id]);
  usymId res = cstring_isNonEmpty(name) ? usymtab_getIndex(usymtab_getGlobalTab(), name) : NOT_FOUND;
  if (res == NOT_FOUND || res < 0) {
    if (report) llbug(cstring_copy("convertId: return is invalid"));
    return USYMIDINVALID;
  }
  return res;
}

usymId convertId(usymId id) { return convertIdAux(id, true); }
usymId usymtab_convertIdQuiet(usymId id) { return convertIdAux(id, false); }

/* A write that fails is answered when the library file is finished. */
static void usymtab_putc(FILE *f, char c) { (void)fputc(c, f); }

static void usymtab_puts(FILE *f, const char *s) { (void)fputs(s, f); }

void usymtab_dump(FILE *f) {
  if (oldtab == nullptr) llassert_fail("oldtab != usymtab_undefined", __FILE__, __LINE__);
  usymtab g = usymtab_getGlobalTab();
  if (g == nullptr) return;

  int kind = (int)KINVALID - 1;
  bool lineOpen = false;
  size_t running = 0;
  /* The previous entry's text without its name; empty when none. */
  std::string prev;

  for (int i = 0; i < g->nentries; i++) {
    uentry e = g->entries[i];
    const char *name = uentry_rawName(e);
    if (e == nullptr || cstring_isEmpty(name)) continue;

    if ((int)e->ukind != kind) {
      if (lineOpen) usymtab_putc(f, '\n');
      lineOpen = false;
      kind = (int)e->ukind;
      cstring group = message("*%d (%s)\n", kind, ekind_capName(e->ukind));
      usymtab_puts(f, group);
      cstring_free(group);
      running = 0;
      prev.clear();
    }

    cstring text = uentry_dump(e, false);
    std::string full = cstring_toCharsSafe(text);
    cstring_free(text);
    size_t nameLength = strlen(name);
    /* Alike entries share a line only when their texts are the same:
    ** the entry order ignores some fields (exit kinds, clauses). */
    std::string bare = full.size() >= nameLength ? full.substr(0, full.size() - nameLength) : full;

    if (!prev.empty() && bare == prev && running < kMaxSharedLine) {
      usymtab_putc(f, '#');
      usymtab_puts(f, name);
      running += nameLength + 1;
    } else {
      if (lineOpen) usymtab_putc(f, '\n');
      lineOpen = false;
      if (!full.empty()) {
        usymtab_puts(f, full.c_str());
        lineOpen = true;
        prev = bare;
        running = full.size();
      } else {
        prev.clear();
      }
    }
  }
  if (lineOpen) usymtab_putc(f, '\n');
}

/* Adds a loaded entry to the global table; the entry that holds the name
** afterwards (a repeated name keeps the first). */
/* Adds an entry read from a library.  A library declares each name once:
** a second entry of a name (a repeated or misplaced line) is a damaged
** library, whose indices no longer name what they were written for. */
static uentry usymtab_addLoaded(uentry e, std::unordered_set<std::string> &names) {
  const char *raw = cstring_toCharsSafe(uentry_rawName(e));
  /* A tag's stored name begins with the mark of its kind ('@' a struct,
  ** '$' a union, '&' an enum), which every text of the tag relies on. */
  char mark = uentry_isStructTag(e) ? TAG_STRUCT_PREFIX : uentry_isUnionTag(e) ? TAG_UNION_PREFIX : TAG_ENUM_PREFIX;
  if (uentry_isAnyTag(e) && raw[0] != mark) {
    llbug(message("Library tag entry has a name of another kind: %q", cstring_printable(raw)));
  } else if (!names.insert(raw).second) {
    llbug(message("Library declares %q twice", uentry_getName(e)));
  }
  return usymtab_addEntryAlways(usymtab_getGlobalTab(), e);
}

/* Global indices read inside entries must name entries of the table. */
static void usymtab_checkRef(usymtab g, sRef s) {
  for (int depth = 0; s != nullptr && depth < 1000; depth++) {
    if (s->kind == SK_CVAR && s->info->cvar.lexlevel == globScope) {
      int index = s->info->cvar.index;
      if (index < 0 || index >= g->nentries) {
        llbug(message("Library reference names no entry: global %d", index));
        return;
      }
      if (!uentry_isVariable(g->entries[index])) {
        llbug(message("Library reference names an entry that is not a variable: global %d %s", index,
                      cstring_toCharsSafe(uentry_rawName(g->entries[index]))));
        return;
      }
    }
    if (s->kind == SK_CONJ) {
      usymtab_checkRef(g, s->info->conj.a);
      s = s->info->conj.b;
    } else {
      s = sRef_getBaseSafe(s);
    }
  }
}

/* A tag's entry has a type of its own kind (a struct tag a struct type,
** ...): the merges of later declarations of the tag rely on it. */
static void usymtab_checkTag(uentry e) {
  ctype t = e->utype;
  if (ctype_isUnknown(t) || ctype_isUndefined(t)) return;
  const char *kind = uentry_isStructTag(e) ? "struct" : uentry_isUnionTag(e) ? "union" : "enum";
  bool fits = uentry_isStructTag(e) ? ctype_isStruct(t) : uentry_isUnionTag(e) ? ctype_isUnion(t) : ctype_isEnum(t);
  if (!fits) {
    llbug(message("Library tag %q names type %d, which is not %s %s type", uentry_getName(e), (int)t,
                  uentry_isEnumTag(e) ? "an" : "a", kind));
  }
}

static void usymtab_checkLoaded(usymtab g) {
  for (int i = 0; i < g->nentries; i++) {
    uentry e = g->entries[i];
    if (e != nullptr && uentry_isAnyTag(e)) usymtab_checkTag(e);
  }
  for (int i = 0; i < g->nentries; i++) {
    uentry e = g->entries[i];
    if (e != nullptr && e->ukind == KDATATYPE && e->info != nullptr && e->info->datatype.abs == YES) {
      /* An abstract datatype's own type names a datatype (or is the
      ** boolean type): its uses look through it. */
      ctype own = e->info->datatype.type;
      if (!ctype_isUA(own) && own != ctype_bool) {
        llbug(message("Library abstract type %s names no abstract type: %d",
                      cstring_toCharsSafe(uentry_rawName(e)), (int)own));
      }
    }
    if (e == nullptr || e->ukind != KFCN || e->info == nullptr) continue;
    sRefSet_elements((sRefSet)e->info->fcn.globs, el) { usymtab_checkRef(g, el); }
    sRefSet_elements(e->info->fcn.mods, el) { usymtab_checkRef(g, el); }
  }
  for (int t = 0; t < cttable_size(); t++) {
    ctbase cb = ctype_getCtbase(t);
    if (cb == nullptr || (cb->type != CT_USER && cb->type != CT_ABSTRACT)) continue;
    int tid = cb->contents.tid;
    if (tid < 0 || tid >= g->nentries) {
      llbug(message("Library type %d names no entry: %d", t, tid));
    } else if (!uentry_isDatatype(g->entries[tid]) && !uentry_isAnyTag(g->entries[tid])) {
      /* An entry named in place of a type (the names of the library no
      ** longer match its indices) would be taken for one by every use. */
      llbug(message("Library type %d names an entry that is not a type: %d %s", t, tid,
                    cstring_toCharsSafe(uentry_rawName(g->entries[tid]))));
    }
  }
}

void usymtab_load(FILE *f) {
  usymtab g = usymtab_getGlobalTab();
  llassert(usymtab_inGlobalScope());
  if (g == nullptr) return;
  if (g->nentries != 0) llassert_fail("utab->nentries == 0", __FILE__, __LINE__);

  /* A table read from a library starts a new order of its own. */
  delete oldtab;
  oldtab = nullptr;

  usymtab_setInLoad(true);
  std::unordered_set<std::string> names;
  ekind kind = KINVALID;
  std::string line;
  bool have = kvilib_readLine(f, line);
  while (have && !line.empty() && line[0] == ';') have = kvilib_readLine(f, line);

  for (; have; have = kvilib_readLine(f, line)) {
    if (!line.empty() && line[0] == ';') break;
    if (line.empty()) continue;
    /* The readers stop at a NUL: what follows it would go unread. */
    if (line.find('\0') != std::string::npos) llbug(message("Library line holds a NUL character: %s", line.c_str()));
    if (line[0] == '*') {
      char *cursor = line.data() + 1;
      kind = ekind_fromInt(getInt(&cursor));
      continue;
    }
    if (line[0] == '$') {
      llerror_fatalError(cstring_copy("Library is in obsolete format.  Use garvek +whichlib to see which library "
                                      "is being loaded."));
    }

    char *cursor = line.data();
    uentry e = uentry_undump(kind, g_currentloc, &cursor);
    if (e != nullptr && cstring_isEmpty(uentry_rawName(e)) && !uentry_isElipsisMarker(e)) {
      llbug(message("Library entry without a name: %s", line.c_str()));
      uentry_free(e);
      e = nullptr;
    }
    if (e != nullptr) {
      uentry held = usymtab_addLoaded(e, names);
      while (*cursor == '#') {
        cursor++;
        cstring name = reader_word(&cursor);
        if (name == nullptr) {
          llbug(message("Library line lacks a name after '#': %s", line.c_str()));
          continue;
        }
        uentry copy = uentry_copy(held);
        cstring_free(copy->uname);
        copy->uname = name;
        (void)usymtab_addLoaded(copy, names);
      }
    }
    /* What follows the names must be blank. */
    if (*cursor != '\0') {
      if (*cursor == ' ' || *cursor == '\t' || *cursor == ',') cursor++;
      for (; *cursor != '\0'; cursor++) {
        if (*cursor != ' ' && *cursor != '\t') llbug(cstring_copy("Junk in load file"));
      }
    }
    /* A damaged library is not used: nothing more of it is read. */
    if (kvilib_loadDamaged()) return;
  }
  usymtab_checkLoaded(g);
  usymtab_setInLoad(false);
}
