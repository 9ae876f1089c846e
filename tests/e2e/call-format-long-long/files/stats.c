/* Counters printed and read with the long long conversions. */
#include <stdio.h>

void report (unsigned long long bytes, long long delta, long double mean)
{
  printf ("%llu %lld\n", bytes, delta);
  printf ("%llx %lli\n", bytes, delta);
  printf ("%Lf\n", mean);
}

int reread (unsigned long long *bytes, long long *delta)
{
  return scanf ("%llu %lld %llx", bytes, delta, bytes);
}

/* A signed delta is no unsigned long long. */
void wrong (long long delta)
{
  printf ("%llu\n", delta);
}
