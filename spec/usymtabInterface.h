/*
** usymtabInterface.h: the declarations of a specification entered into the
** C symbol table as specified entries.
*/
#ifndef GARVEK_USYMTABINTERFACE_H
#define GARVEK_USYMTABINTERFACE_H

#include "basic.h"
#include "abstract.h"
#include "ctype.h"

/* The type id given for a function that is no operation of an abstract
** type. */
#define USYMTAB_NOTYPEID (-17)

void declareConstant(constDeclarationNode c, bool isPrivate);
void declareVar(varDeclarationNode v, bool isPrivate);
void declareType(typeNode t, bool isPrivate);
void declareFcn(fcnNode f, typeId tid, bool isPrivate, bool withClauses);
void declareIter(iterNode i);

#endif
