/*
** termSorts.cpp: sort checking of specification terms.
**
** Operators are overloaded, so a term's sort is found in two passes: the
** bottom-up pass collects, for each application, the declared operators
** whose domain takes the possible sorts of its arguments (and adds the
** result sorts of the built-in operators, which need no declaration); the
** top-down pass, once a complete term has exactly one possible sort,
** chooses the operator yielding it and hands each argument the sort at
** its position.  A term reports at most one sort error, and an application
** above an argument without possible sorts stays silent.
*/
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "basic.h"
#include "termSorts.h"
#include "abstract.h"
#include "cstring.h"
#include "kvitokens.h"
#include "llerror.h"
#include "message.h"
#include "nodeLists.h"
#include "sort.h"
#include "symtable.h"

namespace {

bool textIs(lsymbol text, const char *s) { return text != lsymbol_undefined && text == lsymbol_fromChars(s); }

bool isEqualityName(lsymbol text) {
  static const char *const names[] = {"\\eq", "\\neq", "=", "!=", "~=", "=="};
  for (const char *n : names) {
    if (textIs(text, n)) return true;
  }
  return false;
}

bool isStateFcnName(lsymbol text) {
  static const char *const names[] = {"^", "'", "\\any", "\\pre", "\\post"};
  for (const char *n : names) {
    if (textIs(text, n)) return true;
  }
  return false;
}

/* The text of a form's operator token. */
lsymbol formOpText(opFormNode op) {
  if (op == NULL || op->kind < OPF_ANYOP || op->kind > OPF_MANYOPM || op->content.anyop == NULL) return lsymbol_undefined;
  return ltoken_getText(op->content.anyop);
}

enum namedBuiltIn { NB_NONE = 0, NB_OBJECTTEST, NB_SIZEOF, NB_INDEX, NB_ISSUB };

namedBuiltIn namedKind(ltoken tok) {
  if (tok == NULL) return NB_NONE;
  switch (ltoken_getCode(tok)) {
  case LLT_MODIFIES:
  case LLT_FRESH:
  case LLT_UNCHANGED: return NB_OBJECTTEST;
  case LLT_SIZEOF: return NB_SIZEOF;
  default: break;
  }
  lsymbol text = ltoken_getText(tok);
  if (textIs(text, "trashed")) return NB_OBJECTTEST;
  if (textIs(text, "maxIndex") || textIs(text, "minIndex")) return NB_INDEX;
  if (textIs(text, "isSub")) return NB_ISSUB;
  return NB_NONE;
}

int kindOfUnderlying(sort s) { return sort_quietLookup(sort_getUnderlying(s)).kind; }

void replaceOps(termNode t, fyxOpSet ops) {
  fyxOpSet_free(t->possibleOps);
  t->possibleOps = ops;
}

/* The possible operators become a new operator of the chosen signature
** (the signature is shared: it stays valid when the old set goes). */
void keepOnly(termNode t, fyxOp chosen) {
  fyxOpSet one = fyxOpSet_new();
  (void)fyxOpSet_insert(one, makeFyxOpNode(nameNode_copy(t->name), chosen->signature));
  replaceOps(t, one);
}

void ensureSets(termNode t) {
  if (t->possibleSorts == NULL) t->possibleSorts = sortSet_new();
  if (t->possibleOps == NULL) t->possibleOps = fyxOpSet_new();
}

/* The error of an application that no operator fits. */
void reportNoSort(termNode t, sortSetList argSorts) {
  nameNode name = t->name;
  ltoken tok = nameNode_errorToken(name);
  int nargs = termNodeList_size(t->args);
  t->errorReported = true;
  if (isStandardOperator(name)) {
    llerror_specError(tok, message("Type error: %q not declared for %q", nameNode_unparse(name), printArgSorts(argSorts)));
  } else if (symtable_opExistsWithArity(g_symtab, name, nargs)) {
    cstring text = nameNode_unparse(name);
    if (cstring_equal(text, "__ [__]")) {
      llerror_specError(tok, message("Type error: %q not declared for %q", text, printArgSorts(argSorts)));
    } else {
      llerror_specError(tok, message("Type error: %q declared: %q\ngiven: %q", text,
                                     sigNodeSet_unparse(symtable_possibleOps(g_symtab, name)), printArgSorts(argSorts)));
    }
  } else if (sigNodeSet_size(symtable_possibleOps(g_symtab, name)) > 0) {
    llerror_specError(tok, message("Operator %q declared for %q arguments, given %d", nameNode_unparse(name),
                                   sigNodeSet_unparseDomain(symtable_possibleOps(g_symtab, name)), nargs));
  } else {
    llerror_specError(tok, message("Undeclared operator: %q", nameNode_unparse(name)));
  }
}

/* Reads a C integer literal in its own base (0x hexadecimal, a leading 0
** octal, else decimal) with its suffixes: true when it is 0. */
bool literalIsZero(const char *text) {
  if (text == NULL) return false;
  const char *p = text;
  int base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
    if (!isxdigit((unsigned char)*p)) return false;
  } else if (p[0] == '0') {
    base = 8;
  } else if (!isdigit((unsigned char)*p)) {
    return false;
  }
  bool zero = true;
  for (;; p++) {
    unsigned char c = (unsigned char)*p;
    bool digit = base == 16 ? isxdigit(c) != 0 : base == 8 ? (c >= '0' && c <= '7') : isdigit(c) != 0;
    if (!digit) break;
    if (c != '0') zero = false;
  }
  while (*p == 'u' || *p == 'U' || *p == 'l' || *p == 'L') p++;
  return *p == '\0' && zero;
}

