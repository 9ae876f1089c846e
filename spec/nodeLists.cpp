/*
** nodeLists.cpp: lists of specification tree nodes.
*/
#include <algorithm>
#include <new>
#include <string>

#include "basic.h"
#include "nodeLists.h"
#include "llerror.h"
#include "message.h"
#include "cstring.h"
#include "sort.h"

namespace {

// Turns a text the caller owns into a std::string and releases the original, so the nested unparse
// calls below can be chained in one expression. A NULL text, which listText gives for an empty
// list, becomes "".
std::string take(cstring s) {
  std::string r = s == NULL ? "" : s;
  cstring_free(s);
  return r;
}

// Unlike take, this only borrows the token's characters: they are not freed here. A NULL text
// reads as "", so the result can go straight into a std::string.
const char *tokText(ltoken t) {
  const char *s = ltoken_getRawTextChars(t);
  return s == NULL ? "" : s;
}

// L is the pointer type, so remove_pointer_t finds the struct to allocate. The slots are only
// reserved: the list still has size 0.
template <class L>
L listNew(size_t slots = 4) {
  L l = new std::remove_pointer_t<L>();
  l->elements.reserve(slots);
  return l;
}

// Makes room without adding elements; the list pointer itself stays the same. Up to 4 elements the
// n + 4 term decides (3 gives room for 7), beyond that doubling does (10 gives 20).
template <class L>
void listGrow(L l, const char *name) {
  size_t n = l->elements.size();
  try {
    l->elements.reserve(std::max(n + 4, n * 2));
  } catch (const std::bad_alloc &) {
    // A failed reservation becomes a fatal error that names the list type, instead of an exception
    // passing out to the parser's code.
    llerror_fatalError(message("%s_grow: out of memory!", name));
  }
}

// Stores the pointer e itself, not a copy, so the element belongs to the list from here on and
// goes when listFree runs. A NULL list is reported under the list's name and handed back as NULL.
template <class L, class E>
L listAdd(L l, E e, const char *name) {
  if (l == NULL) {
    llbug(message("llassert failed: %s_isDefined (s)", name));
    return l;
  }
  // Growing before the push means push_back finds a free slot, so running out of memory is met in
  // listGrow, where it is reported.
  if (l->elements.size() == l->elements.capacity()) listGrow(l, name);
  l->elements.push_back(e);
  return l;
}

// The elements go first, each through its own node's free function, because deleting the list
// would drop only the pointers. NULL is accepted and does nothing.
template <class L, class F>
void listFree(L l, F freeElement) {
  if (l == NULL) return;
  for (auto e : l->elements) freeElement(e);
  delete l;
}

// The new list holds whatever copyElement returns for each element, in the same order. NULL stays
// NULL, while an empty list gives a new empty list with room for 4.
template <class L, class F>
L listCopy(L l, F copyElement) {
  if (l == NULL) return NULL;
  L r = listNew<L>(std::max<size_t>(l->elements.size(), 4));
  for (auto e : l->elements) r->elements.push_back(copyElement(e));
  return r;
}

/* The elements' texts, each given by text, joined by sep; NULL when empty. */
template <class L, class F>
cstring listText(L l, F text, const char *sep) {
  // A NULL list and an empty one both give NULL, not "". Code here that embeds such a result
  // passes it through take, which turns NULL back into an empty text.
  if (l == NULL || l->elements.empty()) return NULL;
  std::string r;
  bool first = true;
  for (auto e : l->elements) {
    // The separator goes in front of each element but the first, so a, b and c with ", " give "a,
    // b, c" with nothing trailing.
    if (!first) r += sep;
    first = false;
    r += text(e);
  }
  return cstring_copy(r.c_str());
}

// A declarator x with the value 3 gives "x = 3"; without a value only the declarator's text is
// returned.
std::string initDeclText(initDeclNode d) {
  std::string r = take(declaratorNode_unparse(d->declarator));
  if (d->value != NULL) r += " = " + take(termNode_unparse(d->value));
  return r;
}

} // namespace

// Defines the five basic functions of one list type. #L passes the type's name on for the messages
// of listAdd and listGrow. Note the difference on NULL: _add reports it, while _grow, _size and
// _free accept it quietly.
#define GARVEK_NODE_LIST_BASICS(L, E, FREE)                                         \
  L L##_new(void) { return listNew<L>(); }                                          \
  L L##_add(L l, E e) { return listAdd(l, e, #L); }                                 \
  void L##_grow(L l) {                                                              \
    if (l != NULL) listGrow(l, #L);                                                 \
  }                                                                                 \
  int L##_size(L l) { return l == NULL ? 0 : (int)l->elements.size(); }             \
  void L##_free(L l) { listFree(l, FREE); }

