/* Declares functions that same-named macros then replace; f(4) gives - 4 + 2, or -2. */
int NEG(int x);
#define NEG(x) - x
int SET(int x);
#define SET(x) ((x) = 1)
int INC(int x);
#define INC(x) ((x)++)
int HALF(int x);
#define HALF(x) ((x) / 2)
int f(int a)
{
  return NEG(a) + HALF(a);
}
