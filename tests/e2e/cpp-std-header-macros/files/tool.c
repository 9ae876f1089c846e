/* A small filter configured by the macros of the standard headers, as
** portable programs are: each test of a macro the C standard defines in a
** header is true once the header is included, while the library describes
** the header; a POSIX name is not defined by the ANSI library.  Each
** branch taken declares an unused static, so the run names them. */
#include <stdio.h>
#include <stdlib.h>
#include <signal.h>
#include <errno.h>
#include <limits.h>
#include <assert.h>
#include <stddef.h>

/* Fallbacks for old systems: never taken, so NULL stays the library's. */
#ifndef NULL
#define NULL ((void *) 0)
#endif
#ifndef EXIT_FAILURE
#define EXIT_FAILURE 1
#endif
#ifndef EOF
static int no_eof_branch;
#endif

#if defined (BUFSIZ) && defined (FILENAME_MAX) && defined (SEEK_SET) && defined (stdin) && defined (stderr)
static int stdio_branch;
#endif
#if defined (ERANGE) && defined (EDOM) && defined (errno)
static int errno_branch;
#endif
#if defined (RAND_MAX) && defined (MB_CUR_MAX) && defined (EXIT_SUCCESS)
static int stdlib_branch;
#endif
#if defined (assert) && defined (offsetof)
static int assert_branch;
#endif
#ifdef SIGHUP
static int posix_signal_branch;
#endif
#if INT_MAX > 32767 && defined (CHAR_BIT)
static int limits_branch;
#endif

static volatile sig_atomic_t stopped = 0;

static void on_interrupt (int sig)
{
  stopped = sig;
}

static void install (void)
{
#ifdef SIGINT
  (void) signal (SIGINT, on_interrupt);
#endif
#if defined (SIGTERM) && defined (SIG_ERR)
  if (signal (SIGTERM, on_interrupt) == SIG_ERR)
    {
      exit (EXIT_FAILURE);
    }
#endif
}

/* The library's NULL: the message names it as written. */
static /*@observer@*/ char *name (void)
{
  return NULL;
}

int main (void)
{
  int c;

  install ();
  while ((c = getchar ()) != EOF && stopped == 0)
    {
      (void) putchar (c);
    }
  (void) puts (name ());
  return EXIT_SUCCESS;
}
