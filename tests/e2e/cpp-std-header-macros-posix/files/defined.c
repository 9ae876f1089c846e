/* Every name that POSIX defines as a macro in the headers the POSIX
** library hides is defined once the header is included, as the host's
** headers define it (the host's compiler takes this file too); the names
** under __GARVEK__ are POSIX's, but not in the host's headers.  What only
** the X/Open System Interfaces add is not defined by the POSIX library. */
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
#ifndef E2BIG
#error "E2BIG is not defined"
#endif
#ifndef EACCES
#error "EACCES is not defined"
#endif
#ifndef EADDRINUSE
#error "EADDRINUSE is not defined"
#endif
#ifndef EADDRNOTAVAIL
#error "EADDRNOTAVAIL is not defined"
#endif
#ifndef EAFNOSUPPORT
#error "EAFNOSUPPORT is not defined"
#endif
#ifndef EAGAIN
#error "EAGAIN is not defined"
#endif
#ifndef EALREADY
#error "EALREADY is not defined"
#endif
#ifndef EBADF
#error "EBADF is not defined"
#endif
#ifndef EBADMSG
#error "EBADMSG is not defined"
#endif
#ifndef EBUSY
#error "EBUSY is not defined"
#endif
#ifndef ECANCELED
#error "ECANCELED is not defined"
#endif
#ifndef ECHILD
#error "ECHILD is not defined"
#endif
#ifndef ECONNABORTED
#error "ECONNABORTED is not defined"
#endif
#ifndef ECONNREFUSED
#error "ECONNREFUSED is not defined"
#endif
#ifndef ECONNRESET
#error "ECONNRESET is not defined"
#endif
#ifndef EDEADLK
#error "EDEADLK is not defined"
#endif
#ifndef EDESTADDRREQ
#error "EDESTADDRREQ is not defined"
#endif
#ifndef EDQUOT
#error "EDQUOT is not defined"
#endif
#ifndef EEXIST
#error "EEXIST is not defined"
#endif
#ifndef EFAULT
#error "EFAULT is not defined"
#endif
#ifndef EFBIG
#error "EFBIG is not defined"
#endif
#ifndef EHOSTUNREACH
#error "EHOSTUNREACH is not defined"
#endif
#ifndef EIDRM
#error "EIDRM is not defined"
#endif
#ifndef EINPROGRESS
#error "EINPROGRESS is not defined"
#endif
#ifndef EINTR
#error "EINTR is not defined"
#endif
#ifndef EINVAL
#error "EINVAL is not defined"
#endif
#ifndef EIO
#error "EIO is not defined"
#endif
#ifndef EISCONN
#error "EISCONN is not defined"
#endif
#ifndef EISDIR
#error "EISDIR is not defined"
#endif
#ifndef ELOOP
#error "ELOOP is not defined"
#endif
#ifndef EMFILE
#error "EMFILE is not defined"
#endif
#ifndef EMLINK
#error "EMLINK is not defined"
#endif
#ifndef EMSGSIZE
#error "EMSGSIZE is not defined"
#endif
#ifndef EMULTIHOP
#error "EMULTIHOP is not defined"
#endif
#ifndef ENAMETOOLONG
#error "ENAMETOOLONG is not defined"
#endif
#ifndef ENETDOWN
#error "ENETDOWN is not defined"
#endif
#ifndef ENETRESET
#error "ENETRESET is not defined"
#endif
#ifndef ENETUNREACH
#error "ENETUNREACH is not defined"
#endif
#ifndef ENFILE
#error "ENFILE is not defined"
#endif
#ifndef ENOBUFS
#error "ENOBUFS is not defined"
#endif
#ifndef ENODATA
#error "ENODATA is not defined"
#endif
#ifndef ENODEV
#error "ENODEV is not defined"
#endif
#ifndef ENOENT
#error "ENOENT is not defined"
#endif
#ifndef ENOEXEC
#error "ENOEXEC is not defined"
#endif
#ifndef ENOLCK
#error "ENOLCK is not defined"
#endif
#ifndef ENOLINK
#error "ENOLINK is not defined"
#endif
#ifndef ENOMEM
#error "ENOMEM is not defined"
#endif
#ifndef ENOMSG
#error "ENOMSG is not defined"
#endif
#ifndef ENOPROTOOPT
#error "ENOPROTOOPT is not defined"
#endif
#ifndef ENOSPC
#error "ENOSPC is not defined"
#endif
#ifndef ENOSR
#error "ENOSR is not defined"
#endif
#ifndef ENOSTR
#error "ENOSTR is not defined"
#endif
#ifndef ENOSYS
#error "ENOSYS is not defined"
#endif
#ifndef ENOTCONN
#error "ENOTCONN is not defined"
#endif
#ifndef ENOTDIR
#error "ENOTDIR is not defined"
#endif
#ifndef ENOTEMPTY
#error "ENOTEMPTY is not defined"
#endif
#ifndef ENOTRECOVERABLE
#error "ENOTRECOVERABLE is not defined"
#endif
#ifndef ENOTSOCK
#error "ENOTSOCK is not defined"
#endif
#ifndef ENOTSUP
#error "ENOTSUP is not defined"
#endif
#ifndef ENOTTY
#error "ENOTTY is not defined"
#endif
#ifndef ENXIO
#error "ENXIO is not defined"
#endif
#ifndef EOPNOTSUPP
#error "EOPNOTSUPP is not defined"
#endif
#ifndef EOVERFLOW
#error "EOVERFLOW is not defined"
#endif
#ifndef EOWNERDEAD
#error "EOWNERDEAD is not defined"
#endif
#ifndef EPERM
#error "EPERM is not defined"
#endif
#ifndef EPIPE
#error "EPIPE is not defined"
#endif
#ifndef EPROTO
#error "EPROTO is not defined"
#endif
#ifndef EPROTONOSUPPORT
#error "EPROTONOSUPPORT is not defined"
#endif
#ifndef EPROTOTYPE
#error "EPROTOTYPE is not defined"
#endif
#ifndef EROFS
#error "EROFS is not defined"
#endif
#ifndef ESPIPE
#error "ESPIPE is not defined"
#endif
#ifndef ESRCH
#error "ESRCH is not defined"
#endif
#ifndef ESTALE
#error "ESTALE is not defined"
#endif
#ifndef ETIME
#error "ETIME is not defined"
#endif
#ifndef ETIMEDOUT
#error "ETIMEDOUT is not defined"
#endif
#ifndef ETXTBSY
#error "ETXTBSY is not defined"
#endif
#ifndef EWOULDBLOCK
#error "EWOULDBLOCK is not defined"
#endif
#ifndef EXDEV
#error "EXDEV is not defined"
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
#ifndef DECIMAL_DIG
#error "DECIMAL_DIG is not defined"
#endif
#ifndef FLT_EVAL_METHOD
#error "FLT_EVAL_METHOD is not defined"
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
#ifndef LLONG_MIN
#error "LLONG_MIN is not defined"
#endif
#ifndef LLONG_MAX
#error "LLONG_MAX is not defined"
#endif
#ifndef ULLONG_MAX
#error "ULLONG_MAX is not defined"
#endif
#ifndef SSIZE_MAX
#error "SSIZE_MAX is not defined"
#endif
#ifndef AIO_PRIO_DELTA_MAX
#error "AIO_PRIO_DELTA_MAX is not defined"
#endif
#ifndef DELAYTIMER_MAX
#error "DELAYTIMER_MAX is not defined"
#endif
#ifndef HOST_NAME_MAX
#error "HOST_NAME_MAX is not defined"
#endif
#ifndef LOGIN_NAME_MAX
#error "LOGIN_NAME_MAX is not defined"
#endif
#ifndef MQ_PRIO_MAX
#error "MQ_PRIO_MAX is not defined"
#endif
#ifndef PTHREAD_DESTRUCTOR_ITERATIONS
#error "PTHREAD_DESTRUCTOR_ITERATIONS is not defined"
#endif
#ifndef PTHREAD_KEYS_MAX
#error "PTHREAD_KEYS_MAX is not defined"
#endif
#ifndef PTHREAD_STACK_MIN
#error "PTHREAD_STACK_MIN is not defined"
#endif
#ifndef RTSIG_MAX
#error "RTSIG_MAX is not defined"
#endif
#ifndef SEM_VALUE_MAX
#error "SEM_VALUE_MAX is not defined"
#endif
#ifndef TTY_NAME_MAX
#error "TTY_NAME_MAX is not defined"
#endif
#ifndef MAX_CANON
#error "MAX_CANON is not defined"
#endif
#ifndef MAX_INPUT
#error "MAX_INPUT is not defined"
#endif
#ifndef NAME_MAX
#error "NAME_MAX is not defined"
#endif
#ifndef PATH_MAX
#error "PATH_MAX is not defined"
#endif
#ifndef PIPE_BUF
#error "PIPE_BUF is not defined"
#endif
#ifndef BC_BASE_MAX
#error "BC_BASE_MAX is not defined"
#endif
#ifndef BC_DIM_MAX
#error "BC_DIM_MAX is not defined"
#endif
#ifndef BC_SCALE_MAX
#error "BC_SCALE_MAX is not defined"
#endif
#ifndef BC_STRING_MAX
#error "BC_STRING_MAX is not defined"
#endif
#ifndef CHARCLASS_NAME_MAX
#error "CHARCLASS_NAME_MAX is not defined"
#endif
#ifndef COLL_WEIGHTS_MAX
#error "COLL_WEIGHTS_MAX is not defined"
#endif
#ifndef EXPR_NEST_MAX
#error "EXPR_NEST_MAX is not defined"
#endif
#ifndef LINE_MAX
#error "LINE_MAX is not defined"
#endif
#ifndef NGROUPS_MAX
#error "NGROUPS_MAX is not defined"
#endif
#ifndef RE_DUP_MAX
#error "RE_DUP_MAX is not defined"
#endif
#ifndef _POSIX_CLOCKRES_MIN
#error "_POSIX_CLOCKRES_MIN is not defined"
#endif
#ifndef _POSIX_AIO_LISTIO_MAX
#error "_POSIX_AIO_LISTIO_MAX is not defined"
#endif
#ifndef _POSIX_AIO_MAX
#error "_POSIX_AIO_MAX is not defined"
#endif
#ifndef _POSIX_ARG_MAX
#error "_POSIX_ARG_MAX is not defined"
#endif
#ifndef _POSIX_CHILD_MAX
#error "_POSIX_CHILD_MAX is not defined"
#endif
#ifndef _POSIX_DELAYTIMER_MAX
#error "_POSIX_DELAYTIMER_MAX is not defined"
#endif
#ifndef _POSIX_HOST_NAME_MAX
#error "_POSIX_HOST_NAME_MAX is not defined"
#endif
#ifndef _POSIX_LINK_MAX
#error "_POSIX_LINK_MAX is not defined"
#endif
#ifndef _POSIX_LOGIN_NAME_MAX
#error "_POSIX_LOGIN_NAME_MAX is not defined"
#endif
#ifndef _POSIX_MAX_CANON
#error "_POSIX_MAX_CANON is not defined"
#endif
#ifndef _POSIX_MAX_INPUT
#error "_POSIX_MAX_INPUT is not defined"
#endif
#ifndef _POSIX_MQ_OPEN_MAX
#error "_POSIX_MQ_OPEN_MAX is not defined"
#endif
#ifndef _POSIX_MQ_PRIO_MAX
#error "_POSIX_MQ_PRIO_MAX is not defined"
#endif
#ifndef _POSIX_NAME_MAX
#error "_POSIX_NAME_MAX is not defined"
#endif
#ifndef _POSIX_NGROUPS_MAX
#error "_POSIX_NGROUPS_MAX is not defined"
#endif
#ifndef _POSIX_OPEN_MAX
#error "_POSIX_OPEN_MAX is not defined"
#endif
#ifndef _POSIX_PATH_MAX
#error "_POSIX_PATH_MAX is not defined"
#endif
#ifndef _POSIX_PIPE_BUF
#error "_POSIX_PIPE_BUF is not defined"
#endif
#ifndef _POSIX_RE_DUP_MAX
#error "_POSIX_RE_DUP_MAX is not defined"
#endif
#ifndef _POSIX_RTSIG_MAX
#error "_POSIX_RTSIG_MAX is not defined"
#endif
#ifndef _POSIX_SEM_NSEMS_MAX
#error "_POSIX_SEM_NSEMS_MAX is not defined"
#endif
#ifndef _POSIX_SEM_VALUE_MAX
#error "_POSIX_SEM_VALUE_MAX is not defined"
#endif
#ifndef _POSIX_SIGQUEUE_MAX
#error "_POSIX_SIGQUEUE_MAX is not defined"
#endif
#ifndef _POSIX_SSIZE_MAX
#error "_POSIX_SSIZE_MAX is not defined"
#endif
#ifdef __GARVEK__
#ifndef _POSIX_SS_REPL_MAX
#error "_POSIX_SS_REPL_MAX is not defined"
#endif
#endif
#ifndef _POSIX_STREAM_MAX
#error "_POSIX_STREAM_MAX is not defined"
#endif
#ifndef _POSIX_SYMLINK_MAX
#error "_POSIX_SYMLINK_MAX is not defined"
#endif
#ifndef _POSIX_SYMLOOP_MAX
#error "_POSIX_SYMLOOP_MAX is not defined"
#endif
#ifndef _POSIX_THREAD_DESTRUCTOR_ITERATIONS
#error "_POSIX_THREAD_DESTRUCTOR_ITERATIONS is not defined"
#endif
#ifndef _POSIX_THREAD_KEYS_MAX
#error "_POSIX_THREAD_KEYS_MAX is not defined"
#endif
#ifndef _POSIX_THREAD_THREADS_MAX
#error "_POSIX_THREAD_THREADS_MAX is not defined"
#endif
#ifndef _POSIX_TIMER_MAX
#error "_POSIX_TIMER_MAX is not defined"
#endif
#ifndef _POSIX_TTY_NAME_MAX
#error "_POSIX_TTY_NAME_MAX is not defined"
#endif
#ifndef _POSIX_TZNAME_MAX
#error "_POSIX_TZNAME_MAX is not defined"
#endif
#ifndef _POSIX2_BC_BASE_MAX
#error "_POSIX2_BC_BASE_MAX is not defined"
#endif
#ifndef _POSIX2_BC_DIM_MAX
#error "_POSIX2_BC_DIM_MAX is not defined"
#endif
#ifndef _POSIX2_BC_SCALE_MAX
#error "_POSIX2_BC_SCALE_MAX is not defined"
#endif
#ifndef _POSIX2_BC_STRING_MAX
#error "_POSIX2_BC_STRING_MAX is not defined"
#endif
#ifndef _POSIX2_CHARCLASS_NAME_MAX
#error "_POSIX2_CHARCLASS_NAME_MAX is not defined"
#endif
#ifndef _POSIX2_COLL_WEIGHTS_MAX
#error "_POSIX2_COLL_WEIGHTS_MAX is not defined"
#endif
#ifndef _POSIX2_EXPR_NEST_MAX
#error "_POSIX2_EXPR_NEST_MAX is not defined"
#endif
#ifndef _POSIX2_LINE_MAX
#error "_POSIX2_LINE_MAX is not defined"
#endif
#ifndef _POSIX2_RE_DUP_MAX
#error "_POSIX2_RE_DUP_MAX is not defined"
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
#ifndef LC_MESSAGES
#error "LC_MESSAGES is not defined"
#endif
#ifndef LC_ALL_MASK
#error "LC_ALL_MASK is not defined"
#endif
#ifndef LC_COLLATE_MASK
#error "LC_COLLATE_MASK is not defined"
#endif
#ifndef LC_CTYPE_MASK
#error "LC_CTYPE_MASK is not defined"
#endif
#ifndef LC_MESSAGES_MASK
#error "LC_MESSAGES_MASK is not defined"
#endif
#ifndef LC_MONETARY_MASK
#error "LC_MONETARY_MASK is not defined"
#endif
#ifndef LC_NUMERIC_MASK
#error "LC_NUMERIC_MASK is not defined"
#endif
#ifndef LC_TIME_MASK
#error "LC_TIME_MASK is not defined"
#endif
#ifndef LC_GLOBAL_LOCALE
#error "LC_GLOBAL_LOCALE is not defined"
#endif
#ifndef HUGE_VAL
#error "HUGE_VAL is not defined"
#endif
#ifndef HUGE_VALF
#error "HUGE_VALF is not defined"
#endif
#ifndef HUGE_VALL
#error "HUGE_VALL is not defined"
#endif
#ifndef INFINITY
#error "INFINITY is not defined"
#endif
#ifndef NAN
#error "NAN is not defined"
#endif
#ifndef FP_INFINITE
#error "FP_INFINITE is not defined"
#endif
#ifndef FP_NAN
#error "FP_NAN is not defined"
#endif
#ifndef FP_NORMAL
#error "FP_NORMAL is not defined"
#endif
#ifndef FP_SUBNORMAL
#error "FP_SUBNORMAL is not defined"
#endif
#ifndef FP_ZERO
#error "FP_ZERO is not defined"
#endif
#ifndef FP_ILOGB0
#error "FP_ILOGB0 is not defined"
#endif
#ifndef FP_ILOGBNAN
#error "FP_ILOGBNAN is not defined"
#endif
#ifndef MATH_ERRNO
#error "MATH_ERRNO is not defined"
#endif
#ifndef MATH_ERREXCEPT
#error "MATH_ERREXCEPT is not defined"
#endif
#ifndef math_errhandling
#error "math_errhandling is not defined"
#endif
#ifndef fpclassify
#error "fpclassify is not defined"
#endif
#ifndef isfinite
#error "isfinite is not defined"
#endif
#ifndef isinf
#error "isinf is not defined"
#endif
#ifndef isnan
#error "isnan is not defined"
#endif
#ifndef isnormal
#error "isnormal is not defined"
#endif
#ifndef signbit
#error "signbit is not defined"
#endif
#ifndef isgreater
#error "isgreater is not defined"
#endif
#ifndef isgreaterequal
#error "isgreaterequal is not defined"
#endif
#ifndef isless
#error "isless is not defined"
#endif
#ifndef islessequal
#error "islessequal is not defined"
#endif
#ifndef islessgreater
#error "islessgreater is not defined"
#endif
#ifndef isunordered
#error "isunordered is not defined"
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
#ifndef SIGALRM
#error "SIGALRM is not defined"
#endif
#ifndef SIGBUS
#error "SIGBUS is not defined"
#endif
#ifndef SIGCHLD
#error "SIGCHLD is not defined"
#endif
#ifndef SIGCONT
#error "SIGCONT is not defined"
#endif
#ifndef SIGHUP
#error "SIGHUP is not defined"
#endif
#ifndef SIGKILL
#error "SIGKILL is not defined"
#endif
#ifndef SIGPIPE
#error "SIGPIPE is not defined"
#endif
#ifndef SIGQUIT
#error "SIGQUIT is not defined"
#endif
#ifndef SIGSTOP
#error "SIGSTOP is not defined"
#endif
#ifndef SIGTSTP
#error "SIGTSTP is not defined"
#endif
#ifndef SIGTTIN
#error "SIGTTIN is not defined"
#endif
#ifndef SIGTTOU
#error "SIGTTOU is not defined"
#endif
#ifndef SIGUSR1
#error "SIGUSR1 is not defined"
#endif
#ifndef SIGUSR2
#error "SIGUSR2 is not defined"
#endif
#ifndef SIGPOLL
#error "SIGPOLL is not defined"
#endif
#ifndef SIGPROF
#error "SIGPROF is not defined"
#endif
#ifndef SIGSYS
#error "SIGSYS is not defined"
#endif
#ifndef SIGTRAP
#error "SIGTRAP is not defined"
#endif
#ifndef SIGURG
#error "SIGURG is not defined"
#endif
#ifndef SIGVTALRM
#error "SIGVTALRM is not defined"
#endif
#ifndef SIGXCPU
#error "SIGXCPU is not defined"
#endif
#ifndef SIGXFSZ
#error "SIGXFSZ is not defined"
#endif
#ifndef SIGRTMIN
#error "SIGRTMIN is not defined"
#endif
#ifndef SIGRTMAX
#error "SIGRTMAX is not defined"
#endif
#ifndef SIG_BLOCK
#error "SIG_BLOCK is not defined"
#endif
#ifndef SIG_UNBLOCK
#error "SIG_UNBLOCK is not defined"
#endif
#ifndef SIG_SETMASK
#error "SIG_SETMASK is not defined"
#endif
#ifndef SA_NOCLDSTOP
#error "SA_NOCLDSTOP is not defined"
#endif
#ifndef SA_ONSTACK
#error "SA_ONSTACK is not defined"
#endif
#ifndef SA_RESETHAND
#error "SA_RESETHAND is not defined"
#endif
#ifndef SA_RESTART
#error "SA_RESTART is not defined"
#endif
#ifndef SA_SIGINFO
#error "SA_SIGINFO is not defined"
#endif
#ifndef SA_NOCLDWAIT
#error "SA_NOCLDWAIT is not defined"
#endif
#ifndef SA_NODEFER
#error "SA_NODEFER is not defined"
#endif
#ifndef SS_ONSTACK
#error "SS_ONSTACK is not defined"
#endif
#ifndef SS_DISABLE
#error "SS_DISABLE is not defined"
#endif
#ifndef MINSIGSTKSZ
#error "MINSIGSTKSZ is not defined"
#endif
#ifndef SIGSTKSZ
#error "SIGSTKSZ is not defined"
#endif
#ifndef SIGEV_NONE
#error "SIGEV_NONE is not defined"
#endif
#ifndef SIGEV_SIGNAL
#error "SIGEV_SIGNAL is not defined"
#endif
#ifndef SIGEV_THREAD
#error "SIGEV_THREAD is not defined"
#endif
#ifndef ILL_ILLOPC
#error "ILL_ILLOPC is not defined"
#endif
#ifndef ILL_ILLOPN
#error "ILL_ILLOPN is not defined"
#endif
#ifndef ILL_ILLADR
#error "ILL_ILLADR is not defined"
#endif
#ifndef ILL_ILLTRP
#error "ILL_ILLTRP is not defined"
#endif
#ifndef ILL_PRVOPC
#error "ILL_PRVOPC is not defined"
#endif
#ifndef ILL_PRVREG
#error "ILL_PRVREG is not defined"
#endif
#ifndef ILL_COPROC
#error "ILL_COPROC is not defined"
#endif
#ifndef ILL_BADSTK
#error "ILL_BADSTK is not defined"
#endif
#ifndef FPE_INTDIV
#error "FPE_INTDIV is not defined"
#endif
#ifndef FPE_INTOVF
#error "FPE_INTOVF is not defined"
#endif
#ifndef FPE_FLTDIV
#error "FPE_FLTDIV is not defined"
#endif
#ifndef FPE_FLTOVF
#error "FPE_FLTOVF is not defined"
#endif
#ifndef FPE_FLTUND
#error "FPE_FLTUND is not defined"
#endif
#ifndef FPE_FLTRES
#error "FPE_FLTRES is not defined"
#endif
#ifndef FPE_FLTINV
#error "FPE_FLTINV is not defined"
#endif
#ifndef FPE_FLTSUB
#error "FPE_FLTSUB is not defined"
#endif
#ifndef SEGV_MAPERR
#error "SEGV_MAPERR is not defined"
#endif
#ifndef SEGV_ACCERR
#error "SEGV_ACCERR is not defined"
#endif
#ifndef BUS_ADRALN
#error "BUS_ADRALN is not defined"
#endif
#ifndef BUS_ADRERR
#error "BUS_ADRERR is not defined"
#endif
#ifndef BUS_OBJERR
#error "BUS_OBJERR is not defined"
#endif
#ifndef TRAP_BRKPT
#error "TRAP_BRKPT is not defined"
#endif
#ifndef TRAP_TRACE
#error "TRAP_TRACE is not defined"
#endif
#ifndef CLD_EXITED
#error "CLD_EXITED is not defined"
#endif
#ifndef CLD_KILLED
#error "CLD_KILLED is not defined"
#endif
#ifndef CLD_DUMPED
#error "CLD_DUMPED is not defined"
#endif
#ifndef CLD_TRAPPED
#error "CLD_TRAPPED is not defined"
#endif
#ifndef CLD_STOPPED
#error "CLD_STOPPED is not defined"
#endif
#ifndef CLD_CONTINUED
#error "CLD_CONTINUED is not defined"
#endif
#ifndef POLL_IN
#error "POLL_IN is not defined"
#endif
#ifndef POLL_OUT
#error "POLL_OUT is not defined"
#endif
#ifndef POLL_MSG
#error "POLL_MSG is not defined"
#endif
#ifndef POLL_ERR
#error "POLL_ERR is not defined"
#endif
#ifndef POLL_PRI
#error "POLL_PRI is not defined"
#endif
#ifndef POLL_HUP
#error "POLL_HUP is not defined"
#endif
#ifndef SI_USER
#error "SI_USER is not defined"
#endif
#ifndef SI_QUEUE
#error "SI_QUEUE is not defined"
#endif
#ifndef SI_TIMER
#error "SI_TIMER is not defined"
#endif
#ifndef SI_ASYNCIO
#error "SI_ASYNCIO is not defined"
#endif
#ifndef SI_MESGQ
#error "SI_MESGQ is not defined"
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
#ifndef va_copy
#error "va_copy is not defined"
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
#ifndef L_ctermid
#error "L_ctermid is not defined"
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
#ifndef WEXITSTATUS
#error "WEXITSTATUS is not defined"
#endif
#ifndef WIFEXITED
#error "WIFEXITED is not defined"
#endif
#ifndef WIFSIGNALED
#error "WIFSIGNALED is not defined"
#endif
#ifndef WIFSTOPPED
#error "WIFSTOPPED is not defined"
#endif
#ifndef WNOHANG
#error "WNOHANG is not defined"
#endif
#ifndef WSTOPSIG
#error "WSTOPSIG is not defined"
#endif
#ifndef WTERMSIG
#error "WTERMSIG is not defined"
#endif
#ifndef WUNTRACED
#error "WUNTRACED is not defined"
#endif
#ifndef CLOCKS_PER_SEC
#error "CLOCKS_PER_SEC is not defined"
#endif
#ifndef CLOCK_MONOTONIC
#error "CLOCK_MONOTONIC is not defined"
#endif
#ifndef CLOCK_PROCESS_CPUTIME_ID
#error "CLOCK_PROCESS_CPUTIME_ID is not defined"
#endif
#ifndef CLOCK_REALTIME
#error "CLOCK_REALTIME is not defined"
#endif
#ifndef CLOCK_THREAD_CPUTIME_ID
#error "CLOCK_THREAD_CPUTIME_ID is not defined"
#endif
#ifndef TIMER_ABSTIME
#error "TIMER_ABSTIME is not defined"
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
#ifndef S_IFMT
#error "S_IFMT is not defined"
#endif
#ifndef S_IFBLK
#error "S_IFBLK is not defined"
#endif
#ifndef S_IFCHR
#error "S_IFCHR is not defined"
#endif
#ifndef S_IFIFO
#error "S_IFIFO is not defined"
#endif
#ifndef S_IFREG
#error "S_IFREG is not defined"
#endif
#ifndef S_IFDIR
#error "S_IFDIR is not defined"
#endif
#ifndef S_IFLNK
#error "S_IFLNK is not defined"
#endif
#ifndef S_IFSOCK
#error "S_IFSOCK is not defined"
#endif
#ifndef S_IRWXU
#error "S_IRWXU is not defined"
#endif
#ifndef S_IRUSR
#error "S_IRUSR is not defined"
#endif
#ifndef S_IWUSR
#error "S_IWUSR is not defined"
#endif
#ifndef S_IXUSR
#error "S_IXUSR is not defined"
#endif
#ifndef S_IRWXG
#error "S_IRWXG is not defined"
#endif
#ifndef S_IRGRP
#error "S_IRGRP is not defined"
#endif
#ifndef S_IWGRP
#error "S_IWGRP is not defined"
#endif
#ifndef S_IXGRP
#error "S_IXGRP is not defined"
#endif
#ifndef S_IRWXO
#error "S_IRWXO is not defined"
#endif
#ifndef S_IROTH
#error "S_IROTH is not defined"
#endif
#ifndef S_IWOTH
#error "S_IWOTH is not defined"
#endif
#ifndef S_IXOTH
#error "S_IXOTH is not defined"
#endif
#ifndef S_ISUID
#error "S_ISUID is not defined"
#endif
#ifndef S_ISGID
#error "S_ISGID is not defined"
#endif
#ifndef S_ISVTX
#error "S_ISVTX is not defined"
#endif
#ifndef S_ISBLK
#error "S_ISBLK is not defined"
#endif
#ifndef S_ISCHR
#error "S_ISCHR is not defined"
#endif
#ifndef S_ISDIR
#error "S_ISDIR is not defined"
#endif
#ifndef S_ISFIFO
#error "S_ISFIFO is not defined"
#endif
#ifndef S_ISREG
#error "S_ISREG is not defined"
#endif
#ifndef S_ISLNK
#error "S_ISLNK is not defined"
#endif
#ifndef S_ISSOCK
#error "S_ISSOCK is not defined"
#endif
#ifndef S_TYPEISMQ
#error "S_TYPEISMQ is not defined"
#endif
#ifndef S_TYPEISSEM
#error "S_TYPEISSEM is not defined"
#endif
#ifndef S_TYPEISSHM
#error "S_TYPEISSHM is not defined"
#endif
#ifndef UTIME_NOW
#error "UTIME_NOW is not defined"
#endif
#ifndef UTIME_OMIT
#error "UTIME_OMIT is not defined"
#endif
#ifndef st_atime
#error "st_atime is not defined"
#endif
#ifndef st_mtime
#error "st_mtime is not defined"
#endif
#ifndef st_ctime
#error "st_ctime is not defined"
#endif
#ifndef F_DUPFD
#error "F_DUPFD is not defined"
#endif
#ifndef F_DUPFD_CLOEXEC
#error "F_DUPFD_CLOEXEC is not defined"
#endif
#ifndef F_GETFD
#error "F_GETFD is not defined"
#endif
#ifndef F_SETFD
#error "F_SETFD is not defined"
#endif
#ifndef F_GETFL
#error "F_GETFL is not defined"
#endif
#ifndef F_SETFL
#error "F_SETFL is not defined"
#endif
#ifndef F_GETLK
#error "F_GETLK is not defined"
#endif
#ifndef F_SETLK
#error "F_SETLK is not defined"
#endif
#ifndef F_SETLKW
#error "F_SETLKW is not defined"
#endif
#ifndef F_GETOWN
#error "F_GETOWN is not defined"
#endif
#ifndef F_SETOWN
#error "F_SETOWN is not defined"
#endif
#ifndef FD_CLOEXEC
#error "FD_CLOEXEC is not defined"
#endif
#ifndef F_RDLCK
#error "F_RDLCK is not defined"
#endif
#ifndef F_UNLCK
#error "F_UNLCK is not defined"
#endif
#ifndef F_WRLCK
#error "F_WRLCK is not defined"
#endif
#ifndef O_CLOEXEC
#error "O_CLOEXEC is not defined"
#endif
#ifndef O_CREAT
#error "O_CREAT is not defined"
#endif
#ifndef O_DIRECTORY
#error "O_DIRECTORY is not defined"
#endif
#ifndef O_EXCL
#error "O_EXCL is not defined"
#endif
#ifndef O_NOCTTY
#error "O_NOCTTY is not defined"
#endif
#ifndef O_NOFOLLOW
#error "O_NOFOLLOW is not defined"
#endif
#ifndef O_TRUNC
#error "O_TRUNC is not defined"
#endif
#ifdef __GARVEK__
#ifndef O_TTY_INIT
#error "O_TTY_INIT is not defined"
#endif
#endif
#ifndef O_APPEND
#error "O_APPEND is not defined"
#endif
#ifndef O_DSYNC
#error "O_DSYNC is not defined"
#endif
#ifndef O_NONBLOCK
#error "O_NONBLOCK is not defined"
#endif
#ifndef O_RSYNC
#error "O_RSYNC is not defined"
#endif
#ifndef O_SYNC
#error "O_SYNC is not defined"
#endif
#ifndef O_ACCMODE
#error "O_ACCMODE is not defined"
#endif
#ifdef __GARVEK__
#ifndef O_EXEC
#error "O_EXEC is not defined"
#endif
#endif
#ifndef O_RDONLY
#error "O_RDONLY is not defined"
#endif
#ifndef O_RDWR
#error "O_RDWR is not defined"
#endif
#ifdef __GARVEK__
#ifndef O_SEARCH
#error "O_SEARCH is not defined"
#endif
#endif
#ifndef O_WRONLY
#error "O_WRONLY is not defined"
#endif
#ifndef AT_FDCWD
#error "AT_FDCWD is not defined"
#endif
#ifndef AT_EACCESS
#error "AT_EACCESS is not defined"
#endif
#ifndef AT_SYMLINK_NOFOLLOW
#error "AT_SYMLINK_NOFOLLOW is not defined"
#endif
#ifndef AT_SYMLINK_FOLLOW
#error "AT_SYMLINK_FOLLOW is not defined"
#endif
#ifndef AT_REMOVEDIR
#error "AT_REMOVEDIR is not defined"
#endif
#ifndef POSIX_FADV_DONTNEED
#error "POSIX_FADV_DONTNEED is not defined"
#endif
#ifndef POSIX_FADV_NOREUSE
#error "POSIX_FADV_NOREUSE is not defined"
#endif
#ifndef POSIX_FADV_NORMAL
#error "POSIX_FADV_NORMAL is not defined"
#endif
#ifndef POSIX_FADV_RANDOM
#error "POSIX_FADV_RANDOM is not defined"
#endif
#ifndef POSIX_FADV_SEQUENTIAL
#error "POSIX_FADV_SEQUENTIAL is not defined"
#endif
#ifndef POSIX_FADV_WILLNEED
#error "POSIX_FADV_WILLNEED is not defined"
#endif
#ifndef WEXITED
#error "WEXITED is not defined"
#endif
#ifndef WNOWAIT
#error "WNOWAIT is not defined"
#endif
#ifndef WSTOPPED
#error "WSTOPPED is not defined"
#endif
#ifndef NCCS
#error "NCCS is not defined"
#endif
#ifndef VEOF
#error "VEOF is not defined"
#endif
#ifndef VEOL
#error "VEOL is not defined"
#endif
#ifndef VERASE
#error "VERASE is not defined"
#endif
#ifndef VINTR
#error "VINTR is not defined"
#endif
#ifndef VKILL
#error "VKILL is not defined"
#endif
#ifndef VMIN
#error "VMIN is not defined"
#endif
#ifndef VQUIT
#error "VQUIT is not defined"
#endif
#ifndef VSTART
#error "VSTART is not defined"
#endif
#ifndef VSTOP
#error "VSTOP is not defined"
#endif
#ifndef VSUSP
#error "VSUSP is not defined"
#endif
#ifndef VTIME
#error "VTIME is not defined"
#endif
#ifndef BRKINT
#error "BRKINT is not defined"
#endif
#ifndef ICRNL
#error "ICRNL is not defined"
#endif
#ifndef IGNBRK
#error "IGNBRK is not defined"
#endif
#ifndef IGNCR
#error "IGNCR is not defined"
#endif
#ifndef IGNPAR
#error "IGNPAR is not defined"
#endif
#ifndef INLCR
#error "INLCR is not defined"
#endif
#ifndef INPCK
#error "INPCK is not defined"
#endif
#ifndef ISTRIP
#error "ISTRIP is not defined"
#endif
#ifndef IXOFF
#error "IXOFF is not defined"
#endif
#ifndef IXON
#error "IXON is not defined"
#endif
#ifndef PARMRK
#error "PARMRK is not defined"
#endif
#ifndef OPOST
#error "OPOST is not defined"
#endif
#ifndef B0
#error "B0 is not defined"
#endif
#ifndef B50
#error "B50 is not defined"
#endif
#ifndef B75
#error "B75 is not defined"
#endif
#ifndef B110
#error "B110 is not defined"
#endif
#ifndef B134
#error "B134 is not defined"
#endif
#ifndef B150
#error "B150 is not defined"
#endif
#ifndef B200
#error "B200 is not defined"
#endif
#ifndef B300
#error "B300 is not defined"
#endif
#ifndef B600
#error "B600 is not defined"
#endif
#ifndef B1200
#error "B1200 is not defined"
#endif
#ifndef B1800
#error "B1800 is not defined"
#endif
#ifndef B2400
#error "B2400 is not defined"
#endif
#ifndef B4800
#error "B4800 is not defined"
#endif
#ifndef B9600
#error "B9600 is not defined"
#endif
#ifndef B19200
#error "B19200 is not defined"
#endif
#ifndef B38400
#error "B38400 is not defined"
#endif
#ifndef CSIZE
#error "CSIZE is not defined"
#endif
#ifndef CS5
#error "CS5 is not defined"
#endif
#ifndef CS6
#error "CS6 is not defined"
#endif
#ifndef CS7
#error "CS7 is not defined"
#endif
#ifndef CS8
#error "CS8 is not defined"
#endif
#ifndef CSTOPB
#error "CSTOPB is not defined"
#endif
#ifndef CREAD
#error "CREAD is not defined"
#endif
#ifndef PARENB
#error "PARENB is not defined"
#endif
#ifndef PARODD
#error "PARODD is not defined"
#endif
#ifndef HUPCL
#error "HUPCL is not defined"
#endif
#ifndef CLOCAL
#error "CLOCAL is not defined"
#endif
#ifndef ECHO
#error "ECHO is not defined"
#endif
#ifndef ECHOE
#error "ECHOE is not defined"
#endif
#ifndef ECHOK
#error "ECHOK is not defined"
#endif
#ifndef ECHONL
#error "ECHONL is not defined"
#endif
#ifndef ICANON
#error "ICANON is not defined"
#endif
#ifndef IEXTEN
#error "IEXTEN is not defined"
#endif
#ifndef ISIG
#error "ISIG is not defined"
#endif
#ifndef NOFLSH
#error "NOFLSH is not defined"
#endif
#ifndef TOSTOP
#error "TOSTOP is not defined"
#endif
#ifndef TCSANOW
#error "TCSANOW is not defined"
#endif
#ifndef TCSADRAIN
#error "TCSADRAIN is not defined"
#endif
#ifndef TCSAFLUSH
#error "TCSAFLUSH is not defined"
#endif
#ifndef TCIFLUSH
#error "TCIFLUSH is not defined"
#endif
#ifndef TCIOFLUSH
#error "TCIOFLUSH is not defined"
#endif
#ifndef TCOFLUSH
#error "TCOFLUSH is not defined"
#endif
#ifndef TCIOFF
#error "TCIOFF is not defined"
#endif
#ifndef TCION
#error "TCION is not defined"
#endif
#ifndef TCOOFF
#error "TCOOFF is not defined"
#endif
#ifndef TCOON
#error "TCOON is not defined"
#endif
#ifndef R_OK
#error "R_OK is not defined"
#endif
#ifndef W_OK
#error "W_OK is not defined"
#endif
#ifndef X_OK
#error "X_OK is not defined"
#endif
#ifndef F_OK
#error "F_OK is not defined"
#endif
#ifndef STDERR_FILENO
#error "STDERR_FILENO is not defined"
#endif
#ifndef STDIN_FILENO
#error "STDIN_FILENO is not defined"
#endif
#ifndef STDOUT_FILENO
#error "STDOUT_FILENO is not defined"
#endif
#ifndef _POSIX_VDISABLE
#error "_POSIX_VDISABLE is not defined"
#endif
#ifndef _POSIX_VERSION
#error "_POSIX_VERSION is not defined"
#endif
#ifndef _POSIX2_VERSION
#error "_POSIX2_VERSION is not defined"
#endif
#ifndef _POSIX2_C_BIND
#error "_POSIX2_C_BIND is not defined"
#endif
#ifndef _POSIX_ASYNCHRONOUS_IO
#error "_POSIX_ASYNCHRONOUS_IO is not defined"
#endif
#ifndef _POSIX_BARRIERS
#error "_POSIX_BARRIERS is not defined"
#endif
#ifndef _POSIX_CLOCK_SELECTION
#error "_POSIX_CLOCK_SELECTION is not defined"
#endif
#ifndef _POSIX_MAPPED_FILES
#error "_POSIX_MAPPED_FILES is not defined"
#endif
#ifndef _POSIX_MEMORY_PROTECTION
#error "_POSIX_MEMORY_PROTECTION is not defined"
#endif
#ifndef _POSIX_READER_WRITER_LOCKS
#error "_POSIX_READER_WRITER_LOCKS is not defined"
#endif
#ifndef _POSIX_REALTIME_SIGNALS
#error "_POSIX_REALTIME_SIGNALS is not defined"
#endif
#ifndef _POSIX_SEMAPHORES
#error "_POSIX_SEMAPHORES is not defined"
#endif
#ifndef _POSIX_SPIN_LOCKS
#error "_POSIX_SPIN_LOCKS is not defined"
#endif
#ifndef _POSIX_THREAD_SAFE_FUNCTIONS
#error "_POSIX_THREAD_SAFE_FUNCTIONS is not defined"
#endif
#ifndef _POSIX_THREADS
#error "_POSIX_THREADS is not defined"
#endif
#ifndef _POSIX_TIMEOUTS
#error "_POSIX_TIMEOUTS is not defined"
#endif
#ifndef _POSIX_TIMERS
#error "_POSIX_TIMERS is not defined"
#endif
#ifndef _POSIX_MONOTONIC_CLOCK
#error "_POSIX_MONOTONIC_CLOCK is not defined"
#endif
#ifndef _POSIX_CPUTIME
#error "_POSIX_CPUTIME is not defined"
#endif
#ifndef _POSIX_THREAD_CPUTIME
#error "_POSIX_THREAD_CPUTIME is not defined"
#endif
#ifndef _POSIX_JOB_CONTROL
#error "_POSIX_JOB_CONTROL is not defined"
#endif
#ifndef _POSIX_REGEXP
#error "_POSIX_REGEXP is not defined"
#endif
#ifndef _POSIX_SAVED_IDS
#error "_POSIX_SAVED_IDS is not defined"
#endif
#ifndef _POSIX_SHELL
#error "_POSIX_SHELL is not defined"
#endif
#ifndef _POSIX_CHOWN_RESTRICTED
#error "_POSIX_CHOWN_RESTRICTED is not defined"
#endif
#ifndef _POSIX_NO_TRUNC
#error "_POSIX_NO_TRUNC is not defined"
#endif
#ifndef _CS_PATH
#error "_CS_PATH is not defined"
#endif
#ifndef _CS_POSIX_V7_ILP32_OFF32_CFLAGS
#error "_CS_POSIX_V7_ILP32_OFF32_CFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V7_ILP32_OFF32_LDFLAGS
#error "_CS_POSIX_V7_ILP32_OFF32_LDFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V7_ILP32_OFF32_LIBS
#error "_CS_POSIX_V7_ILP32_OFF32_LIBS is not defined"
#endif
#ifndef _CS_POSIX_V7_ILP32_OFFBIG_CFLAGS
#error "_CS_POSIX_V7_ILP32_OFFBIG_CFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V7_ILP32_OFFBIG_LDFLAGS
#error "_CS_POSIX_V7_ILP32_OFFBIG_LDFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V7_ILP32_OFFBIG_LIBS
#error "_CS_POSIX_V7_ILP32_OFFBIG_LIBS is not defined"
#endif
#ifndef _CS_POSIX_V7_LP64_OFF64_CFLAGS
#error "_CS_POSIX_V7_LP64_OFF64_CFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V7_LP64_OFF64_LDFLAGS
#error "_CS_POSIX_V7_LP64_OFF64_LDFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V7_LP64_OFF64_LIBS
#error "_CS_POSIX_V7_LP64_OFF64_LIBS is not defined"
#endif
#ifndef _CS_POSIX_V7_LPBIG_OFFBIG_CFLAGS
#error "_CS_POSIX_V7_LPBIG_OFFBIG_CFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V7_LPBIG_OFFBIG_LDFLAGS
#error "_CS_POSIX_V7_LPBIG_OFFBIG_LDFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V7_LPBIG_OFFBIG_LIBS
#error "_CS_POSIX_V7_LPBIG_OFFBIG_LIBS is not defined"
#endif
#ifndef _CS_POSIX_V7_WIDTH_RESTRICTED_ENVS
#error "_CS_POSIX_V7_WIDTH_RESTRICTED_ENVS is not defined"
#endif
#ifndef _CS_V7_ENV
#error "_CS_V7_ENV is not defined"
#endif
#ifndef _PC_2_SYMLINKS
#error "_PC_2_SYMLINKS is not defined"
#endif
#ifndef _PC_ALLOC_SIZE_MIN
#error "_PC_ALLOC_SIZE_MIN is not defined"
#endif
#ifndef _PC_ASYNC_IO
#error "_PC_ASYNC_IO is not defined"
#endif
#ifndef _PC_CHOWN_RESTRICTED
#error "_PC_CHOWN_RESTRICTED is not defined"
#endif
#ifndef _PC_FILESIZEBITS
#error "_PC_FILESIZEBITS is not defined"
#endif
#ifndef _PC_LINK_MAX
#error "_PC_LINK_MAX is not defined"
#endif
#ifndef _PC_MAX_CANON
#error "_PC_MAX_CANON is not defined"
#endif
#ifndef _PC_MAX_INPUT
#error "_PC_MAX_INPUT is not defined"
#endif
#ifndef _PC_NAME_MAX
#error "_PC_NAME_MAX is not defined"
#endif
#ifndef _PC_NO_TRUNC
#error "_PC_NO_TRUNC is not defined"
#endif
#ifndef _PC_PATH_MAX
#error "_PC_PATH_MAX is not defined"
#endif
#ifndef _PC_PIPE_BUF
#error "_PC_PIPE_BUF is not defined"
#endif
#ifndef _PC_PRIO_IO
#error "_PC_PRIO_IO is not defined"
#endif
#ifndef _PC_REC_INCR_XFER_SIZE
#error "_PC_REC_INCR_XFER_SIZE is not defined"
#endif
#ifndef _PC_REC_MAX_XFER_SIZE
#error "_PC_REC_MAX_XFER_SIZE is not defined"
#endif
#ifndef _PC_REC_MIN_XFER_SIZE
#error "_PC_REC_MIN_XFER_SIZE is not defined"
#endif
#ifndef _PC_REC_XFER_ALIGN
#error "_PC_REC_XFER_ALIGN is not defined"
#endif
#ifndef _PC_SYMLINK_MAX
#error "_PC_SYMLINK_MAX is not defined"
#endif
#ifndef _PC_SYNC_IO
#error "_PC_SYNC_IO is not defined"
#endif
#ifndef _PC_VDISABLE
#error "_PC_VDISABLE is not defined"
#endif
#ifndef _SC_2_C_BIND
#error "_SC_2_C_BIND is not defined"
#endif
#ifndef _SC_2_C_DEV
#error "_SC_2_C_DEV is not defined"
#endif
#ifndef _SC_2_CHAR_TERM
#error "_SC_2_CHAR_TERM is not defined"
#endif
#ifndef _SC_2_FORT_DEV
#error "_SC_2_FORT_DEV is not defined"
#endif
#ifndef _SC_2_FORT_RUN
#error "_SC_2_FORT_RUN is not defined"
#endif
#ifndef _SC_2_LOCALEDEF
#error "_SC_2_LOCALEDEF is not defined"
#endif
#ifndef _SC_2_PBS
#error "_SC_2_PBS is not defined"
#endif
#ifndef _SC_2_PBS_ACCOUNTING
#error "_SC_2_PBS_ACCOUNTING is not defined"
#endif
#ifndef _SC_2_PBS_CHECKPOINT
#error "_SC_2_PBS_CHECKPOINT is not defined"
#endif
#ifndef _SC_2_PBS_LOCATE
#error "_SC_2_PBS_LOCATE is not defined"
#endif
#ifndef _SC_2_PBS_MESSAGE
#error "_SC_2_PBS_MESSAGE is not defined"
#endif
#ifndef _SC_2_PBS_TRACK
#error "_SC_2_PBS_TRACK is not defined"
#endif
#ifndef _SC_2_SW_DEV
#error "_SC_2_SW_DEV is not defined"
#endif
#ifndef _SC_2_UPE
#error "_SC_2_UPE is not defined"
#endif
#ifndef _SC_2_VERSION
#error "_SC_2_VERSION is not defined"
#endif
#ifndef _SC_ADVISORY_INFO
#error "_SC_ADVISORY_INFO is not defined"
#endif
#ifndef _SC_AIO_LISTIO_MAX
#error "_SC_AIO_LISTIO_MAX is not defined"
#endif
#ifndef _SC_AIO_MAX
#error "_SC_AIO_MAX is not defined"
#endif
#ifndef _SC_AIO_PRIO_DELTA_MAX
#error "_SC_AIO_PRIO_DELTA_MAX is not defined"
#endif
#ifndef _SC_ARG_MAX
#error "_SC_ARG_MAX is not defined"
#endif
#ifndef _SC_ASYNCHRONOUS_IO
#error "_SC_ASYNCHRONOUS_IO is not defined"
#endif
#ifndef _SC_ATEXIT_MAX
#error "_SC_ATEXIT_MAX is not defined"
#endif
#ifndef _SC_BARRIERS
#error "_SC_BARRIERS is not defined"
#endif
#ifndef _SC_BC_BASE_MAX
#error "_SC_BC_BASE_MAX is not defined"
#endif
#ifndef _SC_BC_DIM_MAX
#error "_SC_BC_DIM_MAX is not defined"
#endif
#ifndef _SC_BC_SCALE_MAX
#error "_SC_BC_SCALE_MAX is not defined"
#endif
#ifndef _SC_BC_STRING_MAX
#error "_SC_BC_STRING_MAX is not defined"
#endif
#ifndef _SC_CHILD_MAX
#error "_SC_CHILD_MAX is not defined"
#endif
#ifndef _SC_CLK_TCK
#error "_SC_CLK_TCK is not defined"
#endif
#ifndef _SC_CLOCK_SELECTION
#error "_SC_CLOCK_SELECTION is not defined"
#endif
#ifndef _SC_COLL_WEIGHTS_MAX
#error "_SC_COLL_WEIGHTS_MAX is not defined"
#endif
#ifndef _SC_CPUTIME
#error "_SC_CPUTIME is not defined"
#endif
#ifndef _SC_DELAYTIMER_MAX
#error "_SC_DELAYTIMER_MAX is not defined"
#endif
#ifndef _SC_EXPR_NEST_MAX
#error "_SC_EXPR_NEST_MAX is not defined"
#endif
#ifndef _SC_FSYNC
#error "_SC_FSYNC is not defined"
#endif
#ifndef _SC_GETGR_R_SIZE_MAX
#error "_SC_GETGR_R_SIZE_MAX is not defined"
#endif
#ifndef _SC_GETPW_R_SIZE_MAX
#error "_SC_GETPW_R_SIZE_MAX is not defined"
#endif
#ifndef _SC_HOST_NAME_MAX
#error "_SC_HOST_NAME_MAX is not defined"
#endif
#ifndef _SC_IOV_MAX
#error "_SC_IOV_MAX is not defined"
#endif
#ifndef _SC_IPV6
#error "_SC_IPV6 is not defined"
#endif
#ifndef _SC_JOB_CONTROL
#error "_SC_JOB_CONTROL is not defined"
#endif
#ifndef _SC_LINE_MAX
#error "_SC_LINE_MAX is not defined"
#endif
#ifndef _SC_LOGIN_NAME_MAX
#error "_SC_LOGIN_NAME_MAX is not defined"
#endif
#ifndef _SC_MAPPED_FILES
#error "_SC_MAPPED_FILES is not defined"
#endif
#ifndef _SC_MEMLOCK
#error "_SC_MEMLOCK is not defined"
#endif
#ifndef _SC_MEMLOCK_RANGE
#error "_SC_MEMLOCK_RANGE is not defined"
#endif
#ifndef _SC_MEMORY_PROTECTION
#error "_SC_MEMORY_PROTECTION is not defined"
#endif
#ifndef _SC_MESSAGE_PASSING
#error "_SC_MESSAGE_PASSING is not defined"
#endif
#ifndef _SC_MONOTONIC_CLOCK
#error "_SC_MONOTONIC_CLOCK is not defined"
#endif
#ifndef _SC_MQ_OPEN_MAX
#error "_SC_MQ_OPEN_MAX is not defined"
#endif
#ifndef _SC_MQ_PRIO_MAX
#error "_SC_MQ_PRIO_MAX is not defined"
#endif
#ifndef _SC_NGROUPS_MAX
#error "_SC_NGROUPS_MAX is not defined"
#endif
#ifndef _SC_OPEN_MAX
#error "_SC_OPEN_MAX is not defined"
#endif
#ifndef _SC_PAGE_SIZE
#error "_SC_PAGE_SIZE is not defined"
#endif
#ifndef _SC_PAGESIZE
#error "_SC_PAGESIZE is not defined"
#endif
#ifndef _SC_PRIORITIZED_IO
#error "_SC_PRIORITIZED_IO is not defined"
#endif
#ifndef _SC_PRIORITY_SCHEDULING
#error "_SC_PRIORITY_SCHEDULING is not defined"
#endif
#ifndef _SC_RAW_SOCKETS
#error "_SC_RAW_SOCKETS is not defined"
#endif
#ifndef _SC_RE_DUP_MAX
#error "_SC_RE_DUP_MAX is not defined"
#endif
#ifndef _SC_READER_WRITER_LOCKS
#error "_SC_READER_WRITER_LOCKS is not defined"
#endif
#ifndef _SC_REALTIME_SIGNALS
#error "_SC_REALTIME_SIGNALS is not defined"
#endif
#ifndef _SC_REGEXP
#error "_SC_REGEXP is not defined"
#endif
#ifndef _SC_RTSIG_MAX
#error "_SC_RTSIG_MAX is not defined"
#endif
#ifndef _SC_SAVED_IDS
#error "_SC_SAVED_IDS is not defined"
#endif
#ifndef _SC_SEM_NSEMS_MAX
#error "_SC_SEM_NSEMS_MAX is not defined"
#endif
#ifndef _SC_SEM_VALUE_MAX
#error "_SC_SEM_VALUE_MAX is not defined"
#endif
#ifndef _SC_SEMAPHORES
#error "_SC_SEMAPHORES is not defined"
#endif
#ifndef _SC_SHARED_MEMORY_OBJECTS
#error "_SC_SHARED_MEMORY_OBJECTS is not defined"
#endif
#ifndef _SC_SHELL
#error "_SC_SHELL is not defined"
#endif
#ifndef _SC_SIGQUEUE_MAX
#error "_SC_SIGQUEUE_MAX is not defined"
#endif
#ifndef _SC_SPAWN
#error "_SC_SPAWN is not defined"
#endif
#ifndef _SC_SPIN_LOCKS
#error "_SC_SPIN_LOCKS is not defined"
#endif
#ifndef _SC_SPORADIC_SERVER
#error "_SC_SPORADIC_SERVER is not defined"
#endif
#ifndef _SC_SS_REPL_MAX
#error "_SC_SS_REPL_MAX is not defined"
#endif
#ifndef _SC_STREAM_MAX
#error "_SC_STREAM_MAX is not defined"
#endif
#ifndef _SC_SYMLOOP_MAX
#error "_SC_SYMLOOP_MAX is not defined"
#endif
#ifndef _SC_SYNCHRONIZED_IO
#error "_SC_SYNCHRONIZED_IO is not defined"
#endif
#ifndef _SC_THREAD_ATTR_STACKADDR
#error "_SC_THREAD_ATTR_STACKADDR is not defined"
#endif
#ifndef _SC_THREAD_ATTR_STACKSIZE
#error "_SC_THREAD_ATTR_STACKSIZE is not defined"
#endif
#ifndef _SC_THREAD_CPUTIME
#error "_SC_THREAD_CPUTIME is not defined"
#endif
#ifndef _SC_THREAD_DESTRUCTOR_ITERATIONS
#error "_SC_THREAD_DESTRUCTOR_ITERATIONS is not defined"
#endif
#ifndef _SC_THREAD_KEYS_MAX
#error "_SC_THREAD_KEYS_MAX is not defined"
#endif
#ifndef _SC_THREAD_PRIO_INHERIT
#error "_SC_THREAD_PRIO_INHERIT is not defined"
#endif
#ifndef _SC_THREAD_PRIO_PROTECT
#error "_SC_THREAD_PRIO_PROTECT is not defined"
#endif
#ifndef _SC_THREAD_PRIORITY_SCHEDULING
#error "_SC_THREAD_PRIORITY_SCHEDULING is not defined"
#endif
#ifndef _SC_THREAD_PROCESS_SHARED
#error "_SC_THREAD_PROCESS_SHARED is not defined"
#endif
#ifndef _SC_THREAD_ROBUST_PRIO_INHERIT
#error "_SC_THREAD_ROBUST_PRIO_INHERIT is not defined"
#endif
#ifndef _SC_THREAD_ROBUST_PRIO_PROTECT
#error "_SC_THREAD_ROBUST_PRIO_PROTECT is not defined"
#endif
#ifndef _SC_THREAD_SAFE_FUNCTIONS
#error "_SC_THREAD_SAFE_FUNCTIONS is not defined"
#endif
#ifndef _SC_THREAD_SPORADIC_SERVER
#error "_SC_THREAD_SPORADIC_SERVER is not defined"
#endif
#ifndef _SC_THREAD_STACK_MIN
#error "_SC_THREAD_STACK_MIN is not defined"
#endif
#ifndef _SC_THREAD_THREADS_MAX
#error "_SC_THREAD_THREADS_MAX is not defined"
#endif
#ifndef _SC_THREADS
#error "_SC_THREADS is not defined"
#endif
#ifndef _SC_TIMEOUTS
#error "_SC_TIMEOUTS is not defined"
#endif
#ifndef _SC_TIMER_MAX
#error "_SC_TIMER_MAX is not defined"
#endif
#ifndef _SC_TIMERS
#error "_SC_TIMERS is not defined"
#endif
#ifndef _SC_TTY_NAME_MAX
#error "_SC_TTY_NAME_MAX is not defined"
#endif
#ifndef _SC_TYPED_MEMORY_OBJECTS
#error "_SC_TYPED_MEMORY_OBJECTS is not defined"
#endif
#ifndef _SC_TZNAME_MAX
#error "_SC_TZNAME_MAX is not defined"
#endif
#ifndef _SC_V7_ILP32_OFF32
#error "_SC_V7_ILP32_OFF32 is not defined"
#endif
#ifndef _SC_V7_ILP32_OFFBIG
#error "_SC_V7_ILP32_OFFBIG is not defined"
#endif
#ifndef _SC_V7_LP64_OFF64
#error "_SC_V7_LP64_OFF64 is not defined"
#endif
#ifndef _SC_V7_LPBIG_OFFBIG
#error "_SC_V7_LPBIG_OFFBIG is not defined"
#endif
#ifndef _SC_VERSION
#error "_SC_VERSION is not defined"
#endif
#ifndef _SC_TRACE
#error "_SC_TRACE is not defined"
#endif
#ifndef _SC_TRACE_EVENT_FILTER
#error "_SC_TRACE_EVENT_FILTER is not defined"
#endif
#ifndef _SC_TRACE_EVENT_NAME_MAX
#error "_SC_TRACE_EVENT_NAME_MAX is not defined"
#endif
#ifndef _SC_TRACE_INHERIT
#error "_SC_TRACE_INHERIT is not defined"
#endif
#ifndef _SC_TRACE_LOG
#error "_SC_TRACE_LOG is not defined"
#endif
#ifndef _SC_TRACE_NAME_MAX
#error "_SC_TRACE_NAME_MAX is not defined"
#endif
#ifndef _SC_TRACE_SYS_MAX
#error "_SC_TRACE_SYS_MAX is not defined"
#endif
#ifndef _SC_TRACE_USER_EVENT_MAX
#error "_SC_TRACE_USER_EVENT_MAX is not defined"
#endif
#ifndef _SC_V6_ILP32_OFF32
#error "_SC_V6_ILP32_OFF32 is not defined"
#endif
#ifndef _SC_V6_ILP32_OFFBIG
#error "_SC_V6_ILP32_OFFBIG is not defined"
#endif
#ifndef _SC_V6_LP64_OFF64
#error "_SC_V6_LP64_OFF64 is not defined"
#endif
#ifndef _SC_V6_LPBIG_OFFBIG
#error "_SC_V6_LPBIG_OFFBIG is not defined"
#endif
#ifndef _SC_XOPEN_CRYPT
#error "_SC_XOPEN_CRYPT is not defined"
#endif
#ifndef _SC_XOPEN_ENH_I18N
#error "_SC_XOPEN_ENH_I18N is not defined"
#endif
#ifndef _SC_XOPEN_REALTIME
#error "_SC_XOPEN_REALTIME is not defined"
#endif
#ifndef _SC_XOPEN_REALTIME_THREADS
#error "_SC_XOPEN_REALTIME_THREADS is not defined"
#endif
#ifndef _SC_XOPEN_SHM
#error "_SC_XOPEN_SHM is not defined"
#endif
#ifndef _SC_XOPEN_STREAMS
#error "_SC_XOPEN_STREAMS is not defined"
#endif
#ifndef _SC_XOPEN_UNIX
#error "_SC_XOPEN_UNIX is not defined"
#endif
#ifndef _SC_XOPEN_VERSION
#error "_SC_XOPEN_VERSION is not defined"
#endif
#ifndef _CS_POSIX_V6_ILP32_OFF32_CFLAGS
#error "_CS_POSIX_V6_ILP32_OFF32_CFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V6_ILP32_OFF32_LDFLAGS
#error "_CS_POSIX_V6_ILP32_OFF32_LDFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V6_ILP32_OFF32_LIBS
#error "_CS_POSIX_V6_ILP32_OFF32_LIBS is not defined"
#endif
#ifndef _CS_POSIX_V6_ILP32_OFFBIG_CFLAGS
#error "_CS_POSIX_V6_ILP32_OFFBIG_CFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V6_ILP32_OFFBIG_LDFLAGS
#error "_CS_POSIX_V6_ILP32_OFFBIG_LDFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V6_ILP32_OFFBIG_LIBS
#error "_CS_POSIX_V6_ILP32_OFFBIG_LIBS is not defined"
#endif
#ifndef _CS_POSIX_V6_LP64_OFF64_CFLAGS
#error "_CS_POSIX_V6_LP64_OFF64_CFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V6_LP64_OFF64_LDFLAGS
#error "_CS_POSIX_V6_LP64_OFF64_LDFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V6_LP64_OFF64_LIBS
#error "_CS_POSIX_V6_LP64_OFF64_LIBS is not defined"
#endif
#ifndef _CS_POSIX_V6_LPBIG_OFFBIG_CFLAGS
#error "_CS_POSIX_V6_LPBIG_OFFBIG_CFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V6_LPBIG_OFFBIG_LDFLAGS
#error "_CS_POSIX_V6_LPBIG_OFFBIG_LDFLAGS is not defined"
#endif
#ifndef _CS_POSIX_V6_LPBIG_OFFBIG_LIBS
#error "_CS_POSIX_V6_LPBIG_OFFBIG_LIBS is not defined"
#endif
#ifndef _CS_POSIX_V6_WIDTH_RESTRICTED_ENVS
#error "_CS_POSIX_V6_WIDTH_RESTRICTED_ENVS is not defined"
#endif
#ifndef _CS_V6_ENV
#error "_CS_V6_ENV is not defined"
#endif
#ifndef FD_SETSIZE
#error "FD_SETSIZE is not defined"
#endif
#ifndef FD_CLR
#error "FD_CLR is not defined"
#endif
#ifndef FD_ISSET
#error "FD_ISSET is not defined"
#endif
#ifndef FD_SET
#error "FD_SET is not defined"
#endif
#ifndef FD_ZERO
#error "FD_ZERO is not defined"
#endif

