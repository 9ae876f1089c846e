/*
 * Writes text to a stream only while the shared log_level is above zero; log_stamp and
 * log_setlevel both change that level.
 */
#include <stdio.h>
#include <time.h>

int log_level = 0;

void log_write (FILE *dest, char *text)
{
  if (log_level > 0)
    {
      (void) fputs (text, dest);
    }
}

size_t log_count (FILE *dest)
{
  long pos = ftell (dest);
  /* ftell gives -1 on failure, as on a pipe; casting that to size_t would yield a huge count. */
  return (pos < 0) ? 0 : (size_t) pos;
}

time_t log_stamp (time_t now)
{
  log_level = 1;
  return now;
}

void log_flush (void)
{
  (void) printf ("\n");
}

void log_reject (int code)
{
  if (code <= 0)
    {
      (void) fprintf (stderr, "bad code\n");
    }
}

void log_setlevel (int level)
{
  log_level = level;
}
