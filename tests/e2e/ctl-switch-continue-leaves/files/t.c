extern int g(int);

/* A case that ends with continue leaves the switch for the loop's next
** turn: its path does not reach the end of the switch. */
int middle(int c)
{
  int x;
  while (c > 0) {
    switch (c) {
    case 1:
      x = 1;
      break;
    case 2:
      c = g(c);
      continue;
    default:
      return 3;
    }
    return x;
  }
  return 0;
}

int last(int c, int *p)
{
  while (c > 0) {
    switch (c) {
    case 1:
      break;
    default: {
      p = 0;
      c = g(c);
      continue;
    }
    }
    return *p;
  }
  return 0;
}

/* A continue of a loop inside the case stays in the case. */
int inner(int c)
{
  int x;
  while (c > 0) {
    switch (c) {
    case 1:
      x = 1;
      break;
    default:
      while (g(c) > 0) {
        c = g(c);
        continue;
      }
      break;
    }
    return x;
  }
  return 0;
}

/* The loop's test may still end it. */
int tested(int c)
{
  do {
    switch (c) {
    case 1:
      return 1;
    default:
      c = g(c);
      continue;
    }
  } while (c > 0);
}
