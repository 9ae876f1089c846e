/*
** enumNameList.cpp: the enumerator names of an enum type.
*/
#include "basic.h"
#include "enumNameList.h"
#include "cstring.h"
#include "message.h"
#include "llerror.h"

static const int kEnumNameListStep = 4;

enumNameList enumNameList_new(void)
{
  return gList_create<struct s_enumNameList>(kEnumNameListStep);
}

enumNameList enumNameList_single(cstring name)
{
  enumNameList s = gList_create<struct s_enumNameList>(kEnumNameListStep);
  gList_append<cstring>(s, name, kEnumNameListStep);
  return s;
}

enumNameList enumNameList_add(enumNameList s, cstring name)
{
  if (s == nullptr) s = enumNameList_new();
  gList_append<cstring>(s, name, kEnumNameListStep);
  return s;
}

enumNameList enumNameList_push(enumNameList s, cstring name)
{
  return enumNameList_add(s, name);
}

int enumNameList_size(enumNameList s)
{
  return gList_size<cstring>(s);
}

bool enumNameList_member(enumNameList s, const char *name)
{
  for (int i = 0; i < enumNameList_size(s); i++) {
    if (cstring_equal(s->elements[i], name)) return true;
  }
  return false;
}

enumNameList enumNameList_subtract(enumNameList l1, enumNameList l2)
{
  enumNameList r = enumNameList_new();
  for (int i = 0; i < enumNameList_size(l1); i++) {
    if (!enumNameList_member(l2, l1->elements[i])) {
      r = enumNameList_add(r, cstring_copy(l1->elements[i]));
    }
  }
  return r;
}

bool enumNameList_equal(enumNameList l1, enumNameList l2)
{
  int n = enumNameList_size(l1);
  if (n != enumNameList_size(l2)) return false;
  for (int i = 0; i < n; i++) {
    if (!cstring_equal(l1->elements[i], l2->elements[i])) return false;
  }
  return true;
}

enumNameList enumNameList_copy(enumNameList s)
{
  if (s == nullptr) return nullptr;
  enumNameList r = enumNameList_new();
  for (int i = 0; i < s->nelements; i++) r = enumNameList_add(r, cstring_copy(s->elements[i]));
  return r;
}

void enumNameList_free(enumNameList s)
{
  if (s == nullptr) return;
  for (int i = 0; i < s->nelements; i++) cstring_free(s->elements[i]);
  gList_free<cstring>(s);
}

void enumNameList_freeShallow(enumNameList s)
{
  gList_free<cstring>(s);
}

static cstring enumNameList_join(enumNameList s, int from, int to, const char *sep)
{
  cstring res = nullptr;
  for (int i = from; i < to; i++) {
    res = (res == nullptr) ? cstring_copy(s->elements[i])
                           : message("%q%s%s", res, sep, s->elements[i]);
  }
  return res;
}

cstring enumNameList_unparse(enumNameList s)
{
  return enumNameList_join(s, 0, enumNameList_size(s), ", ");
}

cstring enumNameList_unparseBrief(enumNameList s)
{
  int n = enumNameList_size(s);
  if (n < 6) return enumNameList_unparse(s);
  return message("%q, ..., %s", enumNameList_join(s, 0, 3, ", "), s->elements[n - 1]);
}

cstring enumNameList_dump(enumNameList s)
{
  return enumNameList_join(s, 0, enumNameList_size(s), ",");
}

enumNameList enumNameList_undump(char **s)
{
  enumNameList res = enumNameList_new();
  if (s == nullptr || *s == nullptr) return res;

  if (**s == '}') {
    (*s)++;
    return res;
  }

  for (;;) {
    char *start = *s;
    char *comma = std::strchr(start, ',');
    char *brace = std::strchr(start, '}');
    char *end;

    /* A name ends at a ',' or at the '}' that closes the list, whichever
    ** comes first. */
    if (comma != nullptr && (brace == nullptr || comma < brace)) {
      end = comma;
    } else if (brace != nullptr) {
      end = brace;
    } else {
      llbug(message("enumNameList_undump: bad line: %s", start));
      return res;
    }

    bool last = (*end == '}');
    res = enumNameList_add(res, cstring_copyLength(start, (int)(end - start)));
    *s = end + 1;
    if (last) return res;
  }
}
