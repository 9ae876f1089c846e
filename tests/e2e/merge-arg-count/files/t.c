/* Declares f with two parameters, then defines it summing three. */
int f(int a, int b);
int f(int a, int b, int c) { return a + b + c; }
