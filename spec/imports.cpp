/*
** imports.cpp: imported specification modules and interface-symbol files.
**
** No specification is ever checked until the specification front end is
** written, so there is nothing to import and no interface-symbol file is
** written (a file claiming a result for an unchecked specification would
** be wrong).
*/
#include <cstdio>

#include "basic.h"
#include "imports.h"
#include "cstring.h"
#include "llerror.h"
#include "llmain.h"
#include "message.h"
#include "osd.h"
#include "sort.h"
#include "traits.h"

void outputKvsFile(const char *dir, const char *prefix, const char *root) {
  (void)dir;
  (void)prefix;
  (void)root;
}

void processImport(lsymbol name, ltoken tok, int kind) {
  (void)kind;
  llerror_specError(tok, message("Importing is not available yet: %s", lsymbol_toChars(name)));
}

void importCTrait(void) {
  cstring found = NULL;
  int status = osd_findOnHorvanPath("CTrait.syms", &found);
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
  status = osd_findOnHorvanPath("CTrait.fyx", &found);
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
