/*
** imports.cpp: imported specification modules and interface-symbol files.
**
** An interface-symbol file is a status line, an imports line, then the
** sort section and the symbol-table section.  A specification that imports
** a module reads the module's file at once, through the trait scanner of
** the run (its operator lines are read with the signature grammar); a file
** that is missing, unchecked, damaged or of another version ends the run.
*/
#include <cstdio>
#include <cstring>
#include <string>

#include "basic.h"
#include "imports.h"
#include "abstract.h"
#include "context.h"
#include "cstring.h"
#include "flags.h"
#include "fileloc.h"
#include "kvilib.h"
#include "kvsLines.h"
#include "llerror.h"
#include "llmain.h"
#include "message.h"
#include "osd.h"
#include "sort.h"
#include "source.h"
#include "symtable.h"
#include "traits.h"

namespace {

/* The program and version named on every file's status line. */
const char *const s_shortBanner = "Garvek 2.5q";

/* Set once a file could not be written: later failures are silent. */
bool s_outputFailureReported = false;

/* The file being imported: an error that ends the run while it is read
** leaves it here (open), for the end of the front end to close. */
tsource s_reading = NULL;

/* Its sort renaming, likewise. */
mapping s_renaming = NULL;

void closeReading(void) {
  mapping_free(s_renaming);
  s_renaming = NULL;
  if (s_reading == NULL) return;
  (void)tsource_close(s_reading);
  tsource_free(s_reading);
  s_reading = NULL;
}

/* Ends the run with text, located at the import's token. */
[[noreturn]] void importFatal(ltoken tok, cstring text) {
  fileloc at = tok == NULL ? NULL : fileloc_fromSpecToken(tok);
  if (at != NULL) {
    fileloc old = g_currentloc;
    g_currentloc = at;
    fileloc_free(old);
  }
  llerror_fatalErrorLoc(text);
}

/* The status line; the status is text, never a format. */
void writeStatusLine(FILE *f, const char *prefix) {
  fputs(prefix == NULL ? "" : prefix, f);
  fputs(s_shortBanner, f);
  fputc('\n', f);
}

} // namespace

void imports_resetState(void) {
  s_outputFailureReported = false;
  closeReading();
  sort_resetImport();
  symtable_resetImport();
}

std::string kvsFileName(const char *dir, const char *root) {
  return std::string(dir == NULL ? "" : dir) + (root == NULL ? "" : root) + ".kvs";
}

void outputKvsFile(const char *dir, const char *prefix, const char *root) {
  std::string path = kvsFileName(dir, root);
  /* Written to a new file that replaces the old one only when complete: a
  ** full disk or an interrupt never leaves a cut file, and a failure keeps
  ** the file of the last run. */
  int err = 0;
  osd_wholeFile out = osd_createWhole(path.c_str(), &err);
  if (out == NULL) {
    if (!s_outputFailureReported) {
      s_outputFailureReported = true;
      llerror_specPlainError(message("Cannot write to output file: %s", path.c_str()));
    }
    return;
  }
  FILE *f = osd_wholeStream(out);
  writeStatusLine(f, prefix);
  fputs("%KVIimports ", f);
  lsymbol self = lsymbol_fromChars(root == NULL ? "" : root);
  lsymbolSet imports = abstract_importSet();
  if (imports != NULL) {
    for (lsymbol m : imports->elements) {
      if (m != self) fprintf(f, "%s ", lsymbol_toCharsSafe(m));
    }
  }
  fputc('\n', f);
  sort_dump(f, true);
  symtable_dump(g_symtab, f, true);
  err = osd_finishWhole(out);
  if (err != 0) {
    llerror_specPlainError(
        message("Cannot write to output file: %s (%s)", path.c_str(), llerror_systemErrorText(err)));
  }
}

bool outputKvsFailure(const char *path) {
  int err = 0;
  osd_wholeFile out = osd_createWhole(path, &err);
  if (out == NULL) return false;
  writeStatusLine(osd_wholeStream(out), "%FAILED Output from ");
  return osd_finishWhole(out) == 0;
}

