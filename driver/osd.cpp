/*
** osd.cpp: the operating-system layer (Linux).
*/
#include "basic.h"
#include "osd.h"
#include "cstring.h"
#include "general.h"
#include "message.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "osdplace.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

std::string osd_hostName(const char *name) {
  std::string host = name;
  for (char &c : host)
    if (c == '\\') c = '/';
  return host;
}

bool osd_isConnectChar(char c) {
  return c == '\\' || c == '/';
}

bool osd_isAbsolute(const char *name) {
  if (name == NULL || name[0] == '\0') {
    return false;
  }
  return osd_isConnectChar(name[0]) || name[1] == ':';
}

/* One entry of a path whose entries are separated by sep. */
static bool osd_nextEntry(const char **cursor, const char **start, size_t *len, char sep) {
  if (cursor == NULL || *cursor == NULL || **cursor == '\0') {
    if (len != NULL) *len = 0;
    return false;
  }
  const char *p = *cursor;
  if (*p == sep) {
    p++;
  }
  const char *e = p;
  while (*e != '\0' && *e != sep) {
    e++;
  }
  if (start != NULL) *start = p;
  if (len != NULL) *len = (size_t)(e - p);
  *cursor = e;
  return true;
}

bool osd_nextPathEntry(const char **cursor, const char **start, size_t *len) {
  return osd_nextEntry(cursor, start, len, ';');
}

bool osd_isStreamFd(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

bool osd_outputMayWait(void) {
  struct stat out, err;
  if (fstat(STDOUT_FILENO, &out) != 0) return false;
  if (S_ISCHR(out.st_mode)) return isatty(STDOUT_FILENO) == 0;
  if (!S_ISREG(out.st_mode)) return false;
  return fstat(STDERR_FILENO, &err) != 0 || err.st_dev != out.st_dev || err.st_ino != out.st_ino;
}

/* fd, opened with O_NONBLOCK so that the open could not wait, made
** blocking again for its reads and writes; or -1 (fd closed, errno set). */
static int osd_blockingFd(int fd) {
  int fl = fcntl(fd, F_GETFL);
  if (fl < 0 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) < 0) {
    int saved = errno;
    (void)close(fd);
    errno = saved;
    return -1;
  }
  return fd;
}

int osd_openReadOnly(const char *name) {
  if (name == NULL) {
    errno = ENOENT;
    return -1;
  }
  /* Opening a FIFO without O_NONBLOCK waits until some process opens it
  ** for writing; with it, the open returns at once. */
  const std::string host = osd_hostName(name);
  int fd;
  do {
    fd = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return -1;
  }
  if (osd_isStreamFd(fd)) {
    (void)close(fd);
    errno = ENXIO;
    return -1;
  }
  return osd_blockingFd(fd);
}

/* A file that is not a regular file may never end (a device such as
** /dev/zero): it is read through a stream that ends in a read error
** (EFBIG) once this much text has been read from it. */
static const size_t OSD_MAXSTREAMTEXT = (size_t)16 << 20;

namespace {
struct boundedInput {
  int fd;
  size_t left;
};
} // namespace

static ssize_t boundedInput_read(void *cookie, char *buf, size_t size) {
  boundedInput *b = (boundedInput *)cookie;
  if (b->left == 0) {
    errno = EFBIG;
    return -1;
  }
  ssize_t n;
  do {
    n = read(b->fd, buf, size < b->left ? size : b->left);
  } while (n < 0 && errno == EINTR);
  if (n > 0) b->left -= (size_t)n;
  return n;
}

static int boundedInput_close(void *cookie) {
  boundedInput *b = (boundedInput *)cookie;
  int r = close(b->fd);
  delete b;
  return r;
}

FILE *osd_openForReading(const char *name) {
  int fd = osd_openReadOnly(name);
  if (fd < 0) {
    return NULL;
  }
  struct stat st;
  bool statFailed = fstat(fd, &st) != 0;
  if (statFailed || S_ISDIR(st.st_mode)) {
    int err = statFailed ? errno : EISDIR;
    (void)close(fd);
    errno = err;
    return NULL;
  }
  if (!S_ISREG(st.st_mode)) {
    cookie_io_functions_t io = {boundedInput_read, NULL, NULL, boundedInput_close};
    boundedInput *b = new boundedInput{fd, OSD_MAXSTREAMTEXT};
    FILE *f = fopencookie(b, "r", io);
    if (f == NULL) {
      int err = errno;
      delete b;
      (void)close(fd);
      errno = err;
    }
    return f;
  }
  FILE *f = fdopen(fd, "r");
  if (f == NULL) {
    int err = errno;
    (void)close(fd);
    errno = err;
    return NULL;
  }
  return f;
}

