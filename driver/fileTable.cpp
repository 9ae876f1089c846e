/*
** fileTable.cpp: the table of files touched by a run, and temporary files.
*/
#include "basic.h"
#include "fileTable.h"
#include "hashTable.h"
#include "cstring.h"
#include "general.h"
#include "message.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "osd.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <unistd.h>

// Keeps a run's files as numbered entries, with a hash table from name to number beside the list,
// and makes the temporary files that are entered there. The add functions all end in
// fileTable_addFilePrim, which settles an entry's attributes from its parent or from its own name
// before storing it. Lookups go from name to id through the hash table and then from id to entry
// by list index, so the two structures must stay in step. Temporary names come from one counter
// state shared by all tables. At the end of a run fileTable_cleanup reads the temporary mark, kind
// and parent of the entries to decide what to delete.
static const int fileTableBASESIZE = 64;
static const int fileTableHASHSIZE = 273;

// Static texts handed out in place of a name when there is no table or the id is bad. Callers get
// them as plain cstrings, so a returned name must not be freed or written into.
static char s_invalidName[] = "<invalid>";
static char s_noTableName[] = "<no file table>";

fileTable fileTable_create(void) {
  fileTable ft = gList_create<s_fileTable>(fileTableBASESIZE);
  ft->htable = hashTable_create(fileTableHASHSIZE);
  return ft;
}

static void fileEntry_free(fileEntry e) {
  if (e != NULL) {
    cstring_free(e->fname);
    cstring_free(e->basename);
    sfree(e);
  }
}

void fileTable_free(fileTable ft) {
  if (ft == NULL) {
    return;
  }
  for (int i = 0; i < ft->nelements; i++) {
    fileEntry_free(ft->elements[i]);
  }
  hashTable_free(ft->htable);
  gList_free(ft);
}

bool fileTable_inRange(fileTable ft, int fid) {
  return ft != NULL && fid >= 0 && fid < ft->nelements;
}

// The id is read before the append, so it equals the index the entry gets in elements. The same
// number goes into the hash table, which is why a name lookup can index the list directly.
static int fileTable_internalAdd(fileTable ft, fileEntry e) {
  int id = ft->nelements;
  gList_append<fileEntry>(ft, e, fileTableBASESIZE);
  hashTable_insert(ft->htable, e->fname, id);
  return id;
}

/* The ".c" file made from a scanner or grammar source (g.y gives g.c). */
static void fileTable_markGeneratedSpecial(fileTable ft, const char *name) {
  // For g.y this looks up g.c. If that is already entered, it becomes special, and so does the
  // file it was derived from, if there is one. When g.c is not in the table nothing happens.
  cstring root = path_removeExtension(name);
  cstring cname = cstring_concat(root, ".c");
  cstring_free(root);
  int id = fileTable_lookup(ft, cname);
  cstring_free(cname);
  if (id >= 0) {
    fileEntry e = ft->elements[id];
    e->fspecial = true;
    if (fileTable_inRange(ft, e->fder)) {
      ft->elements[e->fder]->fspecial = true;
    }
  }
}

int fileTable_addFilePrim(fileTable ft, cstring name, bool temp, fileEntryKind kind, int fder) {
  llassert(ft != fileTable_undefined);
  if (ft == NULL) {
    cstring_free(name);
    return -1;
  }
  if (name == NULL) {
    llbug(cstring_copy("Undefined filename!"));
  }
  // A name may stand in the table once. A second add leaves the existing entry as it is, whatever
  // temp, kind or fder the caller passed.
  int existing = fileTable_getIndex(ft, name);
  if (existing != HBUCKET_DNE) {
    llbug(message("fileTable_addFilePrim: duplicate entry: %q", name));
    return existing;
  }
  // A bad parent id is dropped after the assertion, so the elements[fder] access below stays in
  // range.
  if (fder != -1 && !fileTable_inRange(ft, fder)) {
    llassert(fileTable_inRange(ft, fder));
    fder = -1;
  }
  fileEntry e = dnew(struct s_fileEntry);
  e->fname = name;
  e->ftemp = temp;
  e->kind = (unsigned char)kind;
  e->fder = fder;
  // A derived file takes its base name and its system and special marks from the parent, not from
  // its own path. A temporary made from src/g.y thus has the base name g and is special if g.y is,
  // although its own name is a generated one in another directory.
  if (fder != -1) {
    fileEntry parent = ft->elements[fder];
    llassert(cstring_isUndefined(e->basename));
    e->basename = cstring_copy(parent->basename);
    e->fsystem = parent->fsystem;
    e->fspecial = parent->fspecial;
  } else {
    e->basename = path_stripDirectory(path_removeExtension(name));
    e->fsystem = context_isSystemDir(name);
    e->fspecial = context_isSpecialFile(name);
    if (e->fspecial) {
      fileTable_markGeneratedSpecial(ft, name);
    }
  }
  return fileTable_internalAdd(ft, e);
}

