/* Pairs function declarations with macros of the same names, then adds up their results. */
int add (int a, int b);
#define add(a, b) ((a) + (b))
int sub (int a, int b);
#define sub(a, b) (a - (b))
int twice (int a);
/* The argument is evaluated twice; twice (5) gives 10. */
#define twice(a) ((a) + (a))
int one (int a);
#define one(a, b) ((a) + (b))
int none (void);
#define none() (1)
int use (void) { return add (1, 2) + sub (3, 4) + twice (5) + one (6) + none (); }
