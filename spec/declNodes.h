/*
** declNodes.h: constructors of the specification's type specifiers,
** declarators and parameters, the sorts they denote, and the simple
** declaration records the grammar builds around them.
*/
#ifndef GARVEK_DECLNODES_H
#define GARVEK_DECLNODES_H
#include "basic.h"
#include "abstract.h"
#include "sort.h"

/* Type specifiers. */
CTypesNode makeTypedefTypeSpecifier(ltoken name);
CTypesNode addCTypesKeyword(CTypesNode node, ltoken keyword);
kviTypeSpecNode makeKviTypeSpecNodeType(CTypesNode c);
kviTypeSpecNode makeKviTypeSpecNodeSU(strOrUnionNode s);
kviTypeSpecNode makeKviTypeSpecNodeEnum(enumSpecNode e);
kviTypeSpecNode makeKviTypeSpecNodeConj(kviTypeSpecNode a, kviTypeSpecNode b);
kviTypeSpecNode kviTypeSpecNode_addQual(kviTypeSpecNode n, int qualifier);

/* Declarators. */
typeExpr makeTypeExpr(ltoken name);
typeExpr makePointerNode(ltoken star, typeExpr x);
typeExpr makeArrayNode(typeExpr x, arrayQualNode q);
typeExpr makeFunctionNode(typeExpr x, paramNodeList params);
declaratorNode makeDeclaratorNode(typeExpr x);
declaratorNode declaratorNode_fromName(ltoken name);
initDeclNode makeInitDeclNode(declaratorNode d, termNode value);
arrayQualNode makeArrayQualNode(ltoken tok, termNode size);

/* Parameters and type names. */
paramNode makeParamNode(kviTypeSpecNode t, typeExpr d);
paramNode paramNode_elipsis(void);
paramNode markYieldParamNode(paramNode p);
typeNameNode makeTypeNameNode(bool isObj, kviTypeSpecNode t, typeExpr abstDecl);
typeNameNode makeTypeNameNodeOp(opFormNode op);

/* The sort a type specifier denotes, and a declarator applied to a sort
** (a function layer makes a higher-order sort). */
sort kviTypeSpecNode_sort(kviTypeSpecNode t);
sort typeExpr_applySort(typeExpr x, sort s);
/* As above, but a function layer is passed over to its return type. */
sort typeExpr_resultSort(typeExpr x, sort s);

/* Imports. */
importNode importNode_makePlain(ltoken t);
importNode importNode_makeBracketed(ltoken t);
importNode importNode_makeQuoted(ltoken t);
/* An import between operator tokens must be written <name>. */
void checkBrackets(ltoken open, ltoken close);
interfaceNodeList consInterfaceNode(interfaceNode n, interfaceNodeList l);
interfaceNode makeInterfaceNodeUses(traitRefNodeList refs);

/* Function, claim and iterator bodies. */
iterNode makeIterNode(ltoken name, paramNodeList params);
kviPredicateNode makeKviPredicateNode(ltoken tok, termNode t, int kind);
kviPredicateNode makeChecksNode(ltoken tok, kviPredicateNode n);
kviPredicateNode makeRequiresNode(ltoken tok, kviPredicateNode n);
kviPredicateNode makeEnsuresNode(ltoken tok, kviPredicateNode n);
kviPredicateNode makeIntraClaimNode(ltoken tok, kviPredicateNode n);
modifyNode makeModifyNodeSpecial(ltoken tok, bool isNothing);
stmtNode makeStmtNode(ltoken lhs, ltoken op, termNodeList args);
programNode makeProgramNodeAction(stmtNode s);
programNode makeProgramNode(programNodeList l, int kind);
#endif
