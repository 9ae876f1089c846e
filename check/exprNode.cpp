/*
** exprNode.cpp: expression and statement nodes.
**
** Expression checking builds the nodes; until it is written no node is
** ever made, so every query answers for "no node" and the checks have
** nothing to look at.  The shared exit node is a marker that only
** exprNode_alwaysLeaves looks at.
*/
#include "basic.h"
#include "exprNode.h"
#include "fileloc.h"
#include "message.h"
#include "cstring.h"

static char s_mustExitMarker;

void exprNode_initModule(void) {}

void exprNode_destroyModule(void) {}

/* With no nodes, every query below answers for "no node". */

fileloc exprNode_loc(exprNode) { return g_currentloc; }

cstring exprNode_unparse(exprNode) {
  static char error[] = "<error>";
  return error;
}

sRef exprNode_storageRef(exprNode) { return NULL; }
guardSet exprNode_getGuards(exprNode) { return NULL; }
guardSet exprNode_forTestGuards(exprNode) { return NULL; }
uentry exprNode_lookupEntry(exprNode) { return NULL; }

bool exprNode_isZeroConstant(exprNode) { return false; }
bool exprNode_hasIntValue(exprNode) { return false; }
bool exprNode_hasCharValue(exprNode) { return false; }

void exprNode_checkUse(exprNode) {}
void exprNode_recordSet(exprNode, sRef) {}
void exprNode_recordMustSet(exprNode, sRef) {}
void exprNode_checkAllMods(sRefSet, uentry) {}

int exprNodeList_size(exprNodeList) { return 0; }

exprNode exprNodeList_nth(exprNodeList, int n) {
  llbug(message("exprNodeList_nth: out of range: %q arg %d", cstring_copy(""), n));
  return NULL;
}

exprNode exprNode_mustExitNode(void) {
  return (exprNode)(void *)&s_mustExitMarker;
}

bool exprNode_alwaysLeaves(exprNode e) {
  return e == exprNode_mustExitNode();
}
