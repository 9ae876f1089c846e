/*
** cgrammar.cpp: the C parser.
**
** The grammar and its actions come with the C front end.  Until then a
** parse says plainly that C code cannot be checked yet, once per run,
** and the run is marked as failed (it must not report success for code
** it never looked at).
*/
#include "basic.h"
#include "cgrammar.h"
#include "llerror.h"
#include "cstring.h"

static bool s_uncheckedInput = false;

int yyparse(void) {
  if (!s_uncheckedInput) {
    llerror_diagMessage(cstring_copy("C checking is not available yet: C files cannot be checked"));
  }
  s_uncheckedInput = true;
  return 1;
}

bool cgrammar_hadUncheckedInput(void) {
  return s_uncheckedInput;
}