int fileTable_addFile(fileTable ft, cstring name) {
  return fileTable_addFilePrim(ft, name, false, FILE_NORMAL, -1);
}

int fileTable_addSourceCopy(fileTable ft, const char *name) {
  return fileTable_addFilePrim(ft, cstring_copy(name), false, FILE_NORMAL, -1);
}

int fileTable_addHeader(fileTable ft, const char *name) {
  return fileTable_addFilePrim(ft, cstring_copy(name), false, FILE_HEADER, -1);
}

// Specification, import and library files get the same kind as headers, so fileTable_isHeader is
// true for them as well.
int fileTable_addSpecFile(fileTable ft, const char *name) {
  return fileTable_addFilePrim(ft, cstring_copy(name), false, FILE_HEADER, -1);
}

int fileTable_addImportFile(fileTable ft, const char *name) {
  return fileTable_addFilePrim(ft, cstring_copy(name), false, FILE_HEADER, -1);
}

int fileTable_addLibraryFile(fileTable ft, const char *name) {
  return fileTable_addFilePrim(ft, cstring_copy(name), false, FILE_HEADER, -1);
}

/*
** Temporary names: directory, prefix, a process part (the first name of
** the run only), a three-letter counter (first letter fastest) and suffix.
** Each candidate is created exclusively, so a name that someone else holds
** (or that an earlier run left behind) is passed over, and the name given
** out cannot be taken or replaced by a link before the checker writes it.
*/

static struct {
  bool started;
  // Set when the first candidate name is built, even if that name turns out to be taken; later
  // names carry no process part.
  bool processPartUsed;
  int pid;
  char counter[4];
  // Number for the next replacement name in fileTable_addTempFyx, counted separately from the
  // letters.
  int fyxReplacements;
  bool fyxWarned;
} s_tempState;

// Number of three-letter counters: 26 * 26 * 26 = 17576. It bounds the search for a free name.
static const int TEMP_COUNTER_VALUES = 26 * 26 * 26;

static void fileTable_startTempNames(void) {
  if (!s_tempState.started) {
    s_tempState.started = true;
    s_tempState.processPartUsed = false;
    s_tempState.pid = osd_getPid();
    strcpy(s_tempState.counter, "AAA");
    s_tempState.fyxReplacements = 0;
    s_tempState.fyxWarned = false;
  }
}

void fileTable_resetTempNames(void) {
  s_tempState.started = false;
  fileTable_startTempNames();
}

// Works like an odometer read from the left: AAA gives BAA, and ZAA resets its first letter and
// carries to give ABA. The loop runs to its end just for ZZZ.
void nextMsg(char *msg) {
  if (msg == NULL) {
    return;
  }
  for (int i = 0; i < 3; i++) {
    if (msg[i] < 'Z') {
      msg[i]++;
      return;
    }
    msg[i] = 'A';
  }
  /* every name is used: the counter starts again at AAA */
  llbug(message("%s:%d: llassert failed: FALSE: %q", __FILE__, __LINE__,
                cstring_copy("nextMsg: out of unique names!!!")));
}

/* Creates name exclusively: 0 created, EEXIST when it exists, or another
** errno value. */
static int fileTable_createExclusive(const char *name) {
  // O_EXCL makes the existence test and the creation one step, and it also fails on an existing
  // symbolic link. Testing first and opening afterwards would leave a gap between the two.
  int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Zero means created, so a failure without a reason is turned into EIO.
    return errno == 0 ? EIO : errno;
  }
  close(fd);
  return 0;
}

[[noreturn]] static void fileTable_cannotCreate(const char *name, int err) {
  llerror_fatalError(message("Cannot create temporary file: %s (%s)", name, strerror(err)));
}

void fileTable_cannotWriteTemp(const char *name, int err) {
  llerror_fatalError(message("Cannot write temporary file: %s (%s)", name, strerror(err != 0 ? err : EIO)));
}

