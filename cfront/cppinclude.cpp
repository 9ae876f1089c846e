/*
** cppinclude.cpp: include search and header files.
*/
#include "basic.h"
#include "cppinclude.h"
#include "cpperror.h"
#include "cpphash.h"
#include "cpplib.h"
#include "context.h"
#include "cstring.h"
#include "fileTable.h"
#include "flags.h"
#include "general.h"
#include "kvilib.h"
#include "llerror.h"
#include "message.h"
#include "osd.h"
#include "osdhost.h"
#include "usymtab.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unordered_map>
#include <vector>
#include <cctype>
#include <unistd.h>

/* The included files by name (the list in g_cppState holds them). */
static std::unordered_map<std::string, ppIncludedFile *> *s_included = NULL;

static std::unordered_map<std::string, ppIncludedFile *> &includedIndex(void) {
  if (s_included == NULL) s_included = new std::unordered_map<std::string, ppIncludedFile *>();
  return *s_included;
}

static ppIncludedFile *lookupIncluded(const std::string &name) {
  auto &idx = includedIndex();
  auto it = idx.find(name);
  return it == idx.end() ? NULL : it->second;
}

static ppIncludedFile *addIncluded(const std::string &name) {
  ppIncludedFile *f = lookupIncluded(name);
  if (f != NULL) return f;
  f = dnew(ppIncludedFile);
  f->name = cstring_copy(name.c_str());
  f->next = g_cppState.all_include_files;
  g_cppState.all_include_files = f;
  includedIndex()[name] = f;
  return f;
}

void cppinclude_addDir(const char *name, bool standard, bool builtin) {
  ppOptions *o = g_cppState.opts;
  if (o == NULL || name == NULL) return;
  ppIncludeDir *d = dnew(ppIncludeDir);
  d->fname = cstring_copy(name);
  d->c_system_include_path = builtin ? 1 : 0;
  if (o->include == NULL) {
    o->include = d;
  } else {
    o->last_include->next = d;
  }
  o->last_include = d;
  if (o->bracket_start == NULL) o->bracket_start = d;
  if (standard && o->system_start == NULL) o->system_start = d;
  int len = (int)strlen(name);
  if (len > g_cppState.max_include_len) g_cppState.max_include_len = len;
}

/* The current directory is written "" or "." and adds nothing to a name. */
static bool isCurrentDir(const std::string &dir) {
  return dir.empty() || dir == ".";
}

static std::string joinName(const std::string &dir, const std::string &name) {
  if (isCurrentDir(dir)) return name;
  if (osd_isConnectChar(dir.back())) return dir + name;
  return dir + OSD_CONNECTCHAR + name;
}

/* The part of name up to its last separator ("" when it has none). */
static std::string dirPart(const std::string &name) {
  for (size_t i = name.size(); i > 0; i--) {
    if (osd_isConnectChar(name[i - 1])) return name.substr(0, i - 1 == 0 ? 1 : i - 1);
  }
  return "";
}

static std::string lastPart(const std::string &name) {
  for (size_t i = name.size(); i > 0; i--) {
    if (osd_isConnectChar(name[i - 1])) return name.substr(i);
  }
  return name;
}

int cppinclude_systemMark(const char *name) {
  ppOptions *o = g_cppState.opts;
  if (o == NULL || name == NULL) return 0;
  size_t nlen = strlen(name);
  for (ppIncludeDir *d = o->system_start; d != NULL; d = d->next) {
    size_t dlen = strlen(d->fname);
    if (dlen == 0 || dlen >= nlen) continue;
    if (memcmp(name, d->fname, dlen) == 0 && (osd_isConnectChar(name[dlen]) || osd_isConnectChar(d->fname[dlen - 1]))) {
      return d->c_system_include_path ? 2 : 1;
    }
  }
  return 0;
}

/*
** Header-name maps
*/

/* Reads dir's "header.gcc" (an empty map when there is none). */
static ppFileNameMap *readNameMap(const std::string &dir) {
  ppOptions *o = g_cppState.opts;
  std::string key = isCurrentDir(dir) ? "." : dir;
  for (ppFileNameMapList *l = o->map_list; l != NULL; l = l->next) {
    if (key == l->map_list_name) return l->map_list_map;
  }
  ppFileNameMapList *l = dnew(ppFileNameMapList);
  l->map_list_name = cstring_copy(key.c_str());
  l->next = o->map_list;
  o->map_list = l;

  std::string path = joinName(isCurrentDir(dir) ? "" : dir, "header.gcc");
  FILE *f = osd_openForReading(path.c_str());
  if (f == NULL) return NULL;
  std::string text;
  char chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  llerror_checkIo(fclose(f) == 0, "fclose (f) == 0", __FILE__, __LINE__);

  ppFileNameMap **tail = &l->map_list_map;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) eol = text.size();
    std::string line = text.substr(pos, eol - pos);
    pos = eol + 1;
    std::string words[2];
    size_t i = 0;
    for (int w = 0; w < 2; w++) {
      while (i < line.size() && isspace((unsigned char)line[i])) i++;
      size_t s = i;
      while (i < line.size() && !isspace((unsigned char)line[i])) i++;
      words[w] = line.substr(s, i - s);
    }
    if (words[0].empty() || words[1].empty()) continue;
    ppFileNameMap *m = dnew(ppFileNameMap);
    m->map_from = cstring_copy(words[0].c_str());
    std::string to = words[1];
    if (!(to.size() > 1 && osd_isConnectChar(to[0]))) to = joinName(isCurrentDir(dir) ? "" : dir, to);
    m->map_to = cstring_copy(to.c_str());
    *tail = m;
    tail = &m->next;
  }
  return l->map_list_map;
}

