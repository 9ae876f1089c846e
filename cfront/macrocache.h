/*
** macrocache.h: texts kept for checking after their file.
**
** Macro definitions and stylized comments that cannot be checked where the
** scanner meets them (kept defines in headers and function bodies, the
** flag and region comments of headers) are kept here with their locations
** and parsed again at the end of their file, or at the end of the run.
** The cache is made and driven by the checking context.
*/
#ifndef GARVEK_MACROCACHE_H
#define GARVEK_MACROCACHE_H

#include "basic.h"

struct s_mcEntry {
  fileloc loc;   /* where the text came from (owned) */
  cstring def;   /* the text (owned) */
  bool handled;  /* already checked */
  bool comment;  /* a stylized comment (re-read between "%{" and "%}")
                    rather than a macro definition ("@@MR@@ " text) */
};
typedef struct s_mcEntry *mcEntry;

/* Lookups by location and by file base name (macrocache.cpp). */
struct s_mcIndex;

struct s_macrocache {
  int nspace;             /* free slots */
  int nentries;
  mcEntry *contents;      /* owned, in the order added */
  struct s_mcIndex *index; /* owned */
};

#define macrocache_undefined ((macrocache)NULL)

/* An empty cache with 8 free slots. */
macrocache macrocache_new(void);
/* Frees every entry and the cache; the macro file must be closed. */
void macrocache_destroy(macrocache m);
/* Adds a macro definition; consumes loc and text.  Ignored while the cache
** is being checked; an entry of an equal location takes the new text. */
void macrocache_addMacroText(macrocache m, fileloc loc, cstring text);
/* Adds a stylized comment's text, in the same way. */
void macrocache_addCommentText(macrocache m, fileloc loc, cstring text);
/* Checks every unchecked entry of the file with base name base (the file
** just finished); returns the location of the last one (borrowed), or
** NULL. */
fileloc macrocache_checkFile(macrocache m, const char *base);
/* End of the run: unless partial, checks every entry still unchecked. */
void macrocache_checkRemaining(macrocache m);
/* Closes the macro temporary file when it is open. */
void macrocache_closeFile(void);
/* One line per entry: location, text and handled mark. */
cstring macrocache_debugText(macrocache m);

#endif
