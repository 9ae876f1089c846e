/*
** cstring.cpp: strings and string lists.
*/
#include "basic.h"
#include "cstring.h"
#include "general.h"
#include "message.h"
#include "llerror.h"
#include "lsymbol.h"
#include "osd.h"

#include <cctype>
#include <string>

namespace {

size_t slen(const char *s) { return s == NULL ? 0 : strlen(s); }

/* A new heap string holding the n bytes at p (p may be NULL when n is 0). */
cstring newText(const char *p, size_t n) {
  // No terminator is written here or in the other builders below, so they rely on dmalloc handing
  // back zeroed memory; the extra byte is the terminator.
  cstring r = (cstring)dmalloc(n + 1);
  if (r != NULL && n > 0) memcpy(r, p, n);
  return r;
}

cstring newText(const std::string &s) { return newText(s.data(), s.size()); }

/* The shared empty string handed out for NULL by cstring_toCharsSafe. */
cstring s_emptyString = NULL;

} // namespace

/*
** Creation, copying and release
*/

cstring cstring_create(int n) {
  // A negative length counts as zero, so the result still has room for its terminator.
  if (n < 0) n = 0;
  return (cstring)dmalloc((size_t)n + 1);
}

cstring cstring_newEmpty(void) { return cstring_create(0); }

// NULL stays NULL, while an empty string gives a new empty string; callers can tell the two apart.
cstring cstring_copy(const char *s) {
  if (s == NULL) return NULL;
  return newText(s, strlen(s));
}

cstring cstring_copyLength(const char *s, int n) {
  if (n < 0) n = 0;
  cstring r = cstring_create(n);
  // strnlen stops at the end of s or after n bytes, so s may be shorter than n or lack a
  // terminator within the first n bytes. The block keeps its size of n + 1 either way.
  if (s != NULL && r != NULL) memcpy(r, s, strnlen(s, (size_t)n));
  return r;
}

// Returns a new string with the first n characters, unlike cstring_suffix, which copies nothing.
// After the assertions n is still clamped to 0 .. length.
cstring cstring_prefix(const char *s, int n) {
  llassert(cstring_isDefined(s));
  llassert(n <= cstring_length(s));
  if (s == NULL) return NULL;
  int len = cstring_length(s);
  if (n > len) n = len;
  if (n < 0) n = 0;
  return newText(s, (size_t)n);
}

cstring cstring_suffix(const char *s, int n) {
  llassert(cstring_isDefined(s));
  llassert(n <= cstring_length(s));
  if (s == NULL) return NULL;
  int len = cstring_length(s);
  if (n > len) n = len;
  if (n < 0) n = 0;
  // The result points into s itself: it must not be freed and lives only as long as s does. With s
  // "abcdef" and n 2 it reads "cdef".
  return const_cast<cstring>(s + n);
}

cstring cstring_beforeChar(const char *s, char c) {
  if (s == NULL) return NULL;
  const char *at = strchr(s, c);
  // A missing c gives NULL, while c as the first character gives a new empty string. "a=b" cut at
  // '=' gives "a".
  if (at == NULL) return NULL;
  return newText(s, (size_t)(at - s));
}

void cstring_free(cstring s) {
  if (s != NULL) sfree(s);
}

cstring cstring_identity(cstring p) { return p; }
cstring cstring_identityThunk(cstring p) { return p; }

// Gives a readable string even for NULL. The result is either s itself or the shared empty string,
// so it is not a new string and a caller must not free it on the strength of this call.
cstring cstring_toCharsSafe(const char *s) {
  if (s != NULL) return const_cast<cstring>(s);
  if (s_emptyString == NULL) s_emptyString = cstring_newEmpty();
  /* Nobody may write into the shared string; restore it if someone did. */
  s_emptyString[0] = '\0';
  return s_emptyString;
}

/*
** Concatenation
*/

cstring cstring_concat(const char *a, const char *b) {
  // NULL counts as the empty string on both sides, so two NULLs give a new empty string and not
  // NULL.
  size_t la = slen(a), lb = slen(b);
  cstring r = (cstring)dmalloc(la + lb + 1);
  if (la > 0) memcpy(r, a, la);
  if (lb > 0) memcpy(r + la, b, lb);
  return r;
}

