/* A small network client: it looks a host up, connects, sends a request
** and polls for the answer, which it keeps in a mapped file; an interrupt
** or a timer stops it, reported by a handler that takes the signal's
** information.  Every call is made as its manual shows. */
#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>

/* State shared between on_signal, which writes it, and the normal flow, which reads it:
   keep_answer tests stop_signal to end its loop, and main turns both values into the exit status.
   Zero in stop_signal means no signal has arrived. volatile sig_atomic_t lets a handler store a
   value that the interrupted code then reads whole and afresh. */
static volatile sig_atomic_t stop_signal = 0;
static volatile sig_atomic_t stop_code = 0;

/* Only stores two values, since stdio and malloc calls are not async-signal-safe. */
static void on_signal (int sig, siginfo_t *info, /*@unused@*/ void *context)
{
  stop_signal = sig;
  stop_code = info->si_code;
}

/* Installs the handler, on a stack of its own, for SIGINT and SIGALRM. */
static int install (/*@out@*/ stack_t *altstack)
{
  struct sigaction sa;
  sigset_t blocked;

  /* The memory must outlive this function because the kernel keeps using it; main frees it through
     altstack->ss_sp. */
  altstack->ss_sp = malloc (SIGSTKSZ);
  if (altstack->ss_sp == NULL)
    {
      return -1;
    }
  altstack->ss_size = SIGSTKSZ;
  altstack->ss_flags = 0;
  if (sigaltstack (altstack, NULL) != 0)
    {
      return -1;
    }
  memset (&sa, 0, sizeof (sa));
  sa.sa_sigaction = on_signal;
  /* SA_SIGINFO selects the three-argument handler that reads info, and SA_ONSTACK moves it to the
     stack registered above. */
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
  (void) sigemptyset (&sa.sa_mask);
  if (sigaction (SIGINT, &sa, NULL) != 0 || sigaction (SIGALRM, &sa, NULL) != 0)
    {
      return -1;
    }
  (void) sigemptyset (&blocked);
  (void) sigaddset (&blocked, SIGPIPE);
  /* With SIGPIPE blocked, sending to a peer that has closed returns an error instead of killing
     the process. */
  return sigprocmask (SIG_BLOCK, &blocked, NULL);
}

/* Connects to host:service, trying each address found. */
static int open_connection (const char *host, const char *service)
{
  struct addrinfo hints;
  struct addrinfo *found = NULL;
  struct addrinfo *ai;
  int s = -1;
  int status;
  char text[INET6_ADDRSTRLEN];

  memset (&hints, 0, sizeof (hints));
  /* Accepts IPv4 and IPv6 alike; fixing the socket type below avoids one entry per type for the
     same address. */
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  status = getaddrinfo (host, service, &hints, &found);
  if (status != 0)
    {
      fprintf (stderr, "%s: %s\n", host, gai_strerror (status));
      return -1;
    }
  for (ai = found; ai != NULL; ai = ai->ai_next)
    {
      s = socket (ai->ai_family, ai->ai_socktype, ai->ai_protocol);
      if (s < 0)
        {
          continue;
        }
      if (ai->ai_family == AF_INET)
        {
          const struct sockaddr_in *in = (const struct sockaddr_in *) ai->ai_addr;

          if (inet_ntop (AF_INET, &in->sin_addr, text, (socklen_t) sizeof (text)) != NULL)
            {
              /* The port is stored in network byte order: 8080 is the bytes 1F 90, which a
                 little-endian host would print as 36895 without ntohs. */
              printf ("trying %s port %d\n", text, (int) ntohs (in->sin_port));
            }
        }
      if (connect (s, ai->ai_addr, ai->ai_addrlen) == 0)
        {
          break;
        }
      (void) close (s);
      /* Resets the descriptor so that running out of addresses returns -1, not a closed socket. */
      s = -1;
    }
  freeaddrinfo (found);
  return s;
}

/* Waits up to a second for the socket to be readable, with poll and then
** with select. */
static int wait_readable (int s)
{
  struct pollfd one;
  fd_set readable;
  struct timeval timeout;
  int n;

  one.fd = s;
  one.events = POLLIN;
  one.revents = 0;
  n = poll (&one, 1, 1000);
  if (n > 0 && (one.revents & POLLIN) != 0)
    {
      return 1;
    }
  /* Reached when poll times out, fails or reports no POLLIN. A silent peer therefore costs poll's
     1000 ms plus select's second, about two seconds in all. */
  FD_ZERO (&readable);
  FD_SET (s, &readable);
  timeout.tv_sec = 1;
  timeout.tv_usec = 0;
  n = select (s + 1, &readable, NULL, NULL, &timeout);
  return n > 0 && FD_ISSET (s, &readable) ? 1 : 0;
}

