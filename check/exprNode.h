/*
** exprNode.h: expression and statement nodes.
**
** The operations that the driver, the types and the symbol table use.
** Until expression checking is written no node is ever built: NULL (no
** node) is the only node, apart from the one shared node that stands for
** an exit (exprNode_mustExitNode).
*/
#ifndef GARVEK_EXPRNODE_H
#define GARVEK_EXPRNODE_H

#include "basic.h"

/* Before the first C file is checked: the module's special entries. */
void exprNode_initModule(void);
/* Frees what exprNode_initModule made. */
void exprNode_destroyModule(void);

/* The node's location (borrowed); the current location for no node. */
fileloc exprNode_loc(exprNode e);
/* The node's text (borrowed); "<error>" for no node. */
cstring exprNode_unparse(exprNode e);
/* The node's storage reference (owned by the node); NULL for no node. */
sRef exprNode_storageRef(exprNode e);
/* The guards of a condition node (borrowed); none for no node. */
guardSet exprNode_getGuards(exprNode e);
/* The guard set of the test of a for-statement header. */
guardSet exprNode_forTestGuards(exprNode pred);
/* The argument at position n (from 0); out of range is an internal
** error and gives no node. */
exprNode exprNodeList_nth(exprNodeList args, int n);
int exprNodeList_size(exprNodeList args);

/* Control always leaves the node (goto, exits, must return, must break). */
bool exprNode_alwaysLeaves(exprNode e);
/* One shared node, never freed, whose exit kind is exits. */
exprNode exprNode_mustExitNode(void);
/* The node has the integer constant value 0. */
bool exprNode_isZeroConstant(exprNode e);
/* The node has a constant value of the integer / character kind. */
bool exprNode_hasIntValue(exprNode e);
bool exprNode_hasCharValue(exprNode e);

/* Checks the use of the node's own storage at the node's location. */
void exprNode_checkUse(exprNode e);
/* Records that the node sets (must set) the storage s. */
void exprNode_recordSet(exprNode e, sRef s);
void exprNode_recordMustSet(exprNode e, sRef s);
/* The entry of the identifier at the root of the node, or none. */
uentry exprNode_lookupEntry(exprNode e);

/* At the end of a body with a modifies clause (while mustmod is on):
** reports each listed object that the body never modified. */
void exprNode_checkAllMods(sRefSet mods, uentry ue);

#endif
