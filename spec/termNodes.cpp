/*
** termNodes.cpp: constructors of specification terms, operator chains,
** bracketed applications and quantifiers.
*/
#include "termNodes.h"
#include "declNodes.h"

#include "cstring.h"
#include "llerror.h"
#include "message.h"
#include "kvitokens.h"
#include "symtable.h"

#include <vector>

namespace {

/* The signatures of literals: a term's possible operators share them, so
** they are kept until the front end ends. */
/* (Never destroyed: a run that ends in a fatal error still holds them.) */
std::vector<sigNode> &literalSignatures(void) {
  static std::vector<sigNode> *sigs = new std::vector<sigNode>();
  return *sigs;
}

// Each call makes a new signature with an empty domain, kept in the shared list, which alone frees
// it. A caller may point to it from operator nodes but must not free it, and must copy it for a
// holder that frees its own.
sigNode literalSignature(const char *sortName) {
  ltoken range = ltoken_create(simpleId, lsymbol_fromChars(sortName));
  sigNode sig = makeSignatureNode(NULL, ltokenList_new(), range);
  literalSignatures().push_back(sig);
  return sig;
}

/* A new application named by an operator form; takes args over (NULL: none). */
termNode formApplication(opFormNode op, termNodeList args) {
  termNode t = termNode_new(TRM_APPLICATION);
  t->sort_ = sort_makeNoSort();
  t->given = 0;
  t->possibleSorts = sortSet_new();
  t->possibleOps = fyxOpSet_new();
  t->name = makeNameNodeForm(op);
  if (args != NULL) {
    // The new term already has an argument list, which callers passing NULL push onto, so it is
    // freed before args takes its place.
    termNodeList_free(t->args);
    t->args = args;
  }
  return t;
}

termNode tokenForm(int kind, ltoken tok, termNode arg) {
  // The token is held twice, as the form's own token and as its operator content, so the second
  // holder gets a copy.
  termNode t = formApplication(makeOpFormNode(tok, kind, opFormUnion_createAnyOp(ltoken_copy(tok)), NULL), NULL);
  (void)termNodeList_push(t->args, arg);
  return t;
}

termNode bracketForm(int kind, ltoken open, termNodeList args, ltoken close) {
  // The count covers only the operands between the brackets. An operand put before or after them
  // later joins the arguments but leaves this number alone: x[a, b] has three arguments and a
  // middle of 2.
  int n = termNodeList_size(args);
  return formApplication(makeOpFormNode(open, kind, opFormUnion_createMiddle(n), close), args);
}

/* A term whose sort is fixed (bool or int). */
termNode fixedSortTerm(int kind, sort s) {
  // The one sort goes into the set of possible sorts as well as into sort_, because
  // computePossibleSorts passes over terms that are not applications, and an application above
  // this term reads only the set.
  termNode t = termNode_new(kind);
  t->sort_ = s;
  t->given = 0;
  t->possibleSorts = sortSet_new();
  (void)sortSet_insert(t->possibleSorts, s);
  t->possibleOps = fyxOpSet_new();
  return t;
}

bool isSimpleOrMul(int code) { return code == simpleOp || code == LLT_MULOP; }

/* a op1 b op2 c needs parentheses when op1 and op2 are different operators
** of one class (logical, or arithmetic and '*'). */
void checkAssociativity(termNode left, ltoken op) {
  // Only an application named by an operator form can clash. A left operand with wrapped set
  // passes, as does a call by identifier.
  if (left == NULL || left->wrapped != 0 || left->kind != TRM_APPLICATION || left->name == NULL || left->name->isOpId) {
    return;
  }
  opFormNode form = left->name->content.opform;
  if (form == NULL) {
    llbug(message("llassert failed: opnode != NULL"));
    return;
  }
  // The form's content is read as an operator token only for the kinds in this range, so the test
  // depends on the order of the OPF_ enumerators.
  if (form->kind < OPF_ANYOP || form->kind > OPF_MANYOPM) return;
  ltoken prev = form->content.anyop;
  int a = ltoken_getCode(prev), b = ltoken_getCode(op);
  bool sameClass = (a == logicalOp && b == logicalOp) || (isSimpleOrMul(a) && isSimpleOrMul(b));
  // Repeating one operator is fine: a + b + c passes, while in a + b * c the texts of + and *
  // differ within one class and the error is reported at the second operator.
  if (sameClass && ltoken_getText(prev) != ltoken_getText(op)) {
    llerror_specError(op, message("Parentheses needed to specify associativity of %s and %s",
                                  ltoken_getRawTextChars(prev), ltoken_getRawTextChars(op)));
  }
}

// Adds the outer operands to a bracketed application in reading order, before at the front of the
// arguments and after at the end, and picks the kind that says which sides are filled. With x
// before [i] the arguments become x, i and the kind becomes beforeOnly. With neither operand the
// form stays as it was built.
termNode updateBracketed(termNode before, termNode t, termNode after, int both, int beforeOnly, int afterOnly,
                         const char *what) {
  if (t == NULL || t->name == NULL || t->name->isOpId) {
    llbug(message("%s: expect opForm in nameNode", what));
    return t;
  }
  opFormNode op = t->name->content.opform;
  if (op == NULL) {
    llbug(message("llassert failed: op != NULL"));
    return t;
  }
  if (before != NULL) {
    (void)termNodeList_addl(t->args, before);
    if (after != NULL) {
      (void)termNodeList_push(t->args, after);
      op->kind = both;
    } else {
      op->kind = beforeOnly;
    }
  } else if (after != NULL) {
    (void)termNodeList_push(t->args, after);
    op->kind = afterOnly;
  } else {
    return t;
  }
  // The key is computed from the form as it stands, so this must follow the change of kind. A
  // stale key would still describe the form without its outer operands.
  op->key = opFormNode_computeKey(op);
  return t;
}

} // namespace

