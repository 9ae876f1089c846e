/*
** abstract.cpp: the specification syntax tree's module start: the
** built-in names, the operators on bool, the types float and bool, the
** constants TRUE and FALSE; and the set of imported module names.
*/
#include <vector>

#include "basic.h"
#include "abstract.h"
#include "imports.h"
#include "kviscan.h"
#include "sort.h"
#include "symtable.h"
#include "message.h"
#include "nodeLists.h"
#include "llerror.h"
#include "cstring.h"
#include "termNodes.h"
#include "qualList.h"
#include "sRef.h"

namespace {

// These stay 0 until abstract_init gives them their symbols, so code that looks up a name through
// the accessors below has to run after it.
lsymbol s_equalSign = 0, s_eqName = 0, s_boolName = 0, s_capBoolName = 0;
lsymbol s_trueName = 0, s_falseName = 0, s_ifThenElse = 0;
// Owned by this module. It is NULL until the first resetImportSet, which frees and replaces it on
// later calls.
lsymbolSet s_importSet = NULL;

// Makes a new token on each call, so a caller can hand it to a signature or a type record without
// sharing it.
ltoken boolToken(void) { return ltoken_create(simpleId, lsymbol_fromChars("bool")); }

/* The operator form of kind on a copy of the interface scanner's token. */
nameNode builtinForm(wellKnownToken which, int kind) {
  // The scanner keeps t. The form node and the operator union inside it receive separate copies,
  // so neither shares a token with the other or with the scanner.
  ltoken t = KVIWellKnownToken(which);
  return makeNameNodeForm(makeOpFormNode(ltoken_copy(t), kind, opFormUnion_createAnyOp(ltoken_copy(t)), NULL));
}

} // namespace

lsymbol abstract_boolName(void) { return s_boolName; }
lsymbol abstract_BoolName(void) { return s_capBoolName; }
lsymbol abstract_trueName(void) { return s_trueName; }
lsymbol abstract_falseName(void) { return s_falseName; }
lsymbol abstract_ifThenElseName(void) { return s_ifThenElse; }
// Also changes what abstract_keySymbol returns for "Bool", since that function reads s_boolName at
// the time of the call. A later abstract_init puts "bool" back.
void abstract_setBoolName(lsymbol name) { s_boolName = name; }

// Maps two spellings to the name they are keyed under: "=" becomes "\eq" and "Bool" becomes the
// current bool name. Other symbols come back unchanged. Code that stores under a key and code that
// looks it up must both go through this mapping, or the two spellings part ways.
lsymbol abstract_keySymbol(lsymbol s) {
  // The test for 0 matters while the names are still unset: s_capBoolName would then be 0 as well,
  // and after an early abstract_setBoolName the null symbol would turn into bool.
  if (s != 0 && s == s_equalSign) return s_eqName;
  if (s != 0 && s == s_capBoolName) return s_boolName;
  return s;
}

// Equal symbols match at once; otherwise their keys are compared. For "=" and "\eq" both keys are
// "\eq", so they match, while "TRUE" and "true" keep different keys and do not.
bool lsymbol_equalName(lsymbol a, lsymbol b) { return a == b || abstract_keySymbol(a) == abstract_keySymbol(b); }

// Has to run before abstract_initBool, which uses the bool, TRUE and FALSE names set here.
void abstract_init(void) {
  s_equalSign = lsymbol_fromChars("=");
  s_eqName = lsymbol_fromChars("\\eq");
  s_boolName = lsymbol_fromChars("bool");
  s_capBoolName = lsymbol_fromChars("Bool");
  s_trueName = lsymbol_fromChars("TRUE");
  s_falseName = lsymbol_fromChars("FALSE");
  s_ifThenElse = lsymbol_fromChars("if__then__else__");

  // r is the range and s the argument type of the operators. Copies go into the first signature,
  // because the originals are used up by the second one further down.
  ltoken r = boolToken();
  ltoken s = boolToken();
  ltokenList one = ltokenList_singleton(ltoken_copy(s));
  // Copied while it still holds one bool, before the first list is given to sig1. The push below
  // then makes it the two-argument domain without touching the domain of the negation.
  ltokenList two = ltokenList_copy(one);
  sigNode sig1 = makeSignatureNode(NULL, one, ltoken_copy(r));
  (void)symtable_enterOp(g_symtab, builtinForm(WK_NOT, OPF_ANYOPM), sig1);
  // The domain is now bool, bool, which gives and, or and implies the signature bool, bool ->
  // bool, against bool -> bool for not.
  ltokenList_push(two, s);
  // Two of the three binary operators are entered with a copy and the last with sig2 itself, so no
  // two entries are given the same signature node.
  sigNode sig2 = makeSignatureNode(NULL, two, r);
  (void)symtable_enterOp(g_symtab, builtinForm(WK_AND, OPF_MANYOPM), sigNode_copy(sig2));
  (void)symtable_enterOp(g_symtab, builtinForm(WK_OR, OPF_MANYOPM), sigNode_copy(sig2));
  (void)symtable_enterOp(g_symtab, builtinForm(WK_IMPLIES, OPF_MANYOPM), sig2);

  typeInfo ti = dnew(struct s_typeInfo);
  ti->id = ltoken_createType(LLT_TYPEDEF_NAME, 1, lsymbol_fromChars("float"));
  ti->basedOn = sort_float();
  // Without a symbol table nothing takes over the record, so the token and the record are released
  // here.
  if (g_symtab != NULL) symtable_enterType(g_symtab, ti);
  else {
    ltoken_free(ti->id);
    sfree(ti);
  }
}

