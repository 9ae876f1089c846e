/* Gives the preprocessor two definitions of N and a warning text ahead of a single int. */
#define N 1
#define N 2
#warning almost done
int x;
