/* Every name that the C standard defines as a macro in its headers is
** defined once the header is included, with the ANSI library as with the
** host's headers (the host's compiler takes this file too); what POSIX
** adds to these headers is not defined by the ANSI library. */
#include <assert.h>
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wchar.h>

#ifndef assert
#error "assert is not defined"
#endif
#ifndef EDOM
#error "EDOM is not defined"
#endif
#ifndef EILSEQ
#error "EILSEQ is not defined"
#endif
#ifndef ERANGE
#error "ERANGE is not defined"
#endif
#ifndef errno
#error "errno is not defined"
#endif
#ifndef FLT_RADIX
#error "FLT_RADIX is not defined"
#endif
#ifndef FLT_ROUNDS
#error "FLT_ROUNDS is not defined"
#endif
#ifndef FLT_MANT_DIG
#error "FLT_MANT_DIG is not defined"
#endif
#ifndef DBL_MANT_DIG
#error "DBL_MANT_DIG is not defined"
#endif
#ifndef LDBL_MANT_DIG
#error "LDBL_MANT_DIG is not defined"
#endif
#ifndef FLT_DIG
#error "FLT_DIG is not defined"
#endif
#ifndef DBL_DIG
#error "DBL_DIG is not defined"
#endif
#ifndef LDBL_DIG
#error "LDBL_DIG is not defined"
#endif
#ifndef FLT_MIN_EXP
#error "FLT_MIN_EXP is not defined"
#endif
#ifndef DBL_MIN_EXP
#error "DBL_MIN_EXP is not defined"
#endif
#ifndef LDBL_MIN_EXP
#error "LDBL_MIN_EXP is not defined"
#endif
#ifndef FLT_MIN_10_EXP
#error "FLT_MIN_10_EXP is not defined"
#endif
#ifndef DBL_MIN_10_EXP
#error "DBL_MIN_10_EXP is not defined"
#endif
#ifndef LDBL_MIN_10_EXP
#error "LDBL_MIN_10_EXP is not defined"
#endif
#ifndef FLT_MAX_EXP
#error "FLT_MAX_EXP is not defined"
#endif
#ifndef DBL_MAX_EXP
#error "DBL_MAX_EXP is not defined"
#endif
#ifndef LDBL_MAX_EXP
#error "LDBL_MAX_EXP is not defined"
#endif
#ifndef FLT_MAX_10_EXP
#error "FLT_MAX_10_EXP is not defined"
#endif
#ifndef DBL_MAX_10_EXP
#error "DBL_MAX_10_EXP is not defined"
#endif
#ifndef LDBL_MAX_10_EXP
#error "LDBL_MAX_10_EXP is not defined"
#endif
#ifndef FLT_MAX
#error "FLT_MAX is not defined"
#endif
#ifndef DBL_MAX
#error "DBL_MAX is not defined"
#endif
#ifndef LDBL_MAX
#error "LDBL_MAX is not defined"
#endif
#ifndef FLT_EPSILON
#error "FLT_EPSILON is not defined"
#endif
#ifndef DBL_EPSILON
#error "DBL_EPSILON is not defined"
#endif
#ifndef LDBL_EPSILON
#error "LDBL_EPSILON is not defined"
#endif
#ifndef FLT_MIN
#error "FLT_MIN is not defined"
#endif
#ifndef DBL_MIN
#error "DBL_MIN is not defined"
#endif
#ifndef LDBL_MIN
#error "LDBL_MIN is not defined"
#endif
#ifndef CHAR_BIT
#error "CHAR_BIT is not defined"
#endif
#ifndef SCHAR_MIN
#error "SCHAR_MIN is not defined"
#endif
#ifndef SCHAR_MAX
#error "SCHAR_MAX is not defined"
#endif
#ifndef UCHAR_MAX
#error "UCHAR_MAX is not defined"
#endif
#ifndef CHAR_MIN
#error "CHAR_MIN is not defined"
#endif
#ifndef CHAR_MAX
#error "CHAR_MAX is not defined"
#endif
#ifndef MB_LEN_MAX
#error "MB_LEN_MAX is not defined"
#endif
#ifndef SHRT_MIN
#error "SHRT_MIN is not defined"
#endif
#ifndef SHRT_MAX
#error "SHRT_MAX is not defined"
#endif
#ifndef USHRT_MAX
#error "USHRT_MAX is not defined"
#endif
#ifndef INT_MIN
#error "INT_MIN is not defined"
#endif
#ifndef INT_MAX
#error "INT_MAX is not defined"
#endif
#ifndef UINT_MAX
#error "UINT_MAX is not defined"
#endif
#ifndef LONG_MIN
#error "LONG_MIN is not defined"
#endif
#ifndef LONG_MAX
#error "LONG_MAX is not defined"
#endif
#ifndef ULONG_MAX
#error "ULONG_MAX is not defined"
#endif
#ifndef LC_ALL
#error "LC_ALL is not defined"
#endif
#ifndef LC_COLLATE
#error "LC_COLLATE is not defined"
#endif
#ifndef LC_CTYPE
#error "LC_CTYPE is not defined"
#endif
#ifndef LC_MONETARY
#error "LC_MONETARY is not defined"
#endif
#ifndef LC_NUMERIC
#error "LC_NUMERIC is not defined"
#endif
#ifndef LC_TIME
#error "LC_TIME is not defined"
#endif
#ifndef NULL
#error "NULL is not defined"
#endif
#ifndef HUGE_VAL
#error "HUGE_VAL is not defined"
#endif
#ifndef setjmp
#error "setjmp is not defined"
#endif
#ifndef SIG_DFL
#error "SIG_DFL is not defined"
#endif
#ifndef SIG_ERR
#error "SIG_ERR is not defined"
#endif
#ifndef SIG_IGN
#error "SIG_IGN is not defined"
#endif
#ifndef SIGABRT
#error "SIGABRT is not defined"
#endif
#ifndef SIGFPE
#error "SIGFPE is not defined"
#endif
#ifndef SIGILL
#error "SIGILL is not defined"
#endif
#ifndef SIGINT
#error "SIGINT is not defined"
#endif
#ifndef SIGSEGV
#error "SIGSEGV is not defined"
#endif
#ifndef SIGTERM
#error "SIGTERM is not defined"
#endif
#ifndef va_arg
#error "va_arg is not defined"
#endif
#ifndef va_end
#error "va_end is not defined"
#endif
#ifndef va_start
#error "va_start is not defined"
#endif
#ifndef offsetof
#error "offsetof is not defined"
#endif
#ifndef BUFSIZ
#error "BUFSIZ is not defined"
#endif
#ifndef EOF
#error "EOF is not defined"
#endif
#ifndef FILENAME_MAX
#error "FILENAME_MAX is not defined"
#endif
#ifndef FOPEN_MAX
#error "FOPEN_MAX is not defined"
#endif
#ifndef L_tmpnam
#error "L_tmpnam is not defined"
#endif
#ifndef SEEK_CUR
#error "SEEK_CUR is not defined"
#endif
#ifndef SEEK_END
#error "SEEK_END is not defined"
#endif
#ifndef SEEK_SET
#error "SEEK_SET is not defined"
#endif
#ifndef TMP_MAX
#error "TMP_MAX is not defined"
#endif
#ifndef _IOFBF
#error "_IOFBF is not defined"
#endif
#ifndef _IOLBF
#error "_IOLBF is not defined"
#endif
#ifndef _IONBF
#error "_IONBF is not defined"
#endif
#ifndef stderr
#error "stderr is not defined"
#endif
#ifndef stdin
#error "stdin is not defined"
#endif
#ifndef stdout
#error "stdout is not defined"
#endif
#ifndef EXIT_FAILURE
#error "EXIT_FAILURE is not defined"
#endif
#ifndef EXIT_SUCCESS
#error "EXIT_SUCCESS is not defined"
#endif
#ifndef MB_CUR_MAX
#error "MB_CUR_MAX is not defined"
#endif
#ifndef RAND_MAX
#error "RAND_MAX is not defined"
#endif
#ifndef CLOCKS_PER_SEC
#error "CLOCKS_PER_SEC is not defined"
#endif
#ifndef WCHAR_MAX
#error "WCHAR_MAX is not defined"
#endif
#ifndef WCHAR_MIN
#error "WCHAR_MIN is not defined"
#endif
#ifndef WEOF
#error "WEOF is not defined"
#endif

#ifdef __GARVEK__
#if defined (SIGHUP) || defined (SA_SIGINFO) || defined (L_ctermid) || defined (WNOHANG) || defined (EWOULDBLOCK) \
    || defined (CLOCK_REALTIME) || defined (LC_MESSAGES) || defined (NAN) || defined (va_copy) || defined (SSIZE_MAX)
#error "a POSIX name is defined by the ANSI library"
#endif
#endif

/* Carries no logic of its own: the result of this unit is settled before the compiler reaches the
   function. Each #ifndef above stops translation with #error when its name is not a macro, so an
   object or function of the same name does not satisfy it; stdin or setjmp supplied only as a
   plain declaration would still fail. The block under __GARVEK__ works the other way round: any
   one of its ten names being defined is enough for the error, and a compiler that does not define
   __GARVEK__ skips it. A name added to the list needs its header among the includes at the top. */
int defined_names (void)
{
  /* The value tells nothing about the macros, since a missing one ends translation earlier. The
     function is here because ISO C asks a translation unit for at least one declaration, and the
     lines above are directives alone. */
  return 0;
}
