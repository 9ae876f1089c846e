/* Defines a global count that starts at zero and that reset sets to 1; the other functions do not
   touch it. */
int count;
void reset (void) { count = 1; }
int twice (int x) { return x + x; }
int g (char *x) { return 0; }
