/* An out argument that points into an array (buf + i) defines the
** elements the call fills there, as &buf[i] and buf do. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* One byte of a frame read at its place. */
int read_byte (int fd, unsigned int i)
{
  unsigned char frame[32];
  if (i >= 32u || read (fd, frame + i, 1) != 1)
    {
      return -1;
    }
  return (int) frame[i];
}

/* A record read after its header. */
int read_record (FILE *f, size_t off)
{
  char rec[64];
  if (off >= 32u || fread (rec + off, 1, 16, f) != 16)
    {
      return -1;
    }
  return (int) rec[off];
}

/* Pieces copied into a line at an offset. */
char join (const char *head, const char *tail, size_t n)
{
  char line[128];
  if (n >= 64u)
    {
      return '\0';
    }
  memcpy (line + n, tail, 8);
  strcpy (line + 8, head);
  return line[n];
}

/* Nothing filled the array: still used before definition. */
int peek (void)
{
  char scratch[8];
  return (int) scratch[2];
}
