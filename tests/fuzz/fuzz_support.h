/*
** fuzz_support.h: what the libFuzzer targets share.
**
** Each input is one run of the checker: the process-wide modules are made
** for it as the program's start-up makes them and freed again at its end
** (temporary files removed, temporary names started afresh), so nothing
** one input declares, defines or sets reaches the next, and a find
** reproduces from its input alone.
**
** A fatal error ends a run of the program with status 8; here the
** program's exits (the link wraps llmain_exit and exit) return to the
** target, so an orderly fatal error is just the end of that input.
** Internal errors are printed as one line each and the run goes on (their
** report would otherwise end the process after a few in a row); each is a
** find, saved without ending the fuzzing.  Crashes, sanitizer reports and
** hangs are finds too.
**
** Included once by each target (each is its own program); built only on
** request with clang (-DGARVEK_FUZZ=ON), see tools/fuzz.
*/
#ifndef GARVEK_FUZZ_SUPPORT_H
#define GARVEK_FUZZ_SUPPORT_H

#include "basic.h"
#include "cgrammar.h"
#include "cmdline.h"
#include "context.h"
#include "cppmain.h"
#include "cscanner.h"
#include "cstring.h"
#include "ctype.h"
#include "exprNode.h"
#include "fileTable.h"
#include "fileloc.h"
#include "flags.h"
#include "general.h"
#include "kvilib.h"
#include "llerror.h"
#include "llmain.h"
#include "macrocache.h"
#include "message.h"
#include "sRef.h"
#include "source.h"
#include "typeIdSet.h"
#include "uentry.h"
#include "usymtab.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

/* The parse state of declarations and clauses, forgotten between inputs
** where the declaration module offers it (a run that ended with a fatal
** error in the middle of a declaration leaves it set). */
void clabstract_resetState(void) __attribute__((weak));

