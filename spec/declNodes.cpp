/*
** declNodes.cpp: type specifiers, declarators, parameters and the simple
** declaration records of specifications, with the checks each can make
** by itself.
*/
#include "declNodes.h"
#include <cstring>
#include <string>
#include "cstring.h"
#include "llerror.h"
#include "message.h"
#include "kviscan.h"
#include "kvitokens.h"
#include "nodeLists.h"
#include "specLists.h"
#include "symtable.h"
#include "qualList.h"

/* Type specifiers. */

CTypesNode makeTypedefTypeSpecifier(ltoken name) {
  CTypesNode n = dnew(struct s_CTypesNode);
  n->intfield = 0;
  n->ctypes = ltokenList_singleton(ltoken_copy(name));
  typeInfo ti = symtable_typeInfo(g_symtab, ltoken_getText(name));
  if (ti == NULL) {
    llerror_specError(name, message("Unrecognized type: %s", ltoken_getTextChars(name)));
    n->sort_ = NOSORT;
  } else {
    n->sort_ = sort_getUnderlying(ti->basedOn);
  }
  ltoken_free(name);
  return n;
}

CTypesNode addCTypesKeyword(CTypesNode node, ltoken keyword) {
  if (node == NULL) {
    node = dnew(struct s_CTypesNode);
    node->intfield = 0;
    node->sort_ = NOSORT;
    node->ctypes = ltokenList_new();
  }
  unsigned int bit = ltoken_getIntField(keyword);
  if ((node->intfield & bit) != 0) {
    llerror_specError(keyword, message("Duplicate type specifier ignored: %s",
                                       lsymbol_toChars(kviTypeSort_specifierName(bit))));
    ltoken_free(keyword);
    return node;
  }
  unsigned int combined = node->intfield | bit;
  if (strcmp(lsymbol_toChars(kviTypeSort_sortName(combined)), "_error") == 0) {
    llerror_specError(keyword, cstring_copy("Invalid combination of type specifiers"));
  } else {
    node->intfield = combined;
  }
  (void)ltokenList_push(node->ctypes, keyword);
  return node;
}

static kviTypeSpecNode newTypeSpec(int kind) {
  kviTypeSpecNode n = dnew(struct s_kviTypeSpecNode);
  n->kind = kind;
  n->quals = qualList_new();
  n->pointers = 0;
  return n;
}

kviTypeSpecNode makeKviTypeSpecNodeType(CTypesNode c) {
  kviTypeSpecNode n = newTypeSpec(LTS_TYPE);
  n->content.type = c;
  return n;
}

kviTypeSpecNode makeKviTypeSpecNodeSU(strOrUnionNode s) {
  kviTypeSpecNode n = newTypeSpec(LTS_STRUCTUNION);
  n->content.structorunion = s;
  return n;
}

kviTypeSpecNode makeKviTypeSpecNodeEnum(enumSpecNode e) {
  kviTypeSpecNode n = newTypeSpec(LTS_ENUM);
  n->content.enumspec = e;
  return n;
}

kviTypeSpecNode makeKviTypeSpecNodeConj(kviTypeSpecNode a, kviTypeSpecNode b) {
  kviTypeSpecNode n = newTypeSpec(LTS_CONJ);
  n->content.conj.a = a;
  n->content.conj.b = b;
  return n;
}

kviTypeSpecNode kviTypeSpecNode_addQual(kviTypeSpecNode n, int qualifier) {
  if (n == NULL) {
    llbug(message("llassert failed: kviTypeSpecNode_isDefined (n)"));
    return n;
  }
  n->quals = qualList_add(n->quals, qual_fromInt(qualifier));
  return n;
}

/* Sorts. */

