/* Every name that the X/Open System Interfaces define as a macro in the
** headers the UNIX library hides is defined once the header is included,
** as the host's headers define it (the host's compiler takes this file
** too); the names under __GARVEK__ are not in the host's headers. */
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
#include <strings.h>
#include <time.h>
#include <wchar.h>
#include <sys/types.h>
#include <sys/stat.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/times.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utime.h>
#include <sys/select.h>

#ifndef IOV_MAX
#error "IOV_MAX is not defined"
#endif
#ifndef _XOPEN_IOV_MAX
#error "_XOPEN_IOV_MAX is not defined"
#endif
#ifdef __GARVEK__
#ifndef _XOPEN_NAME_MAX
#error "_XOPEN_NAME_MAX is not defined"
#endif
#endif
#ifdef __GARVEK__
#ifndef _XOPEN_PATH_MAX
#error "_XOPEN_PATH_MAX is not defined"
#endif
#endif
#ifndef M_E
#error "M_E is not defined"
#endif
#ifndef M_LOG2E
#error "M_LOG2E is not defined"
#endif
#ifndef M_LOG10E
#error "M_LOG10E is not defined"
#endif
#ifndef M_LN2
#error "M_LN2 is not defined"
#endif
#ifndef M_LN10
#error "M_LN10 is not defined"
#endif
#ifndef M_PI
#error "M_PI is not defined"
#endif
#ifndef M_PI_2
#error "M_PI_2 is not defined"
#endif
#ifndef M_PI_4
#error "M_PI_4 is not defined"
#endif
#ifndef M_1_PI
#error "M_1_PI is not defined"
#endif
#ifndef M_2_PI
#error "M_2_PI is not defined"
#endif
#ifndef M_2_SQRTPI
#error "M_2_SQRTPI is not defined"
#endif
#ifndef M_SQRT2
#error "M_SQRT2 is not defined"
#endif
#ifndef M_SQRT1_2
#error "M_SQRT1_2 is not defined"
#endif
#ifndef MAXFLOAT
#error "MAXFLOAT is not defined"
#endif
#ifndef SIG_HOLD
#error "SIG_HOLD is not defined"
#endif
#ifndef P_tmpdir
#error "P_tmpdir is not defined"
#endif
#ifndef WCONTINUED
#error "WCONTINUED is not defined"
#endif
#ifndef WIFCONTINUED
#error "WIFCONTINUED is not defined"
#endif
#ifndef IXANY
#error "IXANY is not defined"
#endif
#ifndef ONLCR
#error "ONLCR is not defined"
#endif
#ifndef OCRNL
#error "OCRNL is not defined"
#endif
#ifndef ONOCR
#error "ONOCR is not defined"
#endif
#ifndef ONLRET
#error "ONLRET is not defined"
#endif
#ifndef OFDEL
#error "OFDEL is not defined"
#endif
#ifndef OFILL
#error "OFILL is not defined"
#endif
#ifndef NLDLY
#error "NLDLY is not defined"
#endif
#ifndef NL0
#error "NL0 is not defined"
#endif
#ifndef NL1
#error "NL1 is not defined"
#endif
#ifndef CRDLY
#error "CRDLY is not defined"
#endif
#ifndef CR0
#error "CR0 is not defined"
#endif
#ifndef CR1
#error "CR1 is not defined"
#endif
#ifndef CR2
#error "CR2 is not defined"
#endif
#ifndef CR3
#error "CR3 is not defined"
#endif
#ifndef TABDLY
#error "TABDLY is not defined"
#endif
#ifndef TAB0
#error "TAB0 is not defined"
#endif
#ifndef TAB1
#error "TAB1 is not defined"
#endif
#ifndef TAB2
#error "TAB2 is not defined"
#endif
#ifndef TAB3
#error "TAB3 is not defined"
#endif
#ifndef BSDLY
#error "BSDLY is not defined"
#endif
#ifndef BS0
#error "BS0 is not defined"
#endif
#ifndef BS1
#error "BS1 is not defined"
#endif
#ifndef VTDLY
#error "VTDLY is not defined"
#endif
#ifndef VT0
#error "VT0 is not defined"
#endif
#ifndef VT1
#error "VT1 is not defined"
#endif
#ifndef FFDLY
#error "FFDLY is not defined"
#endif
#ifndef FF0
#error "FF0 is not defined"
#endif
#ifndef FF1
#error "FF1 is not defined"
#endif
#ifndef _XOPEN_VERSION
#error "_XOPEN_VERSION is not defined"
#endif
#ifndef F_LOCK
#error "F_LOCK is not defined"
#endif
#ifndef F_TEST
#error "F_TEST is not defined"
#endif
#ifndef F_TLOCK
#error "F_TLOCK is not defined"
#endif
#ifndef F_ULOCK
#error "F_ULOCK is not defined"
#endif

#if _XOPEN_VERSION < 700
#error "not an X/Open system of POSIX.1-2008"
#endif

/* The checking is done by the preprocessor, before any of this function is compiled: a missing
   name reaches its #error and the translation fails, so an object file holding this function means
   that each test above passed. ISO C wants at least one external declaration in a translation
   unit, which this definition supplies. An #ifndef sees macros only, so a name given as an enum
   constant or a function would still count as missing. No feature test macro is set before the
   includes, so the names must be visible under the compiler's defaults or its command line
   options. */
int defined_names (void)
{
  /* The result is a constant and counts nothing, despite the function's name. The #ifndef tests
     settle presence, not value: a macro with an empty or odd expansion passes them too. Only
     _XOPEN_VERSION has its value compared, so 600 stops the translation and 700 or more goes
     through. A further name needs its own #ifndef and #error pair above; one that the host's
     headers lack must also sit inside #ifdef __GARVEK__, as _XOPEN_NAME_MAX does, or the host's
     compiler stops at its #error. */
  return 0;
}
