/*
** unix.h: the unix and unixstrict libraries: the POSIX library of
** posix.h and what the X/Open System Interfaces option of POSIX adds to
** its headers, written for Garvek from the text of POSIX.  With
** GARVEK_STRICT the functions name the file system and internal state
** they use and change, as in posix.h.
*/
#include "posix.h"

/* ---- <stdlib.h> ---- */

#ifdef GARVEK_STRICT
extern long random(void) /*@globals internalState@*/ /*@modifies internalState@*/;
extern void srandom(unsigned int seed) /*@globals internalState@*/ /*@modifies internalState@*/;
extern int putenv(char *string) /*@modifies errno@*/;
extern char *mktemp(/*@returned@*/ char *template)
  /*@globals fileSystem@*/ /*@modifies *template, fileSystem@*/;
extern double drand48(void) /*@globals internalState@*/ /*@modifies internalState@*/;
extern long lrand48(void) /*@globals internalState@*/ /*@modifies internalState@*/;
extern void srand48(long seedval) /*@globals internalState@*/ /*@modifies internalState@*/;
#else
extern long random(void);
extern void srandom(unsigned int seed);
extern int putenv(char *string) /*@modifies errno@*/;
extern char *mktemp(/*@returned@*/ char *template) /*@modifies *template@*/;
extern double drand48(void);
extern long lrand48(void);
extern void srand48(long seedval);
#endif

/* ---- <string.h> ---- */

extern /*@null@*/ void *memccpy(/*@out@*/ void *s1, const void *s2, int c, size_t n) /*@modifies *s1@*/;

/* ---- <strings.h> ---- */

extern int ffs(int i);

/* ---- <stdio.h> ---- */

#ifdef GARVEK_STRICT
extern /*@null@*/ /*@only@*/ char *tempnam(/*@null@*/ const char *dir, /*@null@*/ const char *pfx)
  /*@globals fileSystem@*/ /*@modifies fileSystem@*/;
#else
extern /*@null@*/ /*@only@*/ char *tempnam(/*@null@*/ const char *dir, /*@null@*/ const char *pfx)
  /*@modifies errno@*/;
#endif

/* ---- <unistd.h> ---- */

#ifdef GARVEK_STRICT
extern long gethostid(void);
extern int nice(int incr) /*@modifies errno@*/;
extern int setregid(gid_t rgid, gid_t egid) /*@modifies errno@*/;
extern int setreuid(uid_t ruid, uid_t euid) /*@modifies errno@*/;
extern void sync(void) /*@globals fileSystem@*/ /*@modifies fileSystem@*/;
extern pid_t vfork(void);
#else
extern long gethostid(void);
extern int nice(int incr) /*@modifies errno@*/;
extern int setregid(gid_t rgid, gid_t egid) /*@modifies errno@*/;
extern int setreuid(uid_t ruid, uid_t euid) /*@modifies errno@*/;
extern void sync(void);
extern pid_t vfork(void);
#endif

/* ---- <sys/stat.h> ---- */

#ifdef GARVEK_STRICT
extern int mknod(const char *path, mode_t mode, dev_t dev)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern int mknod(const char *path, mode_t mode, dev_t dev) /*@modifies errno@*/;
#endif

/* ---- <dirent.h> ---- */

#ifdef GARVEK_STRICT
extern long telldir(DIR *dirp) /*@globals fileSystem@*/ /*@modifies fileSystem@*/;
extern void seekdir(DIR *dirp, long loc) /*@globals fileSystem@*/ /*@modifies *dirp, fileSystem@*/;
#else
extern long telldir(DIR *dirp);
extern void seekdir(DIR *dirp, long loc) /*@modifies *dirp@*/;
#endif

/* ---- <pwd.h> and <grp.h> ---- */

extern /*@null@*/ /*@observer@*/ struct passwd *getpwent(void);
extern void setpwent(void);
extern void endpwent(void);
extern /*@null@*/ /*@observer@*/ struct group *getgrent(void);
extern void setgrent(void);
extern void endgrent(void);

/* ---- <signal.h> ---- */

extern int killpg(pid_t pgrp, int sig) /*@modifies errno@*/;
extern int siginterrupt(int sig, int flag);

/* ---- <sys/wait.h> ---- */

/*@constant int WCONTINUED; @*/
extern int /*@alt lltX_bool@*/ WIFCONTINUED(int stat_val) /*@modifies nothing@*/;

/* ---- <signal.h> ---- */

/*@constant void (*SIG_HOLD)(int); @*/

/* ---- <limits.h> ---- */

/*@constant int IOV_MAX; @*/

/* ---- <math.h> ---- */

/*@constant double M_E; @*/
/*@constant double M_LOG2E; @*/
/*@constant double M_LOG10E; @*/
/*@constant double M_LN2; @*/
/*@constant double M_LN10; @*/
/*@constant double M_PI; @*/
/*@constant double M_PI_2; @*/
/*@constant double M_PI_4; @*/
/*@constant double M_1_PI; @*/
/*@constant double M_2_PI; @*/
/*@constant double M_2_SQRTPI; @*/
/*@constant double M_SQRT2; @*/
/*@constant double M_SQRT1_2; @*/
/*@constant float MAXFLOAT; @*/

/* ---- <stdio.h> ---- */

/*@constant char *P_tmpdir; @*/

/* ---- <unistd.h> ---- */

/*@constant int F_LOCK; @*/
/*@constant int F_TEST; @*/
/*@constant int F_TLOCK; @*/
/*@constant int F_ULOCK; @*/

#ifdef GARVEK_STRICT
extern int lockf(int fildes, int function, off_t size) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern int lockf(int fildes, int function, off_t size) /*@modifies errno@*/;
#endif

