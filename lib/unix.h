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
extern int mkstemp(char *template) /*@globals fileSystem@*/ /*@modifies *template, errno, fileSystem@*/;
extern double drand48(void) /*@globals internalState@*/ /*@modifies internalState@*/;
extern long lrand48(void) /*@globals internalState@*/ /*@modifies internalState@*/;
extern void srand48(long seedval) /*@globals internalState@*/ /*@modifies internalState@*/;
#else
extern long random(void);
extern void srandom(unsigned int seed);
extern int putenv(char *string) /*@modifies errno@*/;
extern char *mktemp(/*@returned@*/ char *template) /*@modifies *template@*/;
extern int mkstemp(char *template) /*@modifies *template, errno@*/;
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
extern int fchdir(int fildes) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fchown(int fildes, uid_t owner, gid_t group)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fsync(int fildes) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int ftruncate(int fildes, off_t length) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern long gethostid(void);
extern int lchown(const char *path, uid_t owner, gid_t group)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int nice(int incr) /*@modifies errno@*/;
extern int readlink(const char *path, /*@out@*/ char *buf, size_t bufsize)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern int setregid(gid_t rgid, gid_t egid) /*@modifies errno@*/;
extern int setreuid(uid_t ruid, uid_t euid) /*@modifies errno@*/;
extern int symlink(const char *path1, const char *path2)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern void sync(void) /*@globals fileSystem@*/ /*@modifies fileSystem@*/;
extern int truncate(const char *path, off_t length) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern pid_t vfork(void);
#else
extern int fchdir(int fildes) /*@modifies errno@*/;
extern int /*@alt void@*/ fchown(int fildes, uid_t owner, gid_t group) /*@modifies errno@*/;
extern int /*@alt void@*/ fsync(int fildes) /*@modifies errno@*/;
extern int ftruncate(int fildes, off_t length) /*@modifies errno@*/;
extern long gethostid(void);
extern int /*@alt void@*/ lchown(const char *path, uid_t owner, gid_t group) /*@modifies errno@*/;
extern int nice(int incr) /*@modifies errno@*/;
extern int readlink(const char *path, /*@out@*/ char *buf, size_t bufsize) /*@modifies *buf, errno@*/;
extern int setregid(gid_t rgid, gid_t egid) /*@modifies errno@*/;
extern int setreuid(uid_t ruid, uid_t euid) /*@modifies errno@*/;
extern int /*@alt void@*/ symlink(const char *path1, const char *path2) /*@modifies errno@*/;
extern void sync(void);
extern int truncate(const char *path, off_t length) /*@modifies errno@*/;
extern pid_t vfork(void);
#endif

/* ---- <sys/stat.h> ---- */

#ifdef GARVEK_STRICT
extern int fchmod(int fildes, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int lstat(const char *path, /*@out@*/ struct stat *buf)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern int mknod(const char *path, mode_t mode, dev_t dev)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern int /*@alt void@*/ fchmod(int fildes, mode_t mode) /*@modifies errno@*/;
extern int lstat(const char *path, /*@out@*/ struct stat *buf) /*@modifies *buf, errno@*/;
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
extern int WIFCONTINUED(int stat_val);
