/* Notes name the program's line where a state arose, and never the path
** of the checker's own library. */
#include <stdlib.h>
#include <string.h>

/* The program's own assert, which checks nothing. */
#define assert(condition) ((void) 0)

extern int have_name (void);
extern /*@null@*/ /*@observer@*/ const char *lookup (int id);
extern void print_name (const char *s);

void show (int id)
{
  const char *name = NULL;
  if (have_name () != 0) {
    name = lookup (id);
  }
  print_name (name);
}

size_t home_length (void)
{
  char *home = getenv ("HOME");
  return strlen (home);
}
