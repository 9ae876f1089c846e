/*
** macrocache.cpp: texts kept for checking after their file.
**
** Entries are kept in the order added.  Checking an entry appends its text
** as one line to the macro temporary file (a macro definition behind
** "@@MR@@ ", a comment between "%{" and "%}"), points the C scanner at
** that line and runs the parser on it at the entry's location.  An index
** by location and one by file base name keep adding and the per-file
** checks linear in the number of entries.
*/
#include "basic.h"
#include "macrocache.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "llmain.h"
#include "message.h"
#include "cstring.h"
#include "fileloc.h"
#include "fileTable.h"
#include "cscanner.h"
#include "cgrammar.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <unordered_map>
#include <vector>

#define MCEBASESIZE 8

struct s_mcIndex {
  /* line and column of an entry's location -> entries at that place */
  std::unordered_map<long long, std::vector<int>> byPlace;
  /* file base name -> entries of that file, in order; pending[b] is the
  ** first that may still be unchecked */
  std::unordered_map<std::string, std::vector<int>> byBase;
  std::unordered_map<std::string, size_t> pending;
};

static FILE *s_macFile = NULL;
/* Its name, for a report that it could not be written. */
static std::string s_macFileName;
static bool s_processing = false;
static bool s_parsing = false;

static long long placeKey(fileloc loc) {
  return loc == NULL ? -1 : ((long long)fileloc_lineno(loc) << 32) ^ (unsigned)fileloc_column(loc);
}

static std::string baseKey(fileloc loc) {
  if (!fileloc_isDefined(loc) || !fileTable_inRange(context_fileTable(), fileloc_fileId(loc))) return "";
  return cstring_toCharsSafe(fileloc_getBase(loc));
}

macrocache macrocache_new(void) {
  macrocache m = dnew(struct s_macrocache);
  m->nspace = MCEBASESIZE;
  m->nentries = 0;
  m->contents = dnewArray(mcEntry, MCEBASESIZE);
  m->index = new s_mcIndex();
  /* A new cache starts a new run: one that ended by a fatal error while a
  ** definition was parsed left the parse mark set. */
  s_processing = false;
  s_parsing = false;
  return m;
}

/* Room for as many entries again (at least 8 more). */
static void macrocache_grow(macrocache m) {
  int more = m->nentries < MCEBASESIZE ? MCEBASESIZE : m->nentries;
  mcEntry *fresh = dnewArray(mcEntry, m->nentries + more);
  for (int i = 0; i < m->nentries; i++) fresh[i] = m->contents[i];
  sfree(m->contents);
  m->contents = fresh;
  m->nspace = more;
}

static void macrocache_addGenEntry(macrocache m, fileloc loc, cstring text, bool comment) {
  if (m == NULL || s_processing) {
    fileloc_free(loc);
    cstring_free(text);
    return;
  }

  auto found = m->index->byPlace.find(placeKey(loc));
  if (found != m->index->byPlace.end()) {
    for (int i : found->second) {
      mcEntry e = m->contents[i];
      if (fileloc_equal(e->loc, loc)) {
        if (!cstring_equal(e->def, text)) {
          cstring_free(e->def);
          e->def = text;
        } else {
          cstring_free(text);
        }
        fileloc_free(loc);
        return;
      }
    }
  }

  if (m->nspace <= 0) macrocache_grow(m);
  mcEntry e = dnew(struct s_mcEntry);
  e->loc = loc;
  e->def = text;
  e->handled = false;
  e->comment = comment;
  int at = m->nentries++;
  m->contents[at] = e;
  m->nspace--;
  m->index->byPlace[placeKey(loc)].push_back(at);
  m->index->byBase[baseKey(loc)].push_back(at);
}

void macrocache_addMacroText(macrocache m, fileloc loc, cstring text) {
  macrocache_addGenEntry(m, loc, text, false);
}

void macrocache_addCommentText(macrocache m, fileloc loc, cstring text) {
  macrocache_addGenEntry(m, loc, text, true);
}

/* Opens the macro file that the file table made (exclusively, private)
** for reading and writing, taking over no other file put in its place. */
static FILE *macrocache_openFile(const char *name) {
  int fd = open(name, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return NULL;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || st.st_nlink != 1
      || (st.st_mode & 077) != 0 || st.st_size != 0) {
    close(fd);
    return NULL;
  }
  FILE *f = fdopen(fd, "w+b");
  if (f == NULL) close(fd);
  return f;
}