cstring cstring_concatFreeFirst(cstring a, const char *b) {
  // The new text is built before a is released, so b may point into a.
  cstring r = cstring_concat(a, b);
  cstring_free(a);
  return r;
}

cstring cstring_concatFree1(cstring a, const char *b) {
  return cstring_concatFreeFirst(a, b);
}

// Consumes both arguments, so a and b must not be the same string, which would be released twice.
cstring cstring_concatFree(cstring a, cstring b) {
  cstring r = cstring_concat(a, b);
  cstring_free(a);
  cstring_free(b);
  return r;
}

cstring cstring_concatLength(cstring a, const char *b, int n) {
  // The temporary copy bounds what is taken from b to n characters; cstring_concat alone would
  // read b up to its terminator.
  cstring part = cstring_copyLength(b, n);
  cstring r = cstring_concat(a, part);
  cstring_free(part);
  cstring_free(a);
  return r;
}

// Consumes s and returns a new string, so the caller must go on with the result and drop the old
// pointer. A NULL s gives the one-character string.
cstring cstring_appendChar(cstring s, char c) {
  size_t l = slen(s);
  cstring r = (cstring)dmalloc(l + 2);
  // Two bytes beyond the old length were asked for: one for c and one for the terminator.
  if (l > 0) memcpy(r, s, l);
  r[l] = c;
  cstring_free(s);
  return r;
}

// Leaves s with the caller; cstring_prependCharFree is the variant that consumes it.
cstring cstring_prependChar(char c, const char *s) {
  size_t l = slen(s);
  cstring r = (cstring)dmalloc(l + 2);
  r[0] = c;
  if (l > 0) memcpy(r + 1, s, l);
  return r;
}

cstring cstring_prependCharFree(char c, cstring s) {
  cstring r = cstring_prependChar(c, s);
  cstring_free(s);
  return r;
}

/*
** Character access
*/

int cstring_length(const char *s) { return (int)slen(s); }

char cstring_firstChar(const char *s) {
  llassert(cstring_isDefined(s));
  llassert(cstring_length(s) > 0);
  return s == NULL ? '\0' : s[0];
}

char cstring_lastChar(const char *s) {
  int length = cstring_length(s);
  llassert(cstring_isDefined(s));
  llassert(length > 0);
  // The length is 0 for NULL as well as for empty text, so this one test covers both before s is
  // indexed.
  return length > 0 ? s[length - 1] : '\0';
}

char cstring_getChar(const char *s, int n) {
  int length = cstring_length(s);
  llassert(cstring_isDefined(s));
  llassert(n >= 1 && n <= length);
  // Positions count from 1: in "abc", n 1 gives 'a' and n 3 gives 'c'. A position outside 1 ..
  // length gives the NUL character.
  return (n >= 1 && n <= length) ? s[n - 1] : '\0';
}

void cstring_setChar(cstring s, int n, char c) {
  llassert(cstring_isDefined(s));
  llassert(n > 0 && n <= cstring_length(s));
  // Only existing characters can be replaced; the terminator's position, length + 1, is out of
  // range.
  if (n > 0 && n <= cstring_length(s)) s[n - 1] = c;
}

bool cstring_containsChar(const char *s, char c) {
  return s != NULL && strchr(s, c) != NULL;
}

bool cstring_containsString(const char *s, const char *sub) {
  llassert(cstring_isDefined(sub));
  if (s == NULL) return false;
  // A NULL sub is searched for as empty text, which strstr finds at the start, so the answer is
  // then true.
  return strstr(s, cstring_toCharsSafe(sub)) != NULL;
}

bool cstring_hasOddChar(const char *s) {
  if (s == NULL) return false;
  for (const char *p = s; *p != '\0'; p++) {
    unsigned char c = (unsigned char)*p;
    /* Both separators are ordinary in names on this host. */
    if (!isalnum(c) && c != '.' && c != '_' && !osd_isConnectChar((char)c)) return true;
  }
  return false;
}