int osd_readError(const char *name) {
  FILE *f = osd_openForReading(name);
  if (f == NULL) return errno != 0 ? errno : ENOENT;
  (void)fclose(f);
  return 0;
}

bool osd_fileExists(const char *name) {
  FILE *f = osd_openForReading(name);
  if (f == NULL) {
    return false;
  }
  (void)fclose(f);
  return true;
}

bool osd_fileIsReadable(const char *name) {
  FILE *fl = osd_openForReading(name);
  if (fl == NULL) {
    return false;
  }
  llerror_checkIo(fclose(fl) == 0, "fclose (fl) == 0", __FILE__, __LINE__);
  return true;
}

bool osd_isExecutable(const char *name) {
  if (name == NULL || *name == '\0') {
    return false;
  }
  const std::string host = osd_hostName(name);
  struct stat st;
  if (stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  return access(host.c_str(), X_OK) == 0;
}

/* The first characters of a too-long search path entry that its report
** shows. */
static const size_t OSD_ENTRYPIECE = 40;

/* Reports, once in the run, that the path entry dir is skipped: no name in
** it would fit. */
static void osd_skipEntry(const std::string &dir) {
  static std::vector<std::string> reported;
  for (const std::string &r : reported) {
    if (r == dir) {
      return;
    }
  }
  reported.push_back(dir);
  std::string piece = dir.substr(0, OSD_ENTRYPIECE);
  llerror_diagMessage(message("Search path entry of %d characters is too long and is skipped: %s...",
                              (int)dir.size(), piece.c_str()));
}

/*
** Searches name along a path whose entries are separated by sep; an empty
** entry stands for emptyDir.  test decides whether a candidate is found.
** An entry too long to hold the name is skipped (and reported once); a
** name too long for any entry gives OSD_PATHTOOLONG.
*/
static int osd_searchPath(const char *path, char sep, const char *emptyDir,
                          const char *name, bool (*test)(const char *), cstring *out) {
  const char *cursor = path;
  const char *start = NULL;
  size_t len = 0;
  size_t namelen = strlen(name);
  if (namelen + 2 > OSD_MAXPATHLEN) {
    return OSD_PATHTOOLONG;
  }
  while (osd_nextEntry(&cursor, &start, &len, sep)) {
    std::string dir(start, len);
    if (len == 0) {
      dir = emptyDir;
    }
    if (namelen + dir.size() + 2 > OSD_MAXPATHLEN) {
      osd_skipEntry(dir);
      continue;
    }
    std::string candidate = dir;
    candidate += OSD_CONNECTCHAR;
    candidate += name;
    if (test(candidate.c_str())) {
      *out = cstring_copy(candidate.c_str());
      return OSD_FILEFOUND;
    }
  }
  return OSD_FILENOTFOUND;
}

/*
** Finds name as it stands when path is NULL, else along path (see
** osd_searchPath).  The found name goes to out, which may be NULL.
*/
static int osd_find(const char *name, const char *path, char sep, const char *emptyDir,
                    bool (*test)(const char *), cstring *out) {
  cstring dummy = NULL;
  if (out == NULL) {
    out = &dummy;
  }
  *out = NULL;
  if (name == NULL) {
    return OSD_FILENOTFOUND;
  }
  int res;
  if (path == NULL) {
    if (osd_fileExists(name)) {
      *out = cstring_copy(name);
      res = OSD_FILEFOUND;
    } else {
      res = OSD_FILENOTFOUND;
    }
  } else {
    res = osd_searchPath(path, sep, emptyDir, name, test, out);
  }
  cstring_free(dummy);
  return res;
}

int osd_findOnPath(const char *path, const char *name, cstring *out) {
  bool asItStands = path == NULL || *path == '\0' || osd_isAbsolute(name);
  /* An empty entry of Garvek's paths names the root directory. */
  return osd_find(name, asItStands ? NULL : path, ';', "", osd_fileExists, out);
}

/* Anything by that name: a file that does not open, a directory. */
static bool osd_nameExists(const char *name) {
  if (name == NULL || *name == '\0') return false;
  struct stat st;
  return stat(osd_hostName(name).c_str(), &st) == 0;
}

int osd_findAnyOnPath(const char *path, const char *name, cstring *out) {
  bool asItStands = path == NULL || *path == '\0' || osd_isAbsolute(name);
  if (asItStands) {
    if (out != NULL) *out = NULL;
    if (!osd_nameExists(name)) return OSD_FILENOTFOUND;
    if (out != NULL) *out = cstring_copy(name);
    return OSD_FILEFOUND;
  }
  return osd_find(name, path, ';', "", osd_nameExists, out);
}

int osd_findOnHorvanPath(const char *name, cstring *out) {
  return osd_findOnPath(context_getHorvanPath(), name, out);
}

int osd_findGarvekFile(const char *name, cstring *out) {
  if (context_horvanPathNamed()) return osd_findOnHorvanPath(name, out);
  const std::string &own = osd_garvekLibraryDir();
  if (own.empty()) {
    /* A program with no folder of its own. */
    if (out != NULL) *out = NULL;
    return OSD_FILENOTFOUND;
  }
  return osd_findOnPath(own.c_str(), name, out);
}

int osd_getExePath(const char *var, const char *name, cstring *out) {
  /* The host's PATH: ':'-separated, an empty entry is the current
  ** directory. */
  return osd_find(name, osd_getEnvironmentVariable(var), ':', ".", osd_isExecutable, out);
}

int osd_closeWritten(FILE *f) {
  int err = 0;
  errno = 0;
  if (fflush(f) != 0) err = errno != 0 ? errno : EIO;
  else if (ferror(f)) err = EIO;
  errno = 0;
  if (fclose(f) != 0 && err == 0) err = errno != 0 ? errno : EIO;
  return err;
}

void osd_unlink(const char *name) {
  if (name == NULL) {
    return;
  }
  if (unlink(osd_hostName(name).c_str()) != 0) {
    int err = errno;
    llbug(message("Cannot remove temporary file: %s (%s)", name, strerror(err)));
  }
}

int osd_system(const char *const *argv, const char *outfile) {
  if (argv == NULL || argv[0] == NULL) {
    return -1;
  }
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    return -1;
  }
  if (outfile != NULL
      && posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outfile,
                                          O_WRONLY | O_CREAT | O_TRUNC, 0600) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  fflush(stdout);
  fflush(stderr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, NULL, const_cast<char *const *>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    return -1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      return -1;
    }
  }
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  if (WIFSIGNALED(status)) {
    return 128 + WTERMSIG(status);
  }
  return -1;
}