void abstract_initBool(void) {
  (void)sort_makeImmutable(NULL, s_boolName);
  // An empty domain makes true and false operators without arguments whose range is bool.
  sigNode sig = makeSignatureNode(NULL, ltokenList_new(), boolToken());
  // Copied before sig is handed to the first entry, so the two operators do not share one
  // signature.
  sigNode sigFalse = sigNode_copy(sig);
  (void)symtable_enterOp(g_symtab, makeNameNodeId(ltoken_create(simpleId, lsymbol_fromChars("true"))), sig);
  (void)symtable_enterOp(g_symtab, makeNameNodeId(ltoken_create(simpleId, lsymbol_fromChars("false"))), sigFalse);
  // The type, the constants and the import of the C trait below are all skipped when there is no
  // symbol table.
  if (g_symtab == NULL) return;

  typeInfo ti = dnew(struct s_typeInfo);
  // Works on a copy because the code and the type flag are changed next; the scanner's own token
  // for bool must keep its code.
  ti->id = ltoken_copy(KVIWellKnownToken(WK_BOOL));
  // Falls back to a plain bool token when the copy is NULL, so that the two setters below have a
  // token to work on.
  if (ti->id == NULL) ti->id = boolToken();
  ltoken_setCode(ti->id, LLT_TYPEDEF_NAME);
  ltoken_setIdType(ti->id, 1);
  ti->basedOn = sort_bool();
  ti->abstract = true;
  symtable_enterType(g_symtab, ti);

  // One local record serves for both constants: it is entered as FALSE, its token's text is
  // changed, and it is entered again as TRUE. The token is freed only after the second entry.
  struct s_varInfo v = {};
  v.id = ltoken_createType(simpleId, 0, s_falseName);
  v.sort_ = sort_bool();
  v.kind = VRK_CONST;
  v.export_ = true;
  (void)symtable_enterVar(g_symtab, &v);
  ltoken_setText(v.id, s_trueName);
  (void)symtable_enterVar(g_symtab, &v);
  ltoken_free(v.id);

  // Comes last, when bool and its constants are already in the symbol table.
  importCTrait();
}

// Starts a new set holding just root, or an empty one when root is NULL. A pointer obtained
// earlier from abstract_importSet is dead after this call, so fetch it again.
void resetImportSet(const char *root) {
  lsymbolSet_free(s_importSet);
  s_importSet = lsymbolSet_new();
  if (root != NULL) (void)lsymbolSet_insert(s_importSet, lsymbol_fromChars(root));
}

bool abstract_isImported(lsymbol name) { return lsymbolSet_member(s_importSet, name); }

// Lends the module's own set. The caller must not free it, and insertions made through it are seen
// by abstract_isImported.
lsymbolSet abstract_importSet(void) { return s_importSet; }

// Gives the node an empty argument list, so callers can add arguments without testing for NULL
// first.
termNode termNode_new(int kind) {
  termNode t = dnew(struct s_termNode);
  t->kind = kind;
  t->args = termNodeList_new();
  return t;
}


/* ------------------------------------------------------------------ */
/* Frees                                                               */
/* ------------------------------------------------------------------ */

/* The record only: a term's fields stay with their owners. */
void termNode_free(termNode t) { sfree(t); }

// The kind says which member of the content union is live. It must be set correctly before the
// node is freed, or the wrong list would be walked.
void interfaceNode_free(interfaceNode x) {
  if (x == NULL) return;
  switch (x->kind) {
  case INF_IMPORTS: importNodeList_free(x->content.imports); break;
  case INF_USES: traitRefNodeList_free(x->content.uses); break;
  case INF_EXPORT: exportNode_free(x->content.export_); break;
  case INF_PRIVATE: privateNode_free(x->content.private_); break;
  default: break;
  }
  sfree(x);
}

/* The token stays with the scanner's caller. */
void importNode_free(importNode x) { sfree(x); }

void traitRefNode_free(traitRefNode x) {
  if (x == NULL) return;
  ltokenList_freeWithTokens(x->traitid);
  renamingNode_free(x->rename);
  sfree(x);
}

