/* Calls functions declared with none, one, two or three named parameters, h also taking a variable
   tail. */
void f(int a);
void g(void);
void h(int a, int b, ...);
void k(int a, int b, int c);
void exit(int status);
void t(void)
{
  int x = 3;
  f(1, 2);
  g(1);
  h(1);
  h(1, 2, 3, 4);
  k(1, 2, 3, 4);
  x(2);
  exit(1);
  exit(0);
}
