/*
** lltok.h: the C token record.
**
** The scanner hands every token the grammar's actions need (operators,
** punctuation, keywords, annotation and clause words) to the parser as an
** lltok: the token's code in the C grammar's numbering together with the
** place it stood.  An lltok is a small value, copied wherever it goes (in
** the parser's value union, in node payloads); it is never allocated on
** its own.  A token made by the scanner: its location belongs to the
** scanner, which frees the locations of its tokens together when its
** input is reset, so nobody releases such a token.  A token made
** elsewhere with lltok_create is released with lltok_release.  Whoever
** keeps a location beyond the token copies it (fileloc_copy /
** fileloc_update); the node constructors never take a token's location
** over (a node payload keeps a copy of its own).
*/
#ifndef GARVEK_LLTOK_H
#define GARVEK_LLTOK_H

#include "basic.h"

struct lltok {
  int tok;      /* the grammar's token code (258 to 436) */
  fileloc loc;  /* owned by the token value */
};

/* The token codes this module tests by name.  The grammar gives every
** token its number explicitly, so these match the generated token names
** (TSEMI, AND_OP, OR_OP, BADTOK, QSWITCHBREAK ...). */
enum {
  LLTOK_BADTOK = 258,
  LLTOK_SEMI = 273,
  LLTOK_AND_OP = 310,
  LLTOK_OR_OP = 311,
  LLTOK_QSWITCHBREAK = 348,
  LLTOK_QLOOPBREAK = 349,
  LLTOK_QINNERBREAK = 350,
  LLTOK_QSAFEBREAK = 351,
  LLTOK_QINNERCONTINUE = 352
};

/* The token value {tok, loc}; loc is taken over. */
lltok lltok_create(int tok, fileloc loc);
/* The token's code and location (borrowed). */
inline int lltok_getTok(lltok t) { return t.tok; }
inline fileloc lltok_getLoc(lltok t) { return t.loc; }
/* The code is ";". */
bool lltok_isSemi(lltok t);
/* The code is neither "&&" nor "||". */
bool lltok_isNotLogicalOp(lltok t);
/* Releases the token's location (the current location and the shared
** built-in locations are kept by fileloc_free). */
void lltok_release(lltok t);
/* The printed form of the token's code, owned by this module.  A code
** without a printed form is an impossible case: the run ends with 8. */
cstring lltok_unparse(lltok t);

#endif
