/*
** idDecl.cpp: declared names with their qualified types, and lists of them.
*/
#include "basic.h"
#include "idDecl.h"
#include "qtype.h"
#include "ctype.h"
#include "cstring.h"
#include "message.h"

static const int kIdDeclListStep = 4;

/* ---- Queries ---- */

const char *idDecl_getName(idDecl d) { return d == nullptr ? nullptr : d->id; }

ctype idDecl_getCtype(idDecl d) {
  return (d == nullptr || d->typ == nullptr) ? ctype_unknown : qtype_getType(d->typ);
}

qualList idDecl_getQuals(idDecl d) {
  return (d == nullptr || d->typ == nullptr) ? nullptr : qtype_getQuals(d->typ);
}

cstring idDecl_unparse(idDecl d) {
  if (d == nullptr) return cstring_copy("<undefined id>");
  return message("%s : %q", d->id, qtype_unparse(d->typ));
}

/* ---- Construction and release ---- */

idDecl idDecl_create(cstring name, qtype t) {
  idDecl d = dnew(struct s_idDecl);
  d->id = name;
  d->typ = t;
  d->parenBase = ctype_undefined;
  return d;
}

void idDecl_free(idDecl d) {
  if (d == nullptr) return;
  cstring_free(d->id);
  qtype_free(d->typ);
  sfree(d);
}

/* ---- Changes ---- */

qtype idDecl_getTyp(idDecl d) {
  llassert(idDecl_isDefined (d));
  return d == nullptr ? nullptr : d->typ;
}

void idDecl_setTyp(idDecl d, qtype t) {
  llassert(idDecl_isDefined (d));
  if (d == nullptr) {
    qtype_free(t);
    return;
  }
  qtype_free(d->typ);
  d->typ = t;
}

void idDecl_addQual(idDecl d, qual q) {
  llassert(idDecl_isDefined (d));
  if (d == nullptr) return;
  d->typ = qtype_addQual(d->typ, q);
}

void idDecl_setCtype(idDecl d, ctype c) {
  llassert(idDecl_isDefined (d));
  if (d != nullptr && d->typ != nullptr) qtype_setType(d->typ, c);
}

idDecl idDecl_buildOnBase(idDecl t, qtype base) {
  llassert(idDecl_isDefined (t));
  (void)idDecl_closeParens(t);
  if (t != nullptr) t->typ = qtype_newQbase(t->typ, base);
  return t;
}

idDecl idDecl_buildParamType(idDecl t, qtype base) {
  llassert(idDecl_isDefined (t));
  if (t == nullptr) return t;
  (void)idDecl_closeParens(t);
  t->typ = qtype_newQbase(t->typ, base);
  if (t->typ != nullptr) {
    ctype c = qtype_getType(t->typ);
    /* A parameter declared as a function is a pointer to one. */
    if (ctype_isFunction(c) && !ctype_isPointer(c)) qtype_setType(t->typ, ctype_makePointer(c));
  }
  return t;
}

idDecl idDecl_wrapExpectedFunction(idDecl d) {
  llassert(idDecl_isDefined (d));
  if (d != nullptr && d->typ != nullptr) qtype_setType(d->typ, ctype_makeExpFcn(qtype_getType(d->typ)));
  return d;
}

/* A declarator's type has the unknown type at its innermost base until
** the declaration specifiers are joined in; rebuilding it on a new base
** puts a layer there, inside every pointer, array and function result. */
static ctype idDecl_innerLayer(ctype t, ctype layer) {
  if (t == ctype_undefined || t == ctype_unknown) return layer;
  if (layer == ctype_unknown) return t;
  return ctype_newBase(t, layer);
}

idDecl idDecl_closeParens(idDecl d) {
  if (d == nullptr || d->parenBase == ctype_undefined) return d;
  ctype group = d->parenBase;
  d->parenBase = ctype_undefined;
  if (d->typ == nullptr) d->typ = qtype_unknown();
  qtype_setType(d->typ, idDecl_innerLayer(group, qtype_getType(d->typ)));
  return d;
}

idDecl idDecl_markParens(idDecl d) {
  llassert(idDecl_isDefined (d));
  if (d == nullptr) return d;
  (void)idDecl_closeParens(d);
  if (d->typ == nullptr) d->typ = qtype_unknown();
  d->parenBase = qtype_getType(d->typ);
  qtype_setType(d->typ, ctype_unknown);
  return d;
}

idDecl idDecl_wrapPointers(idDecl d, int n) {
  llassert(idDecl_isDefined (d));
  if (d == nullptr) return d;
  (void)idDecl_closeParens(d);
  if (d->typ == nullptr || n <= 0) return d;
  ctype layer = ctype_unknown;
  for (int i = 0; i < n; i++) layer = ctype_makePointer(layer);
  qtype_setType(d->typ, idDecl_innerLayer(qtype_getType(d->typ), layer));
  return d;
}

/* ---- Lists ---- */

idDeclList idDeclList_singleton(idDecl d) {
  idDeclList s = gList_create<struct s_idDeclList>(kIdDeclListStep);
  gList_append(s, d, kIdDeclListStep);
  return s;
}

void idDeclList_grow(idDeclList s) {
  if (s != nullptr) gList_grow(s, kIdDeclListStep);
}

idDeclList idDeclList_add(idDeclList s, idDecl d) {
  if (s == nullptr) return idDeclList_singleton(d);
  gList_append(s, d, kIdDeclListStep);
  return s;
}

void idDeclList_free(idDeclList s) {
  if (s == nullptr) return;
  for (int i = 0; i < s->nelements; i++) idDecl_free(s->elements[i]);
  gList_free(s);
}

int idDeclList_size(idDeclList s) { return s == nullptr ? 0 : s->nelements; }

idDecl idDeclList_getN(idDeclList s, int n) {
  if (s == nullptr || n < 0 || n >= s->nelements) {
    llbug(message("idDeclList_getN: out of range: %d (size %d)", n, idDeclList_size(s)));
    return nullptr;
  }
  return s->elements[n];
}
