/*
** cstring.h: the text type of the checker and its two string lists.
**
** A cstring is a plain NUL-terminated character array.  NULL is the
** undefined string; unless an operation says otherwise it behaves as the
** empty string.  A heap string belongs to whoever holds it.  Parameters of
** type const char * are borrowed; parameters of type cstring named as
** consumed are released before the operation returns.  Returned cstrings
** are new (the caller owns them) unless the operation says it returns a
** pointer into its argument.
**
** cstringList and cstringSList are growable lists of string pointers (8
** slots at creation, grown by 8).  Neither owns its strings: freeing a
** list releases only the list.
*/
#ifndef GARVEK_CSTRING_H
#define GARVEK_CSTRING_H

#include "basic.h"
#include "glist.h"

#define cstring_undefined ((cstring)NULL)

inline bool cstring_isDefined(const char *s) { return s != NULL; }
inline bool cstring_isUndefined(const char *s) { return s == NULL; }
inline bool cstring_isEmpty(const char *s) { return s == NULL || *s == '\0'; }
inline bool cstring_isNonEmpty(const char *s) { return s != NULL && *s != '\0'; }

/* Creation, copying and release */
cstring cstring_create(int n);                     /* room for n characters, zero-filled */
cstring cstring_newEmpty(void);                    /* cstring_create (0) */
cstring cstring_copy(const char *s);               /* NULL gives NULL */
cstring cstring_copyLength(const char *s, int n);  /* n characters of s, zero-padded */
cstring cstring_prefix(const char *s, int n);      /* copy of the first n characters */
/* The tail of s from position n: a pointer into s, not a copy. */
cstring cstring_suffix(const char *s, int n);
cstring cstring_beforeChar(const char *s, char c); /* copy up to the first c; NULL if none */
void cstring_free(cstring s);
cstring cstring_identity(cstring p);
cstring cstring_identityThunk(cstring p);
/* s itself, or for NULL one shared empty string (never NULL; never write
** into it). */
cstring cstring_toCharsSafe(const char *s);

/* Concatenation: every result is a new string of exact length. */
cstring cstring_concat(const char *a, const char *b);
cstring cstring_concatFreeFirst(cstring a, const char *b);   /* consumes a */
cstring cstring_concatFree1(cstring a, const char *b);       /* consumes a */
cstring cstring_concatFree(cstring a, cstring b);            /* consumes a and b */
cstring cstring_concatLength(cstring a, const char *b, int n); /* a + first n of b; consumes a */
cstring cstring_appendChar(cstring s, char c);               /* consumes s */
cstring cstring_prependChar(char c, const char *s);
cstring cstring_prependCharFree(char c, cstring s);          /* consumes s */

/* Character access (positions are 1-based) */
int cstring_length(const char *s);                 /* 0 for NULL */
char cstring_firstChar(const char *s);
char cstring_lastChar(const char *s);
char cstring_getChar(const char *s, int n);
void cstring_setChar(cstring s, int n, char c);
bool cstring_containsChar(const char *s, char c);  /* the NUL counts */
bool cstring_containsString(const char *s, const char *sub);
bool cstring_hasOddChar(const char *s);
/* A copy of s for a message (new): each byte that would not print as a
** character of its own (a control character, a byte of no UTF-8 character)
** is written \xHH; printable ASCII and UTF-8 characters stay as they are. */
cstring cstring_printable(const char *s);
int cstring_toPosInt(const char *s);               /* -1 when not all digits */
/* First character that is not white space: a pointer into s. */
cstring cstring_skipSpaces(const char *s);

/* Changing text */
cstring cstring_downcase(const char *s);           /* new */
cstring cstring_capitalize(cstring s);             /* in place; returns s */
cstring cstring_capitalizeCopy(const char *s);     /* new; NULL for NULL or "" */
cstring cstring_truncate(cstring s, int n);        /* in place; returns s */
cstring cstring_clip(const char *s, int n);        /* new */
cstring cstring_fill(const char *s, int n);        /* new, exactly n characters */
void cstring_replaceAll(cstring s, char old, char snew);
void cstring_replaceAllString(cstring s, const char *old, const char *snew);
void cstring_stripChars(cstring s, const char *set);