const char *osd_getEnvironmentVariable(const char *name) {
  if (name == NULL) {
    return NULL;
  }
  return getenv(name);
}

const char *osd_getEnvironment(const char *name, const char *def) {
  const char *v = osd_getEnvironmentVariable(name);
  return v != NULL ? v : def;
}

const char *osd_getHomeDir(void) {
  return osd_getEnvironmentVariable("HOME");
}

const char *osd_hostTempDir(void) {
  return "/tmp";
}

int osd_getPid(void) {
  return (int)getpid();
}

cstring osd_copyDefinition(const char *text) {
  return cstring_copy(text);
}

cstring osd_fileRoot(const char *path) {
  if (path == NULL) {
    return NULL;
  }
  const char *base = path;
  for (const char *p = path; *p != '\0'; p++) {
    if (osd_isConnectChar(*p)) {
      base = p + 1;
    }
  }
  const char *dot = strrchr(base, '.');
  size_t len = dot != NULL ? (size_t)(dot - base) : strlen(base);
  return cstring_copyLength(base, (int)len);
}

void osd_adviseLargePages(void *start, size_t size) {
#ifdef MADV_HUGEPAGE
  (void)madvise(start, size, MADV_HUGEPAGE);
#else
  (void)start;
  (void)size;
#endif
}

