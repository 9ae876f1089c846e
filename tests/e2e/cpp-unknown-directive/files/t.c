/*
 * Passes directive lines of several kinds to the preprocessor before one declaration. Inside #if 0
 * only the nesting of conditionals is followed, so other directive names there are not acted on. A
 * lone # is a null directive with no effect, and a backslash at the end of a line makes the next
 * line part of the same directive.
 */
#if 0
#eefine Y 2
#endif
#
#include "h.h"
  # eefine X 1 \
   continued
#!
int x;
