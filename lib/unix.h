/*
** unix.h: the unix and unixstrict libraries: the POSIX library of
** posix.h and what the X/Open System Interfaces option of POSIX adds to
** its headers, written for Garvek from the text of POSIX.
*/
#include "posix.h"

/* ---- <stdlib.h> ---- */

extern long random(void);
extern void srandom(unsigned int seed);
extern int putenv(char *string) /*@modifies errno@*/;
extern /*@null@*/ /*@only@*/ char *mktemp(/*@returned@*/ char *template) /*@modifies *template@*/;
extern int mkstemp(char *template) /*@modifies *template, errno@*/;
extern double drand48(void);
extern long lrand48(void);
extern void srand48(long seedval);

/* ---- <string.h> ---- */

extern /*@null@*/ /*@only@*/ char *strdup(const char *s1);
extern /*@null@*/ void *memccpy(/*@out@*/ void *s1, const void *s2, int c, size_t n) /*@modifies *s1@*/;

/* ---- <strings.h> ---- */

extern int ffs(int i);

/* ---- <stdio.h> ---- */

extern /*@null@*/ /*@dependent@*/ FILE *popen(const char *command, const char *mode) /*@modifies errno@*/;
extern int pclose(FILE *stream) /*@modifies errno@*/;
extern /*@null@*/ /*@only@*/ char *tempnam(/*@null@*/ const char *dir, /*@null@*/ const char *pfx);

/* ---- <unistd.h> ---- */

extern int fchdir(int fildes) /*@modifies errno@*/;
extern int fchown(int fildes, uid_t owner, gid_t group) /*@modifies errno@*/;
extern int fsync(int fildes) /*@modifies errno@*/;
extern int ftruncate(int fildes, off_t length) /*@modifies errno@*/;
extern long gethostid(void);
extern int lchown(const char *path, uid_t owner, gid_t group) /*@modifies errno@*/;
extern int nice(int incr) /*@modifies errno@*/;
extern int readlink(const char *path, /*@out@*/ char *buf, size_t bufsize) /*@modifies *buf, errno@*/;
extern int setregid(gid_t rgid, gid_t egid) /*@modifies errno@*/;
extern int setreuid(uid_t ruid, uid_t euid) /*@modifies errno@*/;
extern int symlink(const char *path1, const char *path2) /*@modifies errno@*/;
extern void sync(void);
extern int truncate(const char *path, off_t length) /*@modifies errno@*/;
extern pid_t vfork(void);

/* ---- <sys/stat.h> ---- */

extern int fchmod(int fildes, mode_t mode) /*@modifies errno@*/;
extern int lstat(const char *path, /*@out@*/ struct stat *buf) /*@modifies *buf, errno@*/;
extern int mknod(const char *path, mode_t mode, dev_t dev) /*@modifies errno@*/;

/* ---- <dirent.h> ---- */

extern long telldir(DIR *dirp);
extern void seekdir(DIR *dirp, long loc) /*@modifies *dirp@*/;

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
