/* In strict mode a signed operand of a bitwise operator is reported, and
** the result is taken as unsigned from then on: the line shows the
** operand and the return, and a count comment counts those two. */
int low_bits (int a, int mask)
{
  /*@i2@*/ return a & mask;
}

int high_bits (int a, int mask)
{
  /*@i1@*/ return a & ~mask;
}
