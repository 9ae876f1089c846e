/* Garvek's own standard headers bring nothing to report, in any mode. */
#include <float.h>
#include <iso646.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stddef.h>

/*@unused@*/ static bool sum_is_small (int n, ...)
{
  va_list ap;
  int i;
  double total = 0.0;
  va_start (ap, n);
  for (i = 0; i < n; i++) {
    total += (double) va_arg (ap, int);
  }
  va_end (ap);
  return total < DBL_MAX and n >= 0;
}
