/* Returns the argument unchanged from three functions of one shape, each with a store after its
   return that never runs. The comments between them turn the unreachable flag off ahead of q and
   restore it ahead of p, so the functions differ only in the flag setting around them. */
int m(int a) {
  return a;
  a = 6;
}
/*@-unreachable@*/
int q(int a) {
  return a;
  a = 7;
}
/*@=unreachable@*/
int p(int a) {
  return a;
  a = 8;
}
