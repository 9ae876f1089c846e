/*
** typeError.h: type-mismatch reports.
**
** A mismatch is reported under the given flag, but the hint names (and the
** message is counted under) the most specific type-equivalence flag that
** would have accepted it.
*/
#ifndef GARVEK_TYPEERROR_H
#define GARVEK_TYPEERROR_H

#include "basic.h"

/* text is consumed.  The caller has already tested suppression under
** flag.  Answers whether the message was printed. */
bool llerror_reportTypeError(flagcode flag, ctype t1, exprNode e1, ctype t2,
                             exprNode e2, cstring text, fileloc loc);
bool llerror_typeError(ctype t1, exprNode e1, ctype t2, exprNode e2,
                       cstring text, fileloc loc);
bool llerror_formatTypeError(ctype t1, exprNode e1, ctype t2, exprNode e2,
                             cstring text, fileloc loc);

/* The entry point for the checks: a mismatch suppressed under flag at loc
** (the flag off there, an ignore region, a count region, a system file)
** is only counted as suppressed and text is released; otherwise it goes
** out as llerror_reportTypeError.  Answers whether it was printed. */
bool llerror_optTypeError(flagcode flag, ctype t1, exprNode e1, ctype t2,
                          exprNode e2, cstring text, fileloc loc);

#endif
