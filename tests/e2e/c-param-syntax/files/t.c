/* Returns the sum of its two parameters, the first written with a type and the second as a bare
   name. */
int f(int a, b)
{
  return a + b;
}
