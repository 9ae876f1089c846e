/*
** declNodes.cpp: type specifiers, declarators, parameters and the simple
** declaration records of specifications, with the checks each can make
** by itself.
*/
#include <algorithm>
#include "declNodes.h"
#include "imports.h"
#include "usymtabInterface.h"
#include "termNodes.h"
#include <cstring>
#include <string>
#include <unordered_set>
#include "context.h"
#include "cstring.h"
#include "llerror.h"
#include "message.h"
#include "kviscan.h"
#include "kvh.h"
#include "kvitokens.h"
#include "nodeLists.h"
#include "specLists.h"
#include "symtable.h"
#include "qualList.h"
#include "sRef.h"
#include "termSorts.h"

/* Type specifiers. */

CTypesNode makeTypedefTypeSpecifier(ltoken name) {
  // The node gets its own copy of the name token, because the one passed in is freed at the end,
  // after the error message has had its use of it. The zero intfield is what marks the node as a
  // type name and not a set of C keywords.
  CTypesNode n = dnew(struct s_CTypesNode);
  n->intfield = 0;
  n->ctypes = ltokenList_singleton(ltoken_copy(name));
  typeInfo ti = symtable_typeInfo(g_symtab, ltoken_getText(name));
  // An unknown name still yields a usable node: it is reported here and carries NOSORT, so the
  // caller gets a specifier in either case.
  if (ti == NULL) {
    llerror_specError(name, message("Unrecognized type: %s", ltoken_getTextChars(name)));
    n->sort_ = NOSORT;
  } else {
    n->sort_ = sort_getUnderlying(ti->basedOn);
  }
  ltoken_free(name);
  return n;
}

// Adds one keyword to a specifier built up word by word; a NULL node starts a new one. The keyword
// token is taken over: it goes into ctypes, or is freed when it is a duplicate. The sort is not
// worked out here, so a new node keeps NOSORT however many bits it gathers.
CTypesNode addCTypesKeyword(CTypesNode node, ltoken keyword) {
  if (node == NULL) {
    node = dnew(struct s_CTypesNode);
    node->intfield = 0;
    node->sort_ = NOSORT;
    node->ctypes = ltokenList_new();
  }
  unsigned int bit = ltoken_getIntField(keyword);
  // A shared bit means the keyword was given before. With intfield 5 and a keyword bit of 4, 5 & 4
  // is 4, so the word is reported and its token freed at once, since no list will own it.
  if ((node->intfield & bit) != 0) {
    llerror_specError(keyword, message("Duplicate type specifier ignored: %s",
                                       lsymbol_toChars(kviTypeSort_specifierName(bit))));
    ltoken_free(keyword);
    return node;
  }
  unsigned int combined = node->intfield | bit;
  // The new set of bits is tried out before it is stored: a set whose sort name is "_error" is no
  // C type. The old bits then stay, but the token is still pushed below, so ctypes may hold a word
  // that intfield does not show.
  if (strcmp(lsymbol_toChars(kviTypeSort_sortName(combined)), "_error") == 0) {
    llerror_specError(keyword, cstring_copy("Invalid combination of type specifiers"));
  } else {
    node->intfield = combined;
  }
  (void)ltokenList_push(node->ctypes, keyword);
  return node;
}

// Sets what the kinds have in common. The caller must fill the content member that belongs to
// kind, because readers such as kviTypeSpecNode_sort choose the member by kind alone.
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

// The list returned by qualList_add replaces the old one, so a pointer to the former list should
// not be kept across this call. A NULL node is logged and handed back as NULL.
kviTypeSpecNode kviTypeSpecNode_addQual(kviTypeSpecNode n, int qualifier) {
  if (n == NULL) {
    llbug(message("llassert failed: kviTypeSpecNode_isDefined (n)"));
    return n;
  }
  n->quals = qualList_add(n->quals, qual_fromInt(qualifier));
  return n;
}

/* Sorts. */

/* A type deeper than sorts may go: reported once, at the declarator's
** name or, for one without a name, at the type. */
static void reportTooDeep(bool *reported, ltoken at, typeExpr x) {
  // The flag lives in the node itself, because the sort of one type may be asked for many times,
  // and the message must come out at the first of them only.
  if (*reported) return;
  *reported = true;
  ltoken name = x == NULL ? NULL : typeExpr_getName(x);
  if (name != NULL) {
    llerror_specError(name, message("Type of %s has more than %d levels of pointers and arrays", ltoken_getTextChars(name),
                                    SORT_MAXLEVELS));
  } else {
    llerror_specError(at, message("Type has more than %d levels of pointers and arrays", SORT_MAXLEVELS));
  }
}

/* The type specifier's sort with its own pointers. */
static sort withPointers(kviTypeSpecNode t, sort s) {
  // A type without a known sort is let through, so one error does not draw a second. Otherwise the
  // sum is tested: a sort one level below SORT_MAXLEVELS may take one pointer more, which just
  // reaches the bound, while two pointers are reported and give NOSORT.
  if (t->pointers > 0 && sort_getUnderlying(s) != NOSORT && sort_levels(s) + t->pointers > SORT_MAXLEVELS) {
    reportTooDeep(&t->tooDeep, kviTypeSpecNode_errorToken(t), NULL);
    return NOSORT;
  }
  return sort_makePtrN(s, t->pointers);
}

// Gives the sort of the type as written before the declarators, with the pointers counted in the
// node. The layers of a declarator are put on top by typeExpr_applySort or typeExpr_resultSort. A
// NULL type quietly gives NOSORT, while a node whose content is NULL is logged as a bug.
sort kviTypeSpecNode_sort(kviTypeSpecNode t) {
  if (t == NULL) return NOSORT;
  switch (t->kind) {
  case LTS_TYPE:
    if (t->content.type == NULL) {
      llbug(message("llassert failed: type->content.type != NULL"));
      return NOSORT;
    }
    return withPointers(t, t->content.type->sort_);
  case LTS_STRUCTUNION:
    if (t->content.structorunion == NULL) {
      llbug(message("llassert failed: type->content.structorunion != NULL"));
      return NOSORT;
    }
    return withPointers(t, t->content.structorunion->sort_);
  case LTS_ENUM:
    if (t->content.enumspec == NULL) {
      llbug(message("llassert failed: type->content.enumspec != NULL"));
      return NOSORT;
    }
    return withPointers(t, t->content.enumspec->sort_);
  // A conjunction takes the sort of its first half; the second half and the pointer count of the
  // conjunction node play no part in it.
  case LTS_CONJ: return kviTypeSpecNode_sort(t->content.conj.a);
  default: BADDEFAULT;
  }
  return NOSORT;
}

/* The layers are taken as C applies them; a function layer makes a
** higher-order sort of what is built so far.  A function's result passes
** over the layer that makes the name a function. */
static sort applyLayers(typeExpr x, sort s, bool passFunction) {
  // For int *a[3] the layers are the pointer and then the array, so s goes from int to pointer to
  // int to array of pointers to int. Without layers, as for a plain name, s comes back unchanged.
  std::vector<typeExpr> layers = typeExpr_layers(x);
  size_t n = layers.size();
  // The layer next to the name is the last one. For int *f(int) the layers are pointer and
  // function, so n drops from 2 to 1 and the result is a pointer to int. In int (*p)(int) the last
  // layer is the pointer, so nothing is passed over.
  if (passFunction && n > 0 && layers[n - 1]->kind == TEXPR_FCN) n--;
  for (size_t i = 0; i < n; i++) {
    // The test comes before the layer is added, so a sort already at SORT_MAXLEVELS takes no
    // further pointer or array. A function layer is exempt, as it ends the walk below.
    if (layers[i]->kind != TEXPR_FCN && sort_levels(s) >= SORT_MAXLEVELS) {
      reportTooDeep(&x->tooDeep, NULL, x);
      return NOSORT;
    }
    switch (layers[i]->kind) {
    case TEXPR_PTR: s = sort_makePtr(NULL, s); break;
    case TEXPR_ARRAY: s = sort_makeArr(NULL, s); break;
    // The first function layer ends the walk. Layers nearer the name, such as the pointer in int
    // (*p)(int), therefore add nothing to the sort.
    case TEXPR_FCN: return sort_makeHOFSort(s);
    default: BADDEFAULT; return s;
    }
  }
  return s;
}

