/*
** kvsLines.h: reading the lines of an interface-symbol file (shared by
** its section readers and its frame reader).
*/
#ifndef GARVEK_KVSLINES_H
#define GARVEK_KVSLINES_H

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "basic.h"
#include "cstring.h"
#include "llerror.h"
#include "ltoken.h"
#include "message.h"
#include "source.h"
#include "fileloc.h"
#include "lsymbol.h"
#include "sort.h"
#include "symtable.h"

/* The next line of the import file source, NULL at its end.  A line that
** holds a NUL byte would be read only up to it, as if it ended there: it
** is reported (at the byte) and skipped. */
inline char *kvs_nextLine(tsource source) {
  for (;;) {
    char *line = tsource_nextLine(source);
    if (line == NULL) {
      cstring stopped = tsource_stoppedText(source);
      if (stopped != NULL) {
        llerror_specPlainError(message("%q: %q", fileloc_formatLine(cstring_toCharsSafe(tsource_getName(source)),
                                                                    tsource_lineNumber(source) + 1),
                                       stopped));
      }
      return NULL;
    }
    size_t nul = strlen(line);
    if (nul >= tsource_lineLength(source)) return line;
    llerror_specErrorAt(fileloc_formatLineCol(cstring_toCharsSafe(tsource_getName(source)), tsource_lineNumber(source),
                                              (int)nul + 1),
                        cstring_copy("Imported file contains a NUL byte.  Skipping this line."));
  }
}

/* The most of a line of the file that a message quotes. */
const size_t KVS_QUOTED = 60;

/* The first part of a line, for a message (new). */
inline cstring kvs_piece(const char *line) {
  if (line == NULL) return cstring_copy("");
  size_t n = strlen(line);
  if (n <= KVS_QUOTED) return cstring_copy(line);
  return message("%q...", cstring_copyLength(line, (int)KVS_QUOTED));
}

/* The next line of the import file source, where the line named what is
** due: a file that ends there is damaged, which ends the run at the
** import's token. */
inline char *kvs_lineDue(tsource source, ltoken tok, const char *what) {
  char *line = kvs_nextLine(source);
  if (line == NULL) {
    llerror_specFatal(tok, message("Import file %s ends before its %s line", tsource_getName(source), what));
  }
  return line;
}

inline bool kvs_startsWith(const char *line, const char *prefix) {
  return strncmp(line, prefix, strlen(prefix)) == 0;
}

/* The text after a prefix the line is known to begin with, and one blank
** after it when there is one (never past the line's end). */
inline const char *kvs_after(const char *line, const char *prefix) {
  const char *rest = line + strlen(prefix);
  return *rest == ' ' ? rest + 1 : rest;
}

/* A word of a line and its column in the text it was split from. */
struct kvsWord {
  std::string text;
  size_t col;
};

/* The words of text, split at white space (as a scanf "%s" reads them). */
inline std::vector<kvsWord> kvs_words(const char *text) {
  std::vector<kvsWord> words;
  size_t i = 0;
  while (text[i] != '\0') {
    while (text[i] != '\0' && isspace((unsigned char)text[i])) i++;
    if (text[i] == '\0') break;
    size_t start = i;
    while (text[i] != '\0' && !isspace((unsigned char)text[i])) i++;
    words.push_back({std::string(text + start, i - start), start});
  }
  return words;
}

inline lsymbol kvs_symbol(const std::string &s) { return lsymbol_fromChars(s.c_str()); }

/* What a section reader of the file reads with: the file, the import's
** token (fatal errors stand there), the renaming of sort names it is
** read under and the file's name. */
struct kvsSectionReader {
  tsource source;
  ltoken tok;
  mapping renaming;
  const char *fileName;

  int lineNo(void) const { return tsource_lineNumber(source); }
  /* "file:line" of the line being read. */
  cstring where(void) const { return fileloc_formatLine(fileName, lineNo()); }
  /* The sort a sort name of the file stands for under the renaming. */
  sort renamed(const std::string &name) const {
    return sort_lookupName(mapping_lookup(renaming, kvs_symbol(name)));
  }
};

#endif
