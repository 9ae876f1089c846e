extern int g(int);

/* A case that ends with goto leaves the switch for its label, not for
** the switch's end: a switch whose other cases return returns. */
int retry(int c)
{
 again:
  switch (c) {
  case 1:
    return 1;
  default: {
    c = g(c);
    goto again;
  }
  }
}

int ahead(int c)
{
  switch (c) {
  case 1:
    return 1;
  default:
    goto out;
  }
  c = 2;
 out:
  return c;
}

/* A case that breaks still reaches the end. */
int broken(int c)
{
 again:
  switch (c) {
  case 1:
    break;
  default:
    c = g(c);
    goto again;
  }
}