// Each line gives the list type, its element type and the function that frees one element.
// fcnNodeList is written out by hand further down, because its add must accept a NULL list.
GARVEK_NODE_LIST_BASICS(declaratorInvNodeList, declaratorInvNode, declaratorInvNode_free)
GARVEK_NODE_LIST_BASICS(declaratorNodeList, declaratorNode, declaratorNode_free)
GARVEK_NODE_LIST_BASICS(importNodeList, importNode, importNode_free)
GARVEK_NODE_LIST_BASICS(initDeclNodeList, initDeclNode, initDeclNode_free)
GARVEK_NODE_LIST_BASICS(letDeclNodeList, letDeclNode, letDeclNode_free)
GARVEK_NODE_LIST_BASICS(pairNodeList, pairNode, pairNode_free)
GARVEK_NODE_LIST_BASICS(paramNodeList, paramNode, paramNode_free)
GARVEK_NODE_LIST_BASICS(programNodeList, programNode, programNode_free)
GARVEK_NODE_LIST_BASICS(quantifierNodeList, quantifierNode, quantifierNode_free)
GARVEK_NODE_LIST_BASICS(replaceNodeList, replaceNode, replaceNode_free)
GARVEK_NODE_LIST_BASICS(stDeclNodeList, stDeclNode, stDeclNode_free)
GARVEK_NODE_LIST_BASICS(storeRefNodeList, storeRefNode, storeRefNode_free)
GARVEK_NODE_LIST_BASICS(traitRefNodeList, traitRefNode, traitRefNode_free)
GARVEK_NODE_LIST_BASICS(typeNameNodeList, typeNameNode, typeNameNode_free)
GARVEK_NODE_LIST_BASICS(varDeclarationNodeList, varDeclarationNode, varDeclarationNode_free)
GARVEK_NODE_LIST_BASICS(varNodeList, varNode, varNode_free)

#undef GARVEK_NODE_LIST_BASICS

/* The function list of an abstract type is made by its first function. */
fcnNodeList fcnNodeList_new(void) { return listNew<fcnNodeList>(); }
// With a NULL list a new one is made here, so the caller must keep the returned pointer: its own
// variable would still be NULL.
fcnNodeList fcnNodeList_add(fcnNodeList l, fcnNode e) {
  return listAdd(l == NULL ? fcnNodeList_new() : l, e, "fcnNodeList");
}
void fcnNodeList_grow(fcnNodeList l) {
  if (l != NULL) listGrow(l, "fcnNodeList");
}
int fcnNodeList_size(fcnNodeList l) { return l == NULL ? 0 : (int)l->elements.size(); }
void fcnNodeList_free(fcnNodeList l) { listFree(l, fcnNode_free); }

// Pushes directly without a growth check, since the list was just made with 4 free slots.
paramNodeList paramNodeList_single(paramNode p) {
  paramNodeList l = listNew<paramNodeList>(4);
  l->elements.push_back(p);
  return l;
}

// These six copies differ only in the function that copies an element; a NULL list stays NULL in
// each.
declaratorNodeList declaratorNodeList_copy(declaratorNodeList l) { return listCopy(l, declaratorNode_copy); }
paramNodeList paramNodeList_copy(paramNodeList l) { return listCopy(l, paramNode_copy); }
quantifierNodeList quantifierNodeList_copy(quantifierNodeList l) { return listCopy(l, quantifierNode_copy); }
stDeclNodeList stDeclNodeList_copy(stDeclNodeList l) { return listCopy(l, stDeclNode_copy); }
storeRefNodeList storeRefNodeList_copy(storeRefNodeList l) { return listCopy(l, storeRefNode_copy); }
varNodeList varNodeList_copy(varNodeList l) { return listCopy(l, varNode_copy); }

/* ------------------------------------------------------------------ */
/* Text forms                                                          */
/* ------------------------------------------------------------------ */

cstring declaratorInvNodeList_unparse(declaratorInvNodeList l) {
  return listText(l, [](declaratorInvNode d) { return take(declaratorInvNode_unparse(d)); }, "");
}

cstring declaratorNodeList_unparse(declaratorNodeList l) {
  return listText(l, [](declaratorNode d) { return take(declaratorNode_unparse(d)); }, ", ");
}

cstring fcnNodeList_unparse(fcnNodeList l) {
  // The newline belongs to each function's text, so the last function ends with one too and the
  // separator is empty.
  return listText(l, [](fcnNode f) { return take(fcnNode_unparse(f)) + "\n"; }, "");
}

cstring importNodeList_unparse(importNodeList l) {
  return listText(l, [](importNode i) { return std::string(tokText(i->val)); }, ", ");
}

