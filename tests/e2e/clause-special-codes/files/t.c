/*@printflike@*/ /*@printflike@*/ int pr (char *fmt, ...);
/*@printflike@*/ int prn (int n, ...);
/*@printflike@*/ int prfixed (char *fmt);
/*@scanflike@*/ int sc (char *fmt, ...);

void use (int n)
{
  (void) pr ("%d %s", n);
  (void) sc ("%d", n);
}
