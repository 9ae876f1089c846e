/* A chain of calls that ends in g: k adds 3 and 2, so use returns 5. */
#define M(a) ((a) + 1
int g (int x) { return x; }
#define B(a) { g ((a)); if ((a) > 1) { g (1);
int h (void) { return g (2); }
#define P(a) ((a) \
  + 2
int k (void) { return g (3) + h (); }
int use (void) { return k (); }
