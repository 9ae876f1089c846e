/*
** exprChecks.cpp: checks over complete statements, bodies and
** declarations.
**
** Completed with expression checking; until then no body is checked, so
** there are no unused globals to report, and the export checks (which
** come with the specification checks) report nothing.
*/
#include "basic.h"
#include "exprChecks.h"

void exprChecks_checkUnusedGlobals(uentry, globSet) {}

bool exprChecks_checkExport(uentry) { return false; }
