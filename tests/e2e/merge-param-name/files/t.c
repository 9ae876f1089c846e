/* Declares f with parameter a, then defines it returning parameter b. */
int f(int a);
int f(int b) { return b; }
