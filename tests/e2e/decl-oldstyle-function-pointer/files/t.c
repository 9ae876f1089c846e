/* Old-style definitions of functions returning function pointers have
   the type of the prototype form. */
int (*pick(int k))(int);
int (*pick(k))(int) int k; { return k; }
int (*pick2(int k))(int) { return k; }
int (*pick3(k, j))(double) int k; int j; { return k + j; }
int (*(*table)(int))(int);
double (*wrong)(int);

void use(void)
{
  table = pick;
  table = pick2;
  wrong = pick(1);
  wrong = pick3(1, 2);
}
