/*
** kvh.h: generated headers of specifications.
**
** With the flag kvh on, each specification file also yields a C header,
** its root name with ".kvh", in the current directory.  While the file is
** parsed its texts (include lines, extern declarations, typedefs, forward
** tags, prototypes) are collected in a scratch file, the root name with
** ".kvh_tmp"; kvh_close writes the header from it under a banner comment,
** turning the layout bytes the texts carry into blanks:
**   KVH_BREAK  a blank after text on the line, else the indentation;
**   KVH_INDENT the indentation grows by 4;
**   KVH_UNDENT the indentation shrinks by 4.
** The scratch file is noted with the driver, so that a run ending before
** kvh_close (a fatal error or an interrupt during the parse) removes it.
*/
#ifndef GARVEK_KVH_H
#define GARVEK_KVH_H

#include "basic.h"
#include "abstract.h"

#define KVH_BREAK '\x01'
#define KVH_INDENT '\x02'
#define KVH_UNDENT '\x03'

/* Before a specification file is parsed: with kvh on, opens the scratch
** file of src's root name.  The first scratch file of a run that cannot be
** opened is reported ("Cannot write .kvh file: %s.kvh", a specification
** error); no header is made for that file. */
void kvh_init(tsource src);
/* After the parse: writes the header from the scratch file and removes the
** scratch file.  A header that cannot be opened is a specification error
** ("Cannot open kvh file for output: %s"). */
void kvh_close(void);

/* Writes text (when not empty) and a newline to the scratch file; text is
** consumed in any case. */
void kvh_outputLine(cstring text);
/* The include lines of the imports among the interface nodes: bracketed
** ones first, then "bool.h", then the others, then an empty line. */
void kvh_processImports(interfaceNodeList l);

/* Header texts of exported declarations (new strings); NULL when no header
** is being made, or for an abstract type. */
cstring kvh_getVarDecl(kviTypeSpecNode t, initDeclNodeList decls, int qualifier);
cstring kvh_getTypeDecl(typeNode t);
cstring kvh_getFcnDecl(kviTypeSpecNode t, declaratorNode d);

/* "struct %s;" / "union %s;" for a tag first used without its members. */
void kvh_outputForwardStruct(ltoken tag);
void kvh_outputForwardUnion(ltoken tag);

/* A declarator's C text (parameters with their names in comments); "?"
** for none.  A new string. */
cstring kvh_declaratorText(typeExpr x);

#endif