// The sort of the declared name itself: for int f(int) this is a higher-order sort.
sort typeExpr_applySort(typeExpr x, sort s) { return applyLayers(x, s, false); }
// The sort a use of the name yields once it is called: for int f(int) this is int. A declarator
// that does not declare a function gives the same sort as typeExpr_applySort.
sort typeExpr_resultSort(typeExpr x, sort s) { return applyLayers(x, s, true); }

/* Declarators. */


static typeExpr newTypeExpr(int kind) {
  // The content is left for the caller to set, and it must be set before anything walks the
  // declarator, as the walks follow the member that kind selects.
  typeExpr x = dnew(struct s_typeExpr);
  x->wrapped = 0;
  x->kind = kind;
  x->sort_ = NOSORT;
  return x;
}

// The name token is kept as passed in, not copied. Freeing the declarator leaves that token alone,
// so its owner has to be someone else.
typeExpr makeTypeExpr(ltoken name) {
  typeExpr x = newTypeExpr(TEXPR_BASE);
  x->content.base = name;
  return x;
}

/* The innermost unwrapped function layer's return slot: a layer made for
** a function declarator goes on its return type, not over the function. */
static typeExpr *returnSlot(typeExpr *x) {
  while (*x != NULL && (*x)->kind == TEXPR_FCN && (*x)->wrapped == 0) x = &(*x)->content.function.returns;
  // The slot and not the layer is returned, so that the caller can put a new layer in its place.
  // For a plain name or a function in parentheses the loop does not move, and the slot is the
  // caller's own variable.
  return x;
}

static typeExpr *innerSlot(typeExpr x);

/* Whether a declarator is already nested deeper than a declared type may
** go (looked at no deeper than that): a layer more is not made, so that a
** declarator of any length costs no more than one at the bound.  The
** declarator is reported and cut back when it is complete. */
static bool overNesting(typeExpr x) {
  int depth = 0;
  while (x != NULL) {
    // Parentheses count like layers. In (*(p)) the pointer has one pair around it and counts 2,
    // the name has one pair and counts 1, which makes 3.
    depth += x->wrapped + (x->kind == TEXPR_BASE ? 0 : 1);
    if (depth > DECLARATOR_MAXNESTING) return true;
    if (x->kind == TEXPR_BASE) return false;
    // An abstract declarator has no name at its end, so the walk may also stop at a NULL layer; it
    // then lies within the bound.
    typeExpr *inner = innerSlot(x);
    x = inner == NULL ? NULL : *inner;
  }
  return false;
}

// Puts a pointer over a declarator that has been read already. The star token is freed in either
// case, because no layer keeps it. The caller must go on with the returned pointer, since the new
// layer may have become the outermost one.
typeExpr makePointerNode(ltoken star, typeExpr x) {
  ltoken_free(star);
  // A declarator exactly at the bound still gets one layer more, and further ones are dropped.
  // That one extra layer is needed: it is how boundDeclarator sees later that the declarator was
  // too deep and reports it.
  if (overNesting(x)) return x;
  // For *f(int) the function layer is there before the star is added. Its return slot is found,
  // and the result is a function layer over a pointer over f, a function returning a pointer. For
  // a plain p the slot is x itself, and the pointer becomes the root.
  typeExpr *slot = returnSlot(&x);
  typeExpr p = newTypeExpr(TEXPR_PTR);
  p->content.pointer = *slot;
  *slot = p;
  return x;
}

// Takes over the qualifier q: its size term moves into the new layer, while the token and the
// record are freed. A NULL q gives an array without a size.
typeExpr makeArrayNode(typeExpr x, arrayQualNode q) {
  // No layer will own the size term here, so the whole term tree has to be freed along with the
  // token and the record.
  if (overNesting(x)) {
    if (q != NULL) {
      termNode_freeTree(q->term);
      ltoken_free(q->tok);
      sfree(q);
    }
    return x;
  }
  // As with pointers, an array written after a function without parentheses goes on the function's
  // return side.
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

// Makes the layer whatever the nesting. makeFcnNode depends on this, as it must turn a name into a
// function even where the declarator is already at the bound.
static typeExpr functionLayer(typeExpr x, paramNodeList params) {
  typeExpr f = newTypeExpr(TEXPR_FCN);
  f->content.function.returns = x;
  f->content.function.args = params;
  return f;
}

// The function layer goes over the whole declarator and not into a return slot; a star read later
// finds its way beneath it through returnSlot. The parameter list is taken over, so it is freed
// when the layer is refused.
typeExpr makeFunctionNode(typeExpr x, paramNodeList params) {
  if (overNesting(x)) {
    paramNodeList_free(params);
    return x;
  }
  return functionLayer(x, params);
}

/* The slot of a layer's inner layer. */
static typeExpr *innerSlot(typeExpr x) {
  // A base expression has no inner layer and gives NULL, which is what ends the walks in
  // overNesting and boundDeclarator.
  switch (x->kind) {
  case TEXPR_PTR: return &x->content.pointer;
  case TEXPR_ARRAY: return &x->content.array.elementtype;
  case TEXPR_FCN: return &x->content.function.returns;
  default: return NULL;
  }
}

/* A declarator nested deeper (in layers and parentheses) than a declared
** type may go is reported, at its name or else at the type, and loses the
** layers beyond: what its sorts, C types and texts would cost grows faster
** than the declarator. */
static typeExpr boundDeclarator(typeExpr x, kviTypeSpecNode type) {
  // Here depth is the nesting used up by the layers outside *slot. The walk keeps the address of
  // the slot, not the layer, so that a cut can be made in place, even at the root.
  int depth = 0;
  typeExpr *slot = &x;
  while (*slot != NULL) {
    typeExpr n = *slot;
    int here = n->wrapped + (n->kind == TEXPR_BASE ? 0 : 1);
    // A layer that just reaches the bound stays. With depth equal to DECLARATOR_MAXNESTING, one
    // more pointer counts 1 and is over, so the cut is made at this very layer and the layers
    // outside it remain.
    if (depth + here > DECLARATOR_MAXNESTING) {
      ltoken name = typeExpr_getName(x);
      if (name != NULL) {
        llerror_specError(name, message("Declarator of %s is nested more than %d deep", ltoken_getTextChars(name),
                                        DECLARATOR_MAXNESTING));
      } else {
        llerror_specError(type == NULL ? NULL : kviTypeSpecNode_errorToken(type),
                          message("Declarator is nested more than %d deep", DECLARATOR_MAXNESTING));
      }
      /* The name (or nothing) takes the place of the first layer too many. */
      typeExpr *bottom = slot;
      while (*bottom != NULL && (*bottom)->kind != TEXPR_BASE && innerSlot(*bottom) != NULL) bottom = innerSlot(*bottom);
      // The name is taken out of the chain before the surplus layers are freed; otherwise
      // typeExpr_free would free its node with them. An abstract declarator has none, and the slot
      // ends up NULL.
      typeExpr name0 = (*bottom != NULL && (*bottom)->kind == TEXPR_BASE) ? *bottom : NULL;
      if (name0 != NULL) *bottom = NULL;
      // When the name itself is the node that went over, the excess lies in the parentheses around
      // it. There is no layer to free then, and freeing n would destroy the node about to be put
      // back.
      if (name0 != n) typeExpr_free(n);
      // The name keeps as many parentheses as still fit. With 2 levels left and 5 pairs around the
      // name, wrapped becomes 2, so the declarator that is returned passes the same test.
      if (name0 != NULL) name0->wrapped = std::max(0, std::min(name0->wrapped, DECLARATOR_MAXNESTING - depth));
      *slot = name0;
      break;
    }
    depth += here;
    slot = innerSlot(n);
    if (slot == NULL) break;
  }
  return x;
}

declaratorNode makeDeclaratorNode(typeExpr x) {
  // The cut comes first, so the id below is read from the declarator that is kept. No type is at
  // hand here, so a declarator that is too deep and has no name is reported without a place.
  x = boundDeclarator(x, NULL);
  declaratorNode d = dnew(struct s_declaratorNode);
  d->id = ltoken_copy(typeExpr_getTok(x));
  d->type = x;
  d->isRedecl = false;
  return d;
}

// A declarator for a bare name. The token is taken over, and the NULL type means no layers at all;
// makeFcnNode accepts that without asking for a parameter list.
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
  // Together with isAliasQual this splits the qualifiers into two groups, which checkParamQuals
  // counts apart: one of each group may stand on the same parameter.
  return q == QU_OUT || q == QU_IN || q == QU_PARTIAL || q == QU_SPECIAL || q == QU_RELDEF;
}

