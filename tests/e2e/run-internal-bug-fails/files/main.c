/* One finding the run expects (-expect 1): the summary says it was as
** expected, but the internal errors above still fail the run. */

int main (void)
{
  int unused_local;
  return 0;
}
