/* The everyday functions of POSIX.1-2008 in the C headers, with their
** annotations: fresh or null results, out parameters. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* A copy that is never released (and may be null). */
void leak (const char *s)
{
  char *data = strdup (s);
  puts (data);
}

void prefix (const char *s)
{
  char *data = strndup (s, 3);

  if (data != NULL)
    {
      (void) puts (data);
    }
}

/* The usual loop over a line buffer that starts null: clean. */
void lines (FILE *in)
{
  char *line = NULL;
  size_t n = 0;

  while (getline (&line, &n, in) != -1)
    {
      (void) fputs (line, stdout);
    }
  free (line);
}

int command (void)
{
  FILE *p = popen ("ls", "r");
  char buf[16];
  struct timespec pause;

  pause.tv_sec = 0;
  pause.tv_nsec = 1000;
  (void) nanosleep (&pause, NULL);
  if (p == NULL)
    {
      return fileno (stdin);
    }
  (void) snprintf (buf, sizeof buf, "%d", fileno (p));
  (void) pclose (p);
  p = fdopen (1, "w");
  return p == NULL ? 1 : (int) strlen (buf);
}

int main (int argc, char **argv)
{
  int c;

  while ((c = getopt (argc, argv, "ab:")) != -1)
    {
      if (c == (int) 'b' && optarg != NULL)
        {
          (void) puts (optarg);
        }
    }
  return command ();
}