/* ------------------------------------------------------------------ */
/* Files written whole or not at all                                   */
/* ------------------------------------------------------------------ */

struct osd_wholeFile_s {
  FILE *stream = NULL;
  int fd = -1;
  int err = 0;             /* the first write that failed: its errno */
  bool abandoned = false;  /* what the stream still holds is dropped */
  bool inPlace = false;    /* not a regular file: written where it is */
  bool keepMode = false;   /* the old file's permissions go to the new one */
  mode_t mode = 0;
  int slot = -1;           /* its entry in s_unfinished, or -1 */
  std::string target;
  std::string temp;
};

namespace {

/* The new files not yet finished, for the interrupt handler: a slot holds
** a whole name or NULL, and changes only while the handled signals are
** blocked, so the handler never finds a file that is not recorded. */
constexpr int kUnfinishedSlots = 8;
char *volatile s_unfinished[kUnfinishedSlots];

/* Blocks the signals that end a run through the handler (interrupt,
** termination, hang-up, broken pipe) while it lives. */
class signalsBlocked {
public:
  signalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGPIPE);
    (void)sigprocmask(SIG_BLOCK, &set, &m_old);
  }
  ~signalsBlocked() { (void)sigprocmask(SIG_SETMASK, &m_old, NULL); }
  signalsBlocked(const signalsBlocked &) = delete;
  signalsBlocked &operator=(const signalsBlocked &) = delete;

private:
  sigset_t m_old;
};

/* Records name; the slot's index, or -1 when every slot is taken. */
int recordUnfinished(const std::string &name) {
  for (int i = 0; i < kUnfinishedSlots; i++) {
    if (s_unfinished[i] == NULL) {
      s_unfinished[i] = cstring_copy(name.c_str());
      return i;
    }
  }
  return -1;
}

void forgetUnfinished(int slot) {
  if (slot < 0 || slot >= kUnfinishedSlots) return;
  char *name = s_unfinished[slot];
  s_unfinished[slot] = NULL;
  cstring_free(name);
}

ssize_t whole_write(void *cookie, const char *buf, size_t size) {
  osd_wholeFile w = (osd_wholeFile)cookie;
  if (w->abandoned) return (ssize_t)size;
  if (w->err != 0) return 0;
  size_t done = 0;
  while (done < size) {
    ssize_t n = write(w->fd, buf + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      w->err = n < 0 && errno != 0 ? errno : EIO;
      return 0;
    }
    done += (size_t)n;
  }
  return (ssize_t)size;
}

/* The descriptor is closed by its owner, which checks the close. */
int whole_close(void *) { return 0; }

