/* A fixed-point scaler: a shift has the type of its promoted left
** operand, whatever its right operand is. */
int scale (int a, unsigned int k)
{
  int b = a << 2;
  int c = a >> k;
  int d = 1 << k;
  return b + c + d;
}

long scale_long (long v, unsigned int k)
{
  long r = v << k;
  return r;
}

int scale_short (unsigned short w, short s)
{
  int x = w << 1;
  int y = s >> 1;
  return x + y;
}

unsigned int scale_unsigned (unsigned int u, int k)
{
  unsigned int r = u << k;
  r <<= 1;
  return r;
}
