/* A line editor keeps its kill buffer in a file static. */
#include <stdlib.h>
#include <string.h>

static /*@only@*/ /*@null@*/ char *buf;

/* Still reported: the buffer is left released. */
void release_buf (void)
{
  if (buf != NULL) free (buf);
}

/* The next functions start from the declared state of buf. */
int have_buf (void)
{
  return buf != NULL ? 1 : 0;
}

size_t buf_len (void)
{
  if (buf == NULL) return 0;
  return strlen (buf);
}

/* Released on one branch of a switch, reset after. */
void clear_buf (int how)
{
  switch (how) {
  case 1:
    if (buf != NULL) {
      free (buf);
      buf = NULL;
    }
    break;
  default:
    break;
  }
}

int first_char (void)
{
  if (buf != NULL) return (int) buf[0];
  return -1;
}

/* Still reported: released and then used in the same function. */
int drop_and_peek (void)
{
  if (buf != NULL) {
    free (buf);
    return (int) buf[0];
  }
  return 0;
}
