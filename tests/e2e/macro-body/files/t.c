/* Pairs declarations with macros of the same names, whose bodies assign, jump, return or expand to
   nothing. */
int t;
void swap (int a, int b);
/* The shared t keeps the old a until b takes it. */
#define swap(a, b) t = (a); a = (b); (b) = t
void dswap (int a, int b);
#define dswap(a, b) do { t = (a); t = (b); } while (0)
void nothing (int a);
#define nothing(a)
#define jump(a) { if ((a) > 0) goto done; done: ; }
/* Returns from the function that uses the macro. */
#define ret(a) { return (a); }
void inc (int a);
#define inc(a) a++
void ur (int a);
#define ur(a) ((a) + zork)
/*@constant int K; @*/
#define K "str"
typedef int *ip;
/*@constant ip NIL; @*/
#define NIL 0
typedef /*@null@*/ int *nip;
/*@constant nip NNIL; @*/
#define NNIL 0
int r1 (int a);
#define r1(a) "x"
int r2 (int a);
#define r2(a) t = (a);