// A variable or constant gets its sort at once. An operator name keeps sort_ at NOSORT and only
// gathers candidates, from which assignSorts later fixes one.
termNode makeSimpleTermNode(ltoken tok) {
  termNode t = termNode_new(TRM_ZEROARY);
  t->sort_ = sort_makeNoSort();
  t->possibleSorts = sortSet_new();
  t->possibleOps = fyxOpSet_new();
  t->literal = tok;
  lsymbol name = ltoken_getText(tok);
  varInfo vi = symtable_varInfoInScope(g_symtab, name);
  if (vi != NULL) {
    t->kind = TRM_VAR;
  } else {
    // This wider lookup may find something other than a constant. Such a find is dropped by
    // setting vi to NULL, so that the name is still tried as an operator below.
    vi = symtable_varInfo(g_symtab, name);
    if (vi != NULL && vi->kind == VRK_CONST) t->kind = TRM_CONST;
    else vi = NULL;
  }
  if (vi != NULL) {
    t->sort_ = vi->sort_;
    (void)sortSet_insert(t->possibleSorts, vi->sort_);
    return t;
  }
  nameNode n = makeNameNodeId(ltoken_copy(tok));
  sigNodeSet sigs = symtable_possibleOps(g_symtab, n);
  if (sigs != NULL) {
    for (sigNode sig : sigs->elements) {
      // The name stands alone, so operators that take arguments are no candidates.
      if (sigNode_arity(sig) != 0) continue;
      (void)fyxOpSet_insert(t->possibleOps, makeFyxOpNode(nameNode_copy(n), sig));
      (void)sortSet_insert(t->possibleSorts, sigNode_rangeSort(sig));
    }
  }
  // The term is returned even so, with no possible sorts. That keeps an application above it from
  // reporting a second error.
  if (sortSet_size(t->possibleSorts) == 0) {
    llerror_specError(tok, message("Unrecognized identifier (constant, variable or operator): %s",
                                   ltoken_getRawTextChars(tok)));
  }
  // The name served only for the lookup; each operator node made above has its own copy.
  nameNode_free(n);
  return t;
}

