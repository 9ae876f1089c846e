/* Places two functions of the same shape on either side of a comment that turns on weak mode, so
   only the mode in force differs between them. */
int before (void)
{
  int x;
  return x;
}
/*@+weak@*/
int after (void)
{
  int y;
  return y;
}
