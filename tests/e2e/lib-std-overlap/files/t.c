/* The objects of a copy must not overlap: each destination is unique.
** memmove's may, and two distinct parameters are not known to overlap. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

void copies (char *d, char *e, const char *fmt, va_list ap)
{
  char buf[16];

  (void) strcpy (d, d + 1);
  (void) strncpy (d, d + 1, 3);
  (void) strcat (d, d);
  (void) strncat (d, d + 2, 1);
  (void) memcpy (d, d + 1, 2);
  (void) sprintf (d, "%s", d);
  (void) vsprintf (e, e + 1, ap);
  (void) memmove (d, d + 1, 2);
  (void) vsprintf (e, fmt, ap);
  (void) strcpy (buf, e);
  (void) strcpy (d, e);
}
