/* Works integers through switches, loops and branches where cases end in return, break or goto, or
   run on into the next label. Calls to g supply many of the values, often with an earlier result
   as argument. The functions share no variables; each keeps its own y or works on its parameter. */
enum color { RED, GREEN, BLUE };
int g (int);
int f (enum color c, int n)
{
  int y = 0;
  switch (c)
    {
    case RED:
      y = g (1);
      y = g (2);
      { y = 3; y = 4; y = 5; }
    case GREEN:
      {
        y = 6;
        y = 7;
        /* RED runs on into this case, so both RED and GREEN leave the switch with y at 7. */
        break;
      }
    case BLUE:
      y = 8;
      return y;
      y = 9;
      y = 10;
    }
  switch (n)
    {
      y = 11;
      y = 12;
    case 1:
      if (n > 2) { y = 13; y = 14; y = 15; } else { return 2; }
      y = 16;
    default:
      y = 17;
      y = 18;
      y = 19;
    /* The default case runs on into this one, so both return 0. */
    case 2:
      return 0;
    }
  while (y > 0)
    {
      y--;
      y--;
      y--;
    }
  if (y) { y = g (y + 1000000000); y = 20; } else if (n) { y = 21; y = 22; }
  do { y = g (g (g (g (y)))); y = 23; y = 24; } while (0);
  return y;
  if (n) { y = g (y + 200000000); y = 25; }
}
int h (enum color c)
{
  int y = 0;
  switch (c)
    {
    case RED:
      y = g (1);
      /* The second call takes the first one's result, so RED returns g (g (1)). */
      y = g (y);
      return y;
    case GREEN:
      { y = 2; y = g (y); return y; }
    default:
      y = g (3);
      /* The result of g (3) is not passed on; the default case returns 0 whatever g gives. */
      return 0;
    }
}
int q (enum color c)
{
  int y = 0;
  switch (c)
    {
    case RED:
      y = 1;
      y = 2;
      break;
    case RED:
      y = 3;
      y = 4;
      break;
    }
  return y;
}
int k (int n)
{
  int y = 0;
  switch (n)
    {
    case 1:
      {
        int a = g (1), b = g (2);
        /* a and b are set in declaration order, g (1) before g (2), and their sum then goes
           through g twice. */
        y = a + b;
        {
          y = g (y);
          y = g (y);
        }
      }
    case 2:
      y = 3;
    again:
      y = 4;
    case 3:
      y = 5;
      goto again;
    case 4:
    /*@fallthrough@*/
    case 5:
      /* Cases 4 and 5 share this body, and y is 7 for both. */
      y = 7;
      break;
      ;
      y = 8;
    }
  return y;
}
/* Returns 1 for a nonzero n and 2 for zero. */
int m (int n)
{
  if (n)
    {
      return 1;
      ;
      n = g (n);
      n = g (n);
    }
  else
    {
      n = 2;
      return n;
    }
}