sort kviTypeSpecNode_sort(kviTypeSpecNode t) {
  if (t == NULL) return NOSORT;
  switch (t->kind) {
  case LTS_TYPE:
    if (t->content.type == NULL) {
      llbug(message("llassert failed: type->content.type != NULL"));
      return NOSORT;
    }
    return sort_makePtrN(t->content.type->sort_, t->pointers);
  case LTS_STRUCTUNION:
    if (t->content.structorunion == NULL) {
      llbug(message("llassert failed: type->content.structorunion != NULL"));
      return NOSORT;
    }
    return sort_makePtrN(t->content.structorunion->sort_, t->pointers);
  case LTS_ENUM:
    if (t->content.enumspec == NULL) {
      llbug(message("llassert failed: type->content.enumspec != NULL"));
      return NOSORT;
    }
    return sort_makePtrN(t->content.enumspec->sort_, t->pointers);
  case LTS_CONJ: return kviTypeSpecNode_sort(t->content.conj.a);
  default: BADDEFAULT;
  }
  return NOSORT;
}

static sort applyLayers(typeExpr x, sort s, bool passFunction) {
  while (x != NULL) {
    switch (x->kind) {
    case TEXPR_BASE: return s;
    case TEXPR_PTR:
      s = sort_makePtr(NULL, s);
      x = x->content.pointer;
      break;
    case TEXPR_ARRAY:
      s = sort_makeArr(NULL, s);
      x = x->content.array.elementtype;
      break;
    case TEXPR_FCN:
      if (!passFunction) return sort_makeHOFSort(s);
      x = x->content.function.returns;
      break;
    default: BADDEFAULT; return s;
    }
  }
  return s;
}

sort typeExpr_applySort(typeExpr x, sort s) { return applyLayers(x, s, false); }
sort typeExpr_resultSort(typeExpr x, sort s) { return applyLayers(x, s, true); }

/* Declarators. */

static typeExpr newTypeExpr(int kind) {
  typeExpr x = dnew(struct s_typeExpr);
  x->wrapped = 0;
  x->kind = kind;
  x->sort_ = NOSORT;
  return x;
}

typeExpr makeTypeExpr(ltoken name) {
  typeExpr x = newTypeExpr(TEXPR_BASE);
  x->content.base = name;
  return x;
}

/* The innermost unwrapped function layer's return slot: a layer made for
** a function declarator goes on its return type, not over the function. */
static typeExpr *returnSlot(typeExpr *x) {
  while (*x != NULL && (*x)->kind == TEXPR_FCN && (*x)->wrapped == 0) x = &(*x)->content.function.returns;
  return x;
}

typeExpr makePointerNode(ltoken star, typeExpr x) {
  ltoken_free(star);
  typeExpr *slot = returnSlot(&x);
  typeExpr p = newTypeExpr(TEXPR_PTR);
  p->content.pointer = *slot;
  *slot = p;
  return x;
}

typeExpr makeArrayNode(typeExpr x, arrayQualNode q) {
  typeExpr *slot = returnSlot(&x);
  typeExpr a = newTypeExpr(TEXPR_ARRAY);
  a->content.array.elementtype = *slot;
  a->content.array.size = NULL;
  if (q != NULL) {
    a->content.array.size = q->term;
    ltoken_free(q->tok);
    sfree(q);
  }
  *slot = a;
  return x;
}

typeExpr makeFunctionNode(typeExpr x, paramNodeList params) {
  typeExpr f = newTypeExpr(TEXPR_FCN);
  f->content.function.returns = x;
  f->content.function.args = params;
  return f;
}

declaratorNode makeDeclaratorNode(typeExpr x) {
  declaratorNode d = dnew(struct s_declaratorNode);
  d->id = ltoken_copy(typeExpr_getTok(x));
  d->type = x;
  d->isRedecl = false;
  return d;
}

declaratorNode declaratorNode_fromName(ltoken name) {
  declaratorNode d = dnew(struct s_declaratorNode);
  d->id = name;
  d->type = NULL;
  d->isRedecl = false;
  return d;
}

initDeclNode makeInitDeclNode(declaratorNode d, termNode value) {
  initDeclNode n = dnew(struct s_initDeclNode);
  n->declarator = d;
  n->value = value;
  return n;
}

arrayQualNode makeArrayQualNode(ltoken tok, termNode size) {
  arrayQualNode q = dnew(struct s_arrayQualNode);
  q->tok = tok;
  q->term = size;
  return q;
}

/* Parameters. */

