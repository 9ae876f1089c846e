/* The host's headers of threads, semaphores and clocks, read with the
** POSIX library: the types they take from the headers the library
** describes (clockid_t, timer_t, the pthread types, struct timespec) are
** the library's, and so are the thread, semaphore and time calls,
** annotated (gettimeofday's time is an out parameter, its zone may be
** null).  The host's own functions (settimeofday) carry no annotations,
** so their pointer parameters are plain (the message). */
#define _GNU_SOURCE
#include <pthread.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_once_t once = PTHREAD_ONCE_INIT;
static sem_t ready;
static int count = 0;

static void start (void)
{
  (void) sem_init (&ready, 0, 0);
}

static /*@null@*/ void *work (/*@unused@*/ /*@null@*/ void *arg)
{
  (void) pthread_mutex_lock (&lock);
  count++;
  (void) pthread_mutex_unlock (&lock);
  (void) sem_post (&ready);
  return NULL;
}

int main (void)
{
  pthread_t thread;
  struct timespec now;
  struct timeval tv;
  struct stat st;
  clockid_t clock = CLOCK_MONOTONIC;
  sigset_t set;

  (void) pthread_once (&once, start);
  if (pthread_create (&thread, NULL, work, NULL) != 0)
    {
      return 1;
    }
  (void) sem_wait (&ready);
  (void) pthread_join (thread, NULL);
  if (clock_gettime (clock, &now) != 0 || gettimeofday (&tv, NULL) != 0)
    {
      return 1;
    }
  if (tv.tv_sec == 0 && settimeofday (&tv, NULL) != 0)
    {
      return 1;
    }
  (void) sigemptyset (&set);
  if (stat ("t.c", &st) != 0 || now.tv_nsec < 0)
    {
      return 1;
    }
  return count == 1 ? 0 : 1;
}
