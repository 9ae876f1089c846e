/*
** opForms.cpp: operator forms, names of operators, signatures and trait
** operators: their makers, keys, copies and equality.
**
** A form, a name and a signature own their tokens; a copy copies them.
*/
#include "basic.h"
#include "abstract.h"
#include "kvitokens.h"
#include "symtable.h"
#include "message.h"

namespace {
// While this is true, makeFyxOpNode also enters each named operator it makes into g_symtab.
bool s_traitImport = false;

lsymbol rawSym(ltoken t) { return t == NULL ? lsymbol_undefined : ltoken_getRawText(t); }
// Unlike rawSym, this maps the token's text through abstract_keySymbol before it goes into a key;
// both give lsymbol_undefined for a NULL token.
lsymbol nameSym(ltoken t) { return t == NULL ? lsymbol_undefined : abstract_keySymbol(ltoken_getText(t)); }
} // namespace

union opFormUnion opFormUnion_createAnyOp(ltoken t) {
  union opFormUnion u;
  u.anyop = t;
  return u;
}

union opFormUnion opFormUnion_createMiddle(int middle) {
  union opFormUnion u;
  u.middle = middle;
  return u;
}

// Tells which member of the content union is live: the token anyop for these kinds, otherwise the
// number middle. Copying, freeing and comparing rely on it, so a new kind that holds a token must
// be covered here, or its token is neither copied nor freed.
static bool hasToken(int kind) { return (kind >= OPF_ANYOP && kind <= OPF_MANYOPM) || (kind >= OPF_SELECT && kind <= OPF_MMAP); }
static bool hasPlaces(int kind) { return kind >= OPF_MIDDLE && kind <= OPF_BMMIDDLEM; }

// The key lies in 0 to 255. For a form with places, were its kind 10 with 1 place and a token
// symbol of 7, inner would be 1 + 20 + 2 = 23 and the key 46 + 2 + 7 = 55.
int opFormNode_computeKey(opFormNode op) {
  int kind = op->kind;
  unsigned int key;
  if (kind == OPF_IF) {
    key = 3;
  } else if (kind >= OPF_ANYOP && kind <= OPF_MANYOPM) {
    key = (unsigned int)kind * 2 + 2 + nameSym(op->content.anyop);
  } else if (hasPlaces(kind)) {
    unsigned int inner = ((unsigned int)op->content.middle + (unsigned int)kind * 2 + 2) % 256;
    key = inner * 2 + 2 + rawSym(op->tok);
  } else if (kind >= OPF_SELECT && kind <= OPF_MMAP) {
    key = (unsigned int)kind * 2 + 2 + rawSym(op->content.anyop);
  } else {
    key = 0;
  }
  return (int)(key % 256);
}

// Takes over the tokens passed in. The key is computed last because it reads the other fields.
opFormNode makeOpFormNode(ltoken tok, int kind, union opFormUnion content, ltoken close) {
  opFormNode op = dnew(struct s_opFormNode);
  op->tok = tok;
  op->kind = kind;
  op->content = content;
  op->close = close;
  if (kind < 0 || kind >= OPF_KINDS) {
    llbug(message("makeOpFormNode: unknown opFormKind: %d", kind));
    op->key = 0;
  } else {
    op->key = opFormNode_computeKey(op);
  }
  return op;
}

opFormNode opFormNode_copy(opFormNode op) {
  if (op == NULL) return NULL;
  opFormNode r = dnew(struct s_opFormNode);
  *r = *op;
  // The structure assignment left both forms pointing at the same tokens; without fresh copies,
  // freeing both forms would free each token twice. The key is carried over unchanged.
  r->tok = ltoken_copy(op->tok);
  r->close = ltoken_copy(op->close);
  if (hasToken(op->kind)) r->content.anyop = ltoken_copy(op->content.anyop);
  return r;
}

void opFormNode_free(opFormNode op) {
  if (op == NULL) return;
  ltoken_free(op->tok);
  ltoken_free(op->close);
  if (hasToken(op->kind)) ltoken_free(op->content.anyop);
  sfree(op);
}

// Takes over t. The if-then-else name becomes an OPF_IF form instead of an identifier and t is
// freed at once, so a caller must not use t afterwards.
nameNode makeNameNodeId(ltoken t) {
  nameNode n = dnew(struct s_nameNode);
  if (t != NULL && ltoken_getText(t) == abstract_ifThenElseName() && abstract_ifThenElseName() != 0) {
    n->isOpId = false;
    n->content.opform = makeOpFormNode(NULL, OPF_IF, opFormUnion_createMiddle(0), NULL);
    ltoken_free(t);
  } else {
    n->isOpId = true;
    n->content.opid = t;
  }
  return n;
}

nameNode makeNameNodeForm(opFormNode op) {
  nameNode n = dnew(struct s_nameNode);
  n->isOpId = false;
  n->content.opform = op;
  return n;
}

nameNode nameNode_copy(nameNode n) {
  if (n == NULL) return NULL;
  if (n->isOpId) return makeNameNodeId(ltoken_copy(n->content.opid));
  return makeNameNodeForm(opFormNode_copy(n->content.opform));
}