/* ---- <termios.h> ---- */

/*@constant tcflag_t IXANY; @*/
/*@constant tcflag_t ONLCR; @*/
/*@constant tcflag_t OCRNL; @*/
/*@constant tcflag_t ONOCR; @*/
/*@constant tcflag_t ONLRET; @*/
/*@constant tcflag_t OFDEL; @*/
/*@constant tcflag_t OFILL; @*/
/*@constant tcflag_t NLDLY; @*/
/*@constant tcflag_t NL0; @*/
/*@constant tcflag_t NL1; @*/
/*@constant tcflag_t CRDLY; @*/
/*@constant tcflag_t CR0; @*/
/*@constant tcflag_t CR1; @*/
/*@constant tcflag_t CR2; @*/
/*@constant tcflag_t CR3; @*/
/*@constant tcflag_t TABDLY; @*/
/*@constant tcflag_t TAB0; @*/
/*@constant tcflag_t TAB1; @*/
/*@constant tcflag_t TAB2; @*/
/*@constant tcflag_t TAB3; @*/
/*@constant tcflag_t BSDLY; @*/
/*@constant tcflag_t BS0; @*/
/*@constant tcflag_t BS1; @*/
/*@constant tcflag_t VTDLY; @*/
/*@constant tcflag_t VT0; @*/
/*@constant tcflag_t VT1; @*/
/*@constant tcflag_t FFDLY; @*/
/*@constant tcflag_t FF0; @*/
/*@constant tcflag_t FF1; @*/

/* ---- <time.h> ---- */

extern int daylight;
extern long timezone;
extern int getdate_err;

extern /*@null@*/ /*@observer@*/ struct tm *getdate(const char *string) /*@modifies getdate_err@*/;
extern /*@null@*/ /*@dependent@*/ char *strptime(const char *buf, const char *format, /*@out@*/ struct tm *tm)
  /*@modifies *tm@*/;

/* ---- <unistd.h>, <stdlib.h>, <signal.h>, <ctype.h>, <wchar.h>, <math.h>
** and <sys/stat.h>: the rest of what the X/Open System Interfaces add ---- */

extern /*@null@*/ /*@observer@*/ char *crypt(const char *key, const char *salt) /*@modifies errno@*/;
extern pid_t getpgid(pid_t pid) /*@modifies errno@*/;
extern pid_t getsid(pid_t pid) /*@modifies errno@*/;
extern pid_t setpgrp(void);
extern void swab(const void *src, /*@out@*/ void *dest, ssize_t nbytes) /*@modifies *dest@*/;

extern long a64l(const char *s) /*@modifies nothing@*/;
extern /*@observer@*/ char *l64a(long value) /*@modifies internalState@*/;
extern double erand48(unsigned short xsubi[]) /*@modifies xsubi@*/;
extern long jrand48(unsigned short xsubi[]) /*@modifies xsubi@*/;
extern void lcong48(unsigned short param[]) /*@modifies internalState@*/;
extern long mrand48(void) /*@modifies internalState@*/;
extern long nrand48(unsigned short xsubi[]) /*@modifies xsubi@*/;
extern /*@observer@*/ unsigned short *seed48(unsigned short seed16v[]) /*@modifies internalState@*/;
extern int grantpt(int fildes) /*@modifies errno@*/;
extern int unlockpt(int fildes) /*@modifies errno@*/;
extern int posix_openpt(int oflag) /*@modifies errno@*/;
extern /*@null@*/ /*@observer@*/ char *ptsname(int fildes) /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ char *initstate(unsigned int seed, char *state, size_t size)
  /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ char *setstate(char *state) /*@modifies internalState@*/;
/* realpath allocates the name it answers when resolved_name is null. */
extern /*@null@*/ char *realpath(const char *file_name, /*@null@*/ /*@out@*/ /*@returned@*/ char *resolved_name)
  /*@modifies *resolved_name, errno@*/;

extern int sighold(int sig) /*@modifies errno@*/;
extern int sigignore(int sig) /*@modifies errno@*/;
extern int sigpause(int sig) /*@modifies errno@*/;
extern int sigrelse(int sig) /*@modifies errno@*/;
extern void (*sigset(int sig, /*@null@*/ void (*disp)(int)))(int) /*@modifies errno@*/;

extern int /*@alt lltX_bool@*/ isascii(int c) /*@modifies nothing@*/;
extern int toascii(int c) /*@modifies nothing@*/;
extern int _tolower(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int _toupper(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;

extern int wcwidth(wchar_t wc) /*@modifies nothing@*/;
extern int wcswidth(const wchar_t *pwcs, size_t n) /*@modifies nothing@*/;

extern int signgam;

extern double j0(double x) /*@modifies nothing@*/;
extern double j1(double x) /*@modifies nothing@*/;
extern double jn(int n, double x) /*@modifies nothing@*/;
extern double y0(double x) /*@modifies errno@*/;
extern double y1(double x) /*@modifies errno@*/;
extern double yn(int n, double x) /*@modifies errno@*/;

#ifdef GARVEK_STRICT
extern int mknodat(int fd, const char *path, mode_t mode, dev_t dev)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern int mknodat(int fd, const char *path, mode_t mode, dev_t dev) /*@modifies errno@*/;
#endif

/* ---- <setjmp.h> ---- */

/* _setjmp and _longjmp leave the signal mask alone; a jmp_buf is passed as
** its first element. */
extern int _setjmp(/*@out@*/ long *env) /*@modifies *env@*/;
extern /*@exits@*/ void _longjmp(long *env, int val);
