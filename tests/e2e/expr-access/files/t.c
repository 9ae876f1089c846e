/* Applies subscripts and member access to an int, a struct and a struct pointer, each result
   replacing the one before in r. */
int x;
struct s { int a; } sv;
struct s *sp;
int acc(void)
{
  int r = 0;
  r = x[0];
  r = x.a;
  r = x->a;
  r = sv.b;
  r = sv.a + sp->a;
  r = (int) x[1];
  return r;
}
