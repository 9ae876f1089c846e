/* Returns its argument unchanged, the store after the return never being reached; no ignore region
   is opened here, unlike in t.c. */
int k(int a) {
  return a;
  a = 5;
}