/* The length of the UTF-8 sequence of a printable character (no control
** character of U+0080 to U+009F) that starts at p, or 0. */
static size_t printableSequence(const unsigned char *p) {
  unsigned char c = p[0];
  // The lead byte gives the sequence length. 0xc0 and 0xc1 could only start overlong forms, and
  // bytes above 0xf4 would pass U+10FFFF, so they give 0, as do ASCII and stray continuation
  // bytes.
  size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
  if (n == 0) return 0;
  for (size_t i = 1; i < n; i++) {
    // A terminating NUL is not a continuation byte, so a sequence cut off by the end of the string
    // stops here and nothing beyond the terminator is read.
    if ((p[i] & 0xc0) != 0x80) return 0;
  }
  if (c == 0xc2 && p[1] < 0xa0) return 0;                   /* C1 controls */
  if (c == 0xe0 && p[1] < 0xa0) return 0;                   /* overlong */
  if (c == 0xed && p[1] >= 0xa0) return 0;                  /* surrogates */
  if (c == 0xf0 && p[1] < 0x90) return 0;                   /* overlong */
  if (c == 0xf4 && p[1] >= 0x90) return 0;                  /* beyond U+10FFFF */
  return n;
}

// Builds a new string in which printable ASCII and whole printable UTF-8 sequences stay as they
// are and other bytes become hex escapes. Tabs and newlines are escaped too. A NULL s gives an
// empty string.
cstring cstring_printable(const char *s) {
  std::string out;
  for (const unsigned char *p = (const unsigned char *)(s == NULL ? "" : s); *p != '\0';) {
    if (*p >= 0x20 && *p < 0x7f) {
      out += (char)*p++;
      continue;
    }
    size_t n = printableSequence(p);
    if (n > 0) {
      out.append((const char *)p, n);
      p += n;
      continue;
    }
    char hex[8];
    // Only one byte is escaped before the scan resumes, so a bad lead byte does not swallow the
    // characters after it. The bytes 0xc3 0x41 come out as the text \xc3A.
    snprintf(hex, sizeof hex, "\\x%02x", (unsigned)*p++);
    out += hex;
  }
  return cstring_copy(out.c_str());
}

// Reads plain decimal digits only: a sign, a space or another character gives -1. NULL and empty
// text give 0.
int cstring_toPosInt(const char *s) {
  if (s == NULL) return 0;
  long long val = 0;
  bool tooBig = false;
  for (const char *p = s; *p != '\0'; p++) {
    if (*p < '0' || *p > '9') return -1;
    // Once the value has passed INT_MAX it is no longer extended, so val cannot overflow however
    // many digits follow. "2147483647" is returned as a number, "2147483648" gives -1.
    if (!tooBig) {
      val = val * 10 + (*p - '0');
      if (val > INT_MAX) tooBig = true;
    }
  }
  /* A number that does not fit is no usable count. */
  return tooBig ? -1 : (int)val;
}

// Returns a pointer into s, not a copy, so the result must not be freed on its own.
cstring cstring_skipSpaces(const char *s) {
  if (s == NULL) return NULL;
  while (*s != '\0' && isspace((unsigned char)*s)) s++;
  return const_cast<cstring>(s);
}

/*
** Changing text
*/

cstring cstring_downcase(const char *s) {
  if (s == NULL) return NULL;
  cstring r = cstring_copy(s);
  for (char *p = r; *p != '\0'; p++) {
    // Only ASCII letters change, whatever the locale, so the bytes of UTF-8 sequences stay intact.
    if (*p >= 'A' && *p <= 'Z') *p = (char)(*p - 'A' + 'a');
  }
  return r;
}

// Changes s in place and returns the same pointer; cstring_capitalizeCopy leaves its argument
// alone.
cstring cstring_capitalize(cstring s) {
  if (cstring_isNonEmpty(s)) s[0] = (char)toupper((unsigned char)s[0]);
  return s;
}

cstring cstring_capitalizeCopy(const char *s) {
  // Empty text gives NULL here, not an empty copy.
  if (cstring_isEmpty(s)) return NULL;
  return cstring_capitalize(cstring_copy(s));
}

// Cuts s in place and returns it. Text of n characters or fewer is left alone, so nothing is
// written past its end.
cstring cstring_truncate(cstring s, int n) {
  if (s == NULL) return s;
  if (n < 0) n = 0;
  if (strlen(s) > (size_t)n) s[n] = '\0';
  return s;
}

cstring cstring_clip(const char *s, int n) {
  if (s == NULL || cstring_length(s) <= n) return cstring_copy(s);
  /* n - 1 characters: n - 4 of s and three dots (at least the dots). */
  int keep = n - 4 < 0 ? 0 : n - 4;
  // Room for the kept characters, three dots and the terminator. With n 10 and a text of 12
  // characters, keep is 6 and the result has 9 characters.
  cstring r = (cstring)dmalloc((size_t)keep + 4);
  memcpy(r, s, (size_t)keep);
  memcpy(r + keep, "...", 3);
  return r;
}

