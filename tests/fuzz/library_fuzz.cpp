/*
** library_fuzz.cpp: a libFuzzer target for library files.
**
** Each input is written to a file and read as the library of a run
** (-load), a small C file is checked against what it declared, and the
** run's declarations are written back out as a library (-dump), so the
** entries a damaged library left behind are used and written too.  Every
** input is a run of its own (fuzz_support.h).
*/
#include "fuzz_support.h"

/* Uses the names the standard libraries declare most often, and declares
** again the tags of the library seeded from tests/fuzz/seeds/library.c. */
static const char kCheckedFile[] =
    "struct point { int x; int y; };\n"
    "union measure { int whole; double part; };\n"
    "enum unit { MM, CM, INCH };\n"
    "int main(void) {\n"
    "  char buf[8]; size_t n = sizeof buf;\n"
    "  FILE *f = fopen(\"x\", \"r\");\n"
    "  if (f == NULL) return EXIT_FAILURE;\n"
    "  (void)fgets(buf, (int)n, f); (void)fclose(f);\n"
    "  printf(\"%s %d\\n\", buf, (int)strlen(buf));\n"
    "  free(malloc(n));\n"
    "  return 0;\n"
    "}\n";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string libraryPath = fuzz::scratchPath("input.kvd");
  static const std::string dumpPath = fuzz::scratchPath("dumped");
  static const std::string checkedPath = fuzz::scratchPath("uses.c");
  static bool wroteChecked = false;
  if (!wroteChecked) {
    wroteChecked = fuzz::writeFile(checkedPath, (const uint8_t *)kCheckedFile, sizeof kCheckedFile - 1);
    if (!wroteChecked) return 0;
  }
  if (!fuzz::writeFile(libraryPath, data, size)) return 0;

  fuzz::s_input = data;
  fuzz::s_inputSize = size;
  int status = fuzz::guarded([] {
    fuzz::beginRun();
    fuzz::startChecking(libraryPath.c_str(), {});
    fuzz::checkFile(checkedPath.c_str());
    kvilib_dumpState(dumpPath.c_str());
  });
  fuzz::endRun(status >= 0);
  (void)unlink((dumpPath + ".kvd").c_str());
  (void)unlink(dumpPath.c_str());
  fuzz::s_input = NULL;
  return 0;
}
