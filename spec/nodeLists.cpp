/*
** nodeLists.cpp: lists of specification tree nodes.
*/
#include <string>

#include "basic.h"
#include "nodeLists.h"
#include "message.h"
#include "cstring.h"

namespace {

std::string join(termNodeList l, int from, int to) {
  std::string r;
  for (int i = from; i < to; i++) {
    if (i > from) r += ", ";
    cstring s = termNode_unparse(l->elements[(size_t)i]);
    r += s == NULL ? "" : s;
    cstring_free(s);
  }
  return r;
}

} // namespace

termNodeList termNodeList_new(void) { return new s_termNodeList(); }

termNodeList termNodeList_push(termNodeList l, termNode t) {
  if (l != NULL) l->elements.push_back(t);
  return l;
}

termNodeList termNodeList_addl(termNodeList l, termNode t) {
  if (l == NULL) return l;
  l->elements.push_front(t);
  l->current++;
  return l;
}

void termNodeList_reset(termNodeList l) {
  if (l != NULL) l->current = 0;
}

void termNodeList_finish(termNodeList l) {
  if (l != NULL) l->current = (int)l->elements.size() - 1;
}

void termNodeList_advance(termNodeList l) {
  if (l == NULL) return;
  l->current++;
  if (l->current > (int)l->elements.size()) {
    llbug(message("llassert failed: s->current < s->nelements"));
    l->current = (int)l->elements.size();
  }
}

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

termNode termNodeList_getN(termNodeList l, int n) {
  if (l == NULL || n < 0 || n >= (int)l->elements.size()) {
    llbug(message("llassert failed: n >= 0 && n < s->nelements"));
    return NULL;
  }
  return l->elements[(size_t)n];
}

int termNodeList_size(termNodeList l) { return l == NULL ? 0 : (int)l->elements.size(); }

cstring termNodeList_unparse(termNodeList l) {
  return l == NULL ? cstring_copy("") : cstring_copy(join(l, 0, termNodeList_size(l)).c_str());
}

cstring termNodeList_unparseTail(termNodeList l) {
  return l == NULL ? cstring_copy("") : cstring_copy(join(l, 1, termNodeList_size(l)).c_str());
}

cstring termNodeList_unparseToCurrent(termNodeList l) {
  if (l == NULL) return cstring_copy("");
  int to = l->current < termNodeList_size(l) ? l->current : termNodeList_size(l);
  return cstring_copy(join(l, 0, to).c_str());
}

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
