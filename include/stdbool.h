/*
** stdbool.h: boolean type and values, as Garvek reads them.
**
** Garvek's own header: no compiler built-ins.  bool names the checker's
** own boolean type, so a program that includes this header has its bool
** values checked as booleans (conditions, the operands of !, && and ||,
** comparisons of booleans) with no option set.  true and false are the
** constants of that type; the checker reads them as names, and a compiler
** reads them as 1 and 0.
*/
#ifndef _GARVEK_STDBOOL_H
#define _GARVEK_STDBOOL_H

#define bool lltX_bool

/*@constant lltX_bool true; @*/
#define true (1 == 1)
/*@constant lltX_bool false; @*/
#define false (0 == 1)

#define __bool_true_false_are_defined 1

#endif
