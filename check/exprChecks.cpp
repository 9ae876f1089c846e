/*
** exprChecks.cpp: checks over complete statements and bodies.
**
** Completed with expression checking; until then no body is ever
** checked, so there is nothing to report.
*/
#include "basic.h"
#include "exprChecks.h"

void exprChecks_checkUnusedGlobals(uentry ue, globSet used) {
  (void)ue;
  (void)used;
}
