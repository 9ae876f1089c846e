/*
 * Walks a counted int array: coll_each opens two blocks, which end_coll_each must close.
 */
#ifndef COLL_H
#define COLL_H
struct coll_rep { int n; int *vals; };
typedef struct coll_rep *coll;
#define coll_each(c, v) \
  { int m_i; for (m_i = 0; m_i < (c)->n; m_i++) { int v = (c)->vals[m_i];
#define end_coll_each }}
#endif
