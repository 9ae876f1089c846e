/* Defines functions with old-style parameters; x has no declaration and so is int, and main
   returns 3 + 6 = 9. */
int add(a, b)
  int a;
  long b;
{
  return a + (int) b;
}

int twice(x)
{
  return x + x;
}

int main(void)
{
  return add(1, 2L) + twice(3);
}