namespace fuzz {

/* Set once an input of this process ended with a fatal error while the
** parse state could not be forgotten: later internal errors may come from
** it, and are saved as suspect-<hash> until a run of the input alone
** confirms them. */
inline bool s_suspect = false;

/* Where the program's exits go while an input runs (innermost first). */
inline std::jmp_buf *s_exitPoint = NULL;

/* The input being run, for the record of an internal error. */
inline const uint8_t *s_input = NULL;
inline size_t s_inputSize = 0;

/* An internal error is a find too, but one that needs no crash: unless
** GARVEK_FUZZ_INTERNAL_ABORT is set (then it aborts), the input is saved
** once per distinct text in the directory GARVEK_FUZZ_FINDS (when set) as
** internal-<hash of the text> (with the text beside it in a .txt file),
** and the run goes on. */
inline void noteInternalError(const char *file, int line, const char *text) {
  static std::set<std::string> seen;
  fprintf(stderr, "internal error at %s:%d: %s\n", file, line, text);
  if (getenv("GARVEK_FUZZ_INTERNAL_ABORT") != NULL) abort();
  const char *dir = getenv("GARVEK_FUZZ_FINDS");
  std::string key = line > 0 ? std::string(file) + ":" + std::to_string(line) : std::string(text).substr(0, 60);
  if (dir == NULL || s_input == NULL || !seen.insert(key).second) return;
  char name[64];
  snprintf(name, sizeof name, "/%s-%016zx", s_suspect ? "suspect" : "internal", std::hash<std::string>{}(key));
  FILE *f = fopen((std::string(dir) + name).c_str(), "wb");
  if (f == NULL) return;
  if (s_inputSize > 0) (void)fwrite(s_input, 1, s_inputSize, f);
  fclose(f);
  f = fopen((std::string(dir) + name + ".txt").c_str(), "w");
  if (f == NULL) return;
  fprintf(f, "%s:%d: %s\n", file, line, text);
  fclose(f);
}

/* Runs body; answers -1 when it returned, else the status the program
** would have ended with (0 or 8). */
template <class F> int guarded(F body) {
  std::jmp_buf here;
  std::jmp_buf *outer = s_exitPoint;
  int status = -1;
  s_exitPoint = &here;
  int code = setjmp(here);
  if (code == 0) {
    body();
  } else {
    status = code == 1 ? 0 : 8;
  }
  s_exitPoint = outer;
  return status;
}

inline std::string s_scratchDir;

/* Empties and removes the scratch directory (at the process's exit). */
inline void removeScratchDir(void) {
  if (s_scratchDir.empty()) return;
  if (DIR *d = opendir(s_scratchDir.c_str())) {
    while (struct dirent *ent = readdir(d)) {
      if (strcmp(ent->d_name, ".") != 0 && strcmp(ent->d_name, "..") != 0) {
        (void)unlink((s_scratchDir + "/" + ent->d_name).c_str());
      }
    }
    closedir(d);
  }
  (void)rmdir(s_scratchDir.c_str());
}

/* This process's own directory under TMPDIR (made on first use, removed
** at exit). */
inline const std::string &scratchDir(void) {
  if (s_scratchDir.empty()) {
    const char *t = getenv("TMPDIR");
    s_scratchDir = std::string(t != NULL && *t != '\0' ? t : "/tmp") + "/garvek-fuzz-" + std::to_string((long)getpid());
    (void)mkdir(s_scratchDir.c_str(), 0700);
    atexit(removeScratchDir);
  }
  return s_scratchDir;
}

inline std::string scratchPath(const char *name) { return scratchDir() + "/" + name; }

inline bool writeFile(const std::string &path, const uint8_t *data, size_t size) {
  FILE *f = fopen(path.c_str(), "wb");
  if (f == NULL) return false;
  bool ok = size == 0 || fwrite(data, 1, size, f) == size;
  return fclose(f) == 0 && ok;
}

/* The start of a run, as the program's start-up makes it, up to and in the
** command-line phase: type-id sets, preprocessor, current location,
** context.  Temporary files go to the scratch directory. */
inline void beginRun(void) {
  static bool once = false;
  if (!once) {
    flags_checkTable();
    once = true;
  }
  typeIdSet_initMod();
  cppmain_init();
  g_currentloc = fileloc_builtin();
  context_initMod();
  context_enterCommandLine();
  context_setString(FLG_TMPDIR, cstring_copy(scratchDir().c_str()));
}

/* The preprocessed file being parsed, while it is. */
inline tsource s_openSource = NULL;

/* The I and D options of the environment (see cfront_fuzz.cpp): adds the
** include directories and answers the pass-through words. */
inline std::vector<std::string> environmentWords(void) {
  std::vector<std::string> words;
  if (const char *inc = getenv("GARVEK_FUZZ_INCLUDE")) {
    std::string dirs(inc);
    for (size_t at = 0; at <= dirs.size();) {
      size_t end = dirs.find(':', at);
      if (end == std::string::npos) end = dirs.size();
      if (end > at) cppmain_addIncludeDir(dirs.substr(at, end - at).c_str());
      at = end + 1;
    }
  }
  if (const char *defs = getenv("GARVEK_FUZZ_DEFINES")) {
    std::string text(defs);
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find(' ', at);
      if (end == std::string::npos) end = text.size();
      if (end > at + 1 && text[at] == 'D') words.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }
  return words;
}

/* The rest of the start-up: leaves the command-line phase, makes the
** built-in types (the library loaded from loadPath, else the standard
** library unless nolib is on, else none), starts the
** preprocessor with the pass-through words and saves its definitions. */
inline void startChecking(const char *loadPath, const std::vector<std::string> &passThrough) {
  context_resetErrors();
  context_exitCommandLine();
  if (loadPath != NULL) {
    kvilib_loadDump(loadPath);
    if (!usymtab_existsType(context_getBoolName())) usymtab_initBool();
  } else {
    if (context_getFlag(FLG_NOLIB) || !kvilib_loadStandardLibrary()) cttable_init();
    usymtab_initBool();
  }
  context_enterCommandLine();
  cppmain_startup();
  for (const std::string &w : passThrough) llmain_passThroughOption(w.c_str());
  llerror_flushSimilar();
  cppmain_saveDefinitions();
  context_exitCommandLine();
  exprNode_initModule();
}

/* Preprocesses and checks the C file path as the program checks one file,
** then makes the whole-program checks. */
inline void checkFile(const char *path) {
  fileTable ft = context_fileTable();
  int fid = fileTable_addFile(ft, cstring_copy(path));
  int tid = fileTable_addTempCFile(ft, fid);
  context_enterPreprocessing();
  if (cppmain_preprocessFile(path, fileTable_getName(ft, tid)) != 0) {
    llerror_fatalError(message("Preprocessing error for file: %s", path));
  }
  context_exitPreprocessing();

  tsource src = tsource_create(fileTable_getName(ft, tid), ".c", 0);
  context_setFileLocation(tid);
  s_openSource = src;
  if (tsource_open(src)) {
    yyin = src->file;
    yyrestart(yyin);
    scanner_reset();
    context_enterFile();
    (void)yyparse();
    context_exitFile();
    (void)tsource_close(src);
  }
  s_openSource = NULL;
  tsource_free(src);
  yyin = NULL;

  context_processAllMacros();
  llerror_flushSimilar();
  if (context_getLinesProcessed() > 0) usymtab_checkSpecDefined();
  if (context_maybeSet(FLG_EXPORTLOCAL)) usymtab_exportLocal();
}

/* Frees what the run made, as the end of a run does, and removes its
** temporary files; the next input starts from nothing.  (The entry module
** keeps only its one ellipsis marker, made once per process.) */
inline void endRun(bool endedByExit) {
  if (clabstract_resetState != NULL) {
    clabstract_resetState();
  } else if (endedByExit) {
    s_suspect = true;
  }
  /* A fatal error in the parse left the file open (yyin may be another
  ** file by then, already closed by its reader). */
  if (s_openSource != NULL) {
    (void)tsource_close(s_openSource);
    tsource_free(s_openSource);
    s_openSource = NULL;
  }
  yyin = NULL;
  /* Each step on its own, so that an exit in one (an internal error made
  ** fatal) still leaves the later modules reset for the next input. */
  (void)guarded([] { uentry_clearPendingRedeclaration(); });
  /* A fatal error while cached definitions were checked left the macro
  ** file open (the end of a run closes it before the cache goes). */
  (void)guarded([] { macrocache_closeFile(); });
  /* A fatal error while a library was read left its file open. */
  (void)guarded([] { kvilib_closeLoadFile(); });
  (void)guarded([] { fileTable_cleanup(context_fileTable()); });
  (void)guarded([] { context_destroyMod(); });
  (void)guarded([] { exprNode_destroyModule(); });
  (void)guarded([] { sRef_freeAllRefs(); });
  (void)guarded([] { typeIdSet_destroyMod(); });
  (void)guarded([] { cppmain_cleanup(); });
  fileloc_free(g_currentloc);
  g_currentloc = NULL;
  fileTable_resetTempNames();
}

} // namespace fuzz

