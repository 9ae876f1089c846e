/*
 * Makes the result of count the exit status of the program.
 */
#include "sub\defs.h"

int main (void)
{
  return count ();
}
