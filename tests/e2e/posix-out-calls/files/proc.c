/* A process helper: every out-parameter a call stores is defined after it. */
#include <sys/types.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

struct child {
  int fds[2];
  int status;
  struct timespec started;
};

/* pipe stores both descriptors, into a local array or a structure's. */
int open_pipe (struct child *c)
{
  int fds[2];
  if (pipe (fds) != 0) return -1;
  (void) close (fds[1]);
  if (pipe (c->fds) != 0) return -1;
  return fds[0] + c->fds[0] + c->fds[1];
}

/* waitpid stores the status. */
int reap (struct child *c, pid_t pid)
{
  int status;
  if (waitpid (pid, &status, 0) < 0) return -1;
  if (waitpid (pid, &c->status, WNOHANG) < 0) return -1;
  return WIFEXITED (status) ? WEXITSTATUS (status) : c->status;
}

/* stat, lstat and fstat fill the whole buffer, on the stack or the heap. */
long sizes (const char *path, int fd)
{
  struct stat st, lst;
  struct stat *fst = malloc (sizeof (*fst));
  long r;
  if (fst == NULL) return -1;
  if (stat (path, &st) != 0 || lstat (path, &lst) != 0 || fstat (fd, fst) != 0) {
    free (fst);
    return -1;
  }
  r = (long) st.st_size + (long) lst.st_mode + (long) fst->st_size;
  free (fst);
  return r;
}

static void on_signal (int sig)
{
  if (sig == SIGINT) _exit (1);
}

/* sigaction stores the old action, with or without a new one. */
int install (void)
{
  struct sigaction sa, old, cur;
  sa.sa_handler = on_signal;
  (void) sigemptyset (&sa.sa_mask);
  sa.sa_flags = 0;
  if (sigaction (SIGINT, &sa, &old) != 0) return -1;
  if (sigaction (SIGTERM, NULL, &cur) != 0) return -1;
  return old.sa_flags + (cur.sa_handler == SIG_IGN ? 1 : 0);
}

/* clock_gettime stores the time. */
long elapsed (struct child *c)
{
  struct timespec now;
  if (clock_gettime (CLOCK_MONOTONIC, &c->started) != 0) return -1;
  if (clock_gettime (CLOCK_MONOTONIC, &now) != 0) return -1;
  return (long) (now.tv_sec - c->started.tv_sec) * 1000L + (now.tv_nsec - c->started.tv_nsec) / 1000000L;
}

/* strtol and its neighbours store the end pointer. */
long number (const char *s)
{
  char *end;
  long v = strtol (s, &end, 10);
  unsigned long u;
  if (*end != '\0') return -1;
  u = strtoul (s, &end, 0);
  return end == s ? -1 : v + (long) u;
}

/* A status read with no call to store it. */
int unset_status (void)
{
  int status;
  return WIFEXITED (status) ? 1 : 0;
}
