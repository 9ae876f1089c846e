/*
** clabstract.h: the C grammar's declaration and clause actions.
**
** C declarations arrive in pieces (a type specifier, then declarator after
** declarator, perhaps clauses, old-style parameter declarations or a
** body).  These actions keep the small process-wide parse state between
** the pieces and, once a declarator is complete, make its entry, give it
** its storage class and clauses, add it to the right scope and enter
** function bodies.  The clause half (globals, modifies and state clauses)
** collects what the clauses name for the function being declared.
**
** The state is not reset between files.  Names passed in are consumed;
** declarators (idDecl) are read, not consumed, unless said otherwise.
*/
#ifndef GARVEK_CLABSTRACT_H
#define GARVEK_CLABSTRACT_H

#include "basic.h"
#include "qual.h"
#include "lltok.h"

/* ---- Type-name mode (read by the scanner) ---- */
bool decl_typeNamesExpected(void);
void decl_setTypeNamesExpected(bool on);
/* The type location saved before a function declarator's parameters and
** restored after them. */
void decl_saveTypeLocation(void);
void decl_restoreTypeLocation(void);

/* ---- State steps ---- */
void decl_beginVars(qtype q);            /* q taken over */
void decl_endVars(void);
void decl_beginTypedef(qtype q);         /* q taken over */
void decl_endTypedef(void);
void decl_setStorageClass(int code);     /* 0 none, 1 extern, 2 static */
void decl_applyStorageClass(uentry e);
void decl_clearPending(void);
void params_set(uentryList l);           /* borrowed */
void params_clear(void);
/* A parameter list the parser throws away: when it is the one params_set
** gave, the current parameters are cleared (the list is not freed). */
void params_forget(uentryList l);
void decl_saveLocation(void);
void params_saveOldStyle(uentryList l);  /* taken over */

/* ---- Declaration steps ---- */
void decl_namedDecl(idDecl d);
void decl_constant(qtype q, idDecl d);                       /* both consumed */
void decl_constantWithValue(qtype q, idDecl d, exprNode e);  /* all consumed */
void decl_functionDeclaration(idDecl d);                     /* d consumed */
void decl_functionHeader(idDecl d);                          /* d consumed */
/* Where the name of the function just defined stands (owned by the
** caller; NULL when not known): its definition's location. */
fileloc decl_takeFunctionHeaderLoc(void);
void params_finishOldStyle(void);
void unsetProcessingVars(void);
uentryList params_fixOldStyle(uentryList l);
uentryList params_oldStyleIdList(uentryList l);
void params_declareCurrent(void);
uentry decl_paramFromIdDecl(idDecl d);
void decl_vaDcl(void);
ctype decl_struct(cstring name, uentryList fields);
ctype decl_union(cstring name, uentryList fields);
ctype decl_unnamedStruct(uentryList fields);
ctype decl_unnamedUnion(uentryList fields);
ctype decl_structTagRef(cstring name);
ctype decl_unionTagRef(cstring name);
ctype decl_enum(cstring name, enumNameList members);
ctype decl_unnamedEnum(enumNameList members);
ctype decl_enumTagRef(cstring name);
uentryList decl_fieldList(idDeclList decls, qtype q);   /* decls consumed, q read */
uentryList decl_fieldsOfType(qtype q);                  /* q read */
void scope_exitInnerBlock(void);

/* Grammar helpers: a typed parameter (paramDecl with a type specifier: q
** and d consumed), an untyped one (a bare name, consumed), an enumerator
** (name and value consumed; the name is returned), and the parenthesised
** base of an abstract declarator. */
uentry decl_typedParam(qtype q, idDecl d);
uentry decl_untypedParam(cstring name);
cstring decl_enumerator(cstring name, exprNode value);
/* Before the first enumerator of a list: its value is 0. */
void decl_enumeratorsStart(void);
ctype decl_markParenBase(ctype c);

/* ---- Clause actions ---- */
void globMods_begin(void);
void globMods_end(void);
bool globMods_isProcessing(void);
void globals_beginList(void);
void globals_endList(void);
void globals_setNone(void);
void globals_add(sRef s, qualList quals);          /* quals consumed */
sRef globals_specialRef(cstring name);
sRef globals_refOfEntry(uentry e);                /* none for a non-variable */
void globals_applyQuals(sRef s, qualList quals);
void mods_set(sRefSet s);                          /* taken over */
sRef mods_refOfName(cstring name);
void mods_checkVarName(uentry e);
sRef mods_refOfIdentifier(uentry e);               /* a parameter of that name wins */
sRef mods_arrayFetch(sRef s);
sRef mods_deref(sRef s);
sRef mods_dotField(sRef s, cstring name);
sRef mods_arrowField(sRef s, cstring name);
void clauses_addSpecial(lltok tok, sRefSet s);     /* s consumed */
void clauses_addState(lltok tok, int kind, sRefSet s);
sRef stateClause_refOfName(cstring name);
sRef stateClause_refOfEntry(uentry e);
void decl_attachClauses(uentry e);
void clauses_clear(void);

/* Special function codes and ARGSUSED for the next function. */
void decl_setSpecialCode(qual code);
bool decl_hasSpecialCode(void);
void decl_applySpecialCode(uentry e);
void decl_setArgsUsed(void);
void decl_applyArgsUsed(uentry e);

/* Iterators. */
uentry decl_iter(cstring name, uentryList params);
void iter_beginArgs(uentry iter);
void iter_nextParam(void);
int iterParamNo(void);
uentry getCurrentIter(void);
bool processingIterVars(void);

/* Forgets every pending declaration and clause: the state a run starts
** with (call it before a run that follows another in the same process).
** The pending type, locations and clause sets are freed; the entries of a
** pending old-style header are dropped, since the tables may share them. */
void clabstract_resetState(void);
void clabstract_abandonDeclaration(void); /* after a parse error: the same, what it owns freed */

#endif
