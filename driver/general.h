/*
** general.h: the lowest layer of the checker.
**
** The checked allocator (mem_allocZeroed, mem_realloc, mem_free), the
** assertion routine llassert_fail and codePoint_set are declared in
** basic.h.  This header adds the code-point printer, the readers of
** library text lines, plain strings (mstring), small integer and
** character helpers, checked output and file-name helpers.
**
** File names: '/' and '\' both separate directories in every name read.
*/
#ifndef GARVEK_GENERAL_H
#define GARVEK_GENERAL_H

#include "basic.h"
#include <source_location>

/*
** Out of memory anywhere, the C++ library's allocations included, ends in
** the fatal "Out of memory" message.  The handler is installed when the
** program starts; calling this again does no harm.
*/
void mem_installNewHandler(void);

/* Prints the current and previous code points on standard error. */
void codePoint_print(void);

/*
** Library-line readers.  The cursor points into a line and is moved
** forward; none moves it past the terminating NUL.  Bad text is an
** internal error.
*/
int getInt(char **s);
int getInt(const char **s);
/* Moves past c when it is the character at the cursor; otherwise reports
** a bad character (the sixth bad character of a run is fatal).  file and
** line name the caller's own source point. */
void checkChar(char **s, char c,
               const char *file = std::source_location::current().file_name(),
               int line = (int)std::source_location::current().line());
void checkChar(const char **s, char c,
               const char *file = std::source_location::current().file_name(),
               int line = (int)std::source_location::current().line());
/* Text up to NUL, tab, newline, blank, '#' or ',' (the cursor stays on
** the terminator); NULL for an empty word, else a new string. */
cstring reader_word(char **s);
cstring reader_word(const char **s);
double reader_double(char **s);
double reader_double(const char **s);
bool reader_skipChar(char **s, char c);
bool reader_skipChar(const char **s, char c);
/* Skips blanks, returns the next character and moves past it (never past
** the NUL, which is returned as it is). */
char reader_nextNonBlank(char **s);
char reader_nextNonBlank(const char **s);

/* Plain strings: every result is a new string unless said otherwise. */
mstring mstring_create(int n);
mstring mstring_copy(const char *s);
mstring mstring_spaces(int n);
mstring mstring_concat(const char *a, const char *b);
mstring mstring_concatFreeFirst(mstring a, const char *b);  /* releases a */
mstring mstring_concatFreeBoth(mstring a, mstring b);       /* releases both */
mstring mstring_appendChar(mstring s, char c);              /* releases s */
bool mstring_equal(const char *a, const char *b);
bool mstring_equalPrefix(const char *s, const char *p);
bool mstring_hasPrefix(const char *s, const char *p);

cstring int_toString(int n);
int int_digits(int n);
char char_fromInt(int x);
int int_toNonNegative(int x);
inline int size_toInt(size_t n) { return (int)n; }
inline size_t size_fromInt(int n) { return (size_t)n; }
inline long size_toLong(size_t n) { return (long)n; }

void output_char(int c, FILE *stream);
void output_line(FILE *stream, const char *s);
void general_doNothing(void);

/* File names */
cstring path_stripCurrentDir(const char *p);       /* a pointer into p */
cstring path_addExtension(const char *name, const char *ext);
cstring path_removeExtension(const char *name);
cstring path_removeGivenExtension(const char *name, const char *ext);
cstring path_extension(const char *name);          /* a pointer into name, or NULL */
cstring path_afterBackslash(const char *path);
cstring path_stripDirectory(cstring path);         /* consumes path */
bool path_isHeader(const char *name);
bool path_isCExtension(const char *ext);
bool path_isSpecFile(const char *name);

#endif
