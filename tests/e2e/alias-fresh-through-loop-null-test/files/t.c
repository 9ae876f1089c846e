/* A pointer kept in a second name (se) while the first (s) walks on
** through a loop, tested against NULL on the way: each null test asks
** what every pointer on the path may alias, several times over the same
** references, and every answer must be the one a fresh search would
** give.  A wrong one moves the leak report from se to s. */
#include <stddef.h>

extern const char *decode (const char *s, unsigned *c);
extern const char *get (void);
extern int fail (void);

int codepoint (int posi, int pose)
{
  const char *s = get ();
  const char *se;
  int n = 0;

  se = s + pose;
  for (s += posi - 1; s < se;)
    {
      unsigned code;
      s = decode (s, &code);
      if (s == NULL)
        return fail ();
      n++;
    }
  return n;
}
