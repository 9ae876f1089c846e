/* A test c ? x : 0 is true only through x, as c && x is: what x defines
   is defined where the test holds.  A conditional whose other clause may
   be true defines nothing for sure. */
struct value { int tag; double num; long whole; };

#define isfloat(o) ((o)->tag == 1)
#define isint(o) ((o)->tag == 2)
#define tonumber(o, n) \
  (isfloat (o) ? ((n) = (o)->num, 1) \
   : (isint (o) ? ((n) = (double) (o)->whole, 1) : 0))

double add (const struct value *a, const struct value *b)
{
  double n1;
  double n2;
  if (tonumber (a, n1) && tonumber (b, n2))
    {
      return n1 + n2;
    }
  return 0.0;
}

double negate (const struct value *a)
{
  double n;
  if (isint (a) ? 0 : (n = a->num, 1))
    {
      return -n;
    }
  return 0.0;
}

double guess (const struct value *a)
{
  double n;
  if (isfloat (a) ? (n = a->num, 1) : a->tag)
    {
      return n;
    }
  return 0.0;
}
