/*
** maccess.cpp: the module access table.
**
** Entries (module name, accessible types) in the order they were added;
** each name has at most one entry.  The table is written to and read from
** the module access section of library files, one line per entry:
** "<name>#<type-id set index>@".
*/
#include "basic.h"
#include "maccess.h"
#include "context.h"
#include "cstring.h"
#include "message.h"
#include "typeIdSet.h"
#include "glist.h"
#include "kvilib.h"

#include <string>
#include <unordered_map>

namespace {

const int MACCESS_BASESIZE = 32;
const size_t MACCESS_MAXNAME = 255;
const int MACCESS_LINELEN = 8192;

struct maccessEntry {
  cstring name; /* owned */
  typeIdSet types;
};

gList<maccessEntry> s_entries = {0, 0, NULL};
/* name -> position, so that adding and lookup do not scan the table. */
std::unordered_map<std::string, int> *s_index = NULL;

void maccess_ensure(void) {
  if (s_index == NULL) maccess_initMod();
}

int maccess_find(const char *name) {
  maccess_ensure();
  auto it = s_index->find(name == NULL ? "" : name);
  return it == s_index->end() ? -1 : it->second;
}

/* Appends a new entry; name is taken over. */
void maccess_append(cstring name, typeIdSet types) {
  (*s_index)[cstring_toCharsSafe(name)] = s_entries.nelements;
  gList_append(&s_entries, maccessEntry{name, types}, MACCESS_BASESIZE);
}

/* Reads one line of any length; false at the end of the file.  A CR
** before the newline is dropped. */
bool maccess_readLine(FILE *f, std::string &line) {
  char buf[MACCESS_LINELEN];
  line.clear();
  bool any = false;
  while (fgets(buf, (int)sizeof(buf), f) != NULL) {
    any = true;
    line += buf;
    if (!line.empty() && line.back() == '\n') break;
  }
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

} // namespace

void maccess_initMod(void) {
  maccess_destroyMod();
  s_index = new std::unordered_map<std::string, int>();
}

void maccess_destroyMod(void) {
  for (int i = 0; i < s_entries.nelements; i++) cstring_free(s_entries.elements[i].name);
  sfree(s_entries.elements);
  s_entries = {0, 0, NULL};
  delete s_index;
  s_index = NULL;
}

int maccess_count(void) { return s_entries.nelements; }

typeIdSet maccess_lookup(const char *name) {
  int i = maccess_find(name);
  return i < 0 ? typeIdSet_emptySet() : s_entries.elements[i].types;
}

void context_addModuleAccess(cstring name, typeIdSet types) {
  int i = maccess_find(name);
  if (i >= 0) {
    s_entries.elements[i].types = typeIdSet_union(s_entries.elements[i].types, types);
    cstring_free(name);
  } else {
    maccess_append(name, types);
  }
}

void context_addModuleAccessType(const char *name, usymId t) {
  int i = maccess_find(name);
  if (i >= 0) {
    s_entries.elements[i].types = typeIdSet_insert(s_entries.elements[i].types, t);
  } else {
    maccess_append(cstring_copy(name), typeIdSet_single(t));
  }
}

void context_dumpModuleAccess(FILE *f) {
  if (f == NULL) return;
  for (int i = 0; i < s_entries.nelements; i++) {
    cstring set = typeIdSet_dump(s_entries.elements[i].types);
    fprintf(f, "%s#%s@\n", cstring_toCharsSafe(s_entries.elements[i].name), cstring_toCharsSafe(set));
    cstring_free(set);
  }
}

void context_loadModuleAccess(FILE *f) {
  if (f == NULL) return;
  maccess_ensure();
  std::string line;
  bool have = maccess_readLine(f, line);
  while (have && !line.empty() && line[0] == ';') have = maccess_readLine(f, line);

  while (have) {
    if (!line.empty() && line[0] == ';') break; /* the next section's line, consumed */
    size_t hash = line.find('#');
    if (hash == std::string::npos) {
      llbug(message("context_loadModuleAccess: bad library line: %s\n", line.c_str()));
      return;
    }
    std::string name = line.substr(0, hash);
    if (name.size() > MACCESS_MAXNAME) name.resize(MACCESS_MAXNAME);
    std::string rest = line.substr(hash + 1);
    char *cursor = rest.data();
    typeIdSet set = typeIdSet_undump(&cursor);
    context_addModuleAccess(cstring_copy(name.c_str()), set);
    /* A damaged library is not used: nothing more of it is read. */
    if (kvilib_loadDamaged()) return;
    have = maccess_readLine(f, line);
  }
}