/* The sort a term stands for among its neighbours: its only possible sort,
** or the one an application prefers.  A literal with several possible
** sorts has none here: it takes one from the terms beside it. */
sort typedSort(termNode a) {
  if (a == NULL || a->possibleSorts == NULL) return NOSORT;
  if (sortSet_size(a->possibleSorts) == 1) return a->possibleSorts->elements[0];
  return a->kind == TRM_APPLICATION ? a->preferred : NOSORT;
}

bool sortIn(sort s, const std::vector<sort> &sorts) {
  for (sort x : sorts) {
    if (sort_equal(x, s)) return true;
  }
  return false;
}

/* What chooses among operators that fit an application's arguments alike:
** the sorts of its typed arguments and the sort asked of the application
** (NOSORT for none). */
struct guidance {
  std::vector<sort> typed;
  sort want = NOSORT;
};

/* How far an operator's domain sort at an argument is from what the
** argument would take; 0 is what it asks itself.  A literal takes the sort
** asked of the application, else the sort of a typed term beside it, else
** its own sort. */
int argumentCost(termNode a, sort domain, const guidance &g) {
  if (a == NULL || sortSet_size(a->possibleSorts) <= 1) return 0;
  if (a->kind == TRM_APPLICATION && a->preferred != NOSORT) return sort_equal(domain, a->preferred) ? 0 : 3;
  if (g.want != NOSORT && sort_equal(domain, g.want)) return 0;
  if (sortIn(domain, g.typed)) return 1;
  if (a->kind == TRM_LITERAL && sort_equal(domain, a->preferred)) return 2;
  return 3;
}

