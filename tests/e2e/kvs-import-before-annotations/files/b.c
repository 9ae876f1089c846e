/* Hands a point and a set on to addTo, in swapped order. */
int count (set s, point p)
{
  return addTo (p, s);
}

int limit (void)
{
  return total + LIMIT;
}