// A NULL result is reported but still returned.
nameNode nameNode_copySafe(nameNode n) {
  nameNode r = nameNode_copy(n);
  if (r == NULL) llbug(message("llassert failed: ret != NULL"));
  return r;
}

bool nameNode_equal(nameNode a, nameNode b) {
  if (a == b) return true;
  if (a == NULL || b == NULL || a->isOpId != b->isOpId) return false;
  if (a->isOpId) {
    return lsymbol_equalName(ltoken_getText(a->content.opid), ltoken_getText(b->content.opid));
  }
  opFormNode x = a->content.opform, y = b->content.opform;
  if (x == NULL || y == NULL) return x == y;
  if (x->kind != y->kind) return false;
  int k = x->kind;
  if (k == OPF_IF) return true;
  if (hasToken(k)) {
    return lsymbol_equalName(ltoken_getText(x->content.anyop), ltoken_getText(y->content.anyop));
  }
  if (k >= OPF_MIDDLE && k <= OPF_MMIDDLEM) {
    return x->content.middle == y->content.middle && rawSym(x->tok) == rawSym(y->tok) &&
           rawSym(x->close) == rawSym(y->close);
  }
  // The remaining kinds are compared by their number of places alone; their tokens play no part.
  return x->content.middle == y->content.middle;
}

lsymbol nameNode_key(nameNode n) {
  if (n == NULL) return 0;
  if (n->isOpId) return abstract_keySymbol(ltoken_getText(n->content.opid));
  return n->content.opform == NULL ? 0 : (lsymbol)n->content.opform->key;
}

// The token still belongs to the name and must not be freed by the caller. It is NULL for a form
// made without one, such as the if-then-else form.
ltoken nameNode_errorToken(nameNode n) {
  if (n == NULL) return NULL;
  if (n->isOpId) return n->content.opid;
  return n->content.opform == NULL ? NULL : n->content.opform->tok;
}

void nameNode_free(nameNode n) {
  if (n == NULL) return;
  if (n->isOpId) ltoken_free(n->content.opid);
  else opFormNode_free(n->content.opform);
  sfree(n);
}

// Doubling at each step makes the order of the domain count: with range symbol 5, the domain 3, 4
// gives 7, 19, 44, while 4, 3 gives 7, 20, 45. Unsigned wrap-around on a long domain does not
// change the remainder by 256.
static int sigKey(ltokenList domain, ltoken range) {
  unsigned int key = nameSym(range) + 2;
  for (int i = 0; i < ltokenList_size(domain); i++) {
    key = key * 2 + nameSym(domain->elements[(size_t)i]) + 2;
  }
  return (int)(key % 256);
}

// Takes over its arguments. The key is fixed here, so changing the domain or range later would
// mislead sigNode_equal.
sigNode makeSignatureNode(ltoken tok, ltokenList domain, ltoken range) {
  sigNode s = dnew(struct s_sigNode);
  s->tok = tok;
  s->domain = domain;
  s->range = range;
  s->key = sigKey(domain, range);
  return s;
}

sigNode sigNode_copy(sigNode s) {
  if (s == NULL) return NULL;
  return makeSignatureNode(ltoken_copy(s->tok), ltokenList_copy(s->domain), ltoken_copy(s->range));
}

bool sigNode_equal(sigNode a, sigNode b) {
  if (a == b) return true;
  if (a == NULL || b == NULL) return false;
  // Comparing the keys first rejects most differing signatures cheaply; equal keys prove nothing,
  // so the names are still compared.
  return a->key == b->key && lsymbol_equalName(ltoken_getText(a->range), ltoken_getText(b->range)) &&
         ltokenList_equal(a->domain, b->domain);
}

int sigNode_arity(sigNode s) { return s == NULL ? 0 : ltokenList_size(s->domain); }

void sigNode_free(sigNode s) {
  if (s == NULL) return;
  ltokenList_freeWithTokens(s->domain);
  ltoken_free(s->tok);
  ltoken_free(s->range);
  sfree(s);
}

void abstract_setTraitImport(bool on) { s_traitImport = on; }
bool abstract_traitImport(void) { return s_traitImport; }

fyxOp makeFyxOpNode(nameNode name, sigNode sig) {
  fyxOp op = dnew(struct s_fyxOp);
  op->name = name;
  op->signature = sig;
  // The symbol table is handed copies, since the operator keeps its own name and fyxOp_free frees
  // it.
  if (s_traitImport && name != NULL) {
    (void)symtable_enterOp(g_symtab, nameNode_copySafe(name), sigNode_copy(sig));
  }
  return op;
}

// The name is copied but the signature is shared with the original. While trait import is on,
// copying also enters the operator into the symbol table again.
fyxOp fyxOp_copy(fyxOp op) {
  if (op == NULL) return NULL;
  return makeFyxOpNode(nameNode_copy(op->name), op->signature);
}

bool fyxOp_equal(fyxOp a, fyxOp b) {
  if (a == b) return true;
  if (a == NULL || b == NULL) return false;
  return nameNode_equal(a->name, b->name) && sigNode_equal(a->signature, b->signature);
}

// The signature is left alone, because copies made by fyxOp_copy may still point to it.
void fyxOp_free(fyxOp op) {
  if (op == NULL) return;
  nameNode_free(op->name);
  sfree(op);
}
