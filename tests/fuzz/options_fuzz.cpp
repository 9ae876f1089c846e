/*
** options_fuzz.cpp: a libFuzzer target for options files and command lines.
**
** An input is an options file and command-line words: the bytes before
** the first NUL are written to an options file named by -f (with no NUL
** there is no options file), and the rest, split at newlines, are the
** words after the program's name.  The words are read as the program
** reads its command line; unless they ask for help, the preprocessor gets
** their D and U words and a small C file is checked under the flags they
** set (+nolib; a load word is honoured).  Every input is a run of its own
** (fuzz_support.h).
*/
#include "fuzz_support.h"

#include <cstring>

/* Touches declarations, a loop, pointers, a macro and an annotation, so
** that the flags have something to act on. */
static const char kCheckedFile[] =
    "#define MAX(a, b) ((a) > (b) ? (a) : (b))\n"
    "typedef struct { int n; /*@null@*/ char *name; } rec;\n"
    "extern /*@only@*/ char *copy(/*@temp@*/ const char *s);\n"
    "static int count(rec *r, int limit) {\n"
    "  int i, total = 0;\n"
    "  for (i = 0; i < limit; i++) total = MAX(total, r->n + i);\n"
    "  if (r->name != NULL && *r->name == 'x') return total;\n"
    "  return total + __LINE__;\n"
    "}\n"
    "int main(void) { rec r; r.n = 1; r.name = 0; return count(&r, 3); }\n";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string optionsPath = fuzz::scratchPath("options.rc");
  static const std::string checkedPath = fuzz::scratchPath("checked.c");
  static bool wroteChecked = false;
  if (!wroteChecked) {
    wroteChecked = fuzz::writeFile(checkedPath, (const uint8_t *)kCheckedFile, sizeof kCheckedFile - 1);
    if (!wroteChecked) return 0;
  }

  std::vector<std::string> words{"garvek"};
  const uint8_t *nul = (const uint8_t *)memchr(data, '\0', size);
  const uint8_t *rest = data;
  if (nul != NULL) {
    if (!fuzz::writeFile(optionsPath, data, (size_t)(nul - data))) return 0;
    words.push_back("-f");
    words.push_back(optionsPath);
    rest = nul + 1;
  }
  const uint8_t *end = data + size;
  while (rest < end) {
    const uint8_t *nl = (const uint8_t *)memchr(rest, '\n', (size_t)(end - rest));
    if (nl == NULL) nl = end;
    words.emplace_back((const char *)rest, (size_t)(nl - rest));
    rest = nl + 1;
  }
  std::vector<char *> argv;
  for (std::string &w : words) argv.push_back(w.data());
  argv.push_back(NULL);
  int argc = (int)words.size();

  fuzz::s_input = data;
  fuzz::s_inputSize = size;
  cmdline_result res;
  int status = fuzz::guarded([&] {
    fuzz::beginRun();
    cmdline_readOptionsFiles(argc, argv.data(), res);
    cmdline_processArgs(argc, argv.data(), res);
    if (res.help) return;
    context_setFlag(FLG_NOLIB, true, false);
    fuzz::startChecking(context_hasLoadFile() ? context_getLoadFile() : NULL, res.passThrough);
    fuzz::checkFile(checkedPath.c_str());
  });
  if (res.initFile != NULL) tsource_free(res.initFile);
  fuzz::endRun(status >= 0);
  fuzz::s_input = NULL;
  return 0;
}
