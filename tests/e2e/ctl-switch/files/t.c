/* Switches on an enum and on an int, with cases that return, break or share a body. */
enum color { RED, GREEN, BLUE };
int f(enum color c)
{
  /* RED returns 1 and GREEN returns 2; BLUE has no case here and goes on to the next statement. */
  switch (c) { case RED: return 1; case GREEN: return 2; }
  switch (c) { case RED: return 1; case RED: return 2; default: return 3; }
  return 0;
}
int g(int n)
{
  int y = 0;
  switch (n) { y = 1; case 1: y = 2; break; default: break; default: break; }
  return y;
}
int h(enum color c)
{
  /* The two labels share one return, so BLUE is the enumerator that takes the default. */
  switch (c) { case RED: case GREEN: return 1; default: return 0; }
}
