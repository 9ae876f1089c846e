/* The same calls made wrongly: each function earns one message. */
#include <netdb.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/socket.h>

/* inet_ntop answers null when the text does not fit: not tested. */
void show_peer (const struct sockaddr_in *peer)
{
  char text[8];

  (void) puts (inet_ntop (AF_INET, &peer->sin_addr, text, (socklen_t) sizeof (text)));
}

/* The buffer the reply is read into is never released. */
int read_reply (int s, size_t size)
{
  char *reply = malloc (size);
  ssize_t got;

  if (reply == NULL)
    {
      return -1;
    }
  got = recv (s, reply, size, 0);
  return got > 0 ? (int) reply[0] : -1;
}

/* A mapping is ended by munmap, not released by free. */
void drop_map (int fd, size_t size)
{
  char *map = mmap (NULL, size, PROT_READ, MAP_PRIVATE, fd, 0);

  if (map != MAP_FAILED)
    {
      free (map);
    }
}

/* The set is used before FD_ZERO has emptied it. */
int ready (int s)
{
  fd_set readable;

  FD_SET (s, &readable);
  return select (s + 1, &readable, NULL, NULL, NULL);
}

/* The list is read after freeaddrinfo has released it. */
int first_family (const char *host)
{
  struct addrinfo *found;
  int family;

  if (getaddrinfo (host, NULL, NULL, &found) != 0)
    {
      return -1;
    }
  freeaddrinfo (found);
  family = found->ai_family;
  return family;
}

/* gethostbyname answers null for a name it cannot find: not tested. */
int address_length (const char *host)
{
  struct hostent *h = gethostbyname (host);

  return h->h_length;
}