static ppFileNameMap *mapOf(ppIncludeDir *node, const std::string &dir) {
  if (node == NULL) return readNameMap(dir);
  if (!node->got_name_map) {
    node->name_map = readNameMap(dir);
    node->got_name_map = 1;
  }
  return node->name_map;
}

static const char *lookupMap(ppFileNameMap *m, const std::string &name) {
  for (; m != NULL; m = m->next) {
    if (name == m->map_from) return m->map_to;
  }
  return NULL;
}

/* The name under which the file table knows a header read before. */
static std::string tableName(const std::string &name) {
  std::string s = path_stripCurrentDir(name.c_str());
  for (char &c : s) {
    if (c == '\\') c = '/';
  }
  return s;
}

/* A standard header skipped because the library describes it still gives
** the program's conditionals what the header would: its macros are
** defined, each unless a definition of the name is there already.  The
** host's values come first (those of <limits.h> and <float.h>, so that a
** program takes its real configuration); then every other name that the
** library says the header defines as a macro, with the value the library
** gives it or else as itself.  A name the library declares stays that
** declaration in the program's text, the macro serving the conditionals
** only, as a definition kept for the checker does; so does a name that
** stands for itself, which expands to nothing else.  Any other name
** expands as the host's header would make it. */
static void defineHeaderMacros(const char *header) {
  if (header == NULL) return;
  std::string file = std::string(header) + ".h";
  const char *const *defs = osd_hostHeaderMacros(file.c_str());
  for (; defs != NULL && *defs != NULL; defs++) {
    const char *def = *defs;
    const char *blank = strchr(def, ' ');
    if (blank == NULL) continue;
    int len = (int)(blank - def);
    if (cpphash_lookup(def, len, -1) != NULL) continue;
    std::string name(def, (size_t)len);
    bool declared = usymtab_existsGlob(name.c_str());
    (void)cpphash_define(def, strlen(def), false, declared, true);
  }
  for (const kvilibMacro &m : kvilib_headerMacros(header)) {
    if (cpphash_lookup(m.name.c_str(), (int)m.name.size(), -1) != NULL) continue;
    bool itself = m.value.empty();
    std::string def = m.name + " " + (itself ? m.name : m.value);
    bool kept = itself || usymtab_existsGlob(m.name.c_str());
    (void)cpphash_define(def.data(), def.size(), false, kept, true);
  }
}

/*
** Opening a candidate: an open descriptor, -1 when it cannot be opened
** (errno tells why), -2 when the header is to be skipped.  *chosen is the
** name finally opened.
*/
static int openCandidate(const std::string &cand, const std::string &asWritten, bool haveDir,
                         const std::string &dir, ppIncludeDir *node, std::string *chosen) {
  /* What is said of the header is said at its #include. */
  cpplib_setDirectiveLocation();
  if (context_getFlag(FLG_NEVERINCLUDE) && path_isHeader(cand.c_str())) return -2;

  std::string name = cand;
  bool mapped = false;
  if (haveDir) {
    const char *to = lookupMap(mapOf(node, dir), asWritten);
    if (to != NULL) {
      name = to;
      mapped = true;
    }
  }
  if (!mapped) {
    std::string own = dirPart(cand);
    std::string ownKey = isCurrentDir(own) ? "." : own;
    std::string dirKey = isCurrentDir(dir) ? "." : dir;
    if (!haveDir || ownKey != dirKey) {
      const char *to = lookupMap(readNameMap(own), lastPart(cand));
      if (to != NULL) name = to;
    }
  }
  *chosen = name;

  if (context_isSystemDir(name.c_str())) {
    if (kvilib_checkInclude(name.c_str())) {
      defineHeaderMacros(kvilib_describedHeader(name.c_str()));
      return -2;
    }
    if (context_getFlag(FLG_SKIPSYSHEADERS)) return -2;
  }
  fileTable ft = context_fileTable();
  if (context_getFlag(FLG_SINGLEINCLUDE) && fileTable_exists(ft, tableName(name).c_str())) return -2;

  int fd = osd_openReadOnly(name.c_str());
  if (fd >= 0 && ft != NULL && !fileTable_exists(ft, name.c_str())) {
    (void)fileTable_addHeader(ft, name.c_str());
  }
  return fd;
}

