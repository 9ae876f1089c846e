/*
** macrocache.h: texts kept for checking after their file.
**
** Macro definitions and stylized comments that cannot be checked where the
** scanner meets them are kept here with their locations and re-read by the
** parser at the end of their file, or at the end of the run.  The cache is
** made and driven by the checking context.
*/
#ifndef GARVEK_MACROCACHE_H
#define GARVEK_MACROCACHE_H

#include "basic.h"

struct s_mcEntry {
  fileloc loc;   /* where the text came from (owned) */
  cstring def;   /* the text (owned) */
  bool handled;  /* already re-read */
  bool comment;  /* a stylized comment (re-read between "%{" and "%}")
                    rather than a macro definition ("@@MR@@ " text) */
};
typedef struct s_mcEntry *mcEntry;

struct s_macrocache {
  int nspace;
  int nentries;
  mcEntry *contents;
};

#define macrocache_undefined ((macrocache)NULL)

/* An empty cache with 8 free slots. */
macrocache macrocache_new(void);
/* Adds a stylized comment's text (kind 1); consumes loc and text. */
void macrocache_addComment(macrocache m, fileloc loc, cstring text);
/* Adds a macro definition (kind 0); consumes loc and text. */
void macrocache_addEntry(macrocache m, fileloc loc, cstring text);
/* Re-reads every unprocessed entry of the file with base name base;
** returns the location of the last one (borrowed), or NULL. */
fileloc macrocache_processFile(macrocache m, const char *base);
/* End of the run: unless partial, re-reads every entry still pending. */
void macrocache_finalize(macrocache m);
/* Closes the cache's temporary file when it is open. */
void macrocache_closeFile(void);
/* Frees the entries and the cache (the temporary file must be closed). */
void macrocache_free(macrocache m);
/* One line per entry: location, text and processed mark. */
cstring macrocache_unparse(macrocache m);

#endif
