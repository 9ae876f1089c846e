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

#include <cerrno>
#include <cstdio>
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

int osd_openReadOnly(const char *name) {
  if (name == NULL) {
    errno = ENOENT;
    return -1;
  }
  /* Opening a FIFO without O_NONBLOCK waits until some process opens it
  ** for writing; with it, the open returns at once. */
  int fd;
  do {
    fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return -1;
  }
  if (osd_isStreamFd(fd)) {
    (void)close(fd);
    errno = ENXIO;
    return -1;
  }
  int fl = fcntl(fd, F_GETFL);
  if (fl < 0 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) < 0) {
    int saved = errno;
    (void)close(fd);
    errno = saved;
    return -1;
  }
  return fd;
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
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    (void)close(fd);
    return NULL;
  }
  if (!S_ISREG(st.st_mode)) {
    cookie_io_functions_t io = {boundedInput_read, NULL, NULL, boundedInput_close};
    boundedInput *b = new boundedInput{fd, OSD_MAXSTREAMTEXT};
    FILE *f = fopencookie(b, "r", io);
    if (f == NULL) {
      delete b;
      (void)close(fd);
    }
    return f;
  }
  FILE *f = fdopen(fd, "r");
  if (f == NULL) {
    (void)close(fd);
    return NULL;
  }
  return f;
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
  struct stat st;
  if (stat(name, &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  return access(name, X_OK) == 0;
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

int osd_findOnHorvanPath(const char *name, cstring *out) {
  return osd_findOnPath(context_getHorvanPath(), name, out);
}

int osd_getExePath(const char *var, const char *name, cstring *out) {
  /* The host's PATH: ':'-separated, an empty entry is the current
  ** directory. */
  return osd_find(name, osd_getEnvironmentVariable(var), ':', ".", osd_isExecutable, out);
}

void osd_unlink(const char *name) {
  if (name == NULL) {
    return;
  }
  if (unlink(name) != 0) {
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