/* The directory part of name, with its final '/' ("" for none): the host's
** reading of the name, as the file is opened by it. */
std::string directoryOf(const std::string &name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

/* Follows the symbolic links of name to the file they lead to (which may
** not exist yet); 0, or the system's reason. */
int followLinks(std::string &name, struct stat *st, bool *exists) {
  for (int hops = 0; hops < 40; hops++) {
    if (lstat(name.c_str(), st) != 0) {
      if (errno != ENOENT) return errno;
      *exists = false;
      return 0;
    }
    if (!S_ISLNK(st->st_mode)) {
      *exists = true;
      return 0;
    }
    std::vector<char> buf((size_t)st->st_size + 2 > 256 ? (size_t)st->st_size + 2 : 256);
    ssize_t n = readlink(name.c_str(), buf.data(), buf.size());
    if (n < 0) return errno;
    if ((size_t)n >= buf.size()) return ENAMETOOLONG;
    std::string link(buf.data(), (size_t)n);
    name = link[0] == '/' ? link : directoryOf(name) + link;
  }
  return ELOOP;
}

/* Opens a file that is not a regular file for writing where it is (a
** pipe without a reader is refused rather than waited for). */
int openInPlace(const std::string &name) {
  int fd = open(name.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  return fd < 0 ? -1 : osd_blockingFd(fd);
}

/* Creates the new file beside target, exclusively; it is recorded as
** unfinished before a signal can see it.  The descriptor, or -1. */
int createBeside(osd_wholeFile w) {
  std::string dir = directoryOf(w->target);
  std::string base = w->target.substr(dir.size());
  if (base.size() > 200) base.resize(200);
  std::string stem = dir + "." + base + "." + std::to_string((long)getpid());
  for (int n = 0; n < 100; n++) {
    std::string candidate = stem + (n == 0 ? std::string() : "-" + std::to_string(n)) + ".tmp";
    signalsBlocked blocked;
    int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    w->slot = recordUnfinished(candidate);
    if (w->slot < 0) {
      (void)close(fd);
      (void)unlink(candidate.c_str());
      errno = EMFILE;
      return -1;
    }
    w->temp = candidate;
    return fd;
  }
  errno = EEXIST;
  return -1;
}

/* Removes the new file and forgets it. */
void removeNew(osd_wholeFile w) {
  if (w->inPlace) return;
  signalsBlocked blocked;
  (void)unlink(w->temp.c_str());
  forgetUnfinished(w->slot);
  w->slot = -1;
}

/* Closes the stream (dropping what it holds when abandoned) and the
** descriptor; 0, or the first failure's reason. */
int closeWhole(osd_wholeFile w) {
  int err = 0;
  if (!w->abandoned) {
    errno = 0;
    if (fflush(w->stream) != 0 || ferror(w->stream)) {
      err = w->err != 0 ? w->err : errno != 0 ? errno : EIO;
    }
  }
  w->abandoned = true;
  (void)fclose(w->stream);
  w->stream = NULL;
  if (err == 0 && w->keepMode) (void)fchmod(w->fd, w->mode);
  if (close(w->fd) != 0 && err == 0 && errno != EINTR) err = errno;
  w->fd = -1;
  return err;
}

} // namespace

osd_wholeFile osd_createWhole(const char *name, int *err) {
  int dummy = 0;
  if (err == NULL) err = &dummy;
  *err = 0;
  if (name == NULL || *name == '\0') {
    *err = ENOENT;
    return NULL;
  }
  /* Every way out of the process through exit removes what is not
  ** finished; the signal handler, which leaves through _exit, does so itself. */
  static const bool s_atExit = std::atexit(osd_removeUnfinished) == 0;
  (void)s_atExit;
  osd_wholeFile w = new osd_wholeFile_s();
  w->target = osd_hostName(name);

  struct stat st;
  bool exists = false;
  int rc = followLinks(w->target, &st, &exists);
  if (rc == 0 && exists && S_ISDIR(st.st_mode)) rc = EISDIR;
  if (rc == 0) {
    if (exists && !S_ISREG(st.st_mode)) {
      w->inPlace = true;
      w->fd = openInPlace(w->target);
    } else {
      w->keepMode = exists;
      w->mode = st.st_mode & 07777;
      w->fd = createBeside(w);
    }
    if (w->fd < 0) rc = errno != 0 ? errno : EIO;
  }
  if (rc == 0) {
    cookie_io_functions_t io = {NULL, whole_write, NULL, whole_close};
    w->stream = fopencookie(w, "w", io);
    if (w->stream == NULL) {
      rc = errno != 0 ? errno : ENOMEM;
      (void)close(w->fd);
      removeNew(w);
    }
  }
  if (rc != 0) {
    *err = rc;
    delete w;
    return NULL;
  }
  return w;
}

FILE *osd_wholeStream(osd_wholeFile w) {
  return w == NULL ? NULL : w->stream;
}

int osd_finishWhole(osd_wholeFile w) {
  if (w == NULL) return EINVAL;
  int err = closeWhole(w);
  if (!w->inPlace) {
    signalsBlocked blocked;
    if (err == 0 && rename(w->temp.c_str(), w->target.c_str()) != 0) err = errno;
    if (err != 0) (void)unlink(w->temp.c_str());
    forgetUnfinished(w->slot);
    w->slot = -1;
  }
  delete w;
  return err;
}

void osd_abandonWhole(osd_wholeFile w) {
  if (w == NULL) return;
  w->abandoned = true;
  (void)closeWhole(w);
  removeNew(w);
  delete w;
}

void osd_removeUnfinished(void) {
  for (int i = 0; i < kUnfinishedSlots; i++) {
    char *name = s_unfinished[i];
    if (name != NULL) (void)unlink(name);
  }
}
