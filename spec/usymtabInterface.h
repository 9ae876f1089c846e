/*
** usymtabInterface.h: the declarations of a specification entered into the
** C symbol table as specified entries.
**
** The spec grammar calls one declare operation for each exported or
** private declaration before it makes the declaration's node; the entries
** carry the specification's locations, so that the C code checked later
** is held against them.
*/
#ifndef GARVEK_USYMTABINTERFACE_H
#define GARVEK_USYMTABINTERFACE_H

#include <string>
#include <vector>

#include "basic.h"
#include "abstract.h"
#include "fileloc.h"
#include "ctype.h"
#include "sort.h"

/* The type id given for a function that is no operation of an abstract
** type. */
#define USYMTAB_NOTYPEID (-17)

/* isPrivate: the declaration stands inside a spec (private) part. */
void declareConstant(constDeclarationNode c, bool isPrivate);
void declareVar(varDeclarationNode v, bool isPrivate);
void declareType(typeNode t, bool isPrivate);
/* tid: the abstract type whose operation f is, or USYMTAB_NOTYPEID;
** withClauses: convert the globals, modifies and checks clauses. */
void declareFcn(fcnNode f, typeId tid, bool isPrivate, bool withClauses);
void declareIter(iterNode i);
/* Whether tok names a type of the loaded library that the spec has not
** declared; it is then entered in the spec symbol table as a type name. */
bool declareLibraryTypeName(ltoken tok);
/* Whether tok, named in a globals list as of sort s, is a variable of the
** loaded library that the spec has not declared; it is then entered in
** the spec symbol table as a global variable. */
bool declareLibraryVariable(ltoken tok, sort s);

/* What an interface-symbol file carries of the C entry named name: for a
** function "HASMODS TYPE GLOBALS MODIFIES STATES" (each list of references
** comma separated, "-" when empty; the states are the annotations of its
** result), for a variable "CHECKED TYPE STATES"; empty for anything else.
** The parameters' annotations stand in the type. */
std::string kvsEntryText(const char *name);
/* Reads such a text of a function (one without its states, as a file of
** an older version writes it, too) and, with enter, enters the function
** name with what it says, at loc; false for a text that cannot be read
** whole. */
bool kvsEntryFunction(const char *name, const char *text, fileloc loc, bool enter);
/* Reads such a text of a variable and, with enter, gives the variable
** name (of this file) its type where it has none and its annotations, set
** at loc; false for a text that cannot be read whole, or, with enter, no
** such variable. */
bool kvsEntryVariable(const char *name, const char *text, fileloc loc, bool enter);
/* The iterators the specifications of this run declared or imported, in
** the order they came, each once. */
const std::vector<std::string> &kvsIterators(void);
/* What an interface-symbol file carries of the iterator name: the type of
** its parameters with their annotations; empty when name is no iterator. */
std::string kvsIterText(const char *name);
/* Reads such a text and, with enter, enters the iterator name and its end
** at loc; false for a text that is no iterator's, read whole. */
bool kvsEntryIterator(const char *name, const char *text, fileloc loc, bool enter);

/* The annotated C type of a type specifier (new), declaring the struct,
** union and enum tags and enum members it defines. */
qtype convertKviTypeSpecNode(kviTypeSpecNode t);
/* A declarator's pointers, arrays and parameter lists applied to base. */
ctype convertTypeExpr(ctype base, typeExpr e);
/* The name token inside a declarator (borrowed; NULL for none). */
ltoken getVarName(typeExpr e);
/* The C type of a list of C type words or a type name. */
ctype convertLeaves(ltokenList tokens);
/* The entry of one parameter (the shared marker for "..."); paramno
** counts from 0. */
uentry paramNode_toUentry(paramNode p, int paramno);
/* The storage a term of f's modifies clause denotes, or NULL; params are
** f's converted parameters (borrowed). */
sRef fixTermNode(termNode t, fcnNode f, uentryList params);
sRef processTermNode(opFormNode op, termNodeList args, fcnNode f, uentryList params);

#endif
