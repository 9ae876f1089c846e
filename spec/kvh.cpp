/*
** kvh.cpp: generated headers (not written yet: no header is made).
*/
#include "basic.h"
#include "kvh.h"
#include "cstring.h"

void kvh_start(const char *name) { (void)name; }

void kvh_finish(void) {}

void kvh_outputLine(cstring text) { cstring_free(text); }

void kvh_processImports(interfaceNodeList l) { (void)l; }

cstring kvh_getVarDecl(kviTypeSpecNode t, initDeclNodeList decls, int qualifier) {
  (void)t;
  (void)decls;
  (void)qualifier;
  return NULL;
}

cstring kvh_getTypeDecl(typeNode t) {
  (void)t;
  return NULL;
}

cstring kvh_getFcnDecl(kviTypeSpecNode t, declaratorNode d) {
  (void)t;
  (void)d;
  return NULL;
}

void kvh_outputForwardStruct(ltoken tag) { (void)tag; }

void kvh_outputForwardUnion(ltoken tag) { (void)tag; }