// The result has exactly n characters: longer text is cut, shorter text is padded with blanks on
// the right, and NULL gives blanks only.
cstring cstring_fill(const char *s, int n) {
  if (n < 0) n = 0;
  cstring r = cstring_create(n);
  size_t l = s == NULL ? 0 : strnlen(s, (size_t)n);
  if (l > 0) memcpy(r, s, l);
  for (int i = (int)l; i < n; i++) r[i] = ' ';
  return r;
}

void cstring_replaceAll(cstring s, char old, char snew) {
  llassert(old != snew);
  if (s == NULL || old == snew) return;
  for (char *p = s; *p != '\0'; p++) {
    if (*p == old) *p = snew;
  }
}

// Works in place, so the replacement may not be longer than old. Text that a replacement newly
// forms is replaced too: taking "ab" out of "aabb" first leaves "ab", and the next round leaves
// nothing.
void cstring_replaceAllString(cstring s, const char *old, const char *snew) {
  size_t lold = slen(old), lnew = slen(snew);
  llassert(lold >= lnew);
  if (s == NULL || lold == 0 || lold < lnew) return;
  // Replacing a text by itself would change nothing, yet the search would keep finding it.
  if (lnew == lold && memcmp(old, cstring_toCharsSafe(snew), lold) == 0) return;

  /*
  ** Each round replaces the first occurrence from the start of the text.
  ** An occurrence that begins more than lold - 1 characters before the one
  ** just replaced would have been found first, so the next search can start
  ** there.  Rounds that keep the length are bounded, so no text can make
  ** this loop for ever.
  */
  size_t len = strlen(s);
  size_t from = 0;
  size_t sameLengthRounds = 0;
  size_t maxSameLengthRounds = (len + 1) * (len + 1);
  for (;;) {
    char *at = strstr(s + from, old);
    if (at == NULL) break;
    size_t pos = (size_t)(at - s);
    if (lnew > 0) memcpy(at, snew, lnew);
    if (lnew < lold) {
      // The count takes in the terminator. For "aabb" with "ab" found at 1 and an empty
      // replacement, 4 - 1 - 2 + 1 = 2 bytes move: the last 'b' and the NUL.
      memmove(at + lnew, at + lold, len - pos - lold + 1);
      len -= lold - lnew;
    } else if (++sameLengthRounds > maxSameLengthRounds) {
      break;
    }
    // Steps back lold - 1 characters from the replaced place, or to the start. With lold 3 and pos
    // 5 the search resumes at 3, the earliest place where a new occurrence can reach the changed
    // text.
    from = pos + 1 >= lold ? pos + 1 - lold : 0;
  }
}

void cstring_stripChars(cstring s, const char *set) {
  if (s == NULL || set == NULL) return;
  char *out = s;
  for (const char *p = s; *p != '\0'; p++) {
    // The write position never runs ahead of the read position, so the text can be packed in
    // place.
    if (strchr(set, *p) == NULL) *out++ = *p;
  }
  *out = '\0';
}

/*
** Comparison
*/

bool cstring_equalFree(cstring a, cstring b) {
  bool res = cstring_equal(a, b);
  cstring_free(a);
  cstring_free(b);
  return res;
}

// Compares at most n characters, and strncmp also stops at a terminator: "ab" and "abc" are equal
// for n 2 but not for n 3. NULL is equal only to NULL or empty text, whatever n is.
bool cstring_equalLen(const char *a, const char *b, int n) {
  if (a == b) return true;
  if (a == NULL) return *b == '\0';
  if (b == NULL) return *a == '\0';
  if (n <= 0) return true;
  return strncmp(a, b, (size_t)n) == 0;
}

bool cstring_equalPrefix(const char *s, const char *p) {
  const char *c2 = p;
  llassert(c2 != NULL);
  if (p == NULL) return true;
  // NULL is treated as empty text, which has only the empty prefix.
  if (s == NULL) return *p == '\0';
  return strncmp(s, p, strlen(p)) == 0;
}

