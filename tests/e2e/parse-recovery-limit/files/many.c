/* Six functions with a parse error each, far enough apart to be shown:
** five are reported and recovered from, the sixth ends the run. */
int f0 (int x)
{
  int y0;
  x = x + + ;
  return x;
}

int g0 (void)
{
  int u;
  return u;
}

int f1 (int x)
{
  int y1;
  x = x + + ;
  return x;
}

int g1 (void)
{
  int u;
  return u;
}

int f2 (int x)
{
  int y2;
  x = x + + ;
  return x;
}

int g2 (void)
{
  int u;
  return u;
}

int f3 (int x)
{
  int y3;
  x = x + + ;
  return x;
}

int g3 (void)
{
  int u;
  return u;
}

int f4 (int x)
{
  int y4;
  x = x + + ;
  return x;
}

int g4 (void)
{
  int u;
  return u;
}

int f5 (int x)
{
  int y5;
  x = x + + ;
  return x;
}

int g5 (void)
{
  int u;
  return u;
}

