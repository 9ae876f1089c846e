/*
** nodeLists.h: lists of specification tree nodes.
**
** A list owns its elements: freeing it frees each with the element's own
** free.  A NULL list is the empty list for the text forms, whose empty
** text is NULL.  Most lists only append; the interface list adds at both
** ends and the term list also has a cursor.
**
** Every list starts with 4 free slots and, when full, grows geometrically
** (at least 4 more slots, at least double), so that a long specification
** is not copied over and over.
*/
#ifndef GARVEK_NODELISTS_H
#define GARVEK_NODELISTS_H

#include <deque>
#include <vector>

#include "basic.h"
#include "abstract.h"

/* The appending lists share one shape. */
template <class E>
struct specNodeList {
  std::vector<E> elements;
};

#define GARVEK_NODE_LIST(L, E)                  \
  struct s_##L : specNodeList<E> {};            \
  L L##_new(void);                              \
  L L##_add(L l, E e);                          \
  void L##_grow(L l);                           \
  int L##_size(L l);                            \
  void L##_free(L l);                           \
  cstring L##_unparse(L l);

GARVEK_NODE_LIST(declaratorInvNodeList, declaratorInvNode)
GARVEK_NODE_LIST(declaratorNodeList, declaratorNode)
/* Starts as NULL: adding to NULL makes the list. */
GARVEK_NODE_LIST(fcnNodeList, fcnNode)
GARVEK_NODE_LIST(importNodeList, importNode)
GARVEK_NODE_LIST(initDeclNodeList, initDeclNode)
GARVEK_NODE_LIST(letDeclNodeList, letDeclNode)
GARVEK_NODE_LIST(pairNodeList, pairNode)
GARVEK_NODE_LIST(paramNodeList, paramNode)
GARVEK_NODE_LIST(programNodeList, programNode)
GARVEK_NODE_LIST(quantifierNodeList, quantifierNode)
GARVEK_NODE_LIST(replaceNodeList, replaceNode)
GARVEK_NODE_LIST(stDeclNodeList, stDeclNode)
GARVEK_NODE_LIST(storeRefNodeList, storeRefNode)
GARVEK_NODE_LIST(traitRefNodeList, traitRefNode)
GARVEK_NODE_LIST(typeNameNodeList, typeNameNode)
GARVEK_NODE_LIST(varDeclarationNodeList, varDeclarationNode)
GARVEK_NODE_LIST(varNodeList, varNode)

#undef GARVEK_NODE_LIST

/* Copies of the elements. */
declaratorNodeList declaratorNodeList_copy(declaratorNodeList l);
paramNodeList paramNodeList_copy(paramNodeList l);
quantifierNodeList quantifierNodeList_copy(quantifierNodeList l);
stDeclNodeList stDeclNodeList_copy(stDeclNodeList l);
storeRefNodeList storeRefNodeList_copy(storeRefNodeList l);
varNodeList varNodeList_copy(varNodeList l);

/* A list of one parameter with 3 free slots. */
paramNodeList paramNodeList_single(paramNode p);
/* The parameters with their annotation comments, joined by ", ". */
cstring paramNodeList_unparseComments(paramNodeList l);

/* Adding at both ends. */
struct s_interfaceNodeList {
  std::deque<interfaceNode> elements;
};
interfaceNodeList interfaceNodeList_new(void);
interfaceNodeList interfaceNodeList_addh(interfaceNodeList l, interfaceNode n);
/* Puts n in front. */
interfaceNodeList interfaceNodeList_addl(interfaceNodeList l, interfaceNode n);
int interfaceNodeList_size(interfaceNodeList l);
void interfaceNodeList_free(interfaceNodeList l);

/* Every term holds one (most empty, most others of one or two terms):
** a vector, which takes no storage while it is empty. */
struct s_termNodeList {
  std::vector<termNode> elements;
  int current = 0;
};

termNodeList termNodeList_new(void);
termNodeList termNodeList_push(termNodeList l, termNode t);
/* Puts t in front; the cursor stays on the same term. */
termNodeList termNodeList_addl(termNodeList l, termNode t);
void termNodeList_reset(termNodeList l);
void termNodeList_finish(termNodeList l);
void termNodeList_advance(termNodeList l);
termNode termNodeList_current(termNodeList l);
termNode termNodeList_head(termNodeList l);
termNode termNodeList_getN(termNodeList l, int n);
int termNodeList_size(termNodeList l);
termNodeList termNodeList_copy(termNodeList l);
/* Texts: all terms, all but the first, the ones before the cursor, the
** second up to the one before the cursor (NULL below 2). */
cstring termNodeList_unparse(termNodeList l);
cstring termNodeList_unparseTail(termNodeList l);
cstring termNodeList_unparseToCurrent(termNodeList l);
cstring termNodeList_unparseSecondToCurrent(termNodeList l);
/* Frees the terms (records only) and the list. */
void termNodeList_free(termNodeList l);

#endif
