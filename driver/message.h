/*
** message.h: the message formatter.
**
** message (format, ...) builds a new string (owned by the caller) from a
** printf-like format with the checker's own conversions:
**   %s  const char *, borrowed (NULL appends nothing)
**   %q  cstring, consumed      %x  cstring, consumed
**   %t  ctype                  %l  fileloc
**   %c  %h  a character passed as int
**   %d  %u  %w  int            %f  double (exponent form, 2.500000e+00)
**   %b  bool ("true"/"false")  %p  "s" unless the last number was 1
**   %r  int: "re" when not 0 (also the last number)      %%  "%"
** A width (%5s) cuts or pads the string conversions to exactly that many
** characters.
*/
#ifndef GARVEK_MESSAGE_H
#define GARVEK_MESSAGE_H

#include "basic.h"

cstring message(const char *fmt, ...);

#endif
