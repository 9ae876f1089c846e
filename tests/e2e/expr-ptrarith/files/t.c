/* Offsets char pointers from either side and measures their distance. */
char *buf;
/*@null@*/ char *maybe;
void arith(void)
{
  char *p;
  char *q;
  int n;
  p = buf + 1;
  q = 2 + buf;
  /* The pointers are one and two past buf, so n is -1. */
  n = p - q;
  p = maybe + 1;
  n = (int) *p;
  p = 3 + maybe;
  p = buf;
  p++;
}
