/*
** llmain.cpp: the main program and its run.
**
** The run, in order: start-up (signals, flag table, preprocessor, current
** location, context), options files and the command line, the named files
** sorted into C and specification files, help, the library, the
** specifications, the preprocessor's definitions, preprocessing, checking
** each C file, the whole-program checks, the summary line and the exit
** status.  Every way out goes through llmain_exit.
*/
#include "basic.h"
#include "llmain.h"
#include "kvilib.h"
#include "cmdline.h"
#include "help.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "message.h"
#include "cstring.h"
#include "general.h"
#include "fileloc.h"
#include "fileTable.h"
#include "source.h"
#include "osd.h"
#include "lsymbol.h"
#include "cpperror.h"
#include "cppmain.h"
#include "cscanner.h"
#include "cgrammar.h"
#include "exprNode.h"
#include "usymtab.h"
#include "uentry.h"
#include "sRef.h"
#include "typeIdSet.h"
#include "ctype.h"
#include "kviscan.h"
#include "fyxscan.h"
#include "symtable.h"
#include "traits.h"
#include "sort.h"
#include "abstract.h"
#include "imports.h"
#include "kvh.h"
#include "termNodes.h"
#include "llgrammar.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_set>
#include <vector>
#include <unistd.h>

/* ------------------------------------------------------------------ */
/* Run state                                                           */
/* ------------------------------------------------------------------ */

