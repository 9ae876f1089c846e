/*
 * Issues a preprocessor warning, then defines g, which needs a non-null p to read.
 */
#warning half way
int g (int *p)
{
  p;
  return *p;
}
