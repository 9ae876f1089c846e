/* Each conditional over the limits and float macros declares an unused
** static of the branch it takes: the run names the branches taken. */
#include <limits.h>
#include <float.h>

#if UINT_MAX == 0xffffffffU
static int uint_is_32_bits;
#else
static int uint_is_not_32_bits;
#endif

#if INT_MAX == 2147483647 && INT_MIN < -INT_MAX
static int int_is_32_bits;
#elif INT_MAX == 32767
static int int_is_16_bits;
#endif

#if LONG_MAX > 2147483647L && ULONG_MAX == 0xffffffffffffffffUL
static int long_is_64_bits;
#elif LONG_MAX == 2147483647L
static int long_is_32_bits;
#endif

#if CHAR_BIT == 8 && UCHAR_MAX == 255
static int char_is_8_bits;
#endif

#if defined(LLONG_MAX) && (ULLONG_MAX >> 63) == 1
static int long_long_is_64_bits;
#endif

#ifdef DBL_EPSILON
# if DBL_MANT_DIG == 53 && FLT_RADIX == 2
static int double_is_ieee;
# endif
#else
static int no_float_macros;
#endif

#if (UINT_MAX >> 30) >= 3
static int lua_style_32_bit_int;
#endif

/* In the program's text the names are the library's constants. */
int main (void)
{
  unsigned int u = INT_MAX;
  return (int) u;
}
