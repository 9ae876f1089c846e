/*
** nodeLists.h: lists of specification tree nodes.  The term list adds at
** both ends and has a cursor.
*/
#ifndef GARVEK_NODELISTS_H
#define GARVEK_NODELISTS_H

#include <deque>

#include "basic.h"
#include "abstract.h"

struct s_termNodeList {
  std::deque<termNode> elements;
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
/* Texts: all terms, all but the first, the ones before the cursor, the
** second up to the one before the cursor (NULL below 2). */
cstring termNodeList_unparse(termNodeList l);
cstring termNodeList_unparseTail(termNodeList l);
cstring termNodeList_unparseToCurrent(termNodeList l);
cstring termNodeList_unparseSecondToCurrent(termNodeList l);
/* Frees the terms (records only) and the list. */
void termNodeList_free(termNodeList l);

#endif
