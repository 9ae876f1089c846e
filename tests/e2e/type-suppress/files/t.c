/* A type mismatch of each kind (initializer, initializer block, argument,
** format argument, assignment, conditional, return) is suppressed by the
** flag its hint names: type and formattype are off on the command line,
** on again for the first function, off by a stylized comment for the
** second, on around an ignore region in the third, and back to the
** command line's setting for the last. */
#include <stdio.h>

struct a { int x; };
struct b { int y; };

static int use (struct a *p) { return p->x; }

/*@+type +formattype@*/
static int shown (struct b *q, long n)
{
  struct a *r = q;
  struct a *rs[1] = { q };
  (void) use (q);
  (void) printf ("%s\n", n);
  r = q;
  r = (n > 0) ? q : rs[0];
  return q;
}

/*@-type -formattype@*/
static int commented (struct b *q, long n)
{
  struct a *r = q;
  struct a *rs[1] = { q };
  (void) use (q);
  (void) printf ("%s\n", n);
  r = q;
  r = (n > 0) ? q : rs[0];
  return q;
}

/*@+type +formattype@*/
static int ignored (struct b *q, long n)
{
  /*@ignore@*/
  struct a *r = q;
  struct a *rs[1] = { q };
  (void) use (q);
  (void) printf ("%s\n", n);
  r = q;
  r = (n > 0) ? q : rs[0];
  return q;
  /*@end@*/
}

/*@=type =formattype@*/
static int commandline (struct b *q, long n)
{
  struct a *r = q;
  struct a *rs[1] = { q };
  (void) use (q);
  (void) printf ("%s\n", n);
  r = q;
  r = (n > 0) ? q : rs[0];
  return q;
}

int main (void)
{
  struct b v;
  v.y = 0;
  return shown (&v, 1) + commented (&v, 2) + ignored (&v, 3) + commandline (&v, 4);
}
