/* Nests counting loops driven by n and x, with annotations on the break and continue statements
   that say which loop or switch they act on. */
int f(int x)
{
  int n = 0;
  while (x > 0) {
    while (n < 3) {
      n++;
       while (n < 3) {
      n++;
      continue;
    }
    x--;
    /*@innercontinue@*/ continue;
  }
  for (;;)     /*@innercontinue@*/ continue;
  }
  for (;;) {
    /*@switchbreak@*/ break;
  }
  while (n > 0) {
    n--;
    /*@incontinue;
    }
    x--;
    /*@innercontinue@*/ continue;
  }
  for (;;) {
    /*@switchbreak@*/ break;
  }
  while (n > 0) {
    n--;
    /*@innerb*@loopbreak@*/ break;
  default:
    n = 0;
  }
  return n;
}
