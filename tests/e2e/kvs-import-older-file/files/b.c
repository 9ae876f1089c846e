
/* Holds a global point and set; count raises total, then calls addTo. */
point origin;
set members;

int count (set s, point p)
{
  total = total + 1;
  return addTo (p, s);
}
