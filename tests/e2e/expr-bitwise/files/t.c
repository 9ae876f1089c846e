/* Mixes signed and unsigned operands in bitwise operators and shifts; only the final r is
   returned. */
unsigned int bits(unsigned int u, int x)
{
  unsigned int r;
  r = u & -1;
  r = u << x;
  r = x & u;
  r = u | 3;
  r = 4 ^ u;
  r = u >> -x;
  return r;
}
