/*
** enumNameList.cpp: the enumerator names of an enum type.
*/
#include "basic.h"
#include "enumNameList.h"
#include "cstring.h"
#include "message.h"
#include "llerror.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>

// Holds enumerator names in order and converts them to and from text. Adding a name hands its
// string to the list, while copy and subtract duplicate the names they keep, so their results are
// freed separately from their sources. The dump joins names with bare commas and writes no closing
// '}', which the reader needs to find the end.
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
  std::unordered_set<std::string_view> drop;
  for (int i = 0; i < enumNameList_size(l2); i++) {
    // A string_view cannot be built from NULL, so a NULL name counts as empty here and in the
    // lookup below. The views borrow l2's characters, which must stay alive while the set is used.
    drop.insert(l2->elements[i] != nullptr ? l2->elements[i] : "");
  }
  for (int i = 0; i < enumNameList_size(l1); i++) {
    if (drop.count(l1->elements[i] != nullptr ? l1->elements[i] : "") == 0) {
      r = enumNameList_add(r, cstring_copy(l1->elements[i]));
    }
  }
  return r;
}

bool enumNameList_equal(enumNameList l1, enumNameList l2)
{
  int n = enumNameList_size(l1);
  if (n != enumNameList_size(l2)) return false;
  // Order matters: a,b and b,a are unequal.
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
  // The names are not freed here, so another owner must still hold them.
  gList_free<cstring>(s);
}

/* Built in one buffer: an enum may have thousands of members. */
static cstring enumNameList_join(enumNameList s, int from, int to, const char *sep)
{
  if (from >= to) return nullptr;
  std::string res;
  for (int i = from; i < to; i++) {
    if (i > from) res += sep;
    if (s->elements[i] != nullptr) res += s->elements[i];
  }
  return cstring_copy(res.c_str());
}

cstring enumNameList_unparse(enumNameList s)
{
  return enumNameList_join(s, 0, enumNameList_size(s), ", ");
}

cstring enumNameList_unparseBrief(enumNameList s)
{
  int n = enumNameList_size(s);
  if (n < 6) return enumNameList_unparse(s);
  // Seven names a to g give "a, b, c, ..., g"; five or fewer are printed in full.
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

  // Without this test a lone "}" would be read as one empty name.
  if (**s == '}') {
    (*s)++;
    return res;
  }

  for (;;) {
    char *start = *s;

    /* A name ends at a ',' or at the '}' that closes the list, whichever
    ** comes first (one scan, so a long list reads in linear time). */
    char *end = std::strpbrk(start, ",}");
    // With no delimiter left, *s stays at the unread name and the names gathered so far are
    // returned.
    if (end == nullptr) {
      llbug(message("enumNameList_undump: bad line: %s", start));
      return res;
    }

    // For "a,b}" the first pass adds a and steps over the comma; the second adds b and leaves *s
    // just past the '}'.
    bool last = (*end == '}');
    res = enumNameList_add(res, cstring_copyLength(start, (int)(end - start)));
    *s = end + 1;
    if (last) return res;
  }
}
