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

/* Struct, union and enum specifiers and their tags. */
lsymbol makeForwardTagNode(int kind, ltoken tag);
strOrUnionNode makestrOrUnionNode(ltoken tok, int isUnion, ltoken tag, stDeclNodeList decls);
strOrUnionNode makeForwardstrOrUnionNode(ltoken tok, int isUnion, ltoken tag);
enumSpecNode makeEnumSpecNode(ltoken tok, ltoken tag, ltokenList members);
enumSpecNode makeForwardEnumSpecNode(ltoken tok, ltoken tag);
stDeclNode makeStDeclNode(kviTypeSpecNode t, declaratorNodeList decls);

/* Declarators.  One nested deeper than this (layers and parentheses
** counted) loses the layers beyond, with a message. */
const int DECLARATOR_MAXNESTING = 32;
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
interfaceNode makeInterfaceNodeUses(traitRefNodeList refs);
/* An imports part; an import of the file's own root name is reported and
** skipped (the others are returned for the import reader). */
interfaceNode makeInterfaceNodeImports(importNodeList imports);

/* Trait references and their renamings. */
traitRefNode makeTraitRefNode(ltokenList traitIds, renamingNode rename);
renamingNode makeRenamingNode(typeNameNodeList names, replaceNodeList replaces);
replaceNode makeReplaceNode(ltoken tok, typeNameNode typename_, bool isCType, ltoken ctype, nameNode name, sigNode sig);
replaceNode makeReplaceNameNode(ltoken tok, typeNameNode typename_, nameNode name);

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

/* Constants, variables and lets: each name is entered as it is declared. */
constDeclarationNode makeConstDeclarationNode(kviTypeSpecNode t, initDeclNodeList decls);
varDeclarationNode makeVarDeclarationNode(kviTypeSpecNode t, initDeclNodeList decls, bool isGlobal, bool isPrivate);
varDeclarationNode makeInternalStateNode(void);
varDeclarationNode makeFileSystemNode(void);
letDeclNode makeLetDeclNode(ltoken varid, kviTypeSpecNode sortspec, termNode t);

/* Types. */
/* Enters an abstract type's name as a type before its body is read (so
** that the body's functions may take it); the node made next for the same
** name uses it. */
sort declareAbstractTypeName(ltoken name, bool isMutable);
abstractNode makeAbstractNode(ltoken tok, ltoken name, bool isMutable, bool isRefCounted, abstBodyNode body);
exposedNode makeExposedNode(ltoken tok, kviTypeSpecNode t, declaratorInvNodeList decls);
declaratorInvNode makeDeclaratorInvNode(declaratorNode d, abstBodyNode body);
typeNode makeAbstractTypeNode(abstractNode a);
typeNode makeExposedTypeNode(exposedNode e);
/* The type specifier of the typedef being read (borrowed), then a type
** entry for each of its declarators. */
void setExposedTypeSpec(kviTypeSpecNode t);
void declareExposedTypedef(declaratorNode d);
abstBodyNode makeAbstBodyNode(ltoken tok, fcnNodeList fcns);
abstBodyNode makeExposedBodyNode(ltoken tok, kviPredicateNode typeinv);
abstBodyNode makeAbstBodyNode2(ltoken tok, ltokenList names);

/* Function and claim scopes (closed by the grammar after the node). */
void enterFcnScope(kviTypeSpecNode typespec, declaratorNode d, varDeclarationNodeList globals);
void enterClaimScope(paramNodeList params, varDeclarationNodeList globals);
/* The key of a function's signature (byte arithmetic). */
int sortSigNode_key(sort range, sortList domain);
fcnNode makeFcnNode(int special, kviTypeSpecNode typespec, declaratorNode d, varDeclarationNodeList globals,
                    varDeclarationNodeList inits, letDeclNodeList lets, kviPredicateNode checks,
                    kviPredicateNode require, modifyNode modify, kviPredicateNode ensures, kviPredicateNode claim);
fcnNode fcnNode_fromDeclarator(kviTypeSpecNode typespec, declaratorNode d);
claimNode makeClaimNode(ltoken name, paramNodeList params, varDeclarationNodeList globals, letDeclNodeList lets,
                        kviPredicateNode require, programNode body, kviPredicateNode ensure);

/* Modifies clauses and store references. */
modifyNode makeModifyNodeRef(ltoken tok, storeRefNodeList refs);
storeRefNode makeStoreRefNodeTerm(termNode t);
storeRefNode makeStoreRefNodeType(kviTypeSpecNode t, bool isObj);
storeRefNode makeStoreRefNodeInternal(void);
storeRefNode makeStoreRefNodeSystem(void);

/* Exported and private declarations. */
interfaceNode makeExportNodeConst(constDeclarationNode n);
interfaceNode makeExportNodeVar(varDeclarationNode n);
interfaceNode makeExportNodeType(typeNode n);
interfaceNode makeExportNodeFcn(fcnNode n);
interfaceNode makeExportNodeClaim(claimNode n);
interfaceNode makeExportNodeIter(iterNode n);
interfaceNode makePrivateNodeConst(constDeclarationNode n);
interfaceNode makePrivateNodeVar(varDeclarationNode n);
interfaceNode makePrivateNodeType(typeNode n);
interfaceNode makePrivateNodeFcn(fcnNode n);
#endif
