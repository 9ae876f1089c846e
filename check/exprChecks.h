/*
** exprChecks.h: checks over complete statements, bodies and declarations.
*/
#ifndef GARVEK_EXPRCHECKS_H
#define GARVEK_EXPRCHECKS_H

#include "basic.h"

/* At the end of a function-like body whose entry has a globals list:
** reports each listed global the body did not use (flag globuse). */
void exprChecks_checkUnusedGlobals(uentry ue, globSet used);
/* For a global declaration without a specification: reports one that is
** exported but not specified.  True when something was reported. */
bool exprChecks_checkExport(uentry e);

#endif
