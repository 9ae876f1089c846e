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
  /* The layers (pointers, arrays, functions) read since the type was
  ** last joined, in the order read: each goes in at the innermost base,
  ** below those read before it.  Kept apart, adding one is a single
  ** step; they are joined into typ when the declarator is closed.  NULL
  ** when there are none; owned, with the parameter lists it holds. */
  struct idDeclLayers *pending;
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
/* The layers of a declarator, each at its innermost base (below every
** layer read before it), so a declarator reads as C reads it: x[2][3] is
** an array of 2 arrays of 3, *x[3] an array of pointers, (*f)(int) a
** pointer to a function, *f(int) a function returning a pointer.  Adding
** a layer takes constant time, whatever the declarator's depth. */
/* n pointer levels. */
idDecl idDecl_wrapPointers(idDecl d, int n);
/* An open array, an array of n elements. */
idDecl idDecl_addArray(idDecl d);
idDecl idDecl_addFixedArray(idDecl d, int n);
/* A function with the parameter list (taken over; NULL for none), as
** ctype_makeFunction makes it; the Params form as
** ctype_makeParamsFunction does (implicit parameter annotations). */
idDecl idDecl_addFunction(idDecl d, uentryList params);
idDecl idDecl_addParamsFunction(idDecl d, uentryList params);
/* A parenthesised declarator: the layers after it go in below the
** layers inside it, as every layer does, so nothing changes here. */
idDecl idDecl_markParens(idDecl d);
/* Joins the layers added since the last join into the declarator's type
** (in linear time); nothing when there are none.  The base operations,
** idDecl_getCtype and idDecl_unparse join first. */
idDecl idDecl_closeParens(idDecl d);

/* t with its innermost base replaced by layer, inside every pointer,
** array and function result: a declarator's type (built on the unknown
** type) completed by what comes after it. */
ctype idDecl_buildInner(ctype t, ctype layer);
/* The layers of rev (pointers, arrays and functions over the unknown
** type) in reverse order, over the unknown type: an abstract declarator
** whose layers were kept reversed, each added outside those before it,
** as read in C's order. */
ctype idDecl_reverseLayers(ctype rev);

/* ---- Lists ---- */
idDeclList idDeclList_singleton(idDecl d);   /* 4 slots */
idDeclList idDeclList_add(idDeclList s, idDecl d);
/* 4 more free slots, or as many as the list holds when that is more. */
void idDeclList_grow(idDeclList s);
void idDeclList_free(idDeclList s);          /* with the elements */
int idDeclList_size(idDeclList s);
idDecl idDeclList_getN(idDeclList s, int n); /* borrowed */

#endif
