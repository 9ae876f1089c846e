/*
** idDecl.cpp: declared names with their qualified types, and lists of them.
*/
#include "basic.h"
#include "idDecl.h"
#include "qtype.h"
#include "ctype.h"
#include "cstring.h"
#include "message.h"
#include "ctbase.h"

#include <vector>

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

/* The declarator's type rebuilt on the base and base's words appended.  A
** base that is not an alternative type goes in at the innermost base in
** one pass over the declarator's layers, so a declarator of any depth is
** joined in time linear in its depth. */
static void idDecl_joinBase(idDecl t, qtype base) {
  if (t->typ == nullptr || base == nullptr || ctype_isConj(qtype_getType(base))) {
    t->typ = qtype_newQbase(t->typ, base);
    return;
  }
  ctype declared = qtype_getType(t->typ);
  qtype_setType(t->typ, ctype_unknown);
  t->typ = qtype_newQbase(t->typ, base);
  qtype_setType(t->typ, idDecl_buildInner(declared, qtype_getType(t->typ)));
}

idDecl idDecl_buildOnBase(idDecl t, qtype base) {
  llassert(idDecl_isDefined (t));
  (void)idDecl_closeParens(t);
  if (t != nullptr) idDecl_joinBase(t, base);
  return t;
}

idDecl idDecl_buildParamType(idDecl t, qtype base) {
  llassert(idDecl_isDefined (t));
  if (t == nullptr) return t;
  (void)idDecl_closeParens(t);
  idDecl_joinBase(t, base);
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

/* The layers of a declarator's type, from the outside in: pointers, open
** and fixed arrays, function results.  Its innermost base (the unknown
** type until the declaration specifiers are joined in) is replaced by
** layer, and the layers are rebuilt over it one by one, so the cost is
** the depth of t whatever it holds. */
ctype idDecl_buildInner(ctype t, ctype layer) {
  if (t == ctype_undefined || t == ctype_unknown) return layer;
  if (layer == ctype_unknown) return t;
  std::vector<ctype> chain;
  ctype c = t;
  for (;;) {
    if (c < 0 || c >= cttable_size()) break;
    ctbase cb = ctype_getCtbase(c);
    if (cb == nullptr) break;
    if (cb->type == CT_PTR || cb->type == CT_ARRAY) {
      chain.push_back(c);
      c = cb->contents.base;
    } else if (cb->type == CT_FIXEDARRAY) {
      chain.push_back(c);
      c = cb->contents.farray.base;
    } else if (cb->type == CT_FCN) {
      chain.push_back(c);
      c = cb->contents.fcn.rettype;
    } else {
      break;
    }
  }
  ctype r = layer;
  for (size_t i = chain.size(); i-- > 0;) {
    ctbase cb = ctype_getCtbase(chain[i]);
    switch (cb->type) {
      case CT_PTR: r = ctype_makePointer(r); break;
      case CT_ARRAY: r = ctype_makeArray(r); break;
      case CT_FIXEDARRAY: r = ctype_makeFixedArray(r, cb->contents.farray.size); break;
      default: r = cttable_addComplex(ctbase_makeSharedFunction(r, cb->contents.fcn.params)); break;
    }
  }
  return r;
}

idDecl idDecl_closeParens(idDecl d) {
  if (d == nullptr || d->parenBase == ctype_undefined) return d;
  ctype group = d->parenBase;
  d->parenBase = ctype_undefined;
  if (d->typ == nullptr) d->typ = qtype_unknown();
  qtype_setType(d->typ, idDecl_buildInner(group, qtype_getType(d->typ)));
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
  qtype_setType(d->typ, idDecl_buildInner(qtype_getType(d->typ), layer));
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
