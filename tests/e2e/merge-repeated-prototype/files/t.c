/* Repeats one prototype of f and defines the int x, initially zero. */
int f(int);
int f(int);
int x;
