/* A crash reporter for glibc: with _GNU_SOURCE the host's headers read as
** well define some structures the POSIX library describes with members of
** their own (the registers of <ucontext.h>, the thread notification of
** <netdb.h>'s struct sigevent): the program gets the host's, as its
** compiler does.  A structure the host lays out as the library does keeps
** the library's annotations (stack_t, struct addrinfo: no leak of their
** members after memset). */
#define _GNU_SOURCE
#include <netdb.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

static volatile long fault_pc = 0;

static void on_fault (/*@unused@*/ int sig, /*@unused@*/ siginfo_t *info, void *context)
{
  ucontext_t *uc = (ucontext_t *) context;

#if defined (__x86_64__) || defined (__i386__)
  fault_pc = (long) uc->uc_mcontext.gregs[0];
#else
  fault_pc = uc->uc_link != NULL ? 1 : 0;
#endif
  _exit (1);
}

static void on_timer (union sigval value)
{
  fault_pc = (long) value.sival_int;
}

int install (void)
{
  stack_t ss;
  struct sigaction sa;

  memset (&ss, 0, sizeof (ss));
  ss.ss_sp = malloc (SIGSTKSZ);
  ss.ss_size = SIGSTKSZ;
  if (ss.ss_sp == NULL || sigaltstack (&ss, NULL) != 0)
    {
      return -1;
    }
  memset (&sa, 0, sizeof (sa));
  sa.sa_sigaction = on_fault;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  (void) sigemptyset (&sa.sa_mask);
  return sigaction (SIGSEGV, &sa, NULL);
}

int start_timer (/*@out@*/ timer_t *timer)
{
  struct sigevent sev;

  memset (&sev, 0, sizeof (sev));
  sev.sigev_notify = SIGEV_THREAD;
  sev.sigev_notify_function = on_timer;
  sev.sigev_value.sival_int = 7;
  return timer_create (CLOCK_MONOTONIC, &sev, timer);
}

int lookup (const char *host)
{
  struct addrinfo hints;
  struct addrinfo *found;

  memset (&hints, 0, sizeof (hints));
  hints.ai_flags = AI_CANONNAME;
  if (getaddrinfo (host, NULL, &hints, &found) != 0)
    {
      return -1;
    }
  if (found->ai_canonname != NULL)
    {
      (void) puts (found->ai_canonname);
    }
  freeaddrinfo (found);
  return 0;
}
