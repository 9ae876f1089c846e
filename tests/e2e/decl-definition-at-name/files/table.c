/* A lookup table: a static declared before its definition and never used,
** and a function defined twice. */
static int scale (int x);

int factor = 3;

static int scale (int x)
{
  int y = x * factor;
  return y + 1;
}

int lookup (int key)
{
  return key * 2;
}

int lookup (int key)
{
  return key + key;
}
