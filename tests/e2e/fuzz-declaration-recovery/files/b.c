/* A modifies clause broken after a parameter list. */
int f(int a, int *b) /*@modifies *b, a.@*/;
