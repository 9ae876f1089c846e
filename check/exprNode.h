/*
** exprNode.h: expression and statement nodes.
**
** Only the module set-up and the guard query used by the checking context
** are here so far; the nodes themselves come with expression checking.
*/
#ifndef GARVEK_EXPRNODE_H
#define GARVEK_EXPRNODE_H

#include "basic.h"

/* Before the first C file is checked: the module's special entries. */
void exprNode_initModule(void);
/* Frees what exprNode_initModule made. */
void exprNode_destroyModule(void);
/* The guard set of the test of a for-statement header. */
guardSet exprNode_forTestGuards(exprNode pred);
/* At the end of a body with a modifies clause (while mustmod is on):
** reports each listed object that the body never modified. */
void exprNode_checkAllMods(sRefSet mods, uentry ue);

#endif
