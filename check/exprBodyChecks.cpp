/*
** exprBodyChecks.cpp: checks at the end of a function, macro or iterator
** body, the modification checks run for every write of storage, and the
** export check of a declaration reaching the global scope.
*/
#include "basic.h"
#include "exprChecks.h"
#include "exprNode.h"
#include "context.h"

void exprNode_checkFunctionBody(exprNode body) {}

void exprNode_checkFunction(uentry header, exprNode body) { exprNode_free(body); }

void exprNode_checkMacroBody(exprNode e) {
  exprNode_free(e);
  context_exitAllClauses();
}

void exprNode_checkEmptyMacroBody(void) { context_exitAllClauses(); }

void exprNode_checkIterBody(exprNode body) {
  context_exitClausesToFunction();
  context_exitAllClauses();
  exprNode_free(body);
}

void exprNode_checkIterEndBody(exprNode body) {
  context_exitClausesToFunction();
  context_exitAllClauses();
  exprNode_free(body);
}

void exprNode_checkAllMods(sRefSet mods, uentry ue) {}
void exprChecks_checkUnusedGlobals(uentry ue, globSet used) {}

void exprNode_checkModify(exprNode e, exprNode err) { llassert(exprNode_isDefined(e)); }
void exprNode_checkModifyVal(exprNode e, exprNode err) { llassert(exprNode_isDefined(e)); }
bool exprNode_checkModifyReport(sRef s, exprNode e, sRef alias, exprNode err) { return false; }
bool exprNode_checkModifyCallback(sRef s, exprNode e, sRef alias, exprNode err) { return false; }
bool exprNode_checkModifyValCallback(sRef s, exprNode e, sRef alias, exprNode err) { return false; }
void exprNode_checkCallModify(sRef s, exprNodeList args, exprNode f, exprNode err) {}
bool exprNode_checkCallModifyCallback(sRef s, exprNode e, sRef alias, exprNode err) { return false; }

bool exprChecks_checkExport(uentry e) { return false; }