// With directory /tmp/, prefix cl, suffix .c and process id 4321, the first name tried is
// /tmp/cl21AAA.c and the next /tmp/clBAA.c. No separator is put between directory and prefix here.
cstring fileTable_makeTempName(const char *dir, const char *pre, const char *suf) {
  llassert(strlen(pre == NULL ? "" : pre) <= 3);
  fileTable_startTempNames();
  std::string prefix = pre == NULL ? "" : pre;
  if (prefix.size() > 3) {
    prefix.resize(3);
  }
  /* Made in the host's form, so that every later open or removal of the
  ** name finds the same file. */
  const std::string hostDir = dir == NULL ? "" : osd_hostName(dir);
  // The inclusive bound allows one try more than there are counters. The first name of a run uses
  // up AAA together with the process part, so plain AAA can come up only after the counter has
  // gone round.
  for (int attempt = 0; attempt <= TEMP_COUNTER_VALUES; attempt++) {
    std::string candidate = hostDir;
    candidate += prefix;
    if (!s_tempState.processPartUsed) {
      s_tempState.processPartUsed = true;
      candidate += std::to_string(s_tempState.pid % 100);
    }
    candidate += s_tempState.counter;
    candidate += suf == NULL ? "" : suf;
    // Advanced before the result is known, so neither a taken name nor one just given out is tried
    // again by the next round or call.
    nextMsg(s_tempState.counter);
    int err = fileTable_createExclusive(candidate.c_str());
    if (err == 0) {
      return cstring_copy(candidate.c_str());
    }
    // A taken name is worth another counter; any other error, such as a missing directory, would
    // meet the next name too, so the run stops.
    if (err != EEXIST) {
      fileTable_cannotCreate(candidate.c_str(), err);
    }
  }
  std::string last = hostDir + prefix + "*" + (suf == NULL ? "" : suf);
  fileTable_cannotCreate(last.c_str(), EEXIST);
}

// A file made from a derived file is attached to that file's parent. If 7 was derived from 3, a
// temporary made from 7 gets fder 3. This keeps the chains one step deep, which the origin and
// source name functions rely on, as they follow a single link.
int fileTable_addTempCFile(fileTable ft, int fid) {
  cstring name = fileTable_makeTempName(context_getTmpDir(), "cl", ".c");
  int fder = fid;
  if (fileTable_inRange(ft, fid) && ft->elements[fid]->fder != -1) {
    fder = ft->elements[fid]->fder;
  }
  return fileTable_addFilePrim(ft, name, true, FILE_NORMAL, fder);
}

// Has no parent; the kind FILE_MACROS is what lets fileTable_cleanup delete it.
int fileTable_addTempMacros(fileTable ft) {
  cstring name = fileTable_makeTempName(context_getTmpDir(), "lmx", ".kqm");
  return fileTable_addFilePrim(ft, name, true, FILE_MACROS, -1);
}

/* A character the trait checker's file names may not hold, in the file's
** own name: the trait written in it is named after it.  The folder part may
** hold anything (a blank, a '-'): the checker is run with its arguments as
** they are, through no shell. */
static bool fileTable_hasOddNameChar(const char *s) {
  const char *base = s;
  // Moves base past each separator, so it ends at the start of the last path component.
  for (const char *p = s; p != NULL && *p != '\0'; p++) {
    if (osd_isConnectChar(*p)) base = p + 1;
  }
  for (; base != NULL && *base != '\0'; base++) {
    // isalnum is undefined for negative values other than EOF, which a plain char above 127 can
    // be.
    unsigned char c = (unsigned char)*base;
    if (!(isalnum(c) || c == '.' || c == '_')) {
      return true;
    }
  }
  return false;
}

