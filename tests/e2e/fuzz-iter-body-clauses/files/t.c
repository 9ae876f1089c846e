/* Iterator definitions whose braces close blocks entered inside true and
** for clauses the body leaves open, one whose else is no iterator syntax,
** and one whose closing brace ends a block opened before its clauses. */
/*@iter upTo (int lo, int hi, yield int i)@*/
#define upTo(lo, hi, i) { int i; if ((lo) < (hi)) { } for (i = (lo); i < (hi); i++) {
#define end_upTo } }
/*@iter downTo (int hi, int lo, yield int i)@*/
#define downTo(hi, lo, i) { int i; for (i = (hi); i > (lo); i--) { if (i > 0) { } else {
#define end_downTo } } }
/*@iter each (int n, yield int k)@*/
#define each(n, k) { int k = (n); if (k > 0) } {
#define end_each }

int sum(int n)
{
  int s = 0;
  upTo(0, n, a) { s += a; } end_upTo;
  downTo(n, 0, b) { s += b; } end_downTo;
  each(n, c) { s += c; } end_each;
  return s;
}