void cppinclude_doInclude(void) {
  ppOptions *o = g_cppState.opts;
  size_t start = cpplib_written();
  g_cppState.parsing_include_directive = true;
  ppToken tok = cpplib_getDirectiveToken();
  g_cppState.parsing_include_directive = false;
  std::string text(cpplib_textAt(start), cpplib_written() - start);
  cpplib_setWritten(start);
  if (tok != CPP_STRING || text.size() < 2) {
    /* a '<' without its '>' has been reported already */
    if (!(tok == CPP_OTHER && !text.empty() && text[0] == '<')) {
      cppReader_error(cstring_copy("Preprocessor command #include expects \"FILENAME\" or <FILENAME>"));
    }
    cpplib_skipRestOfLine();
    return;
  }
  bool angle = text[0] == '<';
  std::string name = text.substr(1, text.size() - 2);

  if (cpplib_getDirectiveToken() != CPP_VSPACE) {
    cpplib_setWritten(start);
    cppReader_error(cstring_copy("Junk at end of #include"));
    cpplib_skipRestOfLine();
    return;
  }
  cpplib_setWritten(start);

  if (name.empty()) {
    cppReader_error(cstring_copy("Empty file name in #include"));
    return;
  }

  /* The search list: (directory, node) pairs. */
  struct Dir {
    std::string name;
    ppIncludeDir *node;
  };
  std::vector<Dir> dirs;
  bool absolute = osd_isAbsolute(name.c_str());
  if (!absolute) {
    if (!angle) {
      const char *includer = cpplib_currentFileName();
      dirs.push_back({dirPart(cstring_toCharsSafe(includer)), NULL});
    }
    for (ppIncludeDir *d = angle ? o->bracket_start : o->include; d != NULL; d = d->next) {
      dirs.push_back({d->fname, d});
    }
  }

  int fd = -1;
  std::string found, chosen;
  ppIncludeDir *foundDir = NULL;
  auto tryOne = [&](const std::string &cand, bool haveDir, const std::string &dir, ppIncludeDir *node) -> int {
    ppIncludedFile *inc = lookupIncluded(cand);
    if (inc != NULL && inc->control_macro != NULL
        && cpphash_lookup(inc->control_macro, (int)strlen(inc->control_macro), -1) != NULL) {
      return -2;
    }
    errno = 0;
    int r = openCandidate(cand, name, haveDir, dir, node, &chosen);
    if (r == -1 && (errno == EACCES || errno == ENXIO)) {
      cppReader_warning(message("Header file %s exists, but is not readable", cand.c_str()));
    }
    return r;
  };

  /* A file name ends at its first NUL, so a name holding one names no
  ** file (the part before it is another file); it is reported as not
  ** found, the NUL written as a line marker writes it. */
  size_t nul = name.find('\0');
  if (nul != std::string::npos) {
    std::string shown;
    for (char c : name) shown += c == '\0' ? std::string("\\000") : std::string(1, c);
    cppReader_error(message("Cannot find include file %s", shown.c_str()));
    return;
  }

  if (absolute) {
    int r = tryOne(name, false, "", NULL);
    if (r == -2) return;
    if (r >= 0) {
      fd = r;
      found = name;
    }
  } else {
    for (const Dir &d : dirs) {
      std::string cand = joinName(d.name, name);
      int r = tryOne(cand, true, d.name, d.node);
      if (r == -2) return;
      if (r >= 0) {
        fd = r;
        found = cand;
        foundDir = d.node;
        break;
      }
    }
  }

  if (fd < 0) {
    if (absolute || !dirs.empty()) {
      cppReader_error(message("Cannot find include file %s", name.c_str()));
    } else {
      cppReader_error(message("No include path in which to find %s", name.c_str()));
    }
    return;
  }

  ppIncludedFile *inc = addIncluded(found);
  ppBuffer *nb = cpplib_readFile(fd, chosen.c_str(), cppinclude_systemMark(chosen.c_str()), foundDir);
  if (nb == NULL) return;
  nb->incfile = inc;
  cpplib_outputLineCommand(nb, 1);
  g_cppState.only_seen_white = 2;
}

void cppinclude_freeAll(void) {
  ppOptions *o = g_cppState.opts;
  if (o != NULL) {
    ppIncludeDir *d = o->include;
    while (d != NULL) {
      ppIncludeDir *n = d->next;
      cstring_free(d->fname);
      sfree(d);
      d = n;
    }
    o->include = o->bracket_start = o->system_start = o->last_include = NULL;
    ppFileNameMapList *l = o->map_list;
    while (l != NULL) {
      ppFileNameMapList *ln = l->next;
      ppFileNameMap *m = l->map_list_map;
      while (m != NULL) {
        ppFileNameMap *mn = m->next;
        cstring_free(m->map_from);
        cstring_free(m->map_to);
        sfree(m);
        m = mn;
      }
      cstring_free(l->map_list_name);
      sfree(l);
      l = ln;
    }
    o->map_list = NULL;
  }
  ppIncludedFile *f = g_cppState.all_include_files;
  while (f != NULL) {
    ppIncludedFile *n = f->next;
    cstring_free(f->name);
    cstring_free(f->control_macro);
    sfree(f);
    f = n;
  }
  g_cppState.all_include_files = NULL;
  delete s_included;
  s_included = NULL;
}
