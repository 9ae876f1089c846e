/*
 * Counts the flag_set calls that pass true; flag_on holds for n above zero.
 */
#include "flag.kvh"

int flag_count = 0;

bool flag_on (int n)
{
  return n > 0;
}

void flag_set (bool b)
{
  if (b) {
    flag_count++;
  }
}