cstring initDeclNodeList_unparse(initDeclNodeList l) { return listText(l, initDeclText, ", "); }

cstring letDeclNodeList_unparse(letDeclNodeList l) {
  return listText(
      l,
      [](letDeclNode d) {
        std::string r = std::string("let ") + tokText(d->varid);
        // With a sort the line reads like "let x: int = 3", the colon being written only when a
        // sort is given.
        r += d->sortspec != NULL ? ": " + take(kviTypeSpecNode_unparse(d->sortspec)) : std::string(" ");
        return r + " = " + take(termNode_unparse(d->term)) + "\n";
      },
      "");
}

cstring pairNodeList_unparse(pairNodeList l) {
  // The "; " is part of each pair, not a separator, so it also follows the last one: "int x; char
  // c; ".
  return listText(l, [](pairNode p) { return std::string(sort_getName(p->sort_)) + " " + tokText(p->tok) + "; "; }, "");
}

cstring paramNodeList_unparse(paramNodeList l) {
  return listText(l, [](paramNode p) { return take(paramNode_unparse(p)); }, ", ");
}

cstring paramNodeList_unparseComments(paramNodeList l) {
  return listText(l, [](paramNode p) { return take(paramNode_unparseComments(p)); }, ", ");
}

cstring programNodeList_unparse(programNodeList l) {
  return listText(l, [](programNode p) { return take(programNode_unparse(p)); }, "; ");
}

cstring quantifierNodeList_unparse(quantifierNodeList l) {
  return listText(l, [](quantifierNode q) { return take(quantifierNode_unparse(q)); }, "");
}

cstring replaceNodeList_unparse(replaceNodeList l) {
  return listText(l, [](replaceNode r) { return take(replaceNode_unparse(r)); }, ", ");
}

cstring stDeclNodeList_unparse(stDeclNodeList l) {
  return listText(l, [](stDeclNode d) { return take(stDeclNode_unparse(d)); }, " ");
}

cstring storeRefNodeList_unparse(storeRefNodeList l) {
  return listText(l, [](storeRefNode s) { return take(storeRefNode_unparse(s)); }, ", ");
}

cstring traitRefNodeList_unparse(traitRefNodeList l) {
  return listText(
      l,
      [](traitRefNode t) {
        // The trait names stand in the first parentheses; a second pair follows only when the
        // reference has a renaming.
        std::string r = "uses (" + take(ltokenList_unparse(t->traitid)) + ")";
        if (t->rename != NULL) r += " (" + take(renamingNode_unparse(t->rename)) + ")";
        return r + "\n";
      },
      "");
}

cstring typeNameNodeList_unparse(typeNameNodeList l) {
  return listText(l, [](typeNameNode t) { return take(typeNameNode_unparse(t)); }, ", ");
}

cstring varDeclarationNodeList_unparse(varDeclarationNodeList l) {
  return listText(
      l,
      [](varDeclarationNode v) {
        // Gives lines such as "private int x = 1, y;". The declarators come from
        // initDeclNodeList_unparse, whose NULL for an empty list take turns into "".
        std::string r = v->isPrivate ? "private " : "";
        r += take(kviTypeSpecNode_unparse(v->type)) + " " + take(initDeclNodeList_unparse(v->decls));
        return r + ";\n";
      },
      "");
}

cstring varNodeList_unparse(varNodeList l) {
  return listText(l, [](varNode v) { return take(varNode_unparse(v)); }, ", ");
}

/* ------------------------------------------------------------------ */
/* The interface list                                                  */
/* ------------------------------------------------------------------ */

interfaceNodeList interfaceNodeList_new(void) { return new s_interfaceNodeList(); }

// Adds at the back: a, b with c added becomes a, b, c. A NULL list is returned as it is and n is
// not stored.
interfaceNodeList interfaceNodeList_addh(interfaceNodeList l, interfaceNode n) {
  if (l != NULL) l->elements.push_back(n);
  return l;
}

// Adds at the front: a, b with c added becomes c, a, b.
interfaceNodeList interfaceNodeList_addl(interfaceNodeList l, interfaceNode n) {
  if (l != NULL) l->elements.push_front(n);
  return l;
}

int interfaceNodeList_size(interfaceNodeList l) { return l == NULL ? 0 : (int)l->elements.size(); }

// listFree only walks the elements and deletes the list, so it also serves this type, which is not
// built by listNew.
void interfaceNodeList_free(interfaceNodeList l) { listFree(l, interfaceNode_free); }

/* ------------------------------------------------------------------ */
/* The term list                                                       */
/* ------------------------------------------------------------------ */