/* The operators of ops that suit t's arguments best.  Without a typed
** argument or an asked sort that some operator's domain has where an
** argument may take several, nothing chooses: all of ops are returned,
** and *guided is false. */
std::vector<fyxOp> bestOperators(termNode t, const std::vector<fyxOp> &ops, sort want, bool *guided) {
  guidance g;
  g.want = want;
  std::vector<termNode> args;
  if (t->args != NULL) args = t->args->elements;
  /* (each sort once: an application may have thousands of arguments of
  ** a few sorts) */
  for (termNode a : args) {
    sort s = typedSort(a);
    if (s != NOSORT && !sortIn(s, g.typed)) g.typed.push_back(s);
  }
  std::vector<std::vector<sort>> domains;
  bool wanted = false;
  for (fyxOp op : ops) {
    std::vector<sort> d;
    if (op->signature != NULL) {
      sortList l = sigNode_domain(op->signature);
      d = l->elements;
      sortList_free(l);
    }
    for (size_t i = 0; i < d.size() && i < args.size(); i++) {
      if (want != NOSORT && args[i] != NULL && sortSet_size(args[i]->possibleSorts) > 1 && sort_equal(d[i], want)) {
        wanted = true;
      }
    }
    domains.push_back(d);
  }
  *guided = !g.typed.empty() || wanted;
  if (!*guided) return ops;
  std::vector<fyxOp> best;
  int least = 0;
  for (size_t k = 0; k < ops.size(); k++) {
    int cost = 0;
    for (size_t i = 0; i < domains[k].size() && i < args.size(); i++) cost += argumentCost(args[i], domains[k][i], g);
    if (best.empty() || cost < least) {
      best.clear();
      least = cost;
    }
    if (cost == least) best.push_back(ops[k]);
  }
  return best;
}

/* The result sort of the operators that suit t's arguments best, when
** they agree on one; else NOSORT. */
sort preferredRange(termNode t) {
  if (t->possibleOps == NULL || t->possibleOps->elements.empty()) return NOSORT;
  bool guided = false;
  std::vector<fyxOp> best = bestOperators(t, t->possibleOps->elements, NOSORT, &guided);
  if (!guided || best.empty()) return NOSORT;
  sort r = sigNode_rangeSort(best[0]->signature);
  for (fyxOp op : best) {
    if (!sort_equal(sigNode_rangeSort(op->signature), r)) return NOSORT;
  }
  return sortSet_member(t->possibleSorts, r) ? r : NOSORT;
}

/* Whether argument i stands for one sort (*out): its only possible sort,
** or the one its term prefers (from typed, when given). */
bool typedOf(sortSetList argSorts, const std::vector<sort> *typed, size_t i, sort *out) {
  sortSet s = argSorts->elements[i];
  if (sortSet_size(s) == 1) {
    *out = s->elements[0];
    return true;
  }
  if (typed == NULL || i >= typed->size() || (*typed)[i] == NOSORT) return false;
  *out = (*typed)[i];
  return true;
}

} // namespace

bool isStandardOperator(nameNode name) {
  if (name == NULL) return false;
  if (name->isOpId) return namedKind(name->content.opid) != NB_NONE;
  opFormNode op = name->content.opform;
  if (op == NULL) return false;
  switch (op->kind) {
  case OPF_IF: return true;
  case OPF_MANYOP: return isStateFcnName(formOpText(op));
  case OPF_ANYOPM: return textIs(formOpText(op), "*");
  case OPF_MANYOPM: return isEqualityName(formOpText(op));
  default: return false;
  }
}

