/*
** multiVal.cpp: known constant values.
*/
#include "basic.h"
#include "multiVal.h"
#include "cstring.h"
#include "message.h"
#include "general.h"
#include "llerror.h"

// Builds, copies, compares and converts tagged constants, where the kind set at allocation decides
// which union member may be read. The make functions allocate through this one and then fill in
// the value. Strings are the one kind that owns further memory, so copying and freeing treat them
// apart. multiVal_dump and multiVal_undump form a pair: a kind letter followed by the value, with
// null written as nothing at all.
static multiVal multiVal_new(mvkind k)
{
  multiVal m = dnew(struct s_multiVal);
  m->kind = k;
  return m;
}

multiVal multiVal_makeInt(int x)
{
  multiVal m = multiVal_new(MVLONG);
  m->value.ival = x;
  return m;
}

multiVal multiVal_makeChar(char x)
{
  multiVal m = multiVal_new(MVCHAR);
  m->value.cval = x;
  return m;
}

multiVal multiVal_makeDouble(double x)
{
  multiVal m = multiVal_new(MVDOUBLE);
  m->value.fval = x;
  return m;
}

multiVal multiVal_makeString(cstring s)
{
  multiVal m = multiVal_new(MVSTRING);
  // Takes over s without copying. multiVal_undump passes null here for an empty string, so sval
  // may be null in a value of kind MVSTRING.
  m->value.sval = s;
  return m;
}

multiVal multiVal_copy(multiVal m)
{
  if (m == nullptr) return nullptr;
  multiVal r = multiVal_new(m->kind);
  r->value = m->value;
  // The union assignment above copied only the pointer. Without a string of its own, r and m would
  // both free the same memory.
  if (m->kind == MVSTRING) r->value.sval = cstring_copy(m->value.sval);
  return r;
}

void multiVal_free(multiVal m)
{
  if (m == nullptr) return;
  if (m->kind == MVSTRING) cstring_free(m->value.sval);
  sfree(m);
}

bool multiVal_isDefined(multiVal m) { return m != nullptr; }
bool multiVal_isUndefined(multiVal m) { return m == nullptr; }
bool multiVal_isInt(multiVal m) { return m != nullptr && m->kind == MVLONG; }
bool multiVal_isChar(multiVal m) { return m != nullptr && m->kind == MVCHAR; }
bool multiVal_isDouble(multiVal m) { return m != nullptr && m->kind == MVDOUBLE; }
bool multiVal_isString(multiVal m) { return m != nullptr && m->kind == MVSTRING; }

/* A failed kind check answers the zero value of the asked kind. */
int multiVal_forceInt(multiVal m)
{
  if (!multiVal_isInt(m)) {
    llassert_fail("multiVal_isInt (m)", __FILE__, __LINE__);
    return 0;
  }
  return m->value.ival;
}

char multiVal_forceChar(multiVal m)
{
  if (!multiVal_isChar(m)) {
    llassert_fail("multiVal_isChar (m)", __FILE__, __LINE__);
    return '\0';
  }
  return m->value.cval;
}

double multiVal_forceDouble(multiVal m)
{
  if (!multiVal_isDouble(m)) {
    llassert_fail("multiVal_isDouble (m)", __FILE__, __LINE__);
    return 0.0;
  }
  return m->value.fval;
}

cstring multiVal_forceString(multiVal m)
{
  if (!multiVal_isString(m)) {
    llassert_fail("multiVal_isString (m)", __FILE__, __LINE__);
    // Null is also a legal stored string, so callers that must tell the two apart should ask
    // multiVal_isString first.
    return nullptr;
  }
  return m->value.sval;
}

multiVal multiVal_invert(multiVal m)
{
  if (m == nullptr) return nullptr;
  switch (m->kind) {
    case MVLONG:
      return multiVal_makeInt(-m->value.ival);
    case MVDOUBLE:
      return multiVal_makeDouble(-m->value.fval);
    case MVCHAR:
      /* -'a' is the int -97, as in C. */
      return multiVal_makeInt(-(int)m->value.cval);
    case MVSTRING:
    default:
      llbug(message("%s:%d: llassert failed: FALSE: Bad branch taken!", __FILE__, __LINE__));
      return nullptr;
  }
}

static int mv_sign(double d)
{
  return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

int multiVal_compare(multiVal m1, multiVal m2)
{
  if (m1 == nullptr) return m2 == nullptr ? 0 : -1;
  if (m2 == nullptr) return 1;
  // Values of different kinds are ordered by the enum, so any integer sorts before any character.
  if (m1->kind != m2->kind) return m1->kind < m2->kind ? -1 : 1;

  switch (m1->kind) {
    case MVLONG:
      // Subtracting as doubles avoids int overflow: with 32-bit ints, 2147483647 against -1 gives
      // 2147483648.0 and the sign 1.
      return mv_sign((double)m1->value.ival - (double)m2->value.ival);
    case MVCHAR:
      // Characters compare as 0 to 255 even where char is signed, so '\xff' (255) sorts after 'a'
      // (97).
      return mv_sign((double)(unsigned char)m1->value.cval - (double)(unsigned char)m2->value.cval);
    case MVDOUBLE:
      if (m1->value.fval < m2->value.fval) return -1;
      if (m1->value.fval > m2->value.fval) return 1;
      return 0;
    case MVSTRING:
    default: {
      int r = cstring_compare(m1->value.sval, m2->value.sval);
      return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
  }
}

cstring multiVal_unparse(multiVal m)
{
  if (m == nullptr) return cstring_copy("?");
  switch (m->kind) {
    case MVLONG: return message("%d", m->value.ival);
    case MVCHAR: return message("'%h'", (int)m->value.cval);
    case MVDOUBLE: return message("%f", m->value.fval);
    case MVSTRING:
    default: return message("%s", m->value.sval);
  }
}

cstring multiVal_dump(multiVal m)
{
  if (m == nullptr) return cstring_copy("");
  switch (m->kind) {
    case MVLONG: return message("i%d", m->value.ival);
    // Written unsigned, so '\xff' becomes "c255"; multiVal_undump masks with 0xff and casts back
    // to the same char.
    case MVCHAR: return message("c%d", (int)(unsigned char)m->value.cval);
    case MVDOUBLE: return message("d%f", m->value.fval);
    case MVSTRING:
    default: return message("s%s", m->value.sval);
  }
}

// Reads one value at *s and moves *s past it. When there is no value, *s stays on the delimiter,
// and a string likewise stops at its '#', which is left for the caller to consume.
multiVal multiVal_undump(char **s)
{
  if (s == nullptr || *s == nullptr) return nullptr;

  char tchar = **s;
  switch (tchar) {
    case '#':
    case '@':
    case '\0':   /* the end of the line: no value either */
      return nullptr;
    case 'i':
      (*s)++;
      return multiVal_makeInt(getInt(s));
    case 'c':
      (*s)++;
      return multiVal_makeChar((char)(getInt(s) & 0xff));
    case 'd':
      (*s)++;
      return multiVal_makeDouble(reader_double(s));
    case 's': {
      (*s)++;
      char *start = *s;
      char *end = std::strchr(start, '#');
      // The last string on a line may have no '#' after it, so it then runs to the terminator.
      if (end == nullptr) end = start + std::strlen(start);
      cstring str = (end == start) ? nullptr : cstring_copyLength(start, (int)(end - start));
      *s = end;
      return multiVal_makeString(str);
    }
    default:
      BADDEFAULT;
  }
}
