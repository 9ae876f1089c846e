/*
** cfront_fuzz.cpp: a libFuzzer target for one C file.
**
** Each input is written to a file and checked as the one C file of a run
** with the standard library: preprocessed (system headers it includes are read from the
** host), scanned, parsed and checked, then the whole-program checks.
** GARVEK_FUZZ_INCLUDE (directories separated by ':') and
** GARVEK_FUZZ_DEFINES (D words separated by blanks) are the run's I and D
** options, so that seeds taken from real programs find their headers.
** Every input is a run of its own (fuzz_support.h).
** Built with GARVEK_FUZZ_KEPT_MACROS (the target garvek_fuzz_macros), the
** run is one with +fcnmacros +constmacros: the definitions the checker can
** parse are kept and checked as functions and constants, and their uses
** as calls and names.
*/
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string path = fuzz::scratchPath("input.c");
  if (!fuzz::writeFile(path, data, size)) return 0;
  fuzz::s_input = data;
  fuzz::s_inputSize = size;
  int status = fuzz::guarded([] {
    fuzz::beginRun();
#ifdef GARVEK_FUZZ_KEPT_MACROS
    context_setFlag(FLG_FCNMACROS, true, false);
    context_setFlag(FLG_CONSTMACROS, true, false);
#endif
    fuzz::startChecking(NULL, fuzz::environmentWords());
    fuzz::checkFile(path.c_str());
  });
  fuzz::endRun(status >= 0);
  fuzz::s_input = NULL;
  return 0;
}
