/* Reads or advances counters held in static locals, which outlive each call. */
int count(void) /*@modifies nothing@*/
{
  static int calls;
  calls++;
  return calls;
}

int peek(void)
{
  /* Static storage starts at zero and nothing assigns seen, so the result is 0. */
  static int seen;
  return seen;
}

int listed(void) /*@modifies internalState@*/
{
  static int n;
  n = n + 1;
  return n;
}