void renamingNode_free(renamingNode x) {
  if (x == NULL) return;
  // is_replace selects the union member: either a plain list of replacements, or a record with a
  // list of names and a list of replacements, which has to be freed itself as well.
  if (x->is_replace) {
    replaceNodeList_free(x->content.replace);
  } else if (x->content.namereplace != NULL) {
    typeNameNodeList_free(x->content.namereplace->namelist);
    replaceNodeList_free(x->content.namereplace->replacelist);
    sfree(x->content.namereplace);
  }
  sfree(x);
}

void replaceNode_free(replaceNode x) {
  if (x == NULL) return;
  // A replacement of a C type holds one token in the union; the other form holds a name and a
  // signature. The type name and tok belong to both forms and are freed after the branch.
  if (!x->isCType) {
    nameNode_free(x->content.renamesortname);
    sigNode_free(x->signature);
  } else {
    ltoken_free(x->content.ctype);
  }
  typeNameNode_free(x->typename_);
  ltoken_free(x->tok);
  sfree(x);
}

// Shared by export and private nodes, which use the same kinds and the same content union. It
// frees what the union points to; the enclosing record is left to the caller.
static void exportContent_free(int kind, union exportContent c) {
  switch (kind) {
  case XPK_CONST: constDeclarationNode_free(c.constdeclaration); break;
  case XPK_VAR: varDeclarationNode_free(c.vardeclaration); break;
  case XPK_TYPE: typeNode_free(c.type); break;
  case XPK_FCN: fcnNode_free(c.fcn); break;
  case XPK_CLAIM: claimNode_free(c.claim); break;
  case XPK_ITER: iterNode_free(c.iter); break;
  default: break;
  }
}

void exportNode_free(exportNode x) {
  if (x == NULL) return;
  exportContent_free(x->kind, x->content);
  sfree(x);
}

void privateNode_free(privateNode x) {
  if (x == NULL) return;
  // The comparison depends on the order of the XPK_ constants: a new kind placed at or before
  // XPK_FCN would be passed on to exportContent_free as well.
  if (x->kind <= XPK_FCN) exportContent_free(x->kind, x->content);
  sfree(x);
}

void constDeclarationNode_free(constDeclarationNode x) {
  if (x == NULL) return;
  kviTypeSpecNode_free(x->type);
  initDeclNodeList_free(x->decls);
  sfree(x);
}

void varDeclarationNode_free(varDeclarationNode x) {
  /* The internal and file-system states are shared by every globals list. */
  if (x == NULL || x->isSpecial) return;
  kviTypeSpecNode_free(x->type);
  initDeclNodeList_free(x->decls);
  sfree(x);
}

void initDeclNode_free(initDeclNode x) {
  if (x == NULL) return;
  declaratorNode_free(x->declarator);
  // The initial value is freed as a whole tree. termNode_free would release only its top record.
  termNode_freeTree(x->value);
  sfree(x);
}

void typeNode_free(typeNode x) {
  if (x == NULL) return;
  if (x->kind == TK_ABSTRACT) abstractNode_free(x->content.abstract);
  else if (x->kind == TK_EXPOSED) exposedNode_free(x->content.exposed);
  sfree(x);
}

void abstractNode_free(abstractNode x) {
  if (x == NULL) return;
  abstBodyNode_free(x->body);
  ltoken_free(x->tok);
  ltoken_free(x->name);
  sfree(x);
}

void exposedNode_free(exposedNode x) {
  if (x == NULL) return;
  kviTypeSpecNode_free(x->type);
  declaratorInvNodeList_free(x->decls);
  ltoken_free(x->tok);
  sfree(x);
}

void abstBodyNode_free(abstBodyNode x) {
  if (x == NULL) return;
  kviPredicateNode_free(x->typeinv);
  fcnNodeList_free(x->fcns);
  ltoken_free(x->tok);
  sfree(x);
}

void declaratorInvNode_free(declaratorInvNode x) {
  if (x == NULL) return;
  declaratorNode_free(x->declarator);
  abstBodyNode_free(x->body);
  sfree(x);
}

void fcnNode_free(fcnNode x) {
  if (x == NULL) return;
  kviTypeSpecNode_free(x->typespec);
  declaratorNode_free(x->declarator);
  varDeclarationNodeList_free(x->globals);
  varDeclarationNodeList_free(x->inits);
  letDeclNodeList_free(x->lets);
  kviPredicateNode_free(x->checks);
  kviPredicateNode_free(x->require);
  kviPredicateNode_free(x->claim);
  kviPredicateNode_free(x->ensures);
  modifyNode_free(x->modify);
  ltoken_free(x->name);
  sfree(x);
}

