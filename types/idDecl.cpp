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
#include "uentryList.h"

#include <vector>

static const int kIdDeclListStep = 4;

/* ---- Queries ---- */

const char *idDecl_getName(idDecl d) { return d == nullptr ? nullptr : d->id; }

ctype idDecl_getCtype(idDecl d) {
  (void)idDecl_closeParens(d);
  return (d == nullptr || d->typ == nullptr) ? ctype_unknown : qtype_getType(d->typ);
}

qualList idDecl_getQuals(idDecl d) {
  return (d == nullptr || d->typ == nullptr) ? nullptr : qtype_getQuals(d->typ);
}

cstring idDecl_unparse(idDecl d) {
  if (d == nullptr) return cstring_copy("<undefined id>");
  (void)idDecl_closeParens(d);
  return message("%s : %q", d->id, qtype_unparse(d->typ));
}

/* ---- Construction and release ---- */

idDecl idDecl_create(cstring name, qtype t) {
  idDecl d = dnew(struct s_idDecl);
  d->id = name;
  d->typ = t;
  d->pending = nullptr;
  return d;
}

static void idDecl_dropLayers(idDecl d);

void idDecl_free(idDecl d) {
  if (d == nullptr) return;
  idDecl_dropLayers(d);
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
  /* The layers read so far are part of the type being replaced. */
  if (d != nullptr) idDecl_dropLayers(d);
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

/* The layers of t from the outside in (pointers, open and fixed arrays,
** function results), down to its innermost base. */
static ctype idDecl_layers(ctype t, std::vector<ctype> &chain) {
  ctype c = t;
  for (;;) {
    if (c < 0 || c >= cttable_size()) break;
    ctbase cb = ctype_getCtbase(c);
    if (cb == nullptr) break;
    if (cb->type == CT_POINTER || cb->type == CT_ARRAY) {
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
  return c;
}

/* The layer that type l is, over r (a function shares l's parameters). */
static ctype idDecl_applyLayer(ctype l, ctype r) {
  ctbase cb = ctype_getCtbase(l);
  switch (cb->type) {
    case CT_POINTER: return ctype_makePointer(r);
    case CT_ARRAY: return ctype_makeArray(r);
    case CT_FIXEDARRAY: return ctype_makeFixedArray(r, cb->contents.farray.size);
    default: return cttable_addComplex(ctbase_makeSharedFunction(r, cb->contents.fcn.params));
  }
}

/* Its innermost base (the unknown type until the declaration specifiers
** are joined in) is replaced by layer, and the layers are rebuilt over
** it one by one, so the cost is the depth of t whatever it holds. */
ctype idDecl_buildInner(ctype t, ctype layer) {
  if (t == ctype_undefined || t == ctype_unknown) return layer;
  if (layer == ctype_unknown) return t;
  std::vector<ctype> chain;
  (void)idDecl_layers(t, chain);
  ctype r = layer;
  for (size_t i = chain.size(); i-- > 0;) r = idDecl_applyLayer(chain[i], r);
  return r;
}

ctype idDecl_reverseLayers(ctype rev) {
  if (rev == ctype_undefined) return ctype_unknown;
  std::vector<ctype> chain;
  ctype base = idDecl_layers(rev, chain);
  /* One layer reads the same both ways. */
  if (chain.size() <= 1) return rev;
  ctype r = base;
  for (ctype l : chain) r = idDecl_applyLayer(l, r);
  return r;
}

/* One layer read: a pointer, an open array, an array of size elements or
** a function of params (owned until the layer is joined). */
struct idDeclLayer {
  enum Kind { POINTER, ARRAY, FIXEDARRAY, FUNCTION } kind;
  int size;
  uentryList params;
};

struct idDeclLayers {
  std::vector<idDeclLayer> layers;
};

static void idDecl_dropLayers(idDecl d) {
  if (d->pending == nullptr) return;
  for (idDeclLayer &l : d->pending->layers) {
    if (l.kind == idDeclLayer::FUNCTION) uentryList_free(l.params);
  }
  delete d->pending;
  d->pending = nullptr;
}

static void idDecl_addLayer(idDecl d, idDeclLayer::Kind kind, int size, uentryList params) {
  if (d->pending == nullptr) d->pending = new idDeclLayers;
  d->pending->layers.push_back(idDeclLayer{kind, size, params});
}

idDecl idDecl_closeParens(idDecl d) {
  if (d == nullptr || d->pending == nullptr) return d;
  idDeclLayers *p = d->pending;
  d->pending = nullptr;
  /* The last layer read is the innermost: build from it outwards. */
  ctype r = ctype_unknown;
  for (size_t i = p->layers.size(); i-- > 0;) {
    idDeclLayer &l = p->layers[i];
    switch (l.kind) {
      case idDeclLayer::POINTER: r = ctype_makePointer(r); break;
      case idDeclLayer::ARRAY: r = ctype_makeArray(r); break;
      case idDeclLayer::FIXEDARRAY: r = ctype_makeFixedArray(r, l.size); break;
      case idDeclLayer::FUNCTION: r = ctype_makeFunction(r, l.params); break;
    }
  }
  delete p;
  if (d->typ == nullptr) d->typ = qtype_unknown();
  qtype_setType(d->typ, idDecl_buildInner(qtype_getType(d->typ), r));
  return d;
}

idDecl idDecl_markParens(idDecl d) {
  llassert(idDecl_isDefined (d));
  return d;
}

idDecl idDecl_wrapPointers(idDecl d, int n) {
  llassert(idDecl_isDefined (d));
  if (d == nullptr) return d;
  for (int i = 0; i < n; i++) idDecl_addLayer(d, idDeclLayer::POINTER, 0, nullptr);
  return d;
}

idDecl idDecl_addArray(idDecl d) {
  llassert(idDecl_isDefined (d));
  if (d != nullptr) idDecl_addLayer(d, idDeclLayer::ARRAY, 0, nullptr);
  return d;
}

idDecl idDecl_addFixedArray(idDecl d, int n) {
  llassert(idDecl_isDefined (d));
  if (d != nullptr) idDecl_addLayer(d, idDeclLayer::FIXEDARRAY, n, nullptr);
  return d;
}

idDecl idDecl_addFunction(idDecl d, uentryList params) {
  llassert(idDecl_isDefined (d));
  if (d == nullptr) {
    uentryList_free(params);
    return d;
  }
  idDecl_addLayer(d, idDeclLayer::FUNCTION, 0, params);
  return d;
}

idDecl idDecl_addParamsFunction(idDecl d, uentryList params) {
  /* The implicit annotations are those of the flags as the list is read. */
  ctbase_fixImpParams(params);
  return idDecl_addFunction(d, params);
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