static bool isAllocationQual(qual q) {
  return q == QU_OUT || q == QU_IN || q == QU_PARTIAL || q == QU_SPECIAL || q == QU_RELDEF;
}

static bool isAliasQual(qual q) {
  return q == QU_ONLY || q == QU_IMPONLY || q == QU_TEMP || q == QU_SHARED || q == QU_KEEP || q == QU_KEPT ||
         q == QU_UNIQUE || q == QU_OWNED || q == QU_DEPENDENT;
}

/* Whether the type names a pointer-like sort (or one not known). */
static bool typeSortIsPointerLike(kviTypeSpecNode t) {
  if (t->kind != LTS_TYPE || t->content.type == NULL) return false;
  int kind = sort_quietLookup(sort_getUnderlying(t->content.type->sort_)).kind;
  return kind == SRT_PTR || kind == SRT_ARRAY || kind == SRT_HOF || kind == SRT_NONE;
}

static void checkParamQuals(kviTypeSpecNode t, typeExpr d) {
  bool isPointer = t->pointers > 0 || d == NULL || d->kind == TEXPR_PTR || d->kind == TEXPR_ARRAY;
  if (!isPointer) isPointer = typeSortIsPointerLike(t);
  /* A plain name counts as pointer-like too. */
  if (d == NULL || d->kind == TEXPR_BASE) isPointer = true;
  bool sharable = d != NULL && d->kind != TEXPR_BASE && t->kind == LTS_TYPE && typeSortIsPointerLike(t);
  bool seenAlloc = false, seenAlias = false;
  ltoken at = d == NULL ? NULL : typeExpr_getTok(d);
  for (int i = 0; i < qualList_size(t->quals); i++) {
    qual q = qualList_getN(t->quals, i);
    if (isAllocationQual(q)) {
      if (seenAlloc) llerror_specError(at, message("Parameter declared with multiple allocation qualifiers: %q", typeExpr_unparse(d)));
      seenAlloc = true;
      if (!isPointer)
        llerror_specError(at, message("Non-pointer declared as %s parameter: %q", qual_unparse(q), typeExpr_unparse(d)));
    } else if (isAliasQual(q)) {
      if (seenAlias) llerror_specError(at, message("Parameter declared with multiple alias qualifiers: %q", typeExpr_unparse(d)));
      seenAlias = true;
      if (!isPointer && !sharable)
        llerror_specError(at, message("Unsharable type declared as %s parameter: %q", qual_unparse(q), typeExpr_unparse(d)));
    }
  }
}

paramNode makeParamNode(kviTypeSpecNode t, typeExpr d) {
  if (t == NULL) llbug(message("llassert failed: kviTypeSpecNode_isDefined (t)"));
  else checkParamQuals(t, d);
  paramNode p = dnew(struct s_paramNode);
  p->type = t;
  p->paramdecl = d;
  p->kind = PPLAIN;
  return p;
}

paramNode paramNode_elipsis(void) {
  paramNode p = dnew(struct s_paramNode);
  p->type = NULL;
  p->paramdecl = NULL;
  p->kind = PELIPSIS;
  return p;
}

paramNode markYieldParamNode(paramNode p) {
  p->kind = PYIELD;
  if (p->type == NULL) llbug(message("llassert failed: p->type != NULL"));
  else (void)kviTypeSpecNode_addQual(p->type, QU_YIELD);
  return p;
}

typeNameNode makeTypeNameNode(bool isObj, kviTypeSpecNode t, typeExpr abstDecl) {
  typeNameNode n = dnew(struct s_typeNameNode);
  n->isTypeName = true;
  n->typename_ = dnew(struct s_typeNameNode::s_typeNameType);
  n->typename_->isObj = isObj;
  n->typename_->type = t;
  n->typename_->abstDecl = abstDecl;
  n->opform = NULL;
  return n;
}

typeNameNode makeTypeNameNodeOp(opFormNode op) {
  typeNameNode n = dnew(struct s_typeNameNode);
  n->isTypeName = false;
  n->typename_ = NULL;
  n->opform = op;
  return n;
}

/* Imports. */

