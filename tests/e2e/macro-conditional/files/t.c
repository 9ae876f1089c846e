/*@constant int N; @*/
#define N 5
#if N > 3
int big = N;
#else
int small = N;
#endif
int use (void) { return big; }