// Normally the generated name is entered as it is. If its last component holds an odd character,
// the file is removed and one named fyx0.fyx, fyx1.fyx and so on is created in the same directory.
// The warning is given once per temporary-name state.
int fileTable_addTempFyx(fileTable ft) {
  cstring name = fileTable_makeTempName(context_getTmpDir(), "fy", ".fyx");
  if (fileTable_hasOddNameChar(name)) {
    if (!s_tempState.fyxWarned) {
      s_tempState.fyxWarned = true;
      llerror_diagMessage(message("Operating system generates tmp filename containing invalid charater: %s", name));
      llerror_diagMessage(cstring_copy("Try cleaning up the tmp directory.  Attempting to continue."));
    }
    /* the file made for the odd name is not used */
    (void)unlink(name);
    std::string dirpart;
    const char *lastpath = NULL;
    for (const char *p = name; *p != '\0'; p++) {
      if (osd_isConnectChar(*p)) {
        lastpath = p;
      }
    }
    llassert(lastpath != NULL);
    if (lastpath != NULL) {
      // Copies the directory without its separator; the next line adds the host's own.
      dirpart.assign(name, (size_t)(lastpath - name));
      dirpart += OSD_CONNECTCHAR;
    }
    cstring_free(name);
    name = NULL;
    for (int attempt = 0; name == NULL; attempt++) {
      cstring candidate = message("%sfyx%d.fyx", dirpart.c_str(), s_tempState.fyxReplacements);
      // Counts up on failure too, so a taken number is not tried again.
      s_tempState.fyxReplacements++;
      int err = fileTable_createExclusive(candidate);
      if (err == 0) {
        name = candidate;
      } else if (err != EEXIST || attempt >= TEMP_COUNTER_VALUES) {
        // The text is copied because candidate is released before the fatal message, which does
        // not return, is built from it.
        std::string failed = candidate;
        cstring_free(candidate);
        fileTable_cannotCreate(failed.c_str(), err);
      } else {
        cstring_free(candidate);
      }
    }
  }
  return fileTable_addFilePrim(ft, name, true, FILE_LTEMP, -1);
}

/*
** Lookup
*/

int fileTable_getIndex(fileTable ft, const char *name) {
  if (ft == NULL) {
    return HBUCKET_DNE;
  }
  return hashTable_lookup(ft->htable, name);
}

// Turns the hash table's absent value into -1, the form the rest of the table uses for no file.
int fileTable_lookup(fileTable ft, const char *name) {
  int id = fileTable_getIndex(ft, name);
  return id == HBUCKET_DNE ? -1 : id;
}

bool fileTable_exists(fileTable ft, const char *name) {
  return fileTable_lookup(ft, name) != -1;
}

// Gives -1 for an unknown name, unlike fileTable_parentId, which hands an unknown id back
// unchanged.
int fileTable_originId(fileTable ft, const char *name) {
  int id = fileTable_lookup(ft, name);
  if (id == -1) {
    return -1;
  }
  int fder = ft->elements[id]->fder;
  return fder != -1 ? fder : id;
}

cstring fileTable_getName(fileTable ft, int fid) {
  llassert(fileTable_isDefined(ft));
  if (ft == NULL) {
    return s_noTableName;
  }
  if (!fileTable_inRange(ft, fid)) {
    llbug(message("fileTable_getName: called with invalid type id: %d", fid));
    return s_invalidName;
  }
  return ft->elements[fid]->fname;
}

// Names the parent of a derived file, so that a position in a temporary file can be reported
// against its source.
cstring fileTable_getSourceName(fileTable ft, int fid) {
  if (ft == NULL) {
    return s_noTableName;
  }
  if (!fileTable_inRange(ft, fid)) {
    llbug(message("fileTable_getName: called with invalid id: %d", fid));
    return s_invalidName;
  }
  fileEntry e = ft->elements[fid];
  if (fileTable_inRange(ft, e->fder)) {
    return ft->elements[e->fder]->fname;
  }
  return e->fname;
}

cstring fileTable_getBaseName(fileTable ft, int fid) {
  if (ft == NULL) {
    return s_noTableName;
  }
  if (!fileTable_inRange(ft, fid)) {
    llbug(message("fileTable_getName: called with invalid id: %d", fid));
    return s_invalidName;
  }
  return ft->elements[fid]->basename;
}

/* The entry of fid for the bit and kind tests (NULL for -1 or a bad id). */
static fileEntry fileTable_entryFor(fileTable ft, int fid) {
  // An id of -1 means no file and quietly answers no to the tests below; any other bad id is
  // asserted on first.
  if (fid == -1) {
    return NULL;
  }
  llassert(fileTable_isDefined(ft) && fileTable_inRange(ft, fid));
  if (!fileTable_inRange(ft, fid)) {
    return NULL;
  }
  return ft->elements[fid];
}

bool fileTable_isSpecialFile(fileTable ft, int fid) {
  fileEntry e = fileTable_entryFor(ft, fid);
  return e != NULL && e->fspecial;
}

bool fileTable_isSystemFile(fileTable ft, int fid) {
  fileEntry e = fileTable_entryFor(ft, fid);
  return e != NULL && e->fsystem;
}