void claimNode_free(claimNode x) {
  if (x == NULL) return;
  paramNodeList_free(x->params);
  varDeclarationNodeList_free(x->globals);
  letDeclNodeList_free(x->lets);
  kviPredicateNode_free(x->require);
  programNode_free(x->body);
  kviPredicateNode_free(x->ensure);
  ltoken_free(x->name);
  sfree(x);
}

void iterNode_free(iterNode x) {
  if (x == NULL) return;
  paramNodeList_free(x->params);
  ltoken_free(x->name);
  sfree(x);
}

void letDeclNode_free(letDeclNode x) {
  if (x == NULL) return;
  kviTypeSpecNode_free(x->sortspec);
  termNode_freeTree(x->term);
  ltoken_free(x->varid);
  sfree(x);
}

// Takes NULL, so fcnNode_free and claimNode_free can pass their clauses on without testing whether
// each was written.
void kviPredicateNode_free(kviPredicateNode x) {
  if (x == NULL) return;
  termNode_freeTree(x->predicate);
  ltoken_free(x->tok);
  sfree(x);
}

void modifyNode_free(modifyNode x) {
  if (x == NULL) return;
  // The list is looked at only when the flag says the clause has one; a modifies clause without a
  // list must leave the flag false.
  if (x->hasStoreRefList) storeRefNodeList_free(x->list);
  ltoken_free(x->tok);
  sfree(x);
}

void storeRefNode_free(storeRefNode x) {
  if (x == NULL) return;
  // Terms and type specifications are owned by the node. For other kinds only the record is
  // released.
  if (x->kind == SRN_TERM) termNode_freeTree(x->content.term);
  else if (x->kind == SRN_TYPE || x->kind == SRN_OBJ) kviTypeSpecNode_free(x->content.type);
  sfree(x);
}

/* Through a list of its own: a claim body of many statements nests as
** deep as it is long. */
void programNode_free(programNode x) {
  std::vector<programNode> pending;
  if (x != NULL) pending.push_back(x);
  while (!pending.empty()) {
    programNode n = pending.back();
    pending.pop_back();
    // The children are put on the list before n itself is released, so nothing reads a node after
    // its sfree.
    switch (n->kind) {
    case ACT_SELF:
      if (n->content.self != NULL) {
        ltoken_free(n->content.self->lhs);
        if (n->content.self->args != NULL) {
          // The argument terms are freed as trees here and the vector is then emptied, so
          // termNodeList_free gets a list with no terms left in it.
          for (termNode t : n->content.self->args->elements) termNode_freeTree(t);
          n->content.self->args->elements.clear();
          termNodeList_free(n->content.self->args);
        }
        ltoken_free(n->content.self->operator_);
        sfree(n->content.self);
      }
      break;
    case ACT_ITER:
    case ACT_ALTERNATE:
    case ACT_SEQUENCE:
      if (n->content.programs != NULL) {
        for (programNode p : n->content.programs->elements) {
          if (p != NULL) pending.push_back(p);
        }
        // The statements have moved to pending. Were they still in the list when it is freed, they
        // could be released a second time, or through the very recursion this loop avoids.
        n->content.programs->elements.clear();
        programNodeList_free(n->content.programs);
      }
      break;
    default: BADDEFAULT;
    }
    sfree(n);
  }
}

void kviTypeSpecNode_free(kviTypeSpecNode x) {
  if (x == NULL) return;
  switch (x->kind) {
  case LTS_TYPE: CTypesNode_free(x->content.type); break;
  case LTS_STRUCTUNION: strOrUnionNode_free(x->content.structorunion); break;
  case LTS_ENUM: enumSpecNode_free(x->content.enumspec); break;
  // A conjunction owns two complete specifications, which are freed by recursion; either may be
  // NULL.
  case LTS_CONJ:
    kviTypeSpecNode_free(x->content.conj.a);
    kviTypeSpecNode_free(x->content.conj.b);
    break;
  default: break;
  }
  qualList_free(x->quals);
  sfree(x);
}

void CTypesNode_free(CTypesNode x) {
  if (x == NULL) return;
  ltokenList_freeWithTokens(x->ctypes);
  sfree(x);
}

void strOrUnionNode_free(strOrUnionNode x) {
  if (x == NULL) return;
  stDeclNodeList_free(x->structdecls);
  ltoken_free(x->tok);
  ltoken_free(x->opttagid);
  sfree(x);
}

void enumSpecNode_free(enumSpecNode x) {
  if (x == NULL) return;
  ltokenList_freeWithTokens(x->enums);
  ltoken_free(x->tok);
  ltoken_free(x->opttagid);
  sfree(x);
}

void stDeclNode_free(stDeclNode x) {
  if (x == NULL) return;
  kviTypeSpecNode_free(x->lcltypespec);
  declaratorNodeList_free(x->declarators);
  sfree(x);
}

