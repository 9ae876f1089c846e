/* Compares floating-point and boolean values in sequence; each test that holds overwrites n, so
   the last one decides the result. */
typedef int bool;
extern double DBL_EPSILON;
extern long double LDBL_EPSILON;
int cmp(double x, float f, bool a, bool b)
{
  int n = 0;
  if (x < DBL_EPSILON) n = 1;
  if (LDBL_EPSILON > x) n = 2;
  if (x == DBL_EPSILON) n = 3;
  if (x <= 1.0) n = 4;
  if (f != 0.5f) n = 5;
  if (a == TRUE) n = 6;
  if (a != b) n = 7;
  if (a == FALSE) n = 8;
  if (FALSE != b) n = 9;
  if (n && a) n = 10;
  if (a || n) n = 11;
  return n;
}
