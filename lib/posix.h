/*
** posix.h: the posix and posixstrict libraries: the C library of ansi.h
** and the headers of POSIX.1 (<sys/types.h>, <sys/stat.h>, <dirent.h>,
** <fcntl.h>, <grp.h>, <pwd.h>, <sys/times.h>, <sys/utsname.h>,
** <sys/wait.h>, <termios.h>, <unistd.h>, <utime.h>) with the types and
** what POSIX.1-2008 adds to the C headers (with what it takes from C99),
** written for Garvek from the text of POSIX.  While the library is in use
** those headers and <sys/select.h> are not read, so the library holds all
** they hold.  The host's headers of sockets, addresses, name lookup,
** polling, memory maps and times (<sys/socket.h>, <netinet/in.h>,
** <arpa/inet.h>, <netdb.h>, <poll.h>, <sys/mman.h>, <sys/time.h>) are read
** as well, for the names their systems add; the calls they declare are
** described here, and those declarations take these annotations over.
** Types a host header defines too are written here as it writes them.
** Macros become declarations as in ansi.h; with GARVEK_STRICT the
** functions that reach files name the file system they use and change,
** and no result is ignorable by design.
*/
#define GARVEK_POSIX 1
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

/* <locale.h>: a locale object, made by newlocale or duplocale and
** released by freelocale. */
typedef /*@abstract@*/ struct garvek_locale *locale_t;

/* <time.h> and <sys/stat.h> */
struct timespec {
  time_t tv_sec;
  long tv_nsec;
};

/* <signal.h>: a set of signals, handled only through its functions (an
** empty or full set is made by sigemptyset or sigfillset before members
** are added or taken away).  A set is a value: copies of it are not
** shared. */
typedef /*@abstract@*/ /*@immutable@*/ struct garvek_sigset sigset_t;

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

/* <signal.h>: the value a signal carries, its notification (timers,
** message queues, asynchronous input and output) and what a handler
** installed with SA_SIGINFO is told.  The pointers in them point to the
** program's storage, which they neither own nor release. */
union sigval {
  int sival_int;
  /*@null@*/ /*@dependent@*/ void *sival_ptr;
};

struct sigevent {
  int sigev_notify;
  int sigev_signo;
  union sigval sigev_value;
  /*@null@*/ void (*sigev_notify_function)(union sigval);
  /*@null@*/ /*@dependent@*/ pthread_attr_t *sigev_notify_attributes;
};

typedef struct {
  int si_signo;
  int si_code;
  int si_errno;
  pid_t si_pid;
  uid_t si_uid;
  /*@null@*/ /*@dependent@*/ void *si_addr;
  int si_status;
  long si_band;
  union sigval si_value;
} siginfo_t;

/* ---- <sys/stat.h> ---- */

/* The times are the st_atim, st_mtim and st_ctim members; st_atime,
** st_mtime and st_ctime are macros that name their seconds. */
struct stat {
  dev_t st_dev;
  ino_t st_ino;
  mode_t st_mode;
  nlink_t st_nlink;
  uid_t st_uid;
  gid_t st_gid;
  dev_t st_rdev;
  off_t st_size;
  struct timespec st_atim;
  struct timespec st_mtim;
  struct timespec st_ctim;
  blksize_t st_blksize;
  blkcnt_t st_blocks;
};

/*@constant mode_t S_IFMT; @*/
/*@constant mode_t S_IFBLK; @*/
/*@constant mode_t S_IFCHR; @*/
/*@constant mode_t S_IFIFO; @*/
/*@constant mode_t S_IFREG; @*/
/*@constant mode_t S_IFDIR; @*/
/*@constant mode_t S_IFLNK; @*/
/*@constant mode_t S_IFSOCK; @*/
/*@constant mode_t S_ISVTX; @*/
/*@constant long UTIME_NOW; @*/
/*@constant long UTIME_OMIT; @*/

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

extern int /*@alt lltX_bool@*/ S_ISDIR(mode_t m) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_ISCHR(mode_t m) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_ISBLK(mode_t m) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_ISREG(mode_t m) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_ISFIFO(mode_t m) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_ISLNK(mode_t m) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_ISSOCK(mode_t m) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_TYPEISMQ(const struct stat *buf) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_TYPEISSEM(const struct stat *buf) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ S_TYPEISSHM(const struct stat *buf) /*@modifies nothing@*/;