int cstring_compare(const char *a, const char *b) {
  if (a == b) return 0;
  if (a == NULL) return cstring_isEmpty(b) ? 0 : 1;
  if (b == NULL) return cstring_isEmpty(a) ? 0 : -1;
  // Bytes are compared as unsigned, so characters from 0x80 up sort after ASCII whether or not
  // char is signed.
  const unsigned char *x = (const unsigned char *)a;
  const unsigned char *y = (const unsigned char *)b;
  // Testing the end of y is enough: if x ends first, its NUL differs from *y and stops the loop.
  // The difference of the two bytes then gives the sign, so "ab" sorts before "abc".
  while (*y != '\0' && *x == *y) {
    x++;
    y++;
  }
  return (int)*x - (int)*y;
}

int cstring_xcompare(const void *pa, const void *pb) {
  // qsort passes the addresses of the elements, so one dereference yields the strings themselves.
  return cstring_compare(*(const cstring *)pa, *(const cstring *)pb);
}

// Maps letters to the digit they resemble, and digits to themselves through the default. Two
// characters look alike when their results are equal, as for 'I', 'l' and '1'.
char char_lookalike(char c) {
  switch (c) {
    case 'I':
    case 'l':
      return '1';
    case 'O':
    case 'o':
      return '0';
    case 'S':
      return '5';
    case 'Z':
      return '2';
    default:
      return c;
  }
}

// Returns 0 for the same text, 1 for a real difference, 2 when the texts differ in case, and 3
// when they differ only by lookalikes. n limits the comparison, and n <= 0 means no limit. With
// lookalike set, "l0" against "1O" gives 3.
int cstring_compareClass(const char *a, const char *b, int n, bool ignoreCase, bool lookalike) {
  if (a == b) return 0;
  if (a == NULL) return cstring_isEmpty(b) ? 0 : 1;
  if (b == NULL) return cstring_isEmpty(a) ? 0 : 1;

  bool caseDiff = false, lookDiff = false;
  int i = 0;
  for (; a[i] != '\0' && (n <= 0 || i < n); i++) {
    char ca = a[i], cb = b[i];
    if (ca == cb) continue;
    /* b ended here: cb is the NUL, which matches no character of a. */
    if (ignoreCase && cb != '\0' && toupper((unsigned char)ca) == toupper((unsigned char)cb)) {
      caseDiff = true;
      continue;
    }
    if (!lookalike) return 1;
    // If b has ended, cb is NUL, which no character of a maps to, so the function returns here and
    // b is not read past its end.
    if (char_lookalike(ca) != char_lookalike(cb)) return 1;
    lookDiff = true;
  }
  // Here a has ended within the limit, so leftover text in b is a difference. When the loop
  // stopped at n instead, the rest of both strings is ignored.
  if (a[i] == '\0' && (n <= 0 || i < n) && b[i] != '\0') return 1;
  // Case is tested first, so a pair with both kinds of difference gives 2.
  if (caseDiff) return 2;
  if (lookDiff) return 3;
  return 0;
}

bool cstring_equalCaseInsensitive(const char *a, const char *b) {
  if (a == b) return true;
  if (a == NULL) return *b == '\0';
  if (b == NULL) return *a == '\0';
  int res = cstring_compareClass(a, b, 0, true, false);
  // Result 2 means that only case differed; 3 cannot occur because lookalikes are switched off.
  return res == 0 || res == 2;
}

bool cstring_equalLenCaseInsensitive(const char *a, const char *b, int n) {
  int len = n;
  llassert(len >= 0);
  if (a == b) return true;
  if (a == NULL) return *b == '\0';
  if (b == NULL) return *a == '\0';
  // This must come before the call: cstring_compareClass takes n <= 0 as no limit and would
  // compare the whole strings.
  if (n <= 0) return true;  /* nothing to compare */
  int res = cstring_compareClass(a, b, n, true, false);
  return res == 0 || res == 2;
}

namespace {

/* A drive prefix is a ':' as the second character; a ':' further on is
** an ordinary character of a name on this host. */
bool hasDrive(const char *s) { return s[0] != '\0' && s[1] == ':'; }

/* The part of a name after its drive prefix. */
const char *afterDrive(const char *s) { return hasDrive(s) ? s + 2 : s; }

} // namespace