void declaratorNode_free(declaratorNode x) {
  if (x == NULL) return;
  typeExpr_free(x->type);
  ltoken_free(x->id);
  sfree(x);
}

/* Layer by layer: a declarator is as deep as it was written. */
void typeExpr_free(typeExpr x) {
  while (x != NULL) {
    // The link to the next layer is read before the layer is released. It stays NULL for a base
    // layer, which ends the loop.
    typeExpr inner = NULL;
    switch (x->kind) {
    case TEXPR_PTR: inner = x->content.pointer; break;
    case TEXPR_ARRAY:
      inner = x->content.array.elementtype;
      termNode_freeTree(x->content.array.size);
      break;
    case TEXPR_FCN:
      inner = x->content.function.returns;
      paramNodeList_free(x->content.function.args);
      break;
    default: break;
    }
    sfree(x);
    x = inner;
  }
}

void paramNode_free(paramNode x) {
  if (x == NULL) return;
  kviTypeSpecNode_free(x->type);
  typeExpr_free(x->paramdecl);
  sfree(x);
}

void typeNameNode_free(typeNameNode x) {
  if (x == NULL) return;
  // The type name is optional: a node may carry an operator form instead, freed below.
  if (x->typename_ != NULL) {
    kviTypeSpecNode_free(x->typename_->type);
    typeExpr_free(x->typename_->abstDecl);
    sfree(x->typename_);
  }
  opFormNode_free(x->opform);
  sfree(x);
}

void quantifierNode_free(quantifierNode x) {
  if (x == NULL) return;
  varNodeList_free(x->vars);
  ltoken_free(x->quant);
  sfree(x);
}

void varNode_free(varNode x) {
  if (x == NULL) return;
  kviTypeSpecNode_free(x->type);
  ltoken_free(x->varid);
  sfree(x);
}

void sortSigNode_free(sortSigNode x) {
  if (x == NULL) return;
  sortList_free(x->domain);
  ltoken_free(x->tok);
  sfree(x);
}

void pairNode_free(pairNode x) { sfree(x); }

/* ------------------------------------------------------------------ */
/* Copies                                                              */
/* ------------------------------------------------------------------ */

namespace {

/* A copy of one term node without the terms below it: its argument list
** has room for theirs, and a quantifier's body is left to come. */
termNode termNode_copyNode(termNode t) {
  // Starts from a flat copy of the record, which brings over kind and the plain fields. The
  // pointer fields still aim at the original's data at that point, so the lines below replace them
  // one by one. A new pointer field in the record needs a line here too, or copy and original will
  // share it.
  termNode r = dnew(struct s_termNode);
  *r = *t;
  r->possibleSorts = t->possibleSorts != NULL ? sortSet_copy(t->possibleSorts) : NULL;
  r->possibleOps = t->possibleOps != NULL ? fyxOpSet_copy(t->possibleOps) : NULL;
  r->name = nameNode_copy(t->name);
  if (t->args != NULL) {
    r->args = termNodeList_new();
    // The list gets its full length now, filled with NULL. termNode_copy keeps addresses of these
    // slots, and growing the vector later would make them stale.
    r->args->elements.resize(t->args->elements.size(), NULL);
    r->args->current = t->args->current;
  }
  // Just these kinds keep their literal token in the copy; for the others it is NULL. The first
  // test relies on the order of the TRM_ constants.
  bool hasLiteral = t->kind <= TRM_ZEROARY || t->kind == TRM_SIZEOF;
  r->literal = hasLiteral ? ltoken_copy(t->literal) : NULL;
  r->unchanged = NULL;
  if (t->kind == TRM_UNCHANGEDOTHERS && t->unchanged != NULL) {
    /* (the terms of the list are left to come too) */
    r->unchanged = storeRefNodeList_new();
    for (storeRefNode x : t->unchanged->elements) {
      storeRefNode c;
      if (x != NULL && x->kind == SRN_TERM && x->content.term != NULL) {
        // A placeholder: a store reference of kind SRN_TERM with a NULL term. termNode_copy
        // recognises it by exactly this state and fills in the term later, so a long chain inside
        // the list does not cause recursion.
        c = dnew(struct s_storeRefNode);
        c->kind = SRN_TERM;
        c->content.term = NULL;
      } else {
        c = storeRefNode_copy(x);
      }
      r->unchanged = storeRefNodeList_add(r->unchanged, c);
    }
  }
  r->quantified = NULL;
  if (t->kind == TRM_QUANTIFIER && t->quantified != NULL) {
    quantifiedTermNode q = dnew(struct s_quantifiedTermNode);
    q->quantifiers = quantifierNodeList_copy(t->quantified->quantifiers);
    q->open = ltoken_copy(t->quantified->open);
    // Left NULL for termNode_copy to fill through its work list.
    q->body = NULL;
    q->close = ltoken_copy(t->quantified->close);
    r->quantified = q;
  }
  r->sizeofType = t->kind == TRM_SIZEOF ? kviTypeSpecNode_copy(t->sizeofType) : NULL;
  return r;
}

} // namespace

