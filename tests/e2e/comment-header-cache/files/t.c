/*
 * Includes h.h, which carries a comment turning the unreachable flag off, then defines f, whose
 * store after the return never runs.
 */
#include "h.h"
int f(int a) {
  return a;
  a = 1;
}
