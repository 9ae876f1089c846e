/* upTo opens two braces that end_upTo closes, so they must be paired; sum (4) adds 0 to 3 and
   gives 6. */
#define upTo(lo, hi, m_i) { int m_i; for (m_i = (lo); m_i < (hi); m_i++) {
#define end_upTo } }
#define GREETING "hello"
#define LIMIT "ten"

int sum (int n)
{
  int s = 0;
  upTo (0, n, a) { s += a; } end_upTo;
  return s;
}
