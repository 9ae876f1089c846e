extern int ev;
#define ev 7
/*@constant int C; @*/
#define C(x) (x)
/*@constant int K; @*/
#define K 4
/*@constant int K2; @*/
#define KL 5
int ff (int a) { return a; }
#define ff(a) (a)
#define nop(a) ((a) + 1)
#define N 10
int use (void) { return ev + K + ff (1); }
