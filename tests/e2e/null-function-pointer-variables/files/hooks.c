/* A variable that holds a pointer to a function is a pointer, whether its
   type is written out or named through a typedef: its null state is kept
   on each path, joined after a branch and checked at return. */
#include <stddef.h>

typedef void (*line_hook) (const char *line);

static line_hook saved_named = NULL;
static void (*saved_plain) (const char *line) = NULL;
static /*@null@*/ void (*saved_maybe) (const char *line) = NULL;

extern void set_hook (line_hook hook);
extern void echo_line (const char *line);

void save_line (const char *line)
{
  if (saved_named != NULL)
    (*saved_named) (line);
  if (saved_plain != NULL)
    (*saved_plain) (line);
  if (saved_maybe != NULL)
    (*saved_maybe) (line);
}

void install (int quiet)
{
  line_hook named;
  void (*plain) (const char *line);

  if (quiet > 0) {
    named = NULL;
    plain = NULL;
  } else {
    named = echo_line;
    plain = echo_line;
  }
  set_hook (named);
  set_hook (plain);
}

void choose (int mode)
{
  void (*plain) (const char *line) = echo_line;

  switch (mode) {
  case 0:
    plain = NULL;
    /*@fallthrough@*/
  case 1:
    set_hook (plain);
    break;
  default:
    break;
  }
}
