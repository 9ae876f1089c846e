/*
** posix.h: the posix and posixstrict libraries: the C library of ansi.h
** and the headers of POSIX.1 (<sys/types.h>, <sys/stat.h>, <dirent.h>,
** <fcntl.h>, <grp.h>, <pwd.h>, <sys/times.h>, <sys/utsname.h>,
** <sys/wait.h>, <termios.h>, <unistd.h>, <utime.h>) with the types and
** the everyday functions that POSIX.1-2008 adds to the C headers, written
** for Garvek from the text of POSIX.  Macros become declarations as in ansi.h; with
** GARVEK_STRICT the functions that reach files name the file system they
** use and change, and no result is ignorable by design.
*/
#include "ansi.h"

/* ---- <sys/types.h> ---- */

typedef int pid_t;
typedef unsigned int uid_t;
typedef unsigned int gid_t;
typedef unsigned int mode_t;
typedef long off_t;
typedef long ssize_t;
typedef unsigned long dev_t;
typedef unsigned long ino_t;
typedef unsigned long nlink_t;
typedef long blkcnt_t;
typedef long blksize_t;
typedef unsigned long fsblkcnt_t;
typedef unsigned long fsfilcnt_t;
typedef unsigned int id_t;
typedef int key_t;
typedef long suseconds_t;
typedef int clockid_t;
typedef /*@abstract@*/ struct garvek_timer timer_t;

/* The threads' types, which the host's <pthread.h> takes from here.  They
** are opaque: a program handles them only through the functions of
** <pthread.h>, and its static initializers are constants.  A thread and a
** key are names, copied and compared as values. */
typedef /*@abstract@*/ /*@immutable@*/ struct garvek_pthread pthread_t;
typedef /*@abstract@*/ struct garvek_pthread_attr pthread_attr_t;
typedef /*@abstract@*/ struct garvek_pthread_barrier pthread_barrier_t;
typedef /*@abstract@*/ struct garvek_pthread_barrierattr pthread_barrierattr_t;
typedef /*@abstract@*/ struct garvek_pthread_cond pthread_cond_t;
typedef /*@abstract@*/ struct garvek_pthread_condattr pthread_condattr_t;
typedef /*@abstract@*/ /*@immutable@*/ struct garvek_pthread_key pthread_key_t;
typedef /*@abstract@*/ struct garvek_pthread_mutex pthread_mutex_t;
typedef /*@abstract@*/ struct garvek_pthread_mutexattr pthread_mutexattr_t;
typedef /*@abstract@*/ struct garvek_pthread_once pthread_once_t;
typedef /*@abstract@*/ struct garvek_pthread_rwlock pthread_rwlock_t;
typedef /*@abstract@*/ struct garvek_pthread_rwlockattr pthread_rwlockattr_t;
typedef /*@abstract@*/ struct garvek_pthread_spinlock pthread_spinlock_t;

/*@constant pthread_mutex_t PTHREAD_MUTEX_INITIALIZER; @*/
/*@constant pthread_cond_t PTHREAD_COND_INITIALIZER; @*/
/*@constant pthread_rwlock_t PTHREAD_RWLOCK_INITIALIZER; @*/
/*@constant pthread_once_t PTHREAD_ONCE_INIT; @*/

/* ---- <sys/stat.h> ---- */

struct stat {
  dev_t st_dev;
  ino_t st_ino;
  mode_t st_mode;
  nlink_t st_nlink;
  uid_t st_uid;
  gid_t st_gid;
  off_t st_size;
  time_t st_atime;
  time_t st_mtime;
  time_t st_ctime;
};

/*@constant mode_t S_IRWXU; @*/
/*@constant mode_t S_IRUSR; @*/
/*@constant mode_t S_IWUSR; @*/
/*@constant mode_t S_IXUSR; @*/
/*@constant mode_t S_IRWXG; @*/
/*@constant mode_t S_IRGRP; @*/
/*@constant mode_t S_IWGRP; @*/
/*@constant mode_t S_IXGRP; @*/
/*@constant mode_t S_IRWXO; @*/
/*@constant mode_t S_IROTH; @*/
/*@constant mode_t S_IWOTH; @*/
/*@constant mode_t S_IXOTH; @*/
/*@constant mode_t S_ISUID; @*/
/*@constant mode_t S_ISGID; @*/

extern int S_ISDIR(mode_t m);
extern int S_ISCHR(mode_t m);
extern int S_ISBLK(mode_t m);
extern int S_ISREG(mode_t m);
extern int S_ISFIFO(mode_t m);