namespace {

bool s_bannerPrinted = false;
bool s_cleanedUp = false;
bool s_contextMade = false;
bool s_specsNamed = false;
bool s_specsCleanedUp = false;
/* Set when the run must fail whatever the error counts say: a C file that
** could not be opened, code that could not be checked, a library that
** could not be written. */
bool s_runFailed = false;
/* Set once a failure to write the messages has been reported; the errno
** of the last flush of the messages that failed. */
bool s_outputFailed = false;
int s_outputErrno = 0;

std::string s_specPath = ".";
/* The spec files only implied by a name without an extension (x for x.c
** and x.kvi): one that is not there is no error. */
std::unordered_set<int> s_impliedSpecs;
tsource s_initFile = NULL;

/* Millisecond marks of the run's phases. */
enum { MARK_START, MARK_LIBRARY, MARK_PREPROC, MARK_PREPROCDONE, MARK_CHECKED, MARK_END, NMARKS };
long long s_marks[NMARKS];

long long milliseconds(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

void takeMark(int which) { s_marks[which] = milliseconds(); }

/* ------------------------------------------------------------------ */
/* Temporary files known to the signal handler                         */
/* ------------------------------------------------------------------ */
/*
** The interrupt handler must not allocate or use stdio, so the names of
** the temporary files (and of the sources they were made from) are kept
** here in storage that is never moved: fixed chunks, each filled before
** the count that makes it visible is raised.
*/
constexpr int kTempChunk = 256;
constexpr int kTempChunks = 72; /* more than the 17576 names the file table makes */

struct tempEntry {
  char *name;
  char *parent; /* NULL when the file was made from no source */
};

tempEntry *s_tempChunks[kTempChunks];
volatile sig_atomic_t s_tempCount = 0;
volatile sig_atomic_t s_keepTemps = 0;

void noteTempFile(const char *name, const char *parent) {
  if (name == NULL) return;
  int n = (int)s_tempCount;
  if (n >= kTempChunk * kTempChunks) return;
  int chunk = n / kTempChunk;
  if (s_tempChunks[chunk] == NULL) {
    s_tempChunks[chunk] = dnewArray(tempEntry, kTempChunk);
  }
  tempEntry &e = s_tempChunks[chunk][n % kTempChunk];
  e.name = cstring_copy(name);
  e.parent = parent == NULL ? NULL : cstring_copy(parent);
  s_keepTemps = s_contextMade && context_getFlag(FLG_KEEP) ? 1 : 0;
  s_tempCount = n + 1;
}

/*
** A file that every end of the run removes while it is recorded.  The name
** is published only once its copy is complete, so that the handler sees
** either none or a whole name, and stays allocated while it is recorded.
*/
struct removalSlot {
  char *volatile name = NULL;

  void note(const char *n) {
    char *old = name;
    name = NULL;
    cstring_free(old);
    if (n != NULL) name = cstring_copy(n);
  }

  /* Async-signal-safe. */
  void removeFile(void) const {
    char *n = name;
    if (n != NULL) (void)unlink(n);
  }
};

/* The scratch file of the generated header being made. */
removalSlot s_scratchFile;

void noteScratchFile(const char *name) { s_scratchFile.note(name); }

void safeRemoveScratch(void) { s_scratchFile.removeFile(); }

/* The interface-symbol file an earlier run left for the specification
** being read: should the run end before that file is written anew (a
** parse error, a fatal error, an interrupt), no import may take it for the
** specification's.  The run's own end replaces it by one that says the
** specification failed; a signal, or an end that cannot write, removes it. */
removalSlot s_staleKvsFile;

/* Async-signal-safe output. */
void safeWrite(const char *s) {
  if (s == NULL) return;
  size_t len = strlen(s);
  while (len > 0) {
    ssize_t w = write(STDERR_FILENO, s, len);
    if (w <= 0) return;
    s += w;
    len -= (size_t)w;
  }
}

void safeWriteInt(long n) {
  char buf[24];
  int i = (int)sizeof(buf) - 1;
  bool neg = n < 0;
  unsigned long u = neg ? (unsigned long)(-(n + 1)) + 1 : (unsigned long)n;
  buf[i] = '\0';
  do {
    buf[--i] = (char)('0' + u % 10);
    u /= 10;
  } while (u > 0 && i > 1);
  if (neg) buf[--i] = '-';
  safeWrite(buf + i);
}

/* Removes (or, with keep, lists) the noted temporary files; removes the
** files being written whole that are not finished (the old files stay). */
void safeCleanupTemps(void) {
  safeRemoveScratch();
  s_staleKvsFile.removeFile();
  osd_removeUnfinished();
  int n = (int)s_tempCount;
  if (n == 0) return;
  if (s_keepTemps) safeWrite("Temporary files kept:\n");
  for (int i = 0; i < n; i++) {
    const tempEntry &e = s_tempChunks[i / kTempChunk][i % kTempChunk];
    if (s_keepTemps) {
      if (e.parent == NULL) {
        safeWrite("[no file]\n\t");
      } else {
        safeWrite("  ");
        safeWrite(e.parent);
        safeWrite(":1\n\t");
      }
      safeWrite(e.name);
      safeWrite(":1\n");
    } else {
      (void)unlink(e.name);
    }
  }
}

/* The current location as far as it can be read without allocating. */
void safeWriteLocation(void) {
  fileloc loc = g_currentloc;
  fileTable ft = s_contextMade ? context_fileTable() : NULL;
  if (loc == NULL || ft == NULL || loc->fid < 0 || loc->fid >= ft->nelements ||
      ft->elements[loc->fid] == NULL) {
    safeWrite("<no file>");
    return;
  }
  fileEntry e = ft->elements[loc->fid];
  if (e->fder >= 0 && e->fder < ft->nelements && ft->elements[e->fder] != NULL) {
    e = ft->elements[e->fder];
  }
  safeWrite(e->fname);
  if (loc->lineno > 0) {
    safeWrite(":");
    safeWriteInt(loc->lineno);
    if (loc->column > 0) {
      safeWrite(":");
      safeWriteInt(loc->column);
    }
  }
}

/* ------------------------------------------------------------------ */
/* The library (read and written by the library module once it exists) */
/* ------------------------------------------------------------------ */

/* The standard library, found along the library search path; answers
** whether a library was loaded. */
bool loadStandardLibrary(void) { return kvilib_loadStandardLibrary(); }

/* A library named by load: a missing file is fatal; a file that is not a
** library is reported and the standard library is tried instead. */
void loadDump(const char *path) { kvilib_loadDump(path); }

/* Writes the library named by dump; a library that could not be written
** fails the run. */
void dumpState(const char *path) {
  if (!kvilib_dumpState(path)) s_runFailed = true;
}

/* ------------------------------------------------------------------ */
/* Named files                                                         */
/* ------------------------------------------------------------------ */

} // namespace

namespace {

/* The named files as they are compared: without their leading "./", so
** that ./f1.c and f1.c are one file. */
std::unordered_set<std::string> s_namedFiles;

std::string namedFileKey(const char *name) {
  while (name[0] == '.' && osd_isConnectChar(name[1])) name += 2;
  return name;
}

} // namespace

void llmain_addFile(std::vector<int> &list, cstring name) {
  fileTable ft = context_fileTable();
  bool repeated = !s_namedFiles.insert(namedFileKey(name)).second;
  if (repeated || fileTable_exists(ft, name)) {
    llmain_printBanner();
    llerror_diagMessage(message("File listed multiple times: %s", name));
    cstring_free(name);
    return;
  }
  list.push_back(fileTable_addFile(ft, name));
}

namespace {

/* The extension of name, taken from its last path component (from the
** last '.'), or NULL. */
const char *fileExtension(const char *name) {
  const char *base = name;
  for (const char *p = name; *p != '\0'; p++) {
    if (osd_isConnectChar(*p)) base = p + 1;
  }
  return strrchr(base, '.');
}

void sortFiles(const std::vector<std::string> &names, std::vector<int> &cfiles,
               std::vector<int> &specfiles) {
  for (const std::string &n : names) {
    const char *name = n.c_str();
    const char *ext = fileExtension(name);
    if (ext == NULL) {
      llmain_addFile(cfiles, message("%s.c", name));
      size_t before = specfiles.size();
      llmain_addFile(specfiles, message("%s.kvi", name));
      if (specfiles.size() > before) s_impliedSpecs.insert(specfiles.back());
    } else if (strcmp(ext, ".kvi") == 0 || strcmp(ext, ".spc") == 0 || strcmp(ext, ".kq") == 0) {
      if (strcmp(ext, ".kvi") != 0) {
        llmain_printBanner();
        llerror_diagMessage(message("Unrecognized file extension: %s (assuming kvi)", ext));
      }
      llmain_addFile(specfiles, cstring_copy(name));
    } else {
      llmain_addFile(cfiles, cstring_copy(name));
    }
  }
}

/* The built-in location: the location module shares one built-in
** location (it never releases or changes it), so that one is used. */
fileloc newBuiltinLoc(void) {
  return fileloc_builtin();
}

/* Makes loc the current location (the old one is released). */
void setCurrentLoc(fileloc loc) {
  fileloc old = g_currentloc;
  g_currentloc = loc;
  fileloc_free(old);
}

/* ------------------------------------------------------------------ */
/* Specifications                                                      */
/* ------------------------------------------------------------------ */

/* Finds an init file: the one named, else Garvek's own (along the library
** search path when the user named one); NULL (after the diagnostic) when
** it is not found or does not open. */
tsource openInitFile(tsource given, const char *defaultName, const char *what) {
  tsource src = given;
  if (src == NULL) {
    cstring found = NULL;
    if (osd_findGarvekFile(defaultName, &found) != OSD_FILEFOUND) {
      cstring_free(found);
      llerror_diagMessage(message("Continuing without %s init file: %s", what, defaultName));
      return NULL;
    }
    src = tsource_create(found, "", 0);
    cstring_free(found);
  }
  if (!tsource_open(src)) {
    llerror_diagMessage(message("Continuing without %s init file: %s", what, tsource_getName(src)));
    tsource_free(src);
    return NULL;
  }
  return src;
}

void closeInitFile(tsource src) {
  if (!tsource_close(src)) {
    llbug(message("Cannot close init file: %s", tsource_getName(src)));
  }
  tsource_free(src);
}

} // namespace

void llmain_readKviInitFile(tsource src) {
  KVISynTableInit();
  KVISynTableReset();
  KVITokenTableReset();
  KVIScanLineInit();
  KVIScanLineReset();
  KVIScanInit();
  if (src != NULL) {
    KVIScanReset(src);
    kviinit_init();
    kviinit_reset();
    KVIProcessInitFile();
    kviinit_cleanup();
  }
}

void llmain_readFyxInitFile(tsource src) {
  FYXSynTableInit();
  FYXSynTableReset();
  FYXTokenTableReset();
  FYXScanLineInit();
  FYXScanLineReset();
  FYXScanInit();
  if (src != NULL) {
    FYXScanReset(src);
    fyxinit_init();
    FYXProcessInitFile();
  }
  if (llerror_hadSpecErrors()) {
    llerror_specPlainError(message("FYX init file error.  Attempting to continue."));
  }
}

void llmain_startSpecTree(void) {
  imports_resetState();
  g_symtab = symtable_new();
  sort_init();
  abstract_init();
  abstract_initBool();
  KVIReportEolTokens(false);
}

void llmain_initSpecs(void) {
  lsymbol_initMod();
  tsource kviInit = openInitFile(s_initFile, "kviinit.kvr", "KVI");
  s_initFile = NULL;
  llmain_readKviInitFile(kviInit);
  if (kviInit != NULL) closeInitFile(kviInit);
  tsource fyxInit = openInitFile(NULL, "fyxinit.fyn", "FYX");
  llmain_readFyxInitFile(fyxInit);
  if (fyxInit != NULL) closeInitFile(fyxInit);
  llmain_startSpecTree();
}

namespace {

} // namespace

void llmain_cleanupSpecs(void) {
  if (s_specsCleanedUp || !s_specsNamed) {
    llbug(message("llmain_cleanupSpecs: called %s",
                  s_specsCleanedUp ? "twice" : "without specification files"));
    return;
  }
  llmain_freeSpecModules();
  s_specsCleanedUp = true;
}

void llmain_freeSpecModules(void) {
  KVISynTableCleanup();
  KVITokenTableCleanup();
  KVIScanLineCleanup();
  KVIScanCleanup();
  FYXSynTableCleanup();
  FYXTokenTableCleanup();
  FYXScanLineCleanup();
  FYXScanCleanup();
  traits_cleanup();
  termNodes_cleanup();
  imports_resetState();
  symtable_free(g_symtab);
  g_symtab = NULL;
  sort_destroyMod();
  lsymbol_destroyMod();
}

namespace {

/* Records the interface-symbol file dir/root.kvs when one is there that an
** import would accept (a file whose status line says %PASSED or %KVS).
** Every way out of the process removes it while it is recorded: the
** run's end and the signal handler do so themselves, and an exit that
** bypasses them (an impossible case) does so at exit. */
void noteStaleKvsFile(const char *dir, const char *root) {
  static const bool s_atExit = std::atexit([] { s_staleKvsFile.removeFile(); }) == 0;
  (void)s_atExit;
  std::string path = osd_hostName(kvsFileName(dir, root).c_str());
  FILE *f = osd_openForReading(path.c_str());
  if (f == NULL) return;
  char first[16] = "";
  bool accepted = fgets(first, (int)sizeof(first), f) != NULL &&
                  (strncmp(first, "%PASSED", 7) == 0 || strncmp(first, "%KVS", 4) == 0);
  (void)fclose(f);
  if (accepted) s_staleKvsFile.note(path.c_str());
}

} // namespace

namespace {

/* A named file that does not open: why, unless it is simply not there. */
cstring cannotOpenText(const char *name, int err) {
  if (err == ENOENT || err == ENOTDIR || err == 0) return message("Cannot open file: %s", name);
  return message("Cannot open file: %s (%s)", name, llerror_systemErrorText(err));
}

} // namespace

void llmain_processSpecs(const std::vector<int> &specfiles) {
  fileTable ft = context_fileTable();
  llmain_initSpecs();
  context_resetSpecLines();

  for (int id : specfiles) {
    const char *name = fileTable_getName(ft, id);
    cstring found = NULL;
    if (osd_findOnPath(s_specPath.c_str(), name, &found) != OSD_FILEFOUND) {
      cstring_free(found);
      found = NULL;
      /* There, but not a file that opens (a directory, no permission). */
      bool there = osd_findAnyOnPath(s_specPath.c_str(), name, &found) == OSD_FILEFOUND;
      const char *shown = found;
      while (there && shown[0] == '.' && osd_isConnectChar(shown[1])) shown += 2;
      cstring text = there ? cannotOpenText(shown, osd_readError(found))
                     : s_specPath == "." ? message("Spec file not found: %s", name)
                                         : message("Spec file not found: %s (on %s)", name, s_specPath.c_str());
      cstring_free(found);
      found = NULL;
      /* A file named on the command line that is not there fails the run;
      ** the spec only implied by a bare name is just not there. */
      if (s_impliedSpecs.count(id) != 0) llerror_diagMessage(text);
      else llerror_specPlainError(text);
      continue;
    }

    const char *path = found;
    while (path[0] == '.' && osd_isConnectChar(path[1])) path += 2;
    tsource src = tsource_create(path, ".kvi", 1);
    if (src == NULL) {
      llbug(message("Cannot make a source for specification file: %s", path));
      cstring_free(found);
      continue;
    }
    cstring dir = NULL;
    cstring root = tsource_fileName(path, &dir);

    setCurrentLoc(fileloc_createSpec(id, 1, 1));
    if (context_getFlag(FLG_SHOWSCAN)) {
      llerror_diagMessage(message("< reading spec %s >", path));
    }

    if (!tsource_open(src)) {
      llerror_diagMessage(message("Cannot open file: %s", path));
      tsource_free(src);
    } else {
      if (context_getFlag(FLG_KVS)) noteStaleKvsFile(dir, root);
      symtable_enterScope(g_symtab, scopeInfo_create(SPE_FILEMARK));
      kvh_init(src);
      KVIScanReset(src);
      resetImportSet(root);
      context_enterKviFile();
      (void)llerror_newSpecErrors();
      bool failed = llgrammar_parse() != 0;
      if (llerror_newSpecErrors()) failed = true;
      /* A run of one message cut under limit is told as the file's. */
      llerror_endSimilar();
      context_exitKviFile();
      kvh_close();
      /* Checked to its end: the file is written anew, and a file that
      ** cannot be written keeps the old one. */
      s_staleKvsFile.note(NULL);
      if (context_getFlag(FLG_KVS)) {
        outputKvsFile(dir, failed ? "%FAILED Output from " : "%PASSED Output from ", root);
      }
      (void)tsource_close(src);
      tsource_free(src);
      symtable_exitScope(g_symtab);
    }
    cstring_free(root);
    cstring_free(dir);
    cstring_free(found);
  }

  llmain_cleanupSpecs();
}

namespace {

/* ------------------------------------------------------------------ */
/* Preprocessing and checking                                          */
/* ------------------------------------------------------------------ */

} // namespace

std::vector<int> llmain_preprocessFiles(const std::vector<int> &cfiles) {
  fileTable ft = context_fileTable();
  std::vector<int> result;
  bool dots = context_getFlag(FLG_SHOWSCAN) && cfiles.size() > 10;
  int step = (int)cfiles.size() / 5;
  int opened = 0;
  bool firstDot = true;

  setCurrentLoc(newBuiltinLoc());

  for (int fid : cfiles) {
    const char *name = fileTable_getName(ft, fid);
    int err = osd_readError(name);
    if (err != 0) {
      llerror_diagMessage(cannotOpenText(name, err));
      s_runFailed = true;
      continue;
    }
    int tid = fileTable_addTempCFile(ft, fid);
    const char *tname = fileTable_getName(ft, tid);
    noteTempFile(tname, fileTable_getSourceName(ft, tid));
    if (dots) {
      opened++;
      if (step > 0 && opened % step == 0) {
        fputs(firstDot ? " " : ".", stderr);
        firstDot = false;
        fflush(stderr);
      }
    }
    if (cppmain_preprocessFile(name, tname) != 0) {
      llerror_fatalError(message("Preprocessing error for file: %s", name));
    }
    result.push_back(tid);
  }
  return result;
}

namespace {

void checkFiles(const std::vector<int> &files) {
  fileTable ft = context_fileTable();
  for (int fid : files) {
    const char *name = fileTable_getName(ft, fid);
    tsource src = tsource_create(name, ".c", 0);
    context_setFileLocation(fid);
    if (!tsource_open(src)) {
      llbug(message("Could not open temp file: %s", name));
      tsource_free(src);
      continue;
    }
    yyin = src->file;
    if (context_getFlag(FLG_SHOWSCAN)) {
      llerror_diagMessage(message("< checking %s >", fileTable_getSourceName(ft, fid)));
    }
    yyrestart(yyin);
    scanner_reset();
    context_enterFile();
    (void)yyparse();
    context_exitFile();
    (void)tsource_close(src);
    tsource_free(src);
    yyin = NULL;
  }
  /* Code the scanner could not read was never checked: the run fails. */
  if (scanner_hadPreprocessorCommand()) s_runFailed = true;
}

void globalChecks(void) {
  takeMark(MARK_CHECKED);
  context_processAllMacros();
  if (context_getFlag(FLG_SHOWSCAN)) {
    llerror_diagMessage(message("< global checks >"));
  }
  llerror_flushSimilar();

  if (context_getLinesProcessed() > 0) {
    usymtab_checkSpecDefined();
  }
  if (context_maybeSet(FLG_TOPUSE)) {
    uentry ue = usymtab_lookupGlobSafe("main");
    if (ue != NULL) uentry_setUsed(ue, fileloc_builtin());
    usymtab_allUsed();
  }
  if (context_maybeSet(FLG_EXPORTLOCAL)) usymtab_exportLocal();
  if (context_maybeSet(FLG_EXPORTHEADER)) usymtab_exportHeader();
  if (context_getFlag(FLG_SHOWALLUSES)) usymtab_displayAllUses();
  if (context_getFlag(FLG_SUPCOUNTS)) context_checkSuppressCounts();
  if (context_hasDumpFile()) dumpState(context_getDumpFile());
  llmain_cleanupFiles();
  if (context_getFlag(FLG_SHOWSUMMARY)) flags_printSummary();
}

} // namespace

/* ------------------------------------------------------------------ */
/* Summary texts                                                       */
/* ------------------------------------------------------------------ */

cstring llmain_summaryText(int specErrors, int specExpect, int codeErrors, int codeExpect,
                           bool linesRead, bool *failed) {
  bool fail = false;
  cstring prefix;
  if (specErrors > 0 && specErrors == specExpect) {
    prefix = message("%d spec error%p found, as expected\n       ", specErrors);
  } else if (specErrors > 0 && specExpect > 0) {
    prefix = message("%d spec error%p found, expected %d\n       ", specErrors, specExpect);
    fail = true;
  } else if (specErrors > 0) {
    prefix = message("%d spec error%p found\n       ", specErrors);
    fail = true;
  } else if (specExpect > 0) {
    prefix = message("No spec errors found, expected %d\n       ", specExpect);
    fail = true;
  } else {
    prefix = cstring_newEmpty();
  }

  cstring text;
  if (codeErrors > 0 && codeErrors == codeExpect) {
    text = message("Finished Garvek checking --- %q%d code error%p found, as expected",
                   prefix, codeErrors);
  } else if (codeErrors > 0 && codeExpect > 0) {
    text = message("Finished Garvek checking --- %q%d code error%p found, expected %d",
                   prefix, codeErrors, codeExpect);
    fail = true;
  } else if (codeErrors > 0) {
    text = message("Finished Garvek checking --- %q%d code error%p found", prefix, codeErrors);
    fail = true;
  } else if (codeExpect > 0) {
    text = message("Finished Garvek checking --- %qno code errors found, expected %d",
                   prefix, codeExpect);
    fail = true;
  } else if (linesRead) {
    text = message("Finished Garvek checking --- %qno code errors found", prefix);
  } else {
    text = message("Finished Garvek checking --- %qno code processed", prefix);
  }
  if (failed != NULL) *failed = fail;
  return text;
}

cstring llmain_statsText(int specLines, int lines, long long ms) {
  char buf[128];
  int n = 0;
  if (specLines > 0) n = snprintf(buf, sizeof(buf), "%d spec, ", specLines);
  snprintf(buf + n, sizeof(buf) - (size_t)n, "%d source lines in %.2f s.\n", lines,
           (double)ms / 1000.0);
  return cstring_copy(buf);
}

cstring llmain_timeDistText(bool specs, long long start, long long library, long long preproc,
                            long long preprocDone, long long checked, long long end) {
  double total = (double)(end - start);
  if (total <= 0) return NULL;
  char buf[256];
  if (specs) {
    snprintf(buf, sizeof(buf),
             "Time distribution (percent): initialize %.2f / kvi %.2f / pre-process %.2f / "
             "c check %.2f / finalize %.2f \n",
             100.0 * (double)(library - start) / total, 100.0 * (double)(preproc - library) / total,
             100.0 * (double)(preprocDone - preproc) / total,
             100.0 * (double)(checked - preprocDone) / total, 100.0 * (double)(end - checked) / total);
  } else {
    snprintf(buf, sizeof(buf),
             "Time distribution (percent): initialize %.2f / pre-process %.2f / c check %.2f / "
             "finalize %.2f \n",
             100.0 * (double)(library - start) / total,
             100.0 * (double)(preprocDone - preproc) / total,
             100.0 * (double)(checked - preprocDone) / total, 100.0 * (double)(end - checked) / total);
  }
  return cstring_copy(buf);
}

/* ------------------------------------------------------------------ */
/* Public operations                                                   */
/* ------------------------------------------------------------------ */

void llmain_printBanner(void) {
  if (s_bannerPrinted) return;
  if (s_contextMade && context_getFlag(FLG_QUIET)) return;
  fprintf(llerror_msgStream(), "%s\n\n", GARVEK_BANNER);
  s_bannerPrinted = true;
  if (fflush(stdout) != 0) s_outputErrno = errno;
  fflush(stderr);
}

bool llmain_bannerPrinted(void) {
  return s_bannerPrinted;
}

void llmain_noteTempFile(const char *name) {
  noteTempFile(name, NULL);
}

void llmain_noteScratchFile(const char *name) {
  noteScratchFile(name);
}

const char *llmain_getSpecPath(void) {
  return s_specPath.c_str();
}

void llmain_addSpecDir(const char *dir) {
  s_specPath += ";";
  s_specPath += dir == NULL ? "" : dir;
}

void llmain_optionNotUnderstood(void) { s_runFailed = true; }

bool llmain_hasSpecFiles(void) {
  return s_specsNamed;
}

void llmain_cleanupFiles(void) {
  if (s_cleanedUp) return;
  s_cleanedUp = true;
  safeRemoveScratch();
  noteScratchFile(NULL);
  if (s_staleKvsFile.name != NULL) {
    std::string stale = s_staleKvsFile.name;
    if (!outputKvsFailure(stale.c_str())) s_staleKvsFile.removeFile();
  }
  s_staleKvsFile.note(NULL);
  if (!s_contextMade) return;
  fileTable ft = context_fileTable();
  if (context_getFlag(FLG_KEEP)) {
    llerror_checkIo(fputs("Temporary files kept:\n", stderr) != EOF,
                    "fputs (\"Temporary files kept:\\n\", stderr) != EOF", __FILE__, __LINE__);
    fileTable_printTemps(ft);
  } else {
    fileTable_cleanup(ft);
  }
  /* Nothing is left for an interrupt to remove. */
  s_tempCount = 0;
}

namespace {

/* Says on standard error that the messages could not be written (err is
** the system's reason, 0 when none is known). */
void reportOutputFailure(int err) {
  s_outputFailed = true;
  if (err != 0) {
    fprintf(stderr, "*** Cannot write messages: %s\n", strerror(err));
  } else {
    fputs("*** Cannot write messages\n", stderr);
  }
  fflush(stderr);
}

/* Whether what was written to stream failed; *err is the reason when the
** failure is the flush's own. */
bool streamFailed(FILE *stream, int *err) {
  errno = 0;
  if (fflush(stream) != 0) {
    *err = errno;
    return true;
  }
  return ferror(stream) != 0;
}

} // namespace

void llmain_checkOutput(void) {
  if (s_outputFailed) return;
  FILE *failed = ferror(stdout) ? stdout
                 : llerror_msgStream() == stderr && ferror(stderr) ? stderr
                                                                   : NULL;
  if (failed == NULL) return;
  /* What is still held is tried once more, for the system's reason. */
  int err = 0;
  (void)streamFailed(failed, &err);
  reportOutputFailure(err != 0 ? err : s_outputErrno);
  llmain_exit(8);
}

void llmain_exit(int status) {
  llmain_cleanupFiles();
  /* Messages that did not reach their reader fail the run. */
  int err = 0;
  if (!s_outputFailed && streamFailed(stdout, &err)) {
    reportOutputFailure(err != 0 ? err : s_outputErrno);
  }
  bool msgOnStderr = s_contextMade && llerror_msgStream() == stderr;
  if (streamFailed(stderr, &err) && msgOnStderr) s_outputFailed = true;
  if (s_outputFailed) status = 8;
  if (status != 8 && s_contextMade) {
    context_destroyMod();
    exprNode_destroyModule();
    sRef_freeAllRefs();
    uentry_destroyMod();
    typeIdSet_destroyMod();
  }
  fflush(stdout);
  fflush(stderr);
  /* A run that reported an internal error may have checked wrongly: it
  ** never passes, whatever was counted. */
  if (llerror_hadInternalBug()) status = 8;
  exit(status == 0 ? 0 : 8);
}

void llmain_signalHandler(int sig) {
  /* On this host a termination request or a hang-up is how a run is most
  ** often stopped from outside (a time limit, a closed terminal): it ends
  ** the run as an interrupt does, not as a fault to report. */
  if (sig == SIGINT || sig == SIGTERM || sig == SIGHUP) {
    safeWrite("*** Interrupt\n");
    safeCleanupTemps();
    _exit(8);
  }
  /* The reader of the messages has gone (garvek ... | head): nothing more
  ** can be said, and the run ends as an interrupt does. */
  if (sig == SIGPIPE) {
    safeWrite("*** Cannot write messages: Broken pipe\n");
    safeCleanupTemps();
    _exit(8);
  }
  if (sig == SIGSEGV) {
    safeWrite("*** Segmentation Violation\n");
    signal(SIGSEGV, SIG_DFL);
  } else {
    safeWrite("*** Signal: ");
    safeWriteInt(sig);
    safeWrite("\n");
  }
  safeWrite("*** Location (not trusted): ");
  safeWriteLocation();
  safeWrite("\n");
  safeWrite("*** Please report bug to ");
  safeWrite(GARVEK_CONTACT_ADDRESS);
  safeWrite(sig == SIGSEGV ? "\n" : " ***\n");
  /* A file being written whole is no result of the run, and a file of an
  ** earlier run must not pass for one of this. */
  osd_removeUnfinished();
  s_staleKvsFile.removeFile();
  _exit(8);
}

/* Installs the handler for sig; with ignoreKept, a signal the run was
** started ignoring (nohup) stays ignored. */
static void installHandler(int sig, bool ignoreKept = false) {
  struct sigaction sa;
  memset(&sa, 0, sizeof(sa));
  sa.sa_handler = llmain_signalHandler;
  sigemptyset(&sa.sa_mask);
  /* A fault is most often the stack running out: its handler runs on a
  ** stack of its own, so that the report is still made. */
  sa.sa_flags = sig == SIGSEGV ? SA_ONSTACK : 0;
  if (ignoreKept) {
    struct sigaction old;
    if (sigaction(sig, NULL, &old) == 0 && old.sa_handler == SIG_IGN) return;
  }
  (void)sigaction(sig, &sa, NULL);
}

void llmain_installSignalHandlers(void) {
  static char faultStack[64 * 1024];
  stack_t alt;
  memset(&alt, 0, sizeof(alt));
  alt.ss_sp = faultStack;
  alt.ss_size = sizeof(faultStack);
  (void)sigaltstack(&alt, NULL);
  installHandler(SIGINT);
  installHandler(SIGSEGV);
  installHandler(SIGTERM, true);
  installHandler(SIGHUP, true);
  /* Started with it ignored, a write to a closed pipe fails instead and
  ** the failure ends the run (llmain_checkOutput). */
  installHandler(SIGPIPE, true);
}

/* ------------------------------------------------------------------ */
/* The run                                                             */
/* ------------------------------------------------------------------ */

int llmain_main(int argc, char **argv) {
  /* 1. Signals; the message stream starts as standard output. */
  llmain_installSignalHandlers();
  std::vector<int> cfiles;
  std::vector<int> specfiles;

  /* 2. Flag table, type-id sets, preprocessor. */
  mem_installNewHandler();
  flags_checkTable();
  typeIdSet_initMod();
  cppmain_init();

  /* 3. Current location, start mark, context, command-line phase. */
  setCodePoint();
  g_currentloc = newBuiltinLoc();
  takeMark(MARK_START);
  context_initMod();
  s_contextMade = true;
  context_enterCommandLine();

  /* 4. No arguments: the usage text. */
  if (argc < 2) {
    llmain_printBanner();
    llmain_helpUsage();
    llmain_exit(8);
  }

  /* 5. The include environment variable. */
  const char *incval = osd_getEnvironmentVariable("include");
  if (incval != NULL) {
    context_setString(FLG_SYSDIRS, cstring_copy(incval));
    std::string inc(incval);
    size_t pos = 0;
    while (pos <= inc.size()) {
      size_t semi = inc.find(';', pos);
      if (semi == std::string::npos) semi = inc.size();
      std::string entry = inc.substr(pos, semi - pos);
      if (!entry.empty() && (isalpha((unsigned char)entry[0]) || osd_isConnectChar(entry[0]))) {
        cppmain_addIncludeDir(entry.c_str());
      }
      pos = semi + 1;
    }
  }

  /* 6, 7. Options files, then the command line. */
  cmdline_result res;
  cmdline_readOptionsFiles(argc, argv, res);
  cmdline_processArgs(argc, argv, res);
  s_initFile = res.initFile;

  /* 8. The named files. */
  sortFiles(res.fileNames, cfiles, specfiles);
  llmain_printBanner();

  /* 9. Help ends the run. */
  if (res.help) {
    if (!res.helpAnswered) llmain_helpUsage();
    fprintf(llerror_msgStream(), "\n");
    llmain_exit(s_runFailed ? 8 : 0);
  }
  context_resetErrors();
  context_exitCommandLine();
  s_specsNamed = !specfiles.empty();
  if (!s_specsNamed && s_initFile != NULL) {
    tsource_free(s_initFile);
    s_initFile = NULL;
  }

  /* 10. The library. */
  if (context_hasLoadFile()) {
    if (context_getFlag(FLG_SHOWSCAN)) {
      fprintf(llerror_msgStream(), "< loading %s ", context_getLoadFile());
    }
    loadDump(context_getLoadFile());
    if (context_getFlag(FLG_SHOWSCAN)) fprintf(llerror_msgStream(), " >\n");
    if (!usymtab_existsType(context_getBoolName())) usymtab_initBool();
  } else {
    if (context_getFlag(FLG_NOLIB) || !loadStandardLibrary()) {
      cttable_init();
      /* No library describes the standard headers: they are read. */
      context_setLibrary(FLG_NOLIB);
    }
    usymtab_initBool();
  }
  setCurrentLoc(newBuiltinLoc());
  takeMark(MARK_LIBRARY);

  /* 11. Specifications, then the definitions passed to the preprocessor. */
  if (s_specsNamed) llmain_processSpecs(specfiles);
  context_enterCommandLine();
  cppmain_startup();
  for (const std::string &w : res.passThrough) llmain_passThroughOption(w.c_str());
  res.passThrough.clear();
  /* A malformed D or U word was reported on the command line: the run
  ** fails, though no file is to blame for it. */
  if (cppReader_errorCount() > 0) s_runFailed = true;
  llerror_flushSimilar();
  cppmain_saveDefinitions();
  context_exitCommandLine();

  /* 12. Preprocessing. */
  std::vector<int> tfiles;
  if (!context_getFlag(FLG_NOPP)) {
    fflush(stdout);
    fflush(stderr);
    if (context_getFlag(FLG_SHOWSCAN)) fputs("< preprocessing", stderr);
    takeMark(MARK_PREPROC);
    context_enterPreprocessing();
    tfiles = llmain_preprocessFiles(cfiles);
    context_exitPreprocessing();
    cfiles.clear();
    if (context_getFlag(FLG_SHOWSCAN)) {
      fputs(" >\n", stderr);
      fflush(stderr);
    }
  } else {
    takeMark(MARK_PREPROC);
    tfiles = cfiles;
  }

  /* 13. Checking. */
  takeMark(MARK_PREPROCDONE);
  exprNode_initModule();
  checkFiles(tfiles);

  /* 14. Whole-program checks. */
  globalChecks();

  /* 15. Summary and exit status. */
  takeMark(MARK_END);
  if (context_messagePrinted()) {
    fprintf(llerror_msgStream(), "\n");
  }
  int specExpect = context_getKviExpect();
  int codeExpect = context_getExpect();
  bool failed = false;
  cstring summary = llmain_summaryText(llerror_specErrorCount(), specExpect < 1 ? 0 : specExpect,
                                       context_numErrors(), codeExpect < 1 ? 0 : codeExpect,
                                       context_getLinesProcessed() > 0, &failed);
  if (!context_getFlag(FLG_QUIET)) {
    llerror_msg(summary);
  } else {
    cstring_free(summary);
  }

  if (context_getFlag(FLG_STATS)) {
    cstring st = llmain_statsText(context_getSpecLinesProcessed(), context_getLinesProcessed(),
                                  s_marks[MARK_END] - s_marks[MARK_START]);
    fputs(st, llerror_msgStream());
    cstring_free(st);
  }

  if (context_getFlag(FLG_TIMEDIST)) {
    cstring td = llmain_timeDistText(s_specsNamed, s_marks[MARK_START], s_marks[MARK_LIBRARY],
                                     s_marks[MARK_PREPROC], s_marks[MARK_PREPROCDONE],
                                     s_marks[MARK_CHECKED], s_marks[MARK_END]);
    if (td != NULL) llerror_indentMsg(td);
  }

  llmain_exit(failed || s_runFailed ? 8 : 0);
}