// Gathers every sort the literal may take: those of declared operators of no arguments with the
// same text, its own sort s, and double for an int. The choice among them is left to the terms
// around it, with preferred as the last resort.
termNode makeLiteralTermNode(ltoken tok, sort s) {
  termNode t = termNode_new(TRM_LITERAL);
  t->sort_ = sort_makeNoSort();
  t->possibleSorts = sortSet_new();
  t->possibleOps = fyxOpSet_new();
  t->literal = tok;
  t->name = makeNameNodeId(ltoken_copy(tok));
  sigNodeSet sigs = symtable_possibleOps(g_symtab, t->name);
  if (sigs != NULL) {
    for (sigNode sig : sigs->elements) {
      if (sigNode_arity(sig) != 0) continue;
      (void)fyxOpSet_insert(t->possibleOps, makeFyxOpNode(nameNode_copy(t->name), sig));
      (void)sortSet_insert(t->possibleSorts, sigNode_rangeSort(sig));
    }
  }
  (void)sortSet_insert(t->possibleSorts, s);
  t->preferred = s;
  (void)fyxOpSet_insert(t->possibleOps, makeFyxOpNode(nameNode_copy(t->name), literalSignature(sort_getName(s))));
  // With x a double, x = 3 is accepted because double is among the possible sorts of 3, though int
  // stays its preferred sort.
  if (s == sort_int()) {
    /* An integer literal may stand for a double too. */
    sort d = sort_double();
    (void)sortSet_insert(t->possibleSorts, d);
    // The literal list frees this signature, so the symbol table is given a copy of its own below.
    sigNode dsig = literalSignature(sort_getName(d));
    (void)fyxOpSet_insert(t->possibleOps, makeFyxOpNode(nameNode_copy(t->name), dsig));
    (void)symtable_enterOp(g_symtab, nameNode_copy(t->name), sigNode_copy(dsig));
  }
  return t;
}

// Operator nodes of literal terms point at these signatures without owning them, so call this only
// once no term's possible operators will be read again. Clearing the list makes a second call
// harmless.
void termNodes_cleanup(void) {
  for (sigNode sig : literalSignatures()) sigNode_free(sig);
  literalSignatures().clear();
}

termNode makeOpCallTermNode(ltoken op, ltoken open, termNodeList args, ltoken close) {
  termNode t = termNode_new(TRM_APPLICATION);
  t->sort_ = sort_makeNoSort();
  t->possibleSorts = sortSet_new();
  t->possibleOps = fyxOpSet_new();
  // The name is an identifier, not an operator form, so checkAssociativity passes over such a call
  // and updateBracketed refuses it.
  t->name = makeNameNodeId(op);
  if (args != NULL) {
    termNodeList_free(t->args);
    t->args = args;
  }
  ltoken_free(open);
  ltoken_free(close);
  return t;
}

termNode makeSelectTermNode(termNode t, ltoken selectTok, ltoken field) {
  // The field is part of the operator's form, not an argument: the application has one argument,
  // t, and operators are matched on the sort of t alone.
  termNode r = formApplication(makeOpFormNode(selectTok, OPF_MSELECT, opFormUnion_createAnyOp(field), NULL), NULL);
  (void)termNodeList_push(r->args, t);
  return r;
}

termNode makeMapTermNode(termNode t, ltoken mapTok, ltoken field) {
  termNode r = formApplication(makeOpFormNode(mapTok, OPF_MMAP, opFormUnion_createAnyOp(field), NULL), NULL);
  (void)termNodeList_push(r->args, t);
  return r;
}

termNode makeMatchedNode(ltoken open, termNodeList args, ltoken close) {
  // A NULL list becomes an empty one here, since bracketForm counts its elements and hands it on
  // as the arguments; the middle count is then 0.
  return bracketForm(OPF_MIDDLE, open, args != NULL ? args : termNodeList_new(), close);
}

termNode makeSqBracketedNode(ltoken open, termNodeList args, ltoken close) {
  return bracketForm(OPF_BMIDDLE, open, args != NULL ? args : termNodeList_new(), close);
}

termNode makePrefixTermNode(ltoken op, termNode t) { return tokenForm(OPF_ANYOPM, op, t); }

termNode makePostfixTermNode(termNode t, ltoken op) { return tokenForm(OPF_MANYOP, op, t); }

