int f(int a) {
  return a;
  /*@ignore@*/
  a = 1;
  a = nosuch1;
  /*@end@*/
  a = 2;
}
/*@ignore@*/ static int hidden; /*@end@*/
static int shown;
/*@end@*/
/*@ignore@*/
int g(int a) {
  return a;
  a = 3;
}
/*@ignore@*/
int h(int a) {
  return a;
  a = 4;
}
