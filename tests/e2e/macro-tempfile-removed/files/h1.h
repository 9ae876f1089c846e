/* Declares hadd beside a macro of the same name; hadd (2, 3) gives 5. */
int hadd (int a, int b);
#define hadd(a, b) (a + (b))