termNode makePostfixTermNode2(termNode t, ltokenList ops) {
  if (ops != NULL) {
    // Each operator wraps the result of the one before, so t ^ ' becomes (t ^) '. The tokens are
    // copied because the list is freed below together with its own.
    for (ltoken op : ops->elements) t = makePostfixTermNode(t, ltoken_copy(op));
  }
  ltokenList_freeWithTokens(ops);
  return t;
}

termNode makeInfixTermNode(termNode left, ltoken op, termNode right) {
  // The check reads the left operand's own operator, so it looks one level down; deeper levels
  // were checked when they were built.
  checkAssociativity(left, op);
  termNode t = tokenForm(OPF_MANYOPM, op, left);
  (void)termNodeList_push(t->args, right);
  return t;
}

termNode makeIfTermNode(ltoken ifTok, termNode cond, ltoken thenTok, termNode a, ltoken elseTok, termNode b) {
  // The three operands are plain arguments, so the middle count is 0. Their order matters:
  // standardOperators takes argument 0 as the condition and arguments 1 and 2 as the branches.
  termNode t = formApplication(makeOpFormNode(ifTok, OPF_IF, opFormUnion_createMiddle(0), NULL), NULL);
  (void)termNodeList_push(t->args, cond);
  (void)termNodeList_push(t->args, a);
  (void)termNodeList_push(t->args, b);
  ltoken_free(thenTok);
  ltoken_free(elseTok);
  return t;
}

/* The body keeps its arguments: its text and the storage references made
** of it later read them. */
termNode makeQuantifiedTermNode(quantifierNodeList quantifiers, ltoken open, termNode body, ltoken close) {
  termNode t = fixedSortTerm(TRM_QUANTIFIER, sort_bool());
  quantifiedTermNode q = dnew(struct s_quantifiedTermNode);
  q->quantifiers = quantifiers;
  q->open = open;
  q->body = body;
  q->close = close;
  t->quantified = q;
  return t;
}

termNode makeUnchangedAllTermNode(ltoken tok, ltoken all) {
  termNode t = fixedSortTerm(TRM_UNCHANGEDALL, sort_bool());
  t->literal = tok;
  ltoken_free(all);
  return t;
}

termNode makeUnchangedTermNode(ltoken tok, storeRefNodeList refs) {
  termNode t = fixedSortTerm(TRM_UNCHANGEDOTHERS, sort_bool());
  t->literal = tok;
  t->unchanged = refs;
  for (int i = 0; i < storeRefNodeList_size(refs); i++) {
    storeRefNode r = refs->elements[(size_t)i];
    if (r == NULL) continue;
    // This reads the assigned sort, not the possible ones, so the terms in the list must have been
    // sort checked before they get here. An error is only reported; the reference stays in the
    // list.
    if (r->kind == SRN_TERM && r->content.term != NULL && !sort_isMutable(r->content.term->sort_)) {
      llerror_specError(termNode_errorToken(r->content.term),
                        message("Term denoting immutable object used in unchanged list: %q",
                                termNode_unparse(r->content.term)));
    } else if (r->kind == SRN_TYPE) {
      sort s = kviTypeSpecNode_sort(r->content.type);
      if (!sort_isMutable(s)) {
        llerror_specError(kviTypeSpecNode_errorToken(r->content.type),
                          message("Immutable type used in unchanged list: %q", sort_unparse(s)));
      }
    }
  }
  return t;
}

termNode makeSizeofTypeTermNode(ltoken tok, kviTypeSpecNode type) {
  termNode t = fixedSortTerm(TRM_SIZEOF, sort_int());
  t->literal = tok;
  t->sizeofType = type;
  return t;
}

termNodeList pushInfixOpPartNode(termNodeList list, ltoken op, termNode operand) {
  // Keep the returned list, since a NULL argument starts a new one. Until threadInfixOpPartNode
  // runs, each application in it holds only its right operand.
  if (list == NULL) list = termNodeList_new();
  if (termNodeList_size(list) > 0) checkAssociativity(termNodeList_head(list), op);
  (void)termNodeList_push(list, tokenForm(OPF_MANYOPM, op, operand));
  return list;
}

