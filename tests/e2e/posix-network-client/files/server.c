/* A small server: it listens on a port, accepts a client, names it, and
** echoes what a datagram socket receives.  Every call is made as its manual
** shows. */
#include <netdb.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

int serve (unsigned short port)
{
  struct sockaddr_in addr;
  struct sockaddr_storage peer;
  /* Going in, this is the room in peer; accept replaces it with the address's length, which
     getnameinfo then needs. */
  socklen_t peerlen = (socklen_t) sizeof (peer);
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  int s;
  int c;
  int on = 1;

  s = socket (AF_INET, SOCK_STREAM, 0);
  if (s < 0)
    {
      return -1;
    }
  (void) setsockopt (s, SOL_SOCKET, SO_REUSEADDR, &on, (socklen_t) sizeof (on));
  memset (&addr, 0, sizeof (addr));
  addr.sin_family = AF_INET;
  addr.sin_port = htons (port);
  addr.sin_addr.s_addr = htonl (INADDR_ANY);
  /* listen runs only once bind has succeeded, and a failure of either closes s before returning. */
  if (bind (s, (struct sockaddr *) &addr, (socklen_t) sizeof (addr)) != 0 || listen (s, 5) != 0)
    {
      (void) close (s);
      return -1;
    }
  c = accept (s, (struct sockaddr *) &peer, &peerlen);
  if (c >= 0)
    {
      if (getnameinfo ((struct sockaddr *) &peer, peerlen, host, (socklen_t) sizeof (host), service,
                       (socklen_t) sizeof (service), NI_NUMERICHOST | NI_NUMERICSERV) == 0)
        {
          printf ("%s:%s\n", host, service);
        }
      (void) close (c);
    }
  /* The second client's address is not asked for, so both pointers are null; the connection is
     closed at once. */
  c = accept (s, NULL, NULL);
  if (c >= 0)
    {
      (void) close (c);
    }
  /* A failed accept does not change the result: it is 0 or -1 from this close alone. */
  return close (s);
}

int echo (int s)
{
  char buffer[1500];
  struct sockaddr_in from;
  socklen_t fromlen = (socklen_t) sizeof (from);
  struct in_addr loopback;
  ssize_t n;

  if (inet_pton (AF_INET, "127.0.0.1", &loopback) != 1)
    {
      return -1;
    }
  n = recvfrom (s, buffer, sizeof (buffer), 0, (struct sockaddr *) &from, &fromlen);
  if (n < 0)
    {
      return -1;
    }
  /* Both addresses are in network byte order, so they compare without conversion. */
  if (from.sin_addr.s_addr == loopback.s_addr)
    {
      printf ("from %s\n", inet_ntoa (from.sin_addr));
    }
  /* Sends the n bytes received, not the whole buffer; an empty datagram gives n of 0 and goes back
     empty. */
  return (int) sendto (s, buffer, (size_t) n, 0, (struct sockaddr *) &from, fromlen);
}
