/*
** kvh.h: generated headers of specifications.
*/
#ifndef GARVEK_KVH_H
#define GARVEK_KVH_H

#include "basic.h"
#include "abstract.h"

/* With kvh on, starts the generated header of the specification name. */
void kvh_start(const char *name);
/* Completes a header that was started. */
void kvh_finish(void);

/* Writes text and a newline to the header being made (text is consumed). */
void kvh_outputLine(cstring text);
/* The include lines of the imports among the interface nodes. */
void kvh_processImports(interfaceNodeList l);
/* Header texts of exported declarations (NULL when there is none). */
cstring kvh_getVarDecl(kviTypeSpecNode t, initDeclNodeList decls, int qualifier);
cstring kvh_getTypeDecl(typeNode t);
cstring kvh_getFcnDecl(kviTypeSpecNode t, declaratorNode d);
/* Forward declarations of a tag first used without its members. */
void kvh_outputForwardStruct(ltoken tag);
void kvh_outputForwardUnion(ltoken tag);

#endif