/* The terms below are copied through a list of their own: a chain of
** operators may be hundreds of thousands deep. */
termNode termNode_copy(termNode t) {
  if (t == NULL) return NULL;
  termNode result = NULL;
  // One outstanding copy: the term to read and the place where the pointer to its copy must be
  // stored.
  struct pending {
    termNode from;
    termNode *to;
  };
  std::vector<pending> work;
  // The first target is the local result; later targets lie inside nodes already copied. For f(a,
  // g(b)), f is copied with two empty slots, g and then a are pushed, a is popped and fills slot
  // 0, g fills slot 1, and b follows for g's own slot.
  work.push_back({t, &result});
  while (!work.empty()) {
    pending next = work.back();
    work.pop_back();
    termNode r = termNode_copyNode(next.from);
    *next.to = r;
    if (next.from->args != NULL) {
      /* (the argument slots stay where they are: nothing is added to the
      ** list while they are filled) */
      for (size_t i = next.from->args->elements.size(); i-- > 0;) {
        termNode a = next.from->args->elements[i];
        if (a != NULL) work.push_back({a, &r->args->elements[i]});
      }
    }
    if (r->quantified != NULL) {
      // A quantified term is expected to have a body. When it is NULL, termNode_copySafe is called
      // just so that its assertion reports it.
      termNode body = next.from->quantified->body;
      if (body != NULL) work.push_back({body, &r->quantified->body});
      else r->quantified->body = termNode_copySafe(body);
    }
    if (r->unchanged != NULL) {
      for (size_t i = r->unchanged->elements.size(); i-- > 0;) {
        storeRefNode c = r->unchanged->elements[i];
        // Picks out the placeholders left by termNode_copyNode; entries of other kinds were copied
        // there completely. The two lists have the same length and order, so index i finds the
        // matching original.
        if (c != NULL && c->kind == SRN_TERM && c->content.term == NULL)
          work.push_back({next.from->unchanged->elements[i]->content.term, &c->content.term});
      }
    }
  }
  return result;
}

// For places where a term is required: a NULL argument gives a NULL copy, which the assertion
// catches.
termNode termNode_copySafe(termNode t) {
  termNode ret = termNode_copy(t);
  llassert(ret != NULL);
  return ret;
}

typeExpr typeExpr_copy(typeExpr x) {
  if (x == NULL) return NULL;
  typeExpr r = dnew(struct s_typeExpr);
  // wrapped has to travel with the layer, since typeExpr_layers uses it to find where parentheses
  // part the declarator.
  r->wrapped = x->wrapped;
  r->kind = x->kind;
  r->sort_ = x->sort_;
  r->tooDeep = x->tooDeep;
  switch (x->kind) {
  case TEXPR_BASE: r->content.base = ltoken_copy(x->content.base); break;
  case TEXPR_PTR: r->content.pointer = typeExpr_copy(x->content.pointer); break;
  case TEXPR_ARRAY:
    r->content.array.elementtype = typeExpr_copy(x->content.array.elementtype);
    r->content.array.size = termNode_copy(x->content.array.size);
    break;
  case TEXPR_FCN:
    r->content.function.returns = typeExpr_copy(x->content.function.returns);
    r->content.function.args = paramNodeList_copy(x->content.function.args);
    break;
  default: break;
  }
  return r;
}

declaratorNode declaratorNode_copy(declaratorNode x) {
  if (x == NULL) return NULL;
  declaratorNode r = dnew(struct s_declaratorNode);
  r->id = ltoken_copy(x->id);
  r->type = typeExpr_copy(x->type);
  r->isRedecl = x->isRedecl;
  return r;
}

paramNode paramNode_copy(paramNode x) {
  if (x == NULL) return NULL;
  paramNode r = dnew(struct s_paramNode);
  r->type = kviTypeSpecNode_copy(x->type);
  r->paramdecl = typeExpr_copy(x->paramdecl);
  r->kind = x->kind;
  return r;
}

