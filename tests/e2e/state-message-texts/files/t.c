/* A reader context whose buffer is handed to a generic sink. */
#include <stdlib.h>

struct ctx {
  /*@only@*/ char *ptr;
  int n;
};

void sink (/*@null@*/ const void *p);

/* The leak names the field's declared type, not the cast's. */
int fill (void)
{
  struct ctx c;
  c.ptr = malloc (10);
  c.n = 0;
  if (c.ptr == NULL) return 1;
  c.ptr[0] = '\0';
  sink ((void *) c.ptr);
  return 0;
}

/* One message for data[0] read through an undefined data. */
char first (void)
{
  char *data;
  return data[0];
}

/* The compmempass hint says what compmempass reports. */
struct named {
  /*@only@*/ /*@null@*/ char *name;
};

static struct named defaults = { NULL };

void use_named (struct named n);

void pass_default (void)
{
  struct named n;
  n = defaults;
  use_named (n);
}
