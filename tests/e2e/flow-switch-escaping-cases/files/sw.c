extern int g (int);

/* The last two cases return: only case 1 reaches the return. */
int f1 (int c)
{
  int tm;
  switch (c) {
  case 1:
    tm = g (1);
    break;
  case 2:
    return 2;
  default:
    return 0;
  }
  return tm;
}

/* Three cases return after case 1. */
int f2 (int c)
{
  int tm;
  switch (c) {
  case 1:
    tm = g (1);
    break;
  case 2:
    return 2;
  case 3:
    return 3;
  default:
    return 0;
  }
  return tm;
}

/* A case that breaks without defining tm still reaches the return. */
int f3 (int c)
{
  int tm;
  switch (c) {
  case 1:
    tm = g (1);
    break;
  case 2:
    break;
  case 3:
    return 3;
  default:
    return 0;
  }
  return tm;
}