#ifdef GARVEK_STRICT
extern int chmod(const char *path, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fstat(int fildes, /*@out@*/ struct stat *buf)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern int mkdir(const char *path, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int mkfifo(const char *path, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int stat(const char *path, /*@out@*/ struct stat *buf)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern mode_t umask(mode_t cmask);
#else
extern int /*@alt void@*/ chmod(const char *path, mode_t mode) /*@modifies errno@*/;
extern int fstat(int fildes, /*@out@*/ struct stat *buf) /*@modifies *buf, errno@*/;
extern int /*@alt void@*/ mkdir(const char *path, mode_t mode) /*@modifies errno@*/;
extern int mkfifo(const char *path, mode_t mode) /*@modifies errno@*/;
extern int stat(const char *path, /*@out@*/ struct stat *buf) /*@modifies *buf, errno@*/;
extern mode_t /*@alt void@*/ umask(mode_t cmask);
#endif

/* ---- <dirent.h> ---- */

typedef /*@abstract@*/ struct garvek_dir DIR;

struct dirent {
  char d_name[256];
};

#ifdef GARVEK_STRICT
extern /*@null@*/ /*@only@*/ DIR *opendir(const char *dirname)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern /*@null@*/ /*@dependent@*/ struct dirent *readdir(DIR *dirp)
  /*@globals fileSystem@*/ /*@modifies *dirp, errno, fileSystem@*/;
extern void rewinddir(DIR *dirp) /*@globals fileSystem@*/ /*@modifies *dirp, fileSystem@*/;
extern int closedir(/*@only@*/ DIR *dirp) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern /*@null@*/ /*@only@*/ DIR *opendir(const char *dirname) /*@modifies errno@*/;
extern /*@null@*/ /*@dependent@*/ struct dirent *readdir(DIR *dirp) /*@modifies *dirp, errno@*/;
extern void rewinddir(DIR *dirp) /*@modifies *dirp@*/;
extern int /*@alt void@*/ closedir(/*@only@*/ DIR *dirp) /*@modifies errno@*/;
#endif

/* ---- <fcntl.h> ---- */

/*@constant int F_DUPFD; @*/
/*@constant int F_GETFD; @*/
/*@constant int F_SETFD; @*/
/*@constant int F_GETFL; @*/
/*@constant int F_SETFL; @*/
/*@constant int F_GETLK; @*/
/*@constant int F_SETLK; @*/
/*@constant int F_SETLKW; @*/
/*@constant int FD_CLOEXEC; @*/
/*@constant int O_CREAT; @*/
/*@constant int O_EXCL; @*/
/*@constant int O_NOCTTY; @*/
/*@constant int O_TRUNC; @*/
/*@constant int O_APPEND; @*/
/*@constant int O_NONBLOCK; @*/
/*@constant int O_RDONLY; @*/
/*@constant int O_RDWR; @*/
/*@constant int O_WRONLY; @*/

struct flock {
  short l_type;
  short l_whence;
  off_t l_start;
  off_t l_len;
  pid_t l_pid;
};

#ifdef GARVEK_STRICT
extern int creat(const char *path, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fcntl(int fildes, int cmd, ...) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int open(const char *path, int oflag, ...) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern int creat(const char *path, mode_t mode) /*@modifies errno@*/;
extern int fcntl(int fildes, int cmd, ...) /*@modifies errno@*/;
extern int open(const char *path, int oflag, ...) /*@modifies errno@*/;
#endif

/* ---- <grp.h> ---- */

struct group {
  char *gr_name;
  gid_t gr_gid;
  char **gr_mem;
};

extern /*@null@*/ /*@observer@*/ struct group *getgrgid(gid_t gid);
extern /*@null@*/ /*@observer@*/ struct group *getgrnam(const char *name);

/* ---- <pwd.h> ---- */

struct passwd {
  char *pw_name;
  uid_t pw_uid;
  gid_t pw_gid;
  char *pw_dir;
  char *pw_shell;
};

extern /*@null@*/ /*@observer@*/ struct passwd *getpwuid(uid_t uid);
extern /*@null@*/ /*@observer@*/ struct passwd *getpwnam(const char *name);

/* ---- <sys/times.h> ---- */

struct tms {
  clock_t tms_utime;
  clock_t tms_stime;
  clock_t tms_cutime;
  clock_t tms_cstime;
};

extern clock_t times(/*@out@*/ struct tms *buffer) /*@modifies *buffer@*/;

/* ---- <sys/utsname.h> ---- */

struct utsname {
  char sysname[65];
  char nodename[65];
  char release[65];
  char version[65];
  char machine[65];
};

extern int uname(/*@out@*/ struct utsname *name) /*@modifies *name, errno@*/;

/* ---- <sys/wait.h> ---- */

/*@constant int WNOHANG; @*/
/*@constant int WUNTRACED; @*/

extern int WIFEXITED(int stat_val);
extern int WEXITSTATUS(int stat_val);
extern int WIFSIGNALED(int stat_val);
extern int WTERMSIG(int stat_val);
extern int WIFSTOPPED(int stat_val);
extern int WSTOPSIG(int stat_val);

extern pid_t wait(/*@null@*/ /*@out@*/ int *stat_loc) /*@modifies *stat_loc, errno@*/;
extern pid_t waitpid(pid_t pid, /*@null@*/ /*@out@*/ int *stat_loc, int options)
  /*@modifies *stat_loc, errno@*/;

/* ---- <termios.h> ---- */

typedef unsigned int tcflag_t;
typedef unsigned char cc_t;
typedef unsigned int speed_t;

/*@constant int NCCS; @*/

struct termios {
  tcflag_t c_iflag;
  tcflag_t c_oflag;
  tcflag_t c_cflag;
  tcflag_t c_lflag;
  cc_t c_cc[32];
};

/*@constant int TCSANOW; @*/
/*@constant int TCSADRAIN; @*/
/*@constant int TCSAFLUSH; @*/

extern speed_t cfgetispeed(const struct termios *termios_p);
extern speed_t cfgetospeed(const struct termios *termios_p);
extern int cfsetispeed(struct termios *termios_p, speed_t speed) /*@modifies *termios_p@*/;
extern int cfsetospeed(struct termios *termios_p, speed_t speed) /*@modifies *termios_p@*/;
extern int tcgetattr(int fildes, /*@out@*/ struct termios *termios_p) /*@modifies *termios_p, errno@*/;
extern int tcsetattr(int fildes, int optional_actions, const struct termios *termios_p) /*@modifies errno@*/;
extern int tcdrain(int fildes) /*@modifies errno@*/;
extern int tcflow(int fildes, int action) /*@modifies errno@*/;
extern int tcflush(int fildes, int queue_selector) /*@modifies errno@*/;
extern int tcsendbreak(int fildes, int duration) /*@modifies errno@*/;

/* ---- <unistd.h> ---- */

/*@constant int F_OK; @*/
/*@constant int R_OK; @*/
/*@constant int W_OK; @*/
/*@constant int X_OK; @*/
/*@constant int STDIN_FILENO; @*/
/*@constant int STDOUT_FILENO; @*/
/*@constant int STDERR_FILENO; @*/

#ifdef GARVEK_STRICT
extern /*@exits@*/ void _exit(int status);
extern int access(const char *path, int amode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern unsigned int alarm(unsigned int seconds);
extern int chdir(const char *path) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int chown(const char *path, uid_t owner, gid_t group)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int close(int fildes) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern /*@null@*/ char *ctermid(/*@null@*/ /*@out@*/ /*@returned@*/ char *s) /*@modifies *s@*/;
extern int dup(int fildes) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int dup2(int fildes, int fildes2) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int execl(const char *path, const char *arg, ...) /*@modifies errno@*/;
extern int execle(const char *path, const char *arg, ...) /*@modifies errno@*/;
extern int execlp(const char *file, const char *arg, ...) /*@modifies errno@*/;
extern int execv(const char *path, char *const argv[]) /*@modifies errno@*/;
extern int execve(const char *path, char *const argv[], char *const envp[]) /*@modifies errno@*/;
extern int execvp(const char *file, char *const argv[]) /*@modifies errno@*/;
extern pid_t fork(void) /*@modifies errno@*/;
extern long fpathconf(int fildes, int name) /*@modifies errno@*/;
extern /*@null@*/ char *getcwd(/*@out@*/ /*@returned@*/ char *buf, size_t size)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern gid_t getegid(void);
extern uid_t geteuid(void);
extern gid_t getgid(void);
extern int getgroups(int gidsetsize, /*@out@*/ gid_t grouplist[]) /*@modifies *grouplist, errno@*/;
extern /*@null@*/ /*@observer@*/ char *getlogin(void);
extern pid_t getpgrp(void);
extern pid_t getpid(void);
extern pid_t getppid(void);
extern uid_t getuid(void);
extern int isatty(int fildes);
extern int link(const char *path1, const char *path2)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern off_t lseek(int fildes, off_t offset, int whence)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern long pathconf(const char *path, int name) /*@modifies errno@*/;
extern int pause(void) /*@modifies errno@*/;
extern int pipe(/*@out@*/ int fildes[]) /*@globals fileSystem@*/ /*@modifies *fildes, errno, fileSystem@*/;
extern ssize_t read(int fildes, /*@out@*/ void *buf, size_t nbyte)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern int rmdir(const char *path) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int setgid(gid_t gid) /*@modifies errno@*/;
extern int setpgid(pid_t pid, pid_t pgid) /*@modifies errno@*/;
extern pid_t setsid(void) /*@modifies errno@*/;
extern int setuid(uid_t uid) /*@modifies errno@*/;
extern unsigned int sleep(unsigned int seconds);
extern long sysconf(int name) /*@modifies errno@*/;
extern pid_t tcgetpgrp(int fildes) /*@modifies errno@*/;
extern int tcsetpgrp(int fildes, pid_t pgrp_id) /*@modifies errno@*/;
extern /*@null@*/ /*@observer@*/ char *ttyname(int fildes);
extern int unlink(const char *path) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern ssize_t write(int fildes, const void *buf, size_t nbyte)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern /*@exits@*/ void _exit(int status);
extern int access(const char *path, int amode) /*@modifies errno@*/;
extern unsigned int /*@alt void@*/ alarm(unsigned int seconds);
extern int /*@alt void@*/ chdir(const char *path) /*@modifies errno@*/;
extern int /*@alt void@*/ chown(const char *path, uid_t owner, gid_t group) /*@modifies errno@*/;
extern int /*@alt void@*/ close(int fildes) /*@modifies errno@*/;
extern /*@null@*/ char *ctermid(/*@null@*/ /*@out@*/ /*@returned@*/ char *s) /*@modifies *s@*/;
extern int dup(int fildes) /*@modifies errno@*/;
extern int dup2(int fildes, int fildes2) /*@modifies errno@*/;
extern int execl(const char *path, const char *arg, ...) /*@modifies errno@*/;
extern int execle(const char *path, const char *arg, ...) /*@modifies errno@*/;
extern int execlp(const char *file, const char *arg, ...) /*@modifies errno@*/;
extern int execv(const char *path, char *const argv[]) /*@modifies errno@*/;
extern int execve(const char *path, char *const argv[], char *const envp[]) /*@modifies errno@*/;
extern int execvp(const char *file, char *const argv[]) /*@modifies errno@*/;
extern pid_t fork(void) /*@modifies errno@*/;
extern long fpathconf(int fildes, int name) /*@modifies errno@*/;
extern /*@null@*/ char *getcwd(/*@out@*/ /*@returned@*/ char *buf, size_t size) /*@modifies *buf, errno@*/;
extern gid_t getegid(void);
extern uid_t geteuid(void);
extern gid_t getgid(void);
extern int getgroups(int gidsetsize, /*@out@*/ gid_t grouplist[]) /*@modifies *grouplist, errno@*/;
extern /*@null@*/ /*@observer@*/ char *getlogin(void);
extern pid_t getpgrp(void);
extern pid_t getpid(void);
extern pid_t getppid(void);
extern uid_t getuid(void);
extern int isatty(int fildes);
extern int /*@alt void@*/ link(const char *path1, const char *path2) /*@modifies errno@*/;
extern off_t lseek(int fildes, off_t offset, int whence) /*@modifies errno@*/;
extern long pathconf(const char *path, int name) /*@modifies errno@*/;
extern int pause(void) /*@modifies errno@*/;
extern int pipe(/*@out@*/ int fildes[]) /*@modifies *fildes, errno@*/;
extern ssize_t read(int fildes, /*@out@*/ void *buf, size_t nbyte) /*@modifies *buf, errno@*/;
extern int /*@alt void@*/ rmdir(const char *path) /*@modifies errno@*/;
extern int setgid(gid_t gid) /*@modifies errno@*/;
extern int setpgid(pid_t pid, pid_t pgid) /*@modifies errno@*/;
extern pid_t setsid(void) /*@modifies errno@*/;
extern int setuid(uid_t uid) /*@modifies errno@*/;
extern unsigned int /*@alt void@*/ sleep(unsigned int seconds);
extern long sysconf(int name) /*@modifies errno@*/;
extern pid_t tcgetpgrp(int fildes) /*@modifies errno@*/;
extern int tcsetpgrp(int fildes, pid_t pgrp_id) /*@modifies errno@*/;
extern /*@null@*/ /*@observer@*/ char *ttyname(int fildes);
extern int /*@alt void@*/ unlink(const char *path) /*@modifies errno@*/;
extern ssize_t /*@alt void@*/ write(int fildes, const void *buf, size_t nbyte) /*@modifies errno@*/;
#endif

/* The options of a command line, as getopt reads them. */
extern /*@null@*/ /*@dependent@*/ char *optarg;
extern int optind;
extern int opterr;
extern int optopt;

extern int getopt(int argc, char *const argv[], const char *optstring)
  /*@globals optind, opterr@*/ /*@modifies optarg, optind, optopt@*/;
extern int gethostname(/*@out@*/ char *name, size_t namelen) /*@modifies *name, errno@*/;
#ifdef GARVEK_STRICT
extern ssize_t pread(int fildes, /*@out@*/ void *buf, size_t nbyte, off_t offset)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern ssize_t pwrite(int fildes, const void *buf, size_t nbyte, off_t offset)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern ssize_t pread(int fildes, /*@out@*/ void *buf, size_t nbyte, off_t offset) /*@modifies *buf, errno@*/;
extern ssize_t /*@alt void@*/ pwrite(int fildes, const void *buf, size_t nbyte, off_t offset)
  /*@modifies errno@*/;
#endif

/* ---- <utime.h> ---- */

struct utimbuf {
  time_t actime;
  time_t modtime;
};

#ifdef GARVEK_STRICT
extern int utime(const char *path, /*@null@*/ const struct utimbuf *times)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern int utime(const char *path, /*@null@*/ const struct utimbuf *times) /*@modifies errno@*/;
#endif

/* ---- <time.h> additions of POSIX.1 ---- */

struct timespec {
  time_t tv_sec;
  long tv_nsec;
};

struct itimerspec {
  struct timespec it_interval;
  struct timespec it_value;
};

/*@constant clockid_t CLOCK_REALTIME; @*/
/*@constant clockid_t CLOCK_MONOTONIC; @*/
/*@constant int TIMER_ABSTIME; @*/

#ifdef GARVEK_STRICT
extern int nanosleep(const struct timespec *rqtp, /*@null@*/ /*@out@*/ struct timespec *rmtp)
  /*@modifies *rmtp, errno@*/;
extern int clock_gettime(clockid_t clock_id, /*@out@*/ struct timespec *tp)
  /*@globals internalState@*/ /*@modifies *tp, errno@*/;
extern int clock_getres(clockid_t clock_id, /*@null@*/ /*@out@*/ struct timespec *res)
  /*@modifies *res, errno@*/;
extern /*@null@*/ struct tm *gmtime_r(const time_t *timer, /*@out@*/ /*@returned@*/ struct tm *result)
  /*@modifies *result@*/;
extern /*@null@*/ struct tm *localtime_r(const time_t *timer, /*@out@*/ /*@returned@*/ struct tm *result)
  /*@globals internalState@*/ /*@modifies *result, internalState@*/;
extern void tzset(void) /*@globals internalState@*/ /*@modifies internalState@*/;
#else
extern int /*@alt void@*/ nanosleep(const struct timespec *rqtp, /*@null@*/ /*@out@*/ struct timespec *rmtp)
  /*@modifies *rmtp, errno@*/;
extern int clock_gettime(clockid_t clock_id, /*@out@*/ struct timespec *tp) /*@modifies *tp, errno@*/;
extern int clock_getres(clockid_t clock_id, /*@null@*/ /*@out@*/ struct timespec *res)
  /*@modifies *res, errno@*/;
extern /*@null@*/ struct tm *gmtime_r(const time_t *timer, /*@out@*/ /*@returned@*/ struct tm *result)
  /*@modifies *result@*/;
extern /*@null@*/ struct tm *localtime_r(const time_t *timer, /*@out@*/ /*@returned@*/ struct tm *result)
  /*@modifies *result@*/;
extern void tzset(void);
#endif

/* ---- <pthread.h> ---- */

/* The host's <pthread.h> is read as well: its declarations take these
** annotations over.  A thread, a key and the objects an init call sets
** up are out parameters; attributes may be null throughout, and so may
** the argument handed to a new thread and the result it leaves.  The
** threads' shared state is internalState: creating, joining and detaching
** threads and thread-specific data change it, and so does every call that
** waits for another thread (a lock, a wait), since what that thread did
** becomes visible at that point, so that a loop waiting for a static
** flag is not taken for an infinite one. */
extern int pthread_create(/*@out@*/ pthread_t *thread, /*@null@*/ const pthread_attr_t *attr,
                          void *(*start_routine)(void *), /*@null@*/ void *arg)
  /*@globals internalState@*/ /*@modifies *thread, internalState@*/;
extern int pthread_join(pthread_t thread, /*@null@*/ /*@out@*/ void **value_ptr)
  /*@globals internalState@*/ /*@modifies *value_ptr, internalState@*/;
extern int pthread_detach(pthread_t thread) /*@globals internalState@*/ /*@modifies internalState@*/;
extern pthread_t pthread_self(void) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ pthread_equal(pthread_t t1, pthread_t t2) /*@modifies nothing@*/;
extern /*@exits@*/ void pthread_exit(/*@null@*/ void *value_ptr);
extern int pthread_once(pthread_once_t *once_control, void (*init_routine)(void))
  /*@globals internalState@*/ /*@modifies *once_control, internalState@*/;

extern int pthread_attr_init(/*@out@*/ pthread_attr_t *attr) /*@modifies *attr@*/;
extern int pthread_attr_destroy(pthread_attr_t *attr) /*@modifies *attr@*/;

extern int pthread_mutexattr_init(/*@out@*/ pthread_mutexattr_t *attr) /*@modifies *attr@*/;
extern int pthread_mutexattr_destroy(pthread_mutexattr_t *attr) /*@modifies *attr@*/;
extern int pthread_mutex_init(/*@out@*/ pthread_mutex_t *mutex, /*@null@*/ const pthread_mutexattr_t *attr)
  /*@modifies *mutex@*/;
extern int pthread_mutex_destroy(pthread_mutex_t *mutex) /*@modifies *mutex@*/;
extern int pthread_mutex_lock(pthread_mutex_t *mutex) /*@globals internalState@*/ /*@modifies *mutex, internalState@*/;
extern int pthread_mutex_trylock(pthread_mutex_t *mutex)
  /*@globals internalState@*/ /*@modifies *mutex, internalState@*/;
extern int pthread_mutex_timedlock(pthread_mutex_t *mutex, const struct timespec *abstime)
  /*@globals internalState@*/ /*@modifies *mutex, internalState@*/;
extern int pthread_mutex_unlock(pthread_mutex_t *mutex) /*@modifies *mutex@*/;

extern int pthread_condattr_init(/*@out@*/ pthread_condattr_t *attr) /*@modifies *attr@*/;
extern int pthread_condattr_destroy(pthread_condattr_t *attr) /*@modifies *attr@*/;
extern int pthread_cond_init(/*@out@*/ pthread_cond_t *cond, /*@null@*/ const pthread_condattr_t *attr)
  /*@modifies *cond@*/;
extern int pthread_cond_destroy(pthread_cond_t *cond) /*@modifies *cond@*/;
extern int pthread_cond_wait(pthread_cond_t *cond, pthread_mutex_t *mutex)
  /*@globals internalState@*/ /*@modifies *cond, *mutex, internalState@*/;
extern int pthread_cond_timedwait(pthread_cond_t *cond, pthread_mutex_t *mutex, const struct timespec *abstime)
  /*@globals internalState@*/ /*@modifies *cond, *mutex, internalState@*/;
extern int pthread_cond_signal(pthread_cond_t *cond) /*@modifies *cond@*/;
extern int pthread_cond_broadcast(pthread_cond_t *cond) /*@modifies *cond@*/;

extern int pthread_rwlockattr_init(/*@out@*/ pthread_rwlockattr_t *attr) /*@modifies *attr@*/;
extern int pthread_rwlockattr_destroy(pthread_rwlockattr_t *attr) /*@modifies *attr@*/;
extern int pthread_rwlock_init(/*@out@*/ pthread_rwlock_t *rwlock, /*@null@*/ const pthread_rwlockattr_t *attr)
  /*@modifies *rwlock@*/;
extern int pthread_rwlock_destroy(pthread_rwlock_t *rwlock) /*@modifies *rwlock@*/;
extern int pthread_rwlock_rdlock(pthread_rwlock_t *rwlock)
  /*@globals internalState@*/ /*@modifies *rwlock, internalState@*/;
extern int pthread_rwlock_tryrdlock(pthread_rwlock_t *rwlock)
  /*@globals internalState@*/ /*@modifies *rwlock, internalState@*/;
extern int pthread_rwlock_timedrdlock(pthread_rwlock_t *rwlock, const struct timespec *abstime)
  /*@globals internalState@*/ /*@modifies *rwlock, internalState@*/;
extern int pthread_rwlock_wrlock(pthread_rwlock_t *rwlock)
  /*@globals internalState@*/ /*@modifies *rwlock, internalState@*/;
extern int pthread_rwlock_trywrlock(pthread_rwlock_t *rwlock)
  /*@globals internalState@*/ /*@modifies *rwlock, internalState@*/;
extern int pthread_rwlock_timedwrlock(pthread_rwlock_t *rwlock, const struct timespec *abstime)
  /*@globals internalState@*/ /*@modifies *rwlock, internalState@*/;
extern int pthread_rwlock_unlock(pthread_rwlock_t *rwlock) /*@modifies *rwlock@*/;

extern int pthread_key_create(/*@out@*/ pthread_key_t *key, /*@null@*/ void (*destructor)(void *))
  /*@globals internalState@*/ /*@modifies *key, internalState@*/;
extern int pthread_key_delete(pthread_key_t key) /*@globals internalState@*/ /*@modifies internalState@*/;
extern /*@null@*/ /*@dependent@*/ void *pthread_getspecific(pthread_key_t key)
  /*@globals internalState@*/ /*@modifies nothing@*/;
extern int pthread_setspecific(pthread_key_t key, /*@null@*/ const void *value)
  /*@globals internalState@*/ /*@modifies internalState@*/;

/* ---- <semaphore.h> ---- */

/* Read from the host as well, as <pthread.h> is.  The calls report
** failure in errno; a wait changes the threads' shared state as a lock
** does, and a named semaphore is shared beyond the process. */
typedef /*@abstract@*/ struct garvek_sem sem_t;

extern int sem_init(/*@out@*/ sem_t *sem, int pshared, unsigned int value) /*@modifies *sem, errno@*/;
extern int sem_destroy(sem_t *sem) /*@modifies *sem, errno@*/;
extern /*@dependent@*/ sem_t *sem_open(const char *name, int oflag, ...)
  /*@globals internalState@*/ /*@modifies internalState, errno@*/;
extern int sem_close(sem_t *sem) /*@globals internalState@*/ /*@modifies *sem, internalState, errno@*/;
extern int sem_unlink(const char *name) /*@globals internalState@*/ /*@modifies internalState, errno@*/;
extern int sem_wait(sem_t *sem) /*@globals internalState@*/ /*@modifies *sem, internalState, errno@*/;
extern int sem_trywait(sem_t *sem) /*@globals internalState@*/ /*@modifies *sem, internalState, errno@*/;
extern int sem_timedwait(sem_t *sem, const struct timespec *abstime)
  /*@globals internalState@*/ /*@modifies *sem, internalState, errno@*/;
extern int sem_post(sem_t *sem) /*@modifies *sem, errno@*/;
extern int sem_getvalue(sem_t *sem, /*@out@*/ int *sval) /*@modifies *sval, errno@*/;

/* ---- <string.h> additions of POSIX.1 ---- */

extern /*@null@*/ /*@only@*/ char *strdup(const char *s) /*@modifies errno@*/;
extern /*@null@*/ /*@only@*/ char *strndup(const char *s, size_t size) /*@modifies errno@*/;
extern size_t strnlen(const char *s, size_t maxlen) /*@modifies nothing@*/;

/* ---- <stdlib.h> additions of POSIX.1 ---- */

extern int setenv(const char *envname, const char *envval, int overwrite)
  /*@globals internalState@*/ /*@modifies internalState, errno@*/;
extern int unsetenv(const char *name) /*@globals internalState@*/ /*@modifies internalState, errno@*/;

/* ---- <signal.h>, <setjmp.h> and <stdio.h> additions of POSIX.1 ---- */

typedef unsigned long sigset_t;

struct sigaction {
  void (*sa_handler)(int);
  sigset_t sa_mask;
  int sa_flags;
};

/*@constant int SIG_BLOCK; @*/
/*@constant int SIG_UNBLOCK; @*/
/*@constant int SIG_SETMASK; @*/
/*@constant int SIGALRM; @*/
/*@constant int SIGHUP; @*/
/*@constant int SIGKILL; @*/
/*@constant int SIGPIPE; @*/
/*@constant int SIGQUIT; @*/
/*@constant int SIGUSR1; @*/
/*@constant int SIGUSR2; @*/
/*@constant int SIGCHLD; @*/
/*@constant int SIGCONT; @*/
/*@constant int SIGSTOP; @*/
/*@constant int SIGTSTP; @*/
/*@constant int SIGTTIN; @*/
/*@constant int SIGTTOU; @*/

#ifdef GARVEK_STRICT
extern int kill(pid_t pid, int sig) /*@modifies errno@*/;
extern int sigaction(int sig, /*@null@*/ const struct sigaction *act, /*@null@*/ /*@out@*/ struct sigaction *oact)
  /*@modifies *oact, errno@*/;
extern int sigaddset(sigset_t *set, int signo) /*@modifies *set, errno@*/;
extern int sigdelset(sigset_t *set, int signo) /*@modifies *set, errno@*/;
extern int sigemptyset(/*@out@*/ sigset_t *set) /*@modifies *set@*/;
extern int sigfillset(/*@out@*/ sigset_t *set) /*@modifies *set@*/;
extern int sigismember(const sigset_t *set, int signo) /*@modifies errno@*/;
extern int sigpending(/*@out@*/ sigset_t *set) /*@modifies *set@*/;
extern int sigprocmask(int how, /*@null@*/ const sigset_t *set, /*@null@*/ /*@out@*/ sigset_t *oset)
  /*@modifies *oset, errno@*/;
extern int sigsuspend(const sigset_t *sigmask) /*@modifies errno@*/;
#else
extern int /*@alt void@*/ kill(pid_t pid, int sig) /*@modifies errno@*/;
extern int sigaction(int sig, /*@null@*/ const struct sigaction *act, /*@null@*/ /*@out@*/ struct sigaction *oact)
  /*@modifies *oact, errno@*/;
extern int /*@alt void@*/ sigaddset(sigset_t *set, int signo) /*@modifies *set, errno@*/;
extern int /*@alt void@*/ sigdelset(sigset_t *set, int signo) /*@modifies *set, errno@*/;
extern int /*@alt void@*/ sigemptyset(/*@out@*/ sigset_t *set) /*@modifies *set@*/;
extern int /*@alt void@*/ sigfillset(/*@out@*/ sigset_t *set) /*@modifies *set@*/;
extern int sigismember(const sigset_t *set, int signo) /*@modifies errno@*/;
extern int sigpending(/*@out@*/ sigset_t *set) /*@modifies *set@*/;
extern int /*@alt void@*/ sigprocmask(int how, /*@null@*/ const sigset_t *set, /*@null@*/ /*@out@*/ sigset_t *oset)
  /*@modifies *oset, errno@*/;
extern int sigsuspend(const sigset_t *sigmask) /*@modifies errno@*/;
#endif

/* getline and getdelim take a line buffer that is null or allocated and
** may replace it: the buffer is an out parameter, so that the usual loop
** over a null buffer reads clean. */
#ifdef GARVEK_STRICT
extern int fileno(FILE *stream) /*@modifies errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *fdopen(int fildes, const char *type)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern /*@null@*/ /*@dependent@*/ FILE *popen(const char *command, const char *mode)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int pclose(FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, errno, fileSystem@*/;
/*@printflike@*/ extern int snprintf(/*@unique@*/ /*@null@*/ /*@out@*/ char *s, size_t n, const char *format, ...)
  /*@modifies *s@*/;
extern int vsnprintf(/*@unique@*/ /*@null@*/ /*@out@*/ char *s, size_t n, const char *format, va_list arg)
  /*@modifies *s, arg@*/;
/*@printflike@*/ extern int dprintf(int fildes, const char *format, ...)
  /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern ssize_t getline(/*@out@*/ char **lineptr, size_t *n, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *lineptr, *n, *stream, fileSystem, errno@*/;
extern ssize_t getdelim(/*@out@*/ char **lineptr, size_t *n, int delimiter, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *lineptr, *n, *stream, fileSystem, errno@*/;
#else
extern int fileno(FILE *stream) /*@modifies errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *fdopen(int fildes, const char *type) /*@modifies errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *popen(const char *command, const char *mode) /*@modifies errno@*/;
extern int /*@alt void@*/ pclose(FILE *stream) /*@modifies *stream, errno@*/;
/*@printflike@*/ extern int /*@alt void@*/ snprintf(/*@unique@*/ /*@null@*/ /*@out@*/ char *s, size_t n,
                                                    const char *format, ...)
  /*@modifies *s@*/;
extern int /*@alt void@*/ vsnprintf(/*@unique@*/ /*@null@*/ /*@out@*/ char *s, size_t n, const char *format,
                                    va_list arg)
  /*@modifies *s, arg@*/;
/*@printflike@*/ extern int /*@alt void@*/ dprintf(int fildes, const char *format, ...) /*@modifies errno@*/;
extern ssize_t getline(/*@out@*/ char **lineptr, size_t *n, FILE *stream)
  /*@modifies *lineptr, *n, *stream, errno@*/;
extern ssize_t getdelim(/*@out@*/ char **lineptr, size_t *n, int delimiter, FILE *stream)
  /*@modifies *lineptr, *n, *stream, errno@*/;
#endif
