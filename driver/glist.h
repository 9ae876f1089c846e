/*
** glist.h: the growable list record shared by the checker's lists and sets.
**
** A list is a count, a number of free slots and an element array; it is
** made with a few free slots, chosen per list type, and grown by that list
** type's step or by its current length, whichever is more, so that
** building a list of n elements copies O(n) of them in all.  NULL stands
** for the empty list.  Records are plain and zero filled, so they come
** from the checked allocator.
*/
#ifndef GARVEK_GLIST_H
#define GARVEK_GLIST_H

#include "basic.h"

template <typename T>
struct gList {
  int nelements;
  int nspace;
  T *elements;
};

/* A new record of type L (derived from gList<T>) with n free slots. */
template <typename L>
L *gList_create(int n) {
  L *l = dnew(L);
  l->nelements = 0;
  l->nspace = n;
  l->elements = n > 0 ? (decltype(l->elements))dmalloc(sizeof(*l->elements) * (size_t)n) : nullptr;
  return l;
}

/* Adds free slots: step, or nelements when that is more (the new array
** holds nelements + nspace + the slots added). */
template <typename T>
void gList_grow(gList<T> *l, int step) {
  if (l->nelements > step) step = l->nelements;
  int total = l->nelements + l->nspace + step;
  T *fresh = (T *)dmalloc(sizeof(T) * (size_t)total);
  for (int i = 0; i < l->nelements; i++) fresh[i] = l->elements[i];
  sfree(l->elements);
  l->elements = fresh;
  l->nspace += step;
}

/* Appends e, growing by step when no slot is free. */
template <typename T>
void gList_append(gList<T> *l, T e, int step) {
  if (l->nspace <= 0) gList_grow(l, step);
  l->nspace--;
  l->elements[l->nelements++] = e;
}

template <typename T>
int gList_size(const gList<T> *l) {
  return l == nullptr ? 0 : l->nelements;
}

/* Releases the array and the record, not what the elements point to. */
template <typename T>
void gList_free(gList<T> *l) {
  if (l != nullptr) {
    sfree(l->elements);
    sfree(l);
  }
}

#endif