sortSet standardOperators(nameNode name, sortSetList argSorts, const std::vector<sort> *typed) {
  sortSet r = sortSet_new();
  if (name == NULL) return r;
  int n = argSorts == NULL ? 0 : (int)argSorts->elements.size();
  if (name->isOpId) {
    namedBuiltIn which = namedKind(name->content.opid);
    if (which == NB_NONE || which == NB_ISSUB || n != 1) return r;
    for (sort s : argSorts->elements[0]->elements) {
      int k = kindOfUnderlying(s);
      switch (which) {
      /* A struct or union is an object as an int object is (its sort
      ** prints "obj struct pt"), and its tuple or union value is a value
      ** as an array's vector is. */
      case NB_OBJECTTEST:
        if (k == SRT_OBJ || k == SRT_ARRAY || k == SRT_STRUCT || k == SRT_UNION) (void)sortSet_insert(r, sort_bool());
        break;
      case NB_SIZEOF:
        if (k == SRT_OBJ || k == SRT_ARRAY || k == SRT_VECTOR || k == SRT_STRUCT || k == SRT_UNION || k == SRT_TUPLE ||
            k == SRT_UNIONVAL)
          (void)sortSet_insert(r, sort_int());
        break;
      case NB_INDEX:
        if (k == SRT_ARRAY || k == SRT_PTR) (void)sortSet_insert(r, sort_int());
        break;
      default: break;
      }
    }
    return r;
  }
  opFormNode op = name->content.opform;
  if (op == NULL) return r;
  switch (op->kind) {
  case OPF_IF: {
    if (n != 3) break;
    sortSet c = argSorts->elements[0], a = argSorts->elements[1], b = argSorts->elements[2];
    if (!sortSet_member(c, sort_bool())) break;
    /* A branch of one sort that the other may have too (a literal takes
    ** the sort of the term beside it). */
    sort ta = NOSORT, tb = NOSORT;
    if (typedOf(argSorts, typed, 1, &ta) && sortSet_member(b, ta)) (void)sortSet_insert(r, ta);
    else if (typedOf(argSorts, typed, 2, &tb) && sortSet_member(a, tb)) (void)sortSet_insert(r, tb);
    break;
  }
  case OPF_MANYOP: {
    if (n != 1 || !isStateFcnName(formOpText(op))) break;
    for (sort s0 : argSorts->elements[0]->elements) {
      sort s = sort_getUnderlying(s0);
      switch (sort_quietLookup(s).kind) {
      case SRT_OBJ: (void)sortSet_insert(r, sort_quietLookup(s).baseSort); break;
      case SRT_ARRAY: (void)sortSet_insert(r, sort_makeVec(NULL, s)); break;
      case SRT_STRUCT: (void)sortSet_insert(r, sort_makeTuple(NULL, s)); break;
      case SRT_UNION: (void)sortSet_insert(r, sort_makeUnion(NULL, s)); break;
      case SRT_SYN: llbug(message("standardOperators: Synonym in switch")); break;
      default: break;
      }
    }
    break;
  }
  case OPF_ANYOPM: {
    if (n != 1 || !textIs(formOpText(op), "*")) break;
    for (sort s : argSorts->elements[0]->elements) {
      sort u = sort_getUnderlying(s);
      if (sort_quietLookup(u).kind == SRT_PTR) (void)sortSet_insert(r, sort_quietLookup(u).baseSort);
    }
    break;
  }
  case OPF_MANYOPM: {
    if (n != 2 || !isEqualityName(formOpText(op))) break;
    /* Either side of one sort that the other may have (so a = b and
    ** b = a alike). */
    sortSet a = argSorts->elements[0], b = argSorts->elements[1];
    sort ta = NOSORT, tb = NOSORT;
    if ((typedOf(argSorts, typed, 0, &ta) && sortSet_member(b, ta)) ||
        (typedOf(argSorts, typed, 1, &tb) && sortSet_member(a, tb))) {
      (void)sortSet_insert(r, sort_bool());
    }
    break;
  }
  default: break;
  }
  return r;
}

cstring printArgSorts(sortSetList argSorts) {
  int n = argSorts == NULL ? 0 : (int)argSorts->elements.size();
  if (n == 0) return cstring_copy("");
  if (n == 1) return sortSet_unparseOr(argSorts->elements[0]);
  std::string r;
  for (int i = 0; i < n; i++) {
    cstring part = message(i == 0 ? "arg %d: %q" : "; arg %d: %q", i + 1, sortSet_unparseOr(argSorts->elements[(size_t)i]));
    r += part;
    cstring_free(part);
  }
  return cstring_copy(r.c_str());
}

