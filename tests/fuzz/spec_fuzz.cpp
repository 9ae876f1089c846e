/*
** spec_fuzz.cpp: a libFuzzer target for the specification scanners and
** their init files.
**
** An input is the interface init file, a NUL, the trait init file, a NUL,
** a specification text, a NUL and a trait checker's listing (a part that
** is missing is empty).  The two init files are read as a run reads them,
** the sorts and the tree module start, a listing that is there is read as
** the checker's output for a uses clause, then the specification is
** parsed (its declarations entered into the C symbol table, which starts
** with the built-in types as without a library).  A fatal error ends only its input: every input is a run of its
** own (fuzz_support.h).
*/
#include "fuzz_support.h"

#include "fyxscan.h"
#include "llgrammar.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "fileTable.h"
#include "kviscan.h"
#include "llmain.h"
#include "lsymbol.h"
#include "symtable.h"
#include "traits.h"
#include "sort.h"
#include "abstract.h"
#include "ctype.h"
#include "usymtab.h"

#include <cstring>
#include <string>

namespace {

const int PARTS = 4;

/* The input's parts, split at its first three NULs. */
void splitInput(const uint8_t *data, size_t size, std::string parts[PARTS]) {
  size_t at = 0;
  for (int i = 0; i < PARTS; i++) {
    const uint8_t *nul = i < PARTS - 1 ? (const uint8_t *)memchr(data + at, '\0', size - at) : NULL;
    size_t end = nul == NULL ? size : (size_t)(nul - data);
    parts[i].assign((const char *)data + at, end - at);
    at = end < size ? end + 1 : size;
    if (at >= size) {
      for (int j = i + 1; j < PARTS; j++) parts[j].clear();
      break;
    }
  }
}

/* A listing is read from a file, as the checker's output is. */
void readListing(const std::string &listing) {
  if (listing.empty()) return;
  std::string path = fuzz::scratchPath("listing.syms");
  if (fuzz::writeFile(path, (const uint8_t *)listing.data(), listing.size())) (void)parseSignatures(path.c_str());
}

/* The two init files and the spec: a fatal error ends the run while one
** is read, and they are then freed by cleanupSpecs. */
tsource s_sources[3];

/* The init files, read as a run reads them. */
void readInitFiles(const std::string &kvi, const std::string &fyx) {
  lsymbol_initMod();
  s_sources[0] = tsource_fromString("kviinit.kvr", kvi.c_str());
  llmain_readKviInitFile(s_sources[0]);
  s_sources[1] = tsource_fromString("fyxinit.fyn", fyx.c_str());
  llmain_readFyxInitFile(s_sources[1]);
  llmain_startSpecTree();
}

void parseSpec(const std::string &text) {
  s_sources[2] = tsource_fromString("fuzz.kvi", text.c_str());
  KVIScanReset(s_sources[2]);
  /* As the driver does: the file is in the file table and the current
  ** location is in it. */
  int fid = fileTable_addFile(context_fileTable(), cstring_copy("fuzz.kvi"));
  fileloc_free(g_currentloc);
  g_currentloc = fileloc_createSpec(fid, 1, 1);
  symtable_enterScope(g_symtab, scopeInfo_create(SPE_FILEMARK));
  resetImportSet("fuzz");
  context_enterKviFile();
  (void)llgrammar_parse();
  context_exitKviFile();
  symtable_exitScope(g_symtab);
}

void cleanupSpecs(void) {
  llgrammar_finish();
  KVIScanReset(NULL);
  FYXScanReset(NULL);
  for (tsource &s : s_sources) {
    tsource_free(s);
    s = NULL;
  }
  llmain_freeSpecModules();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string parts[PARTS];
  splitInput(data, size, parts);
  fuzz::s_input = data;
  fuzz::s_inputSize = size;
  int status = fuzz::guarded([&] {
    fuzz::beginRun();
    context_exitCommandLine();
    /* The built-in C types, as a run without a library has them before
    ** its specifications: their declarations become C entries. */
    cttable_init();
    usymtab_initBool();
    readInitFiles(parts[0], parts[1]);
    readListing(parts[3]);
    parseSpec(parts[2]);
  });
  (void)fuzz::guarded([] { cleanupSpecs(); });
  fuzz::endRun(status >= 0);
  fuzz::s_input = NULL;
  return 0;
}