kviTypeSpecNode kviTypeSpecNode_copy(kviTypeSpecNode x) {
  if (x == NULL) return NULL;
  kviTypeSpecNode r = dnew(struct s_kviTypeSpecNode);
  r->kind = x->kind;
  r->quals = qualList_new();
  r->pointers = 0;
  switch (x->kind) {
  case LTS_TYPE:
    // The specification's content is copied record by record with new tokens and lists, so the
    // copy can be freed with kviTypeSpecNode_free independently of the original. Sorts are carried
    // over as plain values.
    if (x->content.type != NULL) {
      CTypesNode c = dnew(struct s_CTypesNode);
      c->intfield = x->content.type->intfield;
      c->sort_ = x->content.type->sort_;
      c->ctypes = ltokenList_copy(x->content.type->ctypes);
      r->content.type = c;
    }
    break;
  case LTS_STRUCTUNION:
    if (x->content.structorunion != NULL) {
      strOrUnionNode o = x->content.structorunion, c = dnew(struct s_strOrUnionNode);
      c->kind = o->kind;
      c->tok = ltoken_copy(o->tok);
      c->opttagid = ltoken_copy(o->opttagid);
      c->sort_ = o->sort_;
      c->structdecls = stDeclNodeList_copy(o->structdecls);
      r->content.structorunion = c;
    }
    break;
  case LTS_ENUM:
    if (x->content.enumspec != NULL) {
      enumSpecNode o = x->content.enumspec, c = dnew(struct s_enumSpecNode);
      c->tok = ltoken_copy(o->tok);
      c->opttagid = ltoken_copy(o->opttagid);
      c->enums = ltokenList_copy(o->enums);
      c->sort_ = o->sort_;
      r->content.enumspec = c;
    }
    break;
  case LTS_CONJ:
    r->content.conj.a = kviTypeSpecNode_copy(x->content.conj.a);
    r->content.conj.b = kviTypeSpecNode_copy(x->content.conj.b);
    break;
  default: break;
  }
  return r;
}

kviTypeSpecNode kviTypeSpecNode_copySafe(kviTypeSpecNode x) {
  kviTypeSpecNode ret = kviTypeSpecNode_copy(x);
  llassert(ret != NULL);
  return ret;
}

stDeclNode stDeclNode_copy(stDeclNode x) {
  if (x == NULL) return NULL;
  stDeclNode r = dnew(struct s_stDeclNode);
  // The type is required here and in varNode_copy, hence the asserting form; paramNode_copy and
  // the conjunction accept NULL.
  r->lcltypespec = kviTypeSpecNode_copySafe(x->lcltypespec);
  r->declarators = declaratorNodeList_copy(x->declarators);
  return r;
}

varNode varNode_copy(varNode x) {
  if (x == NULL) return NULL;
  varNode r = dnew(struct s_varNode);
  r->varid = ltoken_copy(x->varid);
  r->isObj = x->isObj;
  r->type = kviTypeSpecNode_copySafe(x->type);
  r->sort_ = x->sort_;
  return r;
}

quantifierNode quantifierNode_copy(quantifierNode x) {
  if (x == NULL) return NULL;
  quantifierNode r = dnew(struct s_quantifierNode);
  r->quant = ltoken_copy(x->quant);
  r->vars = varNodeList_copy(x->vars);
  return r;
}

storeRefNode storeRefNode_copy(storeRefNode x) {
  if (x == NULL) return NULL;
  storeRefNode r = dnew(struct s_storeRefNode);
  r->kind = x->kind;
  switch (x->kind) {
  case SRN_TERM: r->content.term = termNode_copySafe(x->content.term); break;
  case SRN_TYPE:
  case SRN_OBJ: r->content.type = kviTypeSpecNode_copy(x->content.type); break;
  case SRN_SPECIAL: r->content.ref = sRef_copy(x->content.ref); break;
  default: break;
  }
  return r;
}

/* ------------------------------------------------------------------ */
/* Small accessors                                                     */
/* ------------------------------------------------------------------ */

bool initDeclNode_isRedeclaration(initDeclNode x) {
  return x != NULL && x->declarator != NULL && x->declarator->isRedecl;
}

// The token at which to report an error about the term. It still belongs to the term, so the
// caller must not free it, and it may be NULL.
ltoken termNode_errorToken(termNode t) {
  if (t == NULL) return NULL;
  switch (t->kind) {
  case TRM_APPLICATION: return nameNode_errorToken(t->name);
  case TRM_QUANTIFIER: return t->quantified != NULL ? t->quantified->open : NULL;
  default: return t->literal;
  }
}

ltoken kviTypeSpecNode_errorToken(kviTypeSpecNode t) {
  if (t == NULL) return NULL;
  switch (t->kind) {
  case LTS_STRUCTUNION: return t->content.structorunion != NULL ? t->content.structorunion->tok : NULL;
  case LTS_ENUM: return t->content.enumspec != NULL ? t->content.enumspec->tok : NULL;
  // A conjunction is reported at its first part, following nested conjunctions down their first
  // branch.
  case LTS_CONJ: return kviTypeSpecNode_errorToken(t->content.conj.a);
  default:
    // An empty list of type tokens is checked first, because there is then no head to return.
    if (t->content.type == NULL || ltokenList_size(t->content.type->ctypes) == 0) return NULL;
    return ltokenList_head(t->content.type->ctypes);
  }
}

