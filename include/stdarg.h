/*
** stdarg.h: variable argument lists, as Garvek reads them.
**
** Garvek's own header: no compiler built-ins.  va_list is a plain pointer
** type and va_start, va_end and va_copy are macros the checker parses as
** ordinary expressions.  va_arg is known to the checker itself and is no
** macro here.
*/
#ifndef _GARVEK_STDARG_H
#define _GARVEK_STDARG_H

#ifndef __GNUC_VA_LIST
#define __GNUC_VA_LIST
typedef char *__gnuc_va_list;
#endif

#ifndef _VA_LIST_DEFINED
#define _VA_LIST_DEFINED
typedef __gnuc_va_list va_list;
#endif

#define va_start(ap, last) ((void) ((ap) = (va_list) &(last)))
#define va_end(ap) ((void) (ap))
#define va_copy(dest, src) ((void) ((dest) = (src)))
#define __va_copy(dest, src) va_copy (dest, src)

#endif

#undef __need___va_list
