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

#endif
