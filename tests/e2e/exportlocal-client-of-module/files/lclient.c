/*
 * Uses the lexer's line counter and reset function from outside the module that defines them.
 */
#include "lexer.h"

int main (void)
{
  /* lexer_reset clears only lexer_depth, so the line has to be set here separately. */
  lexer_line = 1;
  lexer_reset ();
  return 0;
}
