/*
** stddef.h: common definitions, as Garvek reads them.
**
** Garvek's own header: no compiler built-ins.  The types come from the
** preprocessor's predefined type macros; offsetof is known to the
** checker itself and is no macro here.  The __need_ requests of the
** system headers are answered by defining everything once.
*/
#ifndef _GARVEK_STDDEF_H
#define _GARVEK_STDDEF_H

#ifndef NULL
#define NULL ((void *) 0)
#endif

typedef __PTRDIFF_TYPE__ ptrdiff_t;
typedef __SIZE_TYPE__ size_t;
typedef __WCHAR_TYPE__ wchar_t;

#define _PTRDIFF_T
#define _SIZE_T
#define _WCHAR_T

typedef struct {
  long long __max_align_ll;
  long double __max_align_ld;
} max_align_t;

#endif

#undef __need_ptrdiff_t
#undef __need_size_t
#undef __need_wchar_t
#undef __need_NULL
#undef __need_wint_t
