/*
** exprNode.cpp: expression and statement nodes.
**
** Until expression checking is written no node is ever built, so the
** operations here have nothing to work on: set-up makes nothing, a for
** header has no guards, and no body has modifications to check.
*/
#include "basic.h"
#include "exprNode.h"

void exprNode_initModule(void) {}

void exprNode_destroyModule(void) {}

guardSet exprNode_forTestGuards(exprNode pred) {
  (void)pred;
  return NULL;
}

void exprNode_checkAllMods(sRefSet mods, uentry ue) {
  (void)mods;
  (void)ue;
}
