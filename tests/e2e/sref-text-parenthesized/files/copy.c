/* A copier handed a pointer to its state: the storage it names is printed
** with the parentheses C needs. */
#include <stddef.h>

struct copier {
  /*@null@*/ char *dst;
  char buf[8];
};

void clear (struct copier **c)
{
  (*c)->dst = NULL;
}

char first (struct copier **c)
{
  (*c)->dst = NULL;
  return *(*c)->dst;
}

char from_buffer (struct copier **c)
{
  return (*c)->buf[0];
}
