/*
** idDecl.h: declared names with their qualified types, and lists of them.
**
** A C declarator gives a name together with the type it builds and the
** words (qualifiers, storage classes, annotations) written with it.  The
** grammar carries that pair as an idDecl, completes its type once the
** declaration specifiers are known and hands it to the entry
** constructors.  Member declarators of one struct or union declaration
** are collected in an idDeclList.
**
** NULL is the undefined idDecl; the queries accept it.
*/
#ifndef GARVEK_IDDECL_H
#define GARVEK_IDDECL_H

#include "basic.h"
#include "qtype.h"
#include "glist.h"

struct s_idDecl {
  cstring id;   /* owned; NULL for an unnamed declarator */
  qtype typ;    /* owned; may be NULL */
  /* The type of a parenthesised inner declarator whose suffixes are
  ** still being collected: while it is set, typ holds only the suffixes
  ** (arrays and functions of the unknown type), which belong at its
  ** innermost base.  ctype_undefined otherwise. */
  ctype parenBase;
};

/* The elements are owned with the list. */
struct s_idDeclList : gList<idDecl> {};

#define idDecl_undefined ((idDecl) nullptr)
inline bool idDecl_isDefined(idDecl d) { return d != nullptr; }
inline bool idDecl_isUndefined(idDecl d) { return d == nullptr; }

/* ---- Queries ---- */
const char *idDecl_getName(idDecl d);  /* borrowed; NULL for NULL */
ctype idDecl_getCtype(idDecl d);       /* unknown without a qualified type */
qualList idDecl_getQuals(idDecl d);    /* borrowed; NULL without one */
cstring idDecl_unparse(idDecl d);      /* new: "name : qualified type" */

/* ---- Construction and release ---- */
idDecl idDecl_create(cstring name, qtype t);  /* both taken over */
void idDecl_free(idDecl d);

/* ---- Changes (d must be defined) ---- */
qtype idDecl_getTyp(idDecl d);               /* borrowed */
void idDecl_setTyp(idDecl d, qtype t);       /* old one freed, t taken */
void idDecl_addQual(idDecl d, qual q);
void idDecl_setCtype(idDecl d, ctype c);
/* The declarator's type is built on the base type of the declaration
** specifiers and base's words are appended; base is not consumed. */
idDecl idDecl_buildOnBase(idDecl d, qtype base);
/* As idDecl_buildOnBase; a parameter of function type then becomes a
** pointer to function. */
idDecl idDecl_buildParamType(idDecl d, qtype base);
/* The type is put inside the expected-function placeholder. */
idDecl idDecl_wrapExpectedFunction(idDecl d);
/* n pointer levels at the innermost base of the declarator's type (the
** pointed-to type is what the declaration specifiers give): *f(int) is a
** function returning a pointer, *(*g)(int) a pointer to such a function,
** *a[3] an array of pointers.  Parentheses are closed first. */
idDecl idDecl_wrapPointers(idDecl d, int n);
/* A parenthesised declarator: the array and function suffixes that
** follow it apply at its innermost base, so (*a)[4] is a pointer to an
** array and (*f)(int) a pointer to a function.  Closes an inner group
** first. */
idDecl idDecl_markParens(idDecl d);
/* Puts the collected suffixes of a parenthesised declarator at its
** innermost base; nothing for a declarator without one.  The grammar
** closes every declarator before it is used. */
idDecl idDecl_closeParens(idDecl d);

/* t with its innermost base replaced by layer, inside every pointer,
** array and function result: a declarator's type (built on the unknown
** type) completed by what comes after it. */
ctype idDecl_buildInner(ctype t, ctype layer);

/* ---- Lists ---- */
idDeclList idDeclList_singleton(idDecl d);   /* 4 slots */
idDeclList idDeclList_add(idDeclList s, idDecl d);
/* 4 more free slots, or as many as the list holds when that is more. */
void idDeclList_grow(idDeclList s);
void idDeclList_free(idDeclList s);          /* with the elements */
int idDeclList_size(idDeclList s);
idDecl idDeclList_getN(idDeclList s, int n); /* borrowed */

#endif
