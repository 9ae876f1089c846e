/*
** kvilib.h: library files and the standard headers they describe.
*/
#ifndef GARVEK_KVILIB_H
#define GARVEK_KVILIB_H

#include "basic.h"

/* True when the system header name need not be read because the standard
** library in use describes it.  The name is a path ('/' or '\'
** separated, with or without its .h extension); a header under one of the
** host's standard include directories is known by its name below that
** directory ("stdio", "sys/stat").  May report a usevarargs or
** warnposixheaders message at the line before the current location. */
bool kvilib_checkInclude(const char *name);

#endif
