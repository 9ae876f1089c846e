/*
** imports.cpp: imported specification modules and interface-symbol files.
**
** No specification is ever checked until the specification front end is
** written, so there is nothing to import and no interface-symbol file is
** written (a file claiming a result for an unchecked specification would
** be wrong).
*/
#include "basic.h"
#include "imports.h"

void outputKvsFile(const char *dir, const char *prefix, const char *root) {
  (void)dir;
  (void)prefix;
  (void)root;
}
