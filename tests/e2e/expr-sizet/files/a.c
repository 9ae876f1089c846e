/* Assigns sizeof(int) to an unsigned long and a pointer before summing. */
unsigned long first(int *p)
{
  unsigned long a;
  a = sizeof(int);
  p = sizeof(int);
  return a + (unsigned long) *p;
}
