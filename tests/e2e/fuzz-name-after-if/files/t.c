/* The name after the if is read as lookahead while the true branch is
** open, and the name after it before the first one is used. */
void d(void)
{
  if (p = 0) ;
  p t
