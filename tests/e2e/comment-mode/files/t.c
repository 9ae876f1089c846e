/*@+weak@*/
int f(int a) { return a; a = 1; }
