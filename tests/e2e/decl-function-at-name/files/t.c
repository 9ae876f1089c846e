int g;
int h;

static int listed (void) /*@globals g, h@*/
{
  return h;
}

static int modifier (void) /*@modifies g, h@*/
{
  g = 1;
  return 0;
}

static int g2 (void)
{
  return 0;
}

static int caller (int (*cb) (int x), int y)
{
  return cb (y);
}

static int proto (int a);

int main (void)
{
  return g + h;
}
