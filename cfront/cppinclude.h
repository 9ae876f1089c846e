/*
** cppinclude.h: #include, the include search chain and header files.
**
** The chain of include directories is built once at start-up; each
** #include searches it (a quoted name first in the directory of the file
** that includes it), applies the header-name maps ("header.gcc" files),
** skips the headers the checker need not read, honours the once-only rule
** of guarded headers and pushes the header's text with its line marker.
*/
#ifndef GARVEK_CPPINCLUDE_H
#define GARVEK_CPPINCLUDE_H

#include "basic.h"

/* Appends a copy of name to the include chain.  standard: one of the
** standard directories (files under it are system headers); builtin: a
** built-in default (its headers are system headers of the second kind). */
void cppinclude_addDir(const char *name, bool standard, bool builtin);

/* The #include directive (the reader stands after the word). */
void cppinclude_doInclude(void);

/* Whether a file name lies in a standard directory: 0, 1, or 2 for a
** built-in default. */
int cppinclude_systemMark(const char *name);

/* Frees the chain, the maps and the list of included files. */
void cppinclude_freeAll(void);

#endif