#ifdef GARVEK_STRICT
extern int chmod(const char *path, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fstat(int fildes, /*@out@*/ struct stat *buf)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern int mkdir(const char *path, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int mkfifo(const char *path, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int stat(const char *path, /*@out@*/ struct stat *buf)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern mode_t umask(mode_t cmask);
extern int fchmod(int fildes, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fchmodat(int fd, const char *path, mode_t mode, int flag)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fstatat(int fd, const char *path, /*@out@*/ struct stat *buf, int flag)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern int futimens(int fd, /*@null@*/ const struct timespec times[])
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int lstat(const char *path, /*@out@*/ struct stat *buf)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern int mkdirat(int fd, const char *path, mode_t mode) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int mkfifoat(int fd, const char *path, mode_t mode)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int utimensat(int fd, const char *path, /*@null@*/ const struct timespec times[], int flag)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern int /*@alt void@*/ chmod(const char *path, mode_t mode) /*@modifies errno@*/;
extern int fstat(int fildes, /*@out@*/ struct stat *buf) /*@modifies *buf, errno@*/;
extern int /*@alt void@*/ mkdir(const char *path, mode_t mode) /*@modifies errno@*/;
extern int mkfifo(const char *path, mode_t mode) /*@modifies errno@*/;
extern int stat(const char *path, /*@out@*/ struct stat *buf) /*@modifies *buf, errno@*/;
extern mode_t /*@alt void@*/ umask(mode_t cmask);
extern int /*@alt void@*/ fchmod(int fildes, mode_t mode) /*@modifies errno@*/;
extern int /*@alt void@*/ fchmodat(int fd, const char *path, mode_t mode, int flag) /*@modifies errno@*/;
extern int fstatat(int fd, const char *path, /*@out@*/ struct stat *buf, int flag) /*@modifies *buf, errno@*/;
extern int /*@alt void@*/ futimens(int fd, /*@null@*/ const struct timespec times[]) /*@modifies errno@*/;
extern int lstat(const char *path, /*@out@*/ struct stat *buf) /*@modifies *buf, errno@*/;
extern int /*@alt void@*/ mkdirat(int fd, const char *path, mode_t mode) /*@modifies errno@*/;
extern int mkfifoat(int fd, const char *path, mode_t mode) /*@modifies errno@*/;
extern int /*@alt void@*/ utimensat(int fd, const char *path, /*@null@*/ const struct timespec times[], int flag)
  /*@modifies errno@*/;
#endif

/* ---- <dirent.h> ---- */

typedef /*@abstract@*/ struct garvek_dir DIR;

struct dirent {
  ino_t d_ino;
  char d_name[256];
};

#ifdef GARVEK_STRICT
extern /*@null@*/ /*@only@*/ DIR *opendir(const char *dirname)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern /*@null@*/ /*@dependent@*/ struct dirent *readdir(DIR *dirp)
  /*@globals fileSystem@*/ /*@modifies *dirp, errno, fileSystem@*/;
extern void rewinddir(DIR *dirp) /*@globals fileSystem@*/ /*@modifies *dirp, fileSystem@*/;
extern int closedir(/*@only@*/ DIR *dirp) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern /*@null@*/ /*@only@*/ DIR *fdopendir(int fd) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int readdir_r(DIR *dirp, /*@out@*/ struct dirent *entry, /*@out@*/ struct dirent **result)
  /*@globals fileSystem@*/ /*@modifies *dirp, *entry, *result, fileSystem@*/;
extern int scandir(const char *dir, /*@out@*/ struct dirent ***namelist,
                   /*@null@*/ int (*sel)(const struct dirent *),
                   /*@null@*/ int (*compar)(const struct dirent **, const struct dirent **))
  /*@globals fileSystem@*/ /*@modifies *namelist, errno, fileSystem@*/;
#else
extern /*@null@*/ /*@only@*/ DIR *opendir(const char *dirname) /*@modifies errno@*/;
extern /*@null@*/ /*@dependent@*/ struct dirent *readdir(DIR *dirp) /*@modifies *dirp, errno@*/;
extern void rewinddir(DIR *dirp) /*@modifies *dirp@*/;
extern int /*@alt void@*/ closedir(/*@only@*/ DIR *dirp) /*@modifies errno@*/;
extern /*@null@*/ /*@only@*/ DIR *fdopendir(int fd) /*@modifies errno@*/;
extern int readdir_r(DIR *dirp, /*@out@*/ struct dirent *entry, /*@out@*/ struct dirent **result)
  /*@modifies *dirp, *entry, *result@*/;
extern int scandir(const char *dir, /*@out@*/ struct dirent ***namelist,
                   /*@null@*/ int (*sel)(const struct dirent *),
                   /*@null@*/ int (*compar)(const struct dirent **, const struct dirent **))
  /*@modifies *namelist, errno@*/;
#endif
extern int alphasort(const struct dirent **d1, const struct dirent **d2) /*@modifies nothing@*/;
extern int dirfd(DIR *dirp) /*@modifies errno@*/;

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
/*@constant int F_DUPFD_CLOEXEC; @*/
/*@constant int F_GETOWN; @*/
/*@constant int F_SETOWN; @*/
/*@constant int F_RDLCK; @*/
/*@constant int F_UNLCK; @*/
/*@constant int F_WRLCK; @*/
/*@constant int O_CLOEXEC; @*/
/*@constant int O_DIRECTORY; @*/
/*@constant int O_NOFOLLOW; @*/
/*@constant int O_TTY_INIT; @*/
/*@constant int O_DSYNC; @*/
/*@constant int O_RSYNC; @*/
/*@constant int O_SYNC; @*/
/*@constant int O_ACCMODE; @*/
/*@constant int O_EXEC; @*/
/*@constant int O_SEARCH; @*/
/*@constant int AT_FDCWD; @*/
/*@constant int AT_EACCESS; @*/
/*@constant int AT_SYMLINK_NOFOLLOW; @*/
/*@constant int AT_SYMLINK_FOLLOW; @*/
/*@constant int AT_REMOVEDIR; @*/
/*@constant int POSIX_FADV_DONTNEED; @*/
/*@constant int POSIX_FADV_NOREUSE; @*/
/*@constant int POSIX_FADV_NORMAL; @*/
/*@constant int POSIX_FADV_RANDOM; @*/
/*@constant int POSIX_FADV_SEQUENTIAL; @*/
/*@constant int POSIX_FADV_WILLNEED; @*/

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
extern int openat(int fd, const char *path, int oflag, ...) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int posix_fadvise(int fd, off_t offset, off_t len, int advice) /*@globals fileSystem@*/ /*@modifies fileSystem@*/;
extern int posix_fallocate(int fd, off_t offset, off_t len) /*@globals fileSystem@*/ /*@modifies fileSystem@*/;
#else
extern int creat(const char *path, mode_t mode) /*@modifies errno@*/;
extern int fcntl(int fildes, int cmd, ...) /*@modifies errno@*/;
extern int open(const char *path, int oflag, ...) /*@modifies errno@*/;
extern int openat(int fd, const char *path, int oflag, ...) /*@modifies errno@*/;
extern int /*@alt void@*/ posix_fadvise(int fd, off_t offset, off_t len, int advice) /*@modifies nothing@*/;
extern int posix_fallocate(int fd, off_t offset, off_t len) /*@modifies nothing@*/;
#endif

/* ---- <grp.h> ---- */

struct group {
  char *gr_name;
  gid_t gr_gid;
  char **gr_mem;
};

extern /*@null@*/ /*@observer@*/ struct group *getgrgid(gid_t gid);
extern /*@null@*/ /*@observer@*/ struct group *getgrnam(const char *name);
/* The reentrant forms fill the caller's record and buffer, and set
** *result to the record, or to null when there is none. */
extern int getgrgid_r(gid_t gid, /*@out@*/ struct group *grp, /*@out@*/ char *buffer, size_t bufsize,
                      /*@out@*/ struct group **result)
  /*@modifies *grp, *buffer, *result@*/;
extern int getgrnam_r(const char *name, /*@out@*/ struct group *grp, /*@out@*/ char *buffer, size_t bufsize,
                      /*@out@*/ struct group **result)
  /*@modifies *grp, *buffer, *result@*/;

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
extern int getpwnam_r(const char *name, /*@out@*/ struct passwd *pwd, /*@out@*/ char *buffer, size_t bufsize,
                      /*@out@*/ struct passwd **result)
  /*@modifies *pwd, *buffer, *result@*/;
extern int getpwuid_r(uid_t uid, /*@out@*/ struct passwd *pwd, /*@out@*/ char *buffer, size_t bufsize,
                      /*@out@*/ struct passwd **result)
  /*@modifies *pwd, *buffer, *result@*/;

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
/*@constant int WEXITED; @*/
/*@constant int WNOWAIT; @*/
/*@constant int WSTOPPED; @*/

typedef enum { P_ALL, P_PGID, P_PID } idtype_t;

extern int /*@alt lltX_bool@*/ WIFEXITED(int stat_val) /*@modifies nothing@*/;
extern int WEXITSTATUS(int stat_val) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ WIFSIGNALED(int stat_val) /*@modifies nothing@*/;
extern int WTERMSIG(int stat_val) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ WIFSTOPPED(int stat_val) /*@modifies nothing@*/;
extern int WSTOPSIG(int stat_val) /*@modifies nothing@*/;

extern pid_t wait(/*@null@*/ /*@out@*/ int *stat_loc) /*@modifies *stat_loc, errno@*/;
extern pid_t waitpid(pid_t pid, /*@null@*/ /*@out@*/ int *stat_loc, int options)
  /*@modifies *stat_loc, errno@*/;
extern int waitid(idtype_t idtype, id_t id, /*@out@*/ siginfo_t *infop, int options) /*@modifies *infop, errno@*/;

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

/* Subscripts of c_cc. */
/*@constant int VEOF; @*/
/*@constant int VEOL; @*/
/*@constant int VERASE; @*/
/*@constant int VINTR; @*/
/*@constant int VKILL; @*/
/*@constant int VMIN; @*/
/*@constant int VQUIT; @*/
/*@constant int VSTART; @*/
/*@constant int VSTOP; @*/
/*@constant int VSUSP; @*/
/*@constant int VTIME; @*/

/* Flags of the modes. */
/*@constant tcflag_t BRKINT; @*/
/*@constant tcflag_t ICRNL; @*/
/*@constant tcflag_t IGNBRK; @*/
/*@constant tcflag_t IGNCR; @*/
/*@constant tcflag_t IGNPAR; @*/
/*@constant tcflag_t INLCR; @*/
/*@constant tcflag_t INPCK; @*/
/*@constant tcflag_t ISTRIP; @*/
/*@constant tcflag_t IXOFF; @*/
/*@constant tcflag_t IXON; @*/
/*@constant tcflag_t PARMRK; @*/
/*@constant tcflag_t OPOST; @*/
/*@constant tcflag_t CSIZE; @*/
/*@constant tcflag_t CS5; @*/
/*@constant tcflag_t CS6; @*/
/*@constant tcflag_t CS7; @*/
/*@constant tcflag_t CS8; @*/
/*@constant tcflag_t CSTOPB; @*/
/*@constant tcflag_t CREAD; @*/
/*@constant tcflag_t PARENB; @*/
/*@constant tcflag_t PARODD; @*/
/*@constant tcflag_t HUPCL; @*/
/*@constant tcflag_t CLOCAL; @*/
/*@constant tcflag_t ECHO; @*/
/*@constant tcflag_t ECHOE; @*/
/*@constant tcflag_t ECHOK; @*/
/*@constant tcflag_t ECHONL; @*/
/*@constant tcflag_t ICANON; @*/
/*@constant tcflag_t IEXTEN; @*/
/*@constant tcflag_t ISIG; @*/
/*@constant tcflag_t NOFLSH; @*/
/*@constant tcflag_t TOSTOP; @*/

/* Speeds. */
/*@constant speed_t B0; @*/
/*@constant speed_t B50; @*/
/*@constant speed_t B75; @*/
/*@constant speed_t B110; @*/
/*@constant speed_t B134; @*/
/*@constant speed_t B150; @*/
/*@constant speed_t B200; @*/
/*@constant speed_t B300; @*/
/*@constant speed_t B600; @*/
/*@constant speed_t B1200; @*/
/*@constant speed_t B1800; @*/
/*@constant speed_t B2400; @*/
/*@constant speed_t B4800; @*/
/*@constant speed_t B9600; @*/
/*@constant speed_t B19200; @*/
/*@constant speed_t B38400; @*/

/* Line control. */
/*@constant int TCIFLUSH; @*/
/*@constant int TCIOFLUSH; @*/
/*@constant int TCOFLUSH; @*/
/*@constant int TCIOFF; @*/
/*@constant int TCION; @*/
/*@constant int TCOOFF; @*/
/*@constant int TCOON; @*/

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
extern pid_t tcgetsid(int fildes) /*@modifies errno@*/;

/* ---- <unistd.h> ---- */

/*@constant int F_OK; @*/
/*@constant int R_OK; @*/
/*@constant int W_OK; @*/
/*@constant int X_OK; @*/
/*@constant int STDIN_FILENO; @*/
/*@constant int STDOUT_FILENO; @*/
/*@constant int STDERR_FILENO; @*/

/* The character that turns a terminal's special character off. */
/*@constant cc_t _POSIX_VDISABLE; @*/

/* The names confstr, pathconf and sysconf take. */
/*@constant int _CS_PATH; @*/
/*@constant int _CS_POSIX_V7_ILP32_OFF32_CFLAGS; @*/
/*@constant int _CS_POSIX_V7_ILP32_OFF32_LDFLAGS; @*/
/*@constant int _CS_POSIX_V7_ILP32_OFF32_LIBS; @*/
/*@constant int _CS_POSIX_V7_ILP32_OFFBIG_CFLAGS; @*/
/*@constant int _CS_POSIX_V7_ILP32_OFFBIG_LDFLAGS; @*/
/*@constant int _CS_POSIX_V7_ILP32_OFFBIG_LIBS; @*/
/*@constant int _CS_POSIX_V7_LP64_OFF64_CFLAGS; @*/
/*@constant int _CS_POSIX_V7_LP64_OFF64_LDFLAGS; @*/
/*@constant int _CS_POSIX_V7_LP64_OFF64_LIBS; @*/
/*@constant int _CS_POSIX_V7_LPBIG_OFFBIG_CFLAGS; @*/
/*@constant int _CS_POSIX_V7_LPBIG_OFFBIG_LDFLAGS; @*/
/*@constant int _CS_POSIX_V7_LPBIG_OFFBIG_LIBS; @*/
/*@constant int _CS_POSIX_V7_WIDTH_RESTRICTED_ENVS; @*/
/*@constant int _CS_V7_ENV; @*/
/*@constant int _PC_2_SYMLINKS; @*/
/*@constant int _PC_ALLOC_SIZE_MIN; @*/
/*@constant int _PC_ASYNC_IO; @*/
/*@constant int _PC_CHOWN_RESTRICTED; @*/
/*@constant int _PC_FILESIZEBITS; @*/
/*@constant int _PC_LINK_MAX; @*/
/*@constant int _PC_MAX_CANON; @*/
/*@constant int _PC_MAX_INPUT; @*/
/*@constant int _PC_NAME_MAX; @*/
/*@constant int _PC_NO_TRUNC; @*/
/*@constant int _PC_PATH_MAX; @*/
/*@constant int _PC_PIPE_BUF; @*/
/*@constant int _PC_PRIO_IO; @*/
/*@constant int _PC_REC_INCR_XFER_SIZE; @*/
/*@constant int _PC_REC_MAX_XFER_SIZE; @*/
/*@constant int _PC_REC_MIN_XFER_SIZE; @*/
/*@constant int _PC_REC_XFER_ALIGN; @*/
/*@constant int _PC_SYMLINK_MAX; @*/
/*@constant int _PC_SYNC_IO; @*/
/*@constant int _PC_VDISABLE; @*/
/*@constant int _SC_2_C_BIND; @*/
/*@constant int _SC_2_C_DEV; @*/
/*@constant int _SC_2_CHAR_TERM; @*/
/*@constant int _SC_2_FORT_DEV; @*/
/*@constant int _SC_2_FORT_RUN; @*/
/*@constant int _SC_2_LOCALEDEF; @*/
/*@constant int _SC_2_PBS; @*/
/*@constant int _SC_2_PBS_ACCOUNTING; @*/
/*@constant int _SC_2_PBS_CHECKPOINT; @*/
/*@constant int _SC_2_PBS_LOCATE; @*/
/*@constant int _SC_2_PBS_MESSAGE; @*/
/*@constant int _SC_2_PBS_TRACK; @*/
/*@constant int _SC_2_SW_DEV; @*/
/*@constant int _SC_2_UPE; @*/
/*@constant int _SC_2_VERSION; @*/
/*@constant int _SC_ADVISORY_INFO; @*/
/*@constant int _SC_AIO_LISTIO_MAX; @*/
/*@constant int _SC_AIO_MAX; @*/
/*@constant int _SC_AIO_PRIO_DELTA_MAX; @*/
/*@constant int _SC_ARG_MAX; @*/
/*@constant int _SC_ASYNCHRONOUS_IO; @*/
/*@constant int _SC_ATEXIT_MAX; @*/
/*@constant int _SC_BARRIERS; @*/
/*@constant int _SC_BC_BASE_MAX; @*/
/*@constant int _SC_BC_DIM_MAX; @*/
/*@constant int _SC_BC_SCALE_MAX; @*/
/*@constant int _SC_BC_STRING_MAX; @*/
/*@constant int _SC_CHILD_MAX; @*/
/*@constant int _SC_CLK_TCK; @*/
/*@constant int _SC_CLOCK_SELECTION; @*/
/*@constant int _SC_COLL_WEIGHTS_MAX; @*/
/*@constant int _SC_CPUTIME; @*/
/*@constant int _SC_DELAYTIMER_MAX; @*/
/*@constant int _SC_EXPR_NEST_MAX; @*/
/*@constant int _SC_FSYNC; @*/
/*@constant int _SC_GETGR_R_SIZE_MAX; @*/
/*@constant int _SC_GETPW_R_SIZE_MAX; @*/
/*@constant int _SC_HOST_NAME_MAX; @*/
/*@constant int _SC_IOV_MAX; @*/
/*@constant int _SC_IPV6; @*/
/*@constant int _SC_JOB_CONTROL; @*/
/*@constant int _SC_LINE_MAX; @*/
/*@constant int _SC_LOGIN_NAME_MAX; @*/
/*@constant int _SC_MAPPED_FILES; @*/
/*@constant int _SC_MEMLOCK; @*/
/*@constant int _SC_MEMLOCK_RANGE; @*/
/*@constant int _SC_MEMORY_PROTECTION; @*/
/*@constant int _SC_MESSAGE_PASSING; @*/
/*@constant int _SC_MONOTONIC_CLOCK; @*/
/*@constant int _SC_MQ_OPEN_MAX; @*/
/*@constant int _SC_MQ_PRIO_MAX; @*/
/*@constant int _SC_NGROUPS_MAX; @*/
/*@constant int _SC_OPEN_MAX; @*/
/*@constant int _SC_PAGE_SIZE; @*/
/*@constant int _SC_PAGESIZE; @*/
/*@constant int _SC_PRIORITIZED_IO; @*/
/*@constant int _SC_PRIORITY_SCHEDULING; @*/
/*@constant int _SC_RAW_SOCKETS; @*/
/*@constant int _SC_RE_DUP_MAX; @*/
/*@constant int _SC_READER_WRITER_LOCKS; @*/
/*@constant int _SC_REALTIME_SIGNALS; @*/
/*@constant int _SC_REGEXP; @*/
/*@constant int _SC_RTSIG_MAX; @*/
/*@constant int _SC_SAVED_IDS; @*/
/*@constant int _SC_SEM_NSEMS_MAX; @*/
/*@constant int _SC_SEM_VALUE_MAX; @*/
/*@constant int _SC_SEMAPHORES; @*/
/*@constant int _SC_SHARED_MEMORY_OBJECTS; @*/
/*@constant int _SC_SHELL; @*/
/*@constant int _SC_SIGQUEUE_MAX; @*/
/*@constant int _SC_SPAWN; @*/
/*@constant int _SC_SPIN_LOCKS; @*/
/*@constant int _SC_SPORADIC_SERVER; @*/
/*@constant int _SC_SS_REPL_MAX; @*/
/*@constant int _SC_STREAM_MAX; @*/
/*@constant int _SC_SYMLOOP_MAX; @*/
/*@constant int _SC_SYNCHRONIZED_IO; @*/
/*@constant int _SC_THREAD_ATTR_STACKADDR; @*/
/*@constant int _SC_THREAD_ATTR_STACKSIZE; @*/
/*@constant int _SC_THREAD_CPUTIME; @*/
/*@constant int _SC_THREAD_DESTRUCTOR_ITERATIONS; @*/
/*@constant int _SC_THREAD_KEYS_MAX; @*/
/*@constant int _SC_THREAD_PRIO_INHERIT; @*/
/*@constant int _SC_THREAD_PRIO_PROTECT; @*/
/*@constant int _SC_THREAD_PRIORITY_SCHEDULING; @*/
/*@constant int _SC_THREAD_PROCESS_SHARED; @*/
/*@constant int _SC_THREAD_ROBUST_PRIO_INHERIT; @*/
/*@constant int _SC_THREAD_ROBUST_PRIO_PROTECT; @*/
/*@constant int _SC_THREAD_SAFE_FUNCTIONS; @*/
/*@constant int _SC_THREAD_SPORADIC_SERVER; @*/
/*@constant int _SC_THREAD_STACK_MIN; @*/
/*@constant int _SC_THREAD_THREADS_MAX; @*/
/*@constant int _SC_THREADS; @*/
/*@constant int _SC_TIMEOUTS; @*/
/*@constant int _SC_TIMER_MAX; @*/
/*@constant int _SC_TIMERS; @*/
/*@constant int _SC_TTY_NAME_MAX; @*/
/*@constant int _SC_TYPED_MEMORY_OBJECTS; @*/
/*@constant int _SC_TZNAME_MAX; @*/
/*@constant int _SC_V7_ILP32_OFF32; @*/
/*@constant int _SC_V7_ILP32_OFFBIG; @*/
/*@constant int _SC_V7_LP64_OFF64; @*/
/*@constant int _SC_V7_LPBIG_OFFBIG; @*/
/*@constant int _SC_VERSION; @*/
/*@constant int _SC_TRACE; @*/
/*@constant int _SC_TRACE_EVENT_FILTER; @*/
/*@constant int _SC_TRACE_EVENT_NAME_MAX; @*/
/*@constant int _SC_TRACE_INHERIT; @*/
/*@constant int _SC_TRACE_LOG; @*/
/*@constant int _SC_TRACE_NAME_MAX; @*/
/*@constant int _SC_TRACE_SYS_MAX; @*/
/*@constant int _SC_TRACE_USER_EVENT_MAX; @*/
/*@constant int _SC_V6_ILP32_OFF32; @*/
/*@constant int _SC_V6_ILP32_OFFBIG; @*/
/*@constant int _SC_V6_LP64_OFF64; @*/
/*@constant int _SC_V6_LPBIG_OFFBIG; @*/
/*@constant int _SC_XOPEN_CRYPT; @*/
/*@constant int _SC_XOPEN_ENH_I18N; @*/
/*@constant int _SC_XOPEN_REALTIME; @*/
/*@constant int _SC_XOPEN_REALTIME_THREADS; @*/
/*@constant int _SC_XOPEN_SHM; @*/
/*@constant int _SC_XOPEN_STREAMS; @*/
/*@constant int _SC_XOPEN_UNIX; @*/
/*@constant int _SC_XOPEN_VERSION; @*/
/*@constant int _CS_POSIX_V6_ILP32_OFF32_CFLAGS; @*/
/*@constant int _CS_POSIX_V6_ILP32_OFF32_LDFLAGS; @*/
/*@constant int _CS_POSIX_V6_ILP32_OFF32_LIBS; @*/
/*@constant int _CS_POSIX_V6_ILP32_OFFBIG_CFLAGS; @*/
/*@constant int _CS_POSIX_V6_ILP32_OFFBIG_LDFLAGS; @*/
/*@constant int _CS_POSIX_V6_ILP32_OFFBIG_LIBS; @*/
/*@constant int _CS_POSIX_V6_LP64_OFF64_CFLAGS; @*/
/*@constant int _CS_POSIX_V6_LP64_OFF64_LDFLAGS; @*/
/*@constant int _CS_POSIX_V6_LP64_OFF64_LIBS; @*/
/*@constant int _CS_POSIX_V6_LPBIG_OFFBIG_CFLAGS; @*/
/*@constant int _CS_POSIX_V6_LPBIG_OFFBIG_LDFLAGS; @*/
/*@constant int _CS_POSIX_V6_LPBIG_OFFBIG_LIBS; @*/
/*@constant int _CS_POSIX_V6_WIDTH_RESTRICTED_ENVS; @*/
/*@constant int _CS_V6_ENV; @*/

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
extern int faccessat(int fd, const char *path, int amode, int flag)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fchdir(int fildes) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fchown(int fildes, uid_t owner, gid_t group)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fchownat(int fd, const char *path, uid_t owner, gid_t group, int flag)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fdatasync(int fildes) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int fsync(int fildes) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int ftruncate(int fildes, off_t length) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int lchown(const char *path, uid_t owner, gid_t group)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int linkat(int fd1, const char *path1, int fd2, const char *path2, int flag)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern ssize_t readlink(const char *path, /*@out@*/ char *buf, size_t bufsize)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern ssize_t readlinkat(int fd, const char *path, /*@out@*/ char *buf, size_t bufsize)
  /*@globals fileSystem@*/ /*@modifies *buf, errno, fileSystem@*/;
extern int symlink(const char *path1, const char *path2)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int symlinkat(const char *path1, int fd, const char *path2)
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int truncate(const char *path, off_t length) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
extern int unlinkat(int fd, const char *path, int flag) /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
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
extern int faccessat(int fd, const char *path, int amode, int flag) /*@modifies errno@*/;
extern int fchdir(int fildes) /*@modifies errno@*/;
extern int /*@alt void@*/ fchown(int fildes, uid_t owner, gid_t group) /*@modifies errno@*/;
extern int /*@alt void@*/ fchownat(int fd, const char *path, uid_t owner, gid_t group, int flag) /*@modifies errno@*/;
extern int /*@alt void@*/ fdatasync(int fildes) /*@modifies errno@*/;
extern int /*@alt void@*/ fsync(int fildes) /*@modifies errno@*/;
extern int ftruncate(int fildes, off_t length) /*@modifies errno@*/;
extern int /*@alt void@*/ lchown(const char *path, uid_t owner, gid_t group) /*@modifies errno@*/;
extern int /*@alt void@*/ linkat(int fd1, const char *path1, int fd2, const char *path2, int flag) /*@modifies errno@*/;
extern ssize_t readlink(const char *path, /*@out@*/ char *buf, size_t bufsize) /*@modifies *buf, errno@*/;
extern ssize_t readlinkat(int fd, const char *path, /*@out@*/ char *buf, size_t bufsize) /*@modifies *buf, errno@*/;
extern int /*@alt void@*/ symlink(const char *path1, const char *path2) /*@modifies errno@*/;
extern int /*@alt void@*/ symlinkat(const char *path1, int fd, const char *path2) /*@modifies errno@*/;
extern int truncate(const char *path, off_t length) /*@modifies errno@*/;
extern int /*@alt void@*/ unlinkat(int fd, const char *path, int flag) /*@modifies errno@*/;
#endif
extern size_t confstr(int name, /*@null@*/ /*@out@*/ char *buf, size_t len) /*@modifies *buf@*/;
extern int fexecve(int fd, char *const argv[], char *const envp[]) /*@modifies errno@*/;
extern int getlogin_r(/*@out@*/ char *name, size_t namesize) /*@modifies *name@*/;
extern int setegid(gid_t gid) /*@modifies errno@*/;
extern int seteuid(uid_t uid) /*@modifies errno@*/;
extern int ttyname_r(int fildes, /*@out@*/ char *name, size_t namesize) /*@modifies *name@*/;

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

struct itimerspec {
  struct timespec it_interval;
  struct timespec it_value;
};

/*@constant clockid_t CLOCK_REALTIME; @*/
/*@constant clockid_t CLOCK_MONOTONIC; @*/
/*@constant clockid_t CLOCK_PROCESS_CPUTIME_ID; @*/
/*@constant clockid_t CLOCK_THREAD_CPUTIME_ID; @*/
/*@constant int TIMER_ABSTIME; @*/

/* The names of the time zone, which tzset and the local time functions
** set. */
extern /*@observer@*/ char *tzname[];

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
extern int clock_settime(clockid_t clock_id, const struct timespec *tp)
  /*@globals internalState@*/ /*@modifies internalState, errno@*/;
extern int clock_nanosleep(clockid_t clock_id, int flags, const struct timespec *rqtp,
                           /*@null@*/ /*@out@*/ struct timespec *rmtp)
  /*@modifies *rmtp@*/;
extern int timer_create(clockid_t clockid, /*@null@*/ struct sigevent *evp, /*@out@*/ timer_t *timerid)
  /*@globals internalState@*/ /*@modifies *timerid, internalState, errno@*/;
extern int timer_delete(timer_t timerid) /*@globals internalState@*/ /*@modifies internalState, errno@*/;
extern int timer_settime(timer_t timerid, int flags, const struct itimerspec *value,
                         /*@null@*/ /*@out@*/ struct itimerspec *ovalue)
  /*@globals internalState@*/ /*@modifies *ovalue, internalState, errno@*/;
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
extern int clock_settime(clockid_t clock_id, const struct timespec *tp) /*@modifies errno@*/;
extern int /*@alt void@*/ clock_nanosleep(clockid_t clock_id, int flags, const struct timespec *rqtp,
                                          /*@null@*/ /*@out@*/ struct timespec *rmtp)
  /*@modifies *rmtp@*/;
extern int timer_create(clockid_t clockid, /*@null@*/ struct sigevent *evp, /*@out@*/ timer_t *timerid)
  /*@modifies *timerid, errno@*/;
extern int /*@alt void@*/ timer_delete(timer_t timerid) /*@modifies errno@*/;
extern int timer_settime(timer_t timerid, int flags, const struct itimerspec *value,
                         /*@null@*/ /*@out@*/ struct itimerspec *ovalue)
  /*@modifies *ovalue, errno@*/;
#endif
extern int clock_getcpuclockid(pid_t pid, /*@out@*/ clockid_t *clock_id) /*@modifies *clock_id@*/;
extern int timer_gettime(timer_t timerid, /*@out@*/ struct itimerspec *value) /*@modifies *value, errno@*/;
extern int timer_getoverrun(timer_t timerid) /*@modifies errno@*/;
/* The reentrant forms write into the caller's buffer, of at least 26
** characters, and answer it (null on an error). */
extern /*@null@*/ char *asctime_r(const struct tm *tm, /*@out@*/ /*@returned@*/ char *buf) /*@modifies *buf@*/;
extern /*@null@*/ char *ctime_r(const time_t *clock, /*@out@*/ /*@returned@*/ char *buf) /*@modifies *buf@*/;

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
/* stpcpy and stpncpy answer the end of what they wrote. */
extern /*@exposed@*/ char *stpcpy(/*@unique@*/ /*@out@*/ char *s1, const char *s2) /*@modifies *s1@*/;
extern /*@exposed@*/ char *stpncpy(/*@unique@*/ /*@out@*/ char *s1, const char *s2, size_t n) /*@modifies *s1@*/;
extern int strcoll_l(const char *s1, const char *s2, locale_t locale) /*@modifies nothing@*/;
extern size_t strxfrm_l(/*@out@*/ /*@null@*/ char *s1, const char *s2, size_t n, locale_t locale)
  /*@modifies *s1@*/;
extern /*@observer@*/ char *strerror_l(int errnum, locale_t locale) /*@modifies nothing@*/;
extern int strerror_r(int errnum, /*@out@*/ char *strerrbuf, size_t buflen) /*@modifies *strerrbuf@*/;
extern /*@observer@*/ char *strsignal(int signum) /*@modifies nothing@*/;
/* strtok_r keeps its place in *lasts, so that s is null after the first
** call. */
extern /*@null@*/ /*@dependent@*/ char *strtok_r(/*@null@*/ char *s, const char *sep, char **lasts)
  /*@modifies *s, *lasts@*/;

/* ---- <strings.h> additions of POSIX.1 ---- */

extern int strcasecmp_l(const char *s1, const char *s2, locale_t locale) /*@modifies nothing@*/;
extern int strncasecmp_l(const char *s1, const char *s2, size_t n, locale_t locale) /*@modifies nothing@*/;

/* ---- <stdlib.h> additions of POSIX.1 ---- */

extern int setenv(const char *envname, const char *envval, int overwrite)
  /*@globals internalState@*/ /*@modifies internalState, errno@*/;
extern int unsetenv(const char *name) /*@globals internalState@*/ /*@modifies internalState, errno@*/;
/* The templates of mkstemp and mkdtemp end in six X characters, which are
** replaced by the name made. */
#ifdef GARVEK_STRICT
extern int mkstemp(char *template) /*@globals fileSystem@*/ /*@modifies *template, errno, fileSystem@*/;
extern /*@null@*/ char *mkdtemp(/*@returned@*/ char *template)
  /*@globals fileSystem@*/ /*@modifies *template, errno, fileSystem@*/;
#else
extern int mkstemp(char *template) /*@modifies *template, errno@*/;
extern /*@null@*/ char *mkdtemp(/*@returned@*/ char *template) /*@modifies *template, errno@*/;
#endif
extern int getsubopt(char **optionp, char *const *keylistp, /*@out@*/ char **valuep)
  /*@modifies *optionp, *valuep@*/;
extern int posix_memalign(/*@out@*/ void **memptr, size_t alignment, size_t size) /*@modifies *memptr@*/;
extern int rand_r(unsigned int *seed) /*@modifies *seed@*/;

/* ---- <stdlib.h> additions of C99 ---- */

typedef struct { long long quot; long long rem; } lldiv_t;

extern /*@exits@*/ void _Exit(int status);
extern long long atoll(const char *nptr) /*@modifies nothing@*/;
extern long long llabs(long long j) /*@modifies nothing@*/;
extern lldiv_t lldiv(long long numer, long long denom) /*@modifies nothing@*/;
extern float strtof(const char *nptr, /*@null@*/ /*@out@*/ char **endptr) /*@modifies *endptr, errno@*/;
extern long double strtold(const char *nptr, /*@null@*/ /*@out@*/ char **endptr) /*@modifies *endptr, errno@*/;
extern long long strtoll(const char *nptr, /*@null@*/ /*@out@*/ char **endptr, int base)
  /*@modifies *endptr, errno@*/;
extern unsigned long long strtoull(const char *nptr, /*@null@*/ /*@out@*/ char **endptr, int base)
  /*@modifies *endptr, errno@*/;

/* ---- <signal.h>, <setjmp.h> and <stdio.h> additions of POSIX.1 ---- */

/* A handler is installed in sa_handler, or with SA_SIGINFO in
** sa_sigaction: the two may share their storage, so a program sets only
** the one it uses. */
struct sigaction {
  /*@reldef@*/ void (*sa_handler)(int);
  sigset_t sa_mask;
  int sa_flags;
  /*@reldef@*/ void (*sa_sigaction)(int, siginfo_t *, void *);
};

/* An alternate stack for signal handlers: the storage is the program's,
** and stays in use while the stack is installed, so it need not be
** released; what it holds is never defined by the program.  (A structure
** that a host header read as well defines with other members takes the
** host's members; this one has the host's order, so that these annotations
** stay when <ucontext.h> is read.) */
typedef struct {
  /*@null@*/ /*@owned@*/ /*@reldef@*/ void *ss_sp;
  int ss_flags;
  size_t ss_size;
} stack_t;

/* The machine's state, which only the host's headers describe. */
typedef struct {
  long garvek_registers[32];
} mcontext_t;

typedef struct garvek_ucontext {
  /*@null@*/ /*@dependent@*/ struct garvek_ucontext *uc_link;
  sigset_t uc_sigmask;
  stack_t uc_stack;
  mcontext_t uc_mcontext;
} ucontext_t;

/*@constant int SIGBUS; @*/
/*@constant int SIGPOLL; @*/
/*@constant int SIGPROF; @*/
/*@constant int SIGSYS; @*/
/*@constant int SIGTRAP; @*/
/*@constant int SIGURG; @*/
/*@constant int SIGVTALRM; @*/
/*@constant int SIGXCPU; @*/
/*@constant int SIGXFSZ; @*/
/*@constant int SIGRTMIN; @*/
/*@constant int SIGRTMAX; @*/
/*@constant int SA_NOCLDSTOP; @*/
/*@constant int SA_ONSTACK; @*/
/*@constant int SA_RESETHAND; @*/
/*@constant int SA_RESTART; @*/
/*@constant int SA_SIGINFO; @*/
/*@constant int SA_NOCLDWAIT; @*/
/*@constant int SA_NODEFER; @*/
/*@constant int SS_ONSTACK; @*/
/*@constant int SS_DISABLE; @*/
/*@constant size_t MINSIGSTKSZ; @*/
/*@constant size_t SIGSTKSZ; @*/
/*@constant int SIGEV_NONE; @*/
/*@constant int SIGEV_SIGNAL; @*/
/*@constant int SIGEV_THREAD; @*/
/*@constant int ILL_ILLOPC; @*/
/*@constant int ILL_ILLOPN; @*/
/*@constant int ILL_ILLADR; @*/
/*@constant int ILL_ILLTRP; @*/
/*@constant int ILL_PRVOPC; @*/
/*@constant int ILL_PRVREG; @*/
/*@constant int ILL_COPROC; @*/
/*@constant int ILL_BADSTK; @*/
/*@constant int FPE_INTDIV; @*/
/*@constant int FPE_INTOVF; @*/
/*@constant int FPE_FLTDIV; @*/
/*@constant int FPE_FLTOVF; @*/
/*@constant int FPE_FLTUND; @*/
/*@constant int FPE_FLTRES; @*/
/*@constant int FPE_FLTINV; @*/
/*@constant int FPE_FLTSUB; @*/
/*@constant int SEGV_MAPERR; @*/
/*@constant int SEGV_ACCERR; @*/
/*@constant int BUS_ADRALN; @*/
/*@constant int BUS_ADRERR; @*/
/*@constant int BUS_OBJERR; @*/
/*@constant int TRAP_BRKPT; @*/
/*@constant int TRAP_TRACE; @*/
/*@constant int CLD_EXITED; @*/
/*@constant int CLD_KILLED; @*/
/*@constant int CLD_DUMPED; @*/
/*@constant int CLD_TRAPPED; @*/
/*@constant int CLD_STOPPED; @*/
/*@constant int CLD_CONTINUED; @*/
/*@constant int POLL_IN; @*/
/*@constant int POLL_OUT; @*/
/*@constant int POLL_MSG; @*/
/*@constant int POLL_ERR; @*/
/*@constant int POLL_PRI; @*/
/*@constant int POLL_HUP; @*/
/*@constant int SI_USER; @*/
/*@constant int SI_QUEUE; @*/
/*@constant int SI_TIMER; @*/
/*@constant int SI_ASYNCIO; @*/
/*@constant int SI_MESGQ; @*/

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
extern int sigaltstack(/*@null@*/ const stack_t *ss, /*@null@*/ /*@out@*/ stack_t *oss) /*@modifies *oss, errno@*/;
extern int pthread_kill(pthread_t thread, int sig) /*@globals internalState@*/ /*@modifies internalState@*/;
extern int pthread_sigmask(int how, /*@null@*/ const sigset_t *set, /*@null@*/ /*@out@*/ sigset_t *oset)
  /*@modifies *oset@*/;
extern int sigqueue(pid_t pid, int signo, union sigval value) /*@modifies errno@*/;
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
extern int /*@alt void@*/ sigaltstack(/*@null@*/ const stack_t *ss, /*@null@*/ /*@out@*/ stack_t *oss)
  /*@modifies *oss, errno@*/;
extern int /*@alt void@*/ pthread_kill(pthread_t thread, int sig);
extern int /*@alt void@*/ pthread_sigmask(int how, /*@null@*/ const sigset_t *set, /*@null@*/ /*@out@*/ sigset_t *oset)
  /*@modifies *oset@*/;
extern int /*@alt void@*/ sigqueue(pid_t pid, int signo, union sigval value) /*@modifies errno@*/;
#endif
extern int sigwait(const sigset_t *set, /*@out@*/ int *sig) /*@modifies *sig@*/;
extern int sigwaitinfo(const sigset_t *set, /*@null@*/ /*@out@*/ siginfo_t *info) /*@modifies *info, errno@*/;
extern int sigtimedwait(const sigset_t *set, /*@null@*/ /*@out@*/ siginfo_t *info, const struct timespec *timeout)
  /*@modifies *info, errno@*/;
extern void psignal(int signum, /*@null@*/ const char *message) /*@modifies *stderr@*/;
extern void psiginfo(const siginfo_t *pinfo, /*@null@*/ const char *message) /*@modifies *stderr@*/;

/* <setjmp.h>: sigsetjmp saves the signal mask too when savemask is not
** zero; as for jmp_buf, a sigjmp_buf is passed as its first element. */
typedef long sigjmp_buf[32];

extern int sigsetjmp(/*@out@*/ long *env, int savemask) /*@modifies *env@*/;
extern /*@exits@*/ void siglongjmp(long *env, int val);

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

/*@constant int L_ctermid; @*/

/* The stream locks of threads: a stream locked by flockfile is read and
** written by the _unlocked forms. */
extern void flockfile(FILE *file) /*@globals internalState@*/ /*@modifies *file, internalState@*/;
extern int ftrylockfile(FILE *file) /*@globals internalState@*/ /*@modifies *file, internalState@*/;
extern void funlockfile(FILE *file) /*@modifies *file@*/;
#ifdef GARVEK_STRICT
extern int getc_unlocked(/*@sef@*/ FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int getchar_unlocked(void) /*@globals stdin, fileSystem@*/ /*@modifies *stdin, fileSystem, errno@*/;
extern int putc_unlocked(int /*@alt char@*/ c, /*@sef@*/ FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int putchar_unlocked(int /*@alt char@*/ c)
  /*@globals stdout, fileSystem@*/ /*@modifies *stdout, fileSystem, errno@*/;
extern int fseeko(FILE *stream, off_t offset, int whence) /*@modifies *stream, errno@*/;
extern off_t ftello(FILE *stream) /*@modifies errno@*/;
extern int renameat(int oldfd, const char *old, int newfd, const char *new)
  /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern int vdprintf(int fildes, const char *format, va_list ap)
  /*@globals fileSystem@*/ /*@modifies fileSystem, ap, errno@*/;
#else
extern int getc_unlocked(/*@sef@*/ FILE *stream) /*@modifies *stream@*/;
extern int getchar_unlocked(void) /*@modifies *stdin@*/;
extern int /*@alt void@*/ putc_unlocked(int /*@alt char@*/ c, /*@sef@*/ FILE *stream) /*@modifies *stream@*/;
extern int /*@alt void@*/ putchar_unlocked(int /*@alt char@*/ c) /*@modifies *stdout@*/;
extern int /*@alt void@*/ fseeko(FILE *stream, off_t offset, int whence) /*@modifies *stream@*/;
extern off_t ftello(FILE *stream) /*@modifies nothing@*/;
extern int /*@alt void@*/ renameat(int oldfd, const char *old, int newfd, const char *new) /*@modifies errno@*/;
extern int /*@alt void@*/ vdprintf(int fildes, const char *format, va_list ap) /*@modifies ap, errno@*/;
#endif
/* A stream over memory: fmemopen's over the caller's buffer (or one of its
** own when buf is null), open_memstream's over a buffer it allocates and
** sets in *bufp, which the caller releases after fclose. */
extern /*@null@*/ /*@dependent@*/ FILE *fmemopen(/*@null@*/ void *buf, size_t size, const char *mode)
  /*@modifies errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *open_memstream(/*@out@*/ char **bufp, /*@out@*/ size_t *sizep)
  /*@modifies *bufp, *sizep, errno@*/;

/* ---- <stdio.h> additions of C99 ---- */

extern int vfscanf(FILE *stream, const char *format, va_list arg) /*@modifies *stream, arg@*/;
extern int vscanf(const char *format, va_list arg) /*@modifies *stdin, arg@*/;
extern int vsscanf(const char *s, const char *format, va_list arg) /*@modifies arg@*/;

/* ---- <errno.h> additions of POSIX.1 ---- */

/*@constant int E2BIG; @*/
/*@constant int EACCES; @*/
/*@constant int EADDRINUSE; @*/
/*@constant int EADDRNOTAVAIL; @*/
/*@constant int EAFNOSUPPORT; @*/
/*@constant int EAGAIN; @*/
/*@constant int EALREADY; @*/
/*@constant int EBADF; @*/
/*@constant int EBADMSG; @*/
/*@constant int EBUSY; @*/
/*@constant int ECANCELED; @*/
/*@constant int ECHILD; @*/
/*@constant int ECONNABORTED; @*/
/*@constant int ECONNREFUSED; @*/
/*@constant int ECONNRESET; @*/
/*@constant int EDEADLK; @*/
/*@constant int EDESTADDRREQ; @*/
/*@constant int EDQUOT; @*/
/*@constant int EEXIST; @*/
/*@constant int EFAULT; @*/
/*@constant int EFBIG; @*/
/*@constant int EHOSTUNREACH; @*/
/*@constant int EIDRM; @*/
/*@constant int EINPROGRESS; @*/
/*@constant int EINTR; @*/
/*@constant int EINVAL; @*/
/*@constant int EIO; @*/
/*@constant int EISCONN; @*/
/*@constant int EISDIR; @*/
/*@constant int ELOOP; @*/
/*@constant int EMFILE; @*/
/*@constant int EMLINK; @*/
/*@constant int EMSGSIZE; @*/
/*@constant int EMULTIHOP; @*/
/*@constant int ENAMETOOLONG; @*/
/*@constant int ENETDOWN; @*/
/*@constant int ENETRESET; @*/
/*@constant int ENETUNREACH; @*/
/*@constant int ENFILE; @*/
/*@constant int ENOBUFS; @*/
/*@constant int ENODATA; @*/
/*@constant int ENODEV; @*/
/*@constant int ENOENT; @*/
/*@constant int ENOEXEC; @*/
/*@constant int ENOLCK; @*/
/*@constant int ENOLINK; @*/
/*@constant int ENOMEM; @*/
/*@constant int ENOMSG; @*/
/*@constant int ENOPROTOOPT; @*/
/*@constant int ENOSPC; @*/
/*@constant int ENOSR; @*/
/*@constant int ENOSTR; @*/
/*@constant int ENOSYS; @*/
/*@constant int ENOTCONN; @*/
/*@constant int ENOTDIR; @*/
/*@constant int ENOTEMPTY; @*/
/*@constant int ENOTRECOVERABLE; @*/
/*@constant int ENOTSOCK; @*/
/*@constant int ENOTSUP; @*/
/*@constant int ENOTTY; @*/
/*@constant int ENXIO; @*/
/*@constant int EOPNOTSUPP; @*/
/*@constant int EOVERFLOW; @*/
/*@constant int EOWNERDEAD; @*/
/*@constant int EPERM; @*/
/*@constant int EPIPE; @*/
/*@constant int EPROTO; @*/
/*@constant int EPROTONOSUPPORT; @*/
/*@constant int EPROTOTYPE; @*/
/*@constant int EROFS; @*/
/*@constant int ESPIPE; @*/
/*@constant int ESRCH; @*/
/*@constant int ESTALE; @*/
/*@constant int ETIME; @*/
/*@constant int ETIMEDOUT; @*/
/*@constant int ETXTBSY; @*/
/*@constant int EWOULDBLOCK; @*/
/*@constant int EXDEV; @*/

/* ---- <limits.h> additions of POSIX.1 and C99 ---- */

/* The limits that a system may leave to sysconf or pathconf (PATH_MAX and
** the others) are those the host's header defines.  The minimum values
** (_POSIX_PATH_MAX and the others) are macros of fixed values. */
/*@constant long long LLONG_MIN; @*/
/*@constant long long LLONG_MAX; @*/
/*@constant unsigned long long ULLONG_MAX; @*/
/*@constant ssize_t SSIZE_MAX; @*/
/*@constant int AIO_PRIO_DELTA_MAX; @*/
/*@constant int DELAYTIMER_MAX; @*/
/*@constant int HOST_NAME_MAX; @*/
/*@constant int LOGIN_NAME_MAX; @*/
/*@constant int MQ_PRIO_MAX; @*/
/*@constant int PTHREAD_DESTRUCTOR_ITERATIONS; @*/
/*@constant int PTHREAD_KEYS_MAX; @*/
/*@constant int PTHREAD_STACK_MIN; @*/
/*@constant int RTSIG_MAX; @*/
/*@constant int SEM_VALUE_MAX; @*/
/*@constant int TTY_NAME_MAX; @*/
/*@constant int MAX_CANON; @*/
/*@constant int MAX_INPUT; @*/
/*@constant int NAME_MAX; @*/
/*@constant int PATH_MAX; @*/
/*@constant int PIPE_BUF; @*/
/*@constant int BC_BASE_MAX; @*/
/*@constant int BC_DIM_MAX; @*/
/*@constant int BC_SCALE_MAX; @*/
/*@constant int BC_STRING_MAX; @*/
/*@constant int CHARCLASS_NAME_MAX; @*/
/*@constant int COLL_WEIGHTS_MAX; @*/
/*@constant int EXPR_NEST_MAX; @*/
/*@constant int LINE_MAX; @*/
/*@constant int NGROUPS_MAX; @*/
/*@constant int RE_DUP_MAX; @*/

/* ---- <float.h> additions of C99 ---- */

/*@constant int DECIMAL_DIG; @*/
/*@constant int FLT_EVAL_METHOD; @*/

/* ---- <locale.h> additions of POSIX.1 ---- */

/*@constant int LC_MESSAGES; @*/
/*@constant int LC_ALL_MASK; @*/
/*@constant int LC_COLLATE_MASK; @*/
/*@constant int LC_CTYPE_MASK; @*/
/*@constant int LC_MESSAGES_MASK; @*/
/*@constant int LC_MONETARY_MASK; @*/
/*@constant int LC_NUMERIC_MASK; @*/
/*@constant int LC_TIME_MASK; @*/
/*@constant locale_t LC_GLOBAL_LOCALE; @*/

/* newlocale takes base over (it answers a locale made from it or null);
** uselocale answers the thread's locale before, which stays in use. */
extern /*@null@*/ /*@only@*/ locale_t newlocale(int category_mask, const char *locale,
                                               /*@null@*/ /*@only@*/ locale_t base)
  /*@modifies errno@*/;
extern /*@null@*/ /*@only@*/ locale_t duplocale(locale_t locobj) /*@modifies errno@*/;
extern void freelocale(/*@only@*/ locale_t locobj);
extern /*@null@*/ /*@dependent@*/ locale_t uselocale(/*@null@*/ /*@dependent@*/ locale_t newloc)
  /*@globals internalState@*/ /*@modifies internalState@*/;

/* ---- <time.h> and <wchar.h> with a locale ---- */

extern size_t strftime_l(/*@out@*/ char *s, size_t maxsize, const char *format, const struct tm *timeptr,
                         locale_t locale)
  /*@modifies *s@*/;

/* ---- <ctype.h> additions of POSIX.1 and C99 ---- */

extern int /*@alt lltX_bool@*/ isblank(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isalnum_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isalpha_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isblank_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ iscntrl_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isdigit_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isgraph_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ islower_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isprint_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ ispunct_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isspace_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isupper_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isxdigit_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int tolower_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;
extern int toupper_l(/*@sef@*/ int /*@alt char@*/ c, locale_t locale) /*@modifies nothing@*/;

/* ---- <stdarg.h> additions of C99 ---- */

extern void va_copy(/*@out@*/ va_list dest, va_list src) /*@modifies dest@*/;

/* ---- <math.h> additions of C99 ---- */

/* The float and long double forms of the functions of C90, and the
** functions C99 adds.  As in ansi.h, the strict library names errno as
** changed by those that report domain, pole or range errors in it.  The
** classification and comparison macros take any real type. */
typedef float float_t;
typedef double double_t;

/*@constant float HUGE_VALF; @*/
/*@constant long double HUGE_VALL; @*/
/*@constant float INFINITY; @*/
/*@constant float NAN; @*/
/*@constant int FP_INFINITE; @*/
/*@constant int FP_NAN; @*/
/*@constant int FP_NORMAL; @*/
/*@constant int FP_SUBNORMAL; @*/
/*@constant int FP_ZERO; @*/
/*@constant int FP_ILOGB0; @*/
/*@constant int FP_ILOGBNAN; @*/
/*@constant int MATH_ERRNO; @*/
/*@constant int MATH_ERREXCEPT; @*/
/*@constant int math_errhandling; @*/

extern int fpclassify(/*@sef@*/ double /*@alt float, long double@*/ x) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isfinite(/*@sef@*/ double /*@alt float, long double@*/ x) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isinf(/*@sef@*/ double /*@alt float, long double@*/ x) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isnan(/*@sef@*/ double /*@alt float, long double@*/ x) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isnormal(/*@sef@*/ double /*@alt float, long double@*/ x) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ signbit(/*@sef@*/ double /*@alt float, long double@*/ x) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isgreater(/*@sef@*/ double /*@alt float, long double@*/ x,
  /*@sef@*/ double /*@alt float, long double@*/ y) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isgreaterequal(/*@sef@*/ double /*@alt float, long double@*/ x,
  /*@sef@*/ double /*@alt float, long double@*/ y) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isless(/*@sef@*/ double /*@alt float, long double@*/ x,
  /*@sef@*/ double /*@alt float, long double@*/ y) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ islessequal(/*@sef@*/ double /*@alt float, long double@*/ x,
  /*@sef@*/ double /*@alt float, long double@*/ y) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ islessgreater(/*@sef@*/ double /*@alt float, long double@*/ x,
  /*@sef@*/ double /*@alt float, long double@*/ y) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isunordered(/*@sef@*/ double /*@alt float, long double@*/ x,
  /*@sef@*/ double /*@alt float, long double@*/ y) /*@modifies nothing@*/;

#ifdef GARVEK_STRICT
extern float acosf(float x) /*@modifies errno@*/;
extern long double acosl(long double x) /*@modifies errno@*/;
extern float asinf(float x) /*@modifies errno@*/;
extern long double asinl(long double x) /*@modifies errno@*/;
extern float atanf(float x) /*@modifies nothing@*/;
extern long double atanl(long double x) /*@modifies nothing@*/;
extern float cosf(float x) /*@modifies nothing@*/;
extern long double cosl(long double x) /*@modifies nothing@*/;
extern float sinf(float x) /*@modifies nothing@*/;
extern long double sinl(long double x) /*@modifies nothing@*/;
extern float tanf(float x) /*@modifies nothing@*/;
extern long double tanl(long double x) /*@modifies nothing@*/;
extern float coshf(float x) /*@modifies errno@*/;
extern long double coshl(long double x) /*@modifies errno@*/;
extern float sinhf(float x) /*@modifies errno@*/;
extern long double sinhl(long double x) /*@modifies errno@*/;
extern float tanhf(float x) /*@modifies nothing@*/;
extern long double tanhl(long double x) /*@modifies nothing@*/;
extern float expf(float x) /*@modifies errno@*/;
extern long double expl(long double x) /*@modifies errno@*/;
extern float logf(float x) /*@modifies errno@*/;
extern long double logl(long double x) /*@modifies errno@*/;
extern float log10f(float x) /*@modifies errno@*/;
extern long double log10l(long double x) /*@modifies errno@*/;
extern float sqrtf(float x) /*@modifies errno@*/;
extern long double sqrtl(long double x) /*@modifies errno@*/;
extern float ceilf(float x) /*@modifies nothing@*/;
extern long double ceill(long double x) /*@modifies nothing@*/;
extern float fabsf(float x) /*@modifies nothing@*/;
extern long double fabsl(long double x) /*@modifies nothing@*/;
extern float floorf(float x) /*@modifies nothing@*/;
extern long double floorl(long double x) /*@modifies nothing@*/;
extern double acosh(double x) /*@modifies errno@*/;
extern float acoshf(float x) /*@modifies errno@*/;
extern long double acoshl(long double x) /*@modifies errno@*/;
extern double asinh(double x) /*@modifies errno@*/;
extern float asinhf(float x) /*@modifies errno@*/;
extern long double asinhl(long double x) /*@modifies errno@*/;
extern double atanh(double x) /*@modifies errno@*/;
extern float atanhf(float x) /*@modifies errno@*/;
extern long double atanhl(long double x) /*@modifies errno@*/;
extern double exp2(double x) /*@modifies errno@*/;
extern float exp2f(float x) /*@modifies errno@*/;
extern long double exp2l(long double x) /*@modifies errno@*/;
extern double expm1(double x) /*@modifies errno@*/;
extern float expm1f(float x) /*@modifies errno@*/;
extern long double expm1l(long double x) /*@modifies errno@*/;
extern double log1p(double x) /*@modifies errno@*/;
extern float log1pf(float x) /*@modifies errno@*/;
extern long double log1pl(long double x) /*@modifies errno@*/;
extern double log2(double x) /*@modifies errno@*/;
extern float log2f(float x) /*@modifies errno@*/;
extern long double log2l(long double x) /*@modifies errno@*/;
extern double logb(double x) /*@modifies errno@*/;
extern float logbf(float x) /*@modifies errno@*/;
extern long double logbl(long double x) /*@modifies errno@*/;
extern double cbrt(double x) /*@modifies errno@*/;
extern float cbrtf(float x) /*@modifies errno@*/;
extern long double cbrtl(long double x) /*@modifies errno@*/;
extern double erf(double x) /*@modifies errno@*/;
extern float erff(float x) /*@modifies errno@*/;
extern long double erfl(long double x) /*@modifies errno@*/;
extern double erfc(double x) /*@modifies errno@*/;
extern float erfcf(float x) /*@modifies errno@*/;
extern long double erfcl(long double x) /*@modifies errno@*/;
extern double lgamma(double x) /*@modifies errno@*/;
extern float lgammaf(float x) /*@modifies errno@*/;
extern long double lgammal(long double x) /*@modifies errno@*/;
extern double tgamma(double x) /*@modifies errno@*/;
extern float tgammaf(float x) /*@modifies errno@*/;
extern long double tgammal(long double x) /*@modifies errno@*/;
extern double nearbyint(double x) /*@modifies nothing@*/;
extern float nearbyintf(float x) /*@modifies nothing@*/;
extern long double nearbyintl(long double x) /*@modifies nothing@*/;
extern double rint(double x) /*@modifies nothing@*/;
extern float rintf(float x) /*@modifies nothing@*/;
extern long double rintl(long double x) /*@modifies nothing@*/;
extern double round(double x) /*@modifies nothing@*/;
extern float roundf(float x) /*@modifies nothing@*/;
extern long double roundl(long double x) /*@modifies nothing@*/;
extern double trunc(double x) /*@modifies nothing@*/;
extern float truncf(float x) /*@modifies nothing@*/;
extern long double truncl(long double x) /*@modifies nothing@*/;
extern float atan2f(float x, float y) /*@modifies errno@*/;
extern long double atan2l(long double x, long double y) /*@modifies errno@*/;
extern float powf(float x, float y) /*@modifies errno@*/;
extern long double powl(long double x, long double y) /*@modifies errno@*/;
extern float fmodf(float x, float y) /*@modifies nothing@*/;
extern long double fmodl(long double x, long double y) /*@modifies nothing@*/;
extern double hypot(double x, double y) /*@modifies errno@*/;
extern float hypotf(float x, float y) /*@modifies errno@*/;
extern long double hypotl(long double x, long double y) /*@modifies errno@*/;
extern double remainder(double x, double y) /*@modifies errno@*/;
extern float remainderf(float x, float y) /*@modifies errno@*/;
extern long double remainderl(long double x, long double y) /*@modifies errno@*/;
extern double copysign(double x, double y) /*@modifies nothing@*/;
extern float copysignf(float x, float y) /*@modifies nothing@*/;
extern long double copysignl(long double x, long double y) /*@modifies nothing@*/;
extern double nextafter(double x, double y) /*@modifies errno@*/;
extern float nextafterf(float x, float y) /*@modifies errno@*/;
extern long double nextafterl(long double x, long double y) /*@modifies errno@*/;
extern double fdim(double x, double y) /*@modifies errno@*/;
extern float fdimf(float x, float y) /*@modifies errno@*/;
extern long double fdiml(long double x, long double y) /*@modifies errno@*/;
extern double fmax(double x, double y) /*@modifies nothing@*/;
extern float fmaxf(float x, float y) /*@modifies nothing@*/;
extern long double fmaxl(long double x, long double y) /*@modifies nothing@*/;
extern double fmin(double x, double y) /*@modifies nothing@*/;
extern float fminf(float x, float y) /*@modifies nothing@*/;
extern long double fminl(long double x, long double y) /*@modifies nothing@*/;
extern float frexpf(float value, /*@out@*/ int *exponent) /*@modifies *exponent@*/;
extern float ldexpf(float x, int exp) /*@modifies errno@*/;
extern float modff(float value, /*@out@*/ float *iptr) /*@modifies *iptr@*/;
extern long double frexpl(long double value, /*@out@*/ int *exponent) /*@modifies *exponent@*/;
extern long double ldexpl(long double x, int exp) /*@modifies errno@*/;
extern long double modfl(long double value, /*@out@*/ long double *iptr) /*@modifies *iptr@*/;
extern int ilogb(double x) /*@modifies errno@*/;
extern double scalbn(double x, int n) /*@modifies errno@*/;
extern double scalbln(double x, long n) /*@modifies errno@*/;
extern long lrint(double x) /*@modifies errno@*/;
extern long long llrint(double x) /*@modifies errno@*/;
extern long lround(double x) /*@modifies errno@*/;
extern long long llround(double x) /*@modifies errno@*/;
extern double remquo(double x, double y, /*@out@*/ int *quo) /*@modifies *quo, errno@*/;
extern double nan(const char *tagp) /*@modifies nothing@*/;
extern double nexttoward(double x, long double y) /*@modifies errno@*/;
extern double fma(double x, double y, double z) /*@modifies errno@*/;
extern int ilogbf(float x) /*@modifies errno@*/;
extern float scalbnf(float x, int n) /*@modifies errno@*/;
extern float scalblnf(float x, long n) /*@modifies errno@*/;
extern long lrintf(float x) /*@modifies errno@*/;
extern long long llrintf(float x) /*@modifies errno@*/;
extern long lroundf(float x) /*@modifies errno@*/;
extern long long llroundf(float x) /*@modifies errno@*/;
extern float remquof(float x, float y, /*@out@*/ int *quo) /*@modifies *quo, errno@*/;
extern float nanf(const char *tagp) /*@modifies nothing@*/;
extern float nexttowardf(float x, long double y) /*@modifies errno@*/;
extern float fmaf(float x, float y, float z) /*@modifies errno@*/;
extern int ilogbl(long double x) /*@modifies errno@*/;
extern long double scalbnl(long double x, int n) /*@modifies errno@*/;
extern long double scalblnl(long double x, long n) /*@modifies errno@*/;
extern long lrintl(long double x) /*@modifies errno@*/;
extern long long llrintl(long double x) /*@modifies errno@*/;
extern long lroundl(long double x) /*@modifies errno@*/;
extern long long llroundl(long double x) /*@modifies errno@*/;
extern long double remquol(long double x, long double y, /*@out@*/ int *quo) /*@modifies *quo, errno@*/;
extern long double nanl(const char *tagp) /*@modifies nothing@*/;
extern long double nexttowardl(long double x, long double y) /*@modifies errno@*/;
extern long double fmal(long double x, long double y, long double z) /*@modifies errno@*/;
#else
extern float acosf(float x) /*@modifies nothing@*/;
extern long double acosl(long double x) /*@modifies nothing@*/;
extern float asinf(float x) /*@modifies nothing@*/;
extern long double asinl(long double x) /*@modifies nothing@*/;
extern float atanf(float x) /*@modifies nothing@*/;
extern long double atanl(long double x) /*@modifies nothing@*/;
extern float cosf(float x) /*@modifies nothing@*/;
extern long double cosl(long double x) /*@modifies nothing@*/;
extern float sinf(float x) /*@modifies nothing@*/;
extern long double sinl(long double x) /*@modifies nothing@*/;
extern float tanf(float x) /*@modifies nothing@*/;
extern long double tanl(long double x) /*@modifies nothing@*/;
extern float coshf(float x) /*@modifies nothing@*/;
extern long double coshl(long double x) /*@modifies nothing@*/;
extern float sinhf(float x) /*@modifies nothing@*/;
extern long double sinhl(long double x) /*@modifies nothing@*/;
extern float tanhf(float x) /*@modifies nothing@*/;
extern long double tanhl(long double x) /*@modifies nothing@*/;
extern float expf(float x) /*@modifies nothing@*/;
extern long double expl(long double x) /*@modifies nothing@*/;
extern float logf(float x) /*@modifies nothing@*/;
extern long double logl(long double x) /*@modifies nothing@*/;
extern float log10f(float x) /*@modifies nothing@*/;
extern long double log10l(long double x) /*@modifies nothing@*/;
extern float sqrtf(float x) /*@modifies nothing@*/;
extern long double sqrtl(long double x) /*@modifies nothing@*/;
extern float ceilf(float x) /*@modifies nothing@*/;
extern long double ceill(long double x) /*@modifies nothing@*/;
extern float fabsf(float x) /*@modifies nothing@*/;
extern long double fabsl(long double x) /*@modifies nothing@*/;
extern float floorf(float x) /*@modifies nothing@*/;
extern long double floorl(long double x) /*@modifies nothing@*/;
extern double acosh(double x) /*@modifies nothing@*/;
extern float acoshf(float x) /*@modifies nothing@*/;
extern long double acoshl(long double x) /*@modifies nothing@*/;
extern double asinh(double x) /*@modifies nothing@*/;
extern float asinhf(float x) /*@modifies nothing@*/;
extern long double asinhl(long double x) /*@modifies nothing@*/;
extern double atanh(double x) /*@modifies nothing@*/;
extern float atanhf(float x) /*@modifies nothing@*/;
extern long double atanhl(long double x) /*@modifies nothing@*/;
extern double exp2(double x) /*@modifies nothing@*/;
extern float exp2f(float x) /*@modifies nothing@*/;
extern long double exp2l(long double x) /*@modifies nothing@*/;
extern double expm1(double x) /*@modifies nothing@*/;
extern float expm1f(float x) /*@modifies nothing@*/;
extern long double expm1l(long double x) /*@modifies nothing@*/;
extern double log1p(double x) /*@modifies nothing@*/;
extern float log1pf(float x) /*@modifies nothing@*/;
extern long double log1pl(long double x) /*@modifies nothing@*/;
extern double log2(double x) /*@modifies nothing@*/;
extern float log2f(float x) /*@modifies nothing@*/;
extern long double log2l(long double x) /*@modifies nothing@*/;
extern double logb(double x) /*@modifies nothing@*/;
extern float logbf(float x) /*@modifies nothing@*/;
extern long double logbl(long double x) /*@modifies nothing@*/;
extern double cbrt(double x) /*@modifies nothing@*/;
extern float cbrtf(float x) /*@modifies nothing@*/;
extern long double cbrtl(long double x) /*@modifies nothing@*/;
extern double erf(double x) /*@modifies nothing@*/;
extern float erff(float x) /*@modifies nothing@*/;
extern long double erfl(long double x) /*@modifies nothing@*/;
extern double erfc(double x) /*@modifies nothing@*/;
extern float erfcf(float x) /*@modifies nothing@*/;
extern long double erfcl(long double x) /*@modifies nothing@*/;
extern double lgamma(double x) /*@modifies nothing@*/;
extern float lgammaf(float x) /*@modifies nothing@*/;
extern long double lgammal(long double x) /*@modifies nothing@*/;
extern double tgamma(double x) /*@modifies nothing@*/;
extern float tgammaf(float x) /*@modifies nothing@*/;
extern long double tgammal(long double x) /*@modifies nothing@*/;
extern double nearbyint(double x) /*@modifies nothing@*/;
extern float nearbyintf(float x) /*@modifies nothing@*/;
extern long double nearbyintl(long double x) /*@modifies nothing@*/;
extern double rint(double x) /*@modifies nothing@*/;
extern float rintf(float x) /*@modifies nothing@*/;
extern long double rintl(long double x) /*@modifies nothing@*/;
extern double round(double x) /*@modifies nothing@*/;
extern float roundf(float x) /*@modifies nothing@*/;
extern long double roundl(long double x) /*@modifies nothing@*/;
extern double trunc(double x) /*@modifies nothing@*/;
extern float truncf(float x) /*@modifies nothing@*/;
extern long double truncl(long double x) /*@modifies nothing@*/;
extern float atan2f(float x, float y) /*@modifies nothing@*/;
extern long double atan2l(long double x, long double y) /*@modifies nothing@*/;
extern float powf(float x, float y) /*@modifies nothing@*/;
extern long double powl(long double x, long double y) /*@modifies nothing@*/;
extern float fmodf(float x, float y) /*@modifies nothing@*/;
extern long double fmodl(long double x, long double y) /*@modifies nothing@*/;
extern double hypot(double x, double y) /*@modifies nothing@*/;
extern float hypotf(float x, float y) /*@modifies nothing@*/;
extern long double hypotl(long double x, long double y) /*@modifies nothing@*/;
extern double remainder(double x, double y) /*@modifies nothing@*/;
extern float remainderf(float x, float y) /*@modifies nothing@*/;
extern long double remainderl(long double x, long double y) /*@modifies nothing@*/;
extern double copysign(double x, double y) /*@modifies nothing@*/;
extern float copysignf(float x, float y) /*@modifies nothing@*/;
extern long double copysignl(long double x, long double y) /*@modifies nothing@*/;
extern double nextafter(double x, double y) /*@modifies nothing@*/;
extern float nextafterf(float x, float y) /*@modifies nothing@*/;
extern long double nextafterl(long double x, long double y) /*@modifies nothing@*/;
extern double fdim(double x, double y) /*@modifies nothing@*/;
extern float fdimf(float x, float y) /*@modifies nothing@*/;
extern long double fdiml(long double x, long double y) /*@modifies nothing@*/;
extern double fmax(double x, double y) /*@modifies nothing@*/;
extern float fmaxf(float x, float y) /*@modifies nothing@*/;
extern long double fmaxl(long double x, long double y) /*@modifies nothing@*/;
extern double fmin(double x, double y) /*@modifies nothing@*/;
extern float fminf(float x, float y) /*@modifies nothing@*/;
extern long double fminl(long double x, long double y) /*@modifies nothing@*/;
extern float frexpf(float value, /*@out@*/ int *exponent) /*@modifies *exponent@*/;
extern float ldexpf(float x, int exp) /*@modifies nothing@*/;
extern float modff(float value, /*@out@*/ float *iptr) /*@modifies *iptr@*/;
extern long double frexpl(long double value, /*@out@*/ int *exponent) /*@modifies *exponent@*/;
extern long double ldexpl(long double x, int exp) /*@modifies nothing@*/;
extern long double modfl(long double value, /*@out@*/ long double *iptr) /*@modifies *iptr@*/;
extern int ilogb(double x) /*@modifies nothing@*/;
extern double scalbn(double x, int n) /*@modifies nothing@*/;
extern double scalbln(double x, long n) /*@modifies nothing@*/;
extern long lrint(double x) /*@modifies nothing@*/;
extern long long llrint(double x) /*@modifies nothing@*/;
extern long lround(double x) /*@modifies nothing@*/;
extern long long llround(double x) /*@modifies nothing@*/;
extern double remquo(double x, double y, /*@out@*/ int *quo) /*@modifies *quo@*/;
extern double nan(const char *tagp) /*@modifies nothing@*/;
extern double nexttoward(double x, long double y) /*@modifies nothing@*/;
extern double fma(double x, double y, double z) /*@modifies nothing@*/;
extern int ilogbf(float x) /*@modifies nothing@*/;
extern float scalbnf(float x, int n) /*@modifies nothing@*/;
extern float scalblnf(float x, long n) /*@modifies nothing@*/;
extern long lrintf(float x) /*@modifies nothing@*/;
extern long long llrintf(float x) /*@modifies nothing@*/;
extern long lroundf(float x) /*@modifies nothing@*/;
extern long long llroundf(float x) /*@modifies nothing@*/;
extern float remquof(float x, float y, /*@out@*/ int *quo) /*@modifies *quo@*/;
extern float nanf(const char *tagp) /*@modifies nothing@*/;
extern float nexttowardf(float x, long double y) /*@modifies nothing@*/;
extern float fmaf(float x, float y, float z) /*@modifies nothing@*/;
extern int ilogbl(long double x) /*@modifies nothing@*/;
extern long double scalbnl(long double x, int n) /*@modifies nothing@*/;
extern long double scalblnl(long double x, long n) /*@modifies nothing@*/;
extern long lrintl(long double x) /*@modifies nothing@*/;
extern long long llrintl(long double x) /*@modifies nothing@*/;
extern long lroundl(long double x) /*@modifies nothing@*/;
extern long long llroundl(long double x) /*@modifies nothing@*/;
extern long double remquol(long double x, long double y, /*@out@*/ int *quo) /*@modifies *quo@*/;
extern long double nanl(const char *tagp) /*@modifies nothing@*/;
extern long double nexttowardl(long double x, long double y) /*@modifies nothing@*/;
extern long double fmal(long double x, long double y, long double z) /*@modifies nothing@*/;
#endif

/* ---- <wchar.h> additions of POSIX.1 and C99 ---- */

extern int wcscasecmp(const wchar_t *ws1, const wchar_t *ws2) /*@modifies nothing@*/;
extern int wcscasecmp_l(const wchar_t *ws1, const wchar_t *ws2, locale_t locale) /*@modifies nothing@*/;
extern int wcsncasecmp(const wchar_t *ws1, const wchar_t *ws2, size_t n) /*@modifies nothing@*/;
extern int wcsncasecmp_l(const wchar_t *ws1, const wchar_t *ws2, size_t n, locale_t locale) /*@modifies nothing@*/;
extern int wcscoll_l(const wchar_t *ws1, const wchar_t *ws2, locale_t locale) /*@modifies nothing@*/;
extern size_t wcsxfrm_l(/*@out@*/ /*@null@*/ wchar_t *ws1, const wchar_t *ws2, size_t n, locale_t locale)
  /*@modifies *ws1@*/;
extern /*@null@*/ /*@only@*/ wchar_t *wcsdup(const wchar_t *string) /*@modifies errno@*/;
extern size_t wcsnlen(const wchar_t *ws, size_t maxlen) /*@modifies nothing@*/;
extern /*@exposed@*/ wchar_t *wcpcpy(/*@unique@*/ /*@out@*/ wchar_t *ws1, const wchar_t *ws2) /*@modifies *ws1@*/;
extern /*@exposed@*/ wchar_t *wcpncpy(/*@unique@*/ /*@out@*/ wchar_t *ws1, const wchar_t *ws2, size_t n)
  /*@modifies *ws1@*/;
extern size_t mbsnrtowcs(/*@null@*/ /*@out@*/ wchar_t *dst, const char **src, size_t nmc, size_t len,
                         /*@null@*/ mbstate_t *ps)
  /*@modifies *dst, *src, *ps@*/;
extern size_t wcsnrtombs(/*@null@*/ /*@out@*/ char *dst, const wchar_t **src, size_t nwc, size_t len,
                         /*@null@*/ mbstate_t *ps)
  /*@modifies *dst, *src, *ps@*/;
extern /*@null@*/ /*@dependent@*/ FILE *open_wmemstream(/*@out@*/ wchar_t **bufp, /*@out@*/ size_t *sizep)
  /*@modifies *bufp, *sizep, errno@*/;
extern int vfwscanf(FILE *stream, const wchar_t *format, va_list arg) /*@modifies *stream, arg@*/;
extern int vswscanf(const wchar_t *s, const wchar_t *format, va_list arg) /*@modifies arg@*/;
extern int vwscanf(const wchar_t *format, va_list arg) /*@modifies *stdin, arg@*/;
extern float wcstof(const wchar_t *nptr, /*@null@*/ /*@out@*/ wchar_t **endptr) /*@modifies *endptr, errno@*/;
extern long double wcstold(const wchar_t *nptr, /*@null@*/ /*@out@*/ wchar_t **endptr) /*@modifies *endptr, errno@*/;
extern long long wcstoll(const wchar_t *nptr, /*@null@*/ /*@out@*/ wchar_t **endptr, int base)
  /*@modifies *endptr, errno@*/;
extern unsigned long long wcstoull(const wchar_t *nptr, /*@null@*/ /*@out@*/ wchar_t **endptr, int base)
  /*@modifies *endptr, errno@*/;

/* ---- <sys/select.h> ---- */

/* Read by the host's <sys/time.h> too.  A set of descriptors is a value
** handled only through the FD_ operations, which are macros in every
** implementation, described here as the functions they act as: FD_ZERO
** makes an empty set, which the others take. */
struct timeval {
  time_t tv_sec;
  suseconds_t tv_usec;
};

typedef /*@abstract@*/ /*@immutable@*/ struct garvek_fd_set fd_set;

/*@constant int FD_SETSIZE; @*/

extern void FD_CLR(int fd, fd_set *fdset) /*@modifies *fdset@*/;
extern int /*@alt lltX_bool@*/ FD_ISSET(int fd, fd_set *fdset) /*@modifies nothing@*/;
extern void FD_SET(int fd, fd_set *fdset) /*@modifies *fdset@*/;
extern void FD_ZERO(/*@out@*/ fd_set *fdset) /*@modifies *fdset@*/;

/* The sets are changed to those ready, the timeout may be changed to the
** time left. */
extern int select(int nfds, /*@null@*/ fd_set *readfds, /*@null@*/ fd_set *writefds,
                  /*@null@*/ fd_set *errorfds, /*@null@*/ struct timeval *timeout)
  /*@modifies *readfds, *writefds, *errorfds, *timeout, errno@*/;
extern int pselect(int nfds, /*@null@*/ fd_set *readfds, /*@null@*/ fd_set *writefds,
                   /*@null@*/ fd_set *errorfds, /*@null@*/ const struct timespec *timeout,
                   /*@null@*/ const sigset_t *sigmask)
  /*@modifies *readfds, *writefds, *errorfds, errno@*/;

/* ---- <sys/time.h> ---- */

/* The host's header is read: its structures (struct itimerval) and
** constants (ITIMER_REAL and the others) are its own.  The time zone of
** gettimeofday is always null in new code. */
struct itimerval;

#ifdef GARVEK_STRICT
extern int gettimeofday(/*@out@*/ struct timeval *tp, /*@null@*/ void *tzp)
  /*@globals internalState@*/ /*@modifies *tp@*/;
extern int setitimer(int which, const struct itimerval *value, /*@null@*/ /*@out@*/ struct itimerval *ovalue)
  /*@globals internalState@*/ /*@modifies *ovalue, internalState, errno@*/;
extern int utimes(const char *path, /*@null@*/ const struct timeval times[])
  /*@globals fileSystem@*/ /*@modifies errno, fileSystem@*/;
#else
extern int /*@alt void@*/ gettimeofday(/*@out@*/ struct timeval *tp, /*@null@*/ void *tzp) /*@modifies *tp@*/;
extern int /*@alt void@*/ setitimer(int which, const struct itimerval *value,
                                    /*@null@*/ /*@out@*/ struct itimerval *ovalue)
  /*@modifies *ovalue, errno@*/;
extern int /*@alt void@*/ utimes(const char *path, /*@null@*/ const struct timeval times[]) /*@modifies errno@*/;
#endif
extern int getitimer(int which, /*@out@*/ struct itimerval *value) /*@modifies *value, errno@*/;

/* ---- <sys/socket.h> ---- */

/* The host's header is read: its constants (AF_INET, SOCK_STREAM, ...)
** and the address structures it completes (struct sockaddr, struct
** sockaddr_storage, struct linger, struct cmsghdr) are its own.  A message
** points to the program's buffers, which it neither owns nor releases.
** An address and its length are passed together: the length is the
** size of the buffer going in and the size of the address coming out. */
typedef unsigned int socklen_t;
typedef unsigned short sa_family_t;

struct sockaddr;
struct iovec;

struct msghdr {
  /*@null@*/ /*@dependent@*/ void *msg_name;
  socklen_t msg_namelen;
  /*@null@*/ /*@dependent@*/ struct iovec *msg_iov;
  size_t msg_iovlen;
  /*@null@*/ /*@dependent@*/ void *msg_control;
  size_t msg_controllen;
  int msg_flags;
};

extern int accept(int socket, /*@null@*/ /*@out@*/ struct sockaddr *address, /*@null@*/ socklen_t *address_len)
  /*@modifies *address, *address_len, errno@*/;
extern int bind(int socket, const struct sockaddr *address, socklen_t address_len) /*@modifies errno@*/;
extern int connect(int socket, const struct sockaddr *address, socklen_t address_len) /*@modifies errno@*/;
extern int getpeername(int socket, /*@out@*/ struct sockaddr *address, socklen_t *address_len)
  /*@modifies *address, *address_len, errno@*/;
extern int getsockname(int socket, /*@out@*/ struct sockaddr *address, socklen_t *address_len)
  /*@modifies *address, *address_len, errno@*/;
extern int getsockopt(int socket, int level, int option_name, /*@out@*/ void *option_value, socklen_t *option_len)
  /*@modifies *option_value, *option_len, errno@*/;
extern int listen(int socket, int backlog) /*@modifies errno@*/;
extern ssize_t recv(int socket, /*@out@*/ void *buffer, size_t length, int flags) /*@modifies *buffer, errno@*/;
extern ssize_t recvfrom(int socket, /*@out@*/ void *buffer, size_t length, int flags,
                        /*@null@*/ /*@out@*/ struct sockaddr *address, /*@null@*/ socklen_t *address_len)
  /*@modifies *buffer, *address, *address_len, errno@*/;
/* recvmsg reads the message's buffers and lengths and sets its flags (the
** lengths of the address and of the control data come back changed). */
extern ssize_t recvmsg(int socket, /*@special@*/ struct msghdr *message, int flags)
  /*@uses message->msg_name, message->msg_namelen, message->msg_iov, message->msg_iovlen,
          message->msg_control, message->msg_controllen@*/
  /*@defines message->msg_flags@*/ /*@modifies *message, errno@*/;
extern int sockatmark(int s) /*@modifies errno@*/;
extern int socket(int domain, int type, int protocol) /*@modifies errno@*/;
extern int socketpair(int domain, int type, int protocol, /*@out@*/ int socket_vector[])
  /*@modifies *socket_vector, errno@*/;
#ifdef GARVEK_STRICT
extern ssize_t send(int socket, const void *buffer, size_t length, int flags) /*@modifies errno@*/;
extern ssize_t sendmsg(int socket, const struct msghdr *message, int flags) /*@modifies errno@*/;
extern ssize_t sendto(int socket, const void *message, size_t length, int flags,
                      /*@null@*/ const struct sockaddr *dest_addr, socklen_t dest_len)
  /*@modifies errno@*/;
extern int setsockopt(int socket, int level, int option_name, const void *option_value, socklen_t option_len)
  /*@modifies errno@*/;
extern int shutdown(int socket, int how) /*@modifies errno@*/;
#else
extern ssize_t /*@alt void@*/ send(int socket, const void *buffer, size_t length, int flags) /*@modifies errno@*/;
extern ssize_t /*@alt void@*/ sendmsg(int socket, const struct msghdr *message, int flags) /*@modifies errno@*/;
extern ssize_t /*@alt void@*/ sendto(int socket, const void *message, size_t length, int flags,
                                     /*@null@*/ const struct sockaddr *dest_addr, socklen_t dest_len)
  /*@modifies errno@*/;
extern int /*@alt void@*/ setsockopt(int socket, int level, int option_name, const void *option_value,
                                     socklen_t option_len)
  /*@modifies errno@*/;
extern int /*@alt void@*/ shutdown(int socket, int how) /*@modifies errno@*/;
#endif

/* ---- <netinet/in.h> and <arpa/inet.h> ---- */

/* The host's headers are read: the address structures (struct in_addr,
** struct sockaddr_in, struct in6_addr, struct sockaddr_in6) and the
** constants (INADDR_ANY, IPPROTO_TCP, INET_ADDRSTRLEN, ...) are theirs.
** The byte-order functions take and answer the 16- and 32-bit unsigned
** types that uint16_t and uint32_t name. */
typedef unsigned short in_port_t;
typedef unsigned int in_addr_t;

struct in_addr;

extern unsigned int htonl(unsigned int hostlong) /*@modifies nothing@*/;
extern unsigned short htons(unsigned short hostshort) /*@modifies nothing@*/;
extern unsigned int ntohl(unsigned int netlong) /*@modifies nothing@*/;
extern unsigned short ntohs(unsigned short netshort) /*@modifies nothing@*/;
extern in_addr_t inet_addr(const char *cp) /*@modifies nothing@*/;
/* inet_ntoa writes into storage of its own, which the next call reuses. */
extern /*@observer@*/ char *inet_ntoa(struct in_addr in) /*@modifies internalState@*/;
/* inet_ntop answers dst, or null when the address does not fit. */
extern /*@null@*/ const char *inet_ntop(int af, const void *src, /*@out@*/ /*@returned@*/ char *dst, socklen_t size)
  /*@modifies *dst, errno@*/;
extern int inet_pton(int af, const char *src, /*@out@*/ void *dst) /*@modifies *dst, errno@*/;

/* ---- <netdb.h> ---- */

/* The host's header is read: its constants (AI_PASSIVE, EAI_NONAME, NI_MAXHOST,
** ...) and its entry structures (struct hostent, struct servent, struct
** protoent, struct netent) are its own.  getaddrinfo sets *res to a list
** it allocates, which freeaddrinfo releases whole: the members of the
** entries belong to the list.  The address of an entry it makes is never
** null, while that of a request (hints) is.  The entry functions answer storage of
** their own, which the next call reuses. */
struct addrinfo {
  int ai_flags;
  int ai_family;
  int ai_socktype;
  int ai_protocol;
  socklen_t ai_addrlen;
  /*@relnull@*/ /*@dependent@*/ struct sockaddr *ai_addr;
  /*@null@*/ /*@dependent@*/ char *ai_canonname;
  /*@null@*/ /*@dependent@*/ struct addrinfo *ai_next;
};

struct hostent;
struct netent;
struct protoent;
struct servent;

extern int getaddrinfo(/*@null@*/ const char *nodename, /*@null@*/ const char *servname,
                       /*@null@*/ const struct addrinfo *hints, /*@out@*/ struct addrinfo **res)
  /*@modifies *res@*/;
extern void freeaddrinfo(/*@only@*/ struct addrinfo *ai) /*@modifies *ai@*/;
extern /*@observer@*/ const char *gai_strerror(int ecode) /*@modifies nothing@*/;
extern int getnameinfo(const struct sockaddr *sa, socklen_t salen, /*@null@*/ /*@out@*/ char *node,
                       socklen_t nodelen, /*@null@*/ /*@out@*/ char *service, socklen_t servicelen, int flags)
  /*@modifies *node, *service@*/;

extern /*@null@*/ /*@observer@*/ struct hostent *gethostent(void) /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct hostent *gethostbyname(const char *name) /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct hostent *gethostbyaddr(const void *addr, socklen_t len, int type)
  /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct netent *getnetbyaddr(unsigned int net, int type)
  /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct netent *getnetbyname(const char *name) /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct netent *getnetent(void) /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct protoent *getprotobyname(const char *name) /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct protoent *getprotobynumber(int proto) /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct protoent *getprotoent(void) /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct servent *getservbyname(const char *name, /*@null@*/ const char *proto)
  /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct servent *getservbyport(int port, /*@null@*/ const char *proto)
  /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ struct servent *getservent(void) /*@modifies internalState@*/;
extern void sethostent(int stayopen) /*@modifies internalState@*/;
extern void setnetent(int stayopen) /*@modifies internalState@*/;
extern void setprotoent(int stayopen) /*@modifies internalState@*/;
extern void setservent(int stayopen) /*@modifies internalState@*/;
extern void endhostent(void) /*@modifies internalState@*/;
extern void endnetent(void) /*@modifies internalState@*/;
extern void endprotoent(void) /*@modifies internalState@*/;
extern void endservent(void) /*@modifies internalState@*/;

/* ---- <poll.h> ---- */

/* The host's header is read: struct pollfd and the event flags (POLLIN,
** ...) are its own.  The caller sets each entry's fd and events, poll
** sets its revents: the entry's other fields need not be defined before. */
typedef unsigned long nfds_t;

struct pollfd;

extern int poll(/*@special@*/ struct pollfd fds[], nfds_t nfds, int timeout)
  /*@uses fds[].fd, fds[].events@*/ /*@defines fds[].revents@*/ /*@modifies *fds, errno@*/;

/* ---- <sys/mman.h> ---- */

/* The host's header is read: its constants (PROT_READ, MAP_SHARED,
** MAP_FAILED, ...) are its own.  A mapping is not the program's to
** release with free: munmap ends it, and mmap answers MAP_FAILED, not
** null, when it fails. */
#ifdef GARVEK_STRICT
extern /*@dependent@*/ void *mmap(/*@null@*/ void *addr, size_t len, int prot, int flags, int fildes, off_t off)
  /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern int munmap(void *addr, size_t len) /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern int msync(void *addr, size_t len, int flags) /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern int shm_open(const char *name, int oflag, mode_t mode)
  /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern int shm_unlink(const char *name) /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
#else
extern /*@dependent@*/ void *mmap(/*@null@*/ void *addr, size_t len, int prot, int flags, int fildes, off_t off)
  /*@modifies errno@*/;
extern int /*@alt void@*/ munmap(void *addr, size_t len) /*@modifies errno@*/;
extern int /*@alt void@*/ msync(void *addr, size_t len, int flags) /*@modifies errno@*/;
extern int shm_open(const char *name, int oflag, mode_t mode) /*@modifies errno@*/;
extern int /*@alt void@*/ shm_unlink(const char *name) /*@modifies errno@*/;
#endif
extern int mprotect(void *addr, size_t len, int prot) /*@modifies errno@*/;
extern int mlock(const void *addr, size_t len) /*@modifies errno@*/;
extern int munlock(const void *addr, size_t len) /*@modifies errno@*/;
extern int mlockall(int flags) /*@modifies errno@*/;
extern int munlockall(void) /*@modifies errno@*/;
extern int posix_madvise(void *addr, size_t len, int advice) /*@modifies nothing@*/;
