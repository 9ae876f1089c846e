/* Every path through the switch body sets w: no use before definition. */
int all (int k, int *p)
{
  int w;
  switch (k) {
  case 0:
    w = 0;
    break;
  case 1:
  case 2:
    w = 18;
    if (p != 0) {
      w += 2;
    }
    break;
  default:
    w = 4;
  }
  return w;
}

int onlydefault (int k)
{
  int w;
  switch (k) {
  default:
    w = 18;
  }
  return w;
}

int returns (int k)
{
  int w;
  switch (k) {
  case 1:
    return 2;
  default:
    w = 18;
    break;
  }
  return w;
}

/* The default leaves w unset; without a default the switch may set nothing. */
int missing (int k)
{
  int w;
  switch (k) {
  case 0:
    w = 0;
    break;
  default:
    break;
  }
  return w;
}

int nodefault (int k)
{
  int w;
  switch (k) {
  case 0:
    w = 0;
    break;
  }
  return w;
}
