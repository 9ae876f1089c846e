/* Option flags of a small tool, kept in C99 booleans. */
#include <stdbool.h>

struct options {
  bool verbose;
  bool dry_run;
  int level;
};

static bool big (int x) { return x > 2; }

static int pick (bool b) { return b ? 0 : 1; }

static bool quiet = false;

int configure (struct options *o, int argc)
{
  bool seen = false;
  o->verbose = true;
  o->dry_run = big (argc) && !seen;
  o->level = pick (o->dry_run) + (quiet ? 0 : 1);
  seen = true;
  if (o->verbose == true) o->level++;
  o->dry_run = o->level;
  return seen ? o->level : 0;
}
