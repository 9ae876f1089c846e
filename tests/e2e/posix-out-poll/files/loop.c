/* The event loop of a small server: poll sets the revents of each entry
** it is given, while fd and events are the caller's to set. */
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

struct conn {
  struct pollfd fds[2];
  int listener;
};

/* Both entries are set, so both revents can be read after the call. */
int wait_both (int a, int b)
{
  struct pollfd fds[2];
  fds[0].fd = a;
  fds[0].events = POLLIN;
  fds[1].fd = b;
  fds[1].events = POLLOUT;
  if (poll (fds, 2, 1000) <= 0) return -1;
  if ((fds[0].revents & POLLIN) != 0) return 0;
  return (fds[1].revents & POLLOUT) != 0 ? 1 : -1;
}

/* One entry passed by address, polled again and again. */
int drain (int fd)
{
  struct pollfd p;
  int n = 0;
  p.fd = fd;
  p.events = POLLIN;
  while (poll (&p, 1, 100) > 0) {
    if ((p.revents & POLLHUP) != 0) break;
    n++;
  }
  return n;
}

/* Entries on the heap and in a structure. */
int on_heap (int fd)
{
  struct pollfd *p = malloc (sizeof (*p));
  int r;
  if (p == NULL) return -1;
  p->fd = fd;
  p->events = POLLIN;
  r = poll (p, 1, 10) > 0 ? (int) p->revents : -1;
  free (p);
  return r;
}

int ready (struct conn *c, int n)
{
  int i;
  if (poll (c->fds, (nfds_t) n, -1) <= 0) return -1;
  for (i = 0; i < n; i++) {
    if ((c->fds[i].revents & POLLIN) != 0) return i;
  }
  return -1;
}

/* The second entry's events were never set: poll reads them. */
int forgot_events (int a, int b)
{
  struct pollfd fds[2];
  fds[0].fd = a;
  fds[0].events = POLLIN;
  fds[1].fd = b;
  if (poll (fds, 2, 1000) <= 0) return -1;
  return fds[1].revents;
}

/* revents read with no call to set it. */
int never_polled (int fd)
{
  struct pollfd p;
  p.fd = fd;
  p.events = POLLIN;
  return p.revents;
}
