/*
 * The exit status is 2, as TWICE(1) expands to ((1) * 2).
 */
#include "h.h"

int main(void)
{
  return TWICE(1);
}