// Tells whether name starts with dir, with connect characters matching one another. Name must go
// on after dir, so equal texts give false, while an empty dir matches. If only one side has a
// drive prefix, that prefix is left out; if both have one, it is compared too.
bool cstring_isPathPrefix(const char *name, const char *dir) {
  const char *c2 = dir;
  llassert(c2 != NULL);
  if (dir == NULL) dir = "";
  if (name == NULL) return *dir == '\0';

  bool nameColon = hasDrive(name);
  bool dirColon = hasDrive(dir);
  if (!nameColon && dirColon) dir = afterDrive(dir);
  else if (nameColon && !dirColon) name = afterDrive(name);

  size_t ldir = strlen(dir), lname = strlen(name);
  if (ldir > lname) return false;

  size_t j = 0;
  for (size_t i = 0; i < ldir; i++) {
    char cd = dir[i];
    char cn = name[j];
    if (cn == cd || (osd_isConnectChar(cn) && osd_isConnectChar(cd))) {
      /* matched */
    } else if (osd_isConnectChar(cn) && j > 0 && osd_isConnectChar(name[j - 1]) && i > 0 &&
               osd_isConnectChar(dir[i - 1])) {
      /* A doubled separator in the name stands for one in the directory. */
      j++;
      if (name[j] != cd) return false;
    } else {
      return false;
    }
    j++;
    // Name may not run out inside or right at the end of dir; this also keeps the next name[j]
    // within the string.
    if (name[j] == '\0') return false;
  }
  return true;
}

// The table must be in strictly rising cstring_compare order, without duplicates; a hit checks its
// neighbours for this by assertion. The result is the table's own entry, not key, and NULL when
// nothing matches.
const char *cstring_bsearch(const char *key, const char *const *table, int n) {
  if (key == NULL || table == NULL || n <= 0) return NULL;
  int nentries = n;
  int low = 0, high = n - 1, last = -1;
  while (low <= high) {
    int mid = low + (high - low) / 2;
    llassert(mid != last);
    llassert(mid >= 0 && mid < nentries);
    // A repeated or out-of-range probe ends the search, so it cannot loop.
    if (mid == last || mid < 0 || mid >= nentries) return NULL;
    last = mid;
    int cmp = cstring_compare(key, table[mid]);
    if (cmp == 0) {
      if (mid > 0 && mid < nentries - 1) {
        llassert(cstring_compare(key, table[mid - 1]) > 0);
        llassert(cstring_compare(key, table[mid + 1]) < 0);
      }
      return table[mid];
    }
    if (cmp < 0) high = mid - 1;
    else low = mid + 1;
  }
  return NULL;
}

lsymbol cstring_toSymbol(cstring s) {
  // The symbol is made before s is released. A NULL s gives the symbol of the empty text.
  lsymbol sym = lsymbol_fromChars(cstring_toCharsSafe(s));
  cstring_free(s);
  return sym;
}

/*
** String lists: cstringList and cstringSList share every operation.
*/

