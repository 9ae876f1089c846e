/*
** macrocache.cpp: texts kept for checking after their file.
**
** Entries are kept in the order added.  Re-reading an entry writes its
** text as one line to the cache's temporary file (a macro definition
** behind "@@MR@@ ", a comment between "%{" and "%}"), points the C scanner
** at that line and runs the parser on it at the entry's location.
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

#define MCEBASESIZE 8

static FILE *s_macFile = NULL;
static bool s_processing = false;

macrocache macrocache_new(void) {
  macrocache m = dnew(struct s_macrocache);
  m->nspace = MCEBASESIZE;
  m->nentries = 0;
  m->contents = dnewArray(mcEntry, MCEBASESIZE);
  s_processing = false;
  return m;
}

static void macrocache_grow(macrocache m) {
  mcEntry *fresh = dnewArray(mcEntry, m->nentries + MCEBASESIZE);
  for (int i = 0; i < m->nentries; i++) fresh[i] = m->contents[i];
  sfree(m->contents);
  m->contents = fresh;
  m->nspace = MCEBASESIZE;
}

static void macrocache_addGenEntry(macrocache m, fileloc loc, cstring text, bool comment) {
  if (m == NULL || s_processing) {
    fileloc_free(loc);
    cstring_free(text);
    return;
  }

  for (int i = 0; i < m->nentries; i++) {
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

  if (m->nspace <= 0) macrocache_grow(m);
  mcEntry e = dnew(struct s_mcEntry);
  e->loc = loc;
  e->def = text;
  e->handled = false;
  e->comment = comment;
  m->contents[m->nentries++] = e;
  m->nspace--;
}

void macrocache_addComment(macrocache m, fileloc loc, cstring text) {
  macrocache_addGenEntry(m, loc, text, true);
}

void macrocache_addEntry(macrocache m, fileloc loc, cstring text) {
  macrocache_addGenEntry(m, loc, text, false);
}

/* Writes the text as one line at the end of the temporary file and points
** the scanner at it; false when the file cannot be made. */
static bool macrocache_scanText(cstring s) {
  if (s_macFile == NULL) {
    fileTable ft = context_fileTable();
    int fid = fileTable_addTempMacros(ft);
    const char *fname = fileTable_getName(ft, fid);
    llmain_noteTempFile(fname);
    s_macFile = fopen(fname, "wb+");
    if (s_macFile == NULL) {
      llbug(message("Cannot open tmp file %s needed to process macro: %s", fname, s));
      cstring_free(s);
      return false;
    }
  }
  llassert(s_macFile != NULL);

  llerror_checkIo(fseek(s_macFile, 0, SEEK_END) == 0, "fseek (s_macFile, 0, SEEK_CUR) == 0",
                  __FILE__, __LINE__);
  long floc = ftell(s_macFile);
  if (!cstring_isEmpty(s)) {
    llerror_checkIo(fputs(s, s_macFile) != EOF,
                    "fputs (cstring_toCharsSafe (s), s_macFile) != EOF", __FILE__, __LINE__);
  }
  llerror_checkIo(fputc('\n', s_macFile) == (int)'\n', "fputc ('\\n', s_macFile) == (int) '\\n'",
                  __FILE__, __LINE__);
  llerror_checkIo(fflush(s_macFile) == 0, "fflush (s_macFile) == 0", __FILE__, __LINE__);
  llerror_checkIo(fseek(s_macFile, floc, SEEK_SET) == 0, "fseek (s_macFile, floc, SEEK_SET) == 0",
                  __FILE__, __LINE__);
  cscanner_restart(s_macFile);
  cstring_free(s);
  return true;
}

/* Re-reads entry i at its own location. */
static void macrocache_processEntry(macrocache m, int i) {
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
    if (macrocache_scanText(message("%%{%s%%}", e->def))) (void)yyparse();
  } else {
    bool insup = context_inSuppressRegion();
    if (macrocache_scanText(message("@@MR@@ %s", e->def))) {
      (void)yyparse();
      if (context_inSuppressRegion() && !insup) {
        (void)llerror_optGenHintError(FLG_SYNTAX, message("Macro ends in ignore region"),
                                      message("Probably missing end comment."), e->loc);
      }
    }
  }

  fileloc_setLineno(g_currentloc, fileloc_lineno(g_currentloc) + 1);
  fileloc_setColumn(g_currentloc, 1);
  context_exitMacroCache();
}

fileloc macrocache_processFile(macrocache m, const char *base) {
  if (m == NULL) return NULL;
  fileloc last = NULL;
  s_processing = true;
  for (int i = 0; i < m->nentries; i++) {
    mcEntry e = m->contents[i];
    if (!e->handled && cstring_equal(fileloc_getBase(e->loc), base)) {
      last = e->loc;
      macrocache_processEntry(m, i);
    }
  }
  s_processing = false;
  return last;
}

void macrocache_finalize(macrocache m) {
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
      macrocache_processEntry(m, i);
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

void macrocache_free(macrocache m) {
  llassert(s_macFile == NULL);
  if (m == NULL) return;
  for (int i = 0; i < m->nentries; i++) {
    mcEntry e = m->contents[i];
    fileloc_freeAlways(e->loc);
    cstring_free(e->def);
    sfree(e);
  }
  sfree(m->contents);
  sfree(m);
}

cstring macrocache_unparse(macrocache m) {
  cstring s = cstring_newEmpty();
  if (m == NULL) return s;
  for (int i = 0; i < m->nentries; i++) {
    mcEntry e = m->contents[i];
    s = message("%q%q: %s [%s]\n", s, fileloc_unparse(e->loc), e->def,
                e->handled ? "true" : "false");
  }
  return s;
}
