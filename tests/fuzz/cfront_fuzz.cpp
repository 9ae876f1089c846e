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
*/
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string path = fuzz::scratchPath("input.c");
  if (!fuzz::writeFile(path, data, size)) return 0;
  fuzz::s_input = data;
  fuzz::s_inputSize = size;
  int status = fuzz::guarded([] {
    fuzz::beginRun();
    fuzz::startChecking(NULL, fuzz::environmentWords());
    fuzz::checkFile(path.c_str());
  });
  fuzz::endRun(status >= 0);
  fuzz::s_input = NULL;
  return 0;
}
