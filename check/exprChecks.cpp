/*
** exprChecks.cpp: checks over complete statements, bodies and
** declarations.
**
** The statement, return, body, modification and export checks are added
** with the storage and annotation checks; until then these entry points
** only keep the clause stack and release what they are given.
*/
#include "basic.h"
#include "exprChecks.h"
#include "exprNode.h"
#include "context.h"

void exprNode_checkStatement(exprNode e) {}
void exprNode_checkPred(const char *what, exprNode e) {}
void exprNode_checkReturn(exprNode e) {}
void exprNode_checkReturnValue(exprNode e) {}
void exprNode_checkEmptyReturn(fileloc loc) {}
bool exprNode_checkReturnAlias(sRef s, exprNode e, sRef alias, exprNode err) { return false; }
bool exprNode_checkReturnExpose(sRef s, exprNode e, sRef alias, exprNode err) { return false; }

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
