/* Every name the UNIX library adds to the POSIX library for the headers
** it hides (what the X/Open System Interfaces add): each function as a
** pointer of the type the standard gives it, each constant, and the macros
** used as their manuals show.  The host's compiler takes this file with
** the host's headers as the checker takes it with the library. */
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

/* Every function, as a pointer of the type the standard gives it. */
long (*p_random)(void) = random;
/* Nothing is called here: the initialization compiles cleanly only if the declared pointer type is
   compatible with the header's prototype. Parameter names play no part in that. */
void (*p_srandom)(unsigned int seed) = srandom;
int (*p_putenv)(char *string) = putenv;
/* The template is a plain char pointer because mktemp writes the generated name into it, so a
   string literal is no valid argument. */
char *(*p_mktemp)(char *template) = mktemp;
double (*p_drand48)(void) = drand48;
long (*p_lrand48)(void) = lrand48;
void (*p_srand48)(long seedval) = srand48;
void *(*p_memccpy)(void *s1, const void *s2, int c, size_t n) = memccpy;
int (*p_ffs)(int i) = ffs;
char *(*p_tempnam)(const char *dir, const char *pfx) = tempnam;
long (*p_gethostid)(void) = gethostid;
int (*p_nice)(int incr) = nice;
int (*p_setregid)(gid_t rgid, gid_t egid) = setregid;
int (*p_setreuid)(uid_t ruid, uid_t euid) = setreuid;
void (*p_sync)(void) = sync;
pid_t (*p_vfork)(void) = vfork;
int (*p_mknod)(const char *path, mode_t mode, dev_t dev) = mknod;
long (*p_telldir)(DIR *dirp) = telldir;
void (*p_seekdir)(DIR *dirp, long loc) = seekdir;
struct passwd *(*p_getpwent)(void) = getpwent;
void (*p_setpwent)(void) = setpwent;
void (*p_endpwent)(void) = endpwent;
struct group *(*p_getgrent)(void) = getgrent;
void (*p_setgrent)(void) = setgrent;
void (*p_endgrent)(void) = endgrent;
int (*p_killpg)(pid_t pgrp, int sig) = killpg;
int (*p_siginterrupt)(int sig, int flag) = siginterrupt;
int (*p_lockf)(int fildes, int function, off_t size) = lockf;
/* These three are int and long variables rather than functions, so their addresses are taken with
   an explicit ampersand. */
int *p_daylight = &daylight;
long *p_timezone = &timezone;
int *p_getdate_err = &getdate_err;
struct tm *(*p_getdate)(const char *string) = getdate;
char *(*p_strptime)(const char *buf, const char *format, struct tm *tm) = strptime;
char *(*p_crypt)(const char *key, const char *salt) = crypt;
pid_t (*p_getpgid)(pid_t pid) = getpgid;
pid_t (*p_getsid)(pid_t pid) = getsid;
pid_t (*p_setpgrp)(void) = setpgrp;
void (*p_swab)(const void *src, void *dest, ssize_t nbytes) = swab;
long (*p_a64l)(const char *s) = a64l;
char *(*p_l64a)(long value) = l64a;
/* An array parameter is adjusted to a pointer, so xsubi[] here matches a prototype that writes it
   as xsubi[3]. */
double (*p_erand48)(unsigned short xsubi[]) = erand48;
long (*p_jrand48)(unsigned short xsubi[]) = jrand48;
void (*p_lcong48)(unsigned short param[]) = lcong48;
long (*p_mrand48)(void) = mrand48;
long (*p_nrand48)(unsigned short xsubi[]) = nrand48;
unsigned short *(*p_seed48)(unsigned short seed16v[]) = seed48;
int (*p_grantpt)(int fildes) = grantpt;
int (*p_unlockpt)(int fildes) = unlockpt;
int (*p_posix_openpt)(int oflag) = posix_openpt;
char *(*p_ptsname)(int fildes) = ptsname;
char *(*p_initstate)(unsigned int seed, char *state, size_t size) = initstate;
char *(*p_setstate)(char *state) = setstate;
char *(*p_realpath)(const char *file_name, char *resolved_name) = realpath;
int (*p_sighold)(int sig) = sighold;
int (*p_sigignore)(int sig) = sigignore;
int (*p_sigpause)(int sig) = sigpause;
int (*p_sigrelse)(int sig) = sigrelse;
/* Read from the inside out: a pointer to a function that takes an int and a handler and returns a
   handler, the same shape as signal. */
