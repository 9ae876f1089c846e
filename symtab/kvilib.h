/*
** kvilib.h: library files and the standard headers they describe.
*/
#ifndef GARVEK_KVILIB_H
#define GARVEK_KVILIB_H

#include "basic.h"

/* True when the system header name (a path, '/' or '\' separated, with or
** without its .h extension) need not be read because the loaded standard
** library describes it.  May report a usevarargs or warnposixheaders
** message. */
bool kvilib_checkInclude(const char *name);

#endif
