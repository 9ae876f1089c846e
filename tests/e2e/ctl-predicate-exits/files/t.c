/* Uses a call marked as exiting as the test of an if and of a while, so the bodies under them are
   reached only if that call returns. */
typedef int bool;
/*@exits@*/ bool die(void);

int f(bool b)
{
  int x = 0;
  if (die()) {
    x = 1;
  }
  if (b) {
    x = 3;
  }
  while (die()) {
    x = 2;
  }
  return x;
}
