/* Returns 0 whatever argument is passed. */
int f(int a) { return 0; }
