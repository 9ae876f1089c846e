/* Broken declarations at file level: each is left, and what follows is
** parsed and checked. */
int a;
int ) b;

int f (void)
{
  int y;
  return y;
}

struct pair { int first; int ) second; };

static int unread;

int g (int n)
{
  int z;
  if (n > 0) z = n;
  return z;
}
