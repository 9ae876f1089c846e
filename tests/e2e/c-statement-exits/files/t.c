/* Combines calls, jumps, loops and a switch whose statements leave in different ways: by an
   exiting call, goto, break, return or running on into the next case. */
extern /*@exits@*/ void die(int code);
extern void note(int n);
extern int a_call_with_a_long_name(int a, int b);

int exits(int x)
{
  die(1);
  ;
  x = 2;
  return x;
}

int jumps(int x)
{
  goto again;
 again:
  x = x + 1;
  if (x > 3) return x; else return 0;
  x = 4;
}

int loops(int x)
{
  while (1) { if (x) break; }
  for (;;) { note(1); }
  note(a_call_with_a_long_name(1, 2));
}

int cases(int x)
{
  /* Values 1 and 2 call note twice and 3 calls it once; these three, like 4, then return 7. */
  switch (x) {
  case 1:
  case 2:
    note(2);
  case 3:
    note(3);
    /*@fallthrough@*/
  case 4:
    break;
  case 5:
    return 5;
  case 6:
    note(6);
  default:
    return 0;
  }
  x = 7;
  return x;
}
