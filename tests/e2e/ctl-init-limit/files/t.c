/* Fills three int arrays from brace lists that mix integers with string literals, then adds their
   first elements. */
int f(void)
{
  int a[8] = { 1, 2, "x", "y", "z", "w", 7, 8 };
  int b[3] = { 1, "x", 3 };
  int c[7] = { "p", "q", "r", "s", "t", 6, 7 };
  return a[0] + b[0] + c[0];
}