bool fileTable_isHeader(fileTable ft, int fid) {
  fileEntry e = fileTable_entryFor(ft, fid);
  return e != NULL && e->kind == FILE_HEADER;
}

bool fileTable_isTemp(fileTable ft, int fid) {
  return fileTable_inRange(ft, fid) && ft->elements[fid]->ftemp;
}

int fileTable_parentId(fileTable ft, int fid) {
  if (!fileTable_inRange(ft, fid)) {
    return fid;
  }
  int fder = ft->elements[fid]->fder;
  return fder != -1 ? fder : fid;
}

// Negative ids match nothing, not even each other. Otherwise equal ids match before the table is
// looked at, and different ones match when they share a parent or one is the parent of the other.
bool fileTable_sameOrigin(fileTable ft, int a, int b) {
  if (a < 0 || b < 0) {
    return false;
  }
  if (a == b) {
    return true;
  }
  llassert(fileTable_isDefined(ft));
  if (!fileTable_inRange(ft, a) || !fileTable_inRange(ft, b)) {
    return false;
  }
  return fileTable_parentId(ft, a) == fileTable_parentId(ft, b);
}

void fileTable_keep(fileTable ft, const char *name) {
  int id = fileTable_lookup(ft, name);
  if (id != -1) {
    // Replaces the former kind, so a kept header no longer counts as one. The temporary mark
    // stays, and fileTable_printTemps still lists the file.
    ft->elements[id]->kind = FILE_NODELETE;
  }
}

void fileTable_cleanup(fileTable ft) {
  llassert(fileTable_isDefined(ft));
  if (ft == NULL) {
    return;
  }
  int n = ft->nelements;
  // Progress is shown from 41 files on, where step is at least 4. With 95 files step is 9, and a
  // mark is printed at 0, 9, 18 and so on up to 90.
  bool showProgress = n > 40 && context_getFlag(FLG_SHOWSCAN);
  int step = n / 10;
  if (showProgress) {
    // The message stream is flushed before writing to stderr so that the two outputs appear in
    // order.
    fflush(llerror_msgStream());
    fprintf(stderr, "< cleaning");
  }
  for (int i = 0; i < n; i++) {
    if (showProgress && step > 0 && i % step == 0) {
      fflush(llerror_msgStream());
      fprintf(stderr, "%s", i == 0 ? " " : ".");
      fflush(stderr);
    }
    fileEntry e = ft->elements[i];
    if (!e->ftemp || e->kind == FILE_NODELETE) {
      continue;
    }
    // A temporary is deleted when it has a parent or is of a kind that is made without one.
    // Anything else marked temporary is reported and left on disk, so a new parentless kind must
    // be added to this test.
    if (e->fder != -1 || e->kind == FILE_MACROS || e->kind == FILE_LTEMP) {
      osd_unlink(e->fname);
    } else {
      llbug(message("Temporary file is not derivative: %s (not deleted)", e->fname));
    }
  }
  if (showProgress) {
    fprintf(stderr, " >\n");
  }
}

void fileTable_markRemoved(fileTable ft, const char *name) {
  int id = fileTable_lookup(ft, name);
  // Clearing the mark is enough: cleanup, fileTable_isTemp and fileTable_printTemps all go by it.
  if (id >= 0) ft->elements[id]->ftemp = false;
}

void fileTable_printTemps(fileTable ft) {
  // The size of a NULL table is 0, so nothing is printed for it.
  for (int i = 0; i < fileTable_size(ft); i++) {
    fileEntry e = ft->elements[i];
    if (!e->ftemp) {
      continue;
    }
    if (fileTable_inRange(ft, e->fder)) {
      fprintf(stderr, "  %s:1\n\t%s:1\n", cstring_toCharsSafe(ft->elements[e->fder]->fname),
              cstring_toCharsSafe(e->fname));
    } else {
      fprintf(stderr, "[no file]\n\t%s:1\n", cstring_toCharsSafe(e->fname));
    }
  }
}

const char *fileEntryKind_unparse(fileEntryKind k) {
  switch (k) {
    case FILE_NORMAL: return "normal";
    case FILE_LTEMP: return "ltemp";
    // A kept file prints as normal, so the text cannot be turned back into the kind.
    case FILE_NODELETE: return "normal";
    case FILE_HEADER: return "header";
    case FILE_MACROS: return "macros";
  }
  BADBRANCH;
}
