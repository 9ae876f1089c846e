/*
** usymtabInterface.cpp: the declarations of a specification entered into
** the C symbol table (not written yet: a specification declares nothing
** on the C side).
*/
#include "basic.h"
#include "usymtabInterface.h"

void declareConstant(constDeclarationNode c, bool isPrivate) {
  (void)c;
  (void)isPrivate;
}

void declareVar(varDeclarationNode v, bool isPrivate) {
  (void)v;
  (void)isPrivate;
}

void declareType(typeNode t, bool isPrivate) {
  (void)t;
  (void)isPrivate;
}

void declareFcn(fcnNode f, typeId tid, bool isPrivate, bool withClauses) {
  (void)f;
  (void)tid;
  (void)isPrivate;
  (void)withClauses;
}

void declareIter(iterNode i) { (void)i; }
