/*
** stdbool.h: boolean type and values, as Garvek reads them.
**
** Garvek's own header: no compiler built-ins.  bool is an int; name the
** checker's boolean type with -booltype to have it checked as one.
*/
#ifndef _GARVEK_STDBOOL_H
#define _GARVEK_STDBOOL_H

#define bool int
#define true 1
#define false 0
#define __bool_true_false_are_defined 1

#endif
