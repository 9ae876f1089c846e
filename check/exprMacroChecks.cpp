/*
** exprMacroChecks.cpp: checks of a kept macro's body, run when its
** definition has been parsed as a function or a constant.
*/
#include "basic.h"
#include "exprChecks.h"
#include "exprNode.h"
#include "context.h"

void exprNode_checkMacroBody(exprNode e) {
  exprNode_free(e);
  context_exitAllClauses();
}

void exprNode_checkEmptyMacroBody(void) { context_exitAllClauses(); }
