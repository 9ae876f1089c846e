/* A small server: the addresses, lengths, sets and lists its calls store
** are defined after each call. */
#include <sys/types.h>
#include <sys/socket.h>
#include <sys/select.h>
#include <sys/uio.h>
#include <netinet/in.h>
#include <netdb.h>
#include <string.h>
#include <unistd.h>

/* accept stores the peer's address and its length. */
int take (int lfd)
{
  struct sockaddr_storage addr;
  socklen_t len = (socklen_t) sizeof (addr);
  int fd = accept (lfd, (struct sockaddr *) &addr, &len);
  if (fd < 0) return -1;
  return addr.ss_family == (sa_family_t) AF_INET ? fd : (int) len;
}

/* getsockname stores the local address. */
int local_port (int fd)
{
  struct sockaddr_in sin;
  socklen_t len = (socklen_t) sizeof (sin);
  if (getsockname (fd, (struct sockaddr *) &sin, &len) != 0) return -1;
  return (int) ntohs (sin.sin_port);
}

/* recvfrom stores the data, the sender and its length. */
long datagram (int fd)
{
  char buf[512];
  struct sockaddr_in from;
  socklen_t len = (socklen_t) sizeof (from);
  ssize_t n = recvfrom (fd, buf, sizeof (buf), 0, (struct sockaddr *) &from, &len);
  if (n <= 0) return -1;
  return (long) ntohs (from.sin_port) + (long) buf[0];
}

/* recvmsg reads the message's buffers and lengths and sets its flags. */
int message_flags (int fd, struct iovec *iov)
{
  struct msghdr m;
  m.msg_name = NULL;
  m.msg_namelen = 0;
  m.msg_iov = iov;
  m.msg_iovlen = 1;
  m.msg_control = NULL;
  m.msg_controllen = 0;
  if (recvmsg (fd, &m, 0) < 0) return -1;
  return m.msg_flags;
}

/* getaddrinfo stores the list, which freeaddrinfo releases. */
int dial (const char *host)
{
  struct addrinfo hints, *res, *ai;
  int fd = -1;
  memset (&hints, 0, sizeof (hints));
  hints.ai_socktype = SOCK_STREAM;
  if (getaddrinfo (host, "80", &hints, &res) != 0) return -1;
  for (ai = res; ai != NULL; ai = ai->ai_next) {
    fd = socket (ai->ai_family, ai->ai_socktype, ai->ai_protocol);
    if (fd < 0) continue;
    if (connect (fd, ai->ai_addr, ai->ai_addrlen) == 0) break;
    (void) close (fd);
    fd = -1;
  }
  freeaddrinfo (res);
  return fd;
}

/* select changes the sets it is given to those ready. */
int ready (int a, int b)
{
  fd_set rd, wr;
  struct timeval tv;
  FD_ZERO (&rd);
  FD_ZERO (&wr);
  FD_SET (a, &rd);
  FD_SET (b, &wr);
  tv.tv_sec = 1;
  tv.tv_usec = 0;
  if (select (b + 1, &rd, &wr, NULL, &tv) <= 0) return -1;
  if (FD_ISSET (a, &rd)) return a;
  return FD_ISSET (b, &wr) ? b : -1;
}

/* The length going in is the caller's to set. */
int take_unset (int lfd)
{
  struct sockaddr_storage addr;
  socklen_t len;
  return accept (lfd, (struct sockaddr *) &addr, &len);
}

/* The message's length of iov was never set: recvmsg reads it. */
int message_unset (int fd, struct iovec *iov)
{
  struct msghdr m;
  m.msg_name = NULL;
  m.msg_namelen = 0;
  m.msg_iov = iov;
  m.msg_control = NULL;
  m.msg_controllen = 0;
  return recvmsg (fd, &m, 0) < 0 ? -1 : m.msg_flags;
}
