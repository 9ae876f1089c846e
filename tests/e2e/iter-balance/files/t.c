/*@iter intRange (int lo, int hi, yield int i)@*/
/*@iter charRange (char lo, char hi, yield char c)@*/

int sum(int n)
{
  int total = 0;
  intRange(0, n, k) {
    total += k;
  } end_charRange;
  charRange('a', 'z', ch) {
    total += (int)ch;
  } end_charRange;
  return total;
}