static importNode newImport(int kind, ltoken t) {
  importNode n = dnew(struct s_importNode);
  n->kind = kind;
  n->val = t;
  return n;
}

importNode importNode_makePlain(ltoken t) { return newImport(IMPPLAIN, t); }
importNode importNode_makeBracketed(ltoken t) { return newImport(IMPBRACKET, t); }

importNode importNode_makeQuoted(ltoken t) {
  const char *text = ltoken_getTextChars(t);
  size_t len = text == NULL ? 0 : strlen(text);
  if (len > 1) {
    std::string inner(text + 1, len - 2);
    ltoken_setRawText(t, lsymbol_fromChars(inner.c_str()));
  } else {
    llbug(message("llassert failed: len > 1"));
  }
  return newImport(IMPQUOTE, t);
}

void checkBrackets(ltoken open, ltoken close) {
  if (strcmp(ltoken_getTextChars(open) == NULL ? "" : ltoken_getTextChars(open), "<") != 0)
    llerror_specFatal(open, message("Invalid import token: %s", ltoken_getTextChars(open)));
  if (strcmp(ltoken_getTextChars(close) == NULL ? "" : ltoken_getTextChars(close), ">") != 0)
    llerror_specFatal(close, message("Invalid import token: %s", ltoken_getTextChars(close)));
}

interfaceNodeList consInterfaceNode(interfaceNode n, interfaceNodeList l) { return interfaceNodeList_addl(l, n); }

interfaceNode makeInterfaceNodeUses(traitRefNodeList refs) {
  interfaceNode n = dnew(struct s_interfaceNode);
  n->kind = INF_USES;
  n->content.uses = refs;
  return n;
}

/* Iterators, clauses, claim bodies. */

iterNode makeIterNode(ltoken name, paramNodeList params) {
  bool hasYield = false;
  if (params != NULL)
    for (paramNode p : params->elements)
      if (p != NULL && p->kind == PYIELD) hasYield = true;
  if (!hasYield) llerror_specError(name, message("Iterator has no yield parameters: %s", ltoken_getTextChars(name)));
  iterNode n = dnew(struct s_iterNode);
  n->name = name;
  n->params = params;
  return n;
}

kviPredicateNode makeKviPredicateNode(ltoken tok, termNode t, int kind) {
  kviPredicateNode n = dnew(struct s_kviPredicateNode);
  n->tok = tok;
  n->predicate = t;
  n->kind = kind;
  return n;
}

static kviPredicateNode clause(ltoken tok, kviPredicateNode n, int kind) {
  ltoken_free(n->tok);
  n->tok = tok;
  n->kind = kind;
  return n;
}

kviPredicateNode makeChecksNode(ltoken tok, kviPredicateNode n) { return clause(tok, n, LPD_CHECKS); }
kviPredicateNode makeRequiresNode(ltoken tok, kviPredicateNode n) { return clause(tok, n, LPD_REQUIRES); }
kviPredicateNode makeEnsuresNode(ltoken tok, kviPredicateNode n) { return clause(tok, n, LPD_ENSURES); }
kviPredicateNode makeIntraClaimNode(ltoken tok, kviPredicateNode n) { return clause(tok, n, LPD_CLAIMS); }

modifyNode makeModifyNodeSpecial(ltoken tok, bool isNothing) {
  modifyNode n = dnew(struct s_modifyNode);
  n->tok = tok;
  n->modifiesNothing = isNothing;
  n->hasStoreRefList = false;
  n->list = NULL;
  return n;
}

stmtNode makeStmtNode(ltoken lhs, ltoken op, termNodeList args) {
  stmtNode n = dnew(struct s_stmtNode);
  n->lhs = lhs;
  n->operator_ = op;
  n->args = args;
  return n;
}

programNode makeProgramNodeAction(stmtNode s) {
  programNode n = dnew(struct s_programNode);
  n->wrapped = 0;
  n->kind = ACT_SELF;
  n->content.self = s;
  return n;
}

programNode makeProgramNode(programNodeList l, int kind) {
  programNode n = dnew(struct s_programNode);
  n->wrapped = 0;
  n->kind = kind;
  n->content.programs = l;
  return n;
}