/* Keeps what arrives in a file mapped into memory. */
static long keep_answer (int s, const char *path)
{
  char buffer[512];
  ssize_t got;
  int fd;
  char *map;
  struct stat st;
  long total = 0;

  /* The shared writable mapping below needs a descriptor open for both reading and writing. */
  fd = open (path, O_RDWR | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  if (fd < 0)
    {
      return -1;
    }
  /* Ends when the peer closes (0), on an error (-1) or once a signal is recorded. The flag is
     tested after recv, so a chunk received with it set is neither written nor counted. Chunks of
     512, 512 and 100 bytes give a total of 1124. */
  while ((got = recv (s, buffer, sizeof (buffer), 0)) > 0 && stop_signal == 0)
    {
      if (write (fd, buffer, (size_t) got) != got)
        {
          break;
        }
      total += (long) got;
    }
  /* An empty file leaves here because mmap rejects a length of zero. */
  if (fstat (fd, &st) != 0 || st.st_size == 0)
    {
      (void) close (fd);
      return total;
    }
  map = mmap (NULL, (size_t) st.st_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (map == MAP_FAILED)
    {
      (void) close (fd);
      return -1;
    }
  /* Changes the file itself through the shared mapping: a leading 'h' becomes 'H', while a digit
     stays as it is. */
  map[0] = (char) toupper ((int) map[0]);
  (void) msync (map, (size_t) st.st_size, MS_SYNC);
  (void) munmap (map, (size_t) st.st_size);
  (void) close (fd);
  return total;
}

/* Names the time now, to the microsecond. */
static void stamp (void)
{
  struct timespec now;
  struct timeval tv;
  struct tm parts;
  char text[64];
  time_t seconds;

  if (clock_gettime (CLOCK_MONOTONIC, &now) != 0 || gettimeofday (&tv, NULL) != 0)
    {
      return;
    }
  seconds = tv.tv_sec;
  if (localtime_r (&seconds, &parts) != NULL && strftime (text, sizeof (text), "%H:%M:%S", &parts) > 0)
    {
      /* Zero padding keeps the fractions right: 42 microseconds prints as .000042, not .42. The
         bracketed monotonic reading is unaffected by clock changes, so two stamps can be
         subtracted. */
      printf ("%s.%06ld (%ld.%09ld)\n", text, (long) tv.tv_usec, (long) now.tv_sec, now.tv_nsec);
    }
}

int main (int argc, char **argv)
{
  stack_t altstack;
  struct timespec pause;
  const char *request = "GET / HTTP/1.0\r\n\r\n";
  int s;
  int status = 0;
  pid_t child;

  if (argc < 3 || install (&altstack) != 0)
    {
      return EXIT_FAILURE;
    }
  /* The alarm is set before the lookup and connection, so its five seconds cover them too. */
  if (strcasecmp (argv[1], "localhost") == 0)
    {
      (void) alarm (5);
    }
  stamp ();
  s = open_connection (argv[1], argv[2]);
  if (s < 0)
    {
      free (altstack.ss_sp);
      return EXIT_FAILURE;
    }
  (void) send (s, request, strlen (request), 0);
  (void) shutdown (s, SHUT_WR);
  /* Closing the sending side above tells the server the request is complete, while receiving still
     works. */
  if (wait_readable (s) == 1)
    {
      printf ("%ld bytes\n", keep_answer (s, "answer.txt"));
    }
  (void) close (s);
  pause.tv_sec = 0;
  pause.tv_nsec = 1000000;
  (void) nanosleep (&pause, NULL);
  child = fork ();
  if (child == 0)
    {
      /* The child has its own copy of stop_signal from the moment of the fork. _exit skips
         flushing the stdio buffers it inherited, which would otherwise print pending output twice. */
      _exit (stop_signal != 0 ? 1 : 0);
    }
  if (child > 0 && waitpid (child, &status, 0) == child && WIFEXITED (status))
    {
      status = WEXITSTATUS (status);
    }
  stamp ();
  free (altstack.ss_sp);
  /* With no signal this is 0 + 0. */
  return status + (int) stop_code;
}
