/*
** kvs_fuzz.cpp: a libFuzzer target for interface-symbol files.
**
** Each input is written to a file and imported by a specification, as an
** imports clause reads it, after the specification front end started as a
** run starts it (the shipped init files and the C base trait, found along
** the horvan path); then the tables are written out as an interface-symbol
** file and that file is imported in turn, so what a damaged file left
** behind is written and read too.  Every input is a run of its own
** (fuzz_support.h).
*/
#include "fuzz_support.h"

#include "abstract.h"
#include "fyxscan.h"
#include "imports.h"
#include "kviscan.h"
#include "lsymbol.h"
#include "symtable.h"

#include <string>

namespace {

void importModule(const char *name) {
  ltoken at = ltoken_createFull(simpleId, lsymbol_fromChars(name), "importer.kvi", 1, 9);
  processImport(lsymbol_fromChars(name), at, 1);
  ltoken_free(at);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string inputPath = fuzz::scratchPath("fuzzed.kvs");
  static const std::string rewrittenPath = fuzz::scratchPath("rewritten.kvs");
  if (!fuzz::writeFile(inputPath, data, size)) return 0;

  fuzz::s_input = data;
  fuzz::s_inputSize = size;
  bool started = false;
  int status = fuzz::guarded([&] {
    fuzz::beginRun();
    context_setFlag(FLG_NOLIB, true, false);
    context_setString(FLG_KVIIMPORTDIR, cstring_copy(fuzz::scratchDir().c_str()));
    fuzz::startChecking(NULL, {});
    started = true;
    llmain_initSpecs();
    symtable_enterScope(g_symtab, scopeInfo_create(SPE_FILEMARK));
    resetImportSet("importer");
    importModule("fuzzed");
    outputKvsFile((fuzz::scratchDir() + "/").c_str(), "%PASSED Output from ", "rewritten");
    importModule("rewritten");
  });
  if (started) {
    (void)fuzz::guarded([] {
      KVIScanReset(NULL);
      FYXScanReset(NULL);
      llmain_freeSpecModules();
    });
  }
  fuzz::endRun(status >= 0);
  (void)unlink(rewrittenPath.c_str());
  fuzz::s_input = NULL;
  return 0;
}
