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

fileloc exprNode_loc(exprNode e) {
  (void)e;
  return g_currentloc;
}

cstring exprNode_unparse(exprNode e) {
  (void)e;
  static char error[] = "<error>";
  return error;
}

sRef exprNode_storageRef(exprNode e) {
  (void)e;
  return NULL;
}

guardSet exprNode_getGuards(exprNode e) {
  (void)e;
  return NULL;
}

guardSet exprNode_forTestGuards(exprNode pred) {
  (void)pred;
  return NULL;
}

int exprNodeList_size(exprNodeList args) {
  (void)args;
  return 0;
}

exprNode exprNodeList_nth(exprNodeList args, int n) {
  (void)args;
  llbug(message("exprNodeList_nth: out of range: %q arg %d", cstring_copy(""), n));
  return NULL;
}

exprNode exprNode_mustExitNode(void) {
  return (exprNode)(void *)&s_mustExitMarker;
}

bool exprNode_alwaysLeaves(exprNode e) {
  return e == exprNode_mustExitNode();
}

bool exprNode_isZeroConstant(exprNode e) {
  (void)e;
  return false;
}

bool exprNode_hasIntValue(exprNode e) {
  (void)e;
  return false;
}

bool exprNode_hasCharValue(exprNode e) {
  (void)e;
  return false;
}

void exprNode_checkUse(exprNode e) {
  (void)e;
}

void exprNode_recordSet(exprNode e, sRef s) {
  (void)e;
  (void)s;
}

void exprNode_recordMustSet(exprNode e, sRef s) {
  (void)e;
  (void)s;
}

uentry exprNode_lookupEntry(exprNode e) {
  (void)e;
  return NULL;
}

void exprNode_checkAllMods(sRefSet mods, uentry ue) {
  (void)mods;
  (void)ue;
}