namespace {

/* The bottom-up step for one application whose arguments have their
** possible sorts. */
void possibleSortsOf(termNode t) {
  sortSetList argSorts = sortSetList_new();
  std::vector<sort> typed;
  bool hopeless = false;
  if (t->args != NULL) {
    for (termNode a : t->args->elements) {
      if (a == NULL || sortSet_size(a->possibleSorts) == 0) {
        hopeless = true;
      } else {
        sortSetList_addh(argSorts, a->possibleSorts);
        typed.push_back(typedSort(a));
      }
    }
  }
  if (hopeless) {
    replaceOps(t, fyxOpSet_new());
    sortSetList_free(argSorts);
    return;
  }
  replaceOps(t, symtable_opsWithLegalDomain(g_symtab, t->name, argSorts, t->given));
  for (fyxOp op : t->possibleOps->elements) (void)sortSet_insert(t->possibleSorts, sigNode_rangeSort(op->signature));
  sortSet builtIn = standardOperators(t->name, argSorts, &typed);
  for (sort s : builtIn->elements) (void)sortSet_insert(t->possibleSorts, s);
  sortSet_free(builtIn);
  if (sortSet_size(t->possibleSorts) == 0 && !t->errorReported) reportNoSort(t, argSorts);
  sortSetList_free(argSorts);
  t->preferred = sortSet_size(t->possibleSorts) == 1 ? t->possibleSorts->elements[0] : preferredRange(t);
}

} // namespace

/* Arguments before their application, the first argument's subtree before
** the second's, as a recursive walk would go; the walk keeps its own stack,
** since a chain of operators may be hundreds of thousands deep. */
void computePossibleSorts(termNode t) {
  if (t == NULL || t->kind != TRM_APPLICATION || t->sortsComputed) return;
  struct pending {
    termNode term;
    bool argsDone;
  };
  std::vector<pending> stack;
  stack.push_back({t, false});
  while (!stack.empty()) {
    termNode n = stack.back().term;
    if (stack.back().argsDone) {
      stack.pop_back();
      possibleSortsOf(n);
      continue;
    }
    stack.back().argsDone = true;
    n->sortsComputed = true;
    ensureSets(n);
    if (n->args == NULL) continue;
    for (auto a = n->args->elements.rbegin(); a != n->args->elements.rend(); ++a) {
      if (*a != NULL && (*a)->kind == TRM_APPLICATION && !(*a)->sortsComputed) stack.push_back({*a, false});
    }
  }
}

termNode checkCompleteTerm(termNode t) { return checkCompleteTermAs(t, NOSORT, false); }

termNode checkCompleteTermAs(termNode t, sort want, bool ownSort) {
  if (t == NULL) return t;
  computePossibleSorts(t);
  if (t->possibleSorts == NULL) {
    llbug(message("llassert failed: sortSet_isDefined (sorts)"));
    return t;
  }
  int n = sortSet_size(t->possibleSorts);
  if (want != NOSORT && n > 1) {
    for (sort p : t->possibleSorts->elements) {
      if (sort_equal(p, want)) {
        assignSorts(t, p);
        return t;
      }
    }
  }
  /* Several possible sorts and none asked: an application takes the one
  ** its typed arguments prefer; a literal is left open unless its own sort
  ** is to be taken. */
  sort chosen = NOSORT;
  if (n > 1 && (t->kind == TRM_APPLICATION || (t->kind == TRM_LITERAL && ownSort))) chosen = t->preferred;
  if (n == 1) {
    assignSorts(t, t->possibleSorts->elements[0]);
  } else if (chosen != NOSORT) {
    assignSorts(t, chosen);
  } else if (n > 1 && t->kind != TRM_LITERAL && !t->errorReported) {
    t->errorReported = true;
    llerror_specError(termNode_errorToken(t), message("Term %q: can have more than one possible type.  Possible types: %q",
                                                      termNode_unparse(t), sortSet_unparseClean(t->possibleSorts)));
  }
  return t;
}