namespace {

// Joins the half-open range from..to-1: for a, b, c the range 1 to 3 gives "b, c". An empty range
// gives "". The index is not checked, so callers must keep to within the size.
std::string join(termNodeList l, int from, int to) {
  std::string r;
  for (int i = from; i < to; i++) {
    if (i > from) r += ", ";
    r += take(termNode_unparse(l->elements[(size_t)i]));
  }
  return r;
}

} // namespace

termNodeList termNodeList_new(void) { return new s_termNodeList(); }

// Appending leaves current where it was.
termNodeList termNodeList_push(termNodeList l, termNode t) {
  if (l != NULL) l->elements.push_back(t);
  return l;
}

// Inserting at the front shifts each term by one, so current moves along to stay on the same term:
// with a, b, c and current 1 (b), adding x gives x, a, b, c and current 2, still b.
termNodeList termNodeList_addl(termNodeList l, termNode t) {
  if (l == NULL) return l;
  l->elements.insert(l->elements.begin(), t);
  l->current++;
  return l;
}

void termNodeList_reset(termNodeList l) {
  if (l != NULL) l->current = 0;
}

// Places current on the last term. For an empty list that is -1, which termNodeList_current
// rejects.
void termNodeList_finish(termNodeList l) {
  if (l != NULL) l->current = (int)l->elements.size() - 1;
}

// Current may come to rest one past the last term, which marks the end. With 3 terms the step from
// 2 to 3 is accepted; a further step is reported and current is put back to 3.
void termNodeList_advance(termNodeList l) {
  if (l == NULL) return;
  l->current++;
  if (l->current > (int)l->elements.size()) {
    llbug(message("llassert failed: s->current < s->nelements"));
    l->current = (int)l->elements.size();
  }
}

// The term returned still belongs to the list. The position past the end, which
// termNodeList_advance can reach, is reported here and gives NULL.
termNode termNodeList_current(termNodeList l) {
  if (l == NULL || l->current < 0 || l->current >= (int)l->elements.size()) {
    llbug(message("llassert failed: s->current >= 0 && s->current < s->nelements"));
    return NULL;
  }
  return l->elements[(size_t)l->current];
}

termNode termNodeList_head(termNodeList l) {
  if (l == NULL || l->elements.empty()) {
    llbug(message("llassert failed: s->nelements > 0"));
    return NULL;
  }
  return l->elements[0];
}

// Counts from 0 and neither uses nor moves current.
termNode termNodeList_getN(termNodeList l, int n) {
  if (l == NULL || n < 0 || n >= (int)l->elements.size()) {
    llbug(message("llassert failed: n >= 0 && n < s->nelements"));
    return NULL;
  }
  return l->elements[(size_t)n];
}

int termNodeList_size(termNodeList l) { return l == NULL ? 0 : (int)l->elements.size(); }

// Written apart from listCopy because the position is carried over too, so the unparse functions
// that stop at current cover the same terms in the copy.
termNodeList termNodeList_copy(termNodeList l) {
  if (l == NULL) return NULL;
  termNodeList r = termNodeList_new();
  for (termNode t : l->elements) r->elements.push_back(termNode_copy(t));
  r->current = l->current;
  return r;
}

// Unlike the lists that use listText, a NULL or empty term list gives an empty text here, not
// NULL.
cstring termNodeList_unparse(termNodeList l) {
  return l == NULL ? cstring_copy("") : cstring_copy(join(l, 0, termNodeList_size(l)).c_str());
}

cstring termNodeList_unparseTail(termNodeList l) {
  return l == NULL ? cstring_copy("") : cstring_copy(join(l, 1, termNodeList_size(l)).c_str());
}

// The current term itself is left out: for a, b, c with current 2 the text is "a, b".
cstring termNodeList_unparseToCurrent(termNodeList l) {
  if (l == NULL) return cstring_copy("");
  // Limits the range to the size so that join never indexes past the terms. A current of -1 needs
  // no such care, as join's loop then does not run.
  int to = l->current < termNodeList_size(l) ? l->current : termNodeList_size(l);
  return cstring_copy(join(l, 0, to).c_str());
}

// Skips the first term and stops before the current one: for a, b, c current 2 gives "b" and
// current 3 gives "b, c". Below 2 no term lies between, and the result is NULL rather than an
// empty text.
cstring termNodeList_unparseSecondToCurrent(termNodeList l) {
  if (l == NULL || l->current < 2) return NULL;
  int to = l->current < termNodeList_size(l) ? l->current : termNodeList_size(l);
  return cstring_copy(join(l, 1, to).c_str());
}

void termNodeList_free(termNodeList l) {
  if (l == NULL) return;
  for (termNode t : l->elements) termNode_free(t);
  delete l;
}
