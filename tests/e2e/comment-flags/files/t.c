int f(int a) {
  return a;
  a = 1;
}
/*@-unreachable +nosuchflag@*/
int g(int a) {
  return a;
  a = 2;
}
/*@=linelen =weak +stats@*/
/*@+linelen@*/
/*@+linelen 200 +unreachable ends -unreachable@*/
int h(int a) {
  return a;
  a = 3;
}
/*@-unreachable@*/
int k(int a) {
  return a;
  a = 4;
}
