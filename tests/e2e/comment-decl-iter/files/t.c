/*@iter noyield (int n); @*/
/*@iter each (int n, yield int x); @*/

int sum (void)
{
  int s = 0;
  each (3, v) { s += v; } end_each;
  noyield (2) { s++; } end_noyield;
  each (1, w) { s -= w; }
  return s;
}

