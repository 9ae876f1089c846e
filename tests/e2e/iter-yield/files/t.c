/*@iter intRange (int lo, int hi, yield int i)@*/

int sum(int n)
{
  int total = 0;
  int j = 0;
  int a[3];
  intRange(0, n, k) {
    total += k;
  } end_intRange;
  intRange(0, n, j) {
    total += j;
  } end_intRange;
  intRange(0, n, a[1]) {
    total += a[1];
  } end_intRange;
  intRange(0, n, m) {
    total += m;
  } end_intRange;
  intRange(0, "x", k) {
    total += k;
  } end_intRange;
  return total;
}