#ifdef __GARVEK__
#if defined (SIG_HOLD) || defined (WCONTINUED) || defined (M_PI) || defined (F_LOCK) || defined (IXANY) \
    || defined (P_tmpdir) || defined (IOV_MAX) || defined (_XOPEN_VERSION)
#error "an X/Open name is defined by the POSIX library"
#endif
#endif

/* The values POSIX gives for conditionals. */
#if _POSIX_VERSION < 200809L || _POSIX2_VERSION < 200809L || _POSIX_THREADS <= 0 || _POSIX_TIMERS <= 0
#error "not a POSIX.1-2008 system"
#endif
#if _POSIX_PATH_MAX != 256 || _POSIX_NAME_MAX != 14 || _POSIX_OPEN_MAX != 20
#error "the minimum limits are not POSIX's"
#endif

/* Getting this far means none of the active #error lines fired; the checking is done by the
   preprocessor, not by this function. A name added to the list needs its header among the includes
   above the checks, and a name the host's headers lack belongs inside a __GARVEK__ block. The
   X/Open test is also limited to __GARVEK__, so the host may define those names freely. In the
   value tests an undefined name counts as 0, so a version, thread or timer macro that is absent
   fails in the same way as one that is too low. */
int defined_names (void)
{
  /* The 0 is a fixed value and says nothing about how many names were checked. */
  return 0;
}
