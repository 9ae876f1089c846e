/* Declares f with an unnamed parameter, then defines it returning its argument. */
int f(int);
int f(int a) { return a; }
