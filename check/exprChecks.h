/*
** exprChecks.h: checks over complete statements, bodies and declarations.
**
** Statement and return checks run when an expression statement, a test
** or a return is built; the function-end and macro-body checks when a
** whole body is complete; the modification visitors for every write of
** storage; the export check when an entry reaches the global scope.
*/
#ifndef GARVEK_EXPRCHECKS_H
#define GARVEK_EXPRCHECKS_H

#include "basic.h"

/* Statement and return checks. */
void exprNode_checkStatement(exprNode e);
/* what names the construct: "if", "while", "for" or "conditional". */
void exprNode_checkPred(const char *what, exprNode e);
void exprNode_checkReturn(exprNode e);
void exprNode_checkReturnValue(exprNode e);
void exprNode_checkEmptyReturn(fileloc loc);
/* Alias-visitor callbacks: each answers whether it reported. */
bool exprNode_checkReturnAlias(sRef s, exprNode e, sRef alias, exprNode err);
bool exprNode_checkReturnExpose(sRef s, exprNode e, sRef alias, exprNode err);

/* Function-end and macro-body checks.  exprNode_checkFunction,
** exprNode_checkMacroBody, exprNode_checkIterBody and
** exprNode_checkIterEndBody release the body they are given. */
void exprNode_checkFunctionBody(exprNode body);
void exprNode_checkFunction(uentry header, exprNode body);
void exprNode_checkMacroBody(exprNode e);
void exprNode_checkEmptyMacroBody(void);
void exprNode_checkIterBody(exprNode body);
void exprNode_checkIterEndBody(exprNode body);

/* At the end of a body with a modifies clause (while mustmod is on):
** reports each listed object that the body never modified. */
void exprNode_checkAllMods(sRefSet mods, uentry ue);

/* Modification of storage: the alias visitor over e's storage. */
void exprNode_checkModify(exprNode e, exprNode err);
void exprNode_checkModifyVal(exprNode e, exprNode err);
bool exprNode_checkModifyReport(sRef s, exprNode e, sRef alias, exprNode err);
bool exprNode_checkModifyCallback(sRef s, exprNode e, sRef alias, exprNode err);
bool exprNode_checkModifyValCallback(sRef s, exprNode e, sRef alias, exprNode err);
/* Storage s a called function may modify, with the call's arguments. */
void exprNode_checkCallModify(sRef s, exprNodeList args, exprNode f, exprNode err);
bool exprNode_checkCallModifyCallback(sRef s, exprNode e, sRef alias, exprNode err);

/* For a global declaration without a specification: reports one that is
** exported but not specified.  True when something was reported. */
bool exprChecks_checkExport(uentry e);

/* At the end of a function-like body: reports each global of globs (the
** listed globals) that is not in used (flag globuse). */
void exprChecks_checkUnusedGlobals(globSet globs, globSet used);

#endif
