/* Hashes and sums: an arithmetic operator's result is what C's usual
** arithmetic conversions give (the integer promotions, then rank, then
** signedness), through typedef names. */
#include <stddef.h>

typedef unsigned u32;

u32 fnv_mix (u32 h, unsigned char c)
{
  return (h ^ c) * 16777619u;
}

long long_mix (long l, unsigned char c)
{
  return (l ^ c) * 3L;
}

size_t size_mix (size_t s, unsigned char c)
{
  return s | c;
}

u32 rotate (u32 h, u32 k)
{
  return (h << k) | (h >> (32u - k));
}

int half_sum (unsigned short a, unsigned short b)
{
  return (a + b) % 2;
}

unsigned long long total (long long a, unsigned long b)
{
  return a + b;
}

long pick (int c, int i, long l)
{
  return c != 0 ? i : l;
}

short accumulate (short acc, short x)
{
  short r = (acc += x);
  return r;
}

/* A short sum is an int: storing it in a short narrows it. */
short narrow_sum (short a, short b)
{
  short r = a + b;
  return r;
}
