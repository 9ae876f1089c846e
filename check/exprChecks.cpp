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
