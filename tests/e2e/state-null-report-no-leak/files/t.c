/* A text buffer whose data field owns its storage. */
#include <stdlib.h>

struct buffer {
  int len;
  char *data;
};

int measure (const struct buffer *b);
int take_data (char *data);

/* Reported once at the call; the field was set to null, so nothing in
   it leaks afterwards. */
int empty_size (void)
{
  struct buffer b;
  b.len = 0;
  b.data = 0;
  return measure (&b);
}

/* The same after a null passed where null is not accepted. */
int empty_take (void)
{
  struct buffer b;
  b.len = 0;
  b.data = NULL;
  return take_data (b.data);
}

/* A report does not keep the field from taking new storage. */
int refill (void)
{
  struct buffer b;
  int n;
  b.len = 0;
  b.data = NULL;
  n = measure (&b);
  b.data = malloc (16);
  if (b.data == NULL) return n;
  b.data[0] = '\0';
  n = measure (&b);
  free (b.data);
  return n;
}

/* Still reported: storage that really is left owned in the field. */
int leaky_size (void)
{
  struct buffer b;
  b.len = 16;
  b.data = malloc (16);
  if (b.data == NULL) return 0;
  b.data[0] = '\0';
  return measure (&b);
}

/* Still reported: storage stored in the field after the report leaks. */
int refill_leaky (void)
{
  struct buffer b;
  int n;
  b.len = 0;
  b.data = NULL;
  n = measure (&b);
  b.data = malloc (16);
  if (b.data == NULL) return n;
  b.data[0] = '\0';
  n = measure (&b);
  return n;
}
