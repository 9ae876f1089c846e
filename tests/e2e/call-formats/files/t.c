/*@printflike@*/ void out(const char *fmt, ...);
/*@scanflike@*/ int in(const char *fmt, ...);
void t(void)
{
  double d;
  float fl;
  long double ld;
  int n;
  out("%d %d", 1);
  out("%d", 1, 2);
  out("%d%%", 1);
  /* The star takes 1 as the width, leaving 2 for %d, 3L for %ld and 1.5 for %5.2f. */
  out("%*d %ld %5.2f", 1, 2, 3L, 1.5);
  out("%y", 1);
  out("%[ab", "s");
  out("%d", 2);
  /* %*d stores nothing and takes no argument, so the four pointers pair with the other four
     conversions. */
  in("%lf %Lf %f %*d %d", &d, &ld, &fl, &n);
}
