/*
** osdhost.h: the host C compiler's own values of the macros of the
** standard headers that a library describes (so that the checker does not
** read them): <limits.h> and <float.h>.  The values are the build's,
** taken from the C++ compiler's <climits> and <cfloat>, which describe the
** same target as the host's C compiler.
*/
#ifndef GARVEK_OSDHOST_H
#define GARVEK_OSDHOST_H

#include "basic.h"

/* The definitions of header ("limits.h" or "float.h"), each a macro name,
** a blank and its replacement text as the host's header writes it, ending
** with NULL; NULL for any other header. */
const char *const *osd_hostHeaderMacros(const char *header);

#endif
