/*PRINTFLIKE*/
int pr(char *fmt, ...);
/*ARGSUSED*/
int proto(int a);
/*ARGSUSED*/
int def(int a) {
  return 0;
}
/* Gives 3 for both 1 and 2, and returns anything else unchanged: with 1, a becomes 2, control
   falls into case 2 and a ends as 3. */
int sw(int a) {
  switch (a) {
  case 1:
    a = 2;
    /*FALLTHROUGH*/
  case 2:
    a = 3;
    /*FALLTHRU*/
  default:
    break;
  }
  return a;
}
extern void die(void);
int nr(int a) {
  if (a > 0) return 1;
  /* No value is returned on this path, so nr relies on die not coming back when a is 0 or
     negative. */
  die();
  /*NOTREACHED*/
}