// Builds a new list for the caller to free. A NULL signature gives an empty list, never NULL,
// while sigNode_rangeSort answers NOSORT in that case.
sortList sigNode_domain(sigNode s) {
  sortList r = sortList_new();
  if (s == NULL) return r;
  for (int i = 0; i < ltokenList_size(s->domain); i++) {
    sortList_addh(r, sort_fromLsymbol(ltoken_getText(s->domain->elements[(size_t)i])));
  }
  return r;
}

int sigNode_rangeSort(sigNode s) { return s == NULL ? NOSORT : sort_fromLsymbol(ltoken_getText(s->range)); }

/* The inner layer of a pointer, array or function layer. */
static typeExpr typeExpr_inner(typeExpr x) {
  switch (x->kind) {
  case TEXPR_PTR: return x->content.pointer;
  case TEXPR_ARRAY: return x->content.array.elementtype;
  case TEXPR_FCN: return x->content.function.returns;
  default: return NULL;
  }
}

/* A run of layers that no parentheses part is written "*...* inner
** suffixes": the stars of its pointer layers, outermost first, then what
** the run encloses, then the brackets and parameter lists of its array
** and function layers, innermost first (a pointer or an array written
** over a function declarator lies on the function's return layer, so
** functions may stand above pointers in a run).  As in C the stars apply
** first, outermost first, then the suffixes, the last written first, then
** the run inside the parentheses. */
std::vector<typeExpr> typeExpr_layers(typeExpr x) {
  std::vector<typeExpr> layers;
  // Holds the array and function layers of the current run until its pointers are in place. For
  // int *f(int) the result is pointer, function, whichever of the two layers stands above the
  // other.
  std::vector<typeExpr> suffixes;
  while (x != NULL && x->kind != TEXPR_BASE) {
    typeExpr y = x;
    suffixes.clear();
    // The body runs before the test because x may itself be the wrapped layer that starts a run.
    // Testing first would stop at once on it, and the outer loop would never advance.
    do {
      if (y->kind == TEXPR_PTR) layers.push_back(y);
      else suffixes.push_back(y);
      y = typeExpr_inner(y);
    } while (y != NULL && y->kind != TEXPR_BASE && y->wrapped == 0);
    // Walking inwards meets the last written suffix first, which is the order wanted: for a[2][3]
    // the layer of [3] goes in before that of [2], so the layer nearest the name ends up last.
    layers.insert(layers.end(), suffixes.begin(), suffixes.end());
    x = y;
  }
  return layers;
}

typeExpr typeExpr_declaredFunction(typeExpr x) {
  std::vector<typeExpr> layers = typeExpr_layers(x);
  // The last layer is what the name itself is. int *f(int) ends in the function layer, so f is a
  // function; int (*f)(int) gives function, pointer, so f is a pointer and the answer is NULL. An
  // empty layer list, from NULL or a bare name, also gives NULL.
  return !layers.empty() && layers.back()->kind == TEXPR_FCN ? layers.back() : NULL;
}

// Lends the parameter list of the declared function, still owned by the layer. NULL means that the
// name is not declared as a function, as with a pointer to one.
paramNodeList typeExpr_toParamNodeList(typeExpr x) {
  typeExpr f = typeExpr_declaredFunction(x);
  return f != NULL ? f->content.function.args : NULL;
}

cstring typeExpr_name(typeExpr x) {
  while (x != NULL && x->kind != TEXPR_BASE) x = typeExpr_inner(x);
  if (x == NULL) return NULL;
  // Returns a copy that the caller owns, unlike typeExpr_getName, which lends the token inside the
  // tree.
  return cstring_copy(lsymbol_toChars(ltoken_getText(x->content.base)));
}

ltoken typeExpr_getName(typeExpr x) {
  while (x != NULL && x->kind != TEXPR_BASE) x = typeExpr_inner(x);
  return x == NULL ? NULL : x->content.base;
}

// Finds the same base token as typeExpr_getName, but treats a chain without one as an internal
// error: an unknown kind, a missing inner layer or a NULL argument is reported through llbug. Use
// typeExpr_getName where a nameless declarator is allowed.
ltoken typeExpr_getTok(typeExpr x) {
  while (x != NULL) {
    if (x->kind == TEXPR_BASE) return x->content.base;
    // Checked before stepping inwards, since typeExpr_inner would turn an unknown kind into NULL
    // and hide the reason. The range test relies on TEXPR_BASE and TEXPR_FCN being the first and
    // last kinds.
    if (x->kind < TEXPR_BASE || x->kind > TEXPR_FCN) {
      llbug(message("Bad branch taken!"));
      return NULL;
    }
    x = typeExpr_inner(x);
  }
  llbug(message("typeExpr_getTok: unreachable code"));
  BADBRANCH;
}
