/* Accumulates sizes, member offsets and variadic reads in s. */
typedef char *va_list;
struct pt { int x; struct { int a; } in; };
int sizes(int a[], int *p, int n, va_list ap, char *cp)
{
  int s = (int) sizeof(int);
  /* An array parameter is adjusted to a pointer, so this adds the size of an int pointer. */
  s += (int) sizeof(a);
  s += (int) sizeof(p);
  s += (int) sizeof(*a);
  s += (int) offsetof(struct pt, x);
  s += (int) offsetof(struct pt, in.a);
  s += (int) offsetof(struct pt, y);
  s += (int) offsetof(struct pt, in.b);
  s += (int) offsetof(struct pt, x.a);
  s += (int) offsetof(int, x);
  s += va_arg(ap, int);
  s += va_arg(cp, int);
  s += va_arg(n, int);
  return s;
}
