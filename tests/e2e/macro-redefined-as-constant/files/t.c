/* m is first a macro with a parameter, then the constant 3 that use returns. */
#define m(x) ((x) + 1)
int a = 1;
#define m 3
int use (void) { return m; }
