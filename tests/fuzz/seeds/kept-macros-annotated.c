/* Macros with annotations and statement bodies, a macro redefined and
** removed, and one used before its definition ends the file. */
#define ZERO 0
#define CHECK(e) do { if (!(e)) return ZERO; } while (0)
/*@notfunction@*/
#define SWAP(a, b) { int t_ = (a); (a) = (b); (b) = t_; }
/*@constant int MAXN;@*/
#define MAXN 100
#define ADD(a, b) ((a) + (b))
#undef ADD
#define ADD(a, b) ((b) + (a))
#define CAT(a, b) a ## b
#define STR(a) #a

extern int g;

int use(int x, int y) /*@modifies g@*/ {
  CHECK(x < MAXN);
  SWAP(x, y);
  g = ADD(x, y);
  return CAT(x, ) + (int) sizeof STR(y) + LATER;
}
#define LATER 2
