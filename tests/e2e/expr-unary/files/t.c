/* Applies dereference, negation and logical not, and casts between function and object pointers. */
int f(void);
typedef void (*vfp)(void);
int un(int i, int *p, vfp fp, char *cp)
{
  int n = 0;
  n = (*f)();
  n = *i;
  n = -(*p);
  if (!p) n = 1;
  if (!i) n = 2;
  fp = (vfp) cp;
  cp = (char *) fp;
  cp = (char *) p;
  return n;
}
