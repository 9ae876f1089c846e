/* Cast, string, allocation and control-flow macros, followed by a function f that runs its
   argument through them. */
typedef unsigned char byte;
#define TOSTRAUX(x) #x
/* The extra level expands x before it is quoted. */
#define TOSTR(x) TOSTRAUX(x)
#define MAJOR TOSTR(5)
#define VERSION "v" MAJOR "." TOSTR(4)
/* The adjacent literals join into "$Version: v5.4 $$Major: 5 $". */
const char ident[] = "$Version: " VERSION " $" "$Major: " MAJOR " $";
#define cast(t, e) ((t)(e))
#define cast_byte(i) cast(byte, (i))
#define newvec(n, t) cast(t *, alloc ((n) * sizeof (t)))
/* Yields n while n items fit in 100 bytes, otherwise 0; for byte, 100 stays and 101 becomes 0. */
#define limit(n, t) (((n) <= 100 / sizeof (t)) ? (n) : 0)
#define grow(v, n, t) ((v) = cast(t *, alloc (limit (n, t))))
#define guard(pre, pos) if ((pre) > 0) { pos; } else { pos; }
#define dispatch(o) switch (o)
#define vmcase(l) case l:
#define iswhite(x) ((x) > 1)
/* The if takes its parentheses from the expansion of iswhite. */
#define markkey(n) { if iswhite(n) use ((n)); }
extern /*@only@*/ void *alloc (unsigned long n);
extern void use (int n);
int f (int n) {
  byte *v = newvec (3, byte);
  byte b = cast_byte (n);
  grow (v, 4u, byte);
  markkey (n);
  guard (n, use (1));
  dispatch (n) {
    vmcase (1) return (int) b;
    default: return 0;
  }
}
