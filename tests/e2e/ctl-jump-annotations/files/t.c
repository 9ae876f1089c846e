/* Places break and continue in nested loops and a switch, some with an annotation in front; each
   jump acts on the innermost statement that accepts it. */
int f(int x)
{
  int n = 0;
  while (x > 0) {
    while (n < 3) {
      n++;
      /* Goes on with the inner loop, so n reaches 3 before x is lowered. */
      continue;
    }
    x--;
    /*@innercontinue@*/ continue;
  }
  for (;;) {
    /*@switchbreak@*/ break;
  }
  while (n > 0) {
    n--;
    /*@innerbreak@*/ break;
  }
  switch (x) {
  case 1:
    /*@loopbreak@*/ break;
  /* The first loop leaves x at 0 or below, so this is the case taken and the function returns 0. */
  default:
    n = 0;
  }
  return n;
}
