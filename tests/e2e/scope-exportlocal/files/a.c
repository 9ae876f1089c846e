/* g returns whatever f returns, which is 0. */
int f(void) { return 0; }
int g(void) { return f(); }