namespace {

struct sortTarget {
  termNode term;
  sort s;
};

/* The top-down step for one term: fixes its sort and operator and leaves
** each argument, with the sort its position in the chosen signature asks,
** to the caller's work list. */
void assignSort(termNode t, sort s, std::vector<sortTarget> &work) {
  if (t == NULL) return;
  switch (t->kind) {
  case TRM_LITERAL:
  case TRM_ZEROARY:
    /* (a literal takes any of its possible sorts that is asked) */
    if (t->kind == TRM_LITERAL ? sortSet_member(t->possibleSorts, s)
                               : sortSet_size(t->possibleSorts) > 0 && sort_equal(t->possibleSorts->elements[0], s)) {
      sortSet_free(t->possibleSorts);
      t->possibleSorts = sortSet_new();
      (void)sortSet_insert(t->possibleSorts, s);
      t->sort_ = s;
    }
    return;
  case TRM_APPLICATION: break;
  default: return;
  }
  /* A term fixed before (by the check of a complete term within this
  ** one) keeps its operator: its arguments are fixed already. */
  if (t->sort_ != NOSORT && sort_equal(t->sort_, s)) return;
  ensureSets(t);
  std::vector<fyxOp> yielding;
  for (fyxOp op : t->possibleOps->elements) {
    if (sort_equal(sigNode_rangeSort(op->signature), s)) yielding.push_back(op);
  }
  if (yielding.size() > 1) {
    /* Operators that take the literals' sorts as the terms beside them
    ** ask go first. */
    bool guided = false;
    yielding = bestOperators(t, yielding, s, &guided);
  }
  fyxOp chosen = yielding.empty() ? NULL : yielding[0];
  if (yielding.size() > 1) {
    t->sort_ = s;
    if (!t->errorReported) {
      t->errorReported = true;
      llerror_specError(nameNode_errorToken(t->name),
                        message("Ambiguous operator %q: %q or %q", nameNode_unparse(t->name),
                                sigNode_unparse(chosen->signature), sigNode_unparse(yielding[1]->signature)));
    }
    keepOnly(t, chosen);
    return;
  }
  if (chosen == NULL) {
    if (sortSet_size(t->possibleSorts) == 1) {
      t->sort_ = t->possibleSorts->elements[0];
    } else if (!t->errorReported) {
      t->errorReported = true;
      llerror_specError(nameNode_errorToken(t->name), message("Operator not found: %q", nameNode_unparse(t->name)));
    }
    return;
  }
  sigNode sig = chosen->signature;
  keepOnly(t, chosen);
  t->sort_ = s;
  if (termNodeList_size(t->args) == 0) return;
  if (sig == NULL) {
    if (!t->errorReported) {
      t->errorReported = true;
      llerror_specError(nameNode_errorToken(t->name), message("No matching operator: %q", nameNode_unparse(t->name)));
    }
    return;
  }
  sortList domain = sigNode_domain(sig);
  size_t n = std::min(t->args->elements.size(), domain->elements.size());
  /* The first argument is taken first. */
  for (size_t i = n; i-- > 0;) work.push_back({t->args->elements[i], domain->elements[i]});
  sortList_free(domain);
}

} // namespace

/* Each term before its arguments, the first argument's subtree before the
** second's, without recursion. */
void assignSorts(termNode t, sort s) {
  std::vector<sortTarget> work;
  work.push_back({t, s});
  while (!work.empty()) {
    sortTarget next = work.back();
    work.pop_back();
    assignSort(next.term, next.s, work);
  }
}

void checkKviPredicate(ltoken tok, kviPredicateNode pred) {
  if (pred == NULL || pred->predicate == NULL) {
    llbug(message("checkKviPredicate expects valid kviPredicate.  Skipping current check"));
    return;
  }
  termNode t = pred->predicate;
  if (t->errorReported || t->sort_ == NOSORT || sort_equal(t->sort_, sort_bool())) return;
  const char *text = ltoken_getRawTextChars(tok);
  std::string word = text == NULL ? "" : text;
  if (!word.empty() && word[0] == '(') word = "Equality";
  else if (!word.empty()) word[0] = (char)toupper((unsigned char)word[0]);
  llerror_specError(tok, message("%s expects a boolean term, given %q.", word.c_str(), sort_unparse(t->sort_)));
}

bool sortMatches(sort s, termNode t) {
  if (t == NULL) return false;
  if (t->kind != TRM_LITERAL) return sort_compatible(s, t->sort_);
  if (t->possibleSorts != NULL) {
    for (sort p : t->possibleSorts->elements) {
      if (sort_compatible(s, p)) return true;
    }
  }
  return sort_quietLookup(s).kind == SRT_PTR && literalIsZero(ltoken_getRawTextChars(t->literal));
}
