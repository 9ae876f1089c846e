/* struct G is named before its definition: once defined it is a plain
   struct, so casting its pointer reaches no abstract type.  struct H is
   never defined and stays opaque. */
struct S { struct G *gc; struct H *h; };
typedef struct G { int x; } G;
union U { struct G g; int i; };

int f(struct S *s)
{
  union U *u = (union U *)(s->gc);
  G *g = (G *)(void *)s->h;
  struct H *h = (struct H *)(void *)g;
  if (h == 0) return 0;
  return u->i + g->x;
}
