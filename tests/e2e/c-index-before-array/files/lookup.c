/* Indexes arrays with the operands in either order, relying on 0[a] meaning the same as a[0]. */
#define countof(a) (sizeof (a) / sizeof (0[a]))

struct info { const char *name; int code; };

static struct info table[] = { { "get", 1 }, { "put", 2 } };

int table_size (void)
{
  /* table has two entries, so the result is 2. */
  return (int) countof (table);
}

int first_code (void)
{
  return 0[table].code;
}

int head_sum (int *p, int i)
{
  int a = 0[p];
  int b = 1[p] + i[p];
  return a + b;
}

int scaled (int *p, double d)
{
  return p[d];
}
