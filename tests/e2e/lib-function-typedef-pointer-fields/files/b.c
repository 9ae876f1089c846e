/*
 * Calls callbacks through a global, struct fields, a parameter and a returned pointer, and sums
 * the results.
 */
#include "lib.h"
int use (struct ev *e, char *s)
{
  cb_t *p = pick (1);
  return g_handler (3) + e->on (s) + e->also (4) + e->plain (5) + run (g_handler, 1) + p (2);
}
