/*
** llgrammar.cpp: the parser of interface specifications.
**
** The grammar comes with the specification front end.  Until then a
** specification file cannot be checked: each one is reported as a
** specification error, so the run does not claim it was checked.
*/
#include "basic.h"
#include "llgrammar.h"
#include "llerror.h"
#include "fileloc.h"
#include "message.h"

int llgrammar_parse(void) {
  llerror_specPlainError(message("%s: specification checking is not available yet",
                                 fileloc_filename(g_currentloc)));
  return 1;
}