/* Comparison */
/* Equal texts (NULL as the empty string).  Inline: the checker compares
** names at every lookup, and most pairs differ at the first character. */
inline bool cstring_equal(const char *a, const char *b) {
  if (a == b) return true;
  if (a == NULL) return *b == '\0';
  if (b == NULL) return *a == '\0';
  if (*a != *b) return false;
  return *a == '\0' || strcmp(a + 1, b + 1) == 0;
}
inline bool cstring_equalLit(const char *a, const char *lit) { return cstring_equal(a, lit); }
bool cstring_equalFree(cstring a, cstring b);      /* consumes both */
bool cstring_equalLen(const char *a, const char *b, int n);
bool cstring_equalPrefix(const char *s, const char *p);
int cstring_compare(const char *a, const char *b);
/* Sort callback: compares the strings held in two cstring slots. */
int cstring_xcompare(const void *pa, const void *pb);
/* 0 identical, 1 different, 2 equal apart from case, 3 equal apart from
** look-alike characters; n > 0 limits the comparison to n positions. */
int cstring_compareClass(const char *a, const char *b, int n, bool ignoreCase, bool lookalike);
char char_lookalike(char c);
bool cstring_equalCaseInsensitive(const char *a, const char *b);
bool cstring_equalLenCaseInsensitive(const char *a, const char *b, int n);
/* Whether the file name lies under the directory dir. */
bool cstring_isPathPrefix(const char *name, const char *dir);
/* Binary search in n strings sorted by cstring_compare: the table's
** element (not a copy) or NULL. */
const char *cstring_bsearch(const char *key, const char *const *table, int n);
lsymbol cstring_toSymbol(cstring s);               /* consumes s */

/* String lists */
struct s_cstringList : gList<cstring> {};
struct s_cstringSList : gList<cstring> {};

#define cstringList_undefined ((cstringList)NULL)
#define cstringSList_undefined ((cstringSList)NULL)

inline bool cstringList_isDefined(cstringList l) { return l != NULL; }
inline bool cstringSList_isDefined(cstringSList l) { return l != NULL; }
inline int cstringList_size(cstringList l) { return l == NULL ? 0 : l->nelements; }
inline int cstringSList_size(cstringSList l) { return l == NULL ? 0 : l->nelements; }
inline bool cstringList_empty(cstringList l) { return cstringList_size(l) == 0; }
inline bool cstringSList_empty(cstringSList l) { return cstringSList_size(l) == 0; }
/* Element i (0-based, borrowed); asserts that i is in range. */
cstring cstringList_getN(cstringList l, int i);
cstring cstringSList_getN(cstringSList l, int i);

cstringList cstringList_new(void);                       /* NULL */
cstringList cstringList_create(void);
cstringList cstringList_add(cstringList l, cstring s);   /* stores the pointer */
cstringList cstringList_single(cstring s);
void cstringList_grow(cstringList l);
void cstringList_sort(cstringList l);
cstring cstringList_unparse(cstringList l);              /* ", "; NULL when empty */
cstring cstringList_unparseSep(cstringList l, const char *sep);
cstring cstringList_unparseAbbrev(cstringList l);
void cstringList_printSpaced(cstringList l, int indent, int gap, int width);
void cstringList_free(cstringList l);                    /* not the strings */

cstringSList cstringSList_new(void);
cstringSList cstringSList_create(void);
cstringSList cstringSList_add(cstringSList l, cstring s);
cstringSList cstringSList_single(cstring s);
void cstringSList_grow(cstringSList l);
void cstringSList_sort(cstringSList l);
cstring cstringSList_unparse(cstringSList l);
cstring cstringSList_unparseSep(cstringSList l, const char *sep);
cstring cstringSList_unparseAbbrev(cstringSList l);
void cstringSList_printSpaced(cstringSList l, int indent, int gap, int width);
void cstringSList_free(cstringSList l);

#endif