namespace {

/* Both list records are a gList<cstring>: every operation but creation
** works on the shared base. */
typedef gList<cstring> strList;

const int cstringListBASESIZE = 8;

template <typename L>
L *strList_add(L *l, cstring s) {
  // A list is created on the first add when l is NULL, so callers must keep the returned pointer.
  if (l == NULL) l = gList_create<L>(cstringListBASESIZE);
  gList_append(l, s, cstringListBASESIZE);
  return l;
}

void strList_grow(strList *l) {
  llassert(l != NULL);
  if (l != NULL) gList_grow(l, cstringListBASESIZE);
}

void strList_sort(strList *l) {
  if (l != NULL && l->nelements > 1) {
    // Only the pointers are reordered; the strings stay where they are.
    qsort(l->elements, (size_t)l->nelements, sizeof(*l->elements), cstring_xcompare);
  }
}

// Joins the first shown elements, so shown must not exceed the list's size. An empty list gives
// NULL, not an empty string.
cstring strList_unparseSep(const strList *l, const char *sep, int shown, bool dots) {
  if (l == NULL || l->nelements == 0) return NULL;
  std::string out;
  for (int i = 0; i < shown; i++) {
    if (i > 0) out += cstring_toCharsSafe(sep);
    out += cstring_toCharsSafe(l->elements[i]);
  }
  if (dots) out += ", ...";
  return newText(out);
}

cstring strList_unparseAbbrev(const strList *l) {
  if (l == NULL) return NULL;
  // Six or more elements are cut to four and dots, as in "a, b, c, d, ..."; five are still printed
  // in full.
  if (l->nelements >= 6) return strList_unparseSep(l, ", ", 4, true);
  return strList_unparseSep(l, ", ", l->nelements, false);
}

void strList_printSpaced(const strList *l, int indent, int gap, int width) {
  if (l == NULL || l->nelements == 0) return;
  if (indent < 0) indent = 0;
  if (gap < 0) gap = 0;

  int w = 0;
  for (int i = 0; i < l->nelements; i++) {
    int len = cstring_length(l->elements[i]);
    if (len > w) w = len;
  }
  // Each cell is counted with one gap. Width 80, indent 4, gap 2 and w 10 give 76 / 12 = 6 cells a
  // row. When gap and w are both 0 the division is skipped.
  int perRow = gap + w > 0 ? (width - indent) / (gap + w) : 1;
  // Also catches a zero or negative result, when a cell is wider than the line or the indent
  // exceeds the width.
  if (perRow < 2) perRow = 1;

  std::string row;
  int inRow = 0;
  for (int i = 0; i < l->nelements; i++) {
    if (inRow == 0) row.assign((size_t)indent, ' ');
    else row.append((size_t)gap, ' ');
    // Cells are padded to the widest element so that the columns line up.
    cstring cell = cstring_fill(l->elements[i], w);
    row += cell;
    cstring_free(cell);
    if (++inRow == perRow) {
      llerror_msg(newText(row));
      inRow = 0;
    }
  }
  // Prints the last row when it was not filled.
  if (inRow > 0) llerror_msg(newText(row));
}

cstring strList_getN(const strList *l, int i) {
  llassert(l != NULL && i >= 0 && i < l->nelements);
  if (l == NULL || i < 0 || i >= l->nelements) return NULL;
  // The element itself is returned, not a copy, so it must not be freed while the list still
  // refers to it.
  return l->elements[i];
}

} // namespace

cstringList cstringList_new(void) { return cstringList_undefined; }
cstringList cstringList_create(void) { return gList_create<s_cstringList>(cstringListBASESIZE); }
cstringList cstringList_add(cstringList l, cstring s) { return strList_add(l, s); }
cstringList cstringList_single(cstring s) { return cstringList_add(cstringList_create(), s); }
void cstringList_grow(cstringList l) { strList_grow(l); }
void cstringList_sort(cstringList l) { strList_sort(l); }
cstring cstringList_unparse(cstringList l) { return cstringList_unparseSep(l, ", "); }
cstring cstringList_unparseSep(cstringList l, const char *sep) {
  // The size is taken before strList_unparseSep tests for NULL, so gList_size has to accept an
  // undefined list.
  return strList_unparseSep(l, sep, gList_size(l), false);
}
cstring cstringList_unparseAbbrev(cstringList l) { return strList_unparseAbbrev(l); }
void cstringList_printSpaced(cstringList l, int indent, int gap, int width) {
  strList_printSpaced(l, indent, gap, width);
}
void cstringList_free(cstringList l) { gList_free(l); }
cstring cstringList_getN(cstringList l, int i) { return strList_getN(l, i); }

cstringSList cstringSList_new(void) { return cstringSList_undefined; }
// The two families differ only in the record type created; the remaining operations run through
// the same shared helpers.
cstringSList cstringSList_create(void) { return gList_create<s_cstringSList>(cstringListBASESIZE); }
cstringSList cstringSList_add(cstringSList l, cstring s) { return strList_add(l, s); }
cstringSList cstringSList_single(cstring s) { return cstringSList_add(cstringSList_create(), s); }
void cstringSList_grow(cstringSList l) { strList_grow(l); }
void cstringSList_sort(cstringSList l) { strList_sort(l); }
cstring cstringSList_unparse(cstringSList l) { return cstringSList_unparseSep(l, ", "); }
cstring cstringSList_unparseSep(cstringSList l, const char *sep) {
  return strList_unparseSep(l, sep, gList_size(l), false);
}
cstring cstringSList_unparseAbbrev(cstringSList l) { return strList_unparseAbbrev(l); }
void cstringSList_printSpaced(cstringSList l, int indent, int gap, int width) {
  strList_printSpaced(l, indent, gap, width);
}
void cstringSList_free(cstringSList l) { gList_free(l); }
cstring cstringSList_getN(cstringSList l, int i) { return strList_getN(l, i); }