static bool isAliasQual(qual q) {
  return q == QU_ONLY || q == QU_IMPONLY || q == QU_TEMP || q == QU_SHARED || q == QU_KEEP || q == QU_KEPT ||
         q == QU_UNIQUE || q == QU_OWNED || q == QU_DEPENDENT;
}

/* Whether the type names a pointer-like sort (or one not known). */
static bool typeSortIsPointerLike(kviTypeSpecNode t) {
  // A struct, union, enum or conjunction is not looked into and counts as not pointer-like.
  if (t->kind != LTS_TYPE || t->content.type == NULL) return false;
  // SRT_NONE is among the accepted kinds, so a type whose sort is unknown draws no further
  // complaint about its qualifiers.
  int kind = sort_quietLookup(sort_getUnderlying(t->content.type->sort_)).kind;
  return kind == SRT_PTR || kind == SRT_ARRAY || kind == SRT_HOF || kind == SRT_NONE;
}

static void checkParamQuals(kviTypeSpecNode t, typeExpr d) {
  // Plain names and missing declarators are accepted further down, so what can still fail is a
  // function declarator over a type that has no pointers and is not pointer-like itself: out int
  // f(int) is reported, out int x is not.
  bool isPointer = t->pointers > 0 || d == NULL || d->kind == TEXPR_PTR || d->kind == TEXPR_ARRAY;
  if (!isPointer) isPointer = typeSortIsPointerLike(t);
  /* A plain name counts as pointer-like too. */
  if (d == NULL || d->kind == TEXPR_BASE) isPointer = true;
  bool sharable = d != NULL && d->kind != TEXPR_BASE && t->kind == LTS_TYPE && typeSortIsPointerLike(t);
  // Each flag is set by the first qualifier of its group, and every later one is reported: three
  // allocation qualifiers give two messages. Qualifiers of neither group pass without a check.
  bool seenAlloc = false, seenAlias = false;
  ltoken at = d == NULL ? NULL : getVarName(d);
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
  // The declarator is cut before its qualifiers are checked, as the messages there print its text.
  // The type is passed along to give a nameless declarator a place for its error.
  d = boundDeclarator(d, t);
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
  // With neither type nor declarator, the ellipsis fails hasParamDecl and so enters neither the
  // signature nor the scope of a function.
  p->type = NULL;
  p->paramdecl = NULL;
  p->kind = PELIPSIS;
  return p;
}

paramNode markYieldParamNode(paramNode p) {
  // makeIterNode looks for this kind when it checks that an iterator yields something. The
  // qualifier added below records the same on the type.
  p->kind = PYIELD;
  if (p->type == NULL) llbug(message("llassert failed: p->type != NULL"));
  else (void)kviTypeSpecNode_addQual(p->type, QU_YIELD);
  return p;
}

typeNameNode makeTypeNameNode(bool isObj, kviTypeSpecNode t, typeExpr abstDecl) {
  typeNameNode n = dnew(struct s_typeNameNode);
  // isTypeName tells which half is in use: here typename_ is set and opform is NULL, and
  // makeTypeNameNodeOp does it the other way round.
  n->isTypeName = true;
  n->typename_ = dnew(struct s_typeNameNode::s_typeNameType);
  n->typename_->isObj = isObj;
  n->typename_->type = t;
  n->typename_->abstDecl = boundDeclarator(abstDecl, t);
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
  // The raw text becomes the name without its quotes. For "abc" the length is 5, so 3 characters
  // are taken from position 1. makeInterfaceNodeImports reads this raw text to find the module.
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
  // A token without text is compared as an empty string, because strcmp must not be given NULL.
  if (strcmp(ltoken_getTextChars(open) == NULL ? "" : ltoken_getTextChars(open), "<") != 0)
    llerror_specFatal(open, message("Invalid import token: %s", ltoken_getTextChars(open)));
  if (strcmp(ltoken_getTextChars(close) == NULL ? "" : ltoken_getTextChars(close), ">") != 0)
    llerror_specFatal(close, message("Invalid import token: %s", ltoken_getTextChars(close)));
}

interfaceNode makeInterfaceNodeUses(traitRefNodeList refs) {
  interfaceNode n = dnew(struct s_interfaceNode);
  n->kind = INF_USES;
  n->content.uses = refs;
  return n;
}

/* Iterators, clauses, claim bodies. */

