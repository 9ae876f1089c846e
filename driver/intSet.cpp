/*
** intSet.cpp: sorted sets of integers.
*/
#include "basic.h"
#include "intSet.h"
#include "cstring.h"
#include "message.h"

#include <algorithm>
#include <string>

// Keeps integers ascending and free of duplicates, an order that insertion maintains and that both
// binary searches and the sorted text rely on.
static const int intSetBASESIZE = 4;

intSet intSet_new(void) {
  return gList_create<s_intSet>(intSetBASESIZE);
}

void intSet_free(intSet s) {
  gList_free(s);
}

bool intSet_insert(intSet s, int n) {
  if (s == NULL) {
    return false;
  }
  int *first = s->elements;
  int *last = s->elements + s->nelements;
  int *pos = std::lower_bound(first, last, n);
  if (pos != last && *pos == n) {
    return false;
  }
  // Unlike pos, an index stays usable if growing moves the elements.
  int index = (int)(pos - first);
  if (s->nspace <= 0) {
    gList_grow(s, intSetBASESIZE);
  }
  // Runs from the top down so that nothing is overwritten before it is copied: inserting 2 into 1,
  // 3, 5 moves 5, then 3.
  for (int i = s->nelements; i > index; i--) {
    s->elements[i] = s->elements[i - 1];
  }
  s->elements[index] = n;
  s->nelements++;
  s->nspace--;
  return true;
}

bool intSet_member(intSet s, int n) {
  if (s == NULL) {
    return false;
  }
  return std::binary_search(s->elements, s->elements + s->nelements, n);
}

cstring intSet_unparseText(intSet s) {
  if (intSet_isEmpty(s)) {
    return NULL;
  }
  std::string text;
  for (int i = 0; i < s->nelements; i++) {
    if (i > 0) {
      // Two elements give "1 or 2", without a comma.
      text += (i == s->nelements - 1) ? " or " : ", ";
    }
    text += std::to_string(s->elements[i]);
  }
  return cstring_copy(text.c_str());
}
