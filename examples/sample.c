/* A small program with a few things for garvek to find. */
#include <stdlib.h>

/*@null@*/ static char *buffer;

static int count(/*@null@*/ const char *s)
{
  int n = 0;

  while (*s != '\0')   /* s may be null here */
    {
      n++;
      s++;
    }
  return n;
}

int main(void)
{
  buffer = malloc(16);
  return count(buffer);
}