void (*(*p_sigset)(int, void (*)(int)))(int) = sigset;
int (*p_isascii)(int c) = isascii;
int (*p_toascii)(int c) = toascii;
/* The object's name is p_ followed by the function's own name, hence the two underscores. */
int (*p__tolower)(int c) = _tolower;
int (*p__toupper)(int c) = _toupper;
int (*p_wcwidth)(wchar_t wc) = wcwidth;
int (*p_wcswidth)(const wchar_t *pwcs, size_t n) = wcswidth;
int *p_signgam = &signgam;
double (*p_j0)(double x) = j0;
double (*p_j1)(double x) = j1;
double (*p_jn)(int n, double x) = jn;
double (*p_y0)(double x) = y0;
double (*p_y1)(double x) = y1;
double (*p_yn)(int n, double x) = yn;
int (*p_mknodat)(int fd, const char *path, mode_t mode, dev_t dev) = mknodat;
/* jmp_buf is an array type, so as a parameter it becomes a pointer to its element type. */
int (*p__setjmp)(jmp_buf) = _setjmp;
void (*p__longjmp)(jmp_buf, int) = _longjmp;

/* Every constant. */
long int_constants (void)
{
  /* The total has no meaning of its own. Adding a constant makes the compiler resolve its name,
     and a name the headers lack stops the build. */
  long n = 0;
  n += (long) WCONTINUED;
  n += (long) IOV_MAX;
  n += (long) F_LOCK;
  n += (long) F_TEST;
  n += (long) F_TLOCK;
  n += (long) F_ULOCK;
  n += (long) IXANY;
  n += (long) ONLCR;
  n += (long) OCRNL;
  n += (long) ONOCR;
  n += (long) ONLRET;
  n += (long) OFDEL;
  n += (long) OFILL;
  /* The names ending in DLY are masks over a field, and the numbered names after them are values
     of that field. */
  n += (long) NLDLY;
  n += (long) NL0;
  n += (long) NL1;
  n += (long) CRDLY;
  n += (long) CR0;
  n += (long) CR1;
  n += (long) CR2;
  n += (long) CR3;
  n += (long) TABDLY;
  n += (long) TAB0;
  n += (long) TAB1;
  n += (long) TAB2;
  n += (long) TAB3;
  n += (long) BSDLY;
  n += (long) BS0;
  n += (long) BS1;
  n += (long) VTDLY;
  n += (long) VT0;
  n += (long) VT1;
  n += (long) FFDLY;
  n += (long) FF0;
  n += (long) FF1;
  return n;
}
long double real_constants (void)
{
  long double n = 0;
  n += M_E;
  n += M_LOG2E;
  n += M_LOG10E;
  n += M_LN2;
  n += M_LN10;
  /* The names that follow are easy to swap: M_PI_2 is pi/2, about 1.571, while M_2_PI is 2/pi,
     about 0.637. */
  n += M_PI;
  n += M_PI_2;
  n += M_PI_4;
  n += M_1_PI;
  n += M_2_PI;
  n += M_2_SQRTPI;
  n += M_SQRT2;
  n += M_SQRT1_2;
  /* The terms before this add up to less than 20, so MAXFLOAT, about 3.4e38, decides the size of
     the result. */
  n += MAXFLOAT;
  return n;
}
/* SIG_HOLD is a special value of handler type and not a function to call. */
void (*c_SIG_HOLD)(int) = SIG_HOLD;
char *c_P_tmpdir = P_tmpdir;

/* Waits for a state change of one child and tells whether that change was a resumption. The child
   has to be a positive process id, since the result is compared with it. */
int continued (pid_t child)
{
  int status = 0;

  /* The comparison runs first, so status is examined only after waitpid has reported this child.
     If the child ended instead of resuming, WIFCONTINUED is false and the result is 0, as it is
     when waitpid fails. */
  if (waitpid (child, &status, WCONTINUED) == child && WIFCONTINUED (status))
    {
      return 1;
    }
  return 0;
}
