/*
** cfront_fuzz.cpp: a libFuzzer target for the C scanner and parser.
**
** Each input is written to a file and parsed as one preprocessed C file
** (as with -nopp), through the same steps as the driver's check of a file.  A fatal error ends a run of the
** program with status 8; here the program's exit is redirected (the link
** wraps llmain_exit and exit) back to the target, so an orderly fatal error is just
** the end of that input.  Crashes, sanitizer reports and hangs are finds.
**
** Built only on request with clang (-DGARVEK_FUZZ=ON); see run_fuzz.sh.
*/
#include "basic.h"
#include "cgrammar.h"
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
#include "typeIdSet.h"
#include "usymtab.h"
#include "sRef.h"
#include "uentry.h"

#include <csetjmp>
#include <cstdint>
#include <string>
#include <unistd.h>

static std::jmp_buf s_exitPoint;
static bool s_inInput = false;

/* llmain_exit under its linker name (the link wraps _Z11llmain_exiti). */
extern "C" [[noreturn]] void __real__Z11llmain_exiti(int status);

extern "C" [[noreturn]] void __real_exit(int status);

/* The program's exit, while an input is parsed, returns to the target
** (the impossible cases and repeated internal errors call exit itself). */
extern "C" [[noreturn]] void __wrap__Z11llmain_exiti(int status) {
  if (s_inInput) std::longjmp(s_exitPoint, status == 0 ? 1 : status);
  __real__Z11llmain_exiti(status);
}

/* Internal errors are not what the target looks for, and their report
** ends a run after a few in a row (a state no later input would leave):
** here each is one line on standard error and parsing goes on. */
extern "C" void __wrap__Z19llerror_internalBugPKciPc(const char *file, int line, cstring text) {
  fprintf(stderr, "internal error at %s:%d: %s\n", file != NULL ? file : "?", line, text != NULL ? text : "");
  cstring_free(text);
}

extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (s_inInput) std::longjmp(s_exitPoint, status == 0 ? 1 : status);
  __real_exit(status);
}

static std::string s_inputPath;

/* Once per process, as a run with +nolib -nopp makes them: the flag
** table check, the preprocessor state, the type-id sets, the context (with
** the file table, message log and symbol table), the type table, the
** boolean type and the expression module.  The modules cannot be made
** twice, so the inputs share them (as the files of one run do). */
static int setUpProcess(void) {
  flags_checkTable();
  cppmain_init();
  const char *dir = getenv("TMPDIR");
  s_inputPath = std::string(dir != NULL && *dir != '\0' ? dir : "/tmp") + "/garvek-fuzz-"
                + std::to_string((long)getpid()) + ".c";
  typeIdSet_initMod();
  g_currentloc = fileloc_builtin();
  context_initMod();
  context_enterCommandLine();
  context_setFlag(FLG_NOLIB, true, false);
  context_setFlag(FLG_NOPP, true, false);
  context_exitCommandLine();
  cttable_init();
  usymtab_initBool();
  exprNode_initModule();
  return fileTable_addFile(context_fileTable(), cstring_copy(s_inputPath.c_str()));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static int fid = setUpProcess();

  FILE *f = fopen(s_inputPath.c_str(), "wb");
  if (f == NULL) return 0;
  if (size > 0) (void)fwrite(data, 1, size, f);
  fclose(f);
  f = fopen(s_inputPath.c_str(), "rb");
  if (f == NULL) return 0;

  s_inInput = true;
  if (setjmp(s_exitPoint) == 0) {
    context_setFileLocation(fid);
    yyin = f;
    yyrestart(yyin);
    scanner_reset();
    context_enterFile();
    (void)yyparse();
    context_exitFile();
  } else if (setjmp(s_exitPoint) == 0) {
    /* A fatal error left the parse where it was: back to file level (the
    ** next input starts as the next file of a run would).  The program
    ** never takes this path (it ends at a fatal error), so a find made here
    ** must be confirmed by a plain run of the input. */
    context_exitClausesToFunction();
    context_exitFunction();
    for (int i = 0; i < 10000 && !usymtab_inFileScope() && !usymtab_inGlobalScope(); i++) {
      usymtab_quietExitScope();
    }
    context_exitFile();
  }
  s_inInput = false;

  fclose(f);
  yyin = NULL;
  return 0;
}
