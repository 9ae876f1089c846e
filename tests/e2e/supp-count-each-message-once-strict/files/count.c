/* In strict mode a signed operand of a bitwise operator is reported once,
** and the result is the operands' type, an int: the line shows one
** message, and a count comment counts it once.  The second function's
** comment expects one message more than there is. */
int low_bits (int a, int mask)
{
  /*@i1@*/ return a & mask;
}

int high_bits (int a, int mask)
{
  /*@i2@*/ return a & ~mask;
}