void processImport(lsymbol name, ltoken tok, int kind) {
  const char *module = lsymbol_toCharsSafe(name);
  std::string fileName = std::string(module) + ".kvs";
  std::string path;
  switch (kind) {
  case 0:
    path = std::string(llmain_getSpecPath()) + ";" + cstring_toCharsSafe(context_getHorvanPath());
    break;
  case 1: path = cstring_toCharsSafe(context_getKviImportDir()); break;
  case 2: path = llmain_getSpecPath(); break;
  default: llbug(cstring_copy("bad imports case\n")); break;
  }

  /* A program with no folder of its own has no standard imports: they
  ** are not looked for in the current folder either. */
  bool nowhere = kind == 1 && path.empty();
  cstring found = NULL;
  int status = nowhere ? OSD_FILENOTFOUND : osd_findOnPath(path.c_str(), fileName.c_str(), &found);
  if (status == OSD_PATHTOOLONG) {
    cstring_free(found);
    importFatal(tok, cstring_copy("Path too long"));
  }
  if (status != OSD_FILEFOUND) {
    cstring_free(found);
    found = NULL;
    /* A name that is there but does not open (a directory). */
    if (!nowhere && osd_findAnyOnPath(path.c_str(), fileName.c_str(), &found) == OSD_FILEFOUND) {
      importFatal(tok, message("Cannot open import file for reading: %q", found));
    }
    cstring_free(found);
    found = NULL;
    std::string specName = std::string(module) + ".kvi";
    if (!nowhere && osd_findOnPath(path.c_str(), specName.c_str(), &found) == OSD_FILEFOUND) {
      importFatal(tok, message("Specs must be processed before it can be imported: %q", found));
    }
    cstring_free(found);
    /* A standard header the loaded library describes is imported with the
    ** library: its types, functions and variables are already declared. */
    if (kind == 1 && kvilib_describedHeader(module) != NULL) return;
    if (kind == 1) importFatal(tok, message("Cannot find standard import file: %s", fileName.c_str()));
    importFatal(tok, message("Cannot find file to import: %s", fileName.c_str()));
  }

  closeReading();
  tsource imported = tsource_create(found, "", 0);
  cstring_free(found);
  s_reading = imported;
  if (!tsource_open(imported)) {
    importFatal(tok, message("Cannot open import file for reading: %s", tsource_getName(imported)));
  }
  const char *importName = tsource_getName(imported);

  char *line = kvs_nextLine(imported);
  if (line == NULL) {
    fileloc at = tok == NULL ? NULL : fileloc_fromSpecToken(tok);
    (void)llerror_optReport(FLG_SYNTAX, message("Import file is empty: %s", importName), at != NULL ? at : g_currentloc);
    fileloc_free(at);
    closeReading();
    return;
  }
  bool readSections = false;
  if (kvs_startsWith(line, "%FAILED")) {
    importFatal(tok, message("Imported file was not checked successfully: %s.", importName));
  } else if (kvs_startsWith(line, "%PASSED")) {
    const char *tag = strstr(line, "KVP Version");
    if (tag != NULL) {
      /* The major version digit follows the tag and a blank. */
      char digit = strlen(tag) > 12 ? tag[12] : '\0';
      if (digit != '2' && digit != '3') {
        importFatal(tok, message("Imported file is obsolete: %q.", kvs_piece(line)));
      }
    }
    readSections = true;
  } else if (!kvs_startsWith(line, "%KVS")) {
    importFatal(tok, message("Imported file is not in correct format: %q.", kvs_piece(line)));
  }

  context_setInImport();
  line = kvs_lineDue(imported, tok, "%KVIimports");
  if (!kvs_startsWith(line, "%KVIimports ")) {
    llerror_specFatal(tok, message("Unexpected line in imported file %s: %q", importName, kvs_piece(line)));
  }
  for (const kvsWord &w : kvs_words(line + strlen("%KVIimports "))) {
    lsymbol listed = lsymbol_fromChars(w.text.c_str());
    if (listed == name || abstract_isImported(listed)) {
      llerror_specFatal(tok, message("Imports cycle: %s.kvi imports %s", module, w.text.c_str()));
    }
  }

  bool wasExporting = sort_setExporting(true);
  mapping renaming = mapping_create();
  s_renaming = renaming;
  if (readSections) sort_import(imported, tok, renaming);
  (void)sort_setExporting(wasExporting);
  if (readSections) symtable_import(imported, tok, renaming);

  llerror_checkIo(tsource_close(imported), "tsource_close (imported)", __FILE__, __LINE__);
  tsource_free(imported);
  s_reading = NULL;
  mapping_free(renaming);
  s_renaming = NULL;
  context_clearInImport();
}

void importCTrait(void) {
  cstring found = NULL;
  int status = osd_findGarvekFile("CTrait.syms", &found);
  if (status == OSD_FILEFOUND) {
    (void)parseSignatures(found);
    cstring_free(found);
    return;
  }
  cstring_free(found);
  found = NULL;
  if (status == OSD_PATHTOOLONG) {
    /* The run goes on without the base trait. */
    llbug(cstring_copy("importCTrait: CTrait.syms plus directory from search path is too long"));
    return;
  }
  status = osd_findGarvekFile("CTrait.fyx", &found);
  cstring_free(found);
  if (status == OSD_FILEFOUND) {
    /* The trait itself is found by the checker along the same path. */
    runTraitChecker(message("includes %s (%s for String)", "CTrait", sort_getName(sort_charVector())));
    return;
  }
  fflush(llerror_msgStream());
  fprintf(stderr, "Unable to find %s or %s.  Check HORVAN_PATH environment variable.\n", "CTrait.syms",
          "CTrait.fyx");
  fflush(stderr);
  llmain_exit(8);
}
