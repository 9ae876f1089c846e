/* The name after the loop is the parser's lookahead: the scanner looked
** it up while the loop's branches were still open. */
int e(void)
{
  for (;; m++)
    if (s) k = 0;
  m
