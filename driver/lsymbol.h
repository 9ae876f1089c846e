/*
** lsymbol.h: interned names.
**
** Every distinct text gets one small positive number, so names compare as
** integers and are stored once.  0 is the undefined symbol.  The texts live
** in one character pool that may move when it grows: a text returned here
** is borrowed and must not be kept across a later interning.
*/
#ifndef GARVEK_LSYMBOL_H
#define GARVEK_LSYMBOL_H

#include "basic.h"

#define lsymbol_undefined ((lsymbol)0)

/* Fresh, empty tables (the old ones are released).  Called when
** specification processing starts; interning also sets the tables up on
** first use. */
void lsymbol_initMod(void);
/* Releases the tables. */
void lsymbol_destroyMod(void);

/* The symbol of text (NULL text: the undefined symbol). */
lsymbol lsymbol_fromChars(const char *text);
/* 0 for NULL, else as lsymbol_fromChars. */
lsymbol lsymbol_fromString(const char *s);

/* The text of sym, borrowed; NULL for 0 or for a symbol that was never
** made (the latter is an internal error). */
cstring lsymbol_toChars(lsymbol sym);
cstring lsymbol_toString(lsymbol sym);
/* The text of sym, never NULL: a writable pointer into the pool for a
** defined symbol, a new empty string for the undefined one. */
cstring lsymbol_toCharsSafe(lsymbol sym);

inline bool lsymbol_isDefined(lsymbol s) { return s != lsymbol_undefined; }
inline bool lsymbol_isUndefined(lsymbol s) { return s == lsymbol_undefined; }
inline bool lsymbol_equal(lsymbol a, lsymbol b) { return a == b; }

/* "Number of lsymbols generated = %d\n" on standard output. */
void lsymbol_printStats(void);

#endif
