/*
** ctypeList.cpp: lists of ctype values.
*/
#include "basic.h"
#include "ctypeList.h"

// Keeps ctype values in a growable array through the shared gList templates, adding a bounds check
// to reads and a NULL check to appends.
static const int kCtypeListStep = 4;

ctypeList ctypeList_new(void)
{
  return gList_create<struct s_ctypeList>(kCtypeListStep);
}

bool ctypeList_isDefined(ctypeList s)
{
  return s != nullptr;
}

int ctypeList_size(ctypeList s)
{
  return gList_size<ctype>(s);
}

ctype ctypeList_getN(ctypeList s, int n)
{
  if (s == nullptr || n < 0 || n >= s->nelements) {
    llassert_fail("n >= 0 && n < ctypeList_size (s)", __FILE__, __LINE__);
    // Equal to ctype_undefined, so if the assertion returns, a bad index yields a marker, not a
    // table index.
    return -2;
  }
  return s->elements[n];
}

ctypeList ctypeList_add(ctypeList s, ctype c)
{
  if (!ctypeList_isDefined(s)) {
    llassert_fail("ctypeList_isDefined (s)", __FILE__, __LINE__);
    return s;
  }
  gList_append<ctype>(s, c, kCtypeListStep);
  return s;
}

void ctypeList_free(ctypeList s)
{
  gList_free<ctype>(s);
}
