typedef /*@abstract@*/ int abs;
typedef int conc;
typedef int other;
int f(abs x) {
  return x + 1;
}
/*@access abs,nosuch conc	nosuch3@*/
int g(abs x) {
  return x + 1;
}
/*@noaccess abs conc other nosuch2@*/
int h(abs x) {
  return x + 1;
}
/*@noaccess abs@*/
/*@ignore@*/ /*@access nosuch4@*/ /*@end@*/
