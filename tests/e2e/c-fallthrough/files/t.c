/* Returns 3 for 1 or 2, since case 1 runs on into case 2, and returns other values unchanged. */
int f(int a)
{
  switch (a) {
  case 1:
    a = 2;
  case 2:
    a = 3;
    break;
  }
  return a;
}
