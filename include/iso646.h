/*
** iso646.h: alternative spellings of operators.
**
** Garvek's own header.
*/
#ifndef _GARVEK_ISO646_H
#define _GARVEK_ISO646_H

#define and &&
#define and_eq &=
#define bitand &
#define bitor |
#define compl ~
#define not !
#define not_eq !=
#define or ||
#define or_eq |=
#define xor ^
#define xor_eq ^=

#endif
