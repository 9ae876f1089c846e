/* Initializes structs and a union from brace lists, takes one value through the comma operator,
   and returns a sum of them. */
struct pair { int a; int b; };
/*@exits@*/ void die(void);
int f(int n)
{
  /* Members without a value are zeroed, so p.b is 0. */
  struct pair p = { 1 };
  struct pair q = { 1, 2, 3 };
  union u { int a; } v = { 1 };
  int y;
  /* die () is evaluated first, and y receives n only if that call returns. */
  y = (die(), n);
  return p.a + q.a + v.a + y;
}