/* llmain_exit and exit under their linker names (the link wraps them). */
extern "C" [[noreturn]] void __real__Z11llmain_exiti(int status);
extern "C" [[noreturn]] void __real_exit(int status);

/* An exit while an input runs but outside every guarded step is a find
** (it would end the fuzzing unseen): it aborts, so the input is saved. */
extern "C" [[noreturn]] void __wrap__Z11llmain_exiti(int status) {
  if (fuzz::s_exitPoint != NULL) std::longjmp(*fuzz::s_exitPoint, status == 0 ? 1 : 2);
  if (fuzz::s_input != NULL) abort();
  __real__Z11llmain_exiti(status);
}

extern "C" [[noreturn]] void __wrap_exit(int status) {
  /* A damaged library is refused and the run goes on: a reader that ends
  ** the run instead (an impossible case reached) is a find. */
  if (fuzz::s_input != NULL && kvilib_loadDamaged()) fuzz::noteInternalError("exit in a damaged library", 0, "");
  if (fuzz::s_exitPoint != NULL) std::longjmp(*fuzz::s_exitPoint, status == 0 ? 1 : 2);
  if (fuzz::s_input != NULL) abort();
  __real_exit(status);
}

/* Inside a library an internal error is the library's damage, which the
** program's own report handles (the library is refused and the run goes
** on); elsewhere it is noted. */
extern "C" void __real__Z19llerror_internalBugPKciPc(const char *file, int line, cstring text);
extern "C" void __wrap__Z19llerror_internalBugPKciPc(const char *file, int line, cstring text) {
  if (g_currentloc != NULL && fileloc_isLib(g_currentloc)) {
    __real__Z19llerror_internalBugPKciPc(file, line, text);
    return;
  }
  fuzz::noteInternalError(file != NULL ? file : "?", line, text != NULL ? text : "");
  cstring_free(text);
}

/* A damaged library ends the run with the corrupted-library message,
** never with a fatal bug: one while a library is read is a find.  The
** bad-character count of the line readers is not one (it is kept for the
** whole process, so here the sixth bad character of all inputs ends one;
** in a run the first one inside a library is already fatal). */
extern "C" [[noreturn]] void __real__Z16llerror_fatalBugPc(cstring text);
extern "C" [[noreturn]] void __wrap__Z16llerror_fatalBugPc(cstring text) {
  if (g_currentloc != NULL && fileloc_isLib(g_currentloc) &&
      (text == NULL || strncmp(text, "checkChar: Too many errors", 26) != 0)) {
    fuzz::noteInternalError("fatal bug in a library", 0, text != NULL ? text : "");
  }
  __real__Z16llerror_fatalBugPc(text);
}

extern "C" void __wrap__Z24llerror_internalBugNoLocPc(cstring text) {
  fuzz::noteInternalError("?", 0, text != NULL ? text : "");
  cstring_free(text);
}

#endif
