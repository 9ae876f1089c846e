/* Returns 1 from g for any nonzero a; for 0 the final comparison 0 == 1 yields 0. */
int g(int a) { if (a) { return 1; } return a == 1; }
/* The return comes before the store, so the caller gets a unchanged and the 2 is never assigned. */
int h(int a) { return a; a = 2; }