termNode threadInfixOpPartNode(termNode first, termNodeList list) {
  termNode prev = first;
  if (list == NULL) return prev;
  // For a + b + c the list holds (+ b) and (+ c). The first takes a at its front and becomes a +
  // b, the second takes that and becomes (a + b) + c, which is returned as the root. With an empty
  // list the first operand itself is returned.
  for (termNode t : list->elements) {
    (void)termNodeList_addl(t->args, prev); /* moved, not copied */
    prev = t;
  }
  // The terms now belong to the tree, so the list is emptied before it is freed.
  list->elements.clear();
  termNodeList_free(list);
  return prev;
}

termNode updateMatchedNode(termNode before, termNode t, termNode after) {
  return updateBracketed(before, t, after, OPF_MMIDDLEM, OPF_MMIDDLE, OPF_MIDDLEM, "updateMatchedNode");
}

termNode updateSqBracketededNode(termNode before, termNode t, termNode after) {
  return updateBracketed(before, t, after, OPF_BMMIDDLEM, OPF_BMMIDDLE, OPF_BMIDDLEM, "updateSqBracketededNode");
}

quantifierNode makeQuantifierNode(ltoken quant, varNodeList vars) {
  quantifierNode q = dnew(struct s_quantifierNode);
  q->quant = quant;
  q->vars = vars;
  return q;
}

// Entering the variable is what lets makeSimpleTermNode find it, so the node must be made before
// the terms of the quantified body. The sort goes only into the symbol table entry; the node's own
// sort_ stays NOSORT.
varNode makeVarNode(ltoken varid, bool isObj, kviTypeSpecNode type) {
  varNode v = dnew(struct s_varNode);
  v->varid = varid;
  v->isObj = isObj;
  v->type = type;
  v->sort_ = sort_makeNoSort();
  struct s_varInfo vi = {};
  vi.id = ltoken_copy(varid);
  vi.sort_ = sort_makeVal(kviTypeSpecNode_sort(type));
  // The value sort is made first and wrapped second, so an object variable stands for an object
  // holding a value of the declared type.
  if (isObj) vi.sort_ = sort_makeObj(vi.sort_);
  vi.kind = VRK_QUANT;
  vi.export_ = true;
  (void)symtable_enterVar(g_symtab, &vi);
  // The entry record is a local and its token is freed here, so symtable_enterVar must keep copies
  // and no pointer into either.
  ltoken_free(vi.id);
  return v;
}

/* Frees a term with every term below it, through a list of its own: a
** chain of operators may be hundreds of thousands deep. */
void termNode_freeTree(termNode t) {
  // Each term must hang in one place only: one reachable by two paths would be pushed, and freed,
  // twice. This is why the constructors move operands and do not share them.
  std::vector<termNode> pending;
  if (t != NULL) pending.push_back(t);
  while (!pending.empty()) {
    termNode n = pending.back();
    pending.pop_back();
    sortSet_free(n->possibleSorts);
    fyxOpSet_free(n->possibleOps);
    nameNode_free(n->name);
    if (n->args != NULL) {
      for (termNode a : n->args->elements) {
        if (a != NULL) pending.push_back(a);
      }
      n->args->elements.clear();
      termNodeList_free(n->args);
    }
    ltoken_free(n->literal);
    if (n->unchanged != NULL) {
      for (storeRefNode r : n->unchanged->elements) {
        if (r == NULL || r->kind != SRN_TERM) continue;
        if (r->content.term != NULL) pending.push_back(r->content.term);
        // The term now waits on the pending list, so the reference lets go of it before
        // storeRefNodeList_free runs. References of other kinds are left whole to that call.
        r->content.term = NULL;
      }
      storeRefNodeList_free(n->unchanged);
    }
    if (n->quantified != NULL) {
      quantifierNodeList_free(n->quantified->quantifiers);
      ltoken_free(n->quantified->open);
      // The body is queued like an argument, so nested quantifiers add no recursion either.
      if (n->quantified->body != NULL) pending.push_back(n->quantified->body);
      ltoken_free(n->quantified->close);
      sfree(n->quantified);
    }
    kviTypeSpecNode_free(n->sizeofType);
    termNode_free(n);
  }
}
