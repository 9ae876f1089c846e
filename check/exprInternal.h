/*
** exprInternal.h: helpers shared by the expression constructor files
** (exprBuild, exprCalls, exprControl, exprBodyChecks).
*/
#ifndef GARVEK_EXPRINTERNAL_H
#define GARVEK_EXPRINTERNAL_H

#include "fileloc.h"
#include "exprNode.h"
#include "lltok.h"

/* A fresh copy of the location of the token just read. */
fileloc exprNode_tokenLocation(void);

/* A jump statement node of the given kind at the token. */
exprNode exprNode_jumpAt(exprNodeKind kind, lltok tok);

/* Storage set to all zero bytes: the pointer fields of the structure at
** base are null. */
void exprNode_zeroFields(sRef base, fileloc loc);
#endif
