/*
** exprChecks.h: checks over complete statements and bodies.
**
** Only the end-of-body check used by the checking context is here so far.
*/
#ifndef GARVEK_EXPRCHECKS_H
#define GARVEK_EXPRCHECKS_H

#include "basic.h"

/* At the end of a function-like body whose entry has a globals list:
** reports each listed global the body did not use (flag globuse). */
void exprChecks_checkUnusedGlobals(uentry ue, globSet used);

#endif
