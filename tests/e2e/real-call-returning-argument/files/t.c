/* Calls that return one of their arguments: the result is that argument,
   and a transfer of it is checked once, as a transfer of the argument
   itself is.  A variable that held the argument on one path only is
   still checked for it. */
#include <stdio.h>
#include <string.h>

struct holder { /*@dependent@*/ char *p; /*@only@*/ char *q; };

struct str { char data[8]; };
extern /*@dependent@*/ struct str *str_new (const char *s);

char *copy_name (char *dst, const char *src)
{
  return strcpy (dst, src);
}

char *copy_then_return (char *dst, const char *src)
{
  (void) strcpy (dst, src);
  return dst;
}

/*@null@*/ char *read_line (char *buf, int n)
{
  return fgets (buf, n, stdin);
}

void hold_copy (struct holder *h, char *dst, const char *src)
{
  h->p = strcpy (dst, src);
  h->q = strcpy (dst, src);
}

const char *push_string (const char *s)
{
  if (s == NULL) {
    ;
  } else {
    struct str *ts;
    ts = str_new (s);
    s = ts->data;
  }
  return s;
}
