/* Sums values read through subscripts of differing types; 2[a] means a[2]. */
enum color { RED, GREEN };
struct pt { int x; };
int idx(int *a, char c, enum color k, double d, struct pt ps[], /*@null@*/ int *m)
{
  int n = a[c];
  n += a[k];
  n += a[d];
  n += 2[a];
  n += ps->x;
  n += m[0];
  n += m[1];
  return n;
}