/* Appends the text as one line to the macro file and points the scanner
** at it (consumes s); false when the file cannot be opened. */
static bool macrocache_scanText(cstring s) {
  if (s_macFile == NULL) {
    fileTable ft = context_fileTable();
    int fid = fileTable_addTempMacros(ft);
    const char *fname = fileTable_getName(ft, fid);
    llmain_noteTempFile(fname);
    s_macFile = macrocache_openFile(fname);
    s_macFileName = fname;
    if (s_macFile == NULL) {
      llbug(message("Cannot open tmp file %s needed to process macro: %s", fname, s));
      cstring_free(s);
      return false;
    }
  }
  llassert(s_macFile != NULL);

  /* Each line goes after what is there; the scanner reads it from its
  ** own start. */
  llerror_checkIo(fseek(s_macFile, 0, SEEK_END) == 0, "fseek (s_macFile, 0, SEEK_CUR) == 0",
                  __FILE__, __LINE__);
  long floc = ftell(s_macFile);
  if (!cstring_isEmpty(s)) (void)fputs(s, s_macFile);
  (void)fputc('\n', s_macFile);
  /* A line the file did not take (a full disk) cannot be checked. */
  errno = 0;
  if (fflush(s_macFile) != 0 || ferror(s_macFile)) {
    fileTable_cannotWriteTemp(s_macFileName.c_str(), errno);
  }
  llerror_checkIo(fseek(s_macFile, floc, SEEK_SET) == 0, "fseek (s_macFile, floc, SEEK_SET) == 0",
                  __FILE__, __LINE__);
  /* yyrestart drops whatever the scanner still held of its last input. */
  yyrestart(s_macFile);
  scanner_reset();
  cstring_free(s);
  return true;
}

static void macrocache_parse(void) {
  /* The scanner and the parser are not re-entrant. */
  llassert(!s_parsing);
  if (s_parsing) return;
  s_parsing = true;
  (void)yyparse();
  s_parsing = false;
}

/* Checks entry i at its own location. */
static void macrocache_checkEntry(macrocache m, int i) {
  mcEntry e = m->contents[i];
  e->handled = true;

  if (!fileloc_sameFile(g_currentloc, e->loc)) {
    fileloc old = g_currentloc;
    g_currentloc = fileloc_copy(e->loc);
    fileloc_free(old);
    context_enterFileAlias();
  } else {
    fileloc_setLineno(g_currentloc, fileloc_lineno(e->loc));
  }
  fileloc_setColumn(g_currentloc, 1);

  if (e->comment) {
    if (macrocache_scanText(message("%%{%s%%}", e->def))) macrocache_parse();
  } else {
    bool insup = context_inSuppressRegion();
    if (macrocache_scanText(message("@@MR@@ %s", e->def))) {
      macrocache_parse();
      if (context_inSuppressRegion() && !insup) {
        /* The region ends with the definition's text: left open, it would
        ** hide every message of the entries and checks that follow, and
        ** this one too. */
        context_exitSuppressRegion();
        (void)llerror_hintError(FLG_SYNTAX, message("Macro ends in ignore region"), g_currentloc);
      }
    }
  }

  fileloc_setLineno(g_currentloc, fileloc_lineno(g_currentloc) + 1);
  fileloc_setColumn(g_currentloc, 1);
  context_exitMacroCache();
}

fileloc macrocache_checkFile(macrocache m, const char *base) {
  if (m == NULL) return NULL;
  std::string key = base == NULL ? "" : base;
  auto found = m->index->byBase.find(key);
  if (found == m->index->byBase.end()) return NULL;
  fileloc last = NULL;
  s_processing = true;
  /* Entries checked here are never pending again: the scan of this base
  ** starts where the last one ended. */
  size_t &next = m->index->pending[key];
  const std::vector<int> &ids = found->second;
  for (; next < ids.size(); next++) {
    int i = ids[next];
    mcEntry e = m->contents[i];
    if (!e->handled && cstring_equal(fileloc_getBase(e->loc), base)) {
      last = e->loc;
      macrocache_checkEntry(m, i);
    }
  }
  s_processing = false;
  return last;
}

void macrocache_checkRemaining(macrocache m) {
  if (m == NULL) return;
  s_processing = true;
  if (!context_getFlag(FLG_PARTIAL)) {
    fileloc lastfl = NULL;
    for (int i = 0; i < m->nentries; i++) {
      mcEntry e = m->contents[i];
      if (e->handled) continue;
      if (lastfl == NULL || !fileloc_sameFile(e->loc, lastfl)) {
        if (context_getFlag(FLG_SHOWSCAN) && !fileloc_isLibOrSystem(e->loc)) {
          llerror_diagMessage(message("< checking macros %s >", fileloc_filename(e->loc)));
        }
        llerror_flushSimilar();
        lastfl = e->loc;
      }
      macrocache_checkEntry(m, i);
    }
  }
  s_processing = false;
}

void macrocache_closeFile(void) {
  if (s_macFile != NULL) {
    llerror_checkIo(fclose(s_macFile) == 0, "fclose (s_macFile) == 0", __FILE__, __LINE__);
    s_macFile = NULL;
  }
}

void macrocache_destroy(macrocache m) {
  llassert(s_macFile == NULL);
  if (m == NULL) return;
  for (int i = 0; i < m->nentries; i++) {
    mcEntry e = m->contents[i];
    fileloc_freeAlways(e->loc);
    cstring_free(e->def);
    sfree(e);
  }
  sfree(m->contents);
  delete m->index;
  sfree(m);
}

cstring macrocache_debugText(macrocache m) {
  cstring s = cstring_newEmpty();
  if (m == NULL) return s;
  for (int i = 0; i < m->nentries; i++) {
    mcEntry e = m->contents[i];
    s = message("%q%q: %s [%s]\n", s, fileloc_unparse(e->loc), e->def, e->handled ? "true" : "false");
  }
  return s;
}