iterNode makeIterNode(ltoken name, paramNodeList params) {
  // One yield parameter is enough. A missing list counts as having none, and the node is made even
  // after the error.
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

// The predicate is built before its clause is known; this stamps the clause keyword and kind on
// it. The token it had is freed first, since the node owns just one. The predicate node must not
// be NULL.
static kviPredicateNode setClause(ltoken tok, kviPredicateNode n, int kind) {
  ltoken_free(n->tok);
  n->tok = tok;
  n->kind = kind;
  return n;
}

kviPredicateNode makeChecksNode(ltoken tok, kviPredicateNode n) { return setClause(tok, n, LPD_CHECKS); }
kviPredicateNode makeRequiresNode(ltoken tok, kviPredicateNode n) { return setClause(tok, n, LPD_REQUIRES); }
kviPredicateNode makeEnsuresNode(ltoken tok, kviPredicateNode n) { return setClause(tok, n, LPD_ENSURES); }
kviPredicateNode makeIntraClaimNode(ltoken tok, kviPredicateNode n) { return setClause(tok, n, LPD_CLAIMS); }

modifyNode makeModifyNodeSpecial(ltoken tok, bool isNothing) {
  modifyNode n = dnew(struct s_modifyNode);
  n->tok = tok;
  n->modifiesNothing = isNothing;
  // The two flags tell the clause forms apart: modifiesNothing set, neither flag set, or, from
  // makeModifyNodeRef, hasStoreRefList set together with a list.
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
  // The kind must not be ACT_SELF here, because the union now holds a list and its readers go by
  // the kind.
  n->kind = kind;
  n->content.programs = l;
  return n;
}

/* Constants, variables and lets. */

static sort declaredSort(kviTypeSpecNode t, declaratorNode d) {
  // The type's own pointers are applied first and the declarator's layers after them, which is the
  // order in which C builds the type. A NULL declarator leaves the sort of the type.
  return typeExpr_applySort(d == NULL ? NULL : d->type, kviTypeSpecNode_sort(t));
}

static void enterVar(ltoken id, sort s, int kind) {
  // The record lives on this stack frame, and enterFcnScope frees its token straight after the
  // call. Neither may be counted on to last beyond the entry itself.
  struct s_varInfo v = {};
  v.id = id;
  v.sort_ = s;
  v.kind = kind;
  v.export_ = true;
  (void)symtable_enterVar(g_symtab, &v);
}

constDeclarationNode makeConstDeclarationNode(kviTypeSpecNode t, initDeclNodeList decls) {
  if (decls != NULL) {
    for (initDeclNode i : decls->elements) {
      if (i == NULL || i->declarator == NULL) continue;
      sort s = declaredSort(t, i->declarator);
      // The declared sort is handed to the check, so that the value is resolved with that sort in
      // mind before the two are compared.
      termNode v = checkCompleteTermAs(i->value, s, false);
      // errorReported is read a second time after sortMatches, because that call is given the term
      // and can set the flag. Without the second test one bad value could be reported twice.
      if (v != NULL && !v->errorReported && !sortMatches(s, v) && !v->errorReported) {
        llerror_specError(termNode_errorToken(v),
                          message("Constant %s declared type %q, initialized to %q: %q",
                                  ltoken_getTextChars(i->declarator->id), sort_unparse(s), sort_unparse(v->sort_),
                                  termNode_unparse(v)));
      }
      // The name is entered after its own value was checked. In const int a = 1, b = a the value
      // of b can refer to a, while a value cannot refer to the constant it defines.
      enterVar(i->declarator->id, s, VRK_CONST);
    }
  }
  constDeclarationNode n = dnew(struct s_constDeclarationNode);
  n->type = t;
  n->decls = decls;
  return n;
}

varDeclarationNode makeVarDeclarationNode(kviTypeSpecNode t, initDeclNodeList decls, bool isGlobal, bool isPrivate) {
  if (decls != NULL) {
    for (initDeclNode i : decls->elements) {
      if (i == NULL || i->declarator == NULL) continue;
      ltoken id = i->declarator->id;
      sort s = declaredSort(t, i->declarator);
      termNode v = checkCompleteTermAs(i->value, s, false);
      if (v != NULL && !v->errorReported && !sortMatches(s, v) && !v->errorReported) {
        llerror_specError(termNode_errorToken(v), message("Variable %s declared type %q, initialized to %q",
                                                          ltoken_getTextChars(id), sort_unparse(s), sort_unparse(v->sort_)));
      }
      // A globals list names variables that should exist already, so nothing is declared in the
      // usual case. The names enter the function's scope later, through globalPairs.
      if (isGlobal) {
        varInfo vi = symtable_varInfo(g_symtab, ltoken_getText(id));
        /* A variable the library declares (stdout, errno, ...) is known as
        ** its types are. */
        if (vi == NULL && declareLibraryVariable(id, s)) continue;
        if (vi == NULL) llerror_specError(id, message("Undeclared global variable: %s", ltoken_getTextChars(id)));
        else if (vi->kind == VRK_CONST)
          llerror_specError(id, message("Constant used in global list: %s", ltoken_getTextChars(id)));
        continue;
      }
      struct s_varInfo vi = {};
      vi.id = id;
      // The table gets the global form of the sort, while the initial value was compared with the
      // plain declared sort above.
      vi.sort_ = sort_makeGlobal(s);
      vi.kind = isPrivate ? VRK_PRIVATE : VRK_VAR;
      vi.export_ = true;
      if (isPrivate && v == NULL)
        llerror_specError(id, message("Private variable must have initialization: %s", ltoken_getTextChars(id)));
      // The declarator keeps the table's answer to the entry, so that initDeclNode_isRedeclaration
      // has something to go by later.
      i->declarator->isRedecl = symtable_enterVar(g_symtab, &vi);
    }
  }
  varDeclarationNode n = dnew(struct s_varDeclarationNode);
  n->isSpecial = false;
  n->sref = NULL;
  n->isGlobal = isGlobal;
  n->isPrivate = isPrivate;
  // makeExportNodeVar passes this field on to the generated header, so a const or volatile has to
  // be filled in between the two calls.
  n->qualifier = QLF_NONE;
  n->type = t;
  n->decls = decls;
  return n;
}

/* One node of each kind, shared by every globals list (the lists never
** free a special declaration). */
static varDeclarationNode specialVar(varDeclarationNode *slot, sRef ref) {
  // The node is made once, but its sref is set anew on each call, and every list that holds the
  // node sees the change. Nothing besides isSpecial and sref is given a value here, so readers
  // must test isSpecial before they look at other fields.
  if (*slot == NULL) {
    *slot = dnew(struct s_varDeclarationNode);
    (*slot)->isSpecial = true;
  }
  (*slot)->sref = ref;
  return *slot;
}

static varDeclarationNode s_internalState = NULL, s_fileSystem = NULL;
varDeclarationNode makeInternalStateNode(void) { return specialVar(&s_internalState, sRef_makeInternalState()); }
varDeclarationNode makeFileSystemNode(void) { return specialVar(&s_fileSystem, sRef_makeSystemState()); }

letDeclNode makeLetDeclNode(ltoken varid, kviTypeSpecNode sortspec, termNode t) {
  sort s;
  if (sortspec != NULL) {
    // The written sort wins: a term that does not fit is reported, but the name is still entered
    // with the sort that was asked for.
    s = kviTypeSpecNode_sort(sortspec);
    t = checkCompleteTermAs(t, s, false);
    if (t != NULL && !t->errorReported && !sortMatches(s, t))
      llerror_specError(termNode_errorToken(t), message("Let declaration expects type %q", sort_unparse(s)));
  } else {
    /* Nothing asks for a sort: a literal takes its own (an integer
    ** literal is an int). */
    t = checkCompleteTermAs(t, NOSORT, true);
    s = t == NULL ? NOSORT : t->sort_;
  }
  // The name is entered after its term was checked, so the term cannot refer to the name being
  // defined.
  enterVar(varid, s, VRK_LET);
  letDeclNode n = dnew(struct s_letDeclNode);
  n->varid = varid;
  n->sortspec = sortspec;
  n->term = t;
  // The sort found above goes into the symbol table entry and not into the node, whose own field
  // starts as NOSORT.
  n->sort_ = NOSORT;
  return n;
}

/* Types. */

/* The abstract type whose name was entered before its body was read. */
static struct {
  // An undefined name means that no declaration is pending. There is room for one, so a second
  // early declaration replaces the first.
  lsymbol name = lsymbol_undefined;
  sort sort_ = NOSORT;
} s_pendingAbstract;

// Enters the type as soon as its name is read, so that the functions in its body can already use
// it. The sort is kept in s_pendingAbstract until makeAbstractNode picks it up.
sort declareAbstractTypeName(ltoken name, bool isMutable) {
  lsymbol text = ltoken_getText(name);
  sort s = isMutable ? sort_makeMutable(name, text) : sort_makeImmutable(name, text);
  typeInfo ti = dnew(struct s_typeInfo);
  // The entry gets a token of its own with the code of a typedef name. If that token is not known,
  // NOTTOKEN takes its place and the entry is still made.
  ltoken typeTok = KVIWellKnownToken(WK_TYPEDEFNAME);
  ti->id = ltoken_createType(typeTok == NULL ? NOTTOKEN : ltoken_getCode(typeTok), 1, text);
  /* The entry stands where its name does: a respecification is reported
  ** there. */
  ltoken_setFileNameSym(ti->id, ltoken_getFileName(name));
  ltoken_setLine(ti->id, ltoken_getLine(name));
  ltoken_setCol(ti->id, ltoken_getCol(name));
  ti->basedOn = s;
  ti->abstract = true;
  ti->modifiable = isMutable;
  ti->export_ = true;
  symtable_enterType(g_symtab, ti);
  s_pendingAbstract.name = text;
  s_pendingAbstract.sort_ = s;
  return s;
}

abstractNode makeAbstractNode(ltoken tok, ltoken name, bool isMutable, bool isRefCounted, abstBodyNode body) {
  lsymbol text = ltoken_getText(name);
  sort s;
  // A name that was declared early is not declared again, as that would enter the type twice. The
  // test against lsymbol_undefined is needed because a token without a name would otherwise match
  // the empty slot.
  if (s_pendingAbstract.name == text && text != lsymbol_undefined) {
    s = s_pendingAbstract.sort_;
  } else {
    s = declareAbstractTypeName(name, isMutable);
  }
  // The slot is emptied whether it matched or not, so a left-over sort cannot be given to a later
  // type of the same name.
  s_pendingAbstract.name = lsymbol_undefined;
  s_pendingAbstract.sort_ = NOSORT;
  abstractNode n = dnew(struct s_abstractNode);
  n->tok = tok;
  n->isMutable = isMutable;
  n->isRefCounted = isRefCounted;
  n->name = name;
  n->sort_ = s;
  n->body = body;
  return n;
}

exposedNode makeExposedNode(ltoken tok, kviTypeSpecNode t, declaratorInvNodeList decls) {
  exposedNode n = dnew(struct s_exposedNode);
  n->tok = tok;
  n->type = t;
  n->decls = decls;
  return n;
}

declaratorInvNode makeDeclaratorInvNode(declaratorNode d, abstBodyNode body) {
  declaratorInvNode n = dnew(struct s_declaratorInvNode);
  n->declarator = d;
  n->body = body;
  return n;
}

typeNode makeAbstractTypeNode(abstractNode a) {
  typeNode n = dnew(struct s_typeNode);
  n->kind = TK_ABSTRACT;
  n->content.abstract = a;
  return n;
}

typeNode makeExposedTypeNode(exposedNode e) {
  typeNode n = dnew(struct s_typeNode);
  n->kind = TK_EXPOSED;
  n->content.exposed = e;
  return n;
}

static kviTypeSpecNode s_exposedType = NULL;

// Must be called before the declarators of an exposed type reach declareExposedTypedef, which
// takes the type from here. The pointer is borrowed, and it stays in force until the next call.
void setExposedTypeSpec(kviTypeSpecNode t) { s_exposedType = t; }

void declareExposedTypedef(declaratorNode d) {
  if (d == NULL) return;
  typeInfo ti = dnew(struct s_typeInfo);
  // The code and id type are changed on a copy, so the declarator's own token stays the identifier
  // that was written.
  ti->id = ltoken_copy(d->id);
  ltoken_setCode(ti->id, LLT_TYPEDEF_NAME);
  ltoken_setIdType(ti->id, 1);
  // For typedef int *T the declared sort is pointer to int, and the entry is a synonym of it under
  // the name T. makeTypedefTypeSpecifier passes this through sort_getUnderlying when T is used.
  ti->basedOn = sort_makeSyn(d->id, declaredSort(s_exposedType, d), ltoken_getText(d->id));
  ti->abstract = false;
  ti->modifiable = false;
  ti->export_ = false;
  symtable_enterType(g_symtab, ti);
}

abstBodyNode makeAbstBodyNode(ltoken tok, fcnNodeList fcns) {
  abstBodyNode n = dnew(struct s_abstBodyNode);
  n->tok = tok;
  n->typeinv = NULL;
  n->fcns = fcns;
  return n;
}

// The counterpart of makeAbstBodyNode: an exposed type has an invariant and no functions, an
// abstract type made there has functions and no invariant.
abstBodyNode makeExposedBodyNode(ltoken tok, kviPredicateNode typeinv) {
  abstBodyNode n = dnew(struct s_abstBodyNode);
  n->tok = tok;
  n->typeinv = typeinv;
  n->fcns = NULL;
  return n;
}

// Turns a list of bare names into function nodes without type or parameters. The name tokens are
// copied, because the list is freed together with its own tokens.
abstBodyNode makeAbstBodyNode2(ltoken tok, ltokenList names) {
  fcnNodeList fcns = NULL;
  if (names != NULL)
    for (ltokenList_reset(names); !ltokenList_isFinished(names); ltokenList_advance(names))
      fcns = fcnNodeList_add(fcns, fcnNode_fromDeclarator(NULL, declaratorNode_fromName(ltoken_copy(ltokenList_current(names)))));
  ltokenList_freeWithTokens(names);
  return makeAbstBodyNode(tok, fcns);
}

/* Function and claim scopes. */

int sortSigNode_key(sort range, sortList domain) {
  // With symbols 3 for the range and 4 and 5 for the domain, the key goes from 3 + 2 = 5 to 5 * 2
  // + 6 = 16 to 16 * 2 + 7 = 39. The casts keep it below 256: 412 becomes 156. Equal signatures
  // have equal keys, but equal keys do not prove equal signatures.
  unsigned char key = (unsigned char)(sort_getLsymbol(range) + 2);
  if (domain != NULL)
    for (sort s : domain->elements) key = (unsigned char)(key * 2 + sort_getLsymbol(s) + 2);
  return key;
}

// Leaves out the ellipsis and any parameter without a declarator, so neither shows up in a
// signature's domain or in a scope.
static bool hasParamDecl(paramNode p) { return p != NULL && p->type != NULL && p->paramdecl != NULL; }


static sort paramSort(paramNode p) {
  // The type's sort is made formal first, and the declarator's layers are then applied to the
  // formal sort.
  return typeExpr_applySort(p->paramdecl, sort_makeFormal(kviTypeSpecNode_sort(p->type)));
}

/* A parameter enters its scope when it has a name (the abstract
** declarator of `int *` names nothing). */
static void enterParam(paramNode p) {
  ltoken name = hasParamDecl(p) ? getVarName(p->paramdecl) : NULL;
  if (name != NULL) enterVar(name, paramSort(p), VRK_PARAM);
}

/* The global pairs of a globals list, in order. */
static pairNodeList globalPairs(varDeclarationNodeList globals) {
  pairNodeList pairs = pairNodeList_new();
  if (globals == NULL) return pairs;
  for (varDeclarationNode g : globals->elements) {
    // isSpecial is tested before the other fields, because the shared nodes made by specialVar
    // have no values set in those.
    if (g == NULL || g->isSpecial || !g->isGlobal || g->isPrivate || g->decls == NULL) continue;
    for (initDeclNode i : g->decls->elements) {
      if (i == NULL || i->declarator == NULL) continue;
      pairNode pr = dnew(struct s_pairNode);
      pr->sort_ = sort_makeGlobal(typeExpr_resultSort(i->declarator->type, kviTypeSpecNode_sort(g->type)));
      pr->tok = i->declarator->id; /* borrowed: pairs never outlive the scope entry */
      pairs = pairNodeList_add(pairs, pr);
    }
  }
  return pairs;
}

// Enters the function in the current scope, then opens a new scope with its result, globals and
// parameters. The scope is left open, for the clauses that follow, and must be closed by the
// caller.
void enterFcnScope(kviTypeSpecNode typespec, declaratorNode d, varDeclarationNodeList globals) {
  sort result = typeExpr_resultSort(d == NULL ? NULL : d->type, kviTypeSpecNode_sort(typespec));
  sortSigNode sig = dnew(struct s_sortSigNode);
  sig->tok = NULL;
  sig->range = result;
  sig->domain = sortList_new();
  /* Each parameter's sort is made once, for the signature and for the
  ** parameter itself (a function-typed parameter's higher-order sort is a
  ** new sort each time it is made). */
  paramNodeList params = d == NULL ? NULL : typeExpr_toParamNodeList(d->type);
  std::vector<std::pair<ltoken, sort>> paramPairs;
  if (params != NULL)
    for (paramNode p : params->elements)
      if (hasParamDecl(p)) {
        sort ps = paramSort(p);
        sortList_addh(sig->domain, ps);
        paramPairs.push_back({getVarName(p->paramdecl), ps});
      }
  // The key depends on the whole domain, so it can be computed only after the loop has added the
  // last parameter.
  sig->key = sortSigNode_key(result, sig->domain);
  pairNodeList gpairs = globalPairs(globals);

  fcnInfo fi = dnew(struct s_fcnInfo);
  fi->id = ltoken_copy(d == NULL ? NULL : d->id);
  fi->export_ = true;
  /* The entry keeps the signature and its own copies of the global pairs
  ** (the interface-symbol file writes them). */
  fi->signature = sig;
  fi->globals = pairNodeList_new();
  for (pairNode pr : gpairs->elements) {
    pairNode own = dnew(struct s_pairNode);
    own->sort_ = pr->sort_;
    own->tok = ltoken_copy(pr->tok);
    fi->globals = pairNodeList_add(fi->globals, own);
  }
  (void)symtable_enterFct(g_symtab, fi);
  // The function was entered just before, so its name belongs to the outer scope. What is entered
  // from here on belongs to the function alone.
  symtable_enterScope(g_symtab, scopeInfo_create(SPE_FCN));

  // A copy is renamed, because changing the text of the well-known token itself would change it
  // for all its users. A plain identifier token stands in when there is none.
  ltoken resultTok = ltoken_copy(KVIWellKnownToken(WK_RESULT));
  if (resultTok == NULL) resultTok = ltoken_create(simpleId, 0);
  ltoken_setText(resultTok, lsymbol_fromChars("result"));
  // The result is entered like a parameter with a formal sort, which lets the clauses of the
  // function name it.
  enterVar(resultTok, sort_makeFormal(result), VRK_PARAM);
  ltoken_free(resultTok);

  for (pairNode pr : gpairs->elements) enterVar(pr->tok, pr->sort_, VRK_GLOBAL);
  for (auto &pr : paramPairs)
    if (pr.first != NULL) enterVar(pr.first, pr.second, VRK_PARAM);
  // This frees the working list. The function's entry is not affected, as it was given its own
  // pairs and token copies above.
  pairNodeList_free(gpairs);
}

// Like enterFcnScope but with no signature, no table entry for the claim and no result name. The
// parameters go in before the globals here, and the scope is again left open.
void enterClaimScope(paramNodeList params, varDeclarationNodeList globals) {
  symtable_enterScope(g_symtab, scopeInfo_create(SPE_CLAIM));
  if (params != NULL)
    for (paramNode p : params->elements)
      enterParam(p);
  pairNodeList gpairs = globalPairs(globals);
  for (pairNode pr : gpairs->elements) enterVar(pr->tok, pr->sort_, VRK_GLOBAL);
  pairNodeList_free(gpairs);
}

fcnNode makeFcnNode(int special, kviTypeSpecNode typespec, declaratorNode d, varDeclarationNodeList globals,
                    varDeclarationNodeList inits, letDeclNodeList lets, kviPredicateNode checks,
                    kviPredicateNode require, modifyNode modify, kviPredicateNode ensures, kviPredicateNode claim) {
  // A declarator without any type, as declaratorNode_fromName makes it, is let through: such names
  // come from a body that lists its functions by name alone.
  if (d != NULL && d->type != NULL && typeExpr_declaredFunction(d->type) == NULL) {
    llerror_specError(d->id, cstring_copy("Attempt to specify function without parameter list"));
    /* An empty parameter list over the declarator; where that would not
    ** make the name a function (an array, or parentheses, outside), it
    ** goes next to the name: the name is a function returning what the
    ** declarator said it was. */
    typeExpr f = functionLayer(d->type, paramNodeList_new());
    // The list is tried over the whole declarator first. For int *f this gives a function layer
    // over a pointer over f, the same shape as for *f(), and the layer is kept.
    if (typeExpr_declaredFunction(f) == f) {
      d->type = f;
    } else {
      // The declarator is detached before the trial layer is freed; otherwise typeExpr_free would
      // take the declarator along.
      f->content.function.returns = NULL;
      typeExpr_free(f);
      // For int a[3] the walk stops at a, and the new layer is put between the array and the name,
      // so a becomes a function. The slot address is followed so that the layer can be put in
      // place there.
      typeExpr *name = &d->type;
      while (*name != NULL && (*name)->kind != TEXPR_BASE) {
        typeExpr x = *name;
        name = x->kind == TEXPR_PTR ? &x->content.pointer
               : x->kind == TEXPR_ARRAY ? &x->content.array.elementtype
               : &x->content.function.returns;
      }
      *name = functionLayer(*name, paramNodeList_new());
    }
  }
  fcnNode n = dnew(struct s_fcnNode);
  n->name = ltoken_copy(d == NULL ? NULL : d->id);
  n->typespec = typespec;
  n->declarator = d;
  n->globals = globals;
  n->inits = inits;
  n->lets = lets;
  n->checks = checks;
  n->require = require;
  n->modify = modify;
  n->ensures = ensures;
  n->claim = claim;
  n->special = special;
  return n;
}

// The globals, inits and lets are empty lists and not NULL, while the absent clauses are NULL.
fcnNode fcnNode_fromDeclarator(kviTypeSpecNode typespec, declaratorNode d) {
  return makeFcnNode(0, typespec, d, varDeclarationNodeList_new(), varDeclarationNodeList_new(), letDeclNodeList_new(),
                     NULL, NULL, NULL, NULL, NULL);
}

claimNode makeClaimNode(ltoken name, paramNodeList params, varDeclarationNodeList globals, letDeclNodeList lets,
                        kviPredicateNode require, programNode body, kviPredicateNode ensure) {
  claimNode n = dnew(struct s_claimNode);
  n->name = name;
  n->params = params;
  n->globals = globals;
  n->lets = lets;
  n->require = require;
  n->body = body;
  n->ensure = ensure;
  return n;
}

/* Modifies clauses. */

modifyNode makeModifyNodeRef(ltoken tok, storeRefNodeList refs) {
  if (refs != NULL) {
    for (storeRefNode r : refs->elements) {
      if (r == NULL) continue;
      if (r->kind == SRN_TERM) {
        termNode t = r->content.term;
        // A term whose sort is not valid is passed over, so a term that failed to get a sort is
        // not reported here a second time.
        if (t != NULL && !sort_isMutable(t->sort_) && sort_isValidSort(t->sort_))
          llerror_specError(termNode_errorToken(t),
                            message("Term denoting immutable object used in modifies list: %q", termNode_unparse(t)));
      } else if (r->kind == SRN_TYPE || r->kind == SRN_OBJ) {
        sort s = kviTypeSpecNode_sort(r->content.type);
        // With obj the question is put to the object form of the type's sort and not to the type
        // itself, so the two spellings of one type can get different answers.
        if (r->kind == SRN_OBJ) s = sort_makeObj(s);
        if (!sort_isMutable(s))
          llerror_specError(kviTypeSpecNode_errorToken(r->content.type),
                            message("Immutable type used in modifies list: %q", sort_unparse(s)));
      }
    }
  }
  modifyNode n = dnew(struct s_modifyNode);
  n->tok = tok;
  n->modifiesNothing = false;
  n->hasStoreRefList = true;
  n->list = refs;
  return n;
}

storeRefNode makeStoreRefNodeTerm(termNode t) {
  storeRefNode n = dnew(struct s_storeRefNode);
  n->kind = SRN_TERM;
  n->content.term = t;
  return n;
}

storeRefNode makeStoreRefNodeType(kviTypeSpecNode t, bool isObj) {
  storeRefNode n = dnew(struct s_storeRefNode);
  n->kind = isObj ? SRN_OBJ : SRN_TYPE;
  n->content.type = t;
  return n;
}

static storeRefNode specialRef(sRef ref) {
  storeRefNode n = dnew(struct s_storeRefNode);
  n->kind = SRN_SPECIAL;
  n->content.ref = ref;
  return n;
}

storeRefNode makeStoreRefNodeInternal(void) { return specialRef(sRef_makeInternalState()); }
storeRefNode makeStoreRefNodeSystem(void) { return specialRef(sRef_makeSystemState()); }

/* Exported and private declarations. */

static interfaceNode exported(int kind, union exportContent c) {
  // The kind and the union member that was set must agree, as nothing in the node would show a
  // mismatch later.
  exportNode e = dnew(struct s_exportNode);
  e->kind = kind;
  e->content = c;
  interfaceNode n = dnew(struct s_interfaceNode);
  n->kind = INF_EXPORT;
  n->content.export_ = e;
  return n;
}

static interfaceNode privateDecl(int kind, union exportContent c) {
  privateNode p = dnew(struct s_privateNode);
  p->kind = kind;
  p->content = c;
  interfaceNode n = dnew(struct s_interfaceNode);
  n->kind = INF_PRIVATE;
  n->content.private_ = p;
  return n;
}

// Here wrap is either exported or privateDecl, and field must be the union member that belongs to
// kind, since the macro cannot check that the two fit.
#define DECL_NODE(fn, wrap, kind, field, T) \
  interfaceNode fn(T x) {                   \
    union exportContent c;                  \
    c.field = x;                            \
    return wrap(kind, c);                   \
  }

DECL_NODE(makeExportNodeConst, exported, XPK_CONST, constdeclaration, constDeclarationNode)
DECL_NODE(makeExportNodeClaim, exported, XPK_CLAIM, claim, claimNode)
DECL_NODE(makeExportNodeIter, exported, XPK_ITER, iter, iterNode)
DECL_NODE(makePrivateNodeConst, privateDecl, XPK_CONST, constdeclaration, constDeclarationNode)
DECL_NODE(makePrivateNodeVar, privateDecl, XPK_VAR, vardeclaration, varDeclarationNode)
DECL_NODE(makePrivateNodeType, privateDecl, XPK_TYPE, type, typeNode)
DECL_NODE(makePrivateNodeFcn, privateDecl, XPK_FCN, fcn, fcnNode)

#undef DECL_NODE

/* Exported variables, types and functions also go to the generated header. */

interfaceNode makeExportNodeVar(varDeclarationNode x) {
  // The header line is written while the node is being made, so the header follows the order in
  // which declarations are read. A NULL declaration writes nothing but still gets its node.
  if (context_flagKvh() && x != NULL) kvh_outputLine(kvh_getVarDecl(x->type, x->decls, x->qualifier));
  union exportContent c;
  c.vardeclaration = x;
  return exported(XPK_VAR, c);
}

interfaceNode makeExportNodeType(typeNode x) {
  if (context_flagKvh()) kvh_outputLine(kvh_getTypeDecl(x));
  union exportContent c;
  c.type = x;
  return exported(XPK_TYPE, c);
}

interfaceNode makeExportNodeFcn(fcnNode x) {
  if (context_flagKvh() && x != NULL) {
    // The header line needs both a return type and a declarator. A function that lacks one fails
    // the assertion and is left out of the header, though its node is still made.
    llassert(x->typespec != NULL);
    llassert(x->declarator != NULL);
    if (x->typespec != NULL && x->declarator != NULL) kvh_outputLine(kvh_getFcnDecl(x->typespec, x->declarator));
  }
  union exportContent c;
  c.fcn = x;
  return exported(XPK_FCN, c);
}

/* Tags. */

static const char *tagKindWord(int kind) {
  switch (kind) {
  case TAG_ENUM: return "enum";
  case TAG_STRUCT:
  case TAG_FWDSTRUCT: return "struct";
  default: return "union";
  }
}

// The id token goes into the entry, so a caller that keeps using its tag passes a copy.
static tagInfo newTag(ltoken id, int kind, sort s, bool imported) {
  tagInfo ti = dnew(struct s_tagInfo);
  ti->id = id;
  ti->kind = kind;
  ti->imported = imported;
  ti->sort_ = s;
  /* The member declarations stay with the specifier node. */
  ti->content = NULL;
  return ti;
}

// Takes over the tag token: it goes into a new entry, or is freed when the tag is known.
lsymbol makeForwardTagNode(int kind, ltoken tag) {
  if (tag == NULL) return 0;
  sort s = kind == TAG_ENUM ? sort_makeEnumSort(tag)
           : (kind == TAG_UNION || kind == TAG_FWDUNION) ? sort_makeUnionSort(tag)
                                                          : sort_makeStructSort(tag);
  tagInfo old = symtable_tagInfo(g_symtab, ltoken_getText(tag));
  if (old != NULL) {
    // A known forward tag may be declared forward again without a word. Any other entry is
    // reported, and takes the new sort and kind all the same.
    if (old->kind != TAG_FWDSTRUCT && old->kind != TAG_FWDUNION) {
      old->sort_ = s;
      old->kind = kind;
      const char *word = kind == TAG_ENUM ? "Enum" : (kind == TAG_UNION || kind == TAG_FWDUNION) ? "Union" : "Struct";
      llerror_specError(tag, message("Tag redefined: %q %s", cstring_copy(word), ltoken_getTextChars(tag)));
    }
    ltoken_free(tag);
  } else {
    (void)symtable_enterTag(g_symtab, newTag(tag, kind, s, false));
  }
  return sort_getLsymbol(s);
}

strOrUnionNode makestrOrUnionNode(ltoken tok, int isUnion, ltoken tag, stDeclNodeList decls) {
  strOrUnionNode n = dnew(struct s_strOrUnionNode);
  n->kind = isUnion ? SU_UNION : SU_STRUCT;
  n->tok = tok;
  n->opttagid = tag;
  n->structdecls = decls;
  n->sort_ = isUnion ? sort_makeUnionSort(tag) : sort_makeStructSort(tag);
  if (tag != NULL) {
    tagInfo ti = symtable_tagInfo(g_symtab, ltoken_getText(tag));
    if (ti == NULL) {
      (void)symtable_enterTag(g_symtab, newTag(ltoken_copy(tag), isUnion ? TAG_UNION : TAG_STRUCT, n->sort_, false));
    } else if (ti->kind == (isUnion ? TAG_FWDUNION : TAG_FWDSTRUCT)) {
      // The tag was announced earlier without members; its entry now points to the sort that
      // receives them below.
      ti->sort_ = n->sort_;
    } else {
      llerror_specError(tag, message("Tag %s previously defined as %q, used as %q", ltoken_getTextChars(tag),
                                     cstring_copy(tagKindWord(ti->kind)), cstring_copy(isUnion ? "union" : "struct")));
    }
  }
  smemberInfo members = NULL;
  std::unordered_set<lsymbol> seen;
  /* Members go to a sort that has none yet (a second list is refused). */
  bool fresh = sort_quietLookup(n->sort_).members == NULL;
  if (decls != NULL) {
    for (stDeclNode sd : decls->elements) {
      if (sd == NULL || sd->declarators == NULL) continue;
      // The sort of the written type is shared by the declarators after it: in int a, *b both
      // start from int, and b adds its own pointer layer.
      sort base = kviTypeSpecNode_sort(sd->lcltypespec);
      for (declaratorNode d : sd->declarators->elements) {
        if (d == NULL) continue;
        lsymbol name = ltoken_getText(d->id);
        // insert reports false in second when the name is there already. The repeated field is
        // reported but still goes through the steps below.
        if (!seen.insert(name).second)
          llerror_specError(d->id, message("Field name reused: %s", ltoken_getTextChars(d->id)));
        sort ms = sort_makeGlobal(typeExpr_applySort(d->type, base));
        /* A member that holds its own struct or union (itself, through
        ** another aggregate, an array or a typedef) would make the type
        ** infinite: it is reported and keeps no sort. */
        if (fresh && sort_holds(ms, n->sort_)) {
          llerror_specError(d->id, message("Field %s makes %s %s contain itself", ltoken_getTextChars(d->id),
                                           isUnion ? "union" : "struct",
                                           lsymbol_toCharsSafe(sort_quietLookup(n->sort_).tag)));
          ms = NOSORT;
        }
        members = smemberInfo_make(name, ms, members);
      }
    }
  }
  // The members are handed over in one go after the loop, so a sort that was fresh at the start
  // has none while its fields are being looked at.
  if (isUnion) (void)sort_updateUnion(n->sort_, members);
  else (void)sort_updateStr(n->sort_, members);
  return n;
}

// A struct or union named by its tag, without members. The tag must not be NULL here, since its
// text is looked up at once.
strOrUnionNode makeForwardstrOrUnionNode(ltoken tok, int isUnion, ltoken tag) {
  strOrUnionNode n = dnew(struct s_strOrUnionNode);
  n->kind = isUnion ? SU_UNION : SU_STRUCT;
  n->tok = tok;
  n->opttagid = tag;
  n->structdecls = stDeclNodeList_new();
  tagInfo ti = symtable_tagInfo(g_symtab, ltoken_getText(tag));
  if (ti != NULL) {
    // The entry's sort is taken even when the tag turns out to be of another kind; the error below
    // is then the only consequence.
    n->sort_ = ti->sort_;
    bool fits = isUnion ? (ti->kind == TAG_UNION || ti->kind == TAG_FWDUNION)
                        : (ti->kind == TAG_STRUCT || ti->kind == TAG_FWDSTRUCT);
    if (!fits)
      llerror_specError(tag, message("Tag %s previously defined as %q, used as %q", ltoken_getTextChars(tag),
                                     cstring_copy(tagKindWord(ti->kind)), cstring_copy(isUnion ? "union" : "struct")));
  } else {
    (void)makeForwardTagNode(isUnion ? TAG_FWDUNION : TAG_FWDSTRUCT, ltoken_copy(tag));
    // This is the first mention of the tag, so the header gets its forward declaration once; later
    // mentions find the entry. The table was given a copy, so the tag can still be printed and
    // kept in the node.
    if (isUnion) kvh_outputForwardUnion(tag);
    else kvh_outputForwardStruct(tag);
    n->sort_ = isUnion ? sort_makeUnionSort(tag) : sort_makeStructSort(tag);
  }
  return n;
}

enumSpecNode makeForwardEnumSpecNode(ltoken tok, ltoken tag) {
  enumSpecNode n = dnew(struct s_enumSpecNode);
  n->tok = tok;
  n->opttagid = tag;
  n->enums = ltokenList_new();
  // This stays the sort on both error paths, as an enum, unlike a struct or union, cannot be named
  // before it is defined.
  n->sort_ = NOSORT;
  tagInfo ti = symtable_tagInfo(g_symtab, ltoken_getText(tag));
  if (ti == NULL) llerror_specError(tok, message("Undefined type: enum %s", ltoken_getTextChars(tag)));
  else if (ti->kind != TAG_ENUM)
    llerror_specError(tag, message("Tag %s defined as %q, used as enum", ltoken_getTextChars(tag),
                                   cstring_copy(tagKindWord(ti->kind))));
  else n->sort_ = ti->sort_;
  return n;
}

enumSpecNode makeEnumSpecNode(ltoken tok, ltoken tag, ltokenList members) {
  enumSpecNode n = dnew(struct s_enumSpecNode);
  n->tok = tok;
  // The node needs a copy, because the tag itself is either freed further down or given to the
  // symbol table.
  n->opttagid = ltoken_copy(tag);
  n->enums = members == NULL ? ltokenList_new() : members;
  n->sort_ = sort_makeEnumSort(tag);
  if (tag != NULL) {
    tagInfo ti = symtable_tagInfo(g_symtab, ltoken_getText(tag));
    if (ti != NULL) {
      if (ti->kind != TAG_ENUM) {
        llerror_specError(tag, message("Tag %s previously defined as %q, redefined as enum", ltoken_getTextChars(tag),
                                       cstring_copy(tagKindWord(ti->kind))));
      } else {
        // An enum tag may be defined again without an error; the entry then follows the latest
        // definition and its import state.
        ti->sort_ = n->sort_;
        ti->imported = context_inImport();
      }
      ltoken_free(tag);
    } else {
      (void)symtable_enterTag(g_symtab, newTag(tag, TAG_ENUM, n->sort_, context_inImport()));
    }
  }
  smemberInfo list = NULL;
  /* Each member is looked at once; a redeclared one leaves the list (the
  ** kept ones are moved down in the same pass). */
  std::vector<ltoken> &ms = n->enums->elements;
  // Counts the members kept so far and so is also the place for the next one. If B of A, B, C is
  // refused, its token is freed, C moves from place 2 to place 1, and the list is cut to 2.
  size_t kept = 0;
  for (size_t i = 0; i < ms.size(); i++) {
    ltoken m = ms[i];
    varInfo vi = symtable_varInfo(g_symtab, ltoken_getText(m));
    // A clash is counted only against a variable or a constant. A refused name gets no entry and
    // no place among the sort's members.
    if (vi != NULL && (vi->kind == VRK_VAR || vi->kind == VRK_CONST)) {
      llerror_specError(m, message("Enumerated value redeclared: %s", ltoken_getTextChars(m)));
      ltoken_free(m);
      continue;
    }
    enterVar(m, n->sort_, VRK_ENUM);
    list = smemberInfo_make(ltoken_getText(m), n->sort_, list);
    ms[kept++] = m;
  }
  ms.resize(kept);
  // The elements were shortened directly and not through the list's own functions, so its walking
  // position is set back to the start.
  ltokenList_reset(n->enums);
  (void)sort_updateEnum(n->sort_, list);
  return n;
}

stDeclNode makeStDeclNode(kviTypeSpecNode t, declaratorNodeList decls) {
  stDeclNode n = dnew(struct s_stDeclNode);
  n->lcltypespec = t;
  n->declarators = decls;
  return n;
}

/* Imports and trait references. */

interfaceNode makeInterfaceNodeImports(importNodeList imports) {
  if (imports != NULL) {
    for (importNode i : imports->elements) {
      if (i == NULL) continue;
      // The raw text is used because importNode_makeQuoted has stored the name there without its
      // quotes.
      lsymbol name = lsymbol_fromChars(ltoken_getRawTextChars(i->val));
      // A name that is in the import set already is reported and not read again, which keeps two
      // modules that import each other from going round without end.
      if (abstract_isImported(name))
        llerror_specError(i->val, message("Circular imports: %s", ltoken_getRawTextChars(i->val)));
      else
        processImport(name, i->val, i->kind);
    }
  }
  kvh_outputLine(NULL);
  interfaceNode n = dnew(struct s_interfaceNode);
  n->kind = INF_IMPORTS;
  n->content.imports = imports;
  return n;
}

traitRefNode makeTraitRefNode(ltokenList traitIds, renamingNode rename) {
  traitRefNode n = dnew(struct s_traitRefNode);
  n->traitid = traitIds;
  n->rename = rename;
  return n;
}

renamingNode makeRenamingNode(typeNameNodeList names, replaceNodeList replaces) {
  renamingNode n = dnew(struct s_renamingNode);
  // Without names the empty list is freed, as no node would own it, and the replacements are
  // stored directly. Otherwise both lists go into a pack, and is_replace tells readers which form
  // they have.
  if (names == NULL || typeNameNodeList_size(names) == 0) {
    typeNameNodeList_free(names);
    n->is_replace = true;
    n->content.replace = replaces;
  } else {
    n->is_replace = false;
    n->content.namereplace = dnew(struct s_typeNamePack);
    n->content.namereplace->namelist = names;
    n->content.namereplace->replacelist = replaces;
  }
  return n;
}

replaceNode makeReplaceNode(ltoken tok, typeNameNode typename_, bool isCType, ltoken ctype, nameNode name, sigNode sig) {
  replaceNode n = dnew(struct s_replaceNode);
  n->tok = tok;
  n->typename_ = typename_;
  n->isCType = isCType;
  // The node takes over every argument, but the union has room for one target. The arguments that
  // do not belong to the chosen form are freed here, so the caller must not use them afterwards.
  if (isCType) {
    n->content.ctype = ctype;
    nameNode_free(name);
    sigNode_free(sig);
    n->signature = NULL;
  } else {
    n->content.renamesortname = name;
    n->signature = sig;
    ltoken_free(ctype);
  }
  return n;
}

// A replacement by a name alone; the NULL signature shows that none was written.
replaceNode makeReplaceNameNode(ltoken tok, typeNameNode typename_, nameNode name) {
  return makeReplaceNode(tok, typename_, false, NULL, name, NULL);
}
