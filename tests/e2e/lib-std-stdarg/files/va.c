/*
 * f returns its first variadic argument, which must be an int: f (1, 7) gives 7.
 */
#include <stdarg.h>
int f(int n, ...) { va_list ap; int x; va_start(ap, n); x = va_arg(ap, int); va_end(ap); return x; }
